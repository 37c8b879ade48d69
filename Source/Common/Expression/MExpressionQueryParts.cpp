// Read-only questions about the parts of a tree: its variables, its largest
// number, its payloads, substitution with a usability check, and the
// single-line and math-text writability tests of the writers.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"

#include <algorithm>

#include "Common/ObjectModel/MNotation.h"
#include "Common/Expression/MExpressionSimplifySupport.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MVariableList.h"
#include "Common/Expression/MNodePayload.h"
#include "Common/Expression/MMatrix.h"

namespace {

using K = MExpression::Kind;

template <class Visit> void forEachTermLeaf(const MExpression& node, const Visit& visit)
{
    if (node.kind == K::kindTerm) {
        if (node.term.isNormalised()) {
            visit(node.term);
            return;
        }
        simplifying::TermScratch scratch;
        visit(simplifying::normalForm(node.term, scratch));
        return;
    }
    for (int i = 0; i < node.childCount(); ++i) {
        if (const MExpression* c = node.child(i))
            forEachTermLeaf(*c, visit);
    }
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

std::vector<MVariableFactor> collectedFactors(const MExpression& node, bool skipE, bool skipPi, bool skipZero)
{
    MVariableList variables;
    collectVariables(node, variables);
    return variables.factorArray(skipE, skipPi, skipZero);
}

// Outcome of the largest-number search of one node: a part without a number
// fails the whole search; a node with nothing below it has no value to give.
enum class Largest { failed, none, found };

bool payloadLargest(const MExpression& node, double* out)
{
    const MNodePayload* payload = node.heldPayload();
    return payload && payload->largestValue(out);
}

Largest largestOf(const MExpression& node, double& out)
{
    if (node.isTermLeaf()) {
        simplifying::TermScratch scratch;
        out = simplifying::normalForm(node.term, scratch).largestNumber();
        return Largest::found;
    }
    if (MExpression::isPayloadKind(node.kind))
        return payloadLargest(node, &out) ? Largest::found : Largest::failed;
    bool found = false;
    for (int i = 0; i < node.childCount(); ++i) {
        const MExpression* c = node.child(i);
        double v = 0.0;
        const Largest result = c ? largestOf(*c, v) : Largest::failed;
        if (result == Largest::failed)
            return Largest::failed;
        if (result == Largest::found && (!found || v > out)) {
            out = v;
            found = true;
        }
    }
    return found ? Largest::found : Largest::none;
}

bool hasBigOperatorChild(const MExpression& node)
{
    return hasChildOfKind(node, K::kindIntegral) || hasChildOfKind(node, K::kindSummation);
}

bool isStackedFraction(const MExpression& node)
{
    if (node.divisionStyle == MExpression::styleFractionBar)
        return true;
    if (node.divisionStyle != MExpression::styleFractionBarForPlainTerms)
        return false;
    const MExpression* a = node.child(0);
    const MExpression* b = node.child(1);
    return a && b && a->isTermLeaf() && b->isTermLeaf() && a->term.coefficient().kind() != MNumber::Mixed &&
           b->term.coefficient().kind() != MNumber::Mixed;
}

// The constructs AsciiMath cannot carry: doubled floor brackets, and an
// integral or summation where the notation has no room for one.
bool blocksAsciiMath(const MExpression& node)
{
    const MNotation& notation = currentNotation();
    switch (node.kind) {
    case K::kindGreatestInteger:
        return notation.greatIntStyle == 2;
    case K::kindQuotient:
        return isStackedFraction(node) && hasBigOperatorChild(node);
    case K::kindPower: {
        const MExpression* exponent = node.child(1);
        return exponent && (containsKindInChildren(*exponent, K::kindIntegral) ||
                            containsKindInChildren(*exponent, K::kindSummation));
    }
    case K::kindPermutations:
    case K::kindCombinations:
        return notation.combinatoricsStyle == 0 && hasBigOperatorChild(node);
    default:
        return false;
    }
}

} // namespace

void collectVariables(const MExpression& node, MVariableList& out)
{
    forEachTermLeaf(node, [&out](const MTerm& t) {
        if (!t.coefficient().isZero())
            out.unite(t.variables);
    });
}

int variableCount(const MExpression& node, bool notE, bool notPi)
{
    MVariableList variables;
    collectVariables(node, variables);
    return variables.count(notE, notPi);
}

char soleVariable(const MExpression& node)
{
    const std::vector<MVariableFactor> factors = collectedFactors(node, true, true, true);
    return factors.size() == 1 ? factors[0].letter : 0;
}

char variableOrDefault(const MExpression& node, char defaultLetter)
{
    const std::vector<MVariableFactor> factors = collectedFactors(node, true, true, true);
    if (factors.empty())
        return defaultLetter;
    return factors.size() == 1 ? factors[0].letter : 0;
}

bool soleVariableFactor(const MExpression& node, MVariableFactor& out, bool skipE, bool skipPi, bool skipZero)
{
    std::vector<MVariableFactor> factors = collectedFactors(node, skipE, skipPi, skipZero);
    if (factors.size() != 1)
        return false;
    out = std::move(factors[0]);
    out.exponent = 1;
    return true;
}

CString variableLettersText(const MExpression& node, bool notE)
{
    MVariableList variables;
    collectVariables(node, variables);
    return variables.letters(notE, true);
}

MTerm variablePartTerm(const MExpression& node, bool notE, bool notPi)
{
    MTerm result(1);
    forEachTermLeaf(node, [&result, notE, notPi](const MTerm& t) {
        if (!t.coefficient().isZero())
            result *= t.variablePart(notE, notPi);
    });
    return result;
}

void variableLetters(const MExpression& node, int* count, char* letters, bool notE, bool notPi, int capacity)
{
    const CString text = variablePartTerm(node, notE, notPi).letters();
    const int n = letters ? std::min(text.getLength(), std::max(capacity, 0)) : 0;
    for (int i = 0; i < n; ++i)
        letters[i] = text.getAt(i);
    if (letters && n < capacity)
        letters[n] = 0;
    if (count)
        *count = n;
}

int countTermsWithPlainLetter(const MExpression& node, char letter)
{
    int n = 0;
    forEachTermLeaf(node, [&n, letter](const MTerm& t) {
        if (t.containsPlainLetter(letter))
            ++n;
    });
    return n;
}

bool largestNumber(const MExpression& node, double* out)
{
    double v = 0.0;
    const Largest result = largestOf(node, v);
    if (result == Largest::found && out)
        *out = v;
    return result != Largest::failed;
}

bool largestNumberExceeds(const MExpression& node, double limit)
{
    double v = 0.0;
    return largestOf(node, v) == Largest::found && v > limit;
}

int firstNonTermGrandchildKind(const MExpression& node)
{
    for (int i = 0; i < node.childCount(); ++i) {
        const MExpression* c = node.child(i);
        if (!c || c->isTermLeaf())
            continue;
        for (int j = 0; j < c->childCount(); ++j) {
            const MExpression* g = c->child(j);
            if (g && !g->isTermLeaf())
                return g->kind;
        }
        return c->childCount() == 0 ? 0 : MExpression::kindTerm;
    }
    return 0;
}

bool getMatrix(const MExpression& node, MMatrix* out)
{
    const MMatrix* held = node.kind == MExpression::kindMatrix ? node.matrix() : nullptr;
    if (!held || !out)
        return false;
    *out = *held;
    return true;
}

QList<const MPrintable*> MExpression::payloadChildren() const
{
    if (kind == kindTerm)
        return term.children();
    if (!isPayloadKind(kind))
        return {};
    const MPrintable* payload = heldPayload();
    return payload ? payload->children() : QList<const MPrintable*>();
}

bool substituteAndCheck(const MExpression& node, const MExpression& pattern, const MExpression& replacement,
                        MExpression& out)
{
    MExpression result(node);
    replaceSubexpression(result, pattern, replacement);
    out = result;
    apply(result, MExpression::opSimplify);
    if (result.kind == MExpression::kindInvalid)
        return false;
    if (result.kind == MExpression::kindTerm)
        return true;
    if (MExpression::isPayloadKind(result.kind))
        return isWellFormed(result);
    return everyChild(result, [](const MExpression& c) { return isWellFormed(c); });
}

bool isSingleLine(const MExpression& node)
{
    const auto singleLine = [](const MExpression& c) { return isSingleLine(c); };
    switch (node.kind) {
    case MExpression::kindSum:
    case MExpression::kindProduct:
    case MExpression::kindLogarithm:
    case MExpression::kindSine:
    case MExpression::kindCosine:
    case MExpression::kindTangent:
    case MExpression::kindSecant:
    case MExpression::kindCosecant:
    case MExpression::kindCotangent:
    case MExpression::kindComposition:
    case MExpression::kindGreatestInteger:
    case MExpression::kindFactorial:
    case MExpression::kindPermutations:
    case MExpression::kindCombinations:
        return everyChild(node, singleLine);
    case MExpression::kindQuotient:
        return node.divisionStyle == MExpression::styleDivisionSign && everyChild(node, singleLine);
    case MExpression::kindTerm:
        return node.term.isFlat();
    default:
        if (const MNodePayload* payload = node.heldPayload())
            return payload->isSingleLine();
        return false;
    }
}

bool MExpression::canWriteMath(int notation) const
{
    if (kind == kindInvalid)
        return false;
    if (kind == kindTerm)
        return term.canWriteMath(notation);
    if (isPayloadKind(kind)) {
        const MPrintable* payload = heldPayload();
        return payload && payload->canWriteMath(notation);
    }
    if (notation == 1 && blocksAsciiMath(*this))
        return false;
    return everyChild(*this, [notation](const MExpression& c) { return c.canWriteMath(notation); });
}
