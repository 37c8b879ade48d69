// The LaTeX and AsciiMath writer of expression trees, for web pages that render
// math with MathJax or KaTeX. It follows the layout step by step: the same
// brackets, signs, fraction bars and multiplication signs that the drawing
// shows come out as text. The whole tree is written into one buffer: each node
// appends its text after its parent's, a piece that needs grouping is wrapped
// where it stands, and a blank goes in at a seam only where two pieces would
// otherwise run together (the rule of joinMath).

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionLayout.h"
#include "Common/Expression/MExpressionQuery.h"

#include "Common/Expression/MExpressionBracketRules.h"
#include "Common/Expression/MExpressionLayoutParts.h"
#include "Common/Expression/MExpressionMathParts.h"
#include "Common/Expression/MNumber.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MNodePayload.h"
#include "Common/Expression/MFancyText.h"
#include "Common/Printable/MMathText.h"

#include <string>

namespace {

using K = MExpression::Kind;
using bracketrules::isStackedFraction;
using bracketrules::isTermMinusOne;
using bracketrules::isTermOneOrMinusOne;
using bracketrules::summandLeadsNegative;
using mathparts::Brackets;
using mathparts::illegalText;
using mathparts::isInverseTrigKind;
using mathparts::joinWrite;
using mathparts::MathOut;
using mathparts::write;

constexpr int kAscii = 1;

bool isAscii(int notation)
{
    return notation == kAscii;
}

// Round brackets around a node's text; in LaTeX they grow with a content that
// does not sit on one text line.
Brackets roundBrackets(const MExpression& node, int notation)
{
    if (isAscii(notation) || isSingleLine(node))
        return {"(", ")"};
    return {"\\left(", "\\right)"};
}

// The children a kind cannot be written without; a node read from a damaged
// file may lack them.
int childrenNeeded(int kind)
{
    switch (kind) {
    case K::kindQuotient:
    case K::kindPower:
    case K::kindRoot:
    case K::kindLogarithm:
        return 2;
    case K::kindAbsoluteValue:
    case K::kindNorm:
    case K::kindGreatestInteger:
    case K::kindFactorial:
    case K::kindComposition:
        return 1;
    default:
        return (K::kindSine <= kind && kind <= K::kindCotangent) || isInverseTrigKind(kind) ? 1 : 0;
    }
}

// ---------------------------------------------------------------------------
// Term leaves, sums, products

// The brackets of a term leaf: when asked; a negative constant in the
// bracket style outside a fraction bar, unless the caller writes its sign;
// an imaginary term in the bracket style.
void termLeafText(MathOut& out, const MExpression& node, bool bracketed, bool omitSign, bool omitOne,
                  bool inStackedFraction)
{
    const MTerm& t = node.term;
    const bool negativeConstant =
        !inStackedFraction && node.negativeStyle == MExpression::styleNegativeBrackets &&
        t.isVariableFree(true, true) && t.coefficient().isLessThan(MNumber::zero()) && !omitSign;
    const bool imaginary = node.imaginaryStyle == MExpression::styleImaginaryBrackets && t.isImaginary();
    if (!(bracketed || negativeConstant || imaginary)) {
        out.add(t.writeMath(out.notation, omitSign, omitOne));
        return;
    }
    const Brackets b = roundBrackets(node, out.notation);
    out.add(b.open);
    out.add(t.writeMath(out.notation, omitSign, omitOne));
    out.add(b.close);
}

// omitSign: the caller has written the sign of the first summand, as the sum
// around writes the minus of a sum held as its summand.
void sumText(MathOut& out, const MExpression& node, bool omitSign)
{
    const int start = out.size();
    for (int i = 0; i < node.childCount(); ++i) {
        const MExpression& summand = *node.child(i);
        const bool negative = summandLeadsNegative(summand);
        if (i == 0) {
            const bool bracket = node.negativeStyle == MExpression::styleNegativeBrackets && negative &&
                                 isNumericFraction(summand) && !omitSign;
            write(out, summand, bracket, omitSign && negative);
        } else if (negative) {
            out.joinAdd(start, "-");
            joinWrite(out, start, summand, false, true);
        } else {
            out.joinAdd(start, "+");
            joinWrite(out, start, summand);
        }
    }
}

// The sign between factors for the style; null for a style that is none of
// dot, times and no sign.
const char* productSign(int style, int notation)
{
    if (style == MExpression::styleDot)
        return isAscii(notation) ? "*" : "\\cdot";
    if (style == MExpression::styleTimes)
        return isAscii(notation) ? "xx" : "\\times";
    return style == MExpression::styleNoSign ? "" : nullptr;
}

// A leading 1 or -1 is written as a bare sign (or not at all without a sign
// style), except where the drawing shows the -1 itself.
bool isUnitFirstFactor(const MExpression& node, const MExpression& factor, bool passSign, bool omitSign)
{
    if (!isTermOneOrMinusOne(factor))
        return false;
    const bool minusOne = isTermMinusOne(factor);
    if (node.multiplicationSign == MExpression::styleNoSign && minusOne && !omitSign)
        return false;
    return !(!passSign && node.negativeStyle == MExpression::styleNegativeBrackets && minusOne);
}

void productText(MathOut& out, const MExpression& node, bool omitSign)
{
    const int style = node.multiplicationSign;
    const char* sign = productSign(style, out.notation);
    if (!sign)
        return;
    const int start = out.size();
    const int n = node.childCount();
    bool firstUnit = false;
    for (int i = 0; i < n; ++i) {
        const MExpression& factor = *node.child(i);
        const bool passSign = isSignOmittedFirstFactor(factor, i == 0, omitSign);
        const bool unit = i == 0 && isUnitFirstFactor(node, factor, passSign, omitSign);
        if (i == 0)
            firstUnit = unit;
        const bool bracket = bracketrules::productFactorBrackets(node, i, firstUnit, omitSign);
        if (style == MExpression::styleNoSign && unit)
            continue;
        joinWrite(out, start, factor, bracket, passSign, unit);
        if (style == MExpression::styleNoSign || i == n - 1)
            continue;
        if (needsMultiplicationSign(factor, *node.child(i + 1), i, unit))
            out.joinAdd(start, sign);
    }
}

// ---------------------------------------------------------------------------
// Quotients

void inlineQuotientText(MathOut& out, const MExpression& node, bool signOut)
{
    bool bracketN = false;
    bool bracketD = false;
    bracketrules::inlineQuotientBrackets(node, signOut, bracketN, bracketD);
    const int start = out.size();
    write(out, *node.child(0), bracketN, signOut);
    out.joinAdd(start, isAscii(out.notation) ? "-:" : "\\div");
    joinWrite(out, start, *node.child(1), bracketD);
}

// A numerator or denominator under a LaTeX fraction bar; a sum, limit or
// integral inside keeps its display size.
void latexFractionPart(MathOut& out, const MExpression& part, bool bracketed, bool omitSign)
{
    const int start = out.size();
    if (containsBigOperator(part)) {
        out.add("{\\displaystyle");
        joinWrite(out, start, part, bracketed, omitSign, false, true);
        out.add("}");
        return;
    }
    write(out, part, bracketed, omitSign, false, true);
    if (!isLatexArgumentUnit(out.text.data() + start, out.size() - start))
        out.wrap(start, "{", "}");
}

// An AsciiMath numerator or denominator after "/": in brackets when asked or
// when it is not one unit.
void asciiFractionPart(MathOut& out, const MExpression& part, bool bracketed, bool omitSign)
{
    const int start = out.size();
    write(out, part, false, omitSign, false, true);
    if (bracketed || !isAtomicMath(out.piece(start), true, true))
        out.wrap(start, "(", ")");
}

void stackedQuotientText(MathOut& out, const MExpression& node, bool signOut, bool fracForm)
{
    const MExpression& num = *node.child(0);
    const MExpression& den = *node.child(1);
    bool bracketN = false;
    bool bracketD = false;
    bracketrules::stackedQuotientBrackets(node, signOut, bracketN, bracketD);
    const int start = out.size();
    if (!isAscii(out.notation)) {
        out.add("\\frac");
        int seam = out.size();
        latexFractionPart(out, num, bracketN, signOut);
        out.join(start, seam);
        seam = out.size();
        latexFractionPart(out, den, bracketD, false);
        out.join(start, seam);
        return;
    }
    if (fracForm) {
        out.add("frac(");
        write(out, num, bracketN, signOut, false, true);
        out.add(")(");
        write(out, den, bracketD, false, false, true);
        out.add(")");
        return;
    }
    asciiFractionPart(out, num, bracketN || (!signOut && isNegativeLeading(num)), signOut);
    out.joinAdd(start, "/");
    const int seam = out.size();
    asciiFractionPart(out, den, bracketD, false);
    out.join(start, seam);
}

void quotientText(MathOut& out, const MExpression& node, bool omitSign, bool fracForm)
{
    const MExpression& num = *node.child(0);
    const MExpression& den = *node.child(1);
    const bool pullSign = isNegativeLeading(num) && !isNegativeLeading(den) && num.kind != K::kindQuotient &&
                          node.divisionStyle == MExpression::styleFractionBar;
    const bool signOut = omitSign || pullSign;
    if (!isStackedFraction(node)) {
        inlineQuotientText(out, node, signOut);
        return;
    }
    if (!pullSign || omitSign) {
        stackedQuotientText(out, node, signOut, fracForm);
        return;
    }
    const int start = out.size();
    out.add("-");
    const int seam = out.size();
    stackedQuotientText(out, node, signOut, fracForm);
    out.join(start, seam);
}

void kindText(MathOut& out, const MExpression& node, bool omitSign, bool fracForm)
{
    if (MExpression::isPayloadKind(node.kind)) {
        const MPrintable* payload = node.heldPayload();
        if (payload)
            out.add(payload->mathText(out.notation));
        else
            out.add(illegalText(out.notation));
        return;
    }
    switch (node.kind) {
    case K::kindSum:
        return sumText(out, node, omitSign);
    case K::kindProduct:
        return productText(out, node, omitSign);
    case K::kindQuotient:
        return quotientText(out, node, omitSign, fracForm);
    case K::kindPower:
        return mathparts::powerText(out, node);
    case K::kindAbsoluteValue:
    case K::kindNorm:
        return mathparts::absoluteValueText(out, node);
    case K::kindRoot:
        return mathparts::rootText(out, node);
    case K::kindGreatestInteger:
        return mathparts::greatestIntegerText(out, node);
    case K::kindFactorial:
        return mathparts::factorialText(out, node);
    case K::kindInvalid:
    case K::kindUnparsedBracket:
        return out.add(illegalText(out.notation));
    default:
        return mathparts::functionKindText(out, node);
    }
}

} // namespace

