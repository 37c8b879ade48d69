#pragma once

// MLineSegment: the ready-made segment, a group named after the segment plus
// " Group" whose first child is the segment itself. Arrowheads, labels and
// marks attached to the segment become further children, so the whole figure
// moves, maps and stores as one.

#include "Common/Geometry/MShape.h"

class MLabel;
class MSimpleLineSegment;
class MSimplePolygon;

class MLineSegment : public MShape
{
    PLETHIC_REGISTERED_CLASS(MLineSegment)

public:
    // Placement codes of addLabel that place the label by its own extent
    // (those of MShape::addLabelAt); any other code centres it beside the point.
    enum : int { placeCentred = 0x2D, placeKeepAlignment = 0x32 };

    // An empty group without a segment, ready to read itself from an archive.
    MLineSegment();
    MLineSegment(double x1, double y1, double x2, double y2, const CString& name = CString());
    MLineSegment(const MPoint& start, const MPoint& end, const CString& name = CString());

    MGeometryElement* clone() const override;

    // The segment (the first segment child); null when the group has none.
    MSimpleLineSegment* segment();
    const MSimpleLineSegment* segment() const;
    // Copies of the segment's end points; (0, 0) without a segment.
    MPoint startPoint() const;
    MPoint endPoint() const;

    // An arrowhead named after the segment plus " Point 1 Arrow" (" Point 2
    // Arrow") with its tip at that end, pointing away from the other, size
    // times the standard head. With pullIn the segment's end first moves in by
    // pen width × 1.75 + 18 (at most half its length), so that the thick end
    // of the line hides under the head. Null without a segment.
    MSimplePolygon* addStartArrow(double size = 1.0, bool pullIn = true);
    MSimplePolygon* addEndArrow(double size = 1.0, bool pullIn = true);
    void addArrows(double size = 1.0, bool pullIn = true);

    // Appends a copy of the label named name beside the point at parameter t
    // of the segment, on the side of the direction turned by +90 degrees
    // (leftSide) or -90 degrees, through MShape::addLabelAt. The codes 0x2D
    // and 0x32 place it by its extent at the distance; any other code adds 50
    // to the distance and centres it (flags 0x80) where its box stands that
    // far clear of the line. With withPoint a dot named name plus " Point"
    // marks the point. Null without a segment or for a t that is not a number.
    MLabel* addLabel(const MLabel& label, bool leftSide, double t, double distance, int placement,
                     const CString& name, bool withPoint);

    // Field order: the group's record (the segment, arrowheads and labels are
    // its children), then int32 schema (1) of the segment figure's own part,
    // which has no fields yet.
    void serialize(CArchive& ar) override;

private:
    MSimplePolygon* addArrowAt(bool atEnd, double size, bool pullIn);
};
