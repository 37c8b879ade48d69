#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QMimeData>

#include "App/Shell/MScreenAssignment.h"
#include "App/Shell/MainWindowForm.h"
#include "App/Shell/MainWindowTestSupport.h"

namespace {

class QuestionCommandsTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        multiple = addSet(3, 9, true);
        free = addSet(2, 9, false);
    }

    MScreenAssignment& view() { return *window->pageView(); }

    void select(const QList<MQuestion*>& questions) { view().selectQuestionsExclusive(questions); }

    // The command stores one undo step whose undo and redo restore the exact states.
    void expectOneUndoStep(const std::function<void()>& command)
    {
        const QByteArray before = state();
        const int undoSteps = window->undoCount();
        command();
        EXPECT_EQ(window->undoCount(), undoSteps + 1);
        const QByteArray after = state();
        window->on_actionUndo_triggered();
        EXPECT_EQ(state(), before);
        window->on_actionRedo_triggered();
        EXPECT_EQ(state(), after);
    }

    TestTopic* multiple = nullptr;
    TestTopic* free = nullptr;
};

TEST_F(QuestionCommandsTest, AnEmptySelectionChangesNothing)
{
    const int undoSteps = window->undoCount();
    const QByteArray before = state();
    view().clearSelectedQuestions();
    view().onActionQuestionRegen();
    view().onActionQuestionDelete();
    view().onActionQuestionToFreeResponse();
    view().onActionQuestionToMultipleChoice();
    view().onActionQuestionScrambleChoices();
    view().onActionQuestionIncreaseSpace();
    view().onActionQuestionDecreaseSpace();
    view().onActionQuestionChangeOptions();
    view().onActionQuestionEdit();
    view().onActionQuestionExport();
    EXPECT_EQ(window->undoCount(), undoSteps);
    EXPECT_EQ(state(), before);
}

TEST_F(QuestionCommandsTest, RegeneratedQuestionsStaySelectedInOrder)
{
    MQuestion* a = multiple->questionAt(2);
    MQuestion* b = free->questionAt(0);
    select({a, b});
    expectOneUndoStep([&] { view().onActionQuestionRegen(); });
    // Undo rebuilt every set; take the questions afresh.
    window->on_actionUndo_triggered();
    select({doc().setAt(0)->questionAt(2), doc().setAt(1)->questionAt(0)});
    view().onActionQuestionRegen();
    const QList<MQuestion*>& selection = view().selection();
    ASSERT_EQ(selection.size(), 2);
    EXPECT_EQ(doc().setOfQuestion(selection[0]), doc().setAt(0));
    EXPECT_EQ(doc().setAt(0)->questionAt(2), selection[0]);
    EXPECT_EQ(doc().setAt(1)->questionAt(0), selection[1]);
}

TEST_F(QuestionCommandsTest, DeletingEveryQuestionOfASetRemovesTheSet)
{
    select({free->questionAt(0), free->questionAt(1), multiple->questionAt(0)});
    expectOneUndoStep([&] { view().onActionQuestionDelete(); });
    ASSERT_EQ(doc().setCount(), 1);
    EXPECT_EQ(doc().setAt(0)->questionCount(), 2);
    EXPECT_EQ(window->form()->currentGenerators->count(), 1);
    EXPECT_TRUE(view().selection().isEmpty());
    EXPECT_EQ(doc().setAt(0)->questionAt(0)->number, 1);
}

TEST_F(QuestionCommandsTest, ATypeChangeOfAWholeSetChangesTheSetToo)
{
    select({multiple->questionAt(0), multiple->questionAt(1)});
    view().onActionQuestionToFreeResponse();
    EXPECT_EQ(multiple->questionAt(0)->questionType, int(MGenerator::freeResponseType));
    EXPECT_EQ(multiple->questionAt(2)->questionType, int(MGenerator::multipleChoiceType));
    EXPECT_EQ(multiple->multipleChoice, 1);

    select({multiple->questionAt(0), multiple->questionAt(1), multiple->questionAt(2)});
    expectOneUndoStep([&] { view().onActionQuestionToFreeResponse(); });
    auto* set = static_cast<TestTopic*>(doc().setAt(0));
    EXPECT_TRUE(set->allQuestionsOfType(MGenerator::freeResponseType));
    EXPECT_EQ(set->multipleChoice, 0);

    select({set->questionAt(1)});
    expectOneUndoStep([&] { view().onActionQuestionToMultipleChoice(); });
    EXPECT_EQ(static_cast<TestTopic*>(doc().setAt(0))->questionAt(1)->questionType,
              int(MGenerator::multipleChoiceType));
}

TEST_F(QuestionCommandsTest, SpaceStepsStopAtZeroAndLeaveTheSetAlone)
{
    MQuestion* question = free->questionAt(1);
    question->workSpaceHeight = 100;
    doc().setModified(true);
    select({question});
    const int spacing = free->m_nSpaceTrailing;
    expectOneUndoStep([&] { view().onActionQuestionDecreaseSpace(); });
    question = doc().setAt(1)->questionAt(1);
    EXPECT_EQ(question->workSpaceHeight, 0);
    select({question});
    view().onActionQuestionIncreaseSpace();
    EXPECT_EQ(question->workSpaceHeight, 144);
    EXPECT_EQ(doc().setAt(1)->m_nSpaceTrailing, spacing);
    select({doc().setAt(0)->questionAt(0)});
    expectOneUndoStep([&] { view().onActionQuestionScrambleChoices(); });
}

TEST_F(QuestionCommandsTest, ExportPutsATransparentPictureAtFourTimesTheResolution)
{
    MQuestion* question = multiple->questionAt(0);
    window->show();
    window->updateStatusLabels();
    const MHitArea placement = question->hitArea;
    select({question});
    const int undoSteps = window->undoCount();
    view().onActionQuestionExport();
    EXPECT_EQ(window->undoCount(), undoSteps);
    EXPECT_EQ(question->hitArea.page, placement.page);
    EXPECT_EQ(question->hitArea.position.cx, placement.position.cx);
    EXPECT_EQ(question->hitArea.position.cy, placement.position.cy);

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasFormat(QStringLiteral("PNG")));
    QImage picture;
    ASSERT_TRUE(picture.loadFromData(data->data(QStringLiteral("PNG")), "PNG"));
    EXPECT_EQ(picture.dotsPerMeterX(), 15118); // 384 dots per inch
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
    EXPECT_GT(picture.width(), 100);
    if (!qEnvironmentVariableIsEmpty("PLETHIC_KEEP_PAGES"))
        picture.save(qEnvironmentVariable("PLETHIC_KEEP_PAGES") + QStringLiteral("/exported.png"));
    // The ink keeps a margin of about ten pixels on every side.
    int left = picture.width();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 0)
                left = qMin(left, x);
    EXPECT_EQ(left, 10);
}

} // namespace
