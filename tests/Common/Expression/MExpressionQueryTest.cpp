#include <functional>
#include <initializer_list>
#include <memory>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MVariableSymbols.h"
#include "Common/Expression/MEvaluation.h"
#include "Common/Expression/MExpVector.h"
#include "Common/Expression/MIntegral.h"
#include "Common/Expression/MMatrix.h"
#include "Common/Expression/MSummation.h"
#include "NotationSetting.h"

namespace {

using E = MExpression;
using Query = std::function<bool(const MExpression&)>;

struct QueryCase
{
    const char* text;
    bool expected;
};

void expectQuery(const char* name, const Query& query, std::initializer_list<QueryCase> cases)
{
    for (const QueryCase& c : cases)
        EXPECT_EQ(query(MExpression(c.text)), c.expected) << name << " of " << c.text;
}

// c · letter^exponent as one term leaf; no letter gives the number c.
MExpression leaf(int c, char letter = 0, int exponent = 1)
{
    if (letter == 0)
        return MExpression(c);
    return MExpression(MTerm(MNumber(c, false), MVariableFactor(letter, exponent)));
}

MExpression node(int kind, std::initializer_list<MExpression> children = {})
{
    MExpression n(kind, nullptr, nullptr);
    for (const MExpression& c : children)
        n.childNodes.append(new MExpression(c));
    return n;
}

MExpression invalidNode()
{
    MExpression n;
    n.kind = E::kindInvalid;
    return n;
}

MExpression integralNode()
{
    MExpression n(E::kindIntegral, nullptr, nullptr);
    n.setPayload(
        std::make_unique<MIntegral>(MExpression("x"), MExpression("x"), MExpression(0), MExpression(1)));
    return n;
}

MExpression matrixNode(std::initializer_list<int> entries)
{
    MMatrix m(2, 2);
    int i = 0;
    for (int v : entries) {
        m.setCell(i / 2, i % 2, MExpression(v));
        ++i;
    }
    return MExpression(m);
}

// The two notation fields for one test.
class NotationPreferences
{
public:
    NotationPreferences(int greatInt, int combinatorics)
    {
        m_setting.set(&MNotation::greatIntStyle, greatInt);
        m_setting.set(&MNotation::combinatoricsStyle, combinatorics);
    }

private:
    NotationSetting m_setting;
};

} // namespace

TEST(MExpressionQuery, ContainmentOfKinds)
{
    expectQuery("containsTrig", [](const E& e) { return containsTrig(e); },
                {{"arcsin(x)", false}, {"2csc(x)", true}, {"x+cot(x)", true}, {"sqrt(x)", false}});
    expectQuery("containsRoot", [](const E& e) { return containsRoot(e); },
                {{"1+sqrt(2)", true}, {"x^(1/2)", false}});
    expectQuery(
        "containsFunction", [](const E& e) { return containsFunction(e); },
        {{"abs(x)", true}, {"vector(1,2)", true}, {"2^floor(x)", true}, {"x^2+1", false}, {"3/x", false}});
    expectQuery("containsVariableExponent", [](const E& e) { return containsVariableExponent(e); },
                {{"2^x", true},
                 {"sin(2^(x+1))", true},
                 {"x^2", false},
                 {"e^pi", false},
                 {"x", false},
                 // The first power met answers for its whole subtree; its base is not searched.
                 {"(2^x)^3", false}});

    const E logs("log(2,8)+log(2,x)");
    EXPECT_TRUE(containsKindWithVariable(logs, E::kindLogarithm, true));
    EXPECT_FALSE(containsKindWithVariable(E("log(2,8)+x"), E::kindLogarithm, true));
    EXPECT_TRUE(containsKindWithVariable(E("log(2,8)+x"), E::kindLogarithm, false));
    EXPECT_FALSE(containsKindWithVariable(E("log(2,pi)"), E::kindLogarithm, true));

    EXPECT_TRUE(containsBigOperator(E(MSummation())));
    EXPECT_TRUE(containsBigOperator(
        node(E::kindSum, {leaf(1), node(E::kindLimit, {leaf(1), leaf(1, 'x'), leaf(0)})})));
    EXPECT_TRUE(containsBigOperator(E('a', integralNode(), 1))) << "a subscript holding an integral";
    EXPECT_FALSE(containsBigOperator(E("x_1+sin(x)")));
}

