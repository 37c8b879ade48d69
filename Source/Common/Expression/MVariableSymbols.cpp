#include "Common/Expression/MVariableSymbols.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MVariableList.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Printable/MMathText.h"

namespace {

// A glyph code of 0 means the glyph is the literal text instead.
struct SymbolRow
{
    const char* name;
    const char* latex;
    const char* asciiMath;
    int glyphCode;
    const char* glyphText;
    SymbolDrawing drawing;
};

// Indexed by code - 1.
const SymbolRow kSymbols[31] = {
    {"PI", "\\pi", "pi", 48, nullptr, SymbolDrawing::upright},
    {"THETA", "\\theta", "theta", 50, nullptr, SymbolDrawing::slanted},
    {"INFINITY", "\\infty", "oo", 51, nullptr, SymbolDrawing::upright},
    {"ALPHA", "\\alpha", "alpha", 52, nullptr, SymbolDrawing::upright},
    {"BETA", "\\beta", "beta", 53, nullptr, SymbolDrawing::upright},
    {"GAMMA", "\\gamma", "gamma", 54, nullptr, SymbolDrawing::upright},
    {"DELTA", "\\delta", "delta", 55, nullptr, SymbolDrawing::upright},
    {"EPSILON", "\\epsilon", "epsilon", 56, nullptr, SymbolDrawing::upright},
    {"ZETA", "\\zeta", "zeta", 57, nullptr, SymbolDrawing::upright},
    {"ETA", "\\eta", "eta", 58, nullptr, SymbolDrawing::upright},
    {"IOTA", "\\iota", "iota", 59, nullptr, SymbolDrawing::upright},
    {"KAPPA", "\\kappa", "kappa", 60, nullptr, SymbolDrawing::upright},
    {"LAMBDA", "\\lambda", "lambda", 61, nullptr, SymbolDrawing::upright},
    {"MU", "\\mu", "mu", 62, nullptr, SymbolDrawing::upright},
    {"NU", "\\nu", "nu", 63, nullptr, SymbolDrawing::upright},
    {"XI", "\\xi", "xi", 64, nullptr, SymbolDrawing::upright},
    {"OMICRON", "o", "o", 65, nullptr, SymbolDrawing::upright},
    {"RHO", "\\rho", "rho", 66, nullptr, SymbolDrawing::upright},
    {"SIGMA", "\\sigma", "sigma", 67, nullptr, SymbolDrawing::upright},
    {"TAU", "\\tau", "tau", 68, nullptr, SymbolDrawing::upright},
    {"UPSILON", "\\upsilon", "upsilon", 69, nullptr, SymbolDrawing::upright},
    {"PHI", "\\phi", "phi", 70, nullptr, SymbolDrawing::slanted},
    {"CHI", "\\chi", "chi", 71, nullptr, SymbolDrawing::upright},
    {"PSI", "\\psi", "psi", 72, nullptr, SymbolDrawing::upright},
    {"OMEGA", "\\omega", "omega", 73, nullptr, SymbolDrawing::upright},
    {"BLANK", "\\text{\\_\\_}", "text(__)", 0, "__", SymbolDrawing::upright},
    {"DEGREES", "\xC2\xB0", "\xC2\xB0", 0, "\xC2\xB0", SymbolDrawing::upright},
    {"ELLIPSIS", "\\ldots", "...", 75, nullptr, SymbolDrawing::upright},
    {"RAISEDELLIPSIS", "\\cdots", "cdots", 75, nullptr, SymbolDrawing::raised},
    {"CAPDELTA", "\\Delta", "Delta", 80, nullptr, SymbolDrawing::upright},
    {"BOX", "\\square", "square", 0, "?", SymbolDrawing::box},
};

const SymbolRow* rowOf(char code)
{
    return isSymbolCode(code) ? &kSymbols[code - 1] : nullptr;
}

} // namespace

bool isSymbolCode(char code)
{
    return code >= 1 && code <= 31;
}

CString symbolUpperCaseName(char code)
{
    const SymbolRow* row = rowOf(code);
    return row ? CString(row->name) : CString("?");
}

char symbolCodeFromName(const CString& name)
{
    for (int code = 1; code <= 31; ++code) {
        if (name.compareNoCase(kSymbols[code - 1].name) == 0)
            return static_cast<char>(code);
    }
    return 0;
}

CString symbolMathText(char code, int notation)
{
    const SymbolRow* row = rowOf(code);
    if (!row)
        return CString(code);
    return CString(notation == 1 ? row->asciiMath : row->latex);
}

