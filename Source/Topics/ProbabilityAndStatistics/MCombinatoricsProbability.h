#pragma once

// Probability with permutations and combinations: word problems about one
// random selection without replacement (ordered or not), about k of a kind
// among the things drawn, or about a run of fair 50/50 trials. The answer is
// the exact probability as a fraction with its percentage; the wrong choices
// are the probabilities of other problems of the same kind.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/CString.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

namespace Ui {
class MCombinatoricsProbabilityOptions;
}

class MCombinatoricsProbabilityOptions : public MClassicFormOptions<Ui::MCombinatoricsProbabilityOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;
};

class MCombinatoricsProbabilityGenerator : public MClassicPoolGenerator
{
    PLETHIC_TOPIC_CLASS(MCombinatoricsProbabilityGenerator)

public:
    enum Option { optMultipleChoice, optComplexity, optionCount };
    enum Category { selection, trials, trialsBound, ofAKind, ofAKindBound, anyCategory };
    // How many successes or things of the kind: exactly, at least, at most k.
    enum Mode { exactly, atLeast, atMost };
    enum { kindCode = 376 };

    MCombinatoricsProbabilityGenerator();

    MQuestion* generateQuestion() override;

    // The scenario builders: each writes the question text, the exact
    // probability and the six signature ints.
    void buildCombinationScenario();
    void buildPermutationScenario();
    void buildTypeCountScenario(int mode);
    void buildFiftyFiftyScenario(int mode);

    // The exact probability of a fresh problem of the category, without text.
    static MExpression makeWrongProbability(int category);
    // Exactly, at least or at most k of the a things of a kind among p drawn
    // from a + b; and k successes of n fair trials in the same three senses.
    // Both are reduced fractions.
    static MExpression ofAKindProbability(int mode, int a, int b, int p, int k);
    static MExpression trialsProbability(int mode, int n, int k);

    CString questionText;
    MExpression answer;
    qint32 signature[6] = {};

private:
    bool buildCategory(int category);
};
