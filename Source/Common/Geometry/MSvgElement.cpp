#include "Common/Geometry/MSvgElement.h"

#include <algorithm>
#include <cmath>

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTransform>

#include "Common/Context/MAppContext.h"
#include "Common/Geometry/MGeometryMath.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"

PLETHIC_CLASS_RECORD("MSvgElement", "CObject", MSvgElement)

namespace {

constexpr qint32 kSchema = 2;
constexpr int kLogWarning = 2;

bool readable(const QByteArray& svg)
{
    if (svg.isEmpty())
        return false;
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return false;
    const QRectF box = renderer.viewBoxF();
    return box.width() > 0.0 && box.height() > 0.0;
}

void logUnreadable(const MSvgElement& element, const char* source)
{
    appContext().log.log(kLogWarning, "The picture \"%s\" (%s) cannot be read as SVG; it is not drawn.",
                         element.name().constData(), source);
}

} // namespace

MSvgElement::MSvgElement() = default;

MSvgElement::MSvgElement(const CString& name) : MShape(name) {}

MSvgElement::MSvgElement(const QByteArray& svg, const MPoint& lowerLeft, double width, double height,
                         const CString& name)
    : MShape(name)
{
    setBox(lowerLeft, width, height);
    setPicture(svg);
}

MSvgElement::MSvgElement(const MSvgElement& other)
    : MShape(other), m_svg(other.m_svg), m_corner(other.m_corner), m_bottomEdge(other.m_bottomEdge),
      m_leftEdge(other.m_leftEdge), m_readable(other.m_readable)
{
}

MSvgElement& MSvgElement::operator=(const MSvgElement& other)
{
    if (this != &other) {
        MShape::operator=(other);
        m_svg = other.m_svg;
        m_corner = other.m_corner;
        m_bottomEdge = other.m_bottomEdge;
        m_leftEdge = other.m_leftEdge;
        m_readable = other.m_readable;
    }
    return *this;
}

MSvgElement::~MSvgElement() = default;

MGeometryElement* MSvgElement::clone() const
{
    return new MSvgElement(*this);
}

bool MSvgElement::setPicture(const QByteArray& svg)
{
    m_svg = svg;
    m_readable = readable(svg);
    if (!m_readable)
        logUnreadable(*this, "given bytes");
    return m_readable;
}

bool MSvgElement::loadPicture(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        appContext().log.log(kLogWarning, "The picture file \"%s\" cannot be opened; it is not drawn.",
                             CString(path).constData());
        m_svg.clear();
        m_readable = false;
        return false;
    }
    return setPicture(file.readAll());
}

void MSvgElement::setBox(const MPoint& lowerLeft, double width, double height)
{
    m_corner = lowerLeft;
    m_bottomEdge = MPoint(width, 0.0);
    m_leftEdge = MPoint(0.0, height);
}

void MSvgElement::translate(double dx, double dy)
{
    MShape::translate(dx, dy);
    m_corner.x += dx;
    m_corner.y += dy;
}

void MSvgElement::mapLinear(const MPoint& u, const MPoint& v)
{
    MShape::mapLinear(u, v);
    m_corner = mapPoint(m_corner, u, v);
    m_bottomEdge = mapPoint(m_bottomEdge, u, v);
    m_leftEdge = mapPoint(m_leftEdge, u, v);
}

void MSvgElement::shear(double degrees)
{
    MGeometryElement::shear(degrees);
}

void MSvgElement::flipVertically()
{
    MGeometryElement::flipVertically();
}

void MSvgElement::flipHorizontally()
{
    MGeometryElement::flipHorizontally();
}

void MSvgElement::rotate(const MPoint& centre, double degrees)
{
    MGeometryElement::rotate(centre, degrees);
}

void MSvgElement::scale(double factor)
{
    MGeometryElement::scale(factor);
}

void MSvgElement::reflect(const MSimpleLineSegment& line)
{
    MGeometryElement::reflect(line);
}

bool MSvgElement::pictureBounds(double* minX, double* maxX, double* minY, double* maxY) const
{
    if (!m_readable)
        return false;
    const MPoint corners[4] = {m_corner, m_corner + m_bottomEdge, m_corner + m_leftEdge,
                               m_corner + m_bottomEdge + m_leftEdge};
    *minX = *maxX = corners[0].x;
    *minY = *maxY = corners[0].y;
    for (const MPoint& p : corners) {
        *minX = std::min(*minX, p.x);
        *maxX = std::max(*maxX, p.x);
        *minY = std::min(*minY, p.y);
        *maxY = std::max(*maxY, p.y);
    }
    // A box without area would draw nothing.
    return std::fabs(m_bottomEdge.x * m_leftEdge.y - m_bottomEdge.y * m_leftEdge.x) > 0.0;
}

