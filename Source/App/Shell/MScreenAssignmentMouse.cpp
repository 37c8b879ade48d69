// Mouse handling of the worksheet view: clicks select, a right-click opens the
// question menu, a drag reorders the questions of one set, a double click opens
// an editor, and moving the mouse outlines what lies under it.

#include "App/Shell/MScreenAssignment.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QMenu>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "App/CustomQuestions/MCustomQuestionGenerator.h"
#include "App/Shell/MDialogRunner.h"
#include "App/Shell/MDirectionsEditor.h"
#include "App/Shell/MGlobalObject.h"
#include "App/Shell/MScreenAssignmentPage.h"
#include "App/Shell/MainWindow.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MHeadingOptions.h"
#include "Common/Document/MQuestion.h"
#include "Common/ObjectModel/CObject.h"

namespace {

// A rectangle of drawing units as the pages hold it: height negative (y up).
QRect unitsRect(const CRect& r)
{
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

QRect unitsRect(const MHitArea& area)
{
    return QRect(area.position.cx, area.position.cy, area.size.cx, -area.size.cy);
}

MQuestion* questionAt(MDocument* document, const MHitArea& point)
{
    return document && point.page > 0 ? document->questionHit(point.page, point.position) : nullptr;
}

} // namespace

// Feedback moving from one page to another leaves nothing behind on the page
// the mouse has left.
void MScreenAssignment::clearOutlinesExcept(MScreenPage* keep)
{
    for (int i = 1; i <= pageColumn->count(); ++i) {
        if (pageWidget(i) != keep)
            pageWidget(i)->clearOutlineRect(true);
    }
}

void MScreenAssignment::clearIndicatorsExcept(MScreenPage* keep)
{
    for (int i = 1; i <= pageColumn->count(); ++i) {
        if (pageWidget(i) != keep)
            pageWidget(i)->clearDragDropIndicatorRect(true);
    }
}

void MScreenAssignment::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leftButtonPress(event);
    else if (event->button() == Qt::RightButton)
        rightButtonPress(event);
}

void MScreenAssignment::leftButtonPress(QMouseEvent* event)
{
    const MHitArea p = hitTest(event->pos().x(), event->pos().y());
    if (MQuestion* q = questionAt(document, p)) {
        const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
        if (mods == (Qt::ShiftModifier | Qt::ControlModifier)) {
            selectFromLastToGivenAdditional(q);
        } else if (mods == Qt::ShiftModifier) {
            selectFromLastToGivenExclusive(q);
        } else if (mods == Qt::ControlModifier) {
            toggleSelection(q);
        } else {
            selectQuestionExclusive(q);
            dragging = true;
            draggedQuestion = q;
        }
        if (MGenerator* set = document->setOfQuestion(q); set && mainWindow)
            mainWindow->selectGenerator(set);
        return;
    }
    const Qt::KeyboardModifiers keys = event->modifiers();
    const bool onHeadingOrDirections =
        document && p.page > 0 &&
        (document->headingHit(p.page, p.position) || document->directionsSetAt(p.page, p.position));
    if ((keys & Qt::ShiftModifier) && !onHeadingOrDirections) {
        if (keys & Qt::ControlModifier)
            selectPageAdditional(p.page);
        else
            selectPageExclusive(p.page);
        return;
    }
    clearSelectedQuestions();
}

void MScreenAssignment::rightButtonPress(QMouseEvent* event)
{
    if (dragging)
        return;
    const MHitArea p = hitTest(event->pos().x(), event->pos().y());
    MQuestion* q = questionAt(document, p);
    if (!q) {
        clearSelectedQuestions();
        return;
    }
    if (!selectedQuestions.contains(q))
        selectQuestionExclusive(q);
    if (MGenerator* set = document->setOfQuestion(q); set && mainWindow)
        mainWindow->selectGenerator(set);
    prepareContextMenu();
    contextMenu->exec(mapToGlobal(event->pos()));
}

