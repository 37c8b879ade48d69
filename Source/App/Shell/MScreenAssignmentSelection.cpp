// The selection of questions held by the worksheet view, the question actions
// and their context menu.

#include "App/Shell/MScreenAssignment.h"

#include <algorithm>
#include <set>

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "App/CustomQuestions/MCustomQuestionGenerator.h"
#include "App/Shell/MScreenAssignmentPage.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MQuestion.h"
#include "Common/Document/MReadOnlyGenerator.h"
#include "Common/ObjectModel/CObject.h"

namespace {

bool isCustomQuestionSet(const MGenerator* set)
{
    return set && set->getRuntimeClass() && set->getRuntimeClass()->name() == "MCustomQuestionGenerator";
}

} // namespace

void MScreenAssignment::createActions()
{
    struct ActionEntry
    {
        QAction** field;
        const char* text;
        void (MScreenAssignment::*slot)();
    };
    const ActionEntry entries[] = {
        {&actionQuestionChangeOptions, QT_TRANSLATE_NOOP("MScreenAssignment", "Change options for set"),
         &MScreenAssignment::onActionQuestionChangeOptions},
        {&actionQuestionEdit, QT_TRANSLATE_NOOP("MScreenAssignment", "Edit"),
         &MScreenAssignment::onActionQuestionEdit},
        {&actionQuestionRegen, QT_TRANSLATE_NOOP("MScreenAssignment", "Regenerate"),
         &MScreenAssignment::onActionQuestionRegen},
        {&actionQuestionDelete, QT_TRANSLATE_NOOP("MScreenAssignment", "Delete"),
         &MScreenAssignment::onActionQuestionDelete},
        {&actionQuestionToFreeResponse, QT_TRANSLATE_NOOP("MScreenAssignment", "Change to free response"),
         &MScreenAssignment::onActionQuestionToFreeResponse},
        {&actionQuestionToMultipleChoice, QT_TRANSLATE_NOOP("MScreenAssignment", "Change to multiple-choice"),
         &MScreenAssignment::onActionQuestionToMultipleChoice},
        {&actionQuestionScrambleChoices, QT_TRANSLATE_NOOP("MScreenAssignment", "Scramble choices"),
         &MScreenAssignment::onActionQuestionScrambleChoices},
        {&actionQuestionIncreaseSpace, QT_TRANSLATE_NOOP("MScreenAssignment", "Increase space"),
         &MScreenAssignment::onActionQuestionIncreaseSpace},
        {&actionQuestionDecreaseSpace, QT_TRANSLATE_NOOP("MScreenAssignment", "Decrease space"),
         &MScreenAssignment::onActionQuestionDecreaseSpace},
        {&actionQuestionPresentationMode, QT_TRANSLATE_NOOP("MScreenAssignment", "Show in presentation mode"),
         &MScreenAssignment::onActionQuestionPresentationMode},
        {&actionQuestionExport, QT_TRANSLATE_NOOP("MScreenAssignment", "Export to clipboard as bitmap"),
         &MScreenAssignment::onActionQuestionExport},
    };
    for (const ActionEntry& entry : entries) {
        auto* action = new QAction(tr(entry.text), this);
        connect(action, &QAction::triggered, this, entry.slot);
        *entry.field = action;
    }
    actionQuestionRegen->setShortcut(QKeySequence(Qt::Key_Space));
    actionQuestionDelete->setShortcut(QKeySequence(Qt::Key_Delete));
    actionQuestionIncreaseSpace->setShortcuts({QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)});
    actionQuestionDecreaseSpace->setShortcut(QKeySequence(Qt::Key_Minus));
    for (const ActionEntry& entry : entries)
        addAction(*entry.field);
}

void MScreenAssignment::renderPagesOf(const QList<MQuestion*>& questions)
{
    // Undo and redo replace the questions before the selection is cleared, so
    // a selected question may be gone already: only the ones the worksheet
    // still holds are read (the redraw that follows covers every page).
    std::set<int> pages;
    for (MQuestion* question : questions) {
        if (document && document->setOfQuestion(question))
            pages.insert(question->hitArea.page);
    }
    for (int page : pages)
        renderPage(page);
}

void MScreenAssignment::clearSelectedQuestions()
{
    QList<MQuestion*> old;
    while (!selectedQuestions.isEmpty())
        old << selectedQuestions.takeLast();
    renderPagesOf(old);
}

void MScreenAssignment::selectQuestionAdditional(MQuestion* question)
{
    if (!question || selectedQuestions.contains(question))
        return;
    selectedQuestions << question;
    renderPage(question->hitArea.page);
}

void MScreenAssignment::selectQuestionExclusive(MQuestion* question)
{
    QList<MQuestion*> touched = selectedQuestions;
    selectedQuestions.clear();
    if (question) {
        selectedQuestions << question;
        touched << question;
    }
    renderPagesOf(touched);
}

void MScreenAssignment::selectQuestionsExclusive(QList<MQuestion*> list, MQuestion* last)
{
    QList<MQuestion*> touched = selectedQuestions + list;
    if (last && list.contains(last)) {
        list.removeAll(last);
        list << last;
    }
    selectedQuestions = list;
    renderPagesOf(touched);
}

void MScreenAssignment::selectQuestionsExclusive(QList<MQuestion*> list)
{
    selectQuestionsExclusive(list, nullptr);
}

void MScreenAssignment::selectSetAdditional(MGenerator* set)
{
    if (!set)
        return;
    QList<MQuestion*> appended;
    for (int i = 0; i < set->questionCount(); ++i) {
        MQuestion* question = set->questionAt(i);
        if (!selectedQuestions.contains(question)) {
            selectedQuestions << question;
            appended << question;
        }
    }
    renderPagesOf(appended);
}

