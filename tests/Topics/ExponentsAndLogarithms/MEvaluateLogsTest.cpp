// Evaluating logarithms: the option record, presets and the change-of-base
// preset, the dialog's rules, and what the questions show under the options
// that shape them.

#include <cmath>
#include <set>
#include <string>

#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/AnswerOracleLogarithms.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/ExponentsAndLogarithms/MEvaluateLogs.h"
#include "Topics/TopicTestSupport.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MEvaluateLogsGenerator, oracle::checkLogarithmValue);
PLETHIC_ANSWER_ORACLE(MLogsChangeOfBaseGenerator, oracle::checkLogarithmValue);

namespace {

using G = MEvaluateLogsGenerator;

class EvaluateLogs : public ClassicTopicFixture<G>
{
protected:
    EvaluateLogs() : ClassicTopicFixture<G>("MEvaluateLogsGenerator") {}

    // The base and argument of the question's logarithm.
    static const MExpression& logPart(const MExpQuestion& q, int k)
    {
        return *q.body.itemAt(0)->payload<MExpression>()->child(k);
    }
    static bool undefinedAnswer(const MExpQuestion& q)
    {
        return text(q.choiceList(q.correctChoice())) == "Undefined";
    }
};

double valueOf(const MExpression& e)
{
    double v = std::nan("");
    evaluate(e, &v, 0, 0.0);
    return v;
}

TEST_F(EvaluateLogs, OptionRecordPresetsAndChangeOfBase)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 0, 0, 3, 4, 0}));
    MClassicOptions* dialog = set->classicDialog();
    dialog->values = {1, 0, 0, 0, 0, 1};
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 0, 2, 2, 1}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 1, 3, 4, 1}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 1, 3, 4, 1}));
    const int bounds[] = {13, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20, 13};
    for (int position = -1; position <= 14; ++position)
        EXPECT_EQ(G::numberSizeBound(position), bounds[position + 1]) << position;

    std::unique_ptr<MGenerator> preset = createTopic("MLogsChangeOfBaseGenerator");
    ASSERT_TRUE(preset);
    EXPECT_EQ(storedTrailingInts(*preset, 7), (std::vector<qint32>{1, 0, 1, 0, 3, 4, 0}));
    EXPECT_EQ(preset->getRuntimeClass()->baseClassName(), CString("MEvaluateLogsGenerator"));
    preset.reset();
    flushDeferredDeletes();
}

// Exact values fix the base at "Any base" and allow fractional answers;
// approximations free the base and disable fractional answers.
TEST_F(EvaluateLogs, DialogRules)
{
    const Options exactValues = afterChange({0, 0, 0, 1, 13, 1});
    EXPECT_EQ(exactValues[G::optBase], 3);
    EXPECT_EQ(exactValues[G::optFractions], 1);
    EXPECT_TRUE(set->classicDialog()->findChild<QRadioButton*>("IDC_ANY")->isChecked());
    EXPECT_EQ(set->classicDialog()->findChild<QLabel*>("rangeLabel")->text(), QString("20"));
    for (const char* name : {"groupBox_Base", "IDC_BASE10", "IDC_BASEE", "IDC_BASE10ORE", "IDC_ANY"})
        EXPECT_FALSE(enabled(name)) << name;
    EXPECT_TRUE(enabled("IDC_FRACTIONS"));

    const Options approximations = afterChange({0, 1, 0, 1, 0, 1});
    EXPECT_EQ(approximations[G::optBase], 1);
    EXPECT_EQ(set->classicDialog()->findChild<QLabel*>("rangeLabel")->text(), QString("3"));
    for (const char* name : {"groupBox_Base", "IDC_BASE10", "IDC_BASEE", "IDC_BASE10ORE", "IDC_ANY"})
        EXPECT_TRUE(enabled(name)) << name;
    EXPECT_FALSE(enabled("IDC_FRACTIONS"));
}

TEST_F(EvaluateLogs, PromptsDirectionsAndTitles)
{
    struct Case
    {
        int complexity;
        int base;
        const char* prompt;
        const char* directions;
        const char* title;
    };
    const char* approximateDirections = "Use a calculator to approximate each to the nearest thousandth.";
    const Case cases[] = {
        {0, 3, "Evaluate: ", "Evaluate each expression.", "Evaluating Logarithms Exactly"},
        {1, 0, "Approximate to the nearest thousandth: ", approximateDirections,
         "Approximating Common Logarithms"},
        {1, 1, "Approximate to the nearest thousandth: ", approximateDirections,
         "Approximating Natural Logarithms"},
        {1, 2, "Approximate to the nearest thousandth: ", approximateDirections,
         "Approximating Common and Natural Logarithms"},
        {1, 3, "Approximate to the nearest thousandth: ", approximateDirections,
         "Approximating Logarithms of Any Base"},
    };
    for (const Case& c : cases) {
        use({1, c.complexity, 0, c.base, 4, 0});
        auto q = make(c.base + 10 * c.complexity);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->prompt, CString(c.prompt));
        EXPECT_EQ(set->directions, CString(c.directions));
        EXPECT_EQ(set->description, CString(c.title));
        EXPECT_EQ(q->questionKindCode, 344);
        EXPECT_EQ(q->numChoices, 5);
        EXPECT_EQ(set->m_nSpaceTrailing, 100);
    }
}

