#include "Common/Expression/MVariableSymbols.h"

#include <cstdlib>
#include <vector>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MTerm.h"
#include "Common/Expression/MVariableList.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Expression/MMathObject.h"

namespace {

// A factor given as letter, exponent and an optional subscript: an integer
// (expression object) or a text (text object).
struct F
{
    char letter;
    int exponent;
    int number = -1;
    const char* text = nullptr;
};

MVariableFactor factor(const F& f)
{
    if (f.text)
        return MVariableFactor(f.letter, f.exponent, new MMathObject(CString(f.text)));
    if (f.number >= 0)
        return MVariableFactor(f.letter, f.exponent, new MMathObject(MExpression(f.number)));
    return MVariableFactor(f.letter, f.exponent);
}

MVariableList list(std::initializer_list<F> factors)
{
    MVariableList result;
    for (const F& f : factors)
        result.append(factor(f));
    return result;
}

} // namespace

// ---------------------------------------------------------------------------
// Symbols and texts

TEST(MVariableSymbols, TableLookups)
{
    EXPECT_TRUE(isSymbolCode(1));
    EXPECT_TRUE(isSymbolCode(31));
    EXPECT_FALSE(isSymbolCode(0));
    EXPECT_FALSE(isSymbolCode(32));
    EXPECT_FALSE(isSymbolCode('x'));
    EXPECT_EQ(symbolUpperCaseName(symbolBox), CString("BOX"));
    EXPECT_EQ(symbolUpperCaseName(symbolCapitalDelta), CString("CAPDELTA"));
    EXPECT_EQ(symbolUpperCaseName('x'), CString("?"));
    EXPECT_EQ(symbolCodeFromName("theta"), symbolTheta);
    EXPECT_EQ(symbolCodeFromName("RaisedEllipsis"), symbolRaisedEllipsis);
    EXPECT_EQ(symbolCodeFromName("thet"), 0);
    EXPECT_EQ(symbolMathText(symbolInfinity, 1), CString("oo"));
    EXPECT_EQ(symbolMathText(symbolInfinity, 0), CString("\\infty"));
    EXPECT_EQ(symbolMathText(symbolOmicron, 0), CString("o"));
    EXPECT_EQ(symbolMathText(symbolDegrees, 1), CString("\xC2\xB0"));
    // Underscores are escaped: a bare one in text mode is no valid LaTeX.
    EXPECT_EQ(symbolMathText(symbolBlank, 0), CString("\\text{\\_\\_}"));
    EXPECT_EQ(symbolMathText('q', 0), CString("q"));
    EXPECT_EQ(MVariableFactor(symbolBox, 1).glyphText(), QStringLiteral("?"));
    EXPECT_EQ(MVariableFactor(symbolBlank, 1).glyphText(), QStringLiteral("__"));
    EXPECT_EQ(MVariableFactor(symbolDegrees, 1).glyphText(), QString(QChar(0xB0)));
    EXPECT_EQ(MVariableFactor('k', 1).glyphText(), QStringLiteral("k"));
    EXPECT_EQ(MVariableFactor(symbolPi, 1).glyphText(), symbolCharacter(48));
}

