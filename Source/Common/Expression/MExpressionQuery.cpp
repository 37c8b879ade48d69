// Read-only questions about a tree: containment, constants, polynomial shape,
// signs, variables, largest numbers, payload access and the single-line and
// writability tests. None changes the tree; a changed form is made on a copy.
// A missing child (a malformed tree read from outside) answers false.

#include "Common/Expression/MExpression.h"

#include <algorithm>

#include "Common/Context/MAppContext.h"
#include "Common/Expression/MExpressionSimplifySupport.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MVariableList.h"
#include "Common/Expression/MVariableSymbols.h"
#include "Common/Expression/MNodePayload.h"

const MTerm& simplifying::normalForm(const MTerm& t, TermScratch& scratch)
{
    if (t.isNormalised())
        return t;
    scratch.emplace(t);
    scratch->normalise();
    return *scratch;
}

namespace {

using K = MExpression::Kind;

// Whether canonicalising a list without subscripts keeps a letter other
// than i: it merges the factors of each letter into one with the sum of their
// exponents, which it drops when that sum is 0.
bool keepsLetterOtherThanI(const MVariableList& v)
{
    for (int k = 0; k < v.length(); ++k) {
        const char letter = v.at(k).letter;
        if (letter == 'i')
            continue;
        qint32 sum = 0;
        for (int j = 0; j < v.length(); ++j)
            sum += v.at(j).letter == letter ? v.at(j).exponent : 0;
        if (sum != 0)
            return true;
    }
    return false;
}

// The node or any node below it through the children (payloads and term
// subscripts are not entered) passes the test.
template <class Test> bool anyNode(const MExpression& node, const Test& test)
{
    ++simplifying::t_nodesTouched;
    if (test(node))
        return true;
    for (int i = 0; i < node.childCount(); ++i) {
        const MExpression* c = node.child(i);
        if (c && anyNode(*c, test))
            return true;
    }
    return false;
}

template <class Test> bool everyChild(const MExpression& node, const Test& test)
{
    for (int i = 0; i < node.childCount(); ++i) {
        const MExpression* c = node.child(i);
        if (!c || !test(*c))
            return false;
    }
    return true;
}

// A variable other than a plain pi or e.
bool hasFreeVariable(const MTerm& t)
{
    simplifying::TermScratch scratch;
    return simplifying::normalForm(t, scratch).count(true, true) > 0;
}

bool holdsFreeVariable(const MExpression& node)
{
    return anyNode(node, [](const MExpression& n) { return n.isTermLeaf() && hasFreeVariable(n.term); });
}

// A term leaf without variables other than pi and e.
bool isConstantLeaf(const MExpression* node)
{
    return node && node->isTermLeaf() && !hasFreeVariable(node->term);
}

bool hasTwoChildren(const MExpression& node)
{
    return node.childCount() == 2 && node.child(0) && node.child(1);
}

bool isFunctionKind(int k, bool withVectors)
{
    return (k >= K::kindAbsoluteValue && k <= K::kindLogarithm) ||
           (k >= K::kindSine && k <= K::kindArctangent) ||
           (k >= K::kindArcsecant && k <= K::kindArccotangent) ||
           (k >= K::kindGreatestInteger && k <= K::kindCombinations) || k == K::kindNorm ||
           (withVectors && k >= K::kindVectorVariable && k <= K::kindVector3D);
}

// b's variable part divides a's.
bool variablesDivide(const MTerm& a, const MTerm& b)
{
    simplifying::TermScratch scratchA, scratchB;
    MVariableList top(simplifying::normalForm(a, scratchA).variables);
    MVariableList bottom(simplifying::normalForm(b, scratchB).variables);
    MVariableList::cancelCommon(top, bottom);
    return bottom.isEmpty();
}

bool containsPattern(const MExpression& node, const MExpression& pattern)
{
    if (node == pattern)
        return true;
    if (node.isTermLeaf())
        return pattern.isTermLeaf() && variablesDivide(node.term, pattern.term);
    for (int i = 0; i < node.childCount(); ++i) {
        const MExpression* c = node.child(i);
        if (c && containsPattern(*c, pattern))
            return true;
    }
    return false;
}

bool payloadValid(const MExpression& node)
{
    const MNodePayload* payload = node.heldPayload();
    return payload && payload->isWellFormed();
}

bool isUnitTerm(const MExpression* node)
{
    return node && node->isTermLeaf() &&
           (node->term.equals(MTerm::constOne()) || node->term.equals(MTerm::constMinusOne()));
}

// A factor of the leading chain of products (and quotients, and sums when
// asked) down to its first term leaf.
const MExpression* leadingLeaf(const MExpression* node, bool throughSums)
{
    while (node && (node->kind == K::kindProduct || node->kind == K::kindQuotient ||
                    (throughSums && node->kind == K::kindSum)))
        node = node->child(0);
    return node && node->isTermLeaf() ? node : nullptr;
}

} // namespace

