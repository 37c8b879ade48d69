// Numeric values of the six functions, right-triangle ratios, random special
// angles and the undefined points of each function.

#include <cmath>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MVariableSymbols.h"
#include "Common/ObjectModel/MAngles.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MExactTrig.h"

namespace {

constexpr double kPi = 3.141592653589793;

enum Code : int { codeSin, codeCos, codeTan, codeCsc, codeSec, codeCot };

bool validCode(int code)
{
    return code >= codeSin && code <= codeCot;
}

MExpression quotient(const MExpression& a, const MExpression& b)
{
    return MExpression(MExpression::kindQuotient, new MExpression(a), new MExpression(b));
}

} // namespace

bool trigValueNumeric(int code, double* out, double angle, bool degrees)
{
    if (!validCode(code) || !out || !std::isfinite(angle))
        return false;
    const double a = normalizeAngle(degrees ? angle : angle * 180.0 / kPi);
    const double r = a * kPi / 180.0;
    switch (code) {
    case codeSin:
        *out = std::sin(r);
        return true;
    case codeCos:
        *out = std::cos(r);
        return true;
    case codeTan:
        if (nearlyEqual(a, 90.0, 4) || nearlyEqual(a, 270.0, 4))
            return false;
        *out = std::tan(r);
        return true;
    case codeCsc:
    case codeSec: {
        const double v = code == codeCsc ? std::sin(r) : std::cos(r);
        if (nearlyEqual(v, 0.0, 4))
            return false;
        *out = 1.0 / v;
        return true;
    }
    default:
        if (nearlyEqual(a, 0.0, 4) || nearlyEqual(a, 180.0, 4))
            return false;
        *out = nearlyEqual(a, 90.0, 4) || nearlyEqual(a, 270.0, 4) ? 0.0 : 1.0 / std::tan(r);
        return true;
    }
}

bool trigValueOfExpression(int code, double* out, const MExpression& angle, bool degrees)
{
    double value = 0.0;
    if (!evaluate(angle, &value, 0, 0.0))
        return false;
    return trigValueNumeric(code, out, value, degrees);
}

MExpression& trigRatio(MExpression& out, int code, const MExpression& opposite, const MExpression& adjacent,
                       const MExpression& hypotenuse)
{
    switch (code) {
    case codeSin:
        out = quotient(opposite, hypotenuse);
        break;
    case codeCos:
        out = quotient(adjacent, hypotenuse);
        break;
    case codeTan:
        out = quotient(opposite, adjacent);
        break;
    case codeCsc:
        out = quotient(hypotenuse, opposite);
        break;
    case codeSec:
        out = quotient(hypotenuse, adjacent);
        break;
    case codeCot:
        out = quotient(adjacent, opposite);
        break;
    default:
        out = MExpression("0 / 0");
        break;
    }
    apply(out, MExpression::opSimplify);
    return out;
}

MExpression trigRatio(int code, const MExpression& opposite, const MExpression& adjacent,
                      const MExpression& hypotenuse)
{
    MExpression out;
    trigRatio(out, code, opposite, adjacent, hypotenuse);
    return out;
}

MExpression radiansExpressionFromDegrees(double degrees)
{
    MExpression out;
    radiansExpressionFromDegrees(out, degrees);
    return out;
}

MExpression& degreesExpressionToRadians(MExpression& out, const MExpression& degrees)
{
    const MExpression pi(MTerm(static_cast<char>(symbolPi), 1, 1));
    out = MExpression(MExpression::kindProduct, new MExpression(quotient(degrees, MExpression(180))),
                      new MExpression(pi));
    apply(out, MExpression::opSimplify);
    return out;
}

MExpression degreesExpressionToRadians(const MExpression& degrees)
{
    MExpression out;
    degreesExpressionToRadians(out, degrees);
    return out;
}

double randomSpecialAngle(bool upTo180)
{
    static const int angles[16] = {0, 30, 45, 60, 90, 120, 135, 150, 180, 210, 225, 240, 270, 300, 315, 330};
    const int draw = randomDraw();
    return angles[upTo180 ? draw % 9 : draw % 16];
}

bool isSpecialReferenceAngle(int degrees)
{
    const int r = roundToInt(referenceAngle(normalizeAngle(degrees)));
    return r == 0 || r == 30 || r == 45 || r == 60 || r == 90;
}

bool isTrigUndefined(int code, double angle, bool degrees)
{
    if (!validCode(code) || !std::isfinite(angle))
        return false;
    const double a = normalizeAngle(degrees ? angle : angle * 180.0 / kPi);
    const int n = roundToInt(a);
    if (!isNearlyInteger(a, 400))
        return false;
    if (code == codeTan || code == codeSec)
        return n == 90 || n == 270;
    if (code == codeCsc || code == codeCot)
        return n == 0 || n == 180 || n == 360;
    return false;
}
