// Special products: defaults, presets and dialog, the drawn binomial against
// its options (bound, leading-coefficient rules, product kind, powers of the
// variables), the signature and the fixed wrong choices.

#include <cstdlib>
#include <string>

#include <QAbstractButton>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/AnswerOracleSeries.h"
#include "Topics/Polynomials/MMultiplyPolySpecial.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOraclePolynomialPowers.h"

PLETHIC_ANSWER_ORACLE(MMultiplyPolySpecialGenerator, oracle::checkSpecialProduct);

namespace {

using G = MMultiplyPolySpecialGenerator;

class MultiplyPolySpecial : public TopicFixture<G>
{
protected:
    MultiplyPolySpecial() : TopicFixture<G>("MMultiplyPolySpecialGenerator") {}
    // multipleChoice, numberSize, numberFormat, twoVariables, leadingCoefficientPositive,
    // leadingCoefficientOne, productKind, factorsLinear, variableLast
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
};

std::string textOf(const MMathList& list)
{
    return list.plainText().constData();
}

const MExpression& choiceExpression(const MExpQuestion& q, int i)
{
    return *q.choiceList(i).itemAt(0)->expression();
}

TEST_F(MultiplyPolySpecial, DefaultsPresetsDialogAndStoredRecord)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 2, 0, 0, 1, 0, 2, 1, 1}));
    EXPECT_EQ(set->directions, CString("Find each product."));
    EXPECT_EQ(set->description, CString("Special Products of Polynomials"));
    EXPECT_EQ(set->m_nSpaceTrailing, 480);
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Special Products of Polynomials"));
    for (const char* name : {"IDC_TWOVAR", "IDC_LEADCOEFPOS", "IDC_LEADCOEF1", "IDC_BINOMIALSLINEAR",
                             "IDC_VARLAST", "IDC_DIFFOFSQUARES", "IDC_PERFECTSQUARES", "IDC_BOTH",
                             "IDC_INTEGERS", "IDC_FRACTIONS", "IDC_DECIMALS"})
        EXPECT_TRUE(dialog->findChild<QAbstractButton*>(name)) << name;
    dialog->setValue(0, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 0, 0, 1, 1, 2, 1, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 2, 0, 0, 1, 0, 2, 0, 1}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 3, 0, 1, 0, 0, 2, 0, 1}));
    use({1, 3, 2, 1, 0, 1, 0, 0, 1});
    EXPECT_EQ(storedTrailingInts(*set, 10), (std::vector<qint32>{1, 1, 3, 2, 1, 0, 1, 0, 0, 1}));
}

TEST_F(MultiplyPolySpecial, KindsFollowTheOptionAndTheSignature)
{
    struct Case
    {
        qint32 kind;
        bool squares;
        bool differences;
    };
    for (const Case& c : {Case{0, false, true}, Case{1, true, false}, Case{2, true, true}}) {
        use({1, 0, 0, 0, 1, 0, c.kind, 1, 0});
        bool sawSquare = false;
        bool sawDifference = false;
        for (int seed = 1; seed <= 80; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const qint32* s = q->signatureParams;
            EXPECT_EQ(q->questionKindCode, 109);
            EXPECT_EQ(q->prompt, CString("Multiply: "));
            EXPECT_GT(s[0], 0);
            EXPECT_LE(s[0], 3000);
            EXPECT_NE(s[1], 0);
            EXPECT_LE(std::abs(s[1]), 3000);
            EXPECT_EQ(s[2], s[0]);
            EXPECT_EQ(std::abs(s[3]), std::abs(s[1]));
            EXPECT_EQ(s[4], 1);
            EXPECT_EQ(s[5], 0);
            const bool square = s[3] == s[1];
            sawSquare |= square;
            sawDifference |= !square;
            // A square reads (...)², a sum times a difference has two factors.
            const std::string body = textOf(q->body);
            EXPECT_EQ(body.find("\xC2\xB2") != std::string::npos || body.find('^') != std::string::npos,
                      square)
                << body;
        }
        EXPECT_EQ(sawSquare, c.squares);
        EXPECT_EQ(sawDifference, c.differences);
    }
}

