#pragma once

// MOrderedNTuple: an ordered list of expressions shown as (a, b, c): the
// answer of systems in three variables and the reading of a comma list in the
// bracket markup. A math object holds one as kind 1308.

#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/CObject.h"
#include "Common/ObjectModel/CString.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Printable/MPrintable.h"

class CArchive;
class MOrderedPair;
class QFont;
class QPainter;

class MOrderedNTuple : public CObject, public MPrintable
{
    PLETHIC_REGISTERED_CLASS(MOrderedNTuple)

public:
    // No elements.
    MOrderedNTuple();
    // Copies of the elements, in order.
    MOrderedNTuple(const MExpression& a, const MExpression& b);
    MOrderedNTuple(const MExpression& a, const MExpression& b, const MExpression& c);
    explicit MOrderedNTuple(const std::vector<MExpression>& elements);
    // A comma list such as "1, 2, 3" or "(x, y)": one pair of enclosing
    // parentheses is dropped, the text is split at the commas outside
    // brackets and every part is parsed. Text with an empty part, or a part
    // that does not read as a well-formed expression, gives no elements.
    explicit MOrderedNTuple(const char* text);
    MOrderedNTuple(const MOrderedNTuple& other);
    MOrderedNTuple& operator=(const MOrderedNTuple& other);
    ~MOrderedNTuple() override;

    // The same as the text constructor; false, unchanged, when the text does
    // not read as a list of two or more elements.
    bool readText(const CString& text);

    int count() const { return static_cast<int>(m_elements.size()); }
    // Element index, null out of range.
    const MExpression* elementAt(int index) const;
    MExpression* elementAt(int index);
    void append(const MExpression& element);
    void clear();
    // Copies the elements into out when the tuple holds exactly two; false,
    // out unchanged, otherwise.
    bool toOrderedPair(MOrderedPair& out) const;

    // At least one element, all valid.
    bool isValid() const;
    bool hasInvalidExpression() const;
    bool containsNodeKind(int nodeKind) const;
    // The same count and pairwise equal elements (MExpression::operator==).
    bool equals(const MOrderedNTuple& other) const;
    // h = hash(element) + 5h over the elements.
    int hash() const;
    void invalidateLayout();

    // "(a, b, c)" in the display syntax.
    CString description() const;
    // The same with the elements in the source syntax inside square
    // brackets, as the bracket markup reads it back.
    CString plainText() const;

    // Record, schema 1: int32 schema, int32 element count n, then n expression
    // records. A damaged record leaves the tuple unchanged.
    void serialize(CArchive& ar) override;
    static constexpr qint32 currentSchema = 1;

    MExtent render(MExtent& out, QPainter* painter, int position[2], bool measureOnly) override;
    MExtent render(MExtent& out, QPainter* painter, int position[2], const QFont& font, bool measureOnly);
    bool canWriteMath(int notation) const override;
    CString mathText(int notation) const override;
    QList<const MPrintable*> children() const override;

private:
    std::vector<MExpression> m_elements;
};

template <> struct MMathPayloadTraits<MOrderedNTuple> : MExpressionPayloadDefaults<MOrderedNTuple>
{
    static constexpr int kind = MMathObject::kindOrderedTuple;
};
