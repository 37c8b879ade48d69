// Independence word problems: the story table against the oracle's own
// reading of each story, the kept wording, the dialog's names and presets, the
// stored form with values the dialog cannot give, the answer forms and the
// signature.

#include <cctype>
#include <cmath>
#include <set>
#include <string>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/AnswerOracleIndependence.h"
#include "Topics/ProbabilityAndStatistics/MProbabilityIndependenceWordProblems.h"
#include "Topics/TopicTestSupport.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MProbabilityIndependenceWordProblemsGenerator, oracle::checkIndependenceStory);

namespace {

using G = MProbabilityIndependenceWordProblemsGenerator;
using O = MProbabilityIndependenceWordProblemsOptions;

// schema, multipleChoice, eventType, numSimpleEvents, complexity.
constexpr int kTopicPartBytes = 5 * 4;

class IndependenceWords : public TopicFixture<G>
{
protected:
    IndependenceWords() : TopicFixture<G>("MProbabilityIndependenceWordProblemsGenerator") {}
};

struct Group
{
    bool dependent;
    bool moreThanTwo;
    int size;
    // The stories whose signature holds no count.
    std::set<int> countless;
};

const Group kGroups[] = {
    {false, false, 19, {1, 2, 3, 4, 5, 6, 7, 8, 17}},
    {true, false, 16, {1}},
    {false, true, 17, {}},
    {true, true, 14, {}},
};

// The numbers a story writes in words.
std::set<int> numbersIn(const std::string& text)
{
    std::set<int> out;
    std::string word;
    for (char c : text + " ") {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += c;
            continue;
        }
        const double n = oracle::numberOf(word);
        if (!std::isnan(n))
            out.insert(static_cast<int>(n));
        word.clear();
    }
    return out;
}

TEST(IndependenceStoryTable, EveryStoryStatesItsTrueProbability)
{
    int stories = 0;
    for (const Group& g : kGroups) {
        std::set<int> seen;
        std::set<int> countless;
        for (int seed = 0; seed < 1500; ++seed) {
            seedRandom(static_cast<unsigned int>(seed));
            const MIndependenceScenario s = G::drawIndependenceScenario(g.dependent, g.moreThanTwo);
            const std::string text = s.text.constData();
            SCOPED_TRACE(text);
            EXPECT_EQ(text.find('%'), std::string::npos);
            for (auto at = text.find(". "); at != std::string::npos; at = text.find(". ", at + 2))
                EXPECT_EQ(text[at + 2], ' ') << "sentences are parted by two blanks";
            seen.insert(s.number);
            if (s.count1 == 0 && s.count2 == 0)
                countless.insert(s.number);
            const std::set<int> written = numbersIn(text);
            for (int count : {s.count1, s.count2})
                EXPECT_TRUE(count == 0 || written.count(count)) << count << " is not in the story";
            oracle::SelectionStory read;
            ASSERT_TRUE(oracle::readSelectionStory(text, read));
            EXPECT_EQ(read.dependent, g.dependent);
            double p = 0;
            ASSERT_TRUE(evaluate(s.probability, &p, 0, 0.0));
            EXPECT_NEAR(p, double(read.numerator) / double(read.denominator), 1e-12);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), g.size);
        EXPECT_EQ(*seen.begin(), 1);
        EXPECT_EQ(*seen.rbegin(), g.size);
        EXPECT_EQ(countless, g.countless);
        stories += g.size;
    }
    EXPECT_EQ(stories, 66);
}

TEST(IndependenceStoryTable, KeptWordingOfTheStories)
{
    struct Case
    {
        bool dependent;
        bool moreThanTwo;
        const char* words;
    };
    const Case cases[] = {
        {false, true, "Each spins lands in region"},
        {false, true, "and the remaining spins lands in region"},
        {false, true, "an even number the first two time and"},
        {false, true, "Then second and third times, you get peaches."},
        {true, true, "The first two coins are a dimes, and the third is a quarter."},
    };
    for (const Case& c : cases) {
        bool found = false;
        for (int seed = 0; seed < 3000 && !found; ++seed) {
            seedRandom(static_cast<unsigned int>(seed));
            found = G::drawIndependenceScenario(c.dependent, c.moreThanTwo).text.find(c.words) >= 0;
        }
        EXPECT_TRUE(found) << c.words;
    }
}

