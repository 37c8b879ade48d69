#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionLayout.h"
#include "Common/Expression/MExpressionNotation.h"
#include "Common/Expression/MExpressionBuilders.h"

#include <algorithm>
#include <string>

#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>

#include <gtest/gtest.h>

#include "ExpressionInkCheck.h"

#include "Common/Expression/MNumber.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Expression/MFancyText.h"
#include "Common/Printable/MMathFont.h"
#include "Common/Printable/MStretchedText.h"
#include "NotationSetting.h"

namespace {

using K = MExpression::Kind;

// Measures on an image painter in drawing units at zoom 1 and restores the
// notation preferences that some tests change.
class FunctionLayout : public ::testing::Test
{
protected:
    void SetUp() override
    {
        image.fill(Qt::white);
        painter.begin(&image);
        setUpPainterForZoom(&painter, 0, 1.0);
    }

    void TearDown() override { painter.end(); }

    MExtent measure(MExpression& node, bool bracketed = false, const QFont* inFont = nullptr)
    {
        MExtent out;
        int at[2] = {0, 0};
        return node.renderNode(out, &painter, at, inFont ? *inFont : font, bracketed, false, false, true,
                               false);
    }

    // A freshly parsed tree, so that no cache of another call is involved.
    MExtent measureText(const char* text, bool bracketed = false, const QFont* inFont = nullptr)
    {
        MExpression node(text);
        return measure(node, bracketed, inFont);
    }

    MExtent textExtent(const QFont& f, const QString& text)
    {
        MExtent out;
        int at[2] = {0, 0};
        return *drawOrMeasureText(&out, &painter, f, text, at, true);
    }

    // The exponent placed on a base of the given extent, as the trig layout does.
    MExtent withSuperscript(MExtent base, const char* exponent, bool bracketed = false)
    {
        MExpression e(exponent);
        int at[2] = {0, 0};
        return renderSuperscript(e, &painter, at, font, base, bracketed, true);
    }

    QImage image{1200, 600, QImage::Format_ARGB32_Premultiplied};
    QPainter painter;
    QFont font = defaultMathFont();
    NotationSetting notation;
};

MExtent sideBySide(std::initializer_list<MExtent> parts)
{
    MExtent total;
    for (const MExtent& part : parts)
        total += part;
    return total;
}

MExtent wider(MExtent extent, int width)
{
    extent.setWidth(extent.width() + width);
    return extent;
}

MExtent spanning(int width, int ascent, int descent)
{
    return MExtent(width, ascent + descent, descent);
}

} // namespace

TEST_F(FunctionLayout, LogarithmShowsItsBaseUnlessItIsTenOrE)
{
    const QFont sc = scriptFont(font);
    const QFont uf = uprightFont(font);
    const int g = xWidth(&painter, sc);
    const int hh = halfLetterHeight(&painter, uf);
    const MExtent log = textExtent(uf, QStringLiteral("log"));
    const MExtent x = measureText("x");
    const auto plain = [&](const MExtent& name, const MExtent& argument) {
        return spanning(name.width() + 2 * g + argument.width(), std::max(argument.ascent(), name.ascent()),
                        std::max(argument.descent(), name.descent()));
    };
    EXPECT_EQ(measureText("log(10,x)"), plain(log, x)) << "common logarithm: no base, a gap of 2 g";
    EXPECT_EQ(measureText("ln(x)"), plain(textExtent(uf, QStringLiteral("ln")), x));

    const MExtent two = measureText("2", false, &sc);
    const int drop = std::max(0, two.height() - hh);
    const MExtent sum = measureText("x+1", true);
    EXPECT_EQ(measureText("log(2,x+1)"),
              spanning(log.width() + 3 * g + two.width() + sum.width(), std::max(sum.ascent(), log.ascent()),
                       std::max(sum.descent(), log.descent() + drop)))
        << "base 2 as a subscript, a sum argument in brackets";
    EXPECT_EQ(measureText("log(2,2x)").width(), log.width() + 3 * g + two.width() + measureText("2x").width())
        << "a term argument takes no brackets";
}

