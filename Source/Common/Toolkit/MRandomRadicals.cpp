#include <algorithm>
#include <cstdint>

#include "Common/Toolkit/MNumberHelpers.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomExpressions.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

// The exponents of z, y and x (drawn in that order) and their reports, 0 for
// a variable given as the constant 1.
struct RadicalExponents
{
    int ex = 0;
    int ey = 0;
    int ez = 0;
    int reportX = 0;
    int reportY = 0;
};

int integerOf(const MExpression& e)
{
    int value = 0;
    return getIntegerValue(e, &value) ? value : 0;
}

RadicalExponents drawExponents(const MExpression& x, const MExpression& y, int lo, int hi, bool draw)
{
    RadicalExponents e;
    if (!draw)
        return e;
    int report = 0;
    e.ez = integerOf(randomNumberExpressionValue(lo, hi, kindRandomInteger, report, false, 0, 0, 0));
    e.ey = integerOf(randomNumberExpressionValue(lo, hi, kindRandomInteger, e.reportY, false, 0, 0, 0));
    e.ex = integerOf(randomNumberExpressionValue(lo, hi, kindRandomInteger, e.reportX, false, 0, 0, 0));
    if (y == MExpression::constOne())
        e.reportY = 0;
    if (x == MExpression::constOne())
        e.reportX = 0;
    return e;
}

// Three factors from 2..max whose product has no factor that is a perfect
// power of the index (a square for index 2) other than 1.
int productRadicand(int max, int index)
{
    int product = 2 * 3 * 5;
    for (int attempt = 0; attempt < kMaxRedraws; ++attempt) {
        product = 1;
        for (int i = 0; i < 3; ++i)
            product *= 2 + randomBelow(max - 1);
        const bool free =
            index == 2 ? largestSquareFactor(product) == 1 : largestPowerFactor(product, index) == 1;
        if (free)
            break;
    }
    return product;
}

int factorUpTo(int max)
{
    return max < 3 ? 2 : 2 + randomBelow(max - 1);
}

MExpression radicalOf(int radicand, const RadicalExponents& e, const MExpression& x, const MExpression& y,
                      const MExpression& z, int index)
{
    MExpression inside = MExpression(radicand) * (x ^ MExpression(e.ex));
    inside *= y ^ MExpression(e.ey);
    inside *= z ^ MExpression(e.ez);
    apply(inside, MExpression::opSimplify);
    MExpression root;
    makeRoot(root, MExpression(index), inside);
    return root;
}

int radicalSignature(int radicand, const RadicalExponents& e)
{
    // 32-bit arithmetic that wraps, as the signature ints of the topics do.
    const uint32_t sig =
        uint32_t(radicand) * 100000u + uint32_t(e.reportY) * 10u + uint32_t(e.reportX) * 101u;
    return int(sig);
}

MExpression withCoefficientFactor(const MExpression& root, bool withCoefficient, bool positiveCoefficient,
                                  int max, int& report)
{
    report = 1;
    if (!withCoefficient)
        return root;
    const MExpression c = randomNumberExpressionValue(positiveCoefficient ? 2 : -max, max, kindRandomInteger,
                                                      report, true, 1, 0, 0);
    return c * root;
}

int powerCap(int index)
{
    switch (index) {
    case 1:
        return 15;
    case 2:
        return 10;
    case 3:
        return 5;
    case 4:
        return 3;
    default:
        return 2;
    }
}

} // namespace

MExpression randomSquareRootRadical(const MExpression& x, const MExpression& y, const MExpression& z,
                                    int& signature, int& coefficientReport, int productPercent,
                                    bool withCoefficient, int max, int maxExponent, int fixedSquare,
                                    int fixedFactor, bool positiveCoefficient)
{
    const int r = randomBelow(100);
    int radicand = 0;
    RadicalExponents e;
    if (r < productPercent && fixedSquare == 0 && max > 4) {
        radicand = productRadicand(max, 2);
        e = drawExponents(x, y, 0, 1, maxExponent != 0);
    } else {
        int square = fixedSquare;
        if (square == 0) {
            const int k = factorUpTo(max);
            square = k * k;
        }
        const int factor = fixedFactor != 0 ? fixedFactor : factorUpTo(max);
        radicand = square * factor;
        e = drawExponents(x, y, 1, maxExponent, maxExponent != 0);
    }
    const MExpression root = radicalOf(radicand, e, x, y, z, 2);
    signature = radicalSignature(radicand, e);
    return withCoefficientFactor(root, withCoefficient, positiveCoefficient, max, coefficientReport);
}

MExpression randomRootRadical(const MExpression& x, const MExpression& y, const MExpression& z,
                              int& signature, int& signature2, int index, bool negativeAllowed,
                              int productPercent, bool withCoefficient, int max, int maxExponent,
                              int fixedPower, int fixedFactor, bool positiveCoefficient)
{
    const int r = randomBelow(100);
    int radicand = 0;
    RadicalExponents e;
    if (r < productPercent && fixedPower == 0 && max > 4) {
        radicand = productRadicand(max, index);
        e = drawExponents(x, y, 0, index - 1, maxExponent != 0);
    } else {
        int power = fixedPower;
        if (power == 0) {
            const int c = std::min(max, powerCap(index));
            const int base = c >= 3 ? 2 + randomBelow(c - 1) : 2;
            power = 1;
            for (int i = 0; i < index; ++i)
                power *= base;
        }
        const int factor = fixedFactor != 0 ? fixedFactor : factorUpTo(max);
        radicand = factor * power;
        if (negativeAllowed && index % 2 != 0 && randomBelow(100) < 25)
            radicand = -radicand;
        e = drawExponents(x, y, 1, maxExponent, maxExponent != 0);
    }
    const MExpression root = radicalOf(radicand, e, x, y, z, index);
    signature = radicalSignature(radicand, e);
    int coefficientReport = 1;
    MExpression result =
        withCoefficientFactor(root, withCoefficient, positiveCoefficient, max, coefficientReport);
    signature2 = int(uint32_t(coefficientReport) * 10000u + uint32_t(index));
    return result;
}

MExpression randomRootRadicalNumber(int& signature, int& signature2, int index, bool negativeAllowed,
                                    int productPercent, bool withCoefficient, int max, int maxExponent,
                                    int fixedPower, int fixedFactor)
{
    const MExpression one(1);
    return randomRootRadical(one, one, one, signature, signature2, index, negativeAllowed, productPercent,
                             withCoefficient, max, maxExponent, fixedPower, fixedFactor, false);
}
