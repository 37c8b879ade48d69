#include "Common/Geometry/MSimplePolygon.h"

#include <QPainter>
#include <QPainterPath>

#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"

PLETHIC_CLASS_RECORD("MSimplePolygon", "CObject", MSimplePolygon)

namespace {

constexpr qint32 kSchema = 1;

} // namespace

MSimplePolygon::MSimplePolygon() = default;

MSimplePolygon::MSimplePolygon(bool filled, const CString& name) : MSimplePointFigure(name), m_filled(filled)
{
}

MGeometryElement* MSimplePolygon::clone() const
{
    return new MSimplePolygon(*this);
}

void MSimplePolygon::draw(QPainter* painter, double dx, double dy) const
{
    if (!painter || pointCount() == 0)
        return;
    painter->setPen(hasOutline() ? style().pen() : QPen(Qt::NoPen));
    painter->setBrush(m_filled ? style().brush() : QBrush(Qt::NoBrush));
    painter->drawPath(path(dx, dy));
}

void MSimplePolygon::geometryValues(QVector<double>& values) const
{
    values << (m_filled ? 1.0 : 0.0);
    MSimplePointFigure::geometryValues(values);
}

// Field order: the element part, int32 schema (1), int32 filled flag (0 or 1),
// the vertex list. Schema 1 is the only one so far; any non-zero flag read is
// taken as filled.
void MSimplePolygon::serialize(CArchive& ar)
{
    MGeometryElement::serialize(ar);
    if (ar.isStoring()) {
        ar << kSchema << static_cast<qint32>(m_filled ? 1 : 0);
        serializePoints(ar);
        return;
    }
    ar.readSchema(kSchema);
    // The filled flag and the vertex count.
    ar.checkAvailable(8);
    qint32 filled = 0;
    ar >> filled;
    serializePoints(ar);
    m_filled = filled != 0;
}
