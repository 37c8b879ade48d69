// Symbolic differentiation: the tree is replaced, in place, by its derivative
// with respect to one letter. The result is built with the plain operators and
// the folding builders and is left for the caller to simplify; only the
// exponent of the power rule is simplified on the spot.

#include "Common/Expression/MExpression.h"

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
    copy.differentiate(letter);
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
    lowered.simplify();
    return lowered;
}

// Zero as the folding builders read it: no variable and equal to 0.
bool isFoldedZero(const MExpression& node)
{
    return !node.containsVariable(false) && node == MExpression::constZero();
}

bool equalsConstant(const MExpression& node, int value)
{
    return node.isValid() && node == MExpression(value);
}

bool isConstantPart(const MExpression& node)
{
    return node.variableCount(true, true) == 0;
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
    return node.kind == K::kindPower && node.childCount() == 2 && node.child(0)->isSimpleAtom(true, true) &&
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
        if (f.kind == K::kindPower && f.containsLetter(letter)) {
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
        quotient.dropUnitFactor();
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
    d.unwrapSingleChild();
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
    const bool evenIndex = index.isIntegerConstant(&indexValue) && indexValue % 2 == 0;
    auto keepsValue = [evenIndex](const MExpression& p) {
        int value = 0;
        return !(evenIndex && p.isIntegerConstant(&value) && value % 2 == 0);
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

int MExpression::derivative(char letter)
{
    return differentiate(letter);
}

int MExpression::differentiate(char letter)
{
    if (letter == 0) {
        MVariableList variables;
        collectVariables(variables);
        if (variables.count(true, true) != 1)
            return 0;
        letter = soleVariable();
        if (letter == 0)
            return 0;
    }
    if (letter == 'i' || letter == 'e')
        return 0;
    switch (kind) {
    case kindSum: {
        for (int i = 0; i < childCount(); ++i)
            child(i)->differentiate(letter);
        markChanged();
        dropZeros();
        unwrapSingleChild();
        return 1;
    }
    case kindTerm:
        term.differentiate(letter);
        markChanged();
        return 1;
    case kindProduct:
        return differentiateProduct(letter);
    case kindQuotient:
        return differentiateQuotient(letter);
    case kindPower:
        return differentiatePower(letter);
    case kindRoot:
        return differentiateRoot(letter);
    case kindLogarithm:
        return differentiateLogarithm(letter);
    case kindLeibnizDerivative:
        if (childCount() == 3 && *child(2) == MExpression(MTerm(MVariableFactor(letter, 1)))) {
            MExpression order = *child(0) + constOne();
            delete childNodes.replaceAt(0, new MExpression(std::move(order)));
            markChanged();
        }
        return 1;
    default:
        if (isDirectTrigKind(kind) || isInverseTrigKind(kind))
            return differentiateFunction(letter);
        clear();
        return 0;
    }
}

int MExpression::differentiateProduct(char letter)
{
    if (kind != kindProduct || childCount() == 0) {
        clear();
        return 0;
    }
    if (childCount() == 1) {
        replaceByChild(0);
        return differentiate(letter);
    }
    // The node becomes the result, so its factors are moved out, not copied:
    // f is the first factor and g the product of the others, with the node's
    // own fields.
    MExpression* first = childNodes.at(0);
    childNodes.removeAt(0);
    MExpression f(std::move(*first));
    delete first;
    MExpression g(std::move(*this));
    childNodes = MExpressionArray();
    term = g.term;
    g.unwrapSingleChild();
    // f' comes first: where it is 0, g is needed only for its own derivative,
    // which is then taken in place, and the factors go into the products.
    MExpression fPrime = derivativeOf(f, letter);
    MExpression result;
    if (isFoldedZero(fPrime)) {
        // A constant first factor: g·f' folds to 0 and the sum to f·g' alone.
        g.differentiate(letter);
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
    becomeResult(*this, result);
    return 1;
}

int MExpression::differentiateQuotient(char letter)
{
    if (kind != kindQuotient || childCount() != 2) {
        clear();
        return 0;
    }
    const bool numeratorVaries = child(0)->dependsOnLetter(letter);
    const bool denominatorVaries = child(1)->dependsOnLetter(letter);
    if (!numeratorVaries && !denominatorVaries) {
        const bool zeroDenominator = equalsConstant(*child(1), 0);
        MExpression zero(0);
        becomeResult(*this, zero);
        if (!zeroDenominator)
            return 1;
        clear();
        return 0;
    }
    if (!numeratorVaries && moveDenominatorUp(*this, letter)) {
        markChanged();
        return differentiate(letter);
    }
    MExpression result;
    if (!denominatorVaries)
        result = derivativeOf(*child(0), letter) / *child(1);
    else if (numeratorVaries)
        result = quotientRule(*child(0), *child(1), letter);
    else
        result = reciprocalRule(*child(0), *child(1), letter);
    becomeResult(*this, result);
    return 1;
}

int MExpression::differentiatePower(char letter)
{
    if (kind != kindPower || childCount() != 2) {
        clear();
        return 0;
    }
    const MExpression& b = *child(0);
    const MExpression& e = *child(1);
    MExpression bPrime = derivativeOf(b, letter);
    const MExpression ePrime = derivativeOf(e, letter);
    MExpression result;
    if (equalsConstant(ePrime, 0)) {
        MExpression power;
        powerFolding(power, b, loweredExponent(e));
        result = rules::foldedProduct(rules::foldedProduct(MExpression(e), std::move(power)), std::move(bPrime));
    } else if (equalsConstant(bPrime, 0)) {
        result = b ^ e;
        if (!(b == constE()))
            result *= naturalLog(b);
        result *= ePrime;
    } else {
        const MExpression ratio = equalsConstant(bPrime, 1) ? e / b : (e * bPrime) / b;
        result = (b ^ e) * (ePrime * naturalLog(b) + ratio);
    }
    becomeResult(*this, result);
    return 1;
}

int MExpression::differentiateLogarithm(char letter)
{
    if (kind != kindLogarithm || childCount() != 2) {
        clear();
        return 0;
    }
    const MExpression& b = *child(0);
    const MExpression& u = *child(1);
    const bool baseConstant = isConstantPart(b);
    const bool argumentConstant = isConstantPart(u);
    const MExpression one(1);
    MExpression result;
    if (baseConstant && !argumentConstant) {
        const MExpression outer = b == constE() ? one / u : one / (u * naturalLog(b));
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
    becomeResult(*this, result);
    return 1;
}

int MExpression::differentiateRoot(char letter)
{
    if (kind != kindRoot || childCount() != 2) {
        clear();
        return 0;
    }
    if (!child(0)->dependsOnLetter(letter) && !child(1)->dependsOnLetter(letter)) {
        MExpression zero(0);
        becomeResult(*this, zero);
        return 1;
    }
    MExpression base;
    MExpression p;
    radicandAsPower(*child(0), *child(1), base, p);
    MExpression power = base ^ (p / *child(0));
    power.flatten();
    becomeResult(*this, power);
    if (kind != kindPower)
        return differentiate(letter);
    return differentiatePower(letter);
}

int MExpression::differentiateFunction(char letter)
{
    if (childCount() != 1 || !(isDirectTrigKind(kind) || isInverseTrigKind(kind))) {
        clear();
        return 0;
    }
    const MExpression& u = *child(0);
    const MExpression outer = isDirectTrigKind(kind) ? trigOuterDerivative(kind, u, angleUnit)
                                                     : inverseTrigOuterDerivative(kind, u);
    MExpression result = outer * derivativeOf(u, letter);
    becomeResult(*this, result);
    return 1;
}
