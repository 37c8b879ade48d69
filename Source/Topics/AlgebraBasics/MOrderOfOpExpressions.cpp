// The two recursive builders of the order-of-operations questions: a numeric
// expression of n operations, optionally aimed at a value, and an algebraic one
// over three variables with known values.

#include <cmath>
#include <cstdlib>

#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Toolkit/MNumberHelpers.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Topics/AlgebraBasics/MOrderOfOp.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

// Operations beyond which the numeric builder stops recursing.
constexpr int kMaxOperations = 20;
// Redraws of one part before the last draw is taken as it is.
constexpr int kPartRedraws = 200;

bool valueOf(const MExpression& expression, double& value)
{
    return evaluate(expression, &value, 0, 0.0);
}

// The value cut toward zero; 0 when the expression has none.
int wholeValue(const MExpression& expression)
{
    double value = 0.0;
    return valueOf(expression, value) ? static_cast<int>(value) : 0;
}

bool valueIs(const MExpression& expression, double target)
{
    double value = 0.0;
    return valueOf(expression, value) && nearlyEqual(value, target, 4);
}

char letterOf(const MExpression& variable)
{
    return variable.toPlainText().getAt(0);
}

} // namespace

MExpression MOrderOfOpGenerator::buildNumericExpression(int operations, int aim, bool noDivision,
                                                        bool noAbsoluteValue) const
{
    if (operations > kMaxOperations)
        return MExpression(1);
    if (operations <= 0)
        return aim != 0 ? MExpression(aim) : randomOperand(0);
    if (chance(10) && operations <= 2) {
        if (aim == 0) {
            const MExpression base = buildNumericExpression(operations - 1, 0, noDivision, false);
            return base ^ MExpression(chance(70) ? 2 : 3);
        }
        // isPerfectSquare is false for a negative aim, whose square root does not exist.
        if (isPerfectSquare(aim))
            return MExpression(static_cast<int>(std::lround(std::sqrt(static_cast<double>(aim))))) ^
                   MExpression(2);
    }
    const int left = randomInt(0, operations - 1);
    const int right = operations - 1 - left;
    if (aim != 0)
        return numericWithAim(left, right, aim);
    if (option(optUseAbsoluteValue) && operations <= 2 && chance(15) && !noAbsoluteValue) {
        MExpression out;
        return makeAbs(out, buildNumericExpression(operations - 1, 0, noDivision, true));
    }
    const int op = randomInt(0, noDivision ? 2 : 3);
    if (op == 0)
        return buildNumericExpression(left, 0, noDivision, false) +
               buildNumericExpression(right, 0, noDivision, false);
    if (op == 1) {
        const MExpression a = buildNumericExpression(left, 0, noDivision, false);
        const MExpression b = buildNumericExpression(right, 0, noDivision, false);
        double va = 0.0;
        double vb = 0.0;
        if (option(optAvoidNegatives) && valueOf(a, va) && valueOf(b, vb) && vb > va)
            return b - a;
        return a - b;
    }
    if (op == 2)
        return numericProduct(left, right, noDivision);
    return numericQuotient(left, right);
}

// A part aimed at a value: a factor times a smaller aim, a sum or a difference.
MExpression MOrderOfOpGenerator::numericWithAim(int left, int right, int aim) const
{
    int op = randomBelow(3);
    if (op == 0) {
        const int primes[6] = {2, 3, 5, 7, 11, 13};
        for (int k : primes) {
            if (aim % k == 0 && k != aim && k != -aim)
                return buildNumericExpression(left, aim / k, false, false) * MExpression(k);
        }
        op = 1;
    }
    const bool avoidNegatives = option(optAvoidNegatives) != 0;
    int low = 0;
    int bound = 0;
    numberRange(low, bound);
    // With negatives avoided an addition needs room below the aim.
    if (op == 1 && avoidNegatives && aim - 1 < low)
        op = 2;
    if (op == 1) {
        MExpression r = randomOperand(avoidNegatives ? aim - 1 : 0);
        for (int i = 0; !avoidNegatives && wholeValue(r) == aim && i < kPartRedraws; ++i)
            r = randomOperand(0);
        const int split = wholeValue(r);
        return buildNumericExpression(left, aim - split, false, false) +
               buildNumericExpression(right, split, false, false);
    }
    MExpression r = randomOperand(0);
    for (int i = 0; wholeValue(r) == -aim && i < kPartRedraws; ++i)
        r = randomOperand(0);
    const int split = wholeValue(r);
    return buildNumericExpression(left, aim + split, false, false) -
           buildNumericExpression(right, split, false, false);
}

// left × right, a plain number factor never 1 (and on the left never -1).
MExpression MOrderOfOpGenerator::numericProduct(int left, int right, bool noDivision) const
{
    MExpression a = buildNumericExpression(left, 0, noDivision, false);
    for (int i = 0; left == 0 && (valueIs(a, 1.0) || valueIs(a, -1.0)) && i < kPartRedraws; ++i)
        a = buildNumericExpression(left, 0, noDivision, false);
    MExpression b = buildNumericExpression(right, 0, noDivision, false);
    for (int i = 0; right == 0 && valueIs(b, 1.0) && i < kPartRedraws; ++i)
        b = buildNumericExpression(right, 0, noDivision, false);
    return a * b;
}

