// The law of cosines: options, presets, the find-a-side rule in the dialog,
// on load and in generation, solved triangles of every kind, and wrong values
// that keep their rank.

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MShape.h"
#include "Common/Toolkit/MTriangleSolve.h"
#include "CpuTimer.h"
#include "Topics/AnswerOracleSolve.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/Trigonometry/MLawOfCosines.h"
#include "Topics/Trigonometry/MObliqueTriangle.h"
#include "Topics/Trigonometry/TriangleTestSupport.h"
#include "Topics/Trigonometry/TrigTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleTriangles.h"

PLETHIC_ANSWER_ORACLE(MLawOfCosinesGenerator, oracle::checkSolvedTriangle);
PLETHIC_ANSWER_ORACLE_FORM(MLawOfCosinesGenerator, oracle::checkTriangleSidesForm);

namespace {

using G = MLawOfCosinesGenerator;

class LawOfCosines : public TopicFixture<G>
{
protected:
    LawOfCosines() : TopicFixture<G>("MLawOfCosinesGenerator") {}
    // multipleChoice, size, provide, complexity, givenParts, units, ABC, integers
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
};

double leadingNumber(const std::string& text)
{
    return std::stod(text.substr(text.find_first_of("-0123456789")));
}

TEST_F(LawOfCosines, DefaultsPresetsAndTitles)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 3, 0, 2, 2, 1, 1, 0}));
    EXPECT_EQ(set->description, CString("The Law of Cosines"));
    auto* dialog = set->classicDialog();
    dialog->setValue(0, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 3, 0, 0, 0, 0, 1, 1}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 3, 0, 2, 2, 1, 1, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 3, 1, 2, 2, 1, 0, 0}));
    EXPECT_EQ(dialog->windowTitle(), QString("The Law of Cosines"));
    EXPECT_EQ(dialog->size(), QSize(897, 517));
}

TEST_F(LawOfCosines, FindingASideForcesSideAngleSideInTheDialog)
{
    use({0, 10, 0, 0, 1, 1, 1, 0});
    auto* dialog = set->classicDialog();
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_EQ(dialog->value(G::optGivenParts), 0);
    for (const char* name : {"IDC_GIVENSAS", "IDC_GIVENSSS", "IDC_EITHER"}) {
        auto* button = dialog->findChild<QAbstractButton*>(name);
        ASSERT_TRUE(button);
        EXPECT_FALSE(button->isEnabled()) << name;
        EXPECT_EQ(button->isChecked(), std::string(name) == "IDC_GIVENSAS") << name;
    }
    EXPECT_EQ(dialog->findChild<QLabel*>("rangeLabel")->text(), QString("200"));
    dialog->setValue(G::optComplexity, 1);
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_TRUE(dialog->findChild<QAbstractButton*>("IDC_EITHER")->isEnabled());
}

TEST_F(LawOfCosines, StoredFindASideWithThreeSidesLoadsAndGeneratesSideAngleSide)
{
    use({0, 3, 1, 0, 1, 1, 1, 0});
    QByteArray bytes = storeSet(*set);
    auto loaded = loadSet("MLawOfCosinesGenerator", bytes);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(static_cast<G*>(loaded.get())->options[G::optGivenParts], 0);
    // A working copy that still holds the combination asks for side a of
    // side-angle-side data.
    for (int givens : {1, 2}) {
        use({0, 3, 1, 0, givens, 1, 1, 0});
        for (int seed = 1; seed <= 10; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            EXPECT_EQ(set->givenKind, G::givenSas);
            EXPECT_EQ(set->askedIndex, 1);
            EXPECT_EQ(q->signatureParams[0], 111);
        }
    }
}

