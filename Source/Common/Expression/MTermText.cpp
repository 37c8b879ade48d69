// Reading a term from the math source syntax, writing it back, its LaTeX and
// AsciiMath text, and drawing it.
//
// The source syntax of a term: an optional "-", an optional number (digits,
// an optional "." and digits), then the variables: runs of factors, each run
// one symbol name or a sequence of letters, every factor with an optional
// subscript suffix. Runs are joined by "*" (as the variable writer separates
// symbols and subscripted factors). Factors with a negative power follow a
// "/", one "/" per run, so that 2x⁻¹ is written 2/x and reads back as itself;
// the expression parser reads the same text as a quotient of equal value.

#include "Common/Expression/MTerm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include <QFont>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Printable/MMathText.h"
#include "Common/Printable/MMathFont.h"

namespace {

// Symbol names in the order they are tried; earlier names win.
struct SymbolName
{
    const char* name;
    char code;
};

const SymbolName kSymbolNames[] = {
    {"pi", symbolPi},
    {"theta", symbolTheta},
    {"ellipsis", symbolEllipsis},
    {"raisedellipsis", symbolRaisedEllipsis},
    {"infinity", symbolInfinity},
    {"alpha", symbolAlpha},
    {"beta", symbolBeta},
    {"gamma", symbolGamma},
    {"delta", symbolDelta},
    {"epsilon", symbolEpsilon},
    {"zeta", symbolZeta},
    {"eta", symbolEta},
    {"iota", symbolIota},
    {"kappa", symbolKappa},
    {"lambda", symbolLambda},
    {"mu", symbolMu},
    {"nu", symbolNu},
    {"xi", symbolXi},
    {"omicron", symbolOmicron},
    {"rho", symbolRho},
    {"sigma", symbolSigma},
    {"tau", symbolTau},
    {"upsilon", symbolUpsilon},
    {"phi", symbolPhi},
    {"chi", symbolChi},
    {"psi", symbolPsi},
    {"omega", symbolOmega},
    {"blank", symbolBlank},
    {"degrees", symbolDegrees},
    {"capdelta", symbolCapitalDelta},
    {"box", symbolBox},
};

// Most repetitions written for one negative power, as for positive powers.
constexpr int kMaxWrittenPower = 1000;

// Subscripts nest through the expression parser back into the term parser;
// the depth is counted per thread so that deep nesting fails instead of
// exhausting the stack.
thread_local int subscriptDepth = 0;

class SubscriptDepthGuard
{
public:
    SubscriptDepthGuard() { ++subscriptDepth; }
    ~SubscriptDepthGuard() { --subscriptDepth; }
    SubscriptDepthGuard(const SubscriptDepthGuard&) = delete;
    SubscriptDepthGuard& operator=(const SubscriptDepthGuard&) = delete;
    bool tooDeep() const { return subscriptDepth > MTerm::maxSubscriptDepth; }
};

char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The symbol names that start with a letter, in the order they are tried: a
// name can match only a text that starts with its first letter.
const std::vector<const SymbolName*>& symbolNamesStartingWith(char letter)
{
    static const auto byLetter = [] {
        std::array<std::vector<const SymbolName*>, 26> lists;
        for (const SymbolName& entry : kSymbolNames)
            lists[static_cast<size_t>(entry.name[0] - 'a')].push_back(&entry);
        return lists;
    }();
    return byLetter[static_cast<size_t>(letter - 'a')];
}

char charAt(const CString& text, int position)
{
    return position >= 0 && position < text.getLength() ? text.getAt(position) : '\0';
}

// Reads a subscript expression with the math-text parser; null when the text
// is no valid expression.
std::unique_ptr<MExpression> parseSubscriptExpression(const CString& text)
{
    if (text.isEmpty())
        return nullptr;
    auto expression = std::make_unique<MExpression>(text.constData());
    if (!isWellFormed(*expression))
        return nullptr;
    return expression;
}

// The end (exclusive) of a subscript that runs to the end of the term: the
// first "*" or "/" outside brackets and quotes, where the next factor or the
// negative powers begin.
int subscriptRunEnd(const CString& text, int start)
{
    int depth = 0;
    bool quoted = false;
    for (int k = start; k < text.getLength(); ++k) {
        const char c = text.getAt(k);
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == '(' || c == '[')
            ++depth;
        else if (c == ')' || c == ']')
            --depth;
        else if (depth == 0 && (c == '*' || c == '/'))
            return k;
    }
    return text.getLength();
}

// A run of digits as an integer subscript; false when it does not fit in 32 bits.
bool digitSubscript(const CString& text, int start, int& end, MVariableFactor& factor)
{
    int64_t value = 0;
    end = start;
    while (end < text.getLength() && isDigit(text.getAt(end))) {
        value = value * 10 + (text.getAt(end) - '0');
        if (value > INT32_MAX)
            return false;
        ++end;
    }
    factor.setSubscript(new MMathObject(MExpression(static_cast<int>(value))));
    return true;
}

