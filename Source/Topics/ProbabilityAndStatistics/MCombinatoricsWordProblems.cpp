#include "Topics/ProbabilityAndStatistics/MCombinatoricsWordProblems.h"

#include "Common/Document/MDocument.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MNumberWords.h"
#include "Topics/ProbabilityAndStatistics/MCountingLists.h"
#include "ui_MCombinatoricsWordProblemsOptions.h"

namespace {

using G = MCombinatoricsWordProblemsGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"complexity", 1, 0, 2},
    {"permutations or combinations", 2, 0, 2},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "state", G::optComplexity},
    {MControl::radioGroup, "permutations", G::optPermOrComb},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optComplexity, G::stateOnly}, {G::optPermOrComb, 2}};
const MPresetValue kMedium[] = {{G::optComplexity, G::solveOnly}, {G::optPermOrComb, 2}};
const MPresetValue kHard[] = {{G::optComplexity, G::stateAndSolve}, {G::optPermOrComb, 2}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

const MWrongCountRule kWrongCounts = {90, 5, 6, true};

struct MKindTexts
{
    const char* directions;
    const char* title;
};

const MKindTexts kTexts[3] = {
    {"State if each scenario involves a permutation or a combination.",
     "Identifying Permutations & Combinations"},
    {"State if each scenario involves a permutation or a combination.  Then find the number of "
     "possibilities.",
     "Identifying and Calculating Permutations & Combinations"},
    {"Find the number of possibilities in each scenario.", "Calculating Permutations & Combinations"},
};

} // namespace

PLETHIC_TOPIC_RECORD(MCombinatoricsWordProblemsGenerator)

MCombinatoricsWordProblemsGenerator::MCombinatoricsWordProblemsGenerator() : MClassicPoolGenerator(kTable)
{
    attachDialog(newTopicDialog<MCombinatoricsWordProblemsOptions>(), "", "", m_nSpaceTrailing);
}

MMathList MCombinatoricsWordProblemsGenerator::answerList(bool combination, int value) const
{
    const char* kind = combination ? "Combination" : "Permutation";
    const int complexity = option(optComplexity);
    if (complexity == stateOnly)
        return MMathList(MMathObject(kind));
    MMathList list;
    if (complexity == stateAndSolve) {
        list.append(MMathObject(kind));
        list.append(MMathObject("; "));
    }
    list.append(MMathObject(integerText(value, true)));
    return list;
}

bool MCombinatoricsWordProblemsGenerator::buildScenario()
{
    const int which = option(optPermOrComb);
    isCombination = which == 0 ? false : (which == 2 ? !chance(50) : true);
    int other = 0;
    count = 0;
    for (int draws = 0; count < 1; ++draws) {
        if (draws >= maxRedraws || stopRequested())
            return false;
        scenarioText = CString();
        if (isCombination) {
            buildCombinationScenario();
            count = nCr(n, r);
            other = nPr(n, r);
        } else {
            buildPermutationScenario();
            count = nPr(n, r);
            other = nCr(n, r);
        }
    }
    if (option(optComplexity) == stateOnly)
        addCandidateChoice(answerList(!isCombination, 0));
    else if (chance(65))
        addCandidateChoice(answerList(!isCombination, other));
    signature[0] = isCombination ? 1 : 0;
    signature[1] = scenario;
    signature[2] = n;
    signature[3] = r;
    body.setText(scenarioText, halfFigureWidth(), nullptr);
    answer = answerList(isCombination, count);
    return true;
}

MQuestion* MCombinatoricsWordProblemsGenerator::generateQuestion()
{
    for (qint32& s : signature)
        s = 0;
    clearCandidateChoices();
    body.clear();
    answer.clear();
    if (!buildScenario())
        return nullptr;
    auto question = startQuestion(kindCode, signature, "");
    const int complexity = option(optComplexity);
    const MKindTexts& texts = kTexts[complexity >= 0 && complexity <= 2 ? complexity : solveOnly];
    directions = texts.directions;
    description = texts.title;
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    int next = 1;
    fillChoicesFromPool(next, question.get(), 1, 0);
    if (complexity == stateOnly) {
        question->setNumChoices(next);
        if (next < preferenceNumChoices())
            question->setNumChoicesShown(next);
    } else if (!fillWrongCounts(*question, *this, next, count, kWrongCounts, maxRedraws,
                                [this](int b) { return answerList(chance(50), b); })) {
        return nullptr;
    }
    finishQuestion(*question, false);
    return question.release();
}
