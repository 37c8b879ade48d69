// Symbolic differentiation: the tree is replaced, in place, by its derivative
// with respect to one letter. The result is built with the plain operators and
// the folding builders and is left for the caller to simplify; only the
// exponent of the power rule is simplified on the spot.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionBuilders.h"
#include "Common/Expression/MExpressionCleanUp.h"
#include "Common/Expression/MExpressionDerivative.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionSimplify.h"

#include <climits>
#include <utility>

#include "Common/Expression/MExpressionRuleSupport.h"
#include "Common/Expression/MExpressionSimplifySupport.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MVariableList.h"

namespace {

using K = MExpression::Kind;

// The node becomes the result, keeping its own display styles: the angle unit
// of a tree's root is the one later operations give the whole tree.
void becomeResult(MExpression& node, MExpression& result)
{
    result.divisionStyle = node.divisionStyle;
    result.multiplicationSign = node.multiplicationSign;
    result.negativeStyle = node.negativeStyle;
    result.imaginaryStyle = node.imaginaryStyle;
    result.angleUnit = node.angleUnit;
    node.takeOver(&result);
    node.markChanged();
}

// The derivative of a copy; the node itself is not touched.
MExpression derivativeOf(const MExpression& node, char letter)
{
    MExpression copy(node);
    differentiate(copy, letter);
    return copy;
}

// e - 1 simplified; a whole-number exponent is lowered as a number, which is
// what simplifying the difference gives.
MExpression loweredExponent(const MExpression& e)
{
    if (e.isTermLeaf() && simplifying::nestedPassesFit(nullptr, simplifying::kShortcutLevels)) {
        MTerm t(e.term);
        t.normalise();
        if (t.variables.isEmpty() && !t.isImaginary() && t.numberPart.kind() == MNumber::Integer &&
            t.numberPart.integerValue() > INT_MIN + 1)
            return MExpression(t.numberPart.integerValue() - 1);
    }
    MExpression lowered = e - MExpression::constOne();
    simplify(lowered);
    return lowered;
}

// Zero as the folding builders read it: no variable and equal to 0.
bool isFoldedZero(const MExpression& node)
{
    return !containsVariable(node, false) && node == MExpression::constZero();
}

bool equalsConstant(const MExpression& node, int value)
{
    return node.isValid() && node == MExpression(value);
}

bool isConstantPart(const MExpression& node)
{
    return variableCount(node, true, true) == 0;
}

MExpression square(const MExpression& node)
{
    return node ^ MExpression::constTwo();
}

MExpression naturalLog(const MExpression& argument)
{
    MExpression out;
    makeNaturalLog(out, argument);
    return out;
}

MExpression squareRoot(const MExpression& radicand)
{
    MExpression out;
    makeSquareRoot(out, radicand);
    return out;
}

// A trigonometric node that measures its argument in the given angle unit, so
// that a derivative of a tree in radians is evaluated in radians as well.
MExpression functionNode(int kind, const MExpression& argument, int angleUnit)
{
    MExpression out;
    makeFunctionNode(out, kind, argument);
    out.angleUnit = angleUnit;
    return out;
}

MExpression absoluteValue(const MExpression& argument)
{
    MExpression out;
    makeAbs(out, argument);
    return out;
}

// The factor of u′ in the chain rule of a trigonometric function of u.
MExpression trigOuterDerivative(int kind, const MExpression& u, int unit)
{
    switch (kind) {
    case K::kindSine:
        return functionNode(K::kindCosine, u, unit);
    case K::kindCosine:
        return functionNode(K::kindSine, u, unit).negated();
    case K::kindTangent:
        return square(functionNode(K::kindSecant, u, unit));
    case K::kindCotangent:
        return square(functionNode(K::kindCosecant, u, unit)).negated();
    case K::kindSecant:
        return functionNode(K::kindSecant, u, unit) * functionNode(K::kindTangent, u, unit);
    default:
        return functionNode(K::kindCosecant, u, unit).negated() * functionNode(K::kindCotangent, u, unit);
    }
}

// The factor of u′ in the chain rule of an inverse trigonometric function of u.
MExpression inverseTrigOuterDerivative(int kind, const MExpression& u)
{
    const MExpression one(1);
    const MExpression minusOne(-1);
    switch (kind) {
    case K::kindArcsine:
        return one / squareRoot(one - square(u));
    case K::kindArccosine:
        return minusOne / squareRoot(one - square(u));
    case K::kindArctangent:
        return one / (square(u) + one);
    case K::kindArcsecant:
        return one / (absoluteValue(u) * squareRoot(square(u) - one));
    case K::kindArccosecant:
        return minusOne / (absoluteValue(u) * squareRoot(square(u) - one));
    default:
        return minusOne / (square(u) + one);
    }
}

bool isDirectTrigKind(int kind)
{
    return kind >= K::kindSine && kind <= K::kindCotangent;
}

bool isInverseTrigKind(int kind)
{
    return (kind >= K::kindArcsine && kind <= K::kindArctangent) ||
           (kind >= K::kindArcsecant && kind <= K::kindArccotangent);
}

// A power that can move from a constant numerator's denominator into the
// numerator with its exponent negated.
bool isMovablePower(const MExpression& node)
{
    return node.kind == K::kindPower && node.childCount() == 2 && isSimpleAtom(*node.child(0), true, true) &&
           node.child(1)->kind != K::kindSum;
}

// A real number leaf with no variable factor at all (pi and e are factors).
bool isPlainNumberLeaf(const MExpression& node)
{
    if (!node.isTermLeaf())
        return false;
    MTerm t(node.term);
    t.normalise();
    return t.variables.length() == 0 && !t.isImaginary();
}

// Index of the only factor of the product that is a movable power containing
// the letter, every other factor being a plain real number; -1 otherwise.
int movablePowerFactor(const MExpression& product, char letter)
{
    int found = -1;
    for (int i = 0; i < product.childCount(); ++i) {
        const MExpression& f = *product.child(i);
        if (f.kind == K::kindPower && containsLetter(f, letter)) {
            if (found >= 0 || !isMovablePower(f))
                return -1;
            found = i;
        } else if (!isPlainNumberLeaf(f)) {
            return -1;
        }
    }
    return found;
}

void negateExponent(MExpression& power)
{
    MExpression negated = power.child(1)->negated();
    delete power.childNodes.replaceAt(1, new MExpression(std::move(negated)));
    power.markChanged();
}

// N / D with N free of the letter: D, or its one power of the letter, moves
// into the numerator. False when D has none of the forms that allow it.
bool moveDenominatorUp(MExpression& quotient, char letter)
{
    MExpression& n = *quotient.child(0);
    MExpression& d = *quotient.child(1);
    if (d.isTermLeaf()) {
        const int c = d.term.exponentOfLetter(letter);
        if (c == 0)
            return false;
        d.term.setExponent(letter, 0);
        d.term.setNormalised(false);
        d.term.normalise();
        d.markChanged();
        const MExpression atom{MTerm(MVariableFactor(letter, 1))};
        n *= atom ^ MExpression(-c);
        quotient.markChanged();
        dropUnitFactor(quotient);
        return true;
    }
    if (isMovablePower(d)) {
        MExpression power(d);
        negateExponent(power);
        MExpression product = n * power;
        becomeResult(quotient, product);
        return true;
    }
    if (d.kind != K::kindProduct)
        return false;
    const int index = movablePowerFactor(d, letter);
    if (index < 0)
        return false;
    MExpression power(*d.child(index));
    d.childNodes.deleteAt(index);
    unwrapSingleChild(d);
    d.markChanged();
    negateExponent(power);
    n *= power;
    quotient.markChanged();
    return true;
}

// The quotient rule with the shortcuts for N′ = 1 and D′ = ±1, which keep
// the result free of factors 1 for the simplifier.
MExpression quotientRule(const MExpression& n, const MExpression& d, char letter)
{
    const MExpression nPrime = derivativeOf(n, letter);
    const MExpression dPrime = derivativeOf(d, letter);
    const MExpression dSquared = square(d);
    if (equalsConstant(nPrime, 1))
        return (d - n * dPrime) / dSquared;
    if (equalsConstant(dPrime, 1))
        return (d * nPrime - n) / dSquared;
    if (equalsConstant(dPrime, -1))
        return (d * nPrime + n) / dSquared;
    return (d * nPrime - n * dPrime) / dSquared;
}

// The derivative of c / D for a numerator c free of the letter.
MExpression reciprocalRule(const MExpression& n, const MExpression& d, char letter)
{
    const MExpression dPrime = derivativeOf(d, letter);
    const MExpression dSquared = square(d);
    if (equalsConstant(n, 1))
        return dPrime.negated() / dSquared;
    if (equalsConstant(n, -1))
        return dPrime / dSquared;
    if (equalsConstant(dPrime, 1))
        return n.negated() / dSquared;
    return (n.negated() * dPrime) / dSquared;
}

// The radicand of root(n, R) as base^p: the exponent of a single-letter leaf
// or of a power is taken out. Under an even index an even exponent stays
// inside, since root(n, x^p) is |x|^(p/n), not x^(p/n), for negative x.
void radicandAsPower(const MExpression& index, const MExpression& radicand, MExpression& base,
                     MExpression& exponent)
{
    int indexValue = 0;
    const bool evenIndex = isIntegerConstant(index, &indexValue) && indexValue % 2 == 0;
    auto keepsValue = [evenIndex](const MExpression& p) {
        int value = 0;
        return !(evenIndex && isIntegerConstant(p, &value) && value % 2 == 0);
    };
    base = radicand;
    exponent = MExpression(1);
    if (radicand.isTermLeaf()) {
        MTerm t(radicand.term);
        t.normalise();
        if (t.variables.length() != 1 || !t.coefficient().equals(MNumber::one()) ||
            !t.coefficient().isReal() || t.variables.at(0).exponent == 1)
            return;
        const MExpression p(t.variables.at(0).exponent);
        if (!keepsValue(p))
            return;
        MVariableFactor v(t.variables.at(0));
        v.exponent = 1;
        base = MExpression(MTerm(v));
        exponent = p;
    } else if (radicand.kind == K::kindPower && radicand.childCount() == 2 &&
               keepsValue(*radicand.child(1))) {
        base = *radicand.child(0);
        exponent = *radicand.child(1);
    }
}

} // namespace

