#pragma once

// The answer oracle's checks of the topics that ask for a conic's equation:
// the conic is read back from the choice's equation by its values alone, and
// every clue the question shows (points, centre, vertex, focus, axes,
// tangents, translation, a drawn graph) is checked against it, as is the
// form the prompt asks for.

#include <cmath>
#include <utility>
#include <vector>

#include "Topics/AnswerOracleSolve.h"

class MEquation;
class MGeometryElement;
class MPoint;

namespace oracle {

// A x² + B xy + C y² + D x + E y + F, read back from an equation by values.
struct Quadric
{
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    double at(double x, double y) const { return a * x * x + b * x * y + c * y * y + d * x + e * y + f; }
    double scale() const
    {
        return std::fabs(a) + std::fabs(b) + std::fabs(c) + std::fabs(d) + std::fabs(e) + std::fabs(f);
    }
};

// The quadric of an equation in x and y; false when it is not one (it
// checks the fit at further points).
bool quadricOf(const MEquation& equation, Quadric& q);

// The real points where both quadrics vanish, found by a numeric search
// from a grid over -15..15, each once.
std::vector<std::pair<double, double>> commonZeros(const Quadric& first, const Quadric& second);

// A system of two equations in x and y (a line and a conic, or two conics),
// with a point to check or solutions to list: every solution listed
// satisfies both equations and the numeric search finds no other.
Verdict checkQuadraticSystem(const MExpQuestion& q, int i);

// The points a drawn figure passes through, in plane units: Bezier pieces at
// their through-points, ellipse frames all round, groups by their parts.
void drawnPoints(const MGeometryElement& element, std::vector<MPoint>& points);

Verdict checkCircleEquation(const MExpQuestion& q, int i);
Verdict checkParabolaEquation(const MExpQuestion& q, int i);
Verdict checkEllipseEquation(const MExpQuestion& q, int i);
Verdict checkHyperbolaEquation(const MExpQuestion& q, int i);

} // namespace oracle
