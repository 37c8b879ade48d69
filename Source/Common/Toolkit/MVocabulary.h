#pragma once

// Word-problem vocabulary: people with their pronouns, cities, metals, units
// of length, mass and volume that follow the units preference, labels of the
// vertices and sides of a triangle, runs of capital letters for naming
// points, and side lengths of right triangles. The tables are constant; the
// draws follow MRandomChoices.h.

class CString;
class MExpression;

// One of 86 first names with "she"/"her" or "he"/"his".
void randomPersonName(CString& name, CString& pronoun, CString& possessive);
// Two names a reader (and a search of the text) could take for one another:
// the same name, or one the start of the other (Dan, Daniel, Danielle). An
// empty name clashes with none.
bool namesClash(const CString& a, const CString& b);
// A name with its pronouns that does not clash with other.
void randomPersonNameApartFrom(const CString& other, CString& name, CString& pronoun, CString& possessive);
CString randomPersonNameOtherThan(const CString& other);
CString randomCity();
CString randomMetal();
// The units preference: 0 either system, 1 metric, other imperial.
int unitsPreference();
// Units by the units preference.
CString randomLengthUnit();
CString randomMassUnit();
CString randomVolumeUnit();
// 1 metric or 2 imperial; for "either" a fair draw.
int randomUnitSystem();
bool isImperialUnits();
// Copies one of six label pairs into the buffers (four bytes each at least),
// rotated alike so that each side label stays opposite its vertex.
void randomVertexLabels(char* sideLabels, char* vertexLabels);
// count consecutive capital letters (possibly reversed) holding no "O" and
// no letter of avoid (compared in upper case). The empty text when count is
// negative or above 25, or when no run of that length can avoid the letters
// (every run of 15 or more letters passes "O").
CString randomLetterRun(int count, const CString& avoid);
// A Pythagorean triple scaled by a random factor within the limit.
void randomScaledPythagoreanTriple(int& a, int& b, int& c, int limit);
// The legs a, b and hypotenuse c of a random right triangle: with
// triplePercent chance a scaled triple, otherwise two integers and a square
// root (simplified, so a perfect square becomes an integer).
void randomRightTriangleSides(MExpression& a, MExpression& b, MExpression& c, int limit, int triplePercent);
// The typography of a word problem's text: a number stays on one line with
// the unit after it (a no-break space between them, as in "4 L"), a unit
// after "per" or "/" is singular ("per lb.", "$4/lb."), and a sentence that
// ends in an abbreviation takes no second full stop ("$3/oz.  Find").
// Groups in square brackets (math) are left as they are.
CString wordProblemTypography(const CString& text);
