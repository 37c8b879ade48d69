// Compound inequalities: construction and text, the double-inequality form,
// solving to the simplest form, drawing and the stored record.

#include "Common/Expression/MCompoundInequality.h"

#include <array>
#include <memory>
#include <vector>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Graphs/MLineGraph.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MException.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "LatexCollector.h"
#include "RelationTestSupport.h"

namespace {

MExpression e(const char* text)
{
    return MExpression(text);
}

} // namespace

TEST(MCompoundInequality, BuiltFromPartsAChainOrText)
{
    const MCompoundInequality joined(MInequality("x<3"), MCompoundInequality::connectiveOr,
                                     MInequality("x>5"));
    EXPECT_EQ(joined.connective(), MCompoundInequality::connectiveOr);
    EXPECT_TRUE(joined.isValid());
    EXPECT_FALSE(joined.isDoubleInequality());

    const MCompoundInequality chain(e("-3"), MInequality::lessOrEqual, e("x"), MInequality::less, e("5"));
    EXPECT_TRUE(chain.isDoubleInequality());
    EXPECT_TRUE(chain.first().equals(MInequality("-3<=x")));
    EXPECT_TRUE(chain.second().equals(MInequality("x<5")));
    EXPECT_EQ(chain.description(), CString("-3 <= x < 5"));

    // An unknown connective is taken as "and".
    const MCompoundInequality odd(MInequality("x<3"), 57, MInequality("x>1"));
    EXPECT_EQ(odd.connective(), MCompoundInequality::connectiveAnd);

    const MCompoundInequality standard;
    EXPECT_TRUE(standard.isValid());
    EXPECT_EQ(standard.connective(), MCompoundInequality::connectiveAnd);
}

TEST(MCompoundInequality, ReadsMathText)
{
    struct Case
    {
        const char* text;
        bool valid;
        int connective;
        bool doubleForm;
        const char* description;
    };
    const Case cases[] = {
        {"x<3 or x>5", true, 56, false, "x < 3 or x > 5"},
        {"-3 <= x < 5", true, 55, true, "-3 <= x < 5"},
        {"2x-1<5 and 2x-1>-5", true, 55, false, "2x - 1 < 5 and 2x - 1 > -5"},
        {"7 > 2x+1 >= 1", true, 55, true, "7 > 2x + 1 >= 1"},
        {"0<=theta<360", true, 55, true, "0 <= THETA < 360"},
        {"x<3andx>1", true, 55, false, "x < 3 and x > 1"},
        {"1 < x > 3", true, 55, false, "1 < x and x > 3"},
        {"x<3 and", false, 0, false, nullptr},
        {"x<3", false, 0, false, nullptr},
        {"a<b<c<d", false, 0, false, nullptr},
        {"x<3 or y", false, 0, false, nullptr},
        {"", false, 0, false, nullptr},
    };
    for (const Case& c : cases) {
        const MCompoundInequality compound(c.text);
        EXPECT_EQ(compound.isValid(), c.valid) << c.text;
        if (!c.valid) {
            EXPECT_TRUE(compound.hasInvalidExpression()) << c.text;
            continue;
        }
        EXPECT_EQ(compound.connective(), c.connective) << c.text;
        EXPECT_EQ(compound.isDoubleInequality(), c.doubleForm) << c.text;
        EXPECT_EQ(compound.description(), CString(c.description)) << c.text;
        EXPECT_EQ(compound.plainText(), CString("[ ") + c.description + " ]") << c.text;
        // The source text reads back as the same compound.
        EXPECT_TRUE(MCompoundInequality(compound.description()).equals(compound)) << c.text;
    }
}

