// Layout of the payloads of expression nodes: matrices and determinants,
// summations, evaluation bars, integrals and vectors.

#include <algorithm>

#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "ExpressionInkCheck.h"

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MVariableList.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Expression/MEvaluation.h"
#include "Common/Expression/MExpVector.h"
#include "Common/Expression/MIntegral.h"
#include "Common/Expression/MMatrix.h"
#include "Common/Expression/MSummation.h"
#include "Common/Expression/MVectorVar.h"
#include "Common/Printable/MMathFont.h"
#include "Common/Printable/MStretchedText.h"
#include "NotationSetting.h"

namespace {

using K = MExpression::Kind;

class PayloadLayout : public ::testing::Test
{
protected:
    void SetUp() override
    {
        image.fill(Qt::white);
        painter.begin(&image);
        setUpPainterForZoom(&painter, 0, 1.0);
    }

    void TearDown() override { painter.end(); }

    template <class T> MExtent measurePayload(T& payload, const QFont* inFont = nullptr)
    {
        MExtent out;
        int at[2] = {0, 0};
        return payload.render(out, &painter, at, inFont, true);
    }

    MExtent measureText(const char* text, bool bracketed = false, const QFont* inFont = nullptr)
    {
        MExpression node(text);
        MExtent out;
        int at[2] = {0, 0};
        return node.renderNode(out, &painter, at, inFont ? *inFont : font, bracketed, false, false, true,
                               false);
    }

    MExtent textExtent(const QFont& f, const QString& text)
    {
        MExtent out;
        int at[2] = {0, 0};
        return *drawOrMeasureText(&out, &painter, f, text, at, true);
    }

    QImage image{1200, 600, QImage::Format_ARGB32_Premultiplied};
    QPainter painter;
    QFont font = defaultMathFont();
    NotationSetting notation;
};

} // namespace

TEST_F(PayloadLayout, MatrixCentresItsGridBetweenFences)
{
    MMatrix matrix("[[1, 22], [333, 4]]");
    ASSERT_TRUE(matrix.isValid());
    const MExtent one = measureText("1");
    const int columns = std::max(one.width(), measureText("333").width()) +
                        std::max(measureText("22").width(), measureText("4").width());
    const int gridWidth = columns + emWidth(&painter, font);
    const int gridHeight = 2 * one.height() + textHeight(font) / 5;
    const int top = 9 * mathAxisHeight(font) / 20 + gridHeight / 2;
    const int pad = textHeight(font) / 10;
    const MExtent fence(0, gridHeight + 2 * pad, gridHeight - top + pad);
    const int inner = spaceWidth(&painter, font) / 2;
    int at[2] = {0, 0};
    const int open =
        drawStretchedText(&painter, font, QStringLiteral("["), at, fence, true, true, 0, 0.0).width();
    const int close =
        drawStretchedText(&painter, font, QStringLiteral("]"), at, fence, true, true, 0, 0.0).width();
    const MExtent expected(open + gridWidth + 2 * inner + close, gridHeight + 2 * pad,
                           gridHeight - top + pad);
    EXPECT_EQ(measurePayload(matrix), expected);

    matrix.determinantFlag = 1;
    const int px = fontPixelSize(font);
    const int bar = 2 * mulDiv(30, px, 240) + mulDiv(12, px, 240);
    EXPECT_EQ(measurePayload(matrix),
              MExtent(2 * bar + gridWidth + 2 * inner, expected.height(), expected.descent()))
        << "a determinant between bars";

    MMatrix empty;
    EXPECT_EQ(measurePayload(empty), textExtent(font, QStringLiteral("Empty Matrix")));
}

// The node passes its own font on: a payload inside a larger expression
// grows with it.
TEST_F(PayloadLayout, PayloadsLayOutInTheFontOfTheirNode)
{
    QFont large = font;
    large.setPixelSize(480);
    for (const char* text : {"[[1, 2], [3, 4]]", "[sum from [i=1] to [n] of [i^2]]", "[eval [x^2] at [3]]",
                             "integral(x^2,x,0,1)", "vector(v)", "vector(1,2)", "vector(1,2,3)"}) {
        ASSERT_TRUE(MExpression::isPayloadKind(MExpression(text).kind)) << text;
        const MExtent inSmall = measureText(text, false, &font);
        const MExtent inLarge = measureText(text, false, &large);
        EXPECT_GT(inLarge.width(), inSmall.width() * 3 / 2) << text;
        EXPECT_GT(inLarge.height(), inSmall.height() * 3 / 2) << text;
    }
    MMatrix matrix("[[1, 2], [3, 4]]");
    EXPECT_EQ(measureText("[[1, 2], [3, 4]]", false, &large), measurePayload(matrix, &large));
}

