#include "Common/Geometry/MRegisteredFigures.h"

#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"

PLETHIC_CLASS_RECORD("MRectangularPyramid", "MPyramid", MRectangularPyramid)
PLETHIC_CLASS_RECORD("MRectangularPrism", "MPrism", MRectangularPrism)
PLETHIC_CLASS_RECORD("MParallelAndTransversal", "MShape", MParallelAndTransversal)
PLETHIC_CLASS_RECORD("MPrism", "MShape", MPrism)
PLETHIC_CLASS_RECORD("MPyramid", "MShape", MPyramid)
PLETHIC_CLASS_RECORD("MSphere", "MShape", MSphere)
PLETHIC_CLASS_RECORD("MCylinder", "MShape", MCylinder)
PLETHIC_CLASS_RECORD("MCone", "MShape", MCone)
PLETHIC_CLASS_RECORD("MPolygonPyramidEx", "MPyramid", MPolygonPyramidEx)
PLETHIC_CLASS_RECORD("MPolygonPrismEx", "MPrism", MPolygonPrismEx)
PLETHIC_CLASS_RECORD("MTriangularPrismEx", "MPrism", MTriangularPrismEx)
PLETHIC_CLASS_RECORD("MRectangularPyramidEx", "MPyramid", MRectangularPyramidEx)
PLETHIC_CLASS_RECORD("MRectangularPrismEx", "MPrism", MRectangularPrismEx)
PLETHIC_CLASS_RECORD("MTriangularPyramidEx", "MPyramid", MTriangularPyramidEx)
PLETHIC_CLASS_RECORD("MFixedCharacterGrid", "MShape", MFixedCharacterGrid)

// Field order of every class here: the base class's record (for the direct
// groups the MShape record), then the class's own part.
#define PLETHIC_FIGURE_GROUP_SERIALIZE(Type, Base)                                                           \
    void Type::serialize(CArchive& ar)                                                                       \
    {                                                                                                        \
        Base::serialize(ar);                                                                                 \
        serializeFieldlessPart(ar);                                                                          \
    }

PLETHIC_FIGURE_GROUP_SERIALIZE(MParallelAndTransversal, MShape)
PLETHIC_FIGURE_GROUP_SERIALIZE(MPrism, MShape)
PLETHIC_FIGURE_GROUP_SERIALIZE(MPyramid, MShape)
PLETHIC_FIGURE_GROUP_SERIALIZE(MRectangularPrism, MPrism)
PLETHIC_FIGURE_GROUP_SERIALIZE(MRectangularPyramid, MPyramid)
PLETHIC_FIGURE_GROUP_SERIALIZE(MSphere, MShape)
PLETHIC_FIGURE_GROUP_SERIALIZE(MCylinder, MShape)
PLETHIC_FIGURE_GROUP_SERIALIZE(MCone, MShape)
PLETHIC_FIGURE_GROUP_SERIALIZE(MFixedCharacterGrid, MShape)
PLETHIC_FIGURE_GROUP_SERIALIZE(MPolygonPrismEx, MPrismEx)
PLETHIC_FIGURE_GROUP_SERIALIZE(MTriangularPrismEx, MPrismEx)
PLETHIC_FIGURE_GROUP_SERIALIZE(MRectangularPrismEx, MPrismEx)
PLETHIC_FIGURE_GROUP_SERIALIZE(MPolygonPyramidEx, MPyramidEx)
PLETHIC_FIGURE_GROUP_SERIALIZE(MTriangularPyramidEx, MPyramidEx)
PLETHIC_FIGURE_GROUP_SERIALIZE(MRectangularPyramidEx, MPyramidEx)

#undef PLETHIC_FIGURE_GROUP_SERIALIZE
