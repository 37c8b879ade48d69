#include "Topics/AlgebraBasics/MMultiStepEquationBuilders.h"

#include <cmath>
#include <cstdlib>

#include "Common/Expression/MNumber.h"
#include "Common/Expression/MSimplified.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomExpressions.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionDerivative.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionRewrite.h"
#include "Common/Expression/MExpressionSolve.h"
#include "Common/Expression/MExpressionSubstitute.h"
#include "Common/Expression/MExpressionUtilities.h"

namespace {

// Attempts of one level builder before it gives up.
constexpr int kAttempts = 2000;

MExpression number(const MSideRequest& r, int lo, int hi, bool nonZero)
{
    return randomNumberExpression(lo, hi, r.kind, nonZero);
}

// The side with its variable replaced by v, simplified.
MExpression valueAt(const MExpression& side, const MExpression& v)
{
    MExpression out;
    substituteSoleVariable(side, out, v);
    return simplified(out);
}

int wholeValue(const MExpression& e)
{
    double value = 0.0;
    if (!evaluate(e, &value, 0, 0.0))
        return 0x7FFFFFFF;
    return std::fabs(value) < 2.0e9 ? static_cast<int>(value) : 0x7FFFFFFF;
}

// A linear side read in doubles from its values at 0 and 1, checked at 2.
// The loops below refuse most draws on this reading and work out exactly only
// the values that pass or that it cannot decide, so they draw what they drew
// when every value was worked out exactly.
struct LinearReading
{
    bool readable = false;
    double slope = 0.0;
    double intercept = 0.0;
    // The sum of the magnitudes read, for the rounding allowed.
    double size = 1.0;

    double at(double v) const { return slope * v + intercept; }
};

LinearReading readLinear(const MExpression& side, char letter)
{
    LinearReading out;
    double at0 = 0.0;
    double at1 = 0.0;
    double at2 = 0.0;
    if (!evaluate(side, &at0, letter, 0.0) || !evaluate(side, &at1, letter, 1.0) ||
        !evaluate(side, &at2, letter, 2.0))
        return out;
    out.size = std::fabs(at0) + std::fabs(at1) + std::fabs(at2) + 1.0;
    out.slope = at1 - at0;
    out.intercept = at0;
    out.readable =
        std::isfinite(out.size) && out.size < 1.0e12 && std::fabs(at2 - out.at(2.0)) <= 1.0e-9 * out.size;
    return out;
}

// A value read in doubles against a test of its whole part: -1 when
// |trunc(value)| is at most the limit, 1 when it is above, 0 when the value
// lies so near the edge (or is so large) that only the exact value can tell.
int wholePartAgainst(double value, int limit)
{
    const double edge = static_cast<double>(limit) + 1.0;
    if (!std::isfinite(value) || std::fabs(value) >= 1.0e9)
        return 0;
    const double gap = std::fabs(value) - edge;
    if (std::fabs(gap) <= 1.0e-6 * edge)
        return 0;
    return gap < 0.0 ? -1 : 1;
}

// Too many decimal places for the request (only decimals have any).
bool tooManyPlaces(const MSideRequest& r, const MExpression& e)
{
    return r.kind == kindRandomDecimal && e.maxDecimalPlaces() > r.places;
}

// out = the side at v, when |trunc(out)| is at most the limit (above it when
// beyond is set); reading is the side's.
bool sideValueFits(const LinearReading& reading, const MExpression& side, const MExpression& v, int limit,
                   bool beyond, MExpression& out)
{
    double at = 0.0;
    const int read =
        reading.readable && evaluate(v, &at, 0, 0.0) ? wholePartAgainst(reading.at(at), limit) : 0;
    if (read == (beyond ? -1 : 1))
        return false;
    out = valueAt(side, v);
    if (read != 0)
        return true;
    const int whole = std::abs(wholeValue(out));
    return beyond ? whole > limit : whole <= limit;
}

MExpression difference(const MExpression& a, const MExpression& b)
{
    return simplified(a - b);
}

MExpression binomialRecipe(const MSideRequest& r, int* ints)
{
    return randomLinearBinomial(r.variable, r.bound, r.kind, ints[0], ints[1], 35);
}

MExpression twoPartRecipe(const MSideRequest& r, int* ints)
{
    int reports[4] = {0, 0, 0, 0};
    MExpression e = randomUncombinedLinearExpression(r.variable, r.bound, r.kind, reports, true);
    for (int i = 0; i < 3; ++i)
        ints[i] = reports[i];
    return e;
}

MExpression shapeRecipe(const MSideRequest& r, int shape, int* ints, int count)
{
    int reports[6] = {0, 0, 0, 0, 0, 0};
    MExpression e = randomFactoredExpression(r.variable, shape, r.bound, reports, r.kind, false, false, true);
    for (int i = 0; i < count; ++i)
        ints[i] = reports[i];
    return e;
}

void addTerm(MExpression& side, const MExpression& term, int operation)
{
    side += term;
    apply(side, operation);
}

} // namespace