void MScreenAssignment::setOverrideCursorShape(Qt::CursorShape shape)
{
    QCursor* current = QApplication::overrideCursor();
    if (current && current->shape() == shape)
        return;
    if (current)
        QApplication::restoreOverrideCursor();
    QApplication::setOverrideCursor(QCursor(shape));
}

void MScreenAssignment::mouseMoveEvent(QMouseEvent* event)
{
    const MHitArea p = hitTest(event->pos().x(), event->pos().y());
    auto* page = qobject_cast<MScreenPage*>(childAt(event->pos()));
    MQuestion* t = questionAt(document, p);
    if (dragging) {
        MGenerator* targetSet = t ? document->setOfQuestion(t) : nullptr;
        if (t && t != draggedQuestion && targetSet && targetSet == document->setOfQuestion(draggedQuestion)) {
            setOverrideCursorShape(Qt::DragMoveCursor);
            QRect rect = unitsRect(t->hitArea);
            clearIndicatorsExcept(page);
            if (page)
                page->setDragDropIndicator(rect, t->number, draggedQuestion->number);
        } else {
            setOverrideCursorShape(Qt::ForbiddenCursor);
            clearAllDragDropIndicatorRects();
        }
    }

    CRect found;
    bool hit = false;
    if (document && p.page > 0) {
        if (document->headingContains(p.page, p.position, &found)) {
            hit = true;
        } else if (MGenerator* set = document->directionsSetAt(p.page, p.position)) {
            found = set->directionsArea.rect();
            hit = true;
        }
    }
    QRect outline = hit ? unitsRect(found) : (t ? unitsRect(t->hitArea) : QRect());
    if (page && (hit || t)) {
        clearOutlinesExcept(page);
        page->setOutlineRect(outline);
    } else {
        clearAllOutlineRects();
    }
}

void MScreenAssignment::mouseReleaseEvent(QMouseEvent* event)
{
    if (dragging && event->button() == Qt::LeftButton && document) {
        const MHitArea p = hitTest(event->pos().x(), event->pos().y());
        MQuestion* t = questionAt(document, p);
        MGenerator* set = t ? document->setOfQuestion(t) : nullptr;
        if (t && t != draggedQuestion && set && set == document->setOfQuestion(draggedQuestion)) {
            set->moveQuestion(draggedQuestion, t);
            document->renumber();
            document->setModified(true);
        }
    }
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    clearAllDragDropIndicatorRects();
    dragging = false;
    draggedQuestion = nullptr;
}

void MScreenAssignment::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!document)
        return;
    QWidget* parent = mainWindow ? static_cast<QWidget*>(mainWindow) : this;
    const MHitArea p = hitTest(event->pos().x(), event->pos().y());
    if (p.page > 0 && document->headingHit(p.page, p.position)) {
        MHeadingOptions editor(&document->heading, parent);
        if (runModalDialog(editor) == QDialog::Accepted) {
            document->setHeading(editor.heading);
            document->setModified(true);
        }
        return;
    }
    if (MGenerator* set = p.page > 0 ? document->directionsHit(p.page, p.position, nullptr) : nullptr) {
        const CString before = set->currentDirections();
        MChangeDirectionsDlg editor(parent);
        editor.setDirections(before);
        if (runModalDialog(editor) == QDialog::Accepted &&
            document->askSharedDirections(set, before, editor.directions, true))
            document->setModified(true);
        return;
    }
    if (selectedQuestions.size() != 1)
        return;
    MQuestion* question = selectedQuestions.first();
    MGenerator* set = document->setOfQuestion(question);
    if (!set)
        return;
    if (set->getRuntimeClass() && set->getRuntimeClass()->name() == "MCustomQuestionGenerator") {
        clearAllOutlineRects();
        if (document->editQuestionSet(set)) {
            document->renumber();
            document->setModified(true);
        }
        return;
    }
    if (MCustomQuestionGenerator::canConvertQuestion(question) &&
        MCustomQuestionGenerator::fromQuestion(question)) {
        question->setModifiedTime(QDateTime::currentDateTime());
        document->setModified(true);
    }
}
