#pragma once

// Solution sets of the quadratic-solving topics: the two values of the
// quadratic formula, and wrong choices offered one index after the other,
// each drawn again while the question refuses it (equal to an earlier
// choice) or the draw gives up.

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"

// {(-b + √(b² - 4ac)) / (2a), (-b - √(b² - 4ac)) / (2a)}, simplified, the +
// value first (a double root once); with decimals every real value is
// rounded to thousandths, imaginary ones stay exact.
MSolutionSet formulaSolutionSet(const MExpression& a, const MExpression& b, const MExpression& c,
                                bool decimals);

// Fills choices 1 to 4 from draw(MSolutionSet&) -> bool; false when an index
// found no set within maxTries draws or the generator was asked to stop.
template <class Draw>
bool offerWrongSolutionSets(MExpQuestion& question, const MGenerator& generator, int maxTries, Draw draw)
{
    for (int index = 1; index < 5; ++index) {
        bool accepted = false;
        for (int tries = 0; tries < maxTries && !accepted; ++tries) {
            if (generator.stopRequested())
                return false;
            MSolutionSet candidate;
            accepted = draw(candidate) && question.setChoice(index, MMathObject(candidate), false);
        }
        if (!accepted)
            return false;
    }
    return true;
}

// The equation as the question's body, the answer as its correct choice 0,
// then the wrong sets offerWrongSolutionSets offers; false as it gives up.
template <class Draw>
bool fillSolutionSetQuestion(MExpQuestion& question, const MEquation& equation, const MSolutionSet& answer,
                             const MGenerator& generator, int maxTries, Draw draw)
{
    question.setQuestion(MMathList(MMathObject(equation)));
    question.setChoice(0, MMathObject(answer), true);
    return offerWrongSolutionSets(question, generator, maxTries, draw);
}
