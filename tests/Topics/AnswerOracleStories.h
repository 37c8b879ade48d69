#pragma once

// Stories of one random draw read back as their outcomes: every outcome the
// story describes with the properties it has, and the two events of its
// compound "this or that".

#include <string>

#include "Topics/AnswerOracleSolve.h"

class MExpQuestion;

namespace oracle {

struct DrawCount
{
    int outcomes = 0;
    int either = 0; // outcomes in A or B
    int both = 0;   // outcomes in A and B
};

// A wrapped body loses or keeps the blanks at its line ends: the story with
// every run of blanks and line breaks as one blank, none at the end.
std::string singleBlanks(const std::string& text);

// False when the story is not one the reader knows or its numbers disagree
// (a stated total that is not the sum of its parts).
bool countCompoundDraw(const std::string& story, DrawCount& out);

// A mutually exclusive word problem: the verdict (whether A and B share an
// outcome) and P(A or B), each where the choice states it.
Verdict checkExclusiveStory(const MExpQuestion& q, int i);

} // namespace oracle
