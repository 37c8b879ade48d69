// The travel vocabulary and the sentences of the three travel scenarios.

#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Toolkit/MNumberWords.h"
#include "Topics/WordProblems/MDistanceRateTime.h"

namespace {

using G = MDistanceRateTimeGenerator;

const char* arg(const CString& text)
{
    return text.constData();
}
int arg(int n)
{
    return n;
}
double arg(double x)
{
    return x;
}

template <class... A> CString fmt(const char* format, const A&... values)
{
    CString text;
    text.format(format, arg(values)...);
    return text;
}

CString cap(const CString& text)
{
    return capitalizeFirst(text);
}

CString hours(double x)
{
    return quantityText(x, "hour", true);
}

const char* pick(const char* const* list, int count)
{
    return list[randomInt(0, count - 1)];
}

struct Vehicle
{
    const char* later;
    const char* first;
};

void setVerbs(G& g, bool drive)
{
    g.verbInfinitive = drive ? "to drive" : "to travel";
    g.verbGerund = drive ? "driving" : "traveling";
    g.verbParticiple = drive ? "driven" : "traveled";
    g.verbPast = drive ? "drove" : "traveled";
}

void setTravelers(G& g, const Vehicle& one, const Vehicle& two)
{
    g.traveler1 = one.later;
    g.travelerIntro1 = one.first;
    g.traveler2 = two.later;
    g.travelerIntro2 = two.first;
    g.travelerPronoun1 = "it";
    if (chance(50)) {
        std::swap(g.traveler1, g.traveler2);
        std::swap(g.travelerIntro1, g.travelerIntro2);
    }
}

const char* const kFourWays[] = {"north", "east", "south", "west"};

void roadWords(G& g)
{
    setVerbs(g, chance(50));
    g.bothTravelers = "they";
    g.traveler1 = g.travelerIntro1 = g.personA.name;
    g.traveler2 = g.travelerIntro2 = g.personB.name;
    g.travelerPronoun1 = g.personA.pronoun;
    const CString friendHouse = fmt("%s friend's house", g.personA.possessive);
    const CString cabin = fmt("%s cabin on the lake", g.personA.possessive);
    const CString house = possessive(g.personC.name) + " house";
    const char* const origins[] = {"home",
                                   "the mall",
                                   "school",
                                   "the science museum",
                                   "the movie theater",
                                   house.constData(),
                                   "the hospital",
                                   "the White House",
                                   "the hardware store",
                                   "the airport"};
    const char* const destinations[] = {"the train station", "the recycling plant",   "the town hall",
                                        "the ferry office",  friendHouse.constData(), cabin.constData(),
                                        "the lake"};
    const char* const directions[] = {"north",
                                      "east",
                                      "south",
                                      "west",
                                      "toward the mountains",
                                      "toward the lake",
                                      "toward the ocean",
                                      "toward the capital",
                                      "toward the dump",
                                      "toward the desert"};
    g.origin = pick(origins, 10);
    g.destination = pick(destinations, 7);
    g.direction = pick(directions, 10);
}

void airWords(G& g)
{
    g.verbInfinitive = "to fly";
    g.verbGerund = "flying";
    g.verbParticiple = "flown";
    g.verbPast = "flew";
    g.bothTravelers = "the planes";
    const Vehicle one =
        chance(50) ? Vehicle{"the jet", "a jet"} : Vehicle{"the cargo plane", "a cargo plane"};
    const Vehicle two = chance(50) ? Vehicle{"the passenger plane", "a passenger plane"}
                                   : Vehicle{"the Air Force plane", "an Air Force plane"};
    setTravelers(g, one, two);
    const char* const origins[] = {"the airport", "New York", "Los Angeles", "London", "Rome",
                                   "Nairobi",     "Sydney",   "Singapore",   "Tokyo",  "Paris"};
    const char* const destinations[] = {
        "Dublin", "Moscow", "Jakarta", "Istanbul", "Las Vegas", "the airshow", "the maintenance facility"};
    g.origin = pick(origins, 10);
    g.destination = pick(destinations, 7);
    g.direction = pick(kFourWays, 4);
}

void railWords(G& g)
{
    setVerbs(g, false);
    g.bothTravelers = "the trains";
    const Vehicle one = chance(50) ? Vehicle{"the freight train", "a freight train"}
                                   : Vehicle{"the cattle train", "a cattle train"};
    const Vehicle two = chance(50) ? Vehicle{"the passenger train", "a passenger train"}
                                   : Vehicle{"the diesel train", "a diesel train"};
    setTravelers(g, one, two);
    const char* const origins[] = {"the station", "Washington", "Miami", "Berlin",
                                   "Seoul",       "Bangalore",  "Abuja"};
    const char* const destinations[] = {"the repair yards", "New York",  "the outer-most station",
                                        "Johannesburg",     "Las Vegas", "the fueling station"};
    g.origin = pick(origins, 7);
    g.destination = pick(destinations, 6);
    g.direction = pick(kFourWays, 4);
}

void seaWords(G& g)
{
    setVerbs(g, false);
    g.bothTravelers = chance(60) ? "the ships" : "the vessels";
    const Vehicle one = chance(50) ? Vehicle{"the cruise ship", "a cruise ship"}
                                   : Vehicle{"the aircraft carrier", "an aircraft carrier"};
    Vehicle two{"the container ship", "a container ship"};
    if (chance(50))
        two = chance(50) ? Vehicle{"the submarine", "a submarine"}
                         : Vehicle{"the fishing boat", "a fishing boat"};
    setTravelers(g, one, two);
    const int place = randomInt(0, 5);
    const char* const origins[] = {"the Dania Pier", "Hawaii", "Diego Garcia", "the Azores"};
    g.origin = place <= 1 ? fmt("Port %i", randomInt(20, 60)) : CString(origins[place - 2]);
    const char* const destinations[] = {
        "dry dock", "a navigational buoy", "Madagascar", "St. Vincent", "Tahiti", "Guam"};
    g.destination = pick(destinations, 6);
    g.direction = pick(kFourWays, 4);
}

} // namespace

