#include "Topics/AnswerOracleGrowthDecay.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <utility>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/AnswerOracleStories.h"

namespace oracle {

namespace {

constexpr double kSlack = 1e-7;

int decimalsIn(const std::string& digits)
{
    const size_t point = digits.find('.');
    if (point == std::string::npos)
        return 0;
    size_t n = 0;
    while (point + 1 + n < digits.size() && std::isdigit(static_cast<unsigned char>(digits[point + 1 + n])))
        ++n;
    return static_cast<int>(n);
}

double plainValue(const std::string& text)
{
    std::string digits;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-')
            digits += c;
    }
    return digits.empty() ? std::nan("") : std::atof(digits.c_str());
}

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// Whether shown, written with its decimals, is the exact value rounded.
bool roundsTo(double exact, double shown, int decimals)
{
    const double unit = std::pow(10.0, -decimals);
    return std::fabs(exact - shown) <= unit / 2 + kSlack * (1 + std::fabs(exact));
}

// The story's roles in the order its numbers stand, for each question form:
// R the rate in percent, A the initial and L the later quantity, t the
// periods (also as an ordinal), Y the year the periods end in.
struct DiscreteStory
{
    const char* phrase;
    int code;
    const char* roles[3];
};

const DiscreteStory kDiscrete[] = {
    {"smartphone", 1, {"RAt", "RAL", "tAL"}},      {"employee", 2, {"RAt", "RAL", "tAL"}},
    {"savings account", 3, {"RAt", "RAL", "ALt"}}, {"Rentals", 4, {"ARt", "ARL", "AtL"}},
    {"dominos", 5, {"tARt", "tARL", "tAtL"}},      {"social media", 6, {"RAt", "RAL", "ALt"}},
    {"car rental", 101, {"RAt", "RAL", "tAL"}},    {"philanthropist", 102, {"RAt", "RAL", "tAL"}},
    {"architect", 103, {"RAt", "RAL", "AtL"}},     {"robot vacuum", 104, {"RAt", "RAL", "tAL"}},
    {"CO₂", 105, {"RAY", "RAL", "AYL"}},           {"bouncy ball", 106, {"ARt", "ARL", "AtL"}},
};

constexpr int kBaseYear = 2022;

// The story on one line with single blanks, as it reads before wrapping.
std::string flatStory(std::string text)
{
    for (char& c : text) {
        if (c == '\n')
            c = ' ';
    }
    return singleBlanks(text);
}

} // namespace

bool readDiscreteStory(const std::string& text, DiscreteStoryNumbers& out)
{
    const std::string story = flatStory(text);
    const DiscreteStory* found = nullptr;
    for (const DiscreteStory& s : kDiscrete) {
        if (contains(story, s.phrase))
            found = &s;
    }
    if (!found)
        return false;
    std::vector<StoryNumber> numbers;
    bool hasRate = false;
    for (const StoryNumber& n : storyNumbers(story)) {
        // The fixed zeros (floor 0, #0, numbered 0 to) and the base year.
        if (n.text == "0" || (found->code == 105 && n.text == "2022"))
            continue;
        hasRate = hasRate || n.text.back() == '%';
        numbers.push_back(n);
    }
    const bool asksPeriods = contains(story, "how many") || contains(story, "what floor") ||
                             contains(story, "which floor") || contains(story, "Which domino") ||
                             contains(story, "what year");
    out.code = found->code;
    out.form = !hasRate ? 2 : (asksPeriods ? 1 : 0);
    const std::string roles = found->roles[out.form];
    if (roles.size() != numbers.size())
        return false;
    for (size_t k = 0; k < roles.size(); ++k) {
        const StoryNumber& n = numbers[k];
        switch (roles[k]) {
        case 'R':
            out.rate = (found->code > 100 ? -1 : 1) * n.value / 100;
            break;
        case 'A':
            out.initial = n.value;
            out.initialDecimals = n.decimals;
            break;
        case 'L':
            out.later = n.value;
            break;
        case 't':
            out.periods = n.value;
            break;
        default:
            out.periods = n.value - kBaseYear;
            break;
        }
    }
    return out.initial > 0;
}

namespace {

// The exact expression, when shown, has the value the rounded text shows
// (scaled by 100 for a percentage).
bool exactAgrees(const ShownValue& shown, double scale)
{
    return !shown.hasExact || roundsTo(shown.exact * scale, shown.rounded, shown.decimals);
}

} // namespace

std::vector<StoryNumber> storyNumbers(const std::string& story)
{
    static const std::regex number(R"(\$?\d[\d,]*(?:\.\d+)?(?:st|nd|rd|th|%)?)");
    std::vector<StoryNumber> out;
    for (auto it = std::sregex_iterator(story.begin(), story.end(), number); it != std::sregex_iterator();
         ++it) {
        StoryNumber n;
        n.text = it->str();
        while (!n.text.empty() && n.text.back() == ',')
            n.text.pop_back();
        n.value = plainValue(n.text);
        n.decimals = decimalsIn(n.text);
        out.push_back(n);
    }
    return out;
}

bool readShownValue(const MMathList& choice, ShownValue& out)
{
    std::vector<const MMathObject*> items;
    flatten(choice, items);
    const MMathObject* text = nullptr;
    for (const MMathObject* item : items) {
        if (item->kind() == MMathObject::kindExpression && item->expression()) {
            out.hasExact = valueWith(*item->expression(), {}, out.exact);
            if (!out.hasExact)
                return false;
        } else if (item->kind() == MMathObject::kindText && item->text()) {
            text = item;
        }
    }
    if (!text)
        return false;
    out.text = text->text()->constData();
    const std::vector<StoryNumber> numbers = storyNumbers(out.text);
    if (numbers.empty())
        return false;
    out.rounded = numbers.front().value;
    out.decimals = numbers.front().decimals;
    return true;
}