void MScreenAssignment::selectSetExclusive(MGenerator* set)
{
    QList<MQuestion*> list;
    for (int i = 0; set && i < set->questionCount(); ++i)
        list << set->questionAt(i);
    selectQuestionsExclusive(list, nullptr);
}

void MScreenAssignment::selectRange(MQuestion* question, bool additional)
{
    if (!question)
        return;
    if (selectedQuestions.isEmpty()) {
        selectQuestionAdditional(question);
        return;
    }
    MQuestion* anchor = selectedQuestions.last();
    if (anchor == question || !document)
        return;
    const int lo = std::min(anchor->number, question->number);
    const int hi = std::max(anchor->number, question->number);
    QList<MQuestion*> range;
    for (int n = lo; n <= hi; ++n) {
        if (MQuestion* q = document->questionByNumber(n))
            range << q;
    }
    if (!additional) {
        selectQuestionsExclusive(range, question);
        return;
    }
    for (MQuestion* q : range) {
        if (q != question)
            selectQuestionAdditional(q);
    }
    selectedQuestions.removeAll(question);
    selectedQuestions << question;
    renderPage(question->hitArea.page);
}

void MScreenAssignment::selectFromLastToGivenExclusive(MQuestion* question)
{
    selectRange(question, false);
}

void MScreenAssignment::selectFromLastToGivenAdditional(MQuestion* question)
{
    selectRange(question, true);
}

void MScreenAssignment::selectPageAdditional(int page)
{
    if (!document)
        return;
    CObList onPage;
    document->questionsOnPage(page, onPage);
    for (ListPosition p = onPage.getHeadPosition(); p;) {
        auto* question = static_cast<MQuestion*>(onPage.getNext(p));
        if (!selectedQuestions.contains(question))
            selectedQuestions << question;
    }
    onPage.removeAll();
    renderPage(page);
}

void MScreenAssignment::selectPageExclusive(int page)
{
    QList<MQuestion*> list;
    if (document) {
        CObList onPage;
        document->questionsOnPage(page, onPage);
        for (ListPosition p = onPage.getHeadPosition(); p;)
            list << static_cast<MQuestion*>(onPage.getNext(p));
        onPage.removeAll();
    }
    selectQuestionsExclusive(list, nullptr);
}

void MScreenAssignment::deselectQuestion(MQuestion* question)
{
    if (selectedQuestions.removeAll(question))
        renderPagesOf({question});
}

void MScreenAssignment::toggleSelection(MQuestion* question)
{
    if (selectedQuestions.contains(question))
        deselectQuestion(question);
    else
        selectQuestionAdditional(question);
}

void MScreenAssignment::prepareContextMenu()
{
    if (!contextMenu)
        contextMenu = new QMenu(this);
    contextMenu->clear();

    std::set<MGenerator*> sets;
    bool anyReadOnly = false;
    bool allReadOnly = true;
    bool anyMultipleChoice = false;
    bool anyFreeResponseWithChoices = false;
    bool anyWorkSpace = false;
    for (MQuestion* question : selectedQuestions) {
        MGenerator* set = document ? document->setOfQuestion(question) : nullptr;
        if (set && sets.insert(set).second) {
            const bool readOnly = dynamic_cast<MReadOnlyGenerator*>(set) != nullptr;
            anyReadOnly = anyReadOnly || readOnly;
            allReadOnly = allReadOnly && readOnly;
        }
        anyMultipleChoice = anyMultipleChoice || question->questionType == MGenerator::multipleChoiceType;
        anyFreeResponseWithChoices = anyFreeResponseWithChoices || question->isFreeResponseWithChoices();
        anyWorkSpace = anyWorkSpace || question->workSpaceHeight > 0;
    }
    const bool single = selectedQuestions.size() == 1;

    contextMenu->addAction(actionQuestionChangeOptions);
    contextMenu->addAction(actionQuestionEdit);
    contextMenu->addAction(actionQuestionRegen);
    contextMenu->addAction(actionQuestionDelete);
    contextMenu->addSeparator();
    contextMenu->addAction(actionQuestionToFreeResponse);
    contextMenu->addAction(actionQuestionToMultipleChoice);
    contextMenu->addAction(actionQuestionScrambleChoices);
    contextMenu->addSeparator();
    contextMenu->addAction(actionQuestionIncreaseSpace);
    contextMenu->addAction(actionQuestionDecreaseSpace);
    if (single) {
        contextMenu->addSeparator();
        contextMenu->addAction(actionQuestionPresentationMode);
        contextMenu->addAction(actionQuestionExport);
    }

    // Questions of a custom set are edited in place; a text-only question of a
    // topic opens in the custom question editor.
    const bool editable = single && (isCustomQuestionSet(sets.empty() ? nullptr : *sets.begin()) ||
                                     MCustomQuestionGenerator::canConvertQuestion(selectedQuestions.first()));
    actionQuestionChangeOptions->setEnabled(sets.size() == 1 && !anyReadOnly);
    actionQuestionEdit->setEnabled(editable);
    actionQuestionRegen->setEnabled(!sets.empty() && !allReadOnly);
    actionQuestionToFreeResponse->setEnabled(anyMultipleChoice);
    actionQuestionScrambleChoices->setEnabled(anyMultipleChoice);
    actionQuestionToMultipleChoice->setEnabled(anyFreeResponseWithChoices);
    actionQuestionDecreaseSpace->setEnabled(anyWorkSpace);
    actionQuestionDelete->setEnabled(true);
    actionQuestionIncreaseSpace->setEnabled(true);
    actionQuestionPresentationMode->setEnabled(true);
    actionQuestionExport->setEnabled(true);
}
