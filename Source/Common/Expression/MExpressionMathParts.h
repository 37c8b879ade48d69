#pragma once

// The parts of the LaTeX and AsciiMath writer: the buffer a tree is written
// into and the writer's entry (MExpressionMath.cpp), the function notation
// (MExpressionMathFunctions.cpp) and the calculus notation
// (MExpressionMathCalculus.cpp). Internal to the writer; notation 0 LaTeX,
// 1 AsciiMath.

#include <string>

#include "Common/ObjectModel/CString.h"
#include "Common/Printable/MMathText.h"

class MExpression;

namespace mathparts {

// The buffer a tree is written into. Positions are byte offsets; a node
// remembers where its own text starts.
class MathOut
{
public:
    explicit MathOut(int notation) : notation(notation) { text.reserve(128); }

    bool ascii() const { return notation == 1; }
    int size() const { return static_cast<int>(text.size()); }
    void add(const char* s) { text += s; }
    void add(const CString& s) { text.append(s.constData(), static_cast<size_t>(s.getLength())); }
    // What joinMath does to the text from start to seam and the text after
    // the seam: a blank at the seam where the two would run together.
    void join(int start, int seam)
    {
        if (mathJoinNeedsBlank(notation, text.data() + start, seam - start, text.data() + seam,
                               size() - seam))
            text.insert(static_cast<size_t>(seam), 1, ' ');
    }
    // Appends s joined to the text from start.
    void joinAdd(int start, const char* s)
    {
        const int seam = size();
        add(s);
        join(start, seam);
    }
    // Puts before and after around the text from start.
    void wrap(int start, const char* before, const char* after)
    {
        text.insert(static_cast<size_t>(start), before);
        text += after;
    }
    // The text from start is one unit as a script or argument.
    bool isAtomicFrom(int start) const
    {
        if (ascii())
            return isAtomicMath(piece(start), true, true);
        return isAtomicLatex(text.data() + start, size() - start);
    }
    CString piece(int start) const { return CString(text.data() + start, size() - start); }
    CString result() const { return CString(text.data(), size()); }

    const int notation;
    std::string text;
};

struct Brackets
{
    const char* open;
    const char* close;
};

// Writes node after the text in out, as MExpression::writeMathText writes it.
void write(MathOut& out, const MExpression& node, bool bracketed = false, bool omitSign = false,
           bool omitOne = false, bool inStackedFraction = false, bool fracForm = false);
// Writes child after the text from start, joined to it.
void joinWrite(MathOut& out, int start, const MExpression& child, bool bracketed = false,
               bool omitSign = false, bool omitOne = false, bool inStackedFraction = false);
// An exponent or subscript after a function name, from start: grouped unless
// atomic.
void groupScript(MathOut& out, int start);
const char* illegalText(int notation);
bool isInverseTrigKind(int kind);

// Function notation. The node has the children its kind needs.
void powerText(MathOut& out, const MExpression& node);
void absoluteValueText(MathOut& out, const MExpression& node);
void rootText(MathOut& out, const MExpression& node);
void greatestIntegerText(MathOut& out, const MExpression& node);
void factorialText(MathOut& out, const MExpression& node);
// Logarithms, trigonometric functions, limits, compositions, derivatives,
// permutations and combinations.
void functionKindText(MathOut& out, const MExpression& node);

// lim_(V -> a) F with an optional side mark; "Invalid Limit" with fewer than
// three parts.
CString limitText(const MExpression& node, int notation);
CString compositionText(const MExpression& node, int notation);
// Empty when the order or the function is missing.
CString lagrangeDerivativeText(const MExpression& node, int notation);
// Empty when the order, the function or the variable is missing.
CString leibnizDerivativeText(const MExpression& node, int notation);

} // namespace mathparts
