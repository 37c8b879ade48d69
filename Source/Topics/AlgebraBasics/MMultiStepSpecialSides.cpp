// The special cases of the level-2 builder: sides whose variable terms cancel,
// so that the relation holds for every x (an identity) or for none.

#include <cmath>
#include <cstdlib>
#include <iterator>

#include "Common/Expression/MSimplified.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomExpressions.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/AlgebraBasics/MMultiStepEquationBuilders.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionDerivative.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionRewrite.h"
#include "Common/Expression/MExpressionUtilities.h"

namespace {

// Sides drawn in one search before the builder gives up.
constexpr int kDraws = 20000;
// Pairs of sides drawn into the slope tables before the closest slopes drawn
// are made equal. With integers up to a bound of 12 two slopes meet within
// some twenty pairs, and 150 all but never fall short; with larger bounds,
// fractions and decimals they meet in hundreds, so a few dozen pairs are
// drawn to choose from.
int pairedDraws(const MSideRequest& r)
{
    return r.kind == kindRandomInteger && r.bound <= 12 ? 150 : 24;
}
// Searches confirmed by the solver before the builder gives up.
constexpr int kChecks = 50;

struct SpecialState
{
    double slopeLimit;
    bool noSolution;
    char letter;
};

MExpression shape(const MSideRequest& r, int kind, int* ints)
{
    int reports[6] = {0, 0, 0, 0, 0, 0};
    MExpression e = randomFactoredExpression(r.variable, kind, r.bound, reports, r.kind, false, false, true);
    for (int i = 0; i < 6; ++i)
        ints[i] = reports[i];
    return e;
}

double largestOf(const MExpression& e)
{
    double largest = 0.0;
    largestNumber(e, &largest);
    return std::fabs(largest);
}

// One side whose variable terms cancel: the slope of a drawn side, once small
// enough, is taken off as a further term. A slope over the limit raises the
// limit by a tenth, so the search ends after a few dozen draws at most.
bool oneSideSpecial(const MSideRequest& r, SpecialState& s, MExpression& a, MExpression& b, int signature[6])
{
    MExpression constant;
    bool found = false;
    for (int draws = 0; draws < kDraws && !found; ++draws) {
        a = shape(r, 3, signature);
        const MExpression slope = slopeOf(a, s.letter);
        if (largestOf(slope) > s.slopeLimit) {
            s.slopeLimit *= 1.1;
            continue;
        }
        if (slope.maxDecimalPlaces() >= 2)
            continue;
        cancelSlope(a, slope, r.variable, MExpression::opCleanUp);
        constant = simplified(a);
        found = !containsVariable(constant, false);
    }
    if (!found)
        return false;
    if (!s.noSolution) {
        b = constant;
        return true;
    }
    b = randomNumberExpression(-r.bound, r.bound, r.kind, false);
    for (int i = 0; b == constant && i < kDraws; ++i)
        b = randomNumberExpression(-r.bound, r.bound, r.kind, false);
    return !(b == constant);
}

// B made special against A once their slopes agree (d = A - B): a nonzero
// number added for no solution where the sides are equal, their difference
// added for an identity; the signature from the two sides.
void finishBothSides(const MSideRequest& r, const SpecialState& s, const MExpression& d, const MExpression& a,
                     MExpression& b, int signature[6])
{
    if (s.noSolution && isConstantValue(d, 0)) {
        b += randomNumberExpression(-r.bound, r.bound, r.kind, true);
        apply(b, MExpression::opCleanUp);
    } else if (!s.noSolution && !isConstantValue(d, 0)) {
        b += d;
        apply(b, MExpression::opCleanUp);
    }
    int first = a.hash();
    int second = b.hash();
    sort2Ints(first, second);
    signature[0] = first;
    signature[1] = second;
    for (int i = 2; i < 6; ++i)
        signature[i] = 765432;
}

// The two filed sides, one of each table, whose slope keys lie closest.
bool closestSlopes(const std::map<int, MExpression>& sidesA, const std::map<int, MExpression>& sidesB,
                   MExpression& a, MExpression& b)
{
    qint64 best = -1;
    for (const auto& [key, side] : sidesA) {
        const auto above = sidesB.lower_bound(key);
        for (auto near : {above, above == sidesB.begin() ? sidesB.end() : std::prev(above)}) {
            if (near == sidesB.end())
                continue;
            const qint64 gap = std::abs(static_cast<qint64>(near->first) - key);
            if (best < 0 || gap < best) {
                best = gap;
                a = side;
                b = near->second;
            }
        }
    }
    return best >= 0;
}

// Two sides of equal slope, matched across every side drawn in the search.
// Slopes spread over thousands of values (large bounds, fractions, decimals)
// seldom meet: after a bounded number of draws the closest pair drawn is
// taken, and B gets the difference of the slopes as a further term.
bool bothSidesSpecial(const MSideRequest& r, SpecialState& s, MExpression& a, MExpression& b,
                      int signature[6])
{
    std::map<int, MExpression> sidesA;
    std::map<int, MExpression> sidesB;
    const int shapeOfA = pickOfThree(48, 32) + 1;
    const int shapeOfB = shapeOfA == 3 ? 0 : randomInt(1, 2);
    const int paired = pairedDraws(r);
    for (int draws = 0; draws < paired; ++draws) {
        const MExpression drawnA = shape(r, shapeOfA, signature);
        const MExpression drawnB = shape(r, shapeOfB, signature);
        int keyA = 0;
        int keyB = 0;
        if (!recordSideBySlope(sidesA, drawnA, s.letter, keyA) ||
            !recordSideBySlope(sidesB, drawnB, s.letter, keyB))
            continue;
        if (sidesA.count(keyB)) {
            a = sidesA[keyB];
            b = sidesB[keyB];
        } else if (sidesB.count(keyA)) {
            a = sidesA[keyA];
            b = sidesB[keyA];
        } else {
            continue;
        }
        const MExpression d = simplified(a - b);
        if (degree(d) != 0)
            continue;
        if (!s.noSolution && largestOf(d) > s.slopeLimit) {
            s.slopeLimit *= 1.05;
            continue;
        }
        finishBothSides(r, s, d, a, b, signature);
        return true;
    }
    if (!closestSlopes(sidesA, sidesB, a, b))
        return false;
    cancelSlope(b, simplified(slopeOf(b, s.letter) - slopeOf(a, s.letter)), r.variable,
                MExpression::opCleanUp);
    const MExpression d = simplified(a - b);
    if (degree(d) != 0)
        return false;
    finishBothSides(r, s, d, a, b, signature);
    return true;
}

} // namespace

bool buildSpecialEquationSides(const MSideRequest& r, MExpression& a, MExpression& b, int signature[6])
{
    SpecialState state{static_cast<double>(r.bound), chance(50), soleVariable(r.variable)};
    for (int check = 0; check < kChecks; ++check) {
        const bool built = r.variableOnBothSides ? bothSidesSpecial(r, state, a, b, signature)
                                                 : oneSideSpecial(r, state, a, b, signature);
        if (!built)
            return false;
        MSolutionSet solutions;
        if (!MEquation(a, b).solve(&solutions))
            continue;
        if (state.noSolution ? solutions.isEmpty() : solutions.state() == -1)
            return true;
    }
    return false;
}
