#include "Common/Document/MGeneratorFamilies.h"

#include <chrono>
#include <set>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathObject.h"
#include "TestTopic.h"

namespace {

MMathList number(int value)
{
    return MMathList(MMathObject(MExpression(value)));
}

// Counts its wrong answers and can feed the pool before each build.
class PoolTopic : public TestTopic
{
public:
    void buildQuestion(bool forWrongChoice) override
    {
        TestTopic::buildQuestion(forWrongChoice);
        for (int value : poolValues)
            addCandidateChoice(number(value == 0 ? answerValue() : value));
    }
    MMathList makeWrongAnswer() override
    {
        ++wrongAnswers;
        return TestTopic::makeWrongAnswer();
    }
    int answerValue() const { return signature[0] + signature[1]; }

    std::vector<int> poolValues;
    int wrongAnswers = 0;
};

int valueOf(const MMathList& list)
{
    double value = 0;
    const MExpression* e = list.singleExpression();
    return e && evaluate(*e, &value, 0, 0.0) ? static_cast<int>(value) : -1;
}

std::vector<int> choiceValues(const MExpQuestion& question)
{
    std::vector<int> values;
    for (int i = 0; i < 5; ++i)
        values.push_back(valueOf(question.choiceList(i)));
    return values;
}

class FamiliesTest : public ::testing::Test
{
protected:
    void SetUp() override { seedRandom(777); }
};

TEST_F(FamiliesTest, ModeTwoFillsOnlyTheCorrectChoice)
{
    PoolTopic topic;
    topic.wrongAnswerMode = 2;
    std::unique_ptr<MQuestion> question(topic.generateQuestion());
    ASSERT_NE(question, nullptr);
    auto* q = static_cast<MExpQuestion*>(question.get());
    EXPECT_EQ(topic.wrongAnswers, 0);
    EXPECT_TRUE(q->choicesAreBlank());
    EXPECT_EQ(valueOf(q->choiceList(q->correctChoice())), topic.answerValue());
}

TEST_F(FamiliesTest, PoolCandidatesComeFirstAndRepeatsAreSkipped)
{
    PoolTopic topic;
    topic.dialog()->maxValue = 3;
    // 0 stands for the correct answer itself, which the question refuses.
    topic.poolValues = {50, 0, 60, 70};
    std::unique_ptr<MQuestion> question(topic.generateQuestion());
    ASSERT_NE(question, nullptr);
    const std::vector<int> values = choiceValues(*static_cast<MExpQuestion*>(question.get()));
    const std::set<int> distinct(values.begin(), values.end());
    EXPECT_EQ(distinct.size(), 5u);
    EXPECT_TRUE(distinct.count(50) && distinct.count(60) && distinct.count(70));
    EXPECT_TRUE(distinct.count(topic.answerValue()));
    EXPECT_GE(topic.wrongAnswers, 1);
}

TEST_F(FamiliesTest, BaseWrongAnswersAreDistinctSmallIntegers)
{
    TestTopic topic;
    topic.dialog()->maxValue = 4;
    for (int round = 0; round < 50; ++round) {
        std::unique_ptr<MQuestion> question(topic.generateQuestion());
        ASSERT_NE(question, nullptr);
        const auto* q = static_cast<MExpQuestion*>(question.get());
        const std::vector<int> values = choiceValues(*q);
        EXPECT_EQ(std::set<int>(values.begin(), values.end()).size(), 5u);
        for (int i = 0; i < 5; ++i) {
            if (i != q->correctChoice()) {
                EXPECT_GE(values[static_cast<size_t>(i)], 1);
                EXPECT_LE(values[static_cast<size_t>(i)], 10);
            }
        }
    }
}

TEST_F(FamiliesTest, FillsFromThePoolByMode)
{
    TestTopic topic;
    for (int value : {11, 12, 13, 11})
        topic.addCandidateChoice(number(value));
    MExpQuestion question;
    question.setChoiceList(0, number(1), true);
    int next = 1;
    topic.fillChoicesFromPool(next, &question, 1, 50);
    EXPECT_EQ(next, 4);
    EXPECT_EQ(valueOf(question.choiceList(3)), 13);
    next = 5;
    topic.fillChoicesFromPool(next, &question, 2, 50);
    EXPECT_EQ(next, 5);
    MExpQuestion none;
    int start = 1;
    topic.fillChoicesFromPool(start, &none, 3, 0);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(topic.candidateCount(), 4);
    topic.clearCandidateChoices();
    EXPECT_EQ(topic.candidateCount(), 0);
}

TEST_F(FamiliesTest, SetQuestionTypeOnlyForEightAndNine)
{
    TestTopic topic;
    topic.multipleChoice = 1;
    topic.setQuestionType(10);
    EXPECT_EQ(topic.multipleChoice, 1);
    topic.setQuestionType(9);
    EXPECT_EQ(topic.multipleChoice, 0);
    EXPECT_EQ(topic.dialog()->freeResponseIndex, 0);
    topic.setQuestionType(8);
    EXPECT_EQ(topic.multipleChoice, 1);
    EXPECT_EQ(topic.dialog()->freeResponseIndex, 1);
}

TEST_F(FamiliesTest, QuestionTypeComesFromTheDialog)
{
    TestTopic topic;
    topic.dialog()->freeResponseIndex = 1;
    std::unique_ptr<MQuestion> multiple(topic.generateQuestion());
    EXPECT_EQ(multiple->questionType, 8);
    topic.dialog()->freeResponseIndex = 0;
    std::unique_ptr<MQuestion> free(topic.generateQuestion());
    EXPECT_EQ(free->questionType, 9);
    EXPECT_EQ(free->questionKindCode, 999);
    EXPECT_EQ(topic.workingTitle, "Adding small numbers");
}

// A topic that never finishes a question ends with none instead of spinning.
TEST_F(FamiliesTest, HopelessTopicsGiveUp)
{
    const auto started = std::chrono::steady_clock::now();
    TestTopic restarting;
    restarting.hopeless = 1;
    EXPECT_EQ(restarting.generateQuestion(), nullptr);
    EXPECT_EQ(restarting.makeQuestion(), nullptr);

    // Only two distinct values exist for four wrong choices.
    class NarrowTopic : public TestTopic
    {
    public:
        MMathList makeWrongAnswer() override { return number(randomInt(1, 2) + 100); }
    } narrow;
    EXPECT_EQ(narrow.generateQuestion(), nullptr);

    std::atomic<bool> stop{true};
    TestTopic stopped;
    stopped.setStopFlag(&stop);
    EXPECT_EQ(stopped.generateQuestion(), nullptr);
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count();
    EXPECT_LT(seconds, 30);
}

TEST_F(FamiliesTest, FreshAnswersAsWrongChoices)
{
    TestTopic topic;
    topic.wrongAnswerMode = 1;
    topic.dialog()->maxValue = 10;
    std::unique_ptr<MQuestion> question(topic.generateQuestion());
    ASSERT_NE(question, nullptr);
    const std::vector<int> values = choiceValues(*static_cast<MExpQuestion*>(question.get()));
    EXPECT_EQ(std::set<int>(values.begin(), values.end()).size(), 5u);
    for (int value : values) {
        EXPECT_GE(value, 2);
        EXPECT_LE(value, 20);
    }
}

} // namespace
