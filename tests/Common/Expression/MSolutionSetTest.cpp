#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MSolutionSet.h"

#include <string>
#include <vector>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MException.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "LatexCollector.h"
#include "PayloadTestSupport.h"
#include "PrintableTestSupport.h"

namespace {

MSolutionSet listOf(std::initializer_list<const char*> values)
{
    MSolutionSet set;
    for (const char* v : values)
        set.addSolution(MExpression(v));
    return set;
}

MSolutionSet allExcept(std::initializer_list<const char*> values)
{
    MSolutionSet set = listOf(values);
    set.setState(MSolutionSet::stateAllExcept);
    return set;
}

MSolutionSet allReals()
{
    MSolutionSet set;
    set.setState(MSolutionSet::stateAllReals);
    return set;
}

// The values in display text, in the set's order.
std::vector<std::string> texts(const MSolutionSet& set)
{
    std::vector<std::string> result;
    for (int i = 0; i < set.count(); ++i)
        result.push_back(str(set.solutionAt(i)->toPlainText()));
    return result;
}

using Texts = std::vector<std::string>;

QByteArray stored(MSolutionSet& set)
{
    return storedRecord(set);
}

} // namespace

TEST(MSolutionSet, AddsEachValueOnceInTheOrderAdded)
{
    MSolutionSet set;
    EXPECT_TRUE(set.isEmpty());
    EXPECT_EQ(str(set.emptySetText()), "No solution.");
    EXPECT_EQ(set.addSolution(MExpression("3")), MSolutionSet::added);
    EXPECT_EQ(set.addSolution(MExpression("1/2")), MSolutionSet::added);
    // Mathematically equal values are one value.
    EXPECT_EQ(set.addSolution(MExpression("2/4")), MSolutionSet::alreadyPresent);
    EXPECT_EQ(set.addSolution(MExpression("0.5")), MSolutionSet::alreadyPresent);
    EXPECT_EQ(set.addSolution(MExpression("-1")), MSolutionSet::added);
    EXPECT_EQ(texts(set), (Texts{"3", "1 / 2", "-1"}));
    EXPECT_EQ(set.multiplicity(1), 1);

    MExpression out(7);
    EXPECT_TRUE(set.solution(2, out));
    EXPECT_EQ(str(out.toPlainText()), "-1");
    EXPECT_FALSE(set.solution(3, out));
    EXPECT_FALSE(set.solution(-1, out));
    EXPECT_EQ(str(out.toPlainText()), "-1");
    EXPECT_EQ(set.solutionAt(3), nullptr);
}

TEST(MSolutionSet, CountsMultiplicitiesOnlyWhenAsked)
{
    MSolutionSet plain = listOf({"2", "2", "2"});
    EXPECT_EQ(plain.count(), 1);
    EXPECT_EQ(plain.multiplicity(0), 1);

    MSolutionSet counted;
    counted.setCountMultiplicities();
    counted.addSolution(MExpression("2"));
    counted.addSolution(MExpression("4/2"), 2);
    counted.addSolution(MExpression("5"));
    EXPECT_EQ(counted.count(), 2);
    EXPECT_EQ(counted.multiplicity(0), 3);
    EXPECT_EQ(str(counted.description()), "{ 2 mult. 3, 5 }");
    // Shown multiplicities take part in equality.
    EXPECT_FALSE(counted.equals(listOf({"2", "5"})));
}

