#include "Topics/Quadratics/MSolutionSetChoices.h"

#include "Common/Toolkit/MRandomExpressions.h"

MSolutionSet formulaSolutionSet(const MExpression& a, const MExpression& b, const MExpression& c,
                                bool decimals)
{
    MExpression plus;
    MExpression minus;
    quadraticFormulaExpression(plus, minus, a, b, c);
    decimalizeExpressions(plus, minus, decimals, decimals, false);
    MSolutionSet set;
    set.addSolution(plus);
    set.addSolution(minus);
    return set;
}
