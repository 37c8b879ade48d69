// Random circles for the circle topics and the wrong-answer variants of a
// given circle.

#include <algorithm>
#include <cmath>

#include "Common/Graphs/MConicCircle.h"
#include "Common/Graphs/MConicSupport.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MExpressionEvaluate.h"

using conicsupport::half;

namespace {

// Redraws of one builder before it keeps what it has: a coefficient limit
// that no draw can meet must not hang question generation.
constexpr int kMaxDraws = 1000;
// Rounds of the inner "draw until they differ" loops; only a degenerate
// input can exhaust them.
constexpr int kMaxRounds = 1000;

double valueOf(const MExpression& value)
{
    double out = 0.0;
    evaluate(value, &out, 0, 0.0);
    return out;
}

// The working half-width: n − 1, or 19 for questions without a graph.
int workingSize(int n)
{
    return n < 3 ? 19 : n - 1;
}

bool withinLimit(const MConicSection& conic, int coefficientLimit)
{
    return coefficientLimit < 1 || conic.largestCoefficient() <= coefficientLimit;
}

// One centre coordinate within ±bound: whole, a half unit, or (with radical
// centres, one time in five) the square root of 2 to bound².
MExpression centerCoordinate(int bound, bool wholeCenter, bool radicalCenter)
{
    if (wholeCenter)
        return MExpression(randomInt(-bound, bound));
    if (chance(80) || !radicalCenter)
        return half(randomInt(-2 * bound, 2 * bound));
    return conicsupport::squareRoot(MExpression(randomInt(2, bound * bound)));
}

MOrderedPair drawCenter(int bound, bool atOrigin, bool wholeCenter, bool radicalCenter)
{
    if (atOrigin)
        return MOrderedPair();
    MExpression h = centerCoordinate(bound, wholeCenter, radicalCenter);
    MExpression k = centerCoordinate(bound, wholeCenter, radicalCenter);
    return MOrderedPair(simplified(h), simplified(k));
}

// The room left for the radius by the centre.
int roomAround(int size, const MOrderedPair& centre)
{
    const int h = ceilToInt(std::fabs(valueOf(centre.x())));
    const int k = ceilToInt(std::fabs(valueOf(centre.y())));
    return size - std::max(h, k);
}

} // namespace

MConicCircle& randomCircle(MConicCircle& circle, int n, bool atOrigin, bool wholeCenter, bool wholeRadius,
                           int coefficientLimit, bool radicalCenter)
{
    circle = MConicCircle();
    const int size = workingSize(n);
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const MOrderedPair centre = drawCenter(size - 3, atOrigin, wholeCenter, radicalCenter);
        const int room = roomAround(size, centre);
        MExpression squared;
        if (wholeRadius) {
            const int rho = randomInt(0, room - room / 2) + randomInt(1, room / 2);
            squared = MExpression(rho * rho);
        } else {
            squared = MExpression(randomInt(1, room * room));
        }
        circle.setFromCenterAndSquaredRadius(centre, squared);
        if (withinLimit(circle, coefficientLimit))
            break;
    }
    return circle;
}

MConicCircle& randomCircleFromCenterAndPoint(MConicCircle& circle, MOrderedPair& point, int n, bool atOrigin,
                                             bool wholeCenter, int coefficientLimit, bool radicalCenter)
{
    circle = MConicCircle();
    const int size = workingSize(n);
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const MOrderedPair centre = drawCenter(size - 2, atOrigin, wholeCenter, radicalCenter);
        const int room = roomAround(size, centre);
        // A radical centre in the smallest window can leave no room at all,
        // and no point other than the centre; the centre is drawn again.
        if (room < 1)
            continue;
        int u = 0;
        int v = 0;
        do {
            u = randomInt(-room, room);
            const int bound = floorToInt(std::sqrt(static_cast<double>(room * room - u * u)));
            v = randomInt(-bound, bound);
        } while (u == 0 && v == 0);
        point =
            MOrderedPair(simplified(centre.x() + MExpression(u)), simplified(centre.y() + MExpression(v)));
        circle.setFromCenterAndSquaredRadius(centre, simplified(squaredDistance(centre, point)));
        if (withinLimit(circle, coefficientLimit))
            break;
    }
    return circle;
}

