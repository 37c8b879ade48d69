// Fixture of the layer check: a unit that brings in the shared header, whose
// include of the shell is named there.
#include "Common/Expression/Upward.h"
