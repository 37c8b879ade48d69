#include "Common/ObjectModel/MTextUtils.h"

#include <cstdarg>
#include <cstring>

#include <QByteArray>

#include "Common/ObjectModel/CStringArray.h"

namespace {

char upperAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

int textLength(const char* text)
{
    return text ? static_cast<int>(std::strlen(text)) : 0;
}

char closingBracketOf(char open)
{
    switch (open) {
    case '(':
        return ')';
    case '[':
        return ']';
    case '{':
        return '}';
    default:
        return 0;
    }
}

// The text starts with the opening bracket and the bracket closing it is its last byte.
bool isEnclosedBy(const char* text, char open)
{
    if (!text || text[0] != open)
        return false;
    const int close = matchingBracket(text, 0);
    return close > 0 && close == textLength(text) - 1;
}

// Keeps the parenthesis depth, square-bracket depth and quote state of a scan
// through an argument list; brackets inside quotes are counted as well.
struct ArgumentScanner
{
    int parentheses = 0;
    int brackets = 0;
    bool quoted = false;

    // True when c is a comma that separates arguments at the top level.
    bool separates(char c)
    {
        switch (c) {
        case '(':
            ++parentheses;
            break;
        case ')':
            --parentheses;
            break;
        case '[':
            ++brackets;
            break;
        case ']':
            --brackets;
            break;
        case '"':
            quoted = !quoted;
            break;
        case ',':
            return parentheses == 0 && brackets == 0 && !quoted;
        default:
            break;
        }
        return false;
    }
};

} // namespace

bool startsWithPrefix(const CString& text, const CString& prefix, bool caseSensitive)
{
    const int length = prefix.getLength();
    if (text.getLength() < length)
        return false;
    if (caseSensitive)
        return std::memcmp(text.constData(), prefix.constData(), static_cast<size_t>(length)) == 0;
    return text.left(length).compareNoCase(prefix.constData()) == 0;
}

bool textStartsWith(CString text, CString prefix, bool caseSensitive)
{
    if (!caseSensitive) {
        text.makeUpper();
        prefix.makeUpper();
    }
    const int length = prefix.getLength();
    return text.getLength() >= length &&
           std::memcmp(text.constData(), prefix.constData(), static_cast<size_t>(length)) == 0;
}

int findText(CString text, CString part, int start, bool caseSensitive)
{
    if (!caseSensitive) {
        text.makeUpper();
        part.makeUpper();
    }
    return text.find(part.constData(), start);
}

CString capitalizeFirst(const CString& text)
{
    CString result(text);
    if (!result.isEmpty())
        result.setAt(0, upperAscii(result.getAt(0)));
    return result;
}

CString formatText(const char* format, ...)
{
    CString result;
    va_list args;
    va_start(args, format);
    result.formatV(format, args);
    va_end(args);
    return result;
}

void deleteCharAt(CString& text, int position)
{
    if (position >= 0 && position < text.getLength())
        text.erase(position, 1);
}

void insertCharAt(CString& text, char c, int position)
{
    if (position >= 0 && position <= text.getLength())
        text.insert(position, c);
}

bool isLetter(int c)
{
    const int low = c & 0xFF;
    return (low >= 'a' && low <= 'z') || (low >= 'A' && low <= 'Z');
}

bool isDigit(int c)
{
    const int low = c & 0xFF;
    return low >= '0' && low <= '9';
}

bool isAllLetters(const CString& text)
{
    for (int i = 0; i < text.getLength(); ++i) {
        if (!isLetter(text.getAt(i)))
            return false;
    }
    return true;
}

int utf8SequenceLength(const char* data, int position, int end)
{
    if (!data || end - position <= 0)
        return 0;
    const unsigned char lead = static_cast<unsigned char>(data[position]);
    if (lead < 0x80)
        return 0;
    int length = -1;
    if ((lead & 0xE0) == 0xC0)
        length = 2;
    else if ((lead & 0xF0) == 0xE0)
        length = 3;
    else if ((lead & 0xF8) == 0xF0)
        length = 4;
    else if ((lead & 0xFC) == 0xF8)
        length = 5;
    else if ((lead & 0xFE) == 0xFC)
        length = 6;
    if (length < 0 || end - position < length)
        return -1;
    for (int i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(data[position + i]) & 0xC0) != 0x80)
            return -1;
    }
    return length;
}

int matchingBracket(const char* text, int position)
{
    if (!text || position < 0 || position >= textLength(text))
        return 0;
    const char open = text[position];
    const char close = closingBracketOf(open);
    if (close == 0)
        return 0;
    int depth = 1;
    for (int i = position + 1; text[i] != 0; ++i) {
        if (text[i] == open)
            ++depth;
        else if (text[i] == close && --depth == 0)
            return i;
    }
    return 0;
}

bool isEnclosedInParentheses(const char* text)
{
    return isEnclosedBy(text, '(');
}

bool isEnclosedInBrackets(const char* text)
{
    return isEnclosedBy(text, '[');
}

bool isEnclosedInBraces(const char* text)
{
    return isEnclosedBy(text, '{');
}

bool isOpenParenthesized(const char* text)
{
    if (!text || text[0] != '(')
        return false;
    const int close = matchingBracket(text, 0);
    return close == 0 || close == textLength(text) - 1;
}

