#pragma once

// MPiecewiseFunction: a function given by pieces, each an expression with the
// condition (an inequality or a compound inequality) on which it holds. It is
// read from the math text "piecewise [f1] if [c1], [f2] if [c2], ..." and drawn
// into a coordinate plane, each piece over its condition's domain.

#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/CString.h"
#include "Common/Expression/MMathObject.h"

class MCompoundInequality;
class MGeometryGraph;
class MInequality;

class MPiecewiseFunction
{
public:
    MPiecewiseFunction();
    MPiecewiseFunction(const MPiecewiseFunction& other);
    MPiecewiseFunction& operator=(const MPiecewiseFunction& other);
    ~MPiecewiseFunction();

    void addPiece(const MExpression& f, const MCompoundInequality& condition);
    void addPieceInequality(const MExpression& f, const MInequality& condition);
    int pieceCount() const { return static_cast<int>(m_pieces.size()); }
    // Null outside the range.
    const MExpression* pieceFunction(int index) const;
    const MMathObject* pieceCondition(int index) const;
    void clear() { m_pieces.clear(); }

    // Replaces the pieces by those of the text ("piecewise" or "piecewise
    // function", the whole optionally inside square brackets); false, with the
    // pieces emptied, when the text is not of that form or a function or
    // condition does not read.
    bool parse(const CString& text);
    // The angle unit (90 degrees, 91 radians) of every piece's function.
    void setDisplayStyle(int code);

    // Draws every piece over its condition's domain into the plane, each as a
    // group named "Curve" with its end points; swapped draws x as a function
    // of y. Returns the number of pieces drawn.
    int drawOnGraph(MGeometryGraph& plane, int colour, bool swapped);

private:
    struct Piece
    {
        MExpression function;
        MMathObject condition;
    };
    bool parsePieces(const CString& text, int position);
    std::vector<Piece> m_pieces;
};
