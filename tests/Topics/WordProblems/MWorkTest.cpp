// Work word problems: the size table, the times and texts of both kinds, the
// answers and the ranges of the wrong choices.

#include <cmath>

#include <QLabel>

#include <gtest/gtest.h>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/WordProblems/MWork.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MWorkGenerator, oracle::checkWorkTogether);

namespace {

using W = MWorkGenerator;

std::unique_ptr<W> makeWork()
{
    return std::unique_ptr<W>(static_cast<W*>(createTopic("MWorkGenerator").release()));
}

void setOptions(W& g, const std::vector<qint32>& values)
{
    g.options = values;
    g.optionsToDialog();
}

std::unique_ptr<MExpQuestion> generate(W& g)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(g.generateQuestion()));
}

double leadingNumber(const CString& text)
{
    return std::atof(text.constData());
}

class WorkTopic : public ::testing::Test
{
protected:
    void SetUp() override
    {
        seedRandom(2024);
        savedUnits = appContext().preferences.units;
    }
    void TearDown() override
    {
        appContext().preferences.units = savedUnits;
        flushDeferredDeletes();
    }
    int savedUnits = 0;
};

TEST_F(WorkTopic, IdentityAndDefaults)
{
    auto g = makeWork();
    EXPECT_EQ(g->options, (std::vector<qint32>{0, 4, 0, 0}));
    EXPECT_EQ(g->description, CString("Work Problems"));
    EXPECT_EQ(g->directions, CString("Solve each question.  Round your answer to the nearest hundredth."));
    EXPECT_EQ(g->classicDialog()->windowTitle(), QString("Work Problems"));
}

TEST_F(WorkTopic, LargestTimeTable)
{
    const int positions[] = {0, 1, 4, 6, 7, 8, 9, 10, -1};
    const int largest[] = {8, 10, 16, 20, 50, 100, 200, 13, 13};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(W::maxWorkerTimeOf(positions[i]), largest[i]) << positions[i];
}

TEST_F(WorkTopic, PresetsKeepTheQuestionType)
{
    auto g = makeWork();
    setOptions(*g, {1, 0, 1, 1});
    MClassicOptions* d = g->classicDialog();
    d->setEasyOptions();
    EXPECT_EQ(d->values, (std::vector<qint32>{1, 1, 0, 0}));
    d->setMediumOptions();
    EXPECT_EQ(d->values, (std::vector<qint32>{1, 4, 1, 0}));
    d->setHardOptions();
    EXPECT_EQ(d->values, (std::vector<qint32>{1, 5, 0, 2}));
}

TEST_F(WorkTopic, RangeLabelShowsTheLargestTime)
{
    auto g = makeWork();
    setOptions(*g, {0, 7, 0, 0});
    MClassicOptions* d = g->classicDialog();
    d->updateData(false);
    d->optionsChanged();
    auto* label = d->findChild<QLabel*>("rangeLabel");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), QString("50"));
}

// Both times lie in [L/2, L], differ, and the workers have different names;
// the combined answer is the rounded joint time and every wrong choice is
// faster than the faster worker.
TEST_F(WorkTopic, CombinedQuestionsKeepTheirRanges)
{
    auto g = makeWork();
    setOptions(*g, {1, 0, 0, 0});
    for (int n = 0; n < 40; ++n) {
        auto q = generate(*g);
        ASSERT_TRUE(q);
        EXPECT_GE(g->time1, 4.0);
        EXPECT_LE(g->time1, 8.0);
        EXPECT_GE(g->time2, 4.0);
        EXPECT_LE(g->time2, 8.0);
        EXPECT_FALSE(nearlyEqual(g->time1, g->time2, 4));
        EXPECT_NE(g->name1, g->name2);
        EXPECT_EQ(std::floor(g->time1), g->time1);
        EXPECT_NEAR(g->answerValue, g->time1 * g->time2 / (g->time1 + g->time2), 0.005);
        EXPECT_NEAR(leadingNumber(q->choiceText(q->correctChoice())), g->answerValue, 1e-9);
        EXPECT_NE(q->choiceText(q->correctChoice()).find(g->unit.constData()), -1);
        const double faster = std::min(g->time1, g->time2);
        for (int i = 0; i < 5; ++i) {
            const double v = leadingNumber(q->choiceText(i));
            EXPECT_GT(v, 0.0);
            EXPECT_LT(v, faster) << q->choiceText(i).constData();
        }
        EXPECT_TRUE(g->questionText.endsWith("?") || g->questionText.endsWith("."));
    }
}

