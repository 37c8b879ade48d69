// Trigonometric equations: the dialog's two rules and their repair on load,
// the interval range of the stored record, the texts, the right side that is
// never a sum without like terms, the no-solution share, and rounding to
// hundredths from the unrounded angle.

#include <cmath>

#include <QAbstractButton>
#include <QComboBox>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Expression/MExactTrig.h"
#include "Topics/StoredRecordSupport.h"
#include "Topics/AnswerOracleSolve.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/Trigonometry/MSimpleTrigEquations.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MSimpleTrigEquationsGenerator, oracle::checkTrigEquation);
PLETHIC_ANSWER_ORACLE_FORM(MSimpleTrigEquationsGenerator, oracle::checkTrigEquationPlaces);

namespace {

using G = MSimpleTrigEquationsGenerator;

class SimpleTrigEquations : public TopicFixture<G>
{
protected:
    SimpleTrigEquations() : TopicFixture<G>("MSimpleTrigEquationsGenerator") {}
    // type, six functions, units, interval, accuracy, outside, inside, like terms, no solution
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
};

TEST_F(SimpleTrigEquations, DialogKeepsAFunctionAndAllSolutionsExact)
{
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Simple Trig. Equations"));
    auto* combo = dialog->findChild<QComboBox*>("IDC_INTERVAL");
    ASSERT_EQ(combo->count(), 6);
    EXPECT_EQ(combo->itemText(4), QString("-180\xc2\xb0 to 180\xc2\xb0"));
    dialog->updateData(false);
    for (const char* name : {"IDC_SINE", "IDC_COSINE", "IDC_TANGENT"})
        dialog->findChild<QAbstractButton*>(name)->setChecked(false);
    dialog->findChild<QAbstractButton*>("IDC_APPROX")->setChecked(true);
    combo->setCurrentIndex(0);
    dialog->optionsChanged();
    EXPECT_TRUE(dialog->findChild<QAbstractButton*>("IDC_SINE")->isChecked());
    EXPECT_TRUE(dialog->findChild<QAbstractButton*>("IDC_EXACT2")->isChecked());
    EXPECT_FALSE(dialog->findChild<QWidget*>("groupBox_Accuracy")->isEnabled());
    combo->setCurrentIndex(2);
    dialog->optionsChanged();
    EXPECT_TRUE(dialog->findChild<QWidget*>("groupBox_Accuracy")->isEnabled());
}

TEST(SimpleTrigEquationsRecords, LoadRepairsAndRangeChecks)
{
    std::vector<qint32> options, dialog;
    ASSERT_TRUE(loadStoredRecord("MSimpleTrigEquationsGenerator", 1,
                                 {0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 0, 0, 1}, options, dialog));
    EXPECT_EQ(options, (std::vector<qint32>{0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1}));
    // An interval past the six the tables hold reads as the default.
    ASSERT_TRUE(loadStoredRecord("MSimpleTrigEquationsGenerator", 1,
                                 {0, 1, 1, 1, 0, 0, 0, 0, 6, 0, 1, 0, 0, 1}, options, dialog));
    EXPECT_EQ(options[G::optSolutionInterval], 1);
    EXPECT_TRUE(refusesAsFutureVersion("MSimpleTrigEquationsGenerator", 2));
}

TEST_F(SimpleTrigEquations, TextsFollowTheIntervalUnitsAndAccuracy)
{
    use({0, 1, 1, 1, 0, 0, 0, 1, 5, 1, 2, 1, 0, 1});
    auto q = questionFromSeed(*set, 3);
    ASSERT_TRUE(q);
    EXPECT_EQ(set->directions, CString("Solve each equation for [-pi/2 <= theta <= pi/2].  Round your "
                                       "answers to the nearest hundredth."));
    EXPECT_EQ(q->prompt, set->directions + ":");
    EXPECT_EQ(set->description, CString("Simple Trig Equations (Steps: 1 in / 2 out)"));
    use({1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1});
    q = questionFromSeed(*set, 3);
    ASSERT_TRUE(q);
    EXPECT_EQ(set->directions, CString("Find all solutions to each equation in degrees."));
    EXPECT_EQ(q->workSpaceHeight, 400);
}

TEST_F(SimpleTrigEquations, RightSideIsNoSumWithoutLikeTermsAndSomeHaveNoSolution)
{
    use({0, 1, 1, 0, 1, 1, 0, 0, 1, 0, 2, 0, 0, 1});
    int none = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        ASSERT_TRUE(questionFromSeed(*set, seed));
        none += set->answerSet.count() == 0 ? 1 : 0;
    }
    EXPECT_GT(none, 10);
    EXPECT_LT(none, 90);
}

