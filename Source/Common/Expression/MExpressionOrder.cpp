// The order of a sum's terms and the folding of numeric factors in products
// and quotients: the small deterministic rewrites that decide how printed
// answers look.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionCleanUp.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionPowers.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"

#include <vector>

#include "Common/Expression/MNumber.h"
#include "Common/Expression/MVariableList.h"
#include "Common/Expression/MExpVector.h"
#include "Common/Expression/MIntegral.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MMatrix.h"
#include "Common/Expression/MVectorVar.h"

namespace {

using K = MExpression::Kind;

MTerm normalCopy(const MTerm& t)
{
    MTerm copy(t);
    copy.normalise();
    return copy;
}

bool isValidMode(int mode)
{
    return mode == MExpression::sortAscending || mode == MExpression::sortDescending;
}

// Selection by exchanges: position p gets the best key of p..n-1, the earliest
// among equals; the contents of the two positions are exchanged, so the child
// objects stay where they are.
void selectionSort(MExpression& sum, std::vector<int>& keys, bool largestFirst)
{
    const int n = static_cast<int>(keys.size());
    bool moved = false;
    for (int p = 0; p + 1 < n; ++p) {
        int best = p;
        for (int j = p + 1; j < n; ++j) {
            if (largestFirst ? keys[j] > keys[best] : keys[j] < keys[best])
                best = j;
        }
        if (best == p)
            continue;
        swap(*sum.child(p), *sum.child(best));
        std::swap(keys[p], keys[best]);
        moved = true;
    }
    if (moved)
        sum.layoutValid = 0;
}

std::vector<int> termDegrees(const MExpression& sum)
{
    std::vector<int> keys;
    keys.reserve(static_cast<size_t>(sum.childCount()));
    for (int i = 0; i < sum.childCount(); ++i)
        keys.push_back(degree(*sum.child(i)));
    return keys;
}

// The letter of a term's highest power, plain e passed over; 0 for none.
char sortLetterOf(const MExpression* node)
{
    if (!node || !node->isTermLeaf())
        return 0;
    return normalCopy(node->term).highestPowerLetter(true);
}

bool leadsWithPositiveTerm(const MExpression& sum)
{
    const MExpression* first = sum.child(0);
    if (!first || !first->isTermLeaf())
        return false;
    const MNumber c = normalCopy(first->term).coefficient();
    return c.isReal() && c.isGreaterThan(MNumber::zero());
}

} // namespace

bool sortTermsByDegree(MExpression& node)
{
    if (node.kind != MExpression::kindSum)
        return false;
    std::vector<int> keys = termDegrees(node);
    selectionSort(node, keys, true);
    return true;
}

bool sortTermsByDegree(MExpression& node, int mode)
{
    if (node.kind != MExpression::kindSum || !isValidMode(mode))
        return false;
    std::vector<int> keys = termDegrees(node);
    for (int d : keys) {
        if (d < 0)
            return false;
    }
    selectionSort(node, keys, mode == MExpression::sortDescending);
    return true;
}

bool sortTerms(MExpression& node, int mode)
{
    if (node.kind != MExpression::kindSum || node.childNodes.isEmpty())
        return false;
    char letter = sortLetterOf(node.child(0));
    if (letter == 0)
        letter = sortLetterOf(node.child(node.childCount() - 1));
    if (letter == 0)
        return false;
    sortTermsByPowerOf(node, letter, mode);
    return true;
}

bool sortTermsByPowerOf(MExpression& node, char letter, int mode)
{
    if (node.kind != MExpression::kindSum || letter == 0 || !isValidMode(mode))
        return false;
    std::vector<int> keys;
    keys.reserve(static_cast<size_t>(node.childCount()));
    for (int i = 0; i < node.childCount(); ++i) {
        if (!node.child(i)->isTermLeaf())
            return false;
        keys.push_back(node.child(i)->term.exponentOfLetter(letter));
    }
    selectionSort(node, keys, mode == MExpression::sortDescending);
    return true;
}

bool orderSumTerms(MExpression& node)
{
    if (node.kind != MExpression::kindSum)
        return false;
    MExpression descending(node);
    sortTerms(descending, MExpression::sortDescending);
    if (leadsWithPositiveTerm(descending)) {
        node = std::move(descending);
        return true;
    }
    MExpression ascending(node);
    sortTerms(ascending, MExpression::sortAscending);
    node = leadsWithPositiveTerm(ascending) ? std::move(ascending) : std::move(descending);
    return true;
}

