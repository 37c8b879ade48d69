#pragma once

// Shared helpers of the payload classes of expression nodes (matrix, summation,
// evaluation bar, integral, vectors): optional expression parts, their texts,
// the square-bracket text forms they read, and the archive framing their
// records share. Internal to those classes.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <QList>

#include "Common/ObjectModel/CString.h"

class CArchive;
class MExpression;
class MPrintable;

namespace payload {

using Part = std::unique_ptr<MExpression>;

Part copyOf(const Part& part);
// Both absent, or both present and equal as trees (MExpression::operator==).
bool partsEqual(const Part& a, const Part& b);
// Both absent, or both present and structurally identical.
bool partsIdentical(const Part& a, const Part& b);

// The source text of a part (a copy is written, so the part is not rewritten).
CString sourceText(const MExpression& part, bool bracketed);

// Operations over the parts present (null pointers are skipped).
bool anyContainsKind(std::initializer_list<const MExpression*> parts, int kind);
void invalidateAll(std::initializer_list<MExpression*> parts);
QList<const MPrintable*> printables(std::initializer_list<const MExpression*> parts);
// The largest number over the parts present; false when there is no part, when
// a part has a part without a number, or when no part holds a number at all.
bool largestOver(std::initializer_list<const MExpression*> parts, double* out);
// An order-dependent hash of the parts, absent parts counting as 0.
quint32 combinedHash(std::initializer_list<const MExpression*> parts);

// LaTeX (notation 0) and AsciiMath (1) of the parts. Every part present can
// be written in the notation (2: in either); false when none is given.
bool partsWriteMath(std::initializer_list<const MExpression*> parts, int notation);
// A part's math text, in round brackets when it is a sum that the layout
// draws in brackets (bracketSum).
CString partMath(const MExpression& part, int notation, bool bracketSum);
// A subscript or superscript group: mark + "{" + text + "}" in LaTeX, mark +
// "(" + text + ")" in AsciiMath.
CString scriptMath(int notation, const char* mark, const CString& text);

// Square-bracket text forms. Texts are byte strings; the depth counted is that
// of square brackets.
// Blanks removed at both ends.
std::string trimmed(const std::string& text);
// Removes one pair of square brackets that encloses the whole text; false when
// the text is not enclosed.
bool stripEnclosingBrackets(std::string& text);
// Splits at the separator where parentheses and square brackets are balanced
// and outside double quotes; false when a bracket closes before it opens.
bool splitTopLevel(const std::string& text, char separator, std::vector<std::string>& items);
// The contents of the square-bracket group that follows the tag (matched
// without regard to case, outside brackets, from start on, and followed by
// nothing but blanks before the "["). close is the index of its "]", tagAt
// that of the tag's first byte.
bool taggedGroup(const std::string& text, const char* tag, size_t start, std::string& contents,
                 size_t* close = nullptr, size_t* tagAt = nullptr);
// The text holds the word, without regard to case.
bool holdsWord(const std::string& text, const char* word);
// The expression read from a part's text; null for a blank text and for text
// that does not read as a well-formed expression.
Part readPart(const std::string& text);

// Archive framing. A record's schema: newer than current raises the future
// version exception, below 1 the damaged-record exception.
qint32 readSchema(CArchive& ar, qint32 current);
qint32 readInt(CArchive& ar);
[[noreturn]] void throwDamaged();
// A bit mask of the parts present (bit 0 for the first), then the record of
// each part present, in order.
void writeParts(CArchive& ar, std::initializer_list<const MExpression*> parts);
// Reads what writeParts wrote for count parts into out (count entries).
void readParts(CArchive& ar, int count, Part* out);

} // namespace payload
