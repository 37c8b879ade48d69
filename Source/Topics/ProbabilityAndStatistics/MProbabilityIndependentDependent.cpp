#include "Topics/ProbabilityAndStatistics/MProbabilityIndependentDependent.h"

#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "ui_MProbabilityIndependentDependentOptions.h"

namespace {

using G = MProbabilityIndependentDependentGenerator;
using E = MProbabilityEvents;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},    {"use decimals", 0, 0, 1},        {"notation", 0, 0, 1},
    {"problem kind", 0, 0, 2},     {"multiplication rule", 1, 0, 1}, {"conditional rule", 0, 0, 1},
    {"allow complement", 0, 0, 1}, {"allow union", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "radioButtonFormatFractions", G::optUseDecimals},
    {MControl::radioGroup, "radioButtonNotationWords", G::optNotation},
    {MControl::radioGroup, "radioButtonDetermineIndependent", G::optProblemKind},
    {MControl::checkBox, "checkBoxMultiplication", G::optMultiplicationRule},
    {MControl::checkBox, "checkBoxConditional", G::optConditionalRule},
    {MControl::checkBox, "checkBoxAllowComplement", G::optAllowComplement},
    {MControl::checkBox, "checkBoxAllowUnion", G::optAllowUnion},
};

// The options of the preset columns.
const int kPresetOptions[3] = {G::optProblemKind, G::optAllowComplement, G::optAllowUnion};
// problem kind, allow complement, allow union of Easy, Medium, Hard.
const int kPresets[3][3] = {{0, 0, 0}, {1, 0, 0}, {2, 1, 1}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), MOptionPresets(kPresetOptions, kPresets)};

const MEventsGenerator::Texts kTexts[3] = {
    {"Determine if events [A] and [B] are independent.", "Determining Independence"},
    {"Events [A] and [B] are independent.  Find the missing probability.",
     "Probability of Independent Events"},
    {"Find the missing probability.", "Probability of Dependent Events"},
};

const char* const kRuleBoxes[2] = {"checkBoxMultiplication", "checkBoxConditional"};
const int kRuleOptions[2] = {G::optMultiplicationRule, G::optConditionalRule};

} // namespace

MAfterRules MProbabilityIndependentDependentOptions::applyDialogRules()
{
    keepRuleBoxes(kRuleBoxes, kRuleOptions, 2);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MProbabilityIndependentDependentGenerator)

MProbabilityIndependentDependentGenerator::MProbabilityIndependentDependentGenerator()
    : MEventsGenerator(kTable)
{
    attachDialog(newTopicDialog<MProbabilityIndependentDependentOptions>(), "", "", 800);
}

MMathList MProbabilityIndependentDependentGenerator::answerList(int dependent, const MExpression& value) const
{
    const int kind = option(optProblemKind);
    if (kind == 0)
        return MMathList(MMathObject(dependent == 0 ? "Independent" : "Dependent"));
    if (kind == 1 || kind == 2)
        return valueAnswer(value);
    return MMathList();
}

MMathList MProbabilityIndependentDependentGenerator::otherAnswer(int relation) const
{
    return answerList(relation == 0 ? 1 : 0, MExpression(0));
}

int MProbabilityIndependentDependentGenerator::drawCase() const
{
    const int kind = option(optProblemKind);
    if (kind == 0 || kind == 1) {
        const int r = randomEnabledOf3(option(optMultiplicationRule), option(optConditionalRule), 0);
        if (kind == 0)
            return r == 0 ? 1 : 2;
        return r == 0 ? randomInt(3, 5) : randomInt(6, 9);
    }
    return randomInt(10, 15);
}

