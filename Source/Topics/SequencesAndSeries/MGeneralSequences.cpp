#include "Topics/SequencesAndSeries/MGeneralSequences.h"

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Topics/SequencesAndSeries/MSequenceTopic.h"
#include "Topics/SequencesAndSeries/MSeriesSupport.h"
#include "Topics/Trigonometry/MTrigChoices.h"
#include "ui_MGeneralSequencesOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionPerturb.h"

namespace {

using G = MGeneralSequencesGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"given", 0, 0, 2},
    {"recursive form", 0, 0, 1},
    {"question kind", 2, 0, 5},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_FIRST", G::optGiven},
    {MControl::radioGroup, "IDC_FORMULAN", G::optRecursiveForm},
    {MControl::radioGroup, "IDC_DETERMINE", G::optQuestionKind},
};

// The options of the preset columns.
const int kPresetOptions[2] = {G::optGiven, G::optQuestionKind};
// Given form and question kind of the three presets.
const qint32 kPresets[3][2] = {{0, G::kindNextThree}, {1, G::kindFirstFour}, {0, G::kindRecursive}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), MOptionPresets(kPresetOptions, kPresets)};

const char* const kGivenWords[3] = {"First Five Terms", "Explicit Formula", "Recursive Formula"};
const char* const kTypeWords[3] = {"Arithmetic", "Geometric", "Neither"};

struct KindTexts
{
    const char* prompt;
    const char* directions;
    const char* description;
    // The description ends with the given word.
    bool withGiven;
};

const KindTexts kKindTexts[6] = {
    {"Is the sequence arithmetic, geometric, or neither of these? ",
     "For each sequence, state if it is arithmetic, geometric, or neither.",
     "Recognizing Arithmetic and Geometric Sequences from ", true},
    {"Find the first four terms in the sequence: ", "Find the first four terms in each sequence.",
     "Generating a Sequence from the ", true},
    {"Find the next three terms: ", "Find the next three terms in each sequence.", "Extending a Sequence",
     false},
    {"Find the 10th term in the sequence: ", "Find the tenth term in each sequence.",
     "Find the 10th Term Given the ", true},
    {"Write the explicit formula for the sequence: ", "Write the explicit formula for each sequence.",
     "Find the Explicit Formula for General Sequences", false},
    {"Write the recursive formula for the sequence: ", "Write the recursive formula for each sequence.",
     "Find the Recursive Formula for General Sequences", false},
};

// Terms of a geometric sequence shown or asked for stay at most this large.
const double kLargestTerm = 800000;

} // namespace

MAfterRules MGeneralSequencesOptions::applyDialogRules()
{
    if (MGeneralSequencesGenerator::applyKindRules(values))
        updateData(false);
    const bool formulaGiven = value(G::optGiven) >= 1;
    setControlEnabled("IDC_EXPLICIT", !formulaGiven);
    setControlEnabled("IDC_RECURSIVE", !formulaGiven);
    setControlEnabled("IDC_NEXT3", !formulaGiven);
    setControlEnabled("IDC_FIRSTFOUR", formulaGiven);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MGeneralSequencesGenerator)

MGeneralSequencesGenerator::MGeneralSequencesGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MGeneralSequencesOptions>(), "", "", m_nSpaceTrailing);
}

MGeneralSequencesGenerator::~MGeneralSequencesGenerator() = default;

bool MGeneralSequencesGenerator::applyKindRules(std::vector<qint32>& values)
{
    if (static_cast<int>(values.size()) < optionCount)
        return false;
    qint32& asked = values[optQuestionKind];
    const qint32 before = asked;
    if (values[optGiven] >= 1 && (asked == kindNextThree || asked == kindExplicit || asked == kindRecursive))
        asked = kindTenthTerm;
    if (values[optGiven] == 0 && asked == kindFirstFour)
        asked = kindNextThree;
    return asked != before;
}

void MGeneralSequencesGenerator::computeTerms()
{
    for (int i = 1; i <= 10; ++i)
        terms[i - 1] = sequenceType == arithmeticType ? arithmetic.term(i) : geometric.term(i);
}

void MGeneralSequencesGenerator::rebuildFormula()
{
    if (sequenceType == arithmeticType) {
        if (explicitWanted())
            formula = arithmetic.explicitFormula(1);
        if (recursiveWanted())
            formula = arithmetic.recursiveFormula(forNextTerm());
    } else {
        if (explicitWanted())
            formula = geometric.explicitFormula();
        if (recursiveWanted())
            formula = geometric.recursiveFormula(forNextTerm());
    }
}

