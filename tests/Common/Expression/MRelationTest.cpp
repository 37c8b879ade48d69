// Equations, approximations and inequalities: sides and their queries, signs,
// text forms, solving a linear inequality, drawing and the stored records.

#include <functional>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "Common/Context/MAppContext.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MVariableList.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MException.h"
#include "Common/Expression/MApproximation.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MMathObject.h"
#include "LatexCollector.h"
#include "PrintableTestSupport.h"
#include "RelationTestSupport.h"

namespace {

MExpression e(const char* text)
{
    return MExpression(text);
}

} // namespace

TEST(MEquation, HoldsCopiesOfItsSides)
{
    const MEquation zero;
    EXPECT_TRUE(zero.left() == e("0"));
    EXPECT_TRUE(zero.right() == e("0"));

    MExpression left = e("2x+1");
    MEquation equation(left, e("5"));
    left = e("7");
    EXPECT_TRUE(equation.left() == e("2x+1"));
    EXPECT_TRUE(equation.isValid());

    MEquation copy;
    copy = equation;
    equation.setRight(e("9"));
    EXPECT_TRUE(copy.right() == e("5"));

    // Assigning from a part of itself.
    copy.setSides(copy.right(), copy.left());
    EXPECT_TRUE(copy.left() == e("5"));
    EXPECT_TRUE(copy.right() == e("2x+1"));
}

TEST(MEquation, EqualityComparesTheSidesMathematically)
{
    const MEquation a(e("x+1"), e("3"));
    EXPECT_TRUE(a.equals(MEquation(e("1+x"), e("3"))));
    EXPECT_FALSE(a.equals(MEquation(e("3"), e("x+1"))));
    EXPECT_FALSE(a.equals(MEquation(e("x+1"), e("4"))));
    EXPECT_TRUE(MMathObject(a).equals(MMathObject(MEquation(e("1+x"), e("3")))));
    // Equations and approximations with the same sides are different items.
    EXPECT_FALSE(MMathObject(a).equals(MMathObject(MApproximation(e("x+1"), e("3")))));
}

// The relation keeps the simplified forms of sides it has compared: every
// answer, first or repeated, in either order, is the one operator== gives on
// fresh copies of the sides.
TEST(MBinaryRelation, SidesEqualAnswersAsTheExpressionEquality)
{
    struct Case
    {
        const char* a;
        const char* b;
        bool equal;
    };
    const Case cases[] = {
        {"(x-2)^2/9+(y+1)^2/4", "(y+1)^2/4+(x-2)^2/9", true},
        {"(x-2)^2/9+(y+1)^2/4", "(x-2)^2/9+(y+1)^2/4+1", false},
        {"2(x+1)", "2x+2", true},
        {"x^2/x", "x", true},
        {"x^2+y^2", "y^2+x^2", true},
        {"x^2+y^2", "x^2-y^2", false},
        {"(x+3)^2/16-(y-1)^2/9", "(x+3)^2/16-(y-1)^2/4", false},
        {"sqrt(x^2)", "x", false},
    };
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
            const bool reference = MExpression(c.a) == MExpression(c.b);
            EXPECT_EQ(reference, c.equal);
            const MEquation p(e(c.a), e("1"));
            const MEquation q(e(c.b), e("1"));
            EXPECT_EQ(p.equals(q), reference);
            EXPECT_EQ(q.equals(p), reference);
            EXPECT_EQ(MEquation(e("1"), e(c.a)).equals(MEquation(e("1"), e(c.b))), reference);
        }
    }
}

TEST(MBinaryRelation, SidesEqualSeesASideChangedInPlace)
{
    MEquation p(e("2(x+1)"), e("4"));
    const MEquation q(e("2x+2"), e("4"));
    ASSERT_TRUE(p.equals(q));
    // The same object with an edited side must not answer from what was
    // simplified before the edit.
    p.left() = e("2(x+5)");
    EXPECT_FALSE(p.equals(q));
    EXPECT_FALSE(q.equals(p));
    p.left() = e("2(x+1)");
    EXPECT_TRUE(p.equals(q));
}

