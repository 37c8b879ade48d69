// Whole-tree conversions between radicals and rational exponents.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionPowers.h"
#include "Common/Expression/MExpressionQuery.h"

#include "Common/Expression/MExpressionRuleSupport.h"

using namespace rules;

namespace {

bool isKindWithTwo(const MExpression* node, int kind)
{
    return node && node->kind == kind && node->childCount() == 2;
}

// 1/n for a copy of the index n.
MExpression* reciprocalOf(const MExpression& index)
{
    return makeQuotient(new MExpression(1), new MExpression(index));
}

} // namespace

bool exponentsToRadicals(MExpression& node)
{
    if (node.kind == MExpression::kindInvalid)
        return false;
    bool changed = false;
    for (int i = 0; i < node.childNodes.count(); ++i)
        changed = exponentsToRadicals(*node.child(i)) || changed;
    if (!isKindWithTwo(&node, MExpression::kindPower) ||
        !isKindWithTwo(node.child(1), MExpression::kindQuotient))
        return changed;
    // base^(p/q) becomes root(q, base^p), or root(q, base) when p is 1.
    MExpression* exponent = detachChild(node, 1);
    MExpression* base = detachChild(node, 0);
    MExpression* q = detachChild(*exponent, 1);
    MExpression* p = detachChild(*exponent, 0);
    delete exponent;
    MExpression* radicand = base;
    if (isConstantValue(*p, 1))
        delete p;
    else
        radicand = makePower(base, p);
    node.kind = MExpression::kindRoot;
    node.childNodes.append(q);
    node.childNodes.append(radicand);
    node.markChanged();
    return true;
}

bool rootsToPowers(MExpression& node)
{
    if (node.kind == MExpression::kindInvalid)
        return false;
    bool changed = false;
    if (isKindWithTwo(&node, MExpression::kindRoot)) {
        // root(n, x) becomes x^(1/n).
        MExpression* index = detachChild(node, 0);
        MExpression* radicand = detachChild(node, 0);
        node.kind = MExpression::kindPower;
        node.childNodes.append(radicand);
        node.childNodes.append(makeQuotient(new MExpression(1), index));
        node.markChanged();
        changed = true;
    }
    for (int i = 0; i < node.childNodes.count(); ++i)
        changed = rootsToPowers(*node.child(i)) || changed;
    return changed;
}

bool radicalsToExponents(MExpression& node, int code, MSimplifyOptions* options, bool onlyWithVariables)
{
    if (node.kind == MExpression::kindInvalid)
        return false;
    bool changed = false;
    if (node.kind == MExpression::kindRoot && (!onlyWithVariables || containsVariable(node, true)))
        changed = radicalToExponent(node, code, options);
    for (int i = 0; i < node.childNodes.count(); ++i)
        changed = radicalsToExponents(*node.child(i), code, options, onlyWithVariables) || changed;
    return changed;
}

bool radicalToExponent(MExpression& node, int code, MSimplifyOptions* options)
{
    if (!isKindWithTwo(&node, MExpression::kindRoot))
        return false;
    MExpression* index = detachChild(node, 0);
    MExpression* radicand = detachChild(node, 0);
    MExpression* base = nullptr;
    MExpression* exponent = nullptr;
    MExpression k;
    if (isKindWithTwo(radicand, MExpression::kindPower)) {
        // root(n, b^e) becomes b^(e·(1/n)).
        exponent = detachChild(*radicand, 1);
        base = detachChild(*radicand, 0);
        delete radicand;
        multiplyInto(*exponent, reciprocalOf(*index));
    } else if (radicand->kind == MExpression::kindTerm && radicand->term.coefficient().isInteger(1) &&
               radicand->term.takeExponent(k)) {
        // root(n, x^k) becomes x^(k/n).
        mark(*radicand);
        base = radicand;
        exponent = makeQuotient(new MExpression(std::move(k)), new MExpression(*index));
    } else {
        base = radicand;
        exponent = reciprocalOf(*index);
    }
    delete index;
    apply(*exponent, code, options);
    node.kind = MExpression::kindPower;
    node.childNodes.append(base);
    node.childNodes.append(exponent);
    node.markChanged();
    return true;
}
