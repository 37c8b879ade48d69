#include "Topics/Radicals/MDivideRadicals.h"

#include <algorithm>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Topics/Radicals/MRadicalAnswers.h"
#include "Topics/Radicals/MRadicalQuotients.h"
#include "ui_MDivideRadicalsOptions.h"
#include "Common/Expression/MExpressionApply.h"

namespace {

using G = MDivideRadicalsGenerator;

// Schemas 0 and 1 store the first six fields; their quotients were square
// roots with no multiplication asked for.
const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1, 0},
    {"size of numbers", 2, 0, 9, 0},
    {"use variables", 0, 0, 1, 0},
    {"absolute value signs", 0, 0, 1, 0},
    {"complexity", G::monomialOverMonomial, 0, 3, 0},
    {"coefficients", 1, 0, 2, 0},
    {"must multiply", 0, 0, 1, 2, 0},
    {"radical type", 0, 0, 2, 2, 0},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optNumRange},
    {MControl::checkBox, "IDC_USEVARS", G::optUseVariables},
    {MControl::checkBox, "IDC_USEABS", G::optUseAbsoluteValue},
    {MControl::radioGroup, "IDC_MONOMIALMONOMIAL", G::optComplexity},
    {MControl::radioGroup, "IDC_NEVER", G::optCoefficients},
    {MControl::checkBox, "IDC_MUSTMULT", G::optMustMultiply},
    {MControl::radioGroup, "IDC_SQAURE", G::optRadicalType},
};

// The options of the preset columns.
const int kPresetOptions[7] = {G::optNumRange,     G::optComplexity,       G::optCoefficients,
                               G::optUseVariables, G::optUseAbsoluteValue, G::optMustMultiply,
                               G::optRadicalType};
// numRange, complexity, coefficients, useVariables, useAbsoluteValue,
// mustMultiply, radicalType
const int kPresets[3][7] = {{2, 0, 1, 0, 0, 0, 0}, {2, 2, 1, 0, 0, 1, 2}, {2, 3, 1, 1, 0, 1, 1}};

const MOptionTable kTable = {kFields,
                             G::optionCount,
                             nullptr,
                             kBindings,
                             countOf(kBindings),
                             MOptionPresets(kPresetOptions, kPresets),
                             2,
                             0};

constexpr int kBounds[11] = {3, 4, 5, 6, 7, 8, 10, 12, 14, 20, 100};
const char* const kTypeButtons[3] = {"IDC_SQAURE", "IDC_HIGHER", "IDC_ANY2"};
constexpr int kQuotientDraws = 100;

MExpression reciprocal(const MExpression& numerator, const MExpression& denominator)
{
    MExpression q = denominator / numerator;
    apply(q, MExpression::opSimplify);
    return q;
}

} // namespace

MAfterRules MDivideRadicalsOptions::applyDialogRules()
{
    setRangeText(
        QString::fromUtf8("\xC2\xB1%1").arg(G::boundOf(value(G::optNumRange), value(G::optRadicalType))));
    setControlEnabled("IDC_USEABS", value(G::optUseVariables) == 1);
    const int complexity = value(G::optComplexity);
    const bool monomialDenominator = complexity <= G::binomialOverMonomial;
    if (monomialDenominator) {
        setControlEnabled("IDC_MUSTMULT", true);
        allowCheckBox("IDC_USEVARS", G::optUseVariables,
                      complexity != G::monomialOverMonomial || value(G::optMustMultiply) == 1);
    } else {
        // A binomial denominator always needs its conjugate, of square roots.
        setValue(G::optMustMultiply, 1);
        setValue(G::optRadicalType, 0);
        updateData(false);
        setControlEnabled("IDC_MUSTMULT", false);
        setControlEnabled("IDC_USEVARS", true);
    }
    for (const char* name : kTypeButtons)
        setControlEnabled(name, monomialDenominator);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MDivideRadicalsGenerator)

MDivideRadicalsGenerator::MDivideRadicalsGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MDivideRadicalsOptions>(), "Simplify.", "Dividing Radical Expressions",
                 m_nSpaceTrailing);
}

int MDivideRadicalsGenerator::boundOf(int position, int radicalType)
{
    // Higher roots keep their radicands small.
    if (radicalType != 0 && position >= 2)
        return 5;
    return position >= 0 && position <= 10 ? kBounds[position] : 13;
}

int MDivideRadicalsGenerator::numberSizeBound() const
{
    return boundOf(option(optNumRange), option(optRadicalType));
}

