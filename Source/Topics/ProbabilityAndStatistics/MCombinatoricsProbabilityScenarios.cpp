// The scenario builders of the probability topic: unordered and ordered
// selections of the one right possibility, k of a kind among the things
// drawn without replacement, and k successes in fair 50/50 trials. Counts are
// written in words; the highest tag or ball number in digits. The texts are
// kept as written ("abitrarily" included).

#include <algorithm>

#include "Common/Expression/MSimplified.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Toolkit/MNumberWords.h"
#include "Common/Toolkit/MVocabulary.h"
#include "Topics/ProbabilityAndStatistics/MCombinatoricsProbability.h"

namespace {

using G = MCombinatoricsProbabilityGenerator;

CString word(int n)
{
    return longNumberText(n, 100);
}

const char* w(const CString& text)
{
    return text.constData();
}

struct Person
{
    CString name;
    CString pronoun;
    CString possessive;
    CString capitalPronoun;
};

Person randomPerson()
{
    Person p;
    randomPersonName(p.name, p.pronoun, p.possessive);
    p.capitalPronoun = p.pronoun == CString("he") ? "He" : "She";
    return p;
}

const char* modeWord(int mode)
{
    return mode == G::exactly ? "exactly" : (mode == G::atLeast ? "at least" : "at most");
}

MExpression reciprocal(int count)
{
    return MExpression(1) / MExpression(count);
}

// The lottery ticket for n balls: each row is taken only when its chance
// succeeds, the chances drawn in turn.
CString lotteryTicket(int n)
{
    static const char* const kHigh[] = {"11-8-2", "4-10-8", "11-10-2", "1-11-9", "6-8-10"};
    static const char* const kMiddle[] = {"4-8-3", "5-1-8", "7-6-1", "8-2-1", "2-9-6"};
    static const int kChances[] = {20, 25, 33, 50};
    if (n <= 8)
        return chance(33) ? "1-6-2" : (chance(50) ? "2-4-3" : "5-3-1");
    const char* const* row = n >= 11 ? kHigh : kMiddle;
    for (int i = 0; i < 4; ++i) {
        if (chance(kChances[i]))
            return row[i];
    }
    return row[4];
}

} // namespace

