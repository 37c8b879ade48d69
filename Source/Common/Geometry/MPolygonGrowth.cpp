// Growing a polygon a little where an angle's label finds no place near its
// vertex: the sides scale, while labels, marks and dots keep their size and
// stay beside the vertex or side they belong to.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MPolygon.h"
#include "Common/Geometry/MPolygonClearance.h"
#include "Common/Geometry/MSimpleLineSegment.h"

namespace {

// Each step grows the figure by a fortieth, and all steps together by a
// tenth at most: enough to part a measure from the labels crowding its
// vertex, while the figure keeps about the size it was drawn at.
constexpr double kGrowStep = 1.025;
constexpr double kGrowLimit = 1.1;

} // namespace

MPoint MPolygon::anchorOfPart(const MGeometryElement& part) const
{
    CString rest;
    if (partSuffix(part.name(), &rest)) {
        int k = 0;
        char word[8] = {};
        if (std::sscanf(rest.constData(), "%7[A-Za-z] %d", word, &k) == 2 && k >= 1 && k <= m_sideCount) {
            const CString kind(word);
            const MSimpleLineSegment* s = side(k);
            if (kind == "Side" && s)
                return MPoint((s->startPoint().x + s->endPoint().x) / 2.0,
                              (s->startPoint().y + s->endPoint().y) / 2.0);
            if (kind == "Angle" || kind == "Vertex" || kind == "Point")
                return vertex(k);
        }
    }
    return centroid();
}

void MPolygon::growKeepingParts(double factor)
{
    if (!(factor > 0.0) || !std::isfinite(factor))
        return;
    for (int i = m_sideCount; i < count(); ++i) {
        MGeometryElement* part = elementAt(i);
        const MPoint anchor = anchorOfPart(*part);
        part->translate(anchor.x * (factor - 1.0), anchor.y * (factor - 1.0));
    }
    for (int k = 1; k <= m_sideCount; ++k) {
        if (MSimpleLineSegment* s = side(k)) {
            const MPoint a = s->startPoint();
            const MPoint b = s->endPoint();
            s->setPoints(MPoint(a.x * factor, a.y * factor), MPoint(b.x * factor, b.y * factor));
        }
    }
}

bool MPolygon::growForAngleLabel(const MLabel& label, int k, const AngleLabelRule& rule, MPoint* centre,
                                 MPoint* at)
{
    const auto drawnSize = [this] {
        double left = 0.0, right = 0.0, bottom = 0.0, top = 0.0;
        const QVector<MPoint> corners = vertices();
        for (int i = 0; i < corners.size(); ++i) {
            const MPoint& p = corners[i];
            left = i == 0 ? p.x : std::min(left, p.x);
            right = i == 0 ? p.x : std::max(right, p.x);
            bottom = i == 0 ? p.y : std::min(bottom, p.y);
            top = i == 0 ? p.y : std::max(top, p.y);
        }
        return std::max(right - left, top - bottom);
    };
    // A figure of no size does not grow by scaling.
    if (!(drawnSize() > 1.0))
        return false;
    double grown = 1.0;
    while (grown * kGrowStep <= kGrowLimit + 1e-9) {
        growKeepingParts(kGrowStep);
        grown *= kGrowStep;
        if (angleLabelPlace(label, k, rule, true, centre, at) ||
            angleLabelPlace(label, k, rule, false, centre, at))
            return true;
    }
    if (grown != 1.0)
        growKeepingParts(1.0 / grown);
    return false;
}
