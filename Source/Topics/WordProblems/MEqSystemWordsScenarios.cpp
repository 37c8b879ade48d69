// The eight scenarios of the systems word problems: each sets the solution,
// the answer's units, labels and money flags, draws the system where there is
// one and writes the question sentences.

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <utility>

#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Toolkit/MAngleNotation.h"
#include "Common/Toolkit/MNumberWords.h"
#include "Common/Toolkit/MVocabulary.h"
#include "Topics/WordProblems/MEqSystemWords.h"

namespace {

using G = MEqSystemWordsGenerator;

// Draws of the solution before a travel question is given up; only a stop
// request or a very unlucky run reaches them.
constexpr int kSpeedDraws = 2000;
constexpr int kRoundTripDraws = 20000;

CString say(const char* format, ...) __attribute__((format(printf, 1, 2)));

CString say(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    CString text;
    text.formatV(format, args);
    va_end(args);
    return text;
}

// A pick of three: the first with chance(33), else the second with chance(50),
// else the third.
const char* pickOfThree(const char* a, const char* b, const char* c)
{
    if (chance(33))
        return a;
    return chance(50) ? b : c;
}

struct Item
{
    CString plural;
    CString singular;
};

struct Fundraiser
{
    const char* general;
    Item a;
    Item b;
};

Item pickItem(const char* const (&plurals)[3], const char* const (&singulars)[3])
{
    const int i = chance(33) ? 0 : (chance(50) ? 1 : 2);
    return {plurals[i], singulars[i]};
}

Item pickOfTwo(const char* pluralA, const char* singularA, const char* pluralB, const char* singularB)
{
    if (chance(50))
        return {pluralA, singularA};
    return {pluralB, singularB};
}

Fundraiser fundraiserItems()
{
    switch (randomInt(1, 6)) {
    case 1: {
        Item a = pickItem({"cherry pies", "blueberry pies", "apple pies"},
                          {"cherry pie", "blueberry pie", "apple pie"});
        Item b = pickItem({"blackberry pies", "lemon meringue pies", "pumpkin pies"},
                          {"blackberry pie", "lemon meringue pie", "pumpkin pie"});
        return {"pies", a, b};
    }
    case 2: {
        const char* const fruit[3] = {"grapefruit", "oranges", "tangerines"};
        const char* f = fruit[chance(33) ? 0 : (chance(50) ? 1 : 2)];
        return {"fruit",
                {say("small boxes of %s", f), say("small box of %s", f)},
                {say("large boxes of %s", f), say("large box of %s", f)}};
    }
    case 3:
        return {"wrapping paper",
                {"rolls of plain wrapping paper", "roll of plain wrapping paper"},
                pickOfTwo("rolls of holiday wrapping paper", "roll of holiday wrapping paper",
                          "rolls of shiny wrapping paper", "roll of shiny wrapping paper")};
    case 4: {
        Item a = pickItem({"packages of chocolate chip cookie dough", "packages of sugar cookie dough",
                           "packages of white chocolate chip cookie dough"},
                          {"package of chocolate chip cookie dough", "package of sugar cookie dough",
                           "package of white chocolate chip cookie dough"});
        Item b = pickItem({"packages of double chocolate cookie dough",
                           "packages of gingerbread cookie dough", "packages of oatmeal cookie dough"},
                          {"package of double chocolate cookie dough", "package of gingerbread cookie dough",
                           "package of oatmeal cookie dough"});
        return {"cookie dough", a, b};
    }
    case 5: {
        Item a = pickItem({"New York style cheesecakes", "French silk cheesecakes", "pecan cheesecakes"},
                          {"New York style cheesecake", "French silk cheesecake", "pecan cheesecake"});
        Item b = pickItem({"strawberry cheesecakes", "chocolate marble cheesecakes", "apple cheesecakes"},
                          {"strawberry cheesecake", "chocolate marble cheesecake", "apple cheesecake"});
        return {"cheesecakes", a, b};
    }
    default: {
        Item a = pickOfTwo("packages of tulip bulbs", "package of tulip bulbs", "bags of windflower bulbs",
                           "bag of windflower bulbs");
        Item b = pickOfTwo("bags of daffodil bulbs", "bag of daffodil bulbs", "packages of crocus bulbs",
                           "package of crocus bulbs");
        return {"flower bulbs", a, b};
    }
    }
}

struct Planting
{
    CString general;
    Item item;
};

Planting plantingA()
{
    if (chance(25)) {
        const char* sod = randomUnitSystem() == 1 ? "m\xc2\xb2 of grass sod" : "ft\xc2\xb2 of grass sod";
        return {"grass sod", {sod, sod}};
    }
    if (chance(33))
        return {"rose bushes", {"rose bushes", "rose bush"}};
    if (chance(50))
        return {"hostas", {"hostas", "hosta"}};
    return {"daylilies", {"daylilies", "daylily"}};
}

Planting plantingB()
{
    if (chance(25))
        return {"ornamental grass", {"bunches of ornamental grass", "bunch of ornamental grass"}};
    if (chance(33))
        return {"shrubs", {"shrubs", "shrub"}};
    if (chance(50))
        return {"geraniums", {"geraniums", "geranium"}};
    return {"ivy", {"pots of ivy", "pot of ivy"}};
}

CString countText(double count, const char* singular, const char* plural)
{
    return nearlyEqual(count, 1.0, 4) ? say("1 %s", singular) : say("%g %s", count, plural);
}

bool isWholeNumber(double v)
{
    return isNearlyInteger(v, 400);
}

} // namespace

