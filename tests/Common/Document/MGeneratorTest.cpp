#include "Common/Document/MGenerator.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MSerializeHelper.h"
#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathObject.h"
#include "TestTopic.h"
#include "ArchiveBytes.h"

namespace {

// A question with five distinct choices and the given signature.
MExpQuestion* makeQuestionWithSignature(int a, int b, int type = 8)
{
    auto* question = new MExpQuestion();
    for (int i = 0; i < 5; ++i)
        question->setChoice(i, MMathObject(MExpression(100 * a + b + i)), i == 0);
    question->setSignature(999, a, b, 0, 0, 0, 0);
    question->setQuestionType(type);
    return question;
}

QByteArray storedSet(MGenerator& set)
{
    return archiveBytes([&](CArchive& ar) { set.serialize(ar); });
}

void loadSet(MGenerator& set, const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    set.serialize(ar);
    ar.close();
}

// An old-style base part (schema 1 or 2) with no questions, then the topic part.
QByteArray oldStyleSet(qint32 schema)
{
    return archiveBytes([&](CArchive& ar) {
        ar << schema << static_cast<qint32>(7) << CString("Old directions") << static_cast<qint32>(300)
           << CString("Mine") << static_cast<qint32>(1);
        if (schema == 2)
            ar << CString("Old title");
        CObList empty;
        empty.serialize(ar);
        ar << static_cast<qint32>(1) << static_cast<qint32>(0) << static_cast<qint32>(4)
           << static_cast<qint32>(0) << static_cast<qint32>(0);
    });
}

class GeneratorTest : public ::testing::Test
{
protected:
    void SetUp() override { seedRandom(12345); }
    TestTopic set;
};

TEST_F(GeneratorTest, NewSetIsEmptyWithDefaultSpacing)
{
    EXPECT_EQ(set.questionCount(), 0);
    EXPECT_EQ(set.startNum, 0);
    EXPECT_EQ(set.m_nSpaceTrailing, 480);
    EXPECT_EQ(set.commonQuestionType(), 10);
    EXPECT_FALSE(set.allQuestionsWithoutChoices());
    EXPECT_TRUE(set.allQuestionsOfType(8));
}

TEST_F(GeneratorTest, StoresAndLoadsTheBasePartAndQuestions)
{
    set.startNum = 3;
    set.directions = "Add.";
    set.description = "Sums";
    set.setDirections("Add these.");
    set.m_nSpaceTrailing = 900;
    set.maxValue = 7;
    ASSERT_EQ(set.addQuestionIfUnique(makeQuestionWithSignature(1, 2)), 1);
    ASSERT_EQ(set.addQuestionIfUnique(makeQuestionWithSignature(2, 3)), 1);
    set.setAnswersRevealed(true);
    TestTopic back;
    loadSet(back, storedSet(set));
    EXPECT_EQ(back.startNum, 3);
    EXPECT_EQ(back.directions, "Add.");
    EXPECT_EQ(back.currentDirections(), "Add these.");
    EXPECT_EQ(back.description, "Sums");
    EXPECT_EQ(back.m_nSpaceTrailing, 900);
    EXPECT_EQ(back.maxValue, 7);
    ASSERT_EQ(back.questionCount(), 2);
    EXPECT_EQ(back.questionAt(1)->number, 4);
    EXPECT_EQ(back.answersRevealed, 1);
    EXPECT_TRUE(back.questionAt(0)->sameSignature(*set.questionAt(0)));
    EXPECT_EQ(storedSet(back), storedSet(set));
}

TEST_F(GeneratorTest, ReadsOlderSchemasAndRefusesNewerOnes)
{
    TestTopic one;
    loadSet(one, oldStyleSet(1));
    EXPECT_EQ(one.startNum, 7);
    EXPECT_EQ(one.directions, "Old directions");
    EXPECT_EQ(one.m_nSpaceTrailing, 300);
    EXPECT_EQ(one.currentDirections(), "Mine");
    EXPECT_EQ(one.description, "adding small numbers");
    EXPECT_EQ(one.maxValue, 4);
    TestTopic two;
    loadSet(two, oldStyleSet(2));
    EXPECT_EQ(two.description, "Old title");

    QByteArray future = storedSet(set);
    future[0] = 4;
    TestTopic newer;
    EXPECT_THROW(loadSet(newer, future), MLoadingFutureVersionException);
}

// A set keeps every question or the file is damaged: a list holding anything
// else, or no list at all, is refused rather than loaded as a smaller set.
TEST_F(GeneratorTest, RefusesAQuestionListThatIsMissingOrHoldsOtherObjects)
{
    const auto baseWith = [](CObList* list) {
        return archiveBytes([&](CArchive& ar) {
            ar << static_cast<qint32>(3);
            MSerializeHelper values;
            values.addInt("startNum", 2);
            if (list)
                values.addObject("questionList", list, false, false);
            values.store(ar);
            ar << static_cast<qint32>(1) << static_cast<qint32>(0) << static_cast<qint32>(5)
               << static_cast<qint32>(1) << static_cast<qint32>(0);
        });
    };
    CObList list;
    MMathList stray;
    list.addTail(set.questionList.getAt(set.questionList.getHeadPosition()));
    list.addTail(&stray);
    const QByteArray withStray = baseWith(&list);
    list.removeAll();
    for (const QByteArray& bytes : {withStray, baseWith(nullptr)}) {
        TestTopic back;
        EXPECT_THROW(loadSet(back, bytes), MArchiveException);
        EXPECT_EQ(back.questionCount(), 0);
    }
    CObList empty;
    TestTopic back;
    loadSet(back, baseWith(&empty));
    EXPECT_EQ(back.startNum, 2);

    TestTopic truncated;
    const QByteArray good = storedSet(set);
    EXPECT_THROW(loadSet(truncated, good.left(good.size() / 2)), MArchiveException);
}

TEST_F(GeneratorTest, CommonQuestionType)
{
    set.addQuestionIfUnique(makeQuestionWithSignature(1, 1, 10));
    set.addQuestionIfUnique(makeQuestionWithSignature(1, 2, 10));
    EXPECT_EQ(set.commonQuestionType(), 11);
    set.setQuestionType(8);
    EXPECT_EQ(set.commonQuestionType(), 8);
    set.questionAt(0)->setQuestionType(9);
    EXPECT_EQ(set.commonQuestionType(), 11);
    set.setQuestionType(10);
    EXPECT_EQ(set.commonQuestionType(), 11);
}

TEST_F(GeneratorTest, RefusesDuplicatesAndNumbersFromTheStart)
{
    set.startNum = 5;
    EXPECT_EQ(set.addQuestionIfUnique(makeQuestionWithSignature(1, 1)), 1);
    MExpQuestion* duplicate = makeQuestionWithSignature(1, 1);
    EXPECT_EQ(set.addQuestionIfUnique(duplicate), 0);
    delete duplicate;
    MExpQuestion* equalChoices = makeQuestionWithSignature(3, 3);
    equalChoices->replaceChoice(1, equalChoices->choiceList(0), false);
    EXPECT_EQ(set.addQuestionIfUnique(equalChoices), 0);
    delete equalChoices;
    MExpQuestion* unnumbered = makeQuestionWithSignature(2, 2);
    unnumbered->numbered = 0;
    EXPECT_EQ(set.addQuestionIfUnique(unnumbered), 1);
    EXPECT_EQ(set.addQuestionIfUnique(makeQuestionWithSignature(1, 2)), 1);
    EXPECT_EQ(set.questionAt(0)->number, 5);
    EXPECT_EQ(set.questionAt(2)->number, 6);
    EXPECT_EQ(set.numberedQuestionCount(), 2);
    EXPECT_EQ(set.questionByNumber(6), set.questionAt(2));
}

TEST_F(GeneratorTest, RenumberingStartNumberAndShuffling)
{
    for (int i = 0; i < 3; ++i)
        set.addQuestionIfUnique(makeQuestionWithSignature(1, i));
    const int secondNumber = set.questionAt(1)->number;
    EXPECT_EQ(set.setStartNumber(0), 0);
    EXPECT_EQ(set.questionAt(1)->number, secondNumber);
    EXPECT_EQ(set.setStartNumber(5), 1);
    EXPECT_EQ(set.questionAt(0)->number, 5);
    EXPECT_EQ(set.questionAt(2)->number, 7);
    char letters[5];
    set.questionAt(1)->choiceLetters(letters);
    EXPECT_EQ(std::string(letters, 5), "ABCDE");

    TestTopic single;
    single.addQuestionIfUnique(makeQuestionWithSignature(4, 4));
    MQuestion* only = single.questionAt(0);
    EXPECT_FALSE(single.shuffleQuestions());
    EXPECT_EQ(single.questionAt(0), only);

    bool moved = false;
    for (int round = 0; round < 10 && !moved; ++round)
        moved = set.shuffleQuestions();
    EXPECT_TRUE(moved);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(set.questionAt(i)->number, 5 + i);
}

TEST_F(GeneratorTest, OddAndEvenNumbersTakeTheirHalfOfTheLetters)
{
    const CString kept = appContext().preferences.letters;
    appContext().preferences.letters = "ABCDE - FGHJK";
    for (int i = 0; i < 3; ++i)
        set.addQuestionIfUnique(makeQuestionWithSignature(3, i));
    set.setStartNumber(5);
    const char* expected[] = {"ABCDE", "FGHJK", "ABCDE"};
    for (int i = 0; i < 3; ++i) {
        char letters[5];
        set.questionAt(i)->choiceLetters(letters);
        EXPECT_EQ(std::string(letters, 5), expected[i]);
    }
    appContext().preferences.letters = kept;
}

TEST_F(GeneratorTest, NoneOfTheseFollowsThePreference)
{
    const qint32 kept = appContext().preferences.noneOfThese;
    appContext().preferences.noneOfThese = 2;
    set.dialog()->freeResponseIndex = 1;
    for (int i = 0; i < 5; ++i) {
        std::unique_ptr<MQuestion> question(set.makeQuestion());
        ASSERT_NE(question, nullptr);
        EXPECT_GE(question->choiceIsNoneOfThese, 0);
    }
    appContext().preferences.noneOfThese = 0;
    std::unique_ptr<MQuestion> plain(set.makeQuestion());
    EXPECT_EQ(plain->choiceIsNoneOfThese, -1);
    appContext().preferences.noneOfThese = kept;
}

TEST_F(GeneratorTest, MovesDeletesAndSpaces)
{
    for (int i = 0; i < 4; ++i)
        set.addQuestionIfUnique(makeQuestionWithSignature(2, i));
    set.setStartNumber(1);
    MQuestion* first = set.questionAt(0);
    MQuestion* third = set.questionAt(2);
    EXPECT_EQ(set.moveQuestion(first, third), 1);
    EXPECT_EQ(set.questionAt(2), first);
    EXPECT_EQ(set.questionAt(1), third);
    MExpQuestion outside;
    EXPECT_EQ(set.moveQuestion(&outside, first), 0);
    EXPECT_EQ(set.deleteQuestion(&outside), 0);
    EXPECT_EQ(set.deleteQuestion(set.questionAt(0)), 1);
    EXPECT_EQ(set.questionAt(0)->number, 1);
    set.setSpacing(100);
    set.adjustSpacing(-150);
    EXPECT_EQ(set.m_nSpaceTrailing, 0);
    EXPECT_EQ(set.questionAt(0)->workSpaceHeight, 0);
    EXPECT_EQ(set.removeLastQuestion(), 1);
    EXPECT_EQ(set.questionCount(), 2);
}

TEST_F(GeneratorTest, MakeQuestionTitleCasesAndRegenerates)
{
    set.dialog()->maxValue = 20;
    std::unique_ptr<MQuestion> question(set.makeQuestion());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(set.description, "Adding Small Numbers");
    set.addQuestionIfUnique(question.release());
    set.setStartNumber(4);
    MQuestion* old = set.questionAt(0);
    old->setWorkSpaceHeight(777);
    MQuestion* fresh = set.regenerateQuestion(old);
    ASSERT_NE(fresh, old);
    EXPECT_EQ(set.questionAt(0), fresh);
    EXPECT_EQ(fresh->number, 4);
    EXPECT_EQ(fresh->workSpaceHeight, 777);

    MExpQuestion outside;
    EXPECT_EQ(set.regenerateQuestion(&outside), &outside);
}

TEST_F(GeneratorTest, RegenerationGivesUpWhenEveryQuestionRepeats)
{
    set.maxValue = 1;
    set.optionsToDialog();
    set.addQuestionIfUnique(set.makeQuestion());
    ASSERT_EQ(set.questionCount(), 1);
    MQuestion* old = set.questionAt(0);
    EXPECT_EQ(set.regenerateQuestion(old), old);
    EXPECT_EQ(set.questionAt(0), old);
}

TEST_F(GeneratorTest, WorkerCopiesCarryOptionsButNoQuestions)
{
    set.maxValue = 6;
    set.addQuestionIfUnique(makeQuestionWithSignature(1, 1));
    auto copies = set.makeWorkerCopies(3);
    ASSERT_EQ(copies.size(), 3u);
    for (auto& copy : copies) {
        auto* topic = dynamic_cast<TestTopic*>(copy.get());
        ASSERT_NE(topic, nullptr);
        EXPECT_EQ(topic->maxValue, 6);
        EXPECT_EQ(topic->dialog()->maxValue, 6);
        EXPECT_EQ(topic->questionCount(), 0);
        EXPECT_NE(topic->optionsDialog, set.optionsDialog);
    }
    EXPECT_EQ(set.questionCount(), 1);
}

TEST_F(GeneratorTest, SettingsBytesAndOptionsKey)
{
    TestTopic other;
    other.description = "Another title";
    other.directions = "Other directions";
    other.m_nSpaceTrailing = 2000;
    other.addQuestionIfUnique(makeQuestionWithSignature(5, 5));
    EXPECT_EQ(set.settingsBytes(), other.settingsBytes());
    EXPECT_FALSE(set.settingsBytes().isEmpty());
    EXPECT_NE(set.optionsKey(), other.optionsKey());
    EXPECT_EQ(other.description, "Another title");
    EXPECT_EQ(other.questionCount(), 1);
    other.maxValue = 3;
    EXPECT_NE(set.settingsBytes(), other.settingsBytes());

    TestTopic same;
    same.startNum = 9;
    same.addQuestionIfUnique(makeQuestionWithSignature(6, 6));
    EXPECT_EQ(set.optionsKey(), same.optionsKey());
    EXPECT_EQ(same.startNum, 9);
}

} // namespace
