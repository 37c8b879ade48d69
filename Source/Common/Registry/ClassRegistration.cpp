// Builds the class records in the order of ClassList.inc. Defining every record in
// this one unit fixes the registration order (static objects of one unit are
// built in definition order) and keeps the unit linked: each getRuntimeClass
// refers to its record here.

#include "Common/ObjectModel/CObject.h"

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

namespace {

template <class T> constexpr int registeredSchema()
{
    return 1;
}

template <> constexpr int registeredSchema<CObject>()
{
    return -1;
}

template <> constexpr int registeredSchema<CObList>()
{
    return 0;
}

template <class T> constexpr CreateObjectFunction creationFunction()
{
    return &T::createObject;
}

template <> constexpr CreateObjectFunction creationFunction<CObject>()
{
    return nullptr;
}

} // namespace

// A placed record is named after its class in a namespace of its own, which
// this unit never declares the class in.
#define PLETHIC_CLASS(name, base, Type)                                                                      \
    CRuntimeClass Type::classRecord(name, base, creationFunction<Type>(), registeredSchema<Type>());
#define PLETHIC_PLACED_CLASS(name, base, Type)                                                               \
    namespace placedRecords {                                                                                \
    CRuntimeClass Type(name, base, nullptr, 1);                                                              \
    }
#include "Common/Registry/ClassList.inc"
#undef PLETHIC_PLACED_CLASS
#undef PLETHIC_CLASS
