// Fixture of the layer check: a later folder reached by a path relative to
// this file.
#include "../Graphs/MGraph.h"
