#include <QtGlobal>

#include "Common/ObjectModel/MRandom.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Toolkit/MNumberWords.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MVocabulary.h"
#include "Topics/ProbabilityAndStatistics/MCombinatoricsWordProblems.h"

// The scenario templates. Counts written with "%li" take long values; counts
// in words are spelled out with certainty (one random draw per call), drawn
// into locals in the order the sentence uses them.

namespace {

struct MSport
{
    const char* name;
    int lo;
    int hi;
};

const MSport kSports[6] = {{"dodgeball", 8, 12}, {"soccer", 14, 18},       {"basketball", 6, 15},
                           {"lacrosse", 12, 18}, {"field hockey", 12, 16}, {"softball", 10, 18}};

CString words(int x)
{
    return longNumberText(x, 100);
}

// r of 2, 3 or 4 by chance(33), then chance(50); the index 0, 1 or 2.
int twoThreeOrFour(int& r)
{
    if (chance(33)) {
        r = 2;
        return 0;
    }
    r = chance(50) ? 3 : 4;
    return r - 2;
}

const MSport& randomSport(int& n)
{
    const MSport& sport = kSports[randomInt(1, 6) - 1];
    n = randomInt(sport.lo, sport.hi);
    return sport;
}

// The two people of each pair at a meeting (r = 2), the n at the meeting and
// who they are.
CString drawMeeting(int& r, int& n)
{
    r = 2;
    n = 10 * randomInt(1, 30);
    return randomOneOfFour("politicians", "people", "athletes", "students");
}

void twoNames(CString& a, CString& b)
{
    a = randomPersonNameOtherThan(CString());
    b = randomPersonNameOtherThan(a);
}

// r of 2, 3 or 4 and the size n of a student body that many are elected
// from; the index of r.
int drawStudentBody(int& r, int& n)
{
    const int k = twoThreeOrFour(r);
    n = 5 * randomInt(2, k == 0 ? 60 : (k == 1 ? 44 : 12));
    return k;
}

// Two travellers, r of 2, 3 or 4 trips and the n countries they choose from;
// the index of r.
int drawTrips(CString& a, CString& b, int& r, int& n)
{
    twoNames(a, b);
    const int k = twoThreeOrFour(r);
    n = randomInt(k == 2 ? 5 : 4, 15);
    return k;
}

CString capitalPronoun(CString& name)
{
    CString pronoun;
    CString possessive;
    randomPersonName(name, pronoun, possessive);
    return capitalizeFirst(pronoun);
}

} // namespace

void MCombinatoricsWordProblemsGenerator::buildPermutationScenario()
{
    static const char* const kStudents[3] = {
        "The student body of %li students wants to elect a president and vice president.",
        "The student body of %li students wants to elect a president, vice president, and secretary.",
        "The student body of %li students wants to elect a president, vice president, secretary, and "
        "treasurer."};
    static const char* const kTrips[3] = {
        "%s and %s are planning trips to two countries this year.  There are %li countries they would like "
        "to "
        "visit.  One trip will be one week long and the other two weeks.",
        "%s and %s are planning trips to three countries this year.  There are %li countries they would like "
        "to "
        "visit.  One trip will be one week long, another two days, and the other two weeks.",
        "%s and %s are planning trips to four countries this year.  There are %li countries they would like "
        "to "
        "visit.  One trip will be one week long, another two days, another two weeks, and the other a "
        "month."};
    static const char* const kJobs[3] = {
        "There are %li applicants for two jobs: computer programmer and software tester.",
        "There are %li applicants for three jobs: computer programmer, software tester, and manager.",
        "There are %li applicants for four jobs: Computer Programmer, Software Tester, Manager, and Systems "
        "Engineer."};
    scenario = randomInt(1, 9);
    switch (scenario) {
    case 1:
        r = 3;
        n = 5 * randomInt(4, 10);
        scenarioText.format(
            "A group of %li people are going to run a race.  The top three runners earn gold, "
            "silver, and bronze medals.",
            long(n));
        break;
    case 2: {
        const int k = drawStudentBody(r, n);
        scenarioText.format(kStudents[k], long(n));
        break;
    }
    case 3: {
        CString a;
        CString b;
        const int k = drawTrips(a, b, r, n);
        scenarioText.format(kTrips[k], a.constData(), b.constData(), long(n));
        break;
    }
    case 4: {
        n = r = randomInt(4, 7);
        CString name;
        const CString pronoun = capitalPronoun(name);
        const CString subjects = words(n);
        scenarioText.format("%s has homework in %s subjects.  %s is deciding what order to complete them in.",
                            name.constData(), subjects.constData(), pronoun.constData());
        break;
    }
    case 5: {
        const CString group = drawMeeting(r, n);
        scenarioText.format(
            "There are %li %s at a meeting.  They each give a Valentine's Day card to everyone "
            "else.  How many cards were given?",
            long(n), group.constData());
        break;
    }
    case 6:
        n = 5 * randomInt(2, 10);
        scenarioText.format(kJobs[twoThreeOrFour(r)], long(n));
        break;
    case 7: {
        r = 2;
        const MSport& sport = randomSport(n);
        scenarioText.format("A team of %li %s players needs to choose a captain and co-captain.", long(n),
                            sport.name);
        break;
    }
    case 8: {
        n = r = randomInt(3, 5);
        const CString digits = randomOneOfFour("38175", "10962", "12345", "62413").left(r);
        const CString length = words(r);
        scenarioText.format(
            "You are setting the combination on a %s-digit lock.  You want to use the numbers %s "
            "but don't care what order they are in.",
            length.constData(), digits.constData());
        break;
    }
    default: {
        r = randomInt(7, 10);
        n = randomInt(r + 1, 12);
        const CString players = words(r);
        scenarioText.format("The batting order for %s players on a %li person team.", players.constData(),
                            long(n));
        break;
    }
    }
}

