#include "Topics/Polynomials/MSyntheticSubstitution.h"

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/MTopicTexts.h"
#include "Topics/MWrongChoiceDraws.h"
#include "Topics/Polynomials/MPolynomialArithmetic.h"
#include "ui_MSyntheticSubstitutionOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

using G = MSyntheticSubstitutionGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1}, {"number size", 4, 0, 9}, {"fractions", 0, 0, 1}, {"degree 2", 0, 0, 1},
    {"degree 3", 1, 0, 1},      {"degree 4", 1, 0, 1},    {"degree 5", 0, 0, 1},  {"degree 6", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optNumberSize},
    {MControl::radioGroup, "IDC_INTEGERS", G::optFractions},
    {MControl::checkBox, "IDC_DEGREE2", G::optDegree2},
    {MControl::checkBox, "IDC_DEGREE3", G::optDegree3},
    {MControl::checkBox, "IDC_DEGREE4", G::optDegree4},
    {MControl::checkBox, "IDC_DEGREE5", G::optDegree5},
    {MControl::checkBox, "IDC_DEGREE6", G::optDegree6},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optNumberSize, 1}, {G::optFractions, 0}, {G::optDegree2, 1},
                              {G::optDegree3, 1},    {G::optDegree4, 0},   {G::optDegree5, 0},
                              {G::optDegree6, 0}};
const MPresetValue kMedium[] = {{G::optNumberSize, 4}, {G::optFractions, 0}, {G::optDegree2, 0},
                                {G::optDegree3, 1},    {G::optDegree4, 1},   {G::optDegree5, 0},
                                {G::optDegree6, 0}};
const MPresetValue kHard[] = {{G::optNumberSize, 5}, {G::optFractions, 1}, {G::optDegree2, 0},
                              {G::optDegree3, 0},    {G::optDegree4, 1},   {G::optDegree5, 1},
                              {G::optDegree6, 0}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

bool anyDegree(const std::vector<qint32>& values)
{
    return anyOptionSet(values, G::optDegree2, G::optDegree6);
}

} // namespace

MSyntheticSubstitutionOptions::MSyntheticSubstitutionOptions(const MOptionTable& table, QWidget* parent)
    : MClassicOptions(table, parent), ui(std::make_unique<Ui::MSyntheticSubstitutionOptions>())
{
    ui->setupUi(this);
    ui->numRange->setRange(0, 9);
    finishSetUp();
}

MSyntheticSubstitutionOptions::~MSyntheticSubstitutionOptions() = default;

MAfterRules MSyntheticSubstitutionOptions::applyDialogRules()
{
    setRangeText(QString::number(G::boundOfPosition(value(G::optNumberSize))));
    if (!anyDegree(values)) {
        setValue(G::optDegree2, 1);
        ui->IDC_DEGREE2->setChecked(true);
    }
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MSyntheticSubstitutionGenerator)

MSyntheticSubstitutionGenerator::MSyntheticSubstitutionGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MSyntheticSubstitutionOptions>(), kDirectionsNotSet, "DESCRIPTION NOT SET",
                 480);
}

// A set with every degree flag clear leaves no degree to draw; the dialog's
// rule turns degree 2 on.
bool MSyntheticSubstitutionGenerator::repairOptions(std::vector<qint32>& values) const
{
    if (anyDegree(values))
        return false;
    setOptionValueAt(values, optDegree2, 1);
    return true;
}

int MSyntheticSubstitutionGenerator::boundOfPosition(int position)
{
    static const int kBounds[] = {2, 3, 4, 5, 6, 7, 8, 10, 15, 25};
    return position >= 0 && position <= 9 ? kBounds[position] : 13;
}

