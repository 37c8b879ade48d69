#include "Topics/RelationsAndFunctions/MExpressionInterval.h"

#include <deque>
#include <utility>

#include "Common/Expression/MTerm.h"
#include "Common/Expression/MVariableSymbols.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MCompoundInequality.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Expression/MVerticalList.h"
#include "Common/Toolkit/MExpressionCompare.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionSubstitute.h"

namespace {

constexpr int kLess = 40;
constexpr int kGreater = 50;
constexpr int kLessOrEqual = 60;
constexpr int kGreaterOrEqual = 70;

// The exact values of one function at whole numbers, each worked out once: the
// draws of the ends sample the same numbers again and again.
class ValuesAt
{
public:
    explicit ValuesAt(const MExpression& f) : m_f(f) {}

    const MExpression& operator()(int x)
    {
        for (const auto& known : m_known) {
            if (known.first == x)
                return known.second;
        }
        MExpression v;
        substituteSoleVariable(m_f, v, MExpression(x));
        apply(v, MExpression::opSimplify);
        m_known.emplace_back(x, std::move(v));
        return m_known.back().second;
    }

private:
    const MExpression& m_f;
    std::deque<std::pair<int, MExpression>> m_known;
};

// The values' extent over the integers s..e, with the end flags of the
// variable's ends; false when an end value is off the window or not whole.
bool sampleValues(ValuesAt& valueAt, int s, int e, bool startIncluded, bool endIncluded,
                  MExpressionInterval& values)
{
    for (int x = s; x <= e; ++x) {
        const MExpression& v = valueAt(x);
        if (x == s || x == e) {
            if (!isIntegerConstant(v) || isGreaterOrEqualExpression(v, MExpression(8)) ||
                isLessOrEqualExpression(v, MExpression(-8)))
                return false;
        }
        if (x == s) {
            values = MExpressionInterval(v, v, startIncluded, startIncluded);
            continue;
        }
        const bool atEnd = x == e;
        if (isLessOrEqualExpression(v, values.low)) {
            if (!atEnd) {
                values.low = v;
                values.lowIncluded = true;
            } else if (v == values.low) {
                values.lowIncluded = values.lowIncluded || endIncluded;
            } else {
                values.low = v;
                values.lowIncluded = endIncluded;
            }
        }
        if (isGreaterOrEqualExpression(v, values.high)) {
            if (!atEnd) {
                values.high = v;
                values.highIncluded = true;
            } else if (v == values.high) {
                values.highIncluded = values.highIncluded || endIncluded;
            } else {
                values.high = v;
                values.highIncluded = endIncluded;
            }
        }
    }
    return true;
}

// Beyond ±10 the curves are monotone: the two values far out tell whether
// the values stay constant or run off to one infinity.
void extendToInfinity(ValuesAt& valueAt, int near, int far, MExpressionInterval& values)
{
    const MExpression& c = valueAt(near);
    const MExpression& d = valueAt(far);
    if (d == c) {
        values = MExpressionInterval(c, c, true, true);
    } else if (isGreaterOrEqualExpression(d, c)) {
        values.high = MExpressionInterval::plusInfinity();
        values.highIncluded = false;
    } else {
        values.low = MExpressionInterval::minusInfinity();
        values.lowIncluded = false;
    }
}

} // namespace

MExpressionInterval::MExpressionInterval() : low(0), high(0) {}

MExpressionInterval::MExpressionInterval(const MExpression& low, const MExpression& high, bool lowIncluded,
                                         bool highIncluded)
    : low(low), high(high), lowIncluded(lowIncluded), highIncluded(highIncluded)
{
}

MExpression MExpressionInterval::minusInfinity()
{
    return MExpression(MTerm(static_cast<char>(symbolInfinity), 1, -1));
}

MExpression MExpressionInterval::plusInfinity()
{
    return MExpression(MTerm(static_cast<char>(symbolInfinity), 1, 1));
}

bool MExpressionInterval::isMinusInfinity(const MExpression& end)
{
    return end == minusInfinity();
}

bool MExpressionInterval::isPlusInfinity(const MExpression& end)
{
    return end == plusInfinity();
}

void MExpressionInterval::toInequality(MMathObject& out, const MExpression& variable) const
{
    const bool fromMinus = isMinusInfinity(low);
    const bool toPlus = isPlusInfinity(high);
    if (fromMinus && toPlus)
        out = MMathObject("All real numbers");
    else if (low == high)
        out = MMathObject(MEquation(variable, low));
    else if (fromMinus)
        out = MMathObject(MInequality(variable, highIncluded ? kLessOrEqual : kLess, high));
    else if (toPlus)
        out = MMathObject(MInequality(variable, lowIncluded ? kGreaterOrEqual : kGreater, low));
    else
        out = MMathObject(MCompoundInequality(low, lowIncluded ? kLessOrEqual : kLess, variable,
                                              highIncluded ? kLessOrEqual : kLess, high));
}

MVerticalList MExpressionInterval::toIntervalNotation() const
{
    MVerticalList list;
    if (low == high) {
        MSolutionSet point;
        point.addSolution(low, 1);
        list.addLine(MMathObject(point));
        return list;
    }
    MMathList line;
    line.append(MMathObject(low));
    line.append(MMathObject(", "));
    line.append(MMathObject(high));
    list.addLine(line);
    int style = MVerticalList::bracketsParentheses;
    if (lowIncluded && highIncluded)
        style = MVerticalList::bracketsSquare;
    else if (lowIncluded)
        style = MVerticalList::bracketsSquareParenthesis;
    else if (highIncluded)
        style = MVerticalList::bracketsParenthesisSquare;
    list.setBracketStyle(style);
    return list;
}

MMathList MExpressionInterval::toIntervalNotationList() const
{
    return MMathList(MMathObject(toIntervalNotation()));
}

void computeDomainAndRange(const MExpression& f, MExpressionInterval& domain, MExpressionInterval& range,
                           int extent, bool swapped)
{
    bool startIncluded = chance(50);
    bool endIncluded = chance(50);
    MExpressionInterval variable;
    MExpressionInterval values;
    ValuesAt valueAt(f);
    // Every curve of the topic has whole values at some pair of ends; the
    // bound only stops a curve that has none.
    for (int pass = 0; pass < 10000; ++pass) {
        const int s = randomInt(-7, -4);
        const int e = randomInt(4, 7);
        if (extent == 0)
            variable = MExpressionInterval(MExpression(s), MExpression(e), false, false);
        else if (extent == 1 && chance(50))
            variable =
                MExpressionInterval(MExpressionInterval::minusInfinity(), MExpression(e), false, false);
        else if (extent == 1)
            variable = MExpressionInterval(MExpression(s), MExpressionInterval::plusInfinity(), false, false);
        else
            variable = MExpressionInterval(MExpressionInterval::minusInfinity(),
                                           MExpressionInterval::plusInfinity(), false, false);
        if (sampleValues(valueAt, s, e, startIncluded, endIncluded, values))
            break;
    }
    if (MExpressionInterval::isMinusInfinity(variable.low)) {
        startIncluded = false;
        extendToInfinity(valueAt, -10, -11, values);
    }
    if (MExpressionInterval::isPlusInfinity(variable.high)) {
        endIncluded = false;
        extendToInfinity(valueAt, 10, 11, values);
    }
    variable.lowIncluded = startIncluded;
    variable.highIncluded = endIncluded;
    domain = swapped ? values : variable;
    range = swapped ? variable : values;
}
