#pragma once

// Permutation-or-combination word problems: a scenario drawn from nine
// permutation and ten combination templates; the student states which it is,
// counts the possibilities, or both.

#include <memory>

#include "Common/ObjectModel/CString.h"
#include "Common/Expression/MMathList.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

namespace Ui {
class MCombinatoricsWordProblemsOptions;
}

class MCombinatoricsWordProblemsOptions : public MClassicFormOptions<Ui::MCombinatoricsWordProblemsOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;
};

class MCombinatoricsWordProblemsGenerator : public MClassicPoolGenerator
{
    PLETHIC_TOPIC_CLASS(MCombinatoricsWordProblemsGenerator)

public:
    enum Option { optMultipleChoice, optComplexity, optPermOrComb, optionCount };
    enum Complexity { stateOnly, stateAndSolve, solveOnly };
    enum { kindCode = 374 };

    MCombinatoricsWordProblemsGenerator();

    MQuestion* generateQuestion() override;

    // The answer for the kind and count as the complexity asks: the kind
    // word, the word with "; " and the count, or the count alone.
    MMathList answerList(bool combination, int count) const;

    // Fills n, r, the scenario index and the scenario's text.
    void buildPermutationScenario();
    void buildCombinationScenario();
    // False when no scenario with a count in the int32 range was drawn.
    bool buildScenario();

    qint32 signature[6] = {};
    int n = 0;
    int r = 0;
    bool isCombination = false;
    int scenario = 0;
    CString scenarioText;
    MMathList body;
    MMathList answer;
    int count = 0;
};
