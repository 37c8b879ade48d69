#pragma once

// Helpers of the polygon tests: the labels a polygon holds, how close each
// comes to the sides, and whether a point lies inside the vertex cycle.

#include <algorithm>
#include <limits>

#include <QVector>

#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MPolygon.h"
#include "Common/Geometry/MPolygonClearance.h"
#include "Common/Geometry/MSimpleLineSegment.h"

namespace polygontest {

inline QVector<const MLabel*> labelsOf(const MPolygon& polygon)
{
    QVector<const MLabel*> out;
    for (int i = 0; i < polygon.count(); ++i) {
        if (auto* label = dynamic_cast<const MLabel*>(polygon.elementAt(i)))
            out.append(label);
    }
    return out;
}

inline polygonclearance::Box boxOf(const MGeometryElement& element)
{
    int l = 0, r = 0, b = 0, t = 0;
    element.getBounds(0, 0, &l, &r, &b, &t, false);
    return {double(l), double(r), double(b), double(t)};
}

// The least distance between the label's box and any side.
inline double clearanceFromSides(const MPolygon& polygon, const MLabel& label)
{
    const polygonclearance::Box box = boxOf(label);
    double best = std::numeric_limits<double>::max();
    for (int k = 1; k <= polygon.sideCount(); ++k) {
        const MSimpleLineSegment* s = polygon.side(k);
        best = std::min(best, polygonclearance::boxSegmentDistance(box, s->startPoint(), s->endPoint()));
    }
    return best;
}

inline double smallestLabelClearance(const MPolygon& polygon)
{
    double best = std::numeric_limits<double>::max();
    for (const MLabel* label : labelsOf(polygon))
        best = std::min(best, clearanceFromSides(polygon, *label));
    return best;
}

// Even-odd test against the vertex cycle.
inline bool insidePolygon(const MPolygon& polygon, const MPoint& p)
{
    const QVector<MPoint> v = polygon.vertices();
    bool inside = false;
    for (int i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return inside;
}

inline MPoint boxCentre(const polygonclearance::Box& box)
{
    return MPoint((box.left + box.right) / 2.0, (box.bottom + box.top) / 2.0);
}

} // namespace polygontest
