// The stories of the independence word problems, in four groups (two or more
// than two events, independent or dependent). The texts are kept as written,
// with their slips ("Each spins lands", "the first %s time", "are a dimes").

#include <vector>

#include "Common/ObjectModel/MRandom.h"
#include "Common/Toolkit/MNumberWords.h"
#include "Topics/ProbabilityAndStatistics/MProbabilityIndependenceWordProblems.h"

namespace {

// The range of one random count; a negative upper bound stands for the
// first count of the row (a region of a spinner with that many regions), and
// a doubled count is twice its draw (pairs of socks).
struct CountRange
{
    int lo;
    int hi;
    bool doubled = false;
};

// How a row's probability follows from its counts. The selections of
// `replaced` and `drawn` name, by index, the kind each pick must be, out of a
// pool holding all the row's counts.
enum class Formula {
    fixed,          // fixed[0]/fixed[1], times fixed[2]/fixed[3] when given
    spinnerTwice,   // 1/k x 1/k
    replaced,       // each pick favourable over the whole pool
    drawn,          // without replacement: pool and kind shrink by each pick
    twoBags,        // the second kind of bag (0, 1) times that of bag (2, 3)
    halfPower,      // (1/2)^(sum of the counts)
    regionPower,    // (1/k)^s
    sixthHalfPower, // 1/6 x (1/2)^c
};

struct Row
{
    const char* text;
    CountRange ranges[4];
    int countNumber;
    // The story names the pool's total before its parts.
    bool totalFirst;
    Formula formula;
    int fixed[4];
    const char* picks;
    // How many of the leading counts go into the signature.
    int signatureCounts;
};

// clang-format off
const Row kTwoIndependent[] = {
    {"You flip a coin twice.  "
     "The first flip lands heads-up and the second flip lands tails-up.",
     {}, 0, false, Formula::fixed, {1, 4, 0, 0}, "", 0},
    {"You flip a coin twice.  "
     "The first flip lands tails-up and the second flip lands heads-up.",
     {}, 0, false, Formula::fixed, {1, 4, 0, 0}, "", 0},
    {"You flip a coin twice.  "
     "The first flip lands heads-up and the second flip also lands heads-up.",
     {}, 0, false, Formula::fixed, {1, 4, 0, 0}, "", 0},
    {"You flip a coin twice.  "
     "The first flip lands tails-up and the second flip also lands tails-up.",
     {}, 0, false, Formula::fixed, {1, 4, 0, 0}, "", 0},
    {"You flip a coin and then roll a fair six-sided die.  "
     "The coin lands heads-up and the die shows an even number.",
     {}, 0, false, Formula::fixed, {1, 4, 0, 0}, "", 0},
    {"You flip a coin and then roll a fair six-sided die.  "
     "The coin lands tails-up and the die shows an odd number.",
     {}, 0, false, Formula::fixed, {1, 4, 0, 0}, "", 0},
    {"You flip a coin and then roll a fair six-sided die.  "
     "The coin lands heads-up and the die shows a %s.",
     {{1, 6}}, 1, false, Formula::fixed, {1, 12, 0, 0}, "", 0},
    {"You roll a fair six-sided die twice.  "
     "The first roll shows a %s and the second roll shows a %s.",
     {{1, 6}, {1, 6}}, 2, false, Formula::fixed, {1, 36, 0, 0}, "", 0},
    {"A spinner has an equal chance of landing on each of its %s numbered regions.  "
     "You spin twice.  "
     "The first spin lands in region %s and the second spin lands in region %s.",
     {{4, 8}, {1, -1}, {1, -1}}, 3, false, Formula::spinnerTwice, {}, "", 1},
    {"A bag contains %s red marbles and %s blue marbles.  "
     "You randomly pick a marble and then return it to the bag before picking another marble.  "
     "The first marble is red and the second marble is blue.",
     {{3, 8}, {3, 8}}, 2, false, Formula::replaced, {}, "01", 2},
    {"A bag contains %s red marbles and %s blue marbles.  "
     "You randomly pick a marble and then return it to the bag before picking another marble.  "
     "Both the first and second marbles are red.",
     {{3, 8}, {3, 8}}, 2, false, Formula::replaced, {}, "00", 2},
    {"A bag contains %s red marbles and %s blue marbles.  "
     "Another bag contains %s green marbles and %s yellow marbles.  "
     "You randomly pick one marble from each bag.  "
     "One marble is blue and one marble is yellow.",
     {{3, 8}, {3, 8}, {3, 8}, {3, 8}}, 4, false, Formula::twoBags, {}, "", 2},
    {"A basket contains %s apples and %s peaches.  "
     "You randomly select a piece of fruit and then return it to the basket.  "
     "Then you randomly select another piece of fruit.  Both pieces of fruit are apples.",
     {{4, 8}, {4, 8}}, 2, false, Formula::replaced, {}, "00", 2},
    {"A basket contains %s apples and %s peaches.  "
     "You randomly select a piece of fruit and then return it to the basket.  "
     "Then you randomly select another piece of fruit.  "
     "The first piece of fruit is an apple and the second piece is a peach.",
     {{4, 8}, {4, 8}}, 2, false, Formula::replaced, {}, "01", 2},
    {"There are %s nickels and %s dimes in your pocket.  "
     "You randomly pick a coin out of your pocket and then return it to your pocket.  "
     "Then you randomly pick another coin.  Both times the coin is a nickel.",
     {{4, 8}, {4, 8}}, 2, false, Formula::replaced, {}, "00", 2},
    {"There are %s nickels and %s dimes in your pocket.  "
     "You randomly pick a coin out of your pocket and then return it to your pocket.  "
     "Then you randomly pick another coin.  "
     "The first coin is a nickel and the second coin is a dime.",
     {{4, 8}, {4, 8}}, 2, false, Formula::replaced, {}, "01", 2},
    {"You select a card from a standard shuffled deck of 52 cards.  "
     "You return the card, shuffle, and then select another card.  "
     "Both times the card is a diamond.  (Note that 13 of the 52 cards are diamonds.)",
     {}, 0, false, Formula::fixed, {13, 52, 13, 52}, "", 0},
    {"A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, "
     "and %s fruit-punch flavored.  "
     "You randomly grab a bottle.  "
     "Then you return the bottle to the cooler, mix up the bottles, and randomly select another "
     "bottle.  "
     "Both times you get a lemon-lime drink.",
     {{3, 5}, {3, 5}, {3, 5}}, 3, true, Formula::replaced, {}, "00", 2},
    {"A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, "
     "and %s fruit-punch flavored.  "
     "You randomly grab a bottle.  "
     "Then you return the bottle to the cooler, mix up the bottles, and randomly select another "
     "bottle.  "
     "The first time, you get a lemon-lime drink.  The second time, you get a fruit-punch.",
     {{3, 5}, {3, 5}, {3, 5}}, 3, true, Formula::replaced, {}, "02", 2},
};

const Row kTwoDependent[] = {
    {"You select two cards from a standard shuffled deck of 52 cards.  "
     "Both selected cards are diamonds.  (Note that 13 of the 52 cards are diamonds.)",
     {}, 0, false, Formula::fixed, {13, 52, 12, 51}, "", 0},
    {"A bag contains %s red marbles and %s blue marbles.  "
     "You randomly pick a marble and then pick a second marble without returning the marbles to "
     "the bag.  "
     "The first marble is red and the second marble is blue.",
     {{3, 8}, {3, 8}}, 2, false, Formula::drawn, {}, "01", 2},
    {"A bag contains %s red marbles and %s blue marbles.  "
     "You randomly pick a marble and then pick a second marble without returning the marbles to "
     "the bag.  "
     "Both marbles are red.",
     {{3, 8}, {3, 8}}, 2, false, Formula::drawn, {}, "00", 2},
    {"There are %s boys and %s girls in a class.  "
     "The teacher randomly selects one student to answer a question.  "
     "Later, the teacher randomly selects a different student to answer another question.  "
     "The first student is a boy and the second student is a girl.",
     {{4, 8}, {4, 8}}, 2, false, Formula::drawn, {}, "01", 2},
    {"There are %s shirts in your closet, %s blue and %s green.  "
     "You randomly select one to wear on Monday and then a different one on Tuesday.  "
     "You wear blue shirts both days.",
     {{4, 8}, {4, 8}}, 2, true, Formula::drawn, {}, "00", 2},
    {"There are %s shirts in your closet, %s blue and %s green.  "
     "You randomly select one to wear on Monday and then a different one on Tuesday.  "
     "You wear a blue shirt on Monday and a green shirt on Tuesday.",
     {{4, 8}, {4, 8}}, 2, true, Formula::drawn, {}, "01", 2},
    {"A basket contains %s apples and %s peaches.  "
     "You randomly select one piece of fruit and eat it.  "
     "Then you randomly select another piece of fruit.  "
     "The first piece of fruit is an apple and the second piece is a peach.",
     {{4, 8}, {4, 8}}, 2, false, Formula::drawn, {}, "01", 2},
    {"A basket contains %s apples and %s peaches.  "
     "You randomly select one piece of fruit and eat it.  "
     "Then you randomly select another piece of fruit.  Both pieces of fruit are apples.",
     {{4, 8}, {4, 8}}, 2, false, Formula::drawn, {}, "00", 2},
    {"There are %s nickels and %s dimes in your pocket.  "
     "You randomly pick a coin out of your pocket and place it on a counter.  "
     "Then you randomly pick another coin.  "
     "The first coin is a nickel and the second coin is a dime.",
     {{4, 8}, {4, 8}}, 2, false, Formula::drawn, {}, "01", 2},
    {"There are %s nickels and %s dimes in your pocket.  "
     "You randomly pick a coin out of your pocket and place it on a counter.  "
     "Then you randomly pick another coin.  Both coins are nickels.",
     {{4, 8}, {4, 8}}, 2, false, Formula::drawn, {}, "00", 2},
    {"A box of chocolates contains %s milk chocolates and %s dark chocolates.  "
     "You randomly pick a chocolate and eat it.  Then you randomly pick another piece.  "
     "The first piece is milk chocolate and the second piece is dark chocolate.",
     {{4, 8}, {4, 8}}, 2, false, Formula::drawn, {}, "01", 2},
    {"A box of chocolates contains %s milk chocolates and %s dark chocolates.  "
     "You randomly pick a chocolate and eat it.  Then you randomly pick another piece.  "
     "Both pieces are milk chocolate.",
     {{4, 8}, {4, 8}}, 2, false, Formula::drawn, {}, "00", 2},
    {"A cooler contains %s bottles of sports drink: %s lemon-lime flavored and %s orange "
     "flavored.  "
     "You randomly grab a bottle and give it to your friend.  "
     "Then, you randomly grab a bottle for yourself.  "
     "Your friend gets a lemon-lime and you get an orange.",
     {{4, 8}, {4, 8}}, 2, true, Formula::drawn, {}, "01", 2},
    {"A cooler contains %s bottles of sports drink: %s lemon-lime flavored and %s orange "
     "flavored.  "
     "You randomly grab a bottle and give it to your friend.  "
     "Then, you randomly grab a bottle for yourself.  You and your friend both get lemon-lime.",
     {{4, 8}, {4, 8}}, 2, true, Formula::drawn, {}, "00", 2},
    {"Your sock drawer has %s white socks, %s brown socks, and %s black socks.  "
     "You randomly pick two socks and get a matching pair of black socks.",
     {{1, 3, true}, {1, 3, true}, {1, 3, true}}, 3, false, Formula::drawn, {}, "22", 2},
    {"Your sock drawer has %s white socks, %s brown socks, and %s black socks.  "
     "You randomly pick a sock and put it on your left foot and then pick another sock and put it "
     "on your right foot.  "
     "You leave the house with a white sock on your left foot and a brown sock on your right foot.",
     {{1, 3, true}, {1, 3, true}, {1, 3, true}}, 3, false, Formula::drawn, {}, "01", 2},
};

const Row kManyIndependent[] = {
    {"You flip a coin %s times.  The coin lands heads-up every time.",
     {{3, 8}}, 1, false, Formula::halfPower, {}, "", 1},
    {"You flip a coin %s times.  "
     "The coin lands heads-up the first %s times and then lands tails-up the remaining %s times.",
     {{2, 3}, {2, 3}}, 2, true, Formula::halfPower, {}, "", 2},
    {"You roll a fair six-sided die %s times.  The die shows an even number every time.",
     {{3, 8}}, 1, false, Formula::halfPower, {}, "", 1},
    {"You roll a fair six-sided die %s times.  "
     "The die shows an even number the first %s time and an odd number the remaining %s times.",
     {{2, 3}, {2, 3}}, 2, true, Formula::halfPower, {}, "", 2},
    {"A spinner has an equal chance of landing on each of its %s numbered regions.  "
     "You spin %s times.  Each spins lands in region %s.",
     {{3, 4}, {3, 5}, {1, -1}}, 3, false, Formula::regionPower, {}, "", 2},
    {"A spinner has an equal chance of landing on each of its %s numbered regions.  "
     "You spin %s times.  "
     "The first spin lands in region one and the remaining spins lands in region %s.",
     {{3, 4}, {3, 5}, {2, -1}}, 3, false, Formula::regionPower, {}, "", 2},
    {"You flip a coin %s times and then roll a fair six-sided die %s times.  "
     "The coin lands heads-up every time and the die shows an even number every time.",
     {{3, 5}, {3, 5}}, 2, false, Formula::halfPower, {}, "", 2},
    {"You flip a coin %s times and then roll a fair six-sided die %s times.  "
     "The coin lands tails-up every time and the die shows an odd number every time.",
     {{3, 5}, {3, 5}}, 2, false, Formula::halfPower, {}, "", 2},
    {"You flip a coin %s times and then roll a fair six-sided die once.  "
     "The coin lands heads-up every time and the die shows a %s.",
     {{3, 5}, {1, 6}}, 2, false, Formula::sixthHalfPower, {}, "", 2},
    {"You flip a coin %s times and then roll a fair six-sided die once.  "
     "The coin lands tails-up every time and the die shows a %s.",
     {{3, 5}, {1, 6}}, 2, false, Formula::sixthHalfPower, {}, "", 2},
    {"A bag contains %s red marbles, %s blue marbles, and %s yellow marbles.  "
     "Three times, you randomly pick a marble, return it to the bag, and then mix the marbles.  "
     "The first marble is red, the second marble is blue, and the third marble is yellow.",
     {{3, 5}, {3, 5}, {3, 5}}, 3, false, Formula::replaced, {}, "012", 2},
    {"A basket contains %s apples and %s peaches.  "
     "Three times, you randomly select a piece of fruit, return it to the basket, and then mix "
     "the fruit.  "
     "All three times, the fruit is an apple.",
     {{4, 6}, {4, 6}}, 2, false, Formula::replaced, {}, "000", 2},
    {"A basket contains %s apples and %s peaches.  "
     "Three times, you randomly select a piece of fruit, return it to the basket, and then mix "
     "the fruit.  "
     "The first time, you get an apple.  Then second and third times, you get peaches.",
     {{4, 6}, {4, 6}}, 2, false, Formula::replaced, {}, "011", 2},
    {"There are %s nickels and %s dimes in your pocket.  "
     "Three times, you randomly pick a coin out of your pocket, return it to your pocket, and "
     "then mix-up the change in your pocket.  "
     "All three times, the coin is a nickel.",
     {{4, 8}, {4, 8}}, 2, false, Formula::replaced, {}, "000", 2},
    {"There are %s nickels and %s dimes in your pocket.  "
     "Three times, you randomly pick a coin out of your pocket, return it to your pocket, and "
     "then mix-up the change in your pocket.  "
     "The first time, the coin is a nickel.  The second time, it's a dime.  "
     "The third time, it's a nickel.",
     {{4, 8}, {4, 8}}, 2, false, Formula::replaced, {}, "010", 2},
    {"A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, "
     "and %s fruit-punch flavored.  "
     "Three times, you randomly grab a bottle, return the bottle to the cooler, and then mix up "
     "the bottles.  "
     "All three times you get a lemon-lime drink.",
     {{3, 5}, {3, 5}, {3, 5}}, 3, true, Formula::replaced, {}, "000", 2},
    {"A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, "
     "and %s fruit-punch flavored.  "
     "Three times, you randomly grab a bottle, return the bottle to the cooler, and then mix up "
     "the bottles.  "
     "The first time, you get a lemon-lime drink.  "
     "The second and third times, you get fruit-punch.",
     {{3, 5}, {3, 5}, {3, 5}}, 3, true, Formula::replaced, {}, "022", 2},
};

const Row kManyDependent[] = {
    {"A bag contains %s red marbles, %s blue marbles, and %s yellow marbles.  "
     "You randomly pick three marbles without replacement.  "
     "The first marble is red, the second marble is blue, and the third marble is yellow.",
     {{3, 5}, {3, 5}, {3, 5}}, 3, false, Formula::drawn, {}, "012", 2},
    {"A bag contains %s red marbles, %s blue marbles, and %s yellow marbles.  "
     "You randomly pick three marbles without replacement.  "
     "The first marble is red, the second marble is blue, and the third marble is red.",
     {{3, 5}, {3, 5}, {3, 5}}, 3, false, Formula::drawn, {}, "010", 2},
    {"There are %s boys and %s girls in a class.  "
     "The teacher randomly selects three different students to answer questions.  "
     "The first student is a boy, the second student is a girl, and the third student is also a "
     "girl.",
     {{4, 8}, {4, 8}}, 2, false, Formula::drawn, {}, "011", 2},
    {"There are %s boys and %s girls in a class.  "
     "The teacher randomly selects three different students to answer questions.  "
     "The first student is a girl, the second student is a boy, and the third student is a girl.",
     {{4, 8}, {4, 8}}, 2, false, Formula::drawn, {}, "101", 2},
    {"There are %s shirts in your closet, %s blue, %s green, and %s red.  "
     "You randomly select a different shirt each day.  "
     "You wear a blue shirt on Monday, a green shirt on Tuesday, and a red shirt on Wednesday.",
     {{3, 5}, {3, 5}, {3, 5}}, 3, true, Formula::drawn, {}, "012", 2},
    {"There are %s shirts in your closet, %s blue, %s green, and %s red.  "
     "You randomly select a different shirt each day.  "
     "You wear a blue shirt on Monday, Tuesday, and Wednesday.",
     {{3, 5}, {3, 5}, {3, 5}}, 3, true, Formula::drawn, {}, "000", 2},
    {"A basket contains %s apples, %s peaches, and %s pears.  "
     "You randomly select and eat three pieces of fruit.  "
     "The first piece of fruit is an apple, the second piece is a peach, and the third is a pear.",
     {{3, 5}, {3, 5}, {3, 5}}, 3, false, Formula::drawn, {}, "012", 2},
    {"A basket contains %s apples, %s peaches, and %s pears.  "
     "You randomly select and eat three pieces of fruit.  "
     "The first piece of fruit is an apple and the next two pieces are peaches.",
     {{3, 5}, {3, 5}, {3, 5}}, 3, false, Formula::drawn, {}, "011", 2},
    {"There are %s nickels, %s dimes, and %s quarters in your pocket.  "
     "You randomly pick three coins and place them on a counter.  "
     "The first coin is a nickel, the second is a dime, and the third is a quarter.",
     {{3, 5}, {3, 5}, {3, 5}}, 3, false, Formula::drawn, {}, "012", 2},
    {"There are %s nickels, %s dimes, and %s quarters in your pocket.  "
     "You randomly pick three coins and place them on a counter.  "
     "The first two coins are a dimes, and the third is a quarter.",
     {{3, 5}, {3, 5}, {3, 5}}, 3, false, Formula::drawn, {}, "112", 2},
    {"A box of chocolates contains %s milk chocolates, %s dark chocolates, and %s white "
     "chocolates.  "
     "You randomly select and eat three chocolates.  "
     "The first piece is milk chocolate, the second is dark chocolate, and the third is white "
     "chocolate.",
     {{3, 5}, {3, 5}, {3, 5}}, 3, false, Formula::drawn, {}, "012", 2},
    {"A box of chocolates contains %s milk chocolates, %s dark chocolates, and %s white "
     "chocolates.  "
     "You randomly select and eat three chocolates.  "
     "The first piece is milk chocolate, the second is white chocolate, and the third is milk "
     "chocolate.",
     {{3, 5}, {3, 5}, {3, 5}}, 3, false, Formula::drawn, {}, "020", 2},
    {"A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, "
     "and %s fruit-punch flavored.  "
     "You randomly grab a bottle for your coach, a bottle for your friend, and a bottle for "
     "yourself.  "
     "Your coach gets a lemon-lime, your friend gets an orange, and you get a fruit-punch.",
     {{3, 5}, {3, 5}, {3, 5}}, 3, true, Formula::drawn, {}, "012", 2},
    {"A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, "
     "and %s fruit-punch flavored.  "
     "You randomly grab a bottle for your coach, a bottle for your friend, and a bottle for "
     "yourself.  "
     "Your coach and your friend get orange.  You get a fruit-punch.",
     {{3, 5}, {3, 5}, {3, 5}}, 3, true, Formula::drawn, {}, "112", 2},
};
// clang-format on

MExpression ratio(int a, int b)
{
    return MExpression(a) / MExpression(b);
}

// The product of one fraction per pick, favourable over available.
MExpression selections(const std::vector<int>& counts, int total, const char* picks, bool replaced)
{
    std::vector<int> left = counts;
    MExpression product;
    for (int k = 0; picks[k] != '\0'; ++k) {
        const int kind = picks[k] - '0';
        const MExpression factor = ratio(left[kind], total);
        product = k == 0 ? factor : product * factor;
        if (!replaced) {
            --left[kind];
            --total;
        }
    }
    return product;
}

MExpression probabilityOf(const Row& row, const std::vector<int>& c, int total)
{
    const MExpression half = ratio(1, 2);
    switch (row.formula) {
    case Formula::fixed:
        return row.fixed[3] == 0 ? ratio(row.fixed[0], row.fixed[1])
                                 : ratio(row.fixed[0], row.fixed[1]) * ratio(row.fixed[2], row.fixed[3]);
    case Formula::spinnerTwice:
        return ratio(1, c[0]) * ratio(1, c[0]);
    case Formula::replaced:
    case Formula::drawn:
        return selections(c, total, row.picks, row.formula == Formula::replaced);
    case Formula::twoBags:
        return ratio(c[1], c[0] + c[1]) * ratio(c[3], c[2] + c[3]);
    case Formula::halfPower:
        return half ^ MExpression(total);
    case Formula::regionPower:
        return ratio(1, c[0]) ^ MExpression(c[1]);
    case Formula::sixthHalfPower:
        return ratio(1, 6) * (half ^ MExpression(c[0]));
    }
    return MExpression();
}

const Row& rowOf(bool dependent, bool moreThanTwo, int number)
{
    if (moreThanTwo)
        return dependent ? kManyDependent[number - 1] : kManyIndependent[number - 1];
    return dependent ? kTwoDependent[number - 1] : kTwoIndependent[number - 1];
}

} // namespace

