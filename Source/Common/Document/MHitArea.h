#pragma once

// Where an item of the worksheet was last drawn: its top-left corner, its size
// and its page, in drawing units with y up (so the area reaches down from its
// top). The page view finds what lies under the mouse through these records.

#include "Common/ObjectModel/MExtent.h"

class MHitArea
{
public:
    MHitArea() = default;

    void setAt(int pageNumber, const CSize& topLeft)
    {
        page = pageNumber;
        position = topLeft;
        size = CSize();
    }
    void setSize(const MExtent& extent) { size.set(extent.width(), extent.height()); }
    void reset() { *this = MHitArea(); }
    // Bounds included on every side.
    bool contains(int pageNumber, const CSize& point) const
    {
        return pageNumber == page && position.cx <= point.cx && point.cx <= position.cx + size.cx &&
               position.cy - size.cy <= point.cy && point.cy <= position.cy;
    }
    CRect rect() const
    {
        return CRect(position.cx, position.cy, position.cx + size.cx, position.cy - size.cy);
    }

    CSize position;
    CSize size;
    qint32 page = 0;
};
