#pragma once

// Distance, rate, time word problems: two travelers moving apart, one
// traveler there and back, or a faster traveler catching up with a slower one.
// A question asks for a time or a speed and gives one time or speed of the
// other traveler or leg, or the difference between the two.

#include <memory>

#include "Common/ObjectModel/CString.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MDistanceRateTimeOptions;
}

class MDistanceRateTimeOptions : public MClassicFormOptions<Ui::MDistanceRateTimeOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

    // Relabels the "given" buttons after what is asked for and keeps one
    // scenario switched on.
    void updateGivenLabels();

protected:
    void applyRulesToControls() override;
};

class MDistanceRateTimeGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MDistanceRateTimeGenerator)

public:
    enum Option {
        optMultipleChoice,
        optNumberFormat,
        optFind,
        optGiven,
        optOpposite,
        optRoundTrip,
        optCatchUp,
        optionCount
    };
    enum { kindCode = 203 };
    enum Scenario { opposite, roundTrip, catchUp };

    struct Person
    {
        CString name;
        CString pronoun;
        CString possessive;
    };

    MDistanceRateTimeGenerator();

    // int32 2 and the seven options; schema 1 held the first four.
    void serialize(CArchive& ar) override;
    MQuestion* generateQuestion() override;

    bool buildProblem(MMathList& body, MMathList& answer, qint32 signature[6]);
    bool buildProblemWithRoom(MMathList& body, MMathList& answer, qint32 signature[6]);
    double drawStep() const;
    bool travelWords();
    bool drawTravelNumbers(double speedFrom, double speedTo, double timeFrom, double timeTo);
    bool drawOppositeNumbers(double speedFrom, double speedTo, double timeFrom, double timeTo, bool sameTime);
    bool drawEqualDistanceNumbers(double speedFrom, double speedTo, double timeFrom, double timeTo);
    void buildOppositeProblem();
    void buildRoundTripProblem();
    void buildCatchUpProblem();
    MMathList answerText(double value) const;

    const int maxTries = 10000;

    // The question record.
    double speed1 = 0.0, speed2 = 0.0;
    double time1 = 0.0, time2 = 0.0;
    double distance1 = 0.0, distance2 = 0.0;
    double answerValue = 0.0;
    double wrongMin = 0.0;
    double wrongMax = 0.0;
    CString questionText;
    Person personA, personB, personC;
    CString distanceUnit;
    CString speedUnit;
    bool findSpeed = false;
    bool giveDifference = false;
    int scenario = opposite;

    // The travel vocabulary.
    CString travelerIntro1, travelerIntro2;
    CString traveler1, traveler2;
    CString travelerPronoun1;
    CString verbInfinitive, verbGerund, verbParticiple, verbPast;
    CString bothTravelers;
    CString origin, destination, direction;

protected:
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    void loadTopicPart(CArchive& ar);
    void exchangeTravelers();
    void roundSpeeds(double speedFrom, double speedTo, double& a, double* b) const;
    void buildOppositeTime();
    void buildOppositeSpeed();
};
