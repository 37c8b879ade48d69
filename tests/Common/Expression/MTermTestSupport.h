#pragma once

// Small builders shared by the term tests.

#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MTerm.h"
#include "Common/Expression/MMathObject.h"

namespace termtest {

inline MNumber integer(int k)
{
    return MNumber(k, false);
}

inline MNumber fraction(int n, int d)
{
    return MNumber(n, d, false, false);
}

inline MVariableFactor factor(char letter, int exponent)
{
    return MVariableFactor(letter, exponent);
}

// letter^exponent with the integer subscript n.
inline MVariableFactor subscripted(char letter, int exponent, int n)
{
    return MVariableFactor(letter, exponent, new MMathObject(MExpression(n)));
}

// c times the factors, in order; not normalised.
inline MTerm term(const MNumber& c, const std::vector<MVariableFactor>& factors)
{
    MTerm t(c);
    for (const MVariableFactor& f : factors)
        t.variables.append(f);
    t.setNormalised(false);
    return t;
}

inline bool hasIntegerSubscript(const MVariableFactor& f, int n)
{
    if (!f.subscript || f.subscript->kind() != MMathObject::kindExpression)
        return false;
    const MExpression* e = f.subscript->expression();
    return e && e->isTermLeaf() && e->term.isConstant(n);
}

} // namespace termtest
