#pragma once

// One paper page of the worksheet view. It keeps a rendered image of its page
// and paints only that image; the image is rebuilt only when something on the
// page changes (document, zoom, paper, selection, hover outline, drop indicator).

#include <vector>

#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QWidget>

class CSize;
class MDocument;
class MScreenAssignment;

class MScreenPage : public QWidget
{
    Q_OBJECT

public:
    // The margin around the paper, in widget pixels, where the shadow is drawn.
    static constexpr int kMargin = 12;

    MScreenPage(int pageNumber, MDocument* document, MScreenAssignment* view);
    ~MScreenPage() override;

    QSize sizeHint() const override;
    int number() const { return pageNumber; }
    // The page's picture, drawn first when the page has changed since.
    const QPixmap& image();
    // The page has changed: it is drawn again when it is next painted or its
    // picture is asked for, so a change redraws only the pages in view.
    void markChanged();
    bool isDrawn() const { return !m_changed; }
    const QRect& outline() const { return outlineRect; }
    const QRect& dropIndicator() const { return dropIndicatorRect; }

    // Centres of the punch holes of a paper (drawing units from the paper's
    // top-left corner, y up) and their radius; none for papers without holes.
    // The paper of a picture of that size, white inside a margin of m
    // pixels where its shadow is drawn, on a transparent picture.
    static void drawPaper(QPainter& painter, const QSize& size, int m);
    static std::vector<QPoint> punchHoleCentres(int pageSizeCode, int orientation, const CSize& paper,
                                                int* radius);

    // Page-widget pixels to drawing units with the origin at the paper's
    // top-left corner, and back.
    QPoint pixelToLogical(int x, int y);
    QPoint logicalToPixel(int x, int y);

public slots:
    void pixelSizeChanged();
    void setOutlineRect(QRect& rect);
    void setDragDropIndicator(QRect& rect, int dropTargetNumber, int draggedNumber);
    void clearOutlineRect(bool refresh);
    void clearOutlineRect() { clearOutlineRect(true); }
    void clearDragDropIndicatorRect(bool refresh);
    void clearDragDropIndicatorRect() { clearDragDropIndicatorRect(true); }
    void renderPage();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawSelection(QPainter& painter);
    void drawPunchHoles(QPainter& painter);
    void drawDropIndicator(QPainter& painter);

    int pageNumber;
    MDocument* document;
    MScreenAssignment* view;
    QRect outlineRect;
    QRect dropIndicatorRect;
    int pixelRatio = 1;
    int draggedNumber = 0;
    int dropTargetNumber = 0;
    QPixmap pageImage;
    bool m_changed = true;
};