int derivative(MExpression& node, char letter)
{
    return differentiate(node, letter);
}

int differentiate(MExpression& node, char letter)
{
    if (letter == 0) {
        MVariableList variables;
        collectVariables(node, variables);
        if (variables.count(true, true) != 1)
            return 0;
        letter = soleVariable(node);
        if (letter == 0)
            return 0;
    }
    if (letter == 'i' || letter == 'e')
        return 0;
    switch (node.kind) {
    case MExpression::kindSum: {
        for (int i = 0; i < node.childCount(); ++i)
            differentiate(*node.child(i), letter);
        node.markChanged();
        dropZeros(node);
        unwrapSingleChild(node);
        return 1;
    }
    case MExpression::kindTerm:
        node.term.differentiate(letter);
        node.markChanged();
        return 1;
    case MExpression::kindProduct:
        return differentiateProduct(node, letter);
    case MExpression::kindQuotient:
        return differentiateQuotient(node, letter);
    case MExpression::kindPower:
        return differentiatePower(node, letter);
    case MExpression::kindRoot:
        return differentiateRoot(node, letter);
    case MExpression::kindLogarithm:
        return differentiateLogarithm(node, letter);
    case MExpression::kindLeibnizDerivative:
        if (node.childCount() == 3 && *node.child(2) == MExpression(MTerm(MVariableFactor(letter, 1)))) {
            MExpression order = *node.child(0) + MExpression::constOne();
            delete node.childNodes.replaceAt(0, new MExpression(std::move(order)));
            node.markChanged();
        }
        return 1;
    default:
        if (isDirectTrigKind(node.kind) || isInverseTrigKind(node.kind))
            return differentiateFunction(node, letter);
        node.clear();
        return 0;
    }
}

