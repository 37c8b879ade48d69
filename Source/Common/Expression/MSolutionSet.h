#pragma once

// MSolutionSet: the solutions of an equation in one variable, printed as a set.
// A set is in one of three states: a list of values, each with a multiplicity
// (the default); all real numbers except the listed values; all real numbers.
// Values are compared mathematically, so 1/2, 2/4 and 0.5 are one value, and
// two sets are equal when they hold the same values whatever their order. An
// empty list prints its empty-set text ("No solution." unless the caller sets
// another). The equation solvers fill these sets; topics show them as answers
// and choices (math-object kind 408).

#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/CString.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Printable/MPrintable.h"

class CArchive;
class QFont;
class QPainter;

class MSolutionSet : public MPrintable
{
public:
    enum State : int { stateList = -3, stateAllExcept = -2, stateAllReals = -1 };
    // What addSolution did.
    enum AddResult : int { alreadyPresent = 0, nothingToAdd = 1, exceptionRemoved = 2, added = 3 };

    // An empty list whose empty-set text is "No solution.".
    MSolutionSet();
    MSolutionSet(const MSolutionSet& other);
    MSolutionSet(MSolutionSet&& other) noexcept;
    MSolutionSet& operator=(const MSolutionSet& other);
    MSolutionSet& operator=(MSolutionSet&& other) noexcept;
    ~MSolutionSet() override;

    // State.
    int state() const { return m_state; }
    // -3, -2 or -1; -1 also drops the listed values. False, unchanged, for any
    // other code.
    bool setState(int state);
    // No values, list state.
    void clear();
    // The list state with no value.
    bool isEmpty() const;
    // All real numbers, also as "all except" with nothing excepted.
    bool isAllReals() const;
    // With counting on, adding a value already present raises its multiplicity,
    // and multiplicities above 1 are shown as " mult. k".
    void setCountMultiplicities(bool on = true);
    bool countsMultiplicities() const { return m_countMultiplicities != 0; }
    const CString& emptySetText() const { return m_emptySetText; }
    void setEmptySetText(const CString& text);

    // Values. addSolution appends a copy of a new value in the list state
    // (added), or adds count to the multiplicity of an equal value when counting
    // (alreadyPresent either way); in the all-except state it takes the value
    // out of the exceptions (exceptionRemoved); for all real numbers it does
    // nothing (nothingToAdd). Values keep the order in which they were added.
    int addSolution(const MExpression& value, int count = 1);
    // The number of listed values (the exceptions of an all-except set).
    int count() const { return static_cast<int>(m_values.size()); }
    // Copies value index (0-based) into out; false, out unchanged, when there is none.
    bool solution(int index, MExpression& out) const;
    // Value index, null out of range.
    const MExpression* solutionAt(int index) const;
    MExpression* solutionAt(int index);
    // 0 out of range.
    int multiplicity(int index) const;
    bool removeAt(int index);
    // Index of the listed value equal to value; -1 when none.
    int indexOf(const MExpression& value) const;
    // Membership by state: listed; not listed; always.
    bool contains(const MExpression& value) const;
    // All reals becomes all reals except the value; an all-except set adds it
    // to its exceptions; a list drops it.
    void removeValue(const MExpression& value);

    // Set operations; equal values are kept once.
    void unite(const MSolutionSet& other);
    // out = this set united with other; returns out.
    MSolutionSet& united(MSolutionSet& out, const MSolutionSet& other) const;
    // This set less every value that other holds.
    void subtract(const MSolutionSet& other);
    // The difference this less other, written to out (which is returned). The
    // name is the one the solvers know it by; the intersection is
    // intersectionOf below.
    MSolutionSet& intersected(MSolutionSet& out, const MSolutionSet& other) const;

