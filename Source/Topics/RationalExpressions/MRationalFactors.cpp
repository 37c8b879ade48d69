#include "Topics/RationalExpressions/MRationalFactors.h"

#include "Common/Expression/MSimplified.h"
#include "Common/Toolkit/MRandomExpressions.h"
#include "Common/Toolkit/MRandomNumbers.h"

MExpression rationalLinearFactor(const MExpression& x, int bound, MLinearShape shape, int* constant)
{
    int r1 = 0;
    int r2 = 0;
    MExpression c1;
    MExpression c2;
    MExpression e = randomLinearCombination(x, MExpression::constOne(), r1, r2, c1, c2, -bound, bound,
                                            kindRandomInteger, shape == MLinearShape::coefficient,
                                            shape == MLinearShape::unit, shape == MLinearShape::prime);
    e.apply(MExpression::opSimplify);
    if (constant)
        *constant = r2 / 1000;
    return e;
}

MExpression rationalMonomialFactor(const MExpression& x, int bound, int maxDegree, bool signedCoefficient)
{
    int report = 0;
    MExpression coefficient;
    return randomMonomial(x, MExpression::constOne(), report, coefficient, -bound, bound, kindRandomInteger,
                          !signedCoefficient, false, maxDegree);
}

int rationalSizeBound(int position)
{
    static const int kBounds[] = {3, 4, 5, 6, 8, 10, 12, 14, 20, 50, 100};
    return position >= 0 && position <= 10 ? kBounds[position] : 13;
}
