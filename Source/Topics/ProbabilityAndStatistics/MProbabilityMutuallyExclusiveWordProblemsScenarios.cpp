// The scenario table of the mutually exclusive word problems. The texts are
// kept as written, including the single blank before the last sentence of the
// overlapping coin scenario and the missing full stop of the exclusive die.

#include <algorithm>

#include "Common/ObjectModel/MRandom.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Toolkit/MNumberWords.h"
#include "Topics/ProbabilityAndStatistics/MProbabilityMutuallyExclusiveWordProblems.h"

namespace {

using Scenario = MMutuallyExclusiveScenario;

CString word(int n)
{
    return numberText(n, 100);
}

CString capitalWord(int n)
{
    return capitalizeFirst(word(n));
}

MExpression ratio(int a, int b)
{
    return MExpression(a) / MExpression(b);
}

// Two different numbers of 1..n, the smaller first.
void twoDistinct(int n, int& x, int& y)
{
    x = randomInt(1, n);
    do {
        y = randomInt(1, n);
    } while (y == x);
    if (x > y)
        std::swap(x, y);
}

// The exclusive scenarios of codes 2 to 4: two regions, balls or pages of n.
void numberedOutcomes(Scenario& s, int lo, int hi)
{
    const int n = randomInt(lo, hi);
    int x = 0;
    int y = 0;
    twoDistinct(n, x, y);
    if (s.code == 2)
        s.text.format("A spinner has an equal chance of landing on each of its %s numbered regions.  After "
                      "spinning, it lands in region %s or %s.",
                      word(n).constData(), word(x).constData(), word(y).constData());
    else if (s.code == 3)
        s.text.format("A jar contains %s balls, numbered from one to %s.  You randomly pick a ball.  It is "
                      "numbered %s or %s.",
                      word(n).constData(), word(n).constData(), word(x).constData(), word(y).constData());
    else
        s.text.format(
            "A magazine contains %s pages.  You open to a random page.  The page number is %s or %s.",
            word(n).constData(), word(x).constData(), word(y).constData());
    s.probability = ratio(2, n);
    s.counts = {n, x, y, 0};
}

// Codes 5 to 11: three categories, the first two asked. Where the template
// names the total first, it takes four numbers.
void threeCategories(Scenario& s)
{
    static const char* const kTemplates[] = {
        "A bag contains %s red marbles, %s blue marbles, and %s yellow marbles.  You randomly pick a marble. "
        " "
        "The marble is red or blue.",
        "There are %s shirts in your closet, %s blue, %s green, and %s red.  You randomly select one to "
        "wear.  "
        "It is blue or green.",
        "A basket contains %s apples, %s peaches, and %s pears.  You randomly select a piece of fruit.  It "
        "is an "
        "apple or a peach.",
        "There are %s nickels, %s dimes, and %s quarters in your pocket.  You randomly pick a coin.  It is a "
        "nickel or a dime.",
        "A box of chocolates contains %s milk chocolates, %s dark chocolates, and %s white chocolates.  You "
        "randomly select a chocolate.  It is a milk chocolate or a dark chocolate.",
        "A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, and %s "
        "fruit-punch flavored.  You randomly grab a bottle.  It is a lemon-lime or an orange.",
        "A litter of kittens consists of %s gray kittens, %s black kittens, and %s mixed-color kittens.  You "
        "randomly pick one kitten.  The kitten is gray or mixed-color.",
    };
    int c[3];
    if (s.code == 11) {
        c[0] = randomInt(2, 3);
        c[1] = 2;
        c[2] = randomInt(2, 3);
    } else {
        for (int& v : c)
            v = randomInt(3, 5);
    }
    const int total = c[0] + c[1] + c[2];
    const char* tmpl = kTemplates[s.code - 5];
    if (s.code == 6 || s.code == 10)
        s.text.format(tmpl, word(total).constData(), word(c[0]).constData(), word(c[1]).constData(),
                      word(c[2]).constData());
    else
        s.text.format(tmpl, word(c[0]).constData(), word(c[1]).constData(), word(c[2]).constData());
    // The kittens ask for the first and the third category.
    const int second = s.code == 11 ? c[2] : c[1];
    s.probability = ratio(c[0], total) + ratio(second, total);
    s.counts = {c[0], c[1], c[2], 0};
}

void exclusiveScenario(Scenario& s)
{
    s.code = randomInt(1, 11);
    if (s.code == 1) {
        int x = 0;
        int y = 0;
        twoDistinct(6, x, y);
        s.text.format("You roll a fair six-sided die.  The die shows a %s or a %s", word(x).constData(),
                      word(y).constData());
        s.probability = ratio(1, 3);
        s.counts = {6, x, y, 0};
    } else if (s.code <= 4) {
        numberedOutcomes(s, s.code == 4 ? 12 : 4, s.code == 4 ? 15 : 8);
    } else {
        threeCategories(s);
    }
}

void overlappingDie(Scenario& s)
{
    const bool odd = chance(50);
    int faces = odd ? 21 : 42;
    s.code = odd ? 201 : 202;
    const bool greater = chance(50);
    const int t = greater ? randomInt(1, 4) : randomInt(3, 6);
    for (int k = 1; k <= 6; ++k) {
        if (greater ? k > t : k < t)
            faces |= 1 << (k - 1);
    }
    MExpression count(0);
    for (int k = 1; k <= 6; ++k) {
        if (faces & (1 << (k - 1)))
            count = count + MExpression(1);
    }
    s.probability = count / MExpression(6);
    s.text.format("You roll a fair six-sided die.  The die shows an %s number or a number %s than %s.",
                  odd ? "odd" : "even", greater ? "greater" : "less", word(t).constData());
    s.counts = {t, faces, 0, 0};
}

void twoColours(Scenario& s)
{
    const char* object = "playing card";
    const char* box = "box";
    const char* colour1 = "red";
    const char* colour2 = "black";
    int code = 2;
    if (chance(12)) {
        object = "tennis ball", box = "bag", colour1 = "yellow", colour2 = "green", code = 101;
    } else if (chance(25)) {
        const bool blue = chance(50);
        object = "marble", box = "jar", colour1 = blue ? "blue" : "orange", colour2 = blue ? "red" : "green";
        code = 102;
    } else if (chance(33)) {
        const bool yellow = chance(50);
        object = "jersey", box = "bag", colour1 = yellow ? "yellow" : "white";
        colour2 = yellow ? "purple" : "red", code = 103;
    } else if (chance(50)) {
        object = "ticket", box = "bag", colour1 = "yellow", colour2 = "green", code = 104;
    }
    const CString phrase1 = CString(colour1) + " " + object + "s";
    const CString phrase2 = CString(colour2) + " " + object + "s";
    const int a = randomInt(3, 6);
    const int b = randomInt(3, 6);
    const bool threshold = chance(50);
    s.code = threshold ? code + 50 : code;
    const char* asked = colour1;
    int count = 0;
    CString last;
    if (!threshold) {
        const char* parity = "even";
        if (chance(25))
            asked = colour2, parity = "odd", count = b + (a + 1) / 2;
        else if (chance(33))
            asked = colour2, count = b + a / 2;
        else if (chance(50))
            parity = "odd", count = a + (b + 1) / 2;
        else
            count = a + b / 2;
        last.format("It is %s or has an %s number.", asked, parity);
        s.counts = {a, b, 0, 0};
    } else {
        const char* comparison = "greater";
        int t = 0;
        if (chance(25))
            asked = colour2, t = randomInt(2, std::min(a, b) - 1), count = a + b - t;
        else if (chance(33))
            asked = colour2, comparison = "less", t = randomInt(2, a - 1), count = b + t - 1;
        else if (chance(50))
            t = randomInt(2, std::min(a, b) - 1), count = a + b - t;
        else
            comparison = "less", t = randomInt(2, b - 1), count = a + t - 1;
        last.format("It is %s or has a number %s than %s.", asked, comparison, word(t).constData());
        s.counts = {a, b, t, 0};
    }
    s.text.format(
        "A %s contains %s %s numbered one to %s.  The %s also contains %s %s numbered one to %s.  You "
        "randomly pick a %s.  ",
        box, word(a).constData(), phrase1.constData(), word(a).constData(), box, word(b).constData(),
        phrase2.constData(), word(b).constData(), object);
    s.text += last;
    s.probability = ratio(count, a + b);
}

struct GroupRow
{
    const char* text;
    const char* sentences[4];
};

const GroupRow kGroups[] = {
    {"A basket contains %s apples and %s peaches.  %s of the apples and %s of the peaches are rotten.  You "
     "randomly pick a piece of fruit.  ",
     {"It is fresh or it is an apple.", "It is fresh or it is a peach.", "It is rotten or it is an apple.",
      "It is rotten or it is a peach."}},
    {"A cooler contains %s sports drinks: %s lemon-lime and %s orange.  %s of the lemon-lime and %s of the "
     "orange drinks are cold.  The others are still warm.  You randomly grab a bottle.  ",
     {"It is lemon-lime flavored or warm.", "It is orange flavored or warm.",
      "It is lemon-lime flavored or cold.", "It is orange flavored or cold."}},
    {"A box of chocolates contains %s milk chocolates and %s dark chocolates.  %s of the milk chocolates and "
     "%s "
     "of the dark chocolates have peanuts inside.  You randomly select and eat a chocolate.  ",
     {"It is a milk chocolate or has no peanuts inside.", "It is a dark chocolate or has no peanuts inside.",
      "It is a milk chocolate or has peanuts inside.", "It is a dark chocolate or has peanuts inside."}},
    {"There are %s shirts in your closet, %s blue and %s green.  %s of the blue shirts and %s of the green "
     "shirts fit well.  The others are too big.  You randomly select a shirt to wear.  ",
     {"It is blue or is too big.", "It is green or is too big.", "It is blue or fits well.",
      "It is green or fits well."}},
    {"There are %s nickels and %s dimes in your pocket.  %s of the nickels and %s of the dimes are Canadian. "
     " "
     "The others are US currency. You randomly select a coin from your pocket.  ",
     {"It is a nickel or is US currency.", "It is a dime or is US currency.",
      "It is a nickel or is Canadian currency.", "It is a dime or is Canadian currency."}},
    {"A litter of kittens consists of %s %s, %s %s, %s %s, and %s %s.  You randomly pick one kitten.  ",
     {"The kitten is gray or male.", "The kitten is black or male.", "The kitten is gray or female.",
      "The kitten is black or female."}},
};

const char* kittenLabel(int n, const char* singular, const char* plural)
{
    return n == 1 ? singular : plural;
}

void twoGroups(Scenario& s)
{
    const GroupRow& row = kGroups[s.code - 3];
    const int a = s.code == 8 ? randomInt(3, 4) : randomInt(4, 7);
    const int b = s.code == 8 ? randomInt(3, 4) : randomInt(4, 7);
    const int a1 = randomInt(1, a - 1);
    const int b1 = randomInt(1, b - 1);
    if (s.code == 8)
        s.text.format(row.text, word(a1).constData(), kittenLabel(a1, "gray female", "gray females"),
                      word(a - a1).constData(), kittenLabel(a - a1, "gray male", "gray males"),
                      word(b1).constData(), kittenLabel(b1, "black female", "black females"),
                      word(b - b1).constData(), kittenLabel(b - b1, "black male", "black males"));
    else if (s.code == 4 || s.code == 6)
        s.text.format(row.text, word(a + b).constData(), word(a).constData(), word(b).constData(),
                      capitalWord(a1).constData(), word(b1).constData());
    else
        s.text.format(row.text, word(a).constData(), word(b).constData(), capitalWord(a1).constData(),
                      word(b1).constData());
    int column = 3;
    if (chance(25))
        column = 0;
    else if (chance(33))
        column = 1;
    else if (chance(50))
        column = 2;
    const int counts[4] = {a + (b - b1), b + (a - a1), a + b1, b + a1};
    s.text += row.sentences[column];
    s.probability = ratio(counts[column], a + b);
    s.counts = {a, b, a1, b1};
}

} // namespace

MMutuallyExclusiveScenario MProbabilityMutuallyExclusiveWordProblemsGenerator::drawScenario(bool overlapping)
{
    Scenario s;
    if (!overlapping) {
        exclusiveScenario(s);
        return s;
    }
    const int pick = randomInt(1, 8);
    s.code = chance(25) ? 2 : pick;
    if (s.code == 1)
        overlappingDie(s);
    else if (s.code == 2)
        twoColours(s);
    else
        twoGroups(s);
    return s;
}
