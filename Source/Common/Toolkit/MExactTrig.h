#pragma once

// Exact values of the six trigonometric functions at the special angles, the
// special angle of an exact value, and exact radian measures. Function codes:
// 0 sin, 1 cos, 2 tan, 3 csc, 4 sec, 5 cot; any other code is invalid. Exact
// values are expression trees of integers and square roots; an undefined value
// is the expression read from "1/0". Nothing here keeps state.

class MExpression;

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
// The angle of [0, 90] that the angle makes with the x axis.
double referenceAngle(double degrees);
// 1 to 4; an angle on an axis belongs to the quadrant it ends (0 and 90 to 1).
int quadrantOfAngle(double degrees);