TEST(MCompoundInequality, ConnectivesAndFlips)
{
    MCompoundInequality compound("-1 < x <= 4");
    EXPECT_FALSE(compound.setConnective(54));
    EXPECT_EQ(compound.connective(), 55);
    EXPECT_TRUE(compound.setConnective(56));
    EXPECT_FALSE(compound.isDoubleInequality());
    EXPECT_EQ(compound.description(), CString("-1 < x or x <= 4"));

    compound.flipSignsAndConnective();
    EXPECT_EQ(compound.connective(), 55);
    EXPECT_EQ(compound.first().sign(), MInequality::greater);
    EXPECT_EQ(compound.second().sign(), MInequality::greaterOrEqual);
    EXPECT_TRUE(compound.isDoubleInequality());
    EXPECT_EQ(compound.description(), CString("-1 > x >= 4"));

    // Signs pointing different ways are not drawn as a chain.
    EXPECT_FALSE(MCompoundInequality("1 < x > 3").isDoubleInequality());
    EXPECT_FALSE(MCompoundInequality("x>1 and x<3").isDoubleInequality());
}

namespace {

struct SolveCase
{
    const char* text;
    int kind;
    // The solved form: the description of an inequality, equation or compound,
    // or "all" / "none" for a solution set.
    const char* solved;
};

// The compound solves to the kind and form of the case; c.text names it in
// the messages.
void expectSolution(const MCompoundInequality& compound, const SolveCase& c)
{
    ASSERT_TRUE(compound.isValid()) << c.text;
    MMathObject out;
    ASSERT_TRUE(compound.solve(out)) << c.text;
    ASSERT_EQ(out.kind(), c.kind) << c.text << " gave " << out.description().constData();
    EXPECT_EQ(compound.isDegenerate(), c.kind != MMathObject::kindCompoundInequality) << c.text;
    switch (c.kind) {
    case MMathObject::kindInequality:
        EXPECT_TRUE(out.payload<MInequality>()->equals(MInequality(c.solved)))
            << c.text << " gave " << out.description().constData();
        break;
    case MMathObject::kindEquation: {
        const CString text(c.solved);
        const int at = text.find('=');
        const MEquation expected(e(text.left(at).constData()), e(text.mid(at + 1).constData()));
        EXPECT_TRUE(out.payload<MEquation>()->equals(expected))
            << c.text << " gave " << out.description().constData();
        break;
    }
    case MMathObject::kindCompoundInequality:
        EXPECT_TRUE(out.payload<MCompoundInequality>()->equals(MCompoundInequality(c.solved)))
            << c.text << " gave " << out.description().constData();
        break;
    case MMathObject::kindSolutionSet: {
        const MSolutionSet* set = out.payload<MSolutionSet>();
        if (CString(c.solved) == "all") {
            EXPECT_EQ(set->state(), MSolutionSet::stateAllReals) << c.text;
        } else {
            EXPECT_TRUE(set->isEmpty()) << c.text;
            EXPECT_EQ(set->emptySetText(), CString("No solution.")) << c.text;
        }
        break;
    }
    default:
        FAIL() << c.text;
    }
}

void expectSolvedAs(const SolveCase& c)
{
    expectSolution(MCompoundInequality(c.text), c);
}

} // namespace

TEST(MCompoundInequality, SolvesToTheSimplestForm)
{
    const int ineq = MMathObject::kindInequality;
    const int eq = MMathObject::kindEquation;
    const int comp = MMathObject::kindCompoundInequality;
    const int set = MMathObject::kindSolutionSet;
    const SolveCase cases[] = {
        // "and": the intersection.
        {"2x-1<5 and 2x-1>-5", comp, "-2 < x < 3"},
        {"1 < 2x+1 < 7", comp, "0 < x < 3"},
        {"7 > 2x+1 >= 1", comp, "0 <= x < 3"},
        {"-3 <= -x < 3", comp, "-3 < x <= 3"},
        {"x>3 and x>5", ineq, "x>5"},
        {"x<3 and x<=3", ineq, "x<3"},
        {"x>=2 and x<=2", eq, "x=2"},
        {"x>2 and x<=2", set, "none"},
        {"x>5 and x<1", set, "none"},
        // "or": the union.
        {"x<1 or x>5", comp, "x < 1 or x > 5"},
        {"x>5 or x<=1", comp, "x <= 1 or x > 5"},
        {"x<5 or x>1", set, "all"},
        {"x<=3 or x>3", set, "all"},
        {"x<3 or x>3", comp, "x < 3 or x > 3"},
        {"x<3 or x<5", ineq, "x<5"},
        {"x>=3 or x>3", ineq, "x>=3"},
        // Parts whose variable cancels hold always or never.
        {"x+1<x+2 and x>4", ineq, "x>4"},
        {"x+1>x+2 or x<0", ineq, "x<0"},
        {"x+1>x+2 and x<0", set, "none"},
        {"x+1<x+2 or x<0", set, "all"},
        {"1<2 and 3<4", set, "all"},
    };
    for (const SolveCase& c : cases)
        expectSolvedAs(c);
}