bool buildMatchingSide(MExpression& side, const MSideRequest& r, const MExpression& v,
                       const MExpression& other, int report[3], int limitFactor, bool numberTimesVariableOnly)
{
    report[0] = report[1] = report[2] = 0;
    const char letter = soleVariable(r.variable);
    double at = 0.0;
    double wanted = 0.0;
    const bool readable = evaluate(v, &at, 0, 0.0) && evaluate(other, &wanted, letter, at);
    // Worked out exactly once a part passes the reading in doubles.
    MExpression target;
    bool targetWorked = false;
    const int limit = limitFactor * r.bound;
    for (int tries = 0; tries < 11; ++tries) {
        MExpression part;
        double partAt = 0.0;
        bool partRead = false;
        if (chance(70) || numberTimesVariableOnly) {
            const MExpression n = randomNumberExpressionValue(-r.bound, r.bound, r.kind, report[0], true);
            partRead = evaluate(n, &partAt, 0, 0.0);
            partAt *= at;
            // Refused before n·x is built and simplified.
            if (readable && partRead && wholePartAgainst(wanted - partAt, limit) == 1)
                continue;
            part = simplified(n * r.variable);
            pullNumericDenominators(part, 0);
        } else {
            part = twoPartRecipe(r, report);
            partRead = evaluate(part, &partAt, letter, at);
        }
        const int read = readable && partRead ? wholePartAgainst(wanted - partAt, limit) : 0;
        if (read == 1)
            continue;
        if (!targetWorked) {
            target = valueAt(other, v);
            targetWorked = true;
        }
        const MExpression rest = simplified(target - valueAt(part, v));
        if (read == 0 && std::abs(wholeValue(rest)) > limit)
            continue;
        if (isConstantValue(rest, 0))
            side = part;
        else
            side = chance(70) ? rest + part : part + rest;
        apply(side, MExpression::opNormalise);
        return true;
    }
    return false;
}

namespace {

// The other side of an identity at level 0: the slope of A times x and A's
// value at 0, in either order (A combined, as the student would combine it).
MExpression combinedSide(const MSideRequest& r, const MExpression& a, char letter, int& report)
{
    const MExpression slope = slopeOf(a, letter);
    report = valueTimes1000(slope);
    MExpression part = simplified(slope * r.variable);
    pullNumericDenominators(part, 0);
    const MExpression rest = valueAt(a, MExpression(0));
    MExpression side;
    if (isConstantValue(slope, 0))
        side = rest;
    else if (isConstantValue(rest, 0))
        side = part;
    else
        side = chance(70) ? rest + part : part + rest;
    apply(side, MExpression::opNormalise);
    return side;
}

// Level 0 with the variable on both sides. For a special case B is built with
// the slope of A, so that the variable terms cancel; drawn, as the other sides
// are, such a B would come once in some 2·b draws (in thousands with decimals).
bool noDistributionBothSides(const MSideRequest& r, bool special, MExpression& a, MExpression& b,
                             int signature[6])
{
    a = chance(60) ? binomialRecipe(r, signature) : twoPartRecipe(r, signature);
    if (special) {
        b = combinedSide(r, a, soleVariable(r.variable), signature[3]);
        return true;
    }
    int report[3] = {0, 0, 0};
    bool matched = false;
    for (int i = 0; i < kAttempts && !matched; ++i) {
        const MExpression v = number(r, -r.bound, r.bound, false);
        matched = buildMatchingSide(b, r, v, a, report, 2, false);
    }
    if (!matched)
        return false;
    signature[3] = report[0];
    signature[4] = report[1];
    signature[5] = report[2];
    return true;
}

// Level 0 with the variable on one side; for a special case the slope of A is
// taken off as a further term, so that B, A's value, is the same at every x.
bool noDistributionOneSide(const MSideRequest& r, bool special, MExpression& a, MExpression& b,
                           int signature[6])
{
    const char letter = soleVariable(r.variable);
    a = twoPartRecipe(r, signature);
    if (special)
        cancelSlope(a, slopeOf(a, letter), r.variable, MExpression::opNormalise);
    const LinearReading reading = readLinear(a, letter);
    for (int i = 0; i < kAttempts; ++i) {
        const MExpression v = randomNumberExpressionValue(-r.bound, r.bound, r.kind, signature[4]);
        if (sideValueFits(reading, a, v, 3 * r.bound, false, b))
            return true;
    }
    return false;
}

} // namespace

