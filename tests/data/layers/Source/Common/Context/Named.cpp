// Fixture of the layer check: a later folder reached through a macro, which
// the check names with the unit, and an include that the compiler skips,
// which it does not name.
#define PLETHIC_FIXTURE_HEADER "Common/Graphs/MGraph.h"
#include PLETHIC_FIXTURE_HEADER
#if 0
#include "Common/Document/MDocument.h"
#endif