namespace {

MExpression quotient(int n, int d)
{
    MExpression q = MExpression(n) / MExpression(d);
    apply(q, MExpression::opSimplify);
    return q;
}

// The sides of x that the compound topic draws, built as its one-step and
// binomial draws build them: scaling and dividing are simplified and then
// have their numeric denominators pulled in front ((1/3)x), adding is left
// as written, and a binomial with fractions is divided out and pulled.
enum class Step { add, subtract, scale, divide, fractionBinomial };

MExpression drawnSide(Step step, const MExpression& n, const MExpression& m = MExpression(0))
{
    const MExpression x("x");
    MExpression side;
    switch (step) {
    case Step::add:
        return n + x;
    case Step::subtract:
        side = x - n;
        apply(side, MExpression::opSimplify);
        return side;
    case Step::scale:
    case Step::divide:
        side = step == Step::scale ? n * x : x / n;
        apply(side, MExpression::opSimplify);
        pullNumericDenominators(side, 0);
        return side;
    case Step::fractionBinomial:
        side = n * x + m;
        apply(side, MExpression::opDivideOut);
        pullNumericDenominators(side, 0);
        sortTermsByDegree(side);
        return side;
    }
    return side;
}

// side sign c, where c is the side at x = at, simplified: the boundary of
// the part lies at x = at.
MInequality drawnPart(const MExpression& side, int sign, const MExpression& at)
{
    MExpression c(side);
    substitute(c, 'x', at, false);
    apply(c, MExpression::opSimplify);
    return MInequality(side, sign, c);
}

struct DrawnCase
{
    SolveCase expected;
    MCompoundInequality compound;
    // The number line of the solution: start closed, start, end, end closed.
    std::vector<std::array<double, 4>> intervals;
};

// c1 sign1 side sign2 c2 with the boundaries at x = at1 and x = at2, the
// first part drawn and then turned round as the topic does.
MCompoundInequality drawnChain(const MExpression& side, int sign1, const MExpression& at1, int sign2,
                               const MExpression& at2)
{
    MInequality first = drawnPart(side, MInequality::less, at1);
    first.swapSides();
    first.setSign(sign1);
    return MCompoundInequality(first, MCompoundInequality::connectiveAnd, drawnPart(side, sign2, at2));
}

// The solved form, the same solution as the compound's own text gives, and
// the intervals of its number line.
void expectDrawnSolution(const DrawnCase& c)
{
    expectSolution(c.compound, c.expected);
    MMathObject fromTree;
    MMathObject fromText;
    ASSERT_TRUE(c.compound.solve(fromTree));
    ASSERT_TRUE(MCompoundInequality(c.compound.description()).solve(fromText));
    EXPECT_TRUE(fromTree.equals(fromText)) << fromTree.description().constData();

    MLineGraph line;
    MMathObject solved;
    ASSERT_EQ(c.compound.toLineGraph(line, solved), 1);
    ASSERT_EQ(line.intervalCount(), static_cast<int>(c.intervals.size()));
    for (size_t i = 0; i < c.intervals.size(); ++i) {
        const std::array<double, 4>& w = c.intervals[i];
        const MInterval expected(static_cast<int>(w[0]), w[1], w[2], static_cast<int>(w[3]));
        EXPECT_TRUE(line.intervalAt(static_cast<int>(i))->isEqual(expected)) << i;
    }
}

} // namespace

