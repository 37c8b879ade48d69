// The answer oracle's readings of small fixtures, each one a question the
// oracle once misjudged: a root only at the edge of a logarithm's domain, a
// general solution with a family only the window's ends met, a whole-dollar
// price read as rounded, a rounded value short of its places, an inequality
// answered by one value, sides of nearly equal slopes, a rational function's
// range short of a level it misses, possible rational zeros that sit on a half
// of a rounding, a value asked at a point, growth stories answered from the
// quantities shown, a drawn exponential read to the plotter's precision; a sum
// of rational expressions told from one with a coefficient one off, a conic
// answer short of a part its kind is asked, an identity of decimals whose
// sides part in doubles; the comparison of choices by value,
// the printed form of a choice, and a point where a value lost its digits.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MCompoundInequality.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/AnswerOracleExponentialEquations.h"
#include "Topics/AnswerOracleLogRules.h"
#include "Topics/AnswerOracleRationalSums.h"
#include "Topics/AnswerOracleSeries.h"
#include "Topics/AnswerOracleShownForm.h"
#include "Topics/AnswerOracleSolve.h"
#include "Topics/AnswerOracleTable.h"
#include "Topics/Conics/MConicPropertyTexts.h"
#include "Topics/ExponentsAndLogarithms/MGraphExponential.h"
#include "Topics/GeneralFunctions/MEvalFunction.h"
#include "Topics/TopicTestSupport.h"