MExpression slopeOf(const MExpression& side, char letter)
{
    MExpression slope(side);
    derivative(slope, letter);
    apply(slope, MExpression::opSimplify);
    return slope;
}

void cancelSlope(MExpression& side, const MExpression& slope, const MExpression& variable, int operation)
{
    if (isConstantValue(slope, 0))
        return;
    MExpression term = slope * variable;
    negateAndApply(term, MExpression::opSimplify, nullptr);
    pullNumericDenominators(term, 1);
    side += term;
    apply(side, operation);
}

bool buildEquationSidesNoDistribution(const MSideRequest& r, MExpression& a, MExpression& b, int signature[6])
{
    const bool special = r.specialCases && chance(10);
    const bool noSolution = chance(50);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const bool built = r.variableOnBothSides ? noDistributionBothSides(r, special, a, b, signature)
                                                 : noDistributionOneSide(r, special, a, b, signature);
        if (!built)
            continue;
        const MExpression d = difference(a, b);
        if (!special) {
            if (containsVariable(d, false))
                return true;
            continue;
        }
        if (containsVariable(d, false))
            continue;
        if (noSolution) {
            if (isConstantValue(d, 0))
                addTerm(b, number(r, -r.bound, r.bound, true), MExpression::opCleanUp);
            return true;
        }
        if (!isConstantValue(d, 0))
            addTerm(b, d, MExpression::opCleanUp);
        if (!a.isIdentical(b))
            return true;
    }
    return false;
}

namespace {

// Level 1 with the variable on one side asks |B| > 10·b. Small bounds reach
// it only with every number near the end of its range (with decimals and
// b = 3, one drawn side in some four hundred). A's factor and the solution
// then take the bound itself, with the signs that make B largest, and only
// the binomial is drawn: false when even so it cannot reach.
bool largeSideOnce(const MSideRequest& r, char letter, MExpression& a, MExpression& b, int signature[6])
{
    const MExpression binomial =
        randomLinearBinomial(r.variable, r.bound, r.kind, signature[0], signature[1], 35);
    const LinearReading reading = readLinear(binomial, letter);
    const double bound = r.bound;
    const bool upper = std::fabs(reading.at(bound)) >= std::fabs(reading.at(-bound));
    if (!reading.readable || bound * std::fabs(reading.at(upper ? bound : -bound)) <= 10.0 * bound + 1.0)
        return false;
    const MExpression factor(chance(50) ? r.bound : -r.bound);
    signature[2] = valueTimes1000(factor);
    signature[3] = 0;
    a = factor * binomial;
    apply(a, MExpression::opNormalise);
    return sideValueFits(readLinear(a, letter), a, MExpression(upper ? r.bound : -r.bound), 10 * r.bound,
                         true, b);
}

// Attempts of level 1 with the variable on one side drawn as they come before
// largeSideOnce builds them: with integers from a bound of 5 up more than
// half the attempts reach, so twenty all but never fall short; fractions and
// decimals with small bounds need up to hundreds.
constexpr int kDrawnLargeSides = 20;

} // namespace