bool MSyntheticSubstitutionGenerator::makePolynomial()
{
    const int bound = boundOfPosition(option(optNumberSize));
    const bool fractions = option(optFractions) != 0;
    const int kind = numberKindOption(fractions ? 1 : 0);
    const int n = drawAllowedDegree(currentOptions(), optDegree2, 2, 6);
    const bool allowMinusOne = chance(14);
    const MExpression minusOne(-1);
    const MExpression one(1);
    for (int attempt = 0;; ++attempt) {
        if (attempt >= maxRedraws || stopRequested())
            return false;
        xValue = randomNumberExpression(-bound, bound, kind, true, 1);
        if (xValue != one && (allowMinusOne || xValue != minusOne))
            break;
    }
    if (!fractions) {
        functionValue = randomNumberExpression(-2 * bound, 2 * bound, kindRandomInteger);
    } else {
        for (int attempt = 0;; ++attempt) {
            if (attempt >= maxRedraws || stopRequested())
                return false;
            functionValue = randomNumberExpression(-bound, bound, kind);
            if (!isIntegerConstant(functionValue))
                break;
        }
    }
    MExpression q(0);
    for (int k = 0; k < n; ++k) {
        const int c = k > 0 ? randomInt(-bound, bound) : (chance(50) ? 1 : randomInt(-bound, bound, true));
        q = q * variable + MExpression(c);
    }
    polynomial = q * (variable - xValue) + functionValue;
    apply(polynomial, MExpression::opDivideOut);
    sortTermsByDegree(polynomial);
    pullNumericDenominators(polynomial, 0);
    return true;
}

std::unique_ptr<MMathList> MSyntheticSubstitutionGenerator::bodyList() const
{
    MExpression f;
    makeEvaluationBar(f, MExpression("f"), variable);
    auto list = std::make_unique<MMathList>(MMathObject(MEquation(f, polynomial)));
    list->append(MMathObject("  at "));
    list->append(MMathObject(MEquation(variable, xValue)));
    return list;
}

void MSyntheticSubstitutionGenerator::setTexts(MExpQuestion& question)
{
    question.setPrompt("Evaluate using the value given: ");
    directions = "Evaluate each function at the given value.";
    CString degrees;
    int count = 0;
    for (int n = 2; n <= 6; ++n) {
        if (option(optDegree2 + n - 2) == 0)
            continue;
        if (count++ > 0)
            degrees += ", ";
        CString number;
        number.format("%i", n);
        degrees += number;
    }
    CString title = "Synthetic Substitution ";
    title += option(optFractions) != 0 ? "with Fractions" : "with Integers";
    title += count == 1 ? " (Degree: " : " (Degrees: ";
    title += degrees;
    title += ")";
    description = title;
}

bool MSyntheticSubstitutionGenerator::offerWrongValues(MExpQuestion& question) const
{
    const int bound = boundOfPosition(option(optNumberSize));
    int next = 1;
    MExpression atOpposite(polynomial);
    substitute(atOpposite, soleVariable(variable), xValue.negated(), false);
    apply(atOpposite, MExpression::opSimplify);
    double v = 0;
    if (evaluate(atOpposite, &v, 0, 0.0) && v < 2 * bound && v > -2 * bound &&
        question.setChoice(next, MMathObject(atOpposite), false))
        ++next;
    return fillWrongChoicesWithin(question, *this, next, maxRedraws, [bound] {
        return MMathList(MMathObject(MExpression(randomInt(-2 * bound, 2 * bound))));
    });
}

MQuestion* MSyntheticSubstitutionGenerator::generateQuestion()
{
    variable = randomVariable("xnaxnam");
    if (!makePolynomial())
        return nullptr;
    const qint32 s[6] = {polynomial.hash(), xValue.hash(), functionValue.hash(), 0, 0, 0};
    std::unique_ptr<MExpQuestion> question = startQuestion(kindCode, s, "");
    setTexts(*question);
    question->setQuestion(*bodyList());
    question->setChoice(0, MMathObject(functionValue), true);
    if (!offerWrongValues(*question))
        return nullptr;
    finishQuestion(*question, false);
    return question.release();
}
