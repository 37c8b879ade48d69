// The answer oracle's reading of word problems: the numbers of the story are
// read from its sentences and the problem is solved again from them.

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MMathList.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {

std::string oneLine(const MMathList& list)
{
    std::string text = list.plainText().constData();
    for (char& c : text) {
        if (c == '\n')
            c = ' ';
    }
    return text;
}

namespace {

std::vector<double> matchesOf(const std::string& text, const std::regex& pattern)
{
    std::vector<double> values;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator();
         ++it)
        if (const double v = numberOf((*it)[1].str()); !std::isnan(v))
            values.push_back(v);
    return values;
}

// The times of the story: numbers, in digits or words, before a unit of time.
std::vector<double> timesIn(const std::string& text)
{
    // The number and its unit stand apart by a space or a no-break space.
    static const std::regex time(
        "(\\d+(?:\\.\\d+)?|[A-Za-z]+)(?: |\xc2\xa0)(?:hour|minute|day|week|second)s?\\b");
    return matchesOf(text, time);
}

} // namespace

namespace {

// n / d rounded half away from zero, for d > 0.
long long roundedQuotient(long long n, long long d)
{
    return n >= 0 ? (2 * n + d) / (2 * d) : -((-2 * n + d) / (2 * d));
}

} // namespace

Verdict checkWorkTogether(const MExpQuestion& q, int i)
{
    // "One day her friend helped her" tells when, not how long.
    const std::string story = std::regex_replace(oneLine(q.body), std::regex("One day "), "");
    const std::vector<double> times = timesIn(story);
    const size_t lastSentence = story.find_last_of(".", story.size() >= 2 ? story.size() - 2 : 0);
    const std::string asked = story.substr(lastSentence == std::string::npos ? 0 : lastSentence);
    const std::string shown = oneLine(q.choiceList(i));
    const std::vector<double> answer = timesIn(shown);
    if (times.size() != 2 || answer.size() != 1)
        return Verdict::unknown;
    // The directions ask for the nearest hundredth: the answer shows two places.
    static const std::regex hundredths("^\\d+\\.\\d\\d(?: |\xc2\xa0)");
    if (!std::regex_search(shown, hundredths))
        return Verdict::fails;
    // The story's times are whole hundredths; the time asked is worked out
    // exactly from them and rounded half away from zero, as a student does.
    const long long a = std::llround(times[0] * 100);
    const long long b = std::llround(times[1] * 100);
    long long expected = 0;
    if (asked.find("together") != std::string::npos) {
        expected = roundedQuotient(a * b, a + b);
    } else if (asked.find("alone") != std::string::npos) {
        // Working together is quicker than either alone: the shorter time is
        // the time together.
        const long long together = std::min(a, b);
        const long long known = std::max(a, b);
        if (!(known > together))
            return Verdict::unknown;
        expected = roundedQuotient(together * known, known - together);
    } else {
        return Verdict::unknown;
    }
    return std::llround(answer[0] * 100) == expected ? Verdict::answers : Verdict::fails;
}

} // namespace oracle

namespace oracle {

namespace {

// The words of the name after each count of the text, each without its
// plural ("5 rose bushes and 16 pots of ivy" names rose, bushe and pot, ivy),
// up to the next count, sum or stop.
std::vector<std::vector<std::string>> namesAfterCounts(const std::string& text)
{
    static const std::regex named("(?:^|[^$\\d.])\\d+(?: |\xc2\xa0)([^\\d$.?,]+?)(?= and | for |[.?,]|$)");
    // Words of three letters or more: "of" and units such as "ft" tell nothing.
    static const std::regex word("[A-Za-z]{3,}");
    std::vector<std::vector<std::string>> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), named); it != std::sregex_iterator();
         ++it) {
        const std::string phrase = (*it)[1].str();
        std::vector<std::string> words;
        for (auto w = std::sregex_iterator(phrase.begin(), phrase.end(), word); w != std::sregex_iterator();
             ++w) {
            std::string one = w->str();
            if (one.size() > 3 && one.compare(one.size() - 3, 3, "ies") == 0)
                one.replace(one.size() - 3, 3, "y");
            else if (one.size() > 2 && one.back() == 's' && one[one.size() - 2] != 's')
                one.pop_back();
            if (one != "the" && one != "and")
                words.push_back(one);
        }
        out.push_back(words);
    }
    return out;
}