bool MDivideRadicalsGenerator::buildQuotient(MExpression& numerator, MExpression& denominator,
                                             MExpression& problem, MExpression& answer, qint32 ints[6],
                                             bool drawVariables)
{
    const int complexity = option(optComplexity);
    const int useVariables = option(optUseVariables);
    thirdVariable = MExpression(1);
    firstVariable = MExpression(1);
    secondVariable = MExpression(1);
    if (useVariables == 1 && drawVariables) {
        if (chance(complexity == monomialOverMonomial ? 30 : 5))
            randomVariablePair(firstVariable, secondVariable);
        else
            firstVariable = randomVariable();
    }
    const int bound = numberSizeBound();
    const int exponentBound = std::max(bound / 3, 4);
    const int percents[3] = {0, 50, 100};
    const int percent = percents[std::clamp(option(optCoefficients), 0, 2)];
    const int mustMultiply = option(optMustMultiply);
    bool built = false;
    switch (complexity) {
    case monomialOverMonomial:
        built = buildMonomialOverMonomial(numerator, denominator, ints, bound, exponentBound, mustMultiply,
                                          percent, firstVariable, secondVariable, thirdVariable, rootIndex);
        break;
    case binomialOverMonomial:
        built = buildBinomialOverMonomial(numerator, denominator, ints, bound, exponentBound, percent,
                                          useVariables, mustMultiply, firstVariable, secondVariable,
                                          thirdVariable, rootIndex);
        break;
    case monomialOverBinomial:
        built = buildMonomialOverBinomial(numerator, denominator, ints, bound, exponentBound, percent,
                                          useVariables, firstVariable, secondVariable, thirdVariable);
        break;
    default:
        built = buildBinomialOverBinomial(numerator, denominator, ints, bound, exponentBound, percent,
                                          useVariables, firstVariable, secondVariable, thirdVariable);
        break;
    }
    if (!built)
        return false;
    problem = numerator / denominator;
    answer = simplifiedRadicalAnswer(problem, option(optUseAbsoluteValue) == 1);
    return true;
}

MQuestion* MDivideRadicalsGenerator::generateQuestion()
{
    const int type = option(optRadicalType);
    rootIndex = type == 0 || (type == 2 && chance(65)) ? 2 : 3 + pickOfFour(62, 25, 10, 3);
    MExpression numerator;
    MExpression denominator;
    MExpression problem;
    MExpression answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    // A binomial of a number and the root of 1 can vanish: such a quotient
    // (a zero denominator or numerator) is drawn again.
    for (int attempt = 0;; ++attempt) {
        if (attempt >= kQuotientDraws || stopRequested())
            return nullptr;
        std::fill(signature, signature + 6, 0);
        if (!buildQuotient(numerator, denominator, problem, answer, signature, true))
            return nullptr;
        // A quotient that is 0 wherever its roots are defined for positive
        // letters (-n + √(n²) over anything) has no reciprocal to offer.
        if (answer.isValid() && answer != MExpression(0) && agreeAtPositiveValues(problem, answer) &&
            !agreeAtPositiveValues(answer, MExpression(0)))
            break;
    }
    auto question = startQuestion(kindCode, signature, "Simplify: ");
    question->setQuestion(MMathList(MMathObject(problem)));
    question->setChoice(0, MMathObject(answer), true);
    // A wrong choice is read where the problem is defined, and one with the
    // key's value at positive letters is none.
    const bool keepAbsoluteValues = option(optUseAbsoluteValue) == 1;
    auto offer = [&](int place, const MExpression& drawn) {
        MExpression wrong;
        return drawn.isValid() && wrongRadicalChoice(drawn, problem, answer, keepAbsoluteValues, wrong) &&
               question->setChoice(place, MMathObject(wrong), false);
    };
    int place = 1;
    if (chance(60) && offer(1, reciprocal(numerator, denominator)))
        place = 2;
    for (int attempt = 0; place < 5; ++attempt) {
        if (attempt >= maxRedraws || stopRequested())
            return nullptr;
        qint32 ints[6] = {0, 0, 0, 0, 0, 0};
        MExpression otherProblem;
        MExpression otherAnswer;
        if (!buildQuotient(numerator, denominator, otherProblem, otherAnswer, ints, false))
            return nullptr;
        if (offer(place, chance(75) ? otherAnswer : reciprocal(numerator, denominator)))
            ++place;
    }
    finishQuestion(*question, false);
    return question.release();
}
