#pragma once

// The answer oracle's checks of points and planes in three dimensions, read
// back from the triples, texts and oblique axes the questions show.

#include "Topics/AnswerOracleSolve.h"

class M3DGraph;
class MMathList;

namespace oracle {

// The oblique axes a list shows (also inside a plain figure); null without.
const M3DGraph* axesOf(const MMathList& list);

// A point described, named or plotted: the words name the body's triple, the
// triple is the drawn point's, and a plotted dot stands at the projection of
// the triple in the octant group octantOf gives.
Verdict checkPointIn3D(const MExpQuestion& q, int i);

// A plane Ax + By + Cz = D: the stated intercepts satisfy it, a sketch's
// triangle stands at the projections of its intercepts, and each trace's
// equation holds at the two intercepts in its coordinate plane.
Verdict checkPlane(const MExpQuestion& q, int i);

} // namespace oracle
