#pragma once

// Probability stories of selections and fair trials read back as their exact
// probability: ordered or unordered picks of the one right possibility, k of
// a kind among the things drawn without replacement, k successes in fair
// 50/50 trials.

#include <string>

#include "Topics/AnswerOracleSolve.h"

class MExpQuestion;

namespace oracle {

// The probability of the event the story asks about; false when the story is
// not one the reader knows or its numbers disagree.
bool selectionProbability(const std::string& story, double& p);

// The choice states the story's probability as a fraction with its percentage.
Verdict checkSelectionProbability(const MExpQuestion& q, int i);

} // namespace oracle