namespace {

using oracle::Verdict;

MMathList setOf(const std::vector<const char*>& members)
{
    MSolutionSet set;
    for (const char* member : members)
        set.addSolution(MExpression(member));
    return MMathList(MMathObject(set));
}

// A set that shows how often each root counts.
MMathList countedSetOf(const std::vector<std::pair<const char*, int>>& members)
{
    MSolutionSet set;
    set.setCountMultiplicities();
    for (const auto& [member, count] : members)
        set.addSolution(MExpression(member), count);
    return MMathList(MMathObject(set));
}

// A question whose first choice is the key.
void fill(MExpQuestion& q, const char* prompt, const MMathList& body, const std::vector<MMathList>& choices)
{
    q.setPrompt(prompt);
    q.setQuestion(body);
    for (size_t i = 0; i < choices.size(); ++i)
        q.setChoiceList(static_cast<int>(i), choices[i], i == 0);
    q.numChoices = static_cast<int>(choices.size());
}

// log(x² - 100) = log(2x² + 20x) leads to (x + 10)² = 0, but at -10 both
// arguments are 0: there is no solution, though the sides tend together there.
TEST(AnswerOracleReadings, ARootAtTheEdgeOfALogarithmsDomainIsNone)
{
    MExpQuestion q;
    const MEquation equation(MExpression("log(10, x^2 - 100)"), MExpression("log(10, 2x^2 + 20x)"));
    fill(q, "Solve each equation.", MMathList(MMathObject(equation)),
         {setOf({}), setOf({"-10"}), setOf({"10"})});
    EXPECT_EQ(oracle::checkLogarithmicEquationSolutions(q, 0), Verdict::answers);
    EXPECT_EQ(oracle::checkLogarithmicEquationSolutions(q, 1), Verdict::fails);
    EXPECT_EQ(oracle::checkLogarithmicEquationSolutions(q, 2), Verdict::fails);
}

// csc(4θ + π/3) = -2√3/3 has the roots π/4 + πn/2 and π/3 + πn/2; a choice
// adding -4π + 8πn (roots ±4π, 12π ... that are none) is wrong, though its
// values lie on the ends of a window of two turns about 0.
TEST(AnswerOracleReadings, AGeneralSolutionWithAnExtraFamilyIsWrong)
{
    MExpQuestion q;
    const MEquation equation(MExpression("csc(4theta + pi/3)"), MExpression("-2sqrt(3)/3"));
    fill(q, "Solve each equation. Give the general solution in radians (use pi for the number).",
         MMathList(MMathObject(equation)),
         {setOf({"pi/3 + pi*n/2", "pi/4 + pi*n/2"}),
          setOf({"-4pi + 8pi*n", "pi/3 + pi*n/2", "pi/4 + pi*n/2"}), setOf({"pi/3 + pi*n/2"})});
    EXPECT_EQ(oracle::checkTrigEquation(q, 0), Verdict::answers);
    EXPECT_EQ(oracle::checkTrigEquation(q, 1), Verdict::fails);
    EXPECT_EQ(oracle::checkTrigEquation(q, 2), Verdict::fails);
}

// 20^(x + 5) + 6 = 35 has x = -3.875967...: to the nearest ten-thousandth
// that is -3.8760, written with its four places; -3.876 reads as a
// thousandth. An exact value keeps its own places.
TEST(AnswerOracleReadings, ATenThousandthKeepsItsFourPlaces)
{
    MExpQuestion q;
    const MEquation equation(MExpression("20^(x + 5) + 6"), MExpression("35"));
    const auto number = [](double v, int places) {
        return MMathList(MMathObject(MExpression(MNumber::withPlaces(v, places))));
    };
    fill(q, "Solve.  Round to the ten-thousandths place: ", MMathList(MMathObject(equation)),
         {number(-3.876, 4), MMathList(MMathObject(MExpression("-3.876"))), number(-3.8759, 4)});
    EXPECT_EQ(oracle::checkExponentialEquationSolution(q, 0), Verdict::answers);
    EXPECT_EQ(oracle::checkExponentialEquationSolution(q, 1), Verdict::fails);
    EXPECT_EQ(oracle::checkExponentialEquationSolution(q, 2), Verdict::fails);
    MExpQuestion exact;
    const MEquation whole(MExpression("8^(-2k) + 2"), MExpression("66"));
    fill(exact, "Solve.  Round to the ten-thousandths place: ", MMathList(MMathObject(whole)),
         {MMathList(MMathObject(MExpression("-1"))), number(-1.0001, 4)});
    EXPECT_EQ(oracle::checkExponentialEquationSolution(exact, 0), Verdict::answers);
    EXPECT_EQ(oracle::checkExponentialEquationSolution(exact, 1), Verdict::fails);
}

// sin θ = 0.299 on [0, 360) has θ = 17.3965...° and 162.6034...°: to the
// nearest hundredth 17.40 and 162.60, each with its two places; 17.4 and 162.6 read
// as tenths. sin θ = 1/2 has the exact 30 and 150, which keep their own places.
TEST(AnswerOracleReadings, AHundredthOfATrigRootKeepsItsTwoPlaces)
{
    const char* prompt = "Solve each equation for [0 <= theta < 360].  Round your answers to the nearest "
                         "hundredth.:";
    const auto rounded = [](std::vector<std::pair<double, int>> values) {
        MSolutionSet set;
        for (const auto& [v, places] : values)
            set.addSolution(MExpression(MNumber::withPlaces(v, places)));
        return MMathList(MMathObject(set));
    };
    const MMathList body(MMathObject(MEquation(MExpression("sin(theta)"), MExpression("0.299"))));
    MExpQuestion tidy;
    fill(tidy, prompt, body, {rounded({{17.4, 2}, {162.6, 2}})});
    EXPECT_EQ(oracle::checkTrigEquationPlaces(tidy, 0), Verdict::answers);
    MExpQuestion tenths;
    fill(tenths, prompt, body, {setOf({"17.4", "162.6"})});
    EXPECT_EQ(oracle::checkTrigEquation(tenths, 0), Verdict::answers);
    EXPECT_EQ(oracle::checkTrigEquationPlaces(tenths, 0), Verdict::fails);
    MExpQuestion exact;
    fill(exact, prompt, MMathList(MMathObject(MEquation(MExpression("sin(theta)"), MExpression("1/2")))),
         {setOf({"30", "150"}), rounded({{30.01, 2}, {150, 0}})});
    EXPECT_EQ(oracle::checkTrigEquationPlaces(exact, 0), Verdict::answers);
    EXPECT_EQ(oracle::checkTrigEquationPlaces(exact, 1), Verdict::unknown);
}

// 1.2 oz at p and 3.6 oz at $2.70 make a mixture at $2.40: p = $1.50. The
// choice "$2/oz." is two dollars exactly, not a price rounded to dollars.
TEST(AnswerOracleReadings, AWholeDollarPriceIsExact)
{
    MExpQuestion q;
    fill(q, "",
         MMathList(MMathObject("1.2 oz. of soybean oil were mixed with 3.6 oz. of canola oil which costs "
                               "$2.70/oz. to make vegetable oil which costs $2.40/oz.  What is the price "
                               "per oz. of soybean oil?")),
         {MMathList(MMathObject("$1.50/oz.")), MMathList(MMathObject("$2/oz.")),
          MMathList(MMathObject("$1.75/oz."))});
    EXPECT_EQ(oracle::checkMixture(q, 0), Verdict::answers);
    EXPECT_EQ(oracle::checkMixture(q, 1), Verdict::fails);
    EXPECT_EQ(oracle::checkMixture(q, 2), Verdict::fails);
}

// An inverse judged where the composition keeps its digits: taking 9 off
// again after 10^(-x - 10) + 9 leaves nothing of the power, and the steep
// logarithm beside its domain's edge turns that into a wrong value; the
// compositions through the question's function first still tell a slip in
// a sign, a divisor or a power.
TEST(AnswerOracleReadings, AnInverseIsJudgedWhereTheCompositionKeepsItsDigits)
{
    struct Case
    {
        const char* function;
        std::vector<const char*> keyFirst;
    };
    const Case cases[] = {
        {"-log(10, 4(2^x) - 9) - 10",
         {"log(2, (10^(-x - 10) + 9)/4)", "log(2, (10^(-x - 10) - 9)/4)", "log(2, (10^(-x - 10) + 9)/2)",
          "log(2, (10^(x + 10) + 9)/4)", "log(2, (10^(-x - 10) + 8)/4)"}},
        {"log(10, -4x^3 + 6) + 9",
         {"(-(10^(x - 9) - 6)/4)^(1/3)", "(-(10^(x - 9) + 6)/4)^(1/3)", "(-(10^(x - 9) - 6)/4)^(1/2)",
          "(-(10^(x - 9) - 5)/4)^(1/3)"}},
    };
    for (const Case& c : cases) {
        std::vector<MMathList> choices;
        for (const char* inverse : c.keyFirst)
            choices.emplace_back(MMathObject(MEquation(MExpression("y"), MExpression(inverse))));
        MExpQuestion q;
        fill(q, "Find the inverse of each function.",
             MMathList(MMathObject(MEquation(MExpression("y"), MExpression(c.function)))), choices);
        EXPECT_EQ(oracle::checkExpLogInverse(q, 0), Verdict::answers) << c.function;
        for (size_t i = 1; i < choices.size(); ++i)
            EXPECT_EQ(oracle::checkExpLogInverse(q, static_cast<int>(i)), Verdict::fails)
                << c.function << " / " << c.keyFirst[i];
    }
}

// Choices compared by what they are worth: members of a set in any order,
// expressions in letters by their values, numbers whatever their places,
// a root counted twice apart from one counted once; x^(1/2) and (x²)^(1/4)
// part where x is negative.
TEST(AnswerOracleReadings, ChoicesAreComparedByValue)
{
    struct Case
    {
        MMathList first, second;
        bool alike;
    };
    const Case cases[] = {
        {setOf({"-9", "-10"}), setOf({"-10", "-9"}), true},
        {setOf({"-9", "-10"}), setOf({"-9"}), false},
        {MMathList(MMathObject(MExpression("2(x + 1)"))), MMathList(MMathObject(MExpression("2 + 2x"))),
         true},
        {MMathList(MMathObject(MExpression("x^(1/2)"))), MMathList(MMathObject(MExpression("(x^2)^(1/4)"))),
         false},
        {MMathList(MMathObject(MExpression("2.010"))), MMathList(MMathObject(MExpression("2.01"))), true},
        {MMathList(MMathObject(MOrderedPair(MExpression("1/2"), MExpression("3")))),
         MMathList(MMathObject(MOrderedPair(MExpression("0.5"), MExpression("3")))), true},
        {MMathList(MMathObject("No solution")), MMathList(MMathObject("No solution")), true},
        {MMathList(MMathObject(MExpression("4^(x/4)"))), MMathList(MMathObject(MExpression("2^(x/2)"))),
         true},
        {MMathList(MMathObject(MExpression("x^64 + 14x^32 + 49"))),
         MMathList(MMathObject(MExpression("x^64 + 49"))), false},
        // Undefined at every point compared: read as written.
        {MMathList(MMathObject(MExpression("ln(-3x^4 - 2)"))),
         MMathList(MMathObject(MExpression("ln(-4x^4 - 4)"))), false},
        {countedSetOf({{"0", 2}, {"5", 1}}), countedSetOf({{"0", 1}, {"5", 1}}), false},
        {countedSetOf({{"0", 2}, {"5", 1}}), countedSetOf({{"5", 1}, {"0", 2}}), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            oracle::choicesAlikeByValue(oracle::choiceValueKey(c.first), oracle::choiceValueKey(c.second)),
            c.alike)
            << c.first.plainText().constData() << " / " << c.second.plainText().constData();
    }
}

} // namespace