bool MExpression::containsRoot() const
{
    return containsKind(kindRoot);
}

bool MExpression::containsTrig() const
{
    for (int k : {kindSine, kindCosine, kindTangent, kindCosecant, kindSecant, kindCotangent}) {
        if (containsKindInChildren(k))
            return true;
    }
    return false;
}

bool MExpression::containsFunction() const
{
    return anyNode(*this, [](const MExpression& n) { return isFunctionKind(n.kind, true); });
}

bool MExpression::containsVariable(bool countImaginary) const
{
    return anyNode(*this, [countImaginary](const MExpression& n) {
        if (!n.isTermLeaf())
            return false;
        if (n.term.isNormalised())
            return n.term.hasVariable(countImaginary);
        if (!countImaginary) {
            // Normalising adds no variable, and keeps every factor of a
            // canonical list but i while the coefficient is not 0.
            const MVariableList& v = n.term.variables;
            if (v.isEmpty())
                return false;
            if (v.isCanonical() && !n.term.numberPart.isZero()) {
                for (int k = 0; k < v.length(); ++k) {
                    if (v.at(k).letter != 'i')
                        return true;
                }
            } else if (!n.term.numberPart.isZero() && !v.hasSubscript() && keepsLetterOtherThanI(v)) {
                return true;
            }
        }
        simplifying::TermScratch scratch;
        return simplifying::normalForm(n.term, scratch).hasVariable(countImaginary);
    });
}

bool MExpression::containsImaginary() const
{
    return anyNode(*this, [](const MExpression& n) { return n.isTermLeaf() && n.term.isImaginary(); });
}

bool MExpression::containsVariableExponent() const
{
    if (kind == kindInvalid || kind == kindTerm)
        return false;
    if (kind == kindPower) {
        const MExpression* exponent = child(1);
        return exponent && holdsFreeVariable(*exponent);
    }
    for (int i = 0; i < childCount(); ++i) {
        const MExpression* c = child(i);
        if (c && c->containsVariableExponent())
            return true;
    }
    return false;
}

bool MExpression::containsBigOperator() const
{
    return anyNode(*this, [](const MExpression& n) {
        return n.kind == kindSummation || n.kind == kindLimit || n.kind == kindIntegral ||
               (n.isTermLeaf() && n.term.subscriptsContainBigOperator());
    });
}

bool MExpression::containsLetter(char letter) const
{
    if (letter == 0)
        return false;
    MVariableList variables;
    collectVariables(variables);
    return variables.letters(true, true).find(letter) >= 0;
}

bool MExpression::containsLetterOf(const MExpression& other) const
{
    const char letter = other.soleVariable();
    return letter != 0 && containsLetter(letter);
}

bool MExpression::containsSubexpression(const MExpression& pattern) const
{
    return containsPattern(*this, pattern);
}

bool MExpression::dependsOnLetter(char letter) const
{
    if (kind == kindTerm)
        return term.containsPlainLetter(letter);
    for (int i = childCount() - 1; i >= 0; --i) {
        const MExpression* c = child(i);
        if (c && c->dependsOnLetter(letter))
            return true;
    }
    return false;
}

bool MExpression::hasChildOfKind(int searchedKind) const
{
    for (int i = childCount() - 1; i >= 0; --i) {
        const MExpression* c = child(i);
        if (c && c->kind == searchedKind)
            return true;
    }
    return false;
}

bool MExpression::isFunctionNode() const
{
    return isFunctionKind(kind, false);
}

bool MExpression::isVectorNode() const
{
    return kind == kindVector2D || kind == kindVector3D;
}

bool MExpression::isWellFormed() const
{
    if (kind == kindInvalid)
        return false;
    if (isPayloadKind(kind))
        return payloadValid(*this);
    return everyChild(*this, [](const MExpression& c) { return c.isWellFormed(); });
}

bool MExpression::isConstantValue(int n) const
{
    simplifying::TermScratch scratch;
    return kind == kindTerm && simplifying::normalForm(term, scratch).isConstant(n);
}

