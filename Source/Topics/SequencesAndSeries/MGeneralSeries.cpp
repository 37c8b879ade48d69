#include "Topics/SequencesAndSeries/MGeneralSeries.h"

#include <algorithm>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MSimplified.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Topics/SequencesAndSeries/MArithmeticSequence.h"
#include "Topics/SequencesAndSeries/MSequenceTopic.h"
#include "Topics/SequencesAndSeries/MSeriesSupport.h"
#include "ui_MGeneralSeriesOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionPerturb.h"

namespace {

using G = MGeneralSeriesGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1}, {"long linear sums", 0, 0, 1}, {"long quadratic sums", 0, 0, 1},
    {"integers only", 1, 0, 1}, {"start at 1", 1, 0, 1},       {"question kind", 1, 0, 2},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::checkBox, "IDC_LINEAR", G::optLongLinear},
    {MControl::checkBox, "IDC_QUADRATIC", G::optLongQuadratic},
    {MControl::checkBox, "IDC_INTEGERS", G::optIntegers},
    {MControl::checkBox, "IDC_START", G::optStartAtOne},
    {MControl::radioGroup, "IDC_EXPAND", G::optQuestionKind},
};

// Long linear, long quadratic, integers only, start at 1 and the kind.
const qint32 kPresets[3][5] = {{0, 0, 1, 1, 0}, {0, 0, 1, 0, 1}, {1, 1, 1, 0, 2}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), MOptionPresets(kPresets, G::optLongLinear)};

struct KindTexts
{
    const char* prompt;
    const char* directions;
    const char* title;
};

const KindTexts kKindTexts[3] = {
    {"Write as a sum: ", "Rewrite each series as a sum.", "General Series: Expanding From Sigma Notation"},
    {"Evaluate: ", "Evaluate each series.", "Evaluating General Series"},
    {"Write using sigma notation: ", "Rewrite each series using sigma notation.",
     "Writing General Series Using Sigma Notation"},
};

MExpression number(int n)
{
    return MExpression(n);
}

} // namespace

MAfterRules MGeneralSeriesOptions::applyDialogRules()
{
    const bool evaluate = value(G::optQuestionKind) == G::kindEvaluate;
    setControlEnabled("IDC_LINEAR", evaluate);
    setControlEnabled("IDC_QUADRATIC", evaluate);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MGeneralSeriesGenerator)

MGeneralSeriesGenerator::MGeneralSeriesGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MGeneralSeriesOptions>(), "", "", m_nSpaceTrailing);
}

MGeneralSeriesGenerator::~MGeneralSeriesGenerator() = default;

bool MGeneralSeriesGenerator::drawLongSum()
{
    if (kind() != kindEvaluate)
        return false;
    const bool linear = isOn(optLongLinear) && chance(25);
    const bool quadratic = !linear && isOn(optLongQuadratic) && chance(25);
    if (!linear && !quadratic)
        return false;
    lowerBound = isOn(optStartAtOne) ? 1 : (chance(50) ? 1 : 0);
    upperBound = chance(50) ? randomInt(12, 20) : 5 * randomInt(3, linear ? 10 : 8);
    term = linear ? indexVariable : simplified(indexVariable * indexVariable);
    return true;
}

void MGeneralSeriesGenerator::drawBounds()
{
    lowerBound = isOn(optStartAtOne) ? 1 : weightedChoice6(30, 30, 10, 10, 10, 15, 0, 1, 2, 3, 4, 5);
    upperBound = lowerBound + (kind() == kindEvaluate ? randomInt(4, 6) : randomInt(3, 5));
}

bool MGeneralSeriesGenerator::drawFamilyA()
{
    const MExpression& k = indexVariable;
    int t = isOn(optIntegers) ? randomInt(1, 5) : randomInt(-4, 5, true);
    if (t == 5 && lowerBound > 1)
        t = randomInt(1, 4);
    switch (t) {
    case 1:
        term = k;
        break;
    case 2:
        term = k * k;
        break;
    case 3:
        term = number(randomInt(2, 5)) * k;
        break;
    case 4:
        term = k + number(100 * randomInt(1, 6));
        break;
    case 5:
        term = number(randomInt(2, 5)) ^ k;
        break;
    case -1:
        term = number(1) / k;
        break;
    case -2:
        term = number(randomInt(2, 10)) / k;
        break;
    case -3:
        term = k / (k + number(1));
        break;
    default:
        term = number(1) / (number(randomInt(2, 5)) ^ k);
        break;
    }
    apply(term, MExpression::opSimplify);
    return t == -1 || t == -2;
}

