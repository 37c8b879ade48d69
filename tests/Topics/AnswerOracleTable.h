#pragma once

// The answer oracle's checks, for the topic tests beyond the oracle's own: the
// check it has for a topic class, a combination of two checks, and the verdict
// over the choices of one question.

#include <functional>
#include <vector>

#include "Topics/AnswerOracleSolve.h"

class MExpQuestion;

namespace oracle {

// Judges choice i of the question.
using Check = std::function<Verdict(const MExpQuestion&, int)>;

// The first check's verdict, or the second's where the first cannot tell.
inline Check eitherOf(Check first, Check second)
{
    return [first, second](const MExpQuestion& q, int i) {
        const Verdict v = first(q, i);
        return v != Verdict::unknown ? v : second(q, i);
    };
}

// The oracle's check of the topic class (its row, AnswerOracleRegistry.h);
// null when it has none.
const Check* checkOfTopic(const char* className);
// The oracle's check of the form the topic's directions ask, beside the form
// every key is judged for (AnswerOracleKeyForm); null when it has none.
const Check* formCheckOfTopic(const char* className);

struct ChoiceVerdicts
{
    // The check could tell whether the key answers.
    bool judged = false;
    bool keyFails = false;
    // The other choices that answer the question as well.
    std::vector<int> alsoAnswer;
};

// The key is judged; the other choices of a multiple-choice question too.
ChoiceVerdicts judgeChoices(const MExpQuestion& q, const Check& check);

} // namespace oracle
