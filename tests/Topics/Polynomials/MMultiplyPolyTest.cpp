// Multiplying polynomials: defaults, presets and dialog, the drawn factors
// against their options (bound, leading sign, conjugates, squares), the
// signature and the wrong choices.

#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/ObjectModel/MRandom.h"
#include "CpuTimer.h"
#include "Topics/Polynomials/MMultiplyPoly.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MMultiplyPolyGenerator, oracle::checkPolynomialProduct);

namespace {

using G = MMultiplyPolyGenerator;

class MultiplyPoly : public TopicFixture<G>
{
protected:
    MultiplyPoly() : TopicFixture<G>("MMultiplyPolyGenerator") {}
    // multipleChoice, numberSize, numberFormat, twoVariables, differenceOfSquares,
    // perfectSquares, firstFactorKind, secondFactorKind, leadingCoefficientPositive
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
};

std::string bodyText(const MExpQuestion& q)
{
    return q.body.plainText().constData();
}

TEST_F(MultiplyPoly, DefaultsPresetsAndStoredRecord)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 2, 0, 0, 1, 1, 1, 0, 1}));
    EXPECT_EQ(set->directions, CString("Find each product."));
    EXPECT_EQ(set->description, CString("Multiplying Polynomials"));
    EXPECT_EQ(set->m_nSpaceTrailing, 800);
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Multiplying Polynomials"));
    dialog->setValue(0, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 0, 0, 0, 0, 1, 0, 1}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 2, 0, 0, 1, 1, 1, 0, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 2, 0, 0, 1, 1, 2, 1, 0}));
    use({1, 3, 2, 1, 0, 1, 2, 1, 0});
    EXPECT_EQ(storedTrailingInts(*set, 10), (std::vector<qint32>{1, 1, 3, 2, 1, 0, 1, 2, 1, 0}));
}

// Products of trinomials with fractions take milliseconds to simplify: the
// choices are told apart with each one simplified once, so each question
// takes some milliseconds, not over fifty.
TEST_F(MultiplyPoly, ChoicesOfLongProductsAreToldApartQuickly)
{
    use({1, 4, 1, 0, 0, 0, 2, 1, 0});
    seedRandom(9);
    const double slowest = slowestQuestionMs(*set, 80);
    EXPECT_GE(slowest, 0.0);
    EXPECT_LT(slowest, 35.0 * kCpuTimeBuildFactor);
}

TEST_F(MultiplyPoly, FactorsFollowTheBoundSignsAndConjugateRule)
{
    // Size 0: coefficients within 3, first ones positive, no conjugate pairs.
    use({1, 0, 0, 0, 0, 1, 1, 0, 1});
    for (int seed = 1; seed <= 200; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->questionKindCode, 108);
        EXPECT_EQ(q->prompt, CString("Multiply: "));
        const qint32* s = q->signatureParams;
        for (int n : {0, 1, 4, 5}) {
            EXPECT_NE(s[n], 0);
            EXPECT_LE(std::abs(s[n]), 3000);
        }
        EXPECT_GT(s[0], 0);
        EXPECT_GT(s[4], 0);
        EXPECT_FALSE(s[0] == s[4] && s[1] == -s[5]) << bodyText(*q);
        if (s[0] == s[4] && s[1] == s[5]) {
            EXPECT_NE(bodyText(*q).find('2'), std::string::npos) << bodyText(*q);
        }
    }
}

TEST_F(MultiplyPoly, MonomialFirstFactorLeavesItsSlotsAndFractionsGetSpace)
{
    use({1, 2, 0, 0, 1, 1, 0, 0, 1});
    for (int seed = 1; seed <= 40; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->signatureParams[1], 0);
        EXPECT_EQ(q->signatureParams[2], 0);
        EXPECT_EQ(q->signatureParams[3], 0);
        EXPECT_NE(std::abs(q->signatureParams[0]), 1000);
    }
    use({1, 2, 1, 1, 1, 1, 2, 1, 0});
    for (int seed = 1; seed <= 20; ++seed)
        ASSERT_TRUE(make(seed));
}

} // namespace