// Odd printed forms that give a wrong choice away, and tidy forms beside them
// that only look alike (a fraction 1/x, a subscript 1, 0.1x, a sign in a
// power, a text run with a 1 in it, 4¹ where the power is the point, a
// story's data inside a logarithm).
TEST(AnswerOracleReadings, OddPrintedFormsAreFound)
{
    const std::vector<std::pair<const char*, const char*>> odd = {
        {R"(y = \frac 1{-2}x^2)", "a negative denominator"},
        {R"(y = \frac{3}{-x}+1)", "a negative denominator"},
        {R"(y = \frac 51x^2)", "a denominator 1"},
        {R"(x + -3)", "two signs in a row"},
        {R"(x - \left(-3\right) - -2)", "two signs in a row"},
        {R"(1x^2+3)", "a coefficient 1"},
        {R"(2-1\sqrt 3)", "a coefficient 1"},
        {R"(x^1y^2)", "a power 1"},
        {R"(2y^{1})", "a power 1"},
        {R"(x = 2(y+8)^2+0)", "a term 0"},
        {R"(y = \frac 5{15}x^2)", "a fraction not in lowest terms"},
    };
    for (const auto& [latex, fault] : odd)
        EXPECT_EQ(oracle::shownFormFault(latex), fault) << latex;
    const std::vector<const char*> tidy = {
        R"(y = -\frac 12x^2)",
        R"(\frac 1x+\frac 1{2x^2})",
        R"(x_1+x_{12})",
        R"(0.1x+10x)",
        R"(e^{-x+1})",
        R"(n < -1\text{ or }n > 1)",
        R"(4^1 = 4)",
        R"(e^1 = 9)",
        R"(\frac{-3t+1}{-t-6})",
        R"(x^{10}-1)",
        R"(\frac 3{10}x)",
        R"(2022+\frac{\ln\frac{2391}{3090}}{\ln 0.98})",
    };
    for (const char* latex : tidy)
        EXPECT_EQ(oracle::shownFormFault(latex), "") << latex;
}

