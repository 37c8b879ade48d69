#include "Common/ObjectModel/MExtent.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

CSize::CSize(const QPoint& point) : cx(point.x()), cy(point.y()) {}

CSize& CSize::operator+=(const CSize& other)
{
    cx += other.cx;
    cy += other.cy;
    return *this;
}

QSize CSize::toQSize() const
{
    return QSize(cx, cy);
}

CSize::operator QPointF() const
{
    return QPointF(cx, cy);
}

void CRect::setRect(int l, int t, int r, int b)
{
    left = l;
    top = t;
    right = r;
    bottom = b;
}

bool CRect::operator!=(const CRect& other) const
{
    return left != other.left || top != other.top || right != other.right || bottom != other.bottom;
}

QRect CRect::toQRect() const
{
    return QRect(left, top, right - left, bottom - top);
}

bool CRect::contains(int x, int y) const
{
    return qMin(left, right) <= x && x < qMax(left, right) && qMin(top, bottom) <= y && y < qMax(top, bottom);
}

void MExtent::grow(int width, int height, int descent)
{
    m_width += width;
    m_height += height;
    m_descent += descent;
}

MExtent MExtent::operator+(const MExtent& other) const
{
    const int descent = qMax(m_descent, other.m_descent);
    const int ascent = qMax(m_height - m_descent, other.m_height - other.m_descent);
    return MExtent(m_width + other.m_width, ascent + descent, descent);
}

MExtent& MExtent::operator+=(const MExtent& other)
{
    *this = *this + other;
    return *this;
}

CString MExtent::toString() const
{
    CString text;
    text.format("H:%i (%i/%i)  W:%i", m_height, ascent(), m_descent, m_width);
    return text;
}
