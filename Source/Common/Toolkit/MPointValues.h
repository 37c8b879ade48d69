#pragma once

// Expressions told apart by what they are worth rather than how they are
// written. Every letter gets a value of its own at each of five fixed points
// (positive at some, negative at others, so that |x| and x or the root of x²
// and x part), and two expressions are one value when, at every point, both
// have the same value or neither has one, and at least two points give them
// values. An expression built of sums, products, quotients, whole powers and
// absolute values of rational numbers, letters and i is worked exactly, as a
// complex fraction of 64-bit parts; anything else (roots, functions, e and pi, a decimal that
// is not short, a part past 64 bits) is evaluated in doubles and compared
// with a tolerance relative to the values. Nothing is shared between calls,
// so generator threads use it side by side.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class MExpression;

class MPointValues
{
public:
    static constexpr int pointCount = 5;

    // The values are worked when a comparison first needs them, point by
    // point, so that two expressions that differ at the first point cost one
    // value each. The expression must outlive this object.
    explicit MPointValues(const MExpression& e);

    // False for an expression that cannot be read at the points: invalid, a
    // subscripted variable (a with subscript n - 1 is not a with subscript
    // n - 2), or a symbol that is no number (infinity, an ellipsis, a blank).
    bool isComparable() const { return m_comparable; }
    // Both comparable and one value at every point: compared exactly at a
    // point where both have exact values, in doubles at any other.
    static bool agree(MPointValues& a, MPointValues& b);

private:
    enum class Reading : signed char { notRead, valued, undefined, inexact };
    // The readings at one point, each worked once: exact as re + im i (the
    // numerator and the positive denominator of each in lowest terms), and
    // as a double; undefined where the expression has no value there.
    struct Point
    {
        Reading exactReading = Reading::notRead;
        std::array<int64_t, 4> exact{};
        Reading doubleReading = Reading::notRead;
        double value = 0.0;
    };
    Reading exactAt(int p);
    Reading doubleAt(int p);
    enum class Agreement : signed char { sameValue, neitherValued, different };
    static Agreement agreementAt(MPointValues& a, MPointValues& b, int p);

    const MExpression& m_expression;
    bool m_comparable = false;
    std::array<Point, pointCount> m_points;
};

// Any two of the expressions are one value (null items are skipped): two
// numbers when nearlyEqual holds within 4 units in the last place, any other
// pair as MPointValues::agree has it.
bool anyTwoEqualInValue(const std::vector<const MExpression*>& items);

// The value of e with every letter other than e and pi replaced by
// valueOf(letter); false when it has none there, or it is not finite.
bool valueWithLetters(const MExpression& e, const std::function<MExpression(char)>& valueOf, double& out);