bool MGeneralSeriesGenerator::drawFamilyB()
{
    const MExpression& k = indexVariable;
    const int t = isOn(optIntegers) ? randomInt(1, 4) : randomInt(-2, 4, true);
    auto largeNumber = []() { return chance(50) ? 10 * randomInt(1, 5) : 100 * randomInt(1, 5); };
    switch (t) {
    case 1:
        term = k * (k + number(randomInt(-2, 2, true)));
        apply(term, MExpression::opFactor);
        return false;
    case 2: {
        const int a = randomInt(2, 5);
        term = number(a) * k * k + number(randomInt(-4, 4));
        break;
    }
    case 3:
        term = number(largeNumber()) - k;
        break;
    case 4:
        term = number(largeNumber()) - k * k;
        break;
    case -1:
        term = k + number(1) / k;
        break;
    default:
        term = number(30 * randomInt(2, 10)) / k;
        break;
    }
    apply(term, MExpression::opSimplify);
    return t < 0;
}

bool MGeneralSeriesGenerator::keepDenominatorsOffZero()
{
    if (lowerBound != 0)
        return true;
    if (upperBound <= 3)
        upperBound = 4;
    for (int tries = 0; tries < maxRedraws; ++tries) {
        lowerBound = weightedChoice5(30, 10, 10, 10, 15, 1, 2, 3, 4, 5);
        if (lowerBound + 2 < upperBound)
            return true;
    }
    return false;
}

bool MGeneralSeriesGenerator::drawTermAndBounds()
{
    termOverIndex = false;
    if (drawLongSum())
        return true;
    drawBounds();
    const bool familyA = kind() == kindWrite || chance(30);
    termOverIndex = familyA ? drawFamilyA() : drawFamilyB();
    return !termOverIndex || keepDenominatorsOffZero();
}

int MGeneralSeriesGenerator::lowerBoundFor(int lower, int fallback) const
{
    return lower == 0 && termOverIndex ? fallback : lower;
}

MSummation MGeneralSeriesGenerator::summationOf(int lower, int upper) const
{
    MSummation sum;
    sum.set(MEquation(indexVariable, number(lower)), number(upper), term);
    return sum;
}

MExpression MGeneralSeriesGenerator::expansionOf(int lower, int upper) const
{
    MExpression out;
    summationOf(lower, upper).expand(out, MExpression::opSimplify, true);
    return out;
}

void MGeneralSeriesGenerator::offerFirstWrongChoices(MExpQuestion& question, int& place)
{
    auto offer = [&question, &place](const MMathList& choice) {
        offerDistinctChoice(question, place, choice);
    };
    for (int mode = 1; mode <= 3 && kind() != kindWrite; ++mode) {
        MExpression wrong;
        if (!summation.expandWithIndex(wrong, mode, MExpression::opSimplify, true) || chance(30))
            continue;
        offer(MMathList(MMathObject(kind() == kindExpand ? wrong : simplified(wrong))));
    }
    if (kind() == kindExpand) {
        for (int n = 0; n < 2; ++n) {
            int lower = lowerBound;
            int upper = upperBound;
            for (int tries = 0; tries < maxRedraws && ((lower == lowerBound && upper == upperBound) ||
                                                       upper - lower + 1 < 2 || upper - lower + 1 > 5);
                 ++tries) {
                lower = std::max(1, lowerBound + randomInt(-2, 2));
                upper = upperBound + randomInt(-2, 2);
            }
            if (!(lower == lowerBound && upper == upperBound))
                offer(MMathList(MMathObject(expansionOf(lower, upper))));
        }
    } else if (kind() == kindEvaluate) {
        if (chance(80))
            offer(MMathList(MMathObject(simplified(expansionOf(lowerBound, upperBound - 1)))));
        if (chance(80))
            offer(MMathList(MMathObject(simplified(expansionOf(lowerBound, upperBound + 1)))));
    } else {
        const int count = upperBound - lowerBound + 1;
        auto offerSum = [&offer, this](int lower, int upper) {
            offer(MMathList(MMathObject(MExpression(summationOf(lower, upper)))));
        };
        if (chance(65))
            offerSum(lowerBound, count);
        if (lowerBound != 1) {
            if (chance(65))
                offerSum(1, upperBound);
            if (chance(65))
                offerSum(1, count);
        }
        if (chance(65)) {
            const int lower = randomInt(0, 4);
            offerSum(lowerBoundFor(lower, lower + 1), randomInt(5, 10));
        }
    }
}

