#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Common/Expression/MNumber.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomExpressions.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionFactorList.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

MExpression invalidExpression()
{
    MExpression e;
    e.kind = MExpression::kindInvalid;
    return e;
}

bool isUnitOrZero(const MExpression& n)
{
    double v = 0.0;
    return !evaluate(n, &v, 0, 0.0) || v == 1.0 || v == -1.0 || v == 0.0;
}

MExpression letterExpression(char letter)
{
    const char text[2] = {letter, 0};
    return MExpression(text);
}

MExpression scaleStepMode1(int target, const MExpression& inner, int max, int& innerTarget, int& factor,
                           int& addend)
{
    // An addition needs a non-zero addend from [-max, max]; with max below 1
    // there is none and the step divides instead.
    if (randomBelow(100) < 50 && max >= 1) {
        const int a = randomInt(-max, max, true);
        innerTarget = target - a;
        factor = 1;
        addend = a;
        return inner + MExpression(a);
    }
    addend = 0;
    if (randomBelow(100) >= 50 && std::abs(target) >= 2) {
        const int e = randomDivisor(target, false);
        innerTarget = target / e;
        factor = e;
        return MExpression(e) * inner;
    }
    const int f = max <= 2 ? 2 : 2 + randomBelow(max - 1);
    innerTarget = f * target;
    factor = 10000 + f;
    return inner / MExpression(f);
}

MExpression scaleStepMode2(int target, const MExpression& inner, int max, int& innerTarget, int& factor,
                           int& addend, bool keepInnerTarget)
{
    if (!keepInnerTarget) {
        const bool excludeZero = randomBelow(100) < 50;
        innerTarget = randomInt(-max, max, excludeZero);
    }
    int e = 2;
    if (innerTarget != 0) {
        e = target / innerTarget + randomBelow(3) - 1;
    } else if (max >= 1) {
        e = randomInt(-max, max, true);
    }
    if (!(innerTarget == 0 && target == 0)) {
        while (e == 0 || e == 1 || e * innerTarget == target) {
            int h = 0;
            do {
                h = randomDraw();
            } while (h % 6 == 2);
            e = h % 6 - 2;
        }
    }
    factor = e;
    addend = target - e * innerTarget;
    const MExpression scaled = MExpression(e) * inner;
    return e < 0 ? MExpression(addend) + scaled : scaled + MExpression(addend);
}

void addToBothSides(MExpression& left, MExpression& right, const MExpression& term)
{
    left = left + term;
    right = right + term;
}

void subtractFromBothSides(MExpression& left, MExpression& right, const MExpression& term)
{
    left = left - term;
    right = right - term;
}

void disguiseByNumber(MExpression& left, MExpression& right, int max)
{
    // A number other than 0, 1 and -1 exists only for max >= 2; a smaller max
    // leaves the sides as they are.
    if (max < 2)
        return;
    MExpression t;
    do {
        t = randomNumberExpression(-max, max, kindRandomInteger, true, -1, 0, 0);
    } while (isConstantValue(t, 1));
    addToBothSides(left, right, t);
}

void disguiseByMovingTerms(MExpression& left, MExpression& right, const MExpression& x, const MExpression& a,
                           const MExpression& b, const MExpression& c, bool keepSquareLeft)
{
    MExpression square = a * x;
    square *= x;
    const MExpression terms[] = {square, b * x, c};
    int order[] = {1, 2, 3};
    shuffleInts(order, 3);
    bool taken = false;
    for (int pass = 0; pass < kMaxRedraws && !taken; ++pass) {
        for (int k : order) {
            if (k == 1 && keepSquareLeft)
                continue;
            if (randomBelow(100) < 50) {
                subtractFromBothSides(left, right, terms[k - 1]);
                taken = true;
            }
        }
    }
}

void disguiseByLikeTerms(MExpression& left, MExpression& right, const MExpression& x, const MExpression& a,
                         const MExpression& b, const MExpression& c, int max, bool keepSquareLeft)
{
    MExpression square = x;
    square *= x;
    const MExpression* coefficients[] = {&c, &b, &a};
    const MExpression parts[] = {MExpression(1), x, square};
    int order[] = {3, 2, 1};
    shuffleInts(order, 3);
    bool added = false;
    for (int pass = 0; pass < kMaxRedraws && !added; ++pass) {
        for (int k : order) {
            if (randomBelow(100) >= 50)
                continue;
            MExpression t = randomNumberExpression(-max, max, kindRandomInteger, true, 0, 0, 0);
            if (randomBelow(100) < 30)
                t = coefficients[k - 1]->negated();
            if (keepSquareLeft && k == 3 && t == a.negated())
                continue;
            addToBothSides(left, right, t * parts[k - 1]);
            added = true;
        }
    }
}

} // namespace

