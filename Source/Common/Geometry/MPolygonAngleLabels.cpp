// Where a polygon puts an angle's measure: inside the angle near its vertex
// where the corner has room, else just outside the vertex in the vertical
// angle, and never where it would read as another vertex's or a side's.

#include "Common/Geometry/MPolygon.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <utility>

#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MPolygonClearance.h"
#include "Common/Geometry/MPolygonLabelSearch.h"
#include "Common/Geometry/MSimpleArc.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Geometry/MSimplePolyLine.h"

using polygonclearance::Box;
using namespace polygonlabelsearch;

namespace {

// The gaps to the sides an angle label tries inside the figure, in turn, and
// the rays its centre is tried on, as fractions of half the angle either
// side of the bisector.
constexpr double kAngleLabelGaps[] = {kLabelGap, 20.0, 8.0};
constexpr double kAngleLabelFan[] = {0.0, 0.25, -0.25, 0.5, -0.5, 0.75, -0.75, 0.9, -0.9};
// Whole-unit bounds of a moved box may shift a distance by this much: a
// place is only taken as nearer its own vertex by more than it.
constexpr double kNearMargin = 4.0;
// A measure reads as its vertex's where the other vertices and the side
// labels stand at least this much further from its centre.
constexpr double kClearlyNearer = 1.5;

QVector<SideLine> sideLines(const MPolygon& polygon)
{
    QVector<SideLine> lines;
    lines.reserve(polygon.sideCount());
    for (int k = 1; k <= polygon.sideCount(); ++k) {
        if (const MSimpleLineSegment* s = polygon.side(k))
            lines.append(SideLine{s->startPoint(), s->endPoint(), s->style().drawnWidth() / 2.0,
                                  segmentBounds(s->startPoint(), s->endPoint())});
    }
    return lines;
}

double roomAmong(const QVector<SideLine>& sides, const Box& box)
{
    double room = std::numeric_limits<double>::max();
    for (const SideLine& line : sides)
        room = roomBeside(line.a, line.b, line.halfPen, line.bounds, box, room);
    return room;
}

// The cycle's bounding box widened by more than the crossing sums of
// insideCycle could round by.
Box cycleBounds(const QVector<MPoint>& v)
{
    Box b{0.0, 0.0, 0.0, 0.0};
    if (v.isEmpty())
        return b;
    b = Box{v[0].x, v[0].x, v[0].y, v[0].y};
    for (const MPoint& q : v) {
        b.left = std::min(b.left, q.x);
        b.right = std::max(b.right, q.x);
        b.bottom = std::min(b.bottom, q.y);
        b.top = std::max(b.top, q.y);
    }
    const double slack = 1e-9 * (1.0 + b.right - b.left + std::abs(b.left) + std::abs(b.right));
    b.left -= slack;
    b.right += slack;
    return b;
}

// Even-odd test of the point against the vertex cycle. A point clear of the
// cycle's bounds is outside without the walk: above or below them no side
// straddles the point's height, beside them the crossings are all or none
// of an even count.
bool insideCycle(const QVector<MPoint>& v, const Box& bounds, const MPoint& p)
{
    if (p.y < bounds.bottom || p.y >= bounds.top || p.x < bounds.left || p.x > bounds.right)
        return false;
    bool inside = false;
    for (int i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return inside;
}

// The point stands nearer its own vertex than any of the other points (the
// other vertices and the centres of the side labels): they are all further
// by the factor, and a few units, so that the whole-unit bounds a moved box
// reports keep it so.
bool clearlyNearest(const MPoint& own, const QVector<MPoint>& others, const MPoint& p, double factor)
{
    const double bound = std::hypot(own.x - p.x, own.y - p.y) * factor + kNearMargin;
    // Squares far enough either side of the bound's square settle the test
    // without the exact distance; only a near tie is measured exactly.
    const double boundSquared = bound * bound;
    const double tie = 1e-9 * boundSquared;
    for (const MPoint& other : others) {
        const double dx = other.x - p.x;
        const double dy = other.y - p.y;
        const double squared = dx * dx + dy * dy;
        if (squared > boundSquared + tie)
            continue;
        if (squared < boundSquared - tie || std::hypot(dx, dy) < bound)
            return false;
    }
    return true;
}

// The box stands nearer vertex k (from 1) than any other vertex.
bool boxNearestOwnVertex(const QVector<MPoint>& v, const Box& box, int k)
{
    const double own = polygonclearance::pointBoxDistance(v[k - 1], box) + kNearMargin;
    for (int i = 0; i < v.size(); ++i)
        if (i != k - 1 && polygonclearance::pointBoxDistance(v[i], box) < own)
            return false;
    return true;
}

// The point nearest the vertex, in whole steps out to the limit along rays
// fanned by up to the spread (degrees) either side of the direction, that
// passes the test; the rays nearer the direction first at each distance.
// A failed test may give a distance from the point within which it fails
// too (its second argument, 0 unless set); the steps of that ray within it
// are not tried.
bool nearestOnFan(const MPoint& vertex, const MPoint& direction, double spread, double limit, MPoint& out,
                  const std::function<bool(const MPoint&, double*)>& test)
{
    constexpr size_t rayCount = std::size(kAngleLabelFan);
    MPoint rays[rayCount];
    double lengths[rayCount];
    double untried[rayCount] = {};
    for (size_t r = 0; r < rayCount; ++r) {
        const double turn = kAngleLabelFan[r] * spread * M_PI / 180.0;
        rays[r] = MPoint(direction.x * std::cos(turn) - direction.y * std::sin(turn),
                         direction.x * std::sin(turn) + direction.y * std::cos(turn));
        lengths[r] = std::hypot(rays[r].x, rays[r].y);
    }
    for (double s = 0.0; s <= limit; s += kPushStep) {
        for (size_t r = 0; r < rayCount; ++r) {
            if (s < untried[r])
                continue;
            const MPoint at(vertex.x + s * rays[r].x, vertex.y + s * rays[r].y);
            double failsWithin = 0.0;
            if (test(at, &failsWithin)) {
                out = at;
                return true;
            }
            untried[r] = firstUntried(s, failsWithin, lengths[r]);
        }
    }
    return false;
}

// How far a place of the given side room stands from any of the wanted
// room: none where the room was not measured (not finite).
double roomShortfall(double measured, double wanted)
{
    return std::isfinite(measured) && measured < wanted ? wanted - measured : 0.0;
}

bool apartFromAll(const Box& box, const QVector<Box>& others)
{
    for (const Box& other : others) {
        if (!polygonclearance::boxesApart(box, other, kLabelSpacing))
            return false;
    }
    return true;
}

// Moves the label so that its box's centre (now at from) stands at the
// point; true when it moved.
bool moveCentreTo(MLabel& label, const MPoint& from, const MPoint& to)
{
    if (from.x == to.x && from.y == to.y)
        return false;
    label.translate(to.x - from.x, to.y - from.y);
    return true;
}

double halfDiagonal(const Box& box)
{
    return std::hypot(box.right - box.left, box.top - box.bottom) / 2.0;
}

// What the search for an angle label's place reads once: the corner, the
// vertex cycle and its bounds, the room of the label's box at a point, the
// interior angle and how far from the vertex a centre within the reach can
// stand.
struct AngleSearch
{
    AngleSearch(const MAngleCorner& c, const QVector<MPoint>& v,
                std::function<double(const MPoint&, double*)> room, double angle, double centreReach)
        : corner(c), corners(v), bounds(cycleBounds(v)), roomAt(std::move(room)), interiorAngle(angle),
          centreReach(centreReach)
    {
    }

    MAngleCorner corner;
    QVector<MPoint> corners;
    Box bounds;
    std::function<double(const MPoint&, double*)> roomAt;
    double interiorAngle;
    double centreReach;
};

// The measure must read as this angle's: the label's centre is tried on
// rays fanned across the angle, nearest the vertex first, for a place inside
// the figure within the reach where the box keeps clear of the sides, the
// other labels and the angle's marks, at the full gap and then at smaller
// ones. False, with the place untouched, when none fits.
bool nearestInside(const AngleSearch& search, MPoint* at)
{
    // No point of the figure lies further from the vertex than its furthest
    // vertex. One walk finds the nearest place for every gap.
    const MPoint& vertex = search.corner.vertex;
    double across = 0.0;
    for (const MPoint& p : search.corners)
        across = std::max(across, std::hypot(p.x - vertex.x, p.y - vertex.y));
    across = std::min(across, search.centreReach);
    constexpr size_t gaps = std::size(kAngleLabelGaps);
    MPoint nearest[gaps];
    bool found[gaps] = {};
    MPoint point;
    const auto test = [&](const MPoint& p, double* fails) {
        double measured = -std::numeric_limits<double>::infinity();
        const double room =
            insideCycle(search.corners, search.bounds, p) ? search.roomAt(p, &measured) : -1.0;
        // The gaps get smaller in turn: the last one not yet found is the
        // least room a place nearby could still be wanted for.
        double least = 0.0;
        for (size_t g = 0; g < gaps; ++g) {
            if (!found[g] && room >= kAngleLabelGaps[g]) {
                found[g] = true;
                nearest[g] = p;
            }
            if (!found[g])
                least = kAngleLabelGaps[g];
        }
        *fails = roomShortfall(measured, least);
        return found[0];
    };
    nearestOnFan(vertex, search.corner.bisectorDirection(), search.interiorAngle / 2.0, across, point, test);
    for (size_t g = 0; g < gaps; ++g) {
        if (found[g]) {
            *at = nearest[g];
            return true;
        }
    }
    return false;
}

// Just outside the vertex, across from the angle, where the vertical angle
// of the same measure opens: the nearest place there within the reach that
// keeps the full gap from the sides and clear of the other labels.
bool nearestOutside(const AngleSearch& search, MPoint* at)
{
    const MPoint inward = search.corner.bisectorDirection();
    const double halfAngle = search.interiorAngle / 2.0;
    const double spread = search.corner.reflex ? 180.0 - halfAngle : halfAngle;
    const auto outsideAndClear = [&](const MPoint& p, double* fails) {
        if (insideCycle(search.corners, search.bounds, p))
            return false;
        double measured = -std::numeric_limits<double>::infinity();
        if (search.roomAt(p, &measured) >= kLabelGap)
            return true;
        *fails = roomShortfall(measured, kLabelGap);
        return false;
    };
    return nearestOnFan(search.corner.vertex, MPoint(-inward.x, -inward.y), spread,
                        std::min(kPushLimit, search.centreReach), *at, outsideAndClear);
}

} // namespace

// The marks of an angle are the children named after it (" Angle k Arc",
// " Angle k Right Angle Bracket" and the like) other than labels.
double MPolygon::markReach(int k) const
{
    const CString prefix = partName(" Angle %i ", k);
    const MPoint v = vertex(k);
    double reach = 0.0;
    for (int i = m_sideCount; i < count(); ++i) {
        const MGeometryElement* child = elementAt(i);
        if (dynamic_cast<const MLabel*>(child) || !child->name().startsWith(prefix.constData()))
            continue;
        QVector<MPoint> points;
        if (auto* arc = dynamic_cast<const MSimpleArc*>(child))
            points << arc->startPoint() << arc->endPoint();
        else if (auto* figure = dynamic_cast<const MSimplePointFigure*>(child))
            points = figure->points();
        for (const MPoint& p : points)
            reach = std::max(reach, std::hypot(p.x - v.x, p.y - v.y) + child->style().drawnWidth() / 2.0);
    }
    return reach;
}

// Past the angle's marks and the gap, by about the label's own length: the
// eye still joins a measure so near to its vertex.
double MPolygon::angleLabelReach(const Box& box, int k) const
{
    return markReach(k) + kLabelGap + std::max(box.right - box.left, box.top - box.bottom);
}

// The side room of the label's box moved to be centred at a point, or -1
// where the place is taken, further from the vertex than the reach, or
// nearer another vertex or a side label; the box's centre now.
std::function<double(const MPoint&, double*)> MPolygon::angleLabelRoom(const MLabel& label, const Box& box,
                                                                       int k, const AngleLabelRule& rule,
                                                                       MPoint* centre) const
{
    const MPoint from((box.left + box.right) / 2.0, (box.bottom + box.top) / 2.0);
    *centre = from;
    const MPoint vertex = cornerAt(k).vertex;
    const double reach = markReach(k);
    const QVector<Box> others = otherLabelBoxes(&label);
    const QVector<MPoint> corners = vertices();
    QVector<MPoint> rivals;
    for (int i = 0; i < corners.size(); ++i)
        if (i != k - 1)
            rivals.append(corners[i]);
    if (rule.apartFromSideLabels)
        for (const Box& b : sideLabelBoxes())
            rivals.append(MPoint((b.left + b.right) / 2.0, (b.bottom + b.top) / 2.0));
    const QVector<SideLine> sides = sideLines(*this);
    return [box, k, from, vertex, reach, rule, others, rivals, corners, sides](const MPoint& at,
                                                                               double* measured) {
        *measured = -std::numeric_limits<double>::infinity();
        const Box moved = box.moved(at.x - from.x, at.y - from.y);
        const double away = polygonclearance::pointBoxDistance(vertex, moved);
        if (away > rule.reach || (reach > 0.0 && away < reach + kLabelGap) ||
            !clearlyNearest(vertex, rivals, at, rule.nearerBy) || !boxNearestOwnVertex(corners, moved, k))
            return -1.0;
        const double room = roomAmong(sides, moved);
        *measured = room;
        return room >= 0.0 && apartFromAll(moved, others) ? room : -1.0;
    };
}

bool MPolygon::angleLabelKeepsItsPlace(const MLabel& label, int k) const
{
    Box box;
    if (!labelBox(label, &box))
        return true;
    MPoint centre;
    double measured = 0.0;
    const AngleLabelRule rule{angleLabelReach(box, k), kClearlyNearer, true};
    return angleLabelRoom(label, box, k, rule, &centre)(centre, &measured) >= 0.0;
}

bool MPolygon::angleLabelPlace(const MLabel& label, int k, const AngleLabelRule& rule, bool inside,
                               MPoint* centre, MPoint* at) const
{
    Box box;
    if (!labelBox(label, &box))
        return false;
    const AngleSearch search{cornerAt(k), vertices(), angleLabelRoom(label, box, k, rule, centre),
                             interiorAngle(k), rule.reach + halfDiagonal(box)};
    return inside ? nearestInside(search, at) : nearestOutside(search, at);
}

// Inside the angle near its vertex where it fits, else just outside the
// vertex, clearly nearer it than the other vertices and the side labels;
// where neither has room, the figure (while the label is being placed)
// grows a little for such a place. The later rules give up, in turn, the
// clear lead over the others, the reach and the side labels; beyond the
// reach a measure reads better just past its vertex than across the figure,
// so the place outside is tried first there. Never beside the far side.
bool MPolygon::settleAngleLabel(MLabel& label, int k, bool mayGrow)
{
    Box box;
    if (!labelBox(label, &box))
        return false;
    constexpr double anyDistance = std::numeric_limits<double>::infinity();
    const double near = angleLabelReach(box, k);
    const AngleLabelRule rules[] = {
        {near, kClearlyNearer, true}, {near, 1.0, true}, {anyDistance, 1.0, true}, {anyDistance, 1.0, false}};
    MPoint centre;
    MPoint at;
    for (const AngleLabelRule& rule : rules) {
        const bool insideFirst = rule.reach == near;
        if ((insideFirst && angleLabelPlace(label, k, rule, true, &centre, &at)) ||
            angleLabelPlace(label, k, rule, false, &centre, &at) ||
            (!insideFirst && angleLabelPlace(label, k, rule, true, &centre, &at)) ||
            (mayGrow && &rule == rules && growForAngleLabel(label, k, rule, &centre, &at)))
            return moveCentreTo(label, centre, at);
    }
    return false;
}
