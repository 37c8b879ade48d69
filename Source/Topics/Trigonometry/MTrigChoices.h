#pragma once

// Choice filling shared by the angle topics: wrong choices drawn until the
// question takes them, and fixed choice texts placed at the free indexes.

#include <functional>
#include <initializer_list>

class MExpQuestion;
class MGenerator;
class MMathList;

// Offers choices firstPlace to 4, each drawn again while the question
// refuses it as equal to an earlier choice, at most bound draws each. False
// when a draw gives an empty list (the draw gave up), a bound is reached or
// the set is asked to stop: the question is then given up.
bool fillWrongChoices(MExpQuestion& question, const MGenerator& set, int bound,
                      const std::function<MMathList()>& draw, int firstPlace = 1);
// Offers the texts in order, each at the next free index from 1; the one
// equal to the answer is refused and leaves its index free.
void offerTextChoices(MExpQuestion& question, std::initializer_list<const char*> texts);
