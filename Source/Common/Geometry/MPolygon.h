#pragma once

// MPolygon: the ready-made closed polygon. Its first n children are its sides,
// segments named after the polygon plus " Side k"; vertex k is the first point
// of side k. Further children are what the polygon puts on itself: vertex
// labels and dots, angle labels and marks. The triangle and the quadrilaterals
// are polygons with constructors that place their vertices.
//
// Vertices run as a cycle: side k ends where side k + 1 begins. Reflection
// keeps the side order and reverses every side, so afterwards the sides chain
// the other way round (side k ends at vertex k - 1); the vertex cycle and
// everything computed from it stay valid either way.
//
// Labels the polygon places keep clear of its sides and of each other. Text
// does not turn with the figure, so after a transform the polygon moves each
// of its own labels out again wherever its box has come to touch something.
// Its parts are found by name: "Vertex k Label", "Angle k ..." and "Side k
// Label" after the polygon's name.

#include <functional>

#include <QVector>

#include "Common/Geometry/MShape.h"

class MExpression;
class MMathList;
class MSimplePolyLine;

namespace polygonclearance {
struct Box;
}

class MPolygon : public MShape
{
    PLETHIC_REGISTERED_CLASS(MPolygon)

public:
    MPolygon();
    explicit MPolygon(const CString& name);
    MPolygon(const MPolygon& other);
    MPolygon& operator=(const MPolygon& other);
    ~MPolygon() override;

    MGeometryElement* clone() const override;
    // Copies the other polygon's group part (name, style, children) and side count.
    void copyFrom(const MPolygon& other);

    // Sides and vertices, numbered from 1.
    int sideCount() const { return m_sideCount; }
    int vertexCount() const { return m_sideCount; }
    MSimpleLineSegment* side(int k) const;
    // The first point of side k; (0, 0) for a vertex that does not exist.
    MPoint vertex(int k) const;
    QVector<MPoint> vertices() const;
    // The mean of the vertices.
    MPoint centroid() const;

    // The first call sets the first vertex (a side of no length); each later
    // call makes the point a new vertex before the closing side.
    void addSide(const MPoint& point);
    // Moves vertex k and with it the end of the side that meets side k there;
    // false for a vertex that does not exist.
    bool moveVertex(int k, const MPoint& point);
    // Deletes the sides; other children stay.
    void deleteSides();

    // Two sides that are not neighbours meet; only for more than 3 sides.
    bool selfIntersects() const;
    // The interior angle at vertex k in degrees (above 180 at a reflex
    // vertex); 0 for fewer than 3 vertices.
    double interiorAngle(int k) const;
    // Some interior angle is below a or above 180 - b degrees.
    bool hasAngleOutside(double a, double b) const;
    // The length of side 2 of a three-sided polygon; 0 for any other.
    double secondSideLength() const;
    // The interior angle at vertex 2.
    double secondAngle() const;
    // Twice the signed area of the vertex cycle (positive counter-clockwise).
    double doubledSignedArea() const;

    // Moves every vertex to the nearest multiple of the steps (a step that is
    // not positive leaves that coordinate); false when two vertices then coincide.
    bool snapVerticesToGrid(double stepX, double stepY);
    // Reflects every side in the line and then reverses it, so the side order
    // stays and vertex k becomes the image of the old vertex k + 1. The
    // labels, dots and marks named after a vertex are renumbered to follow
    // it ("Angle 2 Label" of the old vertex 2 becomes "Angle 1 Label").
    // Nothing happens for a line of no length.
    void reflect(const MSimpleLineSegment& line) override;

    void mapLinear(const MPoint& u, const MPoint& v) override;
    void shear(double degrees) override;
    void flipVertically() override;
    void flipHorizontally() override;
    void rotate(const MPoint& centre, double degrees) override;
    void scale(double factor) override;

