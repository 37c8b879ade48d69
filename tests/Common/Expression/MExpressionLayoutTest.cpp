#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionLayout.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <memory>
#include <thread>

#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "ExpressionInkCheck.h"

#include "Common/Expression/MNumber.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Printable/MMathFont.h"
#include "Common/Printable/MStretchedText.h"
#include "NotationSetting.h"

namespace {

using K = MExpression::Kind;

// Measures on an image painter in drawing units at zoom 1 and restores the
// greatest-integer preference that some tests change.
class ExpressionLayout : public ::testing::Test
{
protected:
    void SetUp() override
    {
        image.fill(Qt::white);
        painter.begin(&image);
        setUpPainterForZoom(&painter, 0, 1.0);
    }

    void TearDown() override { painter.end(); }

    MExtent measure(MExpression& node, bool bracketed = false, bool omitSign = false, bool inStacked = false,
                    const QFont* inFont = nullptr)
    {
        MExtent out;
        int at[2] = {0, 0};
        return node.renderNode(out, &painter, at, inFont ? *inFont : font, bracketed, omitSign, false, true,
                               inStacked);
    }

    // A freshly parsed tree measured once, so that no cache of another call
    // is involved.
    MExtent measureText(const char* text, bool bracketed = false, bool omitSign = false,
                        bool inStacked = false, const QFont* inFont = nullptr)
    {
        MExpression node(text);
        return measure(node, bracketed, omitSign, inStacked, inFont);
    }

    MExtent measureTerm(const char* text, bool omitSign = false, const QFont* inFont = nullptr)
    {
        MTerm t(text);
        MExtent out;
        int at[2] = {0, 0};
        return t.render(out, &painter, at, inFont ? inFont : &font, omitSign, false, true);
    }

    MExtent textExtent(const QFont& f, const QString& text)
    {
        MExtent out;
        int at[2] = {0, 0};
        return *drawOrMeasureText(&out, &painter, f, text, at, true);
    }

    int widthOf(const QFont& f, const QString& text) { return textExtent(f, text).width(); }

    QImage image{1200, 600, QImage::Format_ARGB32_Premultiplied};
    QPainter painter;
    QFont font = defaultMathFont();
    QFont sf = symbolFont(defaultMathFont(), QFont::StyleNormal);
    NotationSetting notation;
};

MExtent joined(std::initializer_list<MExtent> parts)
{
    MExtent total;
    for (const MExtent& part : parts)
        total += part;
    return total;
}

MExtent widened(MExtent extent, int width)
{
    extent.setWidth(extent.width() + width);
    return extent;
}

std::unique_ptr<MExpression> node(const char* text)
{
    return std::make_unique<MExpression>(text);
}

MExpression product(std::initializer_list<const char*> factors, int style)
{
    MExpression p;
    p.kind = K::kindProduct;
    for (const char* f : factors)
        p.childNodes.append(new MExpression(f));
    p.setDisplayStyle(style);
    return p;
}

} // namespace

TEST_F(ExpressionLayout, StretchedGlyphWidthFollowsTargetHeight)
{
    const QString open = QStringLiteral("(");
    const MExtent glyph = textExtent(font, open);
    const MExtent target(0, 1000, 300);
    int position[2] = {100, -50};

    const MExtent plain = drawStretchedText(&painter, font, open, position, target, true, true, 0, 0.0);
    EXPECT_EQ(plain, MExtent(mulDiv(glyph.width(), 82, 100), 1000, 300)) << "percent 0 keeps the glyph width";
    EXPECT_EQ(position[0], 100) << "measuring does not move";

    const int wide = glyph.width() + (1000 * glyph.width() * 15 / glyph.height()) / 100;
    const MExtent stretched = drawStretchedText(&painter, font, open, position, target, true, false, 15, 0.0);
    EXPECT_EQ(stretched.width(), mulDiv(wide, 82, 100));
    EXPECT_EQ(position[0], 100 + stretched.width()) << "drawing moves by the width";
    EXPECT_EQ(drawParenthesis(&painter, position, font, target, true, true), stretched);

    QFont symbol = font;
    symbol.setFamily(QStringLiteral("Symbol"));
    const MExtent symbolGlyph = textExtent(symbol, open);
    EXPECT_EQ(drawStretchedText(&painter, symbol, open, position, target, true, true, 0, 0.0).width(),
              mulDiv(symbolGlyph.width(), 46, 100));

    // Height times width times percent passes the int range here.
    const MExtent tall(0, 100000000, 0);
    const qint64 tallWide = glyph.width() + qint64(100000000) * glyph.width() * 15 / glyph.height() / 100;
    EXPECT_EQ(drawStretchedText(&painter, font, open, position, tall, true, true, 15, 0.0).width(),
              mulDiv(int(tallWide), 82, 100));
}

