#pragma once

// What the matrix topics share in assembling a question.

#include <functional>

class MExpQuestion;
class MGenerator;
class MMathList;

// Wrong choices 1 to 4, each candidate drawn again while the question refuses
// it as equal to an earlier choice, at most tries times; false when a stop is
// requested or a choice finds no candidate.
bool fillWrongChoices(const MGenerator& generator, MExpQuestion& question,
                      const std::function<MMathList()>& draw, int tries);
