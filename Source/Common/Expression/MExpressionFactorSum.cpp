// Factoring a sum: the sequence that the simplify-and-factor pass runs on a
// sum (tidying, one common denominator, integer-polynomial factoring, the
// common factor, then the textbook patterns), and the polynomial-to-tree
// conversion it writes its factors with.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionCleanUp.h"
#include "Common/Expression/MExpressionFactor.h"
#include "Common/Expression/MExpressionFactorList.h"
#include "Common/Expression/MExpressionPowers.h"
#include "Common/Expression/MExpressionProducts.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"

#include "Common/Expression/MExpressionRuleSupport.h"
#include "Common/Expression/MExpressionSimplifySupport.h"
#include "Common/Expression/MIntegerPolynomial.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MSimplifyOptions.h"
#include "Common/Expression/MVariableList.h"
#include "Common/ObjectModel/CObList.h"

using namespace rules;

namespace {

MExpression* polynomialTerm(int32_t coefficient, int power, char letter)
{
    MTerm t{MNumber(coefficient, false)};
    if (power > 0)
        t = MTerm(MNumber(coefficient, false), MVariableFactor(letter, power));
    auto* leaf = new MExpression(t);
    leaf->simplifyState = MExpression::stateSimplest;
    return leaf;
}

void tidySum(MExpression& node)
{
    mergeNested(node);
    combineSumTerms(node);
    combineLikeFunctionSummands(node);
    combineSumTerms(node);
    dropZeros(node);
}

// The terms of a one-variable sum of term leaves in non-decreasing degree.
bool isAscending(const MExpression& node)
{
    if (node.kind != MExpression::kindSum)
        return false;
    int previous = -1;
    for (int i = 0; i < node.childCount(); ++i) {
        const MExpression* c = node.child(i);
        if (!c->isTermLeaf())
            return false;
        MTerm t(c->term);
        t.normalise();
        if (!t.coefficient().isReal() || t.coefficient().kind() != MNumber::Integer)
            return false;
        const int d = t.degree(false);
        if (d < previous)
            return false;
        previous = d;
    }
    return true;
}

} // namespace

MExpression::MExpression(const MIntegerPolynomial& polynomial, char letter, bool ascending) : MExpression()
{
    const int degree = polynomial.degree();
    const int nonZero = polynomial.nonZeroCount();
    if (!polynomial.isValid() || nonZero == 0)
        return;
    if (nonZero == 1) {
        for (int p = 0; p <= degree; ++p) {
            if (polynomial.coefficient(p) != 0) {
                std::unique_ptr<MExpression> leaf(polynomialTerm(polynomial.coefficient(p), p, letter));
                takeOver(leaf.get());
            }
        }
        simplifyState = stateSimplest;
        return;
    }
    kind = kindSum;
    childNodes.reserve(nonZero);
    for (int k = 0; k <= degree; ++k) {
        const int p = ascending ? k : degree - k;
        if (polynomial.coefficient(p) != 0)
            childNodes.append(polynomialTerm(polynomial.coefficient(p), p, letter));
    }
    simplifyState = stateSimplest;
}

int factorSum(MExpression& node, MSimplifyOptions* options)
{
    tidySum(node);
    simplifying::collapse(node);
    sumToQuotient(node, MExpression::modeFactor, options);
    if (factorAsIntegerPolynomial(node, MIntegerPolynomial::factoringBound, options))
        return 1;
    factorOutCommonFactor(node, options);
    double largest = 0.0;
    if (node.kind != MExpression::kindSum || !largestNumber(node, &largest) ||
        largest >= MIntegerPolynomial::factoringBound)
        return 1;
    const int d = degree(node);
    if (d > 1) {
        factorTwoSquares(node, options);
        factorQuadraticForm(node, options);
        factorCubicForm(node, options);
        factorByRationalRoots(node, d, options);
    }
    factorByGrouping(node);
    return 1;
}

