#include "Topics/SequencesAndSeries/MArithmeticSeries.h"

#include <cmath>

#include <algorithm>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MWrongAnswers.h"
#include "Topics/SequencesAndSeries/MSequenceTopic.h"
#include "Topics/SequencesAndSeries/MSeriesSupport.h"
#include "ui_MArithmeticSeriesOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionPerturb.h"

namespace {

using G = MArithmeticSeriesGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1}, {"question kind", 0, 0, 1}, {"evaluate given", 0, 0, 4},
    {"length given", 0, 0, 3},  {"integers only", 1, 0, 1}, {"sigma starts at 1", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_EVALUATE", G::optQuestionKind},
    {MControl::comboIndex, "IDC_EVALCOMBO", G::optEvaluateGiven},
    {MControl::comboIndex, "IDC_LENCOMBO", G::optLengthGiven},
    {MControl::checkBox, "IDC_INTEGER", G::optIntegers},
    {MControl::checkBox, "IDC_START", G::optSigmaStartsAtOne},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {
    {G::optQuestionKind, G::kindEvaluate}, {G::optEvaluateGiven, 0}, {G::optIntegers, 1}};
const MPresetValue kMedium[] = {{G::optQuestionKind, G::kindEvaluate},
                                {G::optEvaluateGiven, 1},
                                {G::optIntegers, 1},
                                {G::optSigmaStartsAtOne, 1}};
const MPresetValue kHard[] = {{G::optQuestionKind, G::kindLength},
                              {G::optLengthGiven, 3},
                              {G::optIntegers, 0},
                              {G::optSigmaStartsAtOne, 0}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

const char* const kEvaluateItems[5] = {
    "The related sequence", "Sigma notation", "First term, last term, number of terms",
    "First term, common difference, number of terms", "Beginning of series, number of terms"};
const char* const kLengthItems[4] = {
    "First term, last term, value of series", "First term, common difference, value of series [quadratic]",
    "Beginning of series, value of series [quadratic]", "Sigma notation, value of series [quadratic]"};

MEquation firstTermEquation(const MExpression& value)
{
    return MEquation(makeIndexedVariable(1, 'a'), value);
}

} // namespace

MArithmeticSeriesOptions::MArithmeticSeriesOptions(const MOptionTable& table, QWidget* parent)
    : MClassicOptions(table, parent), ui(std::make_unique<Ui::MArithmeticSeriesOptions>())
{
    ui->setupUi(this);
    fillComboItems(*this, "IDC_EVALCOMBO", kEvaluateItems, 5);
    fillComboItems(*this, "IDC_LENCOMBO", kLengthItems, 4);
    finishSetUp();
}

MArithmeticSeriesOptions::~MArithmeticSeriesOptions() = default;

MAfterRules MArithmeticSeriesOptions::applyDialogRules()
{
    const bool length = value(G::optQuestionKind) == G::kindLength;
    setControlEnabled("IDC_EVALCOMBO", !length);
    setControlEnabled("IDC_LENCOMBO", length);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MArithmeticSeriesGenerator)

MArithmeticSeriesGenerator::MArithmeticSeriesGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MArithmeticSeriesOptions>(), "", "", m_nSpaceTrailing);
}

MArithmeticSeriesGenerator::~MArithmeticSeriesGenerator() = default;

void MArithmeticSeriesGenerator::setFlags()
{
    const bool evaluate = kind() == kindEvaluate;
    const int evaluateGiven = m_current[optEvaluateGiven];
    const int lengthGiven = m_current[optLengthGiven];
    sigmaGiven = evaluate ? evaluateGiven == 1 : lengthGiven == 3;
    relatedGiven = evaluate && evaluateGiven == 0;
    endTermsGiven = evaluate ? evaluateGiven == 2 : lengthGiven == 0;
    differenceGiven = evaluate ? evaluateGiven == 3 : lengthGiven == 1;
    beginningGiven = evaluate ? evaluateGiven == 4 : lengthGiven == 2;
}

namespace {

bool sumsAlike(const MExpression& a, const MExpression& b)
{
    double x = 0;
    double y = 0;
    return evaluate(a, &x, 0, 0.0) && evaluate(b, &y, 0, 0.0) &&
           std::fabs(x - y) <= 1e-9 * (1 + std::fabs(y));
}

} // namespace

