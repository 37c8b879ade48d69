#pragma once

// The real arithmetic of numeric evaluation: MExpression::evaluate and the
// prepared functions that graphs sample both go through these, so that they
// give the same values bit for bit. Each returns false where the value is not
// a real number (or is taken as undefined), leaving out unchanged.

// Within a few units in the last place of 0 or 1.
bool nearZeroValue(double x);
bool nearOneValue(double x);

// base^exponent, with the real odd root of a negative base for a fractional
// exponent of odd denominator: (-8)^(2/3) is 4. 0^0 and 0^(negative) fail.
bool realPower(double base, double exponent, double& out);

// The index-th root of radicand; an even root of a negative radicand and a
// zero or negative index fail.
bool realRoot(double index, double radicand, double& out);

// The greatest integer not above x; a value within a few hundred units in the
// last place of an integer is that integer.
double realGreatestInteger(double x);

// One of the six trigonometric functions (the expression kinds sine to
// cotangent) of x, in degrees when the flag says so; tangent and secant fail
// where the cosine is near zero, cosecant and cotangent where the sine is.
bool realTrig(int kind, double x, bool degrees, double& out);
