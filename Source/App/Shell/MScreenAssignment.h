#pragma once

// The paged worksheet view: the open worksheet as a column of paper pages, one
// page widget each, over a grey gradient. The view keeps the zoom, the
// selection of questions (in selection order; the last one is the anchor of
// range selection), the drag state of a question being moved within its set,
// and the question actions with their context menu. The page content itself is
// painted by the document, through the same painting as printing.

#include <QList>
#include <QRect>
#include <QPixmap>
#include <QWidget>

#include "Common/Document/MHitArea.h"

class MDocument;
class MGenerator;
class MQuestion;
class MScreenPage;
class MainWindow;
class QAction;
class QMenu;
class QVBoxLayout;

class MScreenAssignment : public QWidget
{
    Q_OBJECT

public:
    // Binds the application's document; the view lives as long as the main window.
    explicit MScreenAssignment(QWidget* parent = nullptr);
    ~MScreenAssignment() override;

    void setMainWindow(MainWindow* window) { mainWindow = window; }

    // The page point under a view pixel: page −1 off the pages, else the page
    // and the position on it in drawing units (size 0).
    MHitArea hitTest(int x, int y) const;
    // The view pixel of a point of a page in drawing units; unchanged for a
    // page without widget.
    QPoint pageToView(int page, int x, int y) const;

    int zoomPercent() const { return zoom; }
    const QList<MQuestion*>& selection() const { return selectedQuestions; }
    MDocument* currentDocument() const { return document; }
    int pageCount() const;
    MScreenPage* pageWidget(int page) const;

    // Fills the context menu for the current selection and sets the enabled
    // state of the question actions (they keep it after the menu closes).
    void prepareContextMenu();
    QMenu* questionMenu() const { return contextMenu; }

    MainWindow* mainWindow = nullptr;
    QAction* actionQuestionChangeOptions = nullptr;
    QAction* actionQuestionEdit = nullptr;
    QAction* actionQuestionRegen = nullptr;
    QAction* actionQuestionDelete = nullptr;
    QAction* actionQuestionToFreeResponse = nullptr;
    QAction* actionQuestionToMultipleChoice = nullptr;
    QAction* actionQuestionScrambleChoices = nullptr;
    QAction* actionQuestionIncreaseSpace = nullptr;
    QAction* actionQuestionDecreaseSpace = nullptr;
    QAction* actionQuestionPresentationMode = nullptr;
    QAction* actionQuestionExport = nullptr;

signals:
    // Emitted only when the zoom changes; every page then takes its new size.
    void changed();

public slots:
    void clearSelectedQuestions();
    void selectQuestionAdditional(MQuestion* question);
    void selectQuestionExclusive(MQuestion* question);
    void selectQuestionsExclusive(QList<MQuestion*> list, MQuestion* last);
    void selectQuestionsExclusive(QList<MQuestion*> list);
    void selectSetAdditional(MGenerator* set);
    void selectSetExclusive(MGenerator* set);
    void selectFromLastToGivenExclusive(MQuestion* question);
    void selectFromLastToGivenAdditional(MQuestion* question);
    void selectPageAdditional(int page);
    void selectPageExclusive(int page);
    void deselectQuestion(MQuestion* question);
    void toggleSelection(MQuestion* question);
    void ensureVisible(MGenerator* set);
    void ensureVisible(MQuestion* question);
    void ensureVisible(QRect rect);
    void clearAllOutlineRects();
    void clearAllDragDropIndicatorRects();
    void redrawAllPages();
    // The blank paper with its shadow in a margin of margin pixels, as every
    // page's picture of that size starts; drawn once for each size.
    const QPixmap& blankPaper(const QSize& size, int margin);
    void setDocument(MDocument* newDocument);
    void setZoom(int percent);
    void docChanged();

    // The question commands (defined with the other worksheet commands).
    void onActionQuestionChangeOptions();
    void onActionQuestionEdit();
    void onActionQuestionRegen();
    void onActionQuestionDelete();
    void onActionQuestionToFreeResponse();
    void onActionQuestionToMultipleChoice();
    void onActionQuestionScrambleChoices();
    void onActionQuestionIncreaseSpace();
    void onActionQuestionDecreaseSpace();
    void onActionQuestionPresentationMode();
    void onActionQuestionExport();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void createActions();
    void updatePageCount();
    void leftButtonPress(QMouseEvent* event);
    void rightButtonPress(QMouseEvent* event);
    void selectRange(MQuestion* question, bool additional);
    // Renders the page widgets of the given questions' pages, each page once.
    void renderPagesOf(const QList<MQuestion*>& questions);
    void renderPage(int page);
    void setOverrideCursorShape(Qt::CursorShape shape);
    void clearOutlinesExcept(MScreenPage* keep);
    void clearIndicatorsExcept(MScreenPage* keep);

    QVBoxLayout* pageColumn = nullptr;
    MDocument* document = nullptr;
    QList<MQuestion*> selectedQuestions;
    int zoom = 100;
    bool dragging = false;
    MQuestion* draggedQuestion = nullptr;
    QMenu* contextMenu = nullptr;
    QPixmap paper;
    int paperMargin = 0;
};
