#include "Common/Expression/MRealArithmetic.h"

#include <cmath>

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/MNumberTheory.h"

bool nearZeroValue(double x)
{
    return nearlyEqual(x, 0.0, 4);
}

bool nearOneValue(double x)
{
    return nearlyEqual(x, 1.0, 4);
}

bool realPower(double base, double exponent, double& out)
{
    double b = base;
    double e = exponent;
    if (nearZeroValue(b) && nearZeroValue(e))
        return false;
    if (nearOneValue(e)) {
        out = b;
        return true;
    }
    if (e < 0) {
        if (nearZeroValue(b))
            return false;
        b = 1.0 / b;
        e = -e;
    }
    int p = 0, q = 0;
    if (b < 0 && decimalToFraction(e, &p, &q) && q >= 2 && q <= 99 && q % 2 == 1) {
        out = std::pow(-std::pow(-b, 1.0 / q), double(p));
        return true;
    }
    out = std::pow(b, e);
    return true;
}

bool realRoot(double index, double radicand, double& out)
{
    const int k = isNearlyInteger(index, 400) ? roundToInt(index) : 0;
    if (nearZeroValue(index) || index < 0)
        return false;
    if (k % 2 == 0) {
        if (radicand < 0)
            return false;
        out = std::pow(radicand, 1.0 / index);
    } else {
        out = radicand < 0 ? -std::pow(-radicand, 1.0 / index) : std::pow(radicand, 1.0 / index);
    }
    return true;
}

double realGreatestInteger(double x)
{
    if (isNearlyInteger(x, 400))
        return x;
    if (std::fabs(x) < 2147483647.0)
        return floorToInt(x);
    // Beyond the int range floorToInt saturates; floor keeps the value.
    return std::floor(x);
}

bool realTrig(int kind, double x, bool degrees, double& out)
{
    constexpr double pi = 3.141592653589793;
    if (degrees)
        x = x * pi / 180.0;
    const double s = std::sin(x);
    const double c = std::cos(x);
    switch (kind) {
    case MExpression::kindSine:
        out = s;
        return true;
    case MExpression::kindCosine:
        out = c;
        return true;
    case MExpression::kindTangent:
        if (nearZeroValue(c))
            return false;
        out = std::tan(x);
        return true;
    case MExpression::kindSecant:
        if (nearZeroValue(c))
            return false;
        out = 1.0 / c;
        return true;
    case MExpression::kindCosecant:
        if (nearZeroValue(s))
            return false;
        out = 1.0 / s;
        return true;
    default:
        if (nearZeroValue(s))
            return false;
        out = c / s;
        return true;
    }
}
