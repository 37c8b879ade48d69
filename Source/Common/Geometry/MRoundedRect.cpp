#include "Common/Geometry/MRoundedRect.h"

#include "Common/Geometry/MSimpleRoundedRect.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"

PLETHIC_CLASS_RECORD("MRoundedRect", "MBezierFigure", MRoundedRect)

MRoundedRect::MRoundedRect() = default;

MRoundedRect::MRoundedRect(double x1, double x2, double y1, double y2, double cornerRadius,
                           const CString& name)
    : MBezierFigure(name)
{
    const MSimpleRoundedRect outline(x1, x2, y1, y2, cornerRadius, name);
    MPoint start, control1, control2, end;
    for (int i = 0; outline.segment(i, &start, &control1, &control2, &end); ++i)
        addCubic(start, control1, control2, end);
}

MGeometryElement* MRoundedRect::clone() const
{
    return new MRoundedRect(*this);
}

// Field order: the Bezier figure's record, then int32 schema (1) of the
// rounded rectangle's own part, which has no fields yet. Schema 1 is the only
// one so far.
void MRoundedRect::serialize(CArchive& ar)
{
    MBezierFigure::serialize(ar);
    serializeFieldlessPart(ar);
}
