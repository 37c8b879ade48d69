// placeholder
// Provisional entry points of the simplification driver and of the
// simplify-and-factor pass, so that the rewrite rules that hand a node back to
// them link and terminate. They only mark the tree as finished; the real
// passes replace this file.

#include "Common/Expression/MExpression.h"

int MExpression::simplify([[maybe_unused]] MSimplifyOptions* options)
{
    setSimplifyState(stateSimplest, false);
    layoutValid = 0;
    return 0;
}

int MExpression::simplifyAndFactor([[maybe_unused]] MSimplifyOptions* options)
{
    setSimplifyState(stateFactorMark, false);
    layoutValid = 0;
    return 0;
}
