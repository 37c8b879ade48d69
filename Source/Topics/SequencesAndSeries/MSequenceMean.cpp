#include "Topics/SequencesAndSeries/MSequenceMean.h"

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MNumberWords.h"
#include "Topics/SequencesAndSeries/MSeriesSupport.h"
#include "Topics/SequencesAndSeries/MSequenceTopic.h"
#include "ui_MSequenceMeanOptions.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"

namespace {

using G = MSequenceMeanGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},      {"type of mean", 0, 0, 1},       {"integers only", 1, 0, 1},
    {"one term missing", 1, 0, 1},   {"two terms missing", 0, 0, 1},  {"three terms missing", 0, 0, 1},
    {"four terms missing", 0, 0, 1}, {"five terms missing", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_ARITHMETIC", G::optMeanType},
    {MControl::checkBox, "IDC_INTEGERS", G::optIntegers},
    {MControl::checkBox, "IDC_ONETERM", G::optOne},
    {MControl::checkBox, "IDC_TWO", G::optTwo},
    {MControl::checkBox, "IDC_THREE", G::optThree},
    {MControl::checkBox, "IDC_FOUR", G::optFour},
    {MControl::checkBox, "IDC_FIVE", G::optFive},
};

// Type of mean, integers only, then one to five terms missing.
const qint32 kPresets[3][7] = {
    {0, 1, 1, 0, 0, 0, 0},
    {1, 0, 1, 0, 0, 0, 0},
    {1, 0, 0, 0, 0, 1, 0},
};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), MOptionPresets(kPresets, G::optMeanType)};

const double kLargestKnownTerm = 10000;

} // namespace

MAfterRules MSequenceMeanOptions::applyDialogRules()
{
    if (MSequenceMeanGenerator::keepOneMissingCount(values))
        updateData(false);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MSequenceMeanGenerator)

MSequenceMeanGenerator::MSequenceMeanGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MSequenceMeanOptions>(), "", "", m_nSpaceTrailing);
}

MSequenceMeanGenerator::~MSequenceMeanGenerator() = default;

bool MSequenceMeanGenerator::keepOneMissingCount(std::vector<qint32>& values)
{
    if (static_cast<int>(values.size()) < optionCount)
        return false;
    for (int i = optOne; i <= optFive; ++i) {
        if (values[static_cast<size_t>(i)] != 0)
            return false;
    }
    values[optOne] = 1;
    return true;
}

bool MSequenceMeanGenerator::repairOptions(std::vector<qint32>& values) const
{
    return keepOneMissingCount(values);
}

void MSequenceMeanGenerator::computeTerms()
{
    for (int i = 1; i <= missingCount + 2; ++i)
        terms[i - 1] = isGeometric() ? geometric.term(i) : arithmetic.term(i);
}

bool MSequenceMeanGenerator::randomizeQuestion(MMathList& body, qint32& hash)
{
    missingCount = randomInt(1, 5);
    for (int tries = 0; tries < maxRedraws && m_current[static_cast<size_t>(optOne + missingCount - 1)] == 0;
         ++tries)
        missingCount = randomInt(1, 5);
    const bool integers = m_current[optIntegers] != 0;
    if (isGeometric()) {
        const bool allowRatioStart = chance(30);
        bool accepted = false;
        for (int tries = 0; tries < maxRedraws && !accepted; ++tries) {
            geometric.randomize(integers);
            if (isNegativeValue(geometric.ratio))
                continue;
            if (geometric.termMagnitudeExceeds(kLargestKnownTerm, 1) &&
                geometric.termMagnitudeExceeds(kLargestKnownTerm, missingCount + 1))
                continue;
            const MExpression first = geometric.term(1);
            accepted = allowRatioStart || !(first == geometric.ratio || first == geometric.ratio.negated());
        }
        if (!accepted)
            return false;
        hash = geometric.signatureHash();
    } else {
        arithmetic.randomize(integers, 0, false);
        hash = arithmetic.signatureHash();
    }
    computeTerms();
    body = MMathList(MMathObject("...,  "));
    body.append(MMathObject(terms[0]));
    for (int i = 0; i < missingCount; ++i)
        body.append(MMathObject(",  ___"));
    body.append(MMathObject(",  "));
    body.append(MMathObject(terms[missingCount + 1]));
    body.append(MMathObject(",  ..."));
    return true;
}