// Parts drawn as trees, with a boundary at 0 above all, solve as the same
// compounds typed as text do.
TEST(MCompoundInequality, SolvesCompoundsDrawnAsTrees)
{
    const int lt = MInequality::less;
    const int le = MInequality::lessOrEqual;
    const int gt = MInequality::greater;
    const int ge = MInequality::greaterOrEqual;
    const int andWord = MCompoundInequality::connectiveAnd;
    const int orWord = MCompoundInequality::connectiveOr;
    const double big = MInterval::unbounded;
    const int ineq = MMathObject::kindInequality;
    const int eq = MMathObject::kindEquation;
    const int comp = MMathObject::kindCompoundInequality;
    const int set = MMathObject::kindSolutionSet;
    const MExpression zero(0);
    const MExpression third = drawnSide(Step::divide, MExpression(3));
    const MExpression quarter = drawnSide(Step::divide, MExpression(4));
    const MExpression tenth = drawnSide(Step::divide, MExpression(10));
    const MExpression fourX = drawnSide(Step::scale, MExpression(4));
    const MExpression twoThirdsDown = drawnSide(Step::scale, quotient(-2, 3));
    const MExpression binomial = drawnSide(Step::fractionBinomial, quotient(-3, 2), MExpression(1));
    const MExpression plusFive = drawnSide(Step::add, MExpression(5));
    const MExpression minusTwo = drawnSide(Step::subtract, MExpression(2));
    const DrawnCase cases[] = {
        {{"(1/3)x < 0 and 4x > -32", comp, "-8 < x < 0"},
         MCompoundInequality(drawnPart(third, lt, zero), andWord, drawnPart(fourX, gt, MExpression(-8))),
         {{0, -8.0, 0.0, 0}}},
        {{"4x >= -32 and (1/3)x <= 0", comp, "-8 <= x <= 0"},
         MCompoundInequality(drawnPart(fourX, ge, MExpression(-8)), andWord, drawnPart(third, le, zero)),
         {{1, -8.0, 0.0, 1}}},
        {{"(1/3)x >= 0 or x+5 < 3", comp, "x < -2 or x >= 0"},
         MCompoundInequality(drawnPart(third, ge, zero), orWord, drawnPart(plusFive, lt, MExpression(-2))),
         {{0, -big, -2.0, 0}, {1, 0.0, big, 0}}},
        {{"-1 <= (1/10)x < 0", comp, "-10 <= x < 0"},
         drawnChain(tenth, le, MExpression(-10), lt, zero),
         {{1, -10.0, 0.0, 0}}},
        {{"4 > 4x >= 0", comp, "0 <= x < 1"},
         drawnChain(fourX, gt, MExpression(1), ge, zero),
         {{1, 0.0, 1.0, 0}}},
        {{"-2 <= (-3/2)x + 1 <= 1", comp, "0 <= x <= 2"},
         drawnChain(binomial, le, MExpression(2), le, zero),
         {{1, 0.0, 2.0, 1}}},
        {{"(-3/2)x + 1 > 19/4 or (-3/2)x + 1 < 1", comp, "x < -5/2 or x > 0"},
         MCompoundInequality(drawnPart(binomial, gt, quotient(-5, 2)), orWord, drawnPart(binomial, lt, zero)),
         {{0, -big, -2.5, 0}, {0, 0.0, big, 0}}},
        {{"(1/4)x >= -5/8 and 4x < 2", comp, "-5/2 <= x < 1/2"},
         MCompoundInequality(drawnPart(quarter, ge, quotient(-5, 2)), andWord,
                             drawnPart(fourX, lt, quotient(1, 2))),
         {{1, -2.5, 0.5, 0}}},
        {{"(-2/3)x > 0 and x-2 <= 1", ineq, "x < 0"},
         MCompoundInequality(drawnPart(twoThirdsDown, gt, zero), andWord,
                             drawnPart(minusTwo, le, MExpression(3))),
         {{0, -big, 0.0, 0}}},
        {{"(1/3)x > 0 and (1/10)x > 0", ineq, "x > 0"},
         MCompoundInequality(drawnPart(third, gt, zero), andWord, drawnPart(tenth, gt, zero)),
         {{0, 0.0, big, 0}}},
        {{"(1/3)x >= 0 and 4x <= 0", eq, "x = 0"},
         MCompoundInequality(drawnPart(third, ge, zero), andWord, drawnPart(fourX, le, zero)),
         {{1, 0.0, 0.0, 1}}},
        {{"(1/3)x < 0 or x+5 > 2", set, "all"},
         MCompoundInequality(drawnPart(third, lt, zero), orWord, drawnPart(plusFive, gt, MExpression(-3))),
         {{0, -big, big, 0}}},
        {{"13/4 <= (-3/2)x + 1 <= 1", set, "none"}, drawnChain(binomial, le, quotient(-3, 2), le, zero), {}},
    };
    seedRandom(5);
    for (const DrawnCase& c : cases) {
        SCOPED_TRACE(c.expected.text);
        expectDrawnSolution(c);
    }
}

