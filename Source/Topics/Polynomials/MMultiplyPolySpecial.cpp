#include "Topics/Polynomials/MMultiplyPolySpecial.h"

#include <utility>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomExpressions.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/AlgebraBasics/MDistributiveProp.h"
#include "Topics/Polynomials/MPolynomialArithmetic.h"
#include "ui_MMultiplyPolySpecialOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionUtilities.h"

namespace {

using G = MMultiplyPolySpecialGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"number size", 2, 0, 8},
    {"number format", 0, 0, 2},
    {"two variables", 0, 0, 1},
    {"leading coefficient positive", 1, 0, 1},
    {"leading coefficient one", 0, 0, 1},
    {"product kind", 2, 0, 2},
    {"factors linear", 1, 0, 1},
    {"variable last", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optNumberSize},
    {MControl::radioGroup, "IDC_INTEGERS", G::optNumberFormat},
    {MControl::checkBox, "IDC_TWOVAR", G::optTwoVariables},
    {MControl::checkBox, "IDC_LEADCOEFPOS", G::optLeadingCoefficientPositive},
    {MControl::checkBox, "IDC_LEADCOEF1", G::optLeadingCoefficientOne},
    {MControl::checkBox, "IDC_BINOMIALSLINEAR", G::optFactorsLinear},
    {MControl::checkBox, "IDC_VARLAST", G::optVariableLast},
    {MControl::radioGroup, "IDC_DIFFOFSQUARES", G::optProductKind},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optNumberSize, 1},
                              {G::optNumberFormat, 0},
                              {G::optTwoVariables, 0},
                              {G::optLeadingCoefficientPositive, 1},
                              {G::optLeadingCoefficientOne, 1},
                              {G::optProductKind, G::eitherProduct},
                              {G::optFactorsLinear, 1},
                              {G::optVariableLast, 0}};
const MPresetValue kMedium[] = {{G::optNumberSize, 2},
                                {G::optNumberFormat, 0},
                                {G::optTwoVariables, 0},
                                {G::optLeadingCoefficientPositive, 1},
                                {G::optLeadingCoefficientOne, 0},
                                {G::optProductKind, G::eitherProduct},
                                {G::optFactorsLinear, 0},
                                {G::optVariableLast, 1}};
const MPresetValue kHard[] = {{G::optNumberSize, 3},
                              {G::optNumberFormat, 0},
                              {G::optTwoVariables, 1},
                              {G::optLeadingCoefficientPositive, 0},
                              {G::optLeadingCoefficientOne, 0},
                              {G::optProductKind, G::eitherProduct},
                              {G::optFactorsLinear, 0},
                              {G::optVariableLast, 1}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

constexpr int kChoices = 5;

// The answer's form: multiplied out, like terms combined, a term over a
// number shown with a fraction coefficient.
MExpression multipliedOut(MExpression e)
{
    apply(e, MExpression::opDivideOut);
    pullNumericDenominators(e, 0);
    return e;
}

} // namespace

MAfterRules MMultiplyPolySpecialOptions::applyDialogRules()
{
    setRangeText(numberSizeRangeText(value(G::optNumberSize)));
    return MAfterRules::showSamples;
}

PLETHIC_TOPIC_RECORD(MMultiplyPolySpecialGenerator)

MMultiplyPolySpecialGenerator::MMultiplyPolySpecialGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MMultiplyPolySpecialOptions>(), "Find each product.",
                 "Special Products of Polynomials", 480);
}

