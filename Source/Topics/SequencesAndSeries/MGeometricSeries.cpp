#include "Topics/SequencesAndSeries/MGeometricSeries.h"

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MSimplified.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MWrongAnswers.h"
#include "Topics/SequencesAndSeries/MArithmeticSequence.h"
#include "Topics/SequencesAndSeries/MSequenceTopic.h"
#include "Topics/SequencesAndSeries/MSeriesSupport.h"
#include "Topics/Trigonometry/MTrigChoices.h"
#include "ui_MGeometricSeriesOptions.h"
#include "Common/Expression/MExpressionPerturb.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"

namespace {

using G = MGeometricSeriesGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1}, {"question kind", 0, 0, 4},    {"finite form", 5, 0, 5},
    {"length form", 0, 0, 2},   {"convergence form", 1, 0, 2}, {"infinite form", 2, 0, 2},
    {"integers only", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_EVALUATE", G::optQuestionKind},
    {MControl::comboIndex, "IDC_EVALCOMBO", G::optFiniteForm},
    {MControl::comboIndex, "IDC_LENCOMBO", G::optLengthForm},
    {MControl::comboIndex, "IDC_CONVERGECOMBO", G::optConvergenceForm},
    {MControl::comboIndex, "IDC_INFCOMBO", G::optInfiniteForm},
    {MControl::checkBox, "IDC_INTEGER", G::optIntegers},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {
    {G::optQuestionKind, G::kindEvaluate}, {G::optFiniteForm, 0}, {G::optIntegers, 1}};
const MPresetValue kMedium[] = {
    {G::optQuestionKind, G::kindEvaluate}, {G::optFiniteForm, 1}, {G::optIntegers, 0}};
const MPresetValue kHard[] = {
    {G::optQuestionKind, G::kindLength}, {G::optLengthForm, 2}, {G::optIntegers, 0}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

// The combo box of each kind but the ratio kind, in field order.
const char* const kCombos[4] = {"IDC_EVALCOMBO", "IDC_LENCOMBO", "IDC_CONVERGECOMBO", "IDC_INFCOMBO"};

const char* const kFiniteItems[6] = {"The related sequence",
                                     "Sigma notation",
                                     "First term, last term, common ratio",
                                     "First term, last term, common ratio, number of terms",
                                     "First term, common ratio, number of terms",
                                     "Beginning of series, number of terms"};
const char* const kLengthItems[3] = {"First term, common ratio, value of series [exponential]",
                                     "Beginning of series, value of series [exponential]",
                                     "Sigma notation, value of series [exponential]"};
const char* const kInfiniteItems[3] = {"First term, common ratio", "Beginning of series", "Sigma notation"};

struct KindTexts
{
    const char* prompt;
    const char* directions;
    const char* title;
};

const KindTexts kKindTexts[5] = {
    {"Evaluate the series: ", "Evaluate each geometric series described.",
     "Evaluating Finite Geometric Series"},
    {"Determine the number of terms in the geometric series: ",
     "Determine the number of terms [n] in each geometric series.", "Find Length of Geometric Series"},
    {"Converge or diverge? : ", "Determine if each geometric series converges or diverges.",
     "Convergence of Infinite Geometric Series"},
    {"Evaluate the series: ", "Evaluate each infinite geometric series described.",
     "Evaluating Infinite Geometric Series"},
    {"Find the common ratio from the infinite geometric series: ",
     "Determine the common ratio of the infinite geometric series.",
     "Find Common Ratio of Infinite Geometric Series"},
};

MEquation termEquation(int k, const MExpression& value)
{
    return MEquation(makeIndexedVariable(k, 'a'), value);
}

} // namespace

MGeometricSeriesOptions::MGeometricSeriesOptions(const MOptionTable& table, QWidget* parent)
    : MClassicOptions(table, parent), ui(std::make_unique<Ui::MGeometricSeriesOptions>())
{
    ui->setupUi(this);
    fillComboItems(*this, "IDC_EVALCOMBO", kFiniteItems, 6);
    fillComboItems(*this, "IDC_LENCOMBO", kLengthItems, 3);
    fillComboItems(*this, "IDC_CONVERGECOMBO", kInfiniteItems, 3);
    fillComboItems(*this, "IDC_INFCOMBO", kInfiniteItems, 3);
    finishSetUp();
}

MGeometricSeriesOptions::~MGeometricSeriesOptions() = default;

MAfterRules MGeometricSeriesOptions::applyDialogRules()
{
    const int kind = value(G::optQuestionKind);
    for (int k = 0; k < 4; ++k)
        setControlEnabled(kCombos[k], k == kind);
    allowCheckBox("IDC_INTEGER", G::optIntegers, kind <= G::kindLength);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MGeometricSeriesGenerator)

MGeometricSeriesGenerator::MGeometricSeriesGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MGeometricSeriesOptions>(), "", "", m_nSpaceTrailing);
}

