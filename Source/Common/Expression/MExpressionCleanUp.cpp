// The structural clean-up pass (operation 610) and the steps it runs that are
// not plain tree edits: collecting like terms, folding decimal quotients, the
// power identities and the product folding of term, matrix and vector factors.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionCleanUp.h"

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

bool combineMatrixChildren(MExpression& node)
{
    bool changed = false;
    for (int i = 0; i < node.childNodes.count(); ++i) {
        MMatrix* first = plainMatrixOf(node.childNodes.at(i));
        if (!first)
            continue;
        for (int j = i + 1; j < node.childNodes.count();) {
            MMatrix* later = plainMatrixOf(node.childNodes.at(j));
            MMatrix total;
            if (!later || !MMatrix::sum(*first, *later, total)) {
                ++j;
                continue;
            }
            *first = std::move(total);
            first->applyOperation(MExpression::opSimplify);
            node.childNodes.at(i)->markChanged();
            node.childNodes.deleteAt(j);
            changed = true;
        }
    }
    return changed;
}

bool combineVectorChildren(MExpression& node)
{
    bool changed = false;
    for (int i = 0; i < node.childNodes.count(); ++i) {
        MExpVectorBase* first = node.childNodes.at(i)->vectorPayload();
        if (!first)
            continue;
        for (int j = i + 1; j < node.childNodes.count();) {
            MExpVectorBase* later = node.childNodes.at(j)->vectorPayload();
            if (!later || !first->addVector(*later)) {
                ++j;
                continue;
            }
            first->components.applyOperation(MExpression::opSimplify);
            node.childNodes.at(i)->markChanged();
            node.childNodes.deleteAt(j);
            changed = true;
        }
    }
    return changed;
}

bool combineLikeTermChildren(MExpression& node)
{
    bool changed = false;
    for (int i = 0; i < node.childNodes.count(); ++i) {
        MExpression* first = node.childNodes.at(i);
        if (!first || first->kind != MExpression::kindTerm)
            continue;
        for (int j = i + 1; j < node.childNodes.count(); ++j) {
            MExpression* later = node.childNodes.at(j);
            if (!later || later->kind != MExpression::kindTerm || !MTerm::isLike(first->term, later->term))
                continue;
            if (!MTerm::addLike(first->term, later->term))
                continue;
            first->markChanged();
            node.childNodes.detachAt(j);
            delete later;
            changed = true;
        }
    }
    if (changed)
        node.childNodes.compact();
    return changed;
}

bool combineSumTerms(MExpression& node)
{
    if (node.kind != MExpression::kindSum)
        return false;
    const bool matrices = combineMatrixChildren(node);
    const bool vectors = combineVectorChildren(node);
    const bool terms = combineLikeTermChildren(node);
    if (!matrices && !vectors && !terms)
        return false;
    node.markChanged();
    return true;
}

// Quotients of two exact numbers stay as they are. A quotient whose division
// is refused because the denominator holds a power of pi or e that the
// numerator lacks also stays: it still has its value.
bool foldDecimalQuotient(MExpression& node)
{
    if (node.kind != MExpression::kindQuotient || node.childNodes.count() != 2)
        return false;
    const MExpression* top = node.childNodes.at(0);
    const MExpression* bottom = node.childNodes.at(1);
    if (top->kind != MExpression::kindTerm || bottom->kind != MExpression::kindTerm)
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
        node.clear();
        return true;
    }
    node.childNodes.deleteAll();
    node.kind = MExpression::kindTerm;
    node.term = result;
    node.markChanged();
    return true;
}

bool applyPowerIdentities(MExpression& expression)
{
    if (expression.kind != MExpression::kindPower || expression.childNodes.count() != 2)
        return false;
    const MExpression* base = expression.childNodes.at(0);
    const MExpression* exponent = expression.childNodes.at(1);
    auto leafEquals = [](const MExpression* node, const MTerm& constant) {
        return node->kind == MExpression::kindTerm && node->term.equals(constant);
    };
    const bool baseZero = leafEquals(base, MTerm::constZero());
    const bool exponentZero = leafEquals(exponent, MTerm::constZero());
    if (exponentZero && baseZero) {
        expression.clear();
        return true;
    }
    if (exponentZero) {
        expression.becomeConstant(MExpression::constOne());
        return true;
    }
    if (baseZero) {
        // 0 to a negative power divides by zero.
        if (constantSign(exponent) < 0)
            expression.clear();
        else
            expression.becomeConstant(MExpression::constZero());
        return true;
    }
    if (leafEquals(base, MTerm::constOne())) {
        expression.becomeConstant(MExpression::constOne());
        return true;
    }
    if (leafEquals(exponent, MTerm::constOne())) {
        expression.replaceByChild(0);
        return true;
    }
    return false;
}

