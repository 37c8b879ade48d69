// The order of a sum's terms and the folding of numeric factors in products
// and quotients: the small deterministic rewrites that decide how printed
// answers look.

#include "Common/Expression/MExpression.h"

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
        keys.push_back(sum.child(i)->degree());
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

bool MExpression::sortTermsByDegree()
{
    if (kind != kindSum)
        return false;
    std::vector<int> keys = termDegrees(*this);
    selectionSort(*this, keys, true);
    return true;
}

bool MExpression::sortTermsByDegree(int mode)
{
    if (kind != kindSum || !isValidMode(mode))
        return false;
    std::vector<int> keys = termDegrees(*this);
    for (int d : keys) {
        if (d < 0)
            return false;
    }
    selectionSort(*this, keys, mode == sortDescending);
    return true;
}

bool MExpression::sortTerms(int mode)
{
    if (kind != kindSum || childNodes.isEmpty())
        return false;
    char letter = sortLetterOf(child(0));
    if (letter == 0)
        letter = sortLetterOf(child(childCount() - 1));
    if (letter == 0)
        return false;
    sortTermsByPowerOf(letter, mode);
    return true;
}

bool MExpression::sortTermsByPowerOf(char letter, int mode)
{
    if (kind != kindSum || letter == 0 || !isValidMode(mode))
        return false;
    std::vector<int> keys;
    keys.reserve(static_cast<size_t>(childCount()));
    for (int i = 0; i < childCount(); ++i) {
        if (!child(i)->isTermLeaf())
            return false;
        keys.push_back(child(i)->term.exponentOfLetter(letter));
    }
    selectionSort(*this, keys, mode == sortDescending);
    return true;
}

bool MExpression::orderSumTerms()
{
    if (kind != kindSum)
        return false;
    MExpression descending(*this);
    descending.sortTerms(sortDescending);
    if (leadsWithPositiveTerm(descending)) {
        *this = std::move(descending);
        return true;
    }
    MExpression ascending(*this);
    ascending.sortTerms(sortAscending);
    *this = leadsWithPositiveTerm(ascending) ? std::move(ascending) : std::move(descending);
    return true;
}

bool MExpression::orderRealBeforeImaginary()
{
    if (kind != kindSum || childCount() != 2)
        return false;
    MExpression* first = child(0);
    MExpression* second = child(1);
    if (!first->containsImaginary() || second->containsImaginary())
        return false;
    childNodes.clear();
    childNodes.append(second);
    childNodes.append(first);
    layoutValid = 0;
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
    fraction->productNormalForm(false);
}

void unwrapSingleFactor(MExpression& product)
{
    if (product.kind == K::kindProduct && product.childCount() == 1)
        product.replaceByChild(0);
}

} // namespace

void MExpression::mergeConstantFactors()
{
    if (kind != kindProduct)
        return;
    int accumulatorIndex = firstRealConstant(*this, 0);
    if (accumulatorIndex < 0)
        return;
    if (accumulatorIndex == 0 && child(0)->isConstantValue(-1)) {
        accumulatorIndex = firstRealConstant(*this, 1);
        if (accumulatorIndex < 0)
            return;
    }
    MExpression* accumulator = child(accumulatorIndex);
    bool changed = false;
    for (int j = accumulatorIndex + 1; j < childCount();) {
        if (!isRealConstantLeaf(child(j))) {
            ++j;
            continue;
        }
        multiplyLeaf(accumulator, child(j)->term);
        childNodes.deleteAt(j);
        changed = true;
    }
    const int target = soleVariableTerm(*this);
    if (target >= 0) {
        multiplyLeaf(child(target), accumulator->term);
        childNodes.deleteAt(accumulatorIndex);
        changed = true;
    }
    if (changed)
        markChanged();
    unwrapSingleFactor(*this);
}

void MExpression::mergeNumericFractions()
{
    if (kind != kindProduct)
        return;
    int first = -1;
    for (int i = 0; i < childCount() && first < 0; ++i) {
        if (child(i)->isRealNumericFraction())
            first = i;
    }
    if (first < 0)
        return;
    MExpression* fraction = child(first);
    for (int j = first + 1; j < childCount();) {
        MExpression* other = child(j);
        // Tidying may have turned the fraction into a term.
        if (!other->isRealNumericFraction() || !isTermQuotient(fraction)) {
            ++j;
            continue;
        }
        multiplyLeaf(fraction->child(0), other->child(0)->term);
        multiplyLeaf(fraction->child(1), other->child(1)->term);
        childNodes.deleteAt(j);
        tidyFraction(fraction);
        markChanged();
    }
    unwrapSingleFactor(*this);
}

