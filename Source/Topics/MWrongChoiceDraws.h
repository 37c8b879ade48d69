#pragma once

// The wrong-choice walk of topics whose candidates are drawn until the
// question takes them: choices in turn up to 4, each candidate drawn again
// while the question refuses it (equal to an earlier choice), within a bound.

#include <functional>

class MExpQuestion;
class MGenerator;
class MMathList;

// How one walk bounds its draws and treats a draw that gave nothing.
struct MWrongChoiceRule
{
    enum EmptyDraw {
        emptyOffered, // handed to the question like any other draw
        emptyGivesUp, // an empty list ends the walk in failure
        emptySkipped  // an empty list is passed over
    };
    int bound = 0;
    int firstPlace = 1;
    // One bound over the draws of all the choices rather than a bound each.
    bool boundShared = false;
    EmptyDraw emptyDraw = emptyOffered;
    // A draw holding an invalid expression is passed over.
    bool invalidSkipped = false;
};

// Offers choices rule.firstPlace to 4 from draw. False when a bound is
// reached, stop asks to end before a draw, or an empty draw gives up; the
// topic then gives up on the question rather than spin.
bool drawWrongChoices(MExpQuestion& question, const std::function<bool()>& stop,
                      const std::function<MMathList()>& draw, const MWrongChoiceRule& rule);

// Choices 1 to 4 with a bound of draws each; false when a choice is still
// empty after the bound, or the set's generation is stopping.
bool fillWrongChoices(MExpQuestion& question, const MGenerator& set, int bound,
                      const std::function<MMathList()>& candidate);

// Choices firstPlace to 4 with one bound over the draws of them all; false
// when the bound is reached or the set's generation is stopping.
bool fillWrongChoicesWithin(MExpQuestion& question, const MGenerator& set, int firstPlace, int bound,
                            const std::function<MMathList()>& candidate);