bool findBracketTag(CString text, CString tag, int* open, int* close, int start)
{
    const int length = text.getLength();
    const int tagLength = tag.getLength();
    const char* bytes = text.constData();
    int depth = 0;
    for (int i = start < 0 ? 0 : start; i < length - tagLength - 1; ++i) {
        if (bytes[i] == '[')
            ++depth;
        else if (bytes[i] == ']')
            --depth;
        if (depth != 0)
            continue;
        if (tagLength > 0 && qstrnicmp(bytes + i, tag.constData(), static_cast<uint>(tagLength)) != 0)
            continue;
        const int groupOpen = text.find('[', i + 1);
        if (groupOpen < 0)
            return false;
        const int groupClose = matchingBracket(bytes, groupOpen);
        if (groupOpen > 0 && groupClose > groupOpen) {
            if (open)
                *open = groupOpen;
            if (close)
                *close = groupClose;
            return true;
        }
        return false;
    }
    return false;
}

bool findBracketTagFrom(CString text, int* open, int* close, int start)
{
    return findBracketTag(text, CString(), open, close, start);
}

namespace {

// Checks the shape name(...) of a trimmed call; returns the message of the first
// fault found, or null when the call is well formed.
const char* callShapeError(const CString& text, int openParen)
{
    if (openParen < 0)
        return "No open paren";
    if (openParen == 0)
        return "No function name";
    const int last = text.getLength() - 1;
    if (text.getAt(last) != ')')
        return "Function call must end with ')'";
    int depth = 0;
    for (int i = openParen; i < last; ++i) {
        if (text.getAt(i) == '(')
            ++depth;
        else if (text.getAt(i) == ')')
            --depth;
        if (depth == 0)
            return "Last character does not close function call";
    }
    if (!isLetter(text.getAt(0)))
        return "First character in function name must be a letter";
    return nullptr;
}

} // namespace

CString checkFunctionCall(CString text, CString* error)
{
    text.trim(' ');
    const int openParen = text.find('(');
    if (const char* message = callShapeError(text, openParen)) {
        if (error)
            *error = message;
        return CString();
    }
    const CString name = text.left(openParen);
    for (int i = 0; i < name.getLength(); ++i) {
        const char c = name.getAt(i);
        if (!isLetter(c) && !isDigit(c) && c != '_') {
            if (error)
                *error =
                    formatText("Function name '%s' cannot contain the character '%c'", name.constData(), c);
            return CString();
        }
    }
    return name;
}

// The closing parenthesis is taken to be the last byte of the trimmed text.
void splitArguments(CString text, CStringArray* items, CString* error)
{
    if (error)
        *error = CString();
    if (!items)
        return;
    items->removeAll();
    text.trim(' ');
    const int open = text.find('(');
    if (open < 0)
        return;
    const int last = text.getLength() - 1;
    int previous = open;
    int separator = open;
    do {
        const int start = previous + 1;
        ArgumentScanner scanner;
        separator = last;
        for (int i = start; i < last; ++i) {
            if (scanner.separates(text.getAt(i))) {
                separator = i;
                break;
            }
        }
        if (separator - previous < 2) {
            if (error)
                *error = "Two commas with nothing between them";
            items->removeAll();
            return;
        }
        items->add(text.mid(start, separator - start));
        previous = separator;
    } while (separator < last);
}

int nextArgumentEnd(const CString& text, int position)
{
    ArgumentScanner scanner;
    for (int i = position < 0 ? 0 : position + 1; i < text.getLength(); ++i) {
        if (scanner.separates(text.getAt(i)))
            return i;
    }
    return -1;
}

int nextWordBreak(const CString& text, int position)
{
    const int from = position < 0 ? 0 : position;
    const int blank = text.find(' ', from);
    const int lineFeed = text.find('\n', from);
    if (blank < 0 && lineFeed < 0)
        return text.getLength();
    if (blank < 0)
        return lineFeed;
    if (lineFeed < 0)
        return blank;
    return blank < lineFeed ? blank : lineFeed;
}

namespace {

// Every opening byte is closed later and no closing byte comes first.
bool balanced(const char* text, char open, char close)
{
    int depth = 0;
    for (const char* p = text; *p; ++p) {
        if (*p == open)
            ++depth;
        else if (*p == close && --depth < 0)
            return false;
    }
    return depth == 0;
}

} // namespace

bool checkExpressionText(const char* text)
{
    if (!text || !*text)
        return true;
    if (!balanced(text, '(', ')') || !balanced(text, '[', ']'))
        return false;
    for (const char* p = text; *p; ++p) {
        if (!isLetter(*p) && !isDigit(*p) && !std::strchr(" \"()*+,-./<=>[]^_", *p))
            return false;
    }
    return true;
}

CString trigFunctionName(int function)
{
    static const char* const names[] = {"sin", "cos", "tan", "csc", "sec", "cot"};
    if (function < 0 || function > 5)
        return CString("Error 5722");
    return CString(names[function]);
}

CString colourText(int colour)
{
    if (colour == 255)
        return CString("red");
    const int red = colour & 0xFF;
    const int green = (colour >> 8) & 0xFF;
    const int blue = (colour >> 16) & 0xFF;
    if (red % 17 == 0 && green % 17 == 0 && blue % 17 == 0)
        return formatText("#%X%X%X", red / 17, green / 17, blue / 17);
    return formatText("#%02X%02X%02X", red, green, blue);
}

int32_t textChecksum(const CString& text)
{
    // Unsigned arithmetic gives the 32-bit wrap-around without relying on the compiler.
    uint32_t value = 0;
    for (int i = 0; i < text.getLength(); ++i) {
        const int32_t byte = static_cast<signed char>(text.getAt(i));
        value = (i % 2 == 0) ? value * 3u + static_cast<uint32_t>(byte) : value + static_cast<uint32_t>(byte);
    }
    return static_cast<int32_t>(value);
}
