#pragma once

// Small numeric helpers shared by the figure elements: exact turns for whole
// multiples of 90 degrees, the linear map of a point, the reflection in a
// line, the bounded rounding used by element keys and bounds, and a stable
// hash (the keys must not depend on a per-process seed).

#include <QtGlobal>

class MPoint;

// cos and sin of an angle in degrees; exact 0 and ±1 at whole quarter turns.
void exactCosSin(double degrees, double* c, double* s);
// The point (x, y) mapped to x·u + y·v.
MPoint mapPoint(const MPoint& point, const MPoint& u, const MPoint& v);
// The images u, v of the unit vectors under reflection in the line through
// the origin parallel to b − a; false when a and b coincide.
bool reflectionVectors(const MPoint& a, const MPoint& b, MPoint* u, MPoint* v);
// A coordinate truncated toward zero, held within the int range.
int truncatedCoordinate(double value);
// A value rounded to a whole number for comparisons and keys; not-a-number
// and values beyond ±1e15 map to fixed sentinels.
qint64 roundedKeyValue(double value);
quint32 hashText(const char* text);
quint32 hashCombine(quint32 hash, qint64 value);