void MEqSystemWordsGenerator::buildSumDifferenceProblem()
{
    for (int tries = 0; tries < kSpeedDraws; ++tries) {
        x = randomValue(0);
        y = randomValue(0);
        if (!nearlyEqual(x, y, 4))
            break;
    }
    if (x > y)
        std::swap(x, y);
    const bool onlyX = option(optOnlyX) != 0;
    CString ending;
    if (onlyX)
        ending = chance(50) ? "What is the smaller number?" : "Find the smaller number.";
    else
        ending = chance(50) ? "What are the numbers?" : "Find the numbers.";
    const double sum = x + y;
    const double difference = std::fabs(x - y);
    if (chance(33)) {
        questionText = say("The sum of two numbers is %g.  Their difference is %g.  %s", sum, difference,
                           ending.constData());
    } else if (chance(50)) {
        questionText = say("The difference of two numbers is %g.  Their sum is %g.  %s", difference, sum,
                           ending.constData());
    } else if (onlyX) {
        questionText = say("Find the value of the smaller number if the sum of two numbers is %g and the "
                           "difference is %g.",
                           sum, difference);
    } else {
        questionText = say("Find the value of two numbers if their sum is %g and their difference is %g.",
                           sum, difference);
    }
}

bool MEqSystemWordsGenerator::buildCurrentProblem()
{
    const CString unit = randomUnitSystem() == 1 ? "km/h" : "mph";
    unit1 = unit;
    unit2 = unit;
    const bool onlyX = option(optOnlyX) != 0;
    const bool boat = chance(50);
    bool found = false;
    for (int tries = 0; tries < kSpeedDraws && !found && !stopRequested(); ++tries) {
        x = boat ? randomValue(std::min(sizeBound(), 40)) : stepValue(80, 400);
        y = boat ? stepValue(4, 20) : stepValue(8, 40);
        found = x > y;
    }
    if (!found)
        return false;
    const double with = x + y;
    const double against = x - y;
    const char* u = unit.constData();
    if (boat) {
        label1 = "Boat:";
        label2 = "Current:";
        questionText =
            say(pickOfThree("Traveling downstream a certain boat went %g %s.  Traveling upstream it "
                            "only went %g %s.  ",
                            "Going down the river a boat went %g %s.  Going up the river it only went "
                            "%g %s.  ",
                            "Traveling with the current a certain boat went %g %s.  Against the same "
                            "current it only went %g %s.  "),
                with, u, against, u);
        if (onlyX)
            questionText += pickOfThree("Find the speed of the boat in still water.",
                                        "How fast would the boat go if there were no current?",
                                        "Find the speed of the boat if there were no current.");
        else
            questionText +=
                pickOfThree("Find the speed of the boat in still water and the speed of the current.",
                            "What is the speed of the current?  How fast would the boat go if there "
                            "were no current?",
                            "Find the current and the speed of the boat if there were no current.");
        return true;
    }
    label1 = "Plane:";
    label2 = "Wind:";
    if (chance(50)) {
        questionText =
            say("Flying with the wind a plane went %g %s.  Flying into the same wind the plane only "
                "went %g %s.  ",
                with, u, against, u);
    } else {
        const CString city = randomCity();
        questionText =
            say("Flying to %s with a tailwind a plane averaged %g %s.  On the return trip the plane "
                "only averaged %g %s while flying back into the same wind.  ",
                city.constData(), with, u, against, u);
    }
    if (onlyX)
        questionText += chance(50) ? "How fast would the plane fly if there were no wind?"
                                   : "Find the speed of the plane if there were no wind.";
    else
        questionText +=
            pickOfThree("Find the speed of the plane in still air and the speed of the wind.",
                        "What is the speed of the wind?  How fast would the plane go if there were "
                        "no wind?",
                        "Find the speed of the wind and the speed of the plane in still air.");
    return true;
}

