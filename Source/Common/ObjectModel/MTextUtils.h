#pragma once

// Byte-level text helpers shared by the math-text parser, the question-text
// markup, the graph commands and the text writers: bracket matching and bracket
// tags, argument lists of function calls, quick validity checks, case-aware
// comparisons, the UTF-8 check of archived strings, web colour texts and a
// checksum. Letters are the ASCII letters; nothing here keeps state.

#include <cstdint>

#include "Common/ObjectModel/CString.h"

class CStringArray;

// Comparison and editing.
bool startsWithPrefix(const CString& text, const CString& prefix, bool caseSensitive);
bool textStartsWith(CString text, CString prefix, bool caseSensitive);
int findText(CString text, CString part, int start, bool caseSensitive);
CString capitalizeFirst(const CString& text);
CString formatText(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
// Removes the byte at the position; positions outside the text change nothing.
void deleteCharAt(CString& text, int position);
// Inserts the byte at a position from 0 to the length; other positions change nothing.
void insertCharAt(CString& text, char c, int position);

// Character classes.
bool isLetter(int c);
bool isDigit(int c);
bool isAllLetters(const CString& text);
// 0 for a single-byte character or when nothing is left, 2 to 6 for a complete
// multibyte sequence, -1 for a broken one.
int utf8SequenceLength(const char* data, int position, int end);

// Brackets.
int matchingBracket(const char* text, int position);
bool isEnclosedInParentheses(const char* text);
bool isEnclosedInBrackets(const char* text);
bool isEnclosedInBraces(const char* text);
bool isOpenParenthesized(const char* text);
bool findBracketTag(CString text, CString tag, int* open, int* close, int start);
bool findBracketTagFrom(CString text, int* open, int* close, int start);

// Function calls and argument lists.
CString checkFunctionCall(CString text, CString* error);
void splitArguments(CString text, CStringArray* items, CString* error);
int nextArgumentEnd(const CString& text, int position);
int nextWordBreak(const CString& text, int position);
bool checkExpressionText(const char* text);

// Names and colours.
CString trigFunctionName(int function);
CString colourText(int colour);
int32_t textChecksum(const CString& text);
