// The triangle topics under their defaults and presets, in both question
// types: every key is the exact answer of the given parts (as the student
// reads them) rounded only at the end, in the form the directions ask, and
// no two choices show the same values. PLETHIC_ORACLE_COUNT raises the
// questions per preset and type.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "LatexCollector.h"
#include "Topics/AnswerOracleSolve.h"
#include "Topics/AnswerOracleTriangles.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MOptionTable.h"
#include "Topics/TopicTestSupport.h"

namespace {

using oracle::Verdict;

struct Counts
{
    int questions = 0, nulls = 0, judged = 0, wrongKeys = 0, secondRight = 0, keysOutOfForm = 0,
        equalChoices = 0;
};

int questionsPerRun()
{
    const char* count = std::getenv("PLETHIC_ORACLE_COUNT");
    const int n = count ? std::atoi(count) : 0;
    return n > 0 ? n : 40;
}

enum class Kind { oblique, area, right };

Kind kindOf(const std::string& name)
{
    if (name == "MLawOfSinesAreaGenerator" || name == "MHeronsFormulaGenerator")
        return Kind::area;
    return name == "MRightTriTrigAnglesSidesGenerator" ? Kind::right : Kind::oblique;
}

// A right triangle's key states found parts only, each to the tenth with its
// tenths place shown.
Verdict rightTriangleForm(const MExpQuestion& q, int i)
{
    for (const std::string& number : oracle::numbersIn(oracle::oneLine(q.choiceList(i))))
        if (number.find('.') == std::string::npos || number.size() != number.find('.') + 2)
            return Verdict::fails;
    return Verdict::answers;
}

void judgeQuestion(const MExpQuestion& q, Kind kind, unsigned seed, Counts& counts)
{
    const bool area = kind == Kind::area;
    const auto check = kind == Kind::right ? oracle::checkRightTriangleParts
                       : area              ? oracle::checkTriangleArea
                                           : oracle::checkSolvedTriangle;
    const int key = q.correctChoice();
    const Verdict verdict = check(q, key);
    if (verdict == Verdict::unknown)
        return;
    ++counts.judged;
    const std::string body = oracle::oneLine(q.body);
    if (verdict == Verdict::fails) {
        ++counts.wrongKeys;
        ADD_FAILURE() << "seed " << seed << ": key " << oracle::oneLine(q.choiceList(key)) << " for " << body;
    }
    const Verdict form =
        kind == Kind::right ? rightTriangleForm(q, key) : oracle::checkTriangleForm(q, key, area);
    if (form == Verdict::fails) {
        ++counts.keysOutOfForm;
        ADD_FAILURE() << "seed " << seed << ": key out of form " << oracle::oneLine(q.choiceList(key));
    }
    for (int i = 0; i < q.numChoices; ++i) {
        if (i != key && check(q, i) == Verdict::answers) {
            ++counts.secondRight;
            ADD_FAILURE() << "seed " << seed << ": choice " << oracle::oneLine(q.choiceList(i))
                          << " also answers " << body;
        }
        for (int j = i + 1; j < q.numChoices; ++j) {
            if (oracle::choiceValues(q, i) == oracle::choiceValues(q, j) &&
                oracle::oneLine(q.choiceList(i)).find_first_of("0123456789") != std::string::npos) {
                ++counts.equalChoices;
                ADD_FAILURE() << "seed " << seed << ": choices " << oracle::oneLine(q.choiceList(i))
                              << " and " << oracle::oneLine(q.choiceList(j)) << " show the same values";
            }
        }
    }
}

class TriangleOracleSweep : public ::testing::TestWithParam<const char*>
{
};

TEST_P(TriangleOracleSweep, KeysAreExactInFormAndAloneAmongDistinctChoices)
{
    const std::string name = GetParam();
    const Kind kind = kindOf(name);
    std::unique_ptr<MGenerator> set = createTopic(GetParam());
    ASSERT_TRUE(set);
    Counts counts;
    const int perRun = questionsPerRun();
    for (int preset = 0; preset < 4; ++preset) {
        choosePreset(*set, preset);
        for (int type : {MGenerator::multipleChoiceType, MGenerator::freeResponseType}) {
            set->setQuestionType(type);
            for (int n = 0; n < perRun; ++n) {
                const unsigned seed =
                    90000u + 1000u * unsigned(preset) + 500u * unsigned(type - 8) + unsigned(n);
                seedRandom(seed);
                std::unique_ptr<MQuestion> made(set->makeQuestion());
                ++counts.questions;
                auto* q = dynamic_cast<MExpQuestion*>(made.get());
                if (!q) {
                    ++counts.nulls;
                    ADD_FAILURE() << "seed " << seed << " gave no question";
                    continue;
                }
                judgeQuestion(*q, kind, seed, counts);
            }
        }
    }
    std::printf(
        "triangle oracle %s: %d questions, %d null, %d judged, %d wrong keys, %d second right choices, "
        "%d keys out of form, %d equal shown choices\n",
        GetParam(), counts.questions, counts.nulls, counts.judged, counts.wrongKeys, counts.secondRight,
        counts.keysOutOfForm, counts.equalChoices);
    // Nearly every question must be read back, or the sweep proves nothing.
    EXPECT_GT(counts.judged, counts.questions * 9 / 10);
    set.reset();
    flushDeferredDeletes();
}

// Random option combinations within the ranges of the dialog's fields, passed
// through the dialog's own rules: every question is made, holds no invalid
// expression, and passes the checks above.
TEST_P(TriangleOracleSweep, RandomOptionCombinationsMakeSoundQuestions)
{
    const std::string name = GetParam();
    const Kind kind = kindOf(name);
    auto set = createTopicAs<MClassicGenerator>(GetParam());
    ASSERT_TRUE(set);
    const MOptionTable& table = set->optionTable();
    const char* combos = std::getenv("PLETHIC_TRIANGLE_COMBINATIONS");
    const int combinations = combos && std::atoi(combos) > 0 ? std::atoi(combos) : 12;
    Counts counts;
    int invalid = 0;
    std::set<std::vector<qint32>> reached;
    for (int c = 0; c < combinations; ++c) {
        seedRandom(4000u + 17u * unsigned(c));
        std::vector<qint32> values(static_cast<size_t>(table.count));
        for (int f = 0; f < table.count; ++f)
            values[static_cast<size_t>(f)] = randomInt(table.fields[f].minimum, table.fields[f].maximum);
        // Into the dialog's controls, through its rules and back, as a
        // teacher would set them.
        set->options = values;
        set->optionsToDialog();
        set->classicDialog()->updateData(false);
        set->classicDialog()->optionsChanged();
        set->dialogToOptions();
        reached.insert(set->options);
        for (int n = 0; n < 20; ++n) {
            const unsigned seed = 60000u + 100u * unsigned(c) + unsigned(n);
            auto q = questionFromSeed(*set, seed);
            ++counts.questions;
            if (!q) {
                ++counts.nulls;
                ADD_FAILURE() << name << " combination " << c << " seed " << seed << " gave no question";
                continue;
            }
            bool bad = q->body.hasInvalidExpression();
            for (int i = 0; i < q->numChoices; ++i)
                bad = bad || q->choiceList(i).hasInvalidExpression();
            invalid += bad ? 1 : 0;
            EXPECT_FALSE(bad) << name << " combination " << c << " seed " << seed;
            judgeQuestion(*q, kind, seed, counts);
        }
    }
    std::printf(
        "triangle options %s: %d combinations, %d questions, %d null, %d invalid, %d judged, %d wrong keys, "
        "%d second right choices, %d keys out of form, %d equal shown choices\n",
        GetParam(), combinations, counts.questions, counts.nulls, invalid, counts.judged, counts.wrongKeys,
        counts.secondRight, counts.keysOutOfForm, counts.equalChoices);
    set.reset();
    flushDeferredDeletes();
}

// The figure notation of the triangle topics reaches LaTeX as math (m\\angle C,
// \\triangle QRP), not as its bracket markup, in every preset; the texts go to
// the KaTeX check.
TEST(TriangleLatex, FigureNotationIsWrittenAsMath)
{
    for (const char* name : {"MLawOfSinesGenerator", "MLawOfCosinesGenerator", "MLawOfSinesAreaGenerator",
                             "MHeronsFormulaGenerator", "MRightTriTrigAnglesSidesGenerator"}) {
        std::unique_ptr<MGenerator> set = createTopic(name);
        ASSERT_TRUE(set) << name;
        int notations = 0;
        for (int preset = 0; preset < 4; ++preset) {
            choosePreset(*set, preset);
            set->setQuestionType(MGenerator::multipleChoiceType);
            for (unsigned seed = 1; seed <= 6; ++seed) {
                auto q = questionFromSeed(*set, 300u * unsigned(preset) + seed);
                ASSERT_TRUE(q) << name;
                std::vector<CString> texts = {q->body.mathText(0)};
                for (int i = 0; i < q->numChoices; ++i)
                    texts.push_back(q->choiceList(i).mathText(0));
                for (const CString& latex : texts) {
                    EXPECT_LT(latex.find("[measure of"), 0) << name << ": " << latex.constData();
                    EXPECT_LT(latex.find("[triangle"), 0) << name << ": " << latex.constData();
                    EXPECT_LT(latex.find("[angle"), 0) << name << ": " << latex.constData();
                    notations += latex.find("\\angle ") >= 0 || latex.find("\\triangle ") >= 0 ? 1 : 0;
                    collectLatex(latex);
                }
            }
        }
        EXPECT_GT(notations, 0) << name << " showed no figure notation in LaTeX";
        set.reset();
        flushDeferredDeletes();
    }
}

// Option sets where keys went wrong or a second choice answered: a side of
// two sides and an obtuse angle at the largest size, an extra given part
// (shown to the tenth) beside the three that fix the triangle, and the area
// with mixed cases on large figures.
TEST(TriangleFoundOptions, KeysAreExactAndAlone)
{
    const struct
    {
        const char* className;
        std::vector<qint32> options;
    } cases[] = {
        {"MLawOfCosinesGenerator", {1, 10, 1, 0, 0, 0, 1, 0}},
        {"MLawOfSinesGenerator", {1, 7, 1, 1, 0, 1, 0, 0, 0}},
        {"MLawOfSinesGenerator", {1, 5, 0, 3, 1, 1, 1, 0, 0}},
        {"MLawOfSinesAreaGenerator", {1, 8, 0, 1, 0, 0, 1, 0, 1, 1}},
        {"MHeronsFormulaGenerator", {1, 8, 0, 1, 0, 0, 1, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        auto set = createTopicAs<MClassicGenerator>(c.className);
        ASSERT_TRUE(set);
        set->options = c.options;
        set->optionsToDialog();
        Counts counts;
        for (unsigned seed = 1; seed <= 100; ++seed) {
            auto q = questionFromSeed(*set, seed);
            ASSERT_TRUE(q) << c.className << " seed " << seed;
            judgeQuestion(*q, kindOf(c.className), seed, counts);
        }
        EXPECT_EQ(counts.judged, 100) << c.className;
        set.reset();
        flushDeferredDeletes();
    }
}

// Options the dialogs offer whose triangles are rare: every question is made,
// none given up at a loop bound. Whole-number law-of-cosines triangles (found
// parts showing whole to the tenth) are few at small sizes; large sides with
// labels on a figure crowd the area topics.
TEST(TriangleRareOptions, EveryQuestionIsMade)
{
    struct Case
    {
        const char* className;
        std::vector<qint32> options;
        unsigned firstSeed;
        int count;
    };
    std::vector<Case> cases = {
        {"MHeronsFormulaGenerator", {0, 9, 0, 1, 1, 1, 0, 1, 0, 1}, 7000, 60},
        {"MLawOfSinesAreaGenerator", {0, 9, 0, 1, 0, 1, 1, 1, 1, 1}, 7000, 60},
        {"MLawOfSinesAreaGenerator", {1, 9, 0, 1, 1, 1, 1, 0, 1, 1}, 22800, 60},
    };
    // Law of cosines: every size, both given kinds and find-an-angle and
    // find-all, with only whole numbers.
    for (int size = 0; size <= 10; ++size)
        for (int givens : {0, 1})
            for (int complexity : {1, 2})
                cases.push_back(
                    {"MLawOfCosinesGenerator", {0, size, size % 2, complexity, givens, 1, 1, 1}, 100, 25});
    for (const Case& c : cases) {
        auto set = createTopicAs<MClassicGenerator>(c.className);
        ASSERT_TRUE(set);
        set->options = c.options;
        set->optionsToDialog();
        for (int n = 0; n < c.count; ++n) {
            const unsigned seed = c.firstSeed + unsigned(n);
            EXPECT_TRUE(questionFromSeed(*set, seed)) << c.className << " size " << c.options[1]
                                                      << " complexity " << c.options[3] << " seed " << seed;
        }
        set.reset();
        flushDeferredDeletes();
    }
}

INSTANTIATE_TEST_SUITE_P(Triangles, TriangleOracleSweep,
                         ::testing::Values("MLawOfSinesGenerator", "MLawOfCosinesGenerator",
                                           "MLawOfSinesAreaGenerator", "MHeronsFormulaGenerator",
                                           "MRightTriTrigAnglesSidesGenerator"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
