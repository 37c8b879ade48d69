#pragma once

// MSimplifyOptions: the switches that steer one simplification run. The
// operations take an optional pointer to a record; a null pointer makes every
// rule behave as with the defaults below. stepBudget changes during a run, so a
// record must not be shared between simultaneous simplifications.

class MSimplifyOptions
{
public:
    MSimplifyOptions();
    MSimplifyOptions(const MSimplifyOptions&) = default;
    MSimplifyOptions& operator=(const MSimplifyOptions&) = default;

    // 0: a power with a constant quotient exponent is not rewritten as a radical.
    int rationalExponentsAsRoots;
    // Non-zero: a power of a product is distributed over its factors.
    int distributePowers;
    // Non-zero: a power of a single term is worked out (not for a lone variable).
    int raiseTermPowers;
    // 0: positive integer powers of sums are not expanded.
    int expandPowersOfSums;
    // Operation code applied to a combined exponent; 0: only the clean-up pass.
    int exponentOperation;
    // Nesting budget: -1 unlimited; a call that finds it at 0 fails its node.
    int stepBudget;
    // Non-zero: like bases of numerator and denominator are combined.
    int combineBases;
    // Non-zero: radical denominators are rationalised.
    int rationaliseDenominators;
    // Non-zero: an odd power taken out of an even root gets absolute-value bars.
    int absoluteEvenRoots;
    // Non-zero: quadratic factors with a middle term are accepted when factoring.
    int factorisationFlag;
};
