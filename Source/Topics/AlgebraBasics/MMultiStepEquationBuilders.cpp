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
                       const MExpression& target, int report[3], int limitFactor,
                       bool numberTimesVariableOnly)
{
    report[0] = report[1] = report[2] = 0;
    for (int tries = 0; tries < 11; ++tries) {
        MExpression part;
        if (chance(70) || numberTimesVariableOnly) {
            const MExpression n = randomNumberExpressionValue(-r.bound, r.bound, r.kind, report[0], true);
            part = simplified(n * r.variable);
            pullNumericDenominators(part, 0);
        } else {
            part = twoPartRecipe(r, report);
        }
        const MExpression rest = simplified(target - valueAt(part, v));
        if (std::abs(wholeValue(rest)) > limitFactor * r.bound)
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

bool buildEquationSidesNoDistribution(const MSideRequest& r, MExpression& a, MExpression& b, int signature[6])
{
    const bool special = r.specialCases && chance(10);
    const bool noSolution = chance(50);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (r.variableOnBothSides) {
            a = chance(60) ? binomialRecipe(r, signature) : twoPartRecipe(r, signature);
            int report[3] = {0, 0, 0};
            bool matched = false;
            for (int i = 0; i < kAttempts && !matched; ++i) {
                const MExpression v = number(r, -r.bound, r.bound, false);
                matched = buildMatchingSide(b, r, v, valueAt(a, v), report, 2, false);
            }
            if (!matched)
                continue;
            signature[3] = report[0];
            signature[4] = report[1];
            signature[5] = report[2];
        } else {
            a = twoPartRecipe(r, signature);
            bool fits = false;
            for (int i = 0; i < kAttempts && !fits; ++i) {
                const MExpression v = randomNumberExpressionValue(-r.bound, r.bound, r.kind, signature[4]);
                b = valueAt(a, v);
                fits = std::abs(wholeValue(b)) <= 3 * r.bound;
            }
            if (!fits)
                continue;
        }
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

bool buildEquationSidesDistributeOnce(const MSideRequest& r, MExpression& a, MExpression& b, int signature[6])
{
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        a = shapeRecipe(r, chance(60) ? 1 : 2, signature, 4);
        bool found = false;
        for (int i = 0; i < 20 && !found; ++i) {
            const MExpression v = number(r, -r.bound, r.bound, false);
            if (!r.variableOnBothSides) {
                b = valueAt(a, v);
                found = std::abs(wholeValue(b)) > 10 * r.bound;
            } else {
                int report[3] = {0, 0, 0};
                found = buildMatchingSide(b, r, v, valueAt(a, v), report, 5, true);
                if (found) {
                    signature[4] = report[0];
                    signature[5] = report[1];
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

bool twiceOneSide(const MSideRequest& r, MExpression& a, MExpression& b, int signature[6])
{
    a = shapeRecipe(r, 3, signature, 6);
    for (int i = 1; i < 50; ++i) {
        b = valueAt(a, number(r, -r.bound, r.bound, false));
        if (std::abs(wholeValue(b)) <= 10 * r.bound)
            return true;
    }
    return false;
}

bool twiceBothSides(const MSideRequest& r, MExpression& a, MExpression& b, int signature[6])
{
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
        MSolutionSet solutions;
        solveLinear(difference(a, b), solutions);
        MExpression s(1);
        if (solutions.solution(0, s))
            apply(s, MExpression::opSimplify);
        if (r.kind == kindRandomInteger && !(s.isTermLeaf() && isIntegerConstant(s)))
            continue;
        if (std::abs(wholeValue(s)) > 2 * r.bound)
            continue;
        if (r.kind == kindRandomDecimal && s.maxDecimalPlaces() > 3)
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

bool recordSideBySlope(std::map<int, MExpression>& table, MExpression& side, char letter, int& key)
{
    const MExpression drawn(side);
    apply(side, MExpression::opSimplify);
    derivative(side, letter);
    double slope = 0.0;
    if (!evaluate(side, &slope, 0, 0.0))
        return false;
    key = roundToInt(slope * 1000.0);
    table.emplace(key, drawn);
    return true;
}

namespace {

// The fraction a decimal's text shows (its text leaves out the factor i);
// false for a text with an exponent or with more digits than an int holds.
bool shownFraction(const MNumber& decimal, MNumber& out)
{
    const CString shown = decimal.toText();
    const char* text = shown.constData();
    qint64 numerator = 0;
    qint64 denominator = 1;
    bool negative = false;
    bool point = false;
    for (int i = 0; i < shown.getLength(); ++i) {
        const char c = text[i];
        if (c == '-' && i == 0) {
            negative = true;
        } else if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            numerator = numerator * 10 + (c - '0');
            if (point)
                denominator *= 10;
            if (numerator > 0x7FFFFFFF || denominator > 0x7FFFFFFF)
                return false;
        } else {
            return false;
        }
    }
    out = MNumber(static_cast<int>(negative ? -numerator : numerator), static_cast<int>(denominator), false,
                  decimal.isImaginary());
    out.normaliseAndReduce();
    return out.kind() != MNumber::Invalid;
}

bool readLeavesAsShown(MExpression& e)
{
    if (e.isTermLeaf()) {
        const MNumber c = e.term.coefficient();
        if (c.kind() != MNumber::Decimal)
            return true;
        MNumber exact;
        if (!shownFraction(c, exact))
            return false;
        e.term.setCoefficient(exact);
        e.term.normalise();
        return true;
    }
    for (int i = 0; i < e.childCount(); ++i) {
        if (!readLeavesAsShown(*e.child(i)))
            return false;
    }
    e.invalidateLayout();
    return true;
}

} // namespace

bool readAsShown(const MExpression& side, MExpression& out)
{
    out = side;
    return readLeavesAsShown(out);
}