TEST(MBinaryRelation, VariablesOfBothSidesTogether)
{
    struct Case
    {
        const char* left;
        const char* right;
        int count;
        const char* letters;
    };
    const Case cases[] = {
        {"2x+3y", "6", 2, "xy"}, {"x", "y+x", 2, "xy"}, {"pi*x", "e", 1, "x"},
        {"3", "4", 0, ""},       {"a^2", "a", 1, "a"},
    };
    for (const Case& c : cases) {
        const MEquation equation(e(c.left), e(c.right));
        EXPECT_EQ(equation.variableCount(), c.count) << c.left << " = " << c.right;
        EXPECT_EQ(equation.variableLetters(), CString(c.letters)) << c.left << " = " << c.right;
    }
    MVariableList variables;
    MEquation(e("2x"), e("y")).collectVariables(variables);
    EXPECT_EQ(variables.count(), 2);
}

TEST(MBinaryRelation, DecimalPlacesAndChildrenComeFromBothSides)
{
    const MInequality inequality(e("x+1.5"), MInequality::less, e("2.125"));
    EXPECT_EQ(inequality.maxDecimalPlaces(), 3);
    EXPECT_EQ(inequality.children().size(), 2);
    EXPECT_FALSE(inequality.hasInvalidExpression());
    EXPECT_TRUE(MEquation(e("x+("), e("1")).hasInvalidExpression());
}

TEST(MInequality, SignCodes)
{
    struct Case
    {
        int code;
        int stored;
        bool valid;
    };
    const Case cases[] = {{40, 40, true},   {50, 50, true},  {60, 60, true}, {70, 70, true},
                          {100, 100, true}, {80, 80, false}, {0, 80, false}, {45, 80, false}};
    for (const Case& c : cases) {
        const MInequality inequality(e("x"), c.code, e("3"));
        EXPECT_EQ(inequality.sign(), c.stored) << c.code;
        EXPECT_EQ(inequality.isValid(), c.valid) << c.code;
    }
    const MInequality standard;
    EXPECT_EQ(standard.sign(), MInequality::lessOrEqual);
    EXPECT_TRUE(standard.left() == e("0") && standard.right() == e("0"));

    MInequality inequality;
    for (int accepted : {40, 50, 60, 70}) {
        EXPECT_TRUE(inequality.setSign(accepted));
        EXPECT_EQ(inequality.sign(), accepted);
    }
    for (int refused : {100, 80, 0, 55}) {
        EXPECT_FALSE(inequality.setSign(refused)) << refused;
        EXPECT_EQ(inequality.sign(), 70);
    }
}