void MEqSystemWordsGenerator::buildFundraiserProblem(qint32 signature[6])
{
    const Fundraiser items = fundraiserItems();
    x = stepValue(4, 20);
    y = stepValue(4, 20);
    if (x > y)
        std::swap(x, y);
    firstIsMoney = true;
    secondIsMoney = true;
    label1 = items.a.singular + ":";
    label2 = items.b.singular + ":";
    drawCoefficients(1, sizeBound(), 1, sizeBound(), 1);
    systemSignature(signature);
    questionText = say("%s and %s are selling %s for a school fundraiser.  ", personName.constData(),
                       personName2.constData(), items.general);
    questionText +=
        say("Customers can buy %s and %s.  ", items.a.plural.constData(), items.b.plural.constData());
    questionText += say("%s sold %s and %s for a total of %s.  ", personName.constData(),
                        quantityOf(coefX1, items.a.singular, items.a.plural).constData(),
                        quantityOf(coefY1, items.b.singular, items.b.plural).constData(),
                        moneyText(constant1).constData());
    questionText += say("%s sold %s and %s for a total of %s.  ", personName2.constData(),
                        quantityOf(coefX2, items.a.singular, items.a.plural).constData(),
                        quantityOf(coefY2, items.b.singular, items.b.plural).constData(),
                        moneyText(constant2).constData());
    if (option(optOnlyX) != 0)
        questionText += say(chance(50) ? "Find the cost of one %s." : "How much does one %s cost?",
                            items.a.singular.constData());
    else
        questionText += say(chance(50) ? "Find the cost each of one %s and one %s."
                                       : "What is the cost each of one %s and one %s?",
                            items.a.singular.constData(), items.b.singular.constData());
}

void MEqSystemWordsGenerator::buildLandscapingProblem(qint32 signature[6])
{
    const Planting a = plantingA();
    const Planting b = plantingB();
    x = stepValue(2.4, 12);
    y = stepValue(2.4, 12);
    firstIsMoney = true;
    secondIsMoney = true;
    label1 = a.item.singular + ":";
    label2 = b.item.singular + ":";
    drawCoefficients(1, sizeBound(), 1, sizeBound(), 1);
    systemSignature(signature);
    questionText =
        say("%s and %s each improved their yards by planting %s and %s.  They bought their supplies "
            "from the same store.  ",
            personName.constData(), personName2.constData(), a.general.constData(), b.general.constData());
    questionText +=
        say("%s spent %s on %s and %s.  ", personName.constData(), moneyText(constant1).constData(),
            quantityOf(coefX1, a.item.singular, a.item.plural).constData(),
            quantityOf(coefY1, b.item.singular, b.item.plural).constData());
    questionText +=
        say("%s spent %s on %s and %s.  ", personName2.constData(), moneyText(constant2).constData(),
            quantityOf(coefX2, a.item.singular, a.item.plural).constData(),
            quantityOf(coefY2, b.item.singular, b.item.plural).constData());
    if (option(optOnlyX) != 0)
        questionText += say(chance(50) ? "Find the cost of one %s." : "What is the cost of one %s?",
                            a.item.singular.constData());
    else
        questionText += say(chance(50) ? "Find the cost of one %s and the cost of one %s."
                                       : "What is the cost of one %s and the cost of one %s?",
                            a.item.singular.constData(), b.item.singular.constData());
}