bool orderRealBeforeImaginary(MExpression& node)
{
    if (node.kind != MExpression::kindSum || node.childCount() != 2)
        return false;
    MExpression* first = node.child(0);
    MExpression* second = node.child(1);
    if (!containsImaginary(*first) || containsImaginary(*second))
        return false;
    node.childNodes.clear();
    node.childNodes.append(second);
    node.childNodes.append(first);
    node.layoutValid = 0;
    return true;
}

// ---------------------------------------------------------------------------
// Numeric factors of products

namespace {

// A term leaf without any variable factor (pi and e count) whose coefficient
// is real once powers of i are folded in.
bool isRealConstantLeaf(const MExpression* node)
{
    if (!node || !node->isTermLeaf())
        return false;
    const MTerm t = normalCopy(node->term);
    return t.variables.isEmpty() && t.coefficient().isReal() && t.coefficient().kind() != MNumber::Invalid;
}

bool hasVariableTerm(const MExpression* node)
{
    return node && node->isTermLeaf() && normalCopy(node->term).hasVariable(false);
}

int firstRealConstant(const MExpression& product, int from)
{
    for (int i = from; i < product.childCount(); ++i) {
        if (isRealConstantLeaf(product.child(i)))
            return i;
    }
    return -1;
}

// The index of the only term factor with a variable; -1 for none or several.
int soleVariableTerm(const MExpression& product)
{
    int found = -1;
    for (int i = 0; i < product.childCount(); ++i) {
        if (!hasVariableTerm(product.child(i)))
            continue;
        if (found >= 0)
            return -1;
        found = i;
    }
    return found;
}

bool isTermQuotient(const MExpression* node)
{
    return node && node->kind == K::kindQuotient && node->childCount() == 2 && node->child(0)->isTermLeaf() &&
           node->child(1)->isTermLeaf();
}

void multiplyLeaf(MExpression* leaf, const MTerm& factor)
{
    leaf->term *= factor;
    leaf->simplifyState = MExpression::stateMaySimplify;
    leaf->layoutValid = 0;
}

// A fraction factor is tidied by the quotient step of the product normal form.
void tidyFraction(MExpression* fraction)
{
    fraction->markChanged();
    productNormalForm(*fraction, false);
}

void unwrapSingleFactor(MExpression& product)
{
    if (product.kind == K::kindProduct && product.childCount() == 1)
        product.replaceByChild(0);
}

} // namespace

void mergeConstantFactors(MExpression& node)
{
    if (node.kind != MExpression::kindProduct)
        return;
    int accumulatorIndex = firstRealConstant(node, 0);
    if (accumulatorIndex < 0)
        return;
    if (accumulatorIndex == 0 && isConstantValue(*node.child(0), -1)) {
        accumulatorIndex = firstRealConstant(node, 1);
        if (accumulatorIndex < 0)
            return;
    }
    MExpression* accumulator = node.child(accumulatorIndex);
    bool changed = false;
    for (int j = accumulatorIndex + 1; j < node.childCount();) {
        if (!isRealConstantLeaf(node.child(j))) {
            ++j;
            continue;
        }
        multiplyLeaf(accumulator, node.child(j)->term);
        node.childNodes.deleteAt(j);
        changed = true;
    }
    const int target = soleVariableTerm(node);
    if (target >= 0) {
        multiplyLeaf(node.child(target), accumulator->term);
        node.childNodes.deleteAt(accumulatorIndex);
        changed = true;
    }
    if (changed)
        node.markChanged();
    unwrapSingleFactor(node);
}

void mergeNumericFractions(MExpression& node)
{
    if (node.kind != MExpression::kindProduct)
        return;
    int first = -1;
    for (int i = 0; i < node.childCount() && first < 0; ++i) {
        if (isRealNumericFraction(*node.child(i)))
            first = i;
    }
    if (first < 0)
        return;
    MExpression* fraction = node.child(first);
    for (int j = first + 1; j < node.childCount();) {
        MExpression* other = node.child(j);
        // Tidying may have turned the fraction into a term.
        if (!isRealNumericFraction(*other) || !isTermQuotient(fraction)) {
            ++j;
            continue;
        }
        multiplyLeaf(fraction->child(0), other->child(0)->term);
        multiplyLeaf(fraction->child(1), other->child(1)->term);
        node.childNodes.deleteAt(j);
        tidyFraction(fraction);
        node.markChanged();
    }
    unwrapSingleFactor(node);
}

