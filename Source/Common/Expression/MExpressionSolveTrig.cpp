// Trigonometric forms of E = 0: one of the six functions of a linear
// argument, possibly squared or cubed, isolated and solved through the basic
// equations f(u) = v with their families of solutions in an integer parameter.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionFactorList.h"
#include "Common/Expression/MExpressionProducts.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionSimplify.h"
#include "Common/Expression/MExpressionSolve.h"
#include "Common/Expression/MExpressionSubstitute.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MExpressionBuilders.h"
#include "Common/Expression/MExpressionLayout.h"

#include "Common/Expression/MVariableList.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Expression/MExactTrig.h"

namespace {

// The parameter letters, tried in order; the first one absent from E is used.
const char kParameterLetters[] = "nmabdhrck";

char parameterLetter(const MExpression& e)
{
    for (const char* p = kParameterLetters; *p; ++p) {
        if (!containsLetter(e, *p))
            return *p;
    }
    return 0;
}

bool findTrigNode(const MExpression& e, MExpression& out)
{
    static const int kinds[] = {MExpression::kindSine,    MExpression::kindCosine,
                                MExpression::kindTangent, MExpression::kindCosecant,
                                MExpression::kindSecant,  MExpression::kindCotangent};
    for (int k : kinds) {
        if (findFirstOfKindOrPowerOf(e, k, out))
            return true;
    }
    return false;
}

// The basic solutions of f(u) = value, and of f(u) = -value for a square;
// false on an error of the basic solver.
bool basicSolutions(int function, const MExpression& value, bool squared, bool degrees, char letter,
                    MSolutionSet& out)
{
    bool error = false;
    MSolutionSet work;
    solveBasicTrigEquation(function, value, work, degrees, 0, letter, &error);
    if (error)
        return false;
    if (squared) {
        MSolutionSet second;
        MExpression negative(value.negated());
        apply(negative, MExpression::opSimplify);
        solveBasicTrigEquation(function, negative, second, degrees, 0, letter, &error);
        if (error)
            return false;
        work.unite(second);
    }
    out = work;
    return true;
}

// Each solution s of argument = s, solved for the argument's variable.
bool solveArgument(const MExpression& argument, const MSolutionSet& angles, MSolutionSet& out)
{
    const char flags[] = "";
    if (degree(argument, flags, flags) != 1)
        return false;
    MExpression variable;
    integrationVariableTerm(argument, variable, MVariableFactor('x', 1));
    MSolutionSet result;
    for (int i = 0; i < angles.count(); ++i) {
        MExpression value;
        if (!angles.solution(i, value) || !isolate(argument, variable, value) ||
            !isolatedValueIsFree(variable, value))
            return false;
        simplify(value);
        divideOutSum(value, nullptr);
        if (result.addSolution(value, 1) != MSolutionSet::added)
            return false;
    }
    out = result;
    return true;
}

} // namespace

int solveTrigonometric(MExpression& node, MSolutionSet& out, bool degrees)
{
    combineLikeBases(node, nullptr);
    MExpression found;
    if (!findTrigNode(node, found))
        return 0;
    int exponent = 1;
    if (found.isKind(MExpression::kindPower)) {
        if (found.childCount() != 2 || !isIntegerConstant(*found.child(1), &exponent) ||
            (exponent != 2 && exponent != 3))
            return 0;
    }
    MExpression value(0);
    if (!isolate(node, found, value) || !isolatedValueIsFree(found, value))
        return 0;
    if (exponent != 1) {
        double v = 0.0;
        if (exponent == 2 && evaluate(value, &v, 0, 0.0) && v < 0)
            return 1;
        MExpression root;
        makeRoot(root, MExpression(exponent), value);
        value = std::move(root);
        found = MExpression(*found.child(0));
    }
    apply(value, MExpression::opSimplify);
    const int function = trigFunctionIndex(found.kind);
    const char letter = parameterLetter(node);
    if (function < 0 || letter == 0 || found.childCount() != 1)
        return 0;
    MSolutionSet angles;
    if (!basicSolutions(function, value, exponent == 2, degrees, letter, angles))
        return 0;
    const MExpression& argument = *found.child(0);
    if (isSimpleAtom(argument, false, false)) {
        out = angles;
        return 1;
    }
    if (!solveArgument(argument, angles, out))
        return 0;
    return 1;
}