namespace mathparts {

const char* illegalText(int notation)
{
    return isAscii(notation) ? "text(Illegal Expression)" : "\\text(Illegal Expression)";
}

bool isInverseTrigKind(int kind)
{
    return (kind >= K::kindArcsine && kind <= K::kindArctangent) ||
           (kind >= K::kindArcsecant && kind <= K::kindArccotangent);
}

// An exponent or subscript after a function name, from start: grouped unless
// atomic.
void groupScript(MathOut& out, int start)
{
    if (out.isAtomicFrom(start))
        return;
    if (out.ascii())
        out.wrap(start, "(", ")");
    else
        out.wrap(start, "{", "}");
}

void joinWrite(MathOut& out, int start, const MExpression& child, bool bracketed, bool omitSign, bool omitOne,
               bool inStackedFraction)
{
    const int seam = out.size();
    write(out, child, bracketed, omitSign, omitOne, inStackedFraction);
    out.join(start, seam);
}

void write(MathOut& out, const MExpression& node, bool bracketed, bool omitSign, bool omitOne,
           bool inStackedFraction, bool fracForm)
{
    if (node.kind == K::kindTerm) {
        termLeafText(out, node, bracketed, omitSign, omitOne, inStackedFraction);
        return;
    }
    if (!layoutparts::hasChildren(node, childrenNeeded(node.kind))) {
        out.add(illegalText(out.notation));
        return;
    }
    if (!bracketed) {
        kindText(out, node, omitSign, fracForm);
        return;
    }
    const Brackets b = roundBrackets(node, out.notation);
    out.add(b.open);
    kindText(out, node, omitSign, fracForm);
    out.add(b.close);
}

} // namespace mathparts

CString MExpression::writeMathText(int notation, bool bracketed, bool omitSign, bool omitOne,
                                   bool inStackedFraction, bool fracForm) const
{
    MathOut out(notation);
    write(out, *this, bracketed, omitSign, omitOne, inStackedFraction, fracForm);
    return out.result();
}

CString MExpression::mathText(int notation) const
{
    return writeMathText(notation);
}