bool MExpression::isVariableFreeTerm(bool ignorePi, bool ignoreE) const
{
    simplifying::TermScratch scratch;
    return kind == kindTerm && simplifying::normalForm(term, scratch).isVariableFree(ignorePi, ignoreE);
}

bool MExpression::getIntegerValue(int* out) const
{
    if (kind != kindTerm)
        return false;
    simplifying::TermScratch scratch;
    const MTerm& t = simplifying::normalForm(term, scratch);
    if (!t.variables.isEmpty() || t.isImaginary() || t.coefficient().kind() != MNumber::Integer)
        return false;
    if (out)
        *out = t.coefficient().integerValue();
    return true;
}

bool MExpression::isIntegerConstant(int* out) const
{
    if (kind != kindTerm)
        return false;
    simplifying::TermScratch scratch;
    const MTerm& t = simplifying::normalForm(term, scratch);
    if (!t.variables.isEmpty() || t.isImaginary())
        return false;
    MNumber c = t.coefficient();
    int value = 0;
    if (!c.toInteger(value))
        return false;
    if (out)
        *out = value;
    return true;
}

bool MExpression::isIntegerConstant() const
{
    return isIntegerConstant(nullptr);
}

bool MExpression::isDecimalConstant() const
{
    simplifying::TermScratch scratch;
    const MNumber c = simplifying::normalForm(term, scratch).coefficient();
    return isConstantLeaf(this) && c.isReal() && c.kind() == MNumber::Decimal;
}

bool MExpression::isNegativeConstant() const
{
    simplifying::TermScratch scratch;
    const MNumber c = simplifying::normalForm(term, scratch).coefficient();
    return isConstantLeaf(this) && c.isReal() && c.toDouble() < 0;
}

bool MExpression::isPositiveConstant() const
{
    simplifying::TermScratch scratch;
    const MNumber c = simplifying::normalForm(term, scratch).coefficient();
    return isConstantLeaf(this) && c.isReal() && c.toDouble() > 0;
}

bool MExpression::isRealConstant() const
{
    return !anyNode(*this, [](const MExpression& n) {
        return n.isTermLeaf() && (n.term.isImaginary() || hasFreeVariable(n.term));
    });
}

bool MExpression::isNumericFraction() const
{
    return kind == kindQuotient && hasTwoChildren(*this) && isConstantLeaf(child(0)) &&
           isConstantLeaf(child(1));
}

bool MExpression::isRealNumericFraction() const
{
    if (kind != kindQuotient || childCount() != 2)
        return false;
    for (int i = 0; i < 2; ++i) {
        const MExpression* c = child(i);
        simplifying::TermScratch scratch;
        if (!c || !c->isTermLeaf() || simplifying::normalForm(c->term, scratch).isImaginary() ||
            simplifying::normalForm(c->term, scratch).hasVariable(false))
            return false;
    }
    return true;
}

bool MExpression::isSignedNumericFraction() const
{
    if (isNumericFraction())
        return true;
    return kind == kindProduct && childCount() == 2 && isUnitTerm(child(0)) && child(1) &&
           child(1)->isNumericFraction();
}

bool MExpression::isSimpleAtom(bool allowI, bool countE) const
{
    if (kind != kindTerm)
        return false;
    simplifying::TermScratch scratch;
    const MTerm& t = simplifying::normalForm(term, scratch);
    if (allowI && t.equals(MTerm::constI()))
        return true;
    const MNumber c = t.coefficient();
    if (!c.isReal() || !c.equals(MNumber::one()) || t.count(false, false) != 1 ||
        t.variables.at(0).letter == symbolPi)
        return false;
    MVariableFactor highest;
    return t.highestPowerFactor(highest, !countE) && highest.exponent == 1;
}

bool MExpression::isRationalForm(bool allowPiE) const
{
    switch (kind) {
    case kindTerm:
        return term.isRealNumber(allowPiE);
    case kindRoot: {
        MExpression copy(*this);
        copy.apply(opSimplify);
        return copy.kind != kindRoot && copy.isRationalForm(allowPiE);
    }
    case kindPower: {
        MExpression copy(*this);
        copy.simplifyState = stateMaySimplify;
        copy.apply(opSimplify);
        return copy.kind != kindRoot && !copy.containsKindInChildren(kindRoot);
    }
    default:
        return everyChild(*this, [allowPiE](const MExpression& c) { return c.isRationalForm(allowPiE); });
    }
}

