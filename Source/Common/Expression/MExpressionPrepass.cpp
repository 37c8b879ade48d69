// The pre-pass of the math-text reader and the text helpers that the reader
// and the source writer share. The pre-pass rewrites a text into a fully
// explicit form: spaces removed (outside quotes and square brackets), signs
// collapsed, power bases bracketed, implicit products made explicit and
// subtraction turned into the addition of a negative. Each pass is one linear
// walk from one buffer into the other.

#include "Common/Expression/MExpression.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "Common/Expression/MExpressionParseText.h"
#include "Common/ObjectModel/MTextUtils.h"

namespace mathtext {

namespace {

// The function names of the math syntax, lower case.
const char* const functionNames[] = {
    "abs",       "root",   "log",      "det",     "sin",    "cos",      "tan",  "sec",
    "csc",       "cot",    "asin",     "acos",    "atan",   "asec",     "acsc", "acot",
    "arcsin",    "arccos", "arctan",   "arcsec",  "arccsc", "arccot",   "lim",  "compose",
    "ln",        "sqrt",   "lagrange", "leibniz", "eval",   "integral", "int",  "floor",
    "factorial", "perm",   "comb",     "vector",  "norm",   "magnitude"};

char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr size_t kFunctionCount = sizeof(functionNames) / sizeof(functionNames[0]);

// The lengths of the names, measured once.
const size_t* functionNameLengths()
{
    static const std::array<size_t, kFunctionCount> lengths = [] {
        std::array<size_t, kFunctionCount> out{};
        for (size_t k = 0; k < kFunctionCount; ++k)
            out[k] = std::strlen(functionNames[k]);
        return out;
    }();
    return lengths.data();
}

bool matchesNoCase(std::string_view s, size_t begin, const char* name, size_t count)
{
    if (begin + count > s.size())
        return false;
    for (size_t k = 0; k < count; ++k) {
        if (lowerAscii(s[begin + k]) != name[k])
            return false;
    }
    return true;
}

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The longest function name.
constexpr size_t kLongestName = 9;

} // namespace

bool isFunctionWord(std::string_view s, size_t begin, size_t count)
{
    if (count == 0 || count > kLongestName)
        return false;
    const size_t* lengths = functionNameLengths();
    for (size_t k = 0; k < kFunctionCount; ++k) {
        if (lengths[k] == count && matchesNoCase(s, begin, functionNames[k], count))
            return true;
    }
    return false;
}

// Every name is lower-case letters, so a name followed by "(" at the position
// is the whole run of letters there: only names of that run's length can match.
size_t functionCallAt(std::string_view s, size_t position)
{
    size_t end = position;
    while (end < s.size() && end - position <= kLongestName && isAsciiLetter(s[end]))
        ++end;
    if (end >= s.size() || s[end] != '(' || !isFunctionWord(s, position, end - position))
        return std::string::npos;
    return end;
}

namespace {

bool isAlnum(char c)
{
    return isAsciiLetter(c) || isAsciiDigit(c);
}

bool oneOf(char c, const char* set)
{
    return c != '\0' && std::strchr(set, c) != nullptr;
}

// Each pass reads s and writes out, which it empties first.

// Pass 1: spaces go, except between double quotes and inside square brackets.
void removeSpaces(const std::string& s, std::string& out)
{
    out.clear();
    bool quoted = false;
    int depth = 0;
    for (char c : s) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '[')
            ++depth;
        else if (!quoted && c == ']')
            --depth;
        if (c == ' ' && !quoted && depth <= 0)
            continue;
        out += c;
    }
}

// Pass 2: "--" becomes "+".
void doubleMinusAsPlus(const std::string& s, std::string& out)
{
    out.clear();
    for (char c : s) {
        if (c == '-' && !out.empty() && out.back() == '-')
            out.back() = '+';
        else
            out += c;
    }
}

// Pass 3: "++" becomes "+".
void doublePlusAsPlus(const std::string& s, std::string& out)
{
    out.clear();
    for (char c : s) {
        if (c == '+' && !out.empty() && out.back() == '+')
            continue;
        out += c;
    }
}

// Pass 4: a "+" at the start or after "*", "/" or "^" goes.
void dropUnaryPlus(const std::string& s, std::string& out)
{
    out.clear();
    for (char c : s) {
        if (c == '+' && (out.empty() || oneOf(out.back(), "*/^")))
            continue;
        out += c;
    }
}

// Pass 5: the single letter or the number before "^" is bracketed, so that 3x^2
// is 3(x)^2; a "^" at index 0 or 1 is left alone.
void bracketPowerBases(const std::string& s, std::string& out)
{
    out.clear();
    for (char c : s) {
        if (c == '^' && out.size() >= 2 && out.back() != ')') {
            if (isAsciiDigit(out.back())) {
                size_t start = out.size();
                while (start > 0 && (isAsciiDigit(out[start - 1]) || out[start - 1] == '.'))
                    --start;
                out.insert(start, 1, '(');
                out += ')';
            } else if (isAsciiLetter(out.back())) {
                out.insert(out.size() - 1, 1, '(');
                out += ')';
            }
        }
        out += c;
    }
}

