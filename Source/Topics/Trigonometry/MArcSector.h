#pragma once

// Arc length and sector area: the length of the arc a central angle cuts from
// a circle, or the area of the sector it bounds, from a labelled drawing or a
// line of text, exact (a multiple of pi) or rounded to tenths.

#include <memory>

#include "Common/ObjectModel/CString.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MArcSectorOptions;
}

class MArcSectorOptions : public MClassicFormOptions<Ui::MArcSectorOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;
};

// Preset subclasses run this constructor and then change any of the five
// option fields.
class MArcSectorGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MArcSectorGenerator)

public:
    enum Option { optMultipleChoice, optUnits, optProvide, optAnswerForm, optComplexity, optionCount };
    enum { kindCode = 319 };

    MArcSectorGenerator();

    MQuestion* generateQuestion() override;

    // Draws radius, angle and unit and builds body and answer; false when
    // the angle draws gave up.
    bool randomizeQuestion(MMathList& body, MMathList& answer, qint32 signature[6]);
    MMathList makeBody() const;
    // pi·r·a/180 (arc formula) or pi·r²·a/360, with the unit (squared unless
    // linear), exact or rounded to tenths by the answer form.
    MMathList makeAnswer(int r, int a, bool arcFormula, bool linearUnit) const;

    int radius = 0;
    int angle = 0;
    CString unitText;

private:
    MMathList wrongChoice() const;
};
