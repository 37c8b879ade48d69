#include "Common/Geometry/MSimpleArc.h"

#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"

PLETHIC_CLASS_RECORD("MSimpleArc", "CObject", MSimpleArc)

namespace {

constexpr qint32 kSchema = 1;

} // namespace

MSimpleArc::MSimpleArc() : MFrameCurve(MEllipseFrame{}, 0.0, 0.0, CString()) {}

MSimpleArc::MSimpleArc(const MPoint& centre, double radius, double startAngle, double endAngle,
                       const CString& name)
    : MFrameCurve(MEllipseFrame{centre, MPoint(radius, 0.0), MPoint(0.0, radius)}, startAngle,
                  endAngle - startAngle, name)
{
}

MGeometryElement* MSimpleArc::clone() const
{
    return new MSimpleArc(*this);
}

MPoint MSimpleArc::startPoint() const
{
    return frame().pointAt(startAngle());
}

MPoint MSimpleArc::endPoint() const
{
    return frame().pointAt(startAngle() + sweep());
}

// Field order: the element part, int32 schema (1), doubles centre x, y,
// first semi-diameter x, y, second semi-diameter x, y, start angle, sweep
// (degrees). Schema 1 is the only one so far.
void MSimpleArc::serialize(CArchive& ar)
{
    MGeometryElement::serialize(ar);
    if (ar.isStoring()) {
        ar << kSchema;
        frame().store(ar);
        ar << startAngle() << sweep();
        return;
    }
    ar.checkAvailable(4 + 8 * 8);
    ar.readSchema(kSchema);
    frameRef().load(ar);
    double start = 0.0;
    double sweepDegrees = 0.0;
    ar >> start >> sweepDegrees;
    setSweep(start, sweepDegrees);
}
