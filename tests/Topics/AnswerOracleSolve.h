#pragma once

// The answer oracle's own solving, written apart from every topic builder and
// from the engine's equation solvers that the builders call: relations in one
// variable whose sides are piecewise linear (sums, products by constants,
// absolute values) are solved piece by piece from values alone, and relations
// are compared by their truth at the points where any of them can change.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class MCompoundInequality;
class MEquation;
class MExpQuestion;
class MExpression;
class MGeometryGraph;
class MInequality;
class MLabel;
class MMathList;
class MMathObject;
class MPoint;
class MShape;
class MSolutionSet;

namespace oracle {

// What a check makes of one choice: it answers the question, it does not, or
// the check cannot tell (the topic's form is outside what it reads).
enum class Verdict { answers, fails, unknown };

inline Verdict verdictOf(bool holds)
{
    return holds ? Verdict::answers : Verdict::fails;
}

// The plain text of a list on one line.
std::string oneLine(const MMathList& list);

// A number written in digits or as a word from one to twenty (in any case);
// NaN for any other word.
double numberOf(const std::string& word);

// The sentences of a story; a full stop in a number or after an
// abbreviation ("mi. apart") ends none.
std::vector<std::string> sentencesOf(const std::string& story);

// The items of a list with the lines of vertical lists read in order.
void flatten(const MMathList& list, std::vector<const MMathObject*>& out);

// The pairs of a table (headings x and y) or of a mapping diagram, read from
// where its numbers and arrows stand; false for any other figure.
bool readFigurePairs(const MShape& figure, std::vector<double>& xs, std::vector<double>& ys);

// A relation drawn on a plane as curves, segments or an ellipse: whether it
// is a function, and its domain and range, read from the drawing.
Verdict checkDrawnRelation(const MExpQuestion& q, int i);

// A relation given as a set of pairs: the domain, range and function property
// that choice i states are those of the pairs.
Verdict checkPairRelation(const MExpQuestion& q, int i);

// Work done together: the time together from the times alone, or one time
// alone from the time together and the other time alone.
Verdict checkWorkTogether(const MExpQuestion& q, int i);

// Degrees to radians and back: the choice is the question's angle in the other unit.
Verdict checkAngleConversion(const MExpQuestion& q, int i);
// The signed value of a degrees-minutes-seconds text; NaN when it is not one.
double dmsValue(const std::string& text);
Verdict checkDmsConversion(const MExpQuestion& q, int i);

// Coterminal angles: whether two angles are, one between 0 and a full turn,
// or one positive and one negative, each a whole number of turns away.
Verdict checkCoterminal(const MExpQuestion& q, int i);

// A trigonometric ratio of an angle drawn, given by a point or by its measure.
Verdict checkTrigRatio(const MExpQuestion& q, int i);

// A ratio of the acute angle of a right triangle drawn, given by its sides or
// by another ratio; measures go to checkTrigRatio.
Verdict checkRightTriangleRatio(const MExpQuestion& q, int i);

// The missing angle, side or parts of a right triangle, written or drawn.
Verdict checkRightTriangleParts(const MExpQuestion& q, int i);
// An acute angle to the nearest degree from a four-place ratio or from a drawn
// right triangle with the angle marked.
Verdict checkInverseTrigAngle(const MExpQuestion& q, int i);

// Angles in the plane: the quadrant or measure of a drawn angle, the reference
// angle of a written one, or the sketch of a written measure.
Verdict checkAngleInPlane(const MExpQuestion& q, int i);

// The arc length or sector area (by the choice's unit) of a drawn or written sector.
Verdict checkArcSector(const MExpQuestion& q, int i);

// Two parts mixed: the share of the mixture from the amounts and shares of the story.
Verdict checkMixture(const MExpQuestion& q, int i);

// Travel stories, read as a model of two legs (there and back over the same
// road) or two travellers (one catching up, or both moving apart): the
// choice, put in for the quantity asked, makes the story's relation hold.
Verdict checkTravel(const MExpQuestion& q, int i);

// Two prices from two sums of money paid for counts of the same two things.
Verdict checkTwoPrices(const MExpQuestion& q, int i);

// A system of two linear equations in x and y: the pair, the x-coordinate or
// the special-case text of the choice is the system's solution.
Verdict checkLinearSystem(const MExpQuestion& q, int i);
// The two equations of a system body as p x + q y + r = 0.
bool readSystemLines(const MMathList& body, double first[3], double second[3]);
// The value of e with every letter replaced as given; false where it has none.
bool valueWith(const MExpression& e, const std::map<char, double>& values, double& out);

// g(letter) takes the value y within a ten-thousandth of the plane's width of
// x: the plotter's points lie that close to the curve, though where the curve
// is steep or nearly flat their heights differ by more than a value's own
// tolerance.
bool curveTakesNear(const MGeometryGraph& plane, const MExpression& g, char letter, double x, double y);
// The points of the plotted curves of the first plane in the list, in plane
// units; false when it has no plane.
bool curvePoints(const MMathList& list, std::vector<MPoint>& out);

// Pairs as sorted distinct (x, y), the values read on a fine grid so that
// equal values compare equal.
using Pairs = std::vector<std::pair<double, double>>;
Pairs pairSet(const std::vector<double>& xs, const std::vector<double>& ys);

// The pairs a figure shows: points plotted on a plane, or a table or mapping diagram.
bool readShapePairs(const MMathObject& item, std::vector<double>& xs, std::vector<double>& ys);
// The points plotted on a plane whose grid has no labels, read as the student
// reads them: each grid line one unit on from the last, counted from the
// axes. False when the item is no plane with grid lines both ways and a point.
bool readPointsByGrid(const MMathObject& item, std::vector<double>& xs, std::vector<double>& ys);

// f(x) = ... over a listed domain: the choice draws exactly the points (d, f(d)).
Verdict checkFunctionOnDomain(const MExpQuestion& q, int i);

// A line given by its intercepts: every drawn point of the choice lies on it.
Verdict checkInterceptGraph(const MExpQuestion& q, int i);

// A drawn line: the choice's equation holds at every drawn point of it.
Verdict checkEquationOfDrawnLine(const MExpQuestion& q, int i);

// Stories of two unknowns: two prices, a still speed and the wind's or
// current's, a two-digit number and its reversal, two numbers from their sum
// and difference, the sizes of vans and buses.
Verdict checkLinearSystemStory(const MExpQuestion& q, int i);
// The plane a choice shows, and the label beside a plane (its last one);
// null when there is none.
const MGeometryGraph* planeOf(const MMathList& choice);
const MLabel* labelOf(const MGeometryGraph& plane);
// A choice that is a plane, its curve held to curveHolds and the facts of its
// label to factsHold (which counts the facts it reads); or facts alone,
// unknown when it reads none.
Verdict judgeGraphChoice(const MMathList& choice, const std::function<bool()>& curveHolds,
                         const std::function<bool(const MMathList&, int&)>& factsHold);
// A polynomial graph: the curve lies on f, and each listed fact (turns, zero
// count, zeros, extrema) agrees with a fine scan of f.
Verdict checkPolynomialGraph(const MExpQuestion& q, int i);
// "To the nearest tenth": every zero and turning point listed is written
// with its tenth (-2.0, (1.4, 4.0)) unless it is exact (0, (1, -2) for
// x³ - 3x); unknown where no value is listed.
Verdict checkTenthsOfPolynomialFacts(const MExpQuestion& q, int i);

// The name by degree and number of terms of the body's polynomial.
Verdict checkPolynomialName(const MExpQuestion& q, int i);
// A product multiplied out: equal in value to the body's product, its terms
// by falling degree.
Verdict checkPolynomialProduct(const MExpQuestion& q, int i);

// End behaviour in words or arrows, or a sketch, of the body's polynomial.
Verdict checkEndBehavior(const MExpQuestion& q, int i);

// Zero analysis: counts, sign changes, possible rational zeros, the factored
// form and the zeros of the body's polynomial.
Verdict checkZeroAnalysis(const MExpQuestion& q, int i);

// A radical in simplest form: the value of the given radical at positive
// values of its variables.
Verdict checkSimplifiedRadical(const MExpQuestion& q, int i);

// A rational expression: the simplified form has the given quotient's values
// wherever both are defined, and the stated excluded values are exactly the
// zeros of its denominator.
Verdict checkSimplifiedRational(const MExpQuestion& q, int i);
// The simplified form of a rational expression in lowest terms: no two
// factors of its numerator and denominator lead with a minus sign that
// cancels, and the two share no factor, neither a whole number nor a zero.
Verdict checkRationalLowestTerms(const MExpQuestion& q, int i);
// The distinct real zeros of every denominator of the expression, found
// exactly by the rational root test; false when a denominator is outside what
// the test reads.
bool denominatorZeros(const MExpression& given, char letter, std::vector<double>& zeros);
// Integer coefficients c[0..n] of a polynomial of degree n from its values at
// 0..n + 1 (the last one checks the degree); false when the values are not
// those of an integer polynomial of that degree.
bool integerCoefficients(const MExpression& p, char letter, int n, std::vector<long long>& c);
// q^n P(p/q) of the polynomial of coefficients c, exactly.
__int128 scaledValue(const std::vector<long long>& c, long long p, long long q);
// A rational function to graph or whose properties are stated: the drawn
// curve lies on f, and each stated discontinuity, asymptote, hole, intercept,
// domain and range agrees with f evaluated near and at those values.
Verdict checkRationalGraph(const MExpQuestion& q, int i);

// A square-root or cube-root function: the drawn curve lies on f, and the
// stated domain and range agree with f over a wide scan.
Verdict checkRadicalGraph(const MExpQuestion& q, int i);

// A radical equation: every listed root satisfies it and every root is listed.
Verdict checkRadicalEquationRoots(const MExpQuestion& q, int i);
// sin, cos or tan of one angle in degrees or radians: the choice is the exact
// value of the function there, without decimals.
Verdict checkTrigExactValue(const MExpQuestion& q, int i);
// A function of twice or half an angle, or of 2θ or θ/2 given one ratio of θ
// and its quadrant: the choice against the function at the angle solved for.
Verdict checkDoubleHalfAngle(const MExpQuestion& q, int i);
// A trigonometric equation in theta: the listed values are exactly its roots in
// the interval of the directions, or the general solutions give exactly its
// roots over two turns.
Verdict checkTrigEquation(const MExpQuestion& q, int i);
Verdict checkTrigEquationPlaces(const MExpQuestion& q, int i);

// The first item of a list of the kind (an MMathObject kind), and the first
// expression; null when it holds none.
const MMathObject* firstOfKind(const MMathList& list, int kind);
const MExpression* firstExpression(const MMathList& list);
// A power with a rational exponent rewritten or evaluated: the choice has the
// given power's value at positive values of its letters, and is in the form
// the prompt asks for (a radical, a rational exponent, or an exact value).
Verdict checkRationalPower(const MExpQuestion& q, int i);

// A parabola's properties, as text lines or beside its graph, and the drawn
// curve, from the given equation in any form.
Verdict checkParabolaProperties(const MExpQuestion& q, int i);

// A circle's centre and radius, as text lines or beside its graph, and the
// drawn circle, from its standard or general form.
Verdict checkCircleProperties(const MExpQuestion& q, int i);
// An ellipse's centre, vertices, co-vertices, foci, axis lengths, latus
// rectum and eccentricity, as text lines or beside its graph, and the drawn
// ellipse, from the given equation in any form.
Verdict checkEllipseProperties(const MExpQuestion& q, int i);
// A hyperbola's vertices, foci, asymptotes, opening, axis lengths, latus
// rectum and eccentricity, as text lines or beside its graph, and the drawn
// branches, from the given equation in any form.
Verdict checkHyperbolaProperties(const MExpQuestion& q, int i);
// A classified conic: the named kind is the equation's, the standard form the
// same conic, the drawn curve on it, and each identified part holds.
Verdict checkClassifiedConic(const MExpQuestion& q, int i);
// Graphed equations and inequalities in x and y: the choice plane draws the
// boundaries of the body (dashed where strict) and shades where all hold.
Verdict checkGraphedRelations(const MExpQuestion& q, int i);
// The same for one parabola, whose key's window also holds the vertex and
// the x-intercepts beside it.
Verdict checkGraphedParabola(const MExpQuestion& q, int i);
// Listings of arrangements (or selections) hold each one exactly once, and
// counts of P(n, r), C(n, r) and of the arrangements of a word's letters are
// right.
Verdict checkPermutationCounting(const MExpQuestion& q, int i);
Verdict checkCombinationCounting(const MExpQuestion& q, int i);
// A permutation or combination story: the kind named and the count.
Verdict checkCountingStory(const MExpQuestion& q, int i);

// Two events given by statements P(...) = value: the missing probability
// from the rules (and, where they leave it open, independence or exclusion),
// or whether the given values show the relation.
Verdict checkIndependentEvents(const MExpQuestion& q, int i);
Verdict checkExclusiveEvents(const MExpQuestion& q, int i);

// The truth of a relation at x; false where a side has no value.
using Predicate = std::function<bool(double)>;

// The value of e with its one variable letter at x.
bool valueAt(const MExpression& e, char letter, double x, double& out);

// The points where left - right is 0 or changes its form: the zeros of every
// absolute-value argument and of each linear piece.
void criticalPoints(const MExpression& left, const MExpression& right, char letter, std::vector<double>& out);

// The solutions of left = right; allReals when it holds on a whole piece
// (then the list is meaningless). False when a side is not piecewise linear.
bool solvePiecewiseLinear(const MExpression& left, const MExpression& right, char letter,
                          std::vector<double>& roots, bool& allReals);

Predicate truthOf(const MEquation& e, char letter);
Predicate truthOf(const MInequality& e, char letter);
Predicate truthOf(const MCompoundInequality& e, char letter);
Predicate truthOf(const MSolutionSet& set);

// Both predicates agree at every point, at each point's near neighbours and far out.
bool agreeAt(const Predicate& a, const Predicate& b, std::vector<double> points);

} // namespace oracle
