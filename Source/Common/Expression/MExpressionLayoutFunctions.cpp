// Layout of the named functions and calculus notation: logarithms,
// trigonometric functions (and their powers and inverses), limits,
// compositions, the two derivative notations, permutations and combinations.
//
// These layouts are not built yet: each measures as the empty extent and
// draws nothing, so a tree holding such a node lays out its other parts
// correctly around a blank.

#include "Common/Expression/MExpression.h"

#include <QString>

MExtent MExpression::renderLogarithm(MExtent& out, QPainter*, int*, const QFont&, bool)
{
    out = MExtent();
    return out;
}

MExtent MExpression::renderTrigFunction(MExtent& out, QPainter*, int*, const QFont&, MExpression*, bool, int)
{
    out = MExtent();
    return out;
}

MExtent MExpression::renderLimit(MExtent& out, QPainter*, int*, const QFont&, bool)
{
    out = MExtent();
    return out;
}

MExtent MExpression::renderComposition(MExtent& out, QPainter*, int*, const QFont&, bool)
{
    out = MExtent();
    return out;
}

MExtent MExpression::renderLagrangeDerivative(MExtent& out, QPainter*, int*, const QFont&, bool)
{
    out = MExtent();
    return out;
}

MExtent MExpression::renderLeibnizDerivative(MExtent& out, QPainter*, int*, const QFont&, bool)
{
    out = MExtent();
    return out;
}

MExtent MExpression::renderPermutationOrCombination(MExtent& out, const QString&, QPainter*, int*,
                                                    const QFont&, bool)
{
    out = MExtent();
    return out;
}