Verdict checkDiscreteGrowthStory(const MExpQuestion& q, int i)
{
    DiscreteStoryNumbers story;
    ShownValue shown;
    if (!readDiscreteStory(oneLine(q.body), story) || !readShownValue(q.choiceList(i), shown))
        return Verdict::unknown;
    const double A = story.initial;
    if (story.form == 0) {
        const double later = A * std::pow(1 + story.rate, story.periods);
        const bool holds =
            shown.decimals == story.initialDecimals && roundsTo(later, shown.rounded, shown.decimals);
        return holds && exactAgrees(shown, 1) ? Verdict::answers : Verdict::fails;
    }
    if (story.form == 1) {
        const double periods = std::log(story.later / A) / std::log(1 + story.rate);
        const double shownPeriods = story.code == 105 ? shown.rounded - kBaseYear : shown.rounded;
        const double shownExact = story.code == 105 ? shown.exact - kBaseYear : shown.exact;
        // The later quantity was rounded towards the start, so the exact
        // time is just below the whole number of periods.
        const bool holds =
            shown.decimals == 0 && roundsTo(periods, shownPeriods, 0) && shownPeriods >= periods;
        const bool exact = !shown.hasExact || roundsTo(shownExact, shownPeriods, 0);
        return holds && exact ? Verdict::answers : Verdict::fails;
    }
    // The rate a student works out from the quantities shown, rounded to the
    // nearest: where the later quantity is rounded coarsely (0.08 oz) it can
    // lie below the rate the story was drawn with.
    const double percent = 100 * std::fabs(std::pow(story.later / A, 1 / story.periods) - 1);
    const bool holds = shown.decimals <= 1 && contains(shown.text, "% per ") &&
                       roundsTo(percent, shown.rounded, shown.decimals);
    return holds && exactAgrees(shown, 100) ? Verdict::answers : Verdict::fails;
}

bool readContinuousStory(const std::string& text, ContinuousStoryNumbers& out)
{
    const std::string story = flatStory(text);
    const std::pair<const char*, int> openings[] = {
        {"island's population", 1},    {"E. coli", 2},
        {"savings account", 3},        {"Radioactive isotope", 101},
        {"Atmospheric pressure", 102}, {"cup of hot coffee", 103}};
    out.code = 0;
    for (const auto& [phrase, code] : openings) {
        if (contains(story, phrase))
            out.code = code;
    }
    // The opening sentence names isotopes and the outside temperature; the
    // numbers of the question follow it.
    const size_t question = story.find("If the ");
    if (out.code == 0 || question == std::string::npos)
        return false;
    const std::string rest = story.substr(question);
    const int given =
        contains(rest, "%") ? 0 : (contains(rest, " ago ") || contains(rest, "in a valley") ? 2 : 1);
    const bool asksTime = contains(rest, "how many") || contains(rest, "at what elevation");
    out.form = 2 * given + (asksTime ? 1 : 0);
    const char* const roles[6] = {"RCt", "RCL", "TCt", "TCL", "PsCt", "PsCL"};
    const std::vector<StoryNumber> numbers = storyNumbers(rest);
    const std::string order = roles[out.form];
    if (order.size() != numbers.size())
        return false;
    const double sign = out.code > 100 ? -1 : 1;
    for (size_t k = 0; k < order.size(); ++k) {
        const StoryNumber& n = numbers[k];
        switch (order[k]) {
        case 'R':
            out.rate = sign * n.value / 100;
            break;
        case 'T':
            out.interval = n.value;
            break;
        case 'P':
            out.earlier = n.value;
            break;
        case 's':
            out.earlierTime = n.value;
            break;
        case 'C':
            out.current = n.value;
            out.currentDecimals = n.decimals;
            break;
        case 't':
            out.laterTime = n.value;
            break;
        default:
            out.later = n.value;
            break;
        }
    }
    return out.current > 0;
}

namespace {

// The asked quantity or time of the story, with the true e.
double continuousAnswer(const ContinuousStoryNumbers& s)
{
    const double halving = s.code > 100 ? 0.5 : 2;
    switch (s.form) {
    case 0:
        return s.current * std::exp(s.rate * s.laterTime);
    case 1:
        return std::log(s.later / s.current) / s.rate;
    case 2:
        return s.current * std::pow(halving, s.laterTime / s.interval);
    case 3:
        return s.interval * std::log(s.later / s.current) / std::log(halving);
    case 4:
        return s.current * std::pow(s.current / s.earlier, s.laterTime / s.earlierTime);
    default:
        return s.earlierTime * std::log(s.later / s.current) / std::log(s.current / s.earlier);
    }
}

} // namespace

Verdict checkContinuousGrowthStory(const MExpQuestion& q, int i)
{
    ContinuousStoryNumbers story;
    ShownValue shown;
    if (!readContinuousStory(oneLine(q.body), story) || !readShownValue(q.choiceList(i), shown))
        return Verdict::unknown;
    const double exact = continuousAnswer(story);
    const bool time = story.form % 2 == 1;
    const bool precision = time ? shown.decimals <= 1 : shown.decimals == story.currentDecimals;
    // Growth answers are never rounded up, decay answers never down, by more
    // than a millionth (6.1 years for 6.100001).
    const double slack = std::max(kSlack * (1 + std::fabs(exact)), 1e-6);
    const bool side = story.code > 100 ? shown.rounded >= exact - slack : shown.rounded <= exact + slack;
    const bool holds = precision && side && roundsTo(exact, shown.rounded, shown.decimals);
    return holds && exactAgrees(shown, 1) ? Verdict::answers : Verdict::fails;
}

} // namespace oracle
