#include "Common/Printable/MMathText.h"
#include "Common/Printable/MFigureNotationMath.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

#include "Common/ObjectModel/MTextUtils.h"

namespace {

// The names AsciiMath reads as one token: Greek letters, operators, relations,
// logic and bracket symbols, arrows, accents, font commands and function names.
// clang-format off
const char* const kKnownNames[] = {
    "alpha", "beta", "gamma", "Gamma", "delta", "Delta", "epsilon", "varepsilon", "zeta", "eta", "theta",
    "Theta", "vartheta", "iota", "kappa", "lambda", "Lambda", "mu", "nu", "xi", "Xi", "pi", "Pi", "rho",
    "sigma", "Sigma", "tau", "upsilon", "Upsilon", "phi", "Phi", "varphi", "chi", "psi", "Psi", "omega",
    "Omega", "omicron",
    "+", "-", "*", "**", "***", "//", "\\\\", "xx", "-:", "divide", "@", "o+", "ox", "o.", "sum", "prod",
    "^^", "^^^", "vv", "vvv", "nn", "nnn", "uu", "uuu", "|><", "><|", "|><|",
    "cdot", "ast", "star", "times", "div", "ltimes", "rtimes", "bowtie", "circ", "oplus", "otimes", "odot",
    "wedge", "bigwedge", "vee", "bigvee", "cap", "bigcap", "cup", "bigcup", "setminus", "backslash",
    "=", "!=", "<", ">", "<=", ">=", "lt", "gt", "le", "ge", "leq", "geq", "ne", "mlt", "mgt", "ll", "gg",
    "-<", "-<=", ">-", ">-=", "prec", "preceq", "succ", "succeq", "in", "!in", "notin", "sub", "sup", "sube",
    "supe", "subne", "supne", "subset", "supset", "subseteq", "supseteq", "-=", "~=", "~~", "~", "equiv",
    "cong", "approx", "prop", "propto",
    "and", "or", "not", "neg", "=>", "implies", "if", "iff", "<=>", "AA", "EE", "forall", "exists", "_|_",
    "bot", "TT", "top", "|--", "vdash", "|==", "models",
    "(", ")", "[", "]", "{", "}", "(:", ":)", "<<", ">>", "{:", ":}", "langle", "rangle", "|__", "__|", "|~",
    "~|", "lfloor", "rfloor", "lceil", "rceil",
    "int", "oint", "del", "partial", "grad", "nabla", "+-", "pm", "-+", "mp", "O/", "emptyset", "oo", "infty",
    "aleph", "/_", "angle", "/_\\", "triangle", ":.", "therefore", ":'", "because", "|...|", "|cdots|", "...",
    "ldots", "cdots", "vdots", "ddots", "|\\", "|", "quad", "qquad", "frown", "diamond", "square", "CC", "NN",
    "QQ", "RR", "ZZ",
    "uarr", "uparrow", "darr", "downarrow", "rarr", "rightarrow", "->", "to", ">->", "rightarrowtail", "->>",
    "twoheadrightarrow", ">->>", "twoheadrightarrowtail", "|->", "mapsto", "larr", "leftarrow", "harr",
    "leftrightarrow", "rArr", "Rightarrow", "lArr", "Leftarrow", "hArr", "Leftrightarrow",
    "hat", "bar", "overline", "ul", "underline", "vec", "tilde", "dot", "ddot", "overset", "underset",
    "ubrace", "underbrace", "obrace", "overbrace", "overarc", "overparen", "color", "cancel",
    "bb", "mathbf", "bbb", "mathbb", "cc", "mathcal", "tt", "mathtt", "fr", "mathfrak", "sf", "mathsf", "rm",
    "mathrm", "mathit",
    "sin", "cos", "tan", "sec", "csc", "cot", "arcsin", "arccos", "arctan", "sinh", "cosh", "tanh", "sech",
    "csch", "coth", "arcsec", "arccsc", "arccot", "exp", "log", "ln", "lg", "det", "dim", "gcd", "lcm", "lub",
    "glb", "min", "max", "mod", "lim", "Lim", "sqrt", "root", "frac", "text", "stackrel", "abs", "norm",
    "floor", "ceil", "f", "g", "dx", "dy", "dz", "dt",
};
// clang-format on

constexpr int kKnownNameCount = static_cast<int>(sizeof(kKnownNames) / sizeof(kKnownNames[0]));

// Created empty before main and filled once; read-only afterwards, so writers
// on generator threads may search it without a lock.
struct KnownNames
{
    std::once_flag filled;
    std::vector<CString> sorted;
    int longest = 0;
};

KnownNames& knownNames()
{
    static KnownNames names;
    return names;
}

// Byte order, the order the table is sorted and searched in.
bool byteLess(const CString& a, const CString& b)
{
    return a.compare(b.constData()) < 0;
}

// Fills the table on first use as well, so a writer that runs before the
// application's start-up (a test, a tool) gets the same answers.
const KnownNames& filledNames()
{
    KnownNames& names = knownNames();
    std::call_once(names.filled, [&names] {
        names.sorted.reserve(kKnownNameCount);
        for (const char* name : kKnownNames) {
            names.sorted.emplace_back(name);
            names.longest = std::max(names.longest, names.sorted.back().getLength());
        }
        std::sort(names.sorted.begin(), names.sorted.end(), byteLess);
    });
    return names;
}

bool isAsciiAlphanumeric(char c)
{
    return isLetter(static_cast<unsigned char>(c)) || isDigit(static_cast<unsigned char>(c));
}

bool isAsciiLetter(char c)
{
    return isLetter(static_cast<unsigned char>(c));
}

// Some known name begins with start and is longer than it, and the joined text
// from the same place begins with that name.
bool nameCrossesSeam(const CString& start, const CString& joined)
{
    const std::vector<CString>& sorted = filledNames().sorted;
    auto it = std::lower_bound(sorted.begin(), sorted.end(), start, byteLess);
    for (; it != sorted.end() && it->startsWith(start.constData()); ++it) {
        if (it->getLength() > start.getLength() && joined.startsWith(it->constData()))
            return true;
    }
    return false;
}

// Joining a and b in AsciiMath would let a name start in a and run on into b.
bool joinFormsName(const CString& a, const CString& b)
{
    const int longest = filledNames().longest;
    const CString joined = a + b.left(longest);
    for (int k = std::max(0, a.getLength() - longest + 1); k < a.getLength(); ++k) {
        if (nameCrossesSeam(a.mid(k), joined.mid(k)))
            return true;
    }
    return false;
}

bool endsWithControlWord(const char* t, int length)
{
    int i = length;
    while (i > 0 && isAsciiLetter(t[i - 1]))
        --i;
    return i < length && i > 0 && t[i - 1] == '\\';
}

bool isSignedAlphanumeric(const CString& t)
{
    const int n = t.getLength();
    if (n == 1)
        return isAsciiAlphanumeric(t.getAt(0));
    return n == 2 && (t.getAt(0) == '-' || t.getAt(0) == '+') && isAsciiAlphanumeric(t.getAt(1));
}

// Digits with at most one decimal point, optionally signed.
bool isNumberText(const CString& t)
{
    int i = (t.getLength() > 0 && (t.getAt(0) == '-' || t.getAt(0) == '+')) ? 1 : 0;
    bool digits = false;
    bool point = false;
    for (; i < t.getLength(); ++i) {
        const char c = t.getAt(i);
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    return digits;
}

// Index just past the parenthesised group that opens at position; -1 when no
// group opens there or it is not closed.
int groupEnd(const CString& t, int position)
{
    if (position >= t.getLength() || t.getAt(position) != '(')
        return -1;
    int depth = 0;
    for (int i = position; i < t.getLength(); ++i) {
        const char c = t.getAt(i);
        if (c == '(')
            ++depth;
        else if (c == ')' && --depth == 0)
            return i + 1;
    }
    return -1;
}

bool isWholeTextRun(const CString& t)
{
    return t.startsWith("text(") && groupEnd(t, 4) == t.getLength();
}

// "frac(a)(b)" and the other two-argument commands, with nothing after the
// second group.
bool isTwoGroupCommand(const CString& t)
{
    static const char* const commands[] = {"root", "frac", "color", "stackrel", "overset", "underset"};
    for (const char* command : commands) {
        const CString name(command);
        if (!t.startsWith(command))
            continue;
        const int first = groupEnd(t, name.getLength());
        if (first > 0 && groupEnd(t, first) == t.getLength())
            return true;
    }
    return false;
}

bool isControlWord(const char* t, int length)
{
    if (length < 2 || t[0] != '\\')
        return false;
    for (int i = 1; i < length; ++i) {
        if (!isAsciiLetter(t[i]))
            return false;
    }
    return true;
}

// One byte, or one complete UTF-8 sequence.
bool isSingleCharacter(const char* t, int n)
{
    if (n == 1)
        return true;
    return n > 1 && utf8SequenceLength(t, 0, n) == n;
}

} // namespace

void isKnownMathName()
{
    filledNames();
}

void buildAsciiMathSymbolList()
{
    isKnownMathName();
}

bool isKnownMathToken(const CString& name)
{
    const std::vector<CString>& sorted = filledNames().sorted;
    return std::binary_search(sorted.begin(), sorted.end(), name, byteLess);
}

int knownMathNameCount()
{
    return static_cast<int>(filledNames().sorted.size());
}

bool mathJoinNeedsBlank(int notation, const char* a, int aLength, const char* b, int bLength)
{
    if (aLength <= 0 || bLength <= 0)
        return false;
    if (notation == 1)
        return (isAsciiAlphanumeric(a[aLength - 1]) && isAsciiAlphanumeric(b[0])) ||
               joinFormsName(CString(a, aLength), CString(b, bLength));
    return endsWithControlWord(a, aLength) && isAsciiAlphanumeric(b[0]);
}

CString joinMath(int notation, const CString& a, const CString& b)
{
    if (mathJoinNeedsBlank(notation, a.constData(), a.getLength(), b.constData(), b.getLength()))
        return a + " " + b;
    return a + b;
}

CString joinMath3(int notation, const CString& a, const CString& b, const CString& c)
{
    return joinMath(notation, joinMath(notation, a, b), c);
}

CString joinMath(int notation, const CString& a, const CString& b, const CString& c, const CString& d)
{
    return joinMath(notation, joinMath3(notation, a, b, c), d);
}

bool isAtomicMath(const CString& t, bool subscriptsAllowed, bool powersAllowed)
{
    if (isSignedAlphanumeric(t) || isNumberText(t) || isWholeTextRun(t) || isKnownMathToken(t) ||
        isTwoGroupCommand(t))
        return true;
    const int caret = t.find('^');
    if (caret >= 0) {
        if (!powersAllowed || caret == 0)
            return false;
        return isAtomicMath(t.left(caret), subscriptsAllowed, true) &&
               isAtomicMath(t.mid(caret + 1), false, false);
    }
    const int underscore = t.find('_');
    if (underscore <= 0 || !subscriptsAllowed)
        return false;
    return isAtomicMath(t.left(underscore), true, true) && isAtomicMath(t.mid(underscore + 1), false, true);
}

// A number of more than one character is not one unit: TeX takes a single
// token as a script or argument, so x_12 would show x with subscript 1
// followed by 2.
bool isAtomicLatex(const char* t, int length)
{
    if (isLatexArgumentUnit(t, length))
        return true;
    if (length < 5 || std::strncmp(t, "\\sqrt", 5) != 0)
        return false;
    const char* rest = t + 5;
    const int n = length - 5;
    return isSingleCharacter(rest, n) ||
           (n >= 2 && rest[0] == '{' && rest[n - 1] == '}' && isSingleCharacter(rest + 1, n - 2));
}

bool isAtomicLatex(const CString& t)
{
    return isAtomicLatex(t.constData(), t.getLength());
}

bool isLatexArgumentUnit(const char* t, int length)
{
    return isSingleCharacter(t, length) || isControlWord(t, length);
}

CString braceLatexArgument(const CString& fragment)
{
    if (isLatexArgumentUnit(fragment.constData(), fragment.getLength()))
        return fragment;
    return "{" + fragment + "}";
}

bool needsNoParentheses(int notation, const CString& text)
{
    if (notation == 1)
        return text.find('(') < 0 && text.find(')') < 0;
    return text.find('{') < 0 && text.find('}') < 0 && text.find("\\(") < 0 && text.find("\\)") < 0;
}

const char* latexSymbolAt(const char* utf8, int& length)
{
    struct Symbol
    {
        const char* bytes;
        const char* command;
    };
    static const Symbol symbols[] = {
        {"\xc2\xb1", "\\pm "}, {"\xe2\x86\x92", "\\rightarrow "}, {"\xe2\x88\x9e", "\\infty "},
        {"\xe2\x88\x92", "-"}, {"\xe2\x89\x88", "\\approx "},
    };
    for (const Symbol& s : symbols) {
        const int n = static_cast<int>(std::strlen(s.bytes));
        if (std::strncmp(utf8, s.bytes, static_cast<size_t>(n)) == 0) {
            length = n;
            return s.command;
        }
    }
    length = 0;
    return nullptr;
}

CString mathTextRun(int notation, const CString& text)
{
    if (notation == 1)
        return "text(" + text + ")";
    CString out = "\\text{";
    for (int i = 0; i < text.getLength(); ++i) {
        int length = 0;
        if (const char* command = latexSymbolAt(text.constData() + i, length)) {
            out += "}";
            out += command;
            out += "\\text{";
            i += length - 1;
            continue;
        }
        out += text.getAt(i);
    }
    return out + "}";
}

CString latexInteger(int value)
{
    CString text;
    if (value > 9)
        text.format("{%d}", value);
    else
        text.format("%d", value);
    return text;
}

namespace {

struct MFigureForm
{
    const char* prefix;
    const char* latexBefore;
    const char* latexAfter;
    const char* asciiBefore;
    const char* asciiAfter;
};

// Longer prefixes first, so "[measure of angle " is not read as "[angle ".
const MFigureForm kFigureForms[] = {
    {"[measure of angle ", "m\\angle ", "", "m/_", ""},
    {"[measure of arc ", "m\\overset{\\frown}{", "}", "m stackrel(frown)(", ")"},
    {"[length of arc ", "l\\overset{\\frown}{", "}", "l stackrel(frown)(", ")"},
    {"[measure of segment ", "", "", "", ""},
    {"[angle ", "\\angle ", "", "/_", ""},
    {"[arc ", "\\overset{\\frown}{", "}", "stackrel(frown)(", ")"},
    {"[circle ", "\\odot ", "", "o. ", ""},
    {"[triangle ", "\\triangle ", "", "/_\\ ", ""},
    {"[line ", "\\overleftrightarrow{", "}", "stackrel(harr)(", ")"},
    {"[ray ", "\\overrightarrow{", "}", "stackrel(rarr)(", ")"},
    {"[segment ", "\\overline{", "}", "bar(", ")"},
};

// A figure's name: letters, digits and primes only, so that it stands in
// math as it is.
bool isFigureName(const CString& name)
{
    if (name.isEmpty())
        return false;
    for (int i = 0; i < name.getLength(); ++i) {
        const char c = name.getAt(i);
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '\''))
            return false;
    }
    return true;
}

} // namespace

CString figureNotationMath(int notation, const CString& form)
{
    const int n = form.getLength();
    if ((notation != 0 && notation != 1) || n < 3 || form.getAt(n - 1) != ']')
        return form;
    for (const MFigureForm& f : kFigureForms) {
        const CString prefix(f.prefix);
        if (form.left(prefix.getLength()) != prefix)
            continue;
        const CString name = form.mid(prefix.getLength(), n - 1 - prefix.getLength());
        if (!isFigureName(name))
            return form;
        return notation == 0 ? CString(f.latexBefore) + name + f.latexAfter
                             : CString(f.asciiBefore) + name + f.asciiAfter;
    }
    return form;
}
