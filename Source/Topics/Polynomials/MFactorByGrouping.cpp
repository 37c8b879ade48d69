#include "Topics/Polynomials/MFactorByGrouping.h"

#include <utility>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MSimplified.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomExpressions.h"
#include "Topics/AlgebraBasics/MDistributiveProp.h"
#include "Topics/Polynomials/MPolynomialArithmetic.h"
#include "ui_MFactorByGroupingOptions.h"
#include "Common/Expression/MExpressionApply.h"

namespace {

using G = MFactorByGroupingGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"number size", 2, 0, 8},
    {"common factor", 0, 0, 2},
    {"common factor can be a variable", 0, 0, 1},
    {"number of variables", 3, 0, 3},
    {"complexity", 0, 0, 2},
    {"no negative second group", 0, 0, 1},
    {"common factor new variable", 0, 0, 1, 2, 0},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optNumberSize},
    {MControl::radioGroup, "IDC_CFNEVER", G::optCommonFactor},
    {MControl::checkBox, "IDC_CFVARIABLE", G::optCommonFactorCanBeVariable},
    {MControl::checkBox, "IDC_CFNEWVAR", G::optCommonFactorNewVariable},
    {MControl::radioGroup, "IDC_TWO", G::optNumberOfVariables},
    {MControl::checkBox, "IDC_NONEG", G::optNoNegativeSecondGroup},
    {MControl::radioGroup, "IDC_LEVEL1", G::optComplexity},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optNumberSize, 1},
                              {G::optCommonFactor, 0},
                              {G::optCommonFactorCanBeVariable, 0},
                              {G::optComplexity, G::oneVariable},
                              {G::optNoNegativeSecondGroup, 1},
                              {G::optCommonFactorNewVariable, 0}};
const MPresetValue kMedium[] = {{G::optNumberSize, 2},
                                {G::optCommonFactor, 1},
                                {G::optCommonFactorCanBeVariable, 0},
                                {G::optNumberOfVariables, 0},
                                {G::optComplexity, G::givenOrderGroups},
                                {G::optNoNegativeSecondGroup, 0},
                                {G::optCommonFactorNewVariable, 0}};
const MPresetValue kHard[] = {{G::optNumberSize, 2},
                              {G::optCommonFactor, 2},
                              {G::optCommonFactorCanBeVariable, 1},
                              {G::optNumberOfVariables, 3},
                              {G::optComplexity, G::reorderFirst},
                              {G::optNoNegativeSecondGroup, 0},
                              {G::optCommonFactorNewVariable, 1}};

const MOptionTable kTable = {
    kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), {kEasy, kMedium, kHard}, 2, 1};

constexpr int kRecipes = 23;
constexpr int kChoices = 5;
constexpr int kMonomialDegree = 6;
// The two letter pools of four variables: pairs mn, ab, pq, xy, bx, ax, ay
// and uv, cd, hf, wf, cf, zh, zc.
const char* const kFirstPairs = "mnabpqxybxaxay";
const char* const kSecondPairs = "uvcdhfwfcfzhzc";

// Multiplies the part by its base while the chance holds.
void raiseWhile(MExpression& part, const MExpression& base, int percent)
{
    for (int n = 0; n < 64 && chance(percent); ++n)
        part = part * base;
}

} // namespace

MAfterRules MFactorByGroupingOptions::applyDialogRules()
{
    setRangeText(numberSizeRangeText(value(G::optNumberSize)));
    const bool several = value(G::optComplexity) != G::oneVariable;
    for (const char* name :
         {"groupBox_Number_of_variables", "IDC_TWO", "IDC_THREE", "IDC_FOUR", "IDC_DONTCARE"})
        setControlEnabled(name, several);
    applyCommonFactorRules(*this, G::optCommonFactor, G::optCommonFactorCanBeVariable,
                           G::optCommonFactorNewVariable);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MFactorByGroupingGenerator)

