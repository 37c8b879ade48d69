#pragma once

// MEquation: the relation left = right of two expressions, the answer or body
// of most equation questions. A math object holds one as kind 208.

#include "Common/Expression/MBinaryRelation.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MMathObject.h"

struct MSearchRange;
class MSolutionSet;

class MEquation : public MBinaryRelation
{
public:
    // 0 = 0.
    MEquation();
    // Copies of both sides.
    MEquation(const MExpression& left, const MExpression& right);
    MEquation(const MEquation& other) = default;
    MEquation& operator=(const MEquation& other) = default;
    ~MEquation() override;

    bool isValid() const { return sidesValid(); }
    // Both sides equal (MExpression::operator==).
    bool equals(const MEquation& other) const { return sidesEqual(other); }
    int hash() const;

    // The solvers of a one-variable equation. They are defined with the
    // equation-form solvers of the expression engine; see solve's comment.
    //
    // solve: clears the set, moves everything to one side, factors it with
    // opFactor and solves each factor by its form (linear, quadratic, binomial
    // power, logarithmic, exponential, radical, absolute value, trigonometric);
    // an identity gives all real numbers. A range bounds the solutions listed
    // for periodic equations; flag 1 also removes the values at which either
    // side is undefined, and candidates from roots, absolute values, logarithms
    // and exponentials that fail the equation are dropped. False when it cannot
    // solve.
    bool solve(MSolutionSet* out, const MSearchRange* range = nullptr, int flag = 1) const;
    // True with the one solution of an equation that has exactly one.
    bool solveSingle(MExpression& out, const MSearchRange* range = nullptr, int flag = 1) const;
    // The equation rearranged with the variable alone on the left and the other
    // side treated with the operation code; false when it cannot be isolated.
    bool solveFor(char letter, MEquation& out, int operation = MExpression::opSimplify) const;

    // "left = right" in the source syntax, without brackets.
    CString description() const override;

    // Record: int32 schema (1), the left expression record, the right
    // expression record. A damaged record leaves the equation unchanged.
    void serialize(CArchive& ar) { serializeSides(ar, currentSchema); }

    using MBinaryRelation::render;
    MExtent render(MExtent& out, QPainter* painter, int position[2], const QFont& font,
                   bool measureOnly) override;
    CString mathText(int notation) const override;

    static constexpr qint32 currentSchema = 1;
};

template <> struct MMathPayloadTraits<MEquation> : MExpressionPayloadDefaults<MEquation>
{
    static constexpr int kind = MMathObject::kindEquation;
};
