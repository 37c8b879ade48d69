#include "Topics/Conics/MQuadraticSystemBuilders.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include "Common/Expression/MSimplified.h"
#include "Common/Graphs/MConicSection.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MMathSet.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"

namespace {

// Bounds the inner redraws (a line that stays degenerate, points that leave
// the bound); an attempt that reaches one fails.
constexpr int kRedraws = 200;

MExpression num(int value)
{
    return MExpression(value);
}

struct Letters
{
    MExpression u;
    MExpression v;
    bool exchanged = false;
};

Letters drawLetters(bool exchange)
{
    Letters letters;
    letters.exchanged = exchange || chance(50);
    letters.u = MExpression(letters.exchanged ? "y" : "x");
    letters.v = MExpression(letters.exchanged ? "x" : "y");
    return letters;
}

// The point (u, v) in (x, y) order.
MOrderedPair truePoint(const Letters& letters, int u, int v)
{
    return letters.exchanged ? MOrderedPair(num(v), num(u)) : MOrderedPair(num(u), num(v));
}

// The conic side as its general form; null when the side is no conic within
// the limit, or a side lacks one of the letters.
std::unique_ptr<MConicSection> checkedConic(const MExpression& side, int limit)
{
    if (variableCount(side, true, true) != 2)
        return nullptr;
    std::unique_ptr<MConicSection> conic(conicFromExpression(side));
    if (!conic || conic->largestCoefficient() > limit)
        return nullptr;
    return conic;
}

struct LineDraw
{
    int c1 = 1;
    int c2 = 0;
    int a = 0;
    int b = 0;
};

// The line c1 u + v + c2 = 0 and the squared-term coefficients of the kind.
LineDraw drawLine(int kind)
{
    LineDraw d;
    d.c1 = randomInt(-3, 3, true);
    d.c2 = randomInt(-4, 4);
    switch (kind) {
    case 1: {
        const int t = randomInt(-4, 4, true);
        if (chance(50))
            d.b = t;
        else
            d.a = t;
        break;
    }
    case 2:
        d.a = d.b = 1;
        break;
    case 3:
        d.a = randomInt(1, 6);
        do
            d.b = randomInt(1, 6);
        while (d.b == d.a);
        break;
    default:
        d.a = randomInt(1, 6);
        d.b = -randomInt(1, 6);
        break;
    }
    return d;
}

MExpression conicSide(const MExpression& a, const MExpression& d, const MExpression& b, const MExpression& e,
                      const MExpression& f, const MExpression& u, const MExpression& v)
{
    return a * (u ^ num(2)) + d * u + b * (v ^ num(2)) + e * v + f;
}

// The conic of a system without solution: D, E and F drawn until the line
// leaves a quadratic in u with a negative discriminant.
bool noSolutionConic(LineDraw& line, const Letters& l, int kind, MExpression& side)
{
    for (int redraw = 0; line.a + line.b * line.c1 * line.c1 == 0; ++redraw) {
        if (redraw >= kRedraws)
            return false;
        const int a = line.a;
        const int b = line.b;
        line = drawLine(kind);
        line.a = a;
        line.b = b;
    }
    const long long lead = line.a + static_cast<long long>(line.b) * line.c1 * line.c1;
    for (int round = 0; round < 11; ++round) {
        for (int draw = 0; draw < 50; ++draw) {
            const int d = randomInt(-20, 20);
            const int e = randomInt(-5, 5);
            const int f = randomInt(-100, 100);
            const long long middle = (2LL * line.b * line.c2 - e) * line.c1 + d;
            const long long constant = (static_cast<long long>(line.b) * line.c2 - e) * line.c2 + f;
            if (middle * middle < 4 * lead * constant) {
                side = conicSide(num(line.a), num(d), num(line.b), num(e), num(f), l.u, l.v);
                return true;
            }
        }
    }
    return false;
}

// Two different u within the bound whose points on the line lie within it too.
bool pointsOnLine(const LineDraw& line, int bound, int& u1, int& v1, int& u2, int& v2)
{
    for (int redraw = 0; redraw < kRedraws; ++redraw) {
        u1 = randomInt(-bound, bound);
        do
            u2 = randomInt(-bound, bound);
        while (u2 == u1);
        v1 = -(line.c1 * u1 + line.c2);
        v2 = -(line.c1 * u2 + line.c2);
        if (std::abs(v1) <= bound && std::abs(v2) <= bound)
            return true;
    }
    return false;
}

// The conic tangent to the line at the point, written in the true letters
// with A on x².
MExpression tangentConic(const LineDraw& line, const Letters& l, int u1, int v1)
{
    const int e = randomInt(-3, 3);
    const int x0 = l.exchanged ? v1 : u1;
    const int y0 = l.exchanged ? u1 : v1;
    const MExpression normal = num(2 * line.b * y0 + e);
    const MExpression d = l.exchanged ? simplified(normal / num(line.c1) - num(2 * line.a * x0))
                                      : simplified(num(line.c1) * normal - num(2 * line.a * x0));
    const MExpression f = simplified(num(-(line.a * x0 * x0 + line.b * y0 * y0 + e * y0)) - d * num(x0));
    return conicSide(num(line.a), d, num(line.b), num(e), f, MExpression("x"), MExpression("y"));
}

} // namespace

