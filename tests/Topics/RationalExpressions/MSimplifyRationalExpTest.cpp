#include <string>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/AnswerOracleSolve.h"
#include "Topics/RationalExpressions/MSimplifyRationalExp.h"
#include "Topics/TopicTestSupport.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MSimplifyRationalExpGenerator, oracle::checkSimplifiedRational);
PLETHIC_ANSWER_ORACLE_FORM(MSimplifyRationalExpGenerator, oracle::checkRationalLowestTerms);

namespace {

using G = MSimplifyRationalExpGenerator;

class SimplifyRationalExp : public TopicFixture<G>
{
protected:
    SimplifyRationalExp() : TopicFixture("MSimplifyRationalExpGenerator") {}
    void SetUp() override
    {
        TopicFixture::SetUp();
        if (set)
            dialog = set->classicDialog();
    }
    MClassicOptions* dialog = nullptr;
};

// Every factor the topic draws is linear or a monomial, so a key in lowest
// terms holds no sum of a higher degree.
bool onlyLinearSums(const MExpression& e)
{
    if (e.kind == MExpression::kindSum && degree(e) > 1)
        return false;
    for (int i = 0; i < e.childCount(); ++i) {
        if (!onlyLinearSums(*e.child(i)))
            return false;
    }
    return true;
}

TEST_F(SimplifyRationalExp, IdentityDefaultsPresetsAndStoredOrder)
{
    EXPECT_EQ(set->description, CString("Simplifying Rational Expressions"));
    EXPECT_EQ(set->directions, CString("SET THESE DIRECTIONS DYNAMICALLY"));
    EXPECT_EQ(set->m_nSpaceTrailing, 800);
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 3, 2, 1, 0, 0, 1}));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Simplifying Rational Expressions"));
    dialog->values = {1, 8, 0, 1, 1, 1, 0};
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 0, 0, 0, 0, 1}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 3, 0, 1, 1, 0, 2}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 3, 0, 1, 1, 1, 3}));
    set->dialogToOptions();
    EXPECT_EQ(storedTrailingInts(*set, 8), (std::vector<qint32>{1, 1, 3, 0, 1, 1, 1, 3}));
}

TEST_F(SimplifyRationalExp, DialogControlsAndRangeLabel)
{
    const char* radios[] = {"IDC_SIMPLIFY", "IDC_EXCLUDEDVALUES", "IDC_BOTH",        "IDC_TWO",
                            "IDC_THREE",    "IDC_FOUR",           "IDC_MORETHANFOUR"};
    for (const char* name : radios)
        EXPECT_TRUE(dialog->findChild<QRadioButton*>(name)) << name;
    EXPECT_EQ(dialog->findChild<QCheckBox*>("IDC_CANTBESIMPLIFIED")->text(),
              QStringLiteral("Include problems that can't \nbe simplified"));
    EXPECT_EQ(dialog->findChild<QCheckBox*>("IDC_HARDFACTORING")->text(),
              QStringLiteral("Factoring with a leading \ncoefficient greater than one"));
    EXPECT_TRUE(dialog->findChild<QCheckBox*>("IDC_OPPOSITEFACTORS"));
    EXPECT_EQ(dialog->findChild<QLabel*>("label_8")->text(), QStringLiteral("Size of numbers:"));
    dialog->values[G::optNumberSize] = 6;
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_EQ(dialog->findChild<QLabel*>("rangeLabel")->text(), QString::fromUtf8("\xC2\xB1"
                                                                                  "20"));
}

// Mode 2 lists the factored form, the separator and the excluded values; the
// other modes one part each; the prompt is the same in every mode.
TEST_F(SimplifyRationalExp, AnswerShapesFollowTheDirections)
{
    const char* directions[] = {"Simplify each expression.", "State the excluded values for each.",
                                "Simplify each and state the excluded values."};
    for (int mode = 0; mode < 3; ++mode) {
        dialog->values[G::optDirectionsMode] = mode;
        for (int complexity = 0; complexity < 4; ++complexity) {
            dialog->values[G::optComplexity] = complexity;
            for (int seed = 0; seed < 8; ++seed) {
                auto q = make(seed + 100 * complexity);
                ASSERT_TRUE(q) << mode << " " << complexity;
                EXPECT_EQ(q->prompt, CString("Simplify: "));
                EXPECT_EQ(q->questionKindCode, 119);
                EXPECT_EQ(set->directions, CString(directions[mode]));
                const MMathList& key = q->choiceList(q->correctChoice());
                ASSERT_EQ(key.count(), mode == 2 ? 3 : 1);
                if (mode != 1) {
                    EXPECT_EQ(key.itemAt(0)->kind(), MMathObject::kindExpression);
                }
                if (mode == 2) {
                    EXPECT_EQ(*key.itemAt(1)->payload<CString>(), CString(" ;  "));
                }
                if (mode != 0) {
                    const int kind = key.itemAt(key.count() - 1)->kind();
                    EXPECT_TRUE(kind == MMathObject::kindSolutionSet || kind == MMathObject::kindText);
                }
            }
        }
    }
}

