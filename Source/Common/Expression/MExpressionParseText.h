#pragma once

// Private helpers of the math-text reader, shared by MExpressionParse.cpp (the
// entry and the operator split), MExpressionPrepass.cpp (the pre-pass) and
// MExpressionParseCalls.cpp (function calls, square-bracket payload texts,
// limits and lists). Positions are byte indices; "top level" means outside
// parentheses, square brackets and double quotes. The reader works on views
// of the one pre-passed text: pieces are read where they stand, not copied.

#include <string>
#include <string_view>

class MExpression;

namespace mathtext {

// The word of count bytes from begin is a function name (any letter case).
bool isFunctionWord(std::string_view s, size_t begin, size_t count);
// When a function name followed by "(" starts at the position: the index of
// that "("; otherwise npos.
size_t functionCallAt(std::string_view s, size_t position);

// The pre-pass of the reader, in place.
void preprocess(std::string& text);
// Reads a piece of a pre-passed text (an operand or an argument) into a new
// node, with the nesting guard of the entry.
MExpression* parsePiece(std::string_view text);

// Reads a function call (text ending in ")" after a name); false when the text
// is no call of a known function, result then untouched.
bool parseFunctionCall(MExpression& node, std::string_view text, bool& result);
// Reads a text beginning with "[" as a matrix, summation, evaluation bar or
// integral; kind 8 and false when none accepts it.
bool parseBracketText(MExpression& node, std::string_view text);

// Follows the nesting of a text character by character: parentheses,
// brackets and quoted names.
struct NestingScan
{
    int parentheses = 0;
    int brackets = 0;
    bool quoted = false;

    // Takes the next character; true when it stands outside every bracket
    // and quote and is not itself a bracket or quote mark.
    bool topLevel(char c)
    {
        if (c == '"') {
            quoted = !quoted;
            return false;
        }
        if (quoted)
            return false;
        switch (c) {
        case '(':
            ++parentheses;
            return false;
        case ')':
            --parentheses;
            return false;
        case '[':
            ++brackets;
            return false;
        case ']':
            --brackets;
            return false;
        default:
            return parentheses == 0 && brackets == 0;
        }
    }
    bool closedTooSoon() const { return parentheses < 0 || brackets < 0; }
    bool balanced() const { return parentheses == 0 && brackets == 0; }
};

} // namespace mathtext
