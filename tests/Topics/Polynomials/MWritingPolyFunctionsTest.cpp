// Writing polynomial functions from their zeros: defaults, presets, the two
// preset classes and the dialog's rules, the repair of a stored set with
// nothing to find, and generated zero lists and functions judged by the
// oracle.

#include <string>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionFactorList.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/AnswerOraclePolynomialDivision.h"
#include "Topics/AnswerOracleSolve.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/Polynomials/MWritingPolyFunctions.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MWritingPolyFunctionsGenerator, oracle::checkPolynomialFromZeros);
PLETHIC_ANSWER_ORACLE(MWritingPolyConjugateGenerator, oracle::checkPolynomialFromZeros);
PLETHIC_ANSWER_ORACLE(MWritingPolyRationalGenerator, oracle::checkPolynomialFromZeros);

namespace {

using G = MWritingPolyFunctionsGenerator;
using oracle::Verdict;

class WritingPolyFunctions : public ClassicTopicFixture<G>
{
protected:
    WritingPolyFunctions() : ClassicTopicFixture<G>("MWritingPolyFunctionsGenerator") {}

    void expectEveryChoiceJudged(const MExpQuestion& q)
    {
        for (int i = 0; i < q.numChoices; ++i)
            EXPECT_EQ(oracle::checkPolynomialFromZeros(q, i) == Verdict::answers, i == q.correctChoice())
                << text(q.body) << " : " << text(q.choiceList(i));
    }
};

TEST_F(WritingPolyFunctions, DefaultsPresetsAndPresetClasses)
{
    EXPECT_EQ(set->options, (Options{0, 0, 1, 1, 1, 0, 0, 1, 0, 1}));
    EXPECT_EQ(set->directions, CString("DIRECTIONS NOT SET"));
    EXPECT_EQ(set->description, CString("DESCRIPTION NOT SET"));
    MClassicOptions* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Writing Polynomial Functions and Conjugate Roots"));
    dialog->setValue(0, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (Options{1, 0, 0, 1, 0, 1, 1, 0, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (Options{1, 0, 1, 1, 1, 1, 1, 0, 0, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (Options{1, 0, 1, 0, 1, 1, 1, 1, 1, 1}));
    use({1, 1, 0, 0, 1, 1, 0, 0, 1, 2});
    storeSet(*set);
    EXPECT_EQ(storedTrailingInts(*set, 11), (Options{1, 1, 1, 0, 0, 1, 1, 0, 0, 1, 2}));

    const struct
    {
        const char* name;
        Options options;
    } presets[] = {{"MWritingPolyConjugateGenerator", {0, 0, 1, 0, 0, 1, 1, 0, 1, 1}},
                   {"MWritingPolyRationalGenerator", {0, 0, 1, 1, 1, 0, 0, 1, 1, 1}}};
    for (const auto& p : presets) {
        std::unique_ptr<G> preset = createTopicAs<G>(p.name);
        ASSERT_TRUE(preset);
        EXPECT_EQ(preset->options, p.options);
        EXPECT_EQ(preset->getRuntimeClass()->baseClassName(), CString("MWritingPolyFunctionsGenerator"));
        std::unique_ptr<MGenerator> reloaded = loadSet(p.name, storeSet(*preset));
        ASSERT_TRUE(reloaded);
        EXPECT_EQ(CString(reloaded->getRuntimeClass()->className()), CString(p.name));
        for (int seed = 1; seed <= 15; ++seed) {
            auto q = questionFromSeed(*preset, static_cast<unsigned int>(seed));
            ASSERT_TRUE(q);
            for (int k = 0; k < q->body.count(); ++k) {
                const MExpression* zero = q->body.itemAt(k)->expression();
                if (zero) {
                    EXPECT_EQ(hasRationalExponentOf(*zero, 1), p.options[G::optIntegerZeros] != 0)
                        << text(q->body);
                }
            }
        }
    }
}

TEST_F(WritingPolyFunctions, DialogRules)
{
    // Finding zeros: "Always" becomes "Sometimes", the coefficient choice is
    // off and an irrational kind is turned on.
    EXPECT_EQ(afterChange({0, 0, 0, 1, 0, 0, 0, 1, 0, 2}), (Options{0, 0, 0, 1, 0, 1, 0, 1, 0, 1}));
    EXPECT_FALSE(enabled("IDC_ALWAYS"));
    EXPECT_FALSE(enabled("IDC_REALCOEF"));
    EXPECT_TRUE(enabled("IDC_NONRATIONALMULT"));
    // Writing with rational zeros only: the conjugate controls are off.
    EXPECT_EQ(afterChange({0, 1, 1, 1, 0, 0, 0, 1, 1, 2}), (Options{0, 1, 1, 1, 0, 0, 0, 1, 0, 2}));
    EXPECT_TRUE(enabled("IDC_REALCOEF"));
    EXPECT_FALSE(enabled("IDC_NONRATIONALMULT"));
    EXPECT_FALSE(enabled("IDC_SOMETIMES"));
    EXPECT_FALSE(enabled("groupBox_Give_conjugates_of_non_rational_zeros"));
    // No kind at all: integers come back; non-rational only: no rational multiplicity.
    EXPECT_EQ(afterChange({0, 0, 1, 0, 0, 0, 0, 1, 0, 1}), (Options{0, 0, 1, 1, 0, 0, 0, 1, 0, 1}));
    EXPECT_TRUE(enabled("IDC_MULTIPLICITIES"));
    EXPECT_EQ(afterChange({0, 0, 1, 0, 0, 0, 1, 1, 1, 2}), (Options{0, 0, 1, 0, 0, 0, 1, 0, 1, 2}));
    EXPECT_FALSE(enabled("IDC_MULTIPLICITIES"));
    EXPECT_TRUE(enabled("IDC_ALWAYS"));
}

TEST_F(WritingPolyFunctions, StoredFindingWithoutNonRationalZerosIsRepaired)
{
    use({0, 0, 0, 1, 1, 0, 0, 1, 0, 1});
    WarningCatcher warnings;
    std::unique_ptr<MGenerator> loaded = loadSet("MWritingPolyFunctionsGenerator", storeSet(*set));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(dynamic_cast<MClassicFrame*>(loaded.get())->options, (Options{0, 0, 0, 1, 1, 1, 0, 1, 0, 1}));
    EXPECT_FALSE(warnings.lines().isEmpty());
}

TEST_F(WritingPolyFunctions, RationalZerosGiveCubicsMostly)
{
    use({1, 0, 1, 1, 1, 0, 0, 1, 0, 1});
    int cubics = 0;
    bool repeated = false;
    for (int seed = 1; seed <= 60; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->questionKindCode, 337);
        EXPECT_TRUE(set->hiddenZeros.empty());
        EXPECT_EQ(set->description, CString("Writing Polynomial Functions Given its Zeros"));
        EXPECT_EQ(
            set->directions,
            CString(
                "Write a polynomial function of least degree with integral coefficients that has the given "
                "zeros."));
        EXPECT_EQ(set->m_nSpaceTrailing, 200);
        cubics += degree(set->polynomial) == 3 ? 1 : 0;
        repeated |= text(q->body).find(" mult. ") != std::string::npos;
        double largest = 0;
        ASSERT_TRUE(largestNumber(set->polynomial, &largest));
        EXPECT_LE(largest, 200.0);
        expectEveryChoiceJudged(*q);
    }
    EXPECT_GT(cubics, 35);
    EXPECT_TRUE(repeated);
}

TEST_F(WritingPolyFunctions, ConjugatesShownNeverOrAlways)
{
    for (qint32 give : {0, 2}) {
        use({0, 0, 1, 0, 0, 1, 1, 0, 1, give});
        for (int seed = 1; seed <= 25; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            EXPECT_EQ(set->hiddenZeros.empty(), give == 2);
            EXPECT_EQ(set->m_nSpaceTrailing, 1000);
            EXPECT_EQ(oracle::checkPolynomialFromZeros(*q, q->correctChoice()), Verdict::answers)
                << text(q->body) << " : " << text(q->choiceList(0));
        }
    }
}

TEST_F(WritingPolyFunctions, FindingZerosListsTheHiddenConjugates)
{
    use({1, 0, 0, 1, 1, 1, 1, 1, 1, 1});
    for (int seed = 1; seed <= 60; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        ASSERT_FALSE(set->hiddenZeros.empty());
        EXPECT_EQ(q->prompt, CString("Find additional zeros of the polynomial function: "));
        EXPECT_EQ(set->description, CString("Finding Conjugate Zeros of a Polynomial"));
        expectEveryChoiceJudged(*q);
    }
}

// Negated given zeros can be the hidden conjugates in another order
// (-(-2 + 2i) = 2 - 2i): such a list is the answer again and is refused.
TEST_F(WritingPolyFunctions, NoWrongListHoldsTheAnswerInAnotherOrder)
{
    use({1, 0, 0, 1, 0, 1, 1, 0, 0, 0});
    for (int seed = 1; seed <= 150; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        expectEveryChoiceJudged(*q);
    }
}

TEST_F(WritingPolyFunctions, RealCoefficientsLeadWithOne)
{
    use({1, 1, 1, 0, 1, 0, 0, 0, 0, 1});
    for (int seed = 1; seed <= 30; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const int n = degree(set->polynomial);
        EXPECT_EQ(coefficientOfDegree(set->polynomial, n, false, false), MExpression(1))
            << text(q->choiceList(0));
        expectEveryChoiceJudged(*q);
    }
}

} // namespace
