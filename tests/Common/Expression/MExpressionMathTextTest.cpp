#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionBuilders.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Expression/MNumber.h"
#include "LatexCollector.h"
#include "NotationSetting.h"

namespace {

using K = MExpression::Kind;

MExpression e(const char* text)
{
    return MExpression(text);
}

MExpression number(int numerator, int denominator)
{
    return MExpression(MNumber(numerator, denominator, false, false));
}

MExpression styled(MExpression node, std::initializer_list<int> codes)
{
    for (int code : codes)
        node.setDisplayStyle(code);
    return node;
}

MExpression node(int kind, std::initializer_list<MExpression> children)
{
    MExpression result;
    result.kind = kind;
    for (const MExpression& c : children)
        result.childNodes.append(new MExpression(c));
    return result;
}

MExpression limit(const char* variable, const char* value, const char* function, int side)
{
    MExpression out;
    makeLimit(out, e(variable), e(value), e(function), side);
    return out;
}

MExpression leibniz(const char* function, const char* variable, int order)
{
    MExpression out;
    makeLeibnizDerivative(out, e(function), e(variable), order);
    return out;
}

MExpression lagrange(const char* function, int order)
{
    MExpression out;
    makeLagrangeDerivative(out, e(function), MExpression::constZero(), order);
    return out;
}

struct Case
{
    const char* name;
    MExpression expression;
    const char* latex;
    const char* ascii;
};

// Both notations of every case; every LaTeX text also goes to the KaTeX check.
void expectTexts(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        const CString latex = c.expression.mathText(0);
        collectLatex(latex);
        EXPECT_EQ(std::string(latex.constData()), c.latex) << c.name;
        EXPECT_EQ(std::string(c.expression.mathText(1).constData()), c.ascii) << c.name;
    }
}

// Sets a preference for the life of the object.
} // namespace

TEST(ExpressionMathText, SumsAndProducts)
{
    const MExpression x = e("x");
    expectTexts({
        {"x + (-3)", x + MExpression(-3), "x-3", "x-3"},
        {"x - 2y + 1", e("x-2y+1"), "x-2y+1", "x-2 y+1"},
        {"-1/2 + x, brackets style", styled(number(-1, 2) + x, {301}), "(-\\frac12)+x", "(-1/2)+x"},
        {"-1/2 + x, plain style", number(-1, 2) + x, "-\\frac12+x", "-1/2+x"},
        {"3 * 4, no sign", styled(MExpression(3) * MExpression(4), {203}), "(3)(4)", "(3)(4)"},
        {"1 * x, no sign", styled(MExpression(1) * x, {203}), "x", "x"},
        {"-1 * x, no sign", styled(MExpression(-1) * x, {203}), "(-1)(x)", "(-1)(x)"},
        {"3 * 4, dot", MExpression(3) * MExpression(4), "3\\cdot 4", "3*4"},
        {"3 * 4, times", styled(MExpression(3) * MExpression(4), {202}), "3\\times 4", "3 xx 4"},
        {"2(x + 1)", MExpression(2) * e("x+1"), "2(x+1)", "2(x+1)"},
        {"-1 * x", MExpression(-1) * x, "-x", "-x"},
        {"-1 * x, brackets style", styled(MExpression(-1) * x, {301}), "(-1)x", "(-1)x"},
        {"3i, brackets style", styled(e("3i"), {401}), "(3i)", "(3 i)"},
        {"(4x+1) * -5x", e("4x+1") * e("-5x"), "(4x+1)\\cdot(-5x)", "(4 x+1)*(-5 x)"},
        {"x * -3", x * MExpression(-3), "x\\cdot(-3)", "x*(-3)"},
        {"-5x * (4x+1)", e("-5x") * e("4x+1"), "-5x(4x+1)", "-5 x(4 x+1)"},
    });
}