TEST(MSolutionSet, StatesDecideAddingRemovingAndMembership)
{
    MSolutionSet reals = allReals();
    EXPECT_EQ(reals.addSolution(MExpression("1")), MSolutionSet::nothingToAdd);
    EXPECT_TRUE(reals.contains(MExpression("123")));
    reals.removeValue(MExpression("2"));
    EXPECT_EQ(reals.state(), MSolutionSet::stateAllExcept);
    EXPECT_FALSE(reals.contains(MExpression("4/2")));
    EXPECT_TRUE(reals.contains(MExpression("3")));
    reals.removeValue(MExpression("3"));
    reals.removeValue(MExpression("3"));
    EXPECT_EQ(reals.count(), 2);
    EXPECT_EQ(reals.addSolution(MExpression("2")), MSolutionSet::exceptionRemoved);
    EXPECT_TRUE(reals.contains(MExpression("2")));

    MSolutionSet list = listOf({"1", "2"});
    list.removeValue(MExpression("1"));
    EXPECT_EQ(texts(list), (Texts{"2"}));
    EXPECT_FALSE(list.contains(MExpression("1")));

    EXPECT_FALSE(list.setState(-4));
    EXPECT_TRUE(list.setState(MSolutionSet::stateAllReals));
    EXPECT_EQ(list.count(), 0);
    list.clear();
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(list.state(), MSolutionSet::stateList);
    // All reals except nothing is all reals.
    MSolutionSet none;
    none.setState(MSolutionSet::stateAllExcept);
    EXPECT_TRUE(none.isAllReals());
    EXPECT_TRUE(none.equals(allReals()));
    EXPECT_EQ(none.hash(), allReals().hash());
}

struct SetCase
{
    const char* name;
    MSolutionSet a;
    MSolutionSet b;
    int state;
    Texts values;
};

TEST(MSolutionSet, UniteCoversEveryPairOfStates)
{
    const std::vector<SetCase> cases = {
        {"list and list", listOf({"1", "2"}), listOf({"2", "3"}), MSolutionSet::stateList, {"1", "2", "3"}},
        {"list and reals", listOf({"1"}), allReals(), MSolutionSet::stateAllReals, {}},
        {"except and list", allExcept({"1", "2"}), listOf({"2", "5"}), MSolutionSet::stateAllExcept, {"1"}},
        {"list and except", listOf({"2"}), allExcept({"1", "2"}), MSolutionSet::stateAllExcept, {"1"}},
        {"except and except",
         allExcept({"1", "2"}),
         allExcept({"2", "3"}),
         MSolutionSet::stateAllExcept,
         {"2"}},
        {"empty and list", MSolutionSet(), listOf({"4"}), MSolutionSet::stateList, {"4"}},
    };
    for (const SetCase& c : cases) {
        MSolutionSet result = c.a;
        result.unite(c.b);
        EXPECT_EQ(result.state(), c.state) << c.name;
        EXPECT_EQ(texts(result), c.values) << c.name;
        MSolutionSet out;
        c.a.united(out, c.b);
        EXPECT_TRUE(out.equals(result)) << c.name;
    }
}

TEST(MSolutionSet, SubtractIsTheSetDifferenceInEveryState)
{
    const std::vector<SetCase> cases = {
        {"list less list", listOf({"1", "2", "3"}), listOf({"2", "4"}), MSolutionSet::stateList, {"1", "3"}},
        {"list less reals", listOf({"1"}), allReals(), MSolutionSet::stateList, {}},
        {"reals less list", allReals(), listOf({"1", "2"}), MSolutionSet::stateAllExcept, {"1", "2"}},
        {"except less list", allExcept({"1"}), listOf({"1", "2"}), MSolutionSet::stateAllExcept, {"1", "2"}},
        {"list less except",
         listOf({"1", "2", "3"}),
         allExcept({"2", "3"}),
         MSolutionSet::stateList,
         {"2", "3"}},
        {"reals less except", allReals(), allExcept({"5"}), MSolutionSet::stateList, {"5"}},
        {"except less except", allExcept({"1"}), allExcept({"1", "2"}), MSolutionSet::stateList, {"2"}},
        {"reals less reals", allReals(), allReals(), MSolutionSet::stateList, {}},
    };
    for (const SetCase& c : cases) {
        MSolutionSet result = c.a;
        result.subtract(c.b);
        EXPECT_EQ(result.state(), c.state) << c.name;
        EXPECT_EQ(texts(result), c.values) << c.name;
        // The solvers' name for the difference gives the same set.
        MSolutionSet out = listOf({"99"});
        EXPECT_EQ(&c.a.intersected(out, c.b), &out);
        EXPECT_TRUE(out.equals(result)) << c.name;
    }
}

