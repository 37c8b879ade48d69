// The many-stage experiments of the sample-space word problems, counted by
// the Fundamental Counting Principle. The texts are kept as written, the
// missing full stop of the sandwich toppings included.

#include "Common/ObjectModel/MRandom.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Toolkit/MNumberWords.h"
#include "Topics/ProbabilityAndStatistics/MProbabilitySampleSpaceWordProblems.h"

namespace {

CString word(int n)
{
    return numberText(n, 100);
}

CString capitalWord(int n)
{
    return capitalizeFirst(word(n));
}

int power(int base, int exponent)
{
    int result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

} // namespace

// The many-stage rows: the numbers are drawn in the order the row gives, then
// the text takes them (counts in words, bounds in digits).
void MProbabilitySampleSpaceWordProblemsGenerator::drawManyStages(MSampleSpaceScenario& s)
{
    s.scenario = randomInt(1, 24);
    int n = 0;
    int m = 0;
    switch (s.scenario) {
    case 1:
        n = randomInt(7, 12);
        s.text.format("You flip a coin %s times.", word(n).constData());
        s.outcomeCount = power(2, n);
        break;
    case 2:
        n = randomInt(7, 12);
        s.text.format("A spinner can land on either red or blue.  You spin %s times.", word(n).constData());
        s.outcomeCount = power(2, n);
        break;
    case 3:
        n = randomInt(4, 7);
        s.text.format("A spinner can land on either red, blue, or green.  You spin %s times.",
                      word(n).constData());
        s.outcomeCount = power(3, n);
        break;
    case 4:
        n = randomInt(4, 8);
        s.text.format(
            "A spinner can land on either red or blue.  You spin %s times and then roll a six-sided die.",
            word(n).constData());
        s.outcomeCount = 6 * power(2, n);
        break;
    case 5:
        n = randomInt(4, 8);
        s.text.format("You flip a coin %s times and then roll a six-sided die.", word(n).constData());
        s.outcomeCount = 6 * power(2, n);
        break;
    case 6:
        n = randomInt(5, 10);
        s.text.format(
            "A pizza stand offers both hand-tossed and pan pizza.  Customers can add any combination "
            "of the %s available toppings.",
            word(n).constData());
        s.outcomeCount = 2 * power(2, n);
        break;
    case 7:
        n = randomInt(4, 8);
        s.text.format(
            "A sandwich shop has three types of sandwiches: ham, turkey, and chicken.  Each sandwich "
            "can be ordered with white bread or multi-grain bread.  Customers can add any combination "
            "of the %s available toppings",
            word(n).constData());
        s.outcomeCount = 6 * power(2, n);
        break;
    case 8:
        n = randomInt(5, 8);
        m = randomInt(4, 6);
        s.text.format(
            "A new car is available in a sedan model and a hatchback model.  It is available in %s "
            "different colors.  Customers can choose to add any combination of %s optional features.",
            word(n).constData(), word(m).constData());
        s.outcomeCount = 2 * n * power(2, m);
        break;
    case 9:
        n = randomInt(5, 10);
        s.text.format(
            "A basketball player attempts %s free throws.  Each attempt results in a score or a miss.",
            word(n).constData());
        s.outcomeCount = power(2, n);
        break;
    case 10:
        n = randomInt(4, 6);
        s.text.format("A softball player bats %s times in a game.  Each at-bat results in an out, getting on "
                      "base, or hitting a home run.",
                      word(n).constData());
        s.outcomeCount = power(3, n);
        break;
    case 11:
        n = randomInt(4, 6);
        s.text.format("A football player attempts %s passes in overtime.  Each pass attempt results in a "
                      "completion, an incompletion, or a turnover.",
                      word(n).constData());
        s.outcomeCount = power(3, n);
        break;
    case 12:
        n = randomInt(5, 10);
        s.text.format(
            "A soccer player takes %s penalty kicks in a game.  Each attempt results in a goal or a miss.",
            word(n).constData());
        s.outcomeCount = power(2, n);
        break;
    case 13:
        n = randomInt(5, 10);
        s.text.format("%s rooms in a house need to be painted.  Each room can be painted white or yellow.",
                      capitalWord(n).constData());
        s.outcomeCount = power(2, n);
        break;
    case 14:
        n = randomInt(4, 6);
        s.text.format(
            "%s rooms in a house need to be painted.  Each room can be painted white, yellow, or pink.",
            capitalWord(n).constData());
        s.outcomeCount = power(3, n);
        break;
    case 15:
        n = randomInt(5, 10);
        m = randomInt(5, 10);
        s.text.format(
            "A jewelry store sells gold and platinum rings.  Each ring is available in %s styles and "
            "is fitted with one of %s gemstones.",
            word(n).constData(), word(m).constData());
        s.outcomeCount = 2 * n * m;
        break;
    case 16:
        n = randomInt(4, 6);
        s.text.format("A padlock's combination is %s digits long.", word(n).constData());
        s.outcomeCount = power(10, n);
        break;
    case 17:
        n = randomInt(5, 10);
        s.text.format(
            "The chess club must decide when and where to meet for a practice.  The possible days are "
            "Tuesday, Wednesday, or Thursday.  The possible times are 3, 4, or 5 p.m.  There are %s "
            "classrooms available.",
            word(n).constData());
        s.outcomeCount = 9 * n;
        break;
    case 18:
        n = randomInt(5, 10);
        s.text.format(
            "The chess club must decide when and where to meet for a practice.  The possible days are "
            "Monday, Tuesday, Wednesday, or Thursday.  The possible times are 3, 4, or 5 p.m.  There "
            "are %s classrooms available.",
            word(n).constData());
        s.outcomeCount = 12 * n;
        break;
    case 19:
        n = randomInt(5, 10);
        s.text.format("A math quiz has %s true/false questions.", word(n).constData());
        s.outcomeCount = power(2, n);
        break;
    case 20:
        n = randomInt(4, 7);
        s.text.format(
            "A math quiz has %s multiple choice questions.  Each question has four options: A, B, C, "
            "and D.",
            word(n).constData());
        s.outcomeCount = power(4, n);
        break;
    case 21:
        n = randomInt(4, 6);
        m = 2 * randomInt(4, 6);
        s.text.format(
            "When a button is pressed, a computer program outputs a random even number greater than 0 "
            "and less than %i.  You press the button %s times.",
            m, word(n).constData());
        s.outcomeCount = power(m / 2 - 1, n);
        break;
    case 22:
        n = randomInt(4, 6);
        m = 2 * randomInt(4, 6) + 1;
        s.text.format(
            "When a button is pressed, a computer program outputs a random odd number greater than 1 "
            "and less than %i.  You press the button %s times.",
            m, word(n).constData());
        s.outcomeCount = power((m - 1) / 2 - 1, n);
        break;
    case 23:
        n = randomInt(4, 5);
        s.text.format(
            "A bag contains tickets numbered 0 to 9.  One at a time, you pick %s tickets without "
            "returning the tickets to the bag.  To create a password, you write down each number in "
            "the order picked.",
            word(n).constData());
        s.outcomeCount = 1;
        for (int factor = 10; factor >= 11 - n; --factor)
            s.outcomeCount *= factor;
        break;
    default:
        n = randomInt(5, 7);
        s.text.format(
            "%s books need to be placed on a shelf.  You randomly arrange the books on the shelf from "
            "left to right.",
            capitalWord(n).constData());
        s.outcomeCount = 1;
        for (int factor = 2; factor <= n; ++factor)
            s.outcomeCount *= factor;
        break;
    }
    s.firstParameter = n;
    s.secondParameter = m;
}