TEST_F(IndependenceWords, DialogNamesDefaultsAndPresets)
{
    O& d = *set->options;
    EXPECT_EQ(d.objectName(), QStringLiteral("MProbabilityIndependenceWordProblemsOptions"));
    EXPECT_EQ(d.windowTitle(),
              QStringLiteral("Probability of Independent and Dependent Events, Word Problems"));
    for (const char* name :
         {"eventIndependent", "eventDependent", "eventEither", "twoSimpleEvents", "moreThatTwoSimpleEvents",
          "eitherSimpleEvents", "determineIndependent", "findJointProbability",
          "bothDetermineAndFindProbability", "freeResponse", "multipleChoice"})
        EXPECT_TRUE(d.findChild<QAbstractButton*>(name)) << name;
    EXPECT_EQ(set->storedOptions, std::vector<qint32>({2, 0, 0}));
    EXPECT_EQ(set->questionKindCode, 378);
    EXPECT_EQ(set->m_nSpaceTrailing, 800);
    EXPECT_TRUE(set->directions.isEmpty());
    d.freeResponseIndex = 1;
    d.setHardOptions();
    EXPECT_EQ(d.values, std::vector<qint32>({2, 1, 2}));
    d.setMediumOptions();
    EXPECT_EQ(d.values, std::vector<qint32>({2, 0, 2}));
    d.setEasyOptions();
    EXPECT_EQ(d.values, std::vector<qint32>({2, 0, 0}));
    EXPECT_EQ(d.freeResponseIndex, 1);
}

// Notes every text that the dialog asks to have translated, with its context.
class RecordingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        asked.insert(std::string(context) + "|" + source);
        return QString();
    }
    mutable std::set<std::string> asked;
};

TEST(IndependenceWordsDialog, TopicCaptionsGoThroughTheTranslatorAndTheFrameCaptionsDoNot)
{
    RecordingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    {
        O dialog;
    }
    QCoreApplication::removeTranslator(&translator);
    for (const char* caption :
         {"Probability of Independent and Dependent Events, Word Problems", "Options", "Events",
          "Number of Events", "Complexity", "Independent", "Dependent", "Either", "Two", "More than two",
          "Determine if events are independent or dependent", "Find the probability of the compound event",
          "Both"})
        EXPECT_EQ(
            translator.asked.count(std::string("MProbabilityIndependenceWordProblemsOptions|") + caption), 1u)
            << caption;
    for (const char* caption : {"OK", "Cancel", "Number of questions:", "Preset Choices", "&Free response"})
        EXPECT_EQ(
            translator.asked.count(std::string("MProbabilityIndependenceWordProblemsOptions|") + caption), 0u)
            << caption;
}

TEST_F(IndependenceWords, StoredValuesOutsideTheirRangeBecomeDefaults)
{
    struct Case
    {
        int option;
        qint32 value;
        const char* name;
    };
    const Case cases[] = {{O::eventType, 3, "eventType"},
                          {O::numSimpleEvents, -1, "numSimpleEvents"},
                          {O::complexity, 3, "complexity"}};
    for (const Case& c : cases) {
        set->storedOptions = {1, 1, 1};
        QByteArray bytes = storeSet(*set);
        const int at = bytes.size() - kTopicPartBytes + 8 + 4 * c.option;
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>((c.value >> (8 * i)) & 0xFF);
        WarningCatcher warnings;
        auto back = loadSet("MProbabilityIndependenceWordProblemsGenerator", bytes);
        ASSERT_TRUE(back) << c.name;
        auto* loaded = static_cast<G*>(back.get());
        std::vector<qint32> expected = {1, 1, 1};
        expected[c.option] = loaded->defaultOptions()[c.option];
        EXPECT_EQ(loaded->storedOptions, expected) << c.name;
        EXPECT_EQ(loaded->options->values, expected) << c.name;
        EXPECT_TRUE(warnings.contains(QString::fromLatin1(c.name)));
        // The replaced value generates: every question fills its choices.
        loaded->options->freeResponseIndex = 1;
        EXPECT_TRUE(questionFromSeed(*loaded, 3)) << c.name;
    }
}