MExpression MMultiplyPolySpecialGenerator::buildSpecialProduct()
{
    const int bound = MDistributivePropGenerator::boundOfPosition(option(optNumberSize));
    const int kind = numberKindOptionMixed(option(optNumberFormat));
    const bool positive = option(optLeadingCoefficientPositive) != 0;
    const bool one = option(optLeadingCoefficientOne) != 0;
    if (option(optFactorsLinear) == 0) {
        // Each call raises the variables as they stand, so a later product
        // may carry higher powers than the question's.
        for (MExpression* v : {&v1, &v2}) {
            const MExpression base = *v;
            for (int n = 0; n < maxRedraws && chance(30); ++n)
                *v = *v * base;
            apply(*v, MExpression::opSimplify);
        }
    }
    int c1 = 0;
    int c2 = 0;
    for (int attempt = 0;; ++attempt) {
        if (attempt >= maxRedraws || stopRequested())
            return MExpression();
        randomLinearCombination(v1, v2, c1, c2, p1, p2, -bound, bound, kind, positive, one, false);
        if (option(optVariableLast) != 0 && chance(20)) {
            std::swap(v1, v2);
            std::swap(p1, p2);
            std::swap(c1, c2);
        }
        if (!(positive && c1 < 0) && !(one && c1 != 1000))
            break;
    }
    MExpression first = p1 * v1 + p2 * v2;
    apply(first, MExpression::opDivideOut);
    const int kindOption = option(optProductKind);
    const bool difference = kindOption == sumTimesDifference || (kindOption == eitherProduct && chance(50));
    q1 = p1;
    MExpression product;
    if (difference) {
        q2 = p2.negated();
        MExpression second = q1 * v1 + q2 * v2;
        apply(second, MExpression::opDivideOut);
        product = first * second;
    } else {
        q2 = p2;
        product = first ^ MExpression(2);
    }
    s[0] = c1;
    s[1] = c2;
    s[2] = c1;
    s[3] = difference ? -c2 : c2;
    pullNumericDenominators(product, 0);
    return product;
}

MExpression MMultiplyPolySpecialGenerator::recipe(int number) const
{
    const MExpression two(2);
    switch (number) {
    case 1:
        return p1 * q1 * (v1 ^ two) + p2 * q2 * (v2 ^ two);
    case 2:
        return (p1 * v1 + p2 * v2) * (q1 * v1 - q2 * v2);
    case 3:
        return (p1 * v1 - p2 * v2) * (q1 * v1 + q2 * v2);
    default:
        return p1 * v1 + p2 * p2 * (v2 ^ two);
    }
}

MQuestion* MMultiplyPolySpecialGenerator::generateQuestion()
{
    MExpression product;
    MExpression key;
    // Fraction coefficients can leave the int32 range when the product is
    // multiplied out; such a product is drawn again.
    for (int attempt = 0; attempt == 0 || key.containsKind(MExpression::kindInvalid); ++attempt) {
        if (attempt >= maxRedraws || stopRequested())
            return nullptr;
        drawPolynomialVariables(option(optTwoVariables) != 0, v1, v2);
        std::fill(std::begin(s), std::end(s), 0);
        product = buildSpecialProduct();
        key = product.isValid() ? multipliedOut(product) : product;
    }
    s[4] = degree(v1);
    s[5] = degree(v2);

    std::unique_ptr<MExpQuestion> question = startQuestion(kindCode, s, "Multiply: ");
    question->setQuestion(MMathList(MMathObject(product)));
    question->setChoice(0, MMathObject(key), true);
    int next = 1;
    // A wrong product past the int32 range is left out and drawn again.
    auto offer = [&](const MExpression& wrong) {
        const MExpression out = wrong.isValid() ? multipliedOut(wrong) : wrong;
        if (!out.containsKind(MExpression::kindInvalid) && question->setChoice(next, MMathObject(out), false))
            ++next;
    };
    for (int fixed : {1, 2})
        offer(recipe(fixed));
    for (int attempt = 0; next < kChoices; ++attempt) {
        if (attempt >= maxRedraws || stopRequested())
            return nullptr;
        const int r = randomInt(0, 9);
        MExpression wrong;
        if (r == 0)
            wrong = recipe(1);
        else if (r <= 3)
            wrong = recipe(2);
        else if (r <= 6)
            wrong = recipe(3);
        else if (r == 7 && s[1] == s[3])
            wrong = recipe(4);
        else
            wrong = buildSpecialProduct();
        offer(wrong);
    }
    finishQuestion(*question, false);
    return question.release();
}
