#pragma once

// The ready-made figures that the worksheets of this program do not build yet:
// solids, the parallel lines with a transversal and the character grid. Each
// is a group of figure elements with a record of its own, so a figure holding
// one loads, draws, measures and saves like any other group; the class
// records keep the registry complete. The prism and pyramid families share the unregistered
// intermediates MPrismEx and MPyramidEx, which report the records of MPrism
// and MPyramid and so are stored as those.
//
// Each class's record is the group's record followed by an int32 schema of
// its own part (1, no fields yet); a later schema adds the class's fields.

#include "Common/Geometry/MShape.h"

// Declares a group figure class with the constructors of MShape, a copying
// clone and a serialize that adds the class's own schema.
#define PLETHIC_FIGURE_GROUP(Type, Base)                                                                     \
    class Type : public Base                                                                                 \
    {                                                                                                        \
        PLETHIC_REGISTERED_CLASS(Type)                                                                       \
                                                                                                             \
    public:                                                                                                  \
        Type() = default;                                                                                    \
        explicit Type(const CString& name) : Base(name) {}                                                   \
        MGeometryElement* clone() const override { return new Type(*this); }                                 \
        void serialize(CArchive& ar) override;                                                               \
    };

PLETHIC_FIGURE_GROUP(MParallelAndTransversal, MShape)
PLETHIC_FIGURE_GROUP(MPrism, MShape)
PLETHIC_FIGURE_GROUP(MPyramid, MShape)
PLETHIC_FIGURE_GROUP(MRectangularPrism, MPrism)
PLETHIC_FIGURE_GROUP(MRectangularPyramid, MPyramid)
PLETHIC_FIGURE_GROUP(MSphere, MShape)
PLETHIC_FIGURE_GROUP(MCylinder, MShape)
PLETHIC_FIGURE_GROUP(MCone, MShape)
PLETHIC_FIGURE_GROUP(MFixedCharacterGrid, MShape)

// Unregistered: written and read as an MPrism, so it adds no stored fields.
class MPrismEx : public MPrism
{
public:
    MPrismEx() = default;
    explicit MPrismEx(const CString& name) : MPrism(name) {}
    MGeometryElement* clone() const override { return new MPrismEx(*this); }
};

// Unregistered: written and read as an MPyramid, so it adds no stored fields.
class MPyramidEx : public MPyramid
{
public:
    MPyramidEx() = default;
    explicit MPyramidEx(const CString& name) : MPyramid(name) {}
    MGeometryElement* clone() const override { return new MPyramidEx(*this); }
};

PLETHIC_FIGURE_GROUP(MPolygonPrismEx, MPrismEx)
PLETHIC_FIGURE_GROUP(MTriangularPrismEx, MPrismEx)
PLETHIC_FIGURE_GROUP(MRectangularPrismEx, MPrismEx)
PLETHIC_FIGURE_GROUP(MPolygonPyramidEx, MPyramidEx)
PLETHIC_FIGURE_GROUP(MTriangularPyramidEx, MPyramidEx)
PLETHIC_FIGURE_GROUP(MRectangularPyramidEx, MPyramidEx)

#undef PLETHIC_FIGURE_GROUP
