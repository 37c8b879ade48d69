#pragma once

// The answer oracle's checks of the topics that ask for a conic's equation:
// the conic is read back from the choice's equation by its values alone, and
// every clue the question shows (points, centre, vertex, focus, axes,
// tangents, translation, a drawn graph) is checked against it, as is the
// form the prompt asks for.

#include <vector>

#include "Topics/AnswerOracleSolve.h"

class MGeometryElement;
class MPoint;

namespace oracle {

// The points a drawn figure passes through, in plane units: Bezier pieces at
// their through-points, ellipse frames all round, groups by their parts.
void drawnPoints(const MGeometryElement& element, std::vector<MPoint>& points);

Verdict checkCircleEquation(const MExpQuestion& q, int i);
Verdict checkParabolaEquation(const MExpQuestion& q, int i);
Verdict checkEllipseEquation(const MExpQuestion& q, int i);
Verdict checkHyperbolaEquation(const MExpQuestion& q, int i);

} // namespace oracle