namespace {

// An expression measured and drawn on a sheet of its own, as a window page or an
// export's picture would lay it out.
struct Layout
{
    MExtent extent;
    QImage picture;
};

Layout laidOut(MExpression& e)
{
    Layout layout{MExtent(), QImage(700, 260, QImage::Format_ARGB32_Premultiplied)};
    layout.picture.fill(Qt::white);
    QPainter p(&layout.picture);
    setUpPainterForZoom(&p, 0, 2.0);
    layout.extent = e.measure(&p);
    int position[2] = {100, -2000};
    MExtent drawn;
    e.render(drawn, &p, position, false);
    return layout;
}

void expectSameLayout(const Layout& got, const Layout& want, const char* text, const char* what)
{
    EXPECT_EQ(got.extent, want.extent) << text << ": " << what;
    EXPECT_TRUE(got.picture == want.picture) << text << ": " << what;
}

// Expressions whose minus signs, Greek letters and radicals come out otherwise
// with Unicode symbols.
const char* const kSymbolTexts[] = {"-3pi*theta/(x-2)", "(-b+sqrt(b^2-4*a*c))/(2*a)", "2(x-1)-theta"};

} // namespace

// While an export lays out the worksheet's trees with Unicode symbols, the
// window's layouts of them stay classic: on the window's thread the export's
// mode never applies, and the window does not take the extent an export left in
// a tree's cache.
TEST_F(ExpressionLayout, TheWindowsLayoutsStayClassicWhileAnExportLaysOut)
{
    for (const char* text : kSymbolTexts) {
        MExpression freshClassic(text);
        MExpression freshUnicode(text);
        const Layout classic = laidOut(freshClassic);
        Layout unicode;
        {
            const MUnicodeSymbolsScope symbols;
            unicode = laidOut(freshUnicode);
        }
        ASSERT_NE(classic.extent, unicode.extent) << text;

        MExpression shared(text);
        {
            const MUnicodeSymbolsScope symbols;
            expectSameLayout(laidOut(shared), unicode, text, "the export first");
        }
        expectSameLayout(laidOut(shared), classic, text, "the window after the export");
        {
            const MUnicodeSymbolsScope symbols;
            laidOut(shared);
        }
        expectSameLayout(laidOut(shared), classic, text, "the window after another export");

        // The export on a thread of its own, the window on this one, at once.
        std::atomic<bool> exporting{true};
        int exportMismatches = 0;
        std::thread exporter([&] {
            const MUnicodeSymbolsScope symbols;
            for (int i = 0; i < 40; ++i) {
                MExpression e(text);
                const Layout made = laidOut(e);
                exportMismatches += made.extent == unicode.extent && made.picture == unicode.picture ? 0 : 1;
            }
            exporting = false;
        });
        int windowLayouts = 0;
        int windowMismatches = 0;
        while (exporting || windowLayouts == 0) {
            MExpression e(text);
            const Layout made = laidOut(e);
            windowMismatches += made.extent == classic.extent && made.picture == classic.picture ? 0 : 1;
            ++windowLayouts;
        }
        exporter.join();
        EXPECT_EQ(exportMismatches, 0) << text;
        EXPECT_EQ(windowMismatches, 0) << text << " in " << windowLayouts << " window layouts";
    }
}

