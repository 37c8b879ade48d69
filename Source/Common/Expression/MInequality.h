#pragma once

// MInequality: left sign right with one of the inequality signs, the body or
// answer of the inequality questions and the condition of graph shading. A
// math object holds one as kind 308.
//
// Sign codes (shared with the graph features): 40 "<", 50 ">", 60 "<=",
// 70 ">=", 100 "<>" (not equal); 80 marks an inequality whose sign is not one
// of these.

#include "Common/Expression/MBinaryRelation.h"
#include "Common/Expression/MMathObject.h"

class MInequality : public MBinaryRelation
{
public:
    enum Sign : int {
        less = 40,
        greater = 50,
        lessOrEqual = 60,
        greaterOrEqual = 70,
        invalidSign = 80,
        notEqual = 100
    };

    // 0 <= 0.
    MInequality();
    // Copies of both sides; a code other than the five signs becomes 80.
    MInequality(const MExpression& left, int sign, const MExpression& right);
    // Math text such as "2x + 1 < 5": blanks removed, split at the first
    // inequality sign after the first character (outside brackets), both sides
    // parsed. Text without a sign, or with a side that does not parse, gives an
    // invalid inequality (sign 80 when no sign is found).
    explicit MInequality(const char* text);
    explicit MInequality(const CString& text);
    MInequality(const MInequality& other) = default;
    MInequality& operator=(const MInequality& other) = default;
    ~MInequality() override;

    // Both sides valid and one of the five signs.
    bool isValid() const;
    int sign() const { return m_sign; }
    // Accepts 40, 50, 60 and 70 only; false, sign unchanged, for any other code.
    bool setSign(int sign);
    // 40 <-> 50 and 60 <-> 70; other codes stay as they are.
    void flipSign();
    // Exchanges the sides and flips the sign, so the inequality still holds.
    void swapSides();
    // 1 for the signs 40 and 60, 0 for 50 and 70; false for any other sign.
    bool direction(int& out) const;
    bool isInclusive() const { return m_sign == lessOrEqual || m_sign == greaterOrEqual; }
    bool isLess() const { return m_sign == less || m_sign == lessOrEqual; }
    bool isGreater() const { return m_sign == greater || m_sign == greaterOrEqual; }

    // For an inequality linear in one variable, out becomes "variable sign
    // value" with the value simplified, the sign reversed when solving divides
    // by a negative number. False, out unchanged, for any other inequality,
    // also when the variable cancels or the sign is "<>".
    bool solveLinear(MInequality& out) const;

    // The same sign and equal sides (MExpression::operator==).
    bool equals(const MInequality& other) const;
    int hash() const;

    // "left sign right" in the source syntax, without brackets.
    CString description() const override;

    // Record: int32 schema (1), int32 sign code, the left expression record,
    // the right expression record. A damaged record leaves the inequality
    // unchanged.
    void serialize(CArchive& ar);

    using MBinaryRelation::render;
    MExtent render(MExtent& out, QPainter* painter, int position[2], const QFont& font,
                   bool measureOnly) override;
    bool canWriteMath(int notation) const override;
    CString mathText(int notation) const override;

    static constexpr qint32 currentSchema = 1;

private:
    void readText(const CString& text);

    qint32 m_sign;
};

// 40 <-> 50, 60 <-> 70; any other code gives 80.
int flippedInequalitySign(int sign);
// One of the five sign codes 40, 50, 60, 70 and 100.
bool isInequalitySign(int sign);
// The glyph of the sign in the math layout ("?" for 80 and unknown codes).
QString inequalitySignGlyph(int sign);
// The sign with a blank on either side: in the source syntax (" <= ", " ? " for
// 80 and unknown codes), and in LaTeX (notation 0) or AsciiMath (1), empty for
// 80 and unknown codes.
CString inequalitySignSource(int sign);
CString inequalitySignMath(int sign, int notation);
// The first inequality sign of a text without blanks at or after index from,
// outside parentheses and square brackets: its index, its length in bytes and
// its code. False when there is none.
bool findInequalitySign(const CString& text, int from, int& at, int& length, int& sign);
// A side of a relation read from math text; false for a blank text and for
// text that does not read as a well-formed expression.
bool parseRelationSide(const CString& text, MExpression& out);

template <> struct MMathPayloadTraits<MInequality> : MExpressionPayloadDefaults<MInequality>
{
    static constexpr int kind = MMathObject::kindInequality;
};