TEST(MSolutionSet, IntersectionIsALessTheDifference)
{
    MSolutionSet out;
    intersectionOf(listOf({"1", "2", "3"}), listOf({"3", "2", "7"}), out);
    EXPECT_EQ(texts(out), (Texts{"2", "3"}));
    intersectionOf(allReals(), listOf({"4"}), out);
    EXPECT_EQ(texts(out), (Texts{"4"}));
    intersectionOf(allExcept({"1"}), allExcept({"2"}), out);
    EXPECT_EQ(out.state(), MSolutionSet::stateAllExcept);
    EXPECT_TRUE(out.equals(allExcept({"2", "1"})));
    // The set may be one of the arguments.
    MSolutionSet a = listOf({"1", "2"});
    intersectionOf(a, listOf({"2"}), a);
    EXPECT_EQ(texts(a), (Texts{"2"}));
}

TEST(MSolutionSet, ComparesAndHashesAsASetOfValues)
{
    const MSolutionSet a = listOf({"1/2", "3", "-2"});
    const MSolutionSet b = listOf({"-2", "0.5", "6/2"});
    EXPECT_TRUE(a.equals(b));
    EXPECT_EQ(a.hash(), b.hash());
    EXPECT_FALSE(a.equals(listOf({"1/2", "3"})));
    EXPECT_FALSE(a.equals(allExcept({"1/2", "3", "-2"})));
    EXPECT_EQ(allReals().hash(), 314159);
    EXPECT_EQ(MSolutionSet().hash(), 99);
    EXPECT_EQ(allExcept({"1/2", "3", "-2"}).hash(), -a.hash());
    // As math objects they count as repeats of each other.
    EXPECT_TRUE(MMathObject(a).equals(MMathObject(b)));
    EXPECT_FALSE(MMathObject(a).equals(MMathObject(MSolutionSet())));
}

TEST(MSolutionSet, SortsNumbersAscendingThenTheRest)
{
    MSolutionSet set = listOf({"x", "3", "-1/2", "sqrt(2)", "2i", "-4"});
    set.sort();
    const Texts sorted = texts(set);
    ASSERT_EQ(sorted.size(), 6u);
    EXPECT_EQ((Texts{sorted[0], sorted[1], sorted[2], sorted[3]}),
              (Texts{"-4", "-1 / 2", "root(2, 2)", "3"}));
    const int h4 = set.solutionAt(4)->hash();
    const int h5 = set.solutionAt(5)->hash();
    EXPECT_LE(h4, h5);
}

TEST(MSolutionSet, RoundsAndConvertsToDecimals)
{
    MSolutionSet set = listOf({"1/3", "sqrt(2)", "x", "2/3"});
    set.roundSolutions(1000);
    EXPECT_EQ(texts(set), (Texts{"0.333", "1.414", "x", "0.667"}));
    // Values that rounding makes equal are kept once.
    MSolutionSet close = listOf({"1.00001", "1.00002", "-2.5"});
    close.roundSolutions(10);
    EXPECT_EQ(texts(close), (Texts{"1", "-2.5"}));
    MSolutionSet halves = listOf({"0.25", "-0.25"});
    halves.roundSolutions(10);
    EXPECT_EQ(texts(halves), (Texts{"0.3", "-0.3"}));

    MSolutionSet decimals = listOf({"1/4", "y", "3"});
    EXPECT_FALSE(decimals.convertToDecimals());
    EXPECT_EQ(texts(decimals), (Texts{"0.25", "y", "3"}));
    EXPECT_EQ(decimals.maxDecimalPlaces(), 2);

    EXPECT_TRUE(listOf({"4", "-6/3"}).allIntegers());
    EXPECT_FALSE(listOf({"4", "1/2"}).allIntegers());
    EXPECT_TRUE(MSolutionSet().allIntegers());
}