TEST(MExpressionQuery, VariablesAndImaginaryUnits)
{
    expectQuery("containsVariable", [](const E& e) { return containsVariable(e, false); },
                {{"2+3", false}, {"3i", false}, {"1+sin(x)", true}, {"pi", true}});
    EXPECT_TRUE(containsVariable(E("3i"), true));
    expectQuery("containsImaginary", [](const E& e) { return containsImaginary(e); },
                {{"2+3i", true}, {"sqrt(x)", false}});
    // i² folds to -1.
    EXPECT_FALSE(containsImaginary(leaf(1, 'i', 2)));
    EXPECT_TRUE(containsImaginary(leaf(1, 'i', 3)));

    const E tree("3x+y+e^2+pi");
    EXPECT_TRUE(containsLetter(tree, 'x'));
    EXPECT_FALSE(containsLetter(tree, 'z'));
    EXPECT_FALSE(containsLetter(tree, 'e'));
    EXPECT_FALSE(containsLetter(tree, symbolPi));
    EXPECT_FALSE(containsLetter(tree, 0));
    EXPECT_TRUE(containsLetterOf(E("x+y"), E("2y")));
    EXPECT_FALSE(containsLetterOf(E("x+y"), E("y+x")));
    EXPECT_FALSE(containsLetterOf(E("x+y"), E("pi")));

    EXPECT_TRUE(dependsOnLetter(E("3x+2"), 'x'));
    EXPECT_FALSE(dependsOnLetter(E("x_1+2"), 'x')) << "a subscripted x is another variable";
    EXPECT_EQ(countTermsWithPlainLetter(E("x+2x+x_1+y"), 'x'), 2);
}

TEST(MExpressionQuery, SubexpressionsAndChildren)
{
    const E tree("(x+1)^2+3");
    EXPECT_TRUE(containsSubexpression(tree, E("x+1")));
    EXPECT_TRUE(containsSubexpression(tree, E("1+x"))) << "sums match in any order";
    EXPECT_FALSE(containsSubexpression(tree, E("x+2")));
    EXPECT_FALSE(containsSubexpression(E("2+cos(x)"), E("sin(x)")));
    // A term leaf contains a term pattern whose variables divide its own.
    const E term = leaf(3, 'x', 2);
    EXPECT_TRUE(containsSubexpression(term, leaf(1, 'x')));
    EXPECT_FALSE(containsSubexpression(term, leaf(1, 'y')));

    EXPECT_TRUE(hasChildOfKind(E("3x^2"), E::kindPower));
    EXPECT_FALSE(hasChildOfKind(E("3+2x^2"), E::kindPower)) << "grandchildren do not count";

    expectQuery("isFunctionNode", [](const E& e) { return isFunctionNode(e); },
                {{"abs(x)", true},
                 {"norm(vector(1,2))", true},
                 {"factorial(3)", true},
                 {"vector(1,2)", false},
                 {"x+1", false},
                 {"x^2", false}});
    EXPECT_TRUE(isVectorNode(E("vector(1,2)")));
    EXPECT_TRUE(isVectorNode(E("vector(1,2,3)")));
    EXPECT_FALSE(isVectorNode(E("norm(vector(1,2))")));
}

TEST(MExpressionQuery, WellFormedTrees)
{
    EXPECT_TRUE(isWellFormed(E("x+sin(x)/2")));
    EXPECT_TRUE(isWellFormed(E("vector(3,4)")));
    EXPECT_TRUE(isWellFormed(matrixNode({1, 2, 3, 4})));
    EXPECT_TRUE(isWellFormed(integralNode()));
    EXPECT_FALSE(isWellFormed(invalidNode()));
    EXPECT_FALSE(isWellFormed(node(E::kindSum, {leaf(1), node(E::kindProduct, {invalidNode()})})));

    MMatrix badEntries(2, 2);
    badEntries.setCell(1, 1, invalidNode());
    EXPECT_FALSE(isWellFormed(E(badEntries)));
    EXPECT_FALSE(isWellFormed(E(MMatrix())));
    EXPECT_FALSE(isWellFormed(E(E::kindMatrix, nullptr, nullptr))) << "no payload";
}

