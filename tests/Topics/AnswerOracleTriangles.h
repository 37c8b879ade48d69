#pragma once

// The answer oracle's reading and solving of oblique triangles, shared by the
// checks of the law of sines, the law of cosines and the triangle area.

#include <string>
#include <vector>

#include "Topics/AnswerOracleSolve.h"

class MExpQuestion;
class MMathList;

namespace oracle {

// The parts a question states; vertex k is letters[k], side k lies opposite
// it. Parts not stated are NaN.
struct GivenTriangle
{
    GivenTriangle();
    char letters[4] = {0, 0, 0, 0};
    double angles[3];
    double sides[3];
    std::string unit;
    int index(char letter) const;
    int count() const;
};

struct SolvedTriangle
{
    double angles[3] = {0, 0, 0};
    double sides[3] = {0, 0, 0};
};

// The givens of a text line or of the drawn triangle in the list.
bool readGivenTriangle(const MMathList& body, GivenTriangle& out);
// The givens of the question's work figure, else of its text.
bool readQuestionTriangle(const MExpQuestion& q, GivenTriangle& out);
// Every triangle the givens allow (0, 1 or 2); -1 when the givens are not
// three parts that fix a triangle by these laws.
int solveTriangles(const GivenTriangle& given, SolvedTriangle solutions[2]);
double triangleArea(const SolvedTriangle& t);

// The side, the angle or every missing part that the question asks for.
Verdict checkSolvedTriangle(const MExpQuestion& q, int i);

// The area of the triangle to tenths, with the question's unit squared.
Verdict checkTriangleArea(const MExpQuestion& q, int i);

// Every number of choice i in the form the directions ask ("nearest tenth":
// the tenths place shown, "42.0", unless the exact value is whole), each
// number taken for the exact missing part (or area) it is nearest to.
Verdict checkTriangleForm(const MExpQuestion& q, int i, bool area);
// That form for the solved triangle's parts, and for its area.
inline Verdict checkTriangleSidesForm(const MExpQuestion& q, int i)
{
    return checkTriangleForm(q, i, false);
}
inline Verdict checkTriangleAreaForm(const MExpQuestion& q, int i)
{
    return checkTriangleForm(q, i, true);
}
// The numbers of a text in order, as written.
std::vector<std::string> numbersIn(const std::string& text);
// The numbers choice i shows, in order, by value.
std::vector<double> choiceValues(const MExpQuestion& q, int i);

} // namespace oracle
