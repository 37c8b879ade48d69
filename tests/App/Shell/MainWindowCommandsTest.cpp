#include <QAction>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest/QTest>

#include "App/Shell/MDirectionsEditor.h"
#include "App/Shell/MainWindowForm.h"
#include "App/Shell/MainWindowTestSupport.h"
#include "Common/Document/MHeadingOptions.h"
#include "Common/Document/MLengthDialog.h"

namespace {

std::string firstDifference(const QByteArray& a, const QByteArray& b)
{
    int i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    return QStringLiteral("sizes %1 and %2, first difference at %3: %4 / %5")
        .arg(a.size())
        .arg(b.size())
        .arg(i)
        .arg(QString::fromLatin1(a.mid(qMax(0, i - 40), 80).toHex()))
        .arg(QString::fromLatin1(b.mid(qMax(0, i - 40), 80).toHex()))
        .toStdString();
}

class MainWindowCommandsTest : public MainWindowFixture
{
protected:
    // A worksheet of three sets, each of its own options, as one undo step each.
    void makeThreeSets()
    {
        first = addSet(3, 9, true);
        second = addSet(2, 5, false);
        third = addSet(4, 7, true);
    }

    void selectRow(int row) { window->form()->currentGenerators->setCurrentRow(row); }

    // Runs a command that must store one undo step, then checks that undo
    // gives back the exact earlier worksheet and redo the changed one.
    void expectOneUndoStep(const char* name, const std::function<void()>& command)
    {
        SCOPED_TRACE(name);
        const QByteArray before = state();
        const int undoSteps = window->undoCount();
        command();
        EXPECT_EQ(window->undoCount(), undoSteps + 1);
        EXPECT_EQ(window->redoCount(), 0);
        const QByteArray after = state();
        window->on_actionUndo_triggered();
        EXPECT_EQ(state(), before) << firstDifference(state(), before);
        EXPECT_EQ(window->redoCount(), 1);
        window->on_actionRedo_triggered();
        EXPECT_EQ(state(), after);
        EXPECT_EQ(window->undoCount(), undoSteps + 1);
        EXPECT_EQ(window->form()->currentGenerators->count(), doc().setCount());
        EXPECT_TRUE(unexpectedDialogs.isEmpty()) << unexpectedDialogs.join(',').toStdString();
    }

    TestTopic* first = nullptr;
    TestTopic* second = nullptr;
    TestTopic* third = nullptr;
};

TEST_F(MainWindowCommandsTest, EveryWorksheetCommandIsOneUndoStep)
{
    makeThreeSets();
    MainWindow& w = *window;
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"scramble choices", [&] { w.on_actionScrambleChoices_triggered(); }},
        {"all free response", [&] { w.on_actionAllFreeResponse_triggered(); }},
        {"all multiple choice", [&] { w.on_actionAllMultipleChoice_triggered(); }},
        {"scramble within sets", [&] { w.on_actionScrambleQuestionsBySet_triggered(); }},
        {"scramble by directions", [&] { w.on_actionScrambleQuestionsByDirections_triggered(); }},
        {"scramble all", [&] { w.on_actionScrambleQuestionsAll_triggered(); }},
        {"regenerate all", [&] { w.on_actionRegenerateAll_triggered(); }},
        {"respace", [&] { w.on_actionRespace_triggered(); }},
        {"one page longer", [&] { w.on_onePageLonger_clicked(); }},
        {"one page shorter", [&] { w.on_onePageShorter_clicked(); }},
        {"one column", [&] { w.columnsComboBox()->setCurrentIndex(0); }},
        {"starting number",
         [&] {
             answerNext([](QDialog& dialog) {
                 static_cast<QInputDialog&>(dialog).setIntValue(12);
                 return int(QDialog::Accepted);
             });
             w.on_actionStartingNumber_triggered();
         }},
        {"heading",
         [&] {
             answerNext([](QDialog& dialog) {
                 static_cast<MHeadingOptions&>(dialog).heading.Title = "Review";
                 return int(QDialog::Accepted);
             });
             w.on_actionModifyHeading_triggered();
         }},
    };
    for (const auto& command : commands)
        expectOneUndoStep(command.first, command.second);
    EXPECT_EQ(doc().startNum, 12);
    EXPECT_EQ(doc().numColumns, 1);
    EXPECT_EQ(doc().heading.Title, CString("Review"));
}

