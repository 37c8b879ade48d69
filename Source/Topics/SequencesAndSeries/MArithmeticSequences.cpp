#include "Topics/SequencesAndSeries/MArithmeticSequences.h"

#include <cstdlib>

#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "ui_MArithmeticSequencesOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionQuery.h"

namespace {

using G = MArithmeticSequencesGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},     {"given", 0, 0, 6},
    {"recursive form", 0, 0, 1},    {"explicit form", 1, 0, 1},
    {"integers only", 1, 0, 1},     {"state if arithmetic", 1, 0, 1},
    {"common difference", 1, 0, 1}, {"first five terms", 0, 0, 1},
    {"next three terms", 0, 0, 1},  {"52nd term", 1, 0, 1},
    {"random term", 0, 0, 1},       {"explicit formula", 1, 0, 1},
    {"recursive formula", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::comboIndex, "IDC_GIVEN", G::optGiven},
    {MControl::radioGroup, "IDC_FORMULAN", G::optRecursiveForm},
    {MControl::radioGroup, "IDC_UNSIMPLIFIED", G::optExplicitForm},
    {MControl::checkBox, "IDC_INTEGERS", G::optIntegers},
    {MControl::checkBox, "IDC_STATE", G::optState},
    {MControl::checkBox, "IDC_COMMONDIFF", G::optDifference},
    {MControl::checkBox, "IDC_FIRSTFIVE", G::optFirstFive},
    {MControl::checkBox, "IDC_NEXT", G::optNextThree},
    {MControl::checkBox, "IDC_52ND", G::opt52nd},
    {MControl::checkBox, "IDC_RANDOM", G::optRandomTerm},
    {MControl::checkBox, "IDC_EXPLICIT", G::optExplicit},
    {MControl::checkBox, "IDC_RECURSIVE", G::optRecursive},
};

// Given form, recursive form, explicit form, integers only, then the eight
// parts.
const qint32 kPresets[3][12] = {
    {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0},
    {1, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0},
    {3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1},
};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), MOptionPresets(kPresets, G::optGiven)};

const char* const kGivenItems[7] = {"First four terms",
                                    "Explicit formula",
                                    "Recursive formula",
                                    "Two random terms",
                                    "Common difference and first term",
                                    "Common difference and second term",
                                    "Common difference and random term"};

const MSequenceTopicTexts kTexts = {
    {"", "Given the explicit formula for an arithmetic sequence ",
     "Given the recursive formula for an arithmetic sequence ", "Given two terms in an arithmetic sequence ",
     "Given the first term and the common difference of an arithmetic sequence ",
     "Given the second term and the common difference of an arithmetic sequence ",
     "Given a term in an arithmetic sequence and the common difference "},
    {"the First Four Terms", "the Explicit Formula", "the Recursive Formula", "Two Terms",
     "the 1st Term & Common Difference", "the 2nd Term & Common Difference", "Any Term & Common Difference"},
    "arithmetic",
    {nullptr, "the common difference", "the first five terms",
     "the three terms in the sequence after the last one given", "the 52nd term",
     "the term named in the problem", "the explicit formula", "the recursive formula"},
    {nullptr, "Common Difference: ", "First Five Terms: ", "Next 3 terms: ", nullptr, nullptr,
     "Explicit: ", "Recursive: "},
    "Arithmetic Seq.: ",
    "Arithmetic Sequences",
    "State if each sequence is arithmetic.",
    "Identifying Arithmetic Sequences",
    "State if this is an arithmetic sequence: ",
    "Not arithmetic",
    'd',
};

} // namespace

MArithmeticSequencesOptions::MArithmeticSequencesOptions(const MOptionTable& table, QWidget* parent)
    : MSequenceTopicOptions(table, G::optState, parent),
      ui(std::make_unique<Ui::MArithmeticSequencesOptions>())
{
    ui->setupUi(this);
    finishSequenceSetUp(kGivenItems);
}

MArithmeticSequencesOptions::~MArithmeticSequencesOptions() = default;

PLETHIC_TOPIC_RECORD(MArithmeticSequencesGenerator)

MArithmeticSequencesGenerator::MArithmeticSequencesGenerator()
    : MSequenceTopicOn(kTable, kTexts, optState, kindCode)
{
    attachDialog(newTopicDialog<MArithmeticSequencesOptions>(), "", "", m_nSpaceTrailing);
}

bool MArithmeticSequencesGenerator::buildQuestionParts()
{
    const bool integersOnly = current(optIntegers) != 0;
    if (notOfKind) {
        // A draw whose shown terms are arithmetic after all (a constant power
        // sequence) would make the answer wrong: it is drawn again.
        bool found = false;
        for (int tries = 0; tries < maxRedraws && !found; ++tries) {
            MEquation formula;
            if (chance(50))
                randomExplicitSequence(terms, formula, false, true, 5);
            else
                randomRecursiveSequence(terms, formula, current(optRecursiveForm) == 1, false, true, 5);
            found = !termsHaveCommonDifference(terms, 4);
            for (int i = 0; found && integersOnly && i < 5; ++i)
                found = isIntegerConstant(terms[i]);
        }
        if (!found)
            return false;
    } else {
        sequence.randomize(integersOnly, 0, false);
    }
    const int form = given();
    if (form == 3) {
        givenIndex = randomInt(10, 20);
        secondIndex = randomInt(30, 40);
    } else if (form >= 4) {
        givenIndex = form == 4 ? 1 : (form == 5 ? 2 : randomInt(9, 40));
    }
    if (part(partRandomTerm) != 0) {
        askedIndex = randomInt(20, 40);
        for (int tries = 0; tries < maxRedraws && (std::abs(askedIndex - givenIndex) <= 2 ||
                                                   std::abs(askedIndex - secondIndex) <= 2);
             ++tries)
            askedIndex = randomInt(20, 40);
    }
    return true;
}

MExpression MArithmeticSequencesGenerator::commonValue() const
{
    return sequence.difference;
}

MMathList MArithmeticSequencesGenerator::explicitLine() const
{
    return MMathList(MMathObject(sequence.explicitFormula(current(optExplicitForm))));
}

MMathList MArithmeticSequencesGenerator::recursiveLine() const
{
    return sequence.recursiveDefinition(current(optRecursiveForm) == 1);
}

void MArithmeticSequencesGenerator::adoptDrawnTerms()
{
    sequence.firstTerm = terms[0];
    apply(sequence.firstTerm, MExpression::opSimplify);
    sequence.difference = terms[1] - terms[0];
    apply(sequence.difference, MExpression::opSimplify);
}
