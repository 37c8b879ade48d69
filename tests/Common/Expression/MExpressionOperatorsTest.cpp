#include <initializer_list>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionBuilders.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionFactorList.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MEvaluation.h"

namespace {

using E = MExpression;

E leaf(int c, char letter = 0, int exponent = 1)
{
    if (letter == 0)
        return E(c);
    return E(MTerm(MNumber(c, false), MVariableFactor(letter, exponent)));
}

E node(int kind, std::initializer_list<E> children)
{
    E n(kind, nullptr, nullptr);
    for (const E& c : children)
        n.childNodes.append(new E(c));
    return n;
}

E sum(std::initializer_list<E> children)
{
    return node(E::kindSum, children);
}

E product(std::initializer_list<E> children)
{
    return node(E::kindProduct, children);
}

void expectTree(const E& actual, const E& expected)
{
    EXPECT_TRUE(actual.isIdentical(expected))
        << actual.toPlainText().constData() << " instead of " << expected.toPlainText().constData();
}

void expectFresh(const E& e)
{
    EXPECT_EQ(e.simplifyState, E::stateMaySimplify);
    EXPECT_EQ(e.layoutValid, 0);
}

E invalidNode()
{
    E n;
    n.kind = E::kindInvalid;
    return n;
}

} // namespace

