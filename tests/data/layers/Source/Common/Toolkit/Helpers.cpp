// Fixture of the layer check: a unit of Toolkit that brings in its header.
#include "Common/Toolkit/Upward.hpp"
