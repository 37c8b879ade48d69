#pragma once

// Pieces shared by the topics that solve oblique triangles: the size table of
// their slider, the choice of letters, the "Find ..." lines, and the work
// figure drawn to scale with its labels. Side k joins vertex k and k + 1 and
// lies opposite vertex k + 2; with the vertices ABC the sides are c, a, b.

#include <array>
#include <memory>
#include <vector>

#include <QtGlobal>

#include "Common/ObjectModel/CString.h"

class MExpQuestion;
class MLabel;
class MMathList;
class MShape;
class MTriangle;

// The largest side length of a size position 0 to 10; 13 for any other.
int maxTriangleSide(int size);

// "ABC" and "cab" rotated alike, or a random pair of the vocabulary.
void chooseTriangleLetters(bool alwaysABC, char vertexLetters[4], char sideLetters[4]);

// "In ", the triangle's name and ", ".
MMathList triangleNamePrefix(const char* vertexLetters);
// "Find " and the side's letter in italics.
MMathList findSideByLetter(char letter);
// "Find " and the measure of the angle at the vertex.
MMathList findAngleByLetter(char letter);
// "Find " and the two vertex letters at the ends of the side, in alphabetical order.
MMathList findSideByVertices(const char* vertexLetters, int side);

// The length to the tenth shown (tenthsText, or in the form of model), with
// " " and the unit when units are on.
CString triangleSideText(double length, bool units, const CString& unit);
CString triangleSideTextLike(double length, double model, bool units, const CString& unit);
// The angle to the tenth shown, with "°".
CString triangleDegreeText(double degrees);
CString triangleDegreeTextLike(double degrees, double model);

// The triangle named "Work Shape" drawn to scale from its three sides, turned
// so a random side lies level, shrunk to the page and with lettered vertices.
std::unique_ptr<MTriangle> newWorkTriangle(const double sides[3], const char* vertexLetters);
// Plain labels beside side k or inside the angle at vertex k.
MLabel* addTriangleSideLabel(MTriangle& triangle, int side, const CString& text);
MLabel* addTriangleAngleLabel(MTriangle& triangle, int vertex, double degrees);
// A wrong value near value k of the three that keeps its rank among them:
// between its neighbours, above the middle one when it is the largest (below
// 500), below it when it is the smallest (above lower); on the unit's grid.
// Only when the neighbours leave no room for a wrong value does it fall outside.
double nearRankKeepingValue(const double values[3], int k, double lower, double unit);

// The triangles whose parts all show as whole numbers to the tenth (the
// given ones whole, the found ones within rounding of one), with every angle
// at least 15 and any two more than 1 apart; lengths run from 6 to max. Such
// triangles are too rare to be met by drawing at random, so they are listed.
// Two sides b <= c with the whole angle A between them (b, A, c), an angle of
// 90 left out when notRight:
std::vector<std::array<int, 3>> wholeSasTriangles(int max, bool notRight);
// Three sides in ascending order:
std::vector<std::array<int, 3>> wholeSssTriangles(int max);

// Parts are numbered 0 to 2 for the angles at the vertices and 3 to 5 for the
// sides; a mask holds bit p for part p.
// Writes the parts of the triangle that the three parts of `known` fix over
// the others; false, with the parts undefined, when they fix no single
// triangle (three angles, the ambiguous case with two or none).
bool solveFromThreeParts(double angles[3], double sides[3], int known);
// A student may work from any three of the given parts, as shown to the tenth:
// true when every three of them that fix one triangle find each stated part at
// the tenth the key shows, and a stated part shown whole comes out whole, or
// every given part shows whole (a triangle of whole numbers to the tenth).
bool statedPartsAgreeEveryWay(const double angles[3], const double sides[3], int given, int stated);

// round(100 × x), as the signatures hold lengths and angles.
qint32 signatureHundredths(double x);
// The lists with ", " between them.
MMathList joinedByCommas(const std::vector<MMathList>& parts);
// The question takes the work figure (inside a plain group, as it stores
// its work shape) and the answer figure, and always shows the work figure
// (no figures when there is no work figure); then the body and the answer
// as its correct choice 0.
void handQuestionParts(MExpQuestion& question, std::unique_ptr<MTriangle>& work,
                       std::unique_ptr<MShape>& answerShape, const MMathList& body, const MMathList& answer);

// Moves a label of the work figure to the answer figure.
void moveLabelToAnswer(MTriangle& work, MShape& answer, MLabel* label);
// A figure a student can misread: two of its labels overlap (those of the
// answer figure, when there is one, counted with the triangle's), or a vertex
// letter, pushed clear of the other labels, stands (its box or the point it
// is placed from) nearer another vertex than its own.
bool triangleFigureMisreads(const MTriangle& triangle, const MShape* answer);