MExpression randomOneStepOperation(const MExpression& expression, int max, int kind, int result[2],
                                   bool allowReversed)
{
    const int op = randomBelow(4);
    result[0] = op;
    MExpression n;
    bool found = false;
    for (int attempt = 0; attempt < kMaxRedraws && !found; ++attempt) {
        n = randomNumberExpressionValue(-max, max, kind, result[1], true, 0, 0, 0);
        // Multiplying or dividing by 1, -1 or (from a range of one value) 0 is
        // no step; a range with nothing else gives an invalid result.
        found = n.isValid() && (op < 2 || !isUnitOrZero(n));
    }
    if (!found)
        return invalidExpression();
    MExpression out;
    switch (op) {
    case 0:
        return randomBelow(100) < 50 ? n + expression : expression + n;
    case 1:
        out = (allowReversed && randomBelow(100) < 30) ? n - expression : expression - n;
        apply(out, MExpression::opSimplify);
        return out;
    case 2:
        out = n * expression;
        apply(out, MExpression::opSimplify);
        pullNumericDenominators(out, 0);
        return out;
    default: {
        const bool fraction = isSignedNumericFraction(n);
        if (isNegativeValue(n) && !fraction) {
            n = n.negated();
            apply(n, MExpression::opSimplify);
        }
        out = expression / n;
        apply(out, MExpression::opSimplify);
        if (!fraction)
            pullNumericDenominators(out, 0);
        return out;
    }
    }
}

MExpression randomScaleStep(int& target, const MExpression& inner, int& max, int& mode, int& innerTarget,
                            int& factor, int& addend, bool keepInnerTarget)
{
    switch (mode) {
    case 0:
        innerTarget = target;
        factor = 1;
        addend = 0;
        return inner;
    case 1:
        return scaleStepMode1(target, inner, max, innerTarget, factor, addend);
    case 2:
        return scaleStepMode2(target, inner, max, innerTarget, factor, addend, keepInnerTarget);
    default:
        return inner;
    }
}

MExpression randomScaleStepPlain(int& target, const MExpression& inner, int& max, int& mode, int& innerTarget,
                                 bool keepInnerTarget)
{
    int factor = 0;
    int addend = 0;
    return randomScaleStep(target, inner, max, mode, innerTarget, factor, addend, keepInnerTarget);
}

void disguiseEquationSides(MExpression& left, MExpression& right, const MExpression& x, const MExpression& a,
                           const MExpression& b, const MExpression& c, int mode, int max, bool keepSquareLeft)
{
    right = MExpression(0);
    if (mode == 0)
        return;
    if (mode == 1)
        disguiseByNumber(left, right, max);
    else if (mode == 2)
        disguiseByMovingTerms(left, right, x, a, b, c, keepSquareLeft);
    else if (mode == 3)
        disguiseByLikeTerms(left, right, x, a, b, c, max, keepSquareLeft);
    apply(left, MExpression::opSimplify);
    apply(right, MExpression::opSimplify);
}

void quadraticFormulaExpression(MExpression& plus, MExpression& minus, const MExpression& a,
                                const MExpression& b, const MExpression& c)
{
    const MExpression discriminant = b * b - (MExpression(4) * a) * c;
    MExpression root;
    makeRoot(root, MExpression(2), discriminant);
    const MExpression denominator = MExpression(2) * a;
    plus = (b.negated() + root) / denominator;
    minus = (b.negated() - root) / denominator;
}

void topCoefficientsOfTwo(const MExpression& p, const MExpression& q, int& p0, int& p1, int& p2, int& q0,
                          int& q1, int& q2)
{
    auto top = [](const MExpression& source, int& c0, int& c1, int& c2) {
        c0 = c1 = c2 = 0;
        MExpression copy = source;
        apply(copy, MExpression::opSimplify);
        const int d = degree(copy);
        int* outs[] = {&c0, &c1, &c2};
        for (int i = 0; i < 3 && d - i >= 0; ++i) {
            double v = 0.0;
            if (evaluate(coefficientOfDegree(copy, d - i, false, false), &v, 0, 0.0) && std::isfinite(v))
                *outs[i] = int(std::max(-2147483648.0, std::min(2147483647.0, std::trunc(v))));
        }
    };
    top(p, p0, p1, p2);
    top(q, q0, q1, q2);
}

MExpression parenthesizeIfImaginary(const MExpression& expression)
{
    if (!containsImaginary(expression))
        return expression;
    if (!expression.isKind(MExpression::kindSum)) {
        MExpression copy = expression;
        copy.setDisplayStyle(MExpression::styleImaginaryBrackets, true);
        return copy;
    }
    return MExpression(1) * expression;
}

void decimalizeExpressions(MExpression& first, MExpression& second, bool whenRoot, bool always,
                           bool mixedNumbers)
{
    apply(first, MExpression::opSimplify);
    apply(second, MExpression::opSimplify);
    MExpression found;
    if (always || (whenRoot && findFirstOfKind(first, MExpression::kindRoot, found, false))) {
        for (MExpression* e : {&first, &second}) {
            double v = 0.0;
            if (evaluate(*e, &v, 0, 0.0))
                *e = MExpression(MNumber(roundToScale(v, 1000), false));
        }
    }
    if (mixedNumbers) {
        randomlyShowMixedNumbers(first, 100);
        randomlyShowMixedNumbers(second, 100);
    }
}

MMathList equationInFunctionNotation(const MEquation& equation, bool functionNotation, char functionLetter,
                                     char variable)
{
    if (!functionNotation)
        return MMathList(MMathObject(equation));
    char letter = variable;
    if (letter == 0) {
        int count = 0;
        char letters[8] = {0};
        variableLetters(equation.right(), &count, letters, false, false, 7);
        letter = count > 0 ? letters[0] : 'x';
    }
    MExpression left;
    makeEvaluationBar(left, letterExpression(functionLetter), letterExpression(letter));
    return MMathList(MMathObject(MEquation(left, equation.right())));
}