// The individual kind recomputes worker 1 from the rounded joint time and
// its wrong choices are slower than the pair.
TEST_F(WorkTopic, IndividualQuestionsAnswerTheOtherWorker)
{
    auto g = makeWork();
    setOptions(*g, {1, 3, 1, 1});
    for (int n = 0; n < 40; ++n) {
        auto q = generate(*g);
        ASSERT_TRUE(q);
        EXPECT_NEAR(g->time1, g->combinedTime * g->time2 / (g->time2 - g->combinedTime), 0.005);
        EXPECT_EQ(g->answerValue, g->time1);
        for (int i = 0; i < 5; ++i)
            EXPECT_GT(leadingNumber(q->choiceText(i)), g->combinedTime);
        EXPECT_NE(g->questionText.find(g->name1.constData()), -1);
        EXPECT_TRUE(g->questionText.endsWith("to do it alone?") ||
                    g->questionText.endsWith("to do it alone."));
    }
}

TEST_F(WorkTopic, SignatureKeepsTheChosenComplexity)
{
    auto g = makeWork();
    setOptions(*g, {0, 2, 0, 2});
    for (int n = 0; n < 10; ++n) {
        auto q = generate(*g);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->signatureParams[0], 2);
        EXPECT_EQ(q->signatureParams[3], roundToInt(g->combinedTime * 100.0));
        EXPECT_EQ(q->signatureParams[4], 0);
    }
}

// Small whole times are written in words; a time above ten keeps all in digits.
TEST_F(WorkTopic, SmallTimesAreSpelled)
{
    auto g = makeWork();
    setOptions(*g, {0, 0, 0, 0});
    for (int n = 0; n < 20; ++n) {
        ASSERT_TRUE(generate(*g));
        for (const char* digit : {" 4 ", " 5 ", " 6 ", " 7 ", " 8 "})
            EXPECT_EQ(g->questionText.find(digit), -1) << g->questionText.constData();
    }
}

TEST_F(WorkTopic, HoleFollowsTheUnitsPreference)
{
    auto g = makeWork();
    setOptions(*g, {0, 9, 0, 0});
    for (int units : {1, 2}) {
        appContext().preferences.units = units;
        int holes = 0;
        for (int n = 0; n < 3000 && holes < 5; ++n) {
            g->workTask();
            if (g->verb == "dig") {
                ++holes;
                EXPECT_EQ(g->task,
                          CString(units == 1 ? "a 3 meter by 3 meter hole" : "a 10 ft by 10 ft hole"));
            }
        }
        EXPECT_EQ(holes, 5);
    }
}

TEST_F(WorkTopic, DecimalsGiveTenthsMostOfTheTime)
{
    auto g = makeWork();
    setOptions(*g, {0, 4, 1, 0});
    int tenths = 0;
    for (int n = 0; n < 200; ++n) {
        ASSERT_TRUE(g->drawWorkerTimes(1, 20));
        if (std::floor(g->time1) != g->time1 || std::floor(g->time2) != g->time2)
            ++tenths;
        EXPECT_NEAR(g->time1 * 10, std::round(g->time1 * 10), 1e-9);
    }
    EXPECT_GT(tenths, 120);
    EXPECT_LT(tenths, 190);
}

} // namespace
