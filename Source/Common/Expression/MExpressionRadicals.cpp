// Whole-tree conversions between radicals and rational exponents.

#include "Common/Expression/MExpression.h"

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

bool MExpression::exponentsToRadicals()
{
    if (kind == kindInvalid)
        return false;
    bool changed = false;
    for (int i = 0; i < childNodes.count(); ++i)
        changed = child(i)->exponentsToRadicals() || changed;
    if (!isKindWithTwo(this, kindPower) || !isKindWithTwo(child(1), kindQuotient))
        return changed;
    // base^(p/q) becomes root(q, base^p), or root(q, base) when p is 1.
    MExpression* exponent = detachChild(*this, 1);
    MExpression* base = detachChild(*this, 0);
    MExpression* q = detachChild(*exponent, 1);
    MExpression* p = detachChild(*exponent, 0);
    delete exponent;
    MExpression* radicand = base;
    if (p->isConstantValue(1))
        delete p;
    else
        radicand = makePower(base, p);
    kind = kindRoot;
    childNodes.append(q);
    childNodes.append(radicand);
    markChanged();
    return true;
}

bool MExpression::rootsToPowers()
{
    if (kind == kindInvalid)
        return false;
    bool changed = false;
    if (isKindWithTwo(this, kindRoot)) {
        // root(n, x) becomes x^(1/n).
        MExpression* index = detachChild(*this, 0);
        MExpression* radicand = detachChild(*this, 0);
        kind = kindPower;
        childNodes.append(radicand);
        childNodes.append(makeQuotient(new MExpression(1), index));
        markChanged();
        changed = true;
    }
    for (int i = 0; i < childNodes.count(); ++i)
        changed = child(i)->rootsToPowers() || changed;
    return changed;
}

bool MExpression::radicalsToExponents(int code, MSimplifyOptions* options, bool onlyWithVariables)
{
    if (kind == kindInvalid)
        return false;
    bool changed = false;
    if (kind == kindRoot && (!onlyWithVariables || containsVariable(true)))
        changed = radicalToExponent(code, options);
    for (int i = 0; i < childNodes.count(); ++i)
        changed = child(i)->radicalsToExponents(code, options, onlyWithVariables) || changed;
    return changed;
}

bool MExpression::radicalToExponent(int code, MSimplifyOptions* options)
{
    if (!isKindWithTwo(this, kindRoot))
        return false;
    MExpression* index = detachChild(*this, 0);
    MExpression* radicand = detachChild(*this, 0);
    MExpression* base = nullptr;
    MExpression* exponent = nullptr;
    MExpression k;
    if (isKindWithTwo(radicand, kindPower)) {
        // root(n, b^e) becomes b^(e·(1/n)).
        exponent = detachChild(*radicand, 1);
        base = detachChild(*radicand, 0);
        delete radicand;
        multiplyInto(*exponent, reciprocalOf(*index));
    } else if (radicand->kind == kindTerm && radicand->term.coefficient().isInteger(1) &&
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
    exponent->applyOperation(code, options);
    kind = kindPower;
    childNodes.append(base);
    childNodes.append(exponent);
    markChanged();
    return true;
}