TEST_F(LawOfCosines, EveryStoredFieldOutsideItsRangeReadsAsItsDefault)
{
    expectEveryFieldOutOfRangeReadsDefault<G>("MLawOfCosinesGenerator", {1, 4, 1, 1, 1, 0, 0, 1},
                                              {1, 10, 1, 2, 2, 1, 1, 1});
    EXPECT_EQ(maxTriangleSide(0), 15);
    EXPECT_EQ(maxTriangleSide(10), 200);
    EXPECT_EQ(maxTriangleSide(11), 13);
    EXPECT_EQ(maxTriangleSide(-1), 13);
}

// Every complexity, given kind and format: the triangle is solved right, its
// angles are at least 15 and more than a degree apart, integers stay integers,
// and every wrong single value keeps its rank among the three.
TEST_F(LawOfCosines, TrianglesAreSolvedAndWrongValuesKeepTheirRank)
{
    for (int complexity : {0, 1, 2}) {
        for (int givens : {0, 1}) {
            for (int provide : {0, 1}) {
                for (int integers : {0, 1}) {
                    use({1, 2, provide, complexity, givens, 1, integers, integers});
                    for (int seed = 1; seed <= 15; ++seed) {
                        auto q = make(seed * 13 + complexity);
                        ASSERT_TRUE(q) << complexity << givens << provide << integers << " seed " << seed;
                        const std::string where = "c" + std::to_string(complexity) + " g" +
                                                  std::to_string(givens) + " seed " + std::to_string(seed);
                        const double* s = set->sides;
                        const double* a = set->angles;
                        expectSolvedTriangle(a, s, where.c_str());
                        const int kind = complexity == 0 ? 0 : givens;
                        EXPECT_EQ(set->givenKind, kind) << where;
                        for (int k = 0; k < 3; ++k) {
                            EXPECT_GE(a[k], 15.0) << where;
                            EXPECT_GT(std::fabs(a[k] - a[(k + 1) % 3]), 1.0) << where;
                            EXPECT_LT(s[k], s[(k + 1) % 3] + s[(k + 2) % 3]) << where;
                            // Whole as shown: the found parts are kept
                            // exact and show whole to the tenth.
                            if (integers) {
                                EXPECT_EQ(shownTenths(a[k]), std::round(a[k])) << where;
                                EXPECT_EQ(shownTenths(s[k]), std::round(s[k])) << where;
                            }
                        }
                        if (complexity == 0) {
                            EXPECT_EQ(set->askedIndex, 1);
                            EXPECT_GT(std::fabs(a[0] - 90.0), 1e-9) << where;
                        }
                        const int codes[2][3] = {{111, 121, 129}, {0, 220, 229}};
                        const int expectedKind =
                            complexity == 1 && kind == 1 ? 220 + set->askedIndex : codes[kind][complexity];
                        EXPECT_EQ(q->signatureParams[0], expectedKind) << where;
                        EXPECT_EQ(q->body.isEmpty(), provide == 0 && complexity == 2) << where;
                        EXPECT_EQ(q->workShape != nullptr, provide == 0) << where;
                        if (complexity == 2)
                            continue;
                        const double* values = complexity == 0 ? s : a;
                        const double truth = values[set->askedIndex];
                        int below = 0;
                        for (int k = 0; k < 3; ++k)
                            below += values[k] < truth ? 1 : 0;
                        // Rank is kept wherever the neighbours leave room for
                        // the wrong values on the grid.
                        double sorted[3] = {values[0], values[1], values[2]};
                        std::sort(sorted, sorted + 3);
                        double lower = complexity == 0 ? 0 : 10, upper = 500;
                        if (truth == sorted[2])
                            lower = sorted[1];
                        if (truth == sorted[0])
                            upper = sorted[1];
                        if (truth == sorted[1]) {
                            lower = sorted[0];
                            upper = sorted[2];
                        }
                        const double grid = set->allowDecimals ? 0.1 : 1;
                        // Room for four wrong values on the grid within a fifth
                        // of the value (at least four steps) of it.
                        const double span = std::max(4.0, 0.2 * truth);
                        const double room =
                            (std::min(upper, truth + span) - std::max(lower, truth - span) - 2.0) / grid;
                        if (room < 6)
                            continue;
                        for (int i = 0; i < q->numChoices; ++i) {
                            const double v = leadingNumber(oracle::oneLine(q->choiceList(i)));
                            int vBelow = 0;
                            for (int k = 0; k < 3; ++k)
                                vBelow += k != set->askedIndex && values[k] < v ? 1 : 0;
                            EXPECT_EQ(vBelow, below) << where << " choice " << v;
                        }
                    }
                }
            }
        }
    }
}

