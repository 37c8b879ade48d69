// Fixture of the layer check: a figure file that includes a folder below it,
// which is allowed, and one above it, which is named with its line.
#include "Common/Expression/MExpression.h"
#include "Common/Printable/MPoint.h"

#include "Common/Graphs/MGraph.h"
