#include "Topics/Polynomials/MMultiplyPoly.h"

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MExpressionCompare.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomExpressions.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/AlgebraBasics/MDistributiveProp.h"
#include "Topics/Polynomials/MPolynomialArithmetic.h"
#include "ui_MMultiplyPolyOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionOrder.h"

namespace {

using G = MMultiplyPolyGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"number size", 2, 0, 8},
    {"number format", 0, 0, 2},
    {"two variables", 0, 0, 1},
    {"difference of squares", 1, 0, 1},
    {"perfect squares", 1, 0, 1},
    {"first factor kind", 1, 0, 2},
    {"second factor kind", 0, 0, 1},
    {"leading coefficient positive", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optNumberSize},
    {MControl::radioGroup, "IDC_INTEGERS", G::optNumberFormat},
    {MControl::checkBox, "IDC_TWOVAR", G::optTwoVariables},
    {MControl::checkBox, "IDC_DIFFOFSQUARES", G::optDifferenceOfSquares},
    {MControl::checkBox, "IDC_PERFECTSQUARES", G::optPerfectSquares},
    {MControl::checkBox, "IDC_LEADCOEFPOS", G::optLeadingCoefficientPositive},
    {MControl::radioGroup, "IDC_MONOMIAL1", G::optFirstFactorKind},
    {MControl::radioGroup, "IDC_BINOMIAL2", G::optSecondFactorKind},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optNumberSize, 1},
                              {G::optNumberFormat, 0},
                              {G::optTwoVariables, 0},
                              {G::optDifferenceOfSquares, 0},
                              {G::optPerfectSquares, 0},
                              {G::optFirstFactorKind, G::firstBinomial},
                              {G::optSecondFactorKind, G::secondBinomial},
                              {G::optLeadingCoefficientPositive, 1}};
const MPresetValue kMedium[] = {{G::optNumberSize, 2},
                                {G::optNumberFormat, 0},
                                {G::optTwoVariables, 0},
                                {G::optDifferenceOfSquares, 1},
                                {G::optPerfectSquares, 1},
                                {G::optFirstFactorKind, G::firstBinomial},
                                {G::optSecondFactorKind, G::secondBinomial},
                                {G::optLeadingCoefficientPositive, 0}};
const MPresetValue kHard[] = {{G::optNumberSize, 2},
                              {G::optNumberFormat, 0},
                              {G::optTwoVariables, 0},
                              {G::optDifferenceOfSquares, 1},
                              {G::optPerfectSquares, 1},
                              {G::optFirstFactorKind, G::firstTrinomial},
                              {G::optSecondFactorKind, G::secondTrinomial},
                              {G::optLeadingCoefficientPositive, 0}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

constexpr int kMonomialDegree = 6;
constexpr int kWrongChoices = 4;

} // namespace

MAfterRules MMultiplyPolyOptions::applyDialogRules()
{
    setRangeText(numberSizeRangeText(value(G::optNumberSize)));
    return MAfterRules::showSamples;
}

PLETHIC_TOPIC_RECORD(MMultiplyPolyGenerator)

MMultiplyPolyGenerator::MMultiplyPolyGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MMultiplyPolyOptions>(), "Find each product.", "Multiplying Polynomials",
                 800);
}

MExpression MMultiplyPolyGenerator::drawFirstFactor(int bound, int kind, bool positive)
{
    switch (option(optFirstFactorKind)) {
    case firstMonomial:
        return randomMonomial(v1, v2, s[0], k, -bound, bound, kind, positive, false, kMonomialDegree);
    case firstBinomial:
        return randomLinearCombination(v1, v2, s[0], s[1], k, j, -bound, bound, kind, positive, false, false);
    default:
        return randomLinearCombination3(v1, v2, s[0], s[1], s[2], k, j, i, -bound, bound, kind, positive,
                                        false);
    }
}

MExpression MMultiplyPolyGenerator::drawSecondFactor(int bound, int kind, bool positive)
{
    if (option(optSecondFactorKind) == secondBinomial)
        return randomLinearCombination(v1, v2, s[4], s[5], g, f, -bound, bound, kind, positive, false, false);
    return randomLinearCombination3(v1, v2, s[3], s[4], s[5], h, g, f, -bound, bound, kind, positive, false);
}