TEST_F(ExpressionLayout, CacheHoldsTheFirstExtentUntilTheTreeChanges)
{
    MExpression sum("x+1");
    const MExtent first = measure(sum);
    EXPECT_EQ(sum.layoutValid, 1);
    sum.child(1)->term = MTerm(1000);
    EXPECT_EQ(measure(sum), first) << "a change that does not invalidate keeps the old extent";
    sum.invalidateLayout();
    EXPECT_GT(measure(sum).width(), first.width());

    MExpression bracketed("x+1");
    const MExtent withBrackets = measure(bracketed, true);
    EXPECT_EQ(bracketed.layoutValid, 0) << "a bracketed layout is not cached";
    EXPECT_GT(withBrackets.width(), measure(bracketed).width());
    EXPECT_EQ(bracketed.layoutValid, 1);

    MExpression quotient("x/2");
    const MExtent stacked = measure(quotient);
    quotient.setDisplayStyle(MExpression::styleDivisionSign);
    const MExtent inlined = measure(quotient);
    EXPECT_NE(inlined, stacked) << "a display-style change clears the cache";
    EXPECT_LT(inlined.height(), stacked.height());
}

TEST_F(ExpressionLayout, NegativeConstantsInBracketsWhereTheStyleAsks)
{
    const MExtent three = measureTerm("-3");
    const MExtent open = drawParenthesis(&painter, nullptr, font, three, true, true);
    const MExtent close = drawParenthesis(&painter, nullptr, font, three, false, true);

    MExpression alone(-3);
    alone.setDisplayStyle(MExpression::styleNegativeBrackets);
    EXPECT_EQ(measure(alone), joined({open, three, close}));

    MExpression inFraction(-3);
    inFraction.setDisplayStyle(MExpression::styleNegativeBrackets);
    EXPECT_EQ(measure(inFraction, false, false, true), three) << "no brackets inside a fraction bar";

    MExpression sum("x-3");
    sum.setDisplayStyle(MExpression::styleNegativeBrackets);
    const MExtent expected = joined(
        {measureTerm("x"), textExtent(sf, " "), textExtent(sf, symbolCharacter(12) + " "), measureTerm("3")});
    EXPECT_EQ(measure(sum), expected) << "a later term draws the separator and its magnitude";

    MExpression imaginary("2i");
    imaginary.setDisplayStyle(MExpression::styleImaginaryBrackets);
    EXPECT_GT(measure(imaginary).width(), measureTerm("2i").width());
}

TEST_F(ExpressionLayout, SumPutsSymbolBlanksAroundEverySign)
{
    const QString blank = QStringLiteral(" ");
    const MExtent expected =
        joined({measureTerm("3x"), textExtent(sf, blank), textExtent(sf, symbolCharacter(12) + blank),
                measureTerm("2y", true), textExtent(sf, blank), textExtent(sf, symbolCharacter(11) + blank),
                measureTerm("1")});
    EXPECT_EQ(measureText("3x-2y+1"), expected);

    const int s = spaceWidth(&painter, sf);
    const MExtent afterQuotient =
        joined({measureText("x/2"), textExtent(sf, blank),
                widened(textExtent(sf, symbolCharacter(11) + blank), s / 2), measureTerm("1")});
    EXPECT_EQ(measureText("x/2+1"), afterQuotient) << "half a blank more after a quotient";
}

