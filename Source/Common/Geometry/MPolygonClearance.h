#pragma once

// Distances between the pieces a polygon's labels must keep apart: points,
// closed segments and the upright boxes of label text. Plain geometry in
// drawing units; nothing keeps state.

class MPoint;

namespace polygonclearance {

// An upright box: left <= right, bottom <= top.
struct Box
{
    double left = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    double top = 0.0;

    Box moved(double dx, double dy) const { return {left + dx, right + dx, bottom + dy, top + dy}; }
};

// The closed segments a-b and c-d meet: crossing, touching or overlapping.
bool segmentsMeet(const MPoint& a, const MPoint& b, const MPoint& c, const MPoint& d);
double pointSegmentDistance(const MPoint& p, const MPoint& a, const MPoint& b);
// 0 inside the box.
double pointBoxDistance(const MPoint& p, const Box& box);
// At least the gap lies between the two boxes, across or along.
bool boxesApart(const Box& a, const Box& b, double gap);
// The widest gap between the two boxes across or along (negative where
// they overlap both ways): boxesApart holds for gaps up to it.
double boxesSeparation(const Box& a, const Box& b);
// The distance between the nearest points of the two boxes, 0 where they
// meet: never more than from the one box to anything inside the other.
double boxesDistance(const Box& a, const Box& b);
// 0 when the segment reaches into the box.
double boxSegmentDistance(const Box& box, const MPoint& a, const MPoint& b);
// How far at least the box must move to leave the segment, 0 when it
// does not reach into the box: with the distance, a measure that changes by
// no more than the box moves.
double boxSegmentPenetration(const Box& box, const MPoint& a, const MPoint& b);

} // namespace polygonclearance
