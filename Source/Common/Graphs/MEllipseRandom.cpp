// Random ellipses for the ellipse topics and the wrong-answer variants of a
// given ellipse.

#include <algorithm>
#include <cmath>

#include "Common/Graphs/MEllipse.h"
#include "Common/Graphs/MConicSupport.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MExpressionEvaluate.h"

using conicsupport::half;

namespace {

// Redraws of one builder before it keeps what it has: a coefficient limit
// that no draw can meet must not hang question generation.
constexpr int kMaxDraws = 1000;
// Rounds of makeVariant before it takes a sure change (a centre shift).
constexpr int kMaxVariantRounds = 1000;

double valueOf(const MExpression& value)
{
    double out = 0.0;
    evaluate(value, &out, 0, 0.0);
    return out;
}

// One whole semi-axis length of a random ellipse.
int wholeSemiAxis(bool small, int n)
{
    if (small)
        return randomInt(1, 10) + randomInt(0, 5);
    return randomInt(1, n - 1);
}

void wholeSquares(bool small, int n, MExpression& p, MExpression& q)
{
    const int s = wholeSemiAxis(small, n);
    int t = wholeSemiAxis(small, n);
    while (t == s)
        t = wholeSemiAxis(small, n);
    p = MExpression(s * s);
    q = MExpression(t * t);
}

// The squared semi-axes along x (p) and y (q) of one draw.
void drawSquares(bool small, int n, bool wholeNumbers, bool integerFocalDistance, MExpression& p,
                 MExpression& q)
{
    if (integerFocalDistance) {
        // The table has no triple below a hypotenuse of 5; then the outputs
        // stay 0 and the whole-number branch is taken instead.
        int leg1 = 0;
        int leg2 = 0;
        int hypotenuse = 0;
        pythagoreanTriple(&leg1, &leg2, &hypotenuse, small ? 15 : n);
        if (hypotenuse > 0) {
            p = MExpression(hypotenuse * hypotenuse);
            q = MExpression(chance(50) ? leg2 * leg2 : leg1 * leg1);
            return;
        }
        wholeSquares(small, n, p, q);
        return;
    }
    const bool whole = chance(90);
    // With a single multiple of 5 to choose from, two different radical
    // squares do not exist; whole semi-axes are used then.
    const int limit = small ? 40 : std::max(1, (n - 1) * (n - 1) / 5);
    if (whole || wholeNumbers || limit < 2) {
        wholeSquares(small, n, p, q);
        return;
    }
    const int first = randomInt(1, limit);
    int second = randomInt(1, limit);
    while (second == first)
        second = randomInt(1, limit);
    p = MExpression(5 * first);
    q = MExpression(5 * second);
}

MOrderedPair drawCenter(bool small, int n, bool wholeNumbers, const MExpression& p, const MExpression& q)
{
    const double a = std::sqrt(valueOf(p));
    const double b = std::sqrt(valueOf(q));
    // A hypotenuse equal to n would leave a negative room; the centre then
    // stays on the axis rather than off the graph.
    const int lx = small ? 10 : std::max(0, n - ceilToInt(a) - 1);
    const int ly = small ? 10 : std::max(0, n - ceilToInt(b) - 1);
    const bool whole = chance(90);
    if (whole || wholeNumbers) {
        const int h = randomInt(-lx, lx);
        const int k = randomInt(-ly, ly);
        return MOrderedPair(MExpression(h), MExpression(k));
    }
    const int h = randomInt(-2 * lx, 2 * lx);
    const int k = randomInt(-2 * ly, 2 * ly);
    return MOrderedPair(half(h), half(k));
}

} // namespace

MEllipse& randomEllipse(MEllipse& ellipse, int n, int verticalPercent, bool atOrigin, bool wholeNumbers,
                        int coefficientLimit, bool integerFocalDistance)
{
    ellipse = MEllipse();
    const bool vertical = chance(verticalPercent);
    const bool small = n < 4;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        MExpression p;
        MExpression q;
        drawSquares(small, n, wholeNumbers, integerFocalDistance, p, q);
        p = simplified(p);
        q = simplified(q);
        const double pv = valueOf(p);
        const double qv = valueOf(q);
        if ((vertical && pv > qv) || (!vertical && qv > pv))
            std::swap(p, q);
        const MOrderedPair centre = atOrigin ? MOrderedPair() : drawCenter(small, n, wholeNumbers, p, q);
        ellipse.setFromCenterAndSquaredSemiAxes(centre, p, q, true);
        if (coefficientLimit < 1 || ellipse.largestCoefficient() <= coefficientLimit)
            break;
    }
    return ellipse;
}

namespace {

// The state that makeVariant changes: semi-axes along x and y and the centre.
struct EllipseParts
{
    MExpression a;
    MExpression b;
    MExpression h;
    MExpression k;
    bool changed = false;

    void shiftCenter()
    {
        const int dx = randomInt(-2, 2, true);
        const int dy = randomInt(-2, 2, true);
        h = simplified(h + MExpression(dx));
        k = simplified(k + MExpression(dy));
        changed = true;
    }

    void changeCenter()
    {
        const MExpression zero(0);
        const int m = randomInt(1, 3);
        if (m <= 2 && h != zero) {
            h = simplified(h.negated());
            changed = true;
        }
        if (m >= 2 && k != zero) {
            k = simplified(k.negated());
            changed = true;
        }
        if (chance(50) && h != k) {
            std::swap(h, k);
            changed = true;
            if (chance(10))
                shiftCenter();
        } else if (!changed || chance(10)) {
            shiftCenter();
        }
    }

    // A whole length near the semi-axis; true when it differs by 1 or more.
    static bool nearLength(MExpression& axis)
    {
        const double value = valueOf(axis);
        const int up = ceilToInt(value);
        const int t = up > 1.5 ? up - randomInt(1, std::max(up - 1, 1)) : up + randomInt(1, 2);
        if (std::fabs(t - value) < 1.0)
            return false;
        axis = MExpression(t);
        return true;
    }

    // The lengths step; true when the variant is finished.
    bool changeLengths()
    {
        const int m = randomInt(1, 3);
        if (m <= 2) {
            if (nearLength(a))
                changed = true;
            if (m == 1)
                return changed;
        }
        if (nearLength(b)) {
            changed = true;
            return true;
        }
        return changed;
    }

    // One round of the variant loop; true when it is finished.
    bool round()
    {
        if (chance(40) && a != b) {
            std::swap(a, b);
            changed = true;
        }
        if (chance(25))
            changeCenter();
        if (changed ? !chance(5) : !chance(20))
            return changed;
        return changeLengths();
    }
};

} // namespace

void MEllipse::makeVariant()
{
    const MEllipse original(*this);
    for (int attempt = 0; attempt < kMaxVariantRounds; ++attempt) {
        const MOrderedPair c = center();
        EllipseParts parts{xSemiAxis(), ySemiAxis(), c.x(), c.y()};
        int rounds = 0;
        while (!parts.round()) {
            if (++rounds == kMaxVariantRounds) {
                parts.shiftCenter();
                break;
            }
        }
        setFromCenterAndSemiAxes(MOrderedPair(parts.h, parts.k), parts.a, parts.b, true);
        // A negation undone by the swap that follows it can give back the
        // ellipse itself, which must never stand as a wrong answer.
        if (!sameCoefficients(*this, original))
            return;
        *this = original;
    }
}
