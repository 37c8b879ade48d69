#pragma once

// Decimal degrees and degrees-minutes-seconds: an angle of whole degrees plus
// a multiple of 9 seconds (0.0025°), so that both forms are exact, written in
// one form to be converted into the other.

#include <memory>

#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MDegreesMinutesSecondsOptions;
}

class MDegreesMinutesSecondsOptions : public MClassicFormOptions<Ui::MDegreesMinutesSecondsOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;
};

class MDegreesMinutesSecondsGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MDegreesMinutesSecondsGenerator)

public:
    // Stored in this order; the last two as single bytes.
    enum Option { optMultipleChoice, optConversion, optBelowOneDegree, optAllowNegative, optionCount };
    enum Conversion { decimalToDms, dmsToDecimal, eitherWay };
    enum { kindCode = 375 };

    MDegreesMinutesSecondsGenerator();

    MQuestion* generateQuestion() override;

    // Draws the angle and the direction; fills body, answer and the first
    // two signature ints.
    void makeAngleQuestion(MMathList& body, MMathList& answer, qint32 signature[6]);
    // The angle as degrees, minutes and seconds; one between -1° and 0° has
    // an en dash before its 0°.
    static MMathList dmsList(double angle);
    // The angle as a decimal with the degree sign.
    static MMathList decimalList(double angle);

    // The question in hand: its angle in decimal degrees, and 1 when it gives
    // degrees-minutes-seconds and asks for decimal degrees.
    double angle = 0;
    int toDecimal = 0;
};
