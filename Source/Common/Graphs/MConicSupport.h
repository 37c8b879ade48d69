#pragma once

// Small pieces that the conic kinds (circle, ellipse, parabola, hyperbola)
// share: exact arithmetic shorthands, reading values, the standard-form parts,
// points along an axis and the drawing of a curve or of marked points in the
// conic style. Internal to the conic classes.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Expression/MSimplified.h"

class MGeometryGraph;
class MShape;

namespace conicsupport {

// Colour (0x00BBGGRR) and pen width of every conic curve.
constexpr qint32 kConicColour = 0x00FF0000;
constexpr qint32 kConicPenWidth = 20;

// The square root of the radicand, simplified.
MExpression squareRoot(const MExpression& radicand);
// 2 · value, simplified.
MExpression twice(const MExpression& value);
// value / 2 as an exact quotient, simplified (a half-unit coordinate).
MExpression half(int value);
bool isZero(const MExpression& value);

bool valueOf(const MExpression& value, double& out);
// The value, or 0 when it has none.
double valueOr0(const MExpression& value);
bool evaluatePair(const MOrderedPair& pair, double& x, double& y);

// The x-part or y-part of a standard form: (letter + u)^2 with u = −centre,
// or letter^2 when the centre coordinate is 0, over the square unless it is 1.
MExpression standardPart(const char* letter, const MExpression& centre, const MExpression& square);
// (h ± d, k) when along x, else (h, k ± d); only the moved coordinate is
// simplified.
void pointsAlong(const MOrderedPair& centre, const MExpression& distance, bool alongX, MOrderedPair& first,
                 MOrderedPair& second);

// The curve (x − h)²/a² + (y − k)²/b² = 1 as one group on the plane, which
// owns it; null when the curve does not lie wholly inside the window.
MShape* drawAxisAlignedEllipse(MGeometryGraph* graph, double h, double k, double a, double b);
// Point elements in the colour for those of the points that have values.
void plotPointElements(MGeometryGraph* graph, const MOrderedPair* points, int count, int colour);

} // namespace conicsupport