MMathList equationList(const char* left, const char* right)
{
    return MMathList(MMathObject(MEquation(MExpression(left), MExpression(right))));
}

// -3b - 2 ≤ 3b - 2 ≤ b - 2 holds at 0 alone, which the key states as b = 0.
TEST(AnswerOracleReadings, AnInequalityThatHoldsAtOneValueIsAnsweredByAnEquation)
{
    MExpQuestion q;
    fill(q, "Solve each compound inequality.",
         MMathList(MMathObject(MCompoundInequality("-3b - 2 <= 3b - 2 <= b - 2"))),
         {equationList("b", "0"), equationList("b", "1"), MMathList(MMathObject(MInequality("b >= 0")))});
    const oracle::Check& check = *oracle::checkOfTopic("MCompoundInequalitiesGenerator");
    EXPECT_EQ(check(q, 0), Verdict::answers);
    EXPECT_EQ(check(q, 1), Verdict::fails);
    EXPECT_EQ(check(q, 2), Verdict::fails);
}

// The range of f told in words: "All real numbers" misses the level far out
// of -1/(x + 3), and "All reals except 0" misses the value at the hole of
// (x - 1)/((x - 1)(x + 3)); neither level is among the fixed probes.
TEST(AnswerOracleReadings, ARangeLeavesOutTheLevelsARationalFunctionMisses)
{
    const auto rangeLine = [](std::vector<const char*> excepted) {
        MSolutionSet range;
        range.setState(MSolutionSet::stateAllReals);
        for (const char* value : excepted)
            range.removeValue(MExpression(value));
        MMathList line(MMathObject(CString("Range: ")));
        line.appendCopies(MMathList(range, 1));
        MVerticalList lines;
        lines.addLine(line);
        return MMathList(MMathObject(lines));
    };
    MExpQuestion simple;
    fill(simple, "Identify the range of each.", equationList("f", "-1/(x + 3)"),
         {rangeLine({"0"}), rangeLine({}), rangeLine({"-1"})});
    EXPECT_EQ(oracle::checkRationalGraph(simple, 0), Verdict::answers);
    EXPECT_EQ(oracle::checkRationalGraph(simple, 1), Verdict::fails);
    EXPECT_EQ(oracle::checkRationalGraph(simple, 2), Verdict::fails);

    MExpQuestion holed;
    fill(holed, "Identify the range of each.", equationList("f", "(x - 1)/((x - 1)(x + 3))"),
         {rangeLine({"0", "1/4"}), rangeLine({"0"})});
    EXPECT_EQ(oracle::checkRationalGraph(holed, 0), Verdict::answers);
    EXPECT_EQ(oracle::checkRationalGraph(holed, 1), Verdict::fails);
}