TEST_F(MainWindowCommandsTest, EverySetCommandIsOneUndoStep)
{
    makeThreeSets();
    MainWindow& w = *window;
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"regenerate set", [&] { selectRow(1), w.onSetRegenerate(); }},
        {"free response", [&] { selectRow(0), w.onSetToFreeResponse(); }},
        {"multiple choice", [&] { selectRow(1), w.onSetToMultipleChoice(); }},
        {"scramble questions", [&] { selectRow(2), w.onSetScrambleQuestions(); }},
        {"scramble choices", [&] { selectRow(2), w.onSetScrambleChoices(); }},
        {"increase space", [&] { selectRow(0), w.onSetIncreaseSpace(); }},
        {"decrease space", [&] { selectRow(0), w.onSetDecreaseSpace(); }},
        {"move up", [&] { selectRow(2), w.onSetMoveUp(); }},
        {"move down", [&] { selectRow(0), w.onSetMoveDown(); }},
        {"directions",
         [&] {
             selectRow(0);
             answerNext([](QDialog& dialog) {
                 static_cast<MChangeDirectionsDlg&>(dialog).directions = "Add the numbers.";
                 return int(QDialog::Accepted);
             });
             w.onSetChangeDirections();
         }},
        {"delete", [&] { selectRow(1), w.onSetDelete(); }},
    };
    for (const auto& command : commands)
        expectOneUndoStep(command.first, command.second);
}

TEST_F(MainWindowCommandsTest, SetListRowsFollowTheWorksheet)
{
    makeThreeSets();
    QListWidget* list = window->form()->currentGenerators;
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("3 \u00d7 Adding Small Numbers"));
    EXPECT_EQ(list->item(0)->toolTip(), list->item(0)->text());
    EXPECT_EQ(MainWindow::setOfRow(list->item(2)), third);

    // Equal texts still belong to their own sets.
    TestTopic* twin = addSet(2, 5, false);
    ASSERT_EQ(list->item(3)->text(), list->item(1)->text());
    EXPECT_EQ(MainWindow::setOfRow(list->item(1)), second);
    EXPECT_EQ(MainWindow::setOfRow(list->item(3)), twin);

    // Deleting the last set makes the row above it current; the first cannot move up.
    selectRow(3);
    window->onSetDelete();
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->currentRow(), 2);
    selectRow(0);
    const int undoSteps = window->undoCount();
    window->onSetMoveUp();
    selectRow(2);
    window->onSetMoveDown();
    EXPECT_EQ(window->undoCount(), undoSteps);

    // Dragging the first row below the last makes it the last set.
    window->onSetDragAndDrop(QModelIndex(), 0, 0, QModelIndex(), 3);
    EXPECT_EQ(doc().setAt(2), first);
    EXPECT_EQ(MainWindow::setOfRow(list->item(2)), first);
    window->onSetDragAndDrop(QModelIndex(), 2, 2, QModelIndex(), 0);
    EXPECT_EQ(doc().setAt(0), first);
    EXPECT_EQ(first->startNum, 1);
    EXPECT_EQ(second->startNum, 4);

    window->selectGenerator(third);
    EXPECT_EQ(list->currentRow(), 2);
    // A row stays the same item, and current, while its set and text stay;
    // a set whose text changed gets a row of its own.
    QListWidgetItem* thirdRow = list->item(2);
    QListWidgetItem* firstRow = list->item(0);
    delete first->questionList.removeTail();
    addSet(1, 5, false);
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->item(2), thirdRow);
    EXPECT_EQ(list->currentItem(), thirdRow);
    EXPECT_NE(list->item(0), firstRow);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("2 \u00d7 Adding Small Numbers"));
    EXPECT_EQ(MainWindow::setOfRow(list->item(0)), first);
    while (doc().setCount() > 0) {
        selectRow(0);
        window->onSetDelete();
    }
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(list->currentItem(), nullptr);
}

