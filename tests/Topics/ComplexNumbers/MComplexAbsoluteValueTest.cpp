// Absolute value of complex numbers: the option record and presets, the size
// table, the parts drawn and the simplified roots that answer them.

#include <cmath>
#include <atomic>
#include <cstdlib>
#include <string>

#include <QLabel>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/ComplexNumbers/MComplexAbsoluteValue.h"
#include "Topics/Quadratics/StoredTopicPart.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleQuadraticsAndComplex.h"

PLETHIC_ANSWER_ORACLE(MComplexAbsoluteValueGenerator, oracle::checkComplexModulus);

namespace {

using G = MComplexAbsoluteValueGenerator;

class ComplexAbsoluteValue : public TopicFixture<G>
{
protected:
    ComplexAbsoluteValue() : TopicFixture<G>("MComplexAbsoluteValueGenerator") {}
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
};

TEST_F(ComplexAbsoluteValue, DefaultsPresetsSizeTableAndStoredForm)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 3}));
    EXPECT_EQ(set->directions, CString("Find the absolute value of each complex number."));
    EXPECT_EQ(set->description, CString("Absolute Value of Complex Numbers"));
    auto* dialog = set->classicDialog();
    dialog->setValue(0, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 3}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 7}));
    const int bounds[] = {3, 5, 8, 10, 12, 14, 20, 50, 100, 1000};
    for (int position = 0; position < 10; ++position)
        EXPECT_EQ(G::numberSizeBound(position), bounds[position]);
    EXPECT_EQ(G::numberSizeBound(-1), 13);
    use({1, 9});
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_EQ(dialog->findChild<QLabel*>("rangeLabel")->text(), QString("1000"));
    EXPECT_EQ(storedTrailingInts(*set, 3), (std::vector<qint32>{1, 1, 9}));
    EXPECT_FALSE(loadSet("MComplexAbsoluteValueGenerator", withTopicPart(*set, 2, {2, 1, 9})));
}

// The signature holds a and b; the key's value squared is a² + b², also at
// size 9, where a² + b² reaches two million.
TEST_F(ComplexAbsoluteValue, KeysAreTheRootOfTheSumOfSquares)
{
    for (int size : {0, 3, 9}) {
        use({1, size});
        const int n = G::numberSizeBound(size);
        for (int seed = 1; seed <= 60; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const int a = q->signatureParams[0];
            const int b = q->signatureParams[1];
            EXPECT_LE(std::abs(a), n);
            EXPECT_LE(std::abs(b), n);
            EXPECT_NE(b, 0);
            double v = 0;
            const MMathList& key = q->choiceList(q->correctChoice());
            ASSERT_TRUE(evaluate(*key.itemAt(0)->payload<MExpression>(), &v, 0, 0.0));
            EXPECT_NEAR(v * v, double(a) * a + double(b) * b, 1e-6 * (1 + v * v));
            if (a == 0) {
                EXPECT_EQ(std::string(key.mathText(0).constData()), std::to_string(std::abs(b)));
            }
        }
    }
}

TEST_F(ComplexAbsoluteValue, AStopGivesUp)
{
    std::atomic<bool> stop{true};
    set->setStopFlag(&stop);
    EXPECT_FALSE(make(4));
    set->setStopFlag(nullptr);
    EXPECT_TRUE(make(4));
}

} // namespace