TEST(MExpressionQuery, IntegerConstants)
{
    struct Case
    {
        MExpression e;
        bool hasIntegerValue;
        bool isIntegerConstant;
        int value;
    };
    const Case cases[] = {
        {E("5"), true, true, 5},
        {E("-3"), true, true, -3},
        // Terms are read in normal form: 4/2 is the integer 2.
        {E(MNumber(4, 2, false, false)), true, true, 2},
        {E("2.5"), false, false, 0},
        {E("3i"), false, false, 0},
        {E("2pi"), false, false, 0},
        {E("x"), false, false, 0},
        {E("2+3"), false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.e.toPlainText().toQString().toStdString());
        int value = 99;
        EXPECT_EQ(getIntegerValue(c.e, &value), c.hasIntegerValue);
        EXPECT_EQ(value, c.hasIntegerValue ? c.value : 99);
        value = 99;
        EXPECT_EQ(::isIntegerConstant(c.e, &value), c.isIntegerConstant);
        EXPECT_EQ(::isIntegerConstant(c.e), c.isIntegerConstant);
        EXPECT_EQ(value, c.isIntegerConstant ? c.value : 99) << "out is written only on success";
    }
    EXPECT_TRUE(isConstantValue(E("7"), 7));
    EXPECT_FALSE(isConstantValue(E("7"), 6));
    EXPECT_FALSE(isConstantValue(E("7x"), 7));
}

TEST(MExpressionQuery, ConstantsAndTheirSigns)
{
    struct Case
    {
        const char* text;
        bool decimal;
        bool negative;
        bool positive;
    } const cases[] = {
        {"5", false, false, true},    {"-2.5", true, true, false},  {"2pi", false, false, true},
        {"-1.5e", true, true, false}, {"0", false, false, false},   {"3i", false, false, false},
        {"x", false, false, false},   {"-2x", false, false, false}, {"1+2", false, false, false},
    };
    for (const auto& c : cases) {
        const E e(c.text);
        EXPECT_EQ(isDecimalConstant(e), c.decimal) << c.text;
        EXPECT_EQ(isNegativeConstant(e), c.negative) << c.text;
        EXPECT_EQ(isPositiveConstant(e), c.positive) << c.text;
    }
    EXPECT_TRUE(isVariableFreeTerm(E("2pi"), true, false));
    EXPECT_FALSE(isVariableFreeTerm(E("2pi"), false, false));
    EXPECT_TRUE(isVariableFreeTerm(E("3e"), false, true));
    EXPECT_FALSE(isVariableFreeTerm(E("3+4"), true, true));

    expectQuery("isRealConstant", [](const E& e) { return isRealConstant(e); },
                {{"2+sqrt(3)*pi", true}, {"e^2", true}, {"x+1", false}, {"2+3i", false}});
}

TEST(MExpressionQuery, NumericFractions)
{
    expectQuery("isNumericFraction", [](const E& e) { return isNumericFraction(e); },
                {{"3/4", true}, {"pi/2", true}, {"3i/4", true}, {"x/2", false}, {"3*4", false}});
    expectQuery("isRealNumericFraction", [](const E& e) { return isRealNumericFraction(e); },
                {{"3/4", true}, {"pi/2", false}, {"3i/4", false}, {"(1+2)/4", false}});
    EXPECT_TRUE(isSignedNumericFraction(E("3/4")));
    EXPECT_TRUE(isSignedNumericFraction(node(E::kindProduct, {leaf(-1), E("3/4")})));
    EXPECT_TRUE(isSignedNumericFraction(node(E::kindProduct, {leaf(1), E("3/4")})));
    EXPECT_FALSE(isSignedNumericFraction(node(E::kindProduct, {leaf(2), E("3/4")})));
    EXPECT_FALSE(isSignedNumericFraction(node(E::kindProduct, {leaf(-1), E("3/4"), leaf(1, 'x')})));

    const E oneChild = node(E::kindQuotient, {leaf(3)});
    EXPECT_FALSE(isNumericFraction(oneChild));
    EXPECT_FALSE(isRealNumericFraction(oneChild));
    EXPECT_FALSE(isSignedNumericFraction(oneChild));
}