TEST_F(IndependenceWords, ReloadedSetKeepsItsOptionsAndWritesItsDirections)
{
    set->multipleChoice = 1;
    set->storedOptions = {0, 2, 1};
    auto back = loadSet("MProbabilityIndependenceWordProblemsGenerator", storeSet(*set));
    ASSERT_TRUE(back);
    auto* loaded = static_cast<G*>(back.get());
    EXPECT_EQ(loaded->storedOptions, std::vector<qint32>({0, 2, 1}));
    EXPECT_EQ(loaded->options->values, std::vector<qint32>({0, 2, 1}));
    EXPECT_EQ(loaded->options->freeResponseIndex, 1);
    auto q = questionFromSeed(*loaded, 5);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->numChoices, 5);
    EXPECT_EQ(loaded->directions, CString("Find the probability."));
}

TEST_F(IndependenceWords, AnswerFormsDirectionsAndChoicesOfEachComplexity)
{
    const char* const directions[] = {
        "Determine whether the scenario involves independent or dependent events.", "Find the probability.",
        "Determine whether the scenario involves independent or dependent events.  Then find the "
        "probability."};
    const char* const titles[] = {"Determining Independence, Word Problems",
                                  "Probability and Independence, Word Problems",
                                  "Probability and Independence, Word Problems"};
    set->options->freeResponseIndex = 1;
    for (int events : {0, 1}) {
        set->options->setValue(O::numSimpleEvents, events);
        for (int complexity : {0, 1, 2}) {
            set->options->setValue(O::complexity, complexity);
            for (int seed = 0; seed < 30; ++seed) {
                auto q = make(seed);
                ASSERT_TRUE(q);
                const std::string key = q->choiceList(q->correctChoice()).plainText().constData();
                SCOPED_TRACE(key);
                EXPECT_EQ(key.rfind("Independent", 0) == 0 || key.rfind("Dependent", 0) == 0,
                          complexity != 1);
                EXPECT_EQ(key.find(";   ") != std::string::npos, complexity == 2);
                EXPECT_EQ(q->numChoices, complexity == 0 ? 2 : 5);
                for (int i = 0; i < q->numChoices; ++i)
                    EXPECT_EQ(oracle::checkIndependenceStory(*q, i) == oracle::Verdict::answers,
                              i == q->correctChoice())
                        << i;
                EXPECT_EQ(q->signatureParams[2], events);
                if (complexity == 0) {
                    EXPECT_EQ(q->signatureParams[3] + q->signatureParams[4], 0);
                }
            }
            EXPECT_EQ(set->directions, CString(directions[complexity]));
            EXPECT_EQ(set->description, CString(titles[complexity]));
        }
    }
}

TEST_F(IndependenceWords, WrongChoicesIgnoreTheChosenDependence)
{
    set->options->freeResponseIndex = 1;
    set->options->setValue(O::eventType, 0);
    set->options->setValue(O::complexity, 2);
    bool dependentWrongChoice = false;
    for (int seed = 0; seed < 20; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->signatureParams[0], 0);
        EXPECT_EQ(q->choiceList(q->correctChoice()).plainText().left(11), CString("Independent"));
        for (int i = 0; i < q->numChoices; ++i)
            dependentWrongChoice =
                dependentWrongChoice || q->choiceList(i).plainText().startsWith("Dependent");
    }
    EXPECT_TRUE(dependentWrongChoice);
}

TEST_F(IndependenceWords, EitherEventsSetStoresTheSettingInItsSignature)
{
    set->options->setValue(O::numSimpleEvents, 2);
    set->options->setValue(O::complexity, 1);
    for (int seed = 0; seed < 10; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->signatureParams[2], 2);
        EXPECT_EQ(q->signatureParams[5], 0);
    }
}

} // namespace