// A sum held as a summand is joined by the sign of its first summand, and a
// negative after a unit -1 keeps its brackets: one sign between two terms.
TEST(ExpressionMathText, OneSignBetweenTerms)
{
    const MExpression x = e("x");
    MExpression subtracted = MExpression(8) - MExpression(-3);
    subtracted.setDisplayStyleDeep(MExpression::styleNoSign);
    MExpression subtractedFraction = MExpression(2) - number(-14, 5);
    subtractedFraction.setDisplayStyleDeep(MExpression::styleNoSign);
    expectTexts({
        {"x + (-y - 6)", x + e("-y-6"), "x-y-6", "x-y-6"},
        {"x + (y - 6)", x + e("y-6"), "x+y-6", "x+y-6"},
        {"x/(x+5) + (-x - 1)", x / e("x+5") + e("-x-1"), "\\frac x{x+5}-x-1", "x/(x+5)-x-1"},
        {"x + ((-2y + 1) + 3)", x + (e("-2y+1") + MExpression(3)), "x-2y+1+3", "x-2 y+1+3"},
        {"x + (-1/2 + y), brackets style", x + styled(number(-1, 2) + e("y"), {301}), "x-\\frac12+y",
         "x-1/2+y"},
        {"8 - (-3), no sign", subtracted, "8-(-3)", "8-(-3)"},
        {"2 - (-14/5), no sign", subtractedFraction, "2-(-\\frac{14}5)", "2-(-14/5)"},
        {"x * -3, no sign", styled(x * MExpression(-3), {203}), "(x)(-3)", "(x)(-3)"},
    });
}

TEST(ExpressionMathText, QuotientsPowersRoots)
{
    MExpression quotient = MExpression(-3) / MExpression(4);
    expectTexts({
        {"(-3)/4 bar", quotient, "-\\frac 34", "-3/4"},
        {"(-3)/4 sign", styled(quotient, {102}), "-3\\div 4", "-3-:4"},
        {"x/2", e("x") / MExpression(2), "\\frac x2", "x/2"},
        {"(x+1)/(x-1)", e("x+1") / e("x-1"), "\\frac{x+1}{x-1}", "(x+1)/(x-1)"},
        {"(x+1)/2 sign", styled(e("x+1") / MExpression(2), {102}), "(x+1)\\div 2", "(x+1)-:2"},
        {"x^2", e("x") ^ MExpression(2), "x^2", "x^2"},
        {"x^12", e("x") ^ MExpression(12), "x^{12}", "x^12"},
        {"2^(x+1)", MExpression(2) ^ e("x+1"), "2^{x+1}", "2^(x+1)"},
        {"(x+1)^2", e("x+1") ^ MExpression(2), "(x+1)^2", "(x+1)^2"},
        {"(-2)^x", MExpression(-2) ^ e("x"), "(-2)^x", "(-2)^x"},
        {"sqrt(x)", e("sqrt(x)"), "\\sqrt x", "sqrt(x)"},
        {"sqrt(x+1)", e("sqrt(x+1)"), "\\sqrt{x+1}", "sqrt(x+1)"},
        {"cube root", e("root(3,x)"), "\\sqrt[3]x", "root(3)(x)"},
        {"|x|", e("abs(x)"), "|x|", "|x|"},
        {"| |x| + 1 |", e("abs(abs(x)+1)"), "\\left||x|+1\\right|", "abs(|x|+1)"},
        {"n!", e("factorial(n)"), "n!", "n!"},
        {"(n+1)!", e("factorial(n+1)"), "(n+1)!", "(n+1)!"},
    });
}

TEST(ExpressionMathText, FunctionsKeepTheirNotation)
{
    expectTexts({
        {"sin(x)^2", e("sin(x)") ^ MExpression(2), "\\sin^2x", "sin^2 x"},
        {"arcsin x", e("arcsin(x)"), "\\sin^{-1}x", "sin^-1 x"},
        {"sin(x + 1)", e("sin(x+1)"), "\\sin(x+1)", "sin(x+1)"},
        {"sin(cos x)", e("sin(cos(x))"), "\\sin(\\cos x)", "sin(cos x)"},
        {"sin(x/2)", e("sin(x/2)"), "\\sin\\frac x2", "sin frac(x)(2)"},
        {"log base 10", e("log(10,x)"), "\\log x", "log x"},
        {"log base e", e("ln(x)"), "\\ln x", "ln x"},
        {"log base 2", e("log(2,x)"), "\\log_2x", "log_2 x"},
        {"log base 2 of a sum", e("log(2,x+1)"), "\\log_2(x+1)", "log_2(x+1)"},
        {"compose", e("compose(f,g)"), "f\\circ g", "f@g"},
        {"ln(-2x)", e("ln(-2x)"), "\\ln(-2x)", "ln(-2 x)"},
        {"sin(-3x)", e("sin(-3x)"), "\\sin(-3x)", "sin(-3 x)"},
        {"log base 2 of -8", e("log(2,-8)"), "\\log_2(-8)", "log_2(-8)"},
        {"sin(-x)^2", e("sin(-x)") ^ MExpression(2), "\\sin^2(-x)", "sin^2(-x)"},
    });
}

