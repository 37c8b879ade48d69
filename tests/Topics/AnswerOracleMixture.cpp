// The answer oracle's reading of mixture stories as a model of two parts and
// their mixture: an amount and a share (a percent, or a price per unit) each,
// with a1 + a2 = a and a1 s1 + a2 s2 = a s. The story fills some of them,
// the choice the rest, and the model must then hold.

#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MMathList.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {

namespace {

// A number the story or a choice gives, where it stands and how many decimal
// places it is written with.
struct Quantity
{
    double value = 0;
    size_t at = 0;
    int places = 0;
    // A share read from the name of the amount before it.
    bool ofNamedAmount = false;
};

int placesOf(const std::string& digits)
{
    const size_t point = digits.find('.');
    return point == std::string::npos ? 0 : int(digits.size() - point - 1);
}

std::vector<Quantity> amountsIn(const std::string& text)
{
    static const std::regex amount(
        "(\\d+(?:\\.\\d+)?)(?: "
        "|\xc2\xa0)(?:lbs?|kg|g|mg|oz|fl|ft\xc2\xb3|yd\xc2\xb3|m\xc2\xb3|L|gal|qt|pt|mL|ml)(?![A-Za-z])");
    std::vector<Quantity> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), amount); it != std::sregex_iterator(); ++it)
        out.push_back({std::stod((*it)[1].str()), size_t(it->position(0)), placesOf((*it)[1].str())});
    return out;
}

// What the percents measure ("30% peanuts", "10% fruit juice"): the last
// word of the name after the first percent, or nothing.
std::string substanceOf(const std::string& text)
{
    static const std::regex named("\\d%(?: |\xc2\xa0)([a-z]+)(?: ([a-z]+))?");
    static const char* const notNames[] = {"content", "solution", "and",  "by",  "is",   "then", "to",
                                           "if",      "in",       "must", "was", "were", "will"};
    std::smatch m;
    if (!std::regex_search(text, m, named))
        return std::string();
    const std::string second = m[2].matched ? m[2].str() : std::string();
    for (const char* word : notNames) {
        if (second == word)
            return m[1].str();
    }
    return second.empty() ? m[1].str() : second;
}

// A part that is the substance itself ("4 lbs. of peanuts", "2 L of grape
// juice", "How much silt ...") holds all of it: its share is 100, where its
// name stands.
void addUnmixedParts(const std::string& text, std::vector<Quantity>& shares)
{
    const std::string substance = substanceOf(text);
    if (substance.empty())
        return;
    // "of a sugar solution" is a mixture, not the substance itself, and "of
    // pure gold" is read as pure already.
    const std::regex part("(?:\\d(?: |\xc2\xa0)\\S+ of |How much )(?!an? |pure )([a-z]+)(?: ([a-z]+))?");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), part); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        if (m[1].str() == substance || (m[2].matched && m[2].str() == substance))
            shares.push_back({100.0, size_t(m.position(1)), 0, m.str(0).rfind("How", 0) != 0});
    }
    std::sort(shares.begin(), shares.end(), [](const Quantity& a, const Quantity& b) { return a.at < b.at; });
}

// Percents, prices per unit, and pure parts.
std::vector<Quantity> sharesIn(const std::string& text)
{
    static const std::regex share("(\\d+(?:\\.\\d+)?)%|\\$(\\d+(?:\\.\\d+)?)/|pure (water)?");
    std::vector<Quantity> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), share); it != std::sregex_iterator();
         ++it) {
        const std::smatch& m = *it;
        // Pure water holds none of what is mixed; any other pure part is all of it.
        const std::string digits = m[1].matched   ? m[1].str()
                                   : m[2].matched ? m[2].str()
                                   : m[3].matched ? "0"
                                                  : "100";
        // A price is an exact amount of money: "$2/oz." is $2.00, not any
        // price that rounds to whole dollars.
        const int places = m[2].matched ? std::max(placesOf(digits), 2) : placesOf(digits);
        out.push_back({std::stod(digits), size_t(m.position(0)), places});
    }
    addUnmixedParts(text, out);
    return out;
}

bool has(const std::string& text, const char* words)
{
    return text.find(words) != std::string::npos;
}

// The value shown stands for any value that rounds to it: shares to the
// places they are written with, amounts to tenths at least (a whole amount
// is written without its ".0").
bool shownAs(double exact, const Quantity& shown, bool amount = false)
{
    const int places = amount ? std::max(shown.places, 1) : shown.places;
    return std::fabs(exact - shown.value) <= 0.5 * std::pow(10.0, -places) + 1e-9;
}

// The share of the mixture asked, from two parts given in the story's order.
bool mixtureShare(const std::vector<Quantity>& amounts, const std::vector<Quantity>& shares, double& out)
{
    if (amounts.size() != 2 || shares.size() != 2 || !(amounts[0].value + amounts[1].value > 0))
        return false;
    // A share named with its amount goes with that amount; else they pair in order.
    bool swapped = false;
    for (int k = 0; k < 2; ++k) {
        if (shares[size_t(k)].ofNamedAmount) {
            const int owner = shares[size_t(k)].at > amounts[1].at ? 1 : 0;
            swapped = owner != k;
        }
    }
    const double s0 = shares[swapped ? 1 : 0].value, s1 = shares[swapped ? 0 : 1].value;
    out = (amounts[0].value * s0 + amounts[1].value * s1) / (amounts[0].value + amounts[1].value);
    return true;
}

