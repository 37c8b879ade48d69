// Builds the class records in the order of ClassList.inc. Every record is
// defined beside its class; calling it here makes it, so the records are made
// and registered in list order, and every registered class is linked into a
// program that registers them.

#include "Common/Registry/MClassRegistration.h"

#include "Common/Context/MAppContext.h"
#include "Common/ObjectModel/CObList.h"
#include "Common/Geometry/MArc.h"
#include "Common/Geometry/MBezierFigure.h"
#include "Common/Geometry/MCircle.h"
#include "Common/Geometry/MElementStyle.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MLineSegment.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MPolygon.h"
#include "Common/Geometry/MPolyLine.h"
#include "Common/Geometry/MQuadrilateral.h"
#include "Common/Geometry/MRectangle.h"
#include "Common/Geometry/MRegisteredFigures.h"
#include "Common/Geometry/MRoundedRect.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MSimpleArc.h"
#include "Common/Geometry/MSimpleBezierFigure.h"
#include "Common/Geometry/MSimpleCircle.h"
#include "Common/Geometry/MSimpleEllipse.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Geometry/MSimplePolyLine.h"
#include "Common/Geometry/MSimplePolygon.h"
#include "Common/Geometry/MSimpleRoundedRect.h"
#include "Common/Geometry/MSpiral.h"
#include "Common/Geometry/MSvgElement.h"
#include "Common/Geometry/MTriangle.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MMFCDocument.h"
#include "Common/Document/MReadOnlyGenerator.h"
#include "Common/Document/MWorksheetHeading.h"
#include "Common/Graphs/M3DGraph.h"
#include "Common/Graphs/MConicCircle.h"
#include "Common/Graphs/MEllipse.h"
#include "Common/Graphs/MHyperbola.h"
#include "Common/Graphs/MParabola.h"
#include "Common/Graphs/MGraphFeature.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Graphs/MInterval.h"
#include "Common/Graphs/MGraph.h"
#include "Common/Graphs/MLineGraph.h"
#include "Common/Expression/MCompoundInequality.h"
#include "Common/Expression/MEvaluation.h"
#include "Common/Expression/MExpVector.h"
#include "Common/Expression/MFancyText.h"
#include "Common/Expression/MIntegral.h"
#include "Common/Expression/MLinearEquation.h"
#include "Common/Expression/MLinearInequality.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MMathSet.h"
#include "Common/Expression/MMatrix.h"
#include "Common/Expression/MOrderedNTuple.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Printable/MPoint.h"
#include "Common/Expression/MSciNumber.h"
#include "Common/Expression/MSummation.h"
#include "Common/Expression/MVerticalList.h"
#include "Common/Expression/MVectorVar.h"

int registerCommonClasses()
{
    installMathObjectKinds();
    MAppContext::setPlainWorksheet(contextWorksheet());
    int count = 0;
    // A placed record is a static of this function, named after its class,
    // which this unit never declares.
#define PLETHIC_CLASS(name, base, Type)                                                                      \
    Type::classRecord();                                                                                     \
    ++count;
#define PLETHIC_PLACED_CLASS(name, base, Type)                                                               \
    {                                                                                                        \
        static CRuntimeClass Type(name, base, nullptr, 1);                                                   \
    }                                                                                                        \
    ++count;
#include "Common/Registry/ClassList.inc"
#undef PLETHIC_PLACED_CLASS
#undef PLETHIC_CLASS
    return count;
}

const std::vector<MListedClass>& commonClassList()
{
    registerCommonClasses();
    static const std::vector<MListedClass> lines = {
#define PLETHIC_CLASS(name, base, Type) {name, base, &Type::classRecord()},
#define PLETHIC_PLACED_CLASS(name, base, Type) {name, base, CRuntimeClass::fromName(name)},
#include "Common/Registry/ClassList.inc"
#undef PLETHIC_PLACED_CLASS
#undef PLETHIC_CLASS
    };
    return lines;
}