TEST_F(FunctionLayout, TrigFunctionsDrawTheirNameAndArgument)
{
    const int s = spaceWidth(&painter, font);
    const struct
    {
        const char* text;
        const char* name;
        const char* argument;
        bool bracketed;
    } cases[] = {
        {"sin(x)", "sin", "x", false},
        {"cos(x+1)", "cos", "x+1", true},
        {"tan(sin(x))", "tan", "sin(x)", true},
        {"sec(x/2)", "sec", "x/2", false},
        {"csc(x^2)", "csc", "x^2", false},
        {"cot(ln(x))", "cot", "ln(x)", false},
        {"sin(arcsin(x))", "sin", "arcsin(x)", false},
    };
    for (const auto& c : cases) {
        const MExtent name = textExtent(font, QString::fromLatin1(c.name));
        EXPECT_EQ(measureText(c.text), sideBySide({wider(name, s), measureText(c.argument, c.bracketed)}))
            << c.text;
    }
    MExpression product(
        K::kindSine, new MExpression(K::kindProduct, new MExpression("2"), new MExpression("x+1")), nullptr);
    EXPECT_GT(measure(product).width(),
              textExtent(font, QStringLiteral("sin")).width() + s + measure(*product.child(0)).width())
        << "a product argument is bracketed";
}

TEST_F(FunctionLayout, InverseFunctionsAndTrigPowersCarryAnExponent)
{
    const int s = spaceWidth(&painter, font);
    const MExtent x = measureText("x");
    const struct
    {
        const char* text;
        const char* name;
    } inverses[] = {{"arcsin(x)", "sin"}, {"arccos(x)", "cos"}, {"arctan(x)", "tan"},
                    {"arcsec(x)", "sec"}, {"arccsc(x)", "csc"}, {"arccot(x)", "cot"}};
    for (const auto& c : inverses) {
        const MExtent name = withSuperscript(textExtent(font, QString::fromLatin1(c.name)), "-1");
        EXPECT_EQ(measureText(c.text), sideBySide({wider(name, s), x})) << c.text;
    }
    const MExtent sinSquared = withSuperscript(textExtent(font, QStringLiteral("sin")), "2");
    EXPECT_EQ(measureText("sin(x)^2"), sideBySide({wider(sinSquared, s), x})) << "sin²x";

    MExtent bracketedBase = measureText("sin(x)", true);
    EXPECT_EQ(measureText("sin(x)^(1/2)"), withSuperscript(bracketedBase, "1/2"))
        << "a fractional power brackets the whole function";
}

TEST_F(FunctionLayout, LimitCentresLimOverItsApproachRow)
{
    const QFont sf = limitScriptFont(font);
    const QFont af = limitArrowFont(font);
    const QFont mf = scaledFont(symbolFont(sf, QFont::StyleNormal), 9, 12);
    const int s = spaceWidth(&painter, font);
    const MExtent lim = textExtent(font, QStringLiteral("lim"));
    const MExtent v = measureText("x", false, &sf);
    const MExtent a = measureText("0", false, &sf);
    const MExtent arrow = textExtent(af, symbolCharacter(77));
    const auto expected = [&](const MExtent& body, const MExtent& mark) {
        const int row = v.width() + arrow.width() + a.width() + mark.width() + 3 * (s / 4);
        const int head = std::max(lim.width(), row);
        return spanning(head + mark.width() + s + body.width(), std::max(body.ascent(), lim.ascent()),
                        std::max(body.descent(), lim.descent() + std::max(a.height(), v.height()) - s));
    };
    const MExtent plus = textExtent(mf, symbolCharacter(11));
    EXPECT_EQ(measureText("lim(x,0,1/x,1)"), expected(measureText("1/x"), plus)) << "from the right";
    EXPECT_EQ(measureText("lim(x,0,1/x,-1)"),
              expected(measureText("1/x"), textExtent(mf, symbolCharacter(12))))
        << "from the left";
    EXPECT_EQ(measureText("lim(x,0,x+1)"), expected(measureText("x+1", true), MExtent()))
        << "two-sided; a sum body in brackets";
    EXPECT_EQ(measureText("lim(x,0,2x)"), expected(measureText("2x"), MExtent()));

    MExpression inlineQuotient("lim(x,0,1/x)");
    inlineQuotient.setDisplayStyle(MExpression::styleDivisionSign);
    MExpression quotient("1/x");
    quotient.setDisplayStyle(MExpression::styleDivisionSign);
    EXPECT_EQ(measure(inlineQuotient), expected(measure(quotient, true), MExtent()))
        << "a quotient with the division sign in brackets";
}

