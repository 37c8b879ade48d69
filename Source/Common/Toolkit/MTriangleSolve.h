#pragma once

// The laws of sines and cosines for the triangle-solving questions. Angles are
// in degrees; side a is opposite angle A, b opposite B, c opposite C. Every
// computed part is worked from the given parts exactly, never from another
// part already rounded: a question rounds only the values it shows
// (tenthsText), so a key agrees with the exact answer to the place shown.

#include "Common/ObjectModel/CString.h"

// C = 180 − A − B, b and c from a.
void lawOfSinesAAS(double A, double B, double a, double* c, double* b, double* C);
// c is the side between A and B.
void lawOfSinesASA(double A, double c, double B, double* a, double* C, double* b);
// The ambiguous case: a is opposite the given angle A, b beside it. False,
// with nothing written, unless exactly one triangle exists.
bool lawOfSinesSSA(double A, double b, double a, double* C, double* B, double* c);
// Sides a and c with the angle B between them. Returns the largest spread of
// the angle estimates (law of cosines against law of sines), which only
// floating-point noise makes other than 0.
double lawOfCosinesSAS(double a, double B, double c, double* A, double* b, double* C);
// Three sides; the outputs are B, C and A in this order. Returns the largest
// spread of the angle estimates.
double lawOfCosinesSSS(double a, double b, double c, double* B, double* C, double* A);

// True when x is a whole number but for floating-point noise.
bool isExactInteger(double x);
// x to the nearest tenth as a question shows it: a whole number as "%g"
// ("42"), any other value with its tenths place kept, "42.0" for 41.97.
CString tenthsText(double x);
// x written in the form tenthsText gives model: the wrong choices of a value
// keep the key's form, so that none gives itself away by its places (a whole
// number beside a whole key, a tenth beside a tenth).
CString tenthsTextLike(double x, double model);
// The value tenthsTextLike shows.
double shownTenthsLike(double x, double model);
// The same value rounded to the tenth shown.
double shownTenths(double x);