QString symbolGlyphText(char code)
{
    const SymbolRow* row = rowOf(code);
    if (!row)
        return QString(QChar(static_cast<uchar>(code)));
    if (row->glyphCode == 0)
        return QString::fromUtf8(row->glyphText);
    return symbolCharacter(row->glyphCode);
}

SymbolDrawing symbolDrawing(char code)
{
    const SymbolRow* row = rowOf(code);
    return row ? row->drawing : SymbolDrawing::italicLetter;
}

// ---------------------------------------------------------------------------
// Texts of variable factors and lists

namespace {

// Upper bound on the repetitions written for one power in the source syntax:
// the syntax has no exponents, and a damaged record must not make the writer
// build a text of billions of letters.
constexpr int kMaxWrittenPower = 1000;

// A term leaf without variables, real, with an integer coefficient.
bool integerLeafValue(const MExpression& e, int& value)
{
    if (!e.isTermLeaf() || !e.term.variables.isEmpty() || e.term.isImaginary() ||
        e.term.numberPart.kind() != MNumber::Integer)
        return false;
    value = e.term.numberPart.integerValue();
    return true;
}

// Drawn at text height: term leaves by their flatness, operators and the
// plain functions when all their children are, a quotient only with a
// division sign; everything else reaches out.
bool drawsOnOneLine(const MExpression& e)
{
    switch (e.kind) {
    case MExpression::kindTerm:
        return e.term.isFlat();
    case MExpression::kindQuotient:
        if (e.divisionStyle != MExpression::styleDivisionSign)
            return false;
        break;
    case MExpression::kindSum:
    case MExpression::kindProduct:
    case MExpression::kindLogarithm:
    case MExpression::kindComposition:
        break;
    default:
        if ((e.kind >= MExpression::kindSine && e.kind <= MExpression::kindCotangent) ||
            (e.kind >= MExpression::kindGreatestInteger && e.kind <= MExpression::kindCombinations))
            break;
        return false;
    }
    for (int i = 0; i < e.childCount(); ++i) {
        if (!drawsOnOneLine(*e.child(i)))
            return false;
    }
    return true;
}

// The node or a descendant has the kind; payload contents are not searched.
bool treeHasKind(const MExpression& e, int kind)
{
    if (e.kind == kind)
        return true;
    for (int i = 0; i < e.childCount(); ++i) {
        if (treeHasKind(*e.child(i), kind))
            return true;
    }
    return false;
}

} // namespace

CString MVariableFactor::symbolMathText(int notation) const
{
    return ::symbolMathText(letter, notation);
}

CString MVariableFactor::subscriptMathText(int notation) const
{
    if (!subscript)
        return CString();
    if (const MExpression* e = subscript->expression()) {
        if (!e->canWriteMath(notation))
            return "ERROR";
        const CString t = e->mathText(notation);
        if (notation == 1)
            return isAtomicMath(t, true, true) ? "_" + t : "_(" + t + ")";
        return isAtomicLatex(t) ? "_" + t : "_{" + t + "}";
    }
    const CString* t = subscript->text();
    if (t && !t->isEmpty() && needsNoParentheses(notation, *t))
        return "_" + mathTextRun(notation, *t);
    return "ERROR";
}

namespace {

// The factor's symbol, subscript and exponent after the text in out.
void appendFactorMath(std::string& out, const MVariableFactor& f, int notation)
{
    if (const SymbolRow* row = rowOf(f.letter)) {
        if (const char* symbol = notation == 1 ? row->asciiMath : row->latex)
            out += symbol;
    } else if (f.letter != 0) {
        out += f.letter;
    }
    if (f.subscript) {
        const CString subscript = f.subscriptMathText(notation);
        out.append(subscript.constData(), static_cast<size_t>(subscript.getLength()));
    }
    if (f.exponent != 1) {
        char text[32];
        const bool braced = notation != 1 && !(f.exponent > 1 && f.exponent <= 9);
        std::snprintf(text, sizeof text, braced ? "^{%i}" : "^%i", f.exponent);
        out += text;
    }
}

CString toCString(const std::string& text)
{
    return CString(text.data(), static_cast<int>(text.size()));
}

} // namespace

CString MVariableFactor::mathText(int notation) const
{
    std::string text;
    appendFactorMath(text, *this, notation);
    return toCString(text);
}

CString MVariableFactor::upperCaseName() const
{
    CString name = isSymbol() ? symbolUpperCaseName(letter) : CString(letter);
    if (subscript)
        name += "_" + subscript->description();
    if (exponent != 1) {
        CString power;
        power.format("^%i", exponent);
        name += power;
    }
    return name;
}

