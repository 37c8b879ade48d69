#pragma once

// Fixture of the layer check: a header of another file name ending.
#include "Common/Document/MDocument.h"
