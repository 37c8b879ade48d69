#pragma once

// MSearchRange: a range of one variable with a flag per end, in the order of
// its fields. It serves as a plotting domain (the piecewise-function pieces set
// both flags to 1 for closed ends) and as the search range that the
// rational-function analysis hands to the equation solver, which lists the
// solutions of a periodic equation that lie in it (an end whose flag is set
// belongs to the range).
struct MSearchRange
{
    MSearchRange() = default;
    MSearchRange(double lowValue, int lowEndFlag, double highValue, int highEndFlag)
        : low(lowValue), lowFlag(lowEndFlag), high(highValue), highFlag(highEndFlag)
    {
    }
    double low = 0.0;
    int lowFlag = 0;
    double high = 0.0;
    int highFlag = 0;
};
