// Evaluating polynomials by the remainder theorem: defaults, presets and the
// dialog's rule, the repair of a set with no degree, the size bounds, the
// description by number kind and degrees, and the values judged by the
// oracle.

#include <string>

#include <QDataStream>
#include <QLabel>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/AnswerOraclePolynomialDivision.h"
#include "Topics/AnswerOracleSolve.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/Polynomials/MSyntheticSubstitution.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MSyntheticSubstitutionGenerator, oracle::checkRemainderValue);

namespace {

using G = MSyntheticSubstitutionGenerator;
using oracle::Verdict;

class SyntheticSubstitution : public ClassicTopicFixture<G>
{
protected:
    SyntheticSubstitution() : ClassicTopicFixture<G>("MSyntheticSubstitutionGenerator") {}

    void expectEveryChoiceJudged(const MExpQuestion& q)
    {
        for (int i = 0; i < q.numChoices; ++i)
            EXPECT_EQ(oracle::checkRemainderValue(q, i) == Verdict::answers, i == q.correctChoice())
                << text(q.body) << " : " << text(q.choiceList(i));
    }
};

double valueOf(const MExpression& e)
{
    double v = 0;
    EXPECT_TRUE(evaluate(e, &v, 0, 0.0));
    return v;
}

TEST_F(SyntheticSubstitution, DefaultsPresetsAndStoredRecords)
{
    EXPECT_EQ(set->options, (Options{0, 4, 0, 0, 1, 1, 0, 0}));
    EXPECT_EQ(set->directions, CString("DIRECTIONS NOT SET"));
    EXPECT_EQ(set->description, CString("DESCRIPTION NOT SET"));
    EXPECT_EQ(set->m_nSpaceTrailing, 480);
    MClassicOptions* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Evaluating Functions Using The Remainder Theorem"));
    dialog->setValue(0, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (Options{1, 1, 0, 1, 1, 0, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (Options{1, 4, 0, 0, 1, 1, 0, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (Options{1, 5, 1, 0, 0, 1, 1, 0}));
    use({1, 9, 1, 1, 0, 0, 0, 1});
    storeSet(*set);
    EXPECT_EQ(storedTrailingInts(*set, 9), (Options{1, 1, 9, 1, 1, 0, 0, 0, 1}));

    // A stored set with no degree loads with degree 2 turned on.
    use({0, 4, 0, 0, 0, 0, 0, 0});
    WarningCatcher warnings;
    std::unique_ptr<MGenerator> loaded = loadSet("MSyntheticSubstitutionGenerator", storeSet(*set));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(dynamic_cast<MClassicFrame*>(loaded.get())->options, (Options{0, 4, 0, 1, 0, 0, 0, 0}));
    EXPECT_FALSE(warnings.lines().isEmpty());
}

TEST_F(SyntheticSubstitution, DialogTurnsDegreeTwoOnAndShowsTheBound)
{
    EXPECT_EQ(afterChange({0, 9, 0, 0, 0, 0, 0, 0}), (Options{0, 9, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(set->classicDialog()->findChild<QLabel*>("rangeLabel")->text(), QString("25"));
    EXPECT_EQ(afterChange({0, 0, 1, 0, 0, 0, 1, 0}), (Options{0, 0, 1, 0, 0, 0, 1, 0}));
    EXPECT_EQ(set->classicDialog()->findChild<QLabel*>("rangeLabel")->text(), QString("2"));
}

TEST_F(SyntheticSubstitution, IntegersStayWithinTheSmallestBound)
{
    use({1, 0, 0, 1, 1, 0, 0, 0});
    for (int seed = 1; seed <= 60; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->questionKindCode, 339);
        EXPECT_EQ(q->prompt, CString("Evaluate using the value given: "));
        EXPECT_EQ(set->directions, CString("Evaluate each function at the given value."));
        EXPECT_EQ(set->description, CString("Synthetic Substitution with Integers (Degrees: 2, 3)"));
        const double c = valueOf(set->xValue);
        EXPECT_TRUE(c == 2 || c == -2 || c == -1) << c;
        for (int i = 0; i < q->numChoices; ++i) {
            const double v = valueOf(*q->choiceList(i).itemAt(0)->expression());
            EXPECT_LE(std::abs(v), 4.0);
        }
        const char letter = soleVariable(set->variable);
        EXPECT_NE(std::string("xnam").find(letter), std::string::npos) << letter;
        expectEveryChoiceJudged(*q);
    }
}

TEST_F(SyntheticSubstitution, FractionsGiveAFractionValue)
{
    use({1, 5, 1, 0, 0, 0, 0, 1});
    for (int seed = 1; seed <= 40; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(set->description, CString("Synthetic Substitution with Fractions (Degree: 6)"));
        EXPECT_FALSE(isIntegerConstant(set->functionValue));
        EXPECT_EQ(degree(q->body.itemAt(0)->payload<MEquation>()->right()), 6);
        expectEveryChoiceJudged(*q);
    }
}

} // namespace