// A monomial quotient that can always be simplified has the sole excluded
// value 0; its wrong excluded values are single nonzero integers of -10..10.
TEST_F(SimplifyRationalExp, MonomialQuotientsExcludeOnlyZero)
{
    dialog->values[G::optDirectionsMode] = G::modeExcludedValues;
    dialog->values[G::optComplexity] = 0;
    dialog->values[G::optMultipleChoice] = 1;
    for (int seed = 0; seed < 20; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        for (int i = 0; i < q->numChoices; ++i) {
            const MMathList& list = q->choiceList(i);
            ASSERT_EQ(list.count(), 1);
            ASSERT_EQ(list.itemAt(0)->kind(), MMathObject::kindSolutionSet);
            const MSolutionSet& s = *list.itemAt(0)->payload<MSolutionSet>();
            ASSERT_EQ(s.count(), 1);
            double v = 99;
            ASSERT_TRUE(evaluate(*s.solutionAt(0), &v, 0, 0.0));
            if (i == q->correctChoice())
                EXPECT_EQ(v, 0.0);
            else
                EXPECT_TRUE(v != 0 && v >= -10 && v <= 10 && v == int(v)) << v;
        }
    }
}

// The largest numbers with many factors expand to sums such as
// (v + 2)(v - 93)(v + 93) = v^3 + 2v^2 - 8649v - 17298, whose coefficients the
// factoring leaves whole; the key must still be in lowest factored terms and
// exclude every zero of the question's denominator. The seeds drew such sums.
TEST_F(SimplifyRationalExp, LargestNumbersWithManyFactorsGiveFactoredKeys)
{
    struct Case
    {
        int cantBeSimplified;
        int seed;
    };
    const Case cases[] = {{0, 611}, {1, 193}};
    dialog->values[G::optNumberSize] = 8;
    dialog->values[G::optDirectionsMode] = G::modeBoth;
    dialog->values[G::optOppositeFactors] = 1;
    dialog->values[G::optHardFactoring] = 0;
    dialog->values[G::optComplexity] = 3;
    for (const Case& c : cases) {
        dialog->values[G::optCantBeSimplified] = c.cantBeSimplified;
        auto q = make(c.seed);
        ASSERT_TRUE(q) << c.seed;
        const MMathList& key = q->choiceList(q->correctChoice());
        ASSERT_EQ(key.itemAt(0)->kind(), MMathObject::kindExpression);
        const std::string shown = oracle::oneLine(q->body) + " -> " + oracle::oneLine(key);
        EXPECT_TRUE(onlyLinearSums(*key.itemAt(0)->payload<MExpression>())) << c.seed << ": " << shown;
        EXPECT_EQ(oracle::checkSimplifiedRational(*q, q->correctChoice()), oracle::Verdict::answers)
            << c.seed << ": " << shown;
    }
}

// Each pair of factors of the simplified form that lead with a minus sign
// drops its signs; one alone stays.
TEST_F(SimplifyRationalExp, KeyDropsTheSignsOfEachPairOfNegativeFactors)
{
    dialog->values[G::optDirectionsMode] = G::modeSimplify;
    const struct
    {
        const char* expression;
        const char* key;
    } cases[] = {
        {"(-4x + 6)/(-2x - 2)", "(2x - 3) / (x + 1)"},
        {"(-24k + 48)/(-56k + 32)", "(3 (k - 2)) / (7k - 4)"},
        {"(-33n^2 - 869n + 1540)/(-46n^2 - 1373n - 2380)", "(11 (3n - 5)) / (46n + 85)"},
        {"(2x + 2)/(-x^2 - 3x - 2)", "-2 / (x + 2)"},
        {"(x + 1)/(-x - 2)", "(x + 1) / (-x - 2)"},
    };
    for (const auto& c : cases) {
        const MMathList list = set->buildAnswer(MExpression(c.expression));
        ASSERT_EQ(list.count(), 1);
        const MExpression* key = list.itemAt(0)->payload<MExpression>();
        ASSERT_TRUE(key);
        EXPECT_EQ(std::string(key->toPlainText().constData()), c.key) << c.expression;
    }
}

// Seeded questions whose keys kept two minus signs that cancel.
TEST_F(SimplifyRationalExp, SeededKeysAreInLowestTerms)
{
    // Free response, large numbers, simplify, opposite factors, hard
    // factoring, four factors.
    dialog->values = {0, 8, 0, 1, 0, 1, 2};
    seedRandom(19630759);
    for (int n = 0; n < 20; ++n) {
        std::unique_ptr<MQuestion> made(set->makeQuestion());
        auto* q = dynamic_cast<MExpQuestion*>(made.get());
        ASSERT_TRUE(q);
        EXPECT_EQ(oracle::checkRationalLowestTerms(*q, q->correctChoice()), oracle::Verdict::answers)
            << "question " << n << ": " << q->body.plainText().constData() << " -> "
            << q->choiceList(q->correctChoice()).plainText().constData();
    }
}

} // namespace
