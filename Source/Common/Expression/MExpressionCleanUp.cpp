// The structural clean-up pass (operation 610) and the steps it runs that are
// not plain tree edits: collecting like terms, folding decimal quotients, the
// power identities and the product folding of term, matrix and vector factors.

#include "Common/Expression/MExpression.h"

#include "Common/Expression/MNumber.h"
#include "Common/Expression/MVariableSymbols.h"
#include "Common/Expression/MExpVector.h"
#include "Common/Expression/MMatrix.h"

namespace {

// A matrix node that stands for the matrix itself. A determinant is a number:
// adding or multiplying determinants entry by entry, or scaling their entries,
// would change their value, so the matrix folding leaves them alone.
MMatrix* plainMatrixOf(MExpression* node)
{
    MMatrix* matrix = node->kind == MExpression::kindMatrix ? node->matrix() : nullptr;
    return matrix && matrix->determinantFlag == 0 ? matrix : nullptr;
}

// Sign of a constant built from real term leaves (a leaf, a quotient or a
// product of them): -1 or 1, 0 when the node is not such a constant or is 0.
int constantSign(const MExpression* node)
{
    if (node->kind == MExpression::kindTerm) {
        const MTerm& t = node->term;
        const MNumber c = t.coefficient();
        if (!t.isVariableFree(true, true) || !c.isReal() || c.kind() == MNumber::Invalid || c.isZero())
            return 0;
        return c.isNegative() ? -1 : 1;
    }
    if (node->kind != MExpression::kindQuotient && node->kind != MExpression::kindProduct)
        return 0;
    if (node->childCount() == 0)
        return 0;
    int sign = 1;
    for (int i = 0; i < node->childCount(); ++i) {
        const int s = constantSign(node->child(i));
        if (s == 0)
            return 0;
        sign *= s;
    }
    return sign;
}

// a / b for two terms without variables other than pi and e, when the powers
// of pi and e in b divide those in a.
bool divideConstantTerms(const MTerm& a, const MTerm& b, MTerm& out)
{
    const char symbols[] = {static_cast<char>(symbolPi), 'e'};
    for (char letter : symbols) {
        if (b.exponentOfLetter(letter) > a.exponentOfLetter(letter))
            return false;
    }
    MTerm numerator(a);
    MTerm denominator(b);
    numerator.normalise();
    denominator.normalise();
    MTerm result(numerator);
    result.setCoefficient(numerator.coefficient().divide(denominator.coefficient()));
    for (char letter : symbols) {
        const int exponent = b.exponentOfLetter(letter);
        if (exponent != 0)
            result.setExponent(letter, a.exponentOfLetter(letter) - exponent);
    }
    result.normalise();
    out = result;
    return true;
}

// A power whose base is a term leaf with variables.
bool isPowerOfLetters(const MExpression& node)
{
    return node.kind == MExpression::kindPower && node.childCount() == 2 &&
           node.child(0)->kind == MExpression::kindTerm && node.child(0)->term.hasVariable(false);
}

} // namespace

bool MExpression::combineMatrixChildren()
{
    bool changed = false;
    for (int i = 0; i < childNodes.count(); ++i) {
        MMatrix* first = plainMatrixOf(childNodes.at(i));
        if (!first)
            continue;
        for (int j = i + 1; j < childNodes.count();) {
            MMatrix* later = plainMatrixOf(childNodes.at(j));
            MMatrix total;
            if (!later || !MMatrix::sum(*first, *later, total)) {
                ++j;
                continue;
            }
            *first = std::move(total);
            first->applyOperation(opSimplify);
            childNodes.at(i)->markChanged();
            childNodes.deleteAt(j);
            changed = true;
        }
    }
    return changed;
}

bool MExpression::combineVectorChildren()
{
    bool changed = false;
    for (int i = 0; i < childNodes.count(); ++i) {
        MExpVectorBase* first = childNodes.at(i)->vectorPayload();
        if (!first)
            continue;
        for (int j = i + 1; j < childNodes.count();) {
            MExpVectorBase* later = childNodes.at(j)->vectorPayload();
            if (!later || !first->addVector(*later)) {
                ++j;
                continue;
            }
            first->components.applyOperation(opSimplify);
            childNodes.at(i)->markChanged();
            childNodes.deleteAt(j);
            changed = true;
        }
    }
    return changed;
}

bool MExpression::combineLikeTermChildren()
{
    bool changed = false;
    for (int i = 0; i < childNodes.count(); ++i) {
        MExpression* first = childNodes.at(i);
        if (!first || first->kind != kindTerm)
            continue;
        for (int j = i + 1; j < childNodes.count(); ++j) {
            MExpression* later = childNodes.at(j);
            if (!later || later->kind != kindTerm || !MTerm::isLike(first->term, later->term))
                continue;
            if (!MTerm::addLike(first->term, later->term))
                continue;
            first->markChanged();
            childNodes.detachAt(j);
            delete later;
            changed = true;
        }
    }
    if (changed)
        childNodes.compact();
    return changed;
}

bool MExpression::combineSumTerms()
{
    if (kind != kindSum)
        return false;
    const bool matrices = combineMatrixChildren();
    const bool vectors = combineVectorChildren();
    const bool terms = combineLikeTermChildren();
    if (!matrices && !vectors && !terms)
        return false;
    markChanged();
    return true;
}

