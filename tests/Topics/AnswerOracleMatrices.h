#pragma once

// The answer oracle's checks of the matrix topics, each working the question
// again in floating point from the matrices it shows.

#include <map>
#include <utility>
#include <vector>

#include "Topics/AnswerOracleSolve.h"

class MExpression;
class MMathList;
class MMatrix;

namespace oracle {

using RealMatrix = std::vector<std::vector<double>>;

// The entries of a numeric matrix as doubles; false when an entry has no value.
bool realEntries(const MMatrix& matrix, RealMatrix& out, const std::map<char, double>& values = {});
// The determinant by Gaussian elimination with partial pivoting.
double eliminationDeterminant(RealMatrix a);

// The choice's number equals the determinant of the question's matrix.
Verdict checkDeterminant(const MExpQuestion& q, int i);

// The rank of the rows, by elimination with a tolerance.
int realRank(RealMatrix a);

// A system's choice: a pair or triple satisfies every equation of a system
// with one solution, an equation x = v gives its first variable, and the
// texts name a singular system, told apart by the ranks.
Verdict checkCramer(const MExpQuestion& q, int i);

// A matrix written as a matrix or as a number times a matrix, in doubles.
bool realMatrixOf(const MExpression& e, RealMatrix& out, const std::map<char, double>& values = {});
RealMatrix realProduct(const RealMatrix& a, const RealMatrix& b);

// "Yes"/"No" answer whether the determinant is not 0; a matrix choice times
// the question's matrix is the identity; "No inverse exists" answers exactly
// when the determinant is 0.
Verdict checkInverse(const MExpQuestion& q, int i);

// A matrix equation in one capital letter: a matrix choice makes both sides
// equal when put for the letter, evaluated in doubles over the written tree,
// and the equation's coefficient matrix is regular; "No unique solution"
// answers exactly when that coefficient matrix is singular.
Verdict checkMatrixEquation(const MExpQuestion& q, int i);

// A matrix expression: the choice equals the written operations worked entry
// by entry (letters given fixed values), and "Undefined" answers exactly when
// two operands do not fit their operation.
Verdict checkMatrixOperation(const MExpQuestion& q, int i);

// The vertices a line shows: (x, y) pairs of a vertex list, the columns of
// a vertex matrix or the polygons of a plane, in graph units.
bool shownPoints(const MMathList& line, std::vector<std::pair<double, double>>& out);

// A transformation: the image vertices a choice shows are the figure's
// first three vertices mapped by the kind and parameters of the signature,
// or the rule a choice states is that transformation.
Verdict checkTransformation(const MExpQuestion& q, int i);

// Two rule choices name one transformation: the maps their words state agree
// on every point ("rotation 90° counterclockwise" and "rotation 270°
// clockwise"; "dilation of 0.5" and "dilation of 1/2").
bool sameTransformation(const MExpQuestion& q, int i, int j);

} // namespace oracle
