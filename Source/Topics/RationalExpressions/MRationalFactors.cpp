#include "Topics/RationalExpressions/MRationalFactors.h"

#include <vector>

#include "Common/Expression/MSimplified.h"
#include "Common/Toolkit/MRandomExpressions.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionCleanUp.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"

MExpression rationalLinearFactor(const MExpression& x, int bound, MLinearShape shape, int* constant)
{
    int r1 = 0;
    int r2 = 0;
    MExpression c1;
    MExpression c2;
    MExpression e = randomLinearCombination(x, MExpression::constOne(), r1, r2, c1, c2, -bound, bound,
                                            kindRandomInteger, shape == MLinearShape::coefficient,
                                            shape == MLinearShape::unit, shape == MLinearShape::prime);
    apply(e, MExpression::opSimplify);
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

namespace {

// The factors of one side: the children of its products, or the side itself.
void signFactors(MExpression& side, std::vector<MExpression*>& out)
{
    if (!side.isKind(MExpression::kindProduct)) {
        out.push_back(&side);
        return;
    }
    for (int i = 0; i < side.childCount(); ++i)
        signFactors(*side.child(i), out);
}

// A factor 1 left by a negated -1 leaves its product; a product of one
// factor becomes that factor.
void dropUnitFactors(MExpression& side)
{
    if (!side.isKind(MExpression::kindProduct))
        return;
    for (int i = 0; i < side.childCount(); ++i)
        dropUnitFactors(*side.child(i));
    while (side.childCount() >= 2 && dropUnitFactor(side)) {
    }
    unwrapSingleChild(side);
}

} // namespace

void clearDoubleNegatives(MExpression& key)
{
    std::vector<MExpression*> factors;
    const bool quotient = key.isKind(MExpression::kindQuotient) && key.childCount() == 2;
    if (quotient) {
        signFactors(*key.child(0), factors);
        signFactors(*key.child(1), factors);
    } else {
        signFactors(key, factors);
    }
    std::vector<MExpression*> negative;
    for (MExpression* factor : factors) {
        if (!factor->isKind(MExpression::kindPower) && startsNegative(*factor))
            negative.push_back(factor);
    }
    if (negative.size() < 2)
        return;
    for (size_t k = negative.size() % 2; k < negative.size(); ++k) {
        MExpression flipped = negative[k]->negated();
        apply(flipped, MExpression::opSimplify);
        *negative[k] = flipped;
    }
    if (quotient) {
        dropUnitFactors(*key.child(0));
        dropUnitFactors(*key.child(1));
        dropUnitFactor(key);
    } else {
        dropUnitFactors(key);
    }
    key.invalidateLayout();
}

bool holdsUnfactoredSum(const MExpression& factored)
{
    if (factored.isKind(MExpression::kindSum))
        return degree(factored) >= 2;
    for (int i = 0; i < factored.childCount(); ++i) {
        if (holdsUnfactoredSum(*factored.child(i)))
            return true;
    }
    return false;
}