// dividend ÷ divisor; with integers the dividend is aimed at a multiple of the
// divisor, so the division comes out even.
MExpression MOrderOfOpGenerator::numericQuotient(int left, int right) const
{
    int low = 0;
    int bound = 0;
    numberRange(low, bound);
    MExpression divisor = buildNumericExpression(right, 0, true, false);
    if (option(optNumberFormat) == 0) {
        for (int i = 0; i < kPartRedraws; ++i) {
            double value = 0.0;
            const bool usable = valueOf(divisor, value) && !nearlyEqual(value, 0.0, 4) &&
                                !nearlyEqual(value, 1.0, 4) && static_cast<int>(value) >= low &&
                                static_cast<int>(value) <= bound;
            if (usable)
                break;
            divisor = buildNumericExpression(right, 0, true, false);
        }
        const MExpression quotient = randomOperand(0);
        const MExpression dividend =
            buildNumericExpression(left, wholeValue(divisor) * wholeValue(quotient), true, false);
        return dividend / divisor;
    }
    for (int i = 0; (valueIs(divisor, 0.0) || isConstantValue(divisor, 1)) && i < kPartRedraws; ++i)
        divisor = buildNumericExpression(right, 0, true, false);
    return buildNumericExpression(left, 0, true, false) / divisor;
}

bool MOrderOfOpGenerator::evaluateWithValues(const MExpression& expression, const MExpression variables[3],
                                             const MExpression values[3], double& value)
{
    MExpression copy(expression);
    for (int i = 0; i < 3; ++i)
        substitute(copy, letterOf(variables[i]), values[i], false);
    apply(copy, MExpression::opSimplify);
    return evaluate(copy, &value, 0, 0.0);
}

MExpression MOrderOfOpGenerator::buildAlgebraicExpression(int operations, const MExpression variables[3],
                                                          const MExpression values[3], bool noDivision,
                                                          bool noAbsoluteValue) const
{
    int low = 0;
    int bound = 0;
    numberRange(low, bound);
    if (operations <= 0 || operations > kMaxOperations) {
        if (chance(75))
            return variables[randomInt(1, 3) - 1];
        return MExpression(randomInt(low, bound, true));
    }
    if (operations <= 2) {
        if (option(optUseAbsoluteValue) && chance(15) && !noAbsoluteValue) {
            MExpression out;
            return makeAbs(out,
                           buildAlgebraicExpression(operations - 1, variables, values, noDivision, true));
        }
        if (chance(15))
            return buildAlgebraicExpression(operations - 1, variables, values, noDivision, true) ^
                   MExpression(chance(70) ? 2 : 3);
    }
    const int left = randomInt(0, operations - 1);
    const int right = operations - 1 - left;
    for (int tries = 0; tries < kPartRedraws; ++tries) {
        int op = randomInt(0, 5);
        for (int i = 0; op > 3 && i < kPartRedraws; ++i)
            op = randomInt(0, 5);
        if (op > 3)
            op = 0;
        bool drawAgain = false;
        MExpression part =
            algebraicPart(operations, op, left, right, variables, values, noDivision, drawAgain);
        if (!drawAgain)
            return part;
    }
    return buildAlgebraicExpression(left, variables, values, noDivision, false) +
           buildAlgebraicExpression(right, variables, values, noDivision, false);
}

// One operation of the algebraic builder; drawAgain asks for another operation.
MExpression MOrderOfOpGenerator::algebraicPart(int, int op, int left, int right,
                                               const MExpression variables[3], const MExpression values[3],
                                               bool noDivision, bool& drawAgain) const
{
    auto build = [&](int n, bool noDiv) {
        return buildAlgebraicExpression(n, variables, values, noDiv, false);
    };
    if (op == 0)
        return build(left, noDivision) + build(right, noDivision);
    if (op == 1 || op == 2) {
        MExpression a;
        MExpression b;
        for (int i = 0; i < kPartRedraws; ++i) {
            a = build(left, noDivision);
            b = build(right, noDivision);
            double va = 0.0;
            double vb = 0.0;
            const bool okA = evaluateWithValues(a, variables, values, va);
            const bool okB = evaluateWithValues(b, variables, values, vb);
            if (op == 1 && okA && okB && !(option(optAvoidNegatives) && vb > va))
                break;
            if (op == 2 && !(okA && static_cast<int>(va) == 1) && !(okB && static_cast<int>(vb) == 1))
                break;
        }
        return op == 1 ? a - b : a * b;
    }
    if (noDivision) {
        drawAgain = true;
        return MExpression();
    }
    if (option(optNumberFormat) != 0)
        return build(left, true) / build(right, true);
    if (right != 0) {
        drawAgain = true;
        return MExpression();
    }
    const MExpression dividend = build(left, true);
    double value = 0.0;
    if (evaluateWithValues(dividend, variables, values, value)) {
        const int k = static_cast<int>(value);
        for (int divisor : {6, 3, 4, 2, 5}) {
            if (k % divisor == 0)
                return dividend / MExpression(divisor);
        }
    }
    drawAgain = true;
    return MExpression();
}