bool expressionSubscript(const CString& inside, MVariableFactor& factor)
{
    const SubscriptDepthGuard guard;
    if (guard.tooDeep())
        return false;
    const std::unique_ptr<MExpression> expression = parseSubscriptExpression(inside);
    if (!expression)
        return false;
    factor.setSubscript(new MMathObject(*expression));
    return true;
}

// The negative powers of the list, each after a "/": plain letters as one run
// (x⁻² is /xx), symbols and subscripted factors one "/" per repetition.
CString denominatorText(const MVariableList& variables)
{
    CString text;
    for (int k = 0; k < variables.length(); ++k) {
        const MVariableFactor& f = variables.at(k);
        if (f.exponent >= 0)
            continue;
        const int64_t power = -static_cast<int64_t>(f.exponent);
        const int repetitions = static_cast<int>(power < kMaxWrittenPower ? power : kMaxWrittenPower);
        if (!f.isSymbol() && !f.hasSubscript()) {
            text += '/';
            for (int r = 0; r < repetitions; ++r)
                text += f.letter;
            continue;
        }
        MVariableFactor single(f);
        single.exponent = 1;
        MVariableList one;
        one.append(single);
        const CString factorText = one.sourceText();
        for (int r = 0; r < repetitions; ++r)
            text += "/" + factorText;
    }
    return text;
}

} // namespace

bool MTerm::parse(const char* text)
{
    numberPart = MNumber(1, false);
    variables.clear();
    normalState = stateMayNotBeNormal;
    layoutValid = 0;
    const size_t available = text ? strnlen(text, static_cast<size_t>(maxParseLength) + 1) : 0;
    if (available == 0 || available > static_cast<size_t>(maxParseLength)) {
        becomeZero();
        return false;
    }
    const CString source(text, static_cast<int>(available));
    const int length = source.getLength();
    int position = 0;
    bool ok = parseCoefficient(source, position);
    if (ok && position < length) {
        variables.reserve(length - position + 1);
        if (source.getAt(position) != '/')
            ok = parseFactorRun(source, position, 1);
        while (ok && position < length && source.getAt(position) == '/') {
            ++position;
            ok = parseFactorRun(source, position, -1);
        }
        ok = ok && position == length;
    }
    if (!ok) {
        becomeZero();
        return false;
    }
    normalState = stateMayNotBeNormal;
    layoutValid = 0;
    return true;
}

bool MTerm::parseCoefficient(const CString& text, int& position)
{
    const int length = text.getLength();
    const bool negative = charAt(text, position) == '-';
    if (negative)
        ++position;
    double value = 0.0;
    bool anyDigit = false;
    while (position < length && isDigit(text.getAt(position))) {
        value = value * 10.0 + (text.getAt(position) - '0');
        anyDigit = true;
        ++position;
    }
    bool point = false;
    if (charAt(text, position) == '.') {
        point = true;
        ++position;
        double divisor = 10.0;
        while (position < length && isDigit(text.getAt(position))) {
            value += (text.getAt(position) - '0') / divisor;
            divisor *= 10.0;
            anyDigit = true;
            ++position;
        }
    }
    // A point without any digit, and a number beyond the double range, are no numbers.
    if ((point && !anyDigit) || !std::isfinite(value))
        return false;
    numberPart = anyDigit ? MNumber(value, false) : MNumber(1, false);
    numberPart.normaliseAndReduce();
    if (negative)
        numberPart.negateInPlace();
    return true;
}

// One or more runs joined by "*", every factor raised to exponent (1, or -1
// after a "/"). Stops before any other character.
bool MTerm::parseFactorRun(const CString& text, int& position, int exponent)
{
    const int length = text.getLength();
    for (;;) {
        if (position >= length)
            return false;
        MVariableFactor symbol;
        int nameLength = 0;
        bool done = false;
        if (matchSymbolName(text.constData() + position, symbol, nameLength) &&
            !isLetter(charAt(text, position + nameLength))) {
            int last = position + nameLength - 1;
            symbol.exponent = exponent;
            if (parseSuffix(text, last, symbol)) {
                variables.append(symbol);
                position = last + 1;
                done = true;
            }
        }
        if (!done) {
            if (!isLetter(text.getAt(position)))
                return false;
            while (position < length && isLetter(text.getAt(position))) {
                MVariableFactor factor(text.getAt(position), exponent);
                int last = position;
                if (!parseSuffix(text, last, factor))
                    return false;
                variables.append(factor);
                position = last + 1;
            }
        }
        if (charAt(text, position) != '*')
            return true;
        ++position;
    }
}

bool MTerm::matchSymbolName(const char* text, MVariableFactor& out, int& length)
{
    if (!text)
        return false;
    const char first = lowerAscii(text[0]);
    if (first < 'a' || first > 'z')
        return false;
    for (const SymbolName* candidate : symbolNamesStartingWith(first)) {
        const SymbolName& entry = *candidate;
        int k = 0;
        while (entry.name[k] != '\0' && text[k] != '\0' && lowerAscii(text[k]) == entry.name[k])
            ++k;
        if (entry.name[k] == '\0') {
            out = MVariableFactor(entry.code, 1);
            length = k;
            return true;
        }
    }
    return false;
}

