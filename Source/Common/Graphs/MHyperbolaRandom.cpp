#include "Common/Graphs/MHyperbola.h"

#include <algorithm>
#include <cmath>

#include "Common/Graphs/MConicSupport.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MExpressionEvaluate.h"

namespace {

// Redraws for the coefficient limit before the builder gives up and takes
// x² − y² = 1 (or y² − x² = 1), whose coefficients are all 1 in size.
constexpr int kMaxLimitPasses = 2000;

MExpression squareOf(int s)
{
    return simplified(MExpression(s) * MExpression(s));
}

// One side of the squared semi-axes as the square of a whole number.
MExpression wholeSquare(int n)
{
    if (n > 3)
        return squareOf(randomInt(1, n - 3));
    const int base = randomInt(1, 10);
    return squareOf(base + randomInt(0, 5));
}

// The squared semi-axes P (along x) and Q (along y) of one pass.
void drawSquaredSemiAxes(int n, bool whole, bool wholeFocus, MExpression& p, MExpression& q)
{
    if (wholeFocus) {
        // No row of the triple table fits every limit (none has all members
        // within 4): the sides then stay 0 and the whole-number draw is used.
        int shorter = 0, longer = 0, hypotenuse = 0;
        pythagoreanTriple(&shorter, &longer, &hypotenuse, n <= 3 ? 15 : n);
        if (shorter > 0 && longer > 0) {
            p = squareOf(shorter);
            q = squareOf(longer);
            return;
        }
        p = wholeSquare(n);
        q = wholeSquare(n);
        return;
    }
    if (!chance(90) && !whole) {
        const int m = n > 3 ? std::max(1, (n - 3) * (n - 3) / 5) : 40;
        p = simplified(MExpression(5 * randomInt(1, m)));
        q = simplified(MExpression(5 * randomInt(1, m)));
        return;
    }
    p = wholeSquare(n);
    q = wholeSquare(n);
}

// A centre coordinate within ±e, in halves one time in ten unless whole.
MExpression centreCoordinate(int e, bool halves)
{
    if (halves)
        return simplified(MExpression(randomInt(-2 * e, 2 * e)) / MExpression(2));
    return MExpression(randomInt(-e, e));
}

MOrderedPair drawCentre(int n, bool whole, const MExpression& p, const MExpression& q)
{
    double a = 0.0, b = 0.0;
    evaluate(p, &a, 0, 0.0);
    evaluate(q, &b, 0, 0.0);
    a = std::sqrt(a);
    b = std::sqrt(b);
    const int ex = n > 3 ? n - ceilToInt(a) - 3 : 10;
    const int ey = n > 3 ? n - ceilToInt(b) - 3 : 10;
    const bool halves = !chance(90) && !whole;
    const MExpression h = centreCoordinate(ex, halves);
    const MExpression k = centreCoordinate(ey, halves);
    return MOrderedPair(h, k);
}

// A whole size near the old one, at least 1 away from it; false when the
// draw lands within 1 of the old value.
bool resizedSemiAxis(double old, MExpression& out)
{
    const int up = ceilToInt(old);
    const int size = up > 1.5 ? up - randomInt(1, up - 1) : up + randomInt(1, 2);
    if (std::fabs(size - old) < 1.0)
        return false;
    out = MExpression(size);
    return true;
}

} // namespace

MHyperbola randomHyperbola(int n, int upDownPercent, bool atOrigin, bool wholeNumbers, int coefficientLimit,
                           bool wholeFocus)
{
    MHyperbola hyperbola;
    const bool leftRight = !chance(upDownPercent);
    for (int pass = 0; pass < kMaxLimitPasses; ++pass) {
        MExpression p, q;
        drawSquaredSemiAxes(n, wholeNumbers, wholeFocus, p, q);
        const MOrderedPair centre = atOrigin ? MOrderedPair() : drawCentre(n, wholeNumbers, p, q);
        hyperbola.setFromCenterAndSquaredSemiAxes(centre, p, q, leftRight, true);
        if (coefficientLimit <= 0 || hyperbola.largestCoefficient() <= coefficientLimit)
            return hyperbola;
    }
    hyperbola.setFromCenterAndSquaredSemiAxes(MOrderedPair(), MExpression(1), MExpression(1), leftRight,
                                              true);
    return hyperbola;
}

void MHyperbola::makeVariant(bool mayFlip)
{
    const MOrderedPair c = center();
    MExpression h = c.x();
    MExpression k = c.y();
    MExpression a = xSemiAxis();
    MExpression b = ySemiAxis();
    bool leftRight = opensLeftRight();
    bool changed = false;
    const MExpression zero(0);
    for (;;) {
        if (chance(40) && mayFlip) {
            leftRight = !leftRight;
            changed = true;
        }
        if (chance(30) && a != b) {
            swap(a, b);
            changed = true;
        }
        if (chance(25)) {
            const int s = randomInt(1, 3);
            if (s <= 2 && h != zero) {
                h = simplified(h.negated());
                changed = true;
            }
            if (s >= 2 && k != zero) {
                k = simplified(k.negated());
                changed = true;
            }
            if (chance(50) && h != k) {
                swap(h, k);
            } else if (!changed) {
                h = simplified(h + MExpression(randomInt(-2, 2, true)));
                k = simplified(k + MExpression(randomInt(-2, 2, true)));
            }
            break;
        }
        if (changed)
            break;
        if (chance(10)) {
            double av = 0.0, bv = 0.0;
            evaluate(a, &av, 0, 0.0);
            evaluate(b, &bv, 0, 0.0);
            const int r = randomInt(1, 3);
            if (r <= 2 && resizedSemiAxis(av, a))
                changed = true;
            if (r >= 2 && resizedSemiAxis(bv, b))
                changed = true;
            if (changed)
                break;
        }
    }
    setFromCenterAndSemiAxes(MOrderedPair(h, k), a, b, leftRight, true);
}