void MEqSystemWordsGenerator::buildTicketProblem(qint32 signature[6])
{
    static const char* const kEvents[6] = {
        "a spring musical", "the annual talent show",       "a choral performance",
        "a play",           "the annual dance competition", "a fall musical"};
    const char* event = kEvents[randomInt(1, 6) - 1];
    const bool adult = chance(50);
    const CString pluralA = adult ? "adult tickets" : "senior citizen tickets";
    const CString singularA = adult ? "adult ticket" : "senior citizen ticket";
    const char* articleA = adult ? "an adult ticket" : "a senior citizen ticket";
    const bool student = chance(50);
    const CString pluralB = student ? "student tickets" : "child tickets";
    const CString singularB = student ? "student ticket" : "child ticket";
    const char* articleB = student ? "a student ticket" : "a child ticket";
    x = stepValue(3, 15);
    y = stepValue(3, 15);
    firstIsMoney = true;
    secondIsMoney = true;
    label1 = singularA + ":";
    label2 = singularB + ":";
    drawCoefficients(1, sizeBound(), 1, sizeBound(), 1);
    systemSignature(signature);
    if (chance(50))
        questionText =
            say("%s school is selling tickets to %s.  ", possessive(personName).constData(), event);
    else
        questionText =
            say("The school that %s goes to is selling tickets to %s.  ", personName.constData(), event);
    questionText += say("On the first day of ticket sales the school sold %s and %s for a total of %s.  ",
                        quantityOf(coefX1, singularA, pluralA).constData(),
                        quantityOf(coefY1, singularB, pluralB).constData(), moneyText(constant1).constData());
    questionText += say("The school took in %s on the second day by selling %s and %s.  ",
                        moneyText(constant2).constData(), quantityOf(coefX2, singularA, pluralA).constData(),
                        quantityOf(coefY2, singularB, pluralB).constData());
    if (option(optOnlyX) != 0)
        questionText += say(chance(50) ? "Find the price of %s." : "What is the price of %s?", articleA);
    else if (chance(50))
        questionText += say("Find the price of %s and the price of %s.", articleA, articleB);
    else
        questionText +=
            say("What is the price each of one %s and one %s?", singularA.constData(), singularB.constData());
}

void MEqSystemWordsGenerator::buildVanBusProblem(qint32 signature[6])
{
    static const char* const kPlaces[7] = {
        "the county fair", "the state fair", "the local amusement park", "the indoor climbing gym",
        "the water park",  "New York City",  "Yellowstone National Park"};
    const CString place = kPlaces[randomInt(1, 7) - 1];
    x = randomInt(6, 18);
    y = randomInt(20, 60);
    label1 = "Van:";
    label2 = "Bus:";
    drawCoefficients(1, sizeBound(), 1, sizeBound(), 1);
    systemSignature(signature);
    if (chance(50))
        questionText =
            say("The senior classes at High School A and High School B planned separate trips to %s.  ",
                place.constData());
    else
        questionText =
            say("%s is a popular field trip destination.  This year the senior class at High School A "
                "and the senior class at High School B both planned trips there.  ",
                capitalizeFirst(place).constData());
    questionText += say("The senior class at High School A rented and filled %s and %s with %g students.  ",
                        countText(coefX1, "van", "vans").constData(),
                        countText(coefY1, "bus", "buses").constData(), constant1);
    questionText += say("High School B rented and filled %s and %s with %g students.  ",
                        countText(coefX2, "van", "vans").constData(),
                        countText(coefY2, "bus", "buses").constData(), constant2);
    questionText += chance(50) ? "Each van and each bus carried the same number of students.  "
                               : "Every van had the same number of students in it as did the buses.  ";
    if (option(optOnlyX) != 0)
        questionText +=
            chance(50) ? "How many students rode in each van?" : "Find the number of students in each van.";
    else
        questionText += chance(50) ? "Find the number of students in each van and in each bus."
                                   : "How many students can a van carry?  How many students can a bus carry?";
}

