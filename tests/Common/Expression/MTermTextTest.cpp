// Term text: parsing, the source text written back, math text and drawing.

#include "Common/Expression/MTerm.h"

#include <chrono>
#include <string>
#include <vector>

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Printable/MMathFont.h"
#include "MTermTestSupport.h"
#include "TestPictures.h"

using namespace termtest;

namespace {

MExtent measureOf(MTerm t, const QFont& font)
{
    MExtent out;
    int position[2] = {0, 0};
    return t.render(out, nullptr, position, &font, false, false, true);
}

} // namespace

// Parsing

TEST(MTermParse, CoefficientsAndLetters)
{
    struct Case
    {
        const char* text;
        MTerm expected;
    };
    const Case cases[] = {
        {"-", MTerm(-1)},
        {"x", MTerm('x', 1)},
        {"2.5x", MTerm(MNumber(2.5, false), factor('x', 1))},
        {"4.0y", MTerm(integer(4), factor('y', 1))},
        {"-3xyy", term(integer(-3), {factor('x', 1), factor('y', 2)})},
        {"3i", MTerm(MNumber(3, true))},
        {"2.", MTerm(2)},
        {".5", MTerm(MNumber(0.5, false))},
        {"007", MTerm(7)},
    };
    for (const Case& c : cases) {
        MTerm t;
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(t.parse(c.text));
        EXPECT_EQ(t.normalState, MTerm::stateMayNotBeNormal);
        EXPECT_TRUE(t.equals(c.expected)) << t.sourceText().constData();
    }
    MTerm decimal("2.5x");
    EXPECT_EQ(decimal.coefficient().kind(), MNumber::Decimal);
    EXPECT_EQ(MTerm("4.0y").coefficient().kind(), MNumber::Integer);
    MTerm repeated;
    ASSERT_TRUE(repeated.parse("xxy"));
    EXPECT_EQ(repeated.variables.length(), 3);
}

TEST(MTermParse, Subscripts)
{
    const MTerm x1("x1");
    ASSERT_EQ(x1.variables.length(), 1);
    EXPECT_TRUE(hasIntegerSubscript(x1.variables.at(0), 1));

    const MTerm x12("2x12y");
    ASSERT_EQ(x12.variables.length(), 2);
    EXPECT_TRUE(hasIntegerSubscript(x12.variables.at(0), 12));
    EXPECT_EQ(x12.variables.at(1).letter, 'y');

    const MTerm an("a_[n]");
    ASSERT_EQ(an.variables.length(), 1);
    const MMathObject* sub = an.variables.at(0).subscript.get();
    ASSERT_NE(sub, nullptr);
    ASSERT_EQ(sub->kind(), MMathObject::kindExpression);
    EXPECT_TRUE(sub->expression()->term.equals(MTerm('n', 1)));

    // A bracketed subscript is a whole expression, read by the math-text parser.
    const MTerm anPlusOne("a_[n+1]");
    ASSERT_EQ(anPlusOne.variables.length(), 1);
    ASSERT_NE(anPlusOne.variables.at(0).subscript, nullptr);
    EXPECT_EQ(anPlusOne.variables.at(0).subscript->expression()->kind, MExpression::kindSum);
    EXPECT_TRUE(MTerm("a_[sin(x)]").variables.at(0).subscript != nullptr);

    const MTerm tmax("T_\"max\"");
    ASSERT_EQ(tmax.variables.length(), 1);
    ASSERT_NE(tmax.variables.at(0).subscript, nullptr);
    ASSERT_EQ(tmax.variables.at(0).subscript->kind(), MMathObject::kindText);
    EXPECT_EQ(*tmax.variables.at(0).subscript->text(), "max");

    // An underscore before another character takes the rest of the factor.
    const MTerm xn("x_n");
    ASSERT_EQ(xn.variables.length(), 1);
    EXPECT_TRUE(xn.variables.at(0).subscript->expression()->term.equals(MTerm('n', 1)));
}

