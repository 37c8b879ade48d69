// Properties of logarithms: the option record, presets and the condensing
// preset, the texts of each direction, the bases and arguments drawn, the
// templates questions and wrong answers come from, and what condensing
// refuses.

#include <numeric>
#include <set>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/ExponentsAndLogarithms/MLogProperties.h"
#include "Topics/TopicTestSupport.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleLogRules.h"

PLETHIC_ANSWER_ORACLE(MLogPropertiesGenerator, oracle::checkLogarithmProperties);
PLETHIC_ANSWER_ORACLE(MCondenseLogsGenerator, oracle::checkLogarithmProperties);

namespace {

using G = MLogPropertiesGenerator;

class LogProperties : public ClassicTopicFixture<G>
{
protected:
    LogProperties() : ClassicTopicFixture<G>("MLogPropertiesGenerator") {}

    static const MExpression& expressionOf(const MMathList& list)
    {
        return *list.itemAt(0)->payload<MExpression>();
    }
};

TEST_F(LogProperties, OptionRecordPresetsAndCondensingPreset)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 2, 3, 2, 0}));
    MClassicOptions* dialog = set->classicDialog();
    dialog->values = {1, 1, 1, 0, 1};
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 0, 1, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 2, 3, 1, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 3, 3, 2, 1}));
    use({1, 3, 0, 1, 1});
    EXPECT_EQ(storedTrailingInts(*set, 6), (std::vector<qint32>{1, 1, 3, 0, 1, 1}));

    std::unique_ptr<MGenerator> preset = createTopic("MCondenseLogsGenerator");
    ASSERT_TRUE(preset);
    EXPECT_EQ(storedTrailingInts(*preset, 6), (std::vector<qint32>{1, 0, 2, 3, 2, 1}));
    EXPECT_EQ(preset->getRuntimeClass()->baseClassName(), CString("MLogPropertiesGenerator"));
    preset.reset();
    flushDeferredDeletes();
}

TEST_F(LogProperties, TextsSignatureAndSpacing)
{
    struct Case
    {
        int type;
        int condense;
        const char* prompt;
        const char* directions;
        const char* title;
    };
    const Case cases[] = {
        {0, 0, "Expand: ", "Expand each logarithm.", "Expanding Numeric Logarithms"},
        {1, 0, "Expand: ", "Expand each logarithm.", "Expanding Algebraic Logarithms"},
        {2, 1, "Condense: ", "Condense each expression to a single logarithm.", "Condensing Logarithms"},
        {0, 1, "Condense: ", "Condense each expression to a single logarithm.",
         "Condensing Numeric Logarithms"},
    };
    for (const Case& c : cases) {
        for (int type : {0, 1}) {
            use({type, 2, 3, c.type, c.condense});
            auto q = make(3 + c.type);
            ASSERT_TRUE(q);
            EXPECT_EQ(q->prompt, CString(c.prompt));
            EXPECT_EQ(set->directions, CString(c.directions));
            EXPECT_EQ(set->description, CString(c.title));
            EXPECT_EQ(q->questionKindCode, 348);
            // The working forms belong to the last wrong answer by now; an
            // expanding question shows its single logarithm.
            if (c.condense == 0) {
                EXPECT_EQ(q->signatureParams[0], expressionOf(q->body).hash());
            }
            EXPECT_EQ(q->signatureParams[3], 0);
            EXPECT_EQ(set->m_nSpaceTrailing, type == 1 ? 100 : 900);
            EXPECT_EQ(q->workSpaceHeight, set->m_nSpaceTrailing);
        }
    }
}

