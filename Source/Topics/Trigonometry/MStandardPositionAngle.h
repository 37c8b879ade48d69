#pragma once

// The figure of an angle in standard position: the initial side on the
// positive x-axis, the terminal side turned by the angle, an arc with an
// arrowhead between them (a widening spiral from a full turn on), an optional
// measure label and an optional coordinate plane behind it. One graph unit is
// one drawing unit, so every element sits in graph coordinates with the vertex
// at the origin. The angle topics share it.

#include <memory>

class MExpression;
class MShape;

// Sides 1000 long; the plane spans -1000 to 1000 on both axes. labelInDegrees
// writes the measure as degrees, else as the exact radian measure.
std::unique_ptr<MShape> makeStandardPositionAngle(double startDegrees, double endDegrees, int withGraph,
                                                  int keepArc, int withLabel, int labelInDegrees);

// The radius of a circular angle arc for an end angle: 30000 / |end| kept
// within 300 to 600; an end of 0 (which would divide by zero) gets the
// smallest radius.
double standardArcRadius(double endDegrees);

// Adds the green hint arc "Extra Arc" and its unnamed measure label from
// which the measure of the angle (degrees) follows; nothing for an angle on an
// axis. The label is in degrees unless inRadians.
void addMeasureHintArcTo(MShape& figure, double angle, bool inRadians);

// The angle variable theta as an expression (one term, coefficient 1).
MExpression thetaExpression();
