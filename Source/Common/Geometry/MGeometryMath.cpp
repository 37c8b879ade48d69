#include "Common/Geometry/MGeometryMath.h"

#include <cmath>

#include "Common/Printable/MPoint.h"

namespace {

constexpr quint32 kFnvPrime = 16777619u;
constexpr quint32 kFnvOffset = 2166136261u;
constexpr double kKeyLimit = 1e15;

} // namespace

void exactCosSin(double degrees, double* c, double* s)
{
    const double turns = degrees / 90.0;
    if (std::isfinite(turns) && turns == std::floor(turns)) {
        static const double cosTable[4] = {1.0, 0.0, -1.0, 0.0};
        static const double sinTable[4] = {0.0, 1.0, 0.0, -1.0};
        const int quarter = static_cast<int>(std::fmod(std::fmod(turns, 4.0) + 4.0, 4.0));
        *c = cosTable[quarter];
        *s = sinTable[quarter];
        return;
    }
    const double radians = degrees * M_PI / 180.0;
    *c = std::cos(radians);
    *s = std::sin(radians);
}

MPoint mapPoint(const MPoint& point, const MPoint& u, const MPoint& v)
{
    return MPoint(point.x * u.x + point.y * v.x, point.x * u.y + point.y * v.y);
}

bool reflectionVectors(const MPoint& a, const MPoint& b, MPoint* u, MPoint* v)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    if (!(lengthSquared > 0.0) || !std::isfinite(lengthSquared))
        return false;
    const double c = (dx * dx - dy * dy) / lengthSquared;
    const double s = 2.0 * dx * dy / lengthSquared;
    *u = MPoint(c, s);
    *v = MPoint(s, -c);
    return true;
}

int truncatedCoordinate(double value)
{
    if (!(value > -2147483647.0))
        return -2147483647;
    if (!(value < 2147483647.0))
        return 2147483647;
    return static_cast<int>(value);
}

qint64 roundedKeyValue(double value)
{
    if (std::isnan(value))
        return -0x7FFFFFFFFFFFFFFFLL;
    if (value > kKeyLimit)
        return 0x7FFFFFFFFFFFFFFELL;
    if (value < -kKeyLimit)
        return -0x7FFFFFFFFFFFFFFELL;
    return static_cast<qint64>(std::llround(value));
}

quint32 hashText(const char* text)
{
    quint32 hash = kFnvOffset;
    for (const char* p = text; p && *p; ++p)
        hash = (hash ^ static_cast<unsigned char>(*p)) * kFnvPrime;
    return hash;
}

quint32 hashCombine(quint32 hash, qint64 value)
{
    quint64 bits = static_cast<quint64>(value);
    for (int i = 0; i < 8; ++i) {
        hash = (hash ^ static_cast<quint32>(bits & 0xFFu)) * kFnvPrime;
        bits >>= 8;
    }
    return hash;
}