TEST_F(FunctionLayout, LimitWithMissingPartsDrawsARedWarning)
{
    MExpression broken(K::kindLimit, new MExpression("x"), new MExpression("0"));
    MFancyText warning(CString("Invalid Limit"), font);
    MExtent expected;
    int at[2] = {0, 0};
    warning.render(expected, &painter, at, true);
    EXPECT_EQ(measure(broken), expected);

    image.fill(Qt::white);
    int position[2] = {100, -300};
    MExtent out;
    broken.invalidateLayout();
    broken.renderNode(out, &painter, position, font, false, false, false, false, false);
    bool red = false;
    for (int y = 0; y < image.height() && !red; ++y) {
        for (int x = 0; x < image.width() && !red; ++x) {
            const QColor c = image.pixelColor(x, y);
            red = c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    }
    EXPECT_TRUE(red);
}

TEST_F(FunctionLayout, CompositionPutsARingBetweenItsFunctions)
{
    const int s = spaceWidth(&painter, symbolFont(font, QFont::StyleNormal));
    const MExtent blank = textExtent(font, QStringLiteral(" "));
    const MExtent ring = wider(sideBySide({blank, blank}), s);
    EXPECT_EQ(measureText("compose(f,g)"), sideBySide({measureText("f"), ring, measureText("g")}));
    EXPECT_EQ(measureText("compose(f,x^2,x+1)"),
              sideBySide({measureText("f"), ring, measureText("x^2"), ring, measureText("x+1", true)}))
        << "a power of a letter stays bare, a sum is bracketed";
    EXPECT_EQ(measureText("compose(lagrange(1,f),g)"),
              sideBySide({measureText("lagrange(1,f)"), ring, measureText("g")}));
}

TEST_F(FunctionLayout, LagrangeDerivativeDrawsPrimesOrABracketedOrder)
{
    const QFont italic = italicFont(font);
    const int drop = superscriptDrop(&painter, font);
    const int h = spaceWidth(&painter, scriptFont(font)) / 2;
    const MExtent f = measureText("f");
    for (int n = 1; n <= 3; ++n) {
        const MExtent primes = textExtent(italic, QString(n, QLatin1Char('\'')));
        const int raise = f.ascent() - 8 * primes.ascent() / 20 - drop;
        MExtent expected = wider(f, primes.width() + h);
        expected.setAscent(std::max(f.ascent(), raise + primes.ascent()));
        CString text;
        text.format("lagrange(%d,f)", n);
        EXPECT_EQ(measureText(text.constData()), expected) << n;
    }
    EXPECT_EQ(measureText("lagrange(4,f)"), withSuperscript(f, "4", true)) << "f with a bracketed 4";
    EXPECT_EQ(measureText("lagrange(n,f)"), withSuperscript(f, "n", true));
    EXPECT_EQ(measureText("lagrange(1,f,3)"), measureText("lagrange(1,f)")) << "the point is not drawn";
    EXPECT_EQ(measureText("lagrange(4,x+1)"), withSuperscript(measureText("x+1", true), "4", true));

    MExpression lonely(K::kindLagrangeDerivative, new MExpression("2"), nullptr);
    EXPECT_EQ(measure(lonely), MExtent());
}

TEST_F(FunctionLayout, LeibnizDerivativeMergesSimpleParts)
{
    const int up = numeratorRaise(&painter, font);
    const int down = denominatorDrop(&painter, font);
    const auto fraction = [&](const MExtent& r, const MExtent& S) {
        return MExtent(std::max(r.width(), S.width()) + 48, r.height() + up + down + S.height(),
                       S.height() + down);
    };
    const auto merged = [&](char letter, int dPower, int letterPower) {
        MTerm t('d', dPower);
        t.variables.append(MVariableFactor(letter, letterPower));
        MExpression e(t);
        return measure(e);
    };
    EXPECT_EQ(measureText("leibniz(2,y,x)"), fraction(merged('y', 2, 1), merged('x', 1, 2))) << "d²y/dx²";
    EXPECT_EQ(measureText("leibniz(1,y,x)"), fraction(merged('y', 1, 1), merged('x', 1, 1))) << "dy/dx";
    EXPECT_EQ(measureText("leibniz(n,y,x)"), fraction(sideBySide({measureText("d^n"), measureText("y")}),
                                                      sideBySide({measureText("d"), measureText("x^n")})))
        << "an order that is no number is written as powers";

    const int s = spaceWidth(&painter, font);
    EXPECT_EQ(
        measureText("leibniz(2,x^2+1,x)"),
        wider(sideBySide({fraction(measureText("d^2"), merged('x', 1, 2)), measureText("x^2+1", true)}), s))
        << "d²/dx² followed by a blank and (x² + 1)";
    EXPECT_EQ(measureText("leibniz(1,sin(x),x)"),
              wider(sideBySide({fraction(measureText("d"), merged('x', 1, 1)), measureText("sin(x)")}), s))
        << "a trig function follows without brackets";

    MExpression lonely(K::kindLeibnizDerivative, new MExpression("2"), new MExpression("y"));
    EXPECT_EQ(measure(lonely), MExtent());
}

TEST_F(FunctionLayout, PermutationsAndCombinationsInBothNotations)
{
    const QFont italic = italicFont(font);
    const QFont sc = scriptFont(font);
    const MExtent five = measureText("5");
    const MExtent three = measureText("3");

    notation.set(&MNotation::combinatoricsStyle, 1);
    const MExtent joint = sideBySide({five, three});
    const MExtent open = drawParenthesis(&painter, nullptr, font, joint, true, true);
    const MExtent close = drawParenthesis(&painter, nullptr, font, joint, false, true);
    for (const char* letter : {"P", "C"}) {
        const MExtent expected = sideBySide({textExtent(italic, QString::fromLatin1(letter)), open, five,
                                             textExtent(font, QStringLiteral(", ")), three, close});
        EXPECT_EQ(measureText(letter[0] == 'P' ? "perm(5,3)" : "comb(5,3)"), expected) << letter;
    }

    notation.set(&MNotation::combinatoricsStyle, 0);
    const MExtent a = measureText("5", false, &sc);
    const MExtent b = measureText("3", false, &sc);
    for (const char* letter : {"P", "C"}) {
        const MExtent m = textExtent(italic, QString::fromLatin1(letter));
        const int drop = 3 * m.descent() / 2;
        const int after = letter[0] == 'P' ? 0 : m.descent() / 4;
        const int descent = std::max(a.height(), b.height()) - drop;
        const MExtent expected(a.width() + m.descent() / 4 + m.width() + after + b.width(),
                               m.ascent() + descent, descent);
        EXPECT_EQ(measureText(letter[0] == 'P' ? "perm(5,3)" : "comb(5,3)"), expected) << letter;
    }
}

// Nodes read from a damaged file may lack children their kind needs.
TEST_F(FunctionLayout, FunctionNodesWithoutTheirArgumentsDrawIllegalExpression)
{
    const MExtent illegal = textExtent(font, QStringLiteral("Illegal Expression"));
    for (int kind :
         {int(K::kindSine), int(K::kindArccotangent), int(K::kindComposition), int(K::kindPermutations)}) {
        MExpression empty(kind, nullptr, nullptr);
        EXPECT_EQ(measure(empty), illegal) << kind;
    }
    MExpression halfLog(K::kindLogarithm, new MExpression(2), nullptr);
    EXPECT_EQ(measure(halfLog), illegal);
    MExpression halfCombination(K::kindCombinations, new MExpression(5), nullptr);
    EXPECT_EQ(measure(halfCombination), illegal);
}

namespace {

const char* const kSampleTexts[] = {
    "log(10,x)",
    "ln(x)",
    "log(2,x+1)",
    "log(b,x^2)",
    "sin(x)",
    "arcsin(x)",
    "sin(x)^2",
    "cos(x+1)",
    "sin(x)^(1/2)",
    "tan(x/2)",
    "lim(x,0,1/x,1)",
    "lim(x,0,x+1)",
    "lim(h,0,(x+h)^2/h,-1)",
    "compose(f,g,x+1)",
    "lagrange(2,f)",
    "lagrange(4,f,0)",
    "lagrange(1,x+1)",
    "leibniz(2,y,x)",
    "leibniz(2,x^2+1,x)",
    "leibniz(n,y,t)",
    "perm(n,r)",
    "comb(10+k,3)",
    "2sin(x)cos(x)",
    "log(3,x)+log(3,y)",
};

} // namespace

// Also at a pixel size where the integer parts of the font metrics truncate
// differently, and in both notations of permutations and combinations.
TEST_F(FunctionLayout, MeasureThenDrawGivesTheSameExtent)
{
    QFont small = font;
    small.setPixelSize(100);
    for (const QFont* f : {&font, &small}) {
        for (int style : {0, 1}) {
            notation.set(&MNotation::combinatoricsStyle, style);
            for (const char* text : kSampleTexts) {
                MExpression measured(text);
                MExpression drawn(text);
                int position[2] = {300, -2000};
                MExtent out;
                const MExtent extent =
                    measured.renderNode(out, &painter, position, *f, false, false, false, true, false);
                EXPECT_EQ(position[0], 300) << text;
                EXPECT_GT(extent.width(), 0) << text;
                EXPECT_EQ(drawn.renderNode(out, &painter, position, *f, false, false, false, false, false),
                          extent)
                    << text;
                EXPECT_EQ(position[0], 300 + extent.width()) << text << " size " << f->pixelSize();
            }
        }
    }
}

// The ink stays inside the extent's box (with a small allowance for glyphs
// that reach past their advance).
TEST_F(FunctionLayout, InkStaysInsideTheExtent)
{
    for (int style : {0, 1}) {
        notation.set(&MNotation::combinatoricsStyle, style);
        for (const char* text : kSampleTexts) {
            expectInkInsideExtent(text, 900, 500, 1000, 3000);
        }
    }
}

TEST(FunctionNotation, SidesOfALimit)
{
    const struct
    {
        const char* text;
        bool left, right, twoSided;
    } cases[] = {{"lim(x,0,f)", false, false, true},
                 {"lim(x,0,f,-1)", true, false, false},
                 {"lim(x,0,f,1)", false, true, false},
                 {"lim(x,0,f,2)", false, false, true}};
    for (const auto& c : cases) {
        const MExpression limit(c.text);
        ASSERT_EQ(limit.kind, K::kindLimit) << c.text;
        EXPECT_EQ(isLeftLimit(limit), c.left) << c.text;
        EXPECT_EQ(isRightLimit(limit), c.right) << c.text;
        EXPECT_EQ(isTwoSidedLimit(limit), c.twoSided) << c.text;
    }
    MExpression five("lim(x,0,f,1)");
    five.childNodes.append(new MExpression(1));
    EXPECT_FALSE(isLeftLimit(five) || isRightLimit(five) || isTwoSidedLimit(five)) << "five children";
    const MExpression notALimit("sin(x)");
    EXPECT_FALSE(isTwoSidedLimit(notALimit));
}

TEST(FunctionNotation, TrigKindsAndTheirInverses)
{
    const struct
    {
        int direct, inverse, index;
        const char* name;
    } rows[] = {
        {K::kindSine, K::kindArcsine, 0, "sin"},       {K::kindCosine, K::kindArccosine, 1, "cos"},
        {K::kindTangent, K::kindArctangent, 2, "tan"}, {K::kindCosecant, K::kindArccosecant, 3, "csc"},
        {K::kindSecant, K::kindArcsecant, 4, "sec"},   {K::kindCotangent, K::kindArccotangent, 5, "cot"}};
    const MExpression any;
    for (const auto& r : rows) {
        EXPECT_EQ(inverseFunctionKind(any, r.direct), r.inverse);
        EXPECT_EQ(inverseFunctionKind(any, r.inverse), r.direct);
        EXPECT_EQ(trigFunctionIndex(r.direct), r.index);
        EXPECT_EQ(trigFunctionIndex(r.inverse), r.index);
        EXPECT_TRUE(isTrigKind(any, r.direct));
        EXPECT_FALSE(isTrigKind(any, r.inverse));
    }
    EXPECT_EQ(inverseFunctionKind(any, K::kindLogarithm), 0);
    EXPECT_EQ(trigFunctionIndex(K::kindLimit), -1);
    const MExpression sine("sin(x)");
    EXPECT_TRUE(isTrigKind(sine));
    EXPECT_EQ(inverseFunctionKind(sine), K::kindArcsine) << "0 stands for the node's own kind";
    EXPECT_FALSE(isTrigKind(MExpression("arcsin(x)")));
}

TEST(FunctionNotation, LimitFontsAndRingPen)
{
    const QFont base = defaultMathFont();
    EXPECT_EQ(limitScriptFont(base).pixelSize(), 144);
    EXPECT_EQ(limitScriptFont(base).family(), base.family());
    EXPECT_EQ(limitArrowFont(base).pixelSize(), 120);
    EXPECT_EQ(limitArrowFont(base).family(), symbolFont(base, QFont::StyleNormal).family());
    QFont odd = base;
    odd.setPixelSize(239);
    EXPECT_EQ(limitScriptFont(odd).pixelSize(), 143) << "integer division";

    const QPen pen = thinRingPen(base, Qt::blue);
    EXPECT_EQ(pen.width(), 10);
    EXPECT_EQ(pen.color(), QColor(Qt::blue));
    EXPECT_EQ(pen.capStyle(), Qt::FlatCap);
    EXPECT_EQ(pen.joinStyle(), Qt::MiterJoin);
    EXPECT_EQ(thinRingPen(odd, Qt::black).width(), 9);
}

TEST(FunctionNotation, DerivativeBuilders)
{
    const MExpression f("x^2");
    MExpression out;
    makeLagrangeDerivative(out, f, MExpression::constZero(), 2);
    ASSERT_EQ(out.kind, K::kindLagrangeDerivative);
    ASSERT_EQ(out.childCount(), 2) << "a point 0 is left out";
    EXPECT_TRUE(*out.child(0) == MExpression(2));
    EXPECT_TRUE(*out.child(1) == f);
    EXPECT_EQ(out.simplifyState, MExpression::stateMaySimplify);
    EXPECT_EQ(out.layoutValid, 0);

    makeLagrangeDerivative(out, f, MExpression(3), MExpression("n"));
    ASSERT_EQ(out.childCount(), 3);
    EXPECT_TRUE(*out.child(0) == MExpression("n"));
    EXPECT_TRUE(*out.child(2) == MExpression(3));

    // The result may replace one of its own parts.
    MExpression g("sin(x)");
    makeLeibnizDerivative(g, g, MExpression("x"), 1);
    ASSERT_EQ(g.kind, K::kindLeibnizDerivative);
    ASSERT_EQ(g.childCount(), 3);
    EXPECT_TRUE(*g.child(0) == MExpression::constOne());
    EXPECT_TRUE(*g.child(1) == MExpression("sin(x)"));
    EXPECT_TRUE(*g.child(2) == MExpression("x"));
}

// The texts depend on the writer of expression math text; until the writer
// gives text for numbers these cases cannot be checked.
TEST(FunctionNotation, PermutationMathText)
{
    if (MExpression(5).mathText(0).isEmpty())
        GTEST_SKIP() << "expressions do not write math text yet";
    NotationSetting notation(&MNotation::combinatoricsStyle, 0);
    const MExpression perm("perm(5,3)");
    EXPECT_EQ(permutationOrCombinationMathText(perm, 0, 'P'), CString("{_5P_3}"));
    EXPECT_EQ(permutationOrCombinationMathText(perm, 1, 'P'), CString("{::}_5P_3"));
    EXPECT_TRUE(permutationOrCombinationMathText(MExpression("perm(10+k,3)"), 0, 'P').startsWith("{_{"));
    notation.set(&MNotation::combinatoricsStyle, 1);
    EXPECT_EQ(permutationOrCombinationMathText(MExpression("comb(5,2)"), 1, 'C'), CString("C(5,2)"));
}

namespace {

void drawFunctionSheet(const QString& name)
{
    QImage sheet(2600, 2400, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    setUpPainterForZoom(&p, 0, 4.0);
    int y = -500;
    int x = 150;
    NotationSetting notation;
    std::vector<SheetSample> samples;
    const auto drawNext = [&](MExpression& e) {
        MExtent out;
        int position[2] = {x, y};
        MExtent extent;
        e.render(extent, &p, position, true);
        position[1] -= extent.ascent();
        samples.push_back({e.toPlainText().constData(), x, position[1], extent});
        e.render(out, &p, position, false);
        y -= extent.height() + 160;
        if (y < -7600) {
            y = -500;
            x += 3600;
        }
    };
    for (int style : {0, 1}) {
        notation.set(&MNotation::combinatoricsStyle, style);
        for (const char* text : kSampleTexts) {
            if (style == 1 && std::string(text).rfind("perm", 0) != 0 &&
                std::string(text).rfind("comb", 0) != 0)
                continue;
            MExpression e(text);
            drawNext(e);
        }
    }
    p.end();
    expectSamplesInkedOnTheSheet(sheet, 4.0, samples);
    EXPECT_TRUE(sheet.save(testPicturePath(name)));
}

} // namespace

// Sheets of sample layouts, with the Symbol-font code points and with the
// Unicode characters: every sample draws inside its box on the sheet. The
// sheets are left for a look (TestPictures.h).
TEST_F(FunctionLayout, SampleSheetPictures)
{
    drawFunctionSheet(QStringLiteral("function-layout.png"));
    const MUnicodeSymbolsScope unicode;
    drawFunctionSheet(QStringLiteral("function-layout-unicode.png"));
}