bool MDistanceRateTimeGenerator::travelWords()
{
    if (chance(55)) {
        roadWords(*this);
        return drawTravelNumbers(20, 80, 0.5, 6);
    }
    if (chance(33)) {
        airWords(*this);
        return drawTravelNumbers(150, 500, 2, 12);
    }
    if (chance(50)) {
        railWords(*this);
        return drawTravelNumbers(10, 90, 0.5, 20);
    }
    seaWords(*this);
    return drawTravelNumbers(5, 30, 0.5, 14);
}

void MDistanceRateTimeGenerator::buildOppositeProblem()
{
    if (time2 > time1)
        exchangeTravelers();
    if (findSpeed)
        buildOppositeSpeed();
    else
        buildOppositeTime();
}

void MDistanceRateTimeGenerator::buildOppositeTime()
{
    const CString bare = verbInfinitive.mid(3);
    const double d = distance1 + distance2;
    answerValue = time2;
    if (chance(50))
        questionText = fmt("%s left %s and %s toward %s at an average speed of %g %s.  ", cap(travelerIntro1),
                           origin, verbPast, destination, speed1, speedUnit);
    else
        questionText = fmt("%s left %s and %s %s at an average speed of %g %s.  ", cap(travelerIntro1),
                           origin, verbPast, direction, speed1, speedUnit);
    if (!giveDifference) {
        if (chance(50))
            questionText +=
                fmt("%s left sometime later %s in the opposite direction with an average speed of %g %s.  ",
                    cap(travelerIntro2), verbGerund, speed2, speedUnit);
        else
            questionText +=
                fmt("Sometime later %s left %s in the opposite direction with an average speed of %g %s.  ",
                    travelerIntro2, verbGerund, speed2, speedUnit);
        questionText += fmt("After %s had %s for %s %s were %g %s apart.  ", traveler1, verbParticiple,
                            hours(time1), bothTravelers, d, distanceUnit);
        wrongMax = time1;
        if (chance(50))
            questionText += fmt("Find the number of hours %s %s.", traveler2, verbPast);
        else
            questionText += fmt("How long did %s %s?", traveler2, bare);
        return;
    }
    if (nearlyEqual(time1, time2, 4))
        questionText +=
            fmt("%s left at the same time and %s in the opposite direction with an average speed of %g %s.  ",
                cap(travelerIntro2), verbPast, speed2, speedUnit);
    else
        questionText +=
            fmt("%s left %s later and %s in the opposite direction with an average speed of %g %s.  ",
                cap(travelerIntro2), hours(time1 - time2), verbPast, speed2, speedUnit);
    if (chance(50))
        questionText += fmt("Find the number of hours %s needs %s before %s are %g %s apart.", traveler2,
                            verbInfinitive, bothTravelers, d, distanceUnit);
    else
        questionText += fmt("How long does %s need %s before %s are %g %s apart?", traveler2, verbInfinitive,
                            bothTravelers, d, distanceUnit);
}

