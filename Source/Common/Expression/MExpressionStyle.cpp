// Display styles of whole trees and the invalidation of cached layouts.

#include "Common/Expression/MExpression.h"

#include "Common/Expression/MEvaluation.h"
#include "Common/Expression/MExpVector.h"
#include "Common/Expression/MIntegral.h"
#include "Common/Expression/MMatrix.h"
#include "Common/Expression/MSummation.h"
#include "Common/Expression/MVectorVar.h"

namespace {

// The style field that a display-style code sets; null for a code in no group.
qint32* styleFieldFor(MExpression& node, int code)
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
    qint32* field = styleFieldFor(*this, code);
    if (!field)
        return;
    *field = code;
    layoutValid = 0;
    if (kind == kindMatrix) {
        if (matrix)
            matrix->setDisplayStyle(code);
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
    switch (kind) {
    case kindTerm:
        term.invalidateLayout();
        return;
    case kindMatrix:
        if (matrix)
            matrix->invalidateLayout();
        return;
    case kindSummation:
        if (summation)
            summation->invalidateLayout();
        return;
    case kindEvaluationBar:
        if (evaluation)
            evaluation->invalidateLayout();
        return;
    case kindIntegral:
        if (integral)
            integral->invalidateLayout();
        return;
    case kindVectorVariable:
        if (vectorVariable)
            vectorVariable->invalidateLayout();
        return;
    case kindVector2D:
        if (vector2D)
            vector2D->invalidateLayout();
        return;
    case kindVector3D:
        if (vector3D)
            vector3D->invalidateLayout();
        return;
    default:
        break;
    }
    for (int i = 0; i < childNodes.count(); ++i)
        childNodes.at(i)->invalidateLayout();
}
