#pragma once

// Stories of one random experiment read back as the number of its outcomes,
// by the counting principle over the stages the story names, and sample
// spaces written in set notation read back as their elements.

#include <string>
#include <vector>

#include "Topics/AnswerOracleSolve.h"

class MExpQuestion;

namespace oracle {

// The number of outcomes of the experiment the story describes; false when
// the story is not one the reader knows.
bool countExperiment(const std::string& story, long long& outcomes);

// The elements of a set written "{a, b, c}" or of pairs "{(a, b), (c, d)}",
// each pair as "a|b"; false when the text is not a set.
bool setElements(const std::string& text, std::vector<std::string>& elements);

// A written answer to the story: a count must be its number of outcomes; a
// set must list that many distinct outcomes, each named in the story.
Verdict judgeSampleSpace(const std::string& story, const std::string& written);

// A sample-space word problem: a count must be the story's number of outcomes;
// a set must list that many distinct outcomes, each named in the story.
Verdict checkSampleSpaceStory(const MExpQuestion& q, int i);

} // namespace oracle
