// MEquation::solve, solveSingle and solveFor, with an oracle over random
// equations built from chosen roots: every listed solution must satisfy the
// equation numerically, and the chosen roots must be found.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MSearchRange.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Expression/MExpressionSimplifySupport.h"
#include "Common/Expression/MExpressionSolveSupport.h"
#include "Common/Expression/MSimplified.h"

namespace {

MExpression parsed(const std::string& text)
{
    return MExpression(text.c_str());
}

MEquation equation(const std::string& left, const std::string& right)
{
    return MEquation(parsed(left), parsed(right));
}

std::string text(const MSolutionSet& s)
{
    return s.description().constData();
}

::testing::AssertionResult holdsExactly(const MSolutionSet& set, const std::vector<std::string>& values)
{
    if (set.state() != MSolutionSet::stateList)
        return ::testing::AssertionFailure() << "not a list: " << text(set);
    if (set.count() != static_cast<int>(values.size()))
        return ::testing::AssertionFailure() << "got " << text(set);
    for (const std::string& v : values) {
        if (!set.contains(parsed(v)))
            return ::testing::AssertionFailure() << "missing " << v << " in " << text(set);
    }
    return ::testing::AssertionSuccess();
}

struct SolveCase
{
    const char* left;
    const char* right;
    std::vector<std::string> expected;
};

} // namespace

TEST(MEquationSolve, FormsAndTheirSolutions)
{
    const std::vector<SolveCase> cases = {
        {"2x - 6", "0", {"3"}},
        {"3x + 5", "x - 7", {"-6"}},
        {"x^2 - 5x + 6", "0", {"2", "3"}},
        {"x^2", "2", {"sqrt(2)", "-sqrt(2)"}},
        {"x^4 - 16", "0", {"2", "-2", "2i", "-2i"}},
        {"x^3", "0", {"0"}},
        {"abs(x - 1)", "3", {"4", "-2"}},
        {"2^x", "8", {"3"}},
        {"3^(x + 1)", "27", {"2"}},
        {"log(2, x)", "3", {"8"}},
        {"sqrt(x + 2)", "3", {"7"}},
        {"pi*x", "3", {"3/pi"}},
        {"1/x", "0", {}},
        {"(x - 1)/(x + 2)", "0", {"1"}},
    };
    for (const SolveCase& c : cases) {
        MSolutionSet s;
        ASSERT_TRUE(equation(c.left, c.right).solve(&s)) << c.left << " = " << c.right;
        EXPECT_TRUE(holdsExactly(s, c.expected)) << c.left << " = " << c.right;
    }
}

// Candidates from squaring a radical or splitting an absolute value that do
// not satisfy the equation are not listed; nor values where a side is undefined.
TEST(MEquationSolve, ExtraneousAndUndefinedValuesAreDropped)
{
    const std::vector<SolveCase> cases = {
        {"sqrt(x + 2)", "x", {"2"}},
        {"abs(x - 1) + x", "0", {}},
        {"abs(2x - 1)", "x + 4", {"5", "-1"}},
        {"sqrt(x)", "-2", {}},
        {"log(2, x) + log(2, x - 2)", "3", {"4"}},
        {"2 log(3, x)", "4", {"9"}},
        {"x/(x - 1)", "1/(x - 1)", {}},
    };
    for (const SolveCase& c : cases) {
        MSolutionSet s;
        ASSERT_TRUE(equation(c.left, c.right).solve(&s)) << c.left << " = " << c.right;
        EXPECT_TRUE(holdsExactly(s, c.expected)) << c.left << " = " << c.right;
    }
}

TEST(MEquationSolve, IdentitiesAndContradictions)
{
    MSolutionSet s;
    ASSERT_TRUE(equation("2(x + 1)", "2x + 2").solve(&s));
    EXPECT_TRUE(s.isAllReals());

    ASSERT_TRUE(equation("(x^2 - 1)/(x - 1)", "x + 1").solve(&s));
    EXPECT_EQ(s.state(), MSolutionSet::stateAllExcept);
    EXPECT_FALSE(s.contains(parsed("1")));
    EXPECT_TRUE(s.contains(parsed("2")));

    ASSERT_TRUE(equation("(x^2 - 1)/(x - 1)", "x + 1").solve(&s, nullptr, 0));
    EXPECT_TRUE(s.isAllReals());

    ASSERT_TRUE(equation("x + 1", "x + 2").solve(&s));
    EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(text(s), "No solution.");
}