void moveConstantIntoFraction(MExpression& node)
{
    if (node.kind != MExpression::kindProduct)
        return;
    int target = -1;
    for (int i = 0; i < node.childCount() && target < 0; ++i) {
        if (isRealNumericFraction(*node.child(i)))
            target = i;
    }
    for (int i = 0; i < node.childCount() && target < 0; ++i) {
        const MExpression* c = node.child(i);
        if (c->kind == MExpression::kindQuotient && c->childCount() == 2 && isRealConstantLeaf(c->child(0)))
            target = i;
    }
    if (target < 0)
        return;
    MExpression* fraction = node.child(target);
    const int constant = firstRealConstant(node, 0);
    if (constant >= 0) {
        multiplyLeaf(fraction->child(0), node.child(constant)->term);
        node.childNodes.deleteAt(constant);
        tidyFraction(fraction);
        node.markChanged();
        unwrapSingleFactor(node);
        return;
    }
    const int variableTerm = soleVariableTerm(node);
    if (variableTerm < 0)
        return;
    MExpression* leaf = node.child(variableTerm);
    leaf->term = normalCopy(leaf->term);
    MNumber c = leaf->term.coefficient();
    const bool imaginary = c.isImaginary();
    c.clearImaginary();
    leaf->term.setCoefficient(MNumber(1, imaginary));
    leaf->markChanged();
    multiplyLeaf(fraction->child(0), MTerm(c));
    tidyFraction(fraction);
    node.markChanged();
}

void foldFractionIntoQuotient(MExpression& node)
{
    if (node.kind != MExpression::kindProduct)
        return;
    int fractionIndex = -1;
    int quotientIndex = -1;
    int fractions = 0;
    int quotients = 0;
    for (int i = 0; i < node.childCount(); ++i) {
        const MExpression* c = node.child(i);
        if (isRealNumericFraction(*c)) {
            fractionIndex = i;
            ++fractions;
        } else if (isTermQuotient(c)) {
            quotientIndex = i;
            ++quotients;
        }
        if (fractions > 1 || quotients > 1)
            return;
    }
    if (fractions != 1 || quotients != 1)
        return;
    MExpression* fraction = node.child(fractionIndex);
    MExpression* quotient = node.child(quotientIndex);
    MTerm::cancelCommon(fraction->child(0)->term, quotient->child(1)->term);
    MTerm::cancelCommon(fraction->child(1)->term, quotient->child(0)->term);
    multiplyLeaf(quotient->child(0), fraction->child(0)->term);
    multiplyLeaf(quotient->child(1), fraction->child(1)->term);
    quotient->markChanged();
    node.childNodes.deleteAt(fractionIndex);
    node.markChanged();
    unwrapSingleFactor(node);
}

// ---------------------------------------------------------------------------
// Numeric denominators pulled in front

namespace {

// (c v) / d, d without variables other than pi and e: (c / d) · v.
bool pullFromTermQuotient(MExpression& node)
{
    if (!isTermQuotient(&node))
        return false;
    const MTerm top = normalCopy(node.child(0)->term);
    const MTerm bottom = normalCopy(node.child(1)->term);
    if (top.count(true, true) == 0 || bottom.count(true, true) != 0)
        return false;
    auto* numbers = new MExpression(K::kindQuotient, new MExpression(MTerm(top.coefficient())),
                                    new MExpression(*node.child(1)));
    auto* variables = new MExpression(top.variablePart(false, false));
    node.childNodes.deleteAll();
    node.kind = K::kindProduct;
    node.childNodes.append(numbers);
    node.childNodes.append(variables);
    node.layoutValid = 0;
    return true;
}

// (k A ...) / n with integers k and n: (k / n) · A · ..., the numerator node
// reused as the fraction.
bool pullIntegerFactor(MExpression& node)
{
    if (node.kind != K::kindQuotient || node.childCount() != 2)
        return false;
    MExpression* top = node.child(0);
    MExpression* bottom = node.child(1);
    if (!isIntegerConstant(*bottom) || top->kind != K::kindProduct || top->childCount() < 2 ||
        !top->child(0)->isTermLeaf() || !isIntegerConstant(*top->child(0)))
        return false;
    MExpressionArray rest;
    for (int i = 1; i < top->childCount(); ++i)
        rest.append(top->child(i));
    MExpression* k = top->child(0);
    top->childNodes.clear();
    top->childNodes.append(k);
    top->childNodes.append(bottom);
    top->kind = K::kindQuotient;
    top->layoutValid = 0;
    node.childNodes.clear();
    node.kind = K::kindProduct;
    node.childNodes.append(top);
    node.childNodes.appendAll(rest);
    node.layoutValid = 0;
    return true;
}

} // namespace

