#include "Common/Graphs/MPiecewiseFunction.h"

#include <cctype>

#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Expression/MSearchRange.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MCompoundInequality.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"

namespace {

int skipBlanks(const CString& text, int i)
{
    while (i < text.getLength() && std::isspace(static_cast<unsigned char>(text.getAt(i))))
        ++i;
    return i;
}

bool startsWithAt(const CString& text, int i, const char* word)
{
    const CString w(word);
    return text.mid(i, w.getLength()) == w;
}

// The group that opens at i (a '[' there), without its brackets; false when
// there is none. i moves past the group.
bool readGroup(const CString& text, int& i, CString& inner)
{
    if (i >= text.getLength() || text.getAt(i) != '[')
        return false;
    const int close = matchingBracket(text.constData(), i);
    if (close <= i)
        return false;
    inner = text.mid(i + 1, close - i - 1);
    i = close + 1;
    return true;
}

bool isCondition(const MMathObject& condition)
{
    if (const MInequality* one = condition.payload<MInequality>())
        return one->isValid();
    if (const MCompoundInequality* two = condition.payload<MCompoundInequality>())
        return two->isValid();
    return false;
}

} // namespace

MPiecewiseFunction::MPiecewiseFunction() = default;
MPiecewiseFunction::MPiecewiseFunction(const MPiecewiseFunction& other) = default;
MPiecewiseFunction& MPiecewiseFunction::operator=(const MPiecewiseFunction& other) = default;
MPiecewiseFunction::~MPiecewiseFunction() = default;

void MPiecewiseFunction::addPiece(const MExpression& f, const MCompoundInequality& condition)
{
    m_pieces.push_back({f, MMathObject(condition)});
}

void MPiecewiseFunction::addPieceInequality(const MExpression& f, const MInequality& condition)
{
    m_pieces.push_back({f, MMathObject(condition)});
}

const MExpression* MPiecewiseFunction::pieceFunction(int index) const
{
    return index >= 0 && index < pieceCount() ? &m_pieces[index].function : nullptr;
}

const MMathObject* MPiecewiseFunction::pieceCondition(int index) const
{
    return index >= 0 && index < pieceCount() ? &m_pieces[index].condition : nullptr;
}

bool MPiecewiseFunction::parse(const CString& source)
{
    m_pieces.clear();
    CString text(source);
    text.trim(" \t\r\n");
    if (text.getLength() > 1 && text.getAt(0) == '[' &&
        matchingBracket(text.constData(), 0) == text.getLength() - 1)
        text = text.mid(1, text.getLength() - 2);
    int i = skipBlanks(text, 0);
    if (!startsWithAt(text, i, "piecewise"))
        return false;
    i = skipBlanks(text, i + 9);
    if (startsWithAt(text, i, "function"))
        i += 8;
    if (!parsePieces(text, i)) {
        m_pieces.clear();
        return false;
    }
    return true;
}

bool MPiecewiseFunction::parsePieces(const CString& text, int i)
{
    while (true) {
        i = skipBlanks(text, i);
        CString functionText;
        CString conditionText;
        if (!readGroup(text, i, functionText))
            return false;
        i = skipBlanks(text, i);
        if (!startsWithAt(text, i, "if"))
            return false;
        i = skipBlanks(text, i + 2);
        if (!readGroup(text, i, conditionText))
            return false;
        MExpression f(functionText.constData());
        if (!f.isValid() || !isWellFormed(f))
            return false;
        MMathObject condition;
        condition.setFromText(conditionText);
        if (!isCondition(condition))
            return false;
        m_pieces.push_back({f, condition});
        i = skipBlanks(text, i);
        if (i >= text.getLength())
            return true;
        if (text.getAt(i) != ',')
            return false;
        ++i;
    }
}

void MPiecewiseFunction::setDisplayStyle(int code)
{
    for (Piece& piece : m_pieces)
        piece.function.setDisplayStyleDeep(code);
}

namespace {

// The end of a piece at t: a dot when the condition includes it, an open
// circle when it does not; nothing where the function has no value there.
void markPieceEnd(MGeometryGraph& plane, const MExpression& f, double t, bool closed, bool swapped,
                  int colour)
{
    double value = 0.0;
    if (!evaluate(f, &value, soleVariable(f), t))
        return;
    const MPoint at = swapped ? MPoint(value, t) : MPoint(t, value);
    if (closed) {
        if (MPointElement* dot = plane.addPointIfInside(at))
            dot->style().setColor(colour, 255);
    } else {
        plane.addOpenCircle(at, colour);
    }
}

} // namespace

int MPiecewiseFunction::drawOnGraph(MGeometryGraph& plane, int colour, bool swapped)
{
    int drawn = 0;
    const double windowLow = swapped ? plane.yMin() : plane.xMin();
    const double windowHigh = swapped ? plane.yMax() : plane.xMax();
    for (Piece& piece : m_pieces) {
        MSearchRange domain;
        if (!plane.functionDomain(piece.condition, domain))
            continue;
        // The domain's flags tell which condition ends are included; an end
        // at or beyond the window is no end point of the drawn piece.
        const bool lowIsEnd = domain.low > windowLow;
        const bool highIsEnd = domain.high < windowHigh;
        const bool lowClosed = domain.lowFlag != 0;
        const bool highClosed = domain.highFlag != 0;
        // Both ends are drawn as end points of the piece.
        domain.lowFlag = 1;
        domain.highFlag = 1;
        MExpression f = piece.function;
        plane.applyAngleUnit(&f, swapped ? 0 : 1);
        MShape* curve = plane.graphFunction(&f, colour, colour, swapped ? 0 : 1, 1, 0, 0, 0.01, &domain);
        if (!curve)
            continue;
        curve->setName("Curve");
        if (lowIsEnd)
            markPieceEnd(plane, f, domain.low, lowClosed, swapped, colour);
        if (highIsEnd)
            markPieceEnd(plane, f, domain.high, highClosed, swapped, colour);
        ++drawn;
    }
    return drawn;
}
