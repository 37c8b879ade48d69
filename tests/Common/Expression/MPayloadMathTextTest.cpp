// LaTeX and AsciiMath of the payloads of expression nodes: matrices and
// determinants, summations, evaluation bars, integrals and vectors, written as
// they are drawn.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MEvaluation.h"
#include "Common/Expression/MExpVector.h"
#include "Common/Expression/MIntegral.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MMatrix.h"
#include "Common/Expression/MSummation.h"
#include "Common/Expression/MVectorVar.h"
#include "LatexCollector.h"
#include "PayloadTestSupport.h"
#include "NotationSetting.h"

namespace {

MExpression e(const char* text)
{
    return MExpression(text);
}

struct Case
{
    const char* what;
    const MPrintable* payload;
    const char* latex;
    const char* ascii;
};

void expectTexts(const Case& c)
{
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(c.payload->canWriteMath(0));
    EXPECT_TRUE(c.payload->canWriteMath(1));
    EXPECT_TRUE(c.payload->canWriteMath(2));
    const CString latex = c.payload->mathText(0);
    EXPECT_EQ(str(latex), c.latex);
    EXPECT_EQ(str(c.payload->mathText(1)), c.ascii);
    EXPECT_EQ(str(c.payload->webText(0)), std::string("\\(") + c.latex + "\\)");
    EXPECT_EQ(str(c.payload->webText(1)), std::string("`") + c.ascii + "`");
    collectLatex(latex);
}

class PayloadMathText : public ::testing::Test
{
protected:
    NotationSetting notation;
};

} // namespace

TEST_F(PayloadMathText, MatricesInBracketsOrDeterminantBars)
{
    const MMatrix m("[[1, 2], [x, -4]]");
    MMatrix d("[[1, 2], [x^2/3, 4]]");
    d.determinantFlag = 1;
    const MMatrix column("[[a], [b], [c]]");
    const Case cases[] = {
        {"matrix", &m, "\\begin{bmatrix}1 & 2 \\\\ x & -4\\end{bmatrix}", "[[1, 2], [x, -4]]"},
        {"determinant", &d, "\\begin{vmatrix}1 & 2 \\\\ \\frac{x^2}3 & 4\\end{vmatrix}",
         "|(1, 2), (x^2/3, 4)|"},
        {"column", &column, "\\begin{bmatrix}a \\\\ b \\\\ c\\end{bmatrix}", "[[a], [b], [c]]"},
    };
    for (const Case& c : cases)
        expectTexts(c);

    // A matrix node of an expression writes its payload's text.
    const MExpression node = e("det([[1, 2], [3, 4]])");
    ASSERT_EQ(node.kind, MExpression::kindMatrix);
    EXPECT_EQ(str(node.mathText(0)), "\\begin{vmatrix}1 & 2 \\\\ 3 & 4\\end{vmatrix}");
    EXPECT_EQ(str(node.mathText(1)), "|(1, 2), (3, 4)|");
}

