// Reading a math object from math text: the text that a teacher types in a
// bracket group of a question, or that plainText wrote, becomes the relation,
// tuple or expression it reads as.

#include "Common/Expression/MMathObject.h"

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MApproximation.h"
#include "Common/Expression/MCompoundInequality.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MFancyText.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MOrderedNTuple.h"

namespace {

// No equation of a question has more signs than this before the one it splits at.
constexpr int kMaxSplitTries = 16;

// The text without one pair of square brackets that encloses all of it.
CString withoutEnclosingBrackets(const CString& text)
{
    CString trimmed(text);
    trimmed.trim(" \t\r\n");
    const int n = trimmed.getLength();
    if (n >= 2 && trimmed.getAt(0) == '[' && matchingBracket(trimmed.constData(), 0) == n - 1)
        return trimmed.mid(1, n - 2);
    return text;
}

CString withoutBlanks(const CString& text)
{
    CString compact(text);
    compact.remove(' ');
    compact.remove('\t');
    compact.remove('\r');
    compact.remove('\n');
    return compact;
}

bool readApproximation(const CString& compact, MMathObject& out)
{
    int at = compact.find("~=");
    if (at < 0)
        at = compact.find("=~");
    MExpression left;
    MExpression right;
    if (at < 0 || !parseRelationSide(compact.left(at), left) ||
        !parseRelationSide(compact.mid(at + 2), right))
        return false;
    out = MMathObject(MApproximation(left, right));
    return true;
}

bool readInequality(const CString& compact, MMathObject& out)
{
    if (compact.findOneOf("<>") < 0)
        return false;
    const MCompoundInequality compound(compact);
    if (compound.isValid()) {
        out = MMathObject(compound);
        return true;
    }
    const MInequality inequality(compact);
    if (!inequality.isValid())
        return false;
    out = MMathObject(inequality);
    return true;
}

// Split at the first "=" whose two sides both read as expressions. Every try
// parses both sides, so a long text of many signs (outside input) is tried at
// its first few signs only.
bool readEquation(const CString& compact, MMathObject& out)
{
    int tries = 0;
    for (int at = compact.find('=', 1); at > 0 && tries < kMaxSplitTries;
         at = compact.find('=', at + 1), ++tries) {
        MExpression left;
        MExpression right;
        if (parseRelationSide(compact.left(at), left) && parseRelationSide(compact.mid(at + 1), right)) {
            out = MMathObject(MEquation(left, right));
            return true;
        }
    }
    return false;
}

bool readTuple(const CString& compact, MMathObject& out)
{
    if (compact.find(',', 1) < 1)
        return false;
    MOrderedNTuple tuple;
    if (!tuple.readText(compact))
        return false;
    out = MMathObject(tuple);
    return true;
}

bool readExpression(const CString& compact, MMathObject& out)
{
    MExpression expression;
    if (!parseRelationSide(compact, expression))
        return false;
    out = MMathObject(expression);
    return true;
}

} // namespace

// Each form is taken only when it reads whole; text that reads as none of
// them is kept, blanks and all, so nothing typed is lost.
void MMathObject::setFromText(const CString& text)
{
    MMathObject result;
    const CString inner = withoutEnclosingBrackets(text);
    const CString compact = withoutBlanks(inner);
    if (text.isEmpty()) {
        result = MMathObject(CString());
    } else if (compact.isEmpty()) {
        result = MMathObject(text);
    } else if (!readApproximation(compact, result) && !readInequality(compact, result) &&
               !readEquation(compact, result) && !readTuple(compact, result) &&
               !readExpression(compact, result)) {
        result = MMathObject(MFancyText(inner, 0, 12, CString("Times New Roman")));
    }
    result.m_fontSize = m_fontSize;
    result.m_color = m_color;
    result.m_italic = m_italic;
    result.m_bold = m_bold;
    result.m_underline = m_underline;
    *this = result;
}

namespace {

// The side opposite a lone y (function of x) or a lone x (function of y).
bool equationToFunction(const MEquation& equation, MExpression& out, bool& isX)
{
    const MExpression& l = equation.left();
    const MExpression& r = equation.right();
    const struct
    {
        const MExpression& lone;
        const MExpression& other;
        const char* letter;
        char c;
        bool ofX;
    } tries[] = {{l, r, "y", 'y', true},  {l, r, "Y", 'Y', true},  {r, l, "y", 'y', true},
                 {r, l, "Y", 'Y', true},  {l, r, "x", 'x', false}, {l, r, "X", 'X', false},
                 {r, l, "x", 'x', false}, {r, l, "X", 'X', false}};
    for (const auto& t : tries) {
        if (t.lone == MExpression(t.letter) && !containsLetter(t.other, t.c)) {
            out = t.other;
            isX = t.ofX;
            return true;
        }
    }
    return false;
}

} // namespace

bool MMathObject::toGraphFunction(MExpression& out, bool& isX, CString& error) const
{
    if (const MExpression* e = expression()) {
        if (variableCount(*e, true, true) > 1) {
            error = "Too many variables";
            return false;
        }
        out = *e;
        isX = soleVariable(*e) != 'y';
        return true;
    }
    if (const MEquation* equation = payload<MEquation>()) {
        if (equationToFunction(*equation, out, isX))
            return true;
    }
    error = "Isolate x or y on one side";
    return false;
}
