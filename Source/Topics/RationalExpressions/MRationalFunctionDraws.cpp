#include "Topics/RationalExpressions/MRationalFunctionDraws.h"

#include <algorithm>
#include <cmath>

#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MVerticalList.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Common/Expression/MExpressionAnalysis.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionSubstitute.h"

namespace {

// Every accepted function keeps |f| at most this at the window's edges and at
// the test point.
constexpr double kEdgeBound = 4.0;
// The window reaches 8 each way; a hole's ring sits where f heads, and stays
// a unit inside that so it is drawn whole and the curve never leaves the
// window at the hole.
constexpr double kHoleBound = 7.0;
constexpr double kHoleOffset = 1e-7;

double valueOf(const MExpression& value)
{
    double v = 0.0;
    evaluate(value, &v, 0, 0.0);
    return v;
}

bool inAny(const MRationalFunctionDraws::Roots& roots, const MExpression& r)
{
    return roots.holes.contains(r) || roots.denominatorOnly.contains(r) || roots.numeratorOnly.contains(r);
}

// The first value of a full root group (three roots in all) is 0: it goes to
// the holes when the other group is empty, or with an even chance when there
// are holes left to place; else to the other group.
void placeZeroOfFullGroup(MRationalFunctionDraws::Roots& roots, int& holeCount, int& otherCount,
                          MSolutionSet& other)
{
    if (holeCount + otherCount != 3)
        return;
    if (otherCount == 0 || (holeCount > 0 && chance(50))) {
        roots.holes.addSolution(MExpression(0));
        --holeCount;
    } else {
        other.addSolution(MExpression(0));
        --otherCount;
    }
}

// Adds count new roots, none of them in any set yet, to the target set.
bool addFreshRoots(MRationalFunctionDraws::Roots& roots, int count, MSolutionSet& target)
{
    for (int draws = 0; count > 0; ++draws) {
        if (draws >= MRationalFunctionDraws::maxDraws)
            return false;
        double v = 0.0;
        const MExpression r = MRationalFunctionDraws::randomRoot(v);
        if (!inAny(roots, r)) {
            target.addSolution(r);
            --count;
        }
    }
    return true;
}

MExpression productOfFactors(const MExpression& x, const MSolutionSet& first, const MSolutionSet& second)
{
    MExpression product(1);
    for (const MSolutionSet* set : {&first, &second}) {
        for (int i = 0; i < set->count(); ++i)
            product *= x - *set->solutionAt(i);
    }
    return product;
}

MMathList textLine(const char* text)
{
    return MMathList(MMathObject(text));
}

// "x = 1, x = 3" after the label, or "None".
MMathList equationsLine(const char* label, const char* letter, const MSolutionSet& values)
{
    MMathList line = textLine(label);
    if (values.count() == 0)
        line.append(MMathObject("None"));
    for (int i = 0; i < values.count(); ++i) {
        if (i > 0)
            line.append(MMathObject(", "));
        line.append(MMathObject(MEquation(MExpression(letter), *values.solutionAt(i))));
    }
    return line;
}

// The label and the set on one line, or with a plane the set on a line of its
// own, indented.
void addSetLines(MVerticalList& lines, const char* label, const MSolutionSet& set, bool ownLine)
{
    MMathList line = textLine(label);
    if (ownLine) {
        lines.addLine(line);
        line = textLine("  ");
    }
    line.appendCopies(MMathList(set, 1));
    lines.addLine(line);
}

} // namespace

int MRationalAsks::countPropertyLines() const
{
    return int(discontinuities) + int(verticalAsymptotes) + int(holes) + int(horizontalAsymptote) +
           int(xIntercepts) + 2 * int(domain) + 2 * int(range);
}

MExpression MRationalFunctionDraws::randomRoot(double& value)
{
    MExpression r = randomNumberExpression(-4, 4, kindRandomInteger);
    value = valueOf(r);
    return r;
}

