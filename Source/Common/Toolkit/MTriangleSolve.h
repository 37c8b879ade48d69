#pragma once

// The laws of sines and cosines for the triangle-solving questions. Angles are
// in degrees; side a is opposite angle A, b opposite B, c opposite C. Computed
// parts are rounded to the nearest 1/scale (callers pass 10) when scale is not
// 0, as the questions print them; the cosine solvers also report how far the
// rounded parts disagree, so that callers can draw a triangle again.

// C = 180 − A − B (not rounded), b and c from a.
void lawOfSinesAAS(double A, double B, double a, double* c, double* b, double* C, int scale);
// c is the side between A and B; C is rounded before a and b are found.
void lawOfSinesASA(double A, double c, double B, double* a, double* C, double* b, int scale);
// The ambiguous case: a is opposite the given angle A, b beside it. False,
// with nothing written, unless exactly one triangle exists.
bool lawOfSinesSSA(double A, double b, double a, double* C, double* B, double* c, int scale);
// Sides a and c with the angle B between them. Returns the largest spread of
// the angle estimates (law of cosines against law of sines).
double lawOfCosinesSAS(double a, double B, double c, double* A, double* b, double* C, int scale);
// Three sides; the outputs are B, C and A in this order. Returns the largest
// spread of the angle estimates.
double lawOfCosinesSSS(double a, double b, double c, double* B, double* C, double* A, int scale);
