// Reads probability stories of selections: each story is matched by its own
// sentence pattern and its probability is counted again, with binomial
// coefficients of the oracle's own, as the favourable selections over all
// selections (ordered picks of the one right arrangement, things of a kind
// among those drawn, successes in fair trials). A choice must state that
// probability as a fraction followed by its percentage, exact ("=") when the
// percentage has at most three decimals, otherwise rounded ("≈").

#include "Topics/AnswerOracleSelections.h"

#include <cmath>
#include <functional>
#include <regex>
#include <utility>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MMathList.h"

namespace oracle {

namespace {

using Match = std::smatch;

double choose(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    double r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return std::round(r);
}

double arrangements(int n, int r)
{
    double v = 1;
    for (int i = 0; i < r; ++i)
        v *= n - i;
    return v;
}

int num(const Match& m, int i)
{
    const double v = numberOf(m[i].str());
    return std::isnan(v) ? -1 : static_cast<int>(v);
}

// Which of exactly / at least / at most, and the bounds of the count it allows.
void modeBounds(const std::string& mode, int k, int most, int& from, int& to)
{
    from = mode == "at most" ? 0 : k;
    to = mode == "at least" ? most : k;
}

// k (in the mode's sense) of the kind among p drawn from a of the kind and b others.
double ofAKind(int a, int b, int p, const std::string& mode, int k)
{
    int from = 0;
    int to = 0;
    modeBounds(mode, k, a, from, to);
    double favourable = 0;
    for (int j = from; j <= to; ++j)
        favourable += choose(a, j) * choose(b, p - j);
    return favourable / choose(a + b, p);
}

double trials(int n, const std::string& mode, int k)
{
    int from = 0;
    int to = 0;
    modeBounds(mode, k, n, from, to);
    double favourable = 0;
    for (int i = from; i <= to; ++i)
        favourable += choose(n, i);
    return favourable / std::pow(2.0, n);
}

struct Reader
{
    Reader(const std::string& text, std::function<double(const Match&)> reader)
        : pattern(text), probability(std::move(reader))
    {
    }
    std::regex pattern;
    std::function<double(const Match&)> probability;
};

const std::string kMode = "(exactly|at least|at most) (\\w+)";

// Every story: its pattern and its probability from the matched numbers.
const std::vector<Reader>& readers()
{
    static const std::vector<Reader> table = {
        {"requires (\\w+) different size wrenches from \\w+ toolbox, which contains (\\w+) different "
         "wrenches\\. "
         "Reaching for \\w+ toolbox, \\w+ grabs (\\w+) of them",
         [](const Match& m) {
             return ofAKind(num(m, 1), num(m, 2) - num(m, 1), num(m, 3), "exactly", num(m, 1));
         }},
        {"diplomat and (\\w+) government officials\\. However, (\\w+) of the officials are actually spies\\. "
         "If "
         "the diplomat gives secret information to (\\w+) of the attendees at random, what is the "
         "probability "
         "that no secret",
         [](const Match& m) { return ofAKind(num(m, 2), num(m, 1) - num(m, 2), num(m, 3), "exactly", 0); }},
        {"diplomat and (\\w+) government officials\\. However, (\\w+) of the officials are actually spies\\. "
         "If "
         "the diplomat gives secret information to (\\w+) of the attendees, what is the probability that the "
         "diplomat gave secret information to " +
             kMode + " spies\\?$",
         [](const Match& m) {
             return ofAKind(num(m, 2), num(m, 1) - num(m, 2), num(m, 3), m[4].str(), num(m, 5));
         }},
        {"(\\w+) real diamonds and (\\w+) fake diamonds\\. If (\\w+) diamonds are picked from the bag at "
         "random, "
         "what is the probability that (all|" +
             kMode + ") of them are real\\?$",
         [](const Match& m) {
             return m[4].str() == "all" ? ofAKind(num(m, 1), num(m, 2), num(m, 3), "exactly", num(m, 3))
                                        : ofAKind(num(m, 1), num(m, 2), num(m, 3), m[5].str(), num(m, 6));
         }},
        {"carrying (\\w+) pages of math homework and (\\w+) pages of English homework\\. .* recover (\\w+) "
         "random "
         "pages\\. What is the probability that \\w+ recovers (all of \\w+ math homework|" +
             kMode + " pages of \\w+ math homework)\\?$",
         [](const Match& m) {
             return m[5].matched ? ofAKind(num(m, 1), num(m, 2), num(m, 3), m[5].str(), num(m, 6))
                                 : ofAKind(num(m, 1), num(m, 2), num(m, 3), "exactly", num(m, 3));
         }},
        {"(\\w+) catfish and (\\w+) bluegill\\. If (\\w+) fish are caught at random, what is the probability "
         "that (all of them are catfish|" +
             kMode + " catfish have been caught)\\?$",
         [](const Match& m) {
             return m[5].matched ? ofAKind(num(m, 1), num(m, 2), num(m, 3), m[5].str(), num(m, 6))
                                 : ofAKind(num(m, 1), num(m, 2), num(m, 3), "exactly", num(m, 3));
         }},
        {"shipment of (\\w+) smartphones contains (\\w+) with cracked screens\\. If sold in a random order, "
         "what "
         "is the probability that the first (\\w+) sold have undamaged screens\\?$",
         [](const Match& m) { return ofAKind(num(m, 2), num(m, 1) - num(m, 2), num(m, 3), "exactly", 0); }},
        {"shipment of (\\w+) smartphones contains (\\w+) with cracked screens\\. If sold in a random order, "
         "what "
         "is the probability that " +
             kMode + " of the first (\\w+) sold have cracked screens\\?$",
         [](const Match& m) {
             return ofAKind(num(m, 2), num(m, 1) - num(m, 2), num(m, 5), m[3].str(), num(m, 4));
         }},
        {"(\\w+) black buttons and (\\w+) brown buttons\\. If (\\w+) buttons are picked at random, what is "
         "the "
         "probability that (all|" +
             kMode + ") of them are black\\?$",
         [](const Match& m) {
             return m[4].str() == "all" ? ofAKind(num(m, 1), num(m, 2), num(m, 3), "exactly", num(m, 3))
                                        : ofAKind(num(m, 1), num(m, 2), num(m, 3), m[5].str(), num(m, 6));
         }},
        {"A class has (\\w+) (boys|girls) and (\\w+) (boys|girls)\\. If the teacher randomly picks (\\w+) "
         "students, what is the probability that \\w+ will pick (all|" +
             kMode + ") (boys|girls)\\?$",
         [](const Match& m) {
             const bool first = m[9].str() == m[2].str();
             const int a = first ? num(m, 1) : num(m, 3);
             const int b = first ? num(m, 3) : num(m, 1);
             return m[6].str() == "all" ? ofAKind(a, b, num(m, 5), "exactly", num(m, 5))
                                        : ofAKind(a, b, num(m, 5), m[7].str(), num(m, 8));
         }},
        {"Of the remaining (\\w+) fireworks, (\\w+) are blue and (\\w+) are red\\. If \\w+ launches (\\w+) "
         "of "
         "them in a random order, what is the probability that (all of them are blue|" +
             kMode + " of them are blue ones)\\?$",
         [](const Match& m) {
             return m[6].matched ? ofAKind(num(m, 2), num(m, 3), num(m, 4), m[6].str(), num(m, 7))
                                 : ofAKind(num(m, 2), num(m, 3), num(m, 4), "exactly", num(m, 4));
         }},
        {"There are (\\w+) songs on your playlist\\. (\\w+) of them are country and (\\w+) are pop\\. With "
         "random "
         "shuffle and no repetition, you listen to (\\w+) songs\\. What is the probability that you listened "
         "to "
         "(all|" +
             kMode + ") country songs\\?$",
         [](const Match& m) {
             return m[5].str() == "all" ? ofAKind(num(m, 2), num(m, 3), num(m, 4), "exactly", num(m, 4))
                                        : ofAKind(num(m, 2), num(m, 3), num(m, 4), m[6].str(), num(m, 7));
         }},
        {"population of (\\w+) black bears\\. They have been tagged #1 through #(\\d+), so they can be "
         "observed "
         "over time\\. Two of them are randomly selected and captured for evaluation\\. What is the "
         "probability "
         "that bears #3 and #5 are captured",
         [](const Match& m) { return num(m, 1) == num(m, 2) ? 1 / choose(num(m, 1), 2) : -1; }},
        {"population of (\\w+) black bears\\. They have been tagged #1 through #(\\d+), .* One is tested for "
         "worms and one is tested for ticks\\.",
         [](const Match& m) { return num(m, 1) == num(m, 2) ? 1 / arrangements(num(m, 1), 2) : -1; }},
        {"(\\w+) identical-looking tulip bulbs, of which (\\w+) will produce yellow tulips and (\\w+) will "
         "become "
         "pink\\. \\w+ randomly selects and plants (\\w+) of them and then gives the rest away\\. When the "
         "flowers "
         "start to bloom, what is the probability that (all|" +
             kMode + ") of them are yellow\\?$",
         [](const Match& m) {
             return m[5].str() == "all" ? ofAKind(num(m, 2), num(m, 3), num(m, 4), "exactly", num(m, 4))
                                        : ofAKind(num(m, 2), num(m, 3), num(m, 4), m[6].str(), num(m, 7));
         }},
        {"pick the top three finishers in (any order|order)\\. (\\w+) horses of equal ability",
         [](const Match& m) {
             return m[1].str() == "order" ? 1 / arrangements(num(m, 2), 3) : 1 / choose(num(m, 2), 3);
         }},
        {"If a total of (\\w+) raffle tickets are sold and two winners will be selected",
         [](const Match& m) { return 1 / choose(num(m, 1), 2); }},
        {"If a total of (\\w+) raffle tickets are sold, what is the probability that \\w+ wins the grand "
         "prize",
         [](const Match& m) { return 1 / arrangements(num(m, 1), 2); }},
        {"car dealership has (\\w+) cars in the lot\\.",
         [](const Match& m) { return 1 / arrangements(num(m, 1), 2); }},
        {"There are (\\w+) songs on your playlist\\. With random shuffle and no repetition, you listen to "
         "(\\w+) "
         "songs\\. What is the probability that you listened to your favorite song first and your least "
         "favorite "
         "song second\\?$",
         [](const Match& m) { return num(m, 2) >= 2 ? 1 / arrangements(num(m, 1), 2) : 0; }},
        {"(\\w+) identical-looking tulip bulbs, of which each will produce a different color tulip\\. .* "
         "yellow "
         "one is first in the row, the white one is second, and the pink one is at the end of the row\\?$",
         [](const Match& m) { return 1 / arrangements(num(m, 1), 3); }},
        {"From the remaining (\\w+) crayons, \\w+ chooses three at random",
         [](const Match& m) { return 1 / arrangements(num(m, 1), 3); }},
        {"stack of (\\w+) cue cards, .* cards #1, #2, and #3 are still in order on the top",
         [](const Match& m) { return 1 / arrangements(num(m, 1), 3); }},
        {"given a list of (\\w+) possible compounds\\. If a student does not perform the tests and randomly "
         "chooses three",
         [](const Match& m) { return 1 / arrangements(num(m, 1), 3); }},
        {"your numbers are: (\\d+)-(\\d+)-(\\d+)\\. A lottery official randomly selects three balls from a "
         "set of "
         "(\\w+) balls that are numbered from #1 to #(\\d+)\\. To win, your numbers must match the selected "
         "numbers in order\\.",
         [](const Match& m) {
             const int n = num(m, 4);
             const bool onTicket = num(m, 1) <= n && num(m, 2) <= n && num(m, 3) <= n && n == num(m, 5);
             const bool distinct = m[1] != m[2] && m[1] != m[3] && m[2] != m[3];
             return onTicket && distinct ? 1 / arrangements(n, 3) : 0;
         }},
        {"deck has 52 cards and four of those are kings\\. What is the probability that you'll have " +
             kMode + " kings in your hand\\?$",
         [](const Match& m) { return ofAKind(4, 48, 5, m[1].str(), num(m, 2)); }},
        {"die is rolled (\\w+) times\\. What is the probability that the die will show an even number " +
             kMode + " times\\?$",
         [](const Match& m) { return trials(num(m, 1), m[2].str(), num(m, 3)); }},
        {"(\\w+) babies are born at a hospital\\. .* " + kMode + " of the (\\w+) babies are girls\\?$",
         [](const Match& m) {
             return num(m, 1) == num(m, 4) ? trials(num(m, 1), m[2].str(), num(m, 3)) : -1;
         }},
        {"has a 50% chance of making each free throw\\. What is the probability that the player makes " +
             kMode + " out of (\\w+) free throws\\?$",
         [](const Match& m) { return trials(num(m, 3), m[1].str(), num(m, 2)); }},
        {"consists of (\\w+) true/false questions\\. .* answers " + kMode + " questions correctly\\?$",
         [](const Match& m) { return trials(num(m, 1), m[2].str(), num(m, 3)); }},
        {"fair coin is flipped (\\w+) times\\. What is the probability of the coin landing (heads|tails) "
         "up " +
             kMode + " times\\?$",
         [](const Match& m) { return trials(num(m, 1), m[3].str(), num(m, 4)); }},
    };
    return table;
}

std::string singleBlanks(const std::string& text)
{
    std::string out;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\n';
        if (!blank || (!out.empty() && out.back() != ' '))
            out += blank ? ' ' : c;
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

} // namespace

bool selectionProbability(const std::string& story, double& p)
{
    const std::string s = singleBlanks(story);
    for (const Reader& r : readers()) {
        Match m;
        if (std::regex_search(s, m, r.pattern))
            return (p = r.probability(m)) >= 0;
    }
    return false;
}

// "a/b = d%" or "a/b ≈ d%": the fraction must be p, and the percentage exact
// or rounded to three decimals as the sign says.
Verdict checkSelectionProbability(const MExpQuestion& q, int i)
{

    double p = 0;
    if (!selectionProbability(q.body.plainText().constData(), p))
        return Verdict::unknown;
    // The line reads "[ 5 / 16 = 31.25 ]%" or "[ 1 / 56 ~= 1.786 ]%".
    static const std::regex form("^\\[?\\s*(\\d+)\\s*/\\s*(\\d+)\\s*(=|~=)\\s*([0-9.]+)\\s*\\]?\\s*%$");
    const std::string choice = singleBlanks(q.choiceList(i).plainText().constData());
    Match m;
    if (!std::regex_search(choice, m, form))
        return Verdict::unknown;
    const double top = std::stod(m[1].str());
    const double bottom = std::stod(m[2].str());
    if (std::fabs(top / bottom - p) > 1e-12 * std::max(1.0, p))
        return Verdict::fails;
    const double percent = 100 * p;
    const double shown = std::stod(m[4].str());
    const double rounded = std::round(percent * 1000) / 1000;
    const bool exact = std::fabs(percent - rounded) < 1e-9;
    if ((m[3].str() == "=") != exact || std::fabs(shown - rounded) > 1e-9)
        return Verdict::fails;
    return Verdict::answers;
}

} // namespace oracle
