#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionBuilders.h"
#include "Common/Expression/MExpressionLayout.h"
#include "Common/Expression/MExpressionQuery.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QVector>

#include <gtest/gtest.h>

#include "Common/Expression/MNumber.h"
#include "Common/Expression/MTerm.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MExtent.h"
#include "Common/Printable/MMathFont.h"
#include "TestPictures.h"

TEST(ExpressionLayoutRules, MultiplicationSignRulesInOrder)
{
    struct Case
    {
        const char* a;
        const char* b;
        int index;
        bool unit;
        bool sign;
    };
    const Case cases[] = {
        {"2", "x", 0, false, false},                // 2x
        {"x", "2", 0, false, true},                 // x · 2
        {"2", "3", 0, false, true},                 // 2 · 3
        {"3", "x^2", 0, false, false},              // 3x²
        {"3", "(x+1)^2", 0, false, false},          // a sum base wins over "term before power"
        {"x^2", "y^3", 1, false, false},            // x²y³ wins over "power before power"
        {"x^2", "2", 1, false, true},               // x² · 2
        {"x/2", "x+1", 0, false, false},            // quotient before sum
        {"x+1", "x-1", 0, false, false},            // (x + 1)(x - 1)
        {"x+1", "2", 0, false, true},               // (x + 1) · 2
        {"x+1", "x", 0, false, false},              // (x + 1)x
        {"sin(x)", "cos(x)", 0, false, false},      // sin x cos x
        {"sin(x)^(1/2)", "sin(x)", 0, false, true}, // rule 13 before 14
        {"sin(x)^(1/2)", "cos(x)^(1/3)", 0, false, false},
        {"sin(x)^2", "cos(x)^3", 0, false, false},
        {"log(10,x)", "log(10,y)", 0, false, true}, // log x · log y
        {"-1", "x/2", 0, true, false},              // a bare minus before a fraction
        {"2", "x/2", 0, false, true},
        {"x/2", "i", 0, false, false},
        {"x/2", "x", 0, false, true},
        {"1/2", "x", 0, false, false},
        {"1/2", "sqrt(x)", 0, false, false},
        {"2", "sqrt(x)", 0, false, false},
        {"sqrt(x)", "sqrt(y)", 0, false, true},
        {"abs(x)", "abs(y)", 0, false, true},
        {"int(x)", "x", 0, false, true},
        {"factorial(3)", "factorial(4)", 0, false, false},
        {"2", "factorial(3)", 0, false, true},
        {"2", "i", 0, false, true},
    };
    for (const Case& c : cases) {
        const MExpression a(c.a);
        const MExpression b(c.b);
        EXPECT_EQ(needsMultiplicationSign(a, b, c.index, c.unit), c.sign) << c.a << " then " << c.b;
    }

    MExpression imaginary("2i");
    imaginary.setDisplayStyle(MExpression::styleImaginaryBrackets);
    EXPECT_FALSE(needsMultiplicationSign(MExpression("3"), imaginary, 0, false)) << "3(2i)";
    EXPECT_TRUE(needsMultiplicationSign(MExpression("3"), imaginary, 1, false));

    MExpression rootProduct("2*sqrt(x)");
    rootProduct.setDisplayStyle(MExpression::styleDot);
    ASSERT_EQ(rootProduct.kind, MExpression::kindProduct);
    EXPECT_TRUE(needsMultiplicationSign(rootProduct, MExpression("sqrt(y)"), 0, false));
}