TEST_F(PayloadLayout, SummationStacksItsBoundsAroundTheSign)
{
    const QFont sc = scriptFont(font);
    const QFont sigma = scaledFont(symbolFont(font, QFont::StyleNormal), 8, 5);
    const int after = spaceWidth(&painter, font) / 2;
    const int gap = spaceWidth(&painter, sc) / 4;
    const auto column = [&](const char* index, const char* lower, const char* upper) {
        const int row = measureText(index, false, &sc).width() + 2 * gap + textExtent(sc, "=").width() +
                        measureText(lower, false, &sc).width();
        return std::max(
            {textExtent(sigma, symbolCharacter(74)).width(), row, measureText(upper, false, &sc).width()});
    };
    MSummation plain("[sum from [i = 1] to [n] of [i^2]]");
    ASSERT_TRUE(plain.isComplete());
    EXPECT_EQ(measurePayload(plain).width(), column("i", "1", "n") + after + measureText("i^2").width());

    MSummation wide("[sum from [k = 0] to [n + 1000] of [2k+1]]");
    EXPECT_EQ(measurePayload(wide).width(),
              column("k", "0", "n+1000") + after + measureText("2k+1", true).width())
        << "a sum body in brackets; the widest part sets the column";
    EXPECT_GT(measurePayload(wide).ascent(), measureText("2k+1", true).ascent()) << "the bound stands above";
    EXPECT_GT(measurePayload(wide).descent(), measureText("2k+1", true).descent()) << "the index row below";

    MSummation incomplete("[sum from [i = 1] to [] of [i]]");
    EXPECT_EQ(measurePayload(incomplete), textExtent(font, QStringLiteral("Invalid Summation")));
}

TEST_F(PayloadLayout, EvaluationBarCarriesItsBounds)
{
    const QFont sc = scriptFont(font);
    const int px = fontPixelSize(font);
    const int bar = mulDiv(40, px, 240) + mulDiv(12, px, 240) + mulDiv(40, px, 240) / 2;
    MEvaluation atValue("[eval [f] at [3]]");
    ASSERT_EQ(atValue.mode, 1);
    EXPECT_EQ(measurePayload(atValue), measureText("f") + measureText("3", true))
        << "at one bound: function notation, the argument in full-size brackets";
    MEvaluation sumAtValue("[eval [x+1] at [3]]");
    EXPECT_EQ(measurePayload(sumAtValue), measureText("x+1", true) + measureText("3", true));

    MEvaluation fromTo("[evaluate [x^2+1] from [1] to [100]]");
    ASSERT_EQ(fromTo.mode, 2);
    const MExtent e = measurePayload(fromTo);
    EXPECT_EQ(e.width(), measureText("x^2+1", true).width() + bar + measureText("100", false, &sc).width())
        << "a sum in brackets; the wider bound sets the width";
    EXPECT_GT(e.ascent(), measureText("x^2+1", true).ascent());

    MEvaluation incomplete("[eval [x^2] at []]");
    EXPECT_EQ(measurePayload(incomplete), textExtent(font, QStringLiteral("Invalid Evaluation")));
}

TEST_F(PayloadLayout, IntegralShowsItsDifferentialAndBounds)
{
    const int s = spaceWidth(&painter, font);
    const auto integralOf = [](const char* integrand, const char* variable) {
        MIntegral integral;
        integral.setIntegrand(new MExpression(integrand), new MExpression(variable));
        return integral;
    };
    MIntegral indefinite = integralOf("x^2", "x");
    MIntegral bare(MExpression("x^2"));
    const MExtent withVariable = measurePayload(indefinite);
    EXPECT_EQ(withVariable.width() - measurePayload(bare).width(), s / 2 + measureText("dx").width())
        << "dx as one term after a half blank";

    MIntegral definite(MExpression("x^2"), MExpression("x"), MExpression("0"), MExpression("100"));
    EXPECT_GT(measurePayload(definite).width(), withVariable.width()) << "a wide bound beside the sign";
    EXPECT_GE(measurePayload(definite).height(), withVariable.height());

    MIntegral sum = integralOf("x+1", "x");
    EXPECT_EQ(measurePayload(sum).width() - withVariable.width(),
              measureText("x+1", true).width() - measureText("x^2").width())
        << "a sum integrand in brackets";

    MIntegral invalid;
    EXPECT_EQ(measurePayload(invalid), textExtent(font, QStringLiteral("Invalid Integral")));
}

