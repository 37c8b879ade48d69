#pragma once

// Exact values of the six trigonometric functions at the special angles, the
// special angle of an exact value, and exact radian measures. Function codes:
// 0 sin, 1 cos, 2 tan, 3 csc, 4 sec, 5 cot; any other code is invalid. Exact
// values are expression trees of integers and square roots; an undefined value
// is the expression read from "1/0". Nothing here keeps state.

class MExpression;
class MSolutionSet;

// The value of the function at the angle (in degrees when the flag is 1, else
// in radians); false when the angle is not special or the code is invalid.
bool exactTrigValue(int code, MExpression* out, double angle, int degreesFlag);
// The value at the odd multiples of 15 degrees that are not multiples of 45.
bool exactTrigValue15(int code, double degrees, MExpression* out);
// The value at 22.5 + 45k degrees.
bool exactTrigValueHalf45(int code, double degrees, MExpression* out);
// The principal special angle, in degrees, whose function value equals value;
// invalid (when given) is set for an invalid code.
bool specialAngleForValue(int code, double* out, const MExpression* value, bool* invalid);
// π·x/180 exactly for a whole number of degrees, else with x as a decimal;
// simplified.
MExpression& radiansExpressionFromDegrees(MExpression& out, double degrees);
// The same measure as a returned value.
MExpression radiansExpressionFromDegrees(double degrees);
// (e / 180) × π for an angle expression in degrees, simplified.
MExpression& degreesExpressionToRadians(MExpression& out, const MExpression& degrees);
MExpression degreesExpressionToRadians(const MExpression& degrees);
// The angle of [0, 90] that the angle makes with the x axis.
double referenceAngle(double degrees);
// 1 to 4; an angle on an axis belongs to the quadrant it ends (0 and 90 to 1).
int quadrantOfAngle(double degrees);

// Numeric values and right-triangle ratios (MTrigValues.cpp).
// The double value at the angle; false where the function is undefined or the
// code is invalid.
bool trigValueNumeric(int code, double* out, double angle, bool degrees);
// The same for an angle expression; false when it does not evaluate.
bool trigValueOfExpression(int code, double* out, const MExpression& angle, bool degrees);
// The ratio of two of the sides (sin opposite / hypotenuse, cos adjacent /
// hypotenuse, tan opposite / adjacent and their reciprocals), simplified; an
// invalid code gives the expression of "0 / 0".
MExpression& trigRatio(MExpression& out, int code, const MExpression& opposite, const MExpression& adjacent,
                       const MExpression& hypotenuse);
MExpression trigRatio(int code, const MExpression& opposite, const MExpression& adjacent,
                      const MExpression& hypotenuse);
// One of 0, 30, 45, ..., 330 degrees (one draw); only the first nine, up to 180,
// when upTo180.
double randomSpecialAngle(bool upTo180);
// The reference angle of the normalised angle rounds to 0, 30, 45, 60 or 90.
bool isSpecialReferenceAngle(int degrees);
// tan and sec at 90 and 270 degrees, csc and cot at 0 and 180.
bool isTrigUndefined(int code, double angle, bool degrees);

// Trigonometric equations (MExactTrigEquations.cpp). invalid (when given) is
// set for an invalid code or a value that cannot be evaluated; a value out of
// the function's range gives false with it clear.
// The principal angle, in degrees, of the evaluated value.
bool inverseTrigDegrees(int code, double* out, MExpression value, bool* invalid);
// The general solutions of f(theta) = value, in degrees or radians, as
// angle + period families in the integer letter; angles that are not whole
// degrees are rounded to 1/scale when scale is above 0. On false the set is
// left as it was.
bool solveBasicTrigEquation(int code, const MExpression& value, MSolutionSet& set, bool degrees, int scale,
                            char letter, bool* error);