bool MExpression::hasConstantDenominatorsAndExponents() const
{
    if (kind == kindQuotient || kind == kindPower) {
        const MExpression* second = child(1);
        return second && !second->containsVariable(false);
    }
    return everyChild(*this, [](const MExpression& c) { return c.hasConstantDenominatorsAndExponents(); });
}

bool MExpression::isPolynomial() const
{
    // An invalid node is no polynomial, though it has no function and no
    // variable exponent.
    if (anyNode(*this, [](const MExpression& n) { return n.kind == kindInvalid; }))
        return false;
    if (!containsFunction() && !containsImaginary() && hasConstantDenominatorsAndExponents())
        return true;
    MExpression copy(*this);
    copy.apply(opSimplify);
    switch (copy.kind) {
    case kindSum:
    case kindProduct:
        return everyChild(copy, [](const MExpression& c) { return c.isPolynomial(); });
    case kindTerm:
        return true;
    case kindQuotient:
        return hasTwoChildren(copy) && copy.child(0)->isPolynomial() && isConstantLeaf(copy.child(1));
    case kindRoot:
    case kindLogarithm:
        return hasTwoChildren(copy) && !holdsFreeVariable(*copy.child(0)) &&
               !holdsFreeVariable(*copy.child(1));
    default:
        return false;
    }
}

int MExpression::termCount() const
{
    if (kind == kindTerm)
        return 1;
    MExpression copy(*this);
    copy.apply(opSimplify);
    if (!copy.isPolynomial())
        return -1;
    switch (copy.kind) {
    case kindSum: {
        // Every child of a polynomial sum is at least one term: a constant
        // root or logarithm, which counts -1 on its own, must not lower the sum.
        int total = 0;
        for (int i = 0; i < copy.childCount(); ++i)
            total += std::max(1, copy.child(i)->termCount());
        return total;
    }
    case kindProduct:
    case kindTerm:
        return 1;
    case kindQuotient:
        return copy.child(0)->termCount();
    default:
        return -1;
    }
}

bool MExpression::isMonomial() const
{
    return isPolynomial() && termCount() == 1;
}

bool MExpression::isBinomial() const
{
    return isPolynomial() && termCount() == 2;
}

bool MExpression::isTrinomial() const
{
    return isPolynomial() && termCount() == 3;
}

bool MExpression::isPositiveIntegerPowerOfTrig() const
{
    if (kind != kindPower || !hasTwoChildren(*this) || !isTrigKind(child(0)->kind) || !child(1)->isTermLeaf())
        return false;
    int n = 0;
    simplifying::TermScratch scratch;
    return simplifying::normalForm(child(1)->term, scratch).integerValue(n) && n > 0;
}

bool MExpression::sumHasNestedSum() const
{
    if (kind != kindSum)
        return false;
    for (int i = 0; i < childCount(); ++i) {
        const MExpression* c = child(i);
        if (c && c->kind == kindProduct && c->hasChildOfKind(kindSum))
            return true;
    }
    return false;
}

bool MExpression::isNegativeLeading() const
{
    simplifying::TermScratch scratch;
    const MExpression* leaf = leadingLeaf(this, false);
    return leaf && simplifying::normalForm(leaf->term, scratch).coefficient().isLessThan(MNumber::zero());
}

bool MExpression::startsNegative() const
{
    simplifying::TermScratch scratch;
    const MExpression* leaf = leadingLeaf(this, true);
    return leaf && simplifying::normalForm(leaf->term, scratch).coefficient().isLessThan(MNumber::zero());
}

bool MExpression::leadsWithBareVariable() const
{
    const MExpression* node = this;
    while (node && node->kind == kindProduct)
        node = node->child(0);
    if (!node || !node->isTermLeaf())
        return false;
    simplifying::TermScratch scratch;
    const MTerm& t = simplifying::normalForm(node->term, scratch);
    return t.coefficient().equals(MNumber::one()) && !t.isImaginary() && t.count(false, false) >= 1;
}

bool MExpression::hasNegativeExponent() const
{
    const MExpression* exponent = kind == kindPower ? child(1) : nullptr;
    if (!exponent)
        return false;
    double value = 0.0;
    if (exponent->evaluate(&value, 0, 0.0) && value < 0)
        return true;
    simplifying::TermScratch scratch;
    return exponent->isTermLeaf() && simplifying::normalForm(exponent->term, scratch).coefficient().isNegative();
}