bool MTerm::parseSuffix(const CString& text, int& position, MVariableFactor& factor)
{
    factor.setSubscript(nullptr);
    const int next = position + 1;
    const char c = charAt(text, next);
    if (c == '\0' || isLetter(c))
        return true;
    if (isDigit(c)) {
        int end = next;
        if (!digitSubscript(text, next, end, factor))
            return false;
        position = end - 1;
        return true;
    }
    if (c != '_' || next + 1 >= text.getLength())
        return true;
    const int open = next + 1;
    const char d = text.getAt(open);
    if (d == '[') {
        const int close = matchingBracket(text.constData(), open);
        if (close <= open || !expressionSubscript(text.mid(open + 1, close - open - 1), factor))
            return false;
        position = close;
        return true;
    }
    if (d == '"') {
        const int close = text.find('"', open + 1);
        if (close < 0)
            return false;
        factor.setSubscript(new MMathObject(text.mid(open + 1, close - open - 1)));
        position = close;
        return true;
    }
    const int end = subscriptRunEnd(text, open);
    if (!expressionSubscript(text.mid(open, end - open), factor))
        return false;
    position = end - 1;
    return true;
}

CString MTerm::sourceText() const
{
    MVariableList positive;
    for (int k = 0; k < variables.length(); ++k) {
        if (variables.at(k).exponent > 0)
            positive.append(variables.at(k));
    }
    const bool hasVariables = !positive.isEmpty();
    CString text;
    if (numberPart.equals(MNumber::one()))
        text = hasVariables ? "" : "1";
    else if (numberPart.equals(MNumber::minusOne()))
        text = hasVariables ? "-" : "-1";
    else
        text = numberPart.toText();
    text += positive.sourceText();
    text += denominatorText(variables);
    return text;
}

CString MTerm::writeMath(int notation, bool omitSign, bool omitOne) const
{
    const bool lone = variables.isSingleFactor(symbolDegrees, 1);
    const bool hasVariables = !variables.isEmpty();
    CString text = numberPart.writeMath(notation, omitSign, omitOne || (hasVariables && !lone));
    CString variablesText = variables.writeMath(notation);
    if (text.isEmpty())
        return variablesText;
    if (mathJoinNeedsBlank(notation, text.constData(), text.getLength(), variablesText.constData(),
                           variablesText.getLength()))
        text += ' ';
    text += variablesText;
    return text;
}

bool MTerm::isFlat() const
{
    return variables.isFlat();
}

int MTerm::digitCount() const
{
    int digits = variables.digitCount();
    const bool unitCoefficient = numberPart.equals(MNumber::one()) ||
                                 numberPart.equals(MNumber::minusOne()) || numberPart.isI() ||
                                 numberPart.isMinusI();
    const bool hidden = (!variables.isEmpty() || numberPart.isImaginary()) && unitCoefficient;
    if (!hidden)
        digits = std::max(digits, numberPart.digitCount());
    return digits;
}

int MTerm::decimalPlaces() const
{
    return std::max(variables.decimalPlaces(), numberPart.decimalPlaces());
}

MExtent MTerm::renderCoefficient(QPainter* painter, int position[2], const QFont& font, bool omitSign,
                                 bool omitOne, bool measureOnly)
{
    const bool lone = variables.isSingleFactor(symbolDegrees, 1);
    const bool hasVariables = !variables.isEmpty();
    MExtent extent;
    if (numberPart.equals(MNumber::one()) && !(omitOne && !lone)) {
        if (!hasVariables || lone)
            numberPart.render(extent, painter, position, &font, omitSign, omitOne, measureOnly);
        return extent;
    }
    if (numberPart.equals(MNumber::minusOne()) && hasVariables && !lone) {
        if (!omitSign) {
            const QFont upright = symbolFont(font, QFont::StyleNormal);
            drawOrMeasureText(&extent, painter, upright, symbolCharacter(12), position, measureOnly);
        }
        return extent;
    }
    numberPart.render(extent, painter, position, &font, omitSign, omitOne, measureOnly);
    return extent;
}

MExtent MTerm::render(MExtent& out, QPainter* painter, int position[2], const QFont* font, bool omitSign,
                      bool omitOne, bool measureOnly)
{
    if (layoutCacheServes(layoutValid) && measureOnly) {
        out = layoutCache;
        return out;
    }
    const QFont& useFont = font ? *font : defaultMathFont();
    // A term drawn on its own, outside an expression tree, is one run of text.
    std::optional<MTextRun> run;
    if (!measureOnly)
        run.emplace(painter);
    MExtent extent = renderCoefficient(painter, position, useFont, omitSign, omitOne, measureOnly);
    MExtent variablesExtent;
    variables.render(variablesExtent, painter, position, &useFont, measureOnly);
    extent += variablesExtent;
    if (!layoutCacheServes(layoutValid)) {
        layoutCache = extent;
        layoutValid = layoutCacheMark();
    }
    out = layoutCache;
    return out;
}

MExtent MTerm::render(MExtent& out, QPainter* painter, int position[2], bool measureOnly)
{
    return render(out, painter, position, nullptr, false, false, measureOnly);
}