TEST_F(MainWindowCommandsTest, SpacingStepsAndScramblingTwoQuestions)
{
    TestTopic* set = addSet(2);
    set->setSpacing(0);
    selectRow(0);
    window->onSetDecreaseSpace();
    EXPECT_EQ(set->m_nSpaceTrailing, 0);
    window->onSetIncreaseSpace();
    EXPECT_EQ(set->m_nSpaceTrailing, 144);
    EXPECT_EQ(set->questionAt(0)->workSpaceHeight, 144);

    MQuestion* a = set->questionAt(0);
    window->onSetScrambleQuestions();
    EXPECT_EQ(set->questionAt(1), a);
    EXPECT_EQ(window->form()->currentGenerators->currentRow(), 0);
}

TEST_F(MainWindowCommandsTest, CommandsThatChangeNothingStoreNothing)
{
    makeThreeSets();
    doc().setNumColumns(2);
    const int undoSteps = window->undoCount();
    window->columnsComboBox()->setCurrentIndex(0);
    window->columnsComboBox()->setCurrentIndex(1);
    EXPECT_EQ(window->undoCount(), undoSteps + 2);

    // Choosing the number of columns the worksheet already has is no change.
    window->onNumColumnsComboChanged(1);
    EXPECT_EQ(window->undoCount(), undoSteps + 2);

    answerNext([](QDialog&) { return int(QDialog::Rejected); });
    window->on_actionStartingNumber_triggered();
    answerNext([](QDialog&) { return int(QDialog::Rejected); });
    window->on_actionScale_triggered();
    answerNext([](QDialog&) { return int(QDialog::Rejected); });
    selectRow(0);
    window->onSetChangeDirections();
    window->on_actionRegroupByDirections_triggered();
    EXPECT_EQ(window->undoCount(), undoSteps + 2);

    // Sets of different options do not consolidate; equal ones do.
    window->on_actionConsolidateQuestionSets_triggered();
    EXPECT_EQ(window->undoCount(), undoSteps + 2);
    addSet(2, 9, true);
    window->on_actionConsolidateQuestionSets_triggered();
    EXPECT_EQ(window->undoCount(), undoSteps + 4);
    EXPECT_EQ(doc().setCount(), 3);
    EXPECT_EQ(first->questionCount(), 5);
}

TEST_F(MainWindowCommandsTest, AnswersToggleWithoutAnUndoStepAndSurviveUndo)
{
    makeThreeSets();
    const bool shown = doc().answersRevealed != 0;
    const int undoSteps = window->undoCount();
    const bool modified = doc().modified;
    window->on_actionToggleAnswers_triggered();
    EXPECT_EQ(doc().answersRevealed != 0, !shown);
    EXPECT_EQ(doc().modified, modified);
    EXPECT_EQ(window->undoCount(), undoSteps);
    window->on_actionUndo_triggered();
    EXPECT_EQ(doc().setCount(), 2);
    EXPECT_EQ(doc().answersRevealed != 0, !shown);
    // Undo made the sets anew; the one in front now is the restored first set.
    ASSERT_NE(doc().setAt(0), nullptr);
    EXPECT_EQ(doc().setAt(0)->answersRevealed != 0, !shown);

    // A new change after an undo empties the redo list.
    window->on_actionScrambleChoices_triggered();
    EXPECT_EQ(window->redoCount(), 0);
    const QByteArray now = state();
    window->on_actionRedo_triggered();
    EXPECT_EQ(state(), now);
}

