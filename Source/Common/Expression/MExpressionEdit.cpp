// In-place tree edits: emptying and refilling nodes, taking over the content of
// another node, flattening nested sums and products, and the structural
// clean-up pass (operation 610) with its steps.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionCleanUp.h"

#include "Common/Expression/MNumber.h"
#include "Common/Expression/MVariableList.h"
#include "Common/Expression/MNodePayload.h"

namespace {

bool isConstantLeaf(const MExpression* node, int value)
{
    return node && node->kind == MExpression::kindTerm && node->term.isConstant(value);
}

} // namespace

void MExpression::clear()
{
    childNodes.deleteAll();
    kind = kindInvalid;
    simplifyState = stateMaySimplify;
    layoutValid = 0;
}

void MExpression::copyInto(MExpression* destination) const
{
    if (!destination || destination == this)
        return;
    destination->kind = kind;
    if (kind == kindTerm)
        destination->term = term;
    // A payload of the same class in the destination is assigned into; the
    // destination keeps its payload when this node has none.
    if (const MNodePayload* payload = heldPayload()) {
        MNodePayload* existing = destination->m_payload.get();
        if (existing && existing->nodeKind() == payload->nodeKind())
            existing->assignPayload(*payload);
        else
            destination->m_payload = payload->clone();
    }
    destination->simplifyState = simplifyState;
    destination->layoutValid = layoutValid;
    destination->layoutExtent = layoutExtent;
    destination->divisionStyle = divisionStyle;
    destination->multiplicationSign = multiplicationSign;
    destination->negativeStyle = negativeStyle;
    destination->imaginaryStyle = imaginaryStyle;
    destination->angleUnit = angleUnit;
    destination->childNodes.reserve(destination->childNodes.count() + childNodes.count());
    for (int i = 0; i < childNodes.count(); ++i)
        destination->childNodes.append(new MExpression(*childNodes.at(i)));
}

void MExpression::takeOver(MExpression* source)
{
    if (!source || source == this)
        return;
    // A source that is still one of the children must survive as the shell the
    // caller deletes; its own children are taken before anything is deleted.
    childNodes.remove(source);
    MExpressionArray taken(std::move(source->childNodes));
    childNodes.deleteAll();
    kind = source->kind;
    if (kind == kindTerm)
        term = source->term;
    if (isPayloadKind(kind))
        m_payload = source->heldPayload() ? std::move(source->m_payload) : nullptr;
    simplifyState = source->simplifyState;
    layoutValid = source->layoutValid;
    layoutExtent = source->layoutExtent;
    divisionStyle = source->divisionStyle;
    multiplicationSign = source->multiplicationSign;
    negativeStyle = source->negativeStyle;
    imaginaryStyle = source->imaginaryStyle;
    angleUnit = source->angleUnit;
    childNodes = std::move(taken);
}

void MExpression::replaceByChild(int index)
{
    MExpression* node = childNodes.at(index);
    if (!node)
        return;
    childNodes.removeAt(index);
    takeOver(node);
    delete node;
}

bool MExpression::setKind(int newKind)
{
    if (kind == newKind)
        return false;
    kind = newKind;
    markChanged();
    return true;
}

bool MExpression::childrenEqual(const MExpression& other) const
{
    if (childNodes.count() != other.childNodes.count())
        return false;
    for (int i = 0; i < childNodes.count(); ++i) {
        if (*childNodes.at(i) != *other.childNodes.at(i))
            return false;
    }
    return true;
}

void MExpression::becomeConstant(const MExpression& constant)
{
    MExpression fresh(constant);
    takeOver(&fresh);
}

void flatten(MExpression& node)
{
    if (node.kind == MExpression::kindInvalid)
        return;
    for (int i = 0; i < node.childNodes.count(); ++i)
        flatten(*node.childNodes.at(i));
    if (node.kind == MExpression::kindSum || node.kind == MExpression::kindProduct) {
        mergeNested(node);
        if (node.childNodes.count() == 1)
            node.replaceByChild(0);
    }
}

bool mergeNested(MExpression& expression)
{
    if (expression.kind != MExpression::kindSum && expression.kind != MExpression::kindProduct &&
        expression.kind != MExpression::kindComposition)
        return false;
    bool nested = false;
    for (int i = 0; i < expression.childNodes.count() && !nested; ++i)
        nested = expression.childNodes.at(i)->kind == expression.kind;
    if (!nested)
        return false;
    expression.markChanged();
    // Matrix products keep their grouping: only the first child of the walk
    // that holds a matrix may be spliced.
    bool matrixSeen = false;
    bool spliced = false;
    int i = 0;
    while (i < expression.childNodes.count()) {
        MExpression* node = expression.childNodes.at(i);
        const bool holdsMatrix =
            expression.kind == MExpression::kindProduct && node->containsKind(MExpression::kindMatrix);
        const bool splice = node->kind == expression.kind && !(holdsMatrix && matrixSeen);
        matrixSeen = matrixSeen || holdsMatrix;
        if (!splice) {
            ++i;
            continue;
        }
        const int inserted = node->childNodes.count();
        expression.childNodes.spliceAt(i);
        node->childNodes.clear();
        delete node;
        i += inserted;
        spliced = true;
    }
    return spliced;
}

bool unwrapSingleChild(MExpression& node)
{
    if ((node.kind != MExpression::kindSum && node.kind != MExpression::kindProduct) ||
        node.childNodes.count() != 1)
        return false;
    node.replaceByChild(0);
    return true;
}

// Finds the last child, scanning from the right, that is the constant value.
bool MExpression::hasTermChildEqualTo(int value, int* lastIndex) const
{
    for (int i = childNodes.count() - 1; i >= 0; --i) {
        if (isConstantLeaf(childNodes.at(i), value)) {
            *lastIndex = i;
            return true;
        }
    }
    return false;
}

bool dropZeros(MExpression& node)
{
    int index = -1;
    if (node.childNodes.count() < 2 || !node.hasTermChildEqualTo(0, &index))
        return false;
    if (node.kind == MExpression::kindSum) {
        node.childNodes.deleteAt(index);
        node.markChanged();
        return true;
    }
    if (node.kind == MExpression::kindQuotient && index == 1) {
        node.clear();
        return true;
    }
    if (node.containsKind(MExpression::kindMatrix))
        return false;
    if (node.kind == MExpression::kindProduct || (node.kind == MExpression::kindQuotient && index == 0)) {
        node.becomeConstant(MExpression::constZero());
        return true;
    }
    return false;
}

bool dropUnitFactor(MExpression& node)
{
    int index = -1;
    if (!node.hasTermChildEqualTo(1, &index))
        return false;
    if (node.kind == MExpression::kindProduct && node.childNodes.count() >= 2) {
        node.childNodes.deleteAt(index);
        node.markChanged();
        return true;
    }
    if (node.kind == MExpression::kindQuotient && index == 1 && node.childNodes.count() == 2) {
        node.childNodes.deleteAt(1);
        node.replaceByChild(0);
        return true;
    }
    return false;
}
