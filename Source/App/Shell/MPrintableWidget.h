#pragma once

// Shows one printable of any kind, centred, at a zoom: a number, a term, a
// math list, a figure it owns or an object the caller keeps alive. Optional
// aids for inspecting a layout: dragging with the left button, zooming with the
// wheel, the extent frame on the right button and a quarter-inch grid.

#include <memory>

#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

#include "Common/Expression/MNumber.h"
#include "Common/Expression/MTerm.h"
#include "Common/Geometry/MGeometryElement.h"
#include "Common/ObjectModel/MExtent.h"
#include "Common/ObjectModel/MNotation.h"
#include "Common/Expression/MMathList.h"

class MPrintableWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MPrintableWidget(QWidget* parent = nullptr);
    // Releases a mouse grab of a running drag.
    ~MPrintableWidget() override;

    QSize sizeHint() const override;
    MPrintable* shown() const { return printable; }
    // The notation the printable is measured, drawn and copied in: the
    // user's preferences.
    virtual MNotation shownNotation() const;
    MGeometryElement* element() const { return ownedElement.get(); }
    int zoomPercent() const { return zoom; }
    CSize dragOffset() const { return offset; }
    bool boundingBoxShown() const { return drawBoundingBox; }
    bool gridShown() const { return drawGrid; }

    bool isUserDragEnabled() const { return userDrag; }
    bool isUserDragZoom() const { return userZoom; }
    bool isUserBoundingBox() const { return userBoundingBox; }

    // Sets the painter up, centres the printable on the painter's device and
    // draws it; gives its pixel size, and its extent text when asked.
    QSize drawPrintable(QPainter* painter, QString* extentText);
    static void drawExtentFrame(QPainter* painter, const int position[2], const MExtent& extent, QRgb colour);
    static void drawTwipGrid(QPainter* painter);

public slots:
    void setNumber(MNumber value);
    void setTerm(MTerm value);
    void setMathList(MMathList value);
    // Takes ownership; the element shown before is deleted. Null shows the
    // widget's own math list.
    void setGeometryElement(MGeometryElement* element);
    // Not owned; the object must outlive its display. Null shows the widget's
    // own math list.
    void setObject(MPrintable* object);
    void setZoom(int percent);
    void setZoom() { setZoom(100); }
    void setDrawBoundingBox(bool on);
    void setDrawBoundingBox() { setDrawBoundingBox(true); }
    void setDrawGrid(bool on);
    void setDrawGrid() { setDrawGrid(true); }
    void enableUserDrag(bool on) { userDrag = on; }
    void enableUserDrag() { userDrag = true; }
    void enableUserZoom(bool on) { userZoom = on; }
    void enableUserZoom() { userZoom = true; }
    void enableUserBoundingBox(bool on) { userBoundingBox = on; }
    void enableUserBoundingBox() { userBoundingBox = true; }
    void copyToClipboard();

signals:
    void sizeChanged(QString extentText);
    void zoomChanged(int zoom);
    void drawBoundingBoxChanged(bool on);
    void drawGridChanged(bool on);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void show(MPrintable* object);
    void remeasure();
    void dragTo(const QPoint& pos);

    MPrintable* printable = nullptr;
    int logicalDpi = 96;
    MNumber number;
    MTerm term;
    std::unique_ptr<MGeometryElement> ownedElement;
    MMathList mathList;
    bool userDrag = false;
    bool userZoom = false;
    bool userBoundingBox = false;
    QSize printableSize = QSize(50, 50);
    int margin = 50;
    CSize offset;
    int zoom = 100;
    bool drawBoundingBox = false;
    bool drawGrid = false;
    QPoint pressPos;
    CSize pressOffset;
    bool dragging = false;
};