TEST_F(ExpressionLayout, StackedFractionGeometry)
{
    const MExtent n = measureText("x+1", false, false, true);
    const MExtent d = measureText("3", false, false, true);
    const int up = numeratorRaise(&painter, font);
    const int down = denominatorDrop(&painter, font);
    const int e = mulDiv(20, fontPixelSize(font), 240);
    const MExtent expected(2 * e + std::max(n.width(), d.width()), n.height() + up + down + d.height(),
                           d.height() + down);
    EXPECT_EQ(measureText("(x+1)/3"), expected);

    // The sign of a negative numerator stands before the bar with 3/4 blank.
    const int s = spaceWidth(&painter, font);
    const MExtent x = measureTerm("x");
    const MExtent two = measureTerm("2");
    const MExtent pulled = measureText("-x/2");
    EXPECT_EQ(pulled.width(),
              widthOf(sf, symbolCharacter(12)) + 3 * s / 4 + 2 * e + std::max(x.width(), two.width()));
    EXPECT_EQ(pulled.height(), x.height() + up + down + two.height());

    MExpression inlineForm("-x/2");
    inlineForm.setDisplayStyle(MExpression::styleDivisionSign);
    const MExtent sign = textExtent(sf, symbolCharacter(18));
    EXPECT_EQ(measure(inlineForm), widened(joined({measureTerm("-x"), sign, two}), 2 * s));

    // A number's fraction is the same built-up quotient.
    MNumber half(1, 2, false, false);
    MExtent out;
    int at[2] = {0, 0};
    EXPECT_EQ(half.render(out, &painter, at, &font, false, false, true), measureText("1/2"));
    MNumber mixed(3, 2, true, false);
    EXPECT_EQ(mixed.render(out, &painter, at, &font, false, false, true),
              joined({widened(measureTerm("1"), spaceWidth(&painter, font) / 2), measureText("1/2")}));
}

TEST_F(ExpressionLayout, PowerRaisesTheExponentAboveItsBase)
{
    const QFont sc = scriptFont(font);
    const int drop = superscriptDrop(&painter, font);
    const int g = spaceWidth(&painter, sc) / 3;
    const MExtent p = measureText("2", false, false, false, &sc);

    const MExtent x = measureTerm("x");
    const MExtent xSquared = measureText("x^2");
    EXPECT_EQ(xSquared.width(), x.width() + g + p.width());
    EXPECT_EQ(xSquared.descent(), x.descent());
    EXPECT_EQ(xSquared.ascent(), x.ascent() + std::max(0, p.height() - drop));

    const MExtent base = measureText("x+1", true);
    EXPECT_EQ(measureText("(x+1)^2").width(), base.width() + g + p.width()) << "a sum base is bracketed";
}

TEST_F(ExpressionLayout, WhichPowerBasesTakeBrackets)
{
    struct Case
    {
        const char* text;
        bool brackets;
    };
    const Case cases[] = {{"x", false},      {"i", false},      {"pi", false}, {"5", false},
                          {"abs(x)", false}, {"int(x)", false}, {"2x", true},  {"-3", true},
                          {"2i", true},      {"x+1", true},     {"1/2", true}, {"sqrt(x)", true}};
    for (const Case& c : cases)
        EXPECT_EQ(needsBracketsAsBase(MExpression(c.text)), c.brackets) << c.text;
    EXPECT_TRUE(needsBracketsAsBase(MExpression(MTerm('x', 2)))) << "x² as one term";
    EXPECT_TRUE(needsBracketsAsBase(MExpression(MNumber(7, 2, true, false)))) << "a mixed number";
}

TEST_F(ExpressionLayout, RootPlacesItsIndexInTheSign)
{
    const int e = emWidth(&painter, font);
    const int e10 = e / 10;
    const MExtent five = measureTerm("5");
    const MExtent squareRoot = measureText("sqrt(5)");
    EXPECT_EQ(squareRoot,
              MExtent(e / 6 + e + five.width() + 2 * e10, five.height() + 2 * e10, five.descent()));
    EXPECT_EQ(measureText("root(2,5)"), squareRoot) << "index 2 is not drawn";

    const QFont sc = scriptFont(font);
    const MExtent x = measureTerm("x");
    const int h = x.height() + 2 * e10;
    const int anchorX = 15 * e / 20;
    const int anchorY = 8 * h / 20;
    const auto rootWidth = [&](const MExtent& index) {
        return std::max(0, index.width() - anchorX) + e / 6 + e + x.width() + 2 * e10;
    };
    const MExtent three = measureText("3", false, false, false, &sc);
    ASSERT_LT(three.width(), anchorX);
    EXPECT_EQ(measureText("root(3,x)"), MExtent(rootWidth(three), h, x.descent()))
        << "a narrow index tucks in";

    const MExtent wide = measureText("123", false, false, false, &sc);
    ASSERT_GT(wide.width(), anchorX);
    EXPECT_EQ(measureText("root(123,x)").width(), rootWidth(wide)) << "a wide index shifts the sign";

    const MExtent tall = measureText("1/2", false, false, false, &sc);
    ASSERT_GT(tall.height(), h - anchorY);
    EXPECT_EQ(measureText("root(1/2,x)").height(), h + tall.height() - (h - anchorY));
}

