#include "Common/Toolkit/MTriangleSolve.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "Common/ObjectModel/MNumberTheory.h"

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
    return std::asin(v) * 180.0 / kPi;
}

double acosDeg(double v)
{
    return std::acos(v) * 180.0 / kPi;
}

double rounded(double x, int scale)
{
    return scale != 0 ? roundToScale(x, scale) : x;
}

double spread(std::initializer_list<double> values)
{
    const auto range = std::minmax_element(values.begin(), values.end());
    return *range.second - *range.first;
}

// A law-of-sines angle opposite the side `opposite`, taken as obtuse when that
// side's square exceeds the sum of the other two squares.
double sineEstimate(double ratio, double opposite, double other1, double other2, int scale)
{
    double angle = rounded(asinDeg(ratio), scale);
    if (opposite * opposite > other1 * other1 + other2 * other2)
        angle = 180.0 - angle;
    return angle;
}

// The same for the three-side solver, whose rounded angles can carry a ratio
// of a right angle just past 1: that ratio is the right angle, not a value
// without an angle that would make the spread meaningless.
double clampedSineEstimate(double ratio, double opposite, double other1, double other2, int scale)
{
    return sineEstimate(std::clamp(ratio, -1.0, 1.0), opposite, other1, other2, scale);
}

} // namespace

void lawOfSinesAAS(double A, double B, double a, double* c, double* b, double* C, int scale)
{
    const double angleC = 180.0 - A - B;
    *C = angleC;
    *b = rounded(a * sinDeg(B) / sinDeg(A), scale);
    *c = rounded(a * sinDeg(angleC) / sinDeg(A), scale);
}

void lawOfSinesASA(double A, double c, double B, double* a, double* C, double* b, int scale)
{
    const double angleC = rounded(180.0 - A - B, scale);
    *C = angleC;
    *a = rounded(c * sinDeg(A) / sinDeg(angleC), scale);
    *b = rounded(c * sinDeg(B) / sinDeg(angleC), scale);
}

bool lawOfSinesSSA(double A, double b, double a, double* C, double* B, double* c, int scale)
{
    const double height = b * sinDeg(A);
    if (A >= 90.0) {
        if (b >= a)
            return false;
    } else if (a < height || (b > a && a > height)) {
        return false;
    }
    const double angleB = rounded(asinDeg(height / a), scale);
    const double angleC = 180.0 - A - angleB;
    *B = angleB;
    *C = angleC;
    *c = rounded(a * sinDeg(angleC) / sinDeg(A), scale);
    return true;
}

double lawOfCosinesSAS(double a, double B, double c, double* A, double* b, double* C, int scale)
{
    const double side = rounded(std::sqrt(c * c + a * a - 2.0 * a * c * cosDeg(B)), scale);
    *b = side;
    const double aCos = rounded(acosDeg((side * side + c * c - a * a) / (2.0 * side * c)), scale);
    double cSin = sineEstimate(c * sinDeg(B) / side, c, side, a, scale);
    double aSin = sineEstimate(a * sinDeg(B) / side, a, side, c, scale);
    if (nearlyEqual(cSin, 0.0, 4) || !std::isfinite(cSin)) {
        *A = aCos;
        *C = 180.0 - B - aCos;
    } else {
        *C = cSin;
        *A = 180.0 - B - cSin;
    }
    // A non-finite estimate (a ratio outside [-1, 1]) counts as 0 together
    // with the angle derived from it.
    const bool cFinite = std::isfinite(cSin);
    const bool aFinite = std::isfinite(aSin);
    const double cFromSin = cFinite ? cSin : 0.0;
    const double aFromC = cFinite ? 180.0 - B - cSin : 0.0;
    const double aFromSin = aFinite ? aSin : 0.0;
    const double cFromA = aFinite ? 180.0 - B - aSin : 0.0;
    const double spreadA = spread({aCos, aFromC, aFromSin});
    const double spreadC = spread({180.0 - B - aCos, cFromSin, cFromA});
    return std::max(spreadA, spreadC);
}

double lawOfCosinesSSS(double a, double b, double c, double* B, double* C, double* A, int scale)
{
    const double angleA = rounded(acosDeg((c * c + b * b - a * a) / (2.0 * b * c)), scale);
    const double angleC = rounded(acosDeg((a * a + b * b - c * c) / (2.0 * a * b)), scale);
    const double angleB = 180.0 - angleC - angleA;
    *B = angleB;
    *C = angleC;
    *A = angleA;
    const double aB = clampedSineEstimate(a * sinDeg(angleB) / b, a, b, c, scale);
    const double cB = clampedSineEstimate(c * sinDeg(angleB) / b, c, a, b, scale);
    const double aC = clampedSineEstimate(a * sinDeg(angleC) / c, a, b, c, scale);
    const double bC = clampedSineEstimate(b * sinDeg(angleC) / c, b, a, c, scale);
    const double bA = clampedSineEstimate(b * sinDeg(angleA) / a, b, a, c, scale);
    const double cA = clampedSineEstimate(c * sinDeg(angleA) / a, c, a, b, scale);
    const double spreadA = spread({angleA, aB, aC, 180.0 - angleB - cB, 180.0 - bC - angleC});
    const double spreadB = spread({angleB, bC, bA, 180.0 - cA - angleA, 180.0 - angleC - aC});
    const double spreadC = spread({angleC, cB, cA, 180.0 - bA - angleA, 180.0 - angleB - aB});
    return std::max({spreadA, spreadB, spreadC});
}
