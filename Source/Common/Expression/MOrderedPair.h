#pragma once

// MOrderedPair: a point (x, y) of two expressions, shown in parentheses with a
// comma: the answer of systems and the points of relations and graphs. It is
// built on the relation base with x as the left and y as the right side, so
// pairs share the relations' assignment, variable queries and comparison. A
// math object holds one as kind 908.

#include "Common/ObjectModel/CObject.h"
#include "Common/Expression/MBinaryRelation.h"
#include "Common/Expression/MMathObject.h"

class CArchive;
class QFont;
class QPainter;

class MOrderedPair : public CObject, public MBinaryRelation
{
    PLETHIC_REGISTERED_CLASS(MOrderedPair)

public:
    // (0, 0).
    MOrderedPair();
    // Copies of both coordinates, x first.
    MOrderedPair(const MExpression& x, const MExpression& y);
    MOrderedPair(const MOrderedPair& other);
    MOrderedPair& operator=(const MOrderedPair& other);
    ~MOrderedPair() override;

    MExpression& x() { return left(); }
    const MExpression& x() const { return left(); }
    MExpression& y() { return right(); }
    const MExpression& y() const { return right(); }
    void set(const MExpression& x, const MExpression& y) { setSides(x, y); }

    bool isValid() const { return sidesValid(); }
    // Both coordinates equal (MExpression::operator==).
    bool equals(const MOrderedPair& other) const { return sidesEqual(other); }
    // hash(x) x 5 + hash(y).
    int hash() const;

    // A nearby wrong point, changed in place: each round, with 25 % chance the
    // coordinates are swapped when they differ, with 20 % x is negated when it
    // is not 0, with 20 % y likewise, with 15 % a non-zero randomInt(-k, k) is
    // added to x and with 15 % another to y; each change is simplified. Rounds
    // repeat until something changed (several changes may cancel, so the
    // result can equal the start). A k below 1 counts as 1.
    void perturb(int k);

    // "(x, y)" in the display syntax.
    CString description() const override;
    // The same with bracketed coordinates, as the bracket markup reads it back.
    CString plainText() const override;

    // Record, schema 1: int32 schema, the x expression record, the y
    // expression record. A damaged record leaves the pair unchanged.
    void serialize(CArchive& ar) override;
    static constexpr qint32 currentSchema = 1;

    using MBinaryRelation::render;
    MExtent render(MExtent& out, QPainter* painter, int position[2], const QFont& font,
                   bool measureOnly) override;
    CString mathText(int notation) const override;
};

// Two of the n pairs are equal in both coordinates (MExpression::operator==).
bool orderedPairsHaveDuplicate(const MOrderedPair* pairs, int n);
// Two of the n pairs have equal x; false for fewer than two pairs.
bool orderedPairsShareX(const MOrderedPair* pairs, int n);
// Exchange sort by the numeric value of x: for i = 0 to n - 2 and j = i + 1 to
// n - 1, pairs i and j are exchanged when x of i is larger than x of j. A pair
// whose x has no numeric value is never exchanged.
void sortOrderedPairsByX(MOrderedPair* pairs, int n);

template <> struct MMathPayloadTraits<MOrderedPair> : MExpressionPayloadDefaults<MOrderedPair>
{
    static constexpr int kind = MMathObject::kindOrderedPair;
};