void MCombinatoricsWordProblemsGenerator::buildCombinationScenario()
{
    static const char* const kStudents[3] = {
        "The student body of %li students wants to elect two representatives.",
        "The student body of %li students wants to elect three representatives.",
        "The student body of %li students wants to elect four representatives."};
    scenario = randomInt(1, 10);
    switch (scenario) {
    case 1:
        r = randomInt(5, 12);
        n = 5 * randomInt(4, 10);
        scenarioText.format(
            "A group of %li people are going to run a race.  The top %li finishers advance to the finals.",
            long(n), long(r));
        break;
    case 2: {
        const int k = drawStudentBody(r, n);
        scenarioText.format(kStudents[k], long(n));
        break;
    }
    case 3: {
        CString a;
        CString b;
        drawTrips(a, b, r, n);
        const CString visited = words(n - r);
        scenarioText.format(
            "%s and %s are planning trips to %s countries this year.  There are %li countries "
            "they would like to visit.  They are deciding which countries to skip.",
            a.constData(), b.constData(), visited.constData(), long(n));
        break;
    }
    case 4:
        r = randomInt(3, 5);
        n = randomInt(8, 20);
        scenarioText.format("%li out of %li students will ride in a car instead of a van", long(r), long(n));
        break;
    case 5: {
        r = randomInt(6, 8);
        n = r * randomInt(2, 32 / r);
        const CString groups = words(r);
        scenarioText.format(
            "A group of %li people need to take an elevator to the top floor.  They will go in "
            "groups of %s.  They are deciding who will take the elevator on its second trip.",
            long(n), groups.constData());
        break;
    }
    case 6: {
        n = randomInt(4, 7);
        r = n - randomInt(2, 3);
        CString name;
        const CString pronoun = capitalPronoun(name);
        const CString subjects = words(n);
        const CString done = words(r);
        scenarioText.format("%s has homework assignments in %s subjects.  %s only has time to do %s of them.",
                            name.constData(), subjects.constData(), pronoun.constData(), done.constData());
        break;
    }
    case 7: {
        const CString group = drawMeeting(r, n);
        scenarioText.format(
            "There are %li %s at a meeting.  They each shake hands with everyone else.  How many "
            "handshakes were there?",
            long(n), group.constData());
        break;
    }
    case 8: {
        r = randomInt(2, 4);
        n = 5 * randomInt(2, 10);
        const CString job =
            randomOneOfFour("Computer Programmer", "Software Tester", "Manager", "Systems Engineer");
        const CString positions = words(r);
        scenarioText.format("There are %li applicants for %s %s positions.", long(n), positions.constData(),
                            job.constData());
        break;
    }
    case 9: {
        r = randomInt(2, 3);
        const MSport& sport = randomSport(n);
        const CString players = words(r);
        scenarioText.format("A team of %li %s players needs to choose %s players to refill the water cooler.",
                            long(n), sport.name, players.constData());
        break;
    }
    default: {
        r = randomInt(7, 10);
        n = randomInt(r + 1, 12);
        const CString players = words(r);
        scenarioText.format("Selecting which %s players will be in the batting order on a %li person team.",
                            players.constData(), long(n));
        break;
    }
    }
}
