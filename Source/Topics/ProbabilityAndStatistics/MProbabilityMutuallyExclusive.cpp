#include "Topics/ProbabilityAndStatistics/MProbabilityMutuallyExclusive.h"

#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "ui_MProbabilityMutuallyExclusiveOptions.h"

namespace {

using G = MProbabilityMutuallyExclusiveGenerator;
using E = MProbabilityEvents;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},    {"use decimals", 0, 0, 1},     {"notation", 0, 0, 1},
    {"problem kind", 0, 0, 2},     {"addition rule", 1, 0, 1},    {"intersection rule", 0, 0, 1},
    {"conditional rule", 0, 0, 1}, {"allow complement", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "radioButtonFormatFractions", G::optUseDecimals},
    {MControl::radioGroup, "radioButtonNotationWords", G::optNotation},
    {MControl::radioGroup, "radioButtonDetermineMutex", G::optProblemKind},
    {MControl::checkBox, "checkBoxAdd", G::optAdditionRule},
    {MControl::checkBox, "checkBoxAnd", G::optIntersectionRule},
    {MControl::checkBox, "checkBoxConditional", G::optConditionalRule},
    {MControl::checkBox, "checkBoxAllowComplement", G::optAllowComplement},
};

// The options of the preset columns.
const int kPresetOptions[2] = {G::optProblemKind, G::optAllowComplement};
// problem kind, allow complement of Easy, Medium, Hard.
const int kPresets[3][2] = {{0, 0}, {1, 0}, {2, 1}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), MOptionPresets(kPresetOptions, kPresets)};

const MEventsGenerator::Texts kTexts[3] = {
    {"Determine if events [A] and [B] are mutually exclusive.", "Determining if Mutually Exclusive"},
    {"Events [A] and [B] are mutually exclusive.  Find the missing probability.",
     "Probability of Mutually Exclusive Events"},
    {"Find the missing probability.", "Probability of non-Mutually Exclusive Events"},
};

const char* const kRuleBoxes[3] = {"checkBoxAdd", "checkBoxAnd", "checkBoxConditional"};
const int kRuleOptions[3] = {G::optAdditionRule, G::optIntersectionRule, G::optConditionalRule};

} // namespace

MAfterRules MProbabilityMutuallyExclusiveOptions::applyDialogRules()
{
    keepRuleBoxes(kRuleBoxes, kRuleOptions, 3);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MProbabilityMutuallyExclusiveGenerator)

MProbabilityMutuallyExclusiveGenerator::MProbabilityMutuallyExclusiveGenerator() : MEventsGenerator(kTable)
{
    attachDialog(newTopicDialog<MProbabilityMutuallyExclusiveOptions>(), "", "", 800);
}

MMathList MProbabilityMutuallyExclusiveGenerator::answerList(int relation, const MExpression& value) const
{
    const int kind = option(optProblemKind);
    if (kind == 0)
        return MMathList(
            MMathObject(relation == E::mutuallyExclusive ? "Mutually exclusive" : "Not mutually exclusive"));
    if (kind == 1 || kind == 2)
        return valueAnswer(value);
    return MMathList();
}

MMathList MProbabilityMutuallyExclusiveGenerator::otherAnswer(int relation) const
{
    return answerList(relation == E::mutuallyExclusive ? E::independentOrDependent : E::mutuallyExclusive,
                      MExpression(0));
}

int MProbabilityMutuallyExclusiveGenerator::drawCase() const
{
    const int kind = option(optProblemKind);
    if (kind == 0 || kind == 1) {
        const int r = randomEnabledOf3(option(optAdditionRule), option(optIntersectionRule),
                                       option(optConditionalRule));
        if (kind == 0)
            return r + 1;
        return r == 0 ? randomInt(4, 6) : (r == 1 ? 7 : 8);
    }
    return randomInt(9, 11);
}

int MProbabilityMutuallyExclusiveGenerator::buildProblem(MMathList& body, MMathList& answer,
                                                         qint32* signature)
{
    const int problemCase = drawCase();
    int relation = problemCase <= 8 ? E::mutuallyExclusive : E::independentOrDependent;
    if (problemCase <= 3)
        relation = chance(50) ? E::mutuallyExclusive : E::independentOrDependent;
    const MProbabilityEvents ev = events(relation);
    MProblemBody p(ev, body);
    auto C = [this](int percent) { return optionalChance(optAllowComplement, percent); };
    auto opening = [&] {
        if (C(25)) {
            p.give(E::stNotA);
            p.give(E::stB);
        } else {
            p.give(E::stA);
            p.give(C(25) ? E::stNotB : E::stB);
        }
    };
    // Cases 5, 6 and 11: a first statement, then one asked about the other
    // event, a complement only after the plain first one.
    auto askOther = [&](bool aFirst, bool withIntersection, int percent) {
        const bool notFirst = C(25);
        p.give(notFirst ? (aFirst ? E::stNotA : E::stNotB) : (aFirst ? E::stA : E::stB));
        p.give(E::stAOrB);
        if (withIntersection)
            p.give(E::stAAndB);
        if (!notFirst && C(percent))
            p.ask(aFirst ? E::stNotB : E::stNotA);
        else
            p.ask(aFirst ? E::stB : E::stA);
    };
    switch (problemCase) {
    case 1:
    case 2:
    case 3:
        opening();
        p.give(problemCase == 1 ? E::stAOrB : (problemCase == 2 ? E::stAAndB : E::stAGivenB));
        break;
    case 4:
        opening();
        p.ask(E::stAOrB);
        break;
    case 5:
    case 6:
        askOther(problemCase == 5, false, 25);
        break;
    case 7:
    case 8:
        opening();
        p.ask(problemCase == 7 ? E::stAAndB : E::stAGivenB);
        // Always 0 for exclusive events: a draw for a wrong choice offers
        // P(A) instead, or no wrong choice could ever differ.
        if (!signature)
            p.asked = ev.valueA();
        break;
    case 9:
        opening();
        p.give(E::stAAndB);
        p.ask(E::stAOrB);
        break;
    case 10:
        opening();
        p.give(E::stAOrB);
        p.ask(E::stAAndB);
        break;
    default:
        askOther(true, true, 50);
        break;
    }
    answer = answerList(relation, p.asked);
    writeEventsSignature(signature, problemCase, ev);
    return relation;
}

MQuestion* MProbabilityMutuallyExclusiveGenerator::generateQuestion()
{
    return assemble(kindCode, kTexts);
}
