#pragma once

// The answer form shared by the radical topics: the engine's simplification,
// and without absolute values unless the options keep them (then simplified
// again, since dropping the bars can leave like factors).

#include "Common/Expression/MExpression.h"

MExpression simplifiedRadicalAnswer(MExpression e, bool keepAbsoluteValues);
