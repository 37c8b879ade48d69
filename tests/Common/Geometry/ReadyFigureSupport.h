#pragma once

// Helpers of the ready-made figure tests: the integer box of an element and
// how far a box lies beyond a line.

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "Common/Geometry/MGeometryElement.h"
#include "Common/Printable/MPoint.h"

namespace readyfigures {

struct Box
{
    int left = 0, right = 0, bottom = 0, top = 0;
    bool valid = false;
};

inline Box boxOf(const MGeometryElement& element)
{
    Box box;
    box.valid = element.getBounds(0, 0, &box.left, &box.right, &box.bottom, &box.top, false);
    return box;
}

// The least signed distance of the box's corners from the line through the
// point with the unit normal: positive when the whole box lies on the
// normal's side, clear of the line by that much.
inline double clearanceBeyond(const Box& box, const MPoint& point, const MPoint& normal)
{
    double least = HUGE_VAL;
    const double xs[2] = {double(box.left), double(box.right)};
    const double ys[2] = {double(box.bottom), double(box.top)};
    for (double x : xs) {
        for (double y : ys)
            least = std::min(least, (x - point.x) * normal.x + (y - point.y) * normal.y);
    }
    return least;
}

inline double distance(const MPoint& a, const MPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace readyfigures
