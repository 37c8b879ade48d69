// The LaTeX and AsciiMath writer of expression trees, for web pages that render
// math with MathJax or KaTeX. It follows the layout step by step: the same
// brackets, signs, fraction bars and multiplication signs that the drawing
// shows come out as text. Each node's text is made from its children's texts;
// fragments are joined with joinMath so that a blank appears only where two
// pieces would otherwise run together.

#include "Common/Expression/MExpression.h"

#include "Common/Context/MAppContext.h"
#include "Common/Expression/MExpressionBracketRules.h"
#include "Common/Expression/MExpressionLayoutParts.h"
#include "Common/Expression/MExpressionMathParts.h"
#include "Common/Expression/MNumber.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MEvaluation.h"
#include "Common/Expression/MExpVector.h"
#include "Common/Expression/MFancyText.h"
#include "Common/Expression/MIntegral.h"
#include "Common/Printable/MMathText.h"
#include "Common/Expression/MMatrix.h"
#include "Common/Expression/MSummation.h"
#include "Common/Expression/MVectorVar.h"

namespace {

using K = MExpression::Kind;
using bracketrules::isStackedFraction;
using bracketrules::isSumOrProduct;
using bracketrules::isTermMinusOne;
using bracketrules::isTermOneOrMinusOne;

constexpr int kAscii = 1;

bool isAscii(int notation)
{
    return notation == kAscii;
}

CString illegalText(int notation)
{
    return isAscii(notation) ? CString("text(Illegal Expression)") : CString("\\text(Illegal Expression)");
}

CString parenthesised(const CString& text)
{
    return "(" + text + ")";
}

// Round brackets around a node's text; in LaTeX they grow with a content that
// does not sit on one text line.
CString bracketedText(const MExpression& node, int notation, const CString& text)
{
    if (isAscii(notation) || node.isSingleLine())
        return parenthesised(text);
    return "\\left(" + text + "\\right)";
}

bool isAtomic(int notation, const CString& text)
{
    return isAscii(notation) ? isAtomicMath(text, true, true) : isAtomicLatex(text);
}

// An exponent or subscript after a function name: grouped unless atomic.
CString scriptGroup(int notation, const CString& text)
{
    if (isAtomic(notation, text))
        return text;
    return isAscii(notation) ? parenthesised(text) : "{" + text + "}";
}

bool isInverseTrigKind(int kind)
{
    return (kind >= K::kindArcsine && kind <= K::kindArctangent) ||
           (kind >= K::kindArcsecant && kind <= K::kindArccotangent);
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
CString termLeafText(const MExpression& node, int notation, bool bracketed, bool omitSign, bool omitOne,
                     bool inStackedFraction)
{
    const MTerm& t = node.term;
    const CString text = t.writeMath(notation, omitSign, omitOne);
    const bool negativeConstant =
        !inStackedFraction && node.negativeStyle == MExpression::styleNegativeBrackets &&
        t.isVariableFree(true, true) && t.coefficient().isLessThan(MNumber::zero()) && !omitSign;
    const bool imaginary = node.imaginaryStyle == MExpression::styleImaginaryBrackets && t.isImaginary();
    if (bracketed || negativeConstant || imaginary)
        return bracketedText(node, notation, text);
    return text;
}

CString sumText(const MExpression& node, int notation)
{
    CString text;
    for (int i = 0; i < node.childCount(); ++i) {
        const MExpression& summand = *node.child(i);
        const bool negative = summand.isNegativeLeading();
        if (i == 0) {
            const bool bracket = node.negativeStyle == MExpression::styleNegativeBrackets && negative &&
                                 summand.isNumericFraction();
            text = summand.writeMathText(notation, bracket);
        } else if (negative) {
            text = joinMath3(notation, text, "-", summand.writeMathText(notation, false, true));
        } else {
            text = joinMath3(notation, text, "+", summand.writeMathText(notation));
        }
    }
    return text;
}

// The sign between factors for the style; false for a style that is none of
// dot, times and no sign.
bool productSign(int style, int notation, CString& sign)
{
    if (style == MExpression::styleDot)
        sign = isAscii(notation) ? "*" : "\\cdot";
    else if (style == MExpression::styleTimes)
        sign = isAscii(notation) ? "xx" : "\\times";
    else
        sign = CString();
    return style == MExpression::styleDot || style == MExpression::styleTimes ||
           style == MExpression::styleNoSign;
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

CString productText(const MExpression& node, int notation, bool omitSign)
{
    const int style = node.multiplicationSign;
    CString sign;
    if (!productSign(style, notation, sign))
        return CString();
    const int n = node.childCount();
    bool firstUnit = false;
    CString text;
    for (int i = 0; i < n; ++i) {
        const MExpression& factor = *node.child(i);
        const bool passSign = MExpression::isSignOmittedFirstFactor(factor, i == 0, omitSign);
        const bool unit = i == 0 && isUnitFirstFactor(node, factor, passSign, omitSign);
        if (i == 0)
            firstUnit = unit;
        // A later factor with a sign of its own reads as a subtraction
        // without brackets: (4x+1)\cdot(-5x), not (4x+1)\cdot-5x.
        bool bracket = MExpression::factorNeedsBrackets(factor, i == 0, omitSign, style) ||
                       (i > 0 && factor.isNegativeLeading());
        if (i == 1 && n == 2 && firstUnit && style == MExpression::styleNoSign)
            bracket = MExpression::factorNeedsBrackets(factor, false, omitSign, MExpression::styleDot);
        if (style == MExpression::styleNoSign && unit)
            continue;
        text = joinMath(notation, text, factor.writeMathText(notation, bracket, passSign, unit));
        if (style == MExpression::styleNoSign || i == n - 1)
            continue;
        if (MExpression::needsMultiplicationSign(factor, *node.child(i + 1), i, unit))
            text = joinMath(notation, text, sign);
    }
    return text;
}

// ---------------------------------------------------------------------------
// Quotients

CString inlineQuotientText(const MExpression& node, int notation, bool signOut)
{
    const MExpression& num = *node.child(0);
    const MExpression& den = *node.child(1);
    bool bracketN = false;
    bool bracketD = false;
    bracketrules::inlineQuotientBrackets(node, signOut, bracketN, bracketD);
    const CString n = num.writeMathText(notation, bracketN, signOut);
    const CString d = den.writeMathText(notation, bracketD);
    return joinMath3(notation, n, isAscii(notation) ? "-:" : "\\div", d);
}

// A numerator or denominator under a LaTeX fraction bar; a sum, limit or
// integral inside keeps its display size.
CString latexFractionPart(const MExpression& part, const CString& text)
{
    if (part.containsBigOperator())
        return joinMath(0, "{\\displaystyle", text) + "}";
    return braceLatexArgument(text);
}

CString stackedQuotientText(const MExpression& node, int notation, bool signOut, bool fracForm)
{
    const MExpression& num = *node.child(0);
    const MExpression& den = *node.child(1);
    bool bracketN = false;
    bool bracketD = false;
    bracketrules::stackedQuotientBrackets(node, signOut, bracketN, bracketD);
    if (!isAscii(notation)) {
        const CString n = latexFractionPart(num, num.writeMathText(0, bracketN, signOut, false, true));
        const CString d = latexFractionPart(den, den.writeMathText(0, bracketD, false, false, true));
        return joinMath3(0, "\\frac", n, d);
    }
    if (fracForm) {
        const CString n = num.writeMathText(kAscii, bracketN, signOut, false, true);
        const CString d = den.writeMathText(kAscii, bracketD, false, false, true);
        return "frac(" + n + ")(" + d + ")";
    }
    CString n = num.writeMathText(kAscii, false, signOut, false, true);
    CString d = den.writeMathText(kAscii, false, false, false, true);
    if (bracketN || !isAtomicMath(n, true, true) || (!signOut && num.isNegativeLeading()))
        n = parenthesised(n);
    if (bracketD || !isAtomicMath(d, true, true))
        d = parenthesised(d);
    return joinMath3(kAscii, n, "/", d);
}

CString quotientText(const MExpression& node, int notation, bool omitSign, bool fracForm)
{
    const MExpression& num = *node.child(0);
    const MExpression& den = *node.child(1);
    const bool pullSign = num.isNegativeLeading() && !den.isNegativeLeading() &&
                          num.kind != K::kindQuotient && node.divisionStyle == MExpression::styleFractionBar;
    const bool signOut = omitSign || pullSign;
    if (!isStackedFraction(node))
        return inlineQuotientText(node, notation, signOut);
    const CString body = stackedQuotientText(node, notation, signOut, fracForm);
    return pullSign && !omitSign ? joinMath(notation, "-", body) : body;
}

// ---------------------------------------------------------------------------
// Functions

// A function argument: in brackets when asked; in AsciiMath a quotient
// outside brackets is written frac(N)(D) so that it stays one argument.
CString argumentText(const MExpression& argument, int notation, bool bracketed)
{
    const bool fracForm = isAscii(notation) && !bracketed && argument.kind == K::kindQuotient;
    return argument.writeMathText(notation, bracketed, false, false, false, fracForm);
}

// A trigonometric function of the given kind (20 to 25) applied to the
// node's first child, with an optional exponent on its name.
CString trigText(const MExpression& node, int notation, int functionKind, const CString& exponent)
{
    CString name = trigFunctionName(trigFunctionIndex(functionKind));
    if (!isAscii(notation))
        name = "\\" + name;
    if (!exponent.isEmpty())
        name += "^" + scriptGroup(notation, exponent);
    // A power of a function node that lost its argument in a damaged file.
    if (!layoutparts::hasChildren(node, 1))
        return illegalText(notation);
    const MExpression& argument = *node.child(0);
    const bool bracketed =
        isSumOrProduct(argument) || argument.isTrigKind(argument.kind) || argument.isNegativeLeading();
    return joinMath(notation, name, argumentText(argument, notation, bracketed));
}

CString inverseTrigText(const MExpression& node, int notation)
{
    const int direct = node.inverseFunctionKind();
    return trigText(node, notation, direct, MExpression(-1).writeMathText(notation));
}

CString logarithmText(const MExpression& node, int notation)
{
    const MExpression& base = *node.child(0);
    const MExpression& argument = *node.child(1);
    const bool natural = base == MExpression::constE();
    CString name = natural ? "ln" : "log";
    if (!isAscii(notation))
        name = "\\" + name;
    if (!natural && !(base == MExpression::constTen()))
        name += "_" + scriptGroup(notation, base.writeMathText(notation));
    const bool bracketed = isSumOrProduct(argument) || argument.isNegativeLeading();
    return joinMath(notation, name, argumentText(argument, notation, bracketed));
}

CString powerText(const MExpression& node, int notation)
{
    const MExpression& base = *node.child(0);
    const MExpression& exponent = *node.child(1);
    if (node.isPositiveIntegerPowerOfTrig())
        return trigText(base, notation, base.kind, exponent.writeMathText(notation));
    const CString b = base.writeMathText(notation, base.needsBracketsAsBase());
    CString e = exponent.writeMathText(notation);
    if (isAscii(notation)) {
        if (!isAtomicMath(e, false, false))
            e = parenthesised(e);
        return joinMath3(notation, b, "^", e);
    }
    if (exponent.containsBigOperator())
        return joinMath(0, b, "^{\\displaystyle", e, "}");
    if (isAtomicLatex(e))
        return joinMath3(0, b, "^", e);
    return joinMath(0, b, "^{", e, "}");
}

CString absoluteValueText(const MExpression& node, int notation)
{
    const MExpression& argument = *node.child(0);
    const CString a = argument.writeMathText(notation);
    if (isAscii(notation))
        return argument.containsKind(K::kindAbsoluteValue) ? "abs(" + a + ")" : "|" + a + "|";
    return argument.isSingleLine() ? "|" + a + "|" : "\\left|" + a + "\\right|";
}

CString rootText(const MExpression& node, int notation)
{
    const MExpression& index = *node.child(0);
    const MExpression& radicand = *node.child(1);
    const bool square = index == MExpression::constTwo();
    CString r = radicand.writeMathText(notation);
    if (isAscii(notation)) {
        if (square)
            return "sqrt(" + r + ")";
        return "root(" + index.writeMathText(notation) + ")(" + r + ")";
    }
    if (radicand.kind == K::kindRoot || !isAtomicLatex(r))
        r = "{" + r + "}";
    if (square)
        return joinMath(0, "\\sqrt", r);
    return "\\sqrt[" + index.writeMathText(notation) + "]" + r;
}

// ---------------------------------------------------------------------------
// Notation that the greatest-integer preference selects

CString greatestIntegerText(const MExpression& node, int notation)
{
    const MExpression& argument = *node.child(0);
    const CString a = argument.writeMathText(notation);
    const int style = appContext().preferences.greatIntStyle;
    const bool ascii = isAscii(notation);
    const bool single = argument.isSingleLine();
    if (style == 1 || (style == 2 && ascii))
        return ascii || single ? "[" + a + "]" : "\\left[" + a + "\\right]";
    if (ascii)
        return "|__" + a + "__|";
    // The opening control words are joined so that an argument beginning with
    // a letter does not run into them. Growing double brackets are two
    // growing brackets drawn together: the double bracket is no delimiter
    // that \\left accepts.
    if (style == 2)
        return single ? joinMath3(0, "\\llbracket", a, "\\rrbracket")
                      : "\\left[\\!\\left[" + a + "\\right]\\!\\right]";
    return single ? joinMath3(0, "\\lfloor", a, "\\rfloor")
                  : joinMath3(0, "\\left\\lfloor", a, "\\right\\rfloor");
}

CString factorialText(const MExpression& node, int notation)
{
    const MExpression& argument = *node.child(0);
    return joinMath(notation, argument.writeMathText(notation, argument.needsBracketsAsBase()), "!");
}

CString payloadText(const MExpression& node, int notation)
{
    const MPrintable* payload = nullptr;
    switch (node.kind) {
    case K::kindMatrix:
        payload = node.matrix.get();
        break;
    case K::kindSummation:
        payload = node.summation.get();
        break;
    case K::kindEvaluationBar:
        payload = node.evaluation.get();
        break;
    case K::kindIntegral:
        payload = node.integral.get();
        break;
    case K::kindVectorVariable:
        payload = node.vectorVariable.get();
        break;
    case K::kindVector2D:
        payload = node.vector2D.get();
        break;
    case K::kindVector3D:
        payload = node.vector3D.get();
        break;
    default:
        break;
    }
    return payload ? payload->mathText(notation) : illegalText(notation);
}

CString functionKindText(const MExpression& node, int notation)
{
    switch (node.kind) {
    case K::kindLogarithm:
        return logarithmText(node, notation);
    case K::kindLimit:
        return mathparts::limitText(node, notation);
    case K::kindComposition:
        return mathparts::compositionText(node, notation);
    case K::kindLagrangeDerivative:
        return mathparts::lagrangeDerivativeText(node, notation);
    case K::kindLeibnizDerivative:
        return mathparts::leibnizDerivativeText(node, notation);
    case K::kindPermutations:
        return node.permutationOrCombinationMathText(notation, 'P');
    case K::kindCombinations:
        return node.permutationOrCombinationMathText(notation, 'C');
    default:
        break;
    }
    if (node.isTrigKind())
        return trigText(node, notation, node.kind, CString());
    if (isInverseTrigKind(node.kind))
        return inverseTrigText(node, notation);
    return illegalText(notation);
}

CString kindText(const MExpression& node, int notation, bool omitSign, bool fracForm)
{
    if (MExpression::isPayloadKind(node.kind))
        return payloadText(node, notation);
    switch (node.kind) {
    case K::kindSum:
        return sumText(node, notation);
    case K::kindProduct:
        return productText(node, notation, omitSign);
    case K::kindQuotient:
        return quotientText(node, notation, omitSign, fracForm);
    case K::kindPower:
        return powerText(node, notation);
    case K::kindAbsoluteValue:
    case K::kindNorm:
        return absoluteValueText(node, notation);
    case K::kindRoot:
        return rootText(node, notation);
    case K::kindGreatestInteger:
        return greatestIntegerText(node, notation);
    case K::kindFactorial:
        return factorialText(node, notation);
    case K::kindInvalid:
    case K::kindUnparsedBracket:
        return illegalText(notation);
    default:
        return functionKindText(node, notation);
    }
}

} // namespace

CString MExpression::writeMathText(int notation, bool bracketed, bool omitSign, bool omitOne,
                                   bool inStackedFraction, bool fracForm) const
{
    if (kind == kindTerm)
        return termLeafText(*this, notation, bracketed, omitSign, omitOne, inStackedFraction);
    if (!layoutparts::hasChildren(*this, childrenNeeded(kind)))
        return illegalText(notation);
    if (bracketed) {
        const CString inner = writeMathText(notation, false, omitSign, omitOne, inStackedFraction, fracForm);
        return bracketedText(*this, notation, inner);
    }
    return kindText(*this, notation, omitSign, fracForm);
}

CString MExpression::mathText(int notation) const
{
    return writeMathText(notation);
}
