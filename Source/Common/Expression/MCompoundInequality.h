#pragma once

// MCompoundInequality: two inequalities joined by "and" (55) or "or" (56),
// such as 2x - 1 < 5 and 2x - 1 > -5, the body and answer of the compound and
// absolute-value inequality questions. When joined by "and" with both signs
// pointing the same way and the right side of the first part matching the left
// side of the second, it is shown as the double inequality a < x < b. A math
// object holds one as kind 808.

#include "Common/ObjectModel/CObject.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Printable/MPrintable.h"

class MLineGraph;

class MCompoundInequality : public CObject, public MPrintable
{
    PLETHIC_REGISTERED_CLASS(MCompoundInequality)

public:
    enum Connective : int { connectiveAnd = 55, connectiveOr = 56 };

    // 0 <= 0 and 0 <= 0, ready to read its record.
    MCompoundInequality();
    // Copies of the parts; a connective other than 55 and 56 is taken as "and".
    MCompoundInequality(const MInequality& first, int connective, const MInequality& second);
    // The chain a sign1 middle sign2 b: a sign1 middle "and" middle sign2 b.
    MCompoundInequality(const MExpression& a, int sign1, const MExpression& middle, int sign2,
                        const MExpression& b);
    // Math text, blanks ignored: two inequalities joined by "and" or "or"
    // ("x<3 or x>5"), or a chain of two signs ("-3 <= x < 5"). Text of neither
    // form gives an invalid compound.
    explicit MCompoundInequality(const char* text);
    explicit MCompoundInequality(const CString& text);
    MCompoundInequality(const MCompoundInequality& other);
    MCompoundInequality& operator=(const MCompoundInequality& other);
    ~MCompoundInequality() override;

    MInequality& first() { return m_first; }
    const MInequality& first() const { return m_first; }
    MInequality& second() { return m_second; }
    const MInequality& second() const { return m_second; }
    int connective() const { return m_connective; }
    // 55 or 56; false, unchanged, for any other value.
    bool setConnective(int connective);

    // Both parts valid.
    bool isValid() const;
    // Shown as a < x < b: joined by "and", both signs less or both greater, and
    // the middle expressions equal.
    bool isDoubleInequality() const;
    // Both signs reversed (< with >, <= with >=), "and" and "or" exchanged.
    void flipSignsAndConnective();

    // Replaces the compound by a random one in the variable: two different
    // random numbers of the number kind from lo to hi (0 allowed), the smaller
    // s and the larger l; with chance(50) x > s (or >=) and x < l (or <=), else
    // x < s (or <=) or x > l (or >=); each sign strict or inclusive with
    // chance(50). Defined with the toolkit's random numbers of a kind, beside
    // toLineGraph (Graphs/MCompoundInequalityLine.cpp).
    void makeRandom(const MExpression& variable, int lo, int hi, int numberKind);

    // The compound solved in its one variable, in its simplest form: an
    // inequality x sign v (kind 308), a double inequality or an "or" of two
    // rays (808), an equation x = v for a single point (208), or a solution set
    // (408): all real numbers, or the empty set ("No solution."). A part whose
    // variable cancels holds always or never. False, out unchanged, when a
    // part is not linear in the variable, the parts are in different
    // variables, or a boundary has no real value.
    bool solve(MMathObject& out) const;
    // solve gives anything but a compound inequality; false when it cannot solve.
    bool isDegenerate() const;

    // Puts the solution on the number line: its intervals are deleted, the
    // compound is solved into solved, and the range and intervals are set by
    // the solution's kind. A ray or a point x = v gets the range trunc(v) -
    // randomInt(2, 4) to trunc(v) + randomInt(2, 4); all real numbers or no
    // solution the range randomInt(-8, -4) to randomInt(4, 8) with one
    // interval over everything or none; an "or" of values a and b the range
    // min - randomInt(3, 5) to max + randomInt(3, 5) with both rays; an "and"
    // the range min - randomInt(1, 3) to max + randomInt(1, 3) with the common
    // part of the rays. 1 when done; 0 when the compound cannot be solved or
    // solves to an unexpected kind (the intervals are then already deleted).
    // Defined with the number lines (Graphs/MCompoundInequalityLine.cpp).
    int toLineGraph(MLineGraph& line, MMathObject& solved) const;

    // The same connective and pairwise equal parts.
    bool equals(const MCompoundInequality& other) const;
    int hash() const;
    bool containsNodeKind(int nodeKind) const;
    bool hasInvalidExpression() const;
    void invalidateLayout();

    // The source syntax without brackets: "a < x <= b" or "x < 3 or x > 5".
    CString description() const;
    // The same in square brackets, as the bracket markup reads it back.
    CString plainText() const;

    // Record: int32 schema (1), int32 connective (55 or 56), the first
    // inequality's record, the second inequality's record.
    void serialize(CArchive& ar) override;

    MExtent render(MExtent& out, QPainter* painter, int position[2], bool measureOnly) override;
    MExtent render(MExtent& out, QPainter* painter, int position[2], const QFont& font, bool measureOnly);
    bool canWriteMath(int notation) const override;
    CString mathText(int notation) const override;
    QList<const MPrintable*> children() const override;
    int maxDigits() const override;
    int maxDecimalPlaces() const override;

    static constexpr qint32 currentSchema = 1;

private:
    void readText(const CString& text);
    bool readJoinedText(const CString& compact);
    bool readChainText(const CString& compact);

    MInequality m_first;
    MInequality m_second;
    qint32 m_connective;
};

template <> struct MMathPayloadTraits<MCompoundInequality> : MExpressionPayloadDefaults<MCompoundInequality>
{
    static constexpr int kind = MMathObject::kindCompoundInequality;
};