bool MEqSystemWordsGenerator::buildRoundTripProblem(qint32 signature[6])
{
    if (step < 0.1)
        step = 0.1;
    const bool boat = chance(50);
    double t1 = 0.0;
    double t2 = 0.0;
    bool found = false;
    for (int tries = 0; tries < kRoundTripDraws && !found; ++tries) {
        if (tries % 256 == 0 && stopRequested())
            return false;
        x = boat ? stepValue(11, 30) : stepValue(60, 180);
        y = boat ? stepValue(2, 10) : stepValue(10, 30);
        t1 = boat ? randomValue(sizeBound()) : randomValue(std::min(sizeBound(), 20));
        t2 = (x + y) * t1 / (x - y);
        if (!nearlyEqual(t2, roundToMultiple(t2, step), 4) || t1 <= 0)
            continue;
        if (!boat && (t1 > 30 || t2 > 30))
            continue;
        const bool anyWhole = isWholeNumber(t1 / (step * t2)) || isWholeNumber(t2 / (t1 * step));
        found = complexity == addOrSubtract || (complexity == multiplyOne) == anyWhole;
    }
    if (!found)
        return false;
    const char* vehicle = boat ? "boat" : "plane";
    const char* medium = boat ? "water" : "air";
    const char* second = boat ? "current" : "wind";
    const CString where = boat ? CString("downstream") : CString("to ") + randomCity();
    label1 = CString(vehicle) + ":";
    label2 = CString(second) + ":";
    const bool metric = randomUnitSystem() == 1;
    unit1 = metric ? "km/h" : "mph";
    unit2 = unit1;
    const double distance = (x + y) * t1;
    signature[0] = roundToInt(distance * 1000);
    questionText = say("A %s traveled %g %s each way %s and back.  ", vehicle, distance,
                       metric ? "kilometers" : "miles", where.constData());
    if (boat)
        questionText += nearlyEqual(t1, 1.0, 4) ? CString("The trip downstream took 1 hour.  ")
                                                : say("The trip downstream took %g hours.  ", t1);
    else
        questionText += nearlyEqual(t1, 1.0, 4)
                            ? CString("The trip there was in the same direction as the wind.  It only took 1 "
                                      "hour.  ")
                            : say("The trip there was with the wind.  It took %g hours.  The trip back was "
                                  "into the wind.  ",
                                  t1);
    questionText += nearlyEqual(t2, 1.0, 4) ? CString("The trip back took 1 hour.  ")
                                            : say("The trip back took %g hours.  ", t2);
    if (option(optOnlyX) != 0)
        questionText += say(chance(50) ? "Find the speed of the %s in still %s."
                                       : "What is the speed of the %s in still %s?",
                            vehicle, medium);
    else
        questionText +=
            say(chance(50) ? "Find the speed of the %s in still %s and the speed of the %s."
                           : "What is the speed of the %s in still %s?  What is the speed of the %s?",
                vehicle, medium, second);
    return true;
}

void MEqSystemWordsGenerator::buildDigitProblem()
{
    const int tens = randomInt(1, 9);
    int units = randomInt(0, 9);
    while (units == tens)
        units = randomInt(0, 9);
    x = 10 * tens + units;
    y = 0;
    step = 1;
    const int sum = tens + units;
    const int reversed = 10 * units + tens;
    const int change = std::abs(static_cast<int>(x) - reversed);
    const bool decrease = reversed < x;
    if (chance(50)) {
        questionText = say("The sum of the digits of a certain two-digit number is %i.  ", sum);
        if (decrease)
            questionText += say(chance(50) ? "When you reverse its digits you decrease the number by %i.  "
                                           : "Reversing its digits decreases the number by %i.  ",
                                change);
        else
            questionText += say(chance(50) ? "When you reverse its digits you increase the number by %i.  "
                                           : "Reversing its digits increases the number by %i.  ",
                                change);
        questionText += chance(50) ? "What is the number?" : "Find the number.";
        return;
    }
    questionText =
        say(decrease ? "When you reverse the digits in a certain two-digit number you decrease its "
                       "value by %i.  "
                     : "When you reverse the digits in a certain two-digit number you increase its "
                       "value by %i.  ",
            change);
    questionText += say(chance(50) ? "What is the number if the sum of its digits is %i?"
                                   : "Find the number if the sum of its digits is %i.",
                        sum);
}
