#include "Common/Expression/MExpression.h"

#include <chrono>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Common/Expression/MTerm.h"
#include "Common/Expression/MEvaluation.h"
#include "Common/Expression/MExpVector.h"
#include "Common/Expression/MIntegral.h"
#include "Common/Expression/MMatrix.h"
#include "Common/Expression/MSummation.h"
#include "Common/Expression/MVectorVar.h"

namespace {

// A compact picture of a tree: operators as + * / ^, term leaves by their
// source text, other kinds as k<kind>(...), an invalid node as #.
std::string shape(const MExpression& e)
{
    std::string head;
    switch (e.kind) {
    case MExpression::kindInvalid:
        return "#";
    case MExpression::kindTerm:
        return e.term.sourceText().constData();
    case MExpression::kindSum:
        head = "+";
        break;
    case MExpression::kindProduct:
        head = "*";
        break;
    case MExpression::kindQuotient:
        head = "/";
        break;
    case MExpression::kindPower:
        head = "^";
        break;
    default:
        head = "k" + std::to_string(e.kind);
        break;
    }
    if (e.childCount() == 0)
        return head;
    head += "(";
    for (int i = 0; i < e.childCount(); ++i)
        head += (i > 0 ? "," : "") + shape(*e.child(i));
    return head + ")";
}

std::string parsed(const char* text)
{
    return shape(MExpression(text));
}

bool containsInvalid(const MExpression& e)
{
    if (e.kind == MExpression::kindInvalid)
        return true;
    for (int i = 0; i < e.childCount(); ++i) {
        if (containsInvalid(*e.child(i)))
            return true;
    }
    return false;
}

std::string repeat(const std::string& piece, int times)
{
    std::string text;
    text.reserve(piece.size() * static_cast<size_t>(times));
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Time limits catch work that grows faster than the text; they are generous so
// that a loaded machine running the tests in parallel does not trip them.
constexpr double kTimeSlack = 5.0;

double millisecondsToParse(const std::string& text, MExpression& out)
{
    const auto start = std::chrono::steady_clock::now();
    out = MExpression(text.c_str());
    const auto stop = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(stop - start).count();
}

struct ShapeCase
{
    const char* text;
    const char* expected;
};

} // namespace

TEST(MExpressionParseTest, EmptyTextIsZeroInSimplestForm)
{
    MExpression e("");
    EXPECT_EQ(e.kind, MExpression::kindTerm);
    EXPECT_TRUE(e.term.isConstant(0));
    EXPECT_EQ(e.simplifyState, MExpression::stateSimplest);
}

TEST(MExpressionParseTest, ParsedTreeHasDefaultStylesAndMaySimplify)
{
    MExpression e("2x+1");
    EXPECT_EQ(e.simplifyState, MExpression::stateMaySimplify);
    EXPECT_EQ(e.divisionStyle, 101);
    EXPECT_EQ(e.multiplicationSign, 201);
    EXPECT_EQ(e.negativeStyle, 302);
    EXPECT_EQ(e.imaginaryStyle, 402);
    EXPECT_EQ(e.angleUnit, 90);
    EXPECT_EQ(e.layoutValid, 0);
}

TEST(MExpressionParseTest, OperatorsSplitWithTheirPrecedence)
{
    const ShapeCase cases[] = {
        {"a-b", "+(a,-b)"},
        {"a - (b + c)", "+(a,*(-1,+(b,c)))"},
        {"2x^2", "*(2,^(x,2))"},
        {"x^2y", "^(x,2y)"},
        {"3x^2y", "*(3,^(x,2y))"},
        {"y+10^x", "+(y,^(10,x))"},
        {"2(x+1)(x-1)", "*(2,+(x,1),+(x,-1))"},
        {"(x+1)x", "*(+(x,1),x)"},
        {"a/b*c", "*(/(a,b),c)"},
        {"a*b/c", "*(a,/(b,c))"},
        {"a/b/c", "/(/(a,b),c)"},
        {"a^b^c", "^(a,^(b,c))"},
        {"-x^2", "*(-1,^(x,2))"},
        {"-2^2", "*(-1,^(2,2))"},
        {"(-2)^2", "^(-2,2)"},
        {"x^-2", "^(x,-2)"},
        {"x^-(x+1)", "^(x,*(-1,+(x,1)))"},
        {"a+b+c+d", "+(a,b,c,d)"},
        {"a+(b+c)", "+(a,b,c)"},
        {"((x))", "x"},
        {"(+x)", "x"},
        {"--x", "x"},
        {"x--y", "+(x,y)"},
        {"2 x + 1", "+(2x,1)"},
        {"3.5x", "3.5x"},
    };
    for (const ShapeCase& c : cases)
        EXPECT_EQ(parsed(c.text), c.expected) << c.text;
}

TEST(MExpressionParseTest, FunctionCallsMakeTheirKinds)
{
    const ShapeCase cases[] = {
        {"abs(x)", "k15(x)"},
        {"root(3,x)", "k16(3,x)"},
        {"log(2,x)", "k17(2,x)"},
        {"ln(x)", "k17(e,x)"},
        {"sqrt(x)", "k16(2,x)"},
        {"sin(x)", "k20(x)"},
        {"SIN(x)", "k20(x)"},
        {"cot(x)", "k25(x)"},
        {"asin(x)", "k26(x)"},
        {"arcsin(x)", "k26(x)"},
        {"arccot(x)", "k36(x)"},
        {"asec(x)", "k34(x)"},
        {"compose(f,g,h)", "k30(f,g,h)"},
        {"lagrange(1,f)", "k32(1,f)"},
        {"leibniz(2,f,x)", "k33(2,f,x)"},
        {"int(x)", "k38(x)"},
        {"floor(x)", "k38(x)"},
        {"factorial(n)", "k39(n)"},
        {"perm(5,3)", "k40(5,3)"},
        {"comb(5,2)", "k41(5,2)"},
        {"norm(v)", "k45(v)"},
        {"magnitude(v)", "k45(v)"},
        {"3sin(x)", "*(3,k20(x))"},
        {"x*sin(x)", "*(x,k20(x))"},
        {"-sin(x)", "*(-1,k20(x))"},
        {"sin(x)cos(x)", "*(k20(x),k21(x))"},
        {"lim(x,0,sin(x)/x)", "k29(x,0,/(k20(x),x))"},
        {"lim(x,0,1/x,-1)", "k29(x,0,/(1,x),-1)"},
        {"lim(as [ x ] approaches [ 0 ] from the right of [ 1/x ])", "k29(x,0,/(1,x),1)"},
        {"lim(as [ x ] approaches [ 0 ] from the left of [ sin(x) / x ])", "k29(x,0,/(k20(x),x),-1)"},
        {"lim(as [ t ] approaches [ 2 ] of [ t^2 ])", "k29(t,2,^(t,2))"},
    };
    for (const ShapeCase& c : cases)
        EXPECT_EQ(parsed(c.text), c.expected) << c.text;
}

TEST(MExpressionParseTest, CallsWithWrongArgumentsAreInvalid)
{
    for (const char* text :
         {"sin()", "root(2)", "root(1,2,3)", "abs(x,y)", "log(,x)", "comb(5,)", "compose(f)", "sin(x,)",
          "ln()", "sqrt()", "xsin(x)", "lim(x)", "lim(as [x] of [x])", "sin(a),(b)", "root(a),(b)"}) {
        EXPECT_EQ(parsed(text), "#") << text;
    }
    // An invalid argument makes the call invalid, not only the argument.
    EXPECT_EQ(parsed("2+sin(x,)"), "+(2,#)");
}

TEST(MExpressionParseTest, EvaluationIntegralAndVectorPayloads)
{
    MExpression at("eval(x^2,3)");
    ASSERT_EQ(at.kind, MExpression::kindEvaluationBar);
    ASSERT_TRUE(at.evaluation());
    EXPECT_EQ(at.evaluation()->mode, 1);
    EXPECT_EQ(at.childCount(), 0);
    EXPECT_EQ(shape(*at.evaluation()->expression), "^(x,2)");

    MExpression fromTo("eval(x^2,1,3)");
    ASSERT_TRUE(fromTo.evaluation());
    EXPECT_EQ(fromTo.evaluation()->mode, 2);

    EXPECT_EQ(parsed("eval(x)"), "#");

    MExpression bounded("integral(x^2,x,0,1)");
    ASSERT_EQ(bounded.kind, MExpression::kindIntegral);
    ASSERT_TRUE(bounded.integral());
    EXPECT_TRUE(bounded.integral()->lowerBound && bounded.integral()->upperBound);

    MExpression plain("integral(x^2,x)");
    ASSERT_TRUE(plain.integral());
    EXPECT_EQ(shape(*plain.integral()->integrand), "^(x,2)");
    EXPECT_EQ(shape(*plain.integral()->variable), "x");
    EXPECT_FALSE(plain.integral()->lowerBound);
    EXPECT_EQ(plain.childCount(), 0);

    MExpression alone("integral(x)");
    ASSERT_TRUE(alone.integral());
    EXPECT_FALSE(alone.integral()->variable);

    MExpression flat("vector(1,2)");
    ASSERT_EQ(flat.kind, MExpression::kindVector2D);
    ASSERT_TRUE(flat.vector2D());
    EXPECT_EQ(flat.vector2D()->componentCount(), 2);

    MExpression space("vector(1,x,3)");
    ASSERT_EQ(space.kind, MExpression::kindVector3D);
    ASSERT_TRUE(space.vector3D());
    EXPECT_EQ(space.vector3D()->componentCount(), 3);
}

TEST(MExpressionParseTest, UnknownSquareBracketTextIsKindEight)
{
    MExpression e("[hello]");
    EXPECT_EQ(e.kind, MExpression::kindUnparsedBracket);
    EXPECT_EQ(e.childCount(), 0);
    EXPECT_FALSE(e.matrix() || e.summation() || e.evaluation() || e.integral());
}

TEST(MExpressionParseTest, ParseIntoRewritesTheTextItSplits)
{
    MExpression node;
    CString text("-(x+1)");
    EXPECT_TRUE(node.parseInto(text));
    EXPECT_EQ(text, "-1*(x+1)");
    EXPECT_EQ(shape(node), "*(-1,+(x,1))");

    MExpression call;
    EXPECT_TRUE(call.parseArguments(MExpression::kindPermutations, CString("perm(5,3)"), 2, 2));
    EXPECT_EQ(shape(call), "k40(5,3)");
    EXPECT_FALSE(call.parseArguments(MExpression::kindPermutations, CString("perm(5,3,1)"), 2, 2));
    EXPECT_EQ(call.kind, MExpression::kindInvalid);
    EXPECT_EQ(call.childCount(), 0);
}

TEST(MExpressionParsePrepass, MakesImplicitOperatorsExplicit)
{
    const ShapeCase cases[] = {
        {"3x^2", "3*(x)^2"},
        {"y+10^x", "y+(10)^x"},
        {"y+2.5^x", "y+(2.5)^x"},
        {"x^2", "x^2"},
        {"2^x", "2^x"},
        {"a - b", "a+-b"},
        {"x^-2", "x^-2"},
        {"(-x)", "(-x)"},
        {"2(x+1)", "2*(x+1)"},
        {"x(x+1)", "x*(x+1)"},
        {"(x+1)(x-1)", "(x+1)*(x+-1)"},
        {"(x+1)x", "(x+1)*x"},
        {"sin(x)", "sin(x)"},
        {"3sin(x)", "3*sin(x)"},
        {"2 arcsin(x)", "2*arcsin(x)"},
        {"xsin(x)", "xsin(x)"},
        {"+x", "x"},
        {"x*+y", "x*y"},
        {"x+++y", "x+y"},
        {"---x", "-x"},
        {"[ a b ] c d", "[ a b ]cd"},
        {"x_\"a b\" + 1", "x_\"a b\"+1"},
    };
    for (const ShapeCase& c : cases) {
        CString text(c.text);
        MExpression::preprocessText(text);
        EXPECT_EQ(std::string(text.constData()), c.expected) << c.text;
    }
}

TEST(MExpressionParsePrepass, GrowsBeyondAnyFixedRoom)
{
    // Every "2(x)" gains a sign, and every "-" a plus: hundreds of insertions.
    std::string input;
    for (int i = 0; i < 200; ++i)
        input += "2(x)-";
    input += "1";
    CString text(input.c_str());
    MExpression::preprocessText(text);
    EXPECT_EQ(text.getLength(), static_cast<int>(input.size()) + 400);
    MExpression e(input.c_str());
    ASSERT_EQ(e.kind, MExpression::kindSum);
    EXPECT_EQ(e.childCount(), 201);
}

TEST(MExpressionParsePrepass, FunctionNameTests)
{
    EXPECT_TRUE(isFunctionName("SIN"));
    EXPECT_TRUE(isFunctionName("magnitude"));
    EXPECT_FALSE(isFunctionName("sine"));
    EXPECT_FALSE(isFunctionName("sin("));
    EXPECT_FALSE(isFunctionName(""));
    EXPECT_TRUE(isKnownFunctionName("sin(x)"));
    EXPECT_TRUE(isKnownFunctionName("ArcTan(x)"));
    EXPECT_FALSE(isKnownFunctionName("sinh(x)"));
    EXPECT_FALSE(isKnownFunctionName("sin x"));
    EXPECT_FALSE(isKnownFunctionName("sin"));
    EXPECT_FALSE(isKnownFunctionName(nullptr));
}

// Math text comes from users and files: nothing here may crash, hang or give a
// tree that hides the fault.
TEST(MExpressionParseBadInput, MalformedTextIsInvalidSomewhere)
{
    for (const char* text :
         {"2x)", ")(",     "(x",   "[x",      "x]",    "x+",   "*x",     "x*",       "/x",   "x/",
          "^2",  "x^",     "+",    "*",       "()",    "(())", "[]",     "x!",       "x{1}", "2x#",
          "\"",  "x_\"ab", "x_[n", "root(,)", "sin(x", "x,y",  "1..2.3", "abs(abs()"}) {
        MExpression e(text);
        EXPECT_TRUE(containsInvalid(e) || e.kind == MExpression::kindUnparsedBracket) << text;
    }
    // Refused by the character and bracket check: the root itself is invalid.
    for (const char* text : {"2x)", ")(", "(x", "x!", "x{1}", "2x#"}) {
        MExpression e(text);
        EXPECT_EQ(e.kind, MExpression::kindInvalid) << text;
        EXPECT_EQ(e.childCount(), 0) << text;
    }
}

TEST(MExpressionParseBadInput, MissingOperandIsInvalidNotZero)
{
    EXPECT_EQ(parsed("x+"), "+(x,#)");
    EXPECT_EQ(parsed("x*"), "*(x,#)");
    EXPECT_EQ(parsed("/x"), "/(#,x)");
    EXPECT_EQ(parsed("x^"), "^(x,#)");
}

TEST(MExpressionParseBadInput, DeepNestingIsRefusedQuickly)
{
    const int deep = 10000;
    const std::string cases[] = {
        repeat("(", deep) + "x" + repeat(")", deep),
        repeat("-(", deep) + "x" + repeat(")", deep),
        repeat("abs(", deep) + "x" + repeat(")", deep),
        repeat("(x+", deep) + "x" + repeat(")", deep),
        repeat("sqrt(", deep) + "x" + repeat(")", deep),
        repeat("integral(", deep) + "x" + repeat(")", deep),
        repeat("vector(", deep) + "x" + repeat(")", deep),
        repeat("lim(", deep) + "x" + repeat(")", deep),
        repeat("[", deep) + "x" + repeat("]", deep),
        repeat("x_[", deep) + "1" + repeat("]", deep),
        "x" + repeat("^x", deep),
        "1" + repeat("/1", deep),
        "-" + repeat("x^-", deep) + "x",
    };
    for (const std::string& text : cases) {
        MExpression e;
        EXPECT_LT(millisecondsToParse(text, e), 250.0 * kTimeSlack) << text.substr(0, 20);
        EXPECT_EQ(e.kind, MExpression::kindInvalid) << text.substr(0, 20);
    }
}

TEST(MExpressionParseBadInput, ModerateNestingStillReads)
{
    EXPECT_EQ(parsed((repeat("(", 150) + "x" + repeat(")", 150)).c_str()), "x");
    MExpression absolute((repeat("abs(", 60) + "x" + repeat(")", 60)).c_str());
    EXPECT_FALSE(containsInvalid(absolute));
    MExpression negated((repeat("-(", 60) + "x" + repeat(")", 60)).c_str());
    EXPECT_FALSE(containsInvalid(negated));
    MExpression powers(("x" + repeat("^x", 60)).c_str());
    EXPECT_FALSE(containsInvalid(powers));
}

TEST(MExpressionParseBadInput, LongTextIsFast)
{
    // 100 000 characters each.
    const std::string sum = "x" + repeat("+x", 49999);
    MExpression e;
    EXPECT_LT(millisecondsToParse(sum, e), 900.0 * kTimeSlack);
    ASSERT_EQ(e.kind, MExpression::kindSum);
    EXPECT_EQ(e.childCount(), 50000);

    const std::string difference = "x" + repeat("-x", 49999);
    EXPECT_LT(millisecondsToParse(difference, e), 900.0 * kTimeSlack);
    EXPECT_EQ(e.childCount(), 50000);

    const std::string product = "2" + repeat("(x+1)", 20000);
    EXPECT_LT(millisecondsToParse(product, e), 900.0 * kTimeSlack);
    ASSERT_EQ(e.kind, MExpression::kindProduct);
    EXPECT_EQ(e.childCount(), 20001);

    const std::string letters = repeat("x", 100000);
    EXPECT_LT(millisecondsToParse(letters, e), 900.0 * kTimeSlack);
    EXPECT_TRUE(containsInvalid(e));

    const std::string spaces = "x" + repeat(" ", 100000) + "+1";
    EXPECT_LT(millisecondsToParse(spaces, e), 900.0 * kTimeSlack);
    EXPECT_EQ(shape(e), "+(x,1)");

    // Long text at the deepest nesting that is still read.
    const std::string nested = repeat("-(", 190) + "x" + repeat("+x", 49000) + repeat(")", 190);
    EXPECT_LT(millisecondsToParse(nested, e), 900.0 * kTimeSlack);
    EXPECT_FALSE(containsInvalid(e));

    const std::string negatives = repeat("-x", 50000);
    EXPECT_LT(millisecondsToParse(negatives, e), 900.0 * kTimeSlack);
    EXPECT_EQ(e.childCount(), 50000);
}

TEST(MExpressionParseBadInput, ReaderRecoversAfterRefusedText)
{
    // The nesting guard is per outermost text: a refused text leaves no trace.
    MExpression refused((repeat("abs(", 1000) + "x" + repeat(")", 1000)).c_str());
    EXPECT_EQ(refused.kind, MExpression::kindInvalid);
    EXPECT_EQ(parsed("abs(x)+1"), "+(k15(x),1)");
}

TEST(MExpressionParseLists, ExpressionList)
{
    int count = -1;
    CString error;
    std::unique_ptr<MExpression[]> items = parseExpressionList("f(1, x+1, 1/2)", count, error, 102);
    ASSERT_TRUE(items);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(shape(items[0]), "1");
    EXPECT_EQ(shape(items[1]), "+(x,1)");
    EXPECT_EQ(shape(items[2]), "/(1,2)");
    EXPECT_EQ(items[2].divisionStyle, 102);
    EXPECT_TRUE(error.isEmpty());
}

TEST(MExpressionParseLists, BadListsGiveNoArrayAndAMessage)
{
    const struct
    {
        const char* text;
        const char* error;
    } cases[] = {
        {"f()", "Function parameter required"},     {"f(1,,2)", "Function parameter required"},
        {"no call", "Function parameter required"}, {"f(1, sin(), 2)", "Invalid expression ' sin()'"},
        {"f(1, 2x))", "Invalid expression ' 2x)'"},
    };
    for (const auto& c : cases) {
        int count = -1;
        CString error;
        EXPECT_FALSE(parseExpressionList(c.text, count, error, 101)) << c.text;
        EXPECT_EQ(count, 0) << c.text;
        EXPECT_EQ(std::string(error.constData()), c.error) << c.text;
    }
}

TEST(MExpressionParseLists, NumberList)
{
    int count = 0;
    CString error;
    std::unique_ptr<double[]> values = parseNumberList("f(1, 2.5, 1/4, -3)", count, error, 101);
    ASSERT_TRUE(values);
    ASSERT_EQ(count, 4);
    EXPECT_DOUBLE_EQ(values[0], 1.0);
    EXPECT_DOUBLE_EQ(values[1], 2.5);
    EXPECT_DOUBLE_EQ(values[2], 0.25);
    EXPECT_DOUBLE_EQ(values[3], -3.0);

    EXPECT_FALSE(parseNumberList("f(1, x-1)", count, error, 101));
    EXPECT_EQ(std::string(error.constData()), "Could not approximate x - 1");
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(parseNumberList("f(1/0)", count, error, 101));
    EXPECT_EQ(std::string(error.constData()), "Could not approximate 1 / 0");
    EXPECT_FALSE(parseNumberList("f(,)", count, error, 101));
    EXPECT_EQ(std::string(error.constData()), "Function parameter required");
}

TEST(MExpressionParseTest, SquareBracketPayloads)
{
    MExpression matrix("[[1,2],[3,4]]");
    ASSERT_EQ(matrix.kind, MExpression::kindMatrix);
    ASSERT_TRUE(matrix.matrix());
    EXPECT_EQ(matrix.matrix()->rowCount(), 2);
    EXPECT_EQ(matrix.matrix()->columnCount(), 2);
    EXPECT_EQ(matrix.matrix()->determinantFlag, 0);

    MExpression determinant("det([[1,2],[3,4]])");
    ASSERT_EQ(determinant.kind, MExpression::kindMatrix);
    ASSERT_TRUE(determinant.matrix());
    EXPECT_EQ(determinant.matrix()->determinantFlag, 1);
    EXPECT_TRUE(determinant.matrix()->isValid());

    // A determinant of no matrix keeps its kind; the matrix is invalid.
    MExpression broken("det([1,2,3])");
    ASSERT_EQ(broken.kind, MExpression::kindMatrix);
    EXPECT_FALSE(broken.matrix() && broken.matrix()->isValid());

    MExpression sum("[sum from [i=1] to [n] of [i^2]]");
    ASSERT_EQ(sum.kind, MExpression::kindSummation);
    ASSERT_TRUE(sum.summation());
    EXPECT_TRUE(sum.summation()->isComplete());

    MExpression product("2*[[1],[x]]");
    ASSERT_EQ(product.kind, MExpression::kindProduct);
    EXPECT_EQ(product.child(1)->kind, MExpression::kindMatrix);

    MExpression named("vector(AB)");
    ASSERT_EQ(named.kind, MExpression::kindVectorVariable);
    ASSERT_TRUE(named.vectorVariable());
    MExpression letter("vector(v)");
    EXPECT_EQ(letter.kind, MExpression::kindVectorVariable);
}

TEST(MExpressionParseBadInput, NestedPayloadTextsAreBounded)
{
    // Square-bracket texts inside square-bracket texts, each read by every
    // payload class in turn, must not multiply the work.
    const std::string cases[] = {
        repeat("[[", 60) + "1" + repeat("]]", 60),
        repeat("[sum from [i=1] to [n] of [", 40) + "i" + repeat("]]", 40),
        repeat("det([[", 40) + "1" + repeat("]])", 40),
        repeat("eval(", 60) + "x" + repeat(",1)", 60),
        repeat("integral(", 60) + "x" + repeat(",x)", 60),
        repeat("vector(", 60) + "x" + repeat(",1)", 60),
        repeat("x_[", 60) + "1" + repeat("]", 60),
        repeat("lim(as [x] approaches [0] of [", 60) + "x" + repeat("])", 60),
    };
    std::string retried = "1";
    for (int k = 0; k < 40; ++k)
        retried = "vector(x_[" + retried + "],y,sin())";
    for (const std::string& text : cases) {
        MExpression e;
        EXPECT_LT(millisecondsToParse(text, e), 500.0 * kTimeSlack) << text.substr(0, 30);
    }
    MExpression e;
    EXPECT_LT(millisecondsToParse(retried, e), 500.0 * kTimeSlack);
}
