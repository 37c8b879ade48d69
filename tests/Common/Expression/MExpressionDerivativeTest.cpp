#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionDerivative.h"
#include "MExpressionShape.h"

namespace {

using E = MExpression;
using shape::text;
using shape::value;

E derived(const char* source, char letter = 'x')
{
    E e(source);
    differentiate(e, letter);
    return e;
}

E inRadians(const char* source)
{
    E e(source);
    e.setDisplayStyle(E::styleRadians);
    return e;
}

bool containsInvalid(const E& e)
{
    if (!e.isValid())
        return true;
    for (int i = 0; i < e.childCount(); ++i) {
        if (containsInvalid(*e.child(i)))
            return true;
    }
    return false;
}

// The central difference quotient at x, trusted only when halving the step
// leaves it (nearly) where it was; false where f is undefined or too steep.
bool numericDerivative(const E& f, double x, double& out)
{
    auto quotient = [&f, x](double h, double& q) {
        const double a = value(f, 'x', x + h);
        const double b = value(f, 'x', x - h);
        if (!std::isfinite(a) || !std::isfinite(b) || std::fabs(a) > 1e6 || std::fabs(b) > 1e6)
            return false;
        q = (a - b) / (2.0 * h);
        return true;
    };
    const double h = 1e-4 * std::max(1.0, std::fabs(x));
    double coarse = 0.0;
    double fine = 0.0;
    if (!std::isfinite(value(f, 'x', x)) || !quotient(h, coarse) || !quotient(h / 2.0, fine))
        return false;
    if (std::fabs(coarse - fine) > 1e-5 * std::max(1.0, std::fabs(fine)))
        return false;
    out = fine;
    return true;
}

// Random one-variable expressions of precalculus size as math text.
class ExpressionSource
{
public:
    explicit ExpressionSource(unsigned seed) : m_random(seed) {}

    std::string make(int depth)
    {
        if (depth == 0 || pick(4) == 0)
            return leaf();
        const std::string a = make(depth - 1);
        switch (pick(16)) {
        case 0:
            return "(" + a + ")+(" + make(depth - 1) + ")";
        case 1:
            return "(" + a + ")-(" + make(depth - 1) + ")";
        case 2:
            return "(" + a + ")*(" + make(depth - 1) + ")";
        case 3:
            return "(" + a + ")/(" + make(depth - 1) + ")";
        case 4:
            return "(" + a + ")^" + std::to_string(2 + pick(3));
        case 5:
            return "(" + a + ")^(-1)";
        case 6:
            return "sqrt(" + a + ")";
        case 7:
            return "root(3," + a + ")";
        case 8:
            return "e^(" + a + ")";
        case 9:
            return "2^(" + a + ")";
        case 10:
            return "ln(" + a + ")";
        case 11:
            return "log(" + std::to_string(2 + pick(9)) + "," + a + ")";
        case 12:
            return trig() + "(" + a + ")";
        case 13:
            return "arctan(" + a + ")";
        case 14:
            return "(" + a + ")^x";
        default:
            return "sqrt((" + a + ")^2)";
        }
    }

private:
    int pick(int n) { return static_cast<int>(m_random() % static_cast<unsigned>(n)); }

    std::string leaf()
    {
        static const char* const leaves[] = {"x", "2x", "3x^2", "x^3", "-x", "5", "x/2", "7x-1", "pi*x"};
        return leaves[pick(9)];
    }

    std::string trig()
    {
        static const char* const names[] = {"sin", "cos", "tan", "sec", "csc", "cot"};
        return names[pick(6)];
    }

    std::mt19937 m_random;
};

} // namespace

