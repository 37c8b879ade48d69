#include "Common/Geometry/MQuadrilateral.h"

#include <cmath>
#include <typeinfo>

#include "Common/ObjectModel/CArchive.h"
#include "Common/Geometry/MAngleGeometry.h"
#include "Common/ObjectModel/MException.h"

PLETHIC_CLASS_RECORD("MTrapezoid", "MPolygon", MTrapezoid)
PLETHIC_CLASS_RECORD("MParallelogram", "MPolygon", MParallelogram)
PLETHIC_CLASS_RECORD("MQuadrilateral", "MPolygon", MQuadrilateral)
PLETHIC_CLASS_RECORD("MRhombus", "MParallelogram", MRhombus)
PLETHIC_CLASS_RECORD("MKite", "MPolygon", MKite)

namespace {

void addCorners(MPolygon& polygon, const MPoint& p1, const MPoint& p2, const MPoint& p3, const MPoint& p4)
{
    polygon.addSide(p1);
    polygon.addSide(p2);
    polygon.addSide(p3);
    polygon.addSide(p4);
}

} // namespace

// A subclass that does not copy itself goes through its archive form.
#define PLETHIC_POLYGON_CLONE(Type)                                                                          \
    MGeometryElement* Type::clone() const                                                                    \
    {                                                                                                        \
        if (typeid(*this) != typeid(Type))                                                                   \
            return MGeometryElement::clone();                                                                \
        return new Type(*this);                                                                              \
    }

PLETHIC_POLYGON_CLONE(MQuadrilateral)
PLETHIC_POLYGON_CLONE(MParallelogram)
PLETHIC_POLYGON_CLONE(MRhombus)
PLETHIC_POLYGON_CLONE(MTrapezoid)
PLETHIC_POLYGON_CLONE(MKite)

#undef PLETHIC_POLYGON_CLONE

MQuadrilateral::MQuadrilateral() = default;

MQuadrilateral::MQuadrilateral(const CString& name) : MPolygon(name) {}

MQuadrilateral::MQuadrilateral(const MPoint& p1, const MPoint& p2, const MPoint& p3, const MPoint& p4,
                               const CString& name)
    : MPolygon(name)
{
    addCorners(*this, p1, p2, p3, p4);
}

void MQuadrilateral::serialize(CArchive& ar)
{
    MPolygon::serialize(ar);
    serializeFieldlessPart(ar);
}

MParallelogram::MParallelogram() = default;

MParallelogram::MParallelogram(const CString& name) : MPolygon(name) {}

MParallelogram::MParallelogram(double base, double side, double angle, const CString& name) : MPolygon(name)
{
    const double a = degreesToRadians(angle);
    const MPoint rise(side * std::cos(a), side * std::sin(a));
    addCorners(*this, MPoint(0.0, 0.0), MPoint(base, 0.0), MPoint(base + rise.x, rise.y), rise);
}

void MParallelogram::serialize(CArchive& ar)
{
    MPolygon::serialize(ar);
    serializeFieldlessPart(ar);
}

MRhombus::MRhombus() = default;

MRhombus::MRhombus(const CString& name) : MParallelogram(name) {}

MRhombus::MRhombus(double side, double angle, const CString& name) : MParallelogram(side, side, angle, name)
{
}

void MRhombus::serialize(CArchive& ar)
{
    MParallelogram::serialize(ar);
    serializeFieldlessPart(ar);
}

MTrapezoid::MTrapezoid() = default;

MTrapezoid::MTrapezoid(const CString& name) : MPolygon(name) {}

MTrapezoid::MTrapezoid(double bottom, double top, double height, double offset, const CString& name)
    : MPolygon(name)
{
    addCorners(*this, MPoint(0.0, 0.0), MPoint(bottom, 0.0), MPoint(offset + top, height),
               MPoint(offset, height));
}

void MTrapezoid::serialize(CArchive& ar)
{
    MPolygon::serialize(ar);
    serializeFieldlessPart(ar);
}

MKite::MKite() = default;

MKite::MKite(const CString& name) : MPolygon(name) {}

MKite::MKite(double width, double above, double below, const CString& name) : MPolygon(name)
{
    addCorners(*this, MPoint(0.0, -below), MPoint(width / 2.0, 0.0), MPoint(0.0, above),
               MPoint(-width / 2.0, 0.0));
}

void MKite::serialize(CArchive& ar)
{
    MPolygon::serialize(ar);
    serializeFieldlessPart(ar);
}