void MCombinatoricsProbabilityGenerator::buildCombinationScenario()
{
    const int s = randomInt(1, 14);
    const Person p = randomPerson();
    const int a = randomInt(4, 10);
    const int t = a + randomInt(2, 5);
    const int b = t - a;
    int n = t;
    int r = a;
    CString& q = questionText;
    switch (s) {
    case 1: {
        const int k = randomInt(2, 5);
        const int m = k + randomInt(4, 10);
        q.format(
            "A mechanic working under a car requires %s different size wrenches from %s toolbox, which "
            "contains %s different wrenches.  Reaching for %s toolbox, %s grabs %s of them at random.  What "
            "is the probability that the mechanic has all of the wrenches %s needs?",
            w(word(k)), w(p.possessive), w(word(m)), w(p.possessive), w(p.pronoun), w(word(k)), w(p.pronoun));
        n = m;
        r = k;
        break;
    }
    case 2:
        q.format(
            "A meeting takes place between a diplomat and %s government officials.  However, %s of the "
            "officials are actually spies.  If the diplomat gives secret information to %s of the attendees "
            "at random, what is the probability that no secret information was given to the spies?",
            w(word(t)), w(word(b)), w(word(a)));
        break;
    case 3:
        q.format(
            "A bag contains %s real diamonds and %s fake diamonds.  If %s diamonds are picked from the bag "
            "at random, what is the probability that all of them are real?",
            w(word(a)), w(word(b)), w(word(a)));
        break;
    case 4:
        q.format(
            "%s is carrying %s pages of math homework and %s pages of English homework.  A gust of wind "
            "blows the pages out of %s hands and %s is only able to recover %s random pages.  What is the "
            "probability that %s recovers all of %s math homework?",
            w(p.name), w(word(a)), w(word(b)), w(p.possessive), w(p.pronoun), w(word(a)), w(p.pronoun),
            w(p.possessive));
        break;
    case 5:
        q.format(
            "A small pond contains %s catfish and %s bluegill.  If %s fish are caught at random, what is the "
            "probability that all of them are catfish?",
            w(word(a)), w(word(b)), w(word(a)));
        break;
    case 6: {
        const int c = randomInt(2, 5);
        const int g = randomInt(4, 10);
        n = c + g;
        r = c;
        q.format(
            "A shipment of %s smartphones contains %s with cracked screens.  If sold in a random order, what "
            "is the probability that the first %s sold have undamaged screens?",
            w(word(n)), w(word(c)), w(word(g)));
        break;
    }
    case 7:
        q.format(
            "A jar contains %s black buttons and %s brown buttons.  If %s buttons are picked at random, what "
            "is the probability that all of them are black?",
            w(word(a)), w(word(b)), w(word(a)));
        break;
    case 8:
        q.format(chance(50)
                     ? "A class has %s boys and %s girls.  If the teacher randomly picks %s students, what "
                       "is the probability that %s will pick all boys?"
                     : "A class has %s girls and %s boys.  If the teacher randomly picks %s students, what "
                       "is the probability that %s will pick all girls?",
                 w(word(a)), w(word(b)), w(word(a)), w(p.pronoun));
        break;
    case 9:
        q.format(
            "A technician is launching fireworks near the end of a show.  Of the remaining %s fireworks, %s "
            "are blue and %s are red.  If %s launches %s of them in a random order, what is the probability "
            "that all of them are blue?",
            w(word(t)), w(word(a)), w(word(b)), w(p.pronoun), w(word(a)));
        break;
    case 10: {
        const int c = randomInt(4, 7);
        const int other = randomInt(4, 7);
        n = c + other;
        r = c;
        q.format(
            "There are %s songs on your playlist.  %s of them are country and %s are pop.  With random "
            "shuffle and no repetition, you listen to %s songs.  What is the probability that you listened "
            "to all country songs?",
            w(word(n)), w(capitalizeFirst(word(c))), w(word(other)), w(word(c)));
        break;
    }
    case 11:
        n = randomInt(4, 13) + 2;
        r = 2;
        q.format(
            "A nature preserve has a population of %s black bears.  They have been tagged #1 through #%li, "
            "so they can be observed over time.  Two of them are randomly selected and captured for "
            "evaluation.  What is the probability that bears #3 and #5 are captured for evaluation?",
            w(word(n)), static_cast<long>(n));
        break;
    case 12: {
        const int y = randomInt(4, 7);
        const int pink = randomInt(4, 7);
        n = y + pink;
        r = y;
        q.format(
            "A gardener has %s identical-looking tulip bulbs, of which %s will produce yellow tulips and %s "
            "will become pink.  %s randomly selects and plants %s of them and then gives the rest away.  "
            "When the flowers start to bloom, what is the probability that all of them are yellow?",
            w(word(n)), w(word(y)), w(word(pink)), w(p.capitalPronoun), w(word(y)));
        break;
    }
    case 13:
        n = randomInt(4, 10) + 3;
        r = 3;
        q.format(
            "A gambler places a bet on a horse race.  To win, %s must pick the top three finishers in any "
            "order.  %s horses of equal ability are entered in the race.  Assuming the horses finish in a "
            "random order, what is the probability that the gambler will win %s bet?",
            w(p.pronoun), w(capitalizeFirst(word(n))), w(p.possessive));
        break;
    default: {
        const CString second = randomPersonNameOtherThan(p.name);
        n = randomInt(8, 12) + 2;
        r = 2;
        q.format(
            "%s and %s each purchase one raffle ticket.  If a total of %s raffle tickets are sold and two "
            "winners will be selected, what is the probability that both %s and %s win?",
            w(p.name), w(second), w(word(n)), w(p.name), w(second));
        break;
    }
    }
    answer = reciprocal(nCr(n, r));
    const qint32 record[6] = {s, 1, n, r, 0, 0};
    std::copy(record, record + 6, signature);
}

