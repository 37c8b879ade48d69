#pragma once

class MExpression;

// The slope the numeric analysis (derivativeZeros, extremePoints) works with:
// the derivative of a copy of f, a function in degrees first rewritten in
// radians, simplified when that stays well formed. False when f has no single
// variable or a part of it cannot be differentiated.
bool analysisSlopeOf(const MExpression& f, MExpression& out);