TEST(MInequality, FlippingAndReadingTheSign)
{
    struct Case
    {
        int sign;
        int flipped;   // flippedInequalitySign
        int flipSign;  // MInequality::flipSign
        int direction; // -1: none
        bool inclusive;
        bool less;
        bool greater;
    };
    const Case cases[] = {
        {40, 50, 50, 1, false, true, false},     {50, 40, 40, 0, false, false, true},
        {60, 70, 70, 1, true, true, false},      {70, 60, 60, 0, true, false, true},
        {100, 80, 100, -1, false, false, false}, {80, 80, 80, -1, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(flippedInequalitySign(c.sign), c.flipped) << c.sign;
        MInequality inequality(e("x"), c.sign, e("1"));
        inequality.flipSign();
        EXPECT_EQ(inequality.sign(), c.flipSign) << c.sign;
        const MInequality original(e("x"), c.sign, e("1"));
        int direction = -5;
        EXPECT_EQ(original.direction(direction), c.direction >= 0) << c.sign;
        if (c.direction >= 0)
            EXPECT_EQ(direction, c.direction) << c.sign;
        else
            EXPECT_EQ(direction, -5) << c.sign;
        EXPECT_EQ(original.isInclusive(), c.inclusive) << c.sign;
        EXPECT_EQ(original.isLess(), c.less) << c.sign;
        EXPECT_EQ(original.isGreater(), c.greater) << c.sign;
    }
    EXPECT_EQ(flippedInequalitySign(7), 80);

    MInequality inequality(e("3"), MInequality::lessOrEqual, e("x"));
    inequality.swapSides();
    EXPECT_TRUE(inequality.left() == e("x"));
    EXPECT_TRUE(inequality.right() == e("3"));
    EXPECT_EQ(inequality.sign(), MInequality::greaterOrEqual);
}

TEST(MInequality, ReadsMathText)
{
    struct Case
    {
        const char* text;
        int sign;
        bool valid;
        const char* left;
        const char* right;
    };
    const Case cases[] = {
        {"2 < 0", 40, true, "2", "0"},
        {"x<=3", 60, true, "x", "3"},
        {" x >= -2 ", 70, true, "x", "-2"},
        {"a > b", 50, true, "a", "b"},
        {"a<>b", 100, true, "a", "b"},
        {"2x + 1 < 3x", 40, true, "2x+1", "3x"},
        {"abs(x-1)<=4", 60, true, "abs(x-1)", "4"},
        {"x<-3", 40, true, "x", "-3"},
        {"x\t<\n3", 40, true, "x", "3"},
        {"<3", 80, false, nullptr, nullptr},
        {"x<", 40, false, nullptr, nullptr},
        {"x=3", 80, false, nullptr, nullptr},
        {"", 80, false, nullptr, nullptr},
        {"x+(<3", 80, false, nullptr, nullptr},
        {"(x<3)", 80, false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const MInequality inequality(c.text);
        EXPECT_EQ(inequality.sign(), c.sign) << c.text;
        EXPECT_EQ(inequality.isValid(), c.valid) << c.text;
        if (c.left) {
            EXPECT_TRUE(inequality.left() == e(c.left)) << c.text;
            EXPECT_TRUE(inequality.right() == e(c.right)) << c.text;
        }
    }
    // A side that does not parse is not taken for 0.
    EXPECT_TRUE(MInequality("x<").hasInvalidExpression());
    EXPECT_TRUE(MInequality(CString("y>2x")).isValid());
}

TEST(MInequality, SolvesALinearInequalityForItsVariable)
{
    struct Case
    {
        const char* text;
        const char* solved;
    };
    const Case cases[] = {
        {"2x+1<5", "x<2"},   {"-2x+1<5", "x>-2"}, {"3>=x-1", "x<=4"},    {"-x>=2", "x<=-2"},
        {"3x<2", "x<2/3"},   {"5-y>2y-1", "y<2"}, {"x/2+1>=0", "x>=-2"}, {"0.5t<1.5", "t<3"},
        {"2x-7>x+1", "x>8"}, {"4<2x", "x>2"},
    };
    for (const Case& c : cases) {
        const MInequality inequality(c.text);
        MInequality out;
        ASSERT_TRUE(inequality.solveLinear(out)) << c.text;
        const MInequality expected(c.solved);
        EXPECT_EQ(out.sign(), expected.sign()) << c.text;
        EXPECT_TRUE(out.left().isIdentical(expected.left())) << c.text;
        EXPECT_TRUE(out.right() == expected.right()) << c.text << " gave " << out.description().constData();
    }
}

TEST(MInequality, RefusesWhatIsNotLinearInOneVariable)
{
    for (const char* text : {"x+1<x+3", "x^2<4", "x+y<3", "x<>3", "3<5", "1/x<2", "x<"}) {
        MInequality out(e("q"), MInequality::greater, e("7"));
        EXPECT_FALSE(MInequality(text).solveLinear(out)) << text;
        EXPECT_EQ(out.sign(), MInequality::greater) << text;
        EXPECT_TRUE(out.left() == e("q")) << text;
    }
}

TEST(MRelation, SourceTextsAndMathTexts)
{
    EXPECT_EQ(MEquation(e("2x+1"), e("5")).description(), CString("2x + 1 = 5"));
    EXPECT_EQ(MEquation(e("2x+1"), e("5")).plainText(), CString("[ 2x + 1 = 5 ]"));
    EXPECT_EQ(MApproximation(e("x"), e("1.41")).description(), CString("x ~= 1.41"));
    EXPECT_EQ(MInequality("x<=3").description(), CString("x <= 3"));
    EXPECT_EQ(MInequality("a<>b").description(), CString("a <> b"));

    struct Case
    {
        MPrintable* relation;
        const char* latexSign;
        const char* asciiSign;
    };
    MEquation equation(e("x"), e("3"));
    MApproximation approximation(e("x"), e("1.4"));
    MInequality le("x<=3");
    MInequality ge("x>=3");
    MInequality ne("x<>3");
    MInequality lt("x<3");
    const Case cases[] = {{&equation, " = ", " = "}, {&approximation, "\\approx", "~~"},
                          {&le, "\\le", "<="},       {&ge, "\\ge", ">="},
                          {&ne, "\\ne", "!="},       {&lt, " < ", " < "}};
    for (const Case& c : cases) {
        ASSERT_TRUE(c.relation->canWriteMath(0));
        ASSERT_TRUE(c.relation->canWriteMath(1));
        const CString latex = c.relation->mathText(0);
        collectLatex(latex);
        EXPECT_GE(latex.find(c.latexSign), 0) << latex.constData();
        EXPECT_TRUE(latexGroupsBalance(latex)) << latex.constData();
        EXPECT_GE(c.relation->mathText(1).find(c.asciiSign), 0) << c.relation->mathText(1).constData();
        EXPECT_GE(c.relation->webText(0).find("\\("), 0);
    }
    // Without a known sign there is no math text to write.
    const MInequality unknown(e("x"), 45, e("3"));
    EXPECT_FALSE(unknown.canWriteMath(0));
    EXPECT_TRUE(unknown.mathText(0).isEmpty());
}

// Drawn with the classic symbol font and with the Unicode characters of the
// text font; both pictures are left for a look.
TEST(MRelation, DrawsLeftSignRightOnOneBaseline)
{
    MEquation equation(e("2x+1"), e("5"));
    MApproximation approximation(e("x"), e("1.414"));
    MInequality le("x<=3");
    MInequality ge("(x)/(2)>=-2");
    MInequality ne("x<>4");
    MInequality lt("3x<y");
    MPrintable* rows[] = {&equation, &approximation, &le, &ge, &ne, &lt};
    for (bool unicode : {false, true}) {
        const MUnicodeSymbolsScope symbols(unicode);
        for (MPrintable* row : rows)
            dynamic_cast<MBinaryRelation*>(row)->invalidateLayout();
        QImage image(1000, 700, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        setUpPainterForZoom(&painter, 0, 1.5);
        int y = -600;
        for (MPrintable* row : rows) {
            const MExtent measured = row->measure(&painter);
            int position[2] = {300, y};
            MExtent drawn;
            row->render(drawn, &painter, position, false);
            EXPECT_EQ(drawn, measured);
            EXPECT_EQ(position[0], 300 + measured.width());
            EXPECT_GT(measured.width(), 0);
            y -= 1000;
        }
        painter.end();
        ASSERT_TRUE(image.save(picturePath(unicode ? "relations-unicode.png" : "relations.png")));
        EXPECT_GT(darkPixelCount(image), 500);
    }

    // The sign and its blanks add to the sides' widths.
    const MExtent left = MExpression("2x+1").measure(nullptr);
    const MExtent right = MExpression("5").measure(nullptr);
    EXPECT_GT(equation.measure(nullptr).width(), left.width() + right.width());
    EXPECT_GE(equation.measure(nullptr).height(), left.height());
}

TEST(MRelation, AsMathObjectsTheyDrawInTheItemsFont)
{
    MMathObject small(MInequality("x<=3"));
    MMathObject large(MInequality("x<=3"));
    small.setFontSize(-160);
    large.setFontSize(-480);
    EXPECT_EQ(small.kind(), MMathObject::kindInequality);
    EXPECT_GT(large.measure(nullptr).width(), 2 * small.measure(nullptr).width());
    ASSERT_NE(small.payload<MInequality>(), nullptr);
    EXPECT_EQ(small.payload<MInequality>()->sign(), MInequality::lessOrEqual);
    EXPECT_EQ(small.description(), CString("x <= 3"));
    EXPECT_TRUE(small.isEditableAsText());
    EXPECT_FALSE(MMathObject(MInequality(e("x"), 45, e("1"))).isEditableAsText());
}

TEST(MRelation, StoreLoadStoreGivesTheSameBytes)
{
    const MMathObject items[] = {
        MMathObject(MEquation(e("2x+1"), e("5"))),
        MMathObject(MApproximation(e("x"), e("1.414"))),
        MMathObject(MInequality("x<=3")),
        MMathObject(MInequality("a<>b")),
        MMathObject(MInequality(e("x"), 12, e("1"))),
    };
    for (const MMathObject& item : items) {
        const QByteArray first = storedItem(item);
        MMathObject loaded;
        loadItem(first, loaded);
        EXPECT_EQ(loaded.kind(), item.kind());
        EXPECT_TRUE(loaded.equals(item)) << item.description().constData();
        EXPECT_EQ(storedItem(loaded), first) << item.description().constData();
    }
    MMathObject loaded;
    loadItem(storedItem(items[2]), loaded);
    EXPECT_EQ(loaded.payload<MInequality>()->sign(), MInequality::lessOrEqual);
}

TEST(MRelation, DamagedRecordsEndInArchiveExceptions)
{
    const MMathObject items[] = {
        MMathObject(MEquation(e("2x+1"), e("5"))),
        MMathObject(MApproximation(e("x"), e("1.414"))),
        MMathObject(MInequality("x<=3")),
    };
    for (const MMathObject& item : items) {
        const QByteArray bytes = storedItem(item);
        expectEveryTruncationFails(bytes, item.description().constData());

        // The relation's own schema follows the item's schema and kind.
        QByteArray newer(bytes);
        setInt32At(newer, 8, 2);
        MMathObject target(MEquation(e("y"), e("1")));
        EXPECT_THROW(loadItem(newer, target), MLoadingFutureVersionException);
        EXPECT_EQ(target.kind(), MMathObject::kindEquation);
        QByteArray none(bytes);
        setInt32At(none, 8, 0);
        EXPECT_THROW(loadItem(none, target), MArchiveException);
        EXPECT_TRUE(target.equals(MMathObject(MEquation(e("y"), e("1")))));
    }
    // Sign codes that no inequality has.
    for (qint32 code : {0, 45, 90, -1, 1000}) {
        QByteArray bytes = storedItem(items[2]);
        setInt32At(bytes, 12, code);
        MMathObject target;
        EXPECT_THROW(loadItem(bytes, target), MArchiveException) << code;
        EXPECT_EQ(target.kind(), MMathObject::kindEmpty);
    }
}

TEST(MMathObjectGraphFunction, ExpressionsAndEquationsGiveTheFunctionToPlot)
{
    const struct
    {
        const char* text;
        bool ok;
        const char* function;
        bool ofX;
        const char* error;
    } cases[] = {
        {"x^2 - 3", true, "x^2 - 3", true, ""},
        {"y^2", true, "y^2", false, ""},
        {"7", true, "7", true, ""},
        {"x + z", false, "", true, "Too many variables"},
        {"y = 2x + 1", true, "2x + 1", true, ""},
        {"2x + 1 = Y", true, "2x + 1", true, ""},
        {"x = (y + 2)(y - 1)", true, "(y + 2)(y - 1)", false, ""},
        {"y = y^2", false, "", true, "Isolate x or y on one side"},
        {"x + y = 2", false, "", true, "Isolate x or y on one side"},
        {"y < x", false, "", true, "Isolate x or y on one side"},
    };
    for (const auto& c : cases) {
        MMathObject object;
        object.setFromText(CString(c.text));
        MExpression f;
        bool ofX = true;
        CString error;
        ASSERT_EQ(object.toGraphFunction(f, ofX, error), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(f, MExpression(c.function)) << c.text;
            EXPECT_EQ(ofX, c.ofX) << c.text;
        } else {
            EXPECT_STREQ(error.constData(), c.error) << c.text;
        }
    }
}
