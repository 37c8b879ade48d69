#include "Topics/SequencesAndSeries/MGeometricSequences.h"

#include <algorithm>
#include <cstdlib>

#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/SequencesAndSeries/MArithmeticSequence.h"
#include "ui_MGeometricSequencesOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionQuery.h"

namespace {

using G = MGeometricSequencesGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},      {"given", 0, 0, 6},
    {"recursive form", 0, 0, 1},     {"integers only", 1, 0, 1},
    {"state if geometric", 1, 0, 1}, {"common ratio", 1, 0, 1},
    {"first five terms", 0, 0, 1},   {"next three terms", 0, 0, 1},
    {"8th term", 1, 0, 1},           {"random term", 0, 0, 1},
    {"explicit formula", 1, 0, 1},   {"recursive formula", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::comboIndex, "IDC_GIVEN", G::optGiven},
    {MControl::radioGroup, "IDC_FORMULAN", G::optRecursiveForm},
    {MControl::checkBox, "IDC_INTEGERS", G::optIntegers},
    {MControl::checkBox, "IDC_STATE", G::optState},
    {MControl::checkBox, "IDC_COMMONDIFF", G::optRatio},
    {MControl::checkBox, "IDC_FIRSTFIVE", G::optFirstFive},
    {MControl::checkBox, "IDC_NEXT", G::optNextThree},
    {MControl::checkBox, "IDC_52ND", G::opt8th},
    {MControl::checkBox, "IDC_RANDOM", G::optRandomTerm},
    {MControl::checkBox, "IDC_EXPLICIT", G::optExplicit},
    {MControl::checkBox, "IDC_RECURSIVE", G::optRecursive},
};

// Given form, recursive form, integers only, then the eight parts.
const qint32 kPresets[3][11] = {
    {0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0},
    {1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0},
    {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), MOptionPresets(kPresets, G::optGiven)};

const char* const kGivenItems[7] = {"First four terms",
                                    "Explicit formula",
                                    "Recursive formula",
                                    "Two random terms",
                                    "Common ratio and first term",
                                    "Common ratio and second term",
                                    "Common ratio and random term"};

const MSequenceTopicTexts kTexts = {
    {"", "Given the explicit formula for a geometric sequence ",
     "Given the recursive formula for a geometric sequence ", "Given two terms in a geometric sequence ",
     "Given the first term and the common ratio of a geometric sequence ",
     "Given the second term and the common ratio of a geometric sequence ",
     "Given a term in a geometric sequence and the common ratio "},
    {"the First Four Terms", "the Explicit Formula", "the Recursive Formula", "Two Terms",
     "the 1st Term & Common Ratio", "the 2nd Term & Common Ratio", "Any Term & Common Ratio"},
    "geometric",
    {nullptr, "the common ratio", "the first five terms",
     "the three terms in the sequence after the last one given", "the 8th term",
     "the term named in the problem", "the explicit formula", "the recursive formula"},
    {nullptr, "Common Ratio: ", "First Five Terms: ", "Next 3 terms: ", nullptr, nullptr,
     "Explicit: ", "Recursive: "},
    "Geometric Seq.: ",
    "Geometric Sequences",
    "State if each sequence is geometric.",
    "Identifying Geometric Sequences",
    "State if this is a geometric sequence: ",
    "Not geometric",
    'r',
};

const double kLargestTerm = 1000000;

} // namespace

MGeometricSequencesOptions::MGeometricSequencesOptions(const MOptionTable& table, QWidget* parent)
    : MSequenceTopicOptions(table, G::optState, parent),
      ui(std::make_unique<Ui::MGeometricSequencesOptions>())
{
    ui->setupUi(this);
    finishSequenceSetUp(kGivenItems);
}

MGeometricSequencesOptions::~MGeometricSequencesOptions() = default;

PLETHIC_TOPIC_RECORD(MGeometricSequencesGenerator)

MGeometricSequencesGenerator::MGeometricSequencesGenerator()
    : MSequenceTopicOn(kTable, kTexts, optState, kindCode)
{
    attachDialog(newTopicDialog<MGeometricSequencesOptions>(), "", "", m_nSpaceTrailing);
}

void MGeometricSequencesGenerator::drawGeometric()
{
    sequence.randomize(current(optIntegers) != 0);
    for (int tries = 0; tries < maxRedraws && sequence.termMagnitudeExceeds(kLargestTerm, maxIndex); ++tries)
        sequence.randomize(current(optIntegers) != 0);
}

bool MGeometricSequencesGenerator::buildQuestionParts()
{
    const int form = given();
    if (form == 3) {
        for (int tries = 0;
             tries < maxRedraws && (givenIndex == secondIndex || givenIndex % 2 == secondIndex % 2);
             ++tries) {
            givenIndex = randomInt(1, 6);
            secondIndex = randomInt(1, 6);
        }
    } else if (form >= 4) {
        givenIndex = form == 4 ? 1 : (form == 5 ? 2 : randomInt(1, 6));
    }
    if (part(partRandomTerm) != 0) {
        askedIndex = randomInt(9, 12);
        for (int tries = 0; tries < maxRedraws && (std::abs(askedIndex - givenIndex) <= 1 ||
                                                   std::abs(askedIndex - secondIndex) <= 1);
             ++tries)
            askedIndex = randomInt(9, 12);
    }
    maxIndex = std::max(1, askedIndex);
    if (part(partFirstFive) != 0)
        maxIndex = std::max(maxIndex, 5);
    if (part(partFarTerm) != 0)
        maxIndex = std::max(maxIndex, 8);
    if (part(partNextThree) != 0)
        maxIndex = std::max(maxIndex, nextThreeStart() + 2);

    if (!notOfKind) {
        drawGeometric();
        return true;
    }
    // A draw whose shown terms are geometric after all (a constant sequence)
    // would make the answer wrong: it is drawn again.
    for (int tries = 0; tries < maxRedraws; ++tries) {
        randomSequenceTerms(terms, current(optRecursiveForm) == 1, true, false, current(optIntegers) != 0, 5);
        if (!termsHaveCommonRatio(terms, 4))
            return true;
    }
    return false;
}

MExpression MGeometricSequencesGenerator::commonValue() const
{
    return sequence.ratio;
}

MMathList MGeometricSequencesGenerator::explicitLine() const
{
    return MMathList(MMathObject(sequence.explicitFormula()));
}

MMathList MGeometricSequencesGenerator::recursiveLine() const
{
    return sequence.recursiveDefinition(current(optRecursiveForm) == 1);
}

void MGeometricSequencesGenerator::adoptDrawnTerms()
{
    if (isConstantValue(terms[0], 0) || isConstantValue(terms[1], 0)) {
        sequence.randomize(current(optIntegers) != 0);
        return;
    }
    sequence.firstTerm = terms[0];
    apply(sequence.firstTerm, MExpression::opSimplify);
    sequence.ratio = terms[1] / terms[0];
    apply(sequence.ratio, MExpression::opSimplify);
    if (sequence.termMagnitudeExceeds(kLargestTerm, maxIndex))
        sequence.randomize(current(optIntegers) != 0);
}
