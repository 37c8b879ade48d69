#include "Common/Graphs/MGraphJumps.h"

#include <cmath>

#include "Common/Expression/MExpression.h"

namespace {

constexpr double kMinimumJump = 0.05;
constexpr double kSideOffset = 0.001;
// A change over one side offset above this is a steep rise (slope 1000).
constexpr double kSteepChange = 1.0;

// One undefined end at `at`: a jump when the expression is defined on both
// sides with values apart and level beside the gap.
bool undefinedEndJumps(const MExpression& f, char letter, double at)
{
    double left = 0.0;
    double right = 0.0;
    double left2 = 0.0;
    double right2 = 0.0;
    if (!f.evaluate(&left, letter, at - kSideOffset) || !f.evaluate(&right, letter, at + kSideOffset))
        return false;
    if (std::fabs(right - left) < kMinimumJump)
        return false;
    if (!f.evaluate(&left2, letter, at - 2.0 * kSideOffset) ||
        !f.evaluate(&right2, letter, at + 2.0 * kSideOffset))
        return false;
    return std::fabs(left - left2) <= kSteepChange && std::fabs(right - right2) <= kSteepChange;
}

// Both ends defined and apart: narrows the gap to the jump. 1 when the jump
// is finite; *atUpper/*atLower tell whether it sits on an end.
bool definedEndsJump(const MExpression& f, char letter, double lower, double upper, double fLower,
                     double fUpper, bool* atLower, bool* atUpper)
{
    double initial = std::fabs(fUpper - fLower);
    double lo = lower;
    double hi = upper;
    double flo = fLower;
    double fhi = fUpper;
    double tolerance = 1e-9 * std::fmax(1.0, std::fabs(upper));
    for (int guard = 0; hi - lo > tolerance && guard < 80; ++guard) {
        double mid = (lo + hi) / 2.0;
        if (!(mid > lo && mid < hi))
            break;
        double fm = 0.0;
        if (!f.evaluate(&fm, letter, mid))
            return false;
        if (std::fabs(fm - flo) >= std::fabs(fhi - fm)) {
            hi = mid;
            fhi = fm;
        } else {
            lo = mid;
            flo = fm;
        }
    }
    double gap = std::fabs(fhi - flo);
    if (gap < kMinimumJump || gap > 2.0 * initial + 1.0)
        return false;
    *atLower = lo == lower;
    *atUpper = hi == upper;
    return true;
}

} // namespace

int graphJumpBetween(const MExpression& f, char letter, double lower, double upper, int* codeLower,
                     int* codeUpper)
{
    *codeLower = 2;
    *codeUpper = 2;
    if (!(upper > lower))
        return 0;
    double fLower = 0.0;
    double fUpper = 0.0;
    bool lowerDefined = f.evaluate(&fLower, letter, lower);
    bool upperDefined = f.evaluate(&fUpper, letter, upper);
    if (lowerDefined && upperDefined) {
        if (std::fabs(fUpper - fLower) < kMinimumJump)
            return 0;
        bool atLower = false;
        bool atUpper = false;
        if (!definedEndsJump(f, letter, lower, upper, fLower, fUpper, &atLower, &atUpper))
            return 0;
        // The end on which the jump sits keeps its value: a closed dot there,
        // an open circle on the other side.
        bool lowerClosed = atLower && !atUpper;
        *codeLower = lowerClosed ? 1 : 0;
        *codeUpper = lowerClosed ? 0 : 1;
        return 1;
    }
    if (lowerDefined && undefinedEndJumps(f, letter, upper)) {
        *codeLower = 0;
        return 1;
    }
    if (upperDefined && undefinedEndJumps(f, letter, lower)) {
        *codeUpper = 0;
        return 1;
    }
    return 0;
}
