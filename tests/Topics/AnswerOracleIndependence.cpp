// Reads the stories of the independence word problems. Coin, die and spinner
// stories are matched by their own sentence patterns and multiplied out side
// by side; every other story names a pool of things by kind, and its later
// sentences name the kinds picked in order ("both", "all three", "the next
// two" repeat a kind). A story that returns each pick (or takes one thing of
// each of two bags) is independent, any other is dependent.

#include "Topics/AnswerOracleIndependence.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <cmath>
#include <map>
#include <numeric>
#include <regex>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MMathList.h"
#include "Topics/AnswerOracleStories.h"

namespace oracle {

namespace {

using Match = std::smatch;

struct Fraction
{
    long long n = 1;
    long long d = 1;
    void times(long long a, long long b)
    {
        n *= a;
        d *= b;
        const long long g = std::gcd(n, d);
        if (g > 1)
            n /= g, d /= g;
    }
    void timesPower(long long a, long long b, int k)
    {
        for (int j = 0; j < k; ++j)
            times(a, b);
    }
};

int num(const Match& m, int i)
{
    const double v = numberOf(m[i].str());
    return std::isnan(v) ? -1 : static_cast<int>(v);
}

// Each pattern is compiled once per thread.
bool found(const std::string& s, const char* pattern, Match& m)
{
    thread_local std::map<const char*, std::regex> compiled;
    auto it = compiled.find(pattern);
    if (it == compiled.end())
        it = compiled.emplace(pattern, std::regex(pattern)).first;
    return std::regex_search(s, m, it->second);
}

bool done(SelectionStory& out, const Fraction& f, bool dependent)
{
    out.dependent = dependent;
    out.numerator = f.n;
    out.denominator = f.d;
    return f.n > 0 && f.n <= f.d;
}

bool isFace(int f)
{
    return f >= 1 && f <= 6;
}

// Capture i names a region of a spinner with k regions.
bool isRegion(const Match& m, int i, int k)
{
    return num(m, i) >= 1 && num(m, i) <= k;
}

// Coins, dice, spinners and the deck of cards.
bool chanceStory(const std::string& s, SelectionStory& out)
{
    Match m;
    Fraction f;
    if (found(s,
              "^You flip a coin twice\\. The first flip lands (heads|tails)-up and the second flip "
              "(also )?lands (heads|tails)-up\\.$",
              m)) {
        f.timesPower(1, 2, 2);
        return (m[2].matched == (m[1] == m[3])) && done(out, f, false);
    }
    if (found(s,
              "^You flip a coin and then roll a fair six-sided die\\. The coin lands (heads|tails)-up and "
              "the die shows (an (even|odd) number|a (\\w+))\\.$",
              m)) {
        f.times(1, 2);
        f.times(m[3].matched ? 3 : 1, 6);
        return (m[3].matched || isFace(num(m, 4))) && done(out, f, false);
    }
    if (found(s,
              "^You roll a fair six-sided die twice\\. The first roll shows a (\\w+) and the second roll "
              "shows a (\\w+)\\.$",
              m)) {
        f.timesPower(1, 6, 2);
        return isFace(num(m, 1)) && isFace(num(m, 2)) && done(out, f, false);
    }
    if (found(s,
              "^A spinner has an equal chance of landing on each of its (\\w+) numbered regions\\. You "
              "spin twice\\. The first spin lands in region (\\w+) and the second spin lands in region "
              "(\\w+)\\.$",
              m)) {
        const int k = num(m, 1);
        f.timesPower(1, k, 2);
        return isRegion(m, 2, k) && isRegion(m, 3, k) && done(out, f, false);
    }
    if (found(s,
              "^A spinner has an equal chance of landing on each of its (\\w+) numbered regions\\. You "
              "spin (\\w+) times\\. (Each spins lands in region|The first spin lands in region one and "
              "the remaining spins lands in region) (\\w+)\\.$",
              m)) {
        const int k = num(m, 1);
        f.timesPower(1, k, num(m, 2));
        return isRegion(m, 4, k) && done(out, f, false);
    }
    if (found(s,
              "^You flip a coin (\\w+) times\\. The coin lands heads-up (every time|the first (\\w+) "
              "times and then lands tails-up the remaining (\\w+) times)\\.$",
              m) ||
        found(s,
              "^You roll a fair six-sided die (\\w+) times\\. The die shows an even number (every time|the "
              "first (\\w+) time and an odd number the remaining (\\w+) times)\\.$",
              m)) {
        const int n = num(m, 1);
        f.timesPower(1, 2, n);
        return (!m[3].matched || num(m, 3) + num(m, 4) == n) && done(out, f, false);
    }
    if (found(s,
              "^You flip a coin (\\w+) times and then roll a fair six-sided die (?:(\\w+) times|(once))\\. "
              "The coin lands (heads|tails)-up every time and the die shows (?:an (even|odd) number every "
              "time|a (\\w+))\\.$",
              m)) {
        f.timesPower(1, 2, num(m, 1));
        if (m[6].matched)
            return m[3].matched && isFace(num(m, 6)) && (f.times(1, 6), done(out, f, false));
        const int rolls = num(m, 2);
        f.timesPower(1, 2, rolls);
        return m[5].matched && rolls > 0 && done(out, f, false);
    }
    if (found(s,
              "^You select a card from a standard shuffled deck of 52 cards\\. You return the card, "
              "shuffle, and then select another card\\. Both times the card is a diamond\\. \\(Note that "
              "13 of the 52 cards are diamonds\\.\\)$",
              m)) {
        f.timesPower(13, 52, 2);
        return done(out, f, false);
    }
    if (found(s,
              "^You select two cards from a standard shuffled deck of 52 cards\\. Both selected cards are "
              "diamonds\\. \\(Note that 13 of the 52 cards are diamonds\\.\\)$",
              m)) {
        f.times(13, 52);
        f.times(12, 51);
        return done(out, f, true);
    }
    return false;
}

std::vector<std::string> sentences(const std::string& s)
{
    std::vector<std::string> out;
    std::string::size_type start = 0;
    for (std::string::size_type at = s.find(". "); at != std::string::npos; at = s.find(". ", start)) {
        out.push_back(s.substr(start, at + 1 - start));
        start = at + 2;
    }
    out.push_back(s.substr(start));
    return out;
}

// The kind a noun after a count names ("peaches" is "peach"); empty for the
// nouns of a stated total.
std::string kindOf(const std::string& noun)
{
    if (noun == "shirts" || noun == "bottles")
        return "";
    if (noun.size() > 4 && noun.compare(noun.size() - 4, 4, "ches") == 0)
        return noun.substr(0, noun.size() - 2);
    if (noun.back() == 's')
        return noun.substr(0, noun.size() - 1);
    return noun;
}

struct Pool
{
    std::vector<std::string> kinds;
    std::vector<int> counts;
    int total = 0;
};

bool readPool(const std::string& sentence, Pool& pool)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : sentence + " ") {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    int stated = -1;
    for (size_t k = 0; k + 1 < words.size(); ++k) {
        const double n = numberOf(words[k]);
        if (std::isnan(n))
            continue;
        const std::string kind = kindOf(words[k + 1]);
        if (kind.empty()) {
            stated = static_cast<int>(n);
            continue;
        }
        pool.kinds.push_back(kind);
        pool.counts.push_back(static_cast<int>(n));
        pool.total += static_cast<int>(n);
    }
    return pool.kinds.size() >= 2 && (stated < 0 || stated == pool.total);
}

bool startsWord(const std::string& s, std::string::size_type p, const std::string& word)
{
    if (p > 0 && std::isalpha(static_cast<unsigned char>(s[p - 1])))
        return false;
    const std::string::size_type end = p + word.size();
    if (end >= s.size() || !std::isalpha(static_cast<unsigned char>(s[end])))
        return true;
    return s.compare(end, 2, "es") == 0 || s[end] == 's';
}

struct Mention
{
    std::string::size_type at;
    std::string kind;
    int times;
};

// The kinds a closing sentence picks, in order.
void picksOf(const std::string& sentence, const std::vector<std::string>& kinds,
             std::vector<std::string>& picks)
{
    static const std::pair<const char*, int> kRepeats[] = {{"Both", 2},
                                                           {"both", 2},
                                                           {"All three", 3},
                                                           {"second and third", 2},
                                                           {"first two", 2},
                                                           {"next two", 2},
                                                           {"matching pair", 2},
                                                           {"Your coach and your friend", 2},
                                                           {"Monday, Tuesday, and Wednesday", 3}};
    std::map<std::string::size_type, Mention> mentions;
    for (const std::string& kind : kinds) {
        for (auto p = sentence.find(kind); p != std::string::npos; p = sentence.find(kind, p + 1)) {
            if (startsWord(sentence, p, kind))
                mentions[p] = Mention{p, kind, 1};
        }
    }
    if (mentions.empty())
        return;
    for (const auto& repeat : kRepeats) {
        const std::string::size_type q = sentence.find(repeat.first);
        if (q == std::string::npos)
            continue;
        auto next = mentions.upper_bound(q);
        if (next == mentions.end())
            --next;
        next->second.times = repeat.second;
    }
    for (const auto& m : mentions)
        picks.insert(picks.end(), static_cast<size_t>(m.second.times), m.second.kind);
}

bool poolStory(const std::string& s, SelectionStory& out)
{
    const std::vector<std::string> parts = sentences(s);
    Pool first;
    Pool second;
    static const char* const kOpenings[] = {"A bag ",    "A basket ",  "A box ",
                                            "A cooler ", "There are ", "Your sock drawer "};
    if (std::none_of(std::begin(kOpenings), std::end(kOpenings),
                     [&](const char* o) { return parts[0].rfind(o, 0) == 0; }) ||
        !readPool(parts[0], first))
        return false;
    const bool twoBags = parts.size() > 1 && parts[1].rfind("Another bag contains", 0) == 0;
    if (twoBags && !readPool(parts[1], second))
        return false;
    std::vector<std::string> kinds = first.kinds;
    kinds.insert(kinds.end(), second.kinds.begin(), second.kinds.end());
    std::vector<std::string> picks;
    for (size_t k = twoBags ? 2 : 1; k < parts.size(); ++k)
        picksOf(parts[k], kinds, picks);
    const bool returned =
        s.find("return") != std::string::npos && s.find("without return") == std::string::npos;
    const bool dependent = !returned && !twoBags;
    if (picks.size() < 2 || picks.size() > 3 || (twoBags && picks.size() != 2))
        return false;
    Fraction f;
    std::vector<int> left = first.counts;
    int available = first.total;
    for (size_t j = 0; j < picks.size(); ++j) {
        const Pool& bag = twoBags && j == 1 ? second : first;
        const auto kind = std::find(bag.kinds.begin(), bag.kinds.end(), picks[j]);
        if (kind == bag.kinds.end())
            return false;
        const size_t index = static_cast<size_t>(kind - bag.kinds.begin());
        if (twoBags) {
            f.times(bag.counts[index], bag.total);
            continue;
        }
        f.times(left[index], available);
        if (dependent)
            --left[index], --available;
    }
    return done(out, f, dependent);
}

// The decimal of numerator/denominator to three places, as the digits after
// the point, and whether it is exact. An exact value drops its trailing zeros
// (1/4 = 0.25); a rounded one shows all three places (≈ 0.110), as every
// rounded choice of the question does.
std::string threePlaces(long long n, long long d, bool& exact)
{
    const long long scaled = n * 1000;
    long long thousandths = scaled / d;
    const long long rest = scaled % d;
    exact = rest == 0;
    if (2 * rest >= d)
        ++thousandths;
    std::string digits = std::to_string(1000 + thousandths).substr(1);
    while (exact && !digits.empty() && digits.back() == '0')
        digits.pop_back();
    return digits;
}

Verdict checkProbability(const std::string& text, const SelectionStory& story)
{
    static const std::regex stated("^[\\s\\[]*(\\d+)\\s*/\\s*(\\d+)\\s*(=|~=)\\s*0?\\.(\\d+)[\\s\\]]*$");
    Match m;
    if (!std::regex_search(text, m, stated))
        return Verdict::unknown;
    const long long n = std::stoll(m[1].str());
    const long long d = std::stoll(m[2].str());
    if (n != story.numerator || d != story.denominator)
        return Verdict::fails;
    bool exact = false;
    const std::string digits = threePlaces(n, d, exact);
    return m[4].str() == digits && (m[3].str() == "=") == exact ? Verdict::answers : Verdict::fails;
}

} // namespace

bool readSelectionStory(const std::string& text, SelectionStory& out)
{
    const std::string story = singleBlanks(text);
    return chanceStory(story, out) || poolStory(story, out);
}

Verdict checkIndependenceStory(const MExpQuestion& q, int i)
{
    SelectionStory story;
    if (!readSelectionStory(oneLine(q.body), story))
        return Verdict::unknown;
    std::string choice = q.choiceList(i).plainText().constData();
    for (const char* word : {"Independent", "Dependent"}) {
        if (choice.rfind(word, 0) != 0)
            continue;
        if (story.dependent != (std::string(word) == "Dependent"))
            return Verdict::fails;
        choice = choice.substr(std::string(word).size());
        if (choice.empty())
            return Verdict::answers;
        if (choice.rfind(";   ", 0) != 0)
            return Verdict::unknown;
        choice = choice.substr(4);
        break;
    }
    return checkProbability(choice, story);
}

} // namespace oracle