// The amounts of the two parts: the mixture's own amount, where the story
// gives it too, is the sum of the other two.
std::vector<Quantity> partAmountsOf(std::vector<Quantity> amounts)
{
    for (size_t k = 0; k < amounts.size() && amounts.size() == 3; ++k) {
        double others = 0;
        for (size_t j = 0; j < 3; ++j)
            others += j == k ? 0 : amounts[j].value;
        if (std::fabs(others - amounts[k].value) < 1e-9)
            amounts.erase(amounts.begin() + long(k));
    }
    return amounts;
}

// The share of one part (1 or 2) from the other part's share and the
// mixture's, both in the story: the second part asked after the mixture's
// share and the first part's, the first part asked after the second's and
// the mixture's.
bool partShare(std::vector<Quantity> amounts, const std::vector<Quantity>& shares, int part, double& out)
{
    amounts = partAmountsOf(amounts);
    if (amounts.size() != 2 || shares.size() != 2)
        return false;
    double mix = shares[part == 2 ? 0 : 1].value;
    double other = shares[part == 2 ? 1 : 0].value;
    // A share named with its amount is that part's: the other part is asked.
    for (size_t k = 0; k < 2; ++k) {
        if (shares[k].ofNamedAmount) {
            part = shares[k].at > amounts[1].at ? 1 : 2;
            other = shares[k].value;
            mix = shares[1 - k].value;
        }
    }
    const Quantity& asked = amounts[size_t(part - 1)];
    const Quantity& given = amounts[size_t(2 - part)];
    if (!(asked.value > 0))
        return false;
    out = ((asked.value + given.value) * mix - given.value * other) / asked.value;
    return true;
}

// Three shares: the mixture's lies between the parts'. The amounts of both
// parts follow from the mixture's amount, or one part's from the other's.
Verdict partAmounts(const std::vector<Quantity>& amounts, const std::vector<Quantity>& shares,
                    const std::vector<Quantity>& picked)
{
    if (shares.size() != 3)
        return Verdict::unknown;
    int middle = -1;
    for (int k = 0; k < 3; ++k) {
        const double a = shares[(k + 1) % 3].value, b = shares[(k + 2) % 3].value, s = shares[k].value;
        if ((a < s && s < b) || (b < s && s < a))
            middle = k;
    }
    if (middle < 0)
        return Verdict::unknown;
    const Quantity& first = shares[middle == 0 ? 1 : 0];
    const Quantity& second = shares[middle == 2 ? 1 : 2];
    const double mix = shares[middle].value;
    // Per unit of mixture, the first part takes (s - s2) / (s1 - s2).
    const double firstShare = (mix - second.value) / (first.value - second.value);
    if (amounts.size() == 1 && picked.size() == 2) {
        const double total = amounts[0].value;
        return shownAs(total * firstShare, picked[0], true) &&
                       shownAs(total * (1 - firstShare), picked[1], true)
                   ? Verdict::answers
                   : Verdict::fails;
    }
    if (amounts.size() != 1 || picked.size() != 1 || firstShare <= 0 || firstShare >= 1)
        return Verdict::unknown;
    // The amount given belongs to the part whose share follows it closest.
    const bool givenIsFirst = first.at > amounts[0].at && (second.at < amounts[0].at || first.at < second.at);
    const double ratio = givenIsFirst ? (1 - firstShare) / firstShare : firstShare / (1 - firstShare);
    return shownAs(amounts[0].value * ratio, picked[0], true) ? Verdict::answers : Verdict::fails;
}

} // namespace

Verdict checkMixture(const MExpQuestion& q, int i)
{
    const std::string story = oneLine(q.body);
    const std::vector<std::string> sentences = sentencesOf(story);
    const std::string choice = oneLine(q.choiceList(i));
    const std::vector<Quantity> amounts = amountsIn(story);
    const std::vector<Quantity> shares = sharesIn(story);
    const std::vector<Quantity> pickedAmounts = amountsIn(choice);
    const std::vector<Quantity> pickedShares = sharesIn(choice);
    if (sentences.empty())
        return Verdict::unknown;
    const std::string& asked = sentences.back();
    if (pickedShares.size() == 1 && pickedAmounts.empty()) {
        static const std::regex mixture("of the (?:final |new |resulting )?(?:mixture|alloy|blend)");
        const bool ofMixture = std::regex_search(asked, mixture);
        const bool ofSecond = has(asked, "second") || has(asked, "other");
        double expected = 0;
        const bool found = ofMixture  ? !ofSecond && mixtureShare(partAmountsOf(amounts), shares, expected)
                           : ofSecond ? partShare(amounts, shares, 2, expected)
                                      : partShare(amounts, shares, 1, expected);
        if (!found)
            return Verdict::unknown;
        return shownAs(expected, pickedShares[0]) ? Verdict::answers : Verdict::fails;
    }
    // The two parts' amounts asked, each named by its share or its name.
    if (pickedAmounts.size() == 2 || (pickedShares.empty() && pickedAmounts.size() == 1))
        return partAmounts(amounts, shares, pickedAmounts);
    return Verdict::unknown;
}

} // namespace oracle