int pullNumericDenominators(MExpression& node, int integerFactors)
{
    for (int i = 0; i < node.childCount(); ++i)
        pullNumericDenominators(*node.child(i), integerFactors);
    if (!pullFromTermQuotient(node) && integerFactors)
        pullIntegerFactor(node);
    return 1;
}

void pullNumericFactor(MExpression& node)
{
    if (node.kind != MExpression::kindQuotient || node.childCount() != 2)
        return;
    MExpression* top = node.child(0);
    MExpression* bottom = node.child(1);
    if (top->isTermLeaf()) {
        pullNumericDenominators(node, 0);
        return;
    }
    node.childNodes.clear();
    if (top->kind == MExpression::kindProduct && top->childCount() > 0 && top->child(0)->isTermLeaf()) {
        auto* pulled = new MExpression(MExpression::kindQuotient, top->child(0), bottom);
        top->childNodes.replaceAt(0, pulled);
        pullNumericDenominators(*pulled, 0);
        node.takeOver(top);
        delete top;
        node.markChanged();
        return;
    }
    auto* reciprocal = new MExpression(MExpression::kindQuotient, new MExpression(1), bottom);
    MExpression product(MExpression::kindProduct, reciprocal, top);
    node.takeOver(&product);
    mergeNested(node);
    node.markChanged();
}

// ---------------------------------------------------------------------------
// Double negatives, trailing constants and coefficients

namespace {

bool cancelInNode(MExpression* node)
{
    return node && cancelDoubleNegatives(*node);
}

bool cancelInMatrix(const MMatrix& matrix)
{
    bool changed = false;
    for (int r = 0; r < matrix.rowCount(); ++r) {
        for (int c = 0; c < matrix.columnCount(); ++c)
            changed = cancelInNode(matrix.cell(r, c)) || changed;
    }
    return changed;
}

bool cancelInPayload(MExpression& node)
{
    switch (node.kind) {
    case K::kindMatrix: {
        const MMatrix* matrix = node.matrix();
        return matrix && cancelInMatrix(*matrix);
    }
    case K::kindIntegral: {
        const MIntegral* integral = node.integral();
        if (!integral)
            return false;
        bool changed = cancelInNode(integral->integrand.get());
        changed = cancelInNode(integral->variable.get()) || changed;
        changed = cancelInNode(integral->lowerBound.get()) || changed;
        return cancelInNode(integral->upperBound.get()) || changed;
    }
    case K::kindVectorVariable: {
        const MVectorVar* variable = node.vectorVariable();
        return variable && variable->subscript && cancelInNode(variable->subscript->expression());
    }
    case K::kindVector2D:
    case K::kindVector3D: {
        const MExpVectorBase* vector = node.vectorPayload();
        return vector && cancelInMatrix(vector->components);
    }
    default:
        return false;
    }
}

} // namespace

bool cancelDoubleNegatives(MExpression& node)
{
    bool changed = cancelInPayload(node);
    for (int i = 0; i < node.childCount(); ++i)
        changed = cancelDoubleNegatives(*node.child(i)) || changed;
    if (node.kind == MExpression::kindProduct && node.childCount() >= 2 &&
        isConstantValue(*node.child(0), -1) && isNegativeLeading(*node.child(1))) {
        node.childNodes.deleteAt(0);
        MExpression* leaf = node.child(0);
        while (!leaf->isTermLeaf() && leaf->childCount() > 0)
            leaf = leaf->child(0);
        if (leaf->isTermLeaf()) {
            leaf->term.negateInPlace();
            leaf->markChanged();
        }
        changed = true;
    }
    if (changed)
        node.layoutValid = 0;
    return changed;
}

bool endsWithRealConstant(const MExpression& expression)
{
    const MExpression* node = &expression;
    while (node->kind == MExpression::kindProduct) {
        if (node->childCount() == 0)
            return false;
        node = node->child(node->childCount() - 1);
    }
    if (!node->isTermLeaf())
        return false;
    const MTerm t = normalCopy(node->term);
    return t.count(true, true) == 0 && !t.isImaginary();
}

void stripCoefficients(MExpression& node)
{
    if (node.kind == MExpression::kindProduct || node.kind == MExpression::kindQuotient) {
        for (int i = 0; i < node.childCount(); ++i)
            stripCoefficients(*node.child(i));
        return;
    }
    if (node.kind != MExpression::kindTerm)
        return;
    node.term.normalise();
    node.term.setUnitCoefficient();
    node.markChanged();
}
