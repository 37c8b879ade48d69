#include <QLabel>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/AlgebraBasics/MDistributiveProp.h"
#include "Topics/AnswerOracleKeyForm.h"
#include "Topics/TopicTestSupport.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleBasics.h"

PLETHIC_ANSWER_ORACLE(MDistributivePropGenerator, oracle::checkEquivalentExpression);

namespace {

using G = MDistributivePropGenerator;

class DistributiveProp : public TopicFixture<G>
{
protected:
    DistributiveProp() : TopicFixture("MDistributivePropGenerator") {}
    void SetUp() override
    {
        TopicFixture::SetUp();
        if (set)
            dialog = set->classicDialog();
    }
    MClassicOptions* dialog = nullptr;
};

TEST_F(DistributiveProp, IdentityDefaultsAndPresets)
{
    EXPECT_EQ(set->description, CString("Using The Distributive Property"));
    EXPECT_EQ(set->directions, CString("Simplify each expression."));
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 3, 0, 0, 0, 1, 0}));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Using the Distributive Property"));
    dialog->values[0] = 1;
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 3, 0, 0, 0, 1, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 2, 0, 2, 0, 1, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 2, 0, 3, 1, 1, 0}));
}

TEST_F(DistributiveProp, SizeTableAndRangeLabel)
{
    const struct
    {
        int position;
        int bound;
    } cases[] = {{0, 3}, {2, 8}, {3, 10}, {7, 50}, {8, 100}, {9, 13}, {-1, 13}};
    for (const auto& c : cases) {
        dialog->values[G::optNumberSize] = c.position;
        EXPECT_EQ(G::numberSizeBound(set.get()), c.bound) << c.position;
    }
    EXPECT_EQ(G::numberSizeBound(nullptr), 13);
    dialog->values[G::optNumberSize] = 7;
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("rangeLabel"))->text(), QString::fromUtf8("\xC2\xB1"
                                                                                                  "50"));
}

TEST_F(DistributiveProp, AddingLikeTermsGivesALinearAnswer)
{
    for (unsigned int seed = 0; seed < 30; ++seed) {
        seedRandom(seed);
        std::unique_ptr<MQuestion> made(set->generateQuestion());
        auto* q = static_cast<MExpQuestion*>(made.get());
        ASSERT_TRUE(q);
        const MExpression* answer = q->choiceList(q->correctChoice()).singleExpression();
        ASSERT_TRUE(answer);
        EXPECT_LE(degree(*answer), 1) << answer->toPlainText().constData();
        EXPECT_LE(termCount(*answer), 2);
        EXPECT_EQ(q->prompt, CString("Simplify: "));
        EXPECT_EQ(q->questionKindCode, 123);
    }
}

TEST_F(DistributiveProp, DistributingAVariableCanGiveAQuadratic)
{
    dialog->values[G::optComplexity] = 3;
    dialog->values[G::optDistributeVariable] = 1;
    bool quadratic = false;
    for (unsigned int seed = 0; seed < 60 && !quadratic; ++seed) {
        seedRandom(seed);
        std::unique_ptr<MQuestion> made(set->generateQuestion());
        auto* q = static_cast<MExpQuestion*>(made.get());
        ASSERT_TRUE(q);
        quadratic = degree(*q->choiceList(q->correctChoice()).singleExpression()) == 2;
    }
    EXPECT_TRUE(quadratic);
}

// With fraction coefficients the key combines its like terms: (4/3)a - 3(a +
// 1/3) is -5/3 a - 1, not 4/3 a - 3a - 1, whatever the complexity.
// Fraction coefficients combine in the key and in every wrong choice: a wrong
// choice with like terms apart may equal the key ((-4/3)p + (1/3)p beside -p).
TEST_F(DistributiveProp, FractionChoicesCombineLikeTerms)
{
    dialog->values[G::optNumberFormat] = 1;
    for (int complexity = 0; complexity <= 3; ++complexity) {
        dialog->values[G::optComplexity] = complexity;
        for (unsigned int seed = 0; seed < 60; ++seed) {
            seedRandom(seed);
            std::unique_ptr<MQuestion> made(set->generateQuestion());
            auto* q = static_cast<MExpQuestion*>(made.get());
            ASSERT_TRUE(q);
            for (int i = 0; i < q->numChoices; ++i) {
                const MExpression* choice = q->choiceList(i).singleExpression();
                ASSERT_TRUE(choice);
                EXPECT_EQ(oracle::uncombinedLikeTerms(*choice), "")
                    << "complexity " << complexity << " seed " << seed << " choice " << i << ": "
                    << choice->toPlainText().constData();
            }
        }
    }
}

// Fraction products of the largest numbers pass the int32 range: such a
// draw is drawn again inside the topic, so no question (key, wrong choice or
// body) holds an invalid expression and none is left to the caller's redraw.
TEST_F(DistributiveProp, LargeFractionDrawsNeverMakeAnInvalidExpression)
{
    dialog->values[G::optNumberSize] = 8;
    dialog->values[G::optNumberFormat] = 1;
    // Two distributed products (complexity 2 and 3) reach the range.
    for (int complexity = 2; complexity <= 3; ++complexity) {
        dialog->values[G::optComplexity] = complexity;
        for (unsigned int seed = 0; seed < 800; ++seed) {
            seedRandom(seed);
            std::unique_ptr<MQuestion> made(set->generateQuestion());
            ASSERT_TRUE(made) << "complexity " << complexity << " seed " << seed;
            EXPECT_FALSE(made->containsNodeKind(MExpression::kindInvalid))
                << "complexity " << complexity << " seed " << seed;
        }
    }
}

} // namespace
