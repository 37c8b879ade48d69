#pragma once

// Radians and degrees: convert whole degrees into the exact radian measure (a
// multiple of pi) or such a measure into degrees.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MDegreesAndRadiansOptions;
}

class MDegreesAndRadiansOptions : public MClassicFormOptions<Ui::MDegreesAndRadiansOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;
};

class MDegreesAndRadiansGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MDegreesAndRadiansGenerator)

public:
    enum Option { optMultipleChoice, optDirection, optAllowNegative, optAllowBeyondOneTurn, optionCount };
    enum { kindCode = 315 };

    MDegreesAndRadiansGenerator();

    MQuestion* generateQuestion() override;

    // A whole number of degrees built from a base angle placed in a quadrant.
    int pickDegrees() const;
    // Draws the angle and fills the question and answer lists and the
    // signature ints.
    void buildConversion(MMathList& question, MMathList& answer, qint32 signature[6]);

    // The angle of the question being built and its exact radian measure.
    int degrees = 0;
    MExpression radiansExpression;
    int givenInRadians = 0;
};
