#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/RationalExpressions/MAddRationalExp.h"
#include "Topics/RationalExpressions/MRationalFactors.h"
#include "Topics/AnswerOracleRationalSums.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MAddRationalExpGenerator, oracle::checkRationalCombination);

namespace {

using G = MAddRationalExpGenerator;

class AddRationalExp : public ClassicTopicFixture<G>
{
protected:
    AddRationalExp() : ClassicTopicFixture("MAddRationalExpGenerator") {}
    void SetUp() override
    {
        ClassicTopicFixture::SetUp();
        if (set)
            dialog = set->classicDialog();
    }
    MClassicOptions* dialog = nullptr;
};

// The outermost quotients of a body: its fractions.
void quotientsOf(const MExpression& e, std::vector<const MExpression*>& out)
{
    if (e.kind == MExpression::kindQuotient) {
        out.push_back(&e);
        return;
    }
    for (int k = 0; k < e.childCount(); ++k)
        quotientsOf(*e.child(k), out);
}

TEST(RationalSizeBound, TableOfPositions)
{
    const int bounds[] = {3, 4, 5, 6, 8, 10, 12, 14, 20, 50, 100};
    for (int position = 0; position <= 10; ++position)
        EXPECT_EQ(rationalSizeBound(position), bounds[position]) << position;
    EXPECT_EQ(rationalSizeBound(11), 13);
    EXPECT_EQ(rationalSizeBound(-1), 13);
}

TEST_F(AddRationalExp, IdentityDefaultsPresetsAndStoredOrder)
{
    EXPECT_EQ(set->description, CString("Adding and Subtracting Rational Expressions"));
    EXPECT_EQ(set->directions, CString("Simplify each expression."));
    EXPECT_EQ(set->m_nSpaceTrailing, 800);
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 3, 2, 0, 1, 0, 1, 1}));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Adding and Subtracting Rational Expressions"));
    const QSlider* slider = dialog->findChild<QSlider*>("numRange");
    ASSERT_TRUE(slider);
    EXPECT_EQ(slider->maximum(), 10);
    dialog->values[G::optMultipleChoice] = 1;
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 3, 2, 0, 0, 1, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 4, 2, 0, 1, 0, 1, 1}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 4, 2, 1, 1, 0, 1, 2}));
    set->dialogToOptions();
    EXPECT_EQ(storedTrailingInts(*set, 9), (std::vector<qint32>{1, 1, 4, 2, 1, 1, 0, 1, 2}));
}

// Like denominators leave no place for a term without one: the box is
// unchecked and disabled, and comes back with unlike denominators.
TEST_F(AddRationalExp, DialogRulesAndRangeLabel)
{
    const char* radios[] = {"IDC_ADDONLY", "IDC_SUBTRACTONLY", "IDC_EITHER",     "IDC_LIKE",
                            "IDC_UNLIKE",  "IDC_MONOMIALS",    "IDC_TWOFACTORS", "IDC_MANYFACTORS"};
    for (const char* name : radios)
        EXPECT_TRUE(dialog->findChild<QRadioButton*>(name)) << name;
    EXPECT_EQ(dialog->findChild<QLabel*>("label_15")->text(), QStringLiteral("Size of numbers:"));
    EXPECT_EQ(dialog->findChild<QLabel*>("label_16")->text(), QStringLiteral("Denominators:"));
    auto* noDenominator = dialog->findChild<QCheckBox*>("IDC_NODENOM");
    ASSERT_TRUE(noDenominator);
    dialog->values[G::optNumberSize] = 8;
    dialog->values[G::optDenominators] = 0;
    dialog->values[G::optNoDenominator] = 1;
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_FALSE(noDenominator->isEnabled());
    EXPECT_FALSE(noDenominator->isChecked());
    EXPECT_EQ(dialog->values[G::optNoDenominator], 0);
    EXPECT_EQ(dialog->findChild<QLabel*>("rangeLabel")->text(), QString::fromUtf8("\xC2\xB1"
                                                                                  "20"));
    dialog->values[G::optDenominators] = 1;
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_TRUE(noDenominator->isEnabled());
}

// With like denominators both fractions show the same denominator.
TEST_F(AddRationalExp, LikeDenominatorsAreShared)
{
    dialog->values[G::optDenominators] = 0;
    dialog->values[G::optNoDenominator] = 0;
    for (int factors = 0; factors < 3; ++factors) {
        dialog->values[G::optDenominatorFactors] = factors;
        for (int seed = 0; seed < 8; ++seed) {
            auto q = make(seed + 10 * factors);
            ASSERT_TRUE(q);
            EXPECT_EQ(q->questionKindCode, 156);
            EXPECT_EQ(q->prompt, CString(""));
            const MExpression& body = *q->body.itemAt(0)->payload<MExpression>();
            std::vector<const MExpression*> fractions;
            quotientsOf(body, fractions);
            ASSERT_EQ(fractions.size(), 2u) << body.toPlainText().constData();
            EXPECT_TRUE(*fractions[0]->child(1) == *fractions[1]->child(1)) << body.toPlainText().constData();
        }
    }
}

// Monomial denominators of size 0 have coefficients 2 or 3; unlike
// denominators always differ.
TEST_F(AddRationalExp, SmallMonomialDenominators)
{
    dialog->values[G::optNumberSize] = 0;
    dialog->values[G::optDenominatorFactors] = 0;
    dialog->values[G::optNoDenominator] = 0;
    for (int seed = 0; seed < 12; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        for (int k = 0; k < 2; ++k) {
            const int coefficient = q->signatureParams[k];
            EXPECT_TRUE(coefficient == 2000 || coefficient == 3000) << coefficient;
        }
    }
}

// Parts drawn again, or a slip that cancels, can give a wrong choice that
// prints otherwise than the key and equals it (2/(x + 2) + 2/(x - 2) beside
// -4x/((2 - x)(2 + x))): every wrong choice differs from the sum.
TEST_F(AddRationalExp, NoWrongChoiceEqualsTheSum)
{
    dialog->values[G::optMultipleChoice] = 1;
    dialog->values[G::optNumberSize] = 0;
    dialog->values[G::optOperation] = G::addition;
    dialog->values[G::optNoDenominator] = 0;
    dialog->values[G::optAlreadyFactored] = 1;
    dialog->values[G::optDenominators] = 1;
    dialog->values[G::optDenominatorFactors] = 1;
    for (int seed = 4400; seed < 4440; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        ASSERT_EQ(oracle::checkRationalCombination(*q, q->correctChoice()), oracle::Verdict::answers) << seed;
        for (int i = 0; i < q->numChoices; ++i) {
            if (i != q->correctChoice()) {
                EXPECT_EQ(oracle::checkRationalCombination(*q, i), oracle::Verdict::fails)
                    << "seed " << seed << ": " << q->choiceList(i).mathText(0).constData();
            }
        }
    }
}

} // namespace