// "To the nearest ten-thousandth": a value the rounding changes is written
// with its four places, a trailing 0 too; a value that needs no rounding
// keeps its own form.
TEST(MSolutionSet, RoundedValuesKeepThePlacesTheyWereRoundedTo)
{
    MSolutionSet set = listOf({"-0.178994", "12.75", "2", "1/3"});
    set.roundSolutions(10000);
    std::vector<std::string> shown;
    for (int k = 0; k < set.count(); ++k)
        shown.push_back(MMathObject(*set.solutionAt(k)).mathText(0).constData());
    EXPECT_EQ(shown, (std::vector<std::string>{"-0.1790", "12.75", "2", "0.3333"}));
}

TEST(MSolutionSet, KeepsOrDropsValuesByKind)
{
    MSolutionSet set = listOf({"2", "3i", "1/2", "sqrt(3)", "1 + i", "0.75"});
    MSolutionSet real = set;
    real.removeImaginarySolutions();
    EXPECT_EQ(texts(real), (Texts{"2", "1 / 2", "root(2, 3)", "0.75"}));
    set.keepRationalSolutions();
    EXPECT_EQ(texts(set), (Texts{"2", "1 / 2", "0.75"}));

    MSolutionSet moved = listOf({"7", "1"});
    moved.subtractAndDivide(MExpression("2"), MExpression("1"));
    EXPECT_EQ(moved.solutionAt(0)->kind, MExpression::kindQuotient);
    moved.applyOperation(MExpression::opSimplify);
    EXPECT_EQ(texts(moved), (Texts{"3", "0"}));
}

TEST(MSolutionSet, RestrictsPeriodicSolutionsToAnInterval)
{
    MSolutionSet set = listOf({"30 + 180n", "400", "90"});
    ASSERT_TRUE(set.restrictToInterval(0, true, 360, false));
    EXPECT_EQ(texts(set), (Texts{"30", "210", "90"}));

    // Ends: included or not, reached exactly.
    MSolutionSet ends = listOf({"90n"});
    ASSERT_TRUE(ends.restrictToInterval(0, true, 360, true));
    EXPECT_EQ(texts(ends), (Texts{"0", "90", "180", "270", "360"}));
    MSolutionSet open = listOf({"90n"});
    ASSERT_TRUE(open.restrictToInterval(0, false, 360, false));
    EXPECT_EQ(texts(open), (Texts{"90", "180", "270"}));
    // A decreasing family and an exact multiple of pi.
    MSolutionSet radians = listOf({"pi/2 - pi*k"});
    ASSERT_TRUE(radians.restrictToInterval(0, true, 6.3, false));
    EXPECT_EQ(radians.count(), 2);

    MSolutionSet unchanged = listOf({"30 + 180n"});
    EXPECT_FALSE(unchanged.restrictToInterval(360, true, 0, true));
    EXPECT_FALSE(unchanged.restrictToInterval(0, true, 1e12, true));
    // More values than a list holds.
    EXPECT_FALSE(unchanged.restrictToInterval(0, true, 1e6, true));
    MSolutionSet many = listOf({"n"});
    ASSERT_TRUE(many.restrictToInterval(0, true, 999, false));
    EXPECT_EQ(many.count(), 999);
    EXPECT_EQ(texts(unchanged), (Texts{"30 + 180n"}));
    MSolutionSet except = allExcept({"1"});
    EXPECT_FALSE(except.restrictToInterval(0, true, 1, true));
    MSolutionSet reals = allReals();
    EXPECT_TRUE(reals.restrictToInterval(0, true, 1, true));
    EXPECT_TRUE(reals.isAllReals());
}

TEST(MSolutionSet, RemovesSolutionsThatOthersCover)
{
    MSolutionSet set = listOf({"30 + 360n", "30 + 180n", "390 + 360n", "210 + 180n", "210", "45"});
    set.removeCoveredSolutions();
    EXPECT_EQ(texts(set), (Texts{"30 + 180n", "45"}));
}

