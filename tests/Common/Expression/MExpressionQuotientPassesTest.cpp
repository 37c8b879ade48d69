#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionProducts.h"
#include "MExpressionShape.h"

using namespace shape;

namespace {

E xPlusOne()
{
    return sum({var('x'), num(1)});
}

} // namespace

TEST(MExpressionQuotientPassesTest, NegativeExponentsBecomeDenominators)
{
    struct Case
    {
        const char* name;
        E input;
        int mode;
        std::string expected;
    };
    const Case cases[] = {
        {"3 (x+1)^-2", prod({num(3), pow(xPlusOne(), num(-2))}), 1, "(/ 3 (^ (+ x 1) 2))"},
        {"x^-1 y^-2", prod({pow(var('x'), num(-1)), pow(var('y'), num(-2))}), 1, "(/ 1 (* (^ x 1) (^ y 2)))"},
        {"x^-2", pow(var('x'), num(-2)), 1, "(/ 1 (^ x 2))"},
        {"x^-1 / y^-2", quot(pow(var('x'), num(-1)), pow(var('y'), num(-2))), 1, "(/ (^ y 2) (^ x 1))"},
        {"a / b^-2", quot(var('a'), pow(var('b'), num(-2))), 1, "(* a (^ b 2))"},
        {"5 / (2 x^3)", quot(num(5), prod({num(2), pow(var('x'), num(3))})), 2, "(/ (* 5 (^ x -3)) 2)"},
        {"5 / 2x^3 term", quot(num(5), var('x', 3, 2)), 2, "(/ (* 5 (^ x -3)) 2)"},
        {"1 / x^2 y", quot(num(1), E(MTerm("xxy"))), 2, "(* (^ x -2) (^ y -1))"},
        {"mode 2 leaves products", prod({num(3), pow(xPlusOne(), num(-2))}), 2, "(* 3 (^ (+ x 1) -2))"},
        {"positive exponents stay", prod({num(3), pow(var('x'), num(2))}), 1, "(* 3 (^ x 2))"},
    };
    for (const Case& c : cases) {
        E e(c.input);
        convertNegativeExponents(e, E::opCleanUp, c.mode, nullptr);
        EXPECT_EQ(text(e), c.expected) << c.name;
    }
    // A sum over a variable denominator is brought back to the term-first form.
    E spread = quot(xPlusOne(), var('x'));
    convertNegativeExponents(spread, E::opCleanUp, 2, nullptr);
    EXPECT_EQ(text(spread), "(+ 1 (^ x -1))");
}

TEST(MExpressionQuotientPassesTest, QuotientFactorsCancel)
{
    struct Case
    {
        const char* name;
        E input;
        int mode;
        bool cancelled;
        std::string expected;
    };
    const Case cases[] = {
        {"(x+1)^2/(x+1)^5 mode 1", quot(pow(xPlusOne(), num(2)), pow(xPlusOne(), num(5))), 1, true,
         "(^ (+ x 1) -3)"},
        {"(x+1)^2/(x+1)^5 mode 2", quot(pow(xPlusOne(), num(2)), pow(xPlusOne(), num(5))), 2, true,
         "(/ 1 (^ (+ x 1) 3))"},
        {"term leaves are not cancelled", quot(var('x', 2), var('x', 5)), 1, false, "(/ xx xxxxx)"},
        {"a factor against its power", quot(prod({var('y'), pow(xPlusOne(), num(3))}), xPlusOne()), 1, true,
         "(* y (^ (+ x 1) 2))"},
        {"a term against a power of its base", quot(var('x', 1, 2), pow(var('x'), num(3))), 1, true,
         "(* 2 (^ x -2))"},
        {"same term base mode 2", quot(var('x', 1, 2), pow(var('x'), num(3))), 2, true, "(/ 2 (^ x 2))"},
        {"equal factors", quot(prod({xPlusOne(), var('y')}), prod({var('z'), xPlusOne()})), 1, true,
         "(/ y z)"},
        {"nothing in common", quot(var('y'), xPlusOne()), 1, false, "(/ y (+ x 1))"},
    };
    for (const Case& c : cases) {
        E e(c.input);
        EXPECT_EQ(cancelQuotientFactors(e, E::opCleanUp, c.mode, nullptr), c.cancelled) << c.name;
        EXPECT_EQ(text(e), c.expected) << c.name;
    }
}

TEST(MExpressionQuotientPassesTest, TermFactorsOfAQuotientCancel)
{
    E terms = quot(var('x', 2, 6), var('x', 1, 4));
    ASSERT_TRUE(cancelTermFactorsInQuotient(terms));
    EXPECT_EQ(text(terms), "(/ 3x 2)");
    E product = quot(prod({xPlusOne(), num(6)}), num(4));
    ASSERT_TRUE(cancelTermFactorsInQuotient(product));
    EXPECT_EQ(text(product), "(/ (* (+ x 1) 3) 2)");
    E noTerm = quot(xPlusOne(), num(4));
    EXPECT_FALSE(cancelTermFactorsInQuotient(noTerm));
}

TEST(MExpressionQuotientPassesTest, FirstTwoQuotientsAdd)
{
    E e = sum({quot(num(1), var('x')), quot(num(1), var('x', 2))});
    ASSERT_TRUE(addFirstTwoQuotients(e, nullptr));
    EXPECT_EQ(text(e), "(/ (+ (* 1 x) (* 1 1)) (* x x))");
    E numbers = sum({quot(num(1), num(2)), var('y'), quot(num(1), num(3))});
    ASSERT_TRUE(addFirstTwoQuotients(numbers, nullptr));
    ASSERT_EQ(numbers.childCount(), 2);
    EXPECT_DOUBLE_EQ(value(*numbers.child(0)), 5.0 / 6.0);
    E one = sum({quot(num(1), num(2)), var('y')});
    EXPECT_FALSE(addFirstTwoQuotients(one, nullptr));
}
