#include "Topics/Radicals/MRationalExponents.h"

#include <algorithm>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Topics/Radicals/MRadicalAnswers.h"
#include "Topics/Radicals/MRationalPowers.h"
#include "ui_MRationalExponentsOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionPerturb.h"

namespace {

using G = MRationalExponentsGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},     {"question form", G::evaluateAsked, 0, 2},
    {"use variables", 1, 0, 1},     {"negative exponents", 0, 0, 1},
    {"decimal exponents", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_RADICAL", G::optQuestionForm},
    {MControl::checkBox, "IDC_VARS", G::optUseVariables},
    {MControl::checkBox, "IDC_NEGATIVE", G::optIncludeNegativeExponents},
    {MControl::checkBox, "IDC_DECIMALS", G::optIncludeDecimalExponents},
};

// The options of the preset columns.
const int kPresetOptions[4] = {G::optQuestionForm, G::optUseVariables, G::optIncludeNegativeExponents,
                               G::optIncludeDecimalExponents};
// questionForm, useVariables, includeNegativeExponents, includeDecimalExponents
const int kPresets[3][4] = {
    {G::radicalFormAsked, 0, 0, 0}, {G::exponentialFormAsked, 1, 1, 0}, {G::evaluateAsked, 1, 1, 1}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), MOptionPresets(kPresetOptions, kPresets)};

struct FormTexts
{
    const char* prompt;
    const char* directions;
    const char* title;
};

const FormTexts kTexts[3] = {
    {"Write in radical form: ", "Write each expression in radical form.",
     "Writing Rational Exponents in Radical Form"},
    {"Write in exponential form: ", "Write each expression in exponential form.",
     "Writing Radicals in Exponential Form"},
    {"Evaluate: ", "Simplify.", "Evaluating Rational Exponents"},
};

// A decimal exponent is shown to this scale; the root indexes it allows give
// at most two places.
constexpr int kDecimalScale = 10000;

MExpression simplifiedQuotient(const MExpression& numerator, const MExpression& denominator)
{
    MExpression q = numerator / denominator;
    apply(q, MExpression::opSimplify);
    return q;
}

} // namespace

PLETHIC_TOPIC_RECORD(MRationalExponentsGenerator)

MRationalExponentsGenerator::MRationalExponentsGenerator() : MClassicGenerator(kTable)
{
    // Directions and title are written with every question, after its form.
    attachDialog(newTopicDialog<MRationalExponentsOptions>(), "", "", m_nSpaceTrailing);
}

void MRationalExponentsGenerator::drawParameters()
{
    const int form = option(optQuestionForm);
    const int negativePercent = option(optIncludeNegativeExponents) == 1 ? 25 : 0;
    const int useVariables = option(optUseVariables);
    MExpression numerator;
    MExpression denominator;
    if (form == evaluateAsked) {
        MExpression rootBase;
        randomEvaluableRationalPower(variable, base, numerator, denominator, value, rootBase, useVariables,
                                     negativePercent, decimalExponentThisQuestion);
        radicalForm = value;
    } else {
        randomRewritableRationalPower(variable, base, numerator, denominator, radicalForm, useVariables,
                                      negativePercent, decimalExponentThisQuestion);
    }
    exponent = simplifiedQuotient(numerator, denominator);
    if (decimalExponentThisQuestion == 1)
        approximate(exponent, kDecimalScale);
    exponentialForm = base ^ exponent;
}

MMathList MRationalExponentsGenerator::answerList() const
{
    switch (option(optQuestionForm)) {
    case radicalFormAsked:
        return MMathList(MMathObject(radicalForm));
    case exponentialFormAsked:
        return MMathList(MMathObject(exponentialForm));
    default:
        return MMathList(MMathObject(value));
    }
}

void MRationalExponentsGenerator::setTexts(MExpQuestion& question)
{
    const int form = option(optQuestionForm);
    if (form < 0 || form > 2)
        return;
    question.setPrompt(kTexts[form].prompt);
    directions = kTexts[form].directions;
    description = kTexts[form].title;
}

MQuestion* MRationalExponentsGenerator::generateQuestion()
{
    const int form = option(optQuestionForm);
    variable = randomVariable();
    decimalExponentThisQuestion =
        form != exponentialFormAsked && option(optIncludeDecimalExponents) == 1 && chance(15) ? 1 : 0;
    drawParameters();
    const MMathList body(MMathObject(form == exponentialFormAsked ? radicalForm : exponentialForm));
    const MMathList answer = answerList();

    // The rewriting forms leave value as an earlier question set it: their
    // third signature int does not tell them apart.
    const qint32 signature[6] = {form, base.hash(), value.hash(), exponent.hash(), 0, 0};
    auto question = startQuestion(kindCode, signature, "");
    setTexts(*question);
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);

    std::vector<MMathList> shown = {answer};
    int attempt = 0;
    for (int place = 1; place < 5; ++attempt) {
        if (attempt >= maxRedraws || stopRequested())
            return nullptr;
        drawParameters();
        const MMathList wrong = answerList();
        // (x^2)^(1/4) and x^(1/2) differ only for a negative x, which the
        // directions do not rule out: neither may stand beside the other.
        const bool repeats = std::any_of(shown.begin(), shown.end(), [&](const MMathList& c) {
            return agreeAtPositiveValues(*c.itemAt(0)->payload<MExpression>(),
                                         *wrong.itemAt(0)->payload<MExpression>());
        });
        if (!repeats && question->setChoiceList(place, wrong, false)) {
            shown.push_back(wrong);
            ++place;
        }
    }
    m_nSpaceTrailing = option(optMultipleChoice) == 1 ? 400 : 600;
    finishQuestion(*question, true);
    return question.release();
}

PLETHIC_TOPIC_RECORD(MRationalExponentsRewriteGenerator)

MRationalExponentsRewriteGenerator::MRationalExponentsRewriteGenerator()
{
    applyPreset({{optQuestionForm, exponentialFormAsked}});
}

MRationalExponentsRewriteGenerator::~MRationalExponentsRewriteGenerator() = default;

PLETHIC_TOPIC_RECORD(MRewriteRationalExponentsInRadicalFormGenerator)

MRewriteRationalExponentsInRadicalFormGenerator::MRewriteRationalExponentsInRadicalFormGenerator()
{
    applyPreset({{optQuestionForm, radicalFormAsked},
                 {optUseVariables, 1},
                 {optIncludeNegativeExponents, 0},
                 {optIncludeDecimalExponents, 0}});
}

MRewriteRationalExponentsInRadicalFormGenerator::~MRewriteRationalExponentsInRadicalFormGenerator() = default;

PLETHIC_TOPIC_RECORD(MRationalExponentsEvaluateGenerator)

MRationalExponentsEvaluateGenerator::MRationalExponentsEvaluateGenerator()
{
    applyPreset({{optQuestionForm, evaluateAsked}});
}

MRationalExponentsEvaluateGenerator::~MRationalExponentsEvaluateGenerator() = default;