MGeometricSeriesGenerator::~MGeometricSeriesGenerator() = default;

void MGeometricSeriesGenerator::setFlags()
{
    const int f = form();
    givenSigma =
        (kind() == kindEvaluate && f == 1) || (kind() != kindEvaluate && kind() != kindRatio && f == 2);
    givenRelated = kind() == kindEvaluate && f == 0;
    givenBeginning =
        (kind() == kindEvaluate && f == 5) || (kind() != kindEvaluate && kind() != kindRatio && f == 1);
}

bool MGeometricSeriesGenerator::drawRefused(bool convergentOnly)
{
    const bool integersOnly = m_current[optIntegers] != 0;
    if (kind() <= kindLength)
        sequence.randomize(integersOnly);
    else
        sequence.randomizeForSeries(integersOnly, true, kind() == kindRatio || convergentOnly,
                                    kind() == kindRatio);
    if (givenSigma && chance(50))
        sequence.firstTerm = MExpression(1);
    value = MExpression(0);
    if (kind() >= kindConvergence) {
        summation = sequence.summation(1, 0, indexLetter);
        converges = sequence.infiniteSum(value, 1);
        if (converges && largestNumberExceeds(value, largestNumber))
            return true;
        return isLongDecimal(value);
    }
    if (givenBeginning)
        termCount = kind() == kindLength ? randomInt(5, 9) : randomInt(6, 9);
    else if (givenRelated)
        termCount = randomInt(4, 5);
    else
        termCount = kind() == kindLength ? randomInt(3, 7) : randomInt(7, 10);
    if (sequence.termMagnitudeExceeds(largestNumber, 1) ||
        sequence.termMagnitudeExceeds(largestNumber, termCount))
        return true;
    summation = sequence.summation(1, termCount, indexLetter);
    if (!seriesValue(summation, value))
        return true;
    return largestNumberExceeds(value, largestNumber) || isLongDecimal(value);
}

bool MGeometricSeriesGenerator::drawSeries()
{
    indexLetter = randomLetter(kind() == kindLength && m_current[optLengthForm] == 2 ? "ikm" : "iknm");
    bool convergentOnly = false;
    if (kind() == kindConvergence)
        convergentOnly = chance(50);
    else if (kind() == kindInfinite)
        convergentOnly = chance(85);
    bool refused = true;
    for (int tries = 0; tries < maxRedraws && refused && !stopRequested(); ++tries)
        refused = drawRefused(convergentOnly);
    if (refused)
        return false;
    beginning = seriesBeginning(sequence.summation(1, 4, indexLetter));
    return true;
}

MMathList MGeometricSeriesGenerator::makeBody() const
{
    const MEquation first = termEquation(1, sequence.firstTerm);
    const MEquation ratio(letterExpression('r'), sequence.ratio);
    const MEquation sum(makeIndexedLetter('S', "n"), value);
    const int f = form();
    switch (kind()) {
    case kindEvaluate:
        if (f == 0)
            return sequence.termList(1, termCount);
        if (f == 1)
            return MMathList(MMathObject(MExpression(summation)));
        if (f == 2)
            return equationLine(
                {first, MEquation(makeIndexedLetter('a', "n"), sequence.term(termCount)), ratio});
        if (f == 3)
            return equationLine({first, termEquation(termCount, sequence.term(termCount)), ratio});
        if (f == 4)
            return equationLine({first, ratio, MEquation(letterExpression('n'), MExpression(termCount))});
        return beginningLine(beginning, MEquation(letterExpression('n'), MExpression(termCount)));
    case kindLength:
        if (f == 0)
            return equationLine({first, ratio, sum});
        if (f == 1)
            return beginningLine(beginning, sum);
        {
            MSummation open(summation);
            open.setUpperBound(letterExpression('n'));
            return MMathList(MMathObject(MEquation(MExpression(open), value)));
        }
    case kindRatio:
        return equationLine({first, MEquation(letterExpression('S'), value)});
    default:
        if (f == 0)
            return equationLine({first, ratio});
        if (f == 1) {
            MMathList line(MMathObject{beginning});
            line.append(MMathObject("... "));
            return line;
        }
        return MMathList(MMathObject(MExpression(summation)));
    }
}