TEST(MTermParse, SymbolNamesComeBeforeLetters)
{
    struct Case
    {
        const char* text;
        MTerm expected;
    };
    const Case cases[] = {
        {"pi", MTerm(symbolPi, 1, 1)},
        {"PI", MTerm(symbolPi, 1, 1)},
        {"Theta", MTerm(symbolTheta, 1, 1)},
        {"xi", MTerm(symbolXi, 1, 1)},
        {"3nu", MTerm(symbolNu, 1, 3)},
        {"raisedellipsis", MTerm(symbolRaisedEllipsis, 1, 1)},
        {"BOX", MTerm(symbolBox, 1, 1)},
        {"pix", MTerm(MNumber(1, true), false, "px")},
        {"xiy", MTerm(MNumber(1, true), false, "xy")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(MTerm(c.text).equals(c.expected)) << MTerm(c.text).sourceText().constData();
    }
    const MTerm pi2("pi2");
    ASSERT_EQ(pi2.variables.length(), 1);
    EXPECT_EQ(pi2.variables.at(0).letter, symbolPi);
    EXPECT_TRUE(hasIntegerSubscript(pi2.variables.at(0), 2));

    MVariableFactor found;
    int length = 0;
    EXPECT_TRUE(MTerm::matchSymbolName("CAPDELTAx", found, length));
    EXPECT_EQ(found.letter, symbolCapitalDelta);
    EXPECT_EQ(length, 8);
    EXPECT_FALSE(MTerm::matchSymbolName("q", found, length));
}

TEST(MTermParse, MalformedTextFailsAndGivesZero)
{
    const std::string overflowSubscript = "x99999999999";
    const char* const texts[] = {
        "",        "2 x", "x_[n",  "x_[]",  "x_[",
        "T_\"max", "x_",  "x+y",   "2..5",  ".",
        "-.",      "--x", "x)",    "2/",    "x//y",
        "x*",      "*x",  "PI+x",  "x\x01", "x\xC2\xB0",
        "3/4",     "x y", "x_[)]", "x_*y",  overflowSubscript.c_str(),
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        MTerm t(integer(5), factor('q', 1));
        EXPECT_FALSE(t.parse(text));
        EXPECT_TRUE(t.isConstant(0));
        EXPECT_EQ(t.normalState, MTerm::stateNormal);
        EXPECT_TRUE(MTerm(text).isConstant(0));
    }
    EXPECT_FALSE(MTerm().parse(nullptr));
}

TEST(MTermParse, HugeAndDeepTextIsRefusedQuickly)
{
    const auto start = std::chrono::steady_clock::now();

    const std::string digits(400, '9');
    EXPECT_TRUE(MTerm(digits.c_str()).isConstant(0)); // beyond the double range

    const std::string tooLong(MTerm::maxParseLength + 1, 'x');
    EXPECT_TRUE(MTerm(tooLong.c_str()).isConstant(0));

    std::string nested;
    for (int k = 0; k < 200; ++k)
        nested += "a_[";
    nested += "b";
    nested += std::string(200, ']');
    EXPECT_TRUE(MTerm(nested.c_str()).isConstant(0));

    std::string underscores;
    for (int k = 0; k < 1000; ++k)
        underscores += "x_";
    underscores += "y";
    EXPECT_TRUE(MTerm(underscores.c_str()).isConstant(0));

    // The longest accepted text still parses and normalises.
    std::string alternating;
    while (static_cast<int>(alternating.size()) < MTerm::maxParseLength)
        alternating += "xy";
    MTerm longest(alternating.c_str());
    longest.normalise();
    EXPECT_EQ(longest.exponentOfLetter('x'), MTerm::maxParseLength / 2);

    const std::string shallow = "a_[a_[a_[b]]]";
    EXPECT_EQ(MTerm(shallow.c_str()).variables.length(), 1);

    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_LT(std::chrono::duration_cast<std::chrono::seconds>(elapsed).count(), 10);
}

// Source text: what the writer gives, the parser reads back.

TEST(MTermSourceText, WrittenForms)
{
    struct Case
    {
        MTerm t;
        const char* text;
    };
    const Case cases[] = {
        {MTerm(integer(-1), factor('x', 2)), "-xx"},
        {MTerm(fraction(3, 4), factor(symbolTheta, 1)), "3/4THETA"},
        {term(integer(1), {factor(symbolPi, 1), factor('x', 1)}), "PI*x"},
        {MTerm(1), "1"},
        {MTerm(-1), "-1"},
        {MTerm(MNumber(1, true)), "i"},
        {MTerm(integer(2), factor('x', -1)), "2/x"},
        {MTerm(integer(1), factor('x', -1)), "1/x"},
        {term(integer(-1), {factor('x', -2), factor('y', 1)}), "-y/xx"},
        {MTerm(integer(1), factor(symbolPi, -2)), "1/PI/PI"},
        {MTerm(integer(3), subscripted('x', -1, 1)), "3/x1"},
        {term(integer(1), {factor('x', 0)}), "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.t.sourceText(), c.text);
}

TEST(MTermSourceText, NegativePowersReadBackAsThemselves)
{
    const MTerm terms[] = {
        MTerm(integer(2), factor('x', -1)),
        term(integer(-3), {factor('x', 2), factor('y', -1)}),
        term(integer(1), {factor(symbolPi, 1), factor('x', -1)}),
        term(integer(1), {factor('x', -1), factor(symbolPi, 1)}),
        term(integer(1), {subscripted('x', 1, 1), factor('y', -2)}),
        term(MNumber(2.5, false), {factor(symbolTheta, -1), factor('x', 1)}),
        term(MNumber(1, true), {factor('x', -1)}),
        term(integer(7), {factor('i', -1)}),
        term(integer(-1), {factor('x', -3), subscripted('y', -1, 2), factor(symbolPhi, -1)}),
        term(integer(4), {MVariableFactor('T', -1, new MMathObject(CString("max"))), factor('z', 1)}),
    };
    for (const MTerm& t : terms) {
        const CString text = t.sourceText();
        SCOPED_TRACE(text.constData());
        MTerm back;
        ASSERT_TRUE(back.parse(text.constData()));
        EXPECT_TRUE(back.equals(t));
    }
}

TEST(MTermSourceText, PositiveTermsReadBackToo)
{
    const MTerm terms[] = {
        MTerm(integer(-1), factor('x', 2)),
        term(integer(2), {factor('x', 1), factor(symbolPi, 2), factor('y', 1)}),
        term(integer(5), {subscripted('x', 1, 10), subscripted('x', 1, 2)}),
        MTerm(MNumber(-0.25, false)),
        MTerm(MNumber(-1, true), factor('x', 1)),
    };
    for (const MTerm& t : terms) {
        const CString text = t.sourceText();
        SCOPED_TRACE(text.constData());
        EXPECT_TRUE(MTerm(text.constData()).equals(t));
    }
}

// Math text

TEST(MTermWriteMath, CoefficientAndVariables)
{
    const MTerm minusX(integer(-1), factor('x', 1));
    EXPECT_EQ(minusX.writeMath(0, false, false), "-x");
    EXPECT_EQ(minusX.mathText(1), "-x");
    EXPECT_EQ(minusX.writeMath(0, true, false), "x");
    EXPECT_EQ(MTerm('x', 1).writeMath(0, false, false), "x");
    EXPECT_EQ(MTerm(integer(2), factor('x', 2)).writeMath(1, false, false), "2 x^2");
    EXPECT_EQ(MTerm(integer(2), factor('x', 2)).writeMath(0, false, false), "2x^2");
    EXPECT_EQ(MTerm(integer(30), factor(symbolDegrees, 1)).writeMath(0, false, false), "30\xC2\xB0");
    EXPECT_EQ(MTerm(integer(1), factor(symbolDegrees, 1)).writeMath(0, false, false), "1\xC2\xB0");
    EXPECT_EQ(MTerm(integer(3), factor(symbolPi, 1)).writeMath(0, false, false), "3\\pi");
    EXPECT_EQ(MTerm(integer(1), factor(symbolPi, 1)).mathText(0), "\\pi");
    EXPECT_EQ(MTerm(1).writeMath(0, false, true), "");
    EXPECT_EQ(MTerm(7).mathText(0), "7");
}

TEST(MTermWriteMath, CountsAndFlatness)
{
    EXPECT_EQ(MTerm(integer(1), factor('x', 1)).digitCount(), 0);
    EXPECT_EQ(MTerm(integer(-1), factor('x', 1)).digitCount(), 0);
    EXPECT_EQ(MTerm(MNumber(1, true)).digitCount(), 0);
    EXPECT_EQ(MTerm(1).digitCount(), 1);
    EXPECT_EQ(MTerm(integer(123), factor('x', 1)).digitCount(), 3);
    EXPECT_EQ(MTerm(MNumber(2.125, false), factor('x', 1)).decimalPlaces(), 3);
    EXPECT_TRUE(MTerm(integer(2), factor('x', 1)).isFlat());
    EXPECT_FALSE(MTerm(integer(2), factor('x', 2)).isFlat());
    EXPECT_TRUE(MTerm(integer(2), factor('x', 1)).canWriteMath(1));
}

// Drawing

TEST(MTermRender, CoefficientRules)
{
    const QFont& font = defaultMathFont();
    MVariableList x;
    x.append(factor('x', 1));
    int position[2] = {0, 0};
    MExtent out;
    const MExtent xOnly = x.render(out, nullptr, position, &font, true);
    MExtent minus;
    drawOrMeasureText(&minus, nullptr, symbolFont(font, QFont::StyleNormal), symbolCharacter(12), position,
                      true);
    MNumber one(1, false);
    const MExtent digitOne = one.render(out, nullptr, position, &font, false, false, true);

    EXPECT_EQ(measureOf(MTerm(integer(-1), factor('x', 1)), font), minus + xOnly);
    EXPECT_EQ(measureOf(MTerm('x', 1), font).width(), xOnly.width());
    EXPECT_EQ(measureOf(MTerm(1), font).width(), digitOne.width());
    EXPECT_GT(measureOf(MTerm(integer(2), factor('x', 1)), font).width(), xOnly.width());
    EXPECT_GT(measureOf(MTerm(integer(1), factor(symbolDegrees, 1)), font).width(), digitOne.width());

    MTerm minusX(integer(-1), factor('x', 1));
    MExtent omitted;
    minusX.render(omitted, nullptr, position, &font, true, false, true);
    EXPECT_EQ(omitted.width(), xOnly.width());
}

TEST(MTermRender, MeasuringUsesTheCacheUntilInvalidated)
{
    const QFont& font = defaultMathFont();
    MTerm t(integer(3), factor('x', 2));
    const MExtent first = measureOf(t, font);
    MExtent out;
    int position[2] = {0, 0};
    t.render(out, nullptr, position, &font, false, false, true);
    EXPECT_EQ(t.layoutValid, 1);
    t.layoutCache = MExtent(1, 2, 0);
    EXPECT_EQ(t.render(out, nullptr, position, &font, false, false, true), MExtent(1, 2, 0));
    t.invalidateLayout();
    EXPECT_EQ(t.render(out, nullptr, position, &font, false, false, true), first);
    t.setCoefficient(integer(30));
    EXPECT_EQ(t.layoutValid, 0);
    EXPECT_GT(t.measure(nullptr).width(), first.width());
}

TEST(MTermRender, DrawsOnAPageAndAdvances)
{
    QImage image(900, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0, 1.0);
    QFont font = defaultMathFont();
    int position[2] = {150, -1800};
    const MTerm terms[] = {
        MTerm(integer(-1), factor('x', 1)),
        MTerm(integer(3), factor('x', 2)),
        term(integer(2), {factor(symbolPi, 1), factor(symbolTheta, 1)}),
        term(fraction(-5, 2), {subscripted('y', 1, 1)}),
        MTerm(MNumber(4.5, true), factor('t', 1)),
    };
    for (MTerm t : terms) {
        const int before = position[0];
        MExtent out;
        const MExtent measured = t.measure(&painter);
        t.invalidateLayout();
        t.render(out, &painter, position, &font, false, false, false);
        EXPECT_EQ(position[0] - before, measured.width());
        position[0] += 600;
    }
    painter.end();
    const QString path = testPicturePath("plethic-mterm-render.png");
    EXPECT_TRUE(image.save(path));
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(inked, 200);
}