// |x| = x holds for every x >= 0: a reduction that becomes an identity cannot
// be listed as values, so the solver reports failure rather than "all reals".
TEST(MEquationSolve, RefusesWhatItCannotState)
{
    MSolutionSet s;
    s.addSolution(MExpression(9), 1);
    EXPECT_FALSE(equation("abs(x)", "x").solve(&s));
    EXPECT_EQ(s.count(), 0);
    EXPECT_FALSE(equation("x^5 + x + 1", "0").solve(&s));
    EXPECT_FALSE(equation("x + y", "1").solve(&s));
    EXPECT_FALSE(equation("x^2 + x", "6").solve(nullptr));
}

// x^2 + x = 6 rearranged for x alone would give x = 6 / (x + 1): never an answer.
TEST(MEquationSolve, SolveForRefusesAFailedIsolation)
{
    MEquation out(parsed("5"), parsed("5"));
    EXPECT_FALSE(equation("x^2 + x", "6").solveFor('x', out));
    EXPECT_TRUE(out.left() == MExpression(5));

    ASSERT_TRUE(equation("2x + 3y", "6").solveFor('x', out));
    EXPECT_TRUE(out.left() == parsed("x"));
    double v = 0.0;
    ASSERT_TRUE(evaluate(out.right(), &v, 'y', 2.0));
    EXPECT_DOUBLE_EQ(v, 0.0);
    EXPECT_FALSE(containsLetter(out.right(), 'x'));

    ASSERT_TRUE(equation("x y + x", "3").solveFor('x', out, MExpression::opDivideOut));
    ASSERT_TRUE(evaluate(out.right(), &v, 'y', 2.0));
    EXPECT_DOUBLE_EQ(v, 1.0);

    EXPECT_FALSE(equation("y + 1", "3").solveFor('x', out));
}

TEST(MEquationSolve, SingleSolution)
{
    MExpression x;
    ASSERT_TRUE(equation("4x", "10").solveSingle(x));
    EXPECT_TRUE(x == parsed("5/2"));
    EXPECT_FALSE(equation("x^2", "4").solveSingle(x));
    EXPECT_FALSE(equation("x", "x").solveSingle(x));
}

TEST(MEquationSolve, MultiplicitiesWhenCounted)
{
    MSolutionSet s;
    s.setCountMultiplicities(true);
    ASSERT_TRUE(equation("(x - 2)^2 (x + 1)", "0").solve(&s));
    ASSERT_TRUE(holdsExactly(s, {"2", "-1"}));
    EXPECT_EQ(s.multiplicity(s.indexOf(parsed("2"))), 2);
    EXPECT_EQ(s.multiplicity(s.indexOf(parsed("-1"))), 1);
}

TEST(MEquationSolve, PeriodicSolutionsInARange)
{
    MSolutionSet s;
    ASSERT_TRUE(equation("2 sin(x)", "1").solve(&s));
    EXPECT_TRUE(holdsExactly(s, {"30 + 360n", "150 + 360n"}));

    const MSearchRange turn(0.0, 1, 720.0, 0);
    ASSERT_TRUE(equation("2 sin(x)", "1").solve(&s, &turn));
    EXPECT_TRUE(holdsExactly(s, {"30", "150", "390", "510"}));

    const MSearchRange closed(0.0, 1, 360.0, 1);
    ASSERT_TRUE(equation("cos(x)", "1").solve(&s, &closed));
    EXPECT_TRUE(holdsExactly(s, {"0", "360"}));

    ASSERT_TRUE(equation("sin(x)", "2").solve(&s));
    EXPECT_TRUE(s.isEmpty());
}

TEST(MEquationSolve, TrigonometricFactorsAndRadians)
{
    MSolutionSet s;
    ASSERT_TRUE(equation("sin(x) + sin(x)^2", "0").solve(&s));
    EXPECT_TRUE(holdsExactly(s, {"180n", "270 + 360n"}));

    MExpression left = parsed("sin(x)");
    left.setDisplayStyle(MExpression::styleRadians);
    const MEquation inRadians(left, parsed("1/2"));
    ASSERT_TRUE(inRadians.solve(&s));
    EXPECT_TRUE(holdsExactly(s, {"pi/6 + 2pi*n", "5pi/6 + 2pi*n"}));
    const MSearchRange turn(0.0, 1, 2 * 3.141592653589793, 0);
    ASSERT_TRUE(inRadians.solve(&s, &turn));
    EXPECT_TRUE(holdsExactly(s, {"pi/6", "5pi/6"}));
}

