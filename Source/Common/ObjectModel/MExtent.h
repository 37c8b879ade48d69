#pragma once

// Small value records of the drawing and dialog code: sizes, rectangles, the
// measured extent of a drawn item and the direction of a dialog data exchange.

#include <QtGlobal>

#include "Common/ObjectModel/CString.h"

class QPoint;
class QPointF;
class QRect;
class QSize;

class CSize
{
public:
    CSize() = default;
    CSize(int x, int y) : cx(x), cy(y) {}
    CSize(const QPoint& point);
    void set(int x, int y)
    {
        cx = x;
        cy = y;
    }
    CSize& operator+=(const CSize& other);
    bool operator==(const CSize& other) const { return cx == other.cx && cy == other.cy; }
    bool operator!=(const CSize& other) const { return !(*this == other); }
    QSize toQSize() const;
    operator QPointF() const;

    qint32 cx = 0;
    qint32 cy = 0;
};

class CRect
{
public:
    CRect() = default;
    CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    void setRect(int l, int t, int r, int b);
    bool operator!=(const CRect& other) const;
    bool operator==(const CRect& other) const { return !(*this != other); }
    QRect toQRect() const;
    // Normalised test: low edges inside, high edges outside.
    bool contains(int x, int y) const;

    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;
};

// Measured size of a drawn item in drawing units: width, whole height and the
// part below the baseline; the ascent is height - descent.
class MExtent
{
public:
    MExtent() = default;
    MExtent(int width, int height, int descent) : m_width(width), m_height(height), m_descent(descent) {}

    int width() const { return m_width; }
    int height() const { return m_height; }
    int descent() const { return m_descent; }
    int ascent() const { return m_height - m_descent; }
    CSize size() const { return CSize(m_width, m_height); }
    void setWidth(int width) { m_width = width; }
    void setHeight(int height) { m_height = height; }
    void setDescent(int descent) { m_descent = descent; }
    void setAscent(int ascent) { m_height = ascent + m_descent; }
    void grow(int width, int height, int descent);

    // Two items side by side on one baseline.
    MExtent operator+(const MExtent& other) const;
    MExtent& operator+=(const MExtent& other);
    bool operator==(const MExtent& other) const
    {
        return m_width == other.m_width && m_height == other.m_height && m_descent == other.m_descent;
    }
    bool operator!=(const MExtent& other) const { return !(*this == other); }

    CString toString() const;

private:
    qint32 m_width = 0;
    qint32 m_height = 0;
    qint32 m_descent = 0;
};

// Direction of a dialog data exchange: non-zero from the controls into the
// option fields, 0 from the fields into the controls.
class MDataExchange
{
public:
    explicit MDataExchange(int direction) : direction(direction) {}
    bool saving() const { return direction != 0; }

    qint32 direction;
};
