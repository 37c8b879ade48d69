#pragma once

// Stories of successive random selections read back as their events: coins,
// dice and spinners by their sides, faces and regions; bags, baskets, pockets
// and drawers by their contents, whether each pick goes back, and the kinds
// the closing sentences ask for in order.

#include <string>

#include "Topics/AnswerOracleSolve.h"

class MExpQuestion;

namespace oracle {

struct SelectionStory
{
    bool dependent = false;
    long long numerator = 0; // the probability of the compound event, lowest terms
    long long denominator = 1;
};

// False when the story is not one the reader knows or its numbers disagree
// (a stated total that is not the sum of its parts, a face that no die has).
bool readSelectionStory(const std::string& story, SelectionStory& out);

// An independence word problem: the verdict and the probability, each where
// the choice states it; the fraction must be in lowest terms and its decimal
// exact after "=" or rounded to three places after the approximation sign.
Verdict checkIndependenceStory(const MExpQuestion& q, int i);

} // namespace oracle