TEST_F(MultiplyPolySpecial, LeadingRulesHoldAfterTheTermsChangePlaces)
{
    // Leading coefficient one with the variable allowed last: the first
    // term's coefficient is 1 whichever term stands first, and both orders
    // occur.
    use({1, 2, 0, 0, 1, 1, 2, 1, 1});
    bool constantFirst = false;
    for (int seed = 1; seed <= 150; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->signatureParams[0], 1000);
        if (q->signatureParams[4] == 0) {
            constantFirst = true;
            EXPECT_EQ(q->signatureParams[5], 1);
        }
    }
    EXPECT_TRUE(constantFirst);
}

TEST_F(MultiplyPolySpecial, HigherPowersAreRecordedAndFractionsDrawn)
{
    use({0, 2, 0, 1, 0, 0, 2, 0, 0});
    bool raised = false;
    for (int seed = 1; seed <= 120; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_GE(q->signatureParams[4], 1);
        EXPECT_GE(q->signatureParams[5], 1);
        raised |= q->signatureParams[4] > 1 || q->signatureParams[5] > 1;
    }
    EXPECT_TRUE(raised);
    use({0, 2, 1, 0, 0, 0, 2, 1, 0});
    for (int seed = 1; seed <= 30; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_FALSE(q->signatureParams[0] % 1000 == 0 && q->signatureParams[1] % 1000 == 0);
    }
}

TEST_F(MultiplyPolySpecial, SquareGetsTheDroppedMiddleAndTheDifferenceOfSquares)
{
    // (a x + b)²: recipe 1 is a²x² + b² and recipe 2 a²x² − b², both always
    // among the wrong choices.
    use({1, 2, 0, 0, 1, 0, 1, 1, 0});
    for (int seed = 1; seed <= 40; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const double a = q->signatureParams[0] / 1000.0;
        const double b = q->signatureParams[1] / 1000.0;
        bool dropped = false;
        bool difference = false;
        for (int i = 0; i < 5; ++i) {
            if (i == q->correctChoice())
                continue;
            const MExpression& e = choiceExpression(*q, i);
            if (termCount(e) != 2)
                continue;
            double at1 = 0;
            double at0 = 0;
            const char letter = soleVariable(e);
            ASSERT_TRUE(evaluate(e, &at1, letter, 1.0));
            ASSERT_TRUE(evaluate(e, &at0, letter, 0.0));
            dropped |= std::abs(at0 - b * b) < 1e-9 && std::abs(at1 - a * a - b * b) < 1e-9;
            difference |= std::abs(at0 + b * b) < 1e-9 && std::abs(at1 - a * a + b * b) < 1e-9;
        }
        EXPECT_TRUE(dropped) << textOf(q->body);
        EXPECT_TRUE(difference) << textOf(q->body);
    }
}

// Fractions of the largest size with the variable allowed last: for a sum
// times a difference, the slip that multiplies only the first terms and the
// last terms is the key itself, and with fractions this large the two trees
// are not told equal when the choice is set, so the key stands beside itself
// with its terms in the other order (833569/1156·x² − 4225/3844 beside
// −4225/3844 + 833569/1156·x²). The equal choices are seen and the question
// is drawn again.
TEST_F(MultiplyPolySpecial, NoWrongChoiceIsTheKeyWithItsTermsInAnotherOrder)
{
    use({1, 8, 1, 0, 0, 0, 2, 1, 1});
    for (int seed : {27, 46, 62, 91, 99, 103}) {
        auto drawn = make(seed);
        ASSERT_TRUE(drawn);
        EXPECT_EQ(oracle::equalChoicePairs(*drawn), 1) << seed;
        EXPECT_TRUE(drawn->hasEqualChoiceValues(false)) << seed;
        seedRandom(static_cast<unsigned int>(seed));
        std::unique_ptr<MQuestion> made(set->makeQuestion());
        const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
        ASSERT_TRUE(q) << seed;
        EXPECT_EQ(oracle::equalChoicePairs(*q), 0)
            << seed << ": " << textOf(q->choiceList(0)) << " / " << textOf(q->choiceList(1)) << " / "
            << textOf(q->choiceList(2)) << " / " << textOf(q->choiceList(3)) << " / "
            << textOf(q->choiceList(4));
    }
}

} // namespace