int differentiateProduct(MExpression& node, char letter)
{
    if (node.kind != MExpression::kindProduct || node.childCount() == 0) {
        node.clear();
        return 0;
    }
    if (node.childCount() == 1) {
        node.replaceByChild(0);
        return differentiate(node, letter);
    }
    // The node becomes the result, so its factors are moved out, not copied:
    // f is the first factor and g the product of the others, with the node's
    // own fields.
    MExpression* first = node.childNodes.at(0);
    node.childNodes.removeAt(0);
    MExpression f(std::move(*first));
    delete first;
    MExpression g(std::move(node));
    node.childNodes = MExpressionArray();
    node.term = g.term;
    unwrapSingleChild(g);
    // f' comes first: where it is 0, g is needed only for its own derivative,
    // which is then taken in place, and the factors go into the products.
    MExpression fPrime = derivativeOf(f, letter);
    MExpression result;
    if (isFoldedZero(fPrime)) {
        // A constant first factor: g·f' folds to 0 and the sum to f·g' alone.
        differentiate(g, letter);
        MExpression left = rules::foldedProduct(std::move(f), std::move(g));
        if (isFoldedZero(left))
            result = MExpression(0);
        else
            result = std::move(left);
    } else {
        MExpression left = rules::foldedProduct(std::move(f), derivativeOf(g, letter));
        MExpression right = rules::foldedProduct(std::move(g), std::move(fPrime));
        sumFolding(result, left, right);
    }
    becomeResult(node, result);
    return 1;
}