void MDistanceRateTimeGenerator::buildOppositeSpeed()
{
    const CString bare = verbInfinitive.mid(3);
    const double d = distance1 + distance2;
    const bool sameTime = nearlyEqual(time1, time2, 4);
    answerValue = speed1;
    if (!giveDifference && sameTime) {
        questionText =
            fmt("%s left %s at the same time as %s.  ", cap(travelerIntro1), origin, travelerIntro2);
        questionText += fmt("%s %s in opposite directions.  %s %s at a speed of %g %s.  ", cap(bothTravelers),
                            verbPast, cap(traveler2), verbPast, speed2, speedUnit);
        questionText += fmt("After %s they were %g %s apart.  How fast did %s %s?", hours(time1), d,
                            distanceUnit, traveler1, bare);
    } else if (!giveDifference) {
        questionText = fmt("%s left %s %s before %s.  ", cap(travelerIntro1), origin, hours(time1 - time2),
                           travelerIntro2);
        questionText += fmt("%s %s in opposite directions.  ", cap(bothTravelers), verbPast);
        questionText +=
            fmt("%s %s at %g %s for %s.  ", cap(traveler2), verbPast, speed2, speedUnit, hours(time2));
        questionText += fmt("After this time %s were %g %s apart.  ", bothTravelers, d, distanceUnit);
        questionText += chance(50) ? fmt("Find %s speed.", possessive(traveler1))
                                   : fmt("What was %s speed?", possessive(traveler1));
    } else if (sameTime) {
        questionText =
            fmt("%s and %s left %s at the same time.  ", cap(travelerIntro1), travelerIntro2, origin);
        questionText += fmt("%s %s in opposite directions.  ", cap(bothTravelers), verbPast);
        if (speed2 > speed1)
            questionText += fmt("%s %s %g %s faster than %s.  ", cap(traveler2), verbPast, speed2 - speed1,
                                speedUnit, traveler1);
        else
            questionText += fmt("%s %s %g %s slower than %s.  ", cap(traveler2), verbPast, speed1 - speed2,
                                speedUnit, traveler1);
        questionText += fmt("After %s they were %g %s apart.  Find %s speed.", hours(time1), d, distanceUnit,
                            possessive(traveler1));
    } else {
        questionText = fmt("%s left %s %s %s %s before %s.  ", cap(travelerIntro1), origin, verbGerund,
                           direction, hours(time1 - time2), travelerIntro2);
        if (speed2 > speed1)
            questionText +=
                fmt("%s %s in the opposite direction going %g %s faster than %s for %s ", cap(traveler2),
                    verbPast, speed2 - speed1, speedUnit, traveler1, hours(time2));
        else
            questionText +=
                fmt("%s %s in the opposite direction going %g %s slower than %s for %s ", cap(traveler2),
                    verbPast, speed1 - speed2, speedUnit, traveler1, hours(time2));
        questionText += fmt("after which time %s were %g %s apart.  ", bothTravelers, d, distanceUnit);
        if (chance(33))
            questionText += fmt("Find %s speed.", possessive(traveler1));
        else if (chance(50))
            questionText += fmt("What was %s speed?", possessive(traveler1));
        else
            questionText += fmt("How fast did %s %s?", traveler1, bare);
    }
}

void MDistanceRateTimeGenerator::buildRoundTripProblem()
{
    if (chance(50))
        exchangeTravelers();
    const bool shortOpening = chance(50);
    const CString opening = shortOpening
                                ? fmt("%s %s to %s and back.  ", cap(travelerIntro1), verbPast, destination)
                                : fmt("%s made a trip to %s and back.  ", cap(travelerIntro1), destination);
    if (!findSpeed) {
        answerValue = time1;
        if (!giveDifference) {
            questionText = opening;
            questionText +=
                fmt("On the trip there %s %s %g %s and on the return trip %s went %g %s.  ", travelerPronoun1,
                    verbPast, speed1, speedUnit, travelerPronoun1, speed2, speedUnit);
            questionText += fmt("How long did the trip there take if the return trip took %s?", hours(time2));
            if (speed1 > speed2)
                wrongMax = time2;
            else if (speed2 > speed1)
                wrongMin = time2;
            return;
        }
        questionText = fmt("%s %s to %s and back.  ", cap(travelerIntro1), verbPast, destination);
        if (time1 > time2) {
            questionText +=
                fmt("It took %s longer to go there than it did to come back.  ", hours(time1 - time2));
            wrongMin = time1 - time2;
        } else {
            questionText +=
                fmt("It took %s less time to get there than it did to get back.  ", hours(time2 - time1));
        }
        questionText +=
            fmt("The average speed on the trip there was %g %s.  The average speed on the way back was "
                "%g %s.  ",
                speed1, speedUnit, speed2, speedUnit);
        questionText += "How many hours did the trip there take?";
        return;
    }
    answerValue = speed1;
    questionText = opening;
    questionText += fmt("The trip there took %s and the trip back took %s.  ", hours(time1), hours(time2));
    if (!giveDifference) {
        if (chance(50))
            questionText +=
                fmt("What was %s average speed on the trip there if %s averaged %g %s on the return trip?",
                    possessive(traveler1), travelerPronoun1, speed2, speedUnit);
        else
            questionText +=
                fmt("%s averaged %g %s on the return trip.  Find the average speed of the trip there.",
                    cap(travelerPronoun1), speed2, speedUnit);
        if (time2 > time1)
            wrongMin = speed2;
        else if (time1 > time2)
            wrongMax = speed2;
        return;
    }
    if (speed1 > speed2) {
        questionText += fmt("%s averaged %g %s faster on the trip there than on the return trip.  ",
                            cap(travelerPronoun1), speed1 - speed2, speedUnit);
        wrongMin = speed1 - speed2;
    } else {
        questionText += fmt("%s averaged %g %s faster on the return trip than on the outbound trip.  ",
                            cap(travelerPronoun1), speed2 - speed1, speedUnit);
    }
    questionText += chance(50)
                        ? fmt("Find %s average speed on the outbound trip.", possessive(traveler1))
                        : fmt("What was %s average speed on the outbound trip?", possessive(traveler1));
}

