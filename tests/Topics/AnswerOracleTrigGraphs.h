#pragma once

// Reading the trigonometric graph questions: the function of the body, the
// curve and label of a choice plane, and the amplitude and period that a
// text or label states, with the amplitude and period of a function found by
// a numeric scan of its values alone.

#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/Printable/MPoint.h"
#include "Topics/AnswerOracleSolve.h"

class MExpQuestion;
class MGeometryGraph;
class MMathList;
class MMathObject;

namespace oracle {

// What a choice plane of the topic shows.
struct TrigPlane
{
    const MGeometryGraph* plane = nullptr;
    // One list of points per drawn piece of the curve, in plane units.
    std::vector<std::vector<MPoint>> pieces;
    // The items of the label drawn after the curve, its lines read in
    // order; empty without one.
    std::vector<const MMathObject*> label;
};

// The first plane in the list; false when there is none.
bool readTrigPlane(const MMathList& list, TrigPlane& out);

// The stated amplitude (NaN for "None") and period, read from the items of a
// text choice or a label; which lines there are follows the flags. False when
// the items do not read so.
bool readAmplitudePeriod(const std::vector<const MMathObject*>& items, bool amplitudeAsked, bool periodAsked,
                         double& amplitude, double& period);

// The value of the body's function at θ in the unit; false where it has none.
bool trigBodyValue(const MExpression& f, bool radians, double theta, double& out);

// Whether the values of f agree with the stated amplitude (NaN: none) and
// period in the unit.
bool amplitudeAgrees(const MExpression& f, bool radians, double amplitude);
bool periodAgrees(const MExpression& f, bool radians, double period);

// The drawn curve's own amplitude, read at its crest and trough between the
// samples (NaN when it runs from the bottom of the plane to its top), and
// whether it repeats after the period and after no whole fraction of it.
double drawnAmplitude(const TrigPlane& plane);
bool drawnPeriodAgrees(const TrigPlane& plane, double period);

// A trigonometric graph question: the choice's curve lies on the body's
// function, and its amplitude and period (text or label) are the function's.
Verdict checkTrigGraph(const MExpQuestion& q, int i);

} // namespace oracle