// Pass 6: a digit before a function call gets a multiplication sign (3sin(x)).
void signAfterDigits(const std::string& s, std::string& out)
{
    out.clear();
    size_t i = 0;
    while (i < s.size()) {
        const char c = s[i++];
        out += c;
        if (isAsciiDigit(c) && s.size() - i >= 4) {
            const size_t open = functionCallAt(s, i);
            if (open != std::string::npos) {
                out += '*';
                out.append(s, i, open + 1 - i);
                i = open + 1;
            }
        }
    }
}

// Pass 7: ")(" becomes ")*(".
void signBetweenGroups(const std::string& s, std::string& out)
{
    out.clear();
    for (char c : s) {
        if (c == '(' && !out.empty() && out.back() == ')')
            out += '*';
        out += c;
    }
}

// Pass 8: a letter or digit before "(" gets a multiplication sign, except where
// the letters before the "(" are a function name.
void signBeforeGroups(const std::string& s, std::string& out)
{
    out.clear();
    size_t i = 0;
    while (i < s.size()) {
        if (isAsciiLetter(s[i])) {
            const size_t open = functionCallAt(s, i);
            if (open != std::string::npos) {
                out.append(s, i, open + 1 - i);
                i = open + 1;
                continue;
            }
        }
        const char c = s[i];
        out += c;
        if (isAlnum(c) && i + 1 < s.size() && s[i + 1] == '(')
            out += '*';
        ++i;
    }
}

// Pass 9: ")" before a letter or digit gets a multiplication sign.
void signAfterGroups(const std::string& s, std::string& out)
{
    out.clear();
    for (char c : s) {
        if (isAlnum(c) && !out.empty() && out.back() == ')')
            out += '*';
        out += c;
    }
}

// Pass 10: subtraction becomes the addition of a negative (a-b is a+-b).
void subtractionAsAddition(const std::string& s, std::string& out)
{
    out.clear();
    for (char c : s) {
        if (c == '-' && !out.empty() && !oneOf(out.back(), "^(+/*"))
            out += '+';
        out += c;
    }
}

// Whether some byte of s and the byte before it ('\0' for the first) match.
template <typename Match> bool anyAdjacent(const std::string& s, Match match)
{
    char before = '\0';
    for (char c : s) {
        if (match(before, c))
            return true;
        before = c;
    }
    return false;
}

// A pass with the test that tells, without writing, whether it would change
// the text at all: most texts need only a few of the passes.
struct Pass
{
    bool (*changes)(const std::string&);
    void (*run)(const std::string&, std::string&);
};

const Pass kPasses[] = {
    {[](const std::string& s) { return s.find(' ') != std::string::npos; }, removeSpaces},
    {[](const std::string& s) { return anyAdjacent(s, [](char b, char c) { return b == '-' && c == '-'; }); },
     doubleMinusAsPlus},
    {[](const std::string& s) { return anyAdjacent(s, [](char b, char c) { return b == '+' && c == '+'; }); },
     doublePlusAsPlus},
    {[](const std::string& s) {
         return anyAdjacent(s, [](char b, char c) { return c == '+' && (b == '\0' || oneOf(b, "*/^")); });
     },
     dropUnaryPlus},
    {[](const std::string& s) { return s.find('^') != std::string::npos; }, bracketPowerBases},
    // A call after a digit starts with a letter right after the digit.
    {[](const std::string& s) {
         return anyAdjacent(s, [](char b, char c) { return isAsciiDigit(b) && isAsciiLetter(c); });
     },
     signAfterDigits},
    {[](const std::string& s) { return anyAdjacent(s, [](char b, char c) { return b == ')' && c == '('; }); },
     signBetweenGroups},
    {[](const std::string& s) {
         return anyAdjacent(s, [](char b, char c) { return c == '(' && isAlnum(b); });
     },
     signBeforeGroups},
    {[](const std::string& s) {
         return anyAdjacent(s, [](char b, char c) { return b == ')' && isAlnum(c); });
     },
     signAfterGroups},
    {[](const std::string& s) {
         return anyAdjacent(s, [](char b, char c) { return c == '-' && b != '\0' && !oneOf(b, "^(+/*"); });
     },
     subtractionAsAddition},
};

} // namespace

void preprocess(std::string& text)
{
    // Two buffers take turns; the room covers the usual growth, so the passes
    // seldom allocate.
    std::string other;
    bool reserved = false;
    for (const Pass& pass : kPasses) {
        if (!pass.changes(text))
            continue;
        if (!reserved) {
            other.reserve(text.size() + text.size() / 2 + 16);
            text.reserve(other.capacity());
            reserved = true;
        }
        pass.run(text, other);
        text.swap(other);
    }
}

} // namespace mathtext

void MExpression::preprocessText(CString& text)
{
    std::string buffer(text.constData(), static_cast<size_t>(text.getLength()));
    mathtext::preprocess(buffer);
    text = CString(buffer.c_str(), static_cast<int>(buffer.size()));
}

bool isKnownFunctionName(const char* text)
{
    if (!text)
        return false;
    return mathtext::functionCallAt(std::string_view(text), 0) != std::string::npos;
}

bool isFunctionName(CString word)
{
    const auto length = static_cast<size_t>(word.getLength());
    return mathtext::isFunctionWord(std::string_view(word.constData(), length), 0, length);
}