// The possible rational zeros of 640x - 3 are ±1 and ±3 over each divisor of
// 640; 3/640 = 0.0046875 lies on a half of the millionths, where a rounded
// printed value falls to either side.
TEST(AnswerOracleReadings, PossibleRationalZerosAreComparedByValue)
{
    // The whole list, or the list short of 3/640.
    const auto candidates = [](bool whole) {
        MMathList list(MMathObject(CString("Possible rational zeros: ")));
        for (const char* p : {"1", "3"}) {
            for (int q : {1, 2, 4, 5, 8, 10, 16, 20, 32, 40, 64, 80, 128, 160, 320, 640}) {
                if (!whole && q == 640 && *p == '3')
                    continue;
                list.append(MMathObject(CString("± ")));
                list.append(MMathObject(MExpression((std::string(p) + "/" + std::to_string(q)).c_str())));
            }
        }
        return list;
    };
    MExpQuestion q;
    fill(q, "List the possible rational zeros.", equationList("y", "640x - 3"),
         {candidates(true), candidates(false)});
    EXPECT_EQ(oracle::checkZeroAnalysis(q, 0), Verdict::answers);
    EXPECT_EQ(oracle::checkZeroAnalysis(q, 1), Verdict::fails);
}

// 157/6 + 3574/83 a < 44/39 + 1421/33 a: the slopes differ by 1/2739, so
// beside the boundary 1783089/26 both sides, near three million, part by a
// few thousandths; the solution holds there all the same.
TEST(AnswerOracleReadings, SidesOfNearlyEqualSlopesPartBesideALargeBoundary)
{
    MExpQuestion q;
    fill(q, "Solve each compound inequality.",
         MMathList(MMathObject(MCompoundInequality(
             "157/6 + (3574/83)a < 44/39 + (1421/33)a or 96a + 391/19 < 12/7 + (3428/81)a"))),
         {MMathList(MMathObject(MCompoundInequality("a < -203229/578284 or a > 1783089/26"))),
          MMathList(MMathObject(MCompoundInequality("a < -203229/578284 or a > 68600")))});
    const oracle::Check& check = *oracle::checkOfTopic("MCompoundInequalitiesGenerator");
    EXPECT_EQ(check(q, 0), Verdict::answers);
    EXPECT_EQ(check(q, 1), Verdict::fails);
}

// -73.33(n - 94.7) + 36.82(n - 66.4) <= -36.51n + 4499.503 is an identity as
// shown, but in doubles its sides part by some 1e-12, a slope of the same
// size: far below the rounding of values near 4500, so no boundary.
TEST(AnswerOracleReadings, AnIdentityOfDecimalsIsFlatUpToTheRoundingOfItsValues)
{
    MSolutionSet allReals;
    allReals.setState(MSolutionSet::stateAllReals);
    MExpQuestion q;
    fill(q, "Solve each inequality.",
         MMathList(MMathObject(MInequality("-73.33(n - 94.7) + 36.82(n - 66.4) <= -36.51n + 4499.503"))),
         {MMathList(MMathObject(allReals)), MMathList(MMathObject(MSolutionSet())),
          MMathList(MMathObject(MInequality("n <= 5")))});
    const oracle::Check& check = *oracle::checkOfTopic("MMultiStepInequalitiesGenerator");
    EXPECT_EQ(check(q, 0), Verdict::answers);
    EXPECT_EQ(check(q, 1), Verdict::fails);
    EXPECT_EQ(check(q, 2), Verdict::fails);
}