// Quotients of two exact numbers stay as they are. A quotient whose division
// is refused because the denominator holds a power of pi or e that the
// numerator lacks also stays: it still has its value.
bool MExpression::foldDecimalQuotient()
{
    if (kind != kindQuotient || childNodes.count() != 2)
        return false;
    const MExpression* top = childNodes.at(0);
    const MExpression* bottom = childNodes.at(1);
    if (top->kind != kindTerm || bottom->kind != kindTerm)
        return false;
    if (!top->term.isVariableFree(true, true) || !bottom->term.isVariableFree(true, true))
        return false;
    if (top->term.coefficient().kind() != MNumber::Decimal &&
        bottom->term.coefficient().kind() != MNumber::Decimal)
        return false;
    MTerm result;
    if (!divideConstantTerms(top->term, bottom->term, result))
        return false;
    if (result.coefficient().kind() == MNumber::Invalid) {
        clear();
        return true;
    }
    childNodes.deleteAll();
    kind = kindTerm;
    term = result;
    markChanged();
    return true;
}

bool MExpression::applyPowerIdentities()
{
    if (kind != kindPower || childNodes.count() != 2)
        return false;
    const MExpression* base = childNodes.at(0);
    const MExpression* exponent = childNodes.at(1);
    auto leafEquals = [](const MExpression* node, const MTerm& constant) {
        return node->kind == kindTerm && node->term.equals(constant);
    };
    const bool baseZero = leafEquals(base, MTerm::constZero());
    const bool exponentZero = leafEquals(exponent, MTerm::constZero());
    if (exponentZero && baseZero) {
        clear();
        return true;
    }
    if (exponentZero) {
        becomeConstant(constOne());
        return true;
    }
    if (baseZero) {
        // 0 to a negative power divides by zero.
        if (constantSign(exponent) < 0)
            clear();
        else
            becomeConstant(constZero());
        return true;
    }
    if (leafEquals(base, MTerm::constOne())) {
        becomeConstant(constOne());
        return true;
    }
    if (leafEquals(exponent, MTerm::constOne())) {
        replaceByChild(0);
        return true;
    }
    return false;
}

void MExpression::cleanUpPass()
{
    if (kind == kindInvalid)
        return;
    for (int i = 0; i < childNodes.count(); ++i)
        childNodes.at(i)->cleanUpPass();
    switch (kind) {
    case kindSum:
        mergeNested();
        combineSumTerms();
        combineSumTerms();
        dropZeros();
        unwrapSingleChild();
        break;
    case kindProduct:
        unwrapSingleChild();
        mergeNested();
        if (dropZeros())
            break;
        mergeTermFactors();
        multiplyMatrixFactors(modeSimplify);
        multiplyVectorByScalar(modeSimplify);
        dropUnitFactor();
        unwrapSingleChild();
        break;
    case kindQuotient:
        dropUnitFactor();
        dropZeros();
        foldDecimalQuotient();
        break;
    case kindPower:
        applyPowerIdentities();
        break;
    default:
        break;
    }
}

bool MExpression::mergeTermFactors()
{
    if (kind != kindProduct)
        return false;
    int first = -1;
    for (int i = 0; i + 1 < childNodes.count() && first < 0; ++i) {
        if (childNodes.at(i)->kind == kindTerm)
            first = i;
    }
    if (first < 0)
        return false;
    MExpression* target = childNodes.at(first);
    bool merged = false;
    // A power of letters (x^2) becomes letters of the term later on; a term
    // with letters written after it stays where it is, so that 3x^2*y keeps
    // its letters in the written order. Numbers always merge.
    bool lettersPassed = false;
    for (int j = first + 1; j < childNodes.count();) {
        MExpression* node = childNodes.at(j);
        if (node->kind != kindTerm) {
            lettersPassed = lettersPassed || isPowerOfLetters(*node);
            ++j;
            continue;
        }
        if (lettersPassed && node->term.hasVariable(false)) {
            ++j;
            continue;
        }
        target->term *= node->term;
        childNodes.deleteAt(j);
        merged = true;
    }
    if (merged) {
        target->markChanged();
        markChanged();
    }
    return merged;
}

bool MExpression::multiplyMatrixFactors(int mode)
{
    if (kind != kindProduct)
        return false;
    const int code = mode == modeFactor ? opFactor : opSimplify;
    bool changed = false;
    for (int i = 0; i + 1 < childNodes.count();) {
        MMatrix* left = plainMatrixOf(childNodes.at(i));
        MMatrix* right = plainMatrixOf(childNodes.at(i + 1));
        MMatrix result;
        if (!left || !right || !MMatrix::product(*left, *right, result)) {
            ++i;
            continue;
        }
        *left = std::move(result);
        left->applyOperation(code);
        childNodes.at(i)->markChanged();
        childNodes.deleteAt(i + 1);
        changed = true;
    }
    if (childNodes.count() == 2) {
        const int termIndex = childNodes.at(0)->kind == kindTerm ? 0 : 1;
        MExpression* scalar = childNodes.at(termIndex);
        MExpression* other = childNodes.at(1 - termIndex);
        MMatrix* scaled = plainMatrixOf(other);
        if (scalar->kind == kindTerm && scaled) {
            *scaled = MMatrix::scalarMultiple(*scalar, *scaled);
            scaled->applyOperation(code);
            other->markChanged();
            childNodes.deleteAt(termIndex);
            changed = true;
        }
    }
    if (changed)
        markChanged();
    return changed;
}

bool MExpression::multiplyVectorByScalar(int mode)
{
    if (kind != kindProduct || childNodes.count() != 2)
        return false;
    const int termIndex = childNodes.at(0)->kind == kindTerm ? 0 : 1;
    MExpression* scalar = childNodes.at(termIndex);
    MExpression* other = childNodes.at(1 - termIndex);
    MExpVectorBase* vector = other->vectorPayload();
    if (scalar->kind != kindTerm || !vector)
        return false;
    vector->timesExpression(*scalar);
    childNodes.deleteAt(termIndex);
    vector->components.applyOperation(mode == modeFactor ? opFactor : opSimplify);
    other->markChanged();
    markChanged();
    return true;
}