int sumToQuotient(MExpression& node, int mode, MSimplifyOptions* options)
{
    if (node.kind != MExpression::kindSum || !hasChildOfKind(node, MExpression::kindQuotient))
        return 0;
    // Each addition takes a quotient child away, so the loop ends.
    while (node.kind == MExpression::kindSum && addFirstTwoQuotients(node, options)) {
    }
    if (node.kind != MExpression::kindSum) {
        node.markChanged();
        tidyByMode(node, mode, options);
        return 1;
    }
    for (int i = 0; i < node.childNodes.count(); ++i) {
        if (node.child(i)->kind != MExpression::kindQuotient || node.child(i)->childCount() != 2)
            continue;
        // ((rest · d) + n) / d.
        MExpression* q = detachChild(node, i);
        simplifying::collapse(node);
        MExpression* n = detachChild(*q, 0);
        MExpression* d = detachChild(*q, 0);
        delete q;
        auto* rest = new MExpression();
        rest->takeOver(&node);
        mark(*rest);
        multiplyInto(*rest, new MExpression(*d));
        MExpression* top = makeSum(rest, n);
        node.childNodes.deleteAll();
        node.kind = MExpression::kindQuotient;
        node.childNodes.append(top);
        node.childNodes.append(d);
        node.markChanged();
        tidyByMode(node, mode, options);
        tidySum(node);
        break;
    }
    return 1;
}

bool factorAsIntegerPolynomial(MExpression& node, int bound, MSimplifyOptions* options)
{
    if (containsFunction(node) || containsImaginary(node) || !hasConstantDenominatorsAndExponents(node))
        return false;
    MIntegerPolynomial p(node, 2);
    if (!p.isValid())
        return false;
    // The factors are written in the one variable of the sum; a subscripted
    // variable could not be written back, so such sums are not converted.
    MVariableList variables;
    collectVariables(node, variables);
    char letter = 'x';
    if (variables.length() > 0) {
        if (variables.at(0).hasSubscript())
            return false;
        letter = variables.at(0).letter;
    }
    CPtrList factors;
    p.factor(factors, bound, options ? options->factorisationFlag != 0 : true);
    if (factors.isEmpty())
        return true;
    const bool ascending = isAscending(node);
    // The rest is a factor too unless it is the constant 1; a rest of -1 must
    // not be dropped, or the product would change sign.
    if (p.degree() > 0 || p.coefficient(0) != 1)
        factors.addTail(new MIntegerPolynomial(p));
    normaliseFactorSigns(factors, ascending);
    MExpressionArray list;
    ListPosition position = factors.getHeadPosition();
    while (position) {
        const auto* f = static_cast<const MIntegerPolynomial*>(factors.getNext(position));
        list.append(new MExpression(*f, letter, ascending));
    }
    MIntegerPolynomial::deleteFactors(factors);
    std::unique_ptr<MExpression> product(list.toProduct());
    node.takeOver(product.get());
    node.markChanged();
    return true;
}

int factorOutCommonFactor(MExpression& node, MSimplifyOptions* options)
{
    if (node.kind != MExpression::kindSum || node.childNodes.isEmpty())
        return 0;
    for (int i = 0; i < node.childNodes.count(); ++i) {
        if (node.child(i)->isTermLeaf() && node.child(i)->term.isConstant(1))
            return 0;
    }
    MExpression g(*node.child(0));
    for (int i = 1; i < node.childNodes.count(); ++i) {
        g = greatestCommonFactor(g, *node.child(i));
        if (!g.isValid() || (g.isTermLeaf() && (g.term.isConstant(1) || g.term.coefficient().isZero())))
            return 0;
    }
    for (int i = 0; i < node.childNodes.count(); ++i) {
        MExpression* q = makeQuotient(node.child(i), new MExpression(g));
        node.childNodes.replaceAt(i, q);
        cancelTermFactorsInQuotient(*q);
        cancelQuotientFactors(*q, MExpression::opSimplify, 1, options);
        cancelCommonFactorsInQuotient(*q, options);
        cancelTermFactorsInQuotient(*q);
        while (dropUnitFactor(*q)) {
        }
    }
    auto* sum = new MExpression();
    sum->takeOver(&node);
    mark(*sum);
    node.childNodes.deleteAll();
    node.kind = MExpression::kindProduct;
    node.childNodes.append(new MExpression(std::move(g)));
    node.childNodes.append(sum);
    node.markChanged();
    cleanUpPass(node);
    simplifyAndFactor(node, options);
    return 1;
}
