#include "Common/Geometry/MRectangle.h"

#include <typeinfo>

#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"

PLETHIC_CLASS_RECORD("MRectangle", "MPolygon", MRectangle)
PLETHIC_CLASS_RECORD("MSquare", "MRectangle", MSquare)

MRectangle::MRectangle() = default;

MRectangle::MRectangle(const CString& name) : MPolygon(name) {}

MRectangle::MRectangle(double x1, double x2, double y1, double y2, const CString& name) : MPolygon(name)
{
    addSide(MPoint(x1, y1));
    addSide(MPoint(x2, y1));
    addSide(MPoint(x2, y2));
    addSide(MPoint(x1, y2));
}

MGeometryElement* MRectangle::clone() const
{
    if (typeid(*this) != typeid(MRectangle))
        return MGeometryElement::clone();
    return new MRectangle(*this);
}

// Field order: the polygon's record, then the rectangle's own int32 schema (1).
void MRectangle::serialize(CArchive& ar)
{
    MPolygon::serialize(ar);
    serializeFieldlessPart(ar);
}

MSquare::MSquare() = default;

MSquare::MSquare(const CString& name) : MRectangle(name) {}

MSquare::MSquare(double x, double y, double side, const CString& name)
    : MRectangle(x, x + side, y, y + side, name)
{
}

MGeometryElement* MSquare::clone() const
{
    return new MSquare(*this);
}

// Field order: the rectangle's record, then the square's own int32 schema (1).
void MSquare::serialize(CArchive& ar)
{
    MRectangle::serialize(ar);
    serializeFieldlessPart(ar);
}