MFactorByGroupingGenerator::MFactorByGroupingGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MFactorByGroupingOptions>(), "Factor each completely.",
                 "Factoring by Grouping", 480);
}

bool MFactorByGroupingGenerator::chooseVariableParts()
{
    const MExpression one(1);
    if (option(optComplexity) == oneVariable) {
        x1 = randomVariable(nullptr);
        x3 = x1;
        x2 = one;
        x4 = one;
        return true;
    }
    const int n = option(optNumberOfVariables);
    if (n == 0 || (n == 3 && chance(33))) {
        randomVariablePair(x1, x3);
        x2 = one;
        x4 = one;
        raiseWhile(x2, x3, 25);
        raiseWhile(x4, x1, 25);
    } else if (n == 1 || (n == 3 && chance(50))) {
        randomVariablePair(x1, x3);
        x4 = one;
        x2 = randomVariableUniform();
        for (int attempt = 0; x2 == x1 || x2 == x3; ++attempt) {
            if (attempt >= maxRedraws)
                return false;
            x2 = randomVariableUniform();
        }
        if (chance(60)) {
            const MExpression& base = chance(50) ? x1 : x2;
            x4 = base;
            raiseWhile(x4, base, 30);
        }
    } else {
        randomVariablePair(x1, x2, kFirstPairs);
        randomVariablePair(x3, x4, kSecondPairs);
        for (MExpression* part : {&x1, &x2, &x3, &x4}) {
            if (chance(15))
                *part = *part * *part;
        }
    }
    for (MExpression* part : {&x1, &x2, &x3, &x4})
        apply(*part, MExpression::opSimplify);
    return true;
}

bool MFactorByGroupingGenerator::chooseFactors()
{
    const int bound = MDistributivePropGenerator::boundOfPosition(option(optNumberSize));
    MExpression g;
    if (option(optCommonFactorNewVariable) != 0) {
        g = randomVariableUniform();
        for (int attempt = 0; g == x1 || g == x2 || g == x3 || g == x4; ++attempt) {
            if (attempt >= maxRedraws)
                return false;
            g = randomVariableUniform();
        }
    }
    commonFactor = MExpression(1);
    s[0] = 1000;
    const int cf = option(optCommonFactor);
    if (cf == 2 || (cf == 1 && chance(40))) {
        const MExpression h = chance(30) ? x2 : (chance(30) ? x3 : (chance(30) ? x4 : MExpression(1)));
        MExpression coefficient;
        if (option(optCommonFactorCanBeVariable) == 0)
            commonFactor = MExpression(randomInt(2, bound, true));
        else if (option(optCommonFactorNewVariable) != 0 && chance(50))
            commonFactor = randomMonomial(g, h, s[0], coefficient, 0, bound, 3, true, false, kMonomialDegree);
        else
            commonFactor =
                randomMonomial(x1, h, s[0], coefficient, 0, bound, 3, true, false, kMonomialDegree);
    }
    if (option(optComplexity) == oneVariable)
        x1 = simplified(x1 * x1);
    const bool positiveSecond = option(optNoNegativeSecondGroup) != 0;
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
    for (int attempt = 0; gcd(a, b) != 1 || a == 0; ++attempt) {
        if (attempt >= maxRedraws)
            return false;
        a = randomInt(1, bound, true);
        b = positiveSecond ? randomInt(1, bound, true) : randomInt(-bound, bound, true);
    }
    for (int attempt = 0; gcd(c, d) != 1 || c == 0; ++attempt) {
        if (attempt >= maxRedraws)
            return false;
        c = randomInt(1, bound, true);
        d = randomInt(-bound, bound, true);
    }
    p1 = simplified(MExpression(a) * x1);
    p2 = simplified(MExpression(b) * x2);
    q1 = simplified(MExpression(c) * x3);
    q2 = simplified(MExpression(d) * x4);
    s[1] = a;
    s[2] = b;
    s[3] = c;
    s[4] = d;
    s[5] = 0;
    return true;
}