TEST(MExpressionDerivative, RulesGiveTheUnsimplifiedShapes)
{
    using shape::var;
    struct Case
    {
        E tree;
        const char* derivative;
    };
    const Case cases[] = {
        {shape::sum({var('x', 2, 3), var('x', 1, 2), shape::num(-7)}), "(+ 6x 2)"},
        {var('x', 5), "5xxxx"},
        {E("x^5"), "(* 5 (^ x 4))"},
        {E("sin(x)"), "(* (k21 x) 1)"},
        {E("(x+1)^5"), "(* 5 (^ (+ x 1) 4))"},
        {E("e^x"), "(* (^ e x) 1)"},
        {E("2^x"), "(* (^ 2 x) (log e 2) 1)"},
        {E("x^x"), "(* (^ x x) (+ (* 1 (log e x)) (/ x x)))"},
        {E("1/x"), "(* -1 (^ x -2))"},
        {E("root(2,5)"), "0"},
        {E("log(10,x)"), "(* (/ 1 (* x (log e 10))) 1)"},
        {E("leibniz(2,y,x)"), "(k33 (+ 2 1) y x)"},
        {E("leibniz(2,y,t)"), "(k33 2 y t)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.derivative);
        E e(c.tree);
        EXPECT_EQ(differentiate(e, 'x'), 1);
        EXPECT_EQ(text(e), c.derivative);
    }
    // Only the last zero of a sum is dropped; the caller simplifies the rest.
    const E sum = shape::sum({shape::var('x', 2), shape::num(3), shape::num(5)});
    E d(sum);
    differentiate(d, 'x');
    EXPECT_EQ(text(d), "(+ 2x 0)");
}

TEST(MExpressionDerivative, FailuresAndTheLetter)
{
    // No single variable, or i and e as the letter: nothing changes.
    for (const char* source : {"x*y+x", "5"}) {
        E e(source);
        const std::string before = text(e);
        EXPECT_EQ(differentiate(e, 0), 0);
        EXPECT_EQ(text(e), before);
    }
    for (char letter : {'e', 'i'}) {
        E e("e^x+x");
        EXPECT_EQ(differentiate(e, letter), 0);
        EXPECT_EQ(text(e), text(E("e^x+x")));
    }
    E sole = shape::var('t', 2);
    EXPECT_EQ(differentiate(sole, 0), 1);
    EXPECT_EQ(text(sole), "2t");
    MTerm mixed(MNumber(3, false), MVariableFactor('x', 1));
    mixed.variables.append(MVariableFactor('y', 2));
    E partial{mixed};
    EXPECT_EQ(differentiate(partial, 'y'), 1);
    EXPECT_EQ(text(partial), "6xy");

    // An unsupported kind makes its node invalid.
    E bars("abs(x)");
    EXPECT_EQ(differentiate(bars, 'x'), 0);
    EXPECT_FALSE(bars.isValid());
    E withBars("x+abs(x)");
    EXPECT_EQ(differentiate(withBars, 'x'), 1);
    EXPECT_TRUE(containsInvalid(withBars));
    E factorial("factorial(x)*x");
    EXPECT_EQ(differentiate(factorial, 'x'), 1);
    EXPECT_TRUE(containsInvalid(factorial));

    // A constant over zero has no derivative.
    E overZero = shape::quot(shape::num(3), shape::num(0));
    EXPECT_EQ(differentiate(overZero, 'x'), 0);
    EXPECT_FALSE(overZero.isValid());
    E constant = shape::quot(shape::num(3), shape::num(4));
    EXPECT_EQ(differentiate(constant, 'x'), 1);
    EXPECT_EQ(text(constant), "0");
}

TEST(MExpressionDerivative, DenominatorsMoveUpBeforeDifferentiating)
{
    struct Case
    {
        const char* text;
        double at;
        double slope;
    };
    // c / D with D a term, a power of a letter or a product holding one.
    const Case cases[] = {
        {"3/(2x^2)", 1.5, -3.0 / (1.5 * 1.5 * 1.5)},
        {"1/x^(1/2)", 4.0, -0.5 / 8.0},
        {"5/(2*x^3)", 2.0, -7.5 / 16.0},
        {"4/(x+1)", 1.0, -1.0},
        {"(-1)/(x^2+1)", 1.0, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const E d = derived(c.text);
        EXPECT_FALSE(containsInvalid(d));
        EXPECT_NEAR(value(d, 'x', c.at), c.slope, 1e-12);
    }
}

TEST(MExpressionDerivative, EvenRootOfAnEvenPowerKeepsItsSign)
{
    // sqrt(x^2) is |x|: the slope is -1 left of 0, not the 1 of x^(2/2).
    for (const char* source : {"sqrt(x^2)", "root(4,x^4)", "sqrt((x-1)^2)"}) {
        SCOPED_TRACE(source);
        const E d = derived(source);
        EXPECT_NEAR(value(d, 'x', -2.0), -1.0, 1e-12);
        EXPECT_NEAR(value(d, 'x', 3.0), 1.0, 1e-12);
    }
    EXPECT_NEAR(value(derived("root(3,x^2)"), 'x', 8.0), 2.0 / 3.0 / 2.0, 1e-12);
}

TEST(MExpressionDerivative, FunctionsFollowTheChainRuleInRadians)
{
    const char* const sources[] = {"sin(3x)",   "cos(x^2)",  "tan(x)",      "sec(2x)",
                                   "csc(x)",    "cot(x)",    "arcsin(x/2)", "arccos(x/2)",
                                   "arctan(x)", "arcsec(x)", "arccsc(x)",   "arccot(x)"};
    for (const char* source : sources) {
        SCOPED_TRACE(source);
        const E f = inRadians(source);
        E d(f);
        ASSERT_EQ(differentiate(d, 'x'), 1);
        EXPECT_EQ(d.angleUnit, E::styleRadians);
        for (double x : {-1.7, 0.6, 1.4}) {
            double slope = 0.0;
            if (!numericDerivative(f, x, slope))
                continue;
            EXPECT_NEAR(value(d, 'x', x), slope, 1e-5 * std::max(1.0, std::fabs(slope)));
        }
    }
}

// The symbolic derivative is the calculus one whatever unit the tree reads
// angles in (every parsed tree starts in degrees): d/dx sin 3x = 3 cos 3x, with
// no factor pi/180, by differentiate and by a Leibniz node alike.
TEST(MExpressionDerivative, TrigonometryKeepsTheRadianRuleInEveryUnit)
{
    const struct
    {
        const char* source;
        const char* derivative;
    } cases[] = {
        {"sin(3x)", "3cos(3x)"},
        {"cos(2x)", "-2sin(2x)"},
        {"tan(x)", "sec(x)^2"},
        {"arctan(x)", "1/(x^2+1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        for (int unit : {int(E::styleDegrees), int(E::styleRadians)}) {
            E d(c.source);
            d.setDisplayStyle(unit);
            ASSERT_EQ(differentiate(d, 'x'), 1);
            apply(d, E::opSimplify);
            EXPECT_TRUE(d == E(c.derivative)) << text(d);
        }
        E leibniz(("leibniz(1," + std::string(c.source) + ",x)").c_str());
        ASSERT_EQ(leibniz.angleUnit, E::styleDegrees);
        apply(leibniz, E::opSimplify);
        EXPECT_TRUE(leibniz == E(c.derivative)) << text(leibniz);
    }
}

TEST(MExpressionDerivative, AgreesWithDifferenceQuotientsOnRandomExpressions)
{
    ExpressionSource source(20240611u);
    const double points[] = {-2.3, -0.7, 0.45, 1.3, 2.6};
    int checked = 0;
    for (int n = 0; n < 400; ++n) {
        const std::string textForm = source.make(3);
        SCOPED_TRACE(textForm);
        const E f = inRadians(textForm.c_str());
        ASSERT_TRUE(f.isValid());
        E d(f);
        ASSERT_EQ(differentiate(d, 'x'), 1);
        ASSERT_FALSE(containsInvalid(d));
        // Simplified as callers do, the derivative keeps its value and its unit.
        E simplified(d);
        apply(simplified, E::opSimplify);
        for (double x : points) {
            double slope = 0.0;
            const double symbolic = value(d, 'x', x);
            if (!numericDerivative(f, x, slope) || !std::isfinite(symbolic))
                continue;
            const double tolerance = 1e-4 * std::max(1.0, std::fabs(slope));
            EXPECT_NEAR(symbolic, slope, tolerance) << "at x = " << x;
            const double tidy = value(simplified, 'x', x);
            if (std::isfinite(tidy)) {
                EXPECT_NEAR(tidy, slope, tolerance) << "simplified, at x = " << x;
            }
            ++checked;
        }
    }
    // The seeded draw must reach enough defined points to mean something.
    EXPECT_GT(checked, 600);
}
