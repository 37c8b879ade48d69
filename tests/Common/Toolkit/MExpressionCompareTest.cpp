#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MExpressionCompare.h"

TEST(MExpressionCompareTest, OrderByValue)
{
    EXPECT_TRUE(isGreaterOrEqualExpression(MExpression("2/4"), MExpression("1/2")));
    EXPECT_TRUE(isLessOrEqualExpression(MExpression("2/4"), MExpression("1/2")));
    EXPECT_FALSE(isGreaterOrEqualExpression(MExpression("sqrt(2)"), MExpression("1.5")));
    EXPECT_TRUE(isLessOrEqualExpression(MExpression("sqrt(2)"), MExpression("1.5")));
    EXPECT_FALSE(isGreaterOrEqualExpression(MExpression("x+1"), MExpression(3)));
    EXPECT_FALSE(isLessOrEqualExpression(MExpression("x+1"), MExpression(3)));
    EXPECT_TRUE(isGreaterOrEqualExpression(MExpression("x+1"), MExpression("1+x")));
    EXPECT_TRUE(isLessOrEqualExpression(MExpression("1/3"), MExpression("0.34")));
}

TEST(MExpressionCompareTest, Signs)
{
    EXPECT_TRUE(sameSign(0, 1e-15));
    EXPECT_FALSE(sameSign(0, 2));
    EXPECT_TRUE(sameSign(-3, -0.001));
    EXPECT_FALSE(sameSign(-3, 3));
    EXPECT_TRUE(sameSign(1e-15, 2)); // both above 0
    EXPECT_TRUE(sameSignInt(0, 0));
    EXPECT_FALSE(sameSignInt(0, 5));
    EXPECT_TRUE(sameSignInt(-1, -7));
    EXPECT_TRUE(sameSignValues(MExpression("-2"), MExpression("-1/3")));
    EXPECT_FALSE(sameSignValues(MExpression("1/0"), MExpression(1)));
}

TEST(MExpressionCompareTest, EvaluateTextReportsWhatFailed)
{
    double value = 0;
    CString message;
    EXPECT_FALSE(evaluateText("(2+3", value, message, 90));
    EXPECT_EQ(message, CString("Invalid expression '(2+3'"));
    ASSERT_TRUE(evaluateText("sin(90)", value, message, 90));
    EXPECT_NEAR(value, 1.0, 1e-15);
    ASSERT_TRUE(evaluateText("sin(pi/2)", value, message, 91));
    EXPECT_NEAR(value, 1.0, 1e-15);
    message = CString();
    EXPECT_FALSE(evaluateText("1/0", value, message, 90));
    EXPECT_EQ(message.left(22), CString("Could not approximate "));
}

TEST(MExpressionCompareTest, ParseFunctionCall)
{
    CString name;
    CString message;
    int count = -1;
    std::unique_ptr<double[]> values = parseFunctionCall("circle(0, 0, 5)", name, count, message, 90);
    ASSERT_TRUE(values);
    EXPECT_EQ(name, CString("circle"));
    ASSERT_EQ(count, 3);
    EXPECT_EQ(values[0], 0);
    EXPECT_EQ(values[2], 5);

    struct Bad
    {
        const char* text;
        const char* message;
    };
    const Bad cases[] = {{"circle", "No open paren"},
                         {"circle(1,,2)", "Two commas with nothing between them"},
                         {"(1,2)", "No function name"},
                         {"circle(1, 2", "Function call must end with ')'"},
                         {"9circle(1)", "First character in function name must be a letter"}};
    for (const Bad& bad : cases) {
        count = 7;
        EXPECT_FALSE(parseFunctionCall(bad.text, name, count, message, 90)) << bad.text;
        EXPECT_EQ(count, 0);
        EXPECT_EQ(message, CString(bad.message)) << bad.text;
    }
}