// Bad or unsolvable input ends with false and an empty set, never a hang.
TEST(MEquationSolve, BadAndUnsolvableInput)
{
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"x +", "3"}, {"2x", "(4"}, {"x^x", "4"}, {"2^x", "x + 3"}, {"sin(x) x", "1"}};
    for (const auto& c : cases) {
        MSolutionSet s;
        s.addSolution(MExpression(1), 1);
        EXPECT_FALSE(equation(c.first, c.second).solve(&s)) << c.first << " = " << c.second;
        EXPECT_TRUE(s.isEmpty()) << c.first << " = " << c.second;
    }
    MEquation out;
    EXPECT_FALSE(equation("x +", "3").solveFor('x', out));
    // A cube root is undone like a square root: x^(1/3) = 2 - x.
    MSolutionSet s;
    ASSERT_TRUE(equation("x^(1/3) + x", "2").solve(&s));
    EXPECT_TRUE(holdsExactly(s, {"1"}));
}

// ---------------------------------------------------------------------------
// Oracle: equations of Algebra 2 size built from chosen roots and parameters.

namespace {

struct Built
{
    std::string left;
    std::string right;
    std::vector<double> roots;
};

std::string num(int v)
{
    return v < 0 ? "(" + std::to_string(v) + ")" : std::to_string(v);
}

int drawNonZero(std::mt19937& rng, int lo, int hi)
{
    std::uniform_int_distribution<int> d(lo, hi);
    int v = 0;
    while (v == 0)
        v = d(rng);
    return v;
}

int draw(std::mt19937& rng, int lo, int hi)
{
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

Built linearEquation(std::mt19937& rng)
{
    const int a = drawNonZero(rng, -9, 9);
    const int r = draw(rng, -12, 12);
    const int c = draw(rng, -9, 9);
    // a (x - r) + c = c, written expanded with the constant moved right.
    return {num(a) + "x + " + num(c), num(a * r + c), {double(r)}};
}

Built quadraticEquation(std::mt19937& rng)
{
    const int k = drawNonZero(rng, -4, 4);
    const int p = draw(rng, -9, 9);
    const int q = draw(rng, -9, 9);
    const int b = -k * (p + q);
    const int c = k * p * q;
    return {num(k) + "x^2 + " + num(b) + "x + " + num(c), "0", {double(p), double(q)}};
}

Built absoluteValueEquation(std::mt19937& rng)
{
    const int a = drawNonZero(rng, -5, 5);
    const int h = draw(rng, -9, 9);
    const int d = draw(rng, 1, 12);
    const double da = a;
    return {"abs(" + num(a) + "x + " + num(-a * h) + ")", num(d), {h + d / da, h - d / da}};
}

Built radicalEquation(std::mt19937& rng)
{
    const int a = draw(rng, 1, 5);
    const int r = draw(rng, -6, 9);
    const int s = draw(rng, 0, 6);
    // sqrt(a x + b) = s with a r + b = s^2.
    const int b = s * s - a * r;
    return {"sqrt(" + num(a) + "x + " + num(b) + ")", num(s), {double(r)}};
}

Built exponentialEquation(std::mt19937& rng)
{
    const int base = draw(rng, 2, 5);
    const int m = drawNonZero(rng, -3, 3);
    const int r = draw(rng, -3, 3);
    const int k = draw(rng, 0, 3);
    // base^(m x + c) = base^k at x = r.
    const int c = k - m * r;
    int power = 1;
    for (int i = 0; i < k; ++i)
        power *= base;
    return {num(base) + "^(" + num(m) + "x + " + num(c) + ")", num(power), {double(r)}};
}

Built logarithmicEquation(std::mt19937& rng)
{
    const int base = draw(rng, 2, 5);
    const int a = draw(rng, 1, 4);
    const int k = draw(rng, 0, 3);
    const int r = draw(rng, -5, 8);
    // log(base, a x + b) = k with a r + b = base^k.
    int power = 1;
    for (int i = 0; i < k; ++i)
        power *= base;
    const int b = power - a * r;
    return {"log(" + num(base) + ", " + num(a) + "x + " + num(b) + ")", num(k), {double(r)}};
}

bool satisfies(const MEquation& eq, const MExpression& s, double& at)
{
    if (!evaluate(s, &at, 0, 0.0))
        return false;
    double l = 0.0;
    double r = 0.0;
    if (!evaluate(eq.left(), &l, 'x', at) || !evaluate(eq.right(), &r, 'x', at))
        return false;
    return std::fabs(l - r) <= 1e-7 * std::max({1.0, std::fabs(l), std::fabs(r)});
}

void checkOracle(const Built& b)
{
    const MEquation eq = equation(b.left, b.right);
    MSolutionSet s;
    ASSERT_TRUE(eq.solve(&s)) << b.left << " = " << b.right;
    ASSERT_EQ(s.state(), MSolutionSet::stateList) << b.left << " = " << b.right;
    std::vector<double> values;
    for (int i = 0; i < s.count(); ++i) {
        double at = 0.0;
        EXPECT_TRUE(satisfies(eq, *s.solutionAt(i), at))
            << b.left << " = " << b.right << " lists " << text(s);
        values.push_back(at);
    }
    for (double root : b.roots) {
        bool found = false;
        for (double v : values)
            found = found || std::fabs(v - root) < 1e-9 * std::max(1.0, std::fabs(root));
        EXPECT_TRUE(found) << b.left << " = " << b.right << " misses " << root << " in " << text(s);
    }
}

} // namespace

TEST(MEquationSolveOracle, RandomEquationsOfEachForm)
{
    using Builder = Built (*)(std::mt19937&);
    const Builder builders[] = {linearEquation,  quadraticEquation,   absoluteValueEquation,
                                radicalEquation, exponentialEquation, logarithmicEquation};
    std::mt19937 rng(20240611u);
    for (Builder build : builders) {
        for (int i = 0; i < 40; ++i)
            checkOracle(build(rng));
    }
}

TEST(MSolutionSetCore, MostDecimalPlacesOverTheValues)
{
    MSolutionSet s;
    EXPECT_EQ(s.maxDecimalPlaces(), 0);
    s.addSolution(parsed("2.5"), 1);
    s.addSolution(parsed("1.125"), 1);
    s.addSolution(parsed("3/4"), 1);
    EXPECT_EQ(s.maxDecimalPlaces(), 3);
}

// Every field that the simplifier or a writer reads, through the whole tree.
::testing::AssertionResult sameNodes(const MExpression& a, const MExpression& b)
{
    if (a.kind != b.kind || !a.term.equals(b.term) || a.childCount() != b.childCount() ||
        a.simplifyState != b.simplifyState || a.divisionStyle != b.divisionStyle ||
        a.multiplicationSign != b.multiplicationSign || a.negativeStyle != b.negativeStyle ||
        a.imaginaryStyle != b.imaginaryStyle || a.angleUnit != b.angleUnit)
        return ::testing::AssertionFailure()
               << a.mathText(0).constData() << " / " << b.mathText(0).constData() << " (kind " << a.kind
               << "/" << b.kind << ", state " << a.simplifyState << "/" << b.simplifyState << ", term "
               << a.term.equals(b.term) << ", styles " << a.divisionStyle << a.multiplicationSign
               << a.negativeStyle << a.imaginaryStyle << "/" << b.divisionStyle << b.multiplicationSign
               << b.negativeStyle << b.imaginaryStyle << ")";
    for (int i = 0; i < a.childCount(); ++i) {
        const ::testing::AssertionResult child = sameNodes(*a.child(i), *b.child(i));
        if (!child)
            return child;
    }
    return ::testing::AssertionSuccess();
}

// Both ways of solving left = right, the integer shortcuts on and off, give
// the same solution trees, node for node, with the same multiplicities.
void expectSameAsTheFactoredWay(const std::string& left, const std::string& right, bool counted)
{
    const MEquation e = equation(left, right);
    MSolutionSet fast;
    MSolutionSet general;
    fast.setCountMultiplicities(counted);
    general.setCountMultiplicities(counted);
    const bool solvedFast = e.solve(&fast, nullptr, 1);
    simplifying::t_numberShortcuts = false;
    const bool solvedGeneral = e.solve(&general, nullptr, 1);
    simplifying::t_numberShortcuts = true;
    const std::string what = left + " = " + right + (counted ? " (counted)" : "");
    ASSERT_EQ(solvedFast, solvedGeneral) << what;
    ASSERT_EQ(fast.state(), general.state()) << what;
    ASSERT_EQ(fast.count(), general.count()) << what << ": " << text(fast) << " / " << text(general);
    for (int i = 0; i < fast.count(); ++i) {
        EXPECT_TRUE(sameNodes(*fast.solutionAt(i), *general.solutionAt(i))) << what;
        EXPECT_EQ(std::string(fast.solutionAt(i)->mathText(0).constData()),
                  general.solutionAt(i)->mathText(0).constData())
            << what;
        EXPECT_EQ(fast.multiplicity(i), general.multiplicity(i)) << what;
    }
}

// Sides that read as integer polynomials of degree two at most are solved from
// their coefficients; every kind of root, double, rational, irrational and
// complex, with either sign of the leading coefficient, a common factor, no
// solution or every number, must come out as the factored way has it.
TEST(MEquationSolve, IntegerPolynomialSidesMatchTheFactoredWay)
{
    const std::pair<const char*, const char*> cases[] = {
        {"3x-7", "2x+5"},     {"4x+6", "0"},        {"2x-6", "0"},      {"-2x+8", "3"},
        {"5", "2x+1"},        {"2(x+3)", "x-4"},    {"-(x-5)", "2x+1"}, {"6x-9", "3x"},
        {"x", "7"},           {"12-4x", "0"},       {"3(2x-1)", "9"},   {"x+1", "x+3"},
        {"x+1", "1+x"},       {"-6x+4", "2x-12"},   {"10x-15", "5"},    {"2x", "0"},
        {"x^2-5x+6", "0"},    {"2x^2+7x-15", "0"},  {"x^2-2x-1", "0"},  {"x^2+2x+5", "0"},
        {"x^2+9", "0"},       {"x^2-6x+9", "0"},    {"4x^2+4x+1", "0"}, {"-x^2+5x-6", "0"},
        {"-2x^2-7x+15", "0"}, {"2x^2-10x+12", "0"}, {"6-5x+x^2", "0"},  {"x^2", "5x-6"},
        {"x^2-4x", "0"},      {"x^2-9", "0"},       {"-x^2+9", "0"},    {"3x^2", "12"},
        {"x^2+x+1", "0"},     {"2x^2+2x+1", "0"},   {"-x^2-2x+1", "0"}, {"x^2-8", "0"},
        {"5x^2-3x-7", "0"},   {"x^2+4x", "x^2-8"},  {"x^2+1", "x^2+1"}, {"x^2", "x^2+4"},
        {"3x^2", "0"},        {"2(x^2-1)", "6"},    {"t^2-3t", "10"},   {"-3(x^2+1)", "0"},
        {"9x^2-12x+4", "0"},  {"x^2-x", "0"},       {"16-x^2", "0"},    {"7", "7"},
        {"2x^2", "3"},        {"4x^2-4x", "7"},     {"-5x^2+x+3", "0"}, {"x^2-2x-1000", "0"},
        {"(x-1)^2", "2"},     {"x(x-2)", "1"},      {"(2x+1)^2", "5"},  {"0", "x^2-5x+6"},
        {"0", "x^2+1"},       {"2x", "x^2+1"},      {"0", "-2x^2+3x+5"}};
    for (const auto& [left, right] : cases) {
        expectSameAsTheFactoredWay(left, right, false);
        expectSameAsTheFactoredWay(left, right, true);
    }
    for (int a = -4; a <= 4; ++a) {
        for (int b = -9; b <= 9; ++b) {
            for (int c = -12; c <= 12; ++c) {
                const std::string left =
                    std::to_string(a) + "x^2+" + std::to_string(b) + "x+" + std::to_string(c);
                expectSameAsTheFactoredWay(left, "0", a % 2 == 0);
            }
        }
    }
}

// The root of an integer linear factor is built in lowest terms at once; it
// must be the tree that simplifying the quotient of the two integers gives.
TEST(MEquationSolve, IntegerLinearRootIsTheSimplifiedQuotient)
{
    for (int k = -12; k <= 12; ++k) {
        for (int c = -30; k != 0 && c <= 30; ++c) {
            const MExpression general =
                c % k == 0 ? MExpression(-(c / k))
                           : simplified(MExpression(MExpression::kindQuotient, new MExpression(-c),
                                                    new MExpression(k)));
            EXPECT_TRUE(sameNodes(solving::integerLinearRoot(k, c), general)) << k << "x + " << c;
        }
    }
}

// A Gaussian integer root is built at once; it must be the tree that
// simplifying the sum of its two integer terms gives.
TEST(MEquationSolve, GaussianRootIsTheSimplifiedSum)
{
    for (int p = -20; p <= 20; ++p) {
        for (int q = -20; q <= 20; ++q) {
            for (const bool imaginary : {false, true}) {
                if (q == 0)
                    continue;
                const MExpression fast = solving::gaussianRoot(p, q, imaginary);
                simplifying::t_numberShortcuts = false;
                const MExpression general = solving::gaussianRoot(p, q, imaginary);
                simplifying::t_numberShortcuts = true;
                EXPECT_TRUE(sameNodes(fast, general)) << p << " + " << q << (imaginary ? "i" : "");
            }
        }
    }
}
