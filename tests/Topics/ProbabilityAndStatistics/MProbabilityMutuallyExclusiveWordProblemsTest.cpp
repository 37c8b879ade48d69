// Mutually exclusive word problems: the scenario table against the oracle's
// own count of each story's outcomes, the dialog's names and presets, the
// stored form with values the dialog cannot give, and the answer forms.

#include <map>
#include <set>

#include <QAbstractButton>
#include <QDataStream>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/AnswerOracleStories.h"
#include "Topics/ProbabilityAndStatistics/MProbabilityMutuallyExclusiveWordProblems.h"
#include "Topics/TopicTestSupport.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MProbabilityMutuallyExclusiveWordProblemsGenerator, oracle::checkExclusiveStory);

namespace {

using G = MProbabilityMutuallyExclusiveWordProblemsGenerator;
using O = MProbabilityMutuallyExclusiveWordProblemsOptions;

// schema, multipleChoice, eventType, complexity.
constexpr int kTopicPartBytes = 4 * 4;

class ExclusiveWords : public TopicFixture<G>
{
protected:
    ExclusiveWords() : TopicFixture<G>("MProbabilityMutuallyExclusiveWordProblemsGenerator") {}
};

TEST(ExclusiveScenarioTable, EveryCodeStatesItsTrueProbability)
{
    std::set<int> exclusiveCodes;
    std::set<int> overlappingCodes;
    for (int seed = 0; seed < 4000; ++seed) {
        seedRandom(static_cast<unsigned int>(seed));
        const bool overlapping = seed % 2 == 1;
        const MMutuallyExclusiveScenario s = G::drawScenario(overlapping);
        const std::string text = s.text.constData();
        SCOPED_TRACE(text);
        EXPECT_EQ(text.find('%'), std::string::npos);
        (overlapping ? overlappingCodes : exclusiveCodes).insert(s.code);
        oracle::DrawCount count;
        ASSERT_TRUE(oracle::countCompoundDraw(text, count));
        EXPECT_EQ(count.both != 0, overlapping);
        double p = 0;
        ASSERT_TRUE(evaluate(s.probability, &p, 0, 0.0));
        EXPECT_NEAR(p, double(count.either) / count.outcomes, 1e-12);
    }
    EXPECT_EQ(exclusiveCodes, std::set<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(overlappingCodes,
              std::set<int>({2, 3, 4, 5, 6, 7, 8, 52, 101, 102, 103, 104, 151, 152, 153, 154, 201, 202}));
}

TEST(ExclusiveScenarioTable, KeptSlipsOfTheTexts)
{
    bool dieWithoutStop = false;
    bool coinSingleBlank = false;
    for (int seed = 0; seed < 3000 && !(dieWithoutStop && coinSingleBlank); ++seed) {
        seedRandom(static_cast<unsigned int>(seed));
        const MMutuallyExclusiveScenario s = G::drawScenario(seed % 2 == 1);
        const std::string text = s.text.constData();
        if (s.code == 1)
            dieWithoutStop = text.back() != '.';
        if (s.code == 7 && seed % 2 == 1)
            coinSingleBlank = text.find("US currency. You randomly") != std::string::npos;
    }
    EXPECT_TRUE(dieWithoutStop);
    EXPECT_TRUE(coinSingleBlank);
}

TEST_F(ExclusiveWords, DialogNamesDefaultsAndPresets)
{
    O& d = *set->options;
    EXPECT_EQ(d.objectName(), QStringLiteral("MProbabilityMutuallyExclusiveWordProblemsOptions"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Probability of Mutually Exclusive Events, Word Problems"));
    for (const char* name :
         {"eventIndependent", "eventDependent", "eventEither", "determineIndependent", "findJointProbability",
          "bothDetermineAndFindProbability", "freeResponse", "multipleChoice"})
        EXPECT_TRUE(d.findChild<QAbstractButton*>(name)) << name;
    EXPECT_EQ(set->storedOptions, std::vector<qint32>({2, 0}));
    EXPECT_EQ(set->questionKindCode, 380);
    EXPECT_EQ(set->m_nSpaceTrailing, 800);
    EXPECT_TRUE(set->description.isEmpty());
    const std::vector<qint32> expected[] = {{2, 0}, {2, 1}, {2, 2}};
    d.setEasyOptions();
    EXPECT_EQ(d.values, expected[0]);
    d.setMediumOptions();
    EXPECT_EQ(d.values, expected[1]);
    d.setHardOptions();
    EXPECT_EQ(d.values, expected[2]);
}

TEST_F(ExclusiveWords, StoredValuesOutsideTheirRangeBecomeDefaults)
{
    struct Case
    {
        int at;
        qint32 value;
        int option;
        const char* name;
    };
    for (const Case& c : {Case{8, 5, O::eventType, "eventType"}, Case{12, -1, O::complexity, "complexity"},
                          Case{12, 3, O::complexity, "complexity"}}) {
        set->storedOptions = {1, 2};
        QByteArray bytes = storeSet(*set);
        const int start = bytes.size() - kTopicPartBytes;
        for (int i = 0; i < 4; ++i)
            bytes[start + c.at + i] = static_cast<char>((c.value >> (8 * i)) & 0xFF);
        WarningCatcher warnings;
        auto back = loadSet("MProbabilityMutuallyExclusiveWordProblemsGenerator", bytes);
        ASSERT_TRUE(back);
        auto* loaded = static_cast<G*>(back.get());
        EXPECT_EQ(loaded->storedOptions[c.option], c.option == O::eventType ? 2 : 0) << c.name;
        EXPECT_TRUE(warnings.contains(QString::fromLatin1(c.name)));
        // The replaced value generates: every question fills its choices.
        loaded->options->freeResponseIndex = 1;
        EXPECT_TRUE(questionFromSeed(*loaded, 3)) << c.name;
    }
}

TEST_F(ExclusiveWords, AnswerFormsOfEachComplexity)
{
    set->options->freeResponseIndex = 1;
    for (int complexity : {0, 1, 2}) {
        set->options->setValue(O::complexity, complexity);
        for (int seed = 0; seed < 40; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const std::string key = q->choiceList(q->correctChoice()).plainText().constData();
            SCOPED_TRACE(key);
            const bool verdict =
                key.rfind("Mutually exclusive", 0) == 0 || key.rfind("Not mutually exclusive", 0) == 0;
            EXPECT_EQ(verdict, complexity != 1);
            EXPECT_EQ(key.find(";   ") != std::string::npos, complexity == 2);
            EXPECT_EQ(q->numChoices, complexity == 0 ? 2 : 5);
            for (int i = 0; i < q->numChoices; ++i)
                EXPECT_EQ(oracle::checkExclusiveStory(*q, i) == oracle::Verdict::answers,
                          i == q->correctChoice());
        }
    }
    EXPECT_EQ(set->description, CString("Probability and Mutual Exclusivity, Word Problems"));
    EXPECT_EQ(
        set->directions,
        CString("Determine if the scenario involves mutually exclusive events.  Then find the probability."));
}

TEST_F(ExclusiveWords, ExclusiveOnlyKeysAreExclusive)
{
    set->options->setValue(O::eventType, 0);
    set->options->setValue(O::complexity, 0);
    for (int seed = 0; seed < 30; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->choiceList(q->correctChoice()).plainText(), CString("Mutually exclusive"));
        EXPECT_EQ(q->signatureParams[0], 0);
    }
}

} // namespace