TEST(MSolutionSet, PicksAtRandom)
{
    seedRandom(7);
    const MSolutionSet set = listOf({"1", "2", "3", "4"});
    EXPECT_TRUE(set.randomPick(4).equals(set));
    EXPECT_TRUE(set.randomPick(5).isEmpty());
    EXPECT_TRUE(set.randomPick(-1).isEmpty());
    const MSolutionSet two = set.randomPick(2);
    ASSERT_EQ(two.count(), 2);
    EXPECT_TRUE(set.contains(*two.solutionAt(0)));
    EXPECT_TRUE(set.contains(*two.solutionAt(1)));
    EXPECT_FALSE(two.solutionAt(0)->operator==(*two.solutionAt(1)));
    EXPECT_TRUE(set.randomSubset(-20).isEmpty());
    EXPECT_TRUE(set.randomSubset(250).equals(set));
}

TEST(MSolutionSet, WritesItsTexts)
{
    EXPECT_EQ(str(listOf({"1", "-2/3"}).description()), "{ 1, -2 / 3 }");
    EXPECT_EQ(str(listOf({"1", "x + 1"}).plainText()), "{ [ 1 ], [ x + 1 ] }");
    EXPECT_EQ(str(allReals().description()), "{ All real numbers. }");
    EXPECT_EQ(str(allExcept({"2"}).description()), "{ All real numbers except 2 }");
    MSolutionSet none;
    none.setEmptySetText("None [yet]");
    EXPECT_EQ(str(none.description()), "None [yet]");
    EXPECT_EQ(str(none.plainText()), "None \\[yet]");

    for (const MSolutionSet& set : {listOf({"1", "1/2"}), allReals(), allExcept({"3"}), MSolutionSet()}) {
        for (int notation = 0; notation < 2; ++notation) {
            const CString text = set.mathText(notation);
            if (notation == 0)
                collectLatex(text);
            EXPECT_TRUE(latexGroupsBalance(text)) << str(text);
        }
    }
    EXPECT_EQ(str(allReals().mathText(0)), "\\left\\{ \\text{All real numbers.} \\right\\}");
    EXPECT_EQ(str(MSolutionSet().mathText(1)), "text(No solution.)");

    // The empty-set text is the topic's own: TeX's special characters are
    // escaped, and a ")" is quoted in AsciiMath.
    MSolutionSet special;
    special.setEmptySetText("50% {none} & #1_a (sic) ^~\\");
    ASSERT_TRUE(special.canWriteMath(0));
    ASSERT_TRUE(special.canWriteMath(1));
    const CString latex = special.mathText(0);
    collectLatex(latex);
    EXPECT_EQ(str(latex), "\\text{50\\% \\{none\\} \\& \\#1\\_a (sic) \\^{}\\~{}\\textbackslash{}}");
    EXPECT_EQ(str(special.mathText(1)), "\"50% {none} & #1_a (sic) ^~\\\"");
    // Symbols that strict LaTeX text cannot hold are written as math.
    MSolutionSet symbols;
    symbols.setEmptySetText("\xc2\xb1 1 \xe2\x86\x92 \xe2\x88\x9e");
    const CString withSymbols = symbols.mathText(0);
    collectLatex(withSymbols);
    EXPECT_EQ(str(withSymbols), "\\text{}\\pm \\text{ 1 }\\rightarrow \\text{ }\\infty \\text{}");
    special.setEmptySetText("say \"no\" (twice)");
    EXPECT_FALSE(special.canWriteMath(1));
    EXPECT_TRUE(special.canWriteMath(0));
}

