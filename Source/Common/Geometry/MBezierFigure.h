#pragma once

// MBezierFigure: the ready-made chain of cubic Bezier pieces, a group holding
// the chain itself (a primitive of the same name) and, once added, its
// arrowheads and labels. Parabola and hyperbola branches, angle arcs and
// spirals are made of them.

#include "Common/Geometry/MShape.h"

class MLabel;
class MSimpleBezierFigure;
class MSimplePolygon;

class MBezierFigure : public MShape
{
    PLETHIC_REGISTERED_CLASS(MBezierFigure)

public:
    // An empty group; the chain is made when the first piece is added.
    MBezierFigure();
    // An empty chain of that name.
    explicit MBezierFigure(const CString& name);

    MGeometryElement* clone() const override;

    // The chain (the first Bezier child); null when the group has none.
    MSimpleBezierFigure* curve();
    const MSimpleBezierFigure* curve() const;

    void addCubic(const MPoint& start, const MPoint& control1, const MPoint& control2, const MPoint& end);
    // A piece starting at the previous end; false (nothing added) without one.
    bool appendCubic(const MPoint& control1, const MPoint& control2, const MPoint& end);
    int segmentCount() const;
    // The four points of piece index; false outside the chain.
    bool segment(int index, MPoint* start, MPoint* control1, MPoint* control2, MPoint* end) const;
    // The curve point, and the direction of travel there, of piece index at
    // parameter t; false outside the chain.
    bool pointAt(int index, double t, MPoint* point, MPoint* tangent) const;

    // Arrowheads named after the figure plus " Start Arrow" at the first point,
    // pointing back along the first piece, and " End Arrow" at the last point,
    // pointing on along the last piece. Null without pieces.
    MSimplePolygon* addStartArrow(double size = 1.0);
    MSimplePolygon* addEndArrow(double size = 1.0);
    void addArrows(double size = 1.0);

    // Appends a copy of the label beside the curve point of piece index at
    // parameter t (0 to 1), along the normal on the side away from the centre
    // of curvature (on a straight piece, the outside of the chain's turn),
    // through MShape::addLabelAt with the distance, mode and name. For the
    // modes that centre the label on the computed point (flags 0x80) the
    // label's own reach is added, so that its box stands the distance clear
    // of the curve. Null for a missing piece or a t outside 0 to 1.
    MLabel* addLabel(int index, double t, const MLabel& label, double distance, int mode,
                     const CString& name);

    // Field order: the group's record (chain, arrowheads and labels are its
    // children), then int32 schema (1) of the Bezier figure's own part, which
    // has no fields yet.
    void serialize(CArchive& ar) override;

private:
    MSimpleBezierFigure* curveForAdding();
    MPoint outsideNormal(int index, double t, const MPoint& tangent) const;
};