// "y = -|x - 3| + 7.  Find y at x = 7.9": the right side at 7.9.
TEST(AnswerOracleReadings, AValueAskedAtAPointIsTheDefinitionThere)
{
    MExpQuestion q;
    MMathList body = equationList("y", "-abs(x - 3) + 7");
    body.append(MMathObject(CString("Find ")));
    body.append(MMathObject(MExpression("y")));
    body.append(MMathObject(CString(" at ")));
    body.append(MMathObject(MEquation(MExpression("x"), MExpression("7.9"))));
    fill(q, "Evaluate each function.", body,
         {MMathList(MMathObject(MExpression("2.1"))), MMathList(MMathObject(MExpression("11.9")))});
    const oracle::Check& check = *oracle::checkOfTopic("MFunctionsEvalZtGenerator");
    EXPECT_EQ(check(q, 0), Verdict::answers);
    EXPECT_EQ(check(q, 1), Verdict::fails);
}

// A robot vacuum's dirt from 14.00 oz to 0.30 oz in 17 passes: the rate
// worked out from what is shown is 20.23%, so 20.2% per pass, though the story
// was drawn with 20.3%. A half-life story whose time works out to 6.100001
// thousand years is answered 6.1.
TEST(AnswerOracleReadings, GrowthStoriesAreAnsweredFromTheQuantitiesShown)
{
    const auto text = [](const char* words) { return MMathList(MMathObject(CString(words))); };
    MExpQuestion vacuum;
    fill(vacuum, "Solve each problem.",
         text("A robot vacuum cleans a dirty floor using multiple passes. During each pass, a constant "
              "percentage of the dirt is removed.  After 17 passes, the amount of dirt is reduced from "
              "14.00 oz to 0.30 oz.  What percentage of the dirt is removed during each pass?"),
         {text("20.2% per pass"), text("20.3% per pass")});
    const oracle::Check& discrete = *oracle::checkOfTopic("MExpGrowthDecayDiscreteZtGenerator");
    EXPECT_EQ(discrete(vacuum, 0), Verdict::answers);
    EXPECT_EQ(discrete(vacuum, 1), Verdict::fails);
    MExpQuestion isotope;
    fill(isotope, "Solve each problem.",
         text("Radioactive isotope Carbon-14 decays exponentially.  If the half-life is 5.7 thousand years "
              "and the current mass is 850.50 ounces, in how many years will the mass diminish to 405.06 "
              "ounces?"),
         {text("6.1 thousand years"), text("6.2 thousand years")});
    const oracle::Check& continuous = *oracle::checkOfTopic("MExpGrowthDecayContinuousZtGenerator");
    EXPECT_EQ(continuous(isotope, 0), Verdict::answers);
    EXPECT_EQ(continuous(isotope, 1), Verdict::fails);
}