void MCombinatoricsProbabilityGenerator::buildPermutationScenario()
{
    const int s = randomInt(1, 10);
    const bool he = chance(50);
    const CString pronoun = he ? "he" : "she";
    const CString capital = he ? "He" : "She";
    const CString possessive = he ? "his" : "her";
    int n = 0;
    int r = 2;
    CString& q = questionText;
    switch (s) {
    case 1:
        n = randomInt(3, 14) + 2;
        q.format(
            "A car dealership has %s cars in the lot.  Unfortunately, the keys to the cars have been mixed "
            "up.  The manager randomly grabs a key and tries to start a car.  A salesman also randomly picks "
            "a different key and tries to start another car.  What is the probability that both cars start?",
            w(word(n)));
        break;
    case 2:
        n = randomInt(3, 14) + 2;
        q.format(
            "There are %s songs on your playlist.  With random shuffle and no repetition, you listen to %s "
            "songs.  What is the probability that you listened to your favorite song first and your least "
            "favorite song second?",
            w(word(n)), w(word(2)));
        break;
    case 3:
        n = randomInt(3, 14) + 2;
        q.format(
            "A nature preserve has a population of %s black bears.  They have been tagged #1 through #%li, "
            "so they can be observed over time.  Two of them are randomly selected and captured for "
            "evaluation.  One is tested for worms and one is tested for ticks.  What is the probability that "
            "bear #3 is tested for worms and bear #5 is tested for ticks?",
            w(word(n)), static_cast<long>(n));
        break;
    case 4: {
        const int u = randomInt(3, 8);
        n = u + 3;
        r = 3;
        q.format(
            "A gardener has %s identical-looking tulip bulbs, of which each will produce a different color "
            "tulip.  %s of the colors are unknown, however one will become white, one will become yellow, "
            "and "
            "one will become pink.  %s plants them abitrarily in a row.  When the flowers start to bloom, "
            "what is the probability that the yellow one is first in the row, the white one is second, and "
            "the pink one is at the end of the row?",
            w(word(n)), w(capitalizeFirst(word(u))), w(capital));
        break;
    }
    case 5:
        n = randomInt(3, 10) + 3;
        r = 3;
        q.format(
            "A gambler places a bet on a horse race.  To win, %s must pick the top three finishers in "
            "order.  %s horses of equal ability are entered in the race.  Assuming the horses finish in a "
            "random order, what is the probability that the gambler will win %s bet?",
            w(pronoun), w(capitalizeFirst(word(n))), w(possessive));
        break;
    case 6: {
        const int v = randomInt(3, 10);
        n = v + 3;
        r = 3;
        q.format(
            "A child is drawing a rainbow using a box of %s different colored crayons, which include the "
            "seven required colors.  After drawing the red, orange, yellow, and green arcs in the proper "
            "order, %s forgets the last three colors.  From the remaining %s crayons, %s chooses three at "
            "random to finish drawing the rainbow.  What is the probability that %s correctly finishes the "
            "ROYGBIV rainbow?",
            w(word(v + 7)), w(pronoun), w(word(n)), w(pronoun), w(pronoun));
        break;
    }
    case 7: {
        const CString first = randomPersonNameOtherThan(CString());
        const CString second = randomPersonNameOtherThan(first);
        n = randomInt(3, 14) + 2;
        q.format(
            "%s and %s each purchase one raffle ticket.  If a total of %s raffle tickets are sold, what is "
            "the probability that %s wins the grand prize and %s wins the second prize?",
            w(first), w(second), w(word(n)), w(first), w(second));
        break;
    }
    case 8:
        n = randomInt(3, 10) + 3;
        r = 3;
        q.format(
            "A politician is about to give a campaign speech and is holding a stack of %s cue cards, of "
            "which the first 3 are the most important.  Just before the speech, %s drops all of the cards "
            "and picks them up in a random order.  What is the probability that cards #1, #2, and #3 are "
            "still in order on the top of the stack?",
            w(word(n)), w(pronoun));
        break;
    case 9:
        n = randomInt(3, 10) + 3;
        r = 3;
        q.format(
            "A chemistry lab requires students to identify chemical compounds by using various tests.  Each "
            "student is given samples of three different compounds, labeled A, B, and C.  Each student is "
            "also given a list of %s possible compounds.  If a student does not perform the tests and "
            "randomly chooses three from the list, what is the probability that %s guesses all three "
            "correctly?",
            w(word(n)), w(pronoun));
        break;
    default: {
        n = randomInt(3, 10) + 3;
        r = 3;
        const CString ticket = lotteryTicket(n);
        q.format(
            "You've purchased a lottery ticket and your numbers are: %s.  A lottery official randomly "
            "selects three balls from a set of %s balls that are numbered from #1 to #%li.  To win, your "
            "numbers must match the selected numbers in order.  What is the probability of winning the "
            "lottery?",
            w(ticket), w(word(n)), static_cast<long>(n));
        break;
    }
    }
    answer = reciprocal(nPr(n, r));
    const qint32 record[6] = {s, 0, n, r, 0, 0};
    std::copy(record, record + 6, signature);
}