bool buildEquationSidesDistributeOnce(const MSideRequest& r, MExpression& a, MExpression& b, int signature[6])
{
    const char letter = soleVariable(r.variable);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        bool found = false;
        if (!r.variableOnBothSides && attempt >= kDrawnLargeSides) {
            found = largeSideOnce(r, letter, a, b, signature);
        } else {
            a = shapeRecipe(r, chance(60) ? 1 : 2, signature, 4);
            const LinearReading reading = readLinear(a, letter);
            for (int i = 0; i < 20 && !found; ++i) {
                const MExpression v = number(r, -r.bound, r.bound, false);
                if (!r.variableOnBothSides) {
                    found = sideValueFits(reading, a, v, 10 * r.bound, true, b);
                } else {
                    int report[3] = {0, 0, 0};
                    found = buildMatchingSide(b, r, v, a, report, 5, true);
                    if (found) {
                        signature[4] = report[0];
                        signature[5] = report[1];
                    }
                }
            }
        }
        if (!found)
            continue;
        if (degree(difference(a, b)) != 0)
            return true;
        if (!r.specialCases)
            continue;
        if (chance(50))
            addTerm(b, number(r, -r.bound, r.bound, true), MExpression::opSimplify);
        return true;
    }
    return false;
}

namespace {

// Whether the solution of A = B, read in doubles from the sides' values at 0
// and 1, fails the tests of a level-2 solution beyond doubt: not whole with
// integers, off the decimal places allowed with decimals, or beyond twice the
// bound. Sides it cannot read, and slopes that nearly cancel, are left to the
// exact solving; so is every solution within a margin of passing, far wider
// than the rounding of doubles.
bool solutionClearlyRefused(const MSideRequest& r, const MExpression& a, const MExpression& b)
{
    const char letter = soleVariable(r.variable);
    const LinearReading left = readLinear(a, letter);
    const LinearReading right = readLinear(b, letter);
    const double size = left.size + right.size;
    const double slope = left.slope - right.slope;
    if (!left.readable || !right.readable || std::fabs(slope) <= 1.0e-6 * size)
        return false;
    const double root = (right.intercept - left.intercept) / slope;
    const double margin = 1.0e-6 + 1.0e-9 * size / std::fabs(slope) * (1.0 + std::fabs(root));
    if (std::fabs(root) >= 2.0 * r.bound + 1.0 + margin)
        return true;
    double unit = 1.0;
    if (r.kind == kindRandomDecimal) {
        for (int i = 0; i < r.places; ++i)
            unit /= 10.0;
    } else if (r.kind != kindRandomInteger) {
        return false;
    }
    return std::fabs(root - unit * std::round(root / unit)) > margin;
}

bool twiceOneSide(const MSideRequest& r, MExpression& a, MExpression& b, int signature[6])
{
    a = shapeRecipe(r, 3, signature, 6);
    const LinearReading reading = readLinear(a, soleVariable(r.variable));
    for (int i = 1; i < 50; ++i) {
        if (sideValueFits(reading, a, number(r, -r.bound, r.bound, false), 10 * r.bound, false, b))
            return true;
    }
    return false;
}

// Level 2 with the variable on both sides asks for a solution that is whole
// with integers and short with decimals, within twice the bound; large
// bounds and decimals seldom draw one (with b = 100, one pair in hundreds).
// B then takes a further constant term, A - B at the point of the allowed
// grid next to the drawn solution, so that this point solves A = B: the
// coarsest grid is whole numbers, the finest the places the request allows.
// False when no such point keeps the term within those places.
bool placeSolution(const MSideRequest& r, const MExpression& a, MExpression& b)
{
    const char letter = soleVariable(r.variable);
    const LinearReading left = readLinear(a, letter);
    const LinearReading right = readLinear(b, letter);
    const double slope = left.slope - right.slope;
    if (!left.readable || !right.readable || std::fabs(slope) <= 1.0e-6 * (left.size + right.size))
        return false;
    const double root = (right.intercept - left.intercept) / slope;
    const MExpression d = difference(a, b);
    for (int places = r.kind == kindRandomDecimal ? r.places : 0; places >= 0; --places) {
        const double unit = std::pow(10.0, -places);
        for (int step : {0, 1, -1}) {
            const double point = unit * (std::round(root / unit) + step);
            if (std::fabs(point) >= 2.0 * r.bound + 1.0)
                continue;
            const MExpression at = places > 0 ? MExpression(MNumber(point, false))
                                              : MExpression(static_cast<int>(std::lround(point)));
            const MExpression term = valueAt(d, at);
            if (tooManyPlaces(r, term))
                continue;
            if (!isConstantValue(term, 0))
                addTerm(b, term, MExpression::opCleanUp);
            return true;
        }
    }
    return false;
}

// Pairs of level 2 with the variable on both sides drawn as they come before
// placeSolution moves their solution, where solutions as asked come often
// enough: with integers up to a bound of 12 one pair in some fifteen has a
// whole one (150 pairs all but never fall short), and fractions ask for none.
// Larger integer bounds and decimals draw one in hundreds of pairs, and the
// topics may ask for up to twenty sides in a question: their first pair is
// moved at once.
int drawnSolutions(const MSideRequest& r)
{
    if (r.kind == kindRandomDecimal || (r.kind == kindRandomInteger && r.bound > 12))
        return 0;
    return 150;
}

bool twiceBothSides(const MSideRequest& r, MExpression& a, MExpression& b, int signature[6])
{
    const int drawn = drawnSolutions(r);
    for (int tries = 0; tries < kAttempts; ++tries) {
        int shapeOfB = 0;
        if (chance(80)) {
            a = shapeRecipe(r, chance(60) ? 1 : 2, signature, 4);
            shapeOfB = randomInt(1, 2);
        } else {
            a = shapeRecipe(r, 3, signature, 6);
        }
        int report[6] = {0, 0, 0, 0, 0, 0};
        b = shapeRecipe(r, shapeOfB, report, 6);
        signature[4] = report[0];
        signature[5] = report[1];
        if (tries >= drawn && !placeSolution(r, a, b))
            continue;
        if (solutionClearlyRefused(r, a, b))
            continue;
        MSolutionSet solutions;
        solveLinear(difference(a, b), solutions);
        MExpression s(1);
        if (solutions.solution(0, s))
            apply(s, MExpression::opSimplify);
        if (r.kind == kindRandomInteger && !(s.isTermLeaf() && isIntegerConstant(s)))
            continue;
        if (std::abs(wholeValue(s)) > 2 * r.bound)
            continue;
        if (tooManyPlaces(r, s))
            continue;
        return true;
    }
    return false;
}

} // namespace

bool buildEquationSidesDistributeTwice(const MSideRequest& r, MExpression& a, MExpression& b,
                                       int signature[6])
{
    if (r.specialCases && chance(10))
        return buildSpecialEquationSides(r, a, b, signature);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const bool built =
            r.variableOnBothSides ? twiceBothSides(r, a, b, signature) : twiceOneSide(r, a, b, signature);
        if (!built)
            continue;
        if (!r.variableOnBothSides)
            apply(b, MExpression::opSimplify);
        if (degree(difference(a, b)) != 0)
            return true;
    }
    return false;
}

bool buildEquationSides(int complexity, const MSideRequest& request, MExpression& a, MExpression& b,
                        int signature[6])
{
    if (complexity == 0)
        return buildEquationSidesNoDistribution(request, a, b, signature);
    if (complexity == 1)
        return buildEquationSidesDistributeOnce(request, a, b, signature);
    return buildEquationSidesDistributeTwice(request, a, b, signature);
}

bool recordSideBySlope(std::map<int, MExpression>& table, const MExpression& side, char letter, int& key)
{
    const LinearReading reading = readLinear(side, letter);
    if (!reading.readable)
        return false;
    key = roundToInt(reading.slope * 1000.0);
    table.emplace(key, side);
    return true;
}