TEST_F(MainWindowCommandsTest, UndoAndRedoWalkBackToTheEmptyWorksheet)
{
    const QByteArray empty = state();
    makeThreeSets();
    for (int i = 0; i < 3; ++i)
        window->on_actionUndo_triggered();
    EXPECT_EQ(state(), empty);
    EXPECT_FALSE(window->form()->actionUndo->isEnabled());
    EXPECT_TRUE(window->form()->actionRedo->isEnabled());
    window->on_actionUndo_triggered();
    EXPECT_EQ(state(), empty);
    EXPECT_EQ(window->form()->currentGenerators->count(), 0);
    for (int i = 0; i < 3; ++i)
        window->on_actionRedo_triggered();
    EXPECT_EQ(doc().setCount(), 3);
    EXPECT_EQ(window->form()->currentGenerators->count(), 3);
    EXPECT_FALSE(window->form()->actionRedo->isEnabled());
}

TEST_F(MainWindowCommandsTest, ScalingAndStartingNumberDialogs)
{
    makeThreeSets();
    answerNext([](QDialog& dialog) {
        auto& scale = static_cast<MQueryNumQuestionsDlg&>(dialog);
        EXPECT_EQ(scale.numberField()->text(), QStringLiteral("9"));
        scale.numberField()->setText(QStringLiteral("18"));
        return int(QDialog::Accepted);
    });
    window->on_actionScale_triggered();
    EXPECT_EQ(doc().questionCount(), 18);

    answerNext([](QDialog& dialog) {
        auto& input = static_cast<QInputDialog&>(dialog);
        EXPECT_EQ(input.windowTitle(), QStringLiteral("Starting Number"));
        EXPECT_EQ(input.labelText(), QStringLiteral("Enter number for first question"));
        EXPECT_EQ(input.intValue(), 1);
        EXPECT_EQ(input.intMinimum(), 1);
        EXPECT_EQ(input.intMaximum(), 999);
        // Typing past the largest number is refused, and the dialog says why.
        auto* field = input.findChild<QSpinBox*>()->findChild<QLineEdit*>();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("99999"));
        EXPECT_EQ(input.intValue(), 999);
        EXPECT_EQ(input.labelText(), QStringLiteral("Enter number for first question\n"
                                                    "The first question's number is at most 999."));
        return int(QDialog::Accepted);
    });
    const int undoSteps = window->undoCount();
    window->on_actionStartingNumber_triggered();
    EXPECT_EQ(window->undoCount(), undoSteps + 1);
    EXPECT_EQ(doc().startNum, 999);
    EXPECT_TRUE(answers.empty());
}

TEST_F(MainWindowCommandsTest, TheSetMenuFollowsTheRowItOpensOn)
{
    makeThreeSets();
    QListWidget* list = window->form()->currentGenerators;
    window->show();
    const QPoint onFirst = list->visualItemRect(list->item(0)).center();
    QTimer::singleShot(0, [this] {
        EXPECT_FALSE(window->setMoveUpAction->isEnabled());
        EXPECT_TRUE(window->setMoveDownAction->isEnabled());
        EXPECT_FALSE(window->setToMultipleChoiceAction->isEnabled());
        EXPECT_TRUE(window->setToFreeResponseAction->isEnabled());
        window->setContextMenu()->close();
    });
    window->questionSetContextMenu(onFirst);
    EXPECT_TRUE(window->setMoveUpAction->isEnabled());
    EXPECT_EQ(window->setIncreaseSpaceAction->shortcuts(),
              QList<QKeySequence>({QKeySequence("Alt++"), QKeySequence("Alt+=")}));
    EXPECT_EQ(window->setHighlightAction->text(), QStringLiteral("Highlight these questions\tShift-Click"));
}

} // namespace