MMathList MGeneralSeriesGenerator::makeWrongChoice()
{
    if (kind() == kindEvaluate) {
        // A fraction whose denominator moves to 0 is taken back, so the value
        // stays one that later choices can start from.
        const bool changed = changeUntilDifferent(
            value, maxRedraws, [](MExpression& v) { perturbByPercent(v, 30, 5, 75, true); });
        return changed ? MMathList(MMathObject(value)) : MMathList();
    }
    if (kind() == kindExpand && chance(40)) {
        MExpression wrong;
        if (summation.expandWithIndex(wrong, randomInt(1, 3), MExpression::opSimplify, true))
            return MMathList(MMathObject(wrong));
    }
    drawTermAndBounds();
    // The question's lower bound of 0 is not put back under a new term with
    // the index in a denominator, which would divide by 0.
    const int keep = kind() == kindExpand ? 80 : 20;
    if (chance(keep))
        lowerBound = lowerBoundFor(savedLowerBound, lowerBound);
    if (chance(keep))
        upperBound = savedUpperBound;
    if (kind() == kindWrite) {
        // Each bound is put back on its own, so the lower may stand above
        // the upper one.
        summation = summationOf(lowerBound, upperBound);
        return MMathList(MMathObject(MExpression(summation)));
    }
    if (lowerBound > upperBound)
        std::swap(lowerBound, upperBound);
    if (upperBound - lowerBound + 1 > 6)
        upperBound = lowerBound + 5;
    summation = summationOf(lowerBound, upperBound);
    return MMathList(MMathObject(expansionOf(lowerBound, upperBound)));
}

bool MGeneralSeriesGenerator::offerWrongChoices(MExpQuestion& question)
{
    int place = 1;
    offerFirstWrongChoices(question, place);
    savedLowerBound = lowerBound;
    savedUpperBound = upperBound;
    return fillDistinctChoices(
        question, *this, maxRedraws, [this]() { return makeWrongChoice(); }, place);
}

void MGeneralSeriesGenerator::setTexts(MExpQuestion& question)
{
    const KindTexts& texts = kKindTexts[kind()];
    question.setPrompt(texts.prompt);
    directions = texts.directions;
    description = texts.title;
}

MQuestion* MGeneralSeriesGenerator::generateQuestion()
{
    m_current = optionsInRange(*this);
    indexVariable = makeLetterVariable(randomLetter("makn"));
    if (!drawTermAndBounds())
        return nullptr;
    summation = summationOf(lowerBound, upperBound);
    expanded = expansionOf(lowerBound, upperBound);
    value = simplified(expanded);
    const MMathList sigma(MMathObject{MExpression(summation)});
    const MMathList body = kind() == kindWrite ? MMathList(MMathObject(expanded)) : sigma;
    MMathList answer = sigma;
    if (kind() == kindExpand)
        answer = MMathList(MMathObject(expanded));
    else if (kind() == kindEvaluate)
        answer = MMathList(MMathObject(value));
    const qint32 signature[6] = {lowerBound, upperBound, term.hash(), 0, 0, 0};
    auto question = startQuestion(kindCode, signature, "");
    setTexts(*question);
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    if (!offerWrongChoices(*question))
        return nullptr;
    if (m_current[optMultipleChoice] == 1)
        m_nSpaceTrailing = 400;
    finishQuestion(*question, true);
    return question.release();
}
