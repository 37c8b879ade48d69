#include "Common/Toolkit/MTriangleSolve.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MTextUtils.h"

namespace {

constexpr double kPi = 3.141592653589793;

double sinDeg(double x)
{
    return std::sin(x * kPi / 180.0);
}

double cosDeg(double x)
{
    return std::cos(x * kPi / 180.0);
}

double asinDeg(double v)
{
    return std::asin(std::clamp(v, -1.0, 1.0)) * 180.0 / kPi;
}

double acosDeg(double v)
{
    return std::acos(std::clamp(v, -1.0, 1.0)) * 180.0 / kPi;
}

double spread(std::initializer_list<double> values)
{
    const auto range = std::minmax_element(values.begin(), values.end());
    return *range.second - *range.first;
}

// A law-of-sines angle opposite the side `opposite`, taken as obtuse when that
// side's square exceeds the sum of the other two squares. A ratio just past 1
// (a right angle worked in floating point) is the right angle.
double sineEstimate(double ratio, double opposite, double other1, double other2)
{
    double angle = asinDeg(ratio);
    if (opposite * opposite > other1 * other1 + other2 * other2)
        angle = 180.0 - angle;
    return angle;
}

} // namespace

void lawOfSinesAAS(double A, double B, double a, double* c, double* b, double* C)
{
    const double angleC = 180.0 - A - B;
    *C = angleC;
    *b = a * sinDeg(B) / sinDeg(A);
    *c = a * sinDeg(angleC) / sinDeg(A);
}

void lawOfSinesASA(double A, double c, double B, double* a, double* C, double* b)
{
    const double angleC = 180.0 - A - B;
    *C = angleC;
    *a = c * sinDeg(A) / sinDeg(angleC);
    *b = c * sinDeg(B) / sinDeg(angleC);
}

bool lawOfSinesSSA(double A, double b, double a, double* C, double* B, double* c)
{
    const double height = b * sinDeg(A);
    if (A >= 90.0) {
        if (b >= a)
            return false;
    } else if (a < height || (b > a && a > height)) {
        return false;
    }
    const double angleB = asinDeg(height / a);
    const double angleC = 180.0 - A - angleB;
    *B = angleB;
    *C = angleC;
    *c = a * sinDeg(angleC) / sinDeg(A);
    return true;
}

double lawOfCosinesSAS(double a, double B, double c, double* A, double* b, double* C)
{
    const double side = std::sqrt(c * c + a * a - 2.0 * a * c * cosDeg(B));
    *b = side;
    const double aCos = acosDeg((side * side + c * c - a * a) / (2.0 * side * c));
    *A = aCos;
    *C = 180.0 - B - aCos;
    const double cSin = sineEstimate(c * sinDeg(B) / side, c, side, a);
    const double aSin = sineEstimate(a * sinDeg(B) / side, a, side, c);
    const double spreadA = spread({aCos, 180.0 - B - cSin, aSin});
    const double spreadC = spread({180.0 - B - aCos, cSin, 180.0 - B - aSin});
    return std::max(spreadA, spreadC);
}

double lawOfCosinesSSS(double a, double b, double c, double* B, double* C, double* A)
{
    const double angleA = acosDeg((c * c + b * b - a * a) / (2.0 * b * c));
    const double angleB = acosDeg((a * a + c * c - b * b) / (2.0 * a * c));
    const double angleC = 180.0 - angleA - angleB;
    *B = angleB;
    *C = angleC;
    *A = angleA;
    const double aB = sineEstimate(a * sinDeg(angleB) / b, a, b, c);
    const double cB = sineEstimate(c * sinDeg(angleB) / b, c, a, b);
    const double spreadA = spread({angleA, aB, 180.0 - angleB - cB});
    const double spreadC = spread({angleC, cB, 180.0 - angleB - aB});
    return std::max(spreadA, spreadC);
}

bool isExactInteger(double x)
{
    return std::fabs(x - std::round(x)) <= 1e-9 * std::max(1.0, std::fabs(x));
}

double shownTenths(double x)
{
    return isExactInteger(x) ? std::round(x) : roundToScale(x, 10);
}

CString tenthsText(double x)
{
    return tenthsTextLike(x, x);
}

double shownTenthsLike(double x, double model)
{
    return isExactInteger(model) ? std::round(x) : roundToScale(x, 10);
}

CString tenthsTextLike(double x, double model)
{
    if (isExactInteger(model))
        return formatText("%g", shownTenthsLike(x, model));
    return formatText("%.1f", shownTenthsLike(x, model));
}
