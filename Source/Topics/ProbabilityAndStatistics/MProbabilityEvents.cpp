#include "Topics/ProbabilityAndStatistics/MProbabilityEvents.h"

#include "Common/Expression/MSimplified.h"
#include "Common/ObjectModel/CString.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"

namespace {

double numberOf(const MExpression& e)
{
    double v = 0;
    evaluate(e, &v, 0, 0.0);
    return v;
}

} // namespace

MProbabilityEvents::MProbabilityEvents(int relation, int decimals, int notationKind, MExpression a,
                                       MExpression b)
    : eventA(std::move(a)), eventB(std::move(b)), useDecimals(decimals), notation(notationKind)
{
    const MExpression step = MExpression(5) / MExpression(100);
    for (draws = 1; draws <= maxDraws; ++draws) {
        if (drawOnce(relation, step))
            return;
    }
    takeFallback(relation, step);
}

bool MProbabilityEvents::drawOnce(int relation, const MExpression& step)
{
    probA = step * MExpression(randomInt(4, 16));
    probB = step * MExpression(randomInt(4, 16));
    const bool asIndependent = relation == independent || (relation == independentOrDependent && chance(50));
    if (relation == mutuallyExclusive) {
        probAAndB = MExpression(0);
    } else if (asIndependent) {
        probAAndB = probA * probB;
    } else {
        const bool plus = chance(50);
        const MExpression shift = step * MExpression(randomInt(1, 3));
        probAAndB = probA * (plus ? probB + shift : probB - shift);
    }
    apply(probA, MExpression::opFactor);
    apply(probB, MExpression::opFactor);
    apply(probAAndB, MExpression::opFactor);
    const double a = numberOf(probA);
    const double b = numberOf(probB);
    const double ab = numberOf(probAAndB);
    const double c = numberOf(factored(probAAndB / probB));
    CString written;
    written.format("%g", c);
    if (written.getLength() > 5)
        return false;
    // The comparisons run on the doubles in this order of operations, so a
    // value exactly on a bound passes or fails as its doubles fall.
    return !((b + a) - ab > 0.9 || ab > a - 0.1 || ab > b - 0.1);
}

// A pair that every relation accepts: 1/2 and 2/5, with P(A and B) 0, 1/5 or
// (dependent) 1/4.
void MProbabilityEvents::takeFallback(int relation, const MExpression& step)
{
    probA = factored(step * MExpression(10));
    probB = factored(step * MExpression(8));
    if (relation == mutuallyExclusive)
        probAAndB = MExpression(0);
    else if (relation == independent || relation == independentOrDependent)
        probAAndB = factored(probA * probB);
    else
        probAAndB = factored(step * MExpression(5));
}

MExpression MProbabilityEvents::valueA() const
{
    return probA;
}

MExpression MProbabilityEvents::valueB() const
{
    return probB;
}

MExpression MProbabilityEvents::valueAAndB() const
{
    return probAAndB;
}

MExpression MProbabilityEvents::valueAGivenB() const
{
    return factored(probAAndB / probB);
}

MExpression MProbabilityEvents::valueBGivenA() const
{
    return factored(probAAndB / probA);
}

MExpression MProbabilityEvents::valueAOrB() const
{
    return factored((probA + probB) - probAAndB);
}

MExpression MProbabilityEvents::valueNotA() const
{
    return factored(MExpression(1) - probA);
}

MExpression MProbabilityEvents::valueNotB() const
{
    return factored(MExpression(1) - probB);
}

MMathList MProbabilityEvents::statementLine(int kind, int notationKind, MExpression value, MExpression x,
                                            MExpression y) const
{
    const bool words = notationKind == 0;
    MMathList list;
    list.append(MMathObject(MExpression("P")));
    list.append(MMathObject("("));
    switch (kind) {
    case single:
        list.append(MMathObject(x));
        break;
    case both:
        list.append(MMathObject(x));
        list.append(MMathObject(words ? " and " : " \xE2\x88\xA9 "));
        list.append(MMathObject(y));
        break;
    case conditional:
        list.append(MMathObject(x));
        list.append(MMathObject("|"));
        list.append(MMathObject(y));
        break;
    case complement:
        if (words) {
            list.append(MMathObject("not "));
            list.append(MMathObject(x));
        } else {
            list.append(MMathObject(x ^ MExpression("c")));
        }
        break;
    case either:
        list.append(MMathObject(x));
        list.append(MMathObject(words ? " or " : " \xE2\x88\xAA "));
        list.append(MMathObject(y));
        break;
    default:
        break;
    }
    list.append(MMathObject(") = "));
    if (value == MExpression("u"))
        list.append(MMathObject("?"));
    else if (useDecimals != 0)
        list.append(MMathObject(MExpression(numberOf(value))));
    else
        list.append(MMathObject(value));
    list.append(MMathObject("  "));
    return list;
}

MMathList MProbabilityEvents::line(int kind, const MExpression& x, const MExpression& y,
                                   const MExpression& value, int hideValue) const
{
    return statementLine(kind, notation, hideValue != 0 ? MExpression("u") : value, x, y);
}

MMathList MProbabilityEvents::lineA(int hideValue) const
{
    return line(single, eventA, MExpression(), valueA(), hideValue);
}

MMathList MProbabilityEvents::lineB(int hideValue) const
{
    return line(single, eventB, MExpression(), valueB(), hideValue);
}

MMathList MProbabilityEvents::lineAAndB(int hideValue) const
{
    return line(both, eventA, eventB, valueAAndB(), hideValue);
}

MMathList MProbabilityEvents::lineAGivenB(int hideValue) const
{
    return line(conditional, eventA, eventB, valueAGivenB(), hideValue);
}

MMathList MProbabilityEvents::lineBGivenA(int hideValue) const
{
    return line(conditional, eventB, eventA, valueBGivenA(), hideValue);
}

MMathList MProbabilityEvents::lineAOrB(int hideValue) const
{
    return line(either, eventA, eventB, valueAOrB(), hideValue);
}

MMathList MProbabilityEvents::lineNotA(int hideValue) const
{
    return line(complement, eventA, MExpression(), valueNotA(), hideValue);
}

MMathList MProbabilityEvents::lineNotB(int hideValue) const
{
    return line(complement, eventB, MExpression(), valueNotB(), hideValue);
}

MMathList MProbabilityEvents::statement(Statement which, int hideValue) const
{
    switch (which) {
    case stA:
        return lineA(hideValue);
    case stB:
        return lineB(hideValue);
    case stNotA:
        return lineNotA(hideValue);
    case stNotB:
        return lineNotB(hideValue);
    case stAAndB:
        return lineAAndB(hideValue);
    case stAOrB:
        return lineAOrB(hideValue);
    case stAGivenB:
        return lineAGivenB(hideValue);
    default:
        return lineBGivenA(hideValue);
    }
}

MExpression MProbabilityEvents::valueOf(Statement which) const
{
    switch (which) {
    case stA:
        return valueA();
    case stB:
        return valueB();
    case stNotA:
        return valueNotA();
    case stNotB:
        return valueNotB();
    case stAAndB:
        return valueAAndB();
    case stAOrB:
        return valueAOrB();
    case stAGivenB:
        return valueAGivenB();
    default:
        return valueBGivenA();
    }
}
