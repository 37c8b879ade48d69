// Fixture of the layer check: a test of the topics that reaches the online
// services.
#include "Online/MVeltraInterface.h"
