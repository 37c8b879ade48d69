// The list of current question sets beside the pages and the commands on one
// set: its context menu, the keyboard shortcuts and drag and drop in the list.
// Every command acts on the list's current row.

#include "App/Shell/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QListWidget>
#include <QMenu>
#include <QSet>

#include "App/Shell/MDialogRunner.h"
#include "App/Shell/MDirectionsEditor.h"
#include "App/Shell/MGlobalObject.h"
#include "App/Shell/MScreenAssignment.h"
#include "App/Shell/MainWindowForm.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MGenerationProgress.h"
#include "Common/Document/MGenerationThread.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MReadOnlyGenerator.h"

namespace {

constexpr int spacingStep = 144;

QString rowText(MGenerator* set)
{
    return QStringLiteral("%1 \u00d7 %2").arg(set->questionCount()).arg(set->description.toQString());
}

bool isReadOnly(const MGenerator* set)
{
    return dynamic_cast<const MReadOnlyGenerator*>(set) != nullptr;
}

} // namespace

void MainWindow::createSetActions()
{
    struct Row
    {
        QAction* MainWindow::*member;
        const char* text;
        QList<QKeySequence> keys;
        void (MainWindow::*slot)();
    };
    const Row rows[] = {
        {&MainWindow::setModifyAction, "Change options for this set", {}, &MainWindow::onSetModify},
        {&MainWindow::setRegenerateAction,
         "Regenerate this set",
         {QKeySequence("Alt+8")},
         &MainWindow::onSetRegenerate},
        {&MainWindow::setDeleteAction,
         "Delete this set",
         {QKeySequence("Alt+Del")},
         &MainWindow::onSetDelete},
        {&MainWindow::setChangeDirectionsAction,
         "Change the directions",
         {},
         &MainWindow::onSetChangeDirections},
        {&MainWindow::setToFreeResponseAction,
         "Change to free response",
         {QKeySequence("Alt+F")},
         &MainWindow::onSetToFreeResponse},
        {&MainWindow::setToMultipleChoiceAction,
         "Change to multiple choice",
         {QKeySequence("Alt+M")},
         &MainWindow::onSetToMultipleChoice},
        {&MainWindow::setScrambleQuestionsAction,
         "Scramble questions",
         {QKeySequence("Alt+Q")},
         &MainWindow::onSetScrambleQuestions},
        {&MainWindow::setScrambleChoicesAction,
         "Scramble choices",
         {QKeySequence("Alt+C")},
         &MainWindow::onSetScrambleChoices},
        {&MainWindow::setIncreaseSpaceAction,
         "Increase space",
         {QKeySequence("Alt++"), QKeySequence("Alt+=")},
         &MainWindow::onSetIncreaseSpace},
        {&MainWindow::setDecreaseSpaceAction,
         "Decrease space",
         {QKeySequence("Alt+-")},
         &MainWindow::onSetDecreaseSpace},
        {&MainWindow::setMoveUpAction, "Move up", {QKeySequence("Alt+Up")}, &MainWindow::onSetMoveUp},
        {&MainWindow::setMoveDownAction, "Move down", {QKeySequence("Alt+Down")}, &MainWindow::onSetMoveDown},
        {&MainWindow::setHighlightAction,
         "Highlight these questions\tShift-Click",
         {},
         &MainWindow::onSetHighlight},
    };
    setMenu = new QMenu(this);
    for (const Row& row : rows) {
        auto* action = new QAction(tr(row.text), this);
        if (!row.keys.isEmpty()) {
            action->setShortcuts(row.keys);
            action->setShortcutVisibleInContextMenu(true);
        }
        addAction(action);
        connect(action, &QAction::triggered, this, row.slot);
        this->*(row.member) = action;
    }
    buildSetMenu();
}

void MainWindow::buildSetMenu()
{
    setMenu->addActions({setModifyAction, setRegenerateAction, setDeleteAction, setChangeDirectionsAction});
    setMenu->addSeparator();
    setMenu->addActions({setToFreeResponseAction, setToMultipleChoiceAction, setScrambleQuestionsAction,
                         setScrambleChoicesAction});
    setMenu->addSeparator();
    setMenu->addActions({setIncreaseSpaceAction, setDecreaseSpaceAction});
    setMenu->addSeparator();
    setMenu->addActions({setMoveUpAction, setMoveDownAction});
    setMenu->addSeparator();
    setMenu->addAction(setHighlightAction);

    QListWidget* list = ui->currentGenerators;
    connect(list, &QListWidget::itemActivated, this, &MainWindow::onSetModify);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this, &MainWindow::questionSetContextMenu);
}

MGenerator* MainWindow::setOfRow(const QListWidgetItem* item)
{
    if (!item)
        return nullptr;
    const QVariant data = item->data(Qt::UserRole);
    if (!data.canConvert<MGenerator*>())
        return nullptr;
    return data.value<MGenerator*>();
}

