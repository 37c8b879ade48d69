// Continuous relations and the expression intervals behind their domain and
// range: the two renderings, the extent computation, the dialog rules and
// the promises about the drawn curves.

#include <algorithm>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MShape.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/RelationsAndFunctions/MExpressionInterval.h"
#include "Topics/RelationsAndFunctions/MRelationsAndFunctionsContinuous.h"
#include "Topics/TopicTestSupport.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MRelationsAndFunctionsContinuousZtGenerator, oracle::checkDrawnRelation);
PLETHIC_ANSWER_ORACLE(MRelationsContinuousDomainRangeZtGenerator, oracle::checkDrawnRelation);
PLETHIC_ANSWER_ORACLE(MRelationsContinuousVLTZtGenerator, oracle::checkDrawnRelation);

namespace {

using G = MRelationsAndFunctionsContinuousZtGenerator;
using O = MRelationsAndFunctionsContinuousZtOptions;
using I = MExpressionInterval;

CString inequalityText(const I& interval, const char* letter = "x")
{
    MMathObject item;
    interval.toInequality(item, MExpression(letter));
    return item.plainText();
}

TEST(ExpressionInterval, InequalityForms)
{
    struct Case
    {
        I interval;
        int kind;
    } cases[] = {
        {I(I::minusInfinity(), I::plusInfinity(), false, false), 508},
        {I(MExpression(3), MExpression(3), true, true), 208},
        {I(I::minusInfinity(), MExpression(4), false, true), 308},
        {I(MExpression(-2), I::plusInfinity(), true, false), 308},
        {I(MExpression(-2), MExpression(5), true, false), 808},
    };
    for (const Case& c : cases) {
        MMathObject item;
        c.interval.toInequality(item, MExpression("x"));
        EXPECT_EQ(item.kind(), c.kind) << item.plainText().constData();
    }
    EXPECT_EQ(inequalityText(cases[0].interval), CString("All real numbers"));
}

TEST(ExpressionInterval, IntervalNotationBrackets)
{
    const struct
    {
        bool low, high;
        int style;
    } cases[] = {{true, true, 9}, {true, false, 10}, {false, true, 11}, {false, false, 1}};
    for (const auto& c : cases) {
        const MVerticalList list = I(MExpression(-1), MExpression(6), c.low, c.high).toIntervalNotation();
        EXPECT_EQ(list.bracketStyle(), c.style);
        EXPECT_EQ(list.lineCount(), 1);
    }
    // A single point is the set of one element.
    const MVerticalList point = I(MExpression(2), MExpression(2), true, true).toIntervalNotation();
    ASSERT_EQ(point.lineCount(), 1);
    EXPECT_EQ(point.lineAt(0)->itemAt(0)->kind(), 408);
}

TEST(ExpressionInterval, ExtentOfCurves)
{
    for (int seed = 0; seed < 30; ++seed) {
        seedRandom(static_cast<unsigned int>(seed));
        I domain;
        I range;
        // A non-constant line unbounded both ways: all reals both ways.
        computeDomainAndRange(MExpression("2x+1"), domain, range, 2, false);
        EXPECT_TRUE(I::isMinusInfinity(domain.low) && I::isPlusInfinity(domain.high));
        EXPECT_TRUE(I::isMinusInfinity(range.low) && I::isPlusInfinity(range.high));
        // A constant: the single value.
        computeDomainAndRange(MExpression(3), domain, range, 2, false);
        EXPECT_EQ(range.low, MExpression(3));
        EXPECT_EQ(range.high, MExpression(3));
        // An upward parabola unbounded one way: closed at its vertex value.
        computeDomainAndRange(MExpression("(1/8)(x-1)^2-3"), domain, range, 1, false);
        EXPECT_EQ(range.low, MExpression(-3)) << seed;
        EXPECT_TRUE(range.lowIncluded);
        EXPECT_TRUE(I::isPlusInfinity(range.high));
        // A restricted line: finite ends, included with the variable's ends.
        computeDomainAndRange(MExpression("x-1"), domain, range, 0, false);
        EXPECT_FALSE(I::isMinusInfinity(domain.low) || I::isPlusInfinity(domain.high));
        EXPECT_EQ(range.lowIncluded, domain.lowIncluded);
        EXPECT_EQ(range.highIncluded, domain.highIncluded);
        // A slope of 1/3 has whole end values only at multiples of 3.
        computeDomainAndRange(MExpression("(1/3)x"), domain, range, 0, true);
        EXPECT_TRUE(range.low == MExpression(-6) || range.low == MExpression(-3) ||
                    range.low == MExpression(-7) || range.low == MExpression(-4) ||
                    range.low == MExpression(-5));
        EXPECT_TRUE(isIntegerConstant(domain.low));
        EXPECT_TRUE(isIntegerConstant(domain.high));
    }
}

class Continuous : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::unique_ptr<MGenerator> made = createTopic("MRelationsAndFunctionsContinuousZtGenerator");
        set.reset(static_cast<G*>(made.release()));
    }
    void TearDown() override
    {
        set.reset();
        flushDeferredDeletes();
    }
    std::unique_ptr<G> set;
};

