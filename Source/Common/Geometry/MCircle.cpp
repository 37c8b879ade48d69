#include "Common/Geometry/MCircle.h"

#include "Common/Geometry/MSimpleCircle.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"

PLETHIC_CLASS_RECORD("MCircle", "MShape", MCircle)

MCircle::MCircle() = default;

MCircle::MCircle(double x, double y, double radius, const CString& name) : MShape(name)
{
    appendElement(new MSimpleCircle(x, y, radius, name));
}

MCircle::MCircle(const MPoint& centre, double radius, const CString& name)
    : MCircle(centre.x, centre.y, radius, name)
{
}

MGeometryElement* MCircle::clone() const
{
    return new MCircle(*this);
}

MSimpleCircle* MCircle::circle()
{
    return firstElementOf<MSimpleCircle>();
}

const MSimpleCircle* MCircle::circle() const
{
    return firstElementOf<MSimpleCircle>();
}

// Field order: the group's record, then int32 schema (1) of the circle
// figure's own part, which has no fields yet. Schema 1 is the only one so far.
void MCircle::serialize(CArchive& ar)
{
    MShape::serialize(ar);
    serializeFieldlessPart(ar);
}