void MExpression::moveConstantIntoFraction()
{
    if (kind != kindProduct)
        return;
    int target = -1;
    for (int i = 0; i < childCount() && target < 0; ++i) {
        if (child(i)->isRealNumericFraction())
            target = i;
    }
    for (int i = 0; i < childCount() && target < 0; ++i) {
        const MExpression* c = child(i);
        if (c->kind == kindQuotient && c->childCount() == 2 && isRealConstantLeaf(c->child(0)))
            target = i;
    }
    if (target < 0)
        return;
    MExpression* fraction = child(target);
    const int constant = firstRealConstant(*this, 0);
    if (constant >= 0) {
        multiplyLeaf(fraction->child(0), child(constant)->term);
        childNodes.deleteAt(constant);
        tidyFraction(fraction);
        markChanged();
        unwrapSingleFactor(*this);
        return;
    }
    const int variableTerm = soleVariableTerm(*this);
    if (variableTerm < 0)
        return;
    MExpression* leaf = child(variableTerm);
    leaf->term = normalCopy(leaf->term);
    MNumber c = leaf->term.coefficient();
    const bool imaginary = c.isImaginary();
    c.clearImaginary();
    leaf->term.setCoefficient(MNumber(1, imaginary));
    leaf->markChanged();
    multiplyLeaf(fraction->child(0), MTerm(c));
    tidyFraction(fraction);
    markChanged();
}

void MExpression::foldFractionIntoQuotient()
{
    if (kind != kindProduct)
        return;
    int fractionIndex = -1;
    int quotientIndex = -1;
    int fractions = 0;
    int quotients = 0;
    for (int i = 0; i < childCount(); ++i) {
        const MExpression* c = child(i);
        if (c->isRealNumericFraction()) {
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
    MExpression* fraction = child(fractionIndex);
    MExpression* quotient = child(quotientIndex);
    MTerm::cancelCommon(fraction->child(0)->term, quotient->child(1)->term);
    MTerm::cancelCommon(fraction->child(1)->term, quotient->child(0)->term);
    multiplyLeaf(quotient->child(0), fraction->child(0)->term);
    multiplyLeaf(quotient->child(1), fraction->child(1)->term);
    quotient->markChanged();
    childNodes.deleteAt(fractionIndex);
    markChanged();
    unwrapSingleFactor(*this);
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
    if (!bottom->isIntegerConstant() || top->kind != K::kindProduct || top->childCount() < 2 ||
        !top->child(0)->isTermLeaf() || !top->child(0)->isIntegerConstant())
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

int MExpression::pullNumericDenominators(int integerFactors)
{
    for (int i = 0; i < childCount(); ++i)
        child(i)->pullNumericDenominators(integerFactors);
    if (!pullFromTermQuotient(*this) && integerFactors)
        pullIntegerFactor(*this);
    return 1;
}

void MExpression::pullNumericFactor()
{
    if (kind != kindQuotient || childCount() != 2)
        return;
    MExpression* top = child(0);
    MExpression* bottom = child(1);
    if (top->isTermLeaf()) {
        pullNumericDenominators(0);
        return;
    }
    childNodes.clear();
    if (top->kind == kindProduct && top->childCount() > 0 && top->child(0)->isTermLeaf()) {
        auto* pulled = new MExpression(kindQuotient, top->child(0), bottom);
        top->childNodes.replaceAt(0, pulled);
        pulled->pullNumericDenominators(0);
        takeOver(top);
        delete top;
        markChanged();
        return;
    }
    auto* reciprocal = new MExpression(kindQuotient, new MExpression(1), bottom);
    MExpression product(kindProduct, reciprocal, top);
    takeOver(&product);
    mergeNested();
    markChanged();
}

// ---------------------------------------------------------------------------
// Double negatives, trailing constants and coefficients

namespace {

bool cancelInNode(MExpression* node)
{
    return node && node->cancelDoubleNegatives();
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

bool MExpression::cancelDoubleNegatives()
{
    bool changed = cancelInPayload(*this);
    for (int i = 0; i < childCount(); ++i)
        changed = child(i)->cancelDoubleNegatives() || changed;
    if (kind == kindProduct && childCount() >= 2 && child(0)->isConstantValue(-1) &&
        child(1)->isNegativeLeading()) {
        childNodes.deleteAt(0);
        MExpression* leaf = child(0);
        while (!leaf->isTermLeaf() && leaf->childCount() > 0)
            leaf = leaf->child(0);
        if (leaf->isTermLeaf()) {
            leaf->term.negateInPlace();
            leaf->markChanged();
        }
        changed = true;
    }
    if (changed)
        layoutValid = 0;
    return changed;
}

bool MExpression::endsWithRealConstant() const
{
    const MExpression* node = this;
    while (node->kind == kindProduct) {
        if (node->childCount() == 0)
            return false;
        node = node->child(node->childCount() - 1);
    }
    if (!node->isTermLeaf())
        return false;
    const MTerm t = normalCopy(node->term);
    return t.count(true, true) == 0 && !t.isImaginary();
}

void MExpression::stripCoefficients()
{
    if (kind == kindProduct || kind == kindQuotient) {
        for (int i = 0; i < childCount(); ++i)
            child(i)->stripCoefficients();
        return;
    }
    if (kind != kindTerm)
        return;
    term.normalise();
    term.setUnitCoefficient();
    markChanged();
}