// k of the A things of a kind among p drawn from A + B: exactly k, at least
// k or at most k, each term C(A, j) C(B, p - j) (impossible terms are 0).
MExpression MCombinatoricsProbabilityGenerator::ofAKindProbability(int mode, int a, int b, int p, int k)
{
    const int from = mode == G::atMost ? 0 : k;
    const int to = mode == G::atLeast ? a : k;
    int favourable = 0;
    for (int j = from; j <= to; ++j)
        favourable += nCr(a, j) * nCr(b, p - j);
    return factored(MExpression(favourable) / MExpression(nCr(a + b, p)));
}

// k of n fair trials: exactly, at least or at most k successes.
MExpression MCombinatoricsProbabilityGenerator::trialsProbability(int mode, int n, int k)
{
    const int from = mode == G::atMost ? 0 : k;
    const int to = mode == G::atLeast ? n : k;
    int favourable = 0;
    for (int i = from; i <= to; ++i)
        favourable += nCr(n, i);
    return factored(MExpression(favourable) / MExpression(1 << n));
}

void MCombinatoricsProbabilityGenerator::buildTypeCountScenario(int mode)
{
    const int s = randomInt(1, 11);
    const Person person = randomPerson();
    int k = 0;
    int a = 0;
    if (mode == exactly) {
        k = randomInt(2, 5);
        a = k + randomInt(2, 5);
    } else if (mode == atLeast) {
        if (chance(50)) {
            k = 2;
            a = randomInt(3, 5) + 2;
        } else {
            k = randomInt(3, 5);
            a = k + 1;
        }
    } else {
        k = randomInt(3, 5);
        a = k + 2;
    }
    const int c = randomInt(2, 4);
    int b = c + randomInt(2, 4);
    int p = k + c;
    int t = a + b;
    const char* m = modeWord(mode);
    CString& q = questionText;
    switch (s) {
    case 1:
        q.format(
            "A meeting takes place between a diplomat and %s government officials.  However, %s of the "
            "officials are actually spies.  If the diplomat gives secret information to %s of the "
            "attendees, what is the probability that the diplomat gave secret information to %s %s spies?",
            w(word(t)), w(word(a)), w(word(p)), m, w(word(k)));
        break;
    case 2:
        q.format(
            "A bag contains %s real diamonds and %s fake diamonds.  If %s diamonds are picked from the bag "
            "at random, what is the probability that %s %s of them are real?",
            w(word(a)), w(word(b)), w(word(p)), m, w(word(k)));
        break;
    case 3:
        q.format(
            "%s is carrying %s pages of math homework and %s pages of English homework.  A gust of wind "
            "blows the pages out of %s hands and %s is only able to recover %s random pages.  What is the "
            "probability that %s recovers %s %s pages of %s math homework?",
            w(person.name), w(word(a)), w(word(b)), w(person.possessive), w(person.pronoun), w(word(p)),
            w(person.pronoun), m, w(word(k)), w(person.possessive));
        break;
    case 4:
        q.format(
            "A small pond contains %s catfish and %s bluegill.  If %s fish are caught at random, what is the "
            "probability that %s %s catfish have been caught?",
            w(word(a)), w(word(b)), w(word(p)), m, w(word(k)));
        break;
    case 5:
        q.format(
            "A shipment of %s smartphones contains %s with cracked screens.  If sold in a random order, what "
            "is the probability that %s %s of the first %s sold have cracked screens?",
            w(word(t)), w(word(a)), m, w(word(k)), w(word(p)));
        break;
    case 6:
        q.format(
            "A jar contains %s black buttons and %s brown buttons.  If %s buttons are picked at random, what "
            "is the probability that %s %s of them are black?",
            w(word(a)), w(word(b)), w(word(p)), m, w(word(k)));
        break;
    case 7:
        q.format(chance(50)
                     ? "A class has %s boys and %s girls.  If the teacher randomly picks %s students, what "
                       "is the probability that %s will pick %s %s girls?"
                     : "A class has %s girls and %s boys.  If the teacher randomly picks %s students, what "
                       "is the probability that %s will pick %s %s boys?",
                 w(word(b)), w(word(a)), w(word(p)), w(person.pronoun), m, w(word(k)));
        break;
    case 8:
        q.format(
            "A technician is launching fireworks near the end of a show.  Of the remaining %s fireworks, %s "
            "are blue and %s are red.  If %s launches %s of them in a random order, what is the probability "
            "that %s %s of them are blue ones?",
            w(word(t)), w(word(a)), w(word(b)), w(person.pronoun), w(word(p)), m, w(word(k)));
        break;
    case 9:
        a = 4;
        b = 48;
        p = 5;
        t = 52;
        k = randomInt(2, 3);
        q.format(
            "You are dealt five cards from a standard and shuffled deck of playing cards.  Note that a "
            "standard deck has 52 cards and four of those are kings.  What is the probability that you'll "
            "have %s %s kings in your hand?",
            m, w(word(k)));
        break;
    case 10:
        q.format(
            "There are %s songs on your playlist.  %s of them are country and %s are pop.  With random "
            "shuffle and no repetition, you listen to %s songs.  What is the probability that you listened "
            "to %s %s country songs?",
            w(word(t)), w(capitalizeFirst(word(a))), w(word(b)), w(word(p)), m, w(word(k)));
        break;
    default:
        q.format(
            "A gardener has %s identical-looking tulip bulbs, of which %s will produce yellow tulips and %s "
            "will become pink.  %s randomly selects and plants %s of them and then gives the rest away.  "
            "When the flowers start to bloom, what is the probability that %s %s of them are yellow?",
            w(word(t)), w(word(a)), w(word(b)), w(person.capitalPronoun), w(word(p)), m, w(word(k)));
        break;
    }
    answer = ofAKindProbability(mode, a, b, p, k);
    const qint32 record[6] = {s, 2, mode, t, p, a + k};
    std::copy(record, record + 6, signature);
}