// cos theta = 0.48 gives 61.3146...: to hundredths 61.31, not the 61.32 that
// rounding to thousandths first would give.
TEST(SimpleTrigEquationsRounding, HundredthsComeFromTheUnroundedAngle)
{
    MTrigEquationParts parts;
    MSolutionSet set;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        seedRandom(seed);
        G::makeEquation(1, 0, 0, false, true, 0, parts, set);
        double value = 0;
        ASSERT_TRUE(evaluate(parts.rightSide, &value, 0, 0.0));
        for (int k = 0; k < set.count(); ++k) {
            double family = 0;
            ASSERT_TRUE(evaluate(*set.solutionAt(k), &family, 'n', 0));
            const double exact = std::acos(value) * 180 / 3.14159265358979323846;
            const double principal = std::fmod(family + 720, 360);
            EXPECT_TRUE(std::fabs(principal - exact) < 1e-5 || std::fabs(principal - (360 - exact)) < 1e-5)
                << value << " " << family;
        }
    }
}

double trigOf(int function, double radians)
{
    switch (function) {
    case 0:
        return std::sin(radians);
    case 1:
        return std::cos(radians);
    case 2:
        return std::tan(radians);
    case 3:
        return 1 / std::sin(radians);
    case 4:
        return 1 / std::cos(radians);
    default:
        return 1 / std::tan(radians);
    }
}

// The solutions are the exact angles, with steps inside and outside too:
// rounded ones (227.199996 kept as 227.2) would be rounded again for the key
// and show fewer places than the directions ask.
TEST(SimpleTrigEquationsRounding, SolutionsAreExactBeforeTheKeyRoundsThem)
{
    MTrigEquationParts parts;
    MSolutionSet set;
    int checked = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        seedRandom(seed);
        const int function = static_cast<int>(seed % 6);
        const bool degrees = seed % 4 != 0;
        G::makeEquation(function, 2, 2, false, degrees, 0, parts, set);
        double a = 0, c0 = 0, r = 0, k = 0, shift = 0;
        ASSERT_TRUE(evaluate(parts.outerCoefficient, &a, 0, 0.0));
        ASSERT_TRUE(evaluate(parts.outerConstant, &c0, 0, 0.0));
        ASSERT_TRUE(evaluate(parts.rightSide, &r, 0, 0.0));
        ASSERT_TRUE(evaluate(parts.angleCoefficient, &k, 0, 0.0));
        ASSERT_TRUE(evaluate(parts.angleShift, &shift, 0, 0.0));
        for (int s = 0; s < set.count(); ++s) {
            double theta = 0;
            ASSERT_TRUE(evaluate(*set.solutionAt(s), &theta, 'n', 0));
            const double angle = k * theta + shift;
            const double radians = degrees ? angle * 3.14159265358979323846 / 180 : angle;
            const double residual = a * trigOf(function, radians) + c0 - r;
            EXPECT_LT(std::fabs(residual), 1e-9 * (1 + std::fabs(r)))
                << "seed " << seed << ": theta " << theta;
            ++checked;
        }
    }
    EXPECT_GT(checked, 200);
}

} // namespace

// A root just past a closed end of the interval (180.66 for 0 to 180) is no
// solution: the oracle scans a little beyond the ends but counts only the
// roots inside.
TEST(SimpleTrigEquationKeys, RootsJustPastAClosedEndAreNotAsked)
{
    auto set = createTopicAs<MSimpleTrigEquationsGenerator>("MSimpleTrigEquationsGenerator");
    // cosine and cotangent in degrees from 0 to 180, rounded, steps both sides, like terms
    set->options = {1, 0, 1, 0, 0, 0, 1, 0, 2, 1, 1, 1, 1, 0};
    set->optionsToDialog();
    for (unsigned seed : {32u, 46u, 84u, 120u, 321u}) {
        auto q = questionFromSeed(*set, seed);
        ASSERT_TRUE(q) << seed;
        EXPECT_EQ(oracle::checkTrigEquation(*q, q->correctChoice()), oracle::Verdict::answers)
            << seed << ": " << q->body.plainText().constData();
    }
    set.reset();
    flushDeferredDeletes();
}
