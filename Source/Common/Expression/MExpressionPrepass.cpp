// The pre-pass of the math-text reader and the text helpers that the reader
// and the source writer share. The pre-pass rewrites a text into a fully
// explicit form: spaces removed (outside quotes and square brackets), signs
// collapsed, power bases bracketed, implicit products made explicit and
// subtraction turned into the addition of a negative. Each pass is one linear
// walk that writes a new string.

#include "Common/Expression/MExpression.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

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

bool matchesNoCase(const std::string& s, size_t begin, const char* name, size_t count)
{
    if (begin + count > s.size())
        return false;
    for (size_t k = 0; k < count; ++k) {
        if (lowerAscii(s[begin + k]) != name[k])
            return false;
    }
    return true;
}

} // namespace

bool isFunctionWord(const std::string& s, size_t begin, size_t count)
{
    const size_t* lengths = functionNameLengths();
    for (size_t k = 0; k < kFunctionCount; ++k) {
        if (lengths[k] == count && matchesNoCase(s, begin, functionNames[k], count))
            return true;
    }
    return false;
}

size_t functionCallAt(const std::string& s, size_t position)
{
    const size_t* lengths = functionNameLengths();
    for (size_t k = 0; k < kFunctionCount; ++k) {
        const size_t count = lengths[k];
        if (position + count < s.size() && s[position + count] == '(' &&
            matchesNoCase(s, position, functionNames[k], count))
            return position + count;
    }
    return std::string::npos;
}

TopLevelOperators topLevelPositions(const std::string& s)
{
    TopLevelOperators found;
    int parentheses = 0;
    int brackets = 0;
    bool quoted = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == '(')
            ++parentheses;
        else if (c == ')')
            --parentheses;
        else if (c == '[')
            ++brackets;
        else if (c == ']')
            --brackets;
        else if (parentheses != 0 || brackets != 0)
            continue;
        else if (c == '+')
            found.plus.push_back(i);
        else if (c == '*')
            found.times.push_back(i);
        else if (c == '/')
            found.divide.push_back(i);
        else if (c == '^')
            found.power.push_back(i);
    }
    return found;
}

namespace {

bool isAlnum(char c)
{
    return isLetter(c) || isDigit(c);
}

bool oneOf(char c, const char* set)
{
    return c != '\0' && std::strchr(set, c) != nullptr;
}

// Pass 1: spaces go, except between double quotes and inside square brackets.
std::string removeSpaces(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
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
    return out;
}

// Passes 2 to 4: "--" becomes "+", "++" becomes "+", and a "+" at the start or
// after "*", "/" or "^" goes.
std::string collapseSigns(const std::string& s)
{
    std::string pass2;
    pass2.reserve(s.size());
    for (char c : s) {
        if (c == '-' && !pass2.empty() && pass2.back() == '-')
            pass2.back() = '+';
        else
            pass2 += c;
    }
    std::string pass3;
    pass3.reserve(pass2.size());
    for (char c : pass2) {
        if (c == '+' && !pass3.empty() && pass3.back() == '+')
            continue;
        pass3 += c;
    }
    std::string out;
    out.reserve(pass3.size());
    for (char c : pass3) {
        if (c == '+' && (out.empty() || oneOf(out.back(), "*/^")))
            continue;
        out += c;
    }
    return out;
}

// Pass 5: the single letter or the number before "^" is bracketed, so that 3x^2
// is 3(x)^2; a "^" at index 0 or 1 is left alone.
std::string bracketPowerBases(const std::string& s)
{
    std::string out;
    out.reserve(s.size() + s.size() / 2);
    for (char c : s) {
        if (c == '^' && out.size() >= 2 && out.back() != ')') {
            if (isDigit(out.back())) {
                size_t start = out.size();
                while (start > 0 && (isDigit(out[start - 1]) || out[start - 1] == '.'))
                    --start;
                out.insert(start, 1, '(');
                out += ')';
            } else if (isLetter(out.back())) {
                out.insert(out.size() - 1, 1, '(');
                out += ')';
            }
        }
        out += c;
    }
    return out;
}

// Pass 6: a digit before a function call gets a multiplication sign (3sin(x)).
std::string signAfterDigits(const std::string& s)
{
    std::string out;
    out.reserve(s.size() + s.size() / 4);
    size_t i = 0;
    while (i < s.size()) {
        const char c = s[i++];
        out += c;
        if (isDigit(c) && s.size() - i >= 4) {
            const size_t open = functionCallAt(s, i);
            if (open != std::string::npos) {
                out += '*';
                out.append(s, i, open + 1 - i);
                i = open + 1;
            }
        }
    }
    return out;
}

// Pass 7: ")(" becomes ")*(".
std::string signBetweenGroups(const std::string& s)
{
    std::string out;
    out.reserve(s.size() + s.size() / 4);
    for (char c : s) {
        if (c == '(' && !out.empty() && out.back() == ')')
            out += '*';
        out += c;
    }
    return out;
}

// Pass 8: a letter or digit before "(" gets a multiplication sign, except where
// the letters before the "(" are a function name.
std::string signBeforeGroups(const std::string& s)
{
    std::string out;
    out.reserve(s.size() + s.size() / 4);
    size_t i = 0;
    while (i < s.size()) {
        if (isLetter(s[i])) {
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
    return out;
}

// Pass 9: ")" before a letter or digit gets a multiplication sign.
std::string signAfterGroups(const std::string& s)
{
    std::string out;
    out.reserve(s.size() + s.size() / 4);
    for (char c : s) {
        if (isAlnum(c) && !out.empty() && out.back() == ')')
            out += '*';
        out += c;
    }
    return out;
}

// Pass 10: subtraction becomes the addition of a negative (a-b is a+-b).
std::string subtractionAsAddition(const std::string& s)
{
    std::string out;
    out.reserve(s.size() + s.size() / 4);
    for (char c : s) {
        if (c == '-' && !out.empty() && !oneOf(out.back(), "^(+/*"))
            out += '+';
        out += c;
    }
    return out;
}

} // namespace

void preprocess(std::string& text)
{
    std::string s = removeSpaces(text);
    s = collapseSigns(s);
    s = bracketPowerBases(s);
    s = signAfterDigits(s);
    s = signBetweenGroups(s);
    s = signBeforeGroups(s);
    s = signAfterGroups(s);
    text = subtractionAsAddition(s);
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
    return mathtext::functionCallAt(std::string(text), 0) != std::string::npos;
}

bool isFunctionName(CString word)
{
    return mathtext::isFunctionWord(std::string(word.constData(), static_cast<size_t>(word.getLength())), 0,
                                    static_cast<size_t>(word.getLength()));
}
