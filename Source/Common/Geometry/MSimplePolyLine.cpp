#include "Common/Geometry/MSimplePolyLine.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"

PLETHIC_CLASS_RECORD("MSimplePolyLine", "CObject", MSimplePolyLine)

namespace {

constexpr qint32 kSchema = 1;

// The angle at b between the rays to a and to c, 0 to 180 degrees; 180 when
// either ray has no length.
double angleAt(const MPoint& a, const MPoint& b, const MPoint& c)
{
    const double ux = a.x - b.x;
    const double uy = a.y - b.y;
    const double vx = c.x - b.x;
    const double vy = c.y - b.y;
    if ((ux == 0.0 && uy == 0.0) || (vx == 0.0 && vy == 0.0))
        return 180.0;
    return std::fabs(std::atan2(ux * vy - uy * vx, ux * vx + uy * vy)) * 180.0 / M_PI;
}

} // namespace

MSimplePolyLine::MSimplePolyLine() = default;

MSimplePolyLine::MSimplePolyLine(const CString& name) : MSimplePointFigure(name) {}

MGeometryElement* MSimplePolyLine::clone() const
{
    return new MSimplePolyLine(*this);
}

void MSimplePolyLine::removeStraightVertices(double angleDegrees)
{
    const QVector<MPoint> original = points();
    if (original.size() < 3)
        return;
    QVector<MPoint> kept;
    kept.reserve(original.size());
    kept.append(original.first());
    for (int i = 1; i + 1 < original.size(); ++i) {
        if (!(angleAt(kept.last(), original.at(i), original.at(i + 1)) > angleDegrees))
            kept.append(original.at(i));
    }
    kept.append(original.last());
    // The kept vertices take only their own room: emptying the old array in
    // place would first copy it whole, shared as it is, and keep that room.
    kept.squeeze();
    setPoints(kept);
}

void MSimplePolyLine::draw(QPainter* painter, double dx, double dy) const
{
    if (!painter || pointCount() == 0)
        return;
    painter->setPen(style().pen());
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path(dx, dy));
}

// Field order: the element part, int32 schema (1), the vertex list. Schema 1
// is the only one so far.
void MSimplePolyLine::serialize(CArchive& ar)
{
    MGeometryElement::serialize(ar);
    if (ar.isStoring()) {
        ar << kSchema;
        serializePoints(ar);
        return;
    }
    ar.readSchema(kSchema);
    serializePoints(ar);
}
