#include "Common/ObjectModel/MAngles.h"

#include <cmath>

namespace {

const double kPi = 3.141592653589793;

} // namespace

double degreesToRadians(double x)
{
    return x * kPi / 180.0;
}

double radiansToDegrees(double x)
{
    return x * 180.0 / kPi;
}

double normalizeAngle(double x)
{
    if (x >= 360.0)
        return x - 360.0 * std::trunc(x / 360.0);
    if (x >= 0.0)
        return x;
    if (!(x < 0.0))
        return x;
    const double turns = x / 360.0;
    if (turns == std::trunc(turns))
        return 0.0;
    const double reduced = x + 360.0 * std::trunc(-x / 360.0) + 360.0;
    // A tiny negative angle rounds up to a whole turn, which is 0 in [0, 360).
    return reduced >= 360.0 ? reduced - 360.0 : reduced;
}

double signedAngle(double x)
{
    const double angle = normalizeAngle(x);
    return angle > 180.0 ? angle - 360.0 : angle;
}

void orderAngleRange(double& start, double& end)
{
    start = signedAngle(start);
    end = signedAngle(end);
    if (end < start)
        end += 360.0;
}

double angleBetweenDirections(double a, double b)
{
    const double from = signedAngle(a);
    double to = signedAngle(b);
    if (from > to)
        to += 360.0;
    const double difference = to - from;
    return difference > 180.0 ? 360.0 - difference : difference;
}