TEST(ExpressionLayoutRules, FactorBracketsByStyle)
{
    struct Case
    {
        const char* factor;
        bool isFirst;
        int style;
        bool brackets;
    };
    const Case cases[] = {
        {"x+1", false, MExpression::styleDot, true},
        {"x", false, MExpression::styleDot, false},
        {"x^2", false, MExpression::styleTimes, false},
        {"x/2", true, MExpression::styleDot, false},
        {"2", true, MExpression::styleNoSign, true},
        {"x^2", false, MExpression::styleNoSign, true},
        {"(x+1)^2", false, MExpression::styleNoSign, false},
        {"sin(x)^2", false, MExpression::styleNoSign, true},
        {"x+1", false, 150, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(factorNeedsBrackets(MExpression(c.factor), c.isFirst, false, c.style), c.brackets)
            << c.factor << " style " << c.style;

    MExpression negativeHalf("-1/2");
    negativeHalf.setDisplayStyle(MExpression::styleNegativeBrackets);
    ASSERT_TRUE(isSignedNumericFraction(negativeHalf));
    EXPECT_TRUE(factorNeedsBrackets(negativeHalf, false, false, MExpression::styleDot));
    EXPECT_FALSE(factorNeedsBrackets(negativeHalf, true, true, MExpression::styleDot))
        << "the sum has drawn its sign";
    EXPECT_TRUE(isSignOmittedFirstFactor(negativeHalf, true, true));
    EXPECT_FALSE(isSignOmittedFirstFactor(MExpression("x+1"), true, true));
}

namespace {

// The expression drawn at zoom 2, left under the name for a look.
QImage drawnAtZoomTwo(MExpression& e, const QString& png)
{
    QImage canvas(900, 200, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter p(&canvas);
        setUpPainterForZoom(&p, 0, 2.0);
        MExtent out;
        int position[2] = {100, -800};
        e.render(out, &p, position, false);
    }
    canvas.save(png);
    return canvas;
}

// The blank columns between the ink runs of an expression drawn at zoom 2.
QVector<int> gapsOf(MExpression& e, const QString& png)
{
    const QImage canvas = drawnAtZoomTwo(e, png);
    QVector<int> gaps;
    int blank = -1;
    for (int x = 0; x < canvas.width(); ++x) {
        bool dark = false;
        for (int y = 0; y < canvas.height() && !dark; ++y)
            dark = qGray(canvas.pixel(x, y)) < 140;
        if (dark) {
            if (blank > 0)
                gaps << blank;
            blank = 0;
        } else if (blank >= 0) {
            ++blank;
        }
    }
    return gaps;
}

} // namespace

// A mixed number before brackets shows the multiplication: 3 2/3 × (x + 1)
// cannot be read as 3 + 2/3 (x + 1).
TEST(ExpressionLayoutRules, AMixedNumberBeforeBracketsShowsTheSign)
{
    const MExpression mixed(MTerm(MNumber(11, 3, true, false)));
    ASSERT_EQ(mixed.term.coefficient().kind(), MNumber::Mixed);
    EXPECT_TRUE(needsMultiplicationSign(mixed, MExpression("x+1"), 0, false));
    EXPECT_TRUE(needsMultiplicationSign(mixed, MExpression("5/2"), 0, false));
    EXPECT_FALSE(needsMultiplicationSign(MExpression("2/3"), MExpression("x+1"), 0, false))
        << "a plain fraction before brackets keeps the juxtaposition";
}

// After the minus of a sum the next term stands one blank away, a division
// as much as a number: 8 − 6 ÷ 2 has even gaps around the minus.
TEST(ExpressionLayoutRules, AMinusBeforeADivisionIsOneBlank)
{
    // As the topics build a difference: 8 + (−1)(6 ÷ 2).
    MExpression division = MExpression(8) - MExpression(6) / MExpression(2);
    division.setDisplayStyleDeep(MExpression::styleDivisionSign);
    MExpression plain = MExpression(8) - MExpression(6);
    const QVector<int> withDivision = gapsOf(division, testPicturePath(QStringLiteral("minus-division.png")));
    const QVector<int> withNumber = gapsOf(plain, testPicturePath(QStringLiteral("minus-number.png")));
    ASSERT_GE(withDivision.size(), 2);
    ASSERT_GE(withNumber.size(), 2);
    EXPECT_NEAR(withDivision[1], withNumber[1], 2) << "the gap after the minus";
    EXPECT_NEAR(withDivision[1], withDivision[0], 3) << "even gaps around the minus";
}

// A sum held as a summand draws as the whole sum would: x + (-y - 6) shows
// x - y - 6, with one sign between two terms.
TEST(ExpressionLayoutRules, ASumHeldAsASummandDrawsItsOwnSign)
{
    MExpression held = MExpression("x") + MExpression("-y-6");
    ASSERT_EQ(held.childCount(), 2);
    MExpression flat("x-y-6");
    ASSERT_EQ(flat.childCount(), 3);
    EXPECT_EQ(drawnAtZoomTwo(held, testPicturePath(QStringLiteral("held-sum.png"))),
              drawnAtZoomTwo(flat, testPicturePath(QStringLiteral("flat-sum.png"))));
}

// A negative after a unit -1 keeps its brackets, as a negative number in the
// bracket style draws them: 8 - (-3), not 8 - -3.
TEST(ExpressionLayoutRules, ANegativeAfterAUnitMinusIsBracketed)
{
    MExpression subtracted = MExpression(8) - MExpression(-3);
    subtracted.setDisplayStyleDeep(MExpression::styleNoSign);
    MExpression bracketedThree(-3);
    bracketedThree.setDisplayStyle(MExpression::styleNegativeBrackets);
    MExpression expected = MExpression(8) - bracketedThree;
    expected.setDisplayStyleDeep(MExpression::styleNoSign);
    EXPECT_EQ(drawnAtZoomTwo(subtracted, testPicturePath(QStringLiteral("minus-negative.png"))),
              drawnAtZoomTwo(expected, testPicturePath(QStringLiteral("minus-bracketed-negative.png"))));
}

// A function's argument with a sign of its own is drawn in brackets, as its
// math text is written: sec(-60°) is as wide as the name of sec 60° and the
// bracketed argument, never sec -60°.
TEST(ExpressionLayoutRules, ANegativeFunctionArgumentIsBracketed)
{
    QImage canvas(10, 10, QImage::Format_RGB32);
    QPainter p(&canvas);
    setUpPainterForZoom(&p, 0, 2.0);
    const auto width = [&p](MExpression& e, bool bracketed) {
        MExtent out;
        int position[2] = {0, 0};
        return e.renderNode(out, &p, position, defaultMathFont(), bracketed, false, false, true, false)
            .width();
    };
    const char* const pairs[][2] = {{"-60", "60"}, {"-x", "x"}, {"-1/2", "1/2"}};
    for (const auto& pair : pairs) {
        const char* negative = pair[0];
        MExpression argument(negative);
        MExpression positive(pair[1]);
        MExpression ofPositive;
        makeTrig(ofPositive, 4, positive);
        MExpression ofNegative;
        makeTrig(ofNegative, 4, argument);
        MExpression logarithm;
        makeLog(logarithm, MExpression(10), argument);
        MExpression logOfPositive;
        makeLog(logOfPositive, MExpression(10), positive);
        const int bracketedArgument = width(argument, true);
        EXPECT_EQ(width(ofNegative, false),
                  width(ofPositive, false) - width(positive, false) + bracketedArgument)
            << negative;
        EXPECT_EQ(width(logarithm, false),
                  width(logOfPositive, false) - width(positive, false) + bracketedArgument)
            << negative;
    }
}
