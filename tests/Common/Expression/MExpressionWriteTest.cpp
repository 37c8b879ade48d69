#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"

#include <string>

#include <gtest/gtest.h>

#include "Common/Expression/MNumber.h"
#include "Common/Expression/MTerm.h"
#include "Common/Expression/MVariableList.h"
#include "Common/Expression/MMathObject.h"

namespace {

// Kinds of a tree, children in order; term leaves by their source text.
std::string shape(const MExpression& e)
{
    if (e.kind == MExpression::kindTerm)
        return e.term.sourceText().constData();
    std::string text = std::to_string(e.kind);
    if (e.childCount() == 0)
        return text;
    text += "(";
    for (int i = 0; i < e.childCount(); ++i)
        text += (i > 0 ? "," : "") + shape(*e.child(i));
    return text + ")";
}

std::string source(const char* text)
{
    MExpression e(text);
    return e.writeSource(false, 0).constData();
}

std::string plain(const char* text)
{
    return MExpression(text).toPlainText().constData();
}

MExpression power(MExpression* base, MExpression* exponent)
{
    return MExpression(MExpression::kindPower, base, exponent);
}

MTerm termOf(int coefficient, std::initializer_list<MVariableFactor> factors)
{
    MTerm t{MNumber(coefficient, false)};
    for (const MVariableFactor& f : factors)
        t.variables.append(f);
    return t;
}

const char pi = 1; // the symbol code of pi

struct TextCase
{
    const char* input;
    const char* expected;
};

} // namespace