MExpression MMultiplyPolyGenerator::buildProduct()
{
    const int bound = MDistributivePropGenerator::boundOfPosition(option(optNumberSize));
    const int kind = numberKindOptionMixed(option(optNumberFormat));
    const bool positive = option(optLeadingCoefficientPositive) != 0;
    const bool binomials =
        option(optFirstFactorKind) == firstBinomial && option(optSecondFactorKind) == secondBinomial;
    const bool trinomials =
        option(optFirstFactorKind) == firstTrinomial && option(optSecondFactorKind) == secondTrinomial;
    MExpression first;
    MExpression second;
    for (int attempt = 0;; ++attempt) {
        if (attempt >= maxRedraws || stopRequested())
            return MExpression();
        first = drawFirstFactor(bound, kind, positive);
        second = drawSecondFactor(bound, kind, positive);
        const bool conjugates = binomials && s[0] == s[4] && s[1] == -s[5];
        if (option(optDifferenceOfSquares) != 0 || !conjugates)
            break;
    }
    const bool equal = (binomials && s[0] == s[4] && s[1] == s[5]) ||
                       (trinomials && s[0] == s[3] && s[1] == s[4] && s[2] == s[5]);
    if (option(optPerfectSquares) != 0 && equal)
        return first ^ MExpression(2);
    return first * second;
}

MExpression MMultiplyPolyGenerator::recipe(int number) const
{
    const bool binomials = option(optFirstFactorKind) == firstBinomial;
    MExpression result;
    if (binomials) {
        const MExpression x = v1;
        const MExpression y = v2;
        if (number == 1)
            result = k * g * (x ^ MExpression(2)) + j * f * (y ^ MExpression(2));
        else if (number == 2)
            result = (k * x - j * y) * (g * x + f * y);
        else
            result = (k * x + j * y) * (g * x - f * y);
    } else {
        const MExpression x2 = v1 ^ MExpression(2);
        const MExpression xy = v1 * v2;
        const MExpression y2 = v2 ^ MExpression(2);
        if (number == 1)
            result = k * h * (v1 ^ MExpression(4)) + j * g * x2 * y2 + i * f * (v2 ^ MExpression(4));
        else if (number == 2)
            result = (k * x2 - j * xy + i * y2) * (h * x2 + g * xy + f * y2);
        else
            result = (k * x2 + j * xy + i * y2) * (h * x2 - g * xy + f * y2);
    }
    apply(result, MExpression::opDivideOut);
    return result;
}

MQuestion* MMultiplyPolyGenerator::generateQuestion()
{
    MExpression product;
    MExpression answer;
    // Fraction coefficients can leave the int32 range in the exact product;
    // such a product is drawn again.
    for (int attempt = 0; attempt == 0 || answer.containsKind(MExpression::kindInvalid); ++attempt) {
        if (attempt >= maxRedraws || stopRequested())
            return nullptr;
        drawPolynomialVariables(option(optTwoVariables) != 0, v1, v2);
        std::fill(std::begin(s), std::end(s), 0);
        product = buildProduct();
        answer = product;
        apply(answer, MExpression::opDivideOut);
        pullNumericDenominators(answer, 0);
        sortTermsByDegree(answer);
    }

    std::unique_ptr<MExpQuestion> question = startQuestion(kindCode, s, "Multiply: ");
    question->setQuestion(MMathList(MMathObject(product)));
    question->setChoice(0, MMathObject(answer), true);
    // Choices are told apart with each one simplified once: a product of
    // trinomials with fractions takes milliseconds to simplify.
    MDistinctChoices distinct;
    distinct.admit(0, question->choiceList(0));
    const bool like =
        (option(optFirstFactorKind) == firstBinomial && option(optSecondFactorKind) == secondBinomial) ||
        (option(optFirstFactorKind) == firstTrinomial && option(optSecondFactorKind) == secondTrinomial);
    for (int choice = 1, attempt = 0; choice <= kWrongChoices; ++attempt) {
        if (attempt >= maxRedraws || stopRequested())
            return nullptr;
        const int w = randomInt(0, 4);
        const int number = w == 0 ? 1 : w;
        MExpression wrong;
        if (like && number <= 3) {
            wrong = recipe(number);
        } else {
            wrong = buildProduct();
            apply(wrong, MExpression::opSimplify);
        }
        // A wrong product past the int32 range is drawn again.
        if (wrong.containsKind(MExpression::kindInvalid))
            continue;
        const MMathList offered = MMathList(MMathObject(wrong));
        if (distinct.admit(choice, offered) && question->replaceChoice(choice, offered, false))
            ++choice;
    }
    finishQuestion(*question, option(optNumberFormat) == 1);
    return question.release();
}
