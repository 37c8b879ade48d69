#include "Common/Geometry/MPointElement.h"

#include <QPainter>

#include "Common/Geometry/MGeometryMath.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"

PLETHIC_CLASS_RECORD("MPointElement", "CObject", MPointElement)

namespace {

constexpr qint32 kSchema = 1;
constexpr qint32 kDotWidth = 72;

} // namespace

MPointElement::MPointElement()
{
    style().setWidth(kDotWidth);
}

MPointElement::MPointElement(double x, double y, const CString& name) : MGeometryElement(name), m_point(x, y)
{
    style().setWidth(kDotWidth);
}

MPointElement::MPointElement(const MPoint& point, const CString& name)
    : MGeometryElement(name), m_point(point)
{
    style().setWidth(kDotWidth);
}

MGeometryElement* MPointElement::clone() const
{
    return new MPointElement(*this);
}

void MPointElement::translate(double dx, double dy)
{
    m_point.x += dx;
    m_point.y += dy;
}

void MPointElement::mapLinear(const MPoint& u, const MPoint& v)
{
    m_point = mapPoint(m_point, u, v);
}

bool MPointElement::getBounds(int originX, int originY, int* left, int* right, int* bottom, int* top,
                              bool) const
{
    const double r = style().drawnWidth() / 2.0;
    return storeBounds(m_point.x - r, m_point.x + r, m_point.y - r, m_point.y + r, originX, originY, left,
                       right, bottom, top);
}

void MPointElement::draw(QPainter* painter, double dx, double dy) const
{
    const double r = style().drawnWidth() / 2.0;
    if (!painter || !(r > 0.0))
        return;
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(style().brush());
    painter->drawEllipse(QPointF(m_point.x + dx, m_point.y + dy), r, r);
    painter->restore();
}

void MPointElement::geometryValues(QVector<double>& values) const
{
    values << m_point.x << m_point.y;
}

// Field order: the element part, int32 schema (1), doubles x, y. Schema 1 is
// the only one so far.
void MPointElement::serialize(CArchive& ar)
{
    MGeometryElement::serialize(ar);
    if (ar.isStoring()) {
        ar << kSchema << m_point.x << m_point.y;
        return;
    }
    ar.checkAvailable(4 + 2 * 8);
    ar.readSchema(kSchema);
    ar >> m_point.x >> m_point.y;
}
