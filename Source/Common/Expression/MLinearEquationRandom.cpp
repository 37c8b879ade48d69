// Random straight lines: lines through lattice points, systems of two lines
// with a known solution, and wrong lines for the choices.

#include "Common/Expression/MLinearEquation.h"

#include <algorithm>

#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MOrderedPair.h"

namespace {

MOrderedPair point(int x, int y)
{
    return MOrderedPair(MExpression(x), MExpression(y));
}

// A draw from -bound to bound other than avoid.
int drawOtherThan(int avoid, int bound)
{
    int v = 0;
    do {
        v = randomInt(-bound, bound);
    } while (v == avoid);
    return v;
}

// The switches of randomWrongLine.
struct WrongLineSwitches
{
    bool swapAB = false, negA = false, negB = false, negC = false;
    bool swapAC = false, swapBC = false, newC = false, newA = false;

    bool any() const { return swapAB || negA || negB || negC || swapAC || swapBC || newC || newA; }
};

void drawSlopeInterceptSwitches(WrongLineSwitches& s, int a, int b)
{
    if (a == 0 || b == 0)
        s.swapAB = chance(50);
    if (chance(30)) {
        s.newA = true;
    } else if (chance(47)) {
        s.negB = true;
        s.negC = true;
    } else if (chance(80)) {
        s.negA = true;
        s.negC = true;
        s.swapAC = true;
    }
}

void drawGeneralSwitches(WrongLineSwitches& s)
{
    s.swapAB = chance(20);
    s.negA = chance(50);
    s.negB = chance(50);
    s.negC = chance(50);
    s.swapAC = chance(10);
    s.swapBC = chance(10);
    s.newC = chance(30);
    s.newA = chance(30);
}

} // namespace

MLinearEquation MLinearEquation::randomThroughPoints(int axisPercent, bool firstOnYAxis, int bound,
                                                     MOrderedPair* first, MOrderedPair* second)
{
    const int n = std::max(bound, 1);
    int x1 = firstOnYAxis ? 0 : randomInt(-n, n);
    int y1 = randomInt(-n, n);
    int x2 = 0;
    int y2 = 0;
    if (!chance(axisPercent)) {
        x2 = drawOtherThan(x1, n);
        y2 = drawOtherThan(y1, n);
    } else if (chance(50)) {
        // Vertical: a first point on the y-axis would put the line on the axis.
        if (firstOnYAxis) {
            x1 = randomInt(-n, n);
            y1 = randomInt(-n, n);
        }
        x2 = x1;
        y2 = drawOtherThan(y1, n);
    } else {
        x2 = drawOtherThan(x1, n);
        y2 = y1;
    }
    const MOrderedPair p = point(x1, y1);
    const MOrderedPair q = point(x2, y2);
    if (first)
        *first = p;
    if (second)
        *second = q;
    return MLinearEquation(p, q);
}

void MLinearEquation::randomThroughPoints(MLinearEquation& line, MOrderedPair& first, MOrderedPair& second,
                                          int axisPercent, bool firstOnYAxis, int bound)
{
    line = randomThroughPoints(axisPercent, firstOnYAxis, bound, &first, &second);
}

void MLinearEquation::randomSystemThroughPoint(MLinearEquation& first, MLinearEquation& second, int& caseCode,
                                               MOrderedPair& solution, int noSolutionPercent,
                                               int sameLinePercent, int axisPercent, bool, int range,
                                               int minimumAngle)
{
    // Three different non-zero values are needed: y0, e and r.
    const int R = std::max(range, 3);
    const int y0 = randomInt(1 - R, R - 1, true);
    const int x0 = randomInt(1 - R, R - 1, true);
    const MOrderedPair p = point(x0, y0);
    solution = p;
    const bool parallel = chance(noSolutionPercent);
    const bool same = chance(sameLinePercent);
    for (int attempt = 0; attempt < maxSystemTries; ++attempt) {
        int e = 0;
        int r = 0;
        do {
            e = randomInt(1 - R, R - 1, true);
            r = randomInt(1 - R, R - 1, true);
        } while (e == r || e == y0 || r == y0);
        if (parallel) {
            first = MLinearEquation(point(0, e), p);
            second = MLinearEquation(first.m_a, first.m_b, first.m_b * r, 1);
            caseCode = caseParallel;
            return;
        }
        if (same) {
            first = MLinearEquation(point(0, e), p);
            second = first;
            caseCode = caseSameLine;
            return;
        }
        MOrderedPair aux[2] = {point(0, e), point(0, r)};
        if (chance(axisPercent)) {
            const int which = chance(50) ? 0 : 1;
            aux[which] = chance(50) ? point(x0, y0 + 1) : point(x0 + 1, y0);
        }
        first = MLinearEquation(aux[0], p);
        second = MLinearEquation(aux[1], p);
        caseCode = caseOnePoint;
        if (first.angleBetween(second) >= minimumAngle)
            return;
    }
}

MLinearEquation MLinearEquation::randomWrongLine(bool slopeInterceptRecipe) const
{
    WrongLineSwitches s;
    for (int pass = 0; pass < maxSystemTries; ++pass) {
        if (slopeInterceptRecipe)
            drawSlopeInterceptSwitches(s, m_a, m_b);
        else
            drawGeneralSwitches(s);
        if (!s.any())
            continue;
        const int a = s.negA ? -m_a : m_a;
        const int b = s.negB ? -m_b : m_b;
        int c = s.negC ? -m_c : m_c;
        if (s.newC)
            c = randomInt(-5, 5) * b;
        const int x = s.newA ? randomInt(-5, 5, true) : a;
        const int p = s.swapAB ? x : b;
        const int q = s.swapAB ? b : x;
        int newA = s.swapAC ? c : q;
        int newB = p;
        int newC = s.swapAC ? q : c;
        if (s.swapBC)
            std::swap(newB, newC);
        if (newA == 0 && newB == 0)
            continue;
        return MLinearEquation(newA, newB, newC, 1);
    }
    // Only a line without x and y terms gets here; any real line will do.
    return MLinearEquation(1, 1, m_c + 1, 1);
}
