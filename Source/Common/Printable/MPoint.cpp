#include "Common/Printable/MPoint.h"

#include <cmath>
#include <utility>

#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MNumberTheory.h"

PLETHIC_CLASS_RECORD("MPoint", "CObject", MPoint)
PLETHIC_CLASS_RECORD("MVector", "CObject", MVector)

namespace {

constexpr qint32 kSchema = 1;
constexpr double kPi = 3.14159265358979323846;

// Cosine and sine of an angle in degrees, exact at multiples of 90 so that a
// quarter turn of (1, 0) is (0, 1) and not (6e-17, 1).
void cosineAndSine(double degrees, double* c, double* s)
{
    const double turns = degrees / 90.0;
    if (std::isfinite(turns) && turns == std::floor(turns)) {
        static const double cosines[4] = {1.0, 0.0, -1.0, 0.0};
        static const double sines[4] = {0.0, 1.0, 0.0, -1.0};
        const int quarter = static_cast<int>(std::fmod(std::fmod(turns, 4.0) + 4.0, 4.0));
        *c = cosines[quarter];
        *s = sines[quarter];
        return;
    }
    const double radians = degrees * kPi / 180.0;
    *c = std::cos(radians);
    *s = std::sin(radians);
}

// Shared record of points and vectors, schema 1 (the only one so far): int32
// schema, double x, double y (8 bytes each). The values are taken over only
// once both coordinates have been read.
void serializeCoordinates(CArchive& ar, double& x, double& y)
{
    if (ar.isStoring()) {
        ar << kSchema << x << y;
        return;
    }
    ar.readSchema(kSchema);
    ar.checkAvailable(2, 8);
    double readX = 0.0;
    double readY = 0.0;
    ar >> readX >> readY;
    x = readX;
    y = readY;
}

bool coordinatesNearlyEqual(double ax, double ay, double bx, double by)
{
    return nearlyEqual(ax, bx, 4.0) && nearlyEqual(ay, by, 4.0);
}

} // namespace

// ---------------------------------------------------------------------------
// MPoint

MPoint::MPoint() : x(0.0), y(0.0) {}

MPoint::MPoint(double xValue, double yValue) : x(xValue), y(yValue) {}

MPoint::~MPoint() = default;

void MPoint::set(double xValue, double yValue)
{
    x = xValue;
    y = yValue;
}

void MPoint::swapCoordinates()
{
    std::swap(x, y);
}

bool MPoint::nearlyEquals(const MPoint& other) const
{
    return coordinatesNearlyEqual(x, y, other.x, other.y);
}

MPoint& MPoint::operator+=(const MPoint& other)
{
    x += other.x;
    y += other.y;
    return *this;
}

MPoint MPoint::operator+(const MVector& offset) const
{
    return MPoint(x + offset.x, y + offset.y);
}

MPoint& MPoint::operator+=(const MVector& offset)
{
    x += offset.x;
    y += offset.y;
    return *this;
}

void MPoint::serialize(CArchive& ar)
{
    serializeCoordinates(ar, x, y);
}

// ---------------------------------------------------------------------------
// MVector

MVector::MVector() : x(0.0), y(0.0) {}

MVector::MVector(double xValue, double yValue) : x(xValue), y(yValue) {}

MVector::MVector(const MPoint& from, const MPoint& to) : x(to.x - from.x), y(to.y - from.y) {}

MVector::MVector(double degrees) : x(0.0), y(0.0)
{
    cosineAndSine(degrees, &x, &y);
}

MVector::~MVector() = default;

void MVector::set(double xValue, double yValue)
{
    x = xValue;
    y = yValue;
}

bool MVector::nearlyEquals(const MVector& other) const
{
    return coordinatesNearlyEqual(x, y, other.x, other.y);
}

double MVector::length() const
{
    return std::hypot(x, y);
}

double MVector::direction() const
{
    if (x == 0.0 && y == 0.0)
        return 0.0;
    const double degrees = std::atan2(y, x) * 180.0 / kPi;
    // atan2 gives -180 for a negative x with y = -0.0; the range is (-180, 180].
    return degrees <= -180.0 ? 180.0 : degrees;
}

MVector MVector::unit() const
{
    const double n = length();
    if (n == 0.0)
        return MVector();
    return MVector(x / n, y / n);
}

MVector MVector::divided(double k) const
{
    if (k == 0.0)
        return MVector();
    return MVector(x / k, y / k);
}

MVector MVector::rotated(double degrees) const
{
    double c = 1.0;
    double s = 0.0;
    cosineAndSine(degrees, &c, &s);
    return MVector(x * c - y * s, x * s + y * c);
}

MVector& MVector::operator+=(const MVector& other)
{
    x += other.x;
    y += other.y;
    return *this;
}

void MVector::serialize(CArchive& ar)
{
    serializeCoordinates(ar, x, y);
}

double distanceBetween(const MPoint& a, const MPoint& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}
