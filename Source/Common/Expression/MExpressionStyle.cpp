// Display styles of whole trees and the invalidation of cached layouts.

#include "Common/Expression/MExpression.h"

#include "Common/Expression/MMatrix.h"
#include "Common/Expression/MNodePayload.h"

namespace {

// The style field that a display-style code sets; null for a code in no group.
qint16* styleFieldFor(MExpression& node, int code)
{
    switch (code) {
    case MExpression::styleFractionBar:
    case MExpression::styleDivisionSign:
    case MExpression::styleFractionBarForPlainTerms:
        return &node.divisionStyle;
    case MExpression::styleDot:
    case MExpression::styleTimes:
    case MExpression::styleNoSign:
        return &node.multiplicationSign;
    case MExpression::styleNegativeBrackets:
    case MExpression::styleNegativePlain:
        return &node.negativeStyle;
    case MExpression::styleImaginaryBrackets:
    case MExpression::styleImaginaryPlain:
        return &node.imaginaryStyle;
    case MExpression::styleDegrees:
    case MExpression::styleRadians:
        return &node.angleUnit;
    default:
        return nullptr;
    }
}

} // namespace

void MExpression::setDisplayStyle(int code, bool shallow)
{
    qint16* field = styleFieldFor(*this, code);
    if (!field)
        return;
    *field = code;
    layoutValid = 0;
    if (kind == kindMatrix) {
        if (MMatrix* held = matrix())
            held->setDisplayStyle(code);
        return;
    }
    if (shallow)
        return;
    for (int i = 0; i < childNodes.count(); ++i)
        childNodes.at(i)->setDisplayStyle(code, false);
}

void MExpression::invalidateLayout()
{
    layoutValid = 0;
    if (kind == kindTerm) {
        term.invalidateLayout();
        return;
    }
    if (isPayloadKind(kind)) {
        if (MNodePayload* payload = heldPayload())
            payload->invalidateLayout();
        return;
    }
    for (int i = 0; i < childNodes.count(); ++i)
        childNodes.at(i)->invalidateLayout();
}
