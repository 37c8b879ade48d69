#pragma once

// Readers that the answer oracle's checks of the conic equation topics
// share: values of the items of a body or choice, lines along the axes, the
// points drawn on a plane, and quadrics read from equations in any of their
// written forms.

#include <string>
#include <vector>

#include "Topics/AnswerOracleConicEquations.h"

class MExpression;
class MMathList;
class MMathObject;

namespace oracle::conicread {

bool near(double a, double b, double tolerance = 1e-6);
bool valueAtXY(const MExpression& g, double x, double y, double& out);
// The equation that is a list's one item; null otherwise.
const MEquation* soleEquation(const MMathList& list);
bool pairValue(const MMathObject* item, double& x, double& y);
bool numberValue(const MMathObject* item, double& v);
std::string textOf(const MMathObject* item);
// A line x = v or y = v; false when the equation is no such line.
bool axisLine(const MEquation& line, char& letter, double& level);
// The points drawn on the plane of the item, in graph units; false when it
// is no plane or draws nothing.
bool drawnGraphPoints(const MMathObject* item, std::vector<MPoint>& out);
// The quadric of an equation that may be written in function notation,
// f(x) = ... read as y = ... (f(y) = ... as x = ...); notation says which.
bool quadricOfWritten(const MEquation& equation, Quadric& q, bool& notation);
// The two quadrics are the same curve: one a non-zero multiple of the other.
bool proportional(const Quadric& p, const Quadric& q);
bool startsWith(const std::string& text, const char* head);

} // namespace oracle::conicread
