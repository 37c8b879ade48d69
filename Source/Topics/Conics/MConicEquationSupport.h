#pragma once

// Pieces that the topics asking for a conic's equation share: the texts of a
// question set (title, prompt, directions), the translation clue with its
// draw and its spoiling for wrong choices, and the bounded filling of the
// wrong choices.

#include <functional>
#include <string>

#include "Common/ObjectModel/CString.h"

class MExpQuestion;
class MExpression;
class MParabola;
class MMathList;

struct MConicEquationTexts
{
    CString prompt;
    CString directions;
    CString title;
};

// Title "<titleHead>: Finding <form> Given <given>", prompt "Write the <form>
// equation of the <singular> described: " and directions "Use the
// information provided to write the <form> equation of each <singular>.",
// the form in lower case in the last two.
MConicEquationTexts conicEquationTexts(const char* titleHead, const char* singular, const char* formName,
                                       const char* givenTitle);

// The name at the index of a table of names, the first for an index outside.
const char* tableName(const char* const* names, int count, int index);

// A translation of -5..5 both ways that is never (0, 0).
void drawTranslation(int& dx, int& dy);
// A wrong reading of the translation: each amount negated with even chance,
// then the two swapped with a chance of 30 in 100.
void spoilTranslation(int& dx, int& dy);
// "Translated 3 left, 2 up", leaving out a zero direction.
CString translationText(int dx, int dy);

// first = 0 and second = 0 are one equation in x and y: their values stand in
// one ratio at a few scattered points. A changed side that would still be the
// answer in another spelling, or multiplied through (-x² - y² + 36 beside
// x² + y² - 36).
bool sameEquationInXY(const MExpression& first, const MExpression& second);

// The parabola A x² + C y² + D x + E y + F = 0 whose values in x and y are
// those of difference, with each coefficient a fraction in lowest terms;
// false when difference is no such parabola (an xy term, both or neither
// square, or a coefficient that is no small fraction).
bool parabolaWithValuesOf(const MExpression& difference, MParabola& out);

// Choices 1 to 4 from make, each drawn again until the question accepts it
// (it refuses a repeat). False when the draws reach the bound or stop asks
// to end, so that the topic gives up the question rather than spin.
bool fillWrongChoices(MExpQuestion& question, const std::function<MMathList()>& make,
                      const std::function<bool()>& stop, int bound);