TEST(MVariableTexts, MathTextOfListsInBothNotations)
{
    struct Case
    {
        MVariableList l;
        const char* latex;
        const char* ascii;
    };
    const std::vector<Case> cases = {
        {list({{'x', 2}, {'y', 1}}), "x^2y", "x^2 y"},
        {list({{'x', 12}}), "x^{12}", "x^12"},
        {list({{'x', -1}}), "x^{-1}", "x^-1"},
        {list({{'x', 0}}), "x^{0}", "x^0"},
        {list({{'x', 9}}), "x^9", "x^9"},
        {list({{symbolPi, 1}, {'x', 1}}), "\\pi x", "pi x"},
        {list({{symbolTheta, 2}, {'y', 1}}), "\\theta^2y", "theta^2 y"},
        {list({{'d', 1}, {'x', 1}}), "dx", "dx"},
        {list({{'d', 1}, {'t', 3}}), "dt^3", "dt^3"},
        {list({{'d', 2}, {'x', 1}}), "d^2x", "d^2 x"},
        {list({{'a', 1}, {'x', 1}}), "ax", "a x"},
        {list({{'n', 1, -1, "max"}}), "n_\\text{max}", "n_text(max)"},
        {list({{'x', 2}, {symbolDegrees, 1}}), "x^2\xC2\xB0", "x^2\xC2\xB0"},
        {MVariableList(), "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.l.writeMath(0), CString(c.latex)) << c.latex;
        EXPECT_EQ(c.l.writeMath(1), CString(c.ascii)) << c.ascii;
    }
}

TEST(MVariableTexts, SubscriptsTheNotationCannotHold)
{
    const MVariableFactor parenthesised('n', 1, new MMathObject(CString("(a)")));
    EXPECT_EQ(parenthesised.subscriptMathText(1), CString("ERROR"));
    EXPECT_EQ(parenthesised.subscriptMathText(0), CString("_\\text{(a)}"));
    EXPECT_FALSE(parenthesised.canWriteMath(1));
    EXPECT_TRUE(parenthesised.canWriteMath(0));
    const MVariableFactor braced('n', 1, new MMathObject(CString("{a}")));
    EXPECT_EQ(braced.subscriptMathText(0), CString("ERROR"));
    EXPECT_EQ(MVariableFactor('n', 1, new MMathObject(CString(""))).subscriptMathText(0), CString("ERROR"));
    EXPECT_EQ(MVariableFactor('n', 1, new MMathObject()).subscriptMathText(1), CString("ERROR"));
    EXPECT_FALSE(MVariableFactor('n', 1, new MMathObject()).canWriteMath(0));
    EXPECT_TRUE(list({{'x', 1}, {'y', 1, -1, "a"}}).canWriteMath(1));
    EXPECT_FALSE(list({{'x', 1}, {'y', 1, -1, "(a)"}}).canWriteMath(1));
}

TEST(MVariableTexts, SourceSyntax)
{
    struct Case
    {
        MVariableList l;
        const char* text;
    };
    const std::vector<Case> cases = {
        {list({{'x', 2}, {'y', 1, 1}}), "xxy1"},
        {list({{'y', 1, 1}, {'x', 1}}), "y1*x"},
        {list({{symbolTheta, 2}}), "THETA*THETA"},
        {list({{'x', 1}, {symbolTheta, 2}}), "x*THETA*THETA"},
        {list({{symbolPi, 1}, {'x', 1}}), "PI*x"},
        {list({{'x', 1}, {symbolPi, 1}}), "x*PI"},
        {list({{'n', 1, -1, "max"}}), "n_\"max\""},
        {list({{'x', 0}, {'y', -2}, {'z', 1}}), "z"},
        {list({{'x', 1, 12}, {'y', 1, 3}}), "x12*y3"},
        // A "*" is not doubled between two symbols or after a subscript, and a
        // symbol's subscript stays with the symbol.
        {list({{symbolPi, 1}, {symbolTheta, 1}}), "PI*THETA"},
        {list({{'x', 1, 1}, {symbolPi, 1}}), "x1*PI"},
        {list({{symbolPi, 1, 2}, {'x', 1}}), "PI2*x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.l.sourceText(), CString(c.text)) << c.text;
    EXPECT_EQ(list({{'x', 2000000000}}).sourceText().getLength(), 1000);
}

TEST(MVariableTexts, UpperCaseNamesAndFlatness)
{
    EXPECT_EQ(MVariableFactor(symbolBox, 1).upperCaseName(), CString("BOX"));
    EXPECT_EQ(MVariableFactor('v', 1).upperCaseName(), CString("v"));
    EXPECT_EQ(MVariableFactor(symbolTheta, 2, new MMathObject(CString("max"))).upperCaseName(),
              CString("THETA_max^2"));

    EXPECT_TRUE(MVariableFactor('x', 1).isFlat());
    EXPECT_FALSE(MVariableFactor('x', 2).isFlat());
    EXPECT_FALSE(MVariableFactor('x', 2, new MMathObject(CString("n"))).isFlat());
    EXPECT_TRUE(MVariableFactor('x', 1, new MMathObject(CString("n"))).isFlat());
    EXPECT_FALSE(MVariableFactor('x', 1, new MMathObject(CString("big"))).isFlat());
    EXPECT_FALSE(MVariableFactor('x', 1, new MMathObject(CString("a/b"))).isFlat());
    EXPECT_TRUE(MVariableFactor('x', 1, new MMathObject(MExpression(3))).isFlat());
    EXPECT_TRUE(MVariableFactor('x', 1, new MMathObject()).isFlat());
    EXPECT_TRUE(list({{'x', 1}, {'y', 1, 2}}).isFlat());
    EXPECT_FALSE(list({{'x', 1}, {'y', 3}}).isFlat());
}

TEST(MVariableTexts, DigitCounts)
{
    EXPECT_EQ(list({{'x', 123}, {'y', 1}}).digitCount(), 3);
    EXPECT_EQ(list({{'x', 1}}).digitCount(), 0);
    EXPECT_EQ(list({{'x', -45}}).digitCount(), integerDigitCount(-45));
    EXPECT_EQ(MVariableList().digitCount(), 0);
    EXPECT_EQ(list({{'x', 1, -1, "a"}}).decimalPlaces(), 0);
}

// ---------------------------------------------------------------------------
// Drawing

class MVariableListRender : public ::testing::Test
{
protected:
    void SetUp() override
    {
        image = QImage(600, 300, QImage::Format_ARGB32);
        image.fill(Qt::white);
        painter.begin(&image);
        setUpPainterForZoom(&painter, 0, 1.0);
    }
    void TearDown() override
    {
        if (painter.isActive())
            painter.end();
    }

    MExtent measure(MVariableList l) { return l.measure(&painter); }

    QImage image;
    QPainter painter;
};

TEST_F(MVariableListRender, MeasureAndDrawAgree)
{
    const std::vector<MVariableList> lists = {
        list({{'x', 2}}), list({{'x', 1, 10}, {'y', 2}}), list({{symbolRaisedEllipsis, 1}}),
        list({{symbolBox, 1}, {symbolTheta, 3}}), list({{'n', 1, -1, "max"}})};
    for (MVariableList l : lists) {
        int at[2] = {1000, -1000};
        MExtent measured;
        l.render(measured, &painter, at, true);
        EXPECT_EQ(at[0], 1000);
        MExtent drawn;
        l.render(drawn, &painter, at, false);
        EXPECT_EQ(measured, drawn);
        EXPECT_EQ(at[0], 1000 + drawn.width());
        EXPECT_GT(drawn.width(), 0);
    }
    MExtent none;
    int at[2] = {0, 0};
    EXPECT_EQ(MVariableList().render(none, &painter, at, false), MExtent(0, 0, 0));
    EXPECT_EQ(at[0], 0);
}

TEST_F(MVariableListRender, HeightsComeFromThePlusSign)
{
    const MExtent x = measure(list({{'x', 1}}));
    const MExtent square = measure(list({{'x', 2}}));
    EXPECT_EQ(square.ascent(), x.ascent());
    EXPECT_EQ(square.descent(), x.descent());
    EXPECT_GT(square.width(), x.width());
    EXPECT_EQ(measure(list({{symbolBox, 1}})).height(), x.height());

    const MExtent sub = measure(list({{'x', 1, -1, "n"}}));
    EXPECT_GT(sub.descent(), x.descent());
    EXPECT_EQ(sub.ascent(), x.ascent());
}

TEST_F(MVariableListRender, ExponentBlockAfterAnotherFactorsSubscript)
{
    const int withPower = measure(list({{'x', 1, 10}, {'y', 2}})).width();
    const int without = measure(list({{'x', 1, 10}, {'y', 1}})).width();
    const int alonePower = measure(list({{'y', 2}})).width();
    const int alone = measure(list({{'y', 1}})).width();
    EXPECT_EQ(withPower - without, alonePower - alone);
}

TEST_F(MVariableListRender, DrawsInk)
{
    MVariableList l = list({{'x', 2},
                            {'y', 1, 10},
                            {symbolTheta, 3},
                            {symbolPi, 1},
                            {symbolBox, 1},
                            {symbolRaisedEllipsis, 1},
                            {'n', 1, -1, "max"}});
    int at[2] = {300, -2000};
    MExtent drawn;
    l.render(drawn, &painter, at, false);
    painter.end();
    int top = 0, bottom = 0, left = 0, right = 0;
    findImageMargins(image, &top, &bottom, &left, &right, QColor(Qt::white).rgba());
    EXPECT_LT(left + right, image.width());
    EXPECT_LT(top + bottom, image.height());
    if (const char* folder = std::getenv("PLETHIC_TEST_PICTURES"))
        image.save(QString::fromUtf8(folder) + "/variable-list.png");
}

TEST(MVariableTexts, ExpressionSubscriptsInTheSourceSyntax)
{
    const MExpression n{MTerm('n', 1)};
    const MExpression sum(MExpression::kindSum, new MExpression(n), new MExpression(1));
    const MVariableFactor plain('a', 1, new MMathObject(n));
    const MVariableFactor bracketed('a', 1, new MMathObject(sum));
    const MVariableFactor negative('a', 1, new MMathObject(MExpression(-2)));
    EXPECT_EQ(plain.subscriptSourceText(), CString("_n"));
    EXPECT_EQ(bracketed.subscriptSourceText(), "_" + MMathObject(sum).plainText());
    EXPECT_EQ(negative.subscriptSourceText(), "_" + MMathObject(MExpression(-2)).plainText());
    EXPECT_TRUE(MMathObject(sum).plainText().startsWith("["));
    EXPECT_EQ(MMathObject(sum).description(), sum.toPlainText());
}
