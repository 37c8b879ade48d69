#pragma once

// The geometric sequence toolkit: one sequence held by its first term and
// common ratio, drawn for sequence questions or for series questions, with
// its terms, term lists, explicit and recursive formulas, sigma form, the sum
// of its infinite series, a size test of its terms, its signature hash and a
// near-miss perturbation for wrong choices. Everything is exact.

#include <QtGlobal>

#include "Common/Expression/MExpression.h"

class MEquation;
class MMathList;
class MSummation;

class MGeometricSequence
{
public:
    // Both 0.
    MGeometricSequence();

    // Integer, decimal-first-term or fractional-ratio sequences.
    void randomize(bool integersOnly);
    // The draws of the series questions: with seriesFlag and convergentOnly
    // the ratio is always below 1 in size; listedDecimals takes the decimal
    // ratio from a short list.
    void randomizeForSeries(bool integersOnly, bool seriesFlag, bool convergentOnly, bool listedDecimals);
    // a1 r^(k - 1), simplified.
    MExpression term(int k) const;
    MMathList termList(int first, int last) const;
    MMathList firstFourTermsList() const;
    MMathList termEquation(int k, char letter) const;
    // a_n = a1 r^(n - 1), as written.
    MEquation explicitFormula() const;
    // a_n = a_(n-1) r, or a_(n+1) = a_n r.
    MEquation recursiveFormula(bool forNextTerm) const;
    MMathList recursiveDefinition(bool forNextTerm) const;
    // The sum of the explicit formula from letter = lower; an upper bound of 0
    // or less is infinity.
    MSummation summation(int lower, int upper, char letter) const;
    // The sum of the series from term k: false, sum untouched, when it
    // diverges, the ratio has no value or k is below 1.
    bool infiniteSum(MExpression& sum, int k) const;
    // largest number of a1 times largest number of r to the n - 1 is above bound.
    bool termMagnitudeExceeds(double bound, int n) const;
    // hash(r) + 30000 hash(a1), wrapping at 32 bits.
    qint32 signatureHash() const;
    // A random near miss in place.
    void perturb();

    MExpression firstTerm;
    MExpression ratio;
};
