#include "Common/Printable/MMathText.h"

#include <climits>

#include <gtest/gtest.h>

namespace {

struct JoinCase
{
    int notation;
    const char* a;
    const char* b;
    const char* joined;
};

struct AtomCase
{
    const char* fragment;
    bool subscripts;
    bool powers;
    bool atomic;
};

} // namespace

TEST(MMathText, KnownNameTableIsFilledOnceAndSorted)
{
    isKnownMathName();
    buildAsciiMathSymbolList();
    isKnownMathName();
    EXPECT_EQ(knownMathNameCount(), 327);
    for (const char* name : {"theta", "alpha", "arcsin", "Delta", "oo", "cdots", "square", "->", "<=", "sqrt",
                             "frac", "text", "mathbf", "sum", "!="})
        EXPECT_TRUE(isKnownMathToken(name)) << name;
    for (const char* name : {"", "Theta2", "sinx", "THETA", "ARCSIN", "x"})
        EXPECT_FALSE(isKnownMathToken(name)) << name;
}

TEST(MMathText, JoinInsertsABlankOnlyWhereFragmentsWouldRunTogether)
{
    const JoinCase cases[] = {
        {1, "2", "x", "2 x"},
        {1, "x", "y", "x y"},
        {1, "2", "3", "2 3"},
        {1, "sin", "x", "sin x"},
        {1, "x", "+", "x+"},
        {1, "+", "x", "+x"},
        {1, "-", ">", "- >"},
        {1, "<", "=", "< ="},
        {1, "+", "-", "+ -"},
        {1, "*", "*", "* *"},
        {1, "(", ":", "( :"},
        {1, "x", "^2", "x^2"},
        {1, ")", "(", ")("},
        {1, "2", "(x+1)", "2(x+1)"},
        {1, "pi", "r", "pi r"},
        {1, "", "x", "x"},
        {1, "x", "", "x"},
        {1, "=", "-1", "=-1"},
        {0, "\\pi", "r", "\\pi r"},
        {0, "\\pi", "2", "\\pi 2"},
        {0, "\\pi", "{r}", "\\pi{r}"},
        {0, "2", "x", "2x"},
        {0, "\\", "x", "\\x"},
        {0, "a\\,", "b", "a\\,b"},
        {0, "\\cdot", "\\pi", "\\cdot\\pi"},
    };
    for (const JoinCase& c : cases)
        EXPECT_EQ(joinMath(c.notation, c.a, c.b), CString(c.joined))
            << c.notation << " '" << c.a << "' + '" << c.b << "'";
}

TEST(MMathText, JoinOfThreeAndFourFragmentsJoinsInTurn)
{
    EXPECT_EQ(joinMath3(1, "2", "x", "y"), CString("2 x y"));
    EXPECT_EQ(joinMath3(0, "\\theta", "x", "+1"), CString("\\theta x+1"));
    EXPECT_EQ(joinMath(1, "a", "-", ">", "b"), CString("a- >b"));
    EXPECT_EQ(joinMath(0, "", "\\alpha", "", "2"), CString("\\alpha 2"));
}

TEST(MMathText, AtomicAsciiMathFragments)
{
    const AtomCase cases[] = {
        {"x", false, false, true},
        {"-x", false, false, true},
        {"+3", false, false, true},
        {"--x", false, false, false},
        {"12.5", false, false, true},
        {"-0.25", false, false, true},
        {"1.2.3", false, false, false},
        {"text(max)", false, false, true},
        {"text(a(b))", false, false, true},
        {"text(a)b", false, false, false},
        {"theta", false, false, true},
        {"arcsin", false, false, true},
        {"frac(1)(2)", false, false, true},
        {"root(3)(x)", false, false, true},
        {"frac(1)(2)x", false, false, false},
        {"frac(1)", false, false, false},
        {"x^2", false, true, true},
        {"x^2", true, false, false},
        {"x^-2", false, true, true},
        {"x^(a+b)", false, true, false},
        {"x^2^3", false, true, false},
        {"^2", true, true, false},
        {"x_1", true, false, true},
        {"x_1", false, true, false},
        {"x_1^2", true, true, true},
        {"x_n_1", true, true, false},
        {"x_theta", true, false, true},
        {"ab", true, true, false},
        {"x+1", true, true, false},
        {"", true, true, false},
    };
    for (const AtomCase& c : cases)
        EXPECT_EQ(isAtomicMath(c.fragment, c.subscripts, c.powers), c.atomic)
            << "'" << c.fragment << "' subscripts " << c.subscripts << " powers " << c.powers;
}

TEST(MMathText, AtomicLatexFragmentsAndBracedArguments)
{
    for (const char* atomic : {"x", "7", "\xCE\xB8", "\\alpha", "\\sqrt2", "\\sqrt{x}"})
        EXPECT_TRUE(isAtomicLatex(atomic)) << atomic;
    // Several characters are never one TeX token, numbers included: x_12 would
    // show x with subscript 1 followed by 2.
    for (const char* grouped : {"12", "-3", "2.5", "xy", "\\sqrt{12}", "\\alpha2", ""})
        EXPECT_FALSE(isAtomicLatex(grouped)) << grouped;

    EXPECT_EQ(braceLatexArgument("x"), CString("x"));
    EXPECT_EQ(braceLatexArgument("\\pi"), CString("\\pi"));
    EXPECT_EQ(braceLatexArgument("12"), CString("{12}"));
    EXPECT_EQ(braceLatexArgument("\\pi r"), CString("{\\pi r}"));
    EXPECT_EQ(braceLatexArgument(""), CString("{}"));
}

TEST(MMathText, TextRunsAndTheirParentheses)
{
    EXPECT_TRUE(needsNoParentheses(1, "max"));
    EXPECT_FALSE(needsNoParentheses(1, "f(x)"));
    EXPECT_FALSE(needsNoParentheses(1, "a)"));
    EXPECT_TRUE(needsNoParentheses(1, "{a}"));
    EXPECT_TRUE(needsNoParentheses(0, "f(x)"));
    EXPECT_FALSE(needsNoParentheses(0, "{a}"));
    EXPECT_FALSE(needsNoParentheses(0, "a\\(b"));
    EXPECT_FALSE(needsNoParentheses(0, "a\\)"));

    EXPECT_EQ(mathTextRun(1, "No solution"), CString("text(No solution)"));
    EXPECT_EQ(mathTextRun(0, "No solution"), CString("\\text{No solution}"));
}

TEST(MMathText, LatexIntegersAreBracedAboveNine)
{
    EXPECT_EQ(latexInteger(0), CString("0"));
    EXPECT_EQ(latexInteger(9), CString("9"));
    EXPECT_EQ(latexInteger(10), CString("{10}"));
    EXPECT_EQ(latexInteger(INT_MAX), CString("{2147483647}"));
    EXPECT_EQ(latexInteger(-15), CString("-15"));
}
