#include "Common/Geometry/MArc.h"

#include "Common/Geometry/MSimpleArc.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"

PLETHIC_CLASS_RECORD("MArc", "MShape", MArc)

MArc::MArc() = default;

MArc::MArc(const CString& name) : MShape(name) {}

MArc::MArc(double x, double y, double radius, double startAngle, double endAngle, const CString& name)
    : MShape(name)
{
    appendElement(new MSimpleArc(MPoint(x, y), radius, startAngle, endAngle, name));
}

MGeometryElement* MArc::clone() const
{
    return new MArc(*this);
}

MSimpleArc* MArc::arc()
{
    return firstElementOf<MSimpleArc>();
}

const MSimpleArc* MArc::arc() const
{
    return firstElementOf<MSimpleArc>();
}

// Field order: the group's record, then int32 schema (1) of the arc figure's
// own part, which has no fields yet. Schema 1 is the only one so far; it is
// the record the arc group has always had, so older files read unchanged.
void MArc::serialize(CArchive& ar)
{
    MShape::serialize(ar);
    serializeFieldlessPart(ar);
}
