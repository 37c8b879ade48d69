#pragma once

// The wrong-choice walk of topics whose candidates are drawn until the
// question takes them: choices 1 to 4 in turn, each candidate drawn again
// while the question refuses it (equal to an earlier choice), within a bound.

#include <functional>

class MExpQuestion;
class MGenerator;
class MMathList;

// False when a choice is still empty after the bound, or the set's
// generation is stopping; the topic then gives up on the question.
bool fillWrongChoices(MExpQuestion& question, const MGenerator& set, int bound,
                      const std::function<MMathList()>& candidate);