MExpression MRationalFunctionDraws::simpleFunction() const
{
    const int a = randomInt(-4, 4, true);
    const int t = std::abs(a) == 1 ? 4 : std::abs(a) == 2 ? 3 : 2;
    const int h = randomInt(-t, t);
    const int k = randomInt(-t, t);
    MExpression f = MExpression(a) / (MExpression("x") - MExpression(h));
    apply(f, MExpression::opSimplify);
    if (k != 0)
        f = f + MExpression(k);
    return f;
}

bool MRationalFunctionDraws::generalFunction(bool asymptoteClass, bool lowerNumerator, MExpression& f,
                                             Roots& roots) const
{
    int d = 0;
    int n = 0;
    if (asymptoteClass) {
        d = pickOfThree(28, 60, 12) + 1;
        if (lowerNumerator) {
            n = randomInt(0, d - 1);
            if (n == 0 && d == 3)
                d = 2;
        } else {
            n = d;
        }
    } else {
        d = chanceNot(60) ? 2 : 1;
        n = randomInt(d + 1, 3);
    }
    int q = 0;
    for (int draws = 0;; ++draws) {
        if (draws >= maxDraws)
            return false;
        q = randomInt(0, std::min(d - 1, n));
        if (d - q <= 2)
            break;
    }
    if (!chooseRoots(roots, q, d - q, n - q))
        return false;
    const MExpression x("x");
    MExpression numerator = productOfFactors(x, roots.holes, roots.numeratorOnly);
    MExpression denominator = productOfFactors(x, roots.holes, roots.denominatorOnly);
    const int size = randomInt(1, 4);
    const MExpression c(size * randomInt(-1, 1, true));
    if (chance(60))
        numerator *= c;
    else
        denominator *= c;
    apply(numerator, MExpression::opSimplify);
    apply(denominator, MExpression::opSimplify);
    f = numerator / denominator;
    return true;
}

bool MRationalFunctionDraws::accepted(const MExpression& f, const Roots& roots)
{
    MExpression simplified(f);
    apply(simplified, MExpression::opSimplify);
    if (variableCount(simplified, true, true) == 0)
        return false;
    for (double edge : {-8.0, 8.0}) {
        double v = 0.0;
        if (!evaluateAt(f, edge, &v) || std::fabs(v) > kEdgeBound)
            return false;
    }
    if (roots.testFlag) {
        double v = 0.0;
        if (!evaluateAt(f, roots.testPoint, &v) || std::fabs(v) > kEdgeBound)
            return false;
    }
    for (int i = 0; i < roots.holes.count(); ++i) {
        const double h = valueOf(*roots.holes.solutionAt(i));
        double below = 0.0;
        double above = 0.0;
        if (!evaluateAt(f, h - kHoleOffset, &below) || !evaluateAt(f, h + kHoleOffset, &above) ||
            std::fabs(below + above) / 2 > kHoleBound)
            return false;
    }
    return true;
}

MExpression MRationalFunctionDraws::buildRationalFunction(bool relaxed) const
{
    const bool oneAsymptoteLine = asks.propertyLineCount == 1 && asks.horizontalAsymptote;
    const bool asymptoteClass = chance(oneAsymptoteLine ? 85 : 66);
    const bool lowerNumerator = chance(oneAsymptoteLine ? 15 : 40);
    const bool simple = asks.functionType == 0 && !relaxed;
    for (int draw = 0; draw < maxDraws; ++draw) {
        Roots roots;
        MExpression f;
        if (simple)
            f = simpleFunction();
        else if (!generalFunction(asymptoteClass, lowerNumerator, f, roots))
            continue;
        if (accepted(f, roots))
            return f;
    }
    MExpression none;
    none.setKind(MExpression::kindInvalid);
    return none;
}