int solveLinearSystem2x2(MExpression& x, MExpression& y, int a11, int a12, int a21, int a22, int c1, int c2)
{
    const int det = a11 * a22 - a12 * a21;
    if (det == 0)
        return 0;
    x = simplified(num(c1 * a22 - c2 * a12) / num(det));
    y = simplified(num(c2 * a11 - c1 * a21) / num(det));
    return 1;
}

bool makeLinearQuadraticSystem(MExpression& first, MExpression& second, MMathSet& solutions, int n, int bound,
                               int coefficientLimit, bool exchange)
{
    const int limit = std::max(3, bound);
    const Letters l = drawLetters(exchange);
    const int kind = randomInt(1, 4);
    for (int attempt = 0; attempt < kSystemAttempts; ++attempt) {
        LineDraw line = drawLine(kind);
        MExpression side;
        int u1 = 0, v1 = 0, u2 = 0, v2 = 0;
        if (n == 0) {
            if (!noSolutionConic(line, l, kind, side))
                continue;
        } else {
            if (!pointsOnLine(line, limit, u1, v1, u2, v2))
                continue;
            if (n == 1) {
                side = tangentConic(line, l, u1, v1);
            } else {
                const int e = randomInt(-4, 4);
                MExpression d, f;
                const int rhs1 = -(line.a * u1 * u1 + line.b * v1 * v1 + e * v1);
                const int rhs2 = -(line.a * u2 * u2 + line.b * v2 * v2 + e * v2);
                if (!solveLinearSystem2x2(d, f, u1, 1, u2, 1, rhs1, rhs2))
                    continue;
                side = conicSide(num(line.a), d, num(line.b), num(e), f, l.u, l.v);
            }
        }
        side = simplified(side);
        dropDenominator(side);
        const MExpression lineSide = simplified(num(line.c1) * l.u + l.v + num(line.c2));
        const std::unique_ptr<MConicSection> conic = checkedConic(side, coefficientLimit);
        if (!conic || variableCount(lineSide, true, true) != 2)
            continue;
        first = conic->generalForm().left();
        second = lineSide;
        solutions.clear();
        if (n >= 1)
            solutions.insert(MMathObject(truePoint(l, u1, v1)));
        if (n >= 2)
            solutions.insert(MMathObject(truePoint(l, u2, v2)));
        return true;
    }
    return false;
}