TEST(ExpressionMathText, CalculusNotation)
{
    expectTexts({
        {"limit from the left", limit("x", "2", "x^2", -1), "\\lim_{x\\to 2^-}x^2", "lim_(x->2^-)x^2"},
        {"limit from the right", limit("x", "0", "1/x", 1), "\\lim_{x\\to 0^+}\\frac 1x", "lim_(x->0^+)1/x"},
        {"limit at a power", limit("x", "a^2", "x", 1), "\\lim_{x\\to a^2\\!^+}x", "lim_(x->a^2{::}^+)x"},
        {"limit of a sum", limit("x", "-1", "x+1", 0), "\\lim_{x\\to-1}(x+1)", "lim_(x-> -1)(x+1)"},
        {"short limit", node(K::kindLimit, {e("x"), e("2")}), "\\text{Invalid Limit}", "text(Invalid Limit)"},
        {"f'", lagrange("f", 1), "f'", "f^'"},
        {"f''", lagrange("f", 2), "f''", "f^\u2033"},
        {"f'''", lagrange("f", 3), "f'''", "f^\u2034"},
        {"f^(4)", lagrange("f", 4), "f^{(4)}", "f^((4))"},
        {"(f+g)'", lagrange("f+g", 1), "(f+g)'", "(f+g)^'"},
        {"dy/dx", leibniz("y", "x", 1), "\\frac{dy}{dx}", "dy/dx"},
        {"d2y/dx2", leibniz("y", "x", 2), "\\frac{d^2y}{dx^2}", "(d^2 y)/dx^2"},
        {"d/dx sin x", leibniz("sin(x)", "x", 1), "\\frac d{dx}\\sin x", "d/dx sin x"},
        {"d/dx (x^2+1)", leibniz("x^2+1", "x", 1), "\\frac d{dx}\\left(x^2+1\\right)", "d/dx(x^2+1)"},
    });
}

TEST(ExpressionMathText, PreferenceStyles)
{
    {
        const NotationSetting notation(&MNotation::greatIntStyle, 0);
        expectTexts({
            {"floor", e("int(x)"), "\\lfloor x\\rfloor", "|__x__|"},
            {"tall floor", e("int(x/2)"), "\\left\\lfloor\\frac x2\\right\\rfloor", "|__x/2__|"},
        });
    }
    {
        // 3 is the stored form of the floor notation that the preferences offer.
        const NotationSetting notation(&MNotation::greatIntStyle, 3);
        expectTexts({{"floor (stored 3)", e("int(x)"), "\\lfloor x\\rfloor", "|__x__|"}});
    }
    {
        const NotationSetting notation(&MNotation::greatIntStyle, 1);
        expectTexts({
            {"brackets", e("int(x)"), "[x]", "[x]"},
            {"tall brackets", e("int(x/2)"), "\\left[\\frac x2\\right]", "[x/2]"},
        });
    }
    {
        const NotationSetting notation(&MNotation::greatIntStyle, 2);
        expectTexts({
            {"double brackets", e("int(x)"), "\\llbracket x\\rrbracket", "[x]"},
            {"tall double brackets", e("int(x/2)"), "\\left[\\!\\left[\\frac x2\\right]\\!\\right]", "[x/2]"},
        });
    }
    {
        const NotationSetting notation(&MNotation::combinatoricsStyle, 0);
        expectTexts({
            {"perm subscripts", e("perm(5,3)"), "{_5P_3}", "{::}_5P_3"},
            {"comb subscripts", e("comb(n,2)"), "{_nC_2}", "{::}_nC_2"},
        });
    }
    {
        const NotationSetting notation(&MNotation::combinatoricsStyle, 1);
        expectTexts({{"perm function", e("perm(5,3)"), "P(5,3)", "P(5,3)"}});
    }
}

