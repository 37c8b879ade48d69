// Fixture of the layer check: a later folder reached by an include in angle
// brackets.
#include <Common/Graphs/MGraph.h>
