// The function notation of the LaTeX and AsciiMath writer: powers, roots,
// absolute values, the greatest integer, factorials, logarithms and the
// trigonometric functions, written into the writer's buffer
// (MExpressionMathParts.h).

#include "Common/ObjectModel/MNotation.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionLayout.h"
#include "Common/Expression/MExpressionNotation.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionBracketRules.h"
#include "Common/Expression/MExpressionLayoutParts.h"
#include "Common/Expression/MExpressionMathParts.h"
#include "Common/ObjectModel/MTextUtils.h"

namespace {

using K = MExpression::Kind;
using mathparts::Brackets;
using mathparts::groupScript;
using mathparts::illegalText;
using mathparts::joinWrite;
using mathparts::MathOut;
using mathparts::write;

// A function argument: in brackets when asked; in AsciiMath a quotient
// outside brackets is written frac(N)(D) so that it stays one argument.
void argumentText(MathOut& out, const MExpression& argument, bool bracketed)
{
    const bool fracForm = out.ascii() && !bracketed && argument.kind == K::kindQuotient;
    write(out, argument, bracketed, false, false, false, fracForm);
}

// A trigonometric function of the given kind (20 to 25) applied to the
// node's first child, with an optional exponent on its name.
void trigText(MathOut& out, const MExpression& node, int functionKind, const MExpression* exponent)
{
    // A power of a function node that lost its argument in a damaged file.
    if (!layoutparts::hasChildren(node, 1)) {
        out.add(illegalText(out.notation));
        return;
    }
    const int start = out.size();
    if (!out.ascii())
        out.add("\\");
    out.add(trigFunctionName(trigFunctionIndex(functionKind)));
    if (exponent) {
        out.add("^");
        const int script = out.size();
        write(out, *exponent);
        if (out.size() == script)
            out.text.resize(static_cast<size_t>(script - 1));
        else
            groupScript(out, script);
    }
    const MExpression& argument = *node.child(0);
    const bool bracketed = bracketrules::functionArgumentBrackets(argument, true);
    const int seam = out.size();
    argumentText(out, argument, bracketed);
    out.join(start, seam);
}

void logarithmText(MathOut& out, const MExpression& node)
{
    const MExpression& base = *node.child(0);
    const MExpression& argument = *node.child(1);
    const bool natural = base == MExpression::constE();
    const int start = out.size();
    if (!out.ascii())
        out.add("\\");
    out.add(natural ? "ln" : "log");
    if (!natural && !(base == MExpression::constTen())) {
        out.add("_");
        const int script = out.size();
        write(out, base);
        groupScript(out, script);
    }
    const bool bracketed = bracketrules::functionArgumentBrackets(argument, false);
    const int seam = out.size();
    argumentText(out, argument, bracketed);
    out.join(start, seam);
}

// before, the argument and after; joined as joinMath joins them when asked.
void enclosedText(MathOut& out, const MExpression& argument, const char* before, const char* after,
                  bool joined)
{
    const int start = out.size();
    out.add(before);
    if (!joined) {
        write(out, argument);
        out.add(after);
        return;
    }
    joinWrite(out, start, argument);
    out.joinAdd(start, after);
}

} // namespace