bool MRationalFunctionDraws::chooseRoots(Roots& roots, int holeCount, int denominatorCount,
                                         int numeratorCount) const
{
    roots = Roots();
    placeZeroOfFullGroup(roots, holeCount, numeratorCount, roots.numeratorOnly);
    placeZeroOfFullGroup(roots, holeCount, denominatorCount, roots.denominatorOnly);
    if (!addFreshRoots(roots, holeCount, roots.holes))
        return false;
    const bool zeroIsPole = roots.denominatorOnly.contains(MExpression(0));
    auto unfit = [&](const MExpression& r) {
        return roots.holes.contains(r) || roots.denominatorOnly.contains(r);
    };
    if (denominatorCount == 1) {
        for (int draws = 0;; ++draws) {
            if (draws >= maxDraws)
                return false;
            double v = 0.0;
            const MExpression r = randomRoot(v);
            if (unfit(r) || (zeroIsPole && (std::fabs(v) < 2 || std::fabs(v) > 3)))
                continue;
            if (zeroIsPole) {
                roots.testFlag = true;
                roots.testPoint = v * 0.5;
            }
            roots.denominatorOnly.addSolution(r);
            break;
        }
    } else if (denominatorCount == 2) {
        for (int draws = 0;; ++draws) {
            if (draws >= maxDraws)
                return false;
            double v1 = 0.0;
            double v2 = 0.0;
            const MExpression r1 = randomRoot(v1);
            const MExpression r2 = randomRoot(v2);
            if (std::fabs(v1 - v2) < 3 || std::fabs(v1) > 3 || std::fabs(v2) > 3 || unfit(r1) || unfit(r2))
                continue;
            roots.testFlag = true;
            roots.testPoint = (v1 + v2) * 0.5;
            roots.denominatorOnly.addSolution(r1);
            roots.denominatorOnly.addSolution(r2);
            break;
        }
    }
    return addFreshRoots(roots, numeratorCount, roots.numeratorOnly);
}

MMathList MRationalFunctionDraws::buildPropertiesText(const MExpression& f) const
{
    MVerticalList lines;
    MSolutionSet holes;
    MSolutionSet vertical;
    holes.setEmptySetText("None");
    vertical.setEmptySetText("None");
    if (asks.discontinuities || asks.holes || asks.verticalAsymptotes || asks.domain)
        analyseRationalFunction(f, &holes, &vertical, nullptr);
    MSolutionSet undefined;
    holes.united(undefined, vertical);
    undefined.setEmptySetText("None");
    undefined.sort();
    if (asks.discontinuities) {
        MMathList line = textLine("Discontinuities: ");
        line.appendCopies(MMathList(undefined, 1));
        lines.addLine(line);
    }
    // Every list of values is sorted: the lines of two functions with the same
    // values are then the same choice, whatever order the factors gave them.
    if (asks.verticalAsymptotes) {
        vertical.sort();
        lines.addLine(equationsLine("Vertical Asym.: ", "x", vertical));
    }
    if (asks.holes) {
        holes.sort();
        lines.addLine(equationsLine("Holes: ", "x", holes));
    }
    // The range leaves out the asymptote's value only when there is one; the
    // value starts defined, so a function without one never prints a stale value.
    MExpression level(0);
    bool hasLevel = false;
    if (asks.horizontalAsymptote || asks.range)
        hasLevel = horizontalAsymptote(f, level) == 1;
    if (asks.horizontalAsymptote) {
        MSolutionSet levels;
        if (hasLevel)
            levels.addSolution(level);
        lines.addLine(equationsLine("Horz. Asym.: ", "y", levels));
    }
    if (asks.xIntercepts) {
        MSolutionSet zeros;
        zeros.setEmptySetText("None");
        solveForZero(f, zeros);
        zeros.sort();
        MMathList line = textLine("X-intercepts: ");
        line.appendCopies(MMathList(zeros, 1));
        lines.addLine(line);
    }
    if (asks.domain) {
        MSolutionSet domain;
        domain.setState(MSolutionSet::stateAllReals);
        domain.subtract(undefined);
        domain.sort();
        addSetLines(lines, "Domain: ", domain, asks.graph);
    }
    if (asks.range) {
        MSolutionSet range;
        range.setState(MSolutionSet::stateAllReals);
        if (hasLevel)
            range.removeValue(level);
        addSetLines(lines, "Range: ", range, asks.graph);
    }
    return MMathList(MMathObject(lines));
}