TEST_F(ExpressionLayout, BarsAndGreatestIntegerBrackets)
{
    const int px = fontPixelSize(font);
    const MExtent a = measureText("x-3");
    MExtent bars = a;
    bars.grow(4 * mulDiv(50, px, 240) + 2 * mulDiv(12, px, 240), 2 * mulDiv(10, px, 240),
              mulDiv(10, px, 240));
    EXPECT_EQ(measureText("abs(x-3)"), bars);
    EXPECT_EQ(measureText("norm(x-3)"), bars);

    const int k = 2 * spaceWidth(&painter, font) / 3;
    MExtent target = a;
    target.grow(0, 2 * k, k);
    const QString open = QStringLiteral("[");
    const QString close = QStringLiteral("]");

    notation.set(&MNotation::greatIntStyle, 1);
    const MExtent single =
        joined({drawStretchedText(&painter, font, open, nullptr, target, true, true, 15, 0.0), target,
                drawStretchedText(&painter, font, close, nullptr, target, true, true, 15, 0.0)});
    EXPECT_EQ(measureText("int(x-3)"), single);

    notation.set(&MNotation::greatIntStyle, 2);
    const int w0 = drawStretchedText(&painter, font, open, nullptr, target, true, true, 0, 0.0).width();
    const int w1 = drawStretchedText(&painter, font, close, nullptr, target, true, true, 0, 0.0).width();
    EXPECT_EQ(measureText("int(x-3)"), MExtent(2 * w0 - 3 * w0 / 5 + a.width() + 2 * w1 - 3 * w1 / 5,
                                               target.height(), target.descent()));

    notation.set(&MNotation::greatIntStyle, 3);
    MExtent floor = target;
    floor.grow(2 * (mulDiv(50, px, 240) + mulDiv(12, px, 240) + 2 * mulDiv(20, px, 240)),
               2 * mulDiv(10, px, 240), mulDiv(10, px, 240));
    EXPECT_EQ(measureText("int(x-3)"), floor);

    const MExtent bang = textExtent(scaledFont(font, 11, 10), QStringLiteral("!"));
    EXPECT_EQ(measureText("factorial(n)"), joined({measureTerm("n"), bang}));
    EXPECT_EQ(measureText("factorial(n+1)"), joined({measureText("n+1", true), bang}));
}

TEST_F(ExpressionLayout, InvalidAndDamagedNodesDrawIllegalExpression)
{
    const MExtent illegal = textExtent(font, QStringLiteral("Illegal Expression"));
    MExpression invalid;
    invalid.kind = K::kindInvalid;
    EXPECT_EQ(measure(invalid), illegal);

    // Trees read from a damaged file: children or payloads missing.
    const int kinds[] = {K::kindQuotient,        K::kindPower,     K::kindRoot,   K::kindAbsoluteValue,
                         K::kindGreatestInteger, K::kindFactorial, K::kindMatrix, K::kindUnparsedBracket};
    for (int kind : kinds) {
        MExpression damaged(kind, kind == K::kindQuotient ? new MExpression(1) : nullptr, nullptr);
        EXPECT_EQ(measure(damaged), illegal) << "kind " << kind;
        int position[2] = {0, 0};
        MExtent out;
        damaged.renderNode(out, &painter, position, font, false, false, false, false, false);
        EXPECT_EQ(position[0], illegal.width()) << "kind " << kind;
    }
}