namespace mathparts {

void powerText(MathOut& out, const MExpression& node)
{
    const MExpression& base = *node.child(0);
    const MExpression& exponent = *node.child(1);
    if (isPositiveIntegerPowerOfTrig(node)) {
        trigText(out, base, base.kind, &exponent);
        return;
    }
    const int start = out.size();
    write(out, base, needsBracketsAsBase(base));
    if (out.ascii()) {
        out.joinAdd(start, "^");
        const int seam = out.size();
        write(out, exponent);
        if (!isAtomicMath(out.piece(seam), false, false))
            out.wrap(seam, "(", ")");
        out.join(start, seam);
        return;
    }
    if (containsBigOperator(exponent)) {
        out.joinAdd(start, "^{\\displaystyle");
        joinWrite(out, start, exponent);
        out.add("}");
        return;
    }
    // Nothing ending in "^" or "{" runs into what follows, so the caret goes
    // in once the exponent shows whether it needs braces.
    const int script = out.size();
    write(out, exponent);
    if (isAtomicLatex(out.text.data() + script, out.size() - script))
        out.wrap(script, "^", "");
    else
        out.wrap(script, "^{", "}");
}

void absoluteValueText(MathOut& out, const MExpression& node)
{
    const MExpression& argument = *node.child(0);
    Brackets bars = {"|", "|"};
    if (out.ascii() ? argument.containsKind(K::kindAbsoluteValue) : !isSingleLine(argument))
        bars = out.ascii() ? Brackets{"abs(", ")"} : Brackets{"\\left|", "\\right|"};
    out.add(bars.open);
    write(out, argument);
    out.add(bars.close);
}

void rootText(MathOut& out, const MExpression& node)
{
    const MExpression& index = *node.child(0);
    const MExpression& radicand = *node.child(1);
    const bool square = index == MExpression::constTwo();
    if (out.ascii()) {
        if (square) {
            out.add("sqrt(");
        } else {
            out.add("root(");
            write(out, index);
            out.add(")(");
        }
        write(out, radicand);
        out.add(")");
        return;
    }
    const int start = out.size();
    if (square) {
        out.add("\\sqrt");
    } else {
        out.add("\\sqrt[");
        write(out, index);
        out.add("]");
    }
    const int seam = out.size();
    write(out, radicand);
    if (radicand.kind == K::kindRoot || !isAtomicLatex(out.text.data() + seam, out.size() - seam))
        out.wrap(seam, "{", "}");
    if (square)
        out.join(start, seam);
}

void greatestIntegerText(MathOut& out, const MExpression& node)
{
    const MExpression& argument = *node.child(0);
    const int style = currentNotation().greatIntStyle;
    const bool ascii = out.ascii();
    const bool single = isSingleLine(argument);
    if (style == 1 || (style == 2 && ascii)) {
        if (ascii || single)
            enclosedText(out, argument, "[", "]", false);
        else
            enclosedText(out, argument, "\\left[", "\\right]", false);
    } else if (ascii) {
        enclosedText(out, argument, "|__", "__|", false);
    } else if (style == 2) {
        // The opening control words are joined so that an argument beginning
        // with a letter does not run into them. Growing double brackets are
        // two growing brackets drawn together: the double bracket is no
        // delimiter that \\left accepts.
        if (single)
            enclosedText(out, argument, "\\llbracket", "\\rrbracket", true);
        else
            enclosedText(out, argument, "\\left[\\!\\left[", "\\right]\\!\\right]", false);
    } else if (single) {
        enclosedText(out, argument, "\\lfloor", "\\rfloor", true);
    } else {
        enclosedText(out, argument, "\\left\\lfloor", "\\right\\rfloor", true);
    }
}

void factorialText(MathOut& out, const MExpression& node)
{
    const MExpression& argument = *node.child(0);
    const int start = out.size();
    write(out, argument, needsBracketsAsBase(argument));
    out.joinAdd(start, "!");
}

void functionKindText(MathOut& out, const MExpression& node)
{
    const int notation = out.notation;
    switch (node.kind) {
    case K::kindLogarithm:
        logarithmText(out, node);
        return;
    case K::kindLimit:
        out.add(mathparts::limitText(node, notation));
        return;
    case K::kindComposition:
        out.add(mathparts::compositionText(node, notation));
        return;
    case K::kindLagrangeDerivative:
        out.add(mathparts::lagrangeDerivativeText(node, notation));
        return;
    case K::kindLeibnizDerivative:
        out.add(mathparts::leibnizDerivativeText(node, notation));
        return;
    case K::kindPermutations:
        out.add(permutationOrCombinationMathText(node, notation, 'P'));
        return;
    case K::kindCombinations:
        out.add(permutationOrCombinationMathText(node, notation, 'C'));
        return;
    default:
        break;
    }
    if (isTrigKind(node)) {
        trigText(out, node, node.kind, nullptr);
    } else if (isInverseTrigKind(node.kind)) {
        const MExpression minusOne(-1);
        trigText(out, node, inverseFunctionKind(node), &minusOne);
    } else {
        out.add(illegalText(notation));
    }
}

} // namespace mathparts