// Equations are the same line however they are written; curves and other
// lines are not.
TEST(MExpressionCompareTest, SameLinearRelation)
{
    struct Case
    {
        const char *left1, *right1, *left2, *right2;
        bool same;
    };
    const Case cases[] = {
        {"y", "5", "-y", "-5", true},       {"y", "0", "-y", "0", true},
        {"y", "2x+1", "2x-y", "-1", true},  {"y-3", "2(x-1)", "y", "2x+1", true},
        {"x", "4", "-2x", "-8", true},      {"y", "2x+1", "y", "2x-1", false},
        {"y", "2x+1", "y", "-2x+1", false}, {"y", "5", "x", "5", false},
        {"y", "xx", "y", "xx", false},
    };
    for (const Case& c : cases) {
        const MEquation a{MExpression(c.left1), MExpression(c.right1)};
        const MEquation b{MExpression(c.left2), MExpression(c.right2)};
        EXPECT_EQ(sameLinearRelation(a, b), c.same)
            << c.left1 << " = " << c.right1 << " vs " << c.left2 << " = " << c.right2;
    }
}

namespace {

MMathList choiceOf(const char* expression, const char* text = nullptr)
{
    MMathList list;
    if (text)
        list.append(MMathObject(CString(text)));
    list.append(MMathObject(MExpression(expression)));
    return list;
}

} // namespace

// The choices told apart with each one simplified once give the verdict of
// comparing the lists themselves, for repeats in another tree, in a simpler
// form, as numbers and with text beside them.
TEST(MExpressionCompareTest, DistinctChoicesAgreeWithListEquality)
{
    struct Case
    {
        const char* earlier;
        const char* candidate;
        const char* textEarlier;
        const char* textCandidate;
    } const cases[] = {
        {"2x+3", "3+2x", nullptr, nullptr},
        {"x/2", "(1/2)x", nullptr, nullptr},
        {"(x+1)/(x^2-1)", "1/(x-1)", nullptr, nullptr},
        {"(x+1)/(x-1)", "(x-1)/(x+1)", nullptr, nullptr},
        {"2^3", "8", nullptr, nullptr},
        {"4^(1/2)", "2^1", nullptr, nullptr},
        {"3x^2", "3x^2", nullptr, nullptr},
        {"3x^2", "2x^3", nullptr, nullptr},
        {"x^(1/2)", "sqrt(x)", nullptr, nullptr},
        {"log(2)+log(3)", "log(6)", nullptr, nullptr},
        {"sqrt(8)", "2sqrt(2)", nullptr, nullptr},
        {"(x^2-1)/(x-1)", "x+1", nullptr, nullptr},
        {"1/sqrt(2)", "sqrt(2)/2", nullptr, nullptr},
        {"x^(-2)", "1/x^2", nullptr, nullptr},
        {"(2x)^3", "8x^3", nullptr, nullptr},
        {"x^(2/4)", "x^(1/2)", nullptr, nullptr},
        {"root(3, x^6)", "x^2", nullptr, nullptr},
        {"(x^(1/3))^3", "x", nullptr, nullptr},
        {"x+1", "x+1", "a", "b"},
        {"x+1", "1+x", "a", "a"},
    };
    for (const Case& c : cases) {
        const MMathList earlier = choiceOf(c.earlier, c.textEarlier);
        const MMathList candidate = choiceOf(c.candidate, c.textCandidate);
        MDistinctChoices choices;
        ASSERT_TRUE(choices.admit(0, earlier));
        EXPECT_EQ(choices.admit(1, candidate), !earlier.equals(candidate))
            << c.earlier << " / " << c.candidate;
    }
}

TEST(MExpressionCompareTest, DistinctChoicesKeepThePlacesInOrder)
{
    MDistinctChoices choices;
    EXPECT_FALSE(choices.admit(1, choiceOf("x"))) << "a place after one not admitted";
    ASSERT_TRUE(choices.admit(0, choiceOf("x+1")));
    ASSERT_TRUE(choices.admit(1, choiceOf("x+2")));
    EXPECT_FALSE(choices.admit(2, choiceOf("2+x")));
    EXPECT_FALSE(choices.admit(2, choiceOf("1+x")));
    // Admitting place 1 again replaces the choice kept there.
    ASSERT_TRUE(choices.admit(1, choiceOf("x+3")));
    EXPECT_TRUE(choices.admit(2, choiceOf("2+x")));
    EXPECT_FALSE(choices.admit(3, choiceOf("3+x")));
}