// Invalid nodes, nodes that lost children in a damaged file, and styles that
// no dialog sets give fixed texts and never follow a missing child.
TEST(ExpressionMathText, DamagedAndInvalidNodes)
{
    MExpression product = MExpression(3) * e("x");
    product.multiplicationSign = 299;
    expectTexts({
        {"invalid", node(K::kindInvalid, {}), "\\text(Illegal Expression)", "text(Illegal Expression)"},
        {"stray bracket text", node(K::kindUnparsedBracket, {}), "\\text(Illegal Expression)",
         "text(Illegal Expression)"},
        {"quotient with one child", node(K::kindQuotient, {e("x")}), "\\text(Illegal Expression)",
         "text(Illegal Expression)"},
        {"sine without argument", node(K::kindSine, {}), "\\text(Illegal Expression)",
         "text(Illegal Expression)"},
        {"square of a sine without argument", node(K::kindPower, {node(K::kindSine, {}), MExpression(2)}),
         "\\text(Illegal Expression)", "text(Illegal Expression)"},
        {"arcsine without argument", node(K::kindArcsine, {}), "\\text(Illegal Expression)",
         "text(Illegal Expression)"},
        {"matrix node without matrix", node(K::kindMatrix, {}), "\\text(Illegal Expression)",
         "text(Illegal Expression)"},
        {"short Lagrange derivative", node(K::kindLagrangeDerivative, {e("1")}), "", ""},
        {"short Leibniz derivative", node(K::kindLeibnizDerivative, {e("1"), e("y")}), "", ""},
        {"unknown sign style", product, "", ""},
    });
    MExpression holed = node(K::kindSum, {e("x")});
    holed.childNodes.append(nullptr);
    EXPECT_EQ(std::string(holed.mathText(0).constData()), "\\text(Illegal Expression)");
}

// The flags of the callers: a bracketed node, a sign written by the caller,
// a suppressed unit coefficient, a numerator of a fraction bar, and the
// AsciiMath fraction form.
TEST(ExpressionMathText, CallerFlags)
{
    const MExpression sum = e("x+1");
    EXPECT_EQ(std::string(sum.writeMathText(0, true).constData()), "(x+1)");
    EXPECT_EQ(std::string((e("x") / MExpression(2)).writeMathText(0, true).constData()),
              "\\left(\\frac x2\\right)");
    EXPECT_EQ(std::string(MExpression(-3).writeMathText(1, false, true).constData()), "3");
    EXPECT_EQ(std::string(MExpression(-1).writeMathText(1, false, false, true).constData()), "-");
    const MExpression negative = styled(MExpression(-3), {301});
    EXPECT_EQ(std::string(negative.writeMathText(1).constData()), "(-3)");
    EXPECT_EQ(std::string(negative.writeMathText(1, false, false, false, true).constData()), "-3");
    EXPECT_EQ(std::string(
                  (e("x+1") / MExpression(2)).writeMathText(1, false, false, false, false, true).constData()),
              "frac(x+1)(2)");
    EXPECT_EQ(std::string(MExpression(5).webText(0).constData()), "\\(5\\)");
    EXPECT_EQ(std::string(e("x^2").webText(1).constData()), "`x^2`");
}

// Every display style on a range of shapes: each LaTeX text goes to the KaTeX
// check, and no combination may give an empty text.
TEST(ExpressionMathText, EveryStyleWritesText)
{
    const char* const shapes[] = {
        "-3/4",
        "(x+1)/(x-1)",
        "-x/(2y)",
        "2x(x-3)^2",
        "-1/2x+3/4",
        "3i-2",
        "x^(1/2)",
        "2^(-x)",
        "sqrt(x^2+1)/2",
        "abs(x-1)/abs(x+1)",
        "sin(x)^2+cos(x)^2",
        "log(2,x)/ln(x)",
        "factorial(x+1)/factorial(x)",
        "compose(f,g,h)",
        "arctan(x/2)",
        "root(3,x/(x+1))",
        "e^(2x)/pi",
    };
    const int divisions[] = {101, 102, 103};
    const int signs[] = {201, 202, 203};
    for (const char* shape : shapes) {
        for (int division : divisions) {
            for (int sign : signs) {
                for (int negative : {301, 302}) {
                    const MExpression x = styled(e(shape), {division, sign, negative, 401});
                    const CString latex = x.mathText(0);
                    collectLatex(latex);
                    EXPECT_FALSE(latex.isEmpty()) << shape << " " << division << sign << negative;
                    EXPECT_FALSE(x.mathText(1).isEmpty()) << shape;
                }
            }
        }
    }
}
