#include "Common/Geometry/MSimpleCircle.h"

#include <cmath>

#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"

PLETHIC_CLASS_RECORD("MSimpleCircle", "CObject", MSimpleCircle)

namespace {

constexpr qint32 kSchema = 1;

MEllipseFrame circleFrame(double x, double y, double radius)
{
    return MEllipseFrame{MPoint(x, y), MPoint(radius, 0.0), MPoint(0.0, radius)};
}

} // namespace

MSimpleCircle::MSimpleCircle() : MFrameCurve(circleFrame(0.0, 0.0, 0.0), 0.0, 360.0, CString()) {}

MSimpleCircle::MSimpleCircle(const MPoint& centre, double radius, const CString& name)
    : MFrameCurve(circleFrame(centre.x, centre.y, radius), 0.0, 360.0, name)
{
}

MSimpleCircle::MSimpleCircle(double x, double y, double radius, const CString& name)
    : MFrameCurve(circleFrame(x, y, radius), 0.0, 360.0, name)
{
}

MGeometryElement* MSimpleCircle::clone() const
{
    return new MSimpleCircle(*this);
}

double MSimpleCircle::radius() const
{
    return std::hypot(frame().a.x, frame().a.y);
}

// Field order: the element part, int32 schema (1), doubles centre x, y,
// first semi-diameter x, y, second semi-diameter x, y. Schema 1 is the only
// one so far.
void MSimpleCircle::serialize(CArchive& ar)
{
    MGeometryElement::serialize(ar);
    if (ar.isStoring()) {
        ar << kSchema;
        frame().store(ar);
        return;
    }
    ar.checkAvailable(4 + 6 * 8);
    ar.readSchema(kSchema);
    frameRef().load(ar);
}
