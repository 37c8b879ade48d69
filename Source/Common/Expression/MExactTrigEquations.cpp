// Basic trigonometric equations f(theta) = v: the principal angle (exact when
// v is a special value, numeric otherwise), the second angle of the turn, and
// the families angle + period written in an integer letter.

#include <algorithm>
#include <cmath>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionPerturb.h"
#include "Common/Expression/MVariableSymbols.h"
#include "Common/ObjectModel/MAngles.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Expression/MExactTrig.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDegreesPerRadian = 180.0 / kPi;

enum Code : int { codeSin, codeCos, codeTan, codeCsc, codeSec, codeCot };

bool isValidCode(int code)
{
    return code >= codeSin && code <= codeCot;
}

// The angle in the unit of the answer, as an exact or rounded expression.
MExpression angleExpression(double degreesValue, bool degrees, int scale)
{
    const bool whole = isNearlyInteger(degreesValue, 400);
    MExpression angle;
    if (degrees) {
        angle = MExpression(whole ? double(roundToInt(degreesValue)) : degreesValue);
    } else if (whole) {
        radiansExpressionFromDegrees(angle, degreesValue);
        return angle;
    } else {
        angle = MExpression(degreesValue / kDegreesPerRadian);
    }
    if (!whole && scale > 0)
        approximate(angle, scale);
    return angle;
}

// periodInHalfTurns (1 or 2) times 180 or pi, times the letter, simplified.
MExpression periodExpression(int halfTurns, bool degrees, char letter)
{
    MExpression unit = degrees ? MExpression(180) : MExpression(MTerm(static_cast<char>(symbolPi), 1, 1));
    MExpression period = MExpression(halfTurns) * unit * MExpression(MTerm(letter, 1));
    apply(period, MExpression::opSimplify);
    return period;
}

void addFamily(MSolutionSet& set, double angleDegrees, const MExpression& angle, const MExpression& period)
{
    if (std::fabs(angleDegrees) < 1e-12)
        set.addSolution(period, 1);
    else
        set.addSolution(angle + period, 1);
}

} // namespace

bool inverseTrigDegrees(int code, double* out, MExpression value, bool* invalid)
{
    if (invalid)
        *invalid = false;
    double v = 0.0;
    if (!isValidCode(code) || !evaluate(value, &v, 0, 0.0)) {
        if (invalid)
            *invalid = true;
        return false;
    }
    const bool inUnitRange = v >= -1.0 && v <= 1.0;
    const bool outsideUnitRange = v >= 1.0 || v <= -1.0;
    double radians = 0.0;
    switch (code) {
    case codeSin:
        if (!inUnitRange)
            return false;
        radians = std::asin(v);
        break;
    case codeCos:
        if (!inUnitRange)
            return false;
        radians = std::acos(v);
        break;
    case codeTan:
        radians = std::atan(v);
        break;
    case codeCsc:
        if (!outsideUnitRange)
            return false;
        radians = std::asin(1.0 / v);
        break;
    case codeSec:
        if (!outsideUnitRange)
            return false;
        radians = std::acos(1.0 / v);
        break;
    default:
        if (nearlyEqual(v, 0.0, 4))
            return false;
        radians = std::atan(1.0 / v);
        break;
    }
    *out = radians * kDegreesPerRadian;
    return true;
}

bool solveBasicTrigEquation(int code, const MExpression& value, MSolutionSet& set, bool degrees, int scale,
                            char letter, bool* error)
{
    if (error)
        *error = false;
    double t = 0.0;
    bool invalid = false;
    if (!specialAngleForValue(code, &t, &value, &invalid)) {
        if (!invalid && !inverseTrigDegrees(code, &t, value, &invalid)) {
            if (invalid && error)
                *error = true;
            return false;
        }
        if (invalid) {
            if (error)
                *error = true;
            return false;
        }
    }
    set.clear();
    double second = t;
    if (code == codeSin || code == codeCsc)
        second = 180.0 - t;
    else if (code == codeCos || code == codeSec)
        second = -t;
    const double a = std::min(normalizeAngle(t), normalizeAngle(second));
    const double b = std::max(normalizeAngle(t), normalizeAngle(second));
    const MExpression first = angleExpression(a, degrees, scale);
    const MExpression halfTurn = periodExpression(1, degrees, letter);
    if (code == codeTan || code == codeCot) {
        addFamily(set, a, first, halfTurn);
        return true;
    }
    const MExpression fullTurn = periodExpression(2, degrees, letter);
    if (nearlyEqual(a, b, 4)) {
        addFamily(set, a, first, fullTurn);
    } else if (nearlyEqual(b - a, 180.0, 4)) {
        addFamily(set, a, first, halfTurn);
    } else {
        addFamily(set, a, first, fullTurn);
        addFamily(set, b, angleExpression(b, degrees, scale), fullTurn);
    }
    return true;
}
