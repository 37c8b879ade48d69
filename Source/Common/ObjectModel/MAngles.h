#pragma once

// Angles in degrees and radians, and their normal forms. Nothing keeps state.

double degreesToRadians(double x);
double radiansToDegrees(double x);
// The angle reduced to [0, 360).
double normalizeAngle(double x);
// The angle reduced to (-180, 180].
double signedAngle(double x);
// Both ends become signed angles; end is then moved up a turn if it is below start.
void orderAngleRange(double& start, double& end);
// The unsigned angle, 0 to 180, between two directions.
double angleBetweenDirections(double a, double b);
