#pragma once

// MIntegral: an integral, the payload of kind 37: an integrand with respect to
// a variable, with optional lower and upper bounds.

#include <memory>

#include "Common/Expression/MNodePayload.h"

class MExpression;
class QFont;

class MIntegral : public MNodePayloadOf<MIntegral>
{
    PLETHIC_REGISTERED_CLASS(MIntegral)

public:
    MIntegral();
    // Reads an integral text such as
    // [integral of [x^2] with respect to [x] from [0] to [1]]: a text holding
    // "integrate", "integral", "respect to" or "from", the integrand in the
    // square brackets after "of" (else after "integrate" or "integral"), the
    // variable after "respect to", and the bounds after "from" and the "to"
    // that follows it. Parts that are missing, blank or not well formed are
    // left out.
    explicit MIntegral(const char* text);
    explicit MIntegral(const MExpression& integrandValue);
    MIntegral(const MExpression& integrandValue, const MExpression& variableValue, const MExpression& lower);
    MIntegral(const MExpression& integrandValue, const MExpression& variableValue, const MExpression& lower,
              const MExpression& upper);
    MIntegral(const MIntegral& other);
    MIntegral& operator=(const MIntegral& other);
    ~MIntegral() override;

    // The integrand, variable and bounds present.
    QList<const MPrintable*> children() const override;

    // Takes ownership of the nodes given (either may be null).
    void setIntegrand(MExpression* integrandNode, MExpression* variableNode);
    bool isComplete() const { return integrand && variable; }
    // Integrand and variable structurally equal.
    bool equivalent(const MIntegral& other) const;
    bool equals(const MIntegral& other) const { return equivalent(other); }

    int nodeKind() const override;

    // render: the sign with the bounds beside it, the integrand and the
    // differential; "Invalid Integral" without an integrand.
    // plainText: "integral(f)", "integral(f, x)", "integral(f, x, a)" or
    // "integral(f, x, a, b)" by the parts present (each part after the first
    // counts only when the one before it is present), every part in source
    // syntax; "[Invalid Integral]" without an integrand.
    // description: "Integral of f" + " with respect to x" + " from [a]" +
    // " to [b]" by the parts present; "Invalid integral (AM77)" without an integrand.
    // mathText: the integral as drawn, LaTeX \\int_{a}^{b} f \\,dx and AsciiMath
    // int_(a)^(b) f dx, the bounds and the differential by the parts present,
    // f in brackets when it is a sum; only an integral with an integrand.
    PLETHIC_NODE_PAYLOAD_MEMBERS

    std::unique_ptr<MExpression> integrand;
    std::unique_ptr<MExpression> variable;
    std::unique_ptr<MExpression> lowerBound;
    std::unique_ptr<MExpression> upperBound;
};
