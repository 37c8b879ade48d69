#include "Topics/Polynomials/MFactorCubes.h"

#include <utility>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MSimplified.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Topics/MTopicTexts.h"
#include "Topics/MWrongChoiceDraws.h"
#include "Topics/Polynomials/MPolynomialArithmetic.h"
#include "Topics/Polynomials/MPolynomialSplitting.h"
#include "ui_MFactorCubesOptions.h"
#include "Common/Expression/MExpressionApply.h"

namespace {

using G = MFactorCubesGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"number size", 3, 0, 15},
    {"common factor", 1, 0, 2},
    {"sum or difference", 0, 0, 2},
    {"common factor can be a variable", 0, 0, 1},
    {"common factor new variable", 0, 0, 1},
    {"two variables", 0, 0, 1},
    {"degree six", 0, 0, 1},
    {"leading coefficient one", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optNumberSize},
    {MControl::radioGroup, "IDC_CFNEVER", G::optCommonFactor},
    {MControl::checkBox, "IDC_CFVARIABLE", G::optCommonFactorCanBeVariable},
    {MControl::checkBox, "IDC_CFNEWVAR", G::optCommonFactorNewVariable},
    {MControl::checkBox, "IDC_TWOVAR", G::optTwoVariables},
    {MControl::checkBox, "IDC_LEADONE", G::optLeadingCoefficientOne},
    {MControl::checkBox, "IDC_HIGHERDEGREES", G::optDegreeSix},
    {MControl::radioGroup, "IDC_SUM", G::optSumOrDifference},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optNumberSize, 2},
                              {G::optCommonFactor, 0},
                              {G::optSumOrDifference, G::eitherKind},
                              {G::optCommonFactorCanBeVariable, 0},
                              {G::optCommonFactorNewVariable, 0},
                              {G::optTwoVariables, 0},
                              {G::optDegreeSix, 0},
                              {G::optLeadingCoefficientOne, 1}};
const MPresetValue kMedium[] = {{G::optNumberSize, 4},
                                {G::optCommonFactor, 1},
                                {G::optSumOrDifference, G::eitherKind},
                                {G::optCommonFactorCanBeVariable, 1},
                                {G::optCommonFactorNewVariable, 0},
                                {G::optTwoVariables, 0},
                                {G::optDegreeSix, 0},
                                {G::optLeadingCoefficientOne, 0}};
const MPresetValue kHard[] = {{G::optNumberSize, 4},
                              {G::optCommonFactor, 1},
                              {G::optSumOrDifference, G::eitherKind},
                              {G::optCommonFactorCanBeVariable, 1},
                              {G::optCommonFactorNewVariable, 1},
                              {G::optTwoVariables, 1},
                              {G::optDegreeSix, 1},
                              {G::optLeadingCoefficientOne, 0}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

} // namespace

MAfterRules MFactorCubesOptions::applyDialogRules()
{
    setRangeText(QString::number(G::boundOfPosition(value(G::optNumberSize))));
    applyCommonFactorRules(*this, G::optCommonFactor, G::optCommonFactorCanBeVariable,
                           G::optCommonFactorNewVariable);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MFactorCubesGenerator)

MFactorCubesGenerator::MFactorCubesGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MFactorCubesOptions>(), kDirectionsNotSet, "DESCRIPTION NOT SET", 480);
}

int MFactorCubesGenerator::boundOfPosition(int position)
{
    if (position >= 0 && position <= 13)
        return position + 3;
    if (position == 14)
        return 20;
    return position == 15 ? 50 : 13;
}

bool MFactorCubesGenerator::chooseVariables()
{
    randomVariablePair(x, y);
    if (option(optTwoVariables) == 0) {
        y = MExpression(1);
        if (chance(30))
            std::swap(x, y);
    }
    if (!drawOtherLetter(x, y, maxRedraws, g))
        return false;
    xPart = x;
    yPart = y;
    if (option(optDegreeSix) != 0) {
        xPart = x * x;
        yPart = y * y;
    }
    apply(xPart, MExpression::opSimplify);
    apply(yPart, MExpression::opSimplify);
    return true;
}

void MFactorCubesGenerator::chooseCommonFactor()
{
    commonFactor = MExpression(1);
    const int use = option(optCommonFactor);
    if (use == 0 || (use == 1 && !chance(50)))
        return;
    const bool variable = option(optCommonFactorCanBeVariable) != 0;
    if (!variable || !chance(54))
        commonFactor = MExpression(randomInt(2, boundOfPosition(option(optNumberSize)) / 2 + 1));
    if (variable)
        multiplyByVariableFactors(commonFactor, x, y, g, option(optCommonFactorNewVariable) != 0, maxRedraws);
    apply(commonFactor, MExpression::opSimplify);
}

MExpression MFactorCubesGenerator::withFactor(const MExpression& e) const
{
    return commonFactor == MExpression(1) ? e : commonFactor * e;
}

