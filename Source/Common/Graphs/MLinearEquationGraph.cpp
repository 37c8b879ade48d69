// A linear equation's line on a coordinate plane of its own.

#include "Common/Expression/MLinearEquation.h"

#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MGeometryGraph.h"

// The line is plotted in a colour of its own and recoloured afterwards, so the
// record may ask for any colour, the plotting colour included.
std::unique_ptr<MGeometryGraph> MLinearEquation::toGraph(const MLineGraphRecord& record) const
{
    if (!isValid())
        return nullptr;
    auto graph = std::make_unique<MGeometryGraph>(record.xMin, record.xMax, record.yMin, record.yMax,
                                                  record.height, record.width, record.axisNames, record.grid,
                                                  record.equalScale, record.tickLabels, record.name, 1, 1, 0);
    MLinearEquation line(*this);
    if (MShape* curve = graph->graphLinearEquation(&line, 0x00AA0000, 0.01, nullptr))
        curve->setColorRecursive(record.colour);
    return graph;
}
