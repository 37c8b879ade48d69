#pragma once

// Helpers for writing math text: joining LaTeX and AsciiMath fragments without
// letting them run together, deciding when a fragment needs grouping, and the
// table of names (Greek letters, operators, function names, font commands)
// that AsciiMath reads as one token. Notation 0 is LaTeX, 1 AsciiMath.

#include "Common/ObjectModel/CString.h"

// Fills the table of known math names and sorts it; called once at start-up.
// Calling it again leaves the table as it is.
void isKnownMathName();
// The same start-up step under the name the AsciiMath writers know it by.
void buildAsciiMathSymbolList();
// True when the table holds exactly this name (case-sensitive).
bool isKnownMathToken(const CString& name);
// The number of names in the table (0 before start-up).
int knownMathNameCount();

// a followed by b, with a blank only where they would otherwise run together:
// in AsciiMath between two letters or digits, or where the join would form a
// known name that neither side holds alone at the seam; in LaTeX after a
// control word that is followed by a letter or digit.
CString joinMath(int notation, const CString& a, const CString& b);
// The blank that joinMath puts between a and b (lengths in bytes).
bool mathJoinNeedsBlank(int notation, const char* a, int aLength, const char* b, int bLength);
CString joinMath3(int notation, const CString& a, const CString& b, const CString& c);
CString joinMath(int notation, const CString& a, const CString& b, const CString& c, const CString& d);

// The AsciiMath fragment needs no grouping as an argument, subscript or base.
bool isAtomicMath(const CString& fragment, bool subscriptsAllowed, bool powersAllowed);
// The LaTeX fragment is one unit: one character, a number, a control word, or
// "\sqrt" of a single character.
bool isAtomicLatex(const CString& fragment);
bool isAtomicLatex(const char* fragment, int length);
// One character or a control word: braceLatexArgument leaves it unbraced.
bool isLatexArgumentUnit(const char* fragment, int length);
// The fragment as one LaTeX argument: unchanged when it is one character or a
// known control word, else in braces.
CString braceLatexArgument(const CString& fragment);
// AsciiMath: no "(" or ")"; LaTeX: no "{" or "}", and neither "\(" nor "\)".
bool needsNoParentheses(int notation, const CString& text);
// Plain text inside math: "text(...)" in AsciiMath, "\text{...}" in LaTeX.
CString mathTextRun(int notation, const CString& text);
// The LaTeX math command of a symbol that strict LaTeX text cannot hold
// (plus-minus, arrows, infinity, the minus sign) at the start of the UTF-8
// bytes; null when there is none. length gets the bytes it stands for.
const char* latexSymbolAt(const char* utf8, int& length);
// An integer as one LaTeX argument: braced when above 9.
CString latexInteger(int value);