void MDistanceRateTimeGenerator::buildCatchUpProblem()
{
    const CString bare = verbInfinitive.mid(3);
    if (!findSpeed) {
        answerValue = time1;
        if (chance(50))
            questionText = fmt("%s left %s and %s toward %s at an average speed of %g %s.  ",
                               cap(travelerIntro1), origin, verbPast, destination, speed1, speedUnit);
        else
            questionText = fmt("%s left %s and %s %s at an average speed of %g %s.  ", cap(travelerIntro1),
                               origin, verbPast, direction, speed1, speedUnit);
        if (!giveDifference) {
            if (chance(50))
                questionText +=
                    fmt("%s left sometime later %s in the same direction at an average speed of %g %s.  ",
                        cap(travelerIntro2), verbGerund, speed2, speedUnit);
            else
                questionText +=
                    fmt("Sometime later %s left %s in the same direction but at an average speed of "
                        "%g %s.  ",
                        travelerIntro2, verbGerund, speed2, speedUnit);
            questionText += fmt("After %s for %s %s caught up with %s.  ", verbGerund, hours(time2),
                                traveler2, traveler1);
            wrongMin = time2;
        } else {
            questionText +=
                fmt("%s left %s later and %s in the same direction but with an average speed of %g %s.  ",
                    cap(travelerIntro2), hours(time1 - time2), verbPast, speed2, speedUnit);
            wrongMin = time1 - time2;
        }
        if (chance(50))
            questionText +=
                fmt("Find the number of hours %s %s before %s caught up.", traveler1, verbPast, traveler2);
        else
            questionText += fmt("How long did %s %s before %s caught up?", traveler1, bare, traveler2);
        return;
    }
    answerValue = speed1;
    if (chance(50))
        questionText =
            fmt("%s left %s and %s toward %s.  ", cap(travelerIntro1), origin, verbPast, destination);
    else
        questionText = fmt("%s left %s and %s %s.  ", cap(travelerIntro1), origin, verbPast, direction);
    const CString lead = hours(time1 - time2);
    if (!giveDifference) {
        if (chance(50))
            questionText += fmt("%s later %s left %s at %g %s in an effort to catch up to %s.  ", cap(lead),
                                travelerIntro2, verbGerund, speed2, speedUnit, traveler1);
        else
            questionText += fmt("%s left %s later %s at %g %s in an effort to catch up to %s.  ",
                                cap(travelerIntro2), lead, verbGerund, speed2, speedUnit, traveler1);
        questionText += fmt("After %s for %s %s finally caught up.  ", verbGerund, hours(time2), traveler2);
        wrongMax = speed2;
    } else {
        if (travelerPronoun1 == "he")
            travelerPronoun1 = "him";
        else if (travelerPronoun1 == "she")
            travelerPronoun1 = "her";
        if (chance(50))
            questionText +=
                fmt("%s later %s left %s %g %s faster in an effort to catch up to %s.  ", cap(lead),
                    travelerIntro2, verbGerund, speed2 - speed1, speedUnit, travelerPronoun1);
        else
            questionText +=
                fmt("%s left %s later %s %g %s faster in an effort to catch up to %s.  ", cap(travelerIntro2),
                    lead, verbGerund, speed2 - speed1, speedUnit, travelerPronoun1);
        questionText += fmt("After %s %s finally caught up.  ", hours(time2), traveler2);
    }
    questionText += chance(50) ? fmt("Find %s average speed.", possessive(traveler1))
                               : fmt("What was %s average speed?", possessive(traveler1));
}