MExpression MFactorCubesGenerator::cubesFactorisation() const
{
    const MExpression f = MExpression(a) * xPart;
    const MExpression h = MExpression(b) * yPart;
    const MExpression binomial = simplified(f + h);
    const MExpression trinomial = simplified(f * f - f * h + h * h);
    return withFactor(binomial * trinomial);
}

bool MFactorCubesGenerator::buildBodyAndAnswer(MExpression& body, MExpression& answer)
{
    if (!chooseVariables())
        return false;
    chooseCommonFactor();
    const int bound = boundOfPosition(option(optNumberSize));
    const bool one = option(optLeadingCoefficientOne) != 0;
    const int kind = option(optSumOrDifference);
    const bool swapped = one && option(optTwoVariables) == 0 && x == MExpression(1);
    for (int attempt = 0;; ++attempt) {
        if (attempt >= maxRedraws || stopRequested())
            return false;
        if (one)
            a = 1;
        else
            a = !chance(75) && kind == eitherKind ? randomInt(-bound, bound, true) : randomInt(1, bound);
        if (kind == sumOfCubes)
            b = randomInt(1, bound);
        else if (kind == differenceOfCubes)
            b = randomInt(-bound, -1);
        else
            b = randomInt(-bound, bound, true);
        if (gcd(a, b) != 1)
            continue;
        if (swapped) {
            // The variable sits in the second cube: its integer is the one.
            std::swap(a, b);
            if (a < 0 && b > 0) {
                a = -a;
                b = -b;
            }
        }
        if (option(optDegreeSix) == 0 || !factorsFurther())
            break;
    }
    body = simplified(cubesFactorisation());
    answer = factored(cubesFactorisation());
    return true;
}

// At degree six the factors are in squares: A·x² + B·y² splits when A and -B
// are squares (x⁶ - 64 = (x² - 4)(...)), and the trinomial when 3AB or -AB
// is a square (x⁴ - 3x² + 9 = (x² + 3x + 3)(x² - 3x + 3)); the answer would
// then not be factored completely.
bool MFactorCubesGenerator::factorsFurther() const
{
    return splitsOverIntegers({b, 0, a}) || splitsOverIntegers({b * b, 0, -a * b, 0, a * a});
}

int MFactorCubesGenerator::addPatternWrongAnswers(MExpQuestion& question) const
{
    const MExpression f = MExpression(a) * xPart;
    const MExpression h = MExpression(b) * yPart;
    int next = 1;
    auto offer = [&](const MExpression& e) {
        if (question.setChoice(next, MMathObject(factored(withFactor(e))), false))
            ++next;
    };
    offer((f + h) ^ MExpression(3));
    if (b < 0 && chance(90))
        offer((f + h) * (f - h));
    offer((f - h) * (f * f + f * h + h * h));
    return next;
}

MExpression MFactorCubesGenerator::randomWrongAnswer() const
{
    const MExpression f = MExpression(a) * xPart;
    const MExpression h = MExpression(b) * yPart;
    const MExpression two(2);
    MExpression e;
    switch (option(optTwoVariables) != 0 ? randomInt(1, 7) : randomInt(1, 4)) {
    case 1:
        e = (f + h) * (f * f + f * h + h * h);
        break;
    case 2:
        e = (f - h) * (f * f - f * h + h * h);
        break;
    case 3:
        e = (f + h) * (f * f - two * f * h + h * h);
        break;
    case 4:
        e = (f - h) * (f * f + two * f * h + h * h);
        break;
    case 5:
        e = (f + h) * (f - f * h + h);
        break;
    case 6:
        e = (f - h) * (f + f * h + h);
        break;
    default:
        e = (f + h) * (f - two * f * h + h);
        break;
    }
    return factored(chance(85) ? withFactor(e) : e);
}

MQuestion* MFactorCubesGenerator::generateQuestion()
{
    static const char* const kTitles[] = {"Factoring Sums of Cubes", "Factoring Differences of Cubes",
                                          "Factoring Sums/Differences of Cubes"};
    MExpression body;
    MExpression answer;
    if (!buildBodyAndAnswer(body, answer))
        return nullptr;
    const qint32 s[6] = {a, b, commonFactor.hash(), option(optDegreeSix), 0, 0};
    std::unique_ptr<MExpQuestion> question = startQuestion(kindCode, s, "Factor completely:  ");
    directions = "Factor each completely.";
    const int kind = option(optSumOrDifference);
    CString title = kTitles[kind >= 0 && kind <= 2 ? kind : 0];
    if (option(optDegreeSix) != 0)
        title += " of Degree Six";
    description = title;
    question->setQuestion(MMathList(MMathObject(body)));
    question->setChoice(0, MMathObject(answer), true);
    int next = addPatternWrongAnswers(*question);
    if (!fillWrongChoicesWithin(*question, *this, next, maxRedraws,
                                [this] { return MMathList(MMathObject(randomWrongAnswer())); }))
        return nullptr;
    m_nSpaceTrailing = option(optMultipleChoice) != 0 ? 480 : 1000;
    finishQuestion(*question, true);
    return question.release();
}
