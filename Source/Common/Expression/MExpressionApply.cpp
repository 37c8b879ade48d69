// The entry point of the numbered operations, and the small whole-tree passes
// that it runs around them.

#include "Common/Expression/MExpression.h"

#include "Common/Expression/MNumber.h"

void MExpression::apply(int code, MSimplifyOptions* options)
{
    applyOperation(code, options);
}

// Only the pipelines of 605 (opNormalise) and 610 (opCleanUp) are in place;
// every other code expands fraction coefficients and restores the angle unit,
// which is all that an unnamed code does.
// The options record is read by the simplifying pipelines only.
void MExpression::applyOperation(int code, [[maybe_unused]] MSimplifyOptions* options)
{
    switch (code) {
    case opProductForm:
    case opProductFormAlt:
    case opNumeratorProductForm:
    case opCancelDoubleNegatives:
        // These run before everything else and return at once; their passes are
        // not in place yet.
        return;
    default:
        break;
    }
    const int savedAngleUnit = angleUnit;
    if (code != opNormalise)
        expandFractionCoefficients();
    switch (code) {
    case opNormalise:
        flatten();
        normaliseImaginaryUnits();
        break;
    case opCleanUp:
        cleanUpPass();
        break;
    default:
        break;
    }
    setDisplayStyle(savedAngleUnit, false);
}

int MExpression::nodeCount() const
{
    if (kind == kindTerm)
        return term.factorCount();
    int total = childNodes.count() - 1;
    for (int i = 0; i < childNodes.count(); ++i)
        total += childNodes.at(i)->nodeCount();
    return total;
}

void MExpression::setSimplifyState(int state, bool alsoTerms)
{
    simplifyState = state;
    if (alsoTerms && kind == kindTerm)
        term.setNormalised(state == stateSimplest || state == stateFactorMark);
    for (int i = 0; i < childNodes.count(); ++i)
        childNodes.at(i)->setSimplifyState(state, alsoTerms);
}

bool MExpression::expandFractionCoefficients()
{
    if (kind != kindTerm) {
        bool changed = false;
        for (int i = 0; i < childNodes.count(); ++i)
            changed = childNodes.at(i)->expandFractionCoefficients() || changed;
        if (changed)
            layoutValid = 0;
        return changed;
    }
    const MNumber c = term.coefficient();
    if (c.kind() != MNumber::Fraction && c.kind() != MNumber::Mixed)
        return false;
    MTerm top = term.variablePart(false, false);
    top.setCoefficient(MNumber(c.numerator(), false));
    auto* numerator = new MExpression(top);
    if (c.isImaginary())
        numerator = new MExpression(kindProduct, numerator, new MExpression(constI()));
    auto* denominator = new MExpression(MTerm(c.denominator()));
    childNodes.deleteAll();
    kind = kindQuotient;
    childNodes.append(numerator);
    childNodes.append(denominator);
    markChanged();
    return true;
}

void MExpression::normaliseImaginaryUnits()
{
    if (kind == kindInvalid)
        return;
    for (int i = 0; i < childNodes.count(); ++i)
        childNodes.at(i)->normaliseImaginaryUnits();
    if (kind == kindTerm && !term.isNormalised()) {
        term.normalise();
        layoutValid = 0;
    }
}