bool MSvgElement::getBounds(int originX, int originY, int* left, int* right, int* bottom, int* top,
                            bool flag) const
{
    double minX = 0.0;
    double maxX = 0.0;
    double minY = 0.0;
    double maxY = 0.0;
    int l = 0;
    int r = 0;
    int b = 0;
    int t = 0;
    const bool own = pictureBounds(&minX, &maxX, &minY, &maxY) &&
                     storeBounds(minX, maxX, minY, maxY, originX, originY, &l, &r, &b, &t);
    const bool children = MShape::getBounds(originX, originY, left, right, bottom, top, flag);
    if (!own)
        return children;
    if (!children) {
        *left = l;
        *right = r;
        *bottom = b;
        *top = t;
        return true;
    }
    *left = std::min(*left, l);
    *right = std::max(*right, r);
    *bottom = std::min(*bottom, b);
    *top = std::max(*top, t);
    return true;
}

// The picture's view box is mapped onto the box: its top-left corner to the
// corner plus the left edge, its x direction along the bottom edge and its
// y direction (downward) against the left edge. Drawing is clipped to the
// box, so content outside the view box stays inside the bounds.
void MSvgElement::draw(QPainter* painter, double dx, double dy) const
{
    drawPicture(painter, dx, dy);
    MShape::draw(painter, dx, dy);
}

void MSvgElement::drawPicture(QPainter* painter, double dx, double dy) const
{
    double minX = 0.0;
    double maxX = 0.0;
    double minY = 0.0;
    double maxY = 0.0;
    if (!painter || !pictureBounds(&minX, &maxX, &minY, &maxY))
        return;
    QSvgRenderer renderer(m_svg);
    if (!renderer.isValid())
        return;
    const QRectF view(QPointF(0.0, 0.0), renderer.viewBoxF().size());
    const double w = view.width();
    const double h = view.height();
    const QTransform toBox(m_bottomEdge.x / w, m_bottomEdge.y / w, -m_leftEdge.x / h, -m_leftEdge.y / h,
                           m_corner.x + m_leftEdge.x + dx, m_corner.y + m_leftEdge.y + dy);
    painter->save();
    painter->setTransform(toBox, true);
    painter->setClipRect(view, Qt::IntersectClip);
    renderer.render(painter, view);
    painter->restore();
}

bool MSvgElement::isEqual(const MGeometryElement& other) const
{
    auto* picture = dynamic_cast<const MSvgElement*>(&other);
    return picture && MGeometryElement::isEqual(other) && picture->m_svg == m_svg &&
           MShape::isEqual(*picture);
}

qint32 MSvgElement::geometryKey() const
{
    quint32 hash = static_cast<quint32>(MGeometryElement::geometryKey());
    hash = hashCombine(hash, MShape::geometryKey());
    return static_cast<qint32>(hash);
}

void MSvgElement::geometryValues(QVector<double>& values) const
{
    values << m_corner.x << m_corner.y << m_bottomEdge.x << m_bottomEdge.y << m_leftEdge.x << m_leftEdge.y
           << double(qHash(m_svg));
}

bool MSvgElement::canWriteMath(int) const
{
    return false;
}

CString MSvgElement::mathText(int) const
{
    return CString();
}

void MSvgElement::readSchema2(CArchive& ar)
{
    // Six doubles and the length of the bytes.
    ar.checkAvailable(6 * 8 + 4);
    MPoint corner;
    MPoint bottomEdge;
    MPoint leftEdge;
    ar >> corner.x >> corner.y >> bottomEdge.x >> bottomEdge.y >> leftEdge.x >> leftEdge.y;
    QByteArray svg;
    ar >> svg;
    m_corner = corner;
    m_bottomEdge = bottomEdge;
    m_leftEdge = leftEdge;
    m_svg = svg;
    m_readable = readable(m_svg);
    if (!m_readable && !m_svg.isEmpty())
        logUnreadable(*this, "read from a file");
}

// Field order: the group's record, then int32 schema (2), doubles corner x, y,
// bottom edge x, y, left edge x, y, then the SVG bytes (int32 length, bytes).
// Schema 1 had no fields of its own and reads as an element without a picture.
void MSvgElement::serialize(CArchive& ar)
{
    MShape::serialize(ar);
    if (ar.isStoring()) {
        ar << kSchema << m_corner.x << m_corner.y << m_bottomEdge.x << m_bottomEdge.y << m_leftEdge.x
           << m_leftEdge.y << m_svg;
        return;
    }
    const qint32 schema = ar.readSchema(kSchema);
    if (schema >= 2) {
        readSchema2(ar);
        return;
    }
    m_svg.clear();
    m_corner = m_bottomEdge = m_leftEdge = MPoint(0.0, 0.0);
    m_readable = false;
}