void cleanUpPass(MExpression& node)
{
    if (node.kind == MExpression::kindInvalid)
        return;
    for (int i = 0; i < node.childNodes.count(); ++i)
        cleanUpPass(*node.childNodes.at(i));
    switch (node.kind) {
    case MExpression::kindSum:
        mergeNested(node);
        combineSumTerms(node);
        combineSumTerms(node);
        dropZeros(node);
        unwrapSingleChild(node);
        break;
    case MExpression::kindProduct:
        unwrapSingleChild(node);
        mergeNested(node);
        if (dropZeros(node))
            break;
        mergeTermFactors(node);
        multiplyMatrixFactors(node, MExpression::modeSimplify);
        multiplyVectorByScalar(node, MExpression::modeSimplify);
        dropUnitFactor(node);
        unwrapSingleChild(node);
        break;
    case MExpression::kindQuotient:
        dropUnitFactor(node);
        dropZeros(node);
        foldDecimalQuotient(node);
        break;
    case MExpression::kindPower:
        applyPowerIdentities(node);
        break;
    default:
        break;
    }
}

bool mergeTermFactors(MExpression& expression)
{
    if (expression.kind != MExpression::kindProduct)
        return false;
    int first = -1;
    for (int i = 0; i + 1 < expression.childNodes.count() && first < 0; ++i) {
        if (expression.childNodes.at(i)->kind == MExpression::kindTerm)
            first = i;
    }
    if (first < 0)
        return false;
    MExpression* target = expression.childNodes.at(first);
    bool merged = false;
    // A power of letters (x^2) becomes letters of the term later on; a term
    // with letters written after it stays where it is, so that 3x^2*y keeps
    // its letters in the written order. Numbers always merge.
    bool lettersPassed = false;
    for (int j = first + 1; j < expression.childNodes.count();) {
        MExpression* node = expression.childNodes.at(j);
        if (node->kind != MExpression::kindTerm) {
            lettersPassed = lettersPassed || isPowerOfLetters(*node);
            ++j;
            continue;
        }
        if (lettersPassed && node->term.hasVariable(false)) {
            ++j;
            continue;
        }
        target->term *= node->term;
        expression.childNodes.deleteAt(j);
        merged = true;
    }
    if (merged) {
        target->markChanged();
        expression.markChanged();
    }
    return merged;
}

bool multiplyMatrixFactors(MExpression& node, int mode)
{
    if (node.kind != MExpression::kindProduct)
        return false;
    const int code = mode == MExpression::modeFactor ? MExpression::opFactor : MExpression::opSimplify;
    bool changed = false;
    for (int i = 0; i + 1 < node.childNodes.count();) {
        MMatrix* left = plainMatrixOf(node.childNodes.at(i));
        MMatrix* right = plainMatrixOf(node.childNodes.at(i + 1));
        MMatrix result;
        if (!left || !right || !MMatrix::product(*left, *right, result)) {
            ++i;
            continue;
        }
        *left = std::move(result);
        left->applyOperation(code);
        node.childNodes.at(i)->markChanged();
        node.childNodes.deleteAt(i + 1);
        changed = true;
    }
    if (node.childNodes.count() == 2) {
        const int termIndex = node.childNodes.at(0)->kind == MExpression::kindTerm ? 0 : 1;
        MExpression* scalar = node.childNodes.at(termIndex);
        MExpression* other = node.childNodes.at(1 - termIndex);
        MMatrix* scaled = plainMatrixOf(other);
        if (scalar->kind == MExpression::kindTerm && scaled) {
            *scaled = MMatrix::scalarMultiple(*scalar, *scaled);
            scaled->applyOperation(code);
            other->markChanged();
            node.childNodes.deleteAt(termIndex);
            changed = true;
        }
    }
    if (changed)
        node.markChanged();
    return changed;
}

bool multiplyVectorByScalar(MExpression& node, int mode)
{
    if (node.kind != MExpression::kindProduct || node.childNodes.count() != 2)
        return false;
    const int termIndex = node.childNodes.at(0)->kind == MExpression::kindTerm ? 0 : 1;
    MExpression* scalar = node.childNodes.at(termIndex);
    MExpression* other = node.childNodes.at(1 - termIndex);
    MExpVectorBase* vector = other->vectorPayload();
    if (scalar->kind != MExpression::kindTerm || !vector)
        return false;
    vector->timesExpression(*scalar);
    node.childNodes.deleteAt(termIndex);
    vector->components.applyOperation(mode == MExpression::modeFactor ? MExpression::opFactor
                                                                      : MExpression::opSimplify);
    other->markChanged();
    node.markChanged();
    return true;
}
