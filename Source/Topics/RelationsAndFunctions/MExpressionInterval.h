#pragma once

// An interval with exact expression ends, as the domain or range of a graphed
// relation: written as inequalities (x ≥ a, a < x ≤ b, "All real numbers",
// x = c) or in interval notation ([a, b), (-∞, b], {c}). The unbounded ends
// are the engine's infinity terms.

#include "Common/Expression/MExpression.h"

class MMathList;
class MMathObject;
class MVerticalList;

struct MExpressionInterval
{
    MExpressionInterval();
    MExpressionInterval(const MExpression& low, const MExpression& high, bool lowIncluded, bool highIncluded);

    static MExpression minusInfinity();
    static MExpression plusInfinity();
    static bool isMinusInfinity(const MExpression& end);
    static bool isPlusInfinity(const MExpression& end);

    // One math item: text, equation, inequality or compound inequality in
    // the variable.
    void toInequality(MMathObject& out, const MExpression& variable) const;
    // One bracketed line, or a set of one element for a single point.
    MVerticalList toIntervalNotation() const;
    MMathList toIntervalNotationList() const;

    MExpression low;
    MExpression high;
    bool lowIncluded = false;
    bool highIncluded = false;
};

// Draws the x-extent of the curve f (restricted 0, unbounded in one
// direction 1, in both 2) and computes the matching extent of its values by
// sampling f at the integers, where the extremes of the topic's curves lie.
// With swapped the relation is x = f(y): the variable's extent is the range.
void computeDomainAndRange(const MExpression& f, MExpressionInterval& domain, MExpressionInterval& range,
                           int extent, bool swapped);