MGenerator* MainWindow::currentSet() const
{
    MGenerator* set = setOfRow(ui->currentGenerators->currentItem());
    // A row can outlive its set only until the next rebuild; never act on a set
    // the worksheet no longer holds.
    if (set && !document().sets.find(set))
        return nullptr;
    return set;
}

int MainWindow::currentSetRow() const
{
    return ui->currentGenerators->currentRow();
}

void MainWindow::restoreCurrentRow(int row)
{
    if (row >= 0 && row < ui->currentGenerators->count())
        ui->currentGenerators->setCurrentRow(row);
}

void MainWindow::markModified()
{
    document().setModified(true);
}

void MainWindow::onSetModify()
{
    MGenerator* set = currentSet();
    if (!set || !document().editQuestionSet(set))
        return;
    document().renumber();
    markModified();
}

void MainWindow::onSetRegenerate()
{
    MGenerator* set = currentSet();
    if (!set)
        return;
    const int row = currentSetRow();
    MRegenerateThreadController controller(true);
    controller.addBatch(set, set->questionCount());
    MGenerateProgress progress(&controller, this, true);
    runModalDialog(progress);
    document().renumber();
    markModified();
    restoreCurrentRow(row);
}

void MainWindow::onSetDelete()
{
    MGenerator* set = currentSet();
    if (!set)
        return;
    QListWidget* list = ui->currentGenerators;
    const int row = list->currentRow();
    const int next = row + 1 < list->count() ? row + 1 : row - 1;
    if (next >= 0)
        list->setCurrentRow(next);
    MDocument& doc = document();
    doc.sets.removeAt(doc.sets.find(set));
    delete set;
    doc.renumber();
    markModified();
}

void MainWindow::onSetChangeDirections()
{
    MGenerator* set = currentSet();
    if (!set)
        return;
    const CString oldText = set->currentDirections();
    MChangeDirectionsDlg dialog(this);
    dialog.setDirections(oldText);
    if (runModalDialog(dialog) != QDialog::Accepted)
        return;
    if (document().askSharedDirections(set, oldText, dialog.directions, false))
        markModified();
}

void MainWindow::onSetToFreeResponse()
{
    MGenerator* set = currentSet();
    if (!set)
        return;
    const int row = currentSetRow();
    set->setQuestionType(MGenerator::freeResponseType);
    markModified();
    restoreCurrentRow(row);
}

void MainWindow::onSetToMultipleChoice()
{
    MGenerator* set = currentSet();
    if (!set)
        return;
    const int row = currentSetRow();
    set->setQuestionType(MGenerator::multipleChoiceType);
    markModified();
    restoreCurrentRow(row);
}

void MainWindow::onSetScrambleQuestions()
{
    MGenerator* set = currentSet();
    if (!set)
        return;
    const int row = currentSetRow();
    if (set->questionCount() > 1) {
        // Two or more questions always have another order; draw until it differs.
        while (!set->shuffleQuestions()) {
        }
        markModified();
    }
    restoreCurrentRow(row);
}

void MainWindow::onSetScrambleChoices()
{
    MGenerator* set = currentSet();
    if (!set)
        return;
    const int row = currentSetRow();
    set->scrambleAllChoices();
    markModified();
    restoreCurrentRow(row);
}

void MainWindow::onSetIncreaseSpace()
{
    MGenerator* set = currentSet();
    if (!set)
        return;
    const int row = currentSetRow();
    set->adjustSpacing(spacingStep);
    markModified();
    restoreCurrentRow(row);
}

void MainWindow::onSetDecreaseSpace()
{
    MGenerator* set = currentSet();
    if (!set)
        return;
    const int row = currentSetRow();
    set->adjustSpacing(-spacingStep);
    markModified();
    restoreCurrentRow(row);
}

// Moves the current set one place up (step −1) or down (+1); false when it is
// already at that end.
bool MainWindow::moveSetBy(int step)
{
    MGenerator* set = currentSet();
    if (!set)
        return false;
    const int row = currentSetRow();
    CObList& sets = document().sets;
    ListPosition position = sets.find(set);
    ListPosition neighbour = position;
    if (step < 0)
        sets.getPrev(neighbour);
    else
        sets.getNext(neighbour);
    if (!neighbour)
        return false;
    sets.removeAt(position);
    if (step < 0)
        sets.insertBefore(neighbour, set);
    else
        sets.insertAfter(neighbour, set);
    document().renumber();
    markModified();
    restoreCurrentRow(row + step);
    return true;
}

void MainWindow::onSetMoveUp()
{
    moveSetBy(-1);
}

void MainWindow::onSetMoveDown()
{
    moveSetBy(1);
}

void MainWindow::onSetHighlight()
{
    MGenerator* set = currentSet();
    if (!set)
        return;
    pageView()->selectSetExclusive(set);
    pageView()->ensureVisible(set);
}

