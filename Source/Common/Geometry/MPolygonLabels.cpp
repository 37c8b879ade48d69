// What a polygon puts on itself and reads off itself: vertex dots and labels,
// angle labels and marks, the vertex list and matrix, and the settling that
// keeps its labels off its sides.

#include "Common/Geometry/MPolygon.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>

#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MPolygonClearance.h"
#include "Common/Geometry/MSimpleArc.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Geometry/MSimplePolyLine.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Expression/MFancyText.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MMatrix.h"

using polygonclearance::Box;

namespace {

// Room left between a label's box and a side (beyond half the side's pen):
// more than the radius of a vertex dot, so labels clear the dots as well.
constexpr double kLabelGap = 40.0;
// Room left between two labels of the polygon.
constexpr double kLabelSpacing = 20.0;
// The push that settles a label is searched in these steps, up to the limit.
constexpr double kPushStep = 5.0;
constexpr double kPushLimit = 3000.0;
// A clearance found short is trusted to hold for moves of up to the
// shortfall less this much, so that rounding never skips a clear place.
constexpr double kSkipTolerance = 1e-6;
// The gaps to the sides an angle label tries inside the figure, in turn, and
// the rays its centre is tried on, as fractions of half the angle either
// side of the bisector.
constexpr double kAngleLabelGaps[] = {kLabelGap, 20.0, 8.0};
constexpr double kAngleLabelFan[] = {0.0, 0.25, -0.25, 0.5, -0.5, 0.75, -0.75, 0.9, -0.9};
constexpr double kBracketArm = 140.0;
const char* const kVertexFamily = "Times New Roman";
constexpr int kListPointSize = 12;

enum LabelRole { roleNone, roleVertex, roleAngle, roleSide };

MPoint unitVector(double x, double y)
{
    const double length = std::hypot(x, y);
    if (!(length > 0.0) || !std::isfinite(length))
        return MPoint(0.0, 0.0);
    return MPoint(x / length, y / length);
}

bool isZero(const MPoint& p)
{
    return p.x == 0.0 && p.y == 0.0;
}

bool labelBox(const MLabel& label, Box* box)
{
    int l = 0;
    int r = 0;
    int b = 0;
    int t = 0;
    if (!label.getBounds(0, 0, &l, &r, &b, &t, false))
        return false;
    *box = {double(l), double(r), double(b), double(t)};
    return true;
}

// The push, in whole steps, that a shortfall measured at push s leaves
// untried: those short of s plus the shortfall along a direction of the
// given length.
double firstUntried(double s, double shortfall, double length)
{
    return shortfall > kSkipTolerance && length > 0.0 ? s + (shortfall - kSkipTolerance) / length : s;
}

// The smallest push along the unit direction, in whole steps, after which
// the box's shortfall is 0; negative when no push up to the limit clears
// it. The steps a shortfall rules out are not tried.
double pushUntil(const Box& box, const MPoint& direction, const std::function<double(const Box&)>& shortfall)
{
    if (isZero(direction))
        return shortfall(box) == 0.0 ? 0.0 : -1.0;
    const double length = std::hypot(direction.x, direction.y);
    double untried = 0.0;
    for (double s = 0.0; s <= kPushLimit; s += kPushStep) {
        if (s < untried)
            continue;
        const double missing = shortfall(box.moved(direction.x * s, direction.y * s));
        if (missing == 0.0)
            return s;
        untried = firstUntried(s, missing, length);
    }
    return -1.0;
}

// A side as the room of a box is measured against it: its ends, half its
// drawn width and its bounding box, read once for many boxes.
struct SideLine
{
    MPoint a;
    MPoint b;
    double halfPen;
    Box bounds;
};

Box segmentBounds(const MPoint& a, const MPoint& b)
{
    return Box{std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
}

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

// The room found so far (start from the largest double) less what the side
// a-b takes of it. A side that reaches into the box counts the move that
// would part them against the room, so that the room tells how far the box
// must move to clear the sides. A side whose own box stands apart from the
// box, further off than the room found so far, cannot lessen it and is not
// measured exactly.
double roomBeside(const MPoint& a, const MPoint& b, double halfPen, const Box& bounds, const Box& box, double room)
{
    const double apart = polygonclearance::boxesDistance(box, bounds);
    if (apart > 0.0 && apart - halfPen - kSkipTolerance >= room)
        return room;
    const double distance = polygonclearance::boxSegmentDistance(box, a, b);
    const double reach = distance > 0.0 ? 0.0 : polygonclearance::boxSegmentPenetration(box, a, b);
    return std::min(room, distance - reach - halfPen);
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

// The point is nearer vertex k (from 1) than any other by at least a few
// units, so that the whole-unit bounds a moved box reports keep it so.
bool nearerOwnVertex(const QVector<MPoint>& v, const MPoint& p, int k)
{
    constexpr double kMargin = 4.0;
    const MPoint& own = v[k - 1];
    const double bound = std::hypot(own.x - p.x, own.y - p.y) + kMargin;
    // Squares far enough either side of the bound's square settle the test
    // without the exact distance; only a near tie is measured exactly.
    const double boundSquared = bound * bound;
    const double tie = 1e-9 * boundSquared;
    for (int i = 0; i < v.size(); ++i) {
        if (i == k - 1)
            continue;
        const double dx = v[i].x - p.x;
        const double dy = v[i].y - p.y;
        const double squared = dx * dx + dy * dy;
        if (squared > boundSquared + tie)
            continue;
        if (squared < boundSquared - tie || std::hypot(dx, dy) < bound)
            return false;
    }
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

// The item a vertex is named by: the letter and the suffix in italic
// "Times New Roman".
MMathObject vertexName(char letter, const CString& suffix, int pointSize)
{
    CString text(letter);
    text += suffix;
    return MMathObject(MFancyText(text, MFancyText::italic, pointSize, CString(kVertexFamily)));
}

MExpression coordinateExpression(double value, bool integers)
{
    return integers ? MExpression(roundToInt(value)) : MExpression(value);
}

} // namespace

void MPolygon::addVertexPoints(int width)
{
    for (int k = 1; k <= m_sideCount; ++k) {
        auto* dot = new MPointElement(vertex(k), partName(" Point %i", k));
        if (width != 0)
            dot->style().setWidth(width);
        addElement(dot);
    }
}

void MPolygon::labelVertices(const CString& letters, const CString& suffix, int fontSize, double distance)
{
    const MPoint centre = centroid();
    for (int k = 1; k <= m_sideCount && k <= letters.getLength(); ++k) {
        const MPoint v = vertex(k);
        MPoint direction = unitVector(v.x - centre.x, v.y - centre.y);
        if (isZero(direction)) {
            const MPoint inward = cornerAt(k).bisectorDirection();
            direction = MPoint(-inward.x, -inward.y);
        }
        const MLabel proto(vertexName(letters.getAt(k - 1), suffix, fontSize), MPoint(0.0, 0.0),
                           MLabel::alignCentred, CString());
        MLabel* placed = addLabelAt(proto, v, direction, distance, 0, partName(" Vertex %i Label", k));
        settleVertexLabel(*placed, k);
    }
}

MMathList MPolygon::vertexPointList(const CString& letters, const CString& suffix, bool integers) const
{
    MMathList line;
    for (int k = 1; k <= m_sideCount; ++k) {
        if (k > 1)
            line.append(MMathObject(", "));
        if (k <= letters.getLength())
            line.append(vertexName(letters.getAt(k - 1), suffix, kListPointSize));
        const MPoint v = vertex(k);
        line.append(MMathObject("("));
        line.append(MMathObject(coordinateExpression(v.x, integers)));
        line.append(MMathObject(", "));
        line.append(MMathObject(coordinateExpression(v.y, integers)));
        line.append(MMathObject(")"));
    }
    return line;
}

MExpression MPolygon::vertexMatrix(bool integers, bool rotate, bool right) const
{
    MMatrix matrix(2, m_sideCount);
    for (int k = 1; k <= m_sideCount; ++k) {
        const MPoint v = vertex(k);
        matrix.setEntry(1, k, coordinateExpression(v.x, integers));
        matrix.setEntry(2, k, coordinateExpression(v.y, integers));
    }
    if (rotate)
        matrix.rotateColumns(right);
    return MExpression(matrix);
}

// The sums wrap in 32 bits like all of the program's integer arithmetic.
void MPolygon::vertexSignature(int& a, int& b, int& c) const
{
    int* out[3] = {&a, &b, &c};
    for (int k = 1; k <= 3; ++k) {
        if (k > m_sideCount) {
            *out[k - 1] = 0;
            continue;
        }
        const MPoint v = vertex(k);
        const quint32 x = static_cast<quint32>(roundToInt(v.x));
        const quint32 y = static_cast<quint32>(roundToInt(v.y));
        *out[k - 1] = static_cast<int>(100u * x + y);
    }
}

MLabel* MPolygon::addAngleLabel(int vertexNumber, const MLabel& label, int arcCount, double distance,
                                int placement, bool mark)
{
    if (m_sideCount < 3 || vertexNumber < 1 || vertexNumber > m_sideCount)
        return nullptr;
    if (mark)
        addAngleArc(vertexNumber, std::max(arcCount, 1), 1.0, style().color());
    const MPoint bisector = cornerAt(vertexNumber).bisectorDirection();
    MLabel* placed = addLabelAt(label, vertex(vertexNumber), bisector, distance, placement,
                                partName(" Angle %i Label", vertexNumber));
    settleAngleLabel(*placed, vertexNumber, true);
    return placed;
}

MLabel* MPolygon::addAngleLabel(const MLabel& label, int arcCount, double distance, int placement, bool mark)
{
    return addAngleLabel(1, label, arcCount, distance, placement, mark);
}

// The bracket runs along the two sides and closes the parallelogram they
// span, which is a square at a right angle.
MSimplePolyLine* MPolygon::addRightAngleMark(int vertexNumber, double factor, qint32 colour)
{
    if (m_sideCount < 3 || vertexNumber < 1 || vertexNumber > m_sideCount)
        return nullptr;
    const MAngleCorner corner = cornerAt(vertexNumber);
    const double arm = kBracketArm * factor;
    const MPoint e1 = unitVector(corner.first.x - corner.vertex.x, corner.first.y - corner.vertex.y);
    const MPoint e2 = unitVector(corner.second.x - corner.vertex.x, corner.second.y - corner.vertex.y);
    const MPoint& v = corner.vertex;
    auto* bracket = new MSimplePolyLine(partName(" Angle %i Right Angle Bracket", vertexNumber));
    bracket->style().setColor(colour, 255);
    bracket->addPoint(MPoint(v.x + arm * e1.x, v.y + arm * e1.y));
    bracket->addPoint(MPoint(v.x + arm * (e1.x + e2.x), v.y + arm * (e1.y + e2.y)));
    bracket->addPoint(MPoint(v.x + arm * e2.x, v.y + arm * e2.y));
    return addElement(bracket);
}

double MPolygon::addAngleArc(int vertexNumber, int count, double factor, qint32 colour)
{
    if (m_sideCount < 3 || vertexNumber < 1 || vertexNumber > m_sideCount)
        return 0.0;
    return addAngleArcs(count, cornerAt(vertexNumber), 0.0, factor, partName(" Angle %i Arc", vertexNumber),
                        colour);
}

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

// A convex vertex's label goes outward from the centroid; where that
// direction points into the angle (at a reflex vertex, or from a centroid
// outside the figure) it goes along the outer bisector instead, which is
// also the way out when the first direction finds no clear place.
bool MPolygon::settleVertexLabel(MLabel& label, int k) const
{
    Box box;
    if (!labelBox(label, &box))
        return false;
    const QVector<Box> others = otherLabelBoxes(&label);
    const auto shortfall = [this, &others](const Box& b) { return clearShortfall(b, others, kLabelGap); };
    const MPoint v = vertex(k);
    const MPoint centre = centroid();
    const MPoint inward = cornerAt(k).bisectorDirection();
    const MPoint outward(-inward.x, -inward.y);
    MPoint first = unitVector(v.x - centre.x, v.y - centre.y);
    if (isZero(first) || interiorAngle(k) > 180.0 || first.x * inward.x + first.y * inward.y > 0.0)
        first = outward;
    for (const MPoint& d : {first, outward}) {
        const double s = pushUntil(box, d, shortfall);
        if (s >= 0.0) {
            label.translate(d.x * s, d.y * s);
            return s > 0.0;
        }
    }
    return false;
}

// The side room of the label's box moved to be centred at a point, or -1
// where the place is taken or not this vertex's; the box's centre now.
std::function<double(const MPoint&, double*)> MPolygon::angleLabelRoom(const MLabel& label, const Box& box, int k,
                                                                       MPoint* centre) const
{
    const MPoint from((box.left + box.right) / 2.0, (box.bottom + box.top) / 2.0);
    *centre = from;
    const MPoint vertex = cornerAt(k).vertex;
    const double reach = markReach(k);
    const QVector<Box> others = otherLabelBoxes(&label);
    const QVector<MPoint> corners = vertices();
    const QVector<SideLine> sides = sideLines(*this);
    return [box, k, from, vertex, reach, others, corners, sides](const MPoint& at, double* measured) {
        *measured = -std::numeric_limits<double>::infinity();
        const Box moved = box.moved(at.x - from.x, at.y - from.y);
        if (!nearerOwnVertex(corners, at, k) ||
            (reach > 0.0 && polygonclearance::pointBoxDistance(vertex, moved) < reach + kLabelGap))
            return -1.0;
        const double room = roomAmong(sides, moved);
        *measured = room;
        return room >= 0.0 && apartFromAll(moved, others) ? room : -1.0;
    };
}

// The measure must read as this angle's: the label's centre is tried on
// rays fanned across the angle, nearest the vertex first, for a place inside
// the figure and nearer this vertex than any other where the box keeps clear
// of the sides, the other labels and the angle's marks, at the full gap and
// then, unless the full gap is asked for, at smaller ones. False, with the
// place untouched, when none fits.
bool MPolygon::angleLabelPlaceInside(const MLabel& label, int k, bool fullGap, MPoint* centre,
                                     MPoint* at) const
{
    Box box;
    if (!labelBox(label, &box))
        return false;
    const MAngleCorner corner = cornerAt(k);
    const QVector<MPoint> corners = vertices();
    const std::function<double(const MPoint&, double*)> roomAt = angleLabelRoom(label, box, k, centre);
    const Box bounds = cycleBounds(corners);
    const MPoint inward = corner.bisectorDirection();
    // No point of the figure lies further from the vertex than its furthest
    // vertex. One walk finds the nearest place for every gap.
    double across = 0.0;
    for (const MPoint& p : corners)
        across = std::max(across, std::hypot(p.x - corner.vertex.x, p.y - corner.vertex.y));
    constexpr size_t gaps = std::size(kAngleLabelGaps);
    MPoint nearest[gaps];
    bool found[gaps] = {};
    MPoint point;
    nearestOnFan(corner.vertex, inward, interiorAngle(k) / 2.0, across, point, [&](const MPoint& p, double* fails) {
        double measured = -std::numeric_limits<double>::infinity();
        const double room = insideCycle(corners, bounds, p) ? roomAt(p, &measured) : -1.0;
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
    });
    for (size_t g = 0; g < (fullGap ? 1 : gaps); ++g) {
        if (found[g]) {
            *at = nearest[g];
            return true;
        }
    }
    return false;
}

// Inside the angle where it fits, else (when the figure may grow) inside the
// angle of the figure grown until it fits at the full gap; where the corner
// is too narrow for the label even so, just outside the vertex, across from
// the angle, where the vertical angle of the same measure opens; never
// beside the far side.
bool MPolygon::settleAngleLabel(MLabel& label, int k, bool mayGrow)
{
    MPoint centre;
    MPoint at;
    if (angleLabelPlaceInside(label, k, false, &centre, &at) ||
        (mayGrow && growForAngleLabel(label, k, &centre, &at)))
        return moveCentreTo(label, centre, at);
    Box box;
    if (!labelBox(label, &box))
        return false;
    const MAngleCorner corner = cornerAt(k);
    const QVector<MPoint> corners = vertices();
    const std::function<double(const MPoint&, double*)> roomAt = angleLabelRoom(label, box, k, &centre);
    const Box bounds = cycleBounds(corners);
    const MPoint outward(-corner.bisectorDirection().x, -corner.bisectorDirection().y);
    const double halfAngle = interiorAngle(k) / 2.0;
    const double spread = corner.reflex ? 180.0 - halfAngle : halfAngle;
    const auto outsideAndClear = [&](const MPoint& p, double* fails) {
        if (insideCycle(corners, bounds, p))
            return false;
        double measured = -std::numeric_limits<double>::infinity();
        if (roomAt(p, &measured) >= kLabelGap)
            return true;
        *fails = roomShortfall(measured, kLabelGap);
        return false;
    };
    if (nearestOnFan(corner.vertex, outward, spread, kPushLimit, at, outsideAndClear))
        return moveCentreTo(label, centre, at);
    return false;
}

// Pushed along the side's normal that points away from the centroid, the
// outward one for the convex figures that carry side labels.
bool MPolygon::settleSideLabel(MLabel& label, int k) const
{
    Box box;
    const MSimpleLineSegment* s = side(k);
    if (!s || !labelBox(label, &box))
        return false;
    const MPoint a = s->startPoint();
    const MPoint b = s->endPoint();
    MPoint n = unitVector(-(b.y - a.y), b.x - a.x);
    const MPoint centre = centroid();
    if (n.x * ((a.x + b.x) / 2.0 - centre.x) + n.y * ((a.y + b.y) / 2.0 - centre.y) < 0.0)
        n = MPoint(-n.x, -n.y);
    const QVector<Box> others = otherLabelBoxes(&label);
    const double push = pushUntil(
        box, n, [this, &others](const Box& moved) { return clearShortfall(moved, others, kLabelGap); });
    if (push <= 0.0)
        return false;
    label.translate(n.x * push, n.y * push);
    return true;
}

QVector<Box> MPolygon::otherLabelBoxes(const MLabel* except) const
{
    QVector<Box> boxes;
    for (int i = m_sideCount; i < count(); ++i) {
        auto* label = dynamic_cast<const MLabel*>(elementAt(i));
        Box box;
        if (label && label != except && labelBox(*label, &box))
            boxes.append(box);
    }
    return boxes;
}

// The room the sides leave the box (see roomBeside).
double MPolygon::sideRoom(const Box& box) const
{
    double room = std::numeric_limits<double>::max();
    for (int k = 1; k <= m_sideCount; ++k) {
        if (const MSimpleLineSegment* s = side(k))
            room = roomBeside(s->startPoint(), s->endPoint(), s->style().drawnWidth() / 2.0,
                              segmentBounds(s->startPoint(), s->endPoint()), box, room);
    }
    return room;
}

bool MPolygon::placeIsClear(const Box& box, const QVector<Box>& others, double gap) const
{
    return clearShortfall(box, others, gap) == 0.0;
}

double MPolygon::clearShortfall(const Box& box, const QVector<Box>& others, double gap) const
{
    // A room that is no number leaves no place clear, nor any bound.
    const double room = sideRoom(box);
    if (!(room >= gap))
        return room < gap ? gap - room : kSkipTolerance;
    for (const Box& other : others) {
        const double apart = polygonclearance::boxesSeparation(box, other);
        if (!(apart >= kLabelSpacing))
            return apart < kLabelSpacing ? kLabelSpacing - apart : kSkipTolerance;
    }
    return 0.0;
}

namespace {

// The role and vertex or side number of a label the polygon placed, read
// from its name after the polygon's: "Vertex k Label", "Angle k Label" or
// "Side k Label".
LabelRole labelRole(const CString& rest, int* k)
{
    struct Pattern
    {
        const char* format;
        LabelRole role;
    };
    static const Pattern patterns[] = {
        {"Vertex %d Label%n", roleVertex}, {"Angle %d Label%n", roleAngle}, {"Side %d Label%n", roleSide}};
    for (const Pattern& p : patterns) {
        int used = -1;
        if (std::sscanf(rest.constData(), p.format, k, &used) == 1 && used == rest.getLength())
            return p.role;
    }
    return roleNone;
}

} // namespace

// The text of a part's name after the polygon's own name; false when the
// part is not named after the polygon.
bool MPolygon::partSuffix(const CString& partName, CString* suffix) const
{
    if (name().isEmpty()) {
        *suffix = partName;
        return true;
    }
    if (!partName.startsWith(name().constData()) || partName.getAt(name().getLength()) != ' ')
        return false;
    *suffix = partName.mid(name().getLength() + 1);
    return true;
}

void MPolygon::renumberVertexParts(int shift)
{
    static const char* const keywords[] = {"Angle ", "Vertex ", "Point "};
    for (int i = m_sideCount; i < count(); ++i) {
        MGeometryElement* child = elementAt(i);
        CString rest;
        if (!partSuffix(child->name(), &rest))
            continue;
        for (const char* keyword : keywords) {
            if (!rest.startsWith(keyword))
                continue;
            const int start = int(std::strlen(keyword));
            int end = start;
            while (end < rest.getLength() && std::isdigit(static_cast<unsigned char>(rest.getAt(end))))
                ++end;
            if (end == start || end - start > 6 || (end < rest.getLength() && rest.getAt(end) != ' '))
                break;
            const int k = std::atoi(rest.mid(start, end - start).constData());
            if (k < 1 || k > m_sideCount)
                break;
            CString renamed;
            renamed.format("%s%d", keyword, cyclicIndex(k + shift));
            renamed += rest.mid(end);
            child->setName(name().isEmpty() ? renamed : name() + " " + renamed);
            break;
        }
    }
}

void MPolygon::settleLabels()
{
    if (m_sideCount < 3)
        return;
    for (int i = m_sideCount; i < count(); ++i) {
        auto* label = dynamic_cast<MLabel*>(elementAt(i));
        CString rest;
        int k = 0;
        const LabelRole role = label && partSuffix(label->name(), &rest) ? labelRole(rest, &k) : roleNone;
        if (role == roleNone || k < 1 || k > m_sideCount)
            continue;
        if (role == roleVertex)
            settleVertexLabel(*label, k);
        else if (role == roleAngle)
            settleAngleLabel(*label, k, false);
        else
            settleSideLabel(*label, k);
    }
}