TEST_F(PayloadLayout, VectorVariableFollowsTheVectorStyle)
{
    MVectorVar v('v');
    QFont bold = font;
    bold.setBold(true);
    MVariableList letter;
    letter.append(MVariableFactor('v', 1));
    MExtent boldLetter;
    int at[2] = {0, 0};
    letter.render(boldLetter, &painter, at, &bold, true);

    notation.set(&MNotation::vectorStyle, 0);
    EXPECT_EQ(measurePayload(v), boldLetter) << "a bold letter";

    notation.set(&MNotation::vectorStyle, 1);
    MExtent plainLetter;
    letter.render(plainLetter, &painter, at, &font, true);
    const MExtent arrowed = measurePayload(v);
    EXPECT_EQ(arrowed.width(), plainLetter.width());
    EXPECT_GE(arrowed.ascent(), 11 * fontPixelSize(font) / 20 + fontPixelSize(font) / 12);

    MVectorVar named;
    ASSERT_TRUE(named.readName(CString("AB")));
    EXPECT_EQ(measurePayload(named).width(), textExtent(italicFont(font), QStringLiteral("AB")).width());

    MVectorVar nothing;
    EXPECT_EQ(measurePayload(nothing), textExtent(font, QStringLiteral("Illegal Expression")));
}

TEST_F(PayloadLayout, VectorComponentsStandBetweenAngleBrackets)
{
    MExpVector2D v(MExpression("3"), MExpression("x+1"));
    const MExtent content = measureText("3") + textExtent(font, QStringLiteral(", ")) + measureText("x+1");
    MExtent open;
    MExtent close;
    int at[2] = {0, 0};
    drawOrMeasureAngleBracket(&open, content, true, &painter, at, font, true);
    drawOrMeasureAngleBracket(&close, content, false, &painter, at, font, true);
    EXPECT_EQ(measurePayload(v), open + content + close);

    MExpVector3D w(MExpression("1"), MExpression("2"), MExpression("3"));
    EXPECT_GT(measurePayload(w).width(), measurePayload(v).width() - measureText("x+1").width());

    MExpVector2D empty;
    EXPECT_GT(measurePayload(empty).width(), 0) << "empty brackets";
}

namespace {

const char* const kPayloadTexts[] = {
    "[[1, 2], [3, 4]]",
    "det([[a, b], [c, d]])",
    "[[x^2, 1/2, 3], [-1, sqrt(2), 0]]",
    "[sum from [i = 1] to [n] of [i^2]]",
    "[sum from [k = 0] to [10] of [2k+1]]",
    "[eval [x^2] at [3]]",
    "[eval [f] at [x-2]]",
    "[eval [g] at [1/2]]",
    "[evaluate [x^3/3+x] from [0] to [2]]",
    "integral(x^2,x,0,1)",
    "integral(sin(x),x)",
    "integral(x+1,x,a,b)",
    "vector(v)",
    "vector(AB)",
    "vector(1,2)",
    "vector(x,y,z^2)",
    "2*[[1, 2], [3, 4]]",
};

} // namespace