int MProbabilityIndependentDependentGenerator::buildProblem(MMathList& body, MMathList& answer,
                                                            qint32* signature)
{
    const int problemCase = drawCase();
    int relation = problemCase >= 10 ? 1 : 0;
    if (problemCase <= 2)
        relation = chance(50) ? 0 : 1;
    const MProbabilityEvents ev = events(relation);
    MProblemBody p(ev, body);
    auto C = [this] { return optionalChance(optAllowComplement, 25); };
    auto U = [this] { return optionalChance(optAllowUnion, 25); };
    // The first two lines of cases 2, 6 and 7.
    auto conditionalOpening = [&] {
        if (C()) {
            p.give(E::stNotA);
            p.give(E::stB);
        } else {
            p.give(E::stA);
            p.give(C() ? E::stNotB : E::stB);
        }
    };
    switch (problemCase) {
    case 1:
        if (C()) {
            p.give(E::stNotA);
            p.give(E::stB);
            p.give(E::stAAndB);
        } else {
            p.give(E::stA);
            if (C()) {
                p.give(E::stNotB);
                p.give(E::stAAndB);
            } else {
                p.give(E::stB);
                p.give(U() ? E::stAOrB : E::stAAndB);
            }
        }
        break;
    case 2:
        conditionalOpening();
        p.give(E::stAGivenB);
        break;
    case 3: {
        const bool notA = C();
        p.give(notA ? E::stNotA : E::stA);
        const bool notB = C();
        p.give(notB ? E::stNotB : E::stB);
        if (notA || notB)
            p.ask(E::stAAndB);
        else
            p.ask(U() ? E::stAOrB : E::stAAndB);
        break;
    }
    case 4:
    case 5: {
        // Case 5 is case 4 with A and B exchanged.
        const bool four = problemCase == 4;
        const E::Statement first = four ? E::stA : E::stB;
        const E::Statement second = four ? E::stB : E::stA;
        const E::Statement secondNot = four ? E::stNotB : E::stNotA;
        if (C()) {
            p.give(four ? E::stNotA : E::stNotB);
            p.give(E::stAAndB);
            p.ask(second);
        } else {
            p.give(first);
            if (U()) {
                p.give(E::stAOrB);
                p.ask(second);
            } else {
                p.give(E::stAAndB);
                p.ask(C() ? secondNot : second);
            }
        }
        break;
    }
    case 6:
    case 7:
        conditionalOpening();
        p.ask(problemCase == 6 ? E::stAGivenB : E::stBGivenA);
        break;
    case 8:
    case 9: {
        const bool eight = problemCase == 8;
        const bool notFirst = C();
        p.give(notFirst ? (eight ? E::stNotA : E::stNotB) : (eight ? E::stA : E::stB));
        p.give(eight ? E::stBGivenA : E::stAGivenB);
        if (!notFirst && C())
            p.ask(eight ? E::stNotB : E::stNotA);
        else
            p.ask(eight ? E::stB : E::stA);
        break;
    }
    case 10: {
        const bool notA = C();
        p.give(notA ? E::stNotA : E::stA);
        if (!notA && U()) {
            p.give(E::stB);
            p.give(E::stAOrB);
        } else {
            p.give(E::stAAndB);
        }
        p.ask(E::stBGivenA);
        break;
    }
    case 11:
    case 14: {
        // Case 14 is case 11 with A and B exchanged; 11 draws its union at
        // 50 percent, 14 at 25.
        const bool eleven = problemCase == 11;
        const bool notFirst = C();
        p.give(notFirst ? (eleven ? E::stNotA : E::stNotB) : (eleven ? E::stA : E::stB));
        p.give(eleven ? E::stBGivenA : E::stAGivenB);
        if (!notFirst && optionalChance(optAllowUnion, eleven ? 50 : 25)) {
            p.give(eleven ? E::stB : E::stA);
            p.ask(E::stAOrB);
        } else {
            p.ask(E::stAAndB);
        }
        break;
    }
    case 12:
    case 15: {
        const bool twelve = problemCase == 12;
        const bool unionLines = U();
        if (unionLines) {
            p.give(twelve ? E::stB : E::stA);
            p.give(E::stAOrB);
        } else {
            p.give(E::stAAndB);
        }
        p.give(twelve ? E::stBGivenA : E::stAGivenB);
        if (!unionLines && C())
            p.ask(twelve ? E::stNotA : E::stNotB);
        else
            p.ask(twelve ? E::stA : E::stB);
        break;
    }
    default: {
        p.give(C() ? E::stNotB : E::stB);
        if (U()) {
            p.give(E::stA);
            p.give(E::stAOrB);
        } else {
            p.give(E::stAAndB);
        }
        p.ask(E::stAGivenB);
        break;
    }
    }
    answer = answerList(relation, p.asked);
    writeEventsSignature(signature, problemCase, ev);
    return relation;
}

MQuestion* MProbabilityIndependentDependentGenerator::generateQuestion()
{
    return assemble(kindCode, kTexts);
}
