#pragma once

// Index entries that open one of the angle, sector or triangle-area topics with
// a choice already made. Each behaves and stores exactly like its base topic;
// only a new set starts from the preset values, and a stored set keeps the
// preset's class name.

#include "Topics/Trigonometry/MArcSector.h"
#include "Topics/Trigonometry/MLawOfSinesArea.h"
#include "Topics/Trigonometry/MTrigAngles.h"

// "Quadrants": which quadrant the terminal side lies in.
class MQuadrantGenerator : public MTrigAnglesGenerator
{
    PLETHIC_TOPIC_CLASS(MQuadrantGenerator)

public:
    MQuadrantGenerator();
    ~MQuadrantGenerator() override;
};

// "Reference angles".
class MReferenceAngleGenerator : public MTrigAnglesGenerator
{
    PLETHIC_TOPIC_CLASS(MReferenceAngleGenerator)

public:
    MReferenceAngleGenerator();
    ~MReferenceAngleGenerator() override;
};

// "Sketching" angles in standard position.
class MSketchAngleGenerator : public MTrigAnglesGenerator
{
    PLETHIC_TOPIC_CLASS(MSketchAngleGenerator)

public:
    MSketchAngleGenerator();
    ~MSketchAngleGenerator() override;
};

// "Sector area" rather than arc length.
class MSectorAreaGenerator : public MArcSectorGenerator
{
    PLETHIC_TOPIC_CLASS(MSectorAreaGenerator)

public:
    MSectorAreaGenerator();
    ~MSectorAreaGenerator() override;
};

// "Heron's Formula": triangles given by three sides join the default
// side-angle-side ones.
class MHeronsFormulaGenerator : public MLawOfSinesAreaGenerator
{
    PLETHIC_TOPIC_CLASS(MHeronsFormulaGenerator)

public:
    MHeronsFormulaGenerator();
    ~MHeronsFormulaGenerator() override;
};