MConicCircle& randomCircleFromDiameter(MConicCircle& circle, MOrderedPair& first, MOrderedPair& second, int n,
                                       bool symmetric, bool wholeCenter, int coefficientLimit)
{
    circle = MConicCircle();
    const int size = workingSize(n);
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        x1 = randomInt(-size, size);
        y1 = randomInt(-size, size);
        if (symmetric) {
            x2 = -x1;
            y2 = -y1;
        } else {
            x2 = randomInt(-size, size);
            y2 = randomInt(-size, size);
        }
        if ((x1 == x2 && y1 == y2) || (wholeCenter && (!sameParity(x1, x2) || !sameParity(y1, y2))))
            continue;
        const MExpression h = half(x1 + x2);
        const MExpression k = half(y1 + y2);
        const MExpression dx = h - MExpression(x2);
        const MExpression dy = k - MExpression(y2);
        circle.setFromCenterAndSquaredRadius(MOrderedPair(h, k), dx * dx + dy * dy);
        if (circle.fitsInSquare(size + 2) && withinLimit(circle, coefficientLimit))
            break;
    }
    first = MOrderedPair(MExpression(x1), MExpression(y1));
    second = MOrderedPair(MExpression(x2), MExpression(y2));
    return circle;
}

void otherPointsOnCircle(int a, int b, int c, int d, int& x2, int& y2, int& x3, int& y3)
{
    const bool mixed = c != 0 && d != 0;
    auto image = [&](int& x, int& y) {
        const bool fromSecond = mixed && chance(50);
        x = fromSecond ? c : a;
        y = fromSecond ? d : b;
        if (chance(50))
            x = -x;
        if (chance(50))
            y = -y;
    };
    for (int round = 0; round < kMaxRounds; ++round) {
        image(x2, y2);
        image(x3, y3);
        if (chance(50))
            std::swap(x2, y2);
        if (chance(50))
            std::swap(x3, y3);
        const bool secondIsFirst = x2 == a && y2 == b;
        const bool thirdIsFirst = x3 == a && y3 == b;
        if (!secondIsFirst && !thirdIsFirst && (x2 != x3 || y2 != y3))
            return;
    }
}

namespace {

struct Offsets
{
    int x[3] = {0, 0, 0};
    int y[3] = {0, 0, 0};
};

bool offsetsCoincide(const Offsets& o)
{
    return (o.x[0] == o.x[1] && o.y[0] == o.y[1]) || (o.x[0] == o.x[2] && o.y[0] == o.y[2]) ||
           (o.x[1] == o.x[2] && o.y[1] == o.y[2]);
}

void randomLatticePoints(int size, Offsets& o)
{
    do {
        for (int i = 0; i < 3; ++i) {
            o.x[i] = randomInt(-size, size);
            o.y[i] = randomInt(-size, size);
        }
    } while (offsetsCoincide(o));
}

void sameDistanceOffsets(int size, Offsets& o)
{
    o.x[0] = randomInt(-size, size);
    o.y[0] = randomInt(-size, size, o.x[0] == 0);
    otherPointsOnCircle(o.x[0], o.y[0], 0, 0, o.x[1], o.y[1], o.x[2], o.y[2]);
}

// The offsets from the legs and the hypotenuse of a triple; false when the
// table has no triple within the size (the outputs then stay 0).
bool tripleOffsets(int size, Offsets& o)
{
    int p = 0;
    int q = 0;
    int r = 0;
    pythagoreanTriple(&p, &q, &r, size);
    if (r <= 0)
        return false;
    int a = p * randomInt(-1, 1, true);
    int b = q * randomInt(-1, 1, true);
    if (chance(50))
        std::swap(a, b);
    int c = r * randomInt(-1, 1, true);
    int d = 0;
    if (chance(50))
        std::swap(c, d);
    if (chance(50)) {
        std::swap(a, c);
        std::swap(b, d);
    }
    o.x[0] = a;
    o.y[0] = b;
    otherPointsOnCircle(a, b, c, d, o.x[1], o.y[1], o.x[2], o.y[2]);
    return true;
}

bool isProperCircle(const MConicCircle& circle)
{
    if (circle.A() != circle.C() || circle.A() == MExpression(0))
        return false;
    double r2 = 0.0;
    return evaluate(circle.radiusSquared(), &r2, 0, 0.0) && r2 > 0.0;
}

} // namespace

