#include "Topics/Trigonometry/MTrigPresets.h"

PLETHIC_TOPIC_RECORD(MQuadrantGenerator)

MQuadrantGenerator::MQuadrantGenerator()
{
    applyPreset({{optQuestionKind, kindQuadrant}});
}

MQuadrantGenerator::~MQuadrantGenerator() = default;

PLETHIC_TOPIC_RECORD(MReferenceAngleGenerator)

MReferenceAngleGenerator::MReferenceAngleGenerator()
{
    applyPreset({{optQuestionKind, kindReference}});
}

MReferenceAngleGenerator::~MReferenceAngleGenerator() = default;

PLETHIC_TOPIC_RECORD(MSketchAngleGenerator)

MSketchAngleGenerator::MSketchAngleGenerator()
{
    applyPreset({{optQuestionKind, kindSketch}});
}

MSketchAngleGenerator::~MSketchAngleGenerator() = default;

PLETHIC_TOPIC_RECORD(MSectorAreaGenerator)

MSectorAreaGenerator::MSectorAreaGenerator()
{
    applyPreset({{optComplexity, 1}});
}

MSectorAreaGenerator::~MSectorAreaGenerator() = default;

PLETHIC_TOPIC_RECORD(MHeronsFormulaGenerator)

// The size, format, units, naming and the other four cases are written again
// with the base's own defaults, so only the three-sides case changes.
MHeronsFormulaGenerator::MHeronsFormulaGenerator()
{
    applyPreset({{optSize, 3},
                 {optFormat, 0},
                 {optIncludeUnits, 1},
                 {alwaysNameABC, 0},
                 {givenSSS, 1},
                 {givenSAS, 1},
                 {givenAAS, 0},
                 {givenASA, 0},
                 {givenSSA, 0}});
}

MHeronsFormulaGenerator::~MHeronsFormulaGenerator() = default;
