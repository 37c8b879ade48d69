// Factoring sums and differences of cubes: defaults, presets and the dialog's
// rules, the size table, the leading-one swap, degree six, the titles and
// spacing, and every choice judged by the factoring oracle.

#include <string>

#include <QLabel>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/AnswerOracleQuadraticsAndComplex.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/Polynomials/MFactorCubes.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MFactorCubesGenerator, oracle::checkFactoring);

namespace {

using G = MFactorCubesGenerator;
using oracle::Verdict;

class FactorCubes : public ClassicTopicFixture<G>
{
protected:
    FactorCubes() : ClassicTopicFixture<G>("MFactorCubesGenerator") {}

    void expectEveryChoiceJudged(const MExpQuestion& q)
    {
        for (int i = 0; i < q.numChoices; ++i) {
            const Verdict v = oracle::checkFactoring(q, i);
            if (i == q.correctChoice())
                EXPECT_NE(v, Verdict::fails) << text(q.body) << " : " << text(q.choiceList(i));
            else
                EXPECT_NE(v, Verdict::answers) << text(q.body) << " : " << text(q.choiceList(i));
        }
    }
};

TEST_F(FactorCubes, DefaultsPresetsRulesAndSizes)
{
    EXPECT_EQ(set->options, (Options{0, 3, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(set->directions, CString("DIRECTIONS NOT SET"));
    EXPECT_EQ(set->description, CString("DESCRIPTION NOT SET"));
    MClassicOptions* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Factoring a Sum/Difference of Cubes"));
    dialog->setValue(0, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (Options{1, 2, 0, 2, 0, 0, 0, 0, 1}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (Options{1, 4, 1, 2, 1, 0, 0, 0, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (Options{1, 4, 1, 2, 1, 1, 1, 1, 0}));
    EXPECT_EQ(afterChange({0, 10, 0, 0, 1, 1, 0, 0, 0}), (Options{0, 10, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(enabled("IDC_CFVARIABLE"));
    EXPECT_FALSE(enabled("IDC_CFNEWVAR"));
    EXPECT_EQ(dialog->findChild<QLabel*>("rangeLabel")->text(), QString("13"));
    EXPECT_EQ(afterChange({0, 15, 2, 0, 1, 1, 0, 0, 0}), (Options{0, 15, 2, 0, 1, 1, 0, 0, 0}));
    EXPECT_TRUE(enabled("IDC_CFNEWVAR"));
    EXPECT_EQ(dialog->findChild<QLabel*>("rangeLabel")->text(), QString("50"));
    const int bounds[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 50};
    for (int p = 0; p < 16; ++p)
        EXPECT_EQ(G::boundOfPosition(p), bounds[p]);
    EXPECT_EQ(G::boundOfPosition(16), 13);
    use({1, 4, 1, 1, 0, 0, 0, 0, 1});
    storeSet(*set);
    EXPECT_EQ(storedTrailingInts(*set, 10), (Options{1, 1, 4, 1, 1, 0, 0, 0, 0, 1}));
}

TEST_F(FactorCubes, LeadingOneKeepsTheVariableCubeAtOne)
{
    use({1, 3, 0, 1, 0, 0, 0, 0, 1});
    for (int seed = 1; seed <= 40; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->questionKindCode, 336);
        EXPECT_EQ(q->prompt, CString("Factor completely:  "));
        EXPECT_EQ(set->directions, CString("Factor each completely."));
        EXPECT_EQ(set->description, CString("Factoring Differences of Cubes"));
        EXPECT_EQ(set->m_nSpaceTrailing, 480);
        const int withVariable = set->x == MExpression(1) ? set->b : set->a;
        EXPECT_EQ(std::abs(withVariable), 1) << text(q->body);
        EXPECT_LT(set->a * set->b, 0);
        expectEveryChoiceJudged(*q);
    }
}

TEST_F(FactorCubes, DegreeSixWithCommonFactorsAndTwoVariables)
{
    use({0, 4, 2, 2, 1, 1, 1, 1, 0});
    for (int seed = 1; seed <= 40; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(set->description, CString("Factoring Sums/Differences of Cubes of Degree Six"));
        EXPECT_EQ(set->m_nSpaceTrailing, 1000);
        EXPECT_EQ(q->signatureParams[3], 1);
        EXPECT_NE(set->commonFactor, MExpression(1));
        expectEveryChoiceJudged(*q);
    }
}

// At degree six a factor in squares may split again: x⁶ - 1, x⁶ - 64 and
// x⁶ + 27 are never drawn, since their answers would not be complete.
TEST_F(FactorCubes, DegreeSixAnswersAreFactoredCompletely)
{
    for (qint32 kind : {0, 1}) {
        use({1, 2, 0, kind, 0, 0, 0, 1, 1});
        for (int seed = 1; seed <= 60; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            // The variable cube's integer is 1 (first, or second after the swap).
            const bool second = set->x == MExpression(1);
            EXPECT_EQ(std::abs(second ? set->b : set->a), 1);
            const int other = std::abs(second ? set->a : set->b);
            EXPECT_TRUE(kind == 0 ? other != 3 : other != 1 && other != 4) << set->a << " " << set->b;
            EXPECT_EQ(set->a * set->b < 0, kind == 1);
            expectEveryChoiceJudged(*q);
        }
    }
}

TEST_F(FactorCubes, WithoutCommonFactorTheAnswerHasTwoFactors)
{
    use({1, 0, 0, 0, 0, 0, 0, 0, 0});
    for (int seed = 1; seed <= 30; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->signatureParams[2], MExpression(1).hash());
        EXPECT_GT(set->b, 0);
        EXPECT_LE(set->a, 3);
        const MExpression& key = *q->choiceList(q->correctChoice()).itemAt(0)->expression();
        EXPECT_EQ(key.childCount(), 2) << text(q->choiceList(q->correctChoice()));
        expectEveryChoiceJudged(*q);
    }
}

} // namespace