// Base 10 alone, e alone, 10 or e about evenly, or mostly 2 to 9; numeric
// arguments are pairwise coprime non-squares of 2 to 12 and never the base.
TEST_F(LogProperties, BasesAndNumericArguments)
{
    const MExpression ten(10);
    const MExpression e("e");
    for (int base = 0; base <= 3; ++base) {
        use({0, 2, base, 0, 0});
        int tens = 0;
        int naturals = 0;
        for (int seed = 1; seed <= 200; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            tens += set->base == ten;
            naturals += set->base == e;
            int drawn[4];
            for (int k = 0; k < 4; ++k) {
                ASSERT_TRUE(getIntegerValue(set->values[k], &drawn[k]));
                EXPECT_TRUE(std::set<int>({2, 3, 5, 6, 7, 8, 10, 11, 12}).count(drawn[k])) << drawn[k];
                EXPECT_FALSE(set->values[k] == set->base) << "seed " << seed;
                for (int j = 0; j < k; ++j)
                    EXPECT_EQ(std::gcd(drawn[j], drawn[k]), 1) << "seed " << seed;
            }
        }
        const int expectedTens[] = {200, 0, 100, 10};
        const int expectedNaturals[] = {0, 200, 100, 10};
        EXPECT_NEAR(tens, expectedTens[base], base == 0 ? 0 : 30) << base;
        EXPECT_NEAR(naturals, expectedNaturals[base], base == 1 ? 0 : 30) << base;
    }
}

// About 40 % of "either" questions are numeric.
TEST_F(LogProperties, EitherIsNumericFortyPercent)
{
    use({0, 1, 3, 2, 0});
    int numeric = 0;
    for (int seed = 1; seed <= 400; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        numeric += variableCount(set->values[0], true, true) == 0;
    }
    EXPECT_NEAR(numeric, 160, 40);
}

// The simplest table asks only rows 1 to 4 (A/B, A·B, A^R, a root of A);
// its wrong answers also come from rows 5 to 9, such as B·log A from A^B.
TEST_F(LogProperties, SimplestTableRowsForQuestionsAndWrongAnswers)
{
    use({1, 0, 0, 1, 0});
    const std::set<int> questionKinds = {MExpression::kindQuotient, MExpression::kindProduct,
                                         MExpression::kindPower, MExpression::kindRoot};
    int letterCoefficients = 0;
    for (int seed = 1; seed <= 200; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const MExpression& body = expressionOf(q->body);
        ASSERT_EQ(body.kind, MExpression::kindLogarithm);
        EXPECT_TRUE(questionKinds.count(body.child(1)->kind)) << q->body.plainText().constData();
        if (body.child(1)->kind == MExpression::kindPower) {
            int exponent = 0;
            EXPECT_TRUE(getIntegerValue(*body.child(1)->child(1), &exponent))
                << q->body.plainText().constData();
        }
        for (int i = 0; i < q->numChoices; ++i) {
            const MExpression& choice = expressionOf(q->choiceList(i));
            if (choice.kind == MExpression::kindProduct && variableCount(*choice.child(0), true, true) > 0)
                ++letterCoefficients;
        }
    }
    EXPECT_GT(letterCoefficients, 10);
}

// Condensing shows no expanded form with a plain number among its terms and
// no answer with an absolute value or a root that is a whole number.
TEST_F(LogProperties, CondensingRefusals)
{
    for (int parts = 0; parts <= 3; ++parts) {
        use({0, parts, 3, 2, 1});
        for (int seed = 1; seed <= 100; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const MExpression& shown = expressionOf(q->body);
            MExpression simplified = shown;
            apply(simplified, MExpression::opSimplify);
            for (const MExpression* e : {&shown, static_cast<const MExpression*>(&simplified)})
                EXPECT_FALSE(e->isKind(MExpression::kindSum) && hasChildOfKind(*e, MExpression::kindTerm))
                    << q->body.plainText().constData();
            const MExpression& answer = expressionOf(q->choiceList(q->correctChoice()));
            EXPECT_FALSE(answer.containsKind(MExpression::kindAbsoluteValue));
            MExpression root;
            if (findFirstOfKind(answer, MExpression::kindRoot, root, false)) {
                apply(root, MExpression::opSimplify);
                EXPECT_FALSE(isIntegerConstant(root))
                    << q->choiceList(q->correctChoice()).plainText().constData();
            }
        }
    }
}

TEST_F(LogProperties, TemplateTablesHaveTheirRows)
{
    const int rows[] = {9, 7, 10, 20};
    for (int parts = 0; parts <= 3; ++parts) {
        for (int row = 1; row <= rows[parts]; ++row)
            EXPECT_TRUE(set->templateRow(parts, row).isValid()) << parts << " " << row;
        EXPECT_FALSE(set->templateRow(parts, rows[parts] + 1).isValid()) << parts;
    }
}

} // namespace
