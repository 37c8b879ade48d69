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
#include "Common/Geometry/MPolygonLabelSearch.h"
#include "Common/Geometry/MSimpleArc.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Geometry/MSimplePolyLine.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Expression/MFancyText.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MMatrix.h"

using polygonclearance::Box;
using namespace polygonlabelsearch;

namespace {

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

// A convex vertex's label goes outward from the centroid; where that
// direction points into the angle (at a reflex vertex, or from a centroid
// outside the figure) it goes along the outer bisector instead, which is
// also the way out when the first direction finds no clear place.
bool MPolygon::settleVertexLabel(MLabel& label, int k, bool besideAngleLabels) const
{
    Box box;
    if (!labelBox(label, &box))
        return false;
    const QVector<Box> others = otherLabelBoxes(&label, besideAngleLabels);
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

QVector<Box> MPolygon::otherLabelBoxes(const MLabel* except, bool withAngleLabels) const
{
    QVector<Box> boxes;
    for (int i = m_sideCount; i < count(); ++i) {
        auto* label = dynamic_cast<const MLabel*>(elementAt(i));
        Box box;
        if (label && label != except && (withAngleLabels || !isAngleLabel(*label)) && labelBox(*label, &box))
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

bool MPolygon::isAngleLabel(const MLabel& label) const
{
    CString rest;
    int k = 0;
    return partSuffix(label.name(), &rest) && labelRole(rest, &k) == roleAngle;
}

QVector<Box> MPolygon::sideLabelBoxes() const
{
    QVector<Box> boxes;
    for (int i = m_sideCount; i < count(); ++i) {
        auto* label = dynamic_cast<const MLabel*>(elementAt(i));
        CString rest;
        int k = 0;
        Box box;
        if (label && partSuffix(label->name(), &rest) && labelRole(rest, &k) == roleSide &&
            labelBox(*label, &box))
            boxes.append(box);
    }
    return boxes;
}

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

void MPolygon::resettleAngleLabelsBesideSideLabels()
{
    for (int i = m_sideCount; i < count(); ++i) {
        auto* label = dynamic_cast<MLabel*>(elementAt(i));
        CString rest;
        int k = 0;
        if (label && partSuffix(label->name(), &rest) && labelRole(rest, &k) == roleAngle && k >= 1 &&
            k <= m_sideCount && !angleLabelKeepsItsPlace(*label, k))
            settleAngleLabel(*label, k, false);
    }
}

// The vertex letters first, kept clear of the sides and the other labels
// but the angle labels: a measure makes way for its vertex's letter, which
// a transform may have moved by a unit or two, never the other way round.
void MPolygon::settleLabels()
{
    if (m_sideCount < 3)
        return;
    for (const bool letters : {true, false}) {
        for (int i = m_sideCount; i < count(); ++i) {
            auto* label = dynamic_cast<MLabel*>(elementAt(i));
            CString rest;
            int k = 0;
            const LabelRole role = label && partSuffix(label->name(), &rest) ? labelRole(rest, &k) : roleNone;
            if (role == roleNone || k < 1 || k > m_sideCount || (role == roleVertex) != letters)
                continue;
            if (role == roleVertex)
                settleVertexLabel(*label, k, false);
            else if (role == roleAngle)
                settleAngleLabel(*label, k, false);
            else
                settleSideLabel(*label, k);
        }
    }
}