    // Marks and labels.
    // A dot named "%s Point %i" at every vertex; a width other than 0 sets its pen width.
    void addVertexPoints(int width);
    // Labels vertex k with letter k and the suffix, italic "Times New Roman"
    // at the point size, outward from the centroid at distance + 10 or as
    // much further as keeps it clear of the sides. Named "%s Vertex %i Label";
    // vertices beyond the letters get none.
    void labelVertices(const CString& letters, const CString& suffix, int fontSize, double distance);
    // One line: per vertex ", " (but before the first), the letter and suffix
    // as an italic 12-point "Times New Roman" text, then (x, y), rounded to
    // integers when asked.
    MMathList vertexPointList(const CString& letters, const CString& suffix, bool integers) const;
    // A 2-row matrix expression, x over y, one column per vertex; rotated one
    // column to the right or left when asked.
    MExpression vertexMatrix(bool integers, bool rotate, bool right) const;
    // 100 × x + y of vertices 1, 2 and 3, each coordinate rounded; 0 for a
    // vertex the polygon does not have.
    void vertexSignature(int& a, int& b, int& c) const;

    // A copy of the label for the angle at the vertex, named "%s Angle %i
    // Label", where it reads as that angle's: at the place inside the angle
    // nearest the vertex that keeps it clear of the sides, the other labels
    // and the angle's marks, when that place lies within about the label's
    // own length of the vertex; else at the nearest such place just outside
    // the vertex, in the vertical angle. Either way nearer its vertex than
    // any other vertex or side label. Only where neither has room does the
    // figure grow, by a tenth at most (its labels and marks keeping their
    // size and places). With mark set, arcCount arcs (at least one) mark the
    // angle first. Null for a vertex that does not exist.
    MLabel* addAngleLabel(int vertex, const MLabel& label, int arcCount = 1, double distance = 0.0,
                          int placement = 'A', bool mark = false);
    // The same at vertex 1.
    MLabel* addAngleLabel(const MLabel& label, int arcCount, double distance, int placement, bool mark);
    // A bracket with arms of 140 × factor inside the angle at the vertex,
    // opaque, named "%s Angle %i Right Angle Bracket"; null for a vertex that
    // does not exist.
    MSimplePolyLine* addRightAngleMark(int vertex, double factor = 1.0, qint32 colour = 0);
    // count concentric arcs inside the angle at the vertex, named "%s Angle %i
    // Arc" (several: "... Arc 1", "... Arc 2"), their radius from the angle
    // times the factor; returns the radius, 0 for a vertex that does not exist.
    double addAngleArc(int vertex, int count = 1, double factor = 1.0, qint32 colour = 0);

