// The answer oracle's reading of the stories that two linear equations in
// two unknowns solve: a speed in still air or water and the speed of the wind
// or current, a two-digit number and its reversal, two numbers from their
// sum and difference, and counts of two things at equal sizes or prices.

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MMathList.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {

namespace {

std::vector<double> numbersIn(const std::string& text)
{
    static const std::regex number("\\d+(?:\\.\\d+)?");
    std::vector<double> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
        out.push_back(std::stod(it->str()));
    return out;
}

// The values a choice gives by name ("Plane: 120 km/h, Wind: 12 km/h"), the
// names lower-cased.
std::map<std::string, double> namedValues(const std::string& text)
{
    static const std::regex named("([A-Za-z]+): (\\d+(?:\\.\\d+)?)");
    std::map<std::string, double> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), named); it != std::sregex_iterator();
         ++it) {
        std::string name = (*it)[1].str();
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        out[name] = std::stod((*it)[2].str());
    }
    return out;
}

bool has(const std::string& text, const char* words)
{
    return text.find(words) != std::string::npos;
}

bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-6 * (1.0 + std::fabs(a) + std::fabs(b));
}

// One speed asked ("What is the speed of the boat in still water?"): the
// choice's one number is the still speed or the current's.
Verdict oneSpeedAsked(const std::string& story, const std::string& choice, double with, double against)
{
    const std::vector<double> picked = numbersIn(choice);
    const size_t lastStop = story.find_last_of(".", story.size() >= 2 ? story.size() - 2 : 0);
    const std::string asked = story.substr(lastStop == std::string::npos ? 0 : lastStop);
    const bool ofMoving = has(asked, "of the current") || has(asked, "of the wind");
    const bool ofStill = has(asked, "still") || has(asked, "no wind") || has(asked, "no current");
    if (picked.size() != 1 || ofMoving == ofStill)
        return Verdict::unknown;
    const double expected = ofMoving ? (with - against) / 2 : (with + against) / 2;
    return near(picked[0], expected) ? Verdict::answers : Verdict::fails;
}

// Speeds with and against the wind or current: the still speed is their
// mean, the wind's or current's half their difference.
Verdict stillAndMoving(const std::string& story, const std::string& choice)
{
    const std::vector<double> n = numbersIn(story);
    double with = 0, against = 0;
    if (has(story, "each way") && n.size() == 3 && n[1] > 0 && n[2] > 0) {
        with = n[0] / std::min(n[1], n[2]);
        against = n[0] / std::max(n[1], n[2]);
    } else if ((has(story, "with the wind") || has(story, "down the river") || has(story, "downstream") ||
                has(story, "tailwind") || has(story, "with the current")) &&
               n.size() == 2) {
        with = std::max(n[0], n[1]);
        against = std::min(n[0], n[1]);
    } else {
        return Verdict::unknown;
    }
    const std::map<std::string, double> v = namedValues(choice);
    const auto still = v.count("plane") ? v.find("plane") : v.find("boat");
    const auto moving = v.count("wind") ? v.find("wind") : v.find("current");
    if (v.empty())
        return oneSpeedAsked(story, choice, with, against);
    if (v.size() != 2 || still == v.end() || moving == v.end())
        return Verdict::unknown;
    return near(still->second + moving->second, with) && near(still->second - moving->second, against)
               ? Verdict::answers
               : Verdict::fails;
}

// A two-digit number whose digits add up to the sum given, and whose reversal
// is larger or smaller by the change given.
Verdict reversedDigits(const std::string& story, const std::string& choice)
{
    static const std::regex sum("sum of (?:its|the) digits (?:of a certain two-digit number )?is (\\d+)");
    static const std::regex change("(increase|decrease)s? (?:its value|the number) by (\\d+)");
    std::smatch s, c;
    const std::vector<double> picked = numbersIn(choice);
    if (!std::regex_search(story, s, sum) || !std::regex_search(story, c, change) || picked.size() != 1)
        return Verdict::unknown;
    const int number = int(picked[0]);
    const int tens = number / 10, units = number % 10;
    const int reversed = 10 * units + tens;
    const int by = std::stoi(c[2].str()) * (c[1].str() == "increase" ? 1 : -1);
    return number >= 10 && number <= 99 && tens + units == std::stoi(s[1].str()) && reversed - number == by
               ? Verdict::answers
               : Verdict::fails;
}

// Two numbers from their sum and their difference.
Verdict sumAndDifference(const std::string& story, const std::string& choice)
{
    // The numbers may be decimals ("is 2.1.").
    static const std::regex sum("sum is (\\d+(?:\\.\\d+)?)|sum of two numbers is (\\d+(?:\\.\\d+)?)|"
                                "Their sum is (\\d+(?:\\.\\d+)?)");
    static const std::regex difference("difference is (\\d+(?:\\.\\d+)?)|"
                                       "difference of two numbers is (\\d+(?:\\.\\d+)?)");
    std::smatch s, d;
    const std::vector<double> picked = numbersIn(choice);
    if (!std::regex_search(story, s, sum) || !std::regex_search(story, d, difference) || picked.empty() ||
        picked.size() > 2)
        return Verdict::unknown;
    auto firstGroup = [](const std::smatch& m) {
        for (size_t k = 1; k < m.size(); ++k) {
            if (m[k].matched)
                return std::stod(m[k].str());
        }
        return std::nan("");
    };
    if (picked.size() == 1) {
        // One number asked: the larger is half the sum and difference
        // together, the smaller half their gap.
        const bool larger = has(story, "larger number") || has(story, "greater number");
        if (!larger && !has(story, "smaller number"))
            return Verdict::unknown;
        const double expected = (firstGroup(s) + (larger ? 1 : -1) * firstGroup(d)) / 2;
        return near(picked[0], expected) ? Verdict::answers : Verdict::fails;
    }
    return near(picked[0] + picked[1], firstGroup(s)) && near(std::fabs(picked[0] - picked[1]), firstGroup(d))
               ? Verdict::answers
               : Verdict::fails;
}

// Two groups that filled counts of vans and buses: every sentence with two
// counts and a total states count times one size plus count times the other.
Verdict vansAndBuses(const std::string& story, const std::string& choice)
{
    static const std::regex filled("(\\d+) vans? and (\\d+) bus(?:es)? with (\\d+) students");
    const std::map<std::string, double> v = namedValues(choice);
    if (!v.count("van") || !v.count("bus"))
        return Verdict::unknown;
    int sums = 0;
    for (auto it = std::sregex_iterator(story.begin(), story.end(), filled); it != std::sregex_iterator();
         ++it) {
        ++sums;
        if (!near(std::stod((*it)[1].str()) * v.at("van") + std::stod((*it)[2].str()) * v.at("bus"),
                  std::stod((*it)[3].str())))
            return Verdict::fails;
    }
    return sums == 2 ? Verdict::answers : Verdict::unknown;
}

} // namespace

Verdict checkLinearSystemStory(const MExpQuestion& q, int i)
{
    const Verdict prices = checkTwoPrices(q, i);
    if (prices != Verdict::unknown)
        return prices;
    const std::string story = oneLine(q.body);
    const std::string choice = oneLine(q.choiceList(i));
    for (auto reader : {stillAndMoving, reversedDigits, sumAndDifference, vansAndBuses}) {
        const Verdict v = reader(story, choice);
        if (v != Verdict::unknown)
            return v;
    }
    return Verdict::unknown;
}

} // namespace oracle
