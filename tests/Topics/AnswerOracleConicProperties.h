#pragma once

// Readers that the answer oracle's checks of the conic property topics
// share: the conic of a question's equation, the lines of a text or graph
// choice, the values a line states, and the check of a drawn curve.

#include <string>
#include <vector>

#include "Topics/AnswerOracleSolve.h"

class MExpQuestion;
class MExpression;
class MGeometryGraph;
class MMathList;
class MMathObject;

namespace oracle::conicprops {

using Line = std::vector<const MMathObject*>;

// A x² + D x + C y² + E y + F = 0, scaled so that A (or C when A is 0) is 1.
struct Conic
{
    double a = 0, d = 0, c = 0, e = 0, f = 0;
    double at(double x, double y) const { return a * x * x + d * x + c * y * y + e * y + f; }
};

bool near(double a, double b);
bool constantValue(const MExpression& e, double& out);
bool conicOfBody(const MMathList& body, Conic& out);
std::vector<Line> choiceLines(const MMathList& choice, const MGeometryGraph*& plane);
std::string textOf(const MMathObject* item);
bool lineValues(const Line& line, size_t from, std::vector<double>& values, char& letterOut,
                std::string& words);
bool sameValues(const std::vector<double>& got, std::vector<double> expected);
// The property a bare answer states, named by the question's prompt.
std::string promptProperty(const MExpQuestion& q);
// Reads the plane and lines of choice i; false (with the verdict) when the
// choice cannot stand: its drawn curve leaves the conic, or it has nothing
// to read.
bool readChoice(const MExpQuestion& q, int i, const Conic& conic, std::vector<Line>& lines, Verdict& verdict);
// A parabola's line stating the property ("vertex", "focus", "length of the
// latus rectum") from item from on.
bool parabolaPropertyHolds(const Conic& conic, const std::string& property, const Line& line, size_t from);
// An ellipse's or hyperbola's labelled line ("Center: ", "Vertices: ",
// "Foci: ", "Latus Rectum: ", "Eccentricity: " and the axes and asymptotes)
// from item from on.
bool axesLineHolds(const Conic& conic, const std::string& label, const Line& line, size_t from);

} // namespace oracle::conicprops
