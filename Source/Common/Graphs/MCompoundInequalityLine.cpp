// The number line of a compound inequality's solution, and the random
// compounds of the inequality topics.

#include "Common/Expression/MCompoundInequality.h"

#include <algorithm>
#include <cmath>

#include "Common/Graphs/MInterval.h"
#include "Common/Graphs/MLineGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"

namespace {

// How often makeRandom draws the larger number again before it gives up on a
// range that holds a single value.
constexpr int kDistinctDraws = 100;

double valueOf(const MExpression& e)
{
    double v = 0.0;
    return evaluate(e, &v, 0, 0.0) ? v : 0.0;
}

// trunc(v) as a number-line end; bounded so that the range arithmetic that
// follows stays far inside int32.
int truncatedEnd(double v)
{
    constexpr double kLimit = 1.0e8;
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(std::trunc(std::clamp(v, -kLimit, kLimit)));
}

// The value a solved part bounds: the right side of "variable sign value".
bool partValue(const MInequality& part, double& out)
{
    MInequality solved;
    return part.solveLinear(solved) && evaluate(solved.right(), &out, 0, 0.0);
}

int lineForRay(MLineGraph& line, const MInequality& ray)
{
    const int v = truncatedEnd(valueOf(ray.right()));
    const int low = v - randomInt(2, 4);
    const int high = v + randomInt(2, 4);
    line.setRange(low, high);
    line.addInterval(MInterval(ray));
    return 1;
}

int lineForPoint(MLineGraph& line, const MEquation& point)
{
    const double value = valueOf(point.right());
    const int v = truncatedEnd(value);
    const int low = v - randomInt(2, 4);
    const int high = v + randomInt(2, 4);
    line.setRange(low, high);
    line.addInterval(MInterval(1, value, value, 1));
    return 1;
}

int lineForSet(MLineGraph& line, const MSolutionSet& set)
{
    const int low = randomInt(-8, -4);
    const int high = randomInt(4, 8);
    line.setRange(low, high);
    if (set.isAllReals())
        line.addInterval(MInterval(0, -MInterval::unbounded, MInterval::unbounded, 0));
    return 1;
}

int lineForCompound(MLineGraph& line, const MCompoundInequality& compound)
{
    double a = 0.0;
    double b = 0.0;
    if (!partValue(compound.first(), a) || !partValue(compound.second(), b))
        return 0;
    const bool both = compound.connective() == MCompoundInequality::connectiveAnd;
    const int margin = both ? 1 : 3;
    const int lowMargin = randomInt(margin, margin + 2);
    const int highMargin = randomInt(margin, margin + 2);
    line.setRange(truncatedEnd(std::min(a, b)) - lowMargin, truncatedEnd(std::max(a, b)) + highMargin);
    const MInterval first(compound.first());
    const MInterval second(compound.second());
    if (both) {
        line.addInterval(first.intersection(second));
    } else {
        line.addInterval(first);
        line.addInterval(second);
    }
    return 1;
}

} // namespace

int MCompoundInequality::toLineGraph(MLineGraph& line, MMathObject& solved) const
{
    line.deleteIntervals();
    if (!solve(solved))
        return 0;
    if (const MInequality* ray = solved.payload<MInequality>())
        return lineForRay(line, *ray);
    if (const MEquation* point = solved.payload<MEquation>())
        return lineForPoint(line, *point);
    if (const MSolutionSet* set = solved.payload<MSolutionSet>())
        return lineForSet(line, *set);
    if (const MCompoundInequality* compound = solved.payload<MCompoundInequality>())
        return lineForCompound(line, *compound);
    return 0;
}

// The larger number is drawn again while it equals the smaller one; a range
// of a single value, which has no second number, gets the next integer.
void MCompoundInequality::makeRandom(const MExpression& variable, int lo, int hi, int numberKind)
{
    MExpression s = randomNumberExpression(lo, hi, numberKind);
    MExpression l = randomNumberExpression(lo, hi, numberKind);
    for (int i = 0; i < kDistinctDraws && valueOf(l) == valueOf(s); ++i)
        l = randomNumberExpression(lo, hi, numberKind);
    if (valueOf(l) == valueOf(s)) {
        l = s + MExpression(1);
        apply(l, MExpression::opSimplify);
    }
    if (valueOf(l) < valueOf(s))
        std::swap(s, l);
    const bool joinedByAnd = chance(50);
    const bool firstInclusive = chance(50);
    const bool secondInclusive = chance(50);
    const int lessSign = secondInclusive ? MInequality::lessOrEqual : MInequality::less;
    const int greaterSign = secondInclusive ? MInequality::greaterOrEqual : MInequality::greater;
    if (joinedByAnd) {
        m_first =
            MInequality(variable, firstInclusive ? MInequality::greaterOrEqual : MInequality::greater, s);
        m_second = MInequality(variable, lessSign, l);
        m_connective = connectiveAnd;
    } else {
        m_first = MInequality(variable, firstInclusive ? MInequality::lessOrEqual : MInequality::less, s);
        m_second = MInequality(variable, greaterSign, l);
        m_connective = connectiveOr;
    }
}