MMathList MSequenceMeanGenerator::makeMissingTermsList() const
{
    return makeTermList(terms + 1, missingCount, false);
}

MMathList MSequenceMeanGenerator::makeWrongChoice(const MExpression& firstShown, const MExpression& lastShown)
{
    if (isGeometric()) {
        geometric.perturb();
        for (int tries = 0; tries < maxRedraws && isNegativeValue(geometric.ratio); ++tries)
            geometric.perturb();
        if (isNegativeValue(geometric.ratio))
            return MMathList();
    } else {
        arithmetic.perturb();
    }
    computeTerms();
    // With an odd number of blanks the negated ratio leads from the first
    // shown term to the last one too: such middle terms are a second answer.
    MExpression filled[7];
    filled[0] = firstShown;
    for (int i = 1; i <= missingCount; ++i)
        filled[i] = terms[i];
    filled[missingCount + 1] = lastShown;
    const int count = missingCount + 2;
    if (isGeometric() ? termsHaveCommonRatio(filled, count) : termsHaveCommonDifference(filled, count))
        return MMathList();
    // With integers only the key's terms are whole: a fraction beside them
    // would give itself away as wrong.
    for (int i = 1; i <= missingCount && m_current[optIntegers] != 0; ++i) {
        if (!isIntegerConstant(terms[i]))
            return MMathList();
    }
    return makeMissingTermsList();
}

void MSequenceMeanGenerator::setTexts(MExpQuestion& question)
{
    CString list;
    const char* const digits[5] = {"1", "2", "3", "4", "5"};
    for (int i = 0; i < 5; ++i) {
        if (m_current[static_cast<size_t>(optOne + i)] == 0)
            continue;
        if (!list.isEmpty())
            list += ", ";
        list += digits[i];
    }
    insertConjunction(list, "or");
    const bool one = list == CString("1");
    const CString count = one ? CString(" Missing 1 Term") : " Missing " + list + " Terms";
    const CString kind = isGeometric() ? "geometric" : "arithmetic";
    const CString termWord = one ? "term" : (m_current[optOne] != 0 ? "term or terms" : "terms");
    const CString prompt = "Find the missing " + termWord + " in the " + kind + " sequence: ";
    question.setPrompt(prompt.constData());
    directions = "Find the missing term or terms in each " + kind + " sequence.";
    description = capitalizeFirst(kind) + " Sequences" + count;
}

MQuestion* MSequenceMeanGenerator::generateQuestion()
{
    m_current = optionsInRange(*this);
    keepOneMissingCount(m_current);
    MMathList body;
    qint32 hash = 0;
    if (!randomizeQuestion(body, hash))
        return nullptr;
    const qint32 signature[6] = {hash, missingCount, 0, 0, 0, 0};
    auto question = startQuestion(kindCode, signature, "");
    setTexts(*question);
    question->setQuestion(body);
    question->setChoiceList(0, makeMissingTermsList(), true);
    const MExpression firstShown = terms[0];
    const MExpression lastShown = terms[missingCount + 1];
    // With integers only a refused wrong choice starts again from the key's
    // sequence: perturbations of a perturbed one drift into fractions.
    const MArithmeticSequence keyArithmetic = arithmetic;
    const MGeometricSequence keyGeometric = geometric;
    const bool filled = fillDistinctChoices(*question, *this, maxRedraws, [&]() {
        MMathList wrong = makeWrongChoice(firstShown, lastShown);
        if (wrong.isEmpty() && m_current[optIntegers] != 0) {
            arithmetic = keyArithmetic;
            geometric = keyGeometric;
        }
        return wrong;
    });
    if (!filled)
        return nullptr;
    m_nSpaceTrailing = m_current[optMultipleChoice] == 1 ? 400 : 700;
    finishQuestion(*question, true);
    return question.release();
}

PLETHIC_TOPIC_RECORD(MSequenceGeometricMeanGenerator)

MSequenceGeometricMeanGenerator::MSequenceGeometricMeanGenerator()
{
    applyPreset({{optMeanType, 1}});
}

MSequenceGeometricMeanGenerator::~MSequenceGeometricMeanGenerator() = default;
