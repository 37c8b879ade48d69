#include "Common/Graphs/MParabola.h"

#include "Common/Graphs/MConicSupport.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MExpressionEvaluate.h"

namespace {

// Passes of the fit test before the random parabola gives up and takes a
// small one at the origin, which fits every window of half-width 2 or more.
constexpr int kMaxFitPasses = 10000;

MExpression fraction(int numerator, int denominator)
{
    return simplified(MExpression(numerator) / MExpression(denominator));
}

// The vertex-form factor a, drawn from the weighted table of textbook values;
// never 0.
MExpression randomFactor(bool fitted, bool limitCoefficient)
{
    int r = randomInt(1, fitted ? 30 : 33);
    if (limitCoefficient && r > 29)
        r = randomInt(1, 29);
    MExpression a;
    if (r <= 10) {
        a = MExpression(1);
    } else if (r <= 17) {
        a = MExpression(2);
    } else if (r <= 20) {
        a = MExpression(3);
    } else if (r <= 22) {
        a = MExpression(4);
    } else if (r <= 24) {
        a = MExpression(randomInt(5, 8));
    } else if (r <= 29) {
        a = fraction(1, randomInt(1, 4));
    } else if (r == 30) {
        const int s = randomInt(3, 8);
        const int t = randomInt(2, s - 1);
        a = fraction(t, s);
    } else {
        const int whole = randomInt(9, 20);
        a = chance(33) ? fraction(1, whole) : MExpression(whole);
    }
    if (chance(50))
        a = simplified(a.negated());
    return a;
}

// A vertex whose coordinate across the axis of opening keeps the curve off
// that axis: above it for a > 0 on an upward parabola, and so on.
MOrderedPair vertexWithoutIntercepts(int m, const MExpression& a, bool vertical)
{
    int h = randomInt(-m, m);
    int k = randomInt(-m, m);
    int& across = vertical ? k : h;
    if (isPositiveValue(a))
        across = randomInt(1, m);
    else if (isNegativeValue(a))
        across = -randomInt(1, m);
    return MOrderedPair(MExpression(h), MExpression(k));
}

void placeRandomly(MParabola& parabola, int n, const MExpression& a, bool vertical, bool atOrigin,
                   bool fromIntercepts, bool allowNoIntercepts)
{
    if (atOrigin) {
        parabola.setFromVertexForm(MOrderedPair(), a, vertical);
        return;
    }
    if (fromIntercepts && allowNoIntercepts && chance(20)) {
        parabola.setFromVertexForm(vertexWithoutIntercepts(n > 0 ? n - 2 : 10, a, vertical), a, vertical);
        return;
    }
    if (fromIntercepts) {
        const int m = n > 0 ? n - 1 : 10;
        const int r1 = randomInt(-m, m);
        const int r2 = randomInt(-m, m);
        parabola.setFromIntercepts(MExpression(r1), MExpression(r2), a, vertical);
        return;
    }
    const int m = n > 0 ? n - 2 : 10;
    const int h = randomInt(-m, m);
    const int k = randomInt(-m, m);
    parabola.setFromVertexForm(MOrderedPair(MExpression(h), MExpression(k)), a, vertical);
}

// a ± (−2..2 without 0), simplified.
MExpression nudged(const MExpression& value)
{
    return simplified(value + MExpression(randomInt(-2, 2, true)));
}

} // namespace

MParabola MParabola::makeRandom(int n, int verticalPercent, bool atOrigin, bool fromIntercepts,
                                bool allowNoIntercepts, bool limitCoefficient)
{
    MParabola parabola;
    const int fit = n >= 2 ? n : 0;
    const bool vertical = chance(verticalPercent);
    for (int pass = 0; pass < kMaxFitPasses; ++pass) {
        const MExpression a = randomFactor(fit > 0, limitCoefficient);
        placeRandomly(parabola, fit, a, vertical, atOrigin, fromIntercepts, allowNoIntercepts);
        if (fit == 0 || parabola.fitsInSquare(fit))
            return parabola;
    }
    const MExpression quarter = fraction(chance(50) ? 1 : -1, 4);
    parabola.setFromVertexForm(MOrderedPair(), quarter, vertical);
    return parabola;
}

void MParabola::makeWrongVariant(bool allowFlip)
{
    const bool wasVertical = opensVertically();
    MExpression a = simplified(wasVertical ? m_A.negated() / m_E : m_C.negated() / m_D);
    const MOrderedPair v = vertex();
    MExpression h = v.x();
    MExpression k = v.y();
    bool changed = false;
    bool vertical = wasVertical;
    for (;;) {
        if (chance(50)) {
            a = simplified(a.negated());
            changed = true;
        }
        if (chance(50)) {
            const int m = randomInt(1, 3);
            if (m <= 2)
                h = simplified(h.negated());
            if (m >= 2)
                k = simplified(k.negated());
            if (chance(50))
                swap(h, k);
            changed = true;
        }
        if (chance(15)) {
            h = nudged(h);
            k = nudged(k);
        }
        if (chance(10)) {
            const bool firstPair = chance(50);
            const bool firstMember = chance(50);
            if (firstPair)
                a = firstMember ? fraction(1, 2) : MExpression(2);
            else
                a = firstMember ? MExpression(1) : MExpression(-2);
            changed = true;
        }
        if (allowFlip && !chance(50)) {
            vertical = !wasVertical;
            break;
        }
        vertical = wasVertical;
        if (changed)
            break;
    }
    setFromVertexForm(MOrderedPair(h, k), a, vertical);
}

MOrderedPair MParabola::pointAtOffset(int offset, bool exactVertex) const
{
    if (!isValid())
        return MOrderedPair();
    if (offset == -99)
        offset = randomInt(-3, 3, true);
    const bool vertical = opensVertically();
    const MOrderedPair v = vertex();
    const MExpression& along = vertical ? v.x() : v.y();
    const bool rounded = chance(50) && !exactVertex;
    MExpression t = along;
    if (rounded) {
        double value = 0.0;
        evaluate(along, &value, 0, 0.0);
        t = MExpression(roundToInt(value));
    }
    t = simplified(t + MExpression(offset));
    if (vertical) {
        MExpression y = ((m_A * t) * t + m_D * t + m_F) / m_E.negated();
        return MOrderedPair(t, simplified(y));
    }
    MExpression x = ((m_C * t) * t + m_E * t + m_F) / m_D.negated();
    return MOrderedPair(simplified(x), t);
}

void MParabola::threePoints(MOrderedPair& p1, MOrderedPair& p2, MOrderedPair& p3) const
{
    if (!isValid())
        return;
    int offsets[9] = {-4, -3, -2, -1, 0, 1, 2, 3, 4};
    shuffleInts(offsets, 9);
    p1 = pointAtOffset(offsets[0], false);
    p2 = pointAtOffset(offsets[1], false);
    p3 = pointAtOffset(offsets[2], false);
}