// A graph to write the equation of, y = 4(1/2)^x in a window 20 high: the
// drawn points lie within a ten-thousandth of the window's width of the curve,
// though at the window's edges their heights differ from its values by more
// than the values' tolerance.
TEST(AnswerOracleReadings, ADrawnExponentialIsReadToThePlottersPrecision)
{
    auto set = createTopicAs<MGraphExponentialGenerator>("MGraphExponentialGenerator");
    ASSERT_TRUE(set);
    // Either growth or decay, write the equation, coefficients, no shifts.
    set->options = {0, 2, 0, 1, 1, 1, 0, 0, 0};
    set->optionsToDialog();
    const oracle::Check& check = *oracle::checkOfTopic("MGraphExponentialGenerator");
    for (unsigned int seed = 1; seed <= 60; ++seed) {
        std::unique_ptr<MExpQuestion> q = questionFromSeed(*set, seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(check(*q, q->correctChoice()), Verdict::answers)
            << "seed " << seed << ": " << q->choiceList(q->correctChoice()).plainText().constData();
    }
    set.reset();
    flushDeferredDeletes();
}

// Function values: a decimal value on a half of its last place rounds away
// from zero (w(3.5) = 58.975 is 58.98), and an exponential at an expression
// is judged where the engine gives its key a value (1/3^(12t) has none where
// 3^(12t) is all but 0).
TEST(AnswerOracleReadings, FunctionValuesAreReadAsShown)
{
    auto set = createTopicAs<MEvalFunctionGenerator>("MEvalFunctionGenerator");
    ASSERT_TRUE(set);
    const oracle::Check& check = *oracle::checkOfTopic("MEvalFunctionGenerator");
    // Decimals at numbers with every family but lines; integers at expressions
    // with lines and exponentials.
    for (const std::vector<qint32>& options :
         {std::vector<qint32>{1, 2, 0, 0, 1, 1, 1}, {1, 0, 1, 1, 0, 0, 1}}) {
        set->options = options;
        set->optionsToDialog();
        for (unsigned int seed = 1; seed <= 1500; ++seed) {
            std::unique_ptr<MExpQuestion> q = questionFromSeed(*set, seed);
            ASSERT_TRUE(q);
            EXPECT_EQ(check(*q, q->correctChoice()), Verdict::answers)
                << "seed " << seed << ": " << q->body.plainText().constData() << " -> "
                << q->choiceList(q->correctChoice()).plainText().constData();
        }
    }
    set.reset();
    flushDeferredDeletes();
}

// Stories whose one number is asked: a price of two things bought together
// (the thing named by a word the other lacks), a boat's speed in still water,
// the smaller of two numbers, a mixture's part that is not the substance
// itself ("of a sugar solution") or is pure already ("of pure gold").
TEST(AnswerOracleReadings, StoriesAskingOneNumberAreRead)
{
    const auto text = [](const char* words) { return MMathList(MMathObject(CString(words))); };
    struct Case
    {
        const char* topic;
        const char* story;
        const char* key;
        const char* wrong;
    };
    const std::vector<Case> cases = {
        {"MEqSystemWordsGenerator",
         "Sumalee and Nicole are selling wrapping paper for a school fundraiser.  Sumalee sold 1 roll of "
         "plain "
         "wrapping paper and 4 rolls of shiny wrapping paper for a total of $73.30.  Nicole sold 7 rolls of "
         "plain wrapping paper and 4 rolls of shiny wrapping paper for a total of $157.90. How much does one "
         "roll of plain wrapping paper cost?",
         "$14.10", "$14.80"},
        {"MEqSystemWordsGenerator",
         "A boat traveled 303.05 kilometers each way downstream and back.  The trip downstream took 14.5 "
         "hours. The trip back took 31.9 hours. What is the speed of the boat in still water?",
         "15.2 km/h", "15 km/h"},
        {"MEqSystemWordsGenerator",
         "The sum of two numbers is 8.8. Their difference is 2.4.  Find the smaller number.", "3.2", "5.6"},
        {"MMixtureGenerator",
         "7.2 qt. of a sugar solution was mixed with 3.6 qt. of a 70% sugar solution to make a 30% sugar "
         "solution.  Find the percent concentration of the first solution.",
         "10%", "50%"},
        {"MMixtureGenerator",
         "How many lb. of a metal containing 66% gold must be combined with 8 lb. of pure gold to form an "
         "alloy containing 98% gold?",
         "0.5 lb.", "2 lb."},
        // Of two names, one the start of the other, each sentence is about the
        // one it names whole.
        {"MDistanceRateTimeGenerator",
         "Daniel left home traveling toward the mountains 2.9 hours before Danielle.  Danielle traveled in "
         "the opposite direction going 10.3 mph slower than Daniel for 1.1 hours after which time they were "
         "372.7 mi. apart. How fast did Daniel travel?",
         "75.3 mph", "65 mph"},
    };
    for (const Case& c : cases) {
        MExpQuestion q;
        fill(q, "Solve each problem.", text(c.story), {text(c.key), text(c.wrong)});
        const oracle::Check& check = *oracle::checkOfTopic(c.topic);
        EXPECT_EQ(check(q, 0), Verdict::answers) << c.story;
        EXPECT_EQ(check(q, 1), Verdict::fails) << c.story;
    }
}

// (p - 6)/(357(37p - 19)(29p + 97)) - 50p over one denominator has
// coefficients of eight digits: a choice one off in a coefficient differs
// from the sum by a billionth of its value, and is wrong.
TEST(AnswerOracleReadings, ASumTellsApartCoefficientsOneOff)
{
    const auto expression = [](const char* text) { return MMathList(MMathObject(MExpression(text))); };
    MExpQuestion q;
    fill(q, "Simplify each expression.", expression("(p - 6)/(383061p^2 + 1084566p - 657951) - 50p"),
         {expression("(-19153050p^3 - 54228300p^2 + 32897551p - 6)/(357(37p - 19)(29p + 97))"),
          expression("(-19153050p^3 - 54228300p^2 + 32897552p - 6)/(357(37p - 19)(29p + 97))"),
          expression("(-19153050p^3 - 54228300p^2 + 32897551p - 7)/(357(37p - 19)(29p + 97))")});
    EXPECT_EQ(oracle::checkRationalCombination(q, 0), Verdict::answers);
    EXPECT_EQ(oracle::checkRationalCombination(q, 1), Verdict::fails);
    EXPECT_EQ(oracle::checkRationalCombination(q, 2), Verdict::fails);
}

// ((u - 3)/(3u - 11)) / ((3u - 11)/(u - 3)) is (u^2 - 6u + 9)/(9u^2 - 66u + 121):
// beside u = 11/3 the expanded denominator keeps few digits, and a point
// drawn there (one of the draws for the fourth place) is passed over; one
// off in its constant is still wrong at every place.
TEST(AnswerOracleReadings, AValueThatLostItsDigitsIsPassedOver)
{
    const auto expression = [](const char* text) { return MMathList(MMathObject(MExpression(text))); };
    const char* choices[] = {"(u^2 - 6u + 9)/(9u^2 - 66u + 121)", "(u^2 - 6u + 9)/(9u^2 - 66u + 122)"};
    for (const char* choice : choices) {
        for (int k = 0; k < 5; ++k) {
            // The choice at place k among others that differ from it.
            std::vector<MMathList> lists;
            for (const char* other : {"1", "2", "3", "4", "5"})
                lists.push_back(expression(other));
            lists[static_cast<size_t>(k)] = expression(choice);
            MExpQuestion q;
            fill(q, "Simplify each expression.", expression("((u - 3)/(3u - 11)) / ((3u - 11)/(u - 3))"),
                 lists);
            EXPECT_EQ(oracle::checkRationalCombination(q, k),
                      choice == choices[0] ? Verdict::answers : Verdict::fails)
                << choice << " at place " << k;
        }
    }
}

// Asked for the centre of circles and the centre, vertices and latus rectum
// of ellipses, the answer for an ellipse shows all three: a circle's answer
// with the same centre alone is wrong. For a circle that centre alone answers.
TEST(AnswerOracleReadings, AConicAnswerShowsEveryPartAskedOfItsKind)
{
    const auto pair = [](int x, int y) {
        return MMathList(MMathObject(MOrderedPair(MExpression(x), MExpression(y))));
    };
    const auto parts = [](const std::vector<std::pair<const char*, MMathList>>& labelled) {
        MVerticalList lines;
        for (const auto& [label, value] : labelled)
            addPropertyLine(lines, true, label, value);
        return answerLines(lines);
    };
    const auto equation = [](const char* left) {
        return MMathList(MMathObject(MEquation(MExpression(left), MExpression("0"))));
    };
    const MMathList centreOnly = parts({{"Center: ", pair(0, 0)}});
    const MMathList ellipseParts =
        parts({{"Center: ", pair(0, 0)},
               {"Vertices: ", pointPair(MOrderedPair(MExpression(4), MExpression(0)),
                                        MOrderedPair(MExpression(-4), MExpression(0)), false)},
               {"Latus Rectum: ", lengthWithUnit(MExpression("1/2"))}});
    MExpQuestion ellipse;
    fill(ellipse, "", equation("x^2 + 16y^2 - 16"), {ellipseParts, centreOnly});
    EXPECT_EQ(oracle::checkClassifiedConic(ellipse, 0), Verdict::answers);
    EXPECT_EQ(oracle::checkClassifiedConic(ellipse, 1), Verdict::fails);
    MExpQuestion circle;
    fill(circle, "", equation("x^2 + y^2 - 16"), {centreOnly, ellipseParts});
    EXPECT_EQ(oracle::checkClassifiedConic(circle, 0), Verdict::answers);
    EXPECT_EQ(oracle::checkClassifiedConic(circle, 1), Verdict::fails);
}