void MainWindow::onSetDragAndDrop(QModelIndex sourceParent, int sourceStart, int sourceEnd,
                                  QModelIndex destinationParent, int destinationRow)
{
    Q_UNUSED(sourceParent);
    Q_UNUSED(sourceEnd);
    Q_UNUSED(destinationParent);
    CObList& sets = document().sets;
    ListPosition position = sets.findIndex(sourceStart);
    if (!position)
        return;
    auto* set = static_cast<MGenerator*>(sets.removeAt(position));
    if (sourceStart < destinationRow) {
        // A null position appends; an index before the first inserts at the head.
        if (destinationRow - 2 < 0)
            sets.insertBefore(nullptr, set);
        else
            sets.insertAfter(sets.findIndex(destinationRow - 2), set);
    } else {
        ListPosition before = sets.findIndex(destinationRow);
        if (before)
            sets.insertBefore(before, set);
        else
            sets.addTail(set);
    }
    document().renumber();
    markModified();
}

void MainWindow::questionSetContextMenu(QPoint position)
{
    QListWidget* list = ui->currentGenerators;
    QListWidgetItem* item = list->itemAt(position);
    MGenerator* set = setOfRow(item);
    if (!item)
        return;
    const int row = list->row(item);
    if (set) {
        const bool readOnly = isReadOnly(set);
        setModifyAction->setEnabled(!readOnly);
        setRegenerateAction->setEnabled(!readOnly);
        setScrambleQuestionsAction->setEnabled(set->questionCount() > 1);
        const bool choiceless = set->isConstructionOrInduction() || set->allQuestionsWithoutChoices();
        setToMultipleChoiceAction->setEnabled(!choiceless &&
                                              !set->allQuestionsOfType(MGenerator::multipleChoiceType));
        setToFreeResponseAction->setEnabled(!choiceless &&
                                            !set->allQuestionsOfType(MGenerator::freeResponseType));
        setScrambleChoicesAction->setEnabled(!choiceless &&
                                             !set->allQuestionsOfType(MGenerator::freeResponseType));
    }
    setMoveUpAction->setEnabled(row > 0);
    setMoveDownAction->setEnabled(row < list->count() - 1);
    setMenu->exec(list->viewport()->mapToGlobal(position));
    setMoveUpAction->setEnabled(true);
    setMoveDownAction->setEnabled(true);
    setScrambleQuestionsAction->setEnabled(true);
}

void MainWindow::on_currentGenerators_clicked(QModelIndex index)
{
    const Qt::KeyboardModifiers modifiers = QApplication::keyboardModifiers();
    if (!(modifiers & Qt::ShiftModifier))
        return;
    MGenerator* set = setOfRow(ui->currentGenerators->item(index.row()));
    if (!set)
        return;
    if (modifiers & Qt::ControlModifier)
        pageView()->selectSetAdditional(set);
    else
        pageView()->selectSetExclusive(set);
    pageView()->ensureVisible(set);
}

void MainWindow::selectGenerator(MGenerator* set)
{
    QListWidget* list = ui->currentGenerators;
    for (int row = 0; row < list->count(); ++row) {
        if (setOfRow(list->item(row)) == set) {
            list->setCurrentRow(row);
            return;
        }
    }
}

// A set keeps its row while the row's text stays the same. The rows are found
// by the set they show, so a worksheet of thousands of sets is listed in one
// pass rather than one search of the whole list a set.
void MainWindow::updateCurrentSetsList()
{
    QListWidget* list = ui->currentGenerators;
    CObList& sets = document().sets;
    if (sets.isEmpty()) {
        list->clear();
        return;
    }
    QListWidgetItem* current = list->currentItem();
    QHash<const MGenerator*, QListWidgetItem*> rowOfSet;
    for (int i = list->count() - 1; i >= 0; --i)
        rowOfSet.insert(setOfRow(list->item(i)), list->item(i));
    QList<QListWidgetItem*> rows;
    QSet<QListWidgetItem*> kept;
    for (ListPosition position = sets.getHeadPosition(); position;) {
        auto* set = static_cast<MGenerator*>(sets.getNext(position));
        const QString text = rowText(set);
        QListWidgetItem* row = rowOfSet.value(set, nullptr);
        if (row && row->text() == text && !kept.contains(row)) {
            kept.insert(row);
        } else {
            row = new QListWidgetItem(text);
            row->setData(Qt::UserRole, QVariant::fromValue(set));
            row->setToolTip(text);
        }
        rows.append(row);
    }
    while (list->count() > 0) {
        QListWidgetItem* row = list->takeItem(list->count() - 1);
        if (!kept.contains(row))
            delete row;
    }
    for (int i = 0; i < rows.size(); ++i)
        list->insertItem(i, rows.at(i));
    list->setCurrentItem(kept.contains(current) ? current : nullptr);
}