TEST(MCompoundInequality, CannotSolveOtherForms)
{
    for (const char* text : {"x<3 and y>2", "x^2<4 and x>0", "x<>3 and x>1", "1/x<2 or x>3"}) {
        const MCompoundInequality compound(text);
        ASSERT_TRUE(compound.isValid()) << text;
        MMathObject out("untouched");
        EXPECT_FALSE(compound.solve(out)) << text;
        EXPECT_EQ(out.description(), CString("untouched")) << text;
        EXPECT_FALSE(compound.isDegenerate()) << text;
    }
}

TEST(MCompoundInequality, DrawsAsAChainOrAsTwoJoinedParts)
{
    MCompoundInequality chain("-3 <= x < 5");
    MCompoundInequality joined("x<-1 or x>=4");
    MCompoundInequality sides("2x-1<5 and 2x-1>-5");
    MCompoundInequality fractions("(x)/(2) > 1 or x <= -(3)/(4)");
    MMathObject item(chain);
    item.setFontSize(-320);

    QImage image(1200, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0, 1.5);
    MPrintable* rows[] = {&chain, &joined, &sides, &fractions, &item};
    int y = -600;
    for (MPrintable* row : rows) {
        const MExtent measured = row->measure(&painter);
        int position[2] = {300, y};
        MExtent drawn;
        row->render(drawn, &painter, position, false);
        EXPECT_EQ(drawn, measured);
        EXPECT_EQ(position[0], 300 + measured.width());
        y -= 1100;
    }
    painter.end();
    ASSERT_TRUE(image.save(picturePath("compound-inequalities.png")));
    EXPECT_GT(darkPixelCount(image), 500);

    // The chain draws its middle once.
    const MCompoundInequality asParts(MInequality("-3<=x"), MCompoundInequality::connectiveOr,
                                      MInequality("x<5"));
    EXPECT_LT(chain.measure(nullptr).width(), MCompoundInequality(asParts).measure(nullptr).width());
}

TEST(MCompoundInequality, WritesLatexAndAsciiMath)
{
    const MCompoundInequality chain("-3 <= x < 5");
    const MCompoundInequality joined("x<-1 or x>=4");
    for (const MCompoundInequality* compound : {&chain, &joined}) {
        ASSERT_TRUE(compound->canWriteMath(0));
        collectLatex(compound->mathText(0));
        EXPECT_TRUE(latexGroupsBalance(compound->mathText(0))) << compound->mathText(0).constData();
    }
    EXPECT_GE(chain.mathText(0).find("\\le"), 0);
    EXPECT_EQ(chain.mathText(0).find("\\text"), -1);
    EXPECT_GE(joined.mathText(0).find("\\text{ or }"), 0);
    EXPECT_GE(joined.mathText(1).find("text( or )"), 0);
    EXPECT_GE(joined.mathText(1).find(">="), 0);
}