// "Only allow integers in the question and answer": every found value of
// every choice shows as a whole number, in the figure's answer labels too.
TEST_F(LawOfCosines, OnlyIntegersShowEveryFoundValueWhole)
{
    const std::regex decimal("[0-9]\\.[0-9]");
    for (int complexity : {0, 1, 2}) {
        for (int givens : {0, 1}) {
            for (int provide : {0, 1}) {
                use({1, 2, provide, complexity, givens, 0, 1, 1});
                for (int seed = 1; seed <= 12; ++seed) {
                    auto q = make(seed * 7 + complexity);
                    ASSERT_TRUE(q);
                    for (int i = 0; i < q->numChoices; ++i) {
                        const std::string shown = q->choiceList(i).plainText().constData();
                        EXPECT_FALSE(std::regex_search(shown, decimal))
                            << "c" << complexity << " g" << givens << " p" << provide << " seed " << seed
                            << ": " << shown;
                    }
                }
            }
        }
    }
}

// The whole-number triangles of the largest size are listed once for each
// given kind, each list in some tens of milliseconds: a set of either kind,
// where the two kinds take turns, makes every question quickly, the first of
// each kind too (the two lists shared one place and took half a second each).
TEST_F(LawOfCosines, WholeTrianglesOfTheLargestSizeAreListedQuicklyOnce)
{
    use({0, 10, 1, 1, 2, 0, 1, 1});
    double slowest = 0.0;
    for (int seed = 1; seed <= 12; ++seed) {
        const CpuTimer timer;
        auto q = make(seed);
        slowest = std::max(slowest, timer.elapsedMs());
        ASSERT_TRUE(q);
    }
    EXPECT_LT(slowest, 100.0 * kCpuTimeBuildFactor);
}

TEST_F(LawOfCosines, TextGivensStandInRandomOrderAfterTheName)
{
    use({0, 3, 1, 2, 1, 1, 0, 0});
    int firstSide[3] = {0, 0, 0};
    for (int seed = 1; seed <= 40; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const std::string text = oracle::oneLine(q->body);
        EXPECT_EQ(text.rfind("In [triangle ", 0), 0u) << text;
        const std::string first = text.substr(text.find("], ") + 3, 1);
        for (int k = 0; k < 3; ++k)
            firstSide[k] += first[0] == set->sideLetters[k] ? 1 : 0;
        EXPECT_EQ(std::count(text.begin(), text.end(), ','), 3) << text;
    }
    for (int k = 0; k < 3; ++k)
        EXPECT_GT(firstSide[k], 3) << k;
}

TEST_F(LawOfCosines, DrawsDiagramPages)
{
    EXPECT_TRUE(drawTrigPage(*set, {1, 3, 0, 0, 0, 1, 1, 0}, 4, "law-of-cosines-side"));
    auto angles = createTopicAs<G>("MLawOfCosinesGenerator");
    EXPECT_TRUE(drawTrigPage(*angles, {0, 5, 0, 1, 2, 1, 0, 0}, 4, "law-of-cosines-angle"));
    auto all = createTopicAs<G>("MLawOfCosinesGenerator");
    EXPECT_TRUE(drawTrigPage(*all, {0, 3, 0, 2, 2, 0, 1, 1}, 4, "law-of-cosines-all"));
}

} // namespace
