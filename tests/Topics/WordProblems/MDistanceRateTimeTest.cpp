// Distance, rate, time word problems: the stored form and its older schema,
// the scenario rule on load, in the dialog and in generation, the numbers of
// each scenario and the answers.

#include <cmath>

#include <QAbstractButton>
#include <QDataStream>
#include <QIODevice>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/WordProblems/MDistanceRateTime.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MDistanceRateTimeGenerator, oracle::checkTravel);

namespace {

using D = MDistanceRateTimeGenerator;

std::unique_ptr<D> makeTopic()
{
    return std::unique_ptr<D>(static_cast<D*>(createTopic("MDistanceRateTimeGenerator").release()));
}

void setOptions(D& g, const std::vector<qint32>& values)
{
    g.options = values;
    g.optionsToDialog();
}

// The stored set with its topic part replaced by the given words.
QByteArray withTopicPart(D& g, const std::vector<qint32>& words)
{
    QByteArray bytes = storeSet(g);
    bytes.chop(4 * (1 + D::optionCount));
    QDataStream out(&bytes, QIODevice::Append);
    out.setByteOrder(QDataStream::LittleEndian);
    for (qint32 w : words)
        out << w;
    return bytes;
}

std::unique_ptr<D> loadTopic(const QByteArray& bytes)
{
    return std::unique_ptr<D>(static_cast<D*>(loadSet("MDistanceRateTimeGenerator", bytes).release()));
}

bool tenths(double x)
{
    return std::fabs(x * 10 - std::round(x * 10)) < 1e-6;
}

class DistanceRateTime : public ::testing::Test
{
protected:
    void SetUp() override { seedRandom(777); }
    void TearDown() override { flushDeferredDeletes(); }
};

TEST_F(DistanceRateTime, IdentityDefaultsAndPresets)
{
    auto g = makeTopic();
    EXPECT_EQ(g->options, (std::vector<qint32>{0, 0, 2, 2, 1, 1, 1}));
    EXPECT_EQ(g->description, CString("Distance, Rate, Time Word Problems"));
    EXPECT_TRUE(g->directions.isEmpty());
    MClassicOptions* d = g->classicDialog();
    d->setValue(D::optMultipleChoice, 1);
    d->setEasyOptions();
    EXPECT_EQ(d->values, (std::vector<qint32>{1, 0, 2, 0, 0, 1, 1}));
    d->setMediumOptions();
    EXPECT_EQ(d->values, (std::vector<qint32>{1, 0, 2, 2, 1, 1, 1}));
    d->setHardOptions();
    EXPECT_EQ(d->values, (std::vector<qint32>{1, 1, 2, 1, 1, 1, 1}));
}

TEST_F(DistanceRateTime, SchemaOneTurnsEveryScenarioOnAndSchemaThreeIsRefused)
{
    auto g = makeTopic();
    auto old = loadTopic(withTopicPart(*g, {1, 1, 1, 0, 1}));
    ASSERT_TRUE(old);
    EXPECT_EQ(old->options, (std::vector<qint32>{1, 1, 0, 1, 1, 1, 1}));
    EXPECT_EQ(old->classicDialog()->values, old->options);
    EXPECT_FALSE(loadTopic(withTopicPart(*g, {3, 0, 0, 2, 2, 1, 1, 1})));
    EXPECT_FALSE(loadTopic(withTopicPart(*g, {2, 0, 0})));
    EXPECT_FALSE(loadTopic(withTopicPart(*g, {2, 0, 1, 0, 0, 0, 0})));
}

// Stored options with every scenario off would leave nothing to draw; the
// dialog's rule (opposite direction on) is applied on load.
TEST_F(DistanceRateTime, StoredOptionsWithoutScenariosAreRepaired)
{
    auto g = makeTopic();
    WarningCatcher warnings;
    auto loaded = loadTopic(withTopicPart(*g, {2, 0, 1, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->options, (std::vector<qint32>{0, 1, 0, 0, 1, 0, 0}));
    EXPECT_TRUE(warnings.contains("scenario")) << warnings.lines().join("|").toStdString();
}

TEST_F(DistanceRateTime, WorkingCopyWithoutScenariosStillGenerates)
{
    auto g = makeTopic();
    setOptions(*g, {0, 0, 2, 2, 0, 0, 0});
    for (int n = 0; n < 5; ++n) {
        std::unique_ptr<MQuestion> q(g->generateQuestion());
        ASSERT_TRUE(q);
        EXPECT_EQ(g->scenario, D::opposite);
    }
}

TEST_F(DistanceRateTime, DialogRelabelsAndKeepsOneScenario)
{
    auto g = makeTopic();
    setOptions(*g, {0, 0, 1, 2, 0, 0, 0});
    auto* d = static_cast<MDistanceRateTimeOptions*>(g->classicDialog());
    d->updateData(false);
    d->updateGivenLabels();
    auto* one = d->findChild<QAbstractButton*>("IDC_GIVEONE");
    auto* difference = d->findChild<QAbstractButton*>("IDC_DIFFERENCE");
    auto* opposite = d->findChild<QAbstractButton*>("IDC_OPPOSITE");
    ASSERT_TRUE(one && difference && opposite);
    EXPECT_EQ(one->text(), QString("Give one speed"));
    EXPECT_EQ(difference->text(), QString("Give the difference in speeds"));
    EXPECT_TRUE(opposite->isChecked());
    EXPECT_EQ(d->value(D::optOpposite), 1);
    d->setValue(D::optFind, 2);
    d->updateData(false);
    d->updateGivenLabels();
    EXPECT_EQ(one->text(), QString("Give one time/speed"));
    EXPECT_EQ(difference->text(), QString("Give the difference in time/speed"));
}

// Both legs cover one distance, the times differ, neither speed is a whole
// multiple of the other, and traveler 1 is the slower one.
TEST_F(DistanceRateTime, EqualDistanceNumbers)
{
    auto g = makeTopic();
    for (int format : {0, 1}) {
        setOptions(*g, {0, format, 2, 2, 1, 1, 1});
        for (int n = 0; n < 100; ++n) {
            ASSERT_TRUE(g->drawEqualDistanceNumbers(20, 80, 0.5, 6));
            EXPECT_NEAR(g->speed1 * g->time1, g->speed2 * g->time2, 1e-6);
            EXPECT_FALSE(nearlyEqual(g->time1, g->time2, 4));
            EXPECT_LE(g->speed1, g->speed2);
            EXPECT_GE(g->speed2, 20.0);
            EXPECT_LE(g->speed2, 80.0);
            const double ratio = g->speed2 / g->speed1;
            EXPECT_GT(std::fabs(ratio - std::round(ratio)), 1e-9);
            if (format == 0) {
                EXPECT_EQ(std::floor(g->speed2), g->speed2);
                EXPECT_EQ(std::floor(g->time1), g->time1);
                EXPECT_GE(g->time1, 1.0);
            } else {
                EXPECT_TRUE(tenths(g->speed2) && tenths(g->time1) && tenths(g->distance1));
            }
        }
    }
}

TEST_F(DistanceRateTime, QuestionsFollowTheirShape)
{
    auto g = makeTopic();
    setOptions(*g, {1, 1, 2, 2, 1, 1, 1});
    for (int n = 0; n < 60; ++n) {
        std::unique_ptr<MExpQuestion> q(dynamic_cast<MExpQuestion*>(g->generateQuestion()));
        ASSERT_TRUE(q);
        EXPECT_EQ(q->signatureParams[0], 100 * g->findSpeed + 10 * g->giveDifference + g->scenario);
        EXPECT_EQ(q->signatureParams[3], 0);
        if (g->scenario == D::opposite) {
            EXPECT_LE(g->time2, g->time1);
        }
        EXPECT_TRUE(g->questionText.endsWith("?") || g->questionText.endsWith("."));
        EXPECT_EQ(g->questionText.find("%"), -1);
        const CString answer = q->choiceText(q->correctChoice());
        EXPECT_NEAR(std::atof(answer.constData()), g->answerValue, 1e-9);
        for (int i = 0; i < 5; ++i) {
            const double v = std::atof(q->choiceText(i).constData());
            EXPECT_GE(v, g->wrongMin);
            EXPECT_LE(v, g->wrongMax);
            EXPECT_TRUE(tenths(v));
        }
    }
}

// No name of a story is the start of another (Daniel and Danielle): these
// options and seed once drew the two travellers so.
TEST_F(DistanceRateTime, NoNameBeginsAnother)
{
    auto g = makeTopic();
    setOptions(*g, {0, 1, 1, 1, 1, 1, 0});
    seedRandom(28430759);
    for (int n = 0; n < 20; ++n) {
        std::unique_ptr<MQuestion> q(g->generateQuestion());
        ASSERT_TRUE(q);
        const CString names[3] = {g->personA.name, g->personB.name, g->personC.name};
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                EXPECT_TRUE(i == j || !names[j].startsWith(names[i].constData()))
                    << names[i].constData() << " / " << names[j].constData();
        }
    }
}

// A number and its unit are held together by a no-break space.
TEST_F(DistanceRateTime, AnswerTexts)
{
    auto g = makeTopic();
    g->findSpeed = false;
    EXPECT_EQ(g->answerText(1.0).itemAt(0)->description(), CString("1\xC2\xA0hour"));
    EXPECT_EQ(g->answerText(3.5).itemAt(0)->description(), CString("3.5\xC2\xA0hours"));
    g->findSpeed = true;
    g->speedUnit = "mph";
    EXPECT_EQ(g->answerText(45).itemAt(0)->description(), CString("45\xC2\xA0mph"));
}

// A female traveler 1 chased by a faster one is named "her" in the catch-up
// sentence with the difference given.
TEST_F(DistanceRateTime, CatchUpDifferenceUsesTheObjectPronoun)
{
    auto g = makeTopic();
    g->scenario = D::catchUp;
    g->findSpeed = true;
    g->giveDifference = true;
    g->travelerIntro1 = g->traveler1 = "Maria";
    g->travelerIntro2 = g->traveler2 = "John";
    g->travelerPronoun1 = "she";
    g->verbInfinitive = "to drive";
    g->verbGerund = "driving";
    g->verbPast = "drove";
    g->origin = "home";
    g->destination = "the lake";
    g->direction = "north";
    g->speedUnit = "km/h";
    g->speed1 = 40;
    g->speed2 = 60;
    g->time1 = 6;
    g->time2 = 4;
    g->buildCatchUpProblem();
    EXPECT_NE(g->questionText.find("in an effort to catch up to her.  "), -1) << g->questionText.constData();
    EXPECT_NE(g->questionText.find("20 km/h faster"), -1);
    EXPECT_EQ(g->answerValue, 40.0);
}

} // namespace