MIndependenceScenario
MProbabilityIndependenceWordProblemsGenerator::drawIndependenceScenario(bool dependent, bool moreThanTwo)
{
    using G = MProbabilityIndependenceWordProblemsGenerator;
    const int size = moreThanTwo ? (dependent ? G::manyDependent : G::manyIndependent)
                                 : (dependent ? G::twoDependent : G::twoIndependent);
    MIndependenceScenario s;
    s.number = randomInt(1, size);
    const Row& row = rowOf(dependent, moreThanTwo, s.number);
    std::vector<int> counts;
    int total = 0;
    for (int k = 0; k < row.countNumber; ++k) {
        const CountRange& r = row.ranges[k];
        const int value = randomInt(r.lo, r.hi < 0 ? counts[0] : r.hi) * (r.doubled ? 2 : 1);
        counts.push_back(value);
        total += value;
    }
    // The words are drawn in the order they fill the story.
    std::vector<CString> words;
    if (row.totalFirst)
        words.push_back(numberText(total, 100));
    for (int value : counts)
        words.push_back(numberText(value, 100));
    words.resize(5);
    s.text.format(row.text, words[0].constData(), words[1].constData(), words[2].constData(),
                  words[3].constData(), words[4].constData());
    s.probability = probabilityOf(row, counts, total);
    s.count1 = row.signatureCounts > 0 ? counts[0] : 0;
    s.count2 = row.signatureCounts > 1 ? counts[1] : 0;
    return s;
}