MExpression MFactorByGroupingGenerator::recipe(int number) const
{
    // Each recipe: whether the common factor stays, then the two factors.
    struct Recipe
    {
        bool factor;
        int first[2];
        int second[2];
    };
    // Terms by index: 0 p1, 1 p2, 2 q1, 3 q2; a negative index subtracts the
    // term of index -1 - n.
    static const Recipe kRecipeTable[kRecipes] = {
        {false, {0, 1}, {2, 3}},  {true, {0, -2}, {2, 3}},   {true, {0, 1}, {2, -4}},
        {false, {0, -2}, {2, 3}}, {false, {0, 1}, {2, -4}},  {true, {2, 1}, {0, 3}},
        {true, {2, 1}, {0, -4}},  {true, {0, 3}, {2, 1}},    {true, {0, 3}, {2, -2}},
        {false, {2, 1}, {0, 3}},  {false, {2, 1}, {0, -4}},  {false, {0, 3}, {2, 1}},
        {false, {0, 3}, {2, -2}}, {true, {0, 1}, {2, 1}},    {true, {0, 1}, {0, 3}},
        {true, {0, 1}, {2, -2}},  {true, {0, 1}, {0, -4}},   {true, {0, -2}, {2, 1}},
        {true, {0, -2}, {0, 3}},  {true, {0, -2}, {2, -2}},  {true, {0, -2}, {0, -4}},
        {true, {0, -2}, {2, -4}}, {false, {0, -2}, {2, -4}},
    };
    const MExpression* terms[] = {&p1, &p2, &q1, &q2};
    auto binomial = [&](const int(&pair)[2]) {
        const MExpression& first = *terms[pair[0]];
        const int second = pair[1];
        return second >= 0 ? first + *terms[second] : first - *terms[-1 - second];
    };
    const Recipe& r = kRecipeTable[number];
    const MExpression first = binomial(r.first);
    const MExpression second = binomial(r.second);
    if (r.factor)
        return commonFactor * first * second;
    return first * second;
}

MQuestion* MFactorByGroupingGenerator::generateQuestion()
{
    if (!chooseVariableParts() || !chooseFactors())
        return nullptr;
    MExpression answer = commonFactor * (p1 + p2) * (q1 + q2);
    apply(answer, MExpression::opFactor);
    MExpression polynomial = answer;
    if (option(optComplexity) == reorderFirst)
        polynomial = commonFactor * (p1 * q1 + p2 * q2 + p1 * q2 + p2 * q1);
    apply(polynomial, MExpression::opSimplify);

    std::unique_ptr<MExpQuestion> question = startQuestion(kindCode, s, "Factor: ");
    static const char* const kTitles[] = {
        "Factoring by Grouping (Two Variables)", "Factoring by Grouping (Three Variables)",
        "Factoring by Grouping (Four Variables)", "Factoring by Grouping (More Than One Variable)"};
    const int n = option(optNumberOfVariables);
    if (option(optComplexity) == oneVariable)
        description = "Factoring by Grouping (One Variable)";
    else if (n >= 0 && n <= 3)
        description = kTitles[n];
    question->setQuestion(MMathList(MMathObject(polynomial)));
    question->setChoice(0, MMathObject(answer), true);

    int order[kRecipes];
    for (int i = 0; i < kRecipes; ++i)
        order[i] = i;
    for (int i = 0; i + 1 < kRecipes; ++i)
        std::swap(order[i], order[randomInt(i, kRecipes - 1)]);
    int next = 1;
    for (int i = kRecipes - 1; i >= 0 && next < kChoices; --i) {
        MExpression wrong = recipe(order[i]);
        apply(wrong, MExpression::opFactor);
        if (question->setChoice(next, MMathObject(wrong), false))
            ++next;
    }
    if (next < kChoices)
        return nullptr;
    finishQuestion(*question, false);
    return question.release();
}
