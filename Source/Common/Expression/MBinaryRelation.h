#pragma once

// MBinaryRelation: two expressions that stand in some relation, the common
// base of equations, approximations and inequalities. It holds the two sides
// and answers the questions about them that do not depend on the relation;
// the classes built on it add the sign, draw it and write it.
//
// The relations are not registered classes: a math object stores them inline,
// each in a record of its own that begins with an int32 schema.

#include <QFont>
#include <QString>

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/CString.h"
#include "Common/Printable/MPrintable.h"

class CArchive;
class MVariableList;
class QPainter;

class MBinaryRelation : public MPrintable
{
public:
    // Both sides the constant 0.
    MBinaryRelation();
    // Copies of both sides.
    MBinaryRelation(const MExpression& left, const MExpression& right);
    MBinaryRelation(const MBinaryRelation& other);
    MBinaryRelation& operator=(const MBinaryRelation& other);
    ~MBinaryRelation() override;

    MExpression& left() { return m_left; }
    const MExpression& left() const { return m_left; }
    MExpression& right() { return m_right; }
    const MExpression& right() const { return m_right; }
    void setLeft(const MExpression& left);
    void setRight(const MExpression& right);
    void setSides(const MExpression& left, const MExpression& right);

    // Both sides are well-formed expressions without invalid nodes.
    bool sidesValid() const;
    bool hasInvalidExpression() const { return !sidesValid(); }
    // Both sides equal to the other's (MExpression::operator==: as trees, or
    // through simplified copies). The simplified forms of recently compared
    // sides are kept per thread, so a side compared again is not simplified
    // again; the answer is operator=='s.
    bool sidesEqual(const MBinaryRelation& other) const;
    bool containsNodeKind(int nodeKind) const;

    // The variables of both sides together (e and pi not counted by default)
    // and their number.
    void collectVariables(MVariableList& out) const;
    int variableCount(bool notE = true, bool notPi = true) const;
    // The letters of those variables, in the order of the collected list.
    CString variableLetters(bool notE = true, bool notPi = true) const;

    // An order-dependent hash of the two sides.
    int sidesHash() const;
    // Drops the cached layouts of both sides.
    void invalidateLayout();

    // The relation in the source syntax, e.g. "2x + 1 = 5", and the same in
    // square brackets, as the bracket markup reads it back.
    virtual CString description() const = 0;
    virtual CString plainText() const;

    // Draws in the default math font; a math object passes its item's font.
    MExtent render(MExtent& out, QPainter* painter, int position[2], bool measureOnly) override;
    virtual MExtent render(MExtent& out, QPainter* painter, int position[2], const QFont& font,
                           bool measureOnly) = 0;

    // MPrintable: the two sides are the children; digits and decimal places
    // are the larger of the two sides'.
    QList<const MPrintable*> children() const override;
    int maxDigits() const override;
    int maxDecimalPlaces() const override;
    bool canWriteMath(int notation) const override;

protected:
    // Measures or draws left, sign, right on one baseline in the item's font;
    // the sign is drawn in the symbol font with a blank on either side.
    MExtent renderWithSign(MExtent& out, QPainter* painter, int position[2], const QFont& font,
                           const QString& sign, bool measureOnly);
    // left + sign + right; the sign texts carry their own blanks.
    CString mathTextWithSign(int notation, const char* latexSign, const char* asciiSign) const;
    // The source syntax of the two sides around the sign text, e.g. "2x + 1 = 5".
    CString sourceWithSign(const char* sign) const;
    // sidesHash spread and offset by a salt of the relation's own, so that
    // relations of different signs over the same sides hash apart.
    int saltedHash(quint32 salt) const;
    // The sides' records, left first. Both are read before either is taken
    // over, so a damaged record leaves the relation unchanged.
    void writeSides(CArchive& ar) const;
    void readSides(CArchive& ar);
    // The whole record of a relation without data of its own: int32 schema,
    // the left expression record, the right expression record.
    void serializeSides(CArchive& ar, qint32 schema);

private:
    MExpression m_left;
    MExpression m_right;
};

// The source text of an expression without enclosing brackets; a copy is
// written, since the writer rewrites the tree it writes.
CString relationSideSource(const MExpression& side);
// The math text of one side; empty when the side cannot be written in the notation.
CString relationSideMathText(const MExpression& side, int notation);