void MCombinatoricsProbabilityGenerator::buildFiftyFiftyScenario(int mode)
{
    const int s = randomInt(1, 5);
    int n = 0;
    int k = 0;
    if (mode == exactly) {
        n = randomInt(6, 12);
        k = randomInt(2, n - 2);
    } else if (mode == atLeast) {
        const bool two = chance(50);
        n = randomInt(6, 12);
        k = two ? 2 : n - 1;
    } else {
        n = randomInt(6, 15);
        k = n - 2;
    }
    const char* m = modeWord(mode);
    CString& q = questionText;
    switch (s) {
    case 1:
        q.format(
            "A six-sided die is rolled %s times.  What is the probability that the die will show an even "
            "number %s %s times?",
            w(word(n)), m, w(word(k)));
        break;
    case 2:
        q.format(
            "One day, %s babies are born at a hospital.  Assuming each baby has an equal chance of being a "
            "boy or girl, what is the probability that %s %s of the %s babies are girls?",
            w(word(n)), m, w(word(k)), w(word(n)));
        break;
    case 3:
        q.format(
            "A basketball player has a 50%% chance of making each free throw.  What is the probability that "
            "the player makes %s %s out of %s free throws?",
            m, w(word(k)), w(word(n)));
        break;
    case 4:
        q.format(
            "A test consists of %s true/false questions.  A student who forgot to study guesses randomly on "
            "every question.  What is the probability that the student answers %s %s questions correctly?",
            w(word(n)), m, w(word(k)));
        break;
    default:
        q.format(chance(50)
                     ? "A fair coin is flipped %s times.  What is the probability of the coin landing heads "
                       "up %s %s times?"
                     : "A fair coin is flipped %s times.  What is the probability of the coin landing tails "
                       "up %s %s times?",
                 w(word(n)), m, w(word(k)));
        break;
    }
    answer = trialsProbability(mode, n, k);
    const qint32 record[6] = {s, 3, mode, n, k, 0};
    std::copy(record, record + 6, signature);
}
