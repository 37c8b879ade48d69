#include "Topics/Trigonometry/MTrigPresets.h"

MQuadrantGenerator::MQuadrantGenerator()
{
    applyPreset({{optQuestionKind, kindQuadrant}});
}

MQuadrantGenerator::~MQuadrantGenerator() = default;

MReferenceAngleGenerator::MReferenceAngleGenerator()
{
    applyPreset({{optQuestionKind, kindReference}});
}

MReferenceAngleGenerator::~MReferenceAngleGenerator() = default;

MSketchAngleGenerator::MSketchAngleGenerator()
{
    applyPreset({{optQuestionKind, kindSketch}});
}

MSketchAngleGenerator::~MSketchAngleGenerator() = default;

MSectorAreaGenerator::MSectorAreaGenerator()
{
    applyPreset({{optComplexity, 1}});
}

MSectorAreaGenerator::~MSectorAreaGenerator() = default;

// The size, format, units, naming and the other four cases are written again
// with the base's own defaults, so only the three-sides case changes.
MHeronsFormulaGenerator::MHeronsFormulaGenerator()
{
    applyPreset({{optSize, 3},
                 {optFormat, 0},
                 {optIncludeUnits, 1},
                 {optAlwaysNameABC, 0},
                 {optGivenSSS, 1},
                 {optGivenSAS, 1},
                 {optGivenAAS, 0},
                 {optGivenASA, 0},
                 {optGivenSSA, 0}});
}

MHeronsFormulaGenerator::~MHeronsFormulaGenerator() = default;