    // Field order: the group's record (sides first among the children), then
    // int32 schema (1), int32 side count.
    void serialize(CArchive& ar) override;

protected:
    // The name of a part of the polygon: its name followed by the text.
    CString partName(const char* format, int k) const;
    // The corner of the interior angle at vertex k.
    MAngleCorner cornerAt(int k) const;
    // Moves the labels the polygon placed until each is clear of the sides
    // and of the other labels (a vertex label, when asked, of all but the
    // angle labels): a vertex label outward, an angle label to its place by
    // its vertex (see addAngleLabel), a side label along the side's outer
    // normal. Each returns true when it moved the label. Only a label being
    // placed may grow the figure; a transform keeps its size.
    void settleLabels();
    bool settleVertexLabel(MLabel& label, int k, bool besideAngleLabels = true) const;
    bool settleAngleLabel(MLabel& label, int k, bool mayGrow);
    bool settleSideLabel(MLabel& label, int k) const;
    // The boxes of the polygon's labels other than the one given, its angle
    // labels left out when asked.
    QVector<polygonclearance::Box> otherLabelBoxes(const MLabel* except, bool withAngleLabels = true) const;
    // The label is one the polygon placed for an angle ("Angle k Label").
    bool isAngleLabel(const MLabel& label) const;
    // The boxes of its side labels.
    QVector<polygonclearance::Box> sideLabelBoxes() const;
    // Settles again each angle label whose place a side label placed after
    // it has come to stand nearer than its vertex.
    void resettleAngleLabelsBesideSideLabels();
    // The box keeps clear of every side by the gap and half the pen, and of
    // the other boxes by the label spacing.
    bool placeIsClear(const polygonclearance::Box& box, const QVector<polygonclearance::Box>& others,
                      double gap) const;
    // 0 where placeIsClear holds; else how far at least the box must move
    // before it can hold (every clearance changes by no more than the move).
    double clearShortfall(const polygonclearance::Box& box, const QVector<polygonclearance::Box>& others,
                          double gap) const;

private:
    int cyclicIndex(int k) const;
    void insertSide(MSimpleLineSegment* side);
    // Adds the shift (cyclically) to the vertex number in the names of the
    // parts named after a vertex: "Angle k ...", "Vertex k Label", "Point k".
    void renumberVertexParts(int shift);
    // The text of a part's name after the polygon's name and a blank (all of
    // it for an unnamed polygon); false when the part is not named after it.
    bool partSuffix(const CString& partName, CString* suffix) const;
    // How far the box stands from the nearest side, beyond half its pen;
    // where a side reaches into the box, less by the move that parts them.
    double sideRoom(const polygonclearance::Box& box) const;
    // How far the marks of the angle at vertex k reach from the vertex.
    double markReach(int k) const;
    // What a place for an angle label must keep to besides clearing the
    // sides, the other labels and the angle's marks: its box within the
    // reach of the vertex and nearer it than any other vertex, and its
    // centre nearer the vertex by the factor than the other vertices and,
    // when asked, the centres of the side labels.
    struct AngleLabelRule
    {
        double reach;
        double nearerBy;
        bool apartFromSideLabels;
    };
    // How far from its vertex an angle label's box may stand and still read
    // as that angle's.
    double angleLabelReach(const polygonclearance::Box& box, int k) const;
    // The side room of the label's box (from labelBox) centred at a point,
    // -1 where the place is taken, further from the vertex than the reach,
    // or nearer another vertex or a side label than its own; the second
    // argument receives the side room where it was measured, else minus
    // infinity (the room is never more than it, and changes by no more than
    // the point moves); centre receives the box's centre now.
    std::function<double(const MPoint&, double*)> angleLabelRoom(const MLabel& label,
                                                                 const polygonclearance::Box& box, int k,
                                                                 const AngleLabelRule& rule,
                                                                 MPoint* centre) const;
    // The angle label at vertex k stands where the first rule of its
    // settling would still take it: clear, near its vertex and clearly
    // nearer it than the other vertices and the side labels.
    bool angleLabelKeepsItsPlace(const MLabel& label, int k) const;
    // The nearest clear place within the reach for the label's centre:
    // inside the angle at vertex k and the figure, at the full gap from the
    // sides or a smaller one; or else just outside the vertex, in the
    // vertical angle, at the full gap. False when there is none.
    bool angleLabelPlace(const MLabel& label, int k, const AngleLabelRule& rule, bool inside, MPoint* centre,
                         MPoint* at) const;
    // Grows the figure in small steps, by a little at most, until the label
    // finds a place within the reach inside its angle or just outside its
    // vertex; back to the size it had, and false, when it finds none.
    bool growForAngleLabel(const MLabel& label, int k, const AngleLabelRule& rule, MPoint* centre,
                           MPoint* at);
    // Scales the sides about the origin and carries every other part along
    // with the vertex or side it belongs to, so that labels and marks keep
    // their size and their place beside it.
    void growKeepingParts(double factor);
    // The point a part moves with: its vertex, its side's midpoint, or the
    // centroid for a part named after neither.
    MPoint anchorOfPart(const MGeometryElement& part) const;

    qint32 m_sideCount = 0;
};