TEST_F(Continuous, DialogRules)
{
    O& dialog = *set->options;
    auto* ellipse = dialog.findChild<QAbstractButton*>("checkBoxRelationEllipse");
    auto* interval = dialog.findChild<QAbstractButton*>("radioButtonNotationInterval");
    ASSERT_TRUE(ellipse && interval);
    dialog.setHardOptions();
    dialog.setValue(O::domainRangeExtent, 1);
    dialog.updateData(false);
    dialog.optionsChanged();
    EXPECT_FALSE(ellipse->isEnabled());
    EXPECT_FALSE(dialog.flag(O::shapeEllipse));
    EXPECT_FALSE(dialog.flag(O::shapeZigZag));
    EXPECT_TRUE(interval->isEnabled());
    for (int s = O::shapeLine; s <= O::shapeZigZag; ++s)
        dialog.setValue(s, 0);
    dialog.setValue(O::complexity, 0);
    dialog.updateData(false);
    dialog.optionsChanged();
    EXPECT_TRUE(dialog.flag(O::shapeLine));
    EXPECT_FALSE(interval->isEnabled());
}

// A working copy's complexity the dialog cannot give reads as the nearest
// one, so its question is made at once instead of given up after the time
// limit.
TEST_F(Continuous, FunctionTestAndWorkingSpace)
{
    set->options->freeResponseIndex = 0;
    const int spaces[] = {800, 1000, 1400};
    for (int complexity : {0, 1, 2, -7, 9}) {
        const int nearest = std::clamp(complexity, 0, 2);
        set->options->setValue(O::complexity, complexity);
        seedRandom(static_cast<unsigned int>(nearest + 4));
        std::unique_ptr<MQuestion> q(set->generateQuestion());
        ASSERT_TRUE(q) << complexity;
        EXPECT_EQ(q->workSpaceHeight, spaces[nearest]);
        EXPECT_EQ(q->numChoices, nearest == 0 ? 2 : 5);
    }
    // An ellipse is never a function.
    set->options->setValue(O::complexity, 0);
    set->options->setValue(O::domainRangeExtent, 0);
    for (int s = O::shapeLine; s <= O::shapeZigZag; ++s)
        set->options->setValue(s, s == O::shapeEllipse ? 1 : 0);
    for (int seed = 0; seed < 10; ++seed) {
        seedRandom(static_cast<unsigned int>(seed));
        set->body.clear();
        set->answer.clear();
        set->buildQuestion(false);
        EXPECT_EQ(set->answer.plainText(), CString("The relation is not a function."));
    }
}

TEST_F(Continuous, RestrictedCurvesShowNoArrowhead)
{
    set->options->setValue(O::complexity, 1);
    for (int extent : {0, 1}) {
        set->options->setValue(O::domainRangeExtent, extent);
        for (int seed = 0; seed < 15; ++seed) {
            seedRandom(static_cast<unsigned int>(seed));
            std::unique_ptr<MQuestion> made(set->generateQuestion());
            auto* q = static_cast<MExpQuestion*>(made.get());
            ASSERT_TRUE(q);
            const MShape* plane = q->body.singleShape();
            ASSERT_TRUE(plane);
            const auto* curve = dynamic_cast<const MShape*>(plane->findByName(CString("Curve"), true));
            const int arrows = curve ? G::countPolygons(*curve) : 0;
            EXPECT_LE(arrows, extent) << seed;
        }
    }
}

TEST_F(Continuous, NotFunctionZigZagSharesOneX)
{
    for (int s = O::shapeLine; s <= O::shapeZigZag; ++s)
        set->options->setValue(s, s == O::shapeZigZag ? 1 : 0);
    set->options->setValue(O::domainRangeExtent, 0);
    for (int seed = 0; seed < 30; ++seed) {
        seedRandom(static_cast<unsigned int>(seed));
        set->body.clear();
        set->answer.clear();
        set->buildQuestion(false);
        EXPECT_EQ(orderedPairsShareX(set->zigZagPairs, set->zigZagCount), !set->isFunction) << seed;
    }
}

TEST_F(Continuous, LooksRightOnAPage)
{
    set->options->setHardOptions();
    set->options->setValue(O::notation, 1);
    set->options->freeResponseIndex = 1;
    set->dialogToOptions();
    for (int seed = 0; seed < 4; ++seed) {
        seedRandom(static_cast<unsigned int>(seed + 40));
        MQuestion* q = set->makeQuestion();
        ASSERT_TRUE(q);
        set->questionList.addTail(q);
    }
    EXPECT_TRUE(saveQuestionPage(*set, "continuous-relations.png"));
}

} // namespace
