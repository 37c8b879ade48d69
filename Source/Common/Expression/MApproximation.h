#pragma once

// MApproximation: left ≈ right, a value given to some decimal places where the
// exact one is not wanted. It behaves like an equation and is drawn with the
// approximately-equals sign; a math object holds one as kind 1408.

#include "Common/Expression/MBinaryRelation.h"
#include "Common/Expression/MMathObject.h"

class MApproximation : public MBinaryRelation
{
public:
    // 0 ≈ 0.
    MApproximation();
    // Copies of both sides.
    MApproximation(const MExpression& left, const MExpression& right);
    MApproximation(const MApproximation& other) = default;
    MApproximation& operator=(const MApproximation& other) = default;
    ~MApproximation() override;

    bool isValid() const { return sidesValid(); }
    bool equals(const MApproximation& other) const { return sidesEqual(other); }
    int hash() const;

    // "left ~= right" in the source syntax, without brackets; the bracket
    // markup reads "~=" (or "=~") back as an approximation.
    CString description() const override;

    // Record: int32 schema (1), the left expression record, the right
    // expression record. A damaged record leaves the approximation unchanged.
    void serialize(CArchive& ar) { serializeSides(ar, currentSchema); }

    using MBinaryRelation::render;
    MExtent render(MExtent& out, QPainter* painter, int position[2], const QFont& font,
                   bool measureOnly) override;
    CString mathText(int notation) const override;

    static constexpr qint32 currentSchema = 1;
};

template <> struct MMathPayloadTraits<MApproximation> : MExpressionPayloadDefaults<MApproximation>
{
    static constexpr int kind = MMathObject::kindApproximation;
};