TEST(MExpressionQuery, SimpleAtoms)
{
    struct Case
    {
        MExpression e;
        bool allowI;
        bool countE;
        bool expected;
    };
    const Case cases[] = {
        {E("x"), false, false, true},   {E("x_1"), false, false, true},
        {E("2x"), false, false, false}, {leaf(1, 'x', 2), false, false, false},
        {E("pi"), true, true, false},   {E("7"), true, true, false},
        {E("-x"), false, false, false}, {E("xy"), false, false, false},
        {E("i"), true, false, true},    {E("i"), false, false, false},
        {E("3i"), true, false, false},  {E("e"), false, true, true},
        {E("e"), false, false, false},  {E("x+1"), true, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isSimpleAtom(c.e, c.allowI, c.countE), c.expected)
            << c.e.toPlainText().toQString().toStdString() << " " << c.allowI << c.countE;
}

TEST(MExpressionQuery, RationalForm)
{
    expectQuery("isRationalForm", [](const E& e) { return isRationalForm(e, false); },
                {{"3/4", true},
                 {"x^2+1", true},
                 {"2+3i", false},
                 {"pi", false},
                 {"sqrt(2)", false},
                 {"x^2+sqrt(x)", false},
                 {"2^sqrt(2)", false}});
    EXPECT_TRUE(isRationalForm(E("2pi"), true));
}

// isRadicalFree(1) lets pi and e through, isRadicalFree(0) does not; roots that
// simplify away and imaginary terms are judged the same by both.
TEST(MExpressionQuery, RadicalFree)
{
    struct Case
    {
        const char* text;
        bool withPiE;
        bool withoutPiE;
    };
    const Case cases[] = {
        {"3/4 + x^2", true, true},     {"sqrt(9) + x", true, true}, {"sqrt(2)", false, false},
        {"x + sqrt(x)", false, false}, {"2 + 3i", false, false},    {"2pi", true, false},
        {"3e + 1", true, false},       {"sqrt(x^2)^2", true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isRadicalFree(E(c.text), 1), c.withPiE) << c.text;
        EXPECT_EQ(isRadicalFree(E(c.text), 0), c.withoutPiE) << c.text;
    }
}

// hasRationalExponentOf(1) is what the zero lists call rational: integers and
// fractions, roots that simplify to them, and nothing with a surviving root or i.
TEST(MExpressionQuery, RationalZeroTest)
{
    struct Case
    {
        const char* text;
        bool rational;
    };
    const Case cases[] = {
        {"-5", true},           {"-3/4", true},       {"sqrt(16)", true},    {"sqrt(9/4)", true},
        {"2 + sqrt(3)", false}, {"2sqrt(2)", false},  {"1 - 2i", false},     {"3i", false},
        {"i^2", true},          {"root(3, 8)", true}, {"root(3, 4)", false}, {"(sqrt(2))^2", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hasRationalExponentOf(E(c.text), 1), c.rational) << c.text;
        EXPECT_EQ(hasRationalExponentOf(E(c.text), 1), isRadicalFree(E(c.text), 1)) << c.text;
    }
    EXPECT_TRUE(hasRationalExponentOf(E("pi + 1"), 1));
    EXPECT_FALSE(hasRationalExponentOf(E("pi + 1"), 0));
}

TEST(MExpressionQuery, PolynomialShape)
{
    expectQuery("isPolynomial", [](const E& e) { return isPolynomial(e); },
                {{"3x^2+1", true},
                 {"1/x", false},
                 {"root(2,3)*x", true},
                 {"x/2", true},
                 {"2/x", false},
                 // The shortcut looks only at denominators and exponents.
                 {"x^(-1)", true},
                 {"sin(x)", false},
                 {"2^x", false},
                 {"log(2,8)+x", true},
                 {"log(2,x)", false},
                 {"abs(x)", false},
                 {"(x^2+1)/(2pi)", true}});
    EXPECT_FALSE(isPolynomial(invalidNode()));
    EXPECT_FALSE(isPolynomial(node(E::kindSum, {leaf(1, 'x'), invalidNode()})));
    EXPECT_FALSE(isPolynomial(node(E::kindQuotient, {E("sin(x)")})));

    struct CountCase
    {
        const char* text;
        int count;
    } const counts[] = {
        {"x^2-1", 2},
        {"5", 1},
        {"1/x", -1},
        {"3x^2+2x+1", 3},
        {"(x^2+1)/2", 2},
        {"sin(x)", -1},
        // A constant root is one term of the sum, not minus one.
        {"x+sqrt(3)", 2},
    };
    for (const auto& c : counts)
        EXPECT_EQ(termCount(E(c.text)), c.count) << c.text;

    EXPECT_TRUE(isMonomial(E("5")));
    EXPECT_TRUE(isBinomial(E("x^2-1")));
    EXPECT_TRUE(isTrinomial(E("3x^2+2x+1")));
    EXPECT_FALSE(isMonomial(E("1/x")));
    EXPECT_FALSE(isTrinomial(E("x^2-1")));

    expectQuery("hasConstantDenominatorsAndExponents",
                [](const E& e) { return hasConstantDenominatorsAndExponents(e); },
                {{"x/2+x^3", true}, {"2/x", false}, {"2^x", false}, {"(1/x)^2", true}});
    EXPECT_FALSE(hasConstantDenominatorsAndExponents(node(E::kindPower, {leaf(1, 'x')})));

    expectQuery("isPositiveIntegerPowerOfTrig", [](const E& e) { return isPositiveIntegerPowerOfTrig(e); },
                {{"sin(x)^2", true},
                 {"cot(x)^3", true},
                 {"sin(x)^(-1)", false},
                 {"sin(x)^x", false},
                 {"arcsin(x)^2", false},
                 {"x^2", false}});
    expectQuery("sumHasNestedSum", [](const E& e) { return sumHasNestedSum(e); },
                {{"2(x+1)+3", true}, {"2x+3", false}, {"(x+1)(x+2)", false}});
}

TEST(MExpressionQuery, Signs)
{
    expectQuery("isNegativeLeading", [](const E& e) { return isNegativeLeading(e); },
                {{"-3x", true},
                 {"-3*sin(x)", true},
                 {"-3/4", true},
                 {"-x+1", false},
                 {"x-1", false},
                 {"sin(-x)", false}});
    expectQuery("startsNegative", [](const E& e) { return startsNegative(e); },
                {{"-x+1", true}, {"(-2)(x)+1", true}, {"x-1", false}});
    expectQuery("leadsWithBareVariable", [](const E& e) { return leadsWithBareVariable(e); },
                {{"x*sin(x)", true},
                 {"x", true},
                 {"pi", true},
                 {"2x", false},
                 {"i", false},
                 {"1", false},
                 {"x+1", false}});
    expectQuery("hasNegativeExponent", [](const E& e) { return hasNegativeExponent(e); },
                {{"x^(-2)", true}, {"x^(1-3)", true}, {"x^(-y)", true}, {"x^2", false}, {"x", false}});
    EXPECT_FALSE(hasNegativeExponent(node(E::kindPower, {leaf(1, 'x')})));
    EXPECT_FALSE(isNegativeLeading(node(E::kindProduct)));
}

TEST(MExpressionQuery, CollectedVariables)
{
    const E tree("3pi*x^2+e");
    EXPECT_EQ(soleVariable(tree), 'x');
    EXPECT_EQ(variableCount(tree, false, false), 3);
    EXPECT_EQ(variableCount(tree, true, true), 1);
    EXPECT_EQ(variableCount(tree, true, false), 2);
    EXPECT_EQ(soleVariable(E("x+y")), 0);
    EXPECT_EQ(soleVariable(E("5")), 0);
    EXPECT_EQ(variableOrDefault(E("5"), 't'), 't');
    EXPECT_EQ(variableOrDefault(E("2y"), 't'), 'y');
    EXPECT_EQ(variableOrDefault(E("x+y"), 't'), 0);

    // A zero term's variables are not collected.
    const E zeroTerm = node(E::kindSum, {E(MTerm(MNumber(0, false), MVariableFactor('z', 1))), leaf(1, 'y')});
    EXPECT_EQ(variableCount(zeroTerm, false, false), 1);
    EXPECT_EQ(soleVariable(zeroTerm), 'y');

    MVariableFactor factor;
    ASSERT_TRUE(soleVariableFactor(leaf(3, 'x', 2), factor, false, false, false));
    EXPECT_EQ(factor.letter, 'x');
    EXPECT_EQ(factor.exponent, 1);
    EXPECT_FALSE(soleVariableFactor(E("x+y"), factor, false, false, false));
    EXPECT_TRUE(soleVariableFactor(E("x+pi"), factor, false, true, false));
    EXPECT_FALSE(soleVariableFactor(E("x+pi"), factor, false, false, false));

    const E letters("y+x+pi+e");
    EXPECT_TRUE(variableLettersText(letters, false) == "yxe");
    EXPECT_TRUE(variableLettersText(letters, true) == "yx");
}

TEST(MExpressionQuery, VariablePartAndLetters)
{
    const E tree =
        node(E::kindSum, {leaf(2, 'x'), node(E::kindProduct, {leaf(3, 'x', 2), leaf(1, 'y')}), leaf(5)});
    const MTerm part = variablePartTerm(tree, false, true);
    EXPECT_EQ(part.exponentOfLetter('x'), 3);
    EXPECT_EQ(part.exponentOfLetter('y'), 1);
    EXPECT_TRUE(part.coefficient().equals(MNumber::one()));
    EXPECT_EQ(variablePartTerm(E("pi*x"), false, true).count(false, false), 1);

    char buffer[4] = {'?', '?', '?', '?'};
    int count = -1;
    variableLetters(tree, &count, buffer, false, true, 4);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(buffer[0], 'x');
    EXPECT_EQ(buffer[1], 'y');
    EXPECT_EQ(buffer[2], 0);

    // Never more letters than the buffer holds.
    char small[2] = {'?', '?'};
    variableLetters(tree, &count, small, false, true, 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(small[0], 'x');
    EXPECT_EQ(small[1], '?');
}

TEST(MExpressionQuery, LargestNumber)
{
    struct Case
    {
        const char* text;
        double largest;
    } const cases[] = {{"3x^5-7", 7}, {"x/12", 12}, {"0.5", 0.5}, {"-2.5x", 2.5}, {"sin(x^4)", 4}};
    for (const auto& c : cases) {
        double out = 0.0;
        ASSERT_TRUE(largestNumber(E(c.text), &out)) << c.text;
        EXPECT_EQ(out, c.largest) << c.text;
    }
    double out = 0.0;
    ASSERT_TRUE(largestNumber(node(E::kindSum, {leaf(2), matrixNode({1, -9, 3, 4})}), &out));
    EXPECT_EQ(out, 9);
    ASSERT_TRUE(largestNumber(E("vector(3,-11)"), &out));
    EXPECT_EQ(out, 11);

    // A part without a number fails the search.
    out = -1;
    EXPECT_FALSE(largestNumber(node(E::kindSum, {leaf(2), E(MSummation())}), &out));
    EXPECT_EQ(out, -1);
    EXPECT_TRUE(largestNumberExceeds(node(E::kindSum, {leaf(2), matrixNode({1, 2, 3, 4})}), 3.5));
    EXPECT_FALSE(largestNumberExceeds(node(E::kindSum, {leaf(2), matrixNode({1, 2, 3, 4})}), 4));

    // A node with nothing below it has no value: true, out unchanged, and it
    // never counts as exceeding a limit.
    EXPECT_TRUE(largestNumber(invalidNode(), &out));
    EXPECT_EQ(out, -1);
    EXPECT_FALSE(largestNumberExceeds(invalidNode(), -100));
    ASSERT_TRUE(largestNumber(node(E::kindSum, {invalidNode(), leaf(-3)}), &out));
    EXPECT_EQ(out, 3);

    EXPECT_TRUE(largestNumberExceeds(E("3x^5-7"), 6.5));
    EXPECT_FALSE(largestNumberExceeds(E("3x^5-7"), 7));
}

TEST(MExpressionQuery, PayloadAccess)
{
    MMatrix m;
    EXPECT_TRUE(getMatrix(matrixNode({1, 2, 3, 4}), &m));
    EXPECT_EQ(m.rowCount(), 2);
    EXPECT_TRUE(isConstantValue(*m.cell(1, 1), 4));
    EXPECT_FALSE(getMatrix(E("x"), &m));

    const E vector2("vector(3,4)");
    ASSERT_NE(vector2.vectorPayload(), nullptr);
    EXPECT_EQ(vector2.vectorPayload()->componentCount(), 2);
    EXPECT_EQ(E("vector(1,2,3)").vectorPayload()->componentCount(), 3);
    EXPECT_EQ(E("x").vectorPayload(), nullptr);

    const E subscripted("x_1");
    EXPECT_EQ(subscripted.payloadChildren(), subscripted.term.children());
    EXPECT_TRUE(E("x+1").payloadChildren().isEmpty());
    // Vectors answer with the entries of their component matrix.
    const QList<const MPrintable*> components = vector2.payloadChildren();
    ASSERT_EQ(components.size(), 2);
    EXPECT_EQ(components[1], vector2.vectorPayload()->component(1));
    EXPECT_EQ(matrixNode({1, 2, 3, 4}).payloadChildren().size(), 4);

    EXPECT_EQ(firstNonTermGrandchildKind(E("x+2*sin(x)")), E::kindSine);
    EXPECT_EQ(firstNonTermGrandchildKind(E("x+sin(x)")), E::kindTerm);
    EXPECT_EQ(firstNonTermGrandchildKind(E("x+y")), 0);
    EXPECT_EQ(firstNonTermGrandchildKind(node(E::kindSum, {leaf(1), node(E::kindProduct)})), 0);
}

TEST(MExpressionQuery, SubstituteAndCheck)
{
    const E tree("x^2+1");
    E out;
    EXPECT_TRUE(substituteAndCheck(tree, E("x"), E("y+1"), out));
    EXPECT_TRUE(out == E("(y+1)^2+1"));
    EXPECT_TRUE(tree == E("x^2+1")) << "the tree itself is not changed";

    EXPECT_TRUE(substituteAndCheck(tree, E("z"), E("y"), out));
    EXPECT_TRUE(out == tree);

    EXPECT_FALSE(substituteAndCheck(tree, E("x"), invalidNode(), out));
    EXPECT_FALSE(substituteAndCheck(E("x"), E("x"), invalidNode(), out));
    EXPECT_TRUE(substituteAndCheck(E("x"), E("x"), E("5"), out));
    EXPECT_TRUE(isConstantValue(out, 5));
}

TEST(MExpressionQuery, SingleLine)
{
    expectQuery("isSingleLine", [](const E& e) { return isSingleLine(e); },
                {{"x+1", true},
                 {"2x*sin(x)", true},
                 {"log(2,x)", true},
                 {"floor(x)", true},
                 {"3/4", false},
                 {"x^2", false},
                 {"sqrt(x)", false},
                 {"abs(x)", false},
                 {"arcsin(x)", false},
                 {"x+sqrt(2)", false},
                 {"vector(1,2)", true}});
    E division("3/4");
    division.setDisplayStyle(E::styleDivisionSign);
    EXPECT_TRUE(isSingleLine(division));
    EXPECT_TRUE(isSingleLine(E(MEvaluation(E("x+1"), E(2), 1))));
    EXPECT_FALSE(isSingleLine(E(MEvaluation(E("x+1"), E(2), E(3)))));
    EXPECT_FALSE(isSingleLine(E(MEvaluation(E("x^2"), E(2), 1))));
    EXPECT_FALSE(isSingleLine(invalidNode()));
}

TEST(MExpressionQuery, CanWriteMath)
{
    const NotationPreferences doubled(2, 0);
    EXPECT_TRUE(E("x+1").canWriteMath(0));
    EXPECT_TRUE(E("x+1").canWriteMath(1));
    EXPECT_FALSE(invalidNode().canWriteMath(0));
    EXPECT_FALSE(node(E::kindSum, {leaf(1), invalidNode()}).canWriteMath(0));
    EXPECT_FALSE(E("2+floor(x)").canWriteMath(1)) << "AsciiMath has no doubled brackets";
    EXPECT_TRUE(E("2+floor(x)").canWriteMath(0));
    {
        const NotationPreferences floorBrackets(0, 0);
        EXPECT_TRUE(E("2+floor(x)").canWriteMath(1));
    }
    // A fraction bar over an integral cannot be written in AsciiMath.
    const E overIntegral = node(E::kindQuotient, {integralNode(), leaf(2)});
    EXPECT_FALSE(overIntegral.canWriteMath(1));
    EXPECT_FALSE(node(E::kindPower, {leaf(2), node(E::kindSum, {leaf(1), integralNode()})}).canWriteMath(1));
}

TEST(MExpressionQuery, HashScalesByTheKindOfTheNode)
{
    const E x("x");
    const quint32 termHash = static_cast<quint32>(x.term.hash());
    EXPECT_EQ(static_cast<quint32>(x.hash()), 31u * 31u * 31u * termHash);
    EXPECT_EQ(static_cast<quint32>(node(E::kindSum, {x}).hash()), 17u * 17u * 17u * termHash)
        << "a one-child sum hashes its flattened body with the sum's prime";
    EXPECT_EQ(E("x+y").hash(), E("y+x").hash());
}

// Trees from outside may lack children; no query may read past the child list.
TEST(MExpressionQuery, MalformedTreesAnswerWithoutCrashing)
{
    for (int kind = E::kindSum; kind <= E::kindNorm; ++kind) {
        if (E::isPayloadKind(kind) || kind == E::kindTerm)
            continue;
        for (int children = 0; children < 2; ++children) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " children " << children);
            const E n = children == 0 ? node(kind) : node(kind, {leaf(2, 'x')});
            const E tree = node(E::kindSum, {leaf(1), n});
            double value = 0.0;
            MVariableFactor factor;
            E out;
            containsTrig(tree);
            containsFunction(tree);
            containsVariableExponent(tree);
            isWellFormed(tree);
            isRationalForm(tree, true);
            isPolynomial(tree);
            termCount(tree);
            isSingleLine(tree);
            tree.canWriteMath(1);
            largestNumber(tree, &value);
            soleVariableFactor(tree, factor, false, false, false);
            substituteAndCheck(tree, leaf(1, 'x'), leaf(3), out);
            isNegativeLeading(n);
            startsNegative(n);
            hasNegativeExponent(n);
            isPositiveIntegerPowerOfTrig(n);
            isNumericFraction(n);
            firstNonTermGrandchildKind(n);
            isIntegerValued(n);
            isNonNegativeValued(n);
            toMixedNumber(n, &out);
        }
    }
    EXPECT_FALSE(hasConstantDenominatorsAndExponents(node(E::kindQuotient, {leaf(1, 'x')})));
    EXPECT_FALSE(isNonNegativeValued(node(E::kindRoot, {leaf(2)})));
}