TEST(MSolutionSet, StoresByteForByte)
{
    std::vector<MSolutionSet> sets = {listOf({"1/2", "x^2 + 1", "-3"}), allReals(),
                                      allExcept({"2", "sqrt(5)"}), MSolutionSet()};
    sets[3].setEmptySetText("None");
    sets[0].setCountMultiplicities();
    sets[0].addSolution(MExpression("-3"), 2);
    for (MSolutionSet& set : sets) {
        const QByteArray first = stored(set);
        MSolutionSet loaded = listOf({"42"});
        loadRecord(first, loaded);
        EXPECT_TRUE(loaded.equals(set));
        EXPECT_EQ(str(loaded.emptySetText()), str(set.emptySetText()));
        EXPECT_EQ(stored(loaded), first);
    }
    // Inside a math object too.
    MMathObject item(sets[0]);
    const QByteArray bytes = archiveBytes([&](CArchive& ar) { item.serialize(ar); });
    MMathObject back;
    loadBytes(bytes, [&](CArchive& ar) { back.serialize(ar); });
    ASSERT_EQ(back.kind(), MMathObject::kindSolutionSet);
    EXPECT_TRUE(back.equals(item));
    EXPECT_EQ(archiveBytes([&](CArchive& ar) { back.serialize(ar); }), bytes);
}

TEST(MSolutionSet, RefusesDamagedRecords)
{
    MSolutionSet set = listOf({"1", "2"});
    const QByteArray good = stored(set);
    MSolutionSet target = listOf({"5"});
    for (int length = 0; length < good.size(); ++length) {
        EXPECT_THROW(loadRecord(good.left(length), target), MException) << length;
        EXPECT_EQ(texts(target), (Texts{"5"})) << length;
    }
    EXPECT_THROW(loadRecord(int32Bytes({2, -3, 0}), target), MLoadingFutureVersionException);
    EXPECT_THROW(loadRecord(int32Bytes({0, -3, 0}), target), MArchiveException);
    // An unknown state.
    QByteArray badState = good;
    badState.replace(4, 4, int32Bytes({-7}));
    EXPECT_THROW(loadRecord(badState, target), MArchiveException);
    // A count far beyond the bytes that follow.
    QByteArray hugeCount = int32Bytes({1, -3, 0}) + QByteArray(4, '\0') + int32Bytes({0x7FFFFFFF});
    EXPECT_THROW(loadRecord(hugeCount, target), MArchiveTruncated);
    EXPECT_EQ(texts(target), (Texts{"5"}));
}

TEST(MSolutionSet, MakesLinesInWords)
{
    EXPECT_EQ(str(MMathList(listOf({"1", "2"}), 1).description()), "1, 2");
    EXPECT_EQ(str(MMathList(allReals(), 1).description()), "All real numbers");
    EXPECT_EQ(str(MMathList(allExcept({"0", "3"}), 1).description()), "All reals except 0, 3");
    MSolutionSet none;
    none.setEmptySetText("None");
    EXPECT_EQ(str(MMathList(none, 1).description()), "None");
    const MMathList lines(listOf({"1", "2", "3"}), 3);
    EXPECT_EQ(lines.lineCount(), 3);
    EXPECT_EQ(str(lines.line(2).description()), "3");
}

TEST(MSolutionSet, DrawsAsASet)
{
    MSolutionSet fractions = listOf({"1/2", "-3", "x^2"});
    MSolutionSet counted;
    counted.setCountMultiplicities();
    counted.addSolution(MExpression("4"), 2);
    std::vector<MMathObject> items = {MMathObject(fractions), MMathObject(allReals()),
                                      MMathObject(allExcept({"2", "5"})), MMathObject(MSolutionSet()),
                                      MMathObject(counted)};
    QImage image(900, 700, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        setUpPainterForZoom(&painter, 0, 1.0);
        int y = -700;
        for (MMathObject& item : items) {
            const MExtent measured = item.measure(&painter);
            int position[2] = {200, y};
            MExtent drawn;
            item.render(drawn, &painter, position, false);
            EXPECT_EQ(drawn, measured);
            EXPECT_EQ(position[0], 200 + measured.width());
            EXPECT_GT(measured.width(), 0);
            y -= 1500;
        }
    }
    ASSERT_TRUE(image.save(picturePath("solution-sets.png")));
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(dark, 500);
}
