#pragma once

// The arithmetic sequence toolkit of the sequence, mean and series topics: one
// sequence held by its first term and common difference, with its terms, term
// lists, explicit and recursive formulas, sigma form, signature hash and a
// near-miss perturbation for wrong choices; and random sequences of other
// shapes (explicit or recursive) for the questions that ask whether a
// sequence is arithmetic, geometric or neither. Everything is exact.

#include <vector>

#include <QtGlobal>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MMathList.h"

class MEquation;
class MVerticalList;
class MSummation;

class MArithmeticSequence
{
public:
    // Both 0.
    MArithmeticSequence();

    // Draws both fields: integers, decimals or fractions (integersOnly keeps
    // integers); maxNumber (0: none) bounds the largest number of both.
    void randomize(bool integersOnly, int maxNumber, bool positiveDifference);
    // a1 + (k - 1) d, simplified.
    MExpression term(int k) const;
    // Terms first to last joined by ",  "; empty when last < first.
    MMathList termList(int first, int last) const;
    // Terms 1 to 4 and ", ...".
    MMathList firstFourTermsList() const;
    // a with the index k = term k.
    MMathList termEquation(int k, char letter) const;
    // a_n = a1 + (n - 1) d; simplified is 1 gives the tidied polynomial in n.
    MEquation explicitFormula(int simplified) const;
    // a_n = a_(n-1) + d, or a_(n+1) = a_n + d.
    MEquation recursiveFormula(bool forNextTerm) const;
    // The recursion over a1 = first term, as one item of two lines.
    MMathList recursiveDefinition(bool forNextTerm) const;
    // The sum of the explicit formula for letter = lower to upper.
    MSummation summation(int lower, int upper, char letter) const;
    // hash(d) + 10000 hash(a1), wrapping at 32 bits.
    qint32 signatureHash() const;
    // A random near miss in place: the difference or the first term changes.
    void perturb();

    MExpression firstTerm;
    MExpression difference;
};

// The letter as a variable of coefficient 1, i included (read as math text,
// or made as a plain term, i is the imaginary unit).
MExpression makeLetterVariable(char letter);
// The letter with the integer index k.
MExpression makeIndexedVariable(int k, char letter);
// The index read from math text; "n", "n - 1" and "n + 1" are read once and
// copied after.
MExpression indexExpression(const char* text);
// The letter with an index read from math text ("n", "n - 1", "n + 1").
MExpression makeIndexedLetter(char letter, const char* indexText);
// One equation: the letter with the index k = value, in a list of one item.
MMathList makeTermEquation(int k, const MExpression& value, char letter);
// The terms joined by ",  ", then ", ..." when the list is open.
MMathList makeTermList(const MExpression* terms, int count, bool open);
// Terms first to last of a sequence record, as makeTermList joins them.
template <class Sequence> MMathList makeTermRange(const Sequence& sequence, int first, int last, bool open)
{
    std::vector<MExpression> terms;
    for (int k = first; k <= last; ++k)
        terms.push_back(sequence.term(k));
    return makeTermList(terms.data(), static_cast<int>(terms.size()), open);
}
// The lines as the one item of a list, taken over without a copy.
MMathList makeLinesItem(MVerticalList&& lines);
// The recursion over a1 = first term: one vertical list of two lines.
MMathList makeRecursiveDefinition(const MEquation& recursion, const MExpression& firstTerm);
// The count terms have one common difference (count 2 or more).
bool termsHaveCommonDifference(const MExpression* terms, int count);
// The count terms have one common ratio: none is 0 and each is the one before
// times the same number. A run of zeros counts too (it is constant).
bool termsHaveCommonRatio(const MExpression* terms, int count);

// Random sequences of other shapes. terms has room for count terms; the
// formula is a_n = ... (explicit) or the recursion (recursive). Each of the
// count terms is a valid 32-bit number: a power base whose term would leave
// that range is not drawn.
void randomExplicitSequence(MExpression* terms, MEquation& formula, bool allowArithmetic, bool allowGeometric,
                            int count);
void randomRecursiveSequence(MExpression* terms, MEquation& formula, bool forNextTerm, bool allowArithmetic,
                             bool allowGeometric, int count);
// Either draw at even odds; with integersOnly drawn again until every term
// is an integer. The formula is dropped.
void randomSequenceTerms(MExpression* terms, bool forNextTerm, bool allowArithmetic, bool allowGeometric,
                         bool integersOnly, int count);
// A quotient of two of "2n + 1", "2^n", "2n", "n", "n*n", "n*n*n", simplified.
MExpression randomQuotientFormula();