bool MArithmeticSeriesGenerator::randomizeQuestion(MMathList& body, MMathList& answer, qint32 signature[6])
{
    const bool positiveDifference = chance(65);
    sequence.randomize(m_current[optIntegers] != 0, 10, positiveDifference);
    startIndex =
        sigmaGiven && (kind() == kindLength || m_current[optSigmaStartsAtOne] != 0) ? 1 : randomInt(2, 5);
    if (relatedGiven)
        termCount = randomInt(4, 7);
    else if (beginningGiven)
        termCount = randomInt(7, 20);
    else
        termCount = chance(65) ? randomInt(5, 15) : 5 * randomInt(2, 10);
    // End terms of opposite values make the value 0 whatever the count, so
    // the count would not follow: the series starts one term over instead.
    if (kind() == kindLength && endTermsGiven &&
        sumsAlike(sequence.term(startIndex) + sequence.term(startIndex + termCount - 1), MExpression(0)))
        startIndex += startIndex < 5 ? 1 : -1;
    endIndex = startIndex + termCount - 1;
    indexLetter = randomLetter(kind() == kindLength && m_current[optLengthGiven] == 3 ? "ikm" : "iknm");
    sigmaForm = sequence.summation(startIndex, endIndex, indexLetter);
    if (!seriesValue(sigmaForm, value))
        return false;
    beginning = seriesBeginning(sequence.summation(startIndex, startIndex + 3, indexLetter));
    body = makeBody();
    answer = kind() == kindEvaluate ? MMathList(MMathObject(value))
                                    : MMathList(MMathObject(MExpression(termCount)));
    const quint32 ends = static_cast<quint32>(startIndex) * 10000u + static_cast<quint32>(endIndex);
    const qint32 filled[6] = {sequence.signatureHash(), kind(), givenForm(), static_cast<qint32>(ends), 0, 0};
    std::copy(filled, filled + 6, signature);
    return true;
}

MMathList MArithmeticSeriesGenerator::makeBody() const
{
    const MExpression first = sequence.term(startIndex);
    const MEquation lastTerm(makeIndexedLetter('a', "n"), sequence.term(endIndex));
    const MEquation difference(letterExpression('d'), sequence.difference);
    const MEquation count(letterExpression('n'), MExpression(termCount));
    const MEquation sum(makeIndexedLetter('S', "n"), value);
    const MEquation last = kind() == kindEvaluate ? count : sum;
    if (relatedGiven)
        return sequence.termList(startIndex, endIndex);
    if (sigmaGiven && kind() == kindEvaluate)
        return MMathList(MMathObject(MExpression(sigmaForm)));
    if (sigmaGiven) {
        MSummation open(sigmaForm);
        open.setUpperBound(letterExpression('n'));
        return MMathList(MMathObject(MEquation(MExpression(open), value)));
    }
    if (endTermsGiven)
        return equationLine({firstTermEquation(first), lastTerm, last});
    if (differenceGiven)
        return equationLine({firstTermEquation(first), difference, last});
    return beginningLine(beginning, last);
}

MExpression MArithmeticSeriesGenerator::sumOfTerms(int count) const
{
    const MExpression first = sequence.term(startIndex);
    MExpression sum = MExpression(count) *
                      (MExpression(2) * first + MExpression(count - 1) * sequence.difference) /
                      MExpression(2);
    apply(sum, MExpression::opSimplify);
    return sum;
}

MMathList MArithmeticSeriesGenerator::makeWrongChoice()
{
    if (kind() == kindLength) {
        int wrong = static_cast<int>(randomNear(termCount, 1, 0.25, 4, 999, 0, 4, 4));
        // The sum of n terms is quadratic in n, so another count may give the
        // same value and answer the question too: a count beyond both takes
        // its place, so the near counts still fill every choice.
        if (!endTermsGiven && sumsAlike(sumOfTerms(wrong), value))
            wrong = std::max(wrong, termCount) + 4;
        return MMathList(MMathObject(MExpression(wrong)));
    }
    const bool changed = changeUntilDifferent(value, maxRedraws, [](MExpression& v) {
        perturbNumbers(v, 10, 50, false, false);
        if (chance(40))
            v = v * MExpression(2);
    });
    return changed ? MMathList(MMathObject(value)) : MMathList();
}

void MArithmeticSeriesGenerator::setTexts(MExpQuestion& question)
{
    CString given;
    if (sigmaGiven) {
        given = "Sigma Notation";
    } else if (relatedGiven) {
        given = "the Related Sequence";
    } else {
        given = endTermsGiven ? "the End Terms and "
                              : (differenceGiven ? "the 1st Term, Common Difference, and "
                                                 : "the Series Beginning and ");
        given += kind() == kindEvaluate ? "Number of Terms" : "Series Value";
    }
    if (kind() == kindEvaluate) {
        question.setPrompt("Evaluate the series: ");
        directions = relatedGiven ? "Evaluate the related series of each sequence."
                                  : "Evaluate each arithmetic series described.";
        description = "Evaluating Arithmetic Series Given " + given;
    } else {
        question.setPrompt("Determine the number of terms in the arithmetic series: ");
        directions = "Determine the number of terms [n] in each arithmetic series.";
        description = "Find Length of Arithmetic Series Given " + given;
    }
}

MQuestion* MArithmeticSeriesGenerator::generateQuestion()
{
    m_current = optionsInRange(*this);
    setFlags();
    MMathList body;
    MMathList answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    if (!randomizeQuestion(body, answer, signature))
        return nullptr;
    auto question = startQuestion(kindCode, signature, "");
    setTexts(*question);
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    int firstPlace = 1;
    if (kind() == kindEvaluate && chance(75)) {
        MExpression doubled = value * MExpression(2);
        apply(doubled, MExpression::opSimplify);
        offerDistinctChoice(*question, firstPlace, MMathList(MMathObject(doubled)));
    }
    if (!fillDistinctChoices(
            *question, *this, maxRedraws, [this]() { return makeWrongChoice(); }, firstPlace))
        return nullptr;
    if (m_current[optMultipleChoice] == 1)
        m_nSpaceTrailing = 400;
    finishQuestion(*question, true);
    return question.release();
}
