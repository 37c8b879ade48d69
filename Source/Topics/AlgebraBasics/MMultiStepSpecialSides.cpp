// The special cases of the level-2 builder: sides whose variable terms cancel,
// so that the relation holds for every x (an identity) or for none.

#include <cmath>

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
// Searches confirmed by the solver before the builder gives up.
constexpr int kChecks = 50;

struct SpecialState
{
    double slopeLimit;
    double appendChance = 1.0;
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

// One side whose variable terms cancel: the slope, once small enough, is taken
// off as a further term (the chance of trying grows slowly with every draw).
bool oneSideSpecial(const MSideRequest& r, SpecialState& s, MExpression& a, MExpression& b, int signature[6])
{
    MExpression constant;
    bool found = false;
    for (int draws = 0; draws < kDraws && !found; ++draws) {
        a = shape(r, 3, signature);
        s.appendChance += (100.0 - s.appendChance) * 0.0001;
        if (chance(static_cast<int>(s.appendChance))) {
            MExpression slope(a);
            derivative(slope, s.letter);
            apply(slope, MExpression::opSimplify);
            if (largestOf(slope) > s.slopeLimit) {
                s.slopeLimit *= 1.1;
            } else if (slope.maxDecimalPlaces() < 2) {
                MExpression term = slope * r.variable;
                negateAndApply(term, MExpression::opSimplify, nullptr);
                pullNumericDenominators(term, 1);
                a += term;
                apply(a, MExpression::opCleanUp);
            }
        }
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

// Two sides of equal slope, matched across every side drawn in the search.
bool bothSidesSpecial(const MSideRequest& r, SpecialState& s, MExpression& a, MExpression& b,
                      int signature[6])
{
    std::map<int, MExpression> sidesA;
    std::map<int, MExpression> sidesB;
    const int shapeOfA = pickOfThree(48, 32) + 1;
    const int shapeOfB = shapeOfA == 3 ? 0 : randomInt(1, 2);
    for (int draws = 0; draws < kDraws; ++draws) {
        MExpression drawnA = shape(r, shapeOfA, signature);
        MExpression drawnB = shape(r, shapeOfB, signature);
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
        return true;
    }
    return false;
}

} // namespace

bool buildSpecialEquationSides(const MSideRequest& r, MExpression& a, MExpression& b, int signature[6])
{
    SpecialState state{static_cast<double>(r.bound), 1.0, chance(50), soleVariable(r.variable)};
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