TEST_F(PayloadLayout, MeasureThenDrawGivesTheSameExtent)
{
    QFont small = font;
    small.setPixelSize(100);
    for (const QFont* f : {&font, &small}) {
        for (int style : {0, 1}) {
            notation.set(&MNotation::vectorStyle, style);
            for (const char* text : kPayloadTexts) {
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

// Drawing without a painter, or with one that is not painting, measures and
// moves on as drawing would.
TEST_F(PayloadLayout, DrawingWithoutAPainterKeepsThePosition)
{
    for (const char* text : kPayloadTexts) {
        MExpression measured(text);
        MExpression drawn(text);
        MExtent out;
        int position[2] = {0, 0};
        const MExtent extent =
            measured.renderNode(out, nullptr, position, font, false, false, false, true, false);
        EXPECT_EQ(drawn.renderNode(out, nullptr, position, font, false, false, false, false, false), extent)
            << text;
        EXPECT_EQ(position[0], extent.width()) << text;
    }
}

TEST_F(PayloadLayout, InkStaysInsideTheExtent)
{
    for (int style : {0, 1}) {
        notation.set(&MNotation::vectorStyle, style);
        for (const char* text : kPayloadTexts) {
            expectInkInsideExtent(text, 1000, 600, 1000, 3500);
        }
    }
}

namespace {

struct SheetRow
{
    const char* text;
    int combinatorics;
    int vectorStyle;
};

// The table of the function and calculus notation and of every payload.
const SheetRow kSheetRows[] = {
    {"log(2,x+1)", 0, 0},
    {"sin(x)^2", 0, 0},
    {"arcsin(x)", 0, 0},
    {"lim(x,0,sin(x)/x,1)", 0, 0},
    {"lim(x,2,x^2-4)", 0, 0},
    {"leibniz(2,y,x)", 0, 0},
    {"leibniz(1,x^2+1,x)", 0, 0},
    {"lagrange(2,f)", 0, 0},
    {"perm(n,r)", 0, 0},
    {"comb(n,r)", 0, 0},
    {"perm(n,r)", 1, 0},
    {"comb(n,r)", 1, 0},
    {"[[1, 2], [3, 4]]", 0, 0},
    {"det([[a, b], [c, d]])", 0, 0},
    {"[sum from [i = 1] to [n] of [i^2]]", 0, 0},
    {"[evaluate [x^3/3+x] from [0] to [2]]", 0, 0},
    {"[eval [x^2+1] at [3]]", 0, 0},
    {"[eval [f] at [3]]", 0, 0},
    {"[eval [f] at [x+1]]", 0, 0},
    {"[eval [lagrange(1,f)] at [2]]", 0, 0},
    {"integral(x^2,x,0,1)", 0, 0},
    {"vector(v)", 0, 0},
    {"vector(v)", 0, 1},
    {"vector(AB)", 0, 1},
    {"vector(3,x+1)", 0, 0},
};

void drawPayloadSheet(const QString& name)
{
    NotationSetting notation;
    QImage sheet(2700, 2600, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    setUpPainterForZoom(&p, 0, 4.0);
    int y = -400;
    int x = 150;
    std::vector<SheetSample> samples;
    const auto next = [&](const MExtent& extent) {
        y -= extent.height() + 140;
        if (y < -7800) {
            y = -400;
            x += 3400;
        }
    };
    // A logarithm equation: the layout draws each side, the sign between.
    {
        MExpression left("log(2,x+1)");
        MExpression right("3");
        MExtent measured;
        int at[2] = {x, y};
        left.render(measured, &p, at, true);
        at[1] -= measured.ascent();
        MExtent out;
        const int baseline = at[1];
        left.render(out, &p, at, false);
        drawOrMeasureText(&out, &p, symbolFont(defaultMathFont(), QFont::StyleNormal), QStringLiteral(" = "),
                          at, false);
        right.render(out, &p, at, false);
        // The equation reaches from the left side to past the right one.
        MExtent equation = measured;
        equation.setWidth(at[0] - x);
        samples.push_back({"log(2,x+1) = 3", x, baseline, equation});
        next(measured);
    }
    for (const SheetRow& row : kSheetRows) {
        notation.set(&MNotation::combinatoricsStyle, row.combinatorics);
        notation.set(&MNotation::vectorStyle, row.vectorStyle);
        MExpression e(row.text);
        MExtent measured;
        int at[2] = {x, y};
        e.render(measured, &p, at, true);
        at[1] -= measured.ascent();
        samples.push_back({row.text, x, at[1], measured});
        MExtent out;
        e.render(out, &p, at, false);
        next(measured);
    }
    p.end();
    expectSamplesInkedOnTheSheet(sheet, 4.0, samples);
    EXPECT_TRUE(sheet.save(testPicturePath(name)));
}

} // namespace

// A sheet of the notation, with the Symbol-font code points and with the
// Unicode characters: every sample draws inside its box on the sheet. The
// sheets are left for a look (TestPictures.h).
TEST_F(PayloadLayout, SampleSheetPictures)
{
    drawPayloadSheet(QStringLiteral("payload-layout.png"));
    const MUnicodeSymbolsScope unicode;
    drawPayloadSheet(QStringLiteral("payload-layout-unicode.png"));
}