MConicCircle& randomCircleThroughPoints(MConicCircle& circle, MOrderedPair& p1, MOrderedPair& p2,
                                        MOrderedPair& p3, int n, bool atOrigin, bool wholeCenter,
                                        bool integerDistance, int coefficientLimit)
{
    circle = MConicCircle();
    const int size = workingSize(n);
    MOrderedPair* points[3] = {&p1, &p2, &p3};
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        Offsets o;
        MExpression h(0);
        MExpression k(0);
        if (!atOrigin && !wholeCenter && !integerDistance) {
            randomLatticePoints(size, o);
        } else {
            // Without a triple that fits, the offsets come from one random
            // lattice offset instead, as without the switch.
            if (!integerDistance || !tripleOffsets(size, o))
                sameDistanceOffsets(size, o);
            if (!atOrigin) {
                if (wholeCenter || chance(90)) {
                    h = MExpression(randomInt(2 - size, size - 2));
                    k = MExpression(randomInt(2 - size, size - 2));
                } else {
                    h = half(randomInt(4 - 2 * size, 2 * size - 4));
                    k = half(randomInt(4 - 2 * size, 2 * size - 4));
                }
            }
        }
        for (int i = 0; i < 3; ++i)
            *points[i] =
                MOrderedPair(simplified(h + MExpression(o.x[i])), simplified(k + MExpression(o.y[i])));
        circle.setThroughThreePoints(p1, p2, p3);
        if (isProperCircle(circle) && circle.fitsInSquare(size + 2) && withinLimit(circle, coefficientLimit))
            break;
    }
    return circle;
}

namespace {

// A whole radius near rv but at least 1 away from it.
int nearbyRadius(double rv)
{
    double t = rv;
    do {
        if (t > 1.5)
            t -= randomInt(1, std::max(roundToInt(t) - 1, 1));
        else
            t += randomInt(1, 2);
    } while (std::fabs(t - rv) < 1.0);
    return roundToInt(t);
}

} // namespace

void MConicCircle::makeVariant()
{
    const MConicCircle original(*this);
    const MExpression zero(0);
    for (int attempt = 0; attempt < kMaxRounds; ++attempt) {
        const MOrderedPair c = center();
        MExpression h = c.x();
        MExpression k = c.y();
        MExpression r = radius();
        const double rv = valueOf(r);
        bool changed = false;
        const int m = randomInt(1, 4);
        if (m <= 3) {
            const int j = randomInt(1, 3);
            if (j <= 2 && h != zero) {
                h = simplified(h.negated());
                changed = true;
            }
            if (j >= 2 && k != zero) {
                k = simplified(k.negated());
                changed = true;
            }
            bool shift = false;
            if (chance(50) && h != k) {
                std::swap(h, k);
                shift = chance(40);
                changed = true;
            } else {
                shift = !changed || chance(40);
            }
            if (shift) {
                const int dx = randomInt(-2, 2);
                const int dy = randomInt(-2, 2, dx == 0);
                h = simplified(h + MExpression(dx));
                k = simplified(k + MExpression(dy));
            }
        }
        if (m >= 3) {
            // Taking r² for r is the usual slip; a radius below about 0.7
            // would round r² to 0, so such a circle gets a nearby radius.
            const int squaredGuess = roundToInt(rv * rv);
            if (chance(80) && !nearlyEqual(rv, 1.0, 4.0) && squaredGuess >= 1)
                r = MExpression(squaredGuess);
            else
                r = MExpression(nearbyRadius(rv));
        }
        setFromCenterAndSquaredRadius(MOrderedPair(h, k), simplified(r * r));
        // A negation undone by the swap that follows it can give back the
        // circle itself, which must never stand as a wrong answer.
        if (!sameCoefficients(*this, original))
            return;
        *this = original;
    }
}
