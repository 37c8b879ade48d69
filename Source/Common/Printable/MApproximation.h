#pragma once

// MApproximation: left ≈ right, a value given to some decimal places where the
// exact one is not wanted. It behaves like an equation and is drawn with the
// approximately-equals sign; a math object holds one as kind 1408.

#include "Common/Printable/MBinaryRelation.h"
#include "Common/Printable/MMathObject.h"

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
    CString description() const;
    CString plainText() const;

    // Record: int32 schema (1), the left expression record, the right
    // expression record. A damaged record leaves the approximation unchanged.
    void serialize(CArchive& ar);

    MExtent render(MExtent& out, QPainter* painter, int position[2], bool measureOnly) override;
    MExtent render(MExtent& out, QPainter* painter, int position[2], const QFont& font, bool measureOnly);
    CString mathText(int notation) const override;

    static constexpr qint32 currentSchema = 1;
};

template <> struct MMathPayloadTraits<MApproximation> : MMathPayloadDefaults<MApproximation>
{
    static constexpr int kind = MMathObject::kindApproximation;
    static MExtent render(MApproximation& value, MExtent& out, QPainter* painter, int position[2],
                          const QFont& font, bool measureOnly)
    {
        return value.render(out, painter, position, font, measureOnly);
    }
    static CString description(const MApproximation& value) { return value.description(); }
    static CString plainText(const MApproximation& value) { return value.plainText(); }
    static bool isEditableAsText(const MApproximation& value) { return value.isValid(); }
    static bool containsNodeKind(const MApproximation& value, int nodeKind)
    {
        return value.containsNodeKind(nodeKind);
    }
    static bool hasInvalidExpression(const MApproximation& value) { return value.hasInvalidExpression(); }
    static int hash(const MApproximation& value) { return value.hash(); }
    static void invalidateLayout(MApproximation& value) { value.invalidateLayout(); }
};