MExpression makeCurveThroughPoints(const MExpression& v, const MExpression& u, int r1, int r2,
                                   const MExpression& h, int p, int q, bool vLinear, bool sLinear)
{
    MExpression s;
    if (sLinear) {
        s = num(p * p) + (num(q * q - p * p) / num(r2 - r1)) * (u - num(r1));
    } else {
        const int lead = chance(50) ? randomInt(-1, 1, true) : randomInt(-2, 2, true);
        if (r1 == r2 && p * p == q * q) {
            const int t = chance(50) ? 2 * randomInt(-6, 6, true) : randomInt(-12, 12, true);
            s = num(lead) * (u ^ num(2)) + num(t) * u + num(p * p - (r1 * lead + t) * r1);
        } else {
            MExpression d, f;
            solveLinearSystem2x2(d, f, r1, 1, r2, 1, p * p - lead * r1 * r1, q * q - lead * r2 * r2);
            s = num(lead) * (u ^ num(2)) + d * u + f;
        }
    }
    MExpression side = vLinear ? (v - h) - s : ((v - h) ^ num(2)) - s;
    side = simplified(side);
    if (side.kind == MExpression::kindQuotient && side.childCount() == 2)
        side = *side.child(0);
    return side;
}

bool makeQuadraticQuadraticSystem(MExpression& first, MExpression& second, MMathSet& solutions, int n,
                                  int bound, int coefficientLimit, bool exchange)
{
    const int limit = std::max(3, bound);
    const Letters l = drawLetters(exchange);
    for (int attempt = 0; attempt < kSystemAttempts; ++attempt) {
        const int h = randomInt(2 - limit, limit - 2);
        const int room = limit - std::abs(h);
        int p = randomInt(1, room);
        int q = randomInt(1, room);
        const int u1 = randomInt(-limit, limit);
        int u2 = randomInt(-limit, limit);
        for (int redraw = 0; u2 == u1 && redraw < kRedraws; ++redraw)
            u2 = randomInt(-limit, limit);
        if (u2 == u1)
            continue;
        int r1 = u1;
        int r2 = u2;
        MExpression poly;
        if (n == 0) {
            const int k = chance(25) ? randomPrime(6) : 1;
            int b = 0, c = 0;
            for (int redraw = 0; redraw < kRedraws && b * b >= 4 * k * c; ++redraw) {
                b = randomInt(-25, 25);
                c = randomInt(-25, 25);
            }
            if (b * b >= 4 * k * c)
                continue;
            poly = num(k) * (l.u ^ num(2)) + num(b) * l.u + num(c);
        } else {
            if (n == 1) {
                r1 = r2 = u2;
                p = q = 0;
            } else if (n == 2) {
                if (chance(50))
                    p = q = 0;
                else {
                    r1 = r2 = u2;
                    p = q;
                }
            } else if (n == 3) {
                p = 0;
            }
            if (r1 != r2)
                poly = (l.u - num(r2)) * (l.u - num(r1));
            else
                poly = chance(40) ? l.u - num(r2) : (l.u - num(r2)) ^ num(2);
        }
        const int m = randomInt(-24, 24, true);
        poly = simplified(num(m) * poly);
        const bool sLinear = p != q && chance(44);
        const bool vLinear = p == 0 && q == 0 && !sLinear && chance(44);
        const MExpression curve = makeCurveThroughPoints(l.v, l.u, r1, r2, num(h), p, q, vLinear, sLinear);
        const MExpression one = dividedOut(curve);
        const MExpression two = dividedOut(curve + poly);
        const std::unique_ptr<MConicSection> conic1 = checkedConic(one, coefficientLimit);
        const std::unique_ptr<MConicSection> conic2 = checkedConic(two, coefficientLimit);
        if (!conic1 || !conic2)
            continue;
        first = conic1->generalForm().left();
        second = conic2->generalForm().left();
        solutions.clear();
        if (n >= 1) {
            solutions.insert(MMathObject(truePoint(l, r1, h + p)));
            solutions.insert(MMathObject(truePoint(l, r1, h - p)));
            solutions.insert(MMathObject(truePoint(l, r2, h + q)));
            solutions.insert(MMathObject(truePoint(l, r2, h - q)));
        }
        return true;
    }
    return false;
}
