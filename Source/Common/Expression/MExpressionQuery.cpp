// Read-only questions about a tree: containment, constants, polynomial shape,
// signs, variables, largest numbers, payload access and the single-line and
// writability tests. None changes the tree; a changed form is made on a copy.
// A missing child (a malformed tree read from outside) answers false.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionNotation.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"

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

bool containsRoot(const MExpression& node)
{
    return node.containsKind(MExpression::kindRoot);
}

bool containsTrig(const MExpression& node)
{
    for (int k : {MExpression::kindSine, MExpression::kindCosine, MExpression::kindTangent,
                  MExpression::kindCosecant, MExpression::kindSecant, MExpression::kindCotangent}) {
        if (containsKindInChildren(node, k))
            return true;
    }
    return false;
}

bool containsFunction(const MExpression& node)
{
    return anyNode(node, [](const MExpression& n) { return isFunctionKind(n.kind, true); });
}

bool containsVariable(const MExpression& node, bool countImaginary)
{
    return anyNode(node, [countImaginary](const MExpression& n) {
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

bool containsImaginary(const MExpression& node)
{
    return anyNode(node, [](const MExpression& n) { return n.isTermLeaf() && n.term.isImaginary(); });
}

bool containsVariableExponent(const MExpression& node)
{
    if (node.kind == MExpression::kindInvalid || node.kind == MExpression::kindTerm)
        return false;
    if (node.kind == MExpression::kindPower) {
        const MExpression* exponent = node.child(1);
        return exponent && holdsFreeVariable(*exponent);
    }
    for (int i = 0; i < node.childCount(); ++i) {
        const MExpression* c = node.child(i);
        if (c && containsVariableExponent(*c))
            return true;
    }
    return false;
}

bool containsBigOperator(const MExpression& node)
{
    return anyNode(node, [](const MExpression& n) {
        return n.kind == MExpression::kindSummation || n.kind == MExpression::kindLimit ||
               n.kind == MExpression::kindIntegral ||
               (n.isTermLeaf() && n.term.subscriptsContainBigOperator());
    });
}

bool containsLetter(const MExpression& node, char letter)
{
    if (letter == 0)
        return false;
    MVariableList variables;
    collectVariables(node, variables);
    return variables.letters(true, true).find(letter) >= 0;
}

bool containsLetterOf(const MExpression& node, const MExpression& other)
{
    const char letter = soleVariable(other);
    return letter != 0 && containsLetter(node, letter);
}

bool containsSubexpression(const MExpression& node, const MExpression& pattern)
{
    return containsPattern(node, pattern);
}

bool dependsOnLetter(const MExpression& node, char letter)
{
    if (node.kind == MExpression::kindTerm)
        return node.term.containsPlainLetter(letter);
    for (int i = node.childCount() - 1; i >= 0; --i) {
        const MExpression* c = node.child(i);
        if (c && dependsOnLetter(*c, letter))
            return true;
    }
    return false;
}

bool hasChildOfKind(const MExpression& node, int searchedKind)
{
    for (int i = node.childCount() - 1; i >= 0; --i) {
        const MExpression* c = node.child(i);
        if (c && c->kind == searchedKind)
            return true;
    }
    return false;
}

bool isFunctionNode(const MExpression& node)
{
    return isFunctionKind(node.kind, false);
}

bool isVectorNode(const MExpression& node)
{
    return node.kind == MExpression::kindVector2D || node.kind == MExpression::kindVector3D;
}

bool isWellFormed(const MExpression& node)
{
    if (node.kind == MExpression::kindInvalid)
        return false;
    if (MExpression::isPayloadKind(node.kind))
        return payloadValid(node);
    return everyChild(node, [](const MExpression& c) { return isWellFormed(c); });
}

bool isConstantValue(const MExpression& node, int n)
{
    simplifying::TermScratch scratch;
    return node.kind == MExpression::kindTerm && simplifying::normalForm(node.term, scratch).isConstant(n);
}

bool isVariableFreeTerm(const MExpression& node, bool ignorePi, bool ignoreE)
{
    simplifying::TermScratch scratch;
    return node.kind == MExpression::kindTerm &&
           simplifying::normalForm(node.term, scratch).isVariableFree(ignorePi, ignoreE);
}

bool getIntegerValue(const MExpression& node, int* out)
{
    if (node.kind != MExpression::kindTerm)
        return false;
    simplifying::TermScratch scratch;
    const MTerm& t = simplifying::normalForm(node.term, scratch);
    if (!t.variables.isEmpty() || t.isImaginary() || t.coefficient().kind() != MNumber::Integer)
        return false;
    if (out)
        *out = t.coefficient().integerValue();
    return true;
}

bool isIntegerConstant(const MExpression& node, int* out)
{
    if (node.kind != MExpression::kindTerm)
        return false;
    simplifying::TermScratch scratch;
    const MTerm& t = simplifying::normalForm(node.term, scratch);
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

bool isIntegerConstant(const MExpression& node)
{
    return isIntegerConstant(node, nullptr);
}

bool isDecimalConstant(const MExpression& node)
{
    simplifying::TermScratch scratch;
    const MNumber c = simplifying::normalForm(node.term, scratch).coefficient();
    return isConstantLeaf(&node) && c.isReal() && c.kind() == MNumber::Decimal;
}

bool isNegativeConstant(const MExpression& node)
{
    simplifying::TermScratch scratch;
    const MNumber c = simplifying::normalForm(node.term, scratch).coefficient();
    return isConstantLeaf(&node) && c.isReal() && c.toDouble() < 0;
}

bool isPositiveConstant(const MExpression& node)
{
    simplifying::TermScratch scratch;
    const MNumber c = simplifying::normalForm(node.term, scratch).coefficient();
    return isConstantLeaf(&node) && c.isReal() && c.toDouble() > 0;
}

bool isRealConstant(const MExpression& node)
{
    return !anyNode(node, [](const MExpression& n) {
        return n.isTermLeaf() && (n.term.isImaginary() || hasFreeVariable(n.term));
    });
}

bool isNumericFraction(const MExpression& node)
{
    return node.kind == MExpression::kindQuotient && hasTwoChildren(node) && isConstantLeaf(node.child(0)) &&
           isConstantLeaf(node.child(1));
}

bool isRealNumericFraction(const MExpression& node)
{
    if (node.kind != MExpression::kindQuotient || node.childCount() != 2)
        return false;
    for (int i = 0; i < 2; ++i) {
        const MExpression* c = node.child(i);
        simplifying::TermScratch scratch;
        if (!c || !c->isTermLeaf() || simplifying::normalForm(c->term, scratch).isImaginary() ||
            simplifying::normalForm(c->term, scratch).hasVariable(false))
            return false;
    }
    return true;
}

bool isSignedNumericFraction(const MExpression& node)
{
    if (isNumericFraction(node))
        return true;
    return node.kind == MExpression::kindProduct && node.childCount() == 2 && isUnitTerm(node.child(0)) &&
           node.child(1) && isNumericFraction(*node.child(1));
}

bool isSimpleAtom(const MExpression& node, bool allowI, bool countE)
{
    if (node.kind != MExpression::kindTerm)
        return false;
    simplifying::TermScratch scratch;
    const MTerm& t = simplifying::normalForm(node.term, scratch);
    if (allowI && t.equals(MTerm::constI()))
        return true;
    const MNumber c = t.coefficient();
    if (!c.isReal() || !c.equals(MNumber::one()) || t.count(false, false) != 1 ||
        t.variables.at(0).letter == symbolPi)
        return false;
    MVariableFactor highest;
    return t.highestPowerFactor(highest, !countE) && highest.exponent == 1;
}

bool isRationalForm(const MExpression& node, bool allowPiE)
{
    switch (node.kind) {
    case MExpression::kindTerm:
        return node.term.isRealNumber(allowPiE);
    case MExpression::kindRoot: {
        MExpression copy(node);
        apply(copy, MExpression::opSimplify);
        return copy.kind != MExpression::kindRoot && isRationalForm(copy, allowPiE);
    }
    case MExpression::kindPower: {
        MExpression copy(node);
        copy.simplifyState = MExpression::stateMaySimplify;
        apply(copy, MExpression::opSimplify);
        return copy.kind != MExpression::kindRoot && !containsKindInChildren(copy, MExpression::kindRoot);
    }
    default:
        return everyChild(node, [allowPiE](const MExpression& c) { return isRationalForm(c, allowPiE); });
    }
}

bool hasConstantDenominatorsAndExponents(const MExpression& node)
{
    if (node.kind == MExpression::kindQuotient || node.kind == MExpression::kindPower) {
        const MExpression* second = node.child(1);
        return second && !containsVariable(*second, false);
    }
    return everyChild(node, [](const MExpression& c) { return hasConstantDenominatorsAndExponents(c); });
}

bool isPolynomial(const MExpression& node)
{
    // An invalid node is no polynomial, though it has no function and no
    // variable exponent.
    if (anyNode(node, [](const MExpression& n) { return n.kind == MExpression::kindInvalid; }))
        return false;
    if (!containsFunction(node) && !containsImaginary(node) && hasConstantDenominatorsAndExponents(node))
        return true;
    MExpression copy(node);
    apply(copy, MExpression::opSimplify);
    switch (copy.kind) {
    case MExpression::kindSum:
    case MExpression::kindProduct:
        return everyChild(copy, [](const MExpression& c) { return isPolynomial(c); });
    case MExpression::kindTerm:
        return true;
    case MExpression::kindQuotient:
        return hasTwoChildren(copy) && isPolynomial(*copy.child(0)) && isConstantLeaf(copy.child(1));
    case MExpression::kindRoot:
    case MExpression::kindLogarithm:
        return hasTwoChildren(copy) && !holdsFreeVariable(*copy.child(0)) &&
               !holdsFreeVariable(*copy.child(1));
    default:
        return false;
    }
}

int termCount(const MExpression& node)
{
    if (node.kind == MExpression::kindTerm)
        return 1;
    MExpression copy(node);
    apply(copy, MExpression::opSimplify);
    if (!isPolynomial(copy))
        return -1;
    switch (copy.kind) {
    case MExpression::kindSum: {
        // Every child of a polynomial sum is at least one term: a constant
        // root or logarithm, which counts -1 on its own, must not lower the sum.
        int total = 0;
        for (int i = 0; i < copy.childCount(); ++i)
            total += std::max(1, termCount(*copy.child(i)));
        return total;
    }
    case MExpression::kindProduct:
    case MExpression::kindTerm:
        return 1;
    case MExpression::kindQuotient:
        return termCount(*copy.child(0));
    default:
        return -1;
    }
}

bool isMonomial(const MExpression& node)
{
    return isPolynomial(node) && termCount(node) == 1;
}

bool isBinomial(const MExpression& node)
{
    return isPolynomial(node) && termCount(node) == 2;
}

bool isTrinomial(const MExpression& node)
{
    return isPolynomial(node) && termCount(node) == 3;
}

bool isPositiveIntegerPowerOfTrig(const MExpression& node)
{
    if (node.kind != MExpression::kindPower || !hasTwoChildren(node) ||
        !isTrigKind(node, node.child(0)->kind) || !node.child(1)->isTermLeaf())
        return false;
    int n = 0;
    simplifying::TermScratch scratch;
    return simplifying::normalForm(node.child(1)->term, scratch).integerValue(n) && n > 0;
}

bool sumHasNestedSum(const MExpression& node)
{
    if (node.kind != MExpression::kindSum)
        return false;
    for (int i = 0; i < node.childCount(); ++i) {
        const MExpression* c = node.child(i);
        if (c && c->kind == MExpression::kindProduct && hasChildOfKind(*c, MExpression::kindSum))
            return true;
    }
    return false;
}

bool isNegativeLeading(const MExpression& node)
{
    simplifying::TermScratch scratch;
    const MExpression* leaf = leadingLeaf(&node, false);
    return leaf && simplifying::normalForm(leaf->term, scratch).coefficient().isLessThan(MNumber::zero());
}

bool startsNegative(const MExpression& node)
{
    simplifying::TermScratch scratch;
    const MExpression* leaf = leadingLeaf(&node, true);
    return leaf && simplifying::normalForm(leaf->term, scratch).coefficient().isLessThan(MNumber::zero());
}

bool leadsWithBareVariable(const MExpression& expression)
{
    const MExpression* node = &expression;
    while (node && node->kind == MExpression::kindProduct)
        node = node->child(0);
    if (!node || !node->isTermLeaf())
        return false;
    simplifying::TermScratch scratch;
    const MTerm& t = simplifying::normalForm(node->term, scratch);
    return t.coefficient().equals(MNumber::one()) && !t.isImaginary() && t.count(false, false) >= 1;
}

bool hasNegativeExponent(const MExpression& node)
{
    const MExpression* exponent = node.kind == MExpression::kindPower ? node.child(1) : nullptr;
    if (!exponent)
        return false;
    double value = 0.0;
    if (evaluate(*exponent, &value, 0, 0.0) && value < 0)
        return true;
    simplifying::TermScratch scratch;
    return exponent->isTermLeaf() &&
           simplifying::normalForm(exponent->term, scratch).coefficient().isNegative();
}
