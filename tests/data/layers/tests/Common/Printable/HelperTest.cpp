// Fixture of the layer check: a test of Common may include any of Common's
// sources, but no helper of a later folder's tests.
#include "Common/Graphs/MGraph.h"
#include "../Expression/ExpressionHelper.h"
