#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionProducts.h"
#include "Common/Expression/MSimplifyOptions.h"
#include "MExpressionShape.h"

using namespace shape;

namespace {

E xPlusOne()
{
    return sum({var('x'), num(1)});
}

} // namespace

TEST(MExpressionProductOrderTest, LikeBasesCombine)
{
    struct Case
    {
        const char* name;
        E input;
        std::string expected;
    };
    const Case cases[] = {
        {"(x+1)^2 y (x+1)^3", prod({pow(xPlusOne(), num(2)), var('y'), pow(xPlusOne(), num(3))}),
         "(* (^ (+ x 1) 5) y)"},
        {"x times x^2 as terms", prod({var('x'), var('x', 2)}), "(^ x 3)"},
        {"x times 3x^2y", prod({var('x'), E(MTerm("3xxy"))}), "(* (^ x 3) 3y)"},
        {"2 times 4x", prod({num(2), var('x', 1, 4)}), "(* (^ 2 3) x)"},
        {"0.5 absorbs nothing", prod({dec(0.5), var('x', 1, 4)}), "(* 0.5 4x)"},
        {"(x+1)(x+1)^2", prod({xPlusOne(), pow(xPlusOne(), num(2))}), "(^ (+ x 1) 3)"},
        {"a term times 0 does not loop", prod({num(2), num(0)}), "(* 2 0)"},
        {"|x| |x|", prod({abs(var('x')), abs(var('x'))}), "(^ x 2)"},
        {"inside a sum", sum({prod({var('y'), var('y')}), num(1)}), "(+ (^ y 2) 1)"},
    };
    for (const Case& c : cases) {
        E e(c.input);
        combineLikeBases(e, nullptr);
        EXPECT_EQ(text(e), c.expected) << c.name;
    }
    MSimplifyOptions options;
    options.exponentOperation = E::opSimplify;
    E withOperation = prod({pow(xPlusOne(), num(2)), var('y'), pow(xPlusOne(), num(3))});
    EXPECT_TRUE(combineLikeBases(withOperation, &options));
    ASSERT_EQ(withOperation.childCount(), 2);
    EXPECT_EQ(value(*withOperation.child(0)->child(1)), 5.0);
    EXPECT_FALSE(combineLikeBases(scratch(xPlusOne()), nullptr));
}

TEST(MExpressionProductOrderTest, FactorOrder)
{
    E ordered = prod({fn(E::kindSine, var('x')), num(2), var('x')});
    normaliseProductOrder(ordered);
    EXPECT_EQ(text(ordered), "(* 2x (sin x))");

    E groups = prod({log(num(2), var('x')), root(num(2), var('x')), num(3), xPlusOne()});
    EXPECT_TRUE(moveRootsSumsLogsLast(groups));
    EXPECT_EQ(text(groups), "(* 3 (root 2 x) (+ x 1) (log 2 x))");

    E quotients = prod({var('a'), quot(var('b'), var('c')), var('d'), quot(num(1), var('e'))});
    EXPECT_TRUE(moveQuotientsFirst(quotients));
    EXPECT_EQ(text(quotients), "(* (/ b c) (/ 1 e) a d)");

    E term = prod({fn(E::kindSine, var('x')), num(3)});
    EXPECT_TRUE(moveTermFirst(term));
    EXPECT_EQ(text(term), "(* 3 (sin x))");
    EXPECT_FALSE(moveTermFirst(term));

    E vectors = prod({node(E::kindVector2D, {}), var('a'), node(E::kindVectorVariable, {}), var('b')});
    EXPECT_TRUE(moveVectorsLast(vectors));
    EXPECT_EQ(text(vectors), "(* a b (k43) (k42))");
    EXPECT_FALSE(moveVectorsLast(scratch(xPlusOne())));
}

TEST(MExpressionProductOrderTest, TidyProducts)
{
    struct Case
    {
        const char* name;
        E input;
        std::string expected;
    };
    const Case cases[] = {
        {"2 · x", prod({num(2), var('x')}), "2x"},
        {"x + 0 + 0", sum({var('x'), num(0), num(0)}), "x"},
        {"x / 1", quot(var('x'), num(1)), "x"},
        {"(x+1)^1", pow(xPlusOne(), num(1)), "(+ x 1)"},
        {"1 · 1 · x · y", prod({num(1), var('x'), num(1), var('y')}), "(* x y)"},
        {"nested", prod({prod({num(3), var('y')}), num(1)}), "3y"},
        {"2 · 3x stays", prod({num(2), var('x', 1, 3)}), "(* 2 3x)"},
    };
    for (const Case& c : cases) {
        E e(c.input);
        tidyProducts(e);
        EXPECT_EQ(text(e), c.expected) << c.name;
    }
}