void MGeneralSequencesGenerator::buildNeither(int count)
{
    const bool explicitForm = explicitWanted() || (!recursiveWanted() && chance(50));
    if (explicitForm)
        randomExplicitSequence(terms, formula, false, false, count);
    else
        randomRecursiveSequence(terms, formula, forNextTerm(), false, false, count);
}

bool MGeneralSequencesGenerator::buildSequence(int count)
{
    int needed = given() == 0 ? 5 : 0;
    if (kind() == kindFirstFour && given() != 0)
        needed = 4;
    else if (kind() == kindNextThree)
        needed = 8;
    else if (kind() == kindTenthTerm)
        needed = 10;

    if (sequenceType == neitherType) {
        buildNeither(count);
        return true;
    }
    if (sequenceType == arithmeticType) {
        const bool integersOnly = chance(30);
        const bool positiveDifference = chance(65);
        arithmetic.randomize(integersOnly, 0, positiveDifference);
    } else {
        geometric.randomize(chance(30));
        for (int tries = 0;
             tries < maxRedraws && needed != 0 && geometric.termMagnitudeExceeds(kLargestTerm, needed);
             ++tries)
            geometric.randomize(chance(30));
        if (needed != 0 && geometric.termMagnitudeExceeds(kLargestTerm, needed))
            return false;
    }
    computeTerms();
    rebuildFormula();
    return true;
}

MMathList MGeneralSequencesGenerator::makeRecursiveDefinition() const
{
    return ::makeRecursiveDefinition(formula, terms[0]);
}

MMathList MGeneralSequencesGenerator::makeGivenList() const
{
    if (given() == 0)
        return makeTermList(terms, 5, true);
    if (given() == 1)
        return MMathList(MMathObject(formula));
    return makeRecursiveDefinition();
}

MMathList MGeneralSequencesGenerator::makeAnswer() const
{
    switch (kind()) {
    case kindClassify:
        return MMathList(MMathObject(kTypeWords[sequenceType]));
    case kindFirstFour:
        return makeTermList(terms, 4, false);
    case kindNextThree:
        return makeTermList(terms + 5, 3, false);
    case kindTenthTerm:
        return makeTermEquation(10, terms[9], 'a');
    case kindExplicit:
        return MMathList(MMathObject(formula));
    default:
        return makeRecursiveDefinition();
    }
}

MMathList MGeneralSequencesGenerator::makeWrongChoice()
{
    const bool formulaAsked = kind() == kindExplicit || kind() == kindRecursive;
    if (sequenceType == neitherType) {
        if (formulaAsked) {
            buildNeither(0);
        } else {
            // A fraction whose denominator moved to 0 keeps its old value.
            for (MExpression& t : terms) {
                MExpression moved(t);
                perturbByPercent(moved, 20, 4, 30, false);
                apply(moved, MExpression::opSimplify);
                if (moved.isValid())
                    t = moved;
            }
        }
        return makeAnswer();
    }
    if (sequenceType == arithmeticType)
        arithmetic.perturb();
    else
        geometric.perturb();
    if (formulaAsked)
        rebuildFormula();
    else
        computeTerms();
    return makeAnswer();
}

void MGeneralSequencesGenerator::setTexts(MExpQuestion& question)
{
    const KindTexts& texts = kKindTexts[kind()];
    question.setPrompt(texts.prompt);
    directions = texts.directions;
    description = texts.description;
    if (texts.withGiven)
        description += kGivenWords[given()];
}

MQuestion* MGeneralSequencesGenerator::generateQuestion()
{
    m_current = optionsInRange(*this);
    applyKindRules(m_current);
    sequenceType = kind() == kindClassify ? randomInt(0, 2) : pickOfThree(30, 30);
    if (!buildSequence(10))
        return nullptr;
    const MMathList body = makeGivenList();
    const MMathList answer = makeAnswer();
    qint32 signature[6] = {0, 0, 0, 0, 0, kind()};
    for (int i = 0; i < 5; ++i)
        signature[i] = static_cast<qint32>(static_cast<quint32>(terms[2 * i].hash()) * 10000u +
                                           static_cast<quint32>(terms[2 * i + 1].hash()));
    auto question = startQuestion(kindCode, signature, "");
    setTexts(*question);
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    if (kind() == kindClassify) {
        offerTextChoices(*question, {kTypeWords[0], kTypeWords[1], kTypeWords[2]});
        question->setNumChoices(3);
        question->setNumChoicesShown(preferenceNumChoices());
    } else if (!fillDistinctChoices(*question, *this, maxRedraws, [this]() { return makeWrongChoice(); })) {
        return nullptr;
    }
    if (m_current[optMultipleChoice] == 1)
        m_nSpaceTrailing = 400;
    finishQuestion(*question, true);
    return question.release();
}
