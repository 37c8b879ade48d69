#include "Common/Printable/MPoint.h"

MPoint::MPoint() : x(0.0), y(0.0) {}

MPoint::MPoint(double xValue, double yValue) : x(xValue), y(yValue) {}
