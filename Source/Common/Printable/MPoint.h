#pragma once

// Points and direction vectors of the plane with double coordinates, x first:
// label anchors and directions in drawing units, control points of Bezier
// figures, and the corners of three-dimensional axes. Angles are in degrees,
// counter-clockwise with y up.

#include "Common/ObjectModel/CObject.h"

class CArchive;
class MVector;

class MPoint : public CObject
{
    PLETHIC_REGISTERED_CLASS(MPoint)

public:
    MPoint();
    MPoint(double x, double y);
    MPoint(const MPoint& other) = default;
    MPoint& operator=(const MPoint& other) = default;
    ~MPoint() override;

    void set(double xValue, double yValue);
    void swapCoordinates();
    // Both coordinates equal within 4 units in the last place.
    bool nearlyEquals(const MPoint& other) const;
    bool nearlyDiffers(const MPoint& other) const { return !nearlyEquals(other); }

    MPoint operator+(const MPoint& other) const { return MPoint(x + other.x, y + other.y); }
    MPoint& operator+=(const MPoint& other);
    // The point moved by a vector.
    MPoint operator+(const MVector& offset) const;
    MPoint& operator+=(const MVector& offset);

    // Record: int32 schema (1), double x, double y.
    void serialize(CArchive& ar) override;

    double x;
    double y;
};

class MVector : public CObject
{
    PLETHIC_REGISTERED_CLASS(MVector)

public:
    MVector();
    MVector(double x, double y);
    // The vector from one point to the other (to - from).
    MVector(const MPoint& from, const MPoint& to);
    // The unit vector at an angle in degrees; exact at multiples of 90.
    explicit MVector(double degrees);
    MVector(const MVector& other) = default;
    MVector& operator=(const MVector& other) = default;
    ~MVector() override;

    void set(double xValue, double yValue);
    bool nearlyEquals(const MVector& other) const;

    double length() const;
    // atan2 of y and x in degrees, in (-180, 180]; 0 for the zero vector.
    double direction() const;
    // The vector of length 1 in the same direction; the zero vector stays zero.
    MVector unit() const;
    MVector scaled(double k) const { return MVector(x * k, y * k); }
    // Each coordinate divided by k; division by 0 gives the zero vector rather
    // than infinite coordinates.
    MVector divided(double k) const;
    MVector negated() const { return MVector(-x, -y); }
    // Turned counter-clockwise about the origin; exact at multiples of 90.
    MVector rotated(double degrees) const;

    MVector operator+(const MVector& other) const { return MVector(x + other.x, y + other.y); }
    MVector operator-(const MVector& other) const { return MVector(x - other.x, y - other.y); }
    MVector& operator+=(const MVector& other);

    // Record: int32 schema (1), double x, double y.
    void serialize(CArchive& ar) override;

    double x;
    double y;
};

// The Euclidean distance between two points.
double distanceBetween(const MPoint& a, const MPoint& b);
