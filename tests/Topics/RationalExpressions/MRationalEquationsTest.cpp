#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Topics/RationalExpressions/MRationalEquations.h"
#include "CpuTimer.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/ShownSigns.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleRationalSums.h"

PLETHIC_ANSWER_ORACLE(MRationalEquationsGenerator, oracle::checkRationalEquation);

namespace {

using G = MRationalEquationsGenerator;

class RationalEquations : public ClassicTopicFixture<G>
{
protected:
    RationalEquations() : ClassicTopicFixture("MRationalEquationsGenerator") {}
    void SetUp() override
    {
        ClassicTopicFixture::SetUp();
        if (set)
            dialog = set->classicDialog();
    }
    MClassicOptions* dialog = nullptr;
};

int fractionBars(const MExpression& e)
{
    if (e.kind == MExpression::kindQuotient)
        return 1;
    int n = 0;
    for (int k = 0; k < e.childCount(); ++k)
        n += fractionBars(*e.child(k));
    return n;
}

const MSolutionSet& setOf(const MExpQuestion& q, int i)
{
    return *q.choiceList(i).itemAt(0)->payload<MSolutionSet>();
}

TEST_F(RationalEquations, IdentityDefaultsPresetsAndDialog)
{
    EXPECT_EQ(set->description, CString("Solving Rational Equations"));
    EXPECT_EQ(set->directions, CString("Solve each equation.  Remember to check for extraneous solutions."));
    EXPECT_EQ(set->m_nSpaceTrailing, 480);
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 3, 0, 0, 1}));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Solving Rational Equations"));
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 3, 0, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 4, 0, 1, 1}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 4, 1, 1, 1}));
    EXPECT_EQ(dialog->findChild<QRadioButton*>("IDC_LINEAR")->text(),
              QStringLiteral("Do not require solving a \nquadratic equation"));
    EXPECT_EQ(dialog->findChild<QRadioButton*>("IDC_QUADRATIC")->text(),
              QStringLiteral("Require solving a \nquadratic equation"));
    EXPECT_EQ(dialog->findChild<QLabel*>("label_7")->text(), QStringLiteral("Denominators contain:"));
    EXPECT_TRUE(dialog->findChild<QRadioButton*>("IDC_TWOFACTORS"));
    EXPECT_EQ(dialog->findChild<QSlider*>("numRange")->maximum(), 10);
    dialog->values[G::optNumberSize] = 9;
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_EQ(dialog->findChild<QLabel*>("rangeLabel")->text(), QString::fromUtf8("\xC2\xB1"
                                                                                  "50"));
    EXPECT_TRUE(dialog->findChild<QCheckBox*>("IDC_NODENOM")->isEnabled());
}

// Without the option every term shows a fraction bar; keys hold no radical
// and no fraction whose denominator is above the bound.
TEST_F(RationalEquations, TermsAndKeys)
{
    for (int denominators = 0; denominators < 2; ++denominators) {
        for (int quadratic = 0; quadratic < 2; ++quadratic) {
            use({1, 2, quadratic, denominators, 0});
            for (int seed = 0; seed < 6; ++seed) {
                auto q = make(seed + 10 * quadratic);
                ASSERT_TRUE(q);
                EXPECT_EQ(q->prompt, CString("Solve: "));
                EXPECT_EQ(q->questionKindCode, 157);
                const MEquation& e = *q->body.itemAt(0)->payload<MEquation>();
                EXPECT_EQ(fractionBars(e.left()) + fractionBars(e.right()), 3);
                const MSolutionSet& key = setOf(*q, q->correctChoice());
                ASSERT_GE(key.count(), 1);
                for (int k = 0; k < key.count(); ++k) {
                    MExpression numerator;
                    MExpression denominator;
                    splitFraction(*key.solutionAt(k), numerator, denominator);
                    double d = 0;
                    ASSERT_TRUE(evaluate(denominator, &d, 0, 0.0));
                    EXPECT_LE(d, 5.0);
                }
                EXPECT_TRUE(isRadicalFree(*key.solutionAt(0), 1));
                // Cleared, a linear kind leaves one root.
                if (quadratic == 0) {
                    EXPECT_EQ(key.count(), 1) << q->body.plainText().constData();
                }
            }
        }
    }
}

// Quadratic equations get wrong sets of two values (one where they meet);
// linear ones mostly single values.
TEST_F(RationalEquations, WrongSetsFollowTheKind)
{
    int single = 0;
    int wrong = 0;
    for (int quadratic = 0; quadratic < 2; ++quadratic) {
        use({1, 3, quadratic, 1, 1});
        for (int seed = 0; seed < 10; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            for (int i = 0; i < q->numChoices; ++i) {
                if (i == q->correctChoice())
                    continue;
                const int count = setOf(*q, i).count();
                EXPECT_TRUE(count == 1 || count == 2);
                if (quadratic == 0) {
                    ++wrong;
                    single += count == 1 ? 1 : 0;
                }
            }
        }
    }
    EXPECT_GT(single, wrong * 3 / 4);
}

// The negated middle term may be a run of terms, -6b + 7: it joins the
// fraction before it with its own minus, never with "+ -".
TEST_F(RationalEquations, ANegatedRunOfTermsShowsOneSign)
{
    dialog->setHardOptions();
    set->dialogToOptions();
    auto q = make(28);
    ASSERT_TRUE(q);
    EXPECT_EQ(std::string(q->body.mathText(0).constData()), "\\frac 1{b+5}-6b+7 = \\frac 7{b+5}");
    for (int seed = 0; seed < 300; ++seed) {
        q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(misplacedSignIn(*q), "") << "seed " << seed;
    }
}

// Free response, numbers to 10, quadratic, binomial denominators: about one
// drawn equation in forty passes, and these seeds once ran out of draws and
// made no question at all. The draws that passed before pass the same way.
TEST_F(RationalEquations, QuadraticQuestionsWithBinomialDenominatorsAreAlwaysMade)
{
    use({0, 10, 1, 1, 0});
    for (unsigned int seed : {1403u, 2073u, 2522u}) {
        const CpuTimer timer;
        auto q = make(seed);
        ASSERT_TRUE(q) << "seed " << seed;
        EXPECT_LT(timer.elapsedMs(), 50.0 * kCpuTimeBuildFactor) << "seed " << seed;
        EXPECT_GE(setOf(*q, q->correctChoice()).count(), 1) << "seed " << seed;
    }
}

} // namespace
