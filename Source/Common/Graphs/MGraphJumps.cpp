#include "Common/Graphs/MGraphJumps.h"

#include <algorithm>
#include <cmath>

#include "Common/Expression/MExpression.h"
#include "Common/Graphs/MCompiledFunction.h"

namespace {

constexpr double kMinimumJump = 0.05;
constexpr double kSideOffset = 0.001;
// A change over one side offset above this is a steep rise (slope 1000).
constexpr double kSteepChange = 1.0;
// The search for a jump narrows the gap to this share of the larger end.
constexpr double kNarrowest = 1e-9;
constexpr int kHalvings = 80;

// One undefined end at `at`: a jump when the expression is defined on both
// sides with values apart and level beside the gap.
bool undefinedEndJumps(const MCompiledFunction& f, double at)
{
    double left = 0.0;
    double right = 0.0;
    double left2 = 0.0;
    double right2 = 0.0;
    if (!f.evaluate(at - kSideOffset, &left) || !f.evaluate(at + kSideOffset, &right))
        return false;
    if (std::fabs(right - left) < kMinimumJump)
        return false;
    if (!f.evaluate(at - 2.0 * kSideOffset, &left2) || !f.evaluate(at + 2.0 * kSideOffset, &right2))
        return false;
    return std::fabs(left - left2) <= kSteepChange && std::fabs(right - right2) <= kSteepChange;
}

// Both ends defined and apart: narrows the gap to the jump. 1 when the jump
// is finite; *atUpper/*atLower tell whether it sits on an end.
bool definedEndsJump(const MCompiledFunction& f, double lower, double upper, double fLower, double fUpper,
                     bool* atLower, bool* atUpper)
{
    double initial = std::fabs(fUpper - fLower);
    double lo = lower;
    double hi = upper;
    double flo = fLower;
    double fhi = fUpper;
    double tolerance = kNarrowest * std::fmax(1.0, std::fabs(upper));
    for (int guard = 0; hi - lo > tolerance && guard < kHalvings; ++guard) {
        double mid = (lo + hi) / 2.0;
        if (!(mid > lo && mid < hi))
            break;
        double fm = 0.0;
        if (!f.evaluate(mid, &fm))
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
    return graphJumpBetween(MCompiledFunction(f, letter), lower, upper, codeLower, codeUpper);
}

int graphJumpBetween(const MCompiledFunction& f, double lower, double upper, int* codeLower, int* codeUpper)
{
    if (!(upper > lower)) {
        *codeLower = 2;
        *codeUpper = 2;
        return 0;
    }
    MGraphSample a{lower, false, 0.0};
    MGraphSample b{upper, false, 0.0};
    a.defined = f.evaluate(lower, &a.value);
    b.defined = f.evaluate(upper, &b.value);
    return graphJumpBetween(f, a, b, codeLower, codeUpper);
}

int graphJumpBetween(const MCompiledFunction& f, const MGraphSample& a, const MGraphSample& b, int* codeLower,
                     int* codeUpper)
{
    *codeLower = 2;
    *codeUpper = 2;
    const double lower = a.at;
    const double upper = b.at;
    if (!(upper > lower))
        return 0;
    const double fLower = a.value;
    const double fUpper = b.value;
    const bool lowerDefined = a.defined;
    const bool upperDefined = b.defined;
    if (lowerDefined && upperDefined) {
        if (std::fabs(fUpper - fLower) < kMinimumJump)
            return 0;
        // A steep stretch of a smooth function: its bounds there may show at
        // once that the narrowing below would end on a gap too small to jump.
        if (graphJumpFreeOn(f, lower, upper))
            return 0;
        bool atLower = false;
        bool atUpper = false;
        if (!definedEndsJump(f, lower, upper, fLower, fUpper, &atLower, &atUpper))
            return 0;
        // The end on which the jump sits keeps its value: a closed dot there,
        // an open circle on the other side.
        bool lowerClosed = atLower && !atUpper;
        *codeLower = lowerClosed ? 1 : 0;
        *codeUpper = lowerClosed ? 0 : 1;
        return 1;
    }
    if (lowerDefined && undefinedEndJumps(f, upper)) {
        *codeLower = 0;
        return 1;
    }
    if (upperDefined && undefinedEndJumps(f, lower)) {
        *codeUpper = 0;
        return 1;
    }
    return 0;
}

bool graphJumpFreeOn(const MCompiledFunction& f, double low, double high)
{
    double magnitude = 0.0;
    double slope = 0.0;
    double rounding = 0.0;
    if (!f.boundsOn(low, high, &magnitude, &slope, &rounding))
        return false;
    // Defined everywhere, so only the bisection between two defined ends could
    // find a jump; it ends on a gap no wider than this (its tolerance, or 80
    // halvings), where the two values differ by at most the slope across it
    // plus their rounding.
    const double narrowest = std::max(kNarrowest * std::max({1.0, std::fabs(low), std::fabs(high)}),
                                      std::ldexp(high - low, -kHalvings));
    return slope * narrowest + 2.0 * rounding < kMinimumJump / 2.0;
}