QString MVariableFactor::glyphText() const
{
    return symbolGlyphText(letter);
}

CString MVariableFactor::subscriptSourceText() const
{
    if (!subscript)
        return CString();
    CString text;
    if (const MExpression* e = subscript->expression()) {
        int value = 0;
        if (integerLeafValue(*e, value) && value >= 0) {
            text.format("%i", value);
            return text;
        }
        const CString display = e->toPlainText();
        if (!display.isEmpty() && display.findOneOf(" +-/^*()[]") < 0)
            return "_" + display;
    } else if (const CString* t = subscript->text()) {
        return "_\"" + *t + "\"";
    }
    if (!subscript->isEditableAsText())
        return CString();
    const CString plain = subscript->plainText();
    return plain.isEmpty() ? CString() : "_" + plain;
}

bool MVariableFactor::isFlat() const
{
    if (exponent != 1)
        return false;
    if (!subscript)
        return true;
    if (const MExpression* e = subscript->expression())
        return drawsOnOneLine(*e);
    if (const CString* t = subscript->text())
        return t->findOneOf("gjpqyQ()/\\|#") < 0;
    return true;
}

bool MVariableFactor::canWriteMath(int notation) const
{
    if (!subscript)
        return true;
    if (const MExpression* e = subscript->expression()) {
        if (notation == 1 &&
            (treeHasKind(*e, MExpression::kindIntegral) || treeHasKind(*e, MExpression::kindSummation)))
            return false;
        return e->canWriteMath(notation);
    }
    if (const CString* t = subscript->text())
        return needsNoParentheses(notation, *t);
    return false;
}

CString MVariableList::writeMath(int notation) const
{
    std::string result;
    for (size_t i = 0; i < m_factors.size(); ++i) {
        const MVariableFactor& f = m_factors[i];
        const size_t seam = result.size();
        appendFactorMath(result, f, notation);
        if (i == 0)
            continue;
        const MVariableFactor& previous = m_factors[i - 1];
        const bool differential = previous.isPlain('d') && previous.exponent == 1 && f.letter != 0 &&
                                  std::strchr("txyz", f.letter) != nullptr;
        if (!(notation == 1 && differential) &&
            mathJoinNeedsBlank(notation, result.data(), static_cast<int>(seam), result.data() + seam,
                               static_cast<int>(result.size() - seam)))
            result.insert(seam, 1, ' ');
    }
    return toCString(result);
}

// Powers are written by repetition, symbols by name between "*" signs. A
// symbol's subscript is written before the "*" that ends the symbol, and a "*"
// is never doubled where a symbol follows a symbol or a subscript.
CString MVariableList::sourceText() const
{
    CString out;
    const size_t n = m_factors.size();
    for (size_t p = 0; p < n; ++p) {
        const MVariableFactor& f = m_factors[p];
        const bool moreFollow = p + 1 < n;
        const CString sub = f.subscriptSourceText();
        const int repetitions = std::min(f.exponent, kMaxWrittenPower);
        for (int r = 1; r <= repetitions; ++r) {
            if (f.isSymbol()) {
                if (!out.isEmpty() && !out.endsWith("*"))
                    out += '*';
                out += symbolUpperCaseName(f.letter);
            } else {
                out += f.letter;
            }
            out += sub;
            const bool closeSymbol = f.isSymbol() && r == repetitions;
            if ((closeSymbol || !sub.isEmpty()) && moreFollow && !out.endsWith("*"))
                out += '*';
        }
    }
    return out;
}

bool MVariableList::isFlat() const
{
    return std::all_of(m_factors.begin(), m_factors.end(),
                       [](const MVariableFactor& f) { return f.isFlat(); });
}

bool MVariableList::canWriteMath(int notation) const
{
    return std::all_of(m_factors.begin(), m_factors.end(),
                       [notation](const MVariableFactor& f) { return f.canWriteMath(notation); });
}

int MVariableList::decimalPlaces() const
{
    int most = 0;
    for (const MPrintable* child : children())
        most = std::max(most, child->maxDecimalPlaces());
    return most;
}

int MVariableList::digitCount() const
{
    int most = 0;
    for (const MVariableFactor& f : m_factors) {
        int digits = 0;
        if (f.subscript) {
            for (const MPrintable* child : f.subscript->children())
                digits = std::max(digits, child->maxDigits());
        }
        if (f.exponent != 1)
            digits = std::max(digits, integerDigitCount(f.exponent));
        most = std::max(most, digits);
    }
    return most;
}