int differentiateQuotient(MExpression& node, char letter)
{
    if (node.kind != MExpression::kindQuotient || node.childCount() != 2) {
        node.clear();
        return 0;
    }
    const bool numeratorVaries = dependsOnLetter(*node.child(0), letter);
    const bool denominatorVaries = dependsOnLetter(*node.child(1), letter);
    if (!numeratorVaries && !denominatorVaries) {
        const bool zeroDenominator = equalsConstant(*node.child(1), 0);
        MExpression zero(0);
        becomeResult(node, zero);
        if (!zeroDenominator)
            return 1;
        node.clear();
        return 0;
    }
    if (!numeratorVaries && moveDenominatorUp(node, letter)) {
        node.markChanged();
        return differentiate(node, letter);
    }
    MExpression result;
    if (!denominatorVaries)
        result = derivativeOf(*node.child(0), letter) / *node.child(1);
    else if (numeratorVaries)
        result = quotientRule(*node.child(0), *node.child(1), letter);
    else
        result = reciprocalRule(*node.child(0), *node.child(1), letter);
    becomeResult(node, result);
    return 1;
}

int differentiatePower(MExpression& node, char letter)
{
    if (node.kind != MExpression::kindPower || node.childCount() != 2) {
        node.clear();
        return 0;
    }
    const MExpression& b = *node.child(0);
    const MExpression& e = *node.child(1);
    MExpression bPrime = derivativeOf(b, letter);
    const MExpression ePrime = derivativeOf(e, letter);
    MExpression result;
    if (equalsConstant(ePrime, 0)) {
        MExpression power;
        powerFolding(power, b, loweredExponent(e));
        result =
            rules::foldedProduct(rules::foldedProduct(MExpression(e), std::move(power)), std::move(bPrime));
    } else if (equalsConstant(bPrime, 0)) {
        result = b ^ e;
        if (!(b == MExpression::constE()))
            result *= naturalLog(b);
        result *= ePrime;
    } else {
        const MExpression ratio = equalsConstant(bPrime, 1) ? e / b : (e * bPrime) / b;
        result = (b ^ e) * (ePrime * naturalLog(b) + ratio);
    }
    becomeResult(node, result);
    return 1;
}

int differentiateLogarithm(MExpression& node, char letter)
{
    if (node.kind != MExpression::kindLogarithm || node.childCount() != 2) {
        node.clear();
        return 0;
    }
    const MExpression& b = *node.child(0);
    const MExpression& u = *node.child(1);
    const bool baseConstant = isConstantPart(b);
    const bool argumentConstant = isConstantPart(u);
    const MExpression one(1);
    MExpression result;
    if (baseConstant && !argumentConstant) {
        const MExpression outer = b == MExpression::constE() ? one / u : one / (u * naturalLog(b));
        result = outer * derivativeOf(u, letter);
    } else if (!baseConstant && argumentConstant) {
        const MExpression lnB = naturalLog(b);
        result = (derivativeOf(b, letter).negated() * naturalLog(u)) / (b * square(lnB));
    } else {
        const MExpression lnB = naturalLog(b);
        const MExpression argumentTerm = (derivativeOf(u, letter) * lnB) / u;
        const MExpression baseTerm = (derivativeOf(b, letter) * naturalLog(u)) / b;
        result = (argumentTerm - baseTerm) / square(lnB);
    }
    becomeResult(node, result);
    return 1;
}

int differentiateRoot(MExpression& node, char letter)
{
    if (node.kind != MExpression::kindRoot || node.childCount() != 2) {
        node.clear();
        return 0;
    }
    if (!dependsOnLetter(*node.child(0), letter) && !dependsOnLetter(*node.child(1), letter)) {
        MExpression zero(0);
        becomeResult(node, zero);
        return 1;
    }
    MExpression base;
    MExpression p;
    radicandAsPower(*node.child(0), *node.child(1), base, p);
    MExpression power = base ^ (p / *node.child(0));
    flatten(power);
    becomeResult(node, power);
    if (node.kind != MExpression::kindPower)
        return differentiate(node, letter);
    return differentiatePower(node, letter);
}

int differentiateFunction(MExpression& node, char letter)
{
    if (node.childCount() != 1 || !(isDirectTrigKind(node.kind) || isInverseTrigKind(node.kind))) {
        node.clear();
        return 0;
    }
    const MExpression& u = *node.child(0);
    const MExpression outer = isDirectTrigKind(node.kind) ? trigOuterDerivative(node.kind, u, node.angleUnit)
                                                          : inverseTrigOuterDerivative(node.kind, u);
    MExpression result = outer * derivativeOf(u, letter);
    becomeResult(node, result);
    return 1;
}
