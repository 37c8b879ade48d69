// Asymptote lines and holes of rational functions on the coordinate plane.
// They need the expression engine's rational-function analysis and
// horizontal-asymptote query, which it does not offer yet; until it does the
// plane draws no such marks (the curve itself is unaffected).

#include "Common/Expression/MExpression.h"
#include "Common/Graphs/MGeometryGraph.h"

MShape* MGeometryGraph::markDiscontinuities(MExpression f, int markColour, int isX, int holes,
                                            int asymptoteLines, const MSearchRange* domain)
{
    Q_UNUSED(f);
    Q_UNUSED(markColour);
    Q_UNUSED(isX);
    Q_UNUSED(holes);
    Q_UNUSED(asymptoteLines);
    Q_UNUSED(domain);
    return nullptr;
}

MGeometryElement* MGeometryGraph::horizontalAsymptoteLine(MExpression f, int colour, int isX)
{
    Q_UNUSED(f);
    Q_UNUSED(colour);
    Q_UNUSED(isX);
    return nullptr;
}
