#include "Topics/ProbabilityAndStatistics/MCombinatoricsProbability.h"

#include "Common/Document/MDocument.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MSimplified.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Toolkit/MAngleNotation.h"
#include "ui_MCombinatoricsProbabilityOptions.h"

namespace {

using G = MCombinatoricsProbabilityGenerator;

// A stored category outside 0-5 reaches no builder: every answer would be 0
// and no wrong choice could differ from it; loading replaces it.
const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"complexity", 0, 0, 5},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "radioButtonPermutations", G::optComplexity},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optComplexity, G::selection}};
const MPresetValue kMedium[] = {{G::optComplexity, G::trials}};
const MPresetValue kHard[] = {{G::optComplexity, G::ofAKind}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

// A story and a fraction with its percentage; the set keeps 1000 units of
// working space below each question.
constexpr int kWorkingSpace = 1000;

MMathList probabilityText(const MExpression& p)
{
    return valueOrApproximation(p, 1000, true);
}

} // namespace

PLETHIC_TOPIC_RECORD(MCombinatoricsProbabilityGenerator)

MCombinatoricsProbabilityGenerator::MCombinatoricsProbabilityGenerator() : MClassicPoolGenerator(kTable)
{
    // No texts at creation: every question writes the directions and title.
    attachDialog(newTopicDialog<MCombinatoricsProbabilityOptions>(), "", "", kWorkingSpace);
}

MExpression MCombinatoricsProbabilityGenerator::makeWrongProbability(int category)
{
    switch (category) {
    case selection:
        if (chance(50)) {
            if (chance(50))
                return factored(MExpression(1) / MExpression(nPr(randomInt(3, 10) + 2, 2)));
            return factored(MExpression(1) / MExpression(nPr(randomInt(3, 14) + 3, 3)));
        } else {
            const int a = randomInt(4, 10);
            const int b = randomInt(2, 5);
            return factored(MExpression(1) / MExpression(nCr(a + b, a)));
        }
    case trials:
    case trialsBound: {
        const int n = randomInt(6, 12);
        const int k = randomInt(2, n - 2);
        const int mode = category == trials ? exactly : (chance(50) ? atLeast : atMost);
        return trialsProbability(mode, n, k);
    }
    default: {
        const int k = randomInt(2, 5);
        const int a = k + randomInt(2, 5);
        const int c = randomInt(2, 4);
        const int b = c + randomInt(2, 4);
        const int mode = category == ofAKind ? exactly : (chance(50) ? atLeast : atMost);
        return ofAKindProbability(mode, a, b, k + c, k);
    }
    }
}

bool MCombinatoricsProbabilityGenerator::buildCategory(int category)
{
    switch (category) {
    case selection:
        if (chance(50))
            buildPermutationScenario();
        else
            buildCombinationScenario();
        return true;
    case trials:
        buildFiftyFiftyScenario(exactly);
        return true;
    case trialsBound:
        buildFiftyFiftyScenario(randomInt(1, 2));
        return true;
    case ofAKind:
        buildTypeCountScenario(exactly);
        return true;
    case ofAKindBound:
        buildTypeCountScenario(randomInt(1, 2));
        return true;
    default:
        return false;
    }
}

MQuestion* MCombinatoricsProbabilityGenerator::generateQuestion()
{
    clearCandidateChoices();
    questionText = CString();
    answer = MExpression(0);
    std::fill(std::begin(signature), std::end(signature), 0);
    int category = option(optComplexity);
    if (category == anyCategory)
        category = randomInt(0, 4);
    // A working copy holding a category the dialog cannot give makes nothing.
    if (!buildCategory(category))
        return nullptr;
    MMathList body;
    body.setText(questionText, halfFigureWidth(), nullptr);
    auto question = startQuestion(kindCode, signature, "");
    directions = "Find the probability of each event.";
    description = "Probability with Combinatorics";
    question->setQuestion(body);
    question->setChoiceList(0, probabilityText(answer), true);
    for (int i = 1; i < 5; ++i) {
        for (int draws = 0;
             !question->setChoiceList(i, probabilityText(makeWrongProbability(category)), false); ++draws) {
            if (draws >= maxRedraws || stopRequested())
                return nullptr;
        }
    }
    finishQuestion(*question, true);
    return question.release();
}
