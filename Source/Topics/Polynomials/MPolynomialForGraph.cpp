#include "Topics/Polynomials/MPolynomialForGraph.h"

#include <cstdlib>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionPerturb.h"
#include "Common/Expression/MExpressionBuilders.h"
#include "Common/ObjectModel/MRandom.h"

namespace {

struct ShiftRange
{
    int lo;
    int hi;
};

MExpression power(const MExpression& x, int n)
{
    return x ^ MExpression(n);
}

// x^2 (x - r) moved by (h, k); h stays 0 seven times in ten.
MExpression cubicBase(const MExpression& x, int& h, int& k)
{
    const int r = randomInt(1, 4);
    int hCandidate = 0;
    if (r <= 2) {
        k = randomInt(-4, 4);
        hCandidate = randomInt(-4, 4);
    } else if (r == 3) {
        k = randomInt(-3, 6);
        hCandidate = randomInt(-4, 4);
    } else {
        k = randomInt(2, 7);
        hCandidate = randomInt(-6, 2);
    }
    h = chance(70) ? 0 : hCandidate;
    return power(x, 2) * (x - MExpression(r));
}

// x^4 - s x^2 + c x, with its vertical shift by s and |c|.
MExpression quarticFirstForm(const MExpression& x, int& k)
{
    const int s = randomInt(1, 4);
    int c = randomInt(-s, s);
    if (s == 4 && std::abs(c) == 4)
        c = randomInt(-3, 3);
    const int a = std::abs(c);
    ShiftRange range{-4, 4};
    if (s == 3)
        range = a <= 1 ? ShiftRange{-3, 4} : ShiftRange{-2, 4};
    else if (s == 4)
        range = ShiftRange{a - 2, 5};
    k = randomInt(range.lo, range.hi);
    return power(x, 4) - MExpression(s) * power(x, 2) + MExpression(c) * x;
}

// x^4 + c x^3 - s x^2, with its vertical shift by s and |c|.
MExpression quarticSecondForm(const MExpression& x, int& k)
{
    const int s = randomInt(1, 4);
    const int c = s <= 2 ? randomInt(-2, 2) : randomInt(-1, 1, true);
    const int a = std::abs(c);
    ShiftRange range{-4, 4};
    if (s == 1 && a == 2)
        range = {-2, 5};
    else if (s == 2 && a == 1)
        range = {-3, 4};
    else if (s == 2 && a == 2)
        range = {0, 7};
    else if (s == 3)
        range = {-2, 5};
    else if (s == 4)
        range = {1, 6};
    k = randomInt(range.lo, range.hi);
    return power(x, 4) + MExpression(c) * power(x, 3) - MExpression(s) * power(x, 2);
}

// x^5 - m x^3 + u x, with its vertical shift by m and u.
MExpression quinticBase(const MExpression& x, int& k)
{
    const int m = chance(50) ? randomInt(2, 4) : randomInt(3, 4);
    int u = 0;
    if (m == 2)
        u = randomInt(0, 1);
    else if (m == 3)
        u = randomInt(0, 3);
    else
        u = randomInt(1, 5);
    ShiftRange range{-4, 4};
    if (m == 3 && u == 0)
        range = {-3, 3};
    else if (m == 3 && u == 3)
        range = {-2, 2};
    else if (m == 4 && u == 1)
        range = {-2, 2};
    else if (m == 4 && u == 2)
        range = {-3, 3};
    k = randomInt(range.lo, range.hi);
    return power(x, 5) - MExpression(m) * power(x, 3) + MExpression(u) * x;
}

} // namespace

MExpression randomPolynomialForGraph(int degree, bool negate, const MExpression& variable)
{
    const MExpression& x = variable;
    MExpression base;
    int h = 0;
    int k = 0;
    switch (degree) {
    case 2: {
        const int a = chance(70) ? 1 : 2;
        base = MExpression(a) * power(x, 2);
        h = randomInt(-4, 4);
        k = randomInt(-6, 2);
        break;
    }
    case 3:
        base = cubicBase(x, h, k);
        break;
    case 4:
        base = chance(70) ? quarticFirstForm(x, k) : quarticSecondForm(x, k);
        h = chance(8) ? randomInt(-1, 1, true) : 0;
        break;
    case 5:
        base = quinticBase(x, k);
        break;
    default: {
        MExpression zero(0);
        return negate ? zero.negated() : zero;
    }
    }
    MExpression p;
    shifted(base, p, h, k);
    if (negate)
        p = p.negated();
    apply(p, MExpression::opSimplify);
    return p;
}

int drawEnabledDegree(const std::function<bool(int)>& enabled)
{
    constexpr int kDraws = 200;
    for (int draw = 0; draw < kDraws; ++draw) {
        const int n = randomInt(2, 5);
        if (enabled(n))
            return n;
    }
    for (int n = 2; n <= 5; ++n) {
        if (enabled(n))
            return n;
    }
    return 2;
}

MExpression functionNotation()
{
    MExpression out;
    makeEvaluationBar(out, MExpression("f"), MExpression("x"));
    return out;
}