// The bases each base option shows, and approximations of at most three
// decimals.
TEST_F(EvaluateLogs, ApproximationBases)
{
    const MExpression e("e");
    for (int option = 0; option <= 3; ++option) {
        use({0, 1, 0, option, 4, 0});
        int integerBases = 0;
        for (int seed = 1; seed <= 100; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const MExpression& base = logPart(*q, 0);
            const bool ten = base == MExpression(10);
            const bool natural = base == e;
            if (option == 0) {
                EXPECT_TRUE(ten);
            }
            if (option == 1) {
                EXPECT_TRUE(natural);
            }
            if (option == 2) {
                EXPECT_TRUE(ten || natural);
            }
            if (!ten && !natural) {
                ++integerBases;
                EXPECT_TRUE(valueOf(base) >= 2 && valueOf(base) <= 7);
            }
            const double v = valueOf(*q->choiceList(q->correctChoice()).itemAt(0)->payload<MExpression>());
            EXPECT_NEAR(v * 1000, std::round(v * 1000), 1e-6) << "seed " << seed;
        }
        if (option == 3) {
            EXPECT_GT(integerBases, 80);
        }
    }
}

// About one question in ten is undefined; exact ones mostly by a negative
// argument, else by base 0 or 1.
TEST_F(EvaluateLogs, UndefinedExpressions)
{
    for (int complexity : {0, 1}) {
        use({0, complexity, 1, 3, 4, 1});
        int undefinedCount = 0;
        for (int seed = 1; seed <= 400; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            if (!undefinedAnswer(*q))
                continue;
            ++undefinedCount;
            const double base = valueOf(logPart(*q, 0));
            EXPECT_TRUE(valueOf(logPart(*q, 1)) < 0 || base == 0 || base == 1) << "seed " << seed;
        }
        EXPECT_GT(undefinedCount, 20);
        EXPECT_LT(undefinedCount, 70);
    }
}

// At size 0 exact questions use bases 2 and 3 alone; without fractional
// answers every value is an integer.
TEST_F(EvaluateLogs, SmallestSizeAndWholeValues)
{
    use({0, 0, 0, 3, 0, 0});
    std::set<int> bases;
    for (int seed = 1; seed <= 200; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        bases.insert(int(valueOf(logPart(*q, 0))));
        const double v = valueOf(*q->choiceList(q->correctChoice()).itemAt(0)->payload<MExpression>());
        EXPECT_EQ(v, std::round(v)) << "seed " << seed;
    }
    EXPECT_EQ(bases, (std::set<int>{2, 3}));
}

// A value to the nearest thousandth keeps its three places, trailing zeros
// and whole values included (2.010, 3.000), and so do the near neighbours
// among the wrong choices.
TEST_F(EvaluateLogs, ApproximationsAreWrittenWithThreePlaces)
{
    struct Case
    {
        double value;
        int places;
        const char* text;
    };
    const Case cases[] = {{2.0104, 3, "2.010"}, {3.0, 3, "3.000"}, {0.0, 3, "0.000"},
                          {-0.5, 3, "-0.500"},  {7.04, 1, "7.0"},  {12.3456, 2, "12.35"}};
    for (const Case& c : cases) {
        MExpression e(MNumber::withPlaces(c.value, c.places));
        EXPECT_EQ(std::string(MMathObject(e).mathText(0).constData()), c.text);
        apply(e, MExpression::opSimplify);
        EXPECT_EQ(std::string(MMathObject(e).mathText(0).constData()), c.text);
        double v = 0;
        EXPECT_TRUE(evaluate(e, &v, 0, 0.0));
        EXPECT_NEAR(v, c.value, 0.5 * std::pow(10.0, -c.places));
    }
    use({1, 1, 0, 3, 4, 0});
    for (int seed = 1; seed <= 200; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        for (int i = 0; i < q->numChoices; ++i)
            EXPECT_TRUE(oracle::writtenWithPlaces(q->choiceList(i).mathText(0).constData(), 3))
                << seed << ": " << q->choiceList(i).mathText(0).constData();
    }
}

} // namespace