TEST_F(PayloadMathText, BigOperatorsWithTheirBounds)
{
    const MSummation sum("[sum from [i = 1] to [n] of [i^2 + 1]]");
    const MSummation plainBody("[sum from [k = 0] to [10] of [2k]]");
    const MEvaluation at(e("f"), e("3"), 1);
    const MEvaluation atSum(e("f"), e("x+3"), 1);
    const MEvaluation sumAt(e("x^2+1"), e("2"), 1);
    const MEvaluation tallAt(e("g"), e("1/2"), 1);
    const MEvaluation fromTo(e("x^2+1"), e("1"), e("3"));
    const MIntegral indefinite(e("x^2"), e("x"), e("0"));
    const MIntegral bare(e("x^2"));
    const MIntegral definite(e("x^2+1"), e("x"), e("0"), e("1"));
    const MIntegral inTheta(e("sin(theta)"), e("theta"), e("a"), e("b"));
    const Case cases[] = {
        {"sum of a sum", &sum, "\\sum_{i=1}^{n} \\left(i^2+1\\right)", "sum_(i=1)^(n) (i^2+1)"},
        {"sum", &plainBody, "\\sum_{k=0}^{10} 2k", "sum_(k=0)^(10) 2 k"},
        {"function notation", &at, "f(3)", "f(3)"},
        {"function at a sum", &atSum, "f(x+3)", "f(x+3)"},
        {"a sum as the function", &sumAt, "\\left(x^2+1\\right)(2)", "(x^2+1)(2)"},
        {"brackets grow around a fraction", &tallAt, "g\\left(\\frac 12\\right)", "g(1/2)"},
        {"bar from to", &fromTo, "\\left. \\left(x^2+1\\right) \\right|_{1}^{3}", "(x^2+1)|_(1)^(3)"},
        {"integral, lower bound", &indefinite, "\\int_{0} x^2 \\,dx", "int_(0) x^2 dx"},
        {"integrand only", &bare, "\\int x^2", "int x^2"},
        {"definite", &definite, "\\int_{0}^{1} \\left(x^2+1\\right) \\,dx", "int_(0)^(1) (x^2+1) dx"},
        {"greek variable", &inTheta, "\\int_{a}^{b} \\sin\\theta \\,d\\theta",
         "int_(a)^(b) sin theta d theta"},
    };
    for (const Case& c : cases)
        expectTexts(c);
}

TEST_F(PayloadMathText, VectorsFollowTheVectorStyle)
{
    MVectorVar v;
    ASSERT_TRUE(v.readName("v_1"));
    MVectorVar ab;
    ASSERT_TRUE(ab.readName("AB"));
    const MExpVector2D flat(e("3"), e("x+1"));
    const MExpVector3D tall(e("1/2"), e("2"), e("3"));

    notation.set(&MNotation::vectorStyle, 0);
    expectTexts({"bold letter", &v, "\\boldsymbol{v}_1", "bb(v)_1"});
    expectTexts({"bold name", &ab, "\\boldsymbol{AB}", "bb(AB)"});
    notation.set(&MNotation::vectorStyle, 1);
    expectTexts({"arrow letter", &v, "\\vec{v}_1", "vec(v)_1"});
    expectTexts({"arrow name", &ab, "\\overrightarrow{AB}", "vec(AB)"});
    expectTexts({"2-D", &flat, "\\langle 3, x+1 \\rangle", "(: 3, x+1 :)"});
    expectTexts({"3-D, growing brackets", &tall, "\\left\\langle \\frac 12, 2, 3 \\right\\rangle",
                 "(: 1/2, 2, 3 :)"});
}

// What cannot be written gives no text, so that the caller falls back on a picture.
TEST_F(PayloadMathText, IncompleteOrUnwritablePayloadsWriteNothing)
{
    MSummation noBody("[sum from [i = 1] to [n]]");
    MEvaluation noBound;
    noBound.expression = std::make_unique<MExpression>(e("x"));
    MIntegral empty;
    MMatrix emptyMatrix;
    MMatrix badEntry("[[1, +], [3, 4]]");
    MVectorVar none;
    MVectorVar oddName;
    oddName.name = "A{B";
    MExpVector2D noComponents;
    const std::vector<std::pair<const char*, const MPrintable*>> cases = {
        {"summation without body", &noBody},    {"bar without bound", &noBound},
        {"integral without integrand", &empty}, {"empty matrix", &emptyMatrix},
        {"entry that did not read", &badEntry}, {"vector variable without letter", &none},
        {"name with a brace", &oddName},        {"vector without components", &noComponents},
    };
    for (const auto& [what, payload] : cases) {
        SCOPED_TRACE(what);
        for (int notation : {0, 1, 2})
            EXPECT_FALSE(payload->canWriteMath(notation));
        EXPECT_TRUE(payload->mathText(0).isEmpty());
        EXPECT_TRUE(payload->mathText(1).isEmpty());
    }
    EXPECT_FALSE(MMatrix("[[1]]").canWriteMath(3));
}