TEST_F(ExpressionLayout, ProductSignsAndBrackets)
{
    const MExtent two = measureTerm("2");
    const MExtent sumInBrackets = measureText("x+1", true);
    EXPECT_EQ(measure(*node("2(x+1)")), joined({two, sumInBrackets}));

    const auto signed_ = [&](int code) { return textExtent(sf, " " + symbolCharacter(code) + " "); };
    MExpression xTimesTwo = product({"x", "2"}, MExpression::styleDot);
    EXPECT_EQ(measure(xTimesTwo), joined({measureTerm("x"), signed_(16), two}));
    MExpression crossed = product({"x", "2"}, MExpression::styleTimes);
    EXPECT_EQ(measure(crossed), joined({measureTerm("x"), signed_(17), two}));
    MExpression twoX = product({"2", "x"}, MExpression::styleDot);
    EXPECT_EQ(measure(twoX), joined({two, measureTerm("x")}));

    MExtent out;
    int at[2] = {0, 0};
    MExtent minus;
    MTerm(-1).render(minus, &painter, at, &font, false, true, true);
    EXPECT_EQ(measureText("-(x+1)"), joined({minus, sumInBrackets})) << "a leading -1 is a bare minus";
    MExpression bracketedUnit("-(x+1)");
    bracketedUnit.setDisplayStyle(MExpression::styleNegativeBrackets);
    MExpression bracketedOne(-1);
    bracketedOne.setDisplayStyle(MExpression::styleNegativeBrackets);
    EXPECT_EQ(measure(bracketedUnit), joined({measure(bracketedOne), sumInBrackets})) << "(-1)(x + 1)";

    const int s = spaceWidth(&painter, font);
    MExpression minusHalf = product({"-1", "1/2"}, MExpression::styleDot);
    EXPECT_EQ(measure(minusHalf), joined({widened(minus, 3 * s / 4), measureText("1/2")}));

    MExpression juxtaposed = product({"2", "3"}, MExpression::styleNoSign);
    EXPECT_EQ(measure(juxtaposed), joined({measureText("2", true), measureText("3", true)}));
    MExpression leadingOne = product({"1", "x"}, MExpression::styleNoSign);
    EXPECT_EQ(measure(leadingOne), measureTerm("x")) << "a leading 1 is not drawn";
    MExpression powers = product({"x^2", "(x+1)^2"}, MExpression::styleNoSign);
    EXPECT_EQ(measure(powers), joined({measureText("x^2", true), measureText("(x+1)^2")}))
        << "every factor is bracketed once";

    MExpression unknownStyle = product({"2", "x"}, MExpression::styleDot);
    unknownStyle.multiplicationSign = 150;
    int position[2] = {40, 0};
    EXPECT_EQ(unknownStyle.renderNode(out, &painter, position, font, false, false, false, false, false),
              MExtent());
    EXPECT_EQ(position[0], 40);
}

TEST_F(ExpressionLayout, ProductInsideASumLeavesItsSignToTheSum)
{
    MExpression sum("y-(x+1)");
    ASSERT_EQ(sum.kind, K::kindSum);
    ASSERT_EQ(sum.child(1)->kind, K::kindProduct);
    const QString blank = QStringLiteral(" ");
    EXPECT_EQ(measure(sum), joined({measureTerm("y"), textExtent(sf, blank),
                                    textExtent(sf, symbolCharacter(12) + blank), measureText("x+1", true)}));

    MExpression juxtaposed("y-x^2");
    ASSERT_EQ(juxtaposed.child(1)->kind, K::kindProduct);
    juxtaposed.setDisplayStyle(MExpression::styleNoSign);
    EXPECT_EQ(measure(juxtaposed), joined({measureTerm("y"), textExtent(sf, blank),
                                           textExtent(sf, symbolCharacter(12) + blank), measureText("x^2")}))
        << "style 203 drops the -1 and does not bracket the second factor";
}

namespace {

const char* const kSampleTexts[] = {
    "(x^2-1)/(x+3)",   "(-b+sqrt(b^2-4*a*c))/(2*a)",
    "root(3,8*x^3*y)", "(2/3)^2",
    "abs(x-3)",        "int(x+1/2)",
    "2(x+1)(x-1)",     "-(x+1)",
    "3x-2y+1",         "-x/2",
    "x/2+1/3",         "factorial(n+1)",
    "norm(x)",         "x^(1/2)",
    "root(123,x)",
};

} // namespace

