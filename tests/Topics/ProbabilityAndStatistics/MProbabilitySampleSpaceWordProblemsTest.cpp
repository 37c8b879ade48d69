// Sample-space word problems: the scenario tables against the oracle's own
// reading of each story, the wrong sample spaces, the dialog's names, presets
// and many-stage rule, the stored form with values the dialog cannot give, and
// the answer forms.

#include <map>
#include <regex>
#include <set>

#include <QAbstractButton>
#include <QDir>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/AnswerOracleSampleSpaces.h"
#include "Topics/ProbabilityAndStatistics/MProbabilitySampleSpaceWordProblems.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MProbabilitySampleSpaceWordProblemsGenerator, oracle::checkSampleSpaceStory);

namespace {

using G = MProbabilitySampleSpaceWordProblemsGenerator;
using O = MProbabilitySampleSpaceWordProblemsOptions;

// schema, multipleChoice, stages, complexity.
constexpr int kTopicPartBytes = 4 * 4;

class SampleSpaces : public TopicFixture<G>
{
protected:
    SampleSpaces() : TopicFixture<G>("MProbabilitySampleSpaceWordProblemsGenerator") {}
};

// The list on one line with its blanks squeezed (lines are joined by blanks).
std::string joined(const MMathList& list)
{
    std::string out;
    for (char c : oracle::oneLine(list)) {
        if (c != ' ' || out.empty() || out.back() != ' ')
            out += c;
    }
    return out;
}

std::vector<std::string> elementsOf(const MMathList& list)
{
    std::vector<std::string> out;
    EXPECT_TRUE(oracle::setElements(joined(list), out)) << joined(list);
    return out;
}

// Every row of each stage's table, drawn until all have been seen.
std::map<int, MSampleSpaceScenario> everyRow(int stages, int rows)
{
    std::map<int, MSampleSpaceScenario> seen;
    for (unsigned int seed = 0; seed < 20000 && static_cast<int>(seen.size()) < rows; ++seed) {
        seedRandom(seed);
        MSampleSpaceScenario s = G::drawScenario(stages);
        seen.emplace(s.scenario, std::move(s));
    }
    return seen;
}

TEST(SampleSpaceTables, EveryRowCountsItsStoryTruly)
{
    struct Case
    {
        int stages;
        int rows;
    };
    for (const Case c : {Case{G::oneStage, 40}, Case{G::twoStages, 50}, Case{G::manyStages, 24}}) {
        const std::map<int, MSampleSpaceScenario> rows = everyRow(c.stages, c.rows);
        ASSERT_EQ(static_cast<int>(rows.size()), c.rows);
        EXPECT_EQ(rows.begin()->first, 1);
        EXPECT_EQ(rows.rbegin()->first, c.rows);
        for (const auto& [number, s] : rows) {
            const std::string text = s.text.constData();
            SCOPED_TRACE(testing::Message() << "stages " << c.stages << " row " << number << ": " << text);
            EXPECT_EQ(text.find('%'), std::string::npos);
            long long outcomes = 0;
            ASSERT_TRUE(oracle::countExperiment(text, outcomes));
            EXPECT_EQ(s.outcomeCount, outcomes);
            if (c.stages == G::manyStages) {
                EXPECT_TRUE(s.sampleSpace.isEmpty());
                EXPECT_NE(s.firstParameter, 0);
                continue;
            }
            if (number != 50) {
                EXPECT_EQ(oracle::judgeSampleSpace(text, joined(s.sampleSpace)), oracle::Verdict::answers);
            }
            const std::vector<std::string> elements = elementsOf(s.sampleSpace);
            EXPECT_EQ(static_cast<int>(elements.size()), s.outcomeCount);
            EXPECT_EQ(std::set<std::string>(elements.begin(), elements.end()).size(), elements.size());
            // One stage with its outcomes listed in the story ("four flavors:
            // ..."): every outcome is written as the story names it, never
            // shortened to a word the story does not use.
            if (c.stages == G::oneStage && text.find(':') != std::string::npos) {
                for (const std::string& element : elements)
                    EXPECT_NE(text.find(element), std::string::npos) << element;
            }
            // Two stages: one line per first-stage element, and every element
            // with a number writes it as a subscript digit.
            if (c.stages == G::twoStages) {
                EXPECT_GE(s.sampleSpace.lineCount(), 2);
                EXPECT_FALSE(std::regex_search(joined(s.sampleSpace), std::regex("[A-Za-z][0-9]")));
            }
        }
    }
}

TEST(SampleSpaceTables, PairsOfRowFortyTwoAllCarrySubscripts)
{
    for (unsigned int seed = 0; seed < 5000; ++seed) {
        seedRandom(seed);
        const MSampleSpaceScenario s = G::drawScenario(G::twoStages);
        if (s.scenario != 42)
            continue;
        EXPECT_EQ(joined(s.sampleSpace), "{(R, G₁), (R, G₂), (G₁, R), (G₁, G₂), (G₂, R), (G₂, G₁)}");
        return;
    }
    FAIL() << "row 42 never drawn";
}

TEST(SampleSpaceTables, WrongSampleSpacesOfOneStageAreWrongForTheStory)
{
    const std::map<int, MSampleSpaceScenario> rows = everyRow(G::oneStage, 40);
    for (const auto& [number, s] : rows) {
        std::set<std::string> texts = {joined(s.sampleSpace)};
        for (int k = 0; k < 5; ++k) {
            MMathList wrong;
            G::makeWrongSampleSpace(k, G::oneStage, number, wrong);
            EXPECT_TRUE(texts.insert(joined(wrong)).second) << "row " << number << " k " << k;
            EXPECT_EQ(oracle::judgeSampleSpace(s.text.constData(), joined(wrong)), oracle::Verdict::fails)
                << "row " << number << " k " << k;
        }
        MMathList none;
        G::makeWrongSampleSpace(5, G::oneStage, number, none);
        EXPECT_TRUE(none.isEmpty());
    }
}

TEST(SampleSpaceTables, PairListModes)
{
    struct Case
    {
        int mode;
        const char* text;
    };
    const Case cases[] = {
        {0, "{(H, 1), (H, 2), (T, 1), (T, 2)}"},
        {1, "{(H, 1), (H, 2)}"},
        {2, "{(H, 1), (T, 1)}"},
        {3, "{(H, H), (H, T), (T, H), (T, T)}"},
        {4, "{(1, 1), (1, 2), (2, 1), (2, 2)}"},
        {5, "{(H, 1), (T, 2)}"},
        {6, "{(H, T, 1, 2)}"},
        {7, "{(1, 2)}"},
    };
    for (const Case& c : cases) {
        MMathList list;
        G::buildPairSampleSpace("H,T", "1,2", list, c.mode);
        EXPECT_EQ(joined(list), std::string(c.text)) << "mode " << c.mode;
        EXPECT_EQ(list.lineCount(), c.mode == 0 || c.mode == 3 || c.mode == 4 ? 2 : 1) << "mode " << c.mode;
    }
    MMathList tuple;
    G::buildPairSampleSpace("H,T", "1,2", tuple, 9);
    EXPECT_TRUE(std::regex_match(joined(tuple), std::regex("\\{\\(\\[ ([1-9]|1[0-9]|20) \\]\\)\\}")));
}

TEST_F(SampleSpaces, DialogNamesDefaultsAndPresets)
{
    O& d = *set->options;
    EXPECT_EQ(d.objectName(), QStringLiteral("MProbabilitySampleSpaceWordProblemsOptions"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Sample Spaces and The Fundamental Counting Principle"));
    for (const char* name : {"oneStage", "twoStages", "manyStages", "complexityRepresentSampleSpace",
                             "complexityFindNumberOfOutcomesInSampleSpace", "freeResponse", "multipleChoice"})
        EXPECT_TRUE(d.findChild<QAbstractButton*>(name)) << name;
    EXPECT_EQ(set->storedOptions, std::vector<qint32>({0, 0}));
    EXPECT_EQ(set->questionKindCode, 381);
    EXPECT_EQ(set->wrongAnswerMode, 2);
    EXPECT_EQ(set->m_nSpaceTrailing, 1200);
    EXPECT_TRUE(set->description.isEmpty());
    const std::vector<qint32> expected[] = {{0, 0}, {1, 0}, {2, 1}};
    d.setEasyOptions();
    EXPECT_EQ(d.values, expected[0]);
    d.setMediumOptions();
    EXPECT_EQ(d.values, expected[1]);
    d.setHardOptions();
    EXPECT_EQ(d.values, expected[2]);
}

TEST_F(SampleSpaces, ManyStagesMoveTheDialogToCounting)
{
    O& d = *set->options;
    d.updateData(false);
    auto* many = d.findChild<QAbstractButton*>("manyStages");
    auto* represent = d.findChild<QAbstractButton*>("complexityRepresentSampleSpace");
    auto* count = d.findChild<QAbstractButton*>("complexityFindNumberOfOutcomesInSampleSpace");
    ASSERT_TRUE(many && represent && count);
    EXPECT_TRUE(represent->isChecked());
    many->click();
    EXPECT_EQ(d.values, std::vector<qint32>({2, 1}));
    EXPECT_TRUE(count->isChecked());
    EXPECT_FALSE(represent->isEnabled());
    d.findChild<QAbstractButton*>("twoStages")->click();
    EXPECT_TRUE(represent->isEnabled());
    EXPECT_EQ(d.values, std::vector<qint32>({1, 1}));
}

QByteArray withInt(QByteArray bytes, int at, qint32 value)
{
    const int start = bytes.size() - kTopicPartBytes;
    for (int i = 0; i < 4; ++i)
        bytes[start + at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

TEST_F(SampleSpaces, StoredValuesOutsideTheirRangeBecomeDefaults)
{
    struct Case
    {
        int at;
        qint32 value;
        int option;
        const char* name;
    };
    for (const Case& c : {Case{8, 3, O::stages, "stages"}, Case{8, -1, O::stages, "stages"},
                          Case{12, 2, O::complexity, "complexity"}}) {
        set->storedOptions = {1, 1};
        WarningCatcher warnings;
        auto back =
            loadSet("MProbabilitySampleSpaceWordProblemsGenerator", withInt(storeSet(*set), c.at, c.value));
        ASSERT_TRUE(back);
        auto* loaded = static_cast<G*>(back.get());
        EXPECT_EQ(loaded->storedOptions[c.option], 0) << c.name;
        EXPECT_TRUE(warnings.contains(QString::fromLatin1(c.name)));
        loaded->options->freeResponseIndex = 1;
        EXPECT_TRUE(questionFromSeed(*loaded, 3)) << c.name;
    }
}

// Many stages have no sample space to write; a stored set asking for one
// counts instead, on load and when a working copy holds the pair.
TEST_F(SampleSpaces, ManyStagesWithRepresentCountInstead)
{
    set->storedOptions = {2, 0};
    WarningCatcher warnings;
    auto back = loadSet("MProbabilitySampleSpaceWordProblemsGenerator", storeSet(*set));
    ASSERT_TRUE(back);
    auto* loaded = static_cast<G*>(back.get());
    EXPECT_EQ(loaded->storedOptions, std::vector<qint32>({2, 1}));
    EXPECT_TRUE(warnings.contains(QStringLiteral("nothing to generate")));
    set->options->values = {2, 0};
    set->options->freeResponseIndex = 1;
    for (int seed = 0; seed < 20; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->numChoices, 5);
        EXPECT_EQ(oracle::checkSampleSpaceStory(*q, q->correctChoice()), oracle::Verdict::answers);
    }
    EXPECT_EQ(set->description, CString("Fundamental Counting Principle"));
}

TEST_F(SampleSpaces, AnswerFormsOfEachStageAndComplexity)
{
    struct Case
    {
        int stages;
        int complexity;
        const char* title;
    };
    set->options->freeResponseIndex = 1;
    for (const Case c :
         {Case{0, 0, "Representing Sample Spaces"}, Case{1, 0, "Representing Sample Spaces"},
          Case{0, 1, "Fundamental Counting Principle"}, Case{1, 1, "Fundamental Counting Principle"},
          Case{2, 1, "Fundamental Counting Principle"}}) {
        set->options->values = {c.stages, c.complexity};
        for (int seed = 0; seed < 30; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const MMathList& key = q->choiceList(q->correctChoice());
            SCOPED_TRACE(joined(key));
            EXPECT_EQ(key.lineCount() > 1, c.stages == 1 && c.complexity == 0);
            EXPECT_EQ(joined(key).front() == '{', c.complexity == 0);
            EXPECT_EQ(q->signatureParams[0] >= 1, true);
            std::set<std::string> shown;
            for (int i = 0; i < q->numChoices; ++i)
                shown.insert(joined(q->choiceList(i)));
            EXPECT_EQ(static_cast<int>(shown.size()), q->numChoices);
        }
        EXPECT_EQ(set->description, CString(c.title));
    }
}

// With one stage the shown wrong sets are those of k = 1 to 4: the first
// candidate, which the answer replaces, is never among them.
TEST_F(SampleSpaces, OneStageShowsTheWrongSetsAfterTheFirst)
{
    set->options->freeResponseIndex = 1;
    set->options->values = {G::oneStage, 0};
    for (int seed = 0; seed < 200; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const int scenario = q->signatureParams[0];
        std::set<std::string> later;
        for (int k = 1; k < 5; ++k) {
            MMathList wrong;
            G::makeWrongSampleSpace(k, G::oneStage, scenario, wrong);
            later.insert(joined(wrong));
        }
        for (int i = 0; i < q->numChoicesShown; ++i) {
            if (i == q->correctChoice())
                continue;
            EXPECT_EQ(later.count(joined(q->choiceList(i))), 1U)
                << "seed " << seed << " shows " << joined(q->choiceList(i));
        }
    }
}

// Sample spaces over two lines, subscripts and wrapped stories, drawn to a
// page that is left in the temporary folder to be looked at.
TEST_F(SampleSpaces, DrawsTwoStageSampleSpacesOnAPage)
{
    set->options->values = {1, 0};
    set->setQuestionType(MGenerator::multipleChoiceType);
    set->options->values = {1, 0};
    for (unsigned int seed : {7u, 11u, 15u, 23u}) {
        seedRandom(seed);
        std::unique_ptr<MQuestion> q(set->makeQuestion());
        ASSERT_TRUE(q);
        set->addQuestionIfUnique(q.release());
    }
    EXPECT_TRUE(saveQuestionPage(*set, "topic-sample-spaces-two-stages.png"));
}

} // namespace