// Whether the question names a word of the one name that the other lacks.
bool asksFor(const std::string& asked, const std::vector<std::string>& name,
             const std::vector<std::string>& other)
{
    for (const std::string& w : name) {
        if (std::find(other.begin(), other.end(), w) == other.end() && asked.find(w) != std::string::npos)
            return true;
    }
    return false;
}

// One price asked ("What is the cost of one rose bush?"): the two sums solved
// for both prices, and the choice's one price that of the thing the question
// names.
Verdict onePriceAsked(const std::string& story, const std::vector<std::array<double, 3>>& sums, double price)
{
    const double det = sums[0][0] * sums[1][1] - sums[0][1] * sums[1][0];
    const size_t lastStop = story.find_last_of(".", story.size() >= 2 ? story.size() - 2 : 0);
    const std::string asked = story.substr(lastStop == std::string::npos ? 0 : lastStop);
    // The things in the order the sums count them, from the first sum's
    // sentence on.
    const size_t firstSum = story.rfind(". ", story.find('$'));
    const auto names = namesAfterCounts(story.substr(firstSum == std::string::npos ? 0 : firstSum));
    if (std::fabs(det) < 1e-12 || names.size() < 2)
        return Verdict::unknown;
    const bool asksFirst = asksFor(asked, names[0], names[1]);
    const bool asksSecond = asksFor(asked, names[1], names[0]);
    if (asksFirst == asksSecond)
        return Verdict::unknown;
    const double p1 = (sums[0][2] * sums[1][1] - sums[0][1] * sums[1][2]) / det;
    const double p2 = (sums[0][0] * sums[1][2] - sums[0][2] * sums[1][0]) / det;
    return std::fabs((asksFirst ? p1 : p2) - price) <= 0.0051 ? Verdict::answers : Verdict::fails;
}

} // namespace

// Two purchases or sales of the same two things: every sentence with two
// counts and one sum of money states a count times one price plus a count
// times the other; the choice's two prices, in the story's order, meet both.
Verdict checkTwoPrices(const MExpQuestion& q, int i)
{
    static const std::regex money("\\$(\\d+(?:\\.\\d+)?)");
    static const std::regex count("(?:^|[^$\\d.])(\\d+)(?: |\xc2\xa0)[A-Za-z]");
    const std::string story = oneLine(q.body);
    std::vector<std::array<double, 3>> sums;
    size_t from = 0;
    while (from < story.size()) {
        size_t end = story.find_first_of(".?", from);
        // A full stop between digits belongs to a number.
        while (end != std::string::npos && end + 1 < story.size() &&
               std::isdigit(static_cast<unsigned char>(story[end + 1])))
            end = story.find_first_of(".?", end + 1);
        const std::string sentence =
            story.substr(from, end == std::string::npos ? std::string::npos : end - from);
        const std::vector<double> counts = matchesOf(sentence, count);
        const std::vector<double> paid = matchesOf(sentence, money);
        if (counts.size() == 2 && paid.size() == 1)
            sums.push_back({counts[0], counts[1], paid[0]});
        if (end == std::string::npos)
            break;
        from = end + 1;
    }
    const std::vector<double> prices = matchesOf(oneLine(q.choiceList(i)), money);
    if (sums.size() == 2 && prices.size() == 1)
        return onePriceAsked(story, sums, prices[0]);
    if (sums.size() != 2 || prices.size() != 2)
        return Verdict::unknown;
    for (const auto& sum : sums) {
        if (std::fabs(sum[0] * prices[0] + sum[1] * prices[1] - sum[2]) > 0.0051)
            return Verdict::fails;
    }
    return Verdict::answers;
}

} // namespace oracle