TEST(MExpressionEquality, MathematicalEquality)
{
    struct Case
    {
        const char* a;
        const char* b;
        bool equal;
    };
    const Case cases[] = {
        {"sin(x)", "sin(x)", true},
        {"sin(x)", "cos(x)", false},
        {"log(2,x)", "log(x,2)", false},
        // Constant powers compare by value, whatever their shape.
        {"2^3", "8^1", true},
        {"2^3", "3^2", false},
        {"comb(5,2)", "comb(6,2)", false},
        {"lim(x,0,1/x,-1)", "lim(x,0,1/x,1)", false},
        {"lim(x,0,1/x,-1)", "lim(x,0,1/x,-1)", true},
        {"lim(x,0,1/x)", "lim(x,0,1/x,0)", false},
        {"lim(x,0,1/x,0)", "lim(x,0,1/x,2)", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(E(c.a) == E(c.b), c.equal) << c.a << " vs " << c.b;
        EXPECT_EQ(E(c.b) == E(c.a), c.equal) << c.b << " vs " << c.a;
        EXPECT_EQ(E(c.a) != E(c.b), !c.equal) << c.a << " vs " << c.b;
    }
}

TEST(MExpressionEquality, SimplifiedAndInvalidOperands)
{
    // Term leaves compare by their normal forms: 3i^2 is -3.
    EXPECT_TRUE(E(MTerm(MNumber(3, false), MVariableFactor('i', 2))) == leaf(-3));
    E simplest("x+1");
    simplest.setSimplifyState(E::stateSimplest, false);
    EXPECT_TRUE(simplest == E("1+x"));
    EXPECT_TRUE(E("1+x") == simplest);
    EXPECT_FALSE(invalidNode() == invalidNode());
    EXPECT_FALSE(E("x") == invalidNode());
    // Sums with repeated terms pair each child once.
    EXPECT_FALSE(E("x+x+y") == E("x+y+y"));
}

// Equal after the simplifier brings both sides to one form.
TEST(MExpressionEquality, ComparesSimplifiedForms)
{
    EXPECT_TRUE(E("(x+1)^2") == E("x^2+2x+1"));
    EXPECT_TRUE(E("comb(5,2)") == E("comb(5,3)"));
}

TEST(MExpressionArithmetic, BinaryOperatorsBuildUnsimplifiedNodes)
{
    const E x = leaf(1, 'x');
    const E three = leaf(3);
    struct Case
    {
        E result;
        E expected;
    };
    const Case cases[] = {
        {x + three, sum({x, three})},
        {x * three, product({x, three})},
        {x / three, node(E::kindQuotient, {x, three})},
        {x ^ three, node(E::kindPower, {x, three})},
        {x - three, sum({x, product({leaf(-1), three})})},
        {x.negated(), product({leaf(-1), x})},
    };
    for (const Case& c : cases) {
        expectTree(c.result, c.expected);
        expectFresh(c.result);
        EXPECT_EQ(c.result.multiplicationSign, E::styleDot);
    }
}

TEST(MExpressionArithmetic, InPlaceOperators)
{
    E s = E("x+1");
    s.multiplicationSign = E::styleTimes;
    s *= leaf(3);
    expectTree(s, product({E("x+1"), leaf(3)}));
    EXPECT_EQ(s.multiplicationSign, E::styleTimes);
    expectFresh(s);

    E p = product({leaf(2), leaf(1, 'x')});
    p *= leaf(3);
    expectTree(p, product({leaf(2), leaf(1, 'x'), leaf(3)}));

    // The operand may be the node itself.
    E self = leaf(1, 'y');
    self *= self;
    expectTree(self, product({leaf(1, 'y'), leaf(1, 'y')}));
    E twice = E("x+1");
    twice += twice;
    expectTree(twice, sum({E("x+1"), E("x+1")}));

    // The other in-place operators take the defaults of the new node.
    E d = leaf(1, 'x');
    d.multiplicationSign = E::styleTimes;
    d -= leaf(2);
    expectTree(d, sum({leaf(1, 'x'), product({leaf(-1), leaf(2)})}));
    EXPECT_EQ(d.multiplicationSign, E::styleDot);
    E q = leaf(1, 'x');
    q /= leaf(2);
    expectTree(q, node(E::kindQuotient, {leaf(1, 'x'), leaf(2)}));
    E w = leaf(1, 'x');
    w ^= leaf(2);
    expectTree(w, node(E::kindPower, {leaf(1, 'x'), leaf(2)}));
}

TEST(MExpressionBuilders, FunctionNodes)
{
    const E x = leaf(1, 'x');
    E out;
    const struct
    {
        int type;
        int kind;
    } trig[] = {{0, E::kindSine},      {1, E::kindCosine},    {2, E::kindTangent}, {3, E::kindCosecant},
                {4, E::kindSecant},    {5, E::kindCotangent}, {20, E::kindSine},   {23, E::kindSecant},
                {24, E::kindCosecant}, {25, E::kindCotangent}};
    for (const auto& t : trig) {
        makeTrig(out, t.type, x);
        EXPECT_EQ(out.kind, t.kind) << t.type;
        expectTree(out, node(t.kind, {x}));
        expectFresh(out);
    }
    for (int type : {-1, 6, 19, 26}) {
        makeTrig(out, type, x);
        expectTree(out, leaf(0));
    }

    expectTree(makeSquareRoot(out, x), node(E::kindRoot, {leaf(2), x}));
    expectTree(makeNaturalLog(out, x), node(E::kindLogarithm, {E("e"), x}));
    expectTree(makeCombinations(out, leaf(5), leaf(2)), E("comb(5,2)"));
    expectTree(makeBinaryNode(out, E::kindPower, x, leaf(2)), E("x^2"));

    // The argument may be the result node.
    E arg = E("x+1");
    makeSin(arg, arg);
    expectTree(arg, E("sin(x+1)"));
}

TEST(MExpressionBuilders, LimitSidesAndEvaluationBar)
{
    const E x = leaf(1, 'x');
    const E f = E("1/x");
    E out;
    EXPECT_EQ(makeLimit(out, x, leaf(0), f, 0).childCount(), 3);
    EXPECT_EQ(makeLimit(out, x, leaf(0), f, 2).childCount(), 3);
    makeLimit(out, x, leaf(0), f, -1);
    ASSERT_EQ(out.childCount(), 4);
    EXPECT_TRUE(isConstantValue(*out.child(3), -1));
    makeLimit(out, x, leaf(0), f, 1);
    ASSERT_EQ(out.childCount(), 4);
    EXPECT_TRUE(isConstantValue(*out.child(3), 1));

    makeEvaluationBar(out, E("x^2"), leaf(3));
    EXPECT_EQ(out.kind, E::kindEvaluationBar);
    EXPECT_EQ(out.childCount(), 0);
    ASSERT_TRUE(out.evaluation());
    EXPECT_EQ(out.evaluation()->mode, 1);
    expectFresh(out);
}

TEST(MExpressionBuilders, FoldingDropsNeutralOperands)
{
    const E x = leaf(1, 'x');
    const E zero = leaf(0);
    const E one = leaf(1);
    const E xMinusX = E("x-x");
    E out;
    expectTree(productFolding(out, zero, x), zero);
    expectTree(productFolding(out, x, zero), zero);
    expectTree(productFolding(out, one, one), one);
    expectTree(productFolding(out, one, x), x);
    expectTree(productFolding(out, x, one), x);
    // Two variable operands always make a product.
    expectTree(productFolding(out, x, xMinusX), product({x, xMinusX}));
    expectTree(productFolding(out, leaf(2), leaf(3)), product({leaf(2), leaf(3)}));

    expectTree(sumFolding(out, zero, zero), zero);
    expectTree(sumFolding(out, zero, x), x);
    expectTree(sumFolding(out, x, zero), x);
    expectTree(sumFolding(out, x, one), sum({x, one}));

    expectTree(differenceFolding(out, zero, zero), zero);
    expectTree(differenceFolding(out, zero, x), product({leaf(-1), x}));
    expectTree(differenceFolding(out, x, zero), x);
    expectTree(differenceFolding(out, x, one), sum({x, product({leaf(-1), one})}));

    expectTree(quotientFolding(out, x, one), x);
    expectTree(quotientFolding(out, zero, x), node(E::kindQuotient, {zero, x}));
    expectTree(powerFolding(out, x, one), x);
    expectTree(powerFolding(out, x, zero), node(E::kindPower, {x, zero}));

    // The result may be written over an operand.
    E a = E("x+1");
    productFolding(a, a, a);
    expectTree(a, product({E("x+1"), E("x+1")}));
}

TEST(MExpressionDivision, RefusesAndLeavesOutputs)
{
    E q = leaf(7);
    E r = leaf(8);
    EXPECT_FALSE(dividePolynomials(leaf(1, 'x'), leaf(1, 'x', 2), q, r));
    EXPECT_FALSE(dividePolynomials(E("sin(x)"), leaf(1, 'x'), q, r));
    EXPECT_FALSE(dividePolynomials(leaf(1, 'x', 2), E("1/x"), q, r));
    EXPECT_FALSE(dividePolynomials(leaf(3), leaf(0), q, r));
    expectTree(q, leaf(7));
    expectTree(r, leaf(8));
}

TEST(MExpressionDivision, ConstantDenominatorEnds)
{
    E q;
    E r;
    ASSERT_TRUE(dividePolynomials(E("4x+6"), leaf(2), q, r));
    expectTree(q, sum({leaf(2, 'x'), leaf(3)}));
    expectTree(r, leaf(0));

    ASSERT_TRUE(dividePolynomials(leaf(3, 'x', 2), leaf(4), q, r));
    expectTree(q, E(MTerm(MNumber(3, 4, false, false), MVariableFactor('x', 2))));
    expectTree(r, leaf(0));
}

// The simplifier collects the remainder's terms after each step.
TEST(MExpressionDivision, LongDivision)
{
    E q;
    E r;
    ASSERT_TRUE(dividePolynomials(E("x^2-1"), E("x-1"), q, r));
    EXPECT_TRUE(q == E("x+1"));
    EXPECT_TRUE(r == leaf(0));
    ASSERT_TRUE(dividePolynomials(E("x^3+2x+5"), E("x+1"), q, r));
    EXPECT_TRUE(q == E("x^2-x+3"));
    EXPECT_TRUE(r == leaf(2));
}