TEST(MCompoundInequality, StoreLoadStoreGivesTheSameBytes)
{
    const MMathObject items[] = {
        MMathObject(MCompoundInequality("-3 <= x < 5")),
        MMathObject(MCompoundInequality("x<-1 or x>=4")),
        MMathObject(MCompoundInequality("x<3 and")),
    };
    for (const MMathObject& item : items) {
        const QByteArray first = storedItem(item);
        MMathObject loaded;
        loadItem(first, loaded);
        EXPECT_EQ(loaded.kind(), MMathObject::kindCompoundInequality);
        EXPECT_EQ(storedItem(loaded), first);
    }
    MMathObject loaded;
    loadItem(storedItem(items[1]), loaded);
    EXPECT_TRUE(loaded.equals(items[1]));

    // As a class-tagged object of its own.
    MCompoundInequality original("x<-1 or x>=4");
    const QByteArray tagged = archiveBytes([&](CArchive& ar) { ar.writeObject(&original); });
    std::unique_ptr<CObject> read;
    loadBytes(tagged, [&](CArchive& ar) { read.reset(ar.readObject(&MCompoundInequality::classRecord())); });
    auto* compound = dynamic_cast<MCompoundInequality*>(read.get());
    ASSERT_NE(compound, nullptr);
    EXPECT_TRUE(compound->equals(original));
}

TEST(MCompoundInequality, DamagedRecordsEndInArchiveExceptions)
{
    const MMathObject item(MCompoundInequality("-3 <= x < 5"));
    const QByteArray bytes = storedItem(item);
    expectEveryTruncationFails(bytes, "compound");

    // Offsets: item schema 0, kind 4, compound schema 8, connective 12, first
    // part's schema 16, its sign 20.
    struct Damage
    {
        int offset;
        qint32 value;
        bool future;
    };
    const Damage damages[] = {{8, 2, true},   {8, 0, false}, {12, 54, false},
                              {12, 0, false}, {16, 9, true}, {20, 33, false}};
    for (const Damage& d : damages) {
        QByteArray damaged(bytes);
        setInt32At(damaged, d.offset, d.value);
        MMathObject target(MCompoundInequality("x<1 or x>2"));
        if (d.future)
            EXPECT_THROW(loadItem(damaged, target), MLoadingFutureVersionException) << d.offset;
        else
            EXPECT_THROW(loadItem(damaged, target), MArchiveException) << d.offset;
        EXPECT_TRUE(target.equals(MMathObject(MCompoundInequality("x<1 or x>2")))) << d.offset;
    }
}

namespace {

double valueOf(const MExpression& side)
{
    double v = 0.0;
    EXPECT_TRUE(evaluate(side, &v, 0, 0.0));
    return v;
}

} // namespace

TEST(MCompoundInequality, MakeRandomDrawsTwoRaysAroundTwoNumbers)
{
    seedRandom(17);
    const MExpression x("x");
    int ands = 0;
    int inclusive = 0;
    for (int i = 0; i < 200; ++i) {
        MCompoundInequality compound("1 < 2");
        compound.makeRandom(x, -9, 9, kindRandomInteger);
        ASSERT_TRUE(compound.isValid());
        const MInequality& a = compound.first();
        const MInequality& b = compound.second();
        EXPECT_TRUE(a.left().isIdentical(x));
        EXPECT_TRUE(b.left().isIdentical(x));
        const double s = valueOf(a.right());
        const double l = valueOf(b.right());
        EXPECT_LT(s, l);
        EXPECT_GE(s, -9.0);
        EXPECT_LE(l, 9.0);
        if (compound.connective() == MCompoundInequality::connectiveAnd) {
            ++ands;
            EXPECT_TRUE(a.isGreater() && b.isLess());
        } else {
            EXPECT_EQ(compound.connective(), MCompoundInequality::connectiveOr);
            EXPECT_TRUE(a.isLess() && b.isGreater());
        }
        inclusive += (a.isInclusive() ? 1 : 0) + (b.isInclusive() ? 1 : 0);
        // Either way the compound has two ends to show: it never degenerates.
        EXPECT_FALSE(compound.isDegenerate());
    }
    EXPECT_GT(ands, 60);
    EXPECT_LT(ands, 140);
    EXPECT_GT(inclusive, 120);
    EXPECT_LT(inclusive, 280);

    // A range of one value has no second number: the next integer is taken
    // rather than drawing for ever.
    MCompoundInequality narrow;
    narrow.makeRandom(x, 4, 4, kindRandomInteger);
    EXPECT_DOUBLE_EQ(valueOf(narrow.first().right()), 4.0);
    EXPECT_DOUBLE_EQ(valueOf(narrow.second().right()), 5.0);

    // Fractions of the kind are as good as integers.
    for (int i = 0; i < 50; ++i) {
        MCompoundInequality fractions;
        fractions.makeRandom(x, 2, 6, kindRandomFraction);
        EXPECT_LT(valueOf(fractions.first().right()), valueOf(fractions.second().right()));
    }
}