    // Changes to every value (MSolutionSetValues.cpp).
    // In the list state, every value with an imaginary part is removed.
    void removeImaginarySolutions();
    // Every value that is not a rational number is removed.
    void keepRationalSolutions();
    void applyOperation(int code);
    void toMixedNumbers();
    // MExpression::sortTermsByDegree(order) on every value; the first argument
    // is not used.
    void sortTermsByDegree(int unused, int order);
    // Every value s becomes the quotient (s - b) / a, left unsimplified.
    void subtractAndDivide(const MExpression& a, const MExpression& b);
    // Every value with a real value becomes that value rounded to a multiple of
    // 1/scale, halves away from zero; the others stay. A value the rounding
    // changes keeps the places of a power-of-ten scale (0.1790 for 10000).
    // Values that become equal are kept once.
    void roundSolutions(int scale);
    // Every value becomes a decimal constant of its value; false when some
    // value has no real value (that value stays).
    bool convertToDecimals();
    // Every listed value is an integer constant (true for none).
    bool allIntegers() const;
    // The most decimal places of any listed value (0 for none).
    int maxDecimalPlaces() const override;
    // Values with a real value first, ascending by round(value x 1000), then
    // the others by hash; the order is otherwise kept.
    void sort();
    // 314159 for all real numbers; otherwise the values' hashes, sorted, combined
    // as h = x + 3h, 99 for none; negated for an all-except set.
    int hash() const;
    // The same state and the same values (and multiplicities where either set
    // counts them).
    bool equals(const MSolutionSet& other) const;

    // Periodic solutions (MSolutionSetValues.cpp). The values of a list inside
    // the interval: a constant stays when it lies inside; a value linear in one
    // integer variable, such as 30 + 180n, gives its values for every integer n
    // whose value lies inside. Ends compare with a tolerance of 4 units in the
    // last place. All reals is left as it is. False, unchanged, when low is not
    // below high, for an all-except set, and when the interval would list more
    // than maxListedValues values.
    bool restrictToInterval(double low, bool lowIncluded, double high, bool highIncluded);
    static constexpr int maxListedValues = 1000;
    // Removes each value that another value covers: an equal constant, or a
    // family c + d n that takes every value of it (a + b n with (a - c)/d and
    // b/d integers). Of two families that cover each other the first stays.
    void removeCoveredSolutions();
    // n values drawn at random (an index list shuffled with shuffleInts, the
    // first n taken); empty for n < 0 or n > count, a copy for n = count.
    MSolutionSet randomPick(int n) const;
    // Each value kept with chance(percent), percent clamped to 0-100.
    MSolutionSet randomSubset(int percent) const;

    bool containsNodeKind(int kind) const;
    bool hasInvalidExpression() const;
    void invalidateLayout();

    // Texts (MSolutionSetText.cpp): the display text, the bracket markup that
    // reads back as the same picture, and the stored record.
    CString description() const;
    CString plainText() const;
    void serialize(CArchive& ar);
    static constexpr qint32 currentSchema = 1;

    // MPrintable: "{ 1, 2 }", "{ All real numbers. }", "{ All real numbers
    // except 1, 2 }" or the empty-set text.
    MExtent render(MExtent& out, QPainter* painter, int position[2], bool measureOnly) override;
    MExtent render(MExtent& out, QPainter* painter, int position[2], const QFont& font, bool measureOnly);
    bool canWriteMath(int notation) const override;
    CString mathText(int notation) const override;
    QList<const MPrintable*> children() const override;

private:
    struct Solution
    {
        MExpression value;
        qint32 multiplicity;
    };

    // Appends without looking for an equal value.
    void appendValue(const MExpression& value, int multiplicity);
    // The multiplicity shown: 1 unless counting.
    int shownMultiplicity(int index) const;
    // Drops repeated values that a change of the values made equal.
    void mergeEqualValues();
    // The state with "all except nothing" read as all real numbers.
    int canonicalState() const;
    void readRecord(CArchive& ar);

    std::vector<Solution> m_values;
    qint32 m_state;
    qint32 m_countMultiplicities;
    CString m_emptySetText;
};

// The intersection of a and b, computed as a less (a less b), into out;
// returns out.
MSolutionSet& intersectionOf(const MSolutionSet& a, const MSolutionSet& b, MSolutionSet& out);

// A solution set is held by a math object as kind 408.
template <> struct MMathPayloadTraits<MSolutionSet> : MExpressionPayloadDefaults<MSolutionSet>
{
    static constexpr int kind = MMathObject::kindSolutionSet;
    static bool isEditableAsText(const MSolutionSet&) { return true; }
};
