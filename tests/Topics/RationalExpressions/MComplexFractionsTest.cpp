#include <QLabel>
#include <QRadioButton>
#include <QSlider>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/RationalExpressions/MComplexFractions.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/TopicTestSupport.h"
#include "CpuTimer.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleRationalSums.h"

PLETHIC_ANSWER_ORACLE(MComplexFractionsGenerator, oracle::checkRationalCombination);

namespace {

using G = MComplexFractionsGenerator;

class ComplexFractions : public ClassicTopicFixture<G>
{
protected:
    ComplexFractions() : ClassicTopicFixture("MComplexFractionsGenerator") {}
    void SetUp() override
    {
        ClassicTopicFixture::SetUp();
        if (set)
            dialog = set->classicDialog();
    }
    MClassicOptions* dialog = nullptr;
};

TEST_F(ComplexFractions, IdentityDefaultsPresetsAndBounds)
{
    EXPECT_EQ(set->description, CString("DESCRIPTION NOT SET"));
    EXPECT_EQ(set->directions, CString("DIRECTIONS NOT SET"));
    EXPECT_EQ(set->m_nSpaceTrailing, 480);
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 3, 2, 1, 1}));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Complex Fractions"));
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 2, 0, 0, 1}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 4, 3, 1, 1}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 4, 3, 1, 2}));
    const int bounds[] = {2, 3, 4, 5, 6, 7, 8, 10, 12, 15};
    for (int position = 0; position <= 9; ++position)
        EXPECT_EQ(G::boundOfPosition(position), bounds[position]);
    EXPECT_EQ(G::boundOfPosition(10), 13);
    EXPECT_EQ(dialog->findChild<QSlider*>("numRange")->maximum(), 9);
    EXPECT_EQ(dialog->findChild<QSlider*>("IDC_BINOMIALCONTENT")->maximum(), 10);
    for (const char* name : {"IDC_ZERO", "IDC_ONEVAR", "IDC_TWOVARS", "IDC_TWO", "IDC_THREE", "IDC_FOUR"})
        EXPECT_TRUE(dialog->findChild<QRadioButton*>(name)) << name;
}

// Without variables the binomial slider rests at none, disabled with its
// labels; the range label shows the bound.
TEST_F(ComplexFractions, DialogKeepsBinomialsToVariables)
{
    use({0, 7, 6, 0, 1});
    dialog->updateData(false);
    dialog->optionsChanged();
    auto* slider = dialog->findChild<QSlider*>("IDC_BINOMIALCONTENT");
    EXPECT_EQ(dialog->values[G::optBinomialContent], 0);
    EXPECT_EQ(slider->value(), 0);
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_FALSE(dialog->findChild<QLabel*>("labelAmount")->isEnabled());
    EXPECT_EQ(dialog->findChild<QLabel*>("rangeLabel")->text(), QStringLiteral("10"));
    dialog->values[G::optNumVariables] = 1;
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_TRUE(slider->isEnabled());
    EXPECT_TRUE(dialog->findChild<QLabel*>("labelAll")->isEnabled());
}

// A stored set without variables but with binomials, which would need more
// distinct small integers than there are, is repaired on load and generates.
TEST_F(ComplexFractions, StoredBinomialsWithoutVariablesAreRepaired)
{
    use({0, 0, 7, 0, 2});
    const QByteArray stored = storeSet(*set);
    WarningCatcher warnings;
    std::unique_ptr<MGenerator> loaded = loadSet("MComplexFractionsGenerator", stored);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(dynamic_cast<MClassicFrame&>(*loaded).options, (std::vector<qint32>{0, 0, 0, 0, 2}));
    EXPECT_TRUE(warnings.contains(QStringLiteral("nothing to generate")));
    EXPECT_TRUE(questionFromSeed(*loaded, 3));
    loaded.reset();
    flushDeferredDeletes();
}

// Numeric fractions hold no letter and say so in the title; two variables
// always stand in the fraction; the title names the parts.
TEST_F(ComplexFractions, VariablesPartsAndTitles)
{
    struct Case
    {
        int variables;
        int parts;
        const char* title;
    };
    const Case cases[] = {
        {0, 0, "Simplifying Numeric Complex Fractions with Two Parts"},
        {1, 1, "Simplifying Complex Fractions with Three Parts"},
        {2, 2, "Simplifying Complex Fractions with Four Parts"},
    };
    for (const Case& c : cases) {
        use({0, 3, c.variables == 0 ? 0 : 5, c.variables, c.parts});
        for (int seed = 0; seed < 8; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q) << c.title;
            EXPECT_EQ(set->description, CString(c.title));
            EXPECT_EQ(set->directions, CString("Simplify each expression."));
            EXPECT_EQ(q->prompt, CString("Simplify: "));
            EXPECT_EQ(q->questionKindCode, 343);
            EXPECT_EQ(q->signatureParams[1], MExpression::kindQuotient);
            const MExpression& body = *q->body.itemAt(0)->payload<MExpression>();
            EXPECT_EQ(variableCount(body, true, true), c.variables) << body.toPlainText().constData();
            EXPECT_EQ(set->pool().size(), c.parts == 2 ? 4u : 3u);
        }
    }
}

// A multiple-choice question sets the spacing of the set to 300 for good.
TEST_F(ComplexFractions, MultipleChoiceSpacingStays)
{
    use({1, 3, 2, 1, 1});
    auto q = make(5);
    ASSERT_TRUE(q);
    EXPECT_EQ(set->m_nSpaceTrailing, 300);
    EXPECT_EQ(q->workSpaceHeight, 300);
    use({0, 3, 2, 1, 1});
    ASSERT_TRUE(make(6));
    EXPECT_EQ(set->m_nSpaceTrailing, 300);
}

// With two letters and four parts most drawn complex fractions have more than
// 4 terms above or below in lowest terms. Those draws are refused by exact
// arithmetic, without the simplifier, so that no question takes tens of
// milliseconds to make.
TEST_F(ComplexFractions, TwoLetterFourPartQuestionsAreQuick)
{
    const Options slow[] = {{0, 4, 10, 2, 2}, {0, 9, 3, 2, 2}, {1, 0, 5, 2, 2}};
    for (const Options& options : slow) {
        use(options);
        seedRandom(3);
        const double slowest = slowestQuestionMs(*set, 60);
        EXPECT_GE(slowest, 0.0);
        EXPECT_LT(slowest, 40.0 * kCpuTimeBuildFactor) << options[1] << " " << options[2];
    }
}

} // namespace