MMathList MGeometricSeriesGenerator::makeAnswer() const
{
    switch (kind()) {
    case kindLength:
        return MMathList(MMathObject(MExpression(termCount)));
    case kindConvergence:
        return MMathList(MMathObject(converges ? "Converges" : "Diverges"));
    case kindInfinite:
        return converges ? MMathList(MMathObject(value)) : MMathList(MMathObject("No sum"));
    case kindRatio:
        return MMathList(MMathObject(sequence.ratio));
    default:
        return MMathList(MMathObject(value));
    }
}

MMathList MGeometricSeriesGenerator::makeWrongChoice()
{
    if (kind() == kindLength) {
        const double wrong = randomNear(termCount, 1, 0.25, 4, 999, 0, 4, 4);
        return MMathList(MMathObject(MExpression(static_cast<int>(wrong))));
    }
    if (kind() == kindRatio) {
        sequence.perturb();
        return MMathList(MMathObject(sequence.ratio));
    }
    const bool changed = changeUntilDifferent(value, maxRedraws,
                                              [](MExpression& v) { perturbByPercent(v, 20, 3, 50, false); });
    return changed ? MMathList(MMathObject(value)) : MMathList();
}

bool MGeometricSeriesGenerator::offerWrongChoices(MExpQuestion& question)
{
    if (kind() == kindConvergence) {
        offerTextChoices(question, {"Diverges", "Converges"});
        question.setNumChoices(2);
        question.setNumChoicesShown(2);
        return true;
    }
    int place = 1;
    auto offer = [&question, &place](const MMathList& choice) {
        offerDistinctChoice(question, place, choice);
    };
    // Among integer choices a fraction would give itself away as wrong: with
    // an integer key a formula's value is offered only when it is an integer.
    const bool integerKey =
        (kind() == kindEvaluate || (kind() == kindInfinite && converges)) && isIntegerConstant(value);
    auto offerFormula = [&offer, integerKey](const MExpression& formula) {
        if (!integerKey || isIntegerConstant(formula))
            offer(MMathList(MMathObject(formula)));
    };
    const MExpression infiniteFormula = simplified(sequence.firstTerm / (MExpression(1) - sequence.ratio));
    if (kind() == kindInfinite) {
        if (!converges)
            value = infiniteFormula;
        if (chance(80))
            offer(MMathList(MMathObject("No sum")));
        if (!converges)
            offer(MMathList(MMathObject(value)));
        if (chance(80))
            offerFormula(simplified(MExpression(1) / (MExpression(1) - sequence.ratio)));
    } else if (kind() == kindEvaluate) {
        offerFormula(infiniteFormula);
    }
    return fillDistinctChoices(
        question, *this, maxRedraws, [this]() { return makeWrongChoice(); }, place);
}

void MGeometricSeriesGenerator::setTexts(MExpQuestion& question)
{
    const KindTexts& texts = kKindTexts[kind()];
    question.setPrompt(texts.prompt);
    directions = kind() == kindEvaluate && form() == 0 ? "Evaluate the related series of each sequence."
                                                       : texts.directions;
    description = texts.title;
    if (kind() == kindRatio)
        return;
    if (givenSigma)
        description += " Given Sigma Notation";
    else if (givenRelated)
        description += " Given the Related Sequence";
    else if (givenBeginning)
        description += " Given the Series Beginning";
}

MQuestion* MGeometricSeriesGenerator::generateQuestion()
{
    m_current = optionsInRange(*this);
    setFlags();
    if (!drawSeries())
        return nullptr;
    const MMathList body = makeBody();
    const qint32 signature[6] = {sequence.signatureHash(), summation.hash(), kind(), 0, 0, 0};
    auto question = startQuestion(kindCode, signature, "");
    setTexts(*question);
    question->setQuestion(body);
    question->setChoiceList(0, makeAnswer(), true);
    if (!offerWrongChoices(*question))
        return nullptr;
    if (m_current[optMultipleChoice] == 1)
        m_nSpaceTrailing = 400;
    finishQuestion(*question, true);
    return question.release();
}
