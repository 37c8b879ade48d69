// LaTeX and AsciiMath of the calculus notation: limits with their approach
// row, compositions of functions, and derivatives in Lagrange notation
// (primes or a bracketed order) and in Leibniz notation (a fraction of
// differentials). The texts follow the drawing of the same nodes.

#include "Common/Expression/MExpressionMathParts.h"

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionNotation.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionBracketRules.h"
#include "Common/Expression/MFancyText.h"
#include "Common/Printable/MMathText.h"

namespace {

using K = MExpression::Kind;

bool isAscii(int notation)
{
    return notation == 1;
}

CString parenthesised(const CString& text)
{
    return "(" + text + ")";
}

bool present(const MExpression& node, int count)
{
    if (node.childCount() < count)
        return false;
    for (int i = 0; i < count; ++i) {
        if (!node.child(i))
            return false;
    }
    return true;
}

// The one-sided mark on the approached value: a plain exponent on a term
// without one, else on an empty base so that it cannot stack onto a power.
CString limitSideMark(const MExpression& limit, const MExpression& value, const CString& valueText,
                      int notation)
{
    if (!isLeftLimit(limit) && !isRightLimit(limit))
        return CString();
    const CString mark = isLeftLimit(limit) ? "-" : "+";
    if (value.isTermLeaf() && valueText.find('^') < 0)
        return "^" + mark;
    return (isAscii(notation) ? "{::}^" : "\\!^") + mark;
}

MExpression powerOf(const MExpression& base, const MExpression& exponent)
{
    return MExpression(K::kindPower, new MExpression(base), new MExpression(exponent));
}

// The top and bottom rows of a Leibniz fraction: d^n y (or d^n, with y put
// after the fraction) over d x^n.
void leibnizRows(const MExpression& node, int notation, bool functionOnTop, CString& top, CString& bottom)
{
    const MExpression& order = *node.child(0);
    const MExpression& function = *node.child(1);
    const MExpression& variable = *node.child(2);
    const MExpression d(MTerm('d', 1));
    const bool first = order == MExpression::constOne();
    int n = 0;
    const bool counted = getIntegerValue(order, &n) && n >= 1;
    MTerm merged;
    if (counted && functionOnTop && bracketrules::mergedDifferential(function, n, 1, merged)) {
        top = MExpression(merged).writeMathText(notation);
    } else {
        top = (first ? d : powerOf(d, order)).writeMathText(notation);
        if (functionOnTop)
            top = joinMath(notation, top, function.writeMathText(notation));
    }
    if (counted && isSimpleAtom(variable, false, false) &&
        bracketrules::mergedDifferential(variable, 1, n, merged)) {
        bottom = MExpression(merged).writeMathText(notation);
    } else {
        const CString x = (first ? variable : powerOf(variable, order)).writeMathText(notation);
        bottom = joinMath(notation, d.writeMathText(notation), x);
    }
}

} // namespace

namespace mathparts {

CString limitText(const MExpression& node, int notation)
{
    if (!present(node, 3))
        return MFancyText(CString("Invalid Limit"), 0, 12, CString("Times New Roman")).mathText(notation);
    const MExpression& value = *node.child(1);
    const MExpression& function = *node.child(2);
    const bool bracket =
        function.kind == K::kindSum ||
        (function.kind == K::kindQuotient && function.divisionStyle == MExpression::styleDivisionSign);
    const CString v = node.child(0)->writeMathText(notation);
    const CString a = value.writeMathText(notation);
    CString head = isAscii(notation) ? joinMath3(notation, "lim_(" + v, "->", a)
                                     : joinMath(notation, "\\lim_{" + v + "\\to", a);
    head += limitSideMark(node, value, a, notation);
    head += isAscii(notation) ? ")" : "}";
    return joinMath(notation, head, function.writeMathText(notation, bracket));
}

CString compositionText(const MExpression& node, int notation)
{
    const CString ring = isAscii(notation) ? "@" : "\\circ";
    CString text;
    for (int i = 0; i < node.childCount(); ++i) {
        const MExpression& f = *node.child(i);
        const CString piece = f.writeMathText(notation, !bracketrules::composesBare(f));
        text = i == 0 ? piece : joinMath3(notation, text, ring, piece);
    }
    return text;
}

CString lagrangeDerivativeText(const MExpression& node, int notation)
{
    if (!present(node, 2))
        return CString();
    const MExpression& order = *node.child(0);
    const MExpression& function = *node.child(1);
    const CString f = function.writeMathText(notation, !isSimpleAtom(function, true, false));
    int n = 0;
    if (getIntegerValue(order, &n) && n >= 1 && n <= 3) {
        static const char* const latexPrimes[] = {"'", "''", "'''"};
        static const char* const asciiPrimes[] = {"^'", "^\u2033", "^\u2034"};
        return joinMath(notation, f, isAscii(notation) ? asciiPrimes[n - 1] : latexPrimes[n - 1]);
    }
    const CString o = order.writeMathText(notation, true);
    return joinMath(notation, f, isAscii(notation) ? "^(" + o + ")" : "^{" + o + "}");
}

CString leibnizDerivativeText(const MExpression& node, int notation)
{
    if (!present(node, 3))
        return CString();
    const MExpression& function = *node.child(1);
    const bool functionOnTop = isSimpleAtom(function, true, false);
    CString top;
    CString bottom;
    leibnizRows(node, notation, functionOnTop, top, bottom);
    CString text;
    if (isAscii(notation)) {
        if (!isAtomicMath(top, true, true))
            top = parenthesised(top);
        if (!isAtomicMath(bottom, true, true))
            bottom = parenthesised(bottom);
        text = joinMath3(notation, top, "/", bottom);
    } else {
        text = joinMath3(notation, "\\frac", braceLatexArgument(top), braceLatexArgument(bottom));
    }
    if (functionOnTop)
        return text;
    const bool bracket = function.kind != K::kindLogarithm && !isTrigKind(function, function.kind);
    return joinMath(notation, text, function.writeMathText(notation, bracket));
}

} // namespace mathparts