// Also at a pixel size whose bar pen width is odd (5 units at 100), where
// halving the pen width loses a unit on every side of a bar.
TEST_F(ExpressionLayout, MeasureThenDrawGivesTheSameExtent)
{
    QFont small = font;
    small.setPixelSize(100);
    for (const QFont* f : {&font, &small}) {
        for (int style : {1, 2, 3}) {
            notation.set(&MNotation::greatIntStyle, style);
            for (const char* text : kSampleTexts) {
                for (int division : {MExpression::styleFractionBar, MExpression::styleDivisionSign}) {
                    MExpression measured(text);
                    MExpression drawn(text);
                    measured.setDisplayStyle(division);
                    drawn.setDisplayStyle(division);
                    int position[2] = {300, -2000};
                    MExtent out;
                    const MExtent extent =
                        measured.renderNode(out, &painter, position, *f, false, false, false, true, false);
                    EXPECT_EQ(position[0], 300) << text;
                    EXPECT_EQ(
                        drawn.renderNode(out, &painter, position, *f, false, false, false, false, false),
                        extent)
                        << text;
                    EXPECT_EQ(position[0], 300 + extent.width())
                        << text << " style " << style << " size " << f->pixelSize();
                }
            }
        }
    }
}

// The ink of a drawing stays inside its extent's box (with a small allowance
// for glyphs that reach past their advance), so nothing is drawn on the wrong
// side of a baseline or a fraction bar.
TEST_F(ExpressionLayout, InkStaysInsideTheExtent)
{
    for (const char* text : kSampleTexts) {
        expectInkInsideExtent(text, 800, 500, 1000, 3000);
    }
}

namespace {

void drawSampleSheet(const QString& name)
{
    QImage sheet(2400, 2200, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    setUpPainterForZoom(&p, 0, 4.0);
    int y = -600;
    int x = 150;
    NotationSetting notation;
    std::vector<SheetSample> samples;
    const auto drawNext = [&](MExpression& e) {
        MExtent out;
        int position[2] = {x, y};
        const MExtent extent = e.render(out, &p, position, false);
        samples.push_back({e.toPlainText().constData(), x, y, extent});
        y -= extent.height() + 180;
        if (y < -7000) {
            y = -600;
            x += 3400;
        }
    };
    notation.set(&MNotation::greatIntStyle, 3);
    for (const char* text : kSampleTexts) {
        MExpression e(text);
        drawNext(e);
    }
    for (int style : {1, 2}) {
        notation.set(&MNotation::greatIntStyle, style);
        MExpression e("int(x+1/2)");
        drawNext(e);
    }
    const struct
    {
        const char* text;
        int style;
    } styled[] = {{"2x^2*3x^4", MExpression::styleNoSign},
                  {"-x/(x+1)", MExpression::styleDivisionSign},
                  {"x*2*y", MExpression::styleTimes},
                  {"-3+2i", MExpression::styleNegativeBrackets}};
    for (const auto& row : styled) {
        MExpression e(row.text);
        e.setDisplayStyle(row.style);
        e.setDisplayStyle(MExpression::styleImaginaryBrackets);
        drawNext(e);
    }
    p.end();
    expectSamplesInkedOnTheSheet(sheet, 4.0, samples);
    EXPECT_TRUE(sheet.save(testPicturePath(name)));
}

} // namespace

// Sheets of sample layouts, with the Symbol-font code points and with the
// Unicode characters: every sample draws inside its box on the sheet. The
// sheets are left for a look (TestPictures.h).
TEST_F(ExpressionLayout, SampleSheetPictures)
{
    drawSampleSheet(QStringLiteral("expression-layout.png"));
    const MUnicodeSymbolsScope unicode;
    drawSampleSheet(QStringLiteral("expression-layout-unicode.png"));
}
