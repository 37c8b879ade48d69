#pragma once

// MSummation: a sigma summation, the payload of a summation node (kind 19): an
// index equation (the index letter = the lower bound), an upper bound and a
// body. The index equation is kept as its two sides, the index and the lower
// bound. Any part may be missing; a summation is complete when all are present.

#include <memory>

#include "Common/Expression/MNodePayload.h"

class MEquation;
class MExpression;
class QFont;

class MSummation : public MNodePayloadOf<MSummation>
{
    PLETHIC_REGISTERED_CLASS(MSummation)

public:
    MSummation();
    // Reads a summation text such as [sum from [i = 1] to [n] of [i^2]]: a text
    // holding "the sum", "thesum" or "from", with the index equation in the
    // square brackets after "from", the upper bound after the "to" that
    // follows it and the body after "of". Parts that are missing, blank or not
    // well formed are left out; an index equation needs a single letter and "=".
    explicit MSummation(const char* text);
    MSummation(const MSummation& other);
    MSummation& operator=(const MSummation& other);
    ~MSummation() override;

    // The index, lower bound, upper bound and body present.
    QList<const MPrintable*> children() const override;

    // Each replaces parts by copies.
    void set(const MExpression& index, const MExpression& lower, const MExpression& upper,
             const MExpression& summand);
    void setIndexEquation(const MExpression& index, const MExpression& lower);
    void setUpperBound(const MExpression& upper);
    // The same with the index equation given as an equation "i = lower",
    // whose sides are copied.
    void set(const MEquation& indexEquation, const MExpression& upper, const MExpression& summand);
    void setIndexEquation(const MEquation& indexEquation);

    // The sum written out term by term into out: the body with the index
    // replaced by each integer from the lower to the upper bound, each term
    // treated with the operation (none for 0) and with opNormalise, and
    // every term a summand of its own, also a term that is itself a sum
    // (keepApart is accepted for the callers; the terms are always kept
    // apart, and simplifying the result adds them up). False,
    // out unchanged, when a part is missing, a bound is not an integer
    // constant, or the sum would have more than maxExpandedTerms terms; an
    // upper bound below the lower gives 0.
    bool expand(MExpression& out, int operation, bool keepApart) const;
    // A wrong expansion, the summation unchanged: mode 1 only the terms of the
    // lower and the upper bound, mode 2 as if the lower bound were 1, mode 3
    // with the upper bound raised to upper + lower - 1. False as expand, and
    // for any other mode.
    bool expandWithIndex(MExpression& out, int mode, int operation, bool keepApart) const;
    static constexpr int maxExpandedTerms = 1000;

    bool isComplete() const { return indexVariable && lowerBound && upperBound && body; }
    // An incomplete summation counts as equal to any; complete ones compare
    // their parts as trees.
    bool equals(const MSummation& other) const;

    int nodeKind() const override;

    // render: the sigma with the index equation below and the upper bound
    // above it, then the body; "Invalid Summation" when incomplete.
    // hash: hash(index equation) x 30000 + hash(upper bound) x 200 +
    // hash(body), the index equation's hash made from its two sides; wraps.
    // plainText: "[sum from [ i = 1 ] to [ n ] of [ body ]]", every part in
    // source syntax, or "[Invalid Summation]" when incomplete.
    // description: "sum from [i = 1] to [n] of [body]", or "Invalid Summation".
    // mathText: LaTeX \\sum_{i=1}^{n} body and AsciiMath sum_(i=1)^(n) body, the
    // body in brackets when it is a sum, as drawn; only a complete summation.
    PLETHIC_NODE_PAYLOAD_MEMBERS

    std::unique_ptr<MExpression> indexVariable;
    std::unique_ptr<MExpression> lowerBound;
    std::unique_ptr<MExpression> upperBound;
    std::unique_ptr<MExpression> body;
};
