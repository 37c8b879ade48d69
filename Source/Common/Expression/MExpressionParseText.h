#pragma once

// Private helpers of the math-text reader, shared by MExpressionParse.cpp (the
// entry, the pre-pass and the operator split) and MExpressionParseCalls.cpp
// (function calls, square-bracket payload texts, limits and lists). Positions
// are byte indices; "top level" means outside parentheses, square brackets and
// double quotes.

#include <string>
#include <vector>

class MExpression;

namespace mathtext {

// The word of count bytes from begin is a function name (any letter case).
bool isFunctionWord(const std::string& s, size_t begin, size_t count);
// When a function name followed by "(" starts at the position: the index of
// that "("; otherwise npos.
size_t functionCallAt(const std::string& s, size_t position);
// The top-level occurrences of the four operators, each list in text order.
struct TopLevelOperators
{
    std::vector<size_t> plus;
    std::vector<size_t> times;
    std::vector<size_t> divide;
    std::vector<size_t> power;
};
TopLevelOperators topLevelPositions(const std::string& s);

// The pre-pass of the reader, in place.
void preprocess(std::string& text);
// Reads a piece of a pre-passed text (an operand or an argument) into a new
// node, with the nesting guard of the entry.
MExpression* parsePiece(std::string text);

// Reads a function call (text ending in ")" after a name); false when the text
// is no call of a known function, result then untouched.
bool parseFunctionCall(MExpression& node, const std::string& text, bool& result);
// Reads a text beginning with "[" as a matrix, summation, evaluation bar or
// integral; kind 8 and false when none accepts it.
bool parseBracketText(MExpression& node, const std::string& text);

} // namespace mathtext