TEST(MExpressionWriteSource, WritesEachKind)
{
    const TextCase cases[] = {
        {"x-3", "x - 3"},
        {"2(x+1)", "2 (x + 1)"},
        {"(x+1)(x-1)", "(x + 1) (x - 1)"},
        {"x^2", "(x) ^ 2"},
        {"2^x", "2 ^ x"},
        {"(-2)^x", "(-2) ^ x"},
        {"(x+1)^2", "(x + 1) ^ 2"},
        {"x^(2x)", "(x) ^ 2x"},
        {"x^(x+1)", "(x) ^ (x + 1)"},
        {"x^sin(x)", "(x) ^ (sin(x))"},
        {"abs(x)^2", "abs(x) ^ 2"},
        {"sin(x)^2", "(sin(x)) ^ 2"},
        {"x^factorial(n)", "(x) ^ factorial(n)"},
        {"a/b/c", "(a / b) / c"},
        {"abs(x-1)", "abs((x - 1))"},
        {"root(3,x)", "root(3, x)"},
        {"ln(x)", "log(e, x)"},
        {"sqrt(x)", "root(2, x)"},
        {"arcsin(x)+acot(x)", "asin(x) + acot(x)"},
        {"cos(x)tan(x)sec(x)csc(x)", "cos(x) * tan(x) * sec(x) * csc(x)"},
        {"compose(f,g)", "compose(f, g)"},
        {"lagrange(1,f,2)", "lagrange(1, f, 2)"},
        {"leibniz(2,f,x)", "leibniz(2, f, x)"},
        {"floor(x)", "int(x)"},
        {"factorial(n)", "factorial(n)"},
        {"perm(5,3)+comb(5,2)", "perm(5, 3) + comb(5, 2)"},
        {"magnitude(v)", "norm(v)"},
        {"-x^2", "-1 ((x) ^ 2)"},
        {"lim(x,0,sin(x)/x,-1)", "lim(as [ x ] approaches [ 0 ] from the left of [ sin(x) / x ])"},
        {"lim(x,0,1/x,1)", "lim(as [ x ] approaches [ 0 ] from the right of [ 1 / x ])"},
        {"lim(x,2,x^2)", "lim(as [ x ] approaches [ 2 ] of [ (x) ^ 2 ])"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(source(c.input), c.expected) << c.input;
}

TEST(MExpressionWriteSource, FractionCoefficientsBecomeQuotients)
{
    MExpression e(MTerm(MNumber(2, 3, false, false), MVariableFactor('x', 1)));
    EXPECT_EQ(std::string(e.writeSource(false, 0).constData()), "2x / 3");
    EXPECT_EQ(e.kind, MExpression::kindQuotient);
}

TEST(MExpressionWriteSource, ErrorTextsAndBrackets)
{
    MExpression invalid;
    invalid.clear();
    EXPECT_EQ(std::string(invalid.writeSource(false, 0).constData()), "# Illegal expression-Error 86 # ");
    EXPECT_EQ(std::string(invalid.toPlainText().constData()), "Illegal expression 62.7");

    MExpression unknown("[hello]");
    ASSERT_EQ(unknown.kind, MExpression::kindUnparsedBracket);
    EXPECT_EQ(std::string(unknown.writeSource(false, 0).constData()), "# UNKNOWN NODE-ERROR 87 #");
    EXPECT_EQ(std::string(unknown.toPlainText().constData()), "UNKNOWN TYPE OF NODE.  E6656.");

    MExpression five(5);
    EXPECT_EQ(std::string(five.writeSource(true, 0).constData()), "[ 5 ]");
    MExpression sum("x+1");
    EXPECT_EQ(std::string(sum.writeSource(true, 0).constData()), "[ x + 1 ]");

    // An invalid node inside makes the text unreadable as a whole.
    MExpression outer(MExpression::kindSum, new MExpression(1), new MExpression(invalid));
    MExpression reread(outer.writeSource(false, 0).constData());
    EXPECT_EQ(reread.kind, MExpression::kindInvalid);
}

TEST(MExpressionWritePlain, DisplayForm)
{
    const TextCase cases[] = {
        {"x-3", "x - 3"},
        {"2(x+1)", "2 (x + 1)"},
        {"abs(x-1)", "|(x - 1)|"},
        {"x^2", "(x) ^ 2"},
        {"(x+1)^2", "(x + 1) ^ 2"},
        {"abs(x)^2", "(|x|) ^ 2"},
        {"x^factorial(n)", "(x) ^ (factorial(n))"},
        {"lim(x,0,sin(x)/x,-1)", "lim(x --> 0 from the left of (sin(x) / x))"},
        {"lim(x,0,1/x,1)", "lim(x --> 0 from the right of (1 / x))"},
        {"root(3,x)", "root(3, x)"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(plain(c.input), c.expected) << c.input;

    // The display form keeps every parenthesis; it changes nothing in the tree.
    MExpression e("2(x-1)");
    EXPECT_EQ(std::string(e.writePlainText().constData()), "(2 * (x + -1))");
    EXPECT_EQ(e.kind, MExpression::kindProduct);
}

// Terms whose variable part cannot say what they are, and bases and factors
// that the reader would split differently, are written so that they read back.
TEST(MExpressionWriteSource, NegativeAndHugeExponentsReadBack)
{
    const MVariableFactor piFactor(pi, -1);
    const MVariableFactor x1('x', -1, MMathObject(MExpression(1)));
    struct TermCase
    {
        MTerm term;
        const char* text;
        const char* reread;
    };
    const TermCase cases[] = {
        {termOf(2, {MVariableFactor('x', -1)}), "2 / x", "12(2,x)"},
        {termOf(1, {MVariableFactor('x', -2)}), "1 / xx", "12(1,xx)"},
        {termOf(-1, {MVariableFactor('y', -1)}), "-1 / y", "12(-1,y)"},
        {termOf(3, {MVariableFactor('x', 2), MVariableFactor('y', -1)}), "3xx / y", "12(3xx,y)"},
        {termOf(1, {MVariableFactor('x', 1), piFactor}), "x / PI", "12(x,PI)"},
        {termOf(1, {x1, MVariableFactor('y', -1)}), "1 / (x1*y)", "12(1,11(x1,y))"},
        {termOf(1, {MVariableFactor('x', 1500)}), "(x) ^ 1500", "13(x,1500)"},
        {termOf(2, {MVariableFactor('x', 1500)}), "2 ((x) ^ 1500)", "11(2,13(x,1500))"},
        {termOf(1, {MVariableFactor('x', -1500), MVariableFactor('y', -1)}), "((x) ^ -1500) / y",
         "12(13(x,-1500),y)"},
    };
    for (const TermCase& c : cases) {
        MExpression e(c.term);
        const CString text = e.writeSource(false, 0);
        EXPECT_EQ(std::string(text.constData()), c.text);
        EXPECT_EQ(shape(MExpression(text.constData())), c.reread) << c.text;
    }
    MExpression twoOverX(termOf(2, {MVariableFactor('x', -1)}));
    EXPECT_EQ(std::string(twoOverX.toPlainText().constData()), "2 / x");
}

TEST(MExpressionWriteSource, ConstantPowerBasesReadBack)
{
    struct BaseCase
    {
        MTerm base;
        const char* expected;
    };
    const BaseCase cases[] = {
        {termOf(1, {MVariableFactor(pi, 1)}), "(PI) ^ x"},
        {termOf(2, {MVariableFactor(pi, 1)}), "(2PI) ^ x"},
        {termOf(3, {MVariableFactor('e', 1)}), "(3e) ^ x"},
        {termOf(1, {MVariableFactor('e', 2)}), "(ee) ^ x"},
        {termOf(1, {MVariableFactor('e', 1)}), "e ^ x"},
        {MTerm(10), "10 ^ x"},
    };
    for (const BaseCase& c : cases) {
        MExpression p = power(new MExpression(c.base), new MExpression(MTerm('x', 1)));
        const CString text = p.writeSource(false, 0);
        EXPECT_EQ(std::string(text.constData()), c.expected);
        MExpression reread(text.constData());
        ASSERT_EQ(reread.kind, MExpression::kindPower) << c.expected;
        EXPECT_TRUE(reread.child(0)->isTermLeaf()) << c.expected;
        EXPECT_TRUE(reread.child(0)->term.equals(c.base)) << c.expected;
    }
}

TEST(MExpressionWriteSource, FactorsBeforeParenthesesReadBack)
{
    // A quoted text subscript ends in a double quote, and letters that end in a
    // function name would read as a call: both keep their sign.
    const TextCase cases[] = {
        {"x_\"n\"*(x+1)", "x_\"n\" * (x + 1)"},
        {"abs*(x+1)", "abs * (x + 1)"},
        {"xcos*(x+1)", "xcos * (x + 1)"},
        {"ab*(x+1)", "ab (x + 1)"},
    };
    for (const TextCase& c : cases) {
        const std::string text = source(c.input);
        EXPECT_EQ(text, c.expected) << c.input;
        EXPECT_EQ(shape(MExpression(text.c_str())), shape(MExpression(c.input))) << c.input;
    }
}

TEST(MExpressionWriteSource, CompoundTermsAreGroupedWhereTheyWouldSplit)
{
    const MTerm xPi = termOf(1, {MVariableFactor('x', 1), MVariableFactor(pi, 1)});
    ASSERT_EQ(std::string(xPi.sourceText().constData()), "x*PI");

    MExpression quotient(MExpression::kindQuotient, new MExpression(2), new MExpression(xPi));
    const CString overText = quotient.writeSource(false, 0);
    EXPECT_EQ(std::string(overText.constData()), "2 / (x*PI)");
    EXPECT_EQ(shape(MExpression(overText.constData())), "12(2,11(x,PI))");

    MExpression raised = power(new MExpression(2), new MExpression(xPi));
    const CString raisedText = raised.writeSource(false, 0);
    EXPECT_EQ(std::string(raisedText.constData()), "2 ^ (x*PI)");
    EXPECT_EQ(shape(MExpression(raisedText.constData())), "13(2,11(x,PI))");
}

// A text written from a parsed tree reads back to a tree of the same shape,
// and writing that tree again gives the same text.
TEST(MExpressionWriteRoundTrip, TextsReadBack)
{
    const char* const texts[] = {
        "x-3",
        "2(x+1)",
        "x^2",
        "2^x",
        "(-2)^x",
        "(x+1)^2",
        "a-(b+c)",
        "3x^2y",
        "-x^2",
        "x^-2",
        "a/b/c",
        "a/(b/c)",
        "a^b^c",
        "(a^b)^c",
        "x^(1/2)",
        "e^x",
        "10^x",
        "2.5^x",
        "y+10^x",
        "sin(x)/x",
        "abs(x-1)",
        "root(3,x+1)",
        "log(2,x)",
        "ln(x)",
        "sqrt(x^2+1)",
        "compose(f,g,h)",
        "2sin(x)cos(x)",
        "-sin(x)",
        "asin(x)+acsc(x)-atan(x)",
        "lim(x,0,sin(x)/x)",
        "lim(x,0,1/x,-1)",
        "lim(x,0,1/x,1)",
        "factorial(n)/(perm(n,r)comb(n,r))",
        "int(x)+norm(v)",
        "x^factorial(n)",
        "-(x+1)(x-1)",
        "x_\"n\"*(x+1)",
        "x1+y2",
        "3.25x-0.5",
        "lagrange(1,f,2)",
        "leibniz(2,f,x)",
        "2^(x+1)-4^x",
        "(x+1)/(x-1)^2",
        "abs(x)^2",
        "x^sin(x)",
        "2abs*(x+1)",
        "-(-(x))",
        "x^(-(x+1))",
    };
    for (const char* t : texts) {
        MExpression first(t);
        const std::string written = first.writeSource(false, 0).constData();
        MExpression second(written.c_str());
        const std::string again = second.writeSource(false, 0).constData();
        EXPECT_EQ(again, written) << t;
        EXPECT_EQ(shape(second), shape(first)) << t << " -> " << written;
    }
}

TEST(MExpressionWriteRoundTrip, PayloadTextsReadBack)
{
    const TextCase cases[] = {
        {"[[1,x-1],[abs(x),lim(x,0,1/x)]]",
         "[[1, x - 1], [abs(x), lim(as [ x ] approaches [ 0 ] of [ 1 / x ])]]"},
        {"det([[1,2],[3,4]])", "det([[1, 2], [3, 4]])"},
        {"[[1,2],[3,4]]*(x+1)", "[[1, 2], [3, 4]] * (x + 1)"},
        {"[[abs(x-1),x^2]]", "[[abs((x - 1)), (x) ^ 2]]"},
        {"[sum from [i=1] to [n] of [i^2]]", nullptr},
        {"eval(x^2,3)", nullptr},
        {"eval(x^2,1,3)", nullptr},
        {"integral(x^2,x,0,1)", nullptr},
        {"integral(x^2,x)", nullptr},
        {"vector(1,2)", "vector(1, 2)"},
        {"vector(1,x,3)", "vector(1, x, 3)"},
        {"vector(AB)", "vector(AB)"},
        {"2vector(1,2)+[[x]]", nullptr},
    };
    for (const TextCase& c : cases) {
        MExpression first(c.input);
        ASSERT_FALSE(first.kind == MExpression::kindInvalid) << c.input;
        const std::string written = first.writeSource(false, 0).constData();
        if (c.expected) {
            EXPECT_EQ(written, c.expected) << c.input;
        }
        MExpression second(written.c_str());
        EXPECT_EQ(std::string(second.writeSource(false, 0).constData()), written) << c.input;
        EXPECT_EQ(shape(second), shape(first)) << c.input << " -> " << written;
        EXPECT_TRUE(isWellFormed(second)) << c.input << " -> " << written;
    }
}

namespace {

// The value of a tree with x, y and z replaced by fixed numbers.
double valueAtSamplePoint(const MExpression& e)
{
    MExpression copy(e);
    substitute(copy, 'x', MExpression(1.3), false);
    substitute(copy, 'y', MExpression(-0.7), false);
    substitute(copy, 'z', MExpression(2.1), false);
    double value = 0;
    EXPECT_TRUE(evaluate(copy, &value, 0, 0)) << copy.writeSource(false, 0).constData();
    return value;
}

} // namespace

// Monomials and polynomials with several letters and exponents, typed with
// explicit products and also built from terms, read back from their source
// text to the same value: the reader takes "x^2y" as x^(2y), so the writer
// must never put a letter straight after an exponent.
TEST(MExpressionWriteRoundTrip, MonomialsWithSeveralLettersReadBack)
{
    const char* const texts[] = {
        "x^2*y",
        "3x^2*y^3",
        "x*y^2",
        "-4x^3*y^2*z",
        "x^2*y^2+5x*y+6",
        "6x^2*y+9x*y^2",
        "(x^2*y)^3",
        "(x*y^2)^2*(x^3*z)",
        "x^2*(x*y)^3",
        "(3x^2*y^3)*(-2x*y)",
        "(2/3)x^2*y-(5/4)x*y^3",
        "-1.5x^2*y^2+0.25y^3",
        "x^-2*y^3",
        "(x^2*y)/(z^3*x)",
        "2^x*y^2",
        "(x+y)^2*z^3",
    };
    for (const char* t : texts) {
        for (int code : {0, int(MExpression::opSimplify), int(MExpression::opFactor)}) {
            MExpression first(t);
            if (code != 0)
                apply(first, code);
            ASSERT_TRUE(first.isValid()) << t << " code " << code;
            const std::string written = first.writeSource(false, 0).constData();
            MExpression second(written.c_str());
            EXPECT_TRUE(second == first) << t << " code " << code << " -> " << written;
            EXPECT_NEAR(valueAtSamplePoint(second), valueAtSamplePoint(first), 1e-9)
                << t << " code " << code << " -> " << written;
        }
    }
    const MNumber coefficients[] = {MNumber(3, false), MNumber(-5, 7, false, false), MNumber(-2.5, false)};
    for (const MNumber& c : coefficients) {
        MTerm t{c};
        t.variables.append(MVariableFactor('x', 2));
        t.variables.append(MVariableFactor('y', 3));
        t.variables.append(MVariableFactor('z', 1));
        // The writer turns a fraction coefficient into a quotient: the two
        // agree once both are simplified.
        MExpression monomial(t);
        const std::string written = MExpression(monomial).writeSource(false, 0).constData();
        MExpression reread(written.c_str());
        apply(reread, MExpression::opSimplify);
        apply(monomial, MExpression::opSimplify);
        EXPECT_TRUE(reread == monomial) << written;
        EXPECT_NEAR(valueAtSamplePoint(reread), valueAtSamplePoint(monomial), 1e-9) << written;
    }
}
