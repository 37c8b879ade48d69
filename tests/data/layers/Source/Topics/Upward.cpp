// Fixture of the layer check: a topic that reaches the online services.
#include "Online/MVeltraInterface.h"