TEST(MCompoundInequality, ToLineGraphShowsTheSolution)
{
    struct Interval
    {
        int startClosed;
        double start;
        double end;
        int endClosed;
    };
    const double big = MInterval::unbounded;
    struct Case
    {
        const char* text;
        int solvedKind;
        int startLow, startHigh, endLow, endHigh;
        std::vector<Interval> intervals;
    };
    const int ineq = MMathObject::kindInequality;
    const Case cases[] = {
        {"x>3 and x>5", ineq, 1, 3, 7, 9, {{0, 5.0, big, 0}}},
        {"2x <= 5 and x < 9", ineq, -2, 0, 4, 6, {{0, -big, 2.5, 1}}},
        {"x>=2 and x<=2", MMathObject::kindEquation, -2, 0, 4, 6, {{1, 2.0, 2.0, 1}}},
        {"x<5 or x>1", MMathObject::kindSolutionSet, -8, -4, 4, 8, {{0, -big, big, 0}}},
        {"x>2 and x<=2", MMathObject::kindSolutionSet, -8, -4, 4, 8, {}},
        {"x<1 or x>=5",
         MMathObject::kindCompoundInequality,
         -4,
         -2,
         8,
         10,
         {{0, -big, 1.0, 0}, {1, 5.0, big, 0}}},
        {"-2 < x <= 3", MMathObject::kindCompoundInequality, -5, -3, 4, 6, {{0, -2.0, 3.0, 1}}},
        {"7 > 2x+1 >= -2", MMathObject::kindCompoundInequality, -4, -2, 4, 6, {{1, -1.5, 3.0, 0}}},
    };
    seedRandom(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        for (int round = 0; round < 20; ++round) {
            MLineGraph line;
            line.addInterval(MInterval(1, 100.0, 200.0, 1));
            MMathObject solved;
            ASSERT_EQ(MCompoundInequality(c.text).toLineGraph(line, solved), 1);
            EXPECT_EQ(solved.kind(), c.solvedKind);
            EXPECT_GE(line.start(), c.startLow);
            EXPECT_LE(line.start(), c.startHigh);
            EXPECT_GE(line.end(), c.endLow);
            EXPECT_LE(line.end(), c.endHigh);
            ASSERT_EQ(line.intervalCount(), static_cast<int>(c.intervals.size()));
            for (size_t i = 0; i < c.intervals.size(); ++i) {
                const Interval& w = c.intervals[i];
                EXPECT_TRUE(line.intervalAt(static_cast<int>(i))
                                ->isEqual(MInterval(w.startClosed, w.start, w.end, w.endClosed)))
                    << i;
            }
        }
    }

    // What cannot be solved leaves an empty line and says so.
    MLineGraph line;
    line.addInterval(MInterval(1, 1.0, 2.0, 1));
    MMathObject solved;
    EXPECT_EQ(MCompoundInequality("x<3 and y>2").toLineGraph(line, solved), 0);
    EXPECT_EQ(line.intervalCount(), 0);
}
