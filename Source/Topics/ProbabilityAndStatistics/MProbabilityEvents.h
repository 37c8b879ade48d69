#pragma once

// Two events A and B of one probability problem: P(A), P(B) and P(A and B)
// drawn to agree with the relation asked for (independent, dependent, or
// mutually exclusive), kept exact, the probabilities derived from them, and
// the statement lines "P(...) = value" of a question body.

#include <QtGlobal>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MMathList.h"

class MProbabilityEvents
{
public:
    enum Relation { independent = 0, dependent = 1, mutuallyExclusive = 2, independentOrDependent = 3 };
    enum StatementKind { single = 0, both = 1, conditional = 2, complement = 3, either = 4 };
    // The statements a problem gives or asks, by the probability each states.
    enum Statement { stA, stB, stNotA, stNotB, stAAndB, stAOrB, stAGivenB, stBGivenA };

    // Draws until P(A) and P(B), multiples of 1/20 from 1/5 to 4/5, and
    // P(A and B) of the relation leave P(A or B) at most 0.9, P(A and B) at
    // least 0.1 below each of them, and P(A|B) short enough to write ("%g" in
    // at most five characters). A relation other than 0, 2 and 3 is dependent.
    MProbabilityEvents(int relation, int useDecimals, int notation, MExpression eventA, MExpression eventB);

    MExpression valueA() const;
    MExpression valueB() const;
    MExpression valueAAndB() const;
    MExpression valueAGivenB() const;
    MExpression valueBGivenA() const;
    MExpression valueAOrB() const;
    MExpression valueNotA() const;
    MExpression valueNotB() const;

    // One statement P(...) = value, ended by two spaces; a value equal to the
    // variable u is written "?", others as the exact value or, with decimals,
    // as the decimal of its double. Y is ignored for kinds 0 and 3.
    MMathList statementLine(int kind, int notation, MExpression value, MExpression x, MExpression y) const;

    MMathList lineA(int hideValue) const;
    MMathList lineB(int hideValue) const;
    MMathList lineAAndB(int hideValue) const;
    MMathList lineAGivenB(int hideValue) const;
    MMathList lineBGivenA(int hideValue) const;
    MMathList lineAOrB(int hideValue) const;
    MMathList lineNotA(int hideValue) const;
    MMathList lineNotB(int hideValue) const;

    // The line builder and the value of a statement.
    MMathList statement(Statement which, int hideValue) const;
    MExpression valueOf(Statement which) const;

    // How many draws were made (1 when the first was accepted); the bound
    // after which a fixed pair of the relation is taken.
    int draws = 0;
    static constexpr int maxDraws = 100000;

private:
    // One draw of the three probabilities; true when it is accepted.
    bool drawOnce(int relation, const MExpression& step);
    void takeFallback(int relation, const MExpression& step);
    MMathList line(int kind, const MExpression& x, const MExpression& y, const MExpression& value,
                   int hideValue) const;

    MExpression probA;
    MExpression probB;
    MExpression probAAndB;
    MExpression eventA;
    MExpression eventB;
    qint32 useDecimals = 0;
    qint32 notation = 0;
};
