#pragma once

// Conversions between a painter's device pixels and the drawing units (1/1440
// inch, y up), unit conversions, the bar-and-arrow decoration over a geometric
// name, and small diagnostic helpers. Only the painter's window and viewport
// count; a world transform set after them is ignored. Every converted
// coordinate is rounded half away from zero.

class CSize;
class MMathList;
class QPainter;
class QPoint;
class QRect;
class QString;

int deviceToLogicalX(QPainter* painter, int x);
void deviceToLogicalPoint(QPainter* painter, QPoint& point);
// Positive sizes, although unit y runs opposite to device y.
void deviceToLogicalSize(QPainter* painter, CSize& size);
void logicalToDevicePoint(QPainter* painter, QPoint& point);

int inchesToTwips(double inches);
int millimetresToTwips(double millimetres);

// The name under a horizontal bar: with the end arrow a ray, with both arrows
// a line, with neither a segment. One figure item whose y = 0 sits on the text
// baseline.
MMathList overbarNotation(const MMathList& name, bool endArrow, bool startArrow);

// "(top, left) and width x height", top first.
QString rectText(const QRect& rect);
// *b − *a, for sorting ints in descending order with the C library's sort.
int compareIntsDescending(const int* a, const int* b);
