#include "Common/Geometry/MSimpleEllipse.h"

#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"

PLETHIC_CLASS_RECORD("MSimpleEllipse", "CObject", MSimpleEllipse)

namespace {

constexpr qint32 kSchema = 1;

} // namespace

MSimpleEllipse::MSimpleEllipse() : MFrameCurve(MEllipseFrame{}, 0.0, 360.0, CString()) {}

MSimpleEllipse::MSimpleEllipse(const MPoint& centre, double verticalExtent, double horizontalExtent,
                               const CString& name)
    : MFrameCurve(
          MEllipseFrame{centre, MPoint(horizontalExtent / 2.0, 0.0), MPoint(0.0, verticalExtent / 2.0)}, 0.0,
          360.0, name)
{
}

MGeometryElement* MSimpleEllipse::clone() const
{
    return new MSimpleEllipse(*this);
}

// Field order: the element part, int32 schema (1), doubles centre x, y,
// first semi-diameter x, y, second semi-diameter x, y. Schema 1 is the only
// one so far.
void MSimpleEllipse::serialize(CArchive& ar)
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
