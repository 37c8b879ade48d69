// Fixture of the layer check: an include that names this folder and steps out
// of it to a later one.
#include "Common/Expression/../Document/MDocument.h"
