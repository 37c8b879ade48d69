#pragma once

// A point of the plane with double coordinates, x first, as the Bezier and
// figure code pass control points around.
class MPoint
{
public:
    MPoint();
    MPoint(double x, double y);
    MPoint(const MPoint& other) = default;
    MPoint& operator=(const MPoint& other) = default;

    double x;
    double y;
};
