#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MEquation.h"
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
