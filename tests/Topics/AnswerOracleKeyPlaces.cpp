// The places of the numbers a question's choices show, read from their
// LaTeX: a number shown after the approximation sign is rounded, and so is a
// decimal cut short of the places the directions ask, unless the topic shows
// exact values so; a rounded number shows the places asked, the same in
// every choice. Wrong choices drawn near the key show the key's places.

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MMathList.h"
#include "Topics/AnswerOracleKeyForm.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {

namespace {

struct ShownNumber
{
    int places = 0;
    bool approximate = false;
};

bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool endsWith(const std::string& text, size_t at, const std::string& tail)
{
    return at >= tail.size() && text.compare(at - tail.size(), tail.size(), tail) == 0;
}

// Whether the approximation sign stands before position at, with spaces, a
// minus sign or an opening bracket between.
bool afterApproximation(const std::string& text, size_t at)
{
    static const std::string opening = " -${(";
    while (at > 0 && opening.find(text[at - 1]) != std::string::npos)
        --at;
    return endsWith(text, at, "\\approx");
}

// The numbers of a choice's LaTeX: runs of digits (with thousands commas)
// and their decimal places, leaving out digits that belong to a name, an
// exponent or a subscript.
std::vector<ShownNumber> numbersShown(const std::string& text)
{
    std::vector<ShownNumber> out;
    size_t k = 0;
    while (k < text.size()) {
        const char before = k > 0 ? text[k - 1] : ' ';
        const bool raised = endsWith(text, k, "^{") || endsWith(text, k, "_{");
        if (!isDigit(text[k]) || std::isalnum(static_cast<unsigned char>(before)) || before == '_' ||
            before == '^' || before == '.' || before == ',' || raised) {
            ++k;
            continue;
        }
        ShownNumber n;
        n.approximate = afterApproximation(text, k);
        while (k < text.size() &&
               (isDigit(text[k]) || (text[k] == ',' && k + 1 < text.size() && isDigit(text[k + 1]))))
            ++k;
        if (k + 1 < text.size() && text[k] == '.' && isDigit(text[k + 1])) {
            ++k;
            while (k < text.size() && isDigit(text[k])) {
                ++n.places;
                ++k;
            }
        }
        out.push_back(n);
    }
    return out;
}

std::string placesOfOneChoice(const std::vector<ShownNumber>& numbers, const AskedForm& asked,
                              std::set<int>& approximations)
{
    for (const ShownNumber& n : numbers) {
        if (n.approximate)
            approximations.insert(n.places);
        if (asked.places < 1)
            continue;
        if (n.places > asked.places)
            return "more places than the directions ask";
        if (n.approximate && n.places != asked.places)
            return "an approximation to fewer places than the directions ask";
        if (n.places > 0 && n.places < asked.places && !asked.placesIfNecessary && !asked.exactMayShowFewer)
            return "fewer places than the directions ask";
    }
    return {};
}

// A decimal coefficient of an expression that holds a variable (10.648t³ +
// 2.1): an exact value, which no rounding of the directions reaches.
bool showsDecimalCoefficient(const MMathList& choice)
{
    std::vector<const MExpression*> shown;
    expressionsIn(choice, shown);
    for (const MExpression* e : shown) {
        const std::string text = e->toPlainText().constData();
        const size_t point = text.find('.');
        if (containsVariable(*e, false) && point != std::string::npos && point + 1 < text.size() &&
            isDigit(text[point + 1]))
            return true;
    }
    return false;
}

} // namespace

std::vector<int> placesOfShownNumbers(const std::string& latex)
{
    std::vector<int> places;
    for (const ShownNumber& n : numbersShown(latex))
        places.push_back(n.places);
    return places;
}

std::string wrongChoiceFormFault(const MExpQuestion& q, int oddAllowed)
{
    if (!q.isMultipleChoice())
        return {};
    // In any order: a wrong choice may swap the key's two values.
    const auto sortedPlaces = [&q](int i) {
        std::vector<int> places = placesOfShownNumbers(q.choiceList(i).mathText(0).constData());
        std::sort(places.begin(), places.end());
        return places;
    };
    const int key = q.correctChoice();
    const std::vector<int> keyPlaces = sortedPlaces(key);
    if (keyPlaces.empty())
        return {};
    int alike = 0;
    std::vector<int> odd;
    for (int i = 0; i < q.numChoices; ++i) {
        const std::vector<int> places = sortedPlaces(i);
        if (i == key || places.size() != keyPlaces.size())
            continue;
        if (places == keyPlaces)
            ++alike;
        else
            odd.push_back(i);
    }
    if (odd.empty() || (int(odd.size()) <= oddAllowed && alike >= 2))
        return {};
    return std::string("a wrong choice in other places than the key ") +
           q.choiceList(key).mathText(0).constData() + ": " +
           q.choiceList(odd.front()).mathText(0).constData();
}

const std::vector<std::string>& topicsKeepingKeyForm()
{
    static const std::vector<std::string> topics = {
        "MMixtureGenerator",       "MDistanceRateTimeGenerator", "MEqSystemWordsGenerator",
        "MLawOfSinesGenerator",    "MLawOfCosinesGenerator",     "MLawOfSinesAreaGenerator",
        "MHeronsFormulaGenerator",
    };
    return topics;
}

bool wrongChoicesKeepKeyForm(const std::string& className)
{
    const std::vector<std::string>& topics = topicsKeepingKeyForm();
    return std::find(topics.begin(), topics.end(), className) != topics.end();
}

std::string placesFault(const MExpQuestion& q, const AskedForm& asked)
{
    std::set<int> approximations;
    for (int i = 0; i < q.numChoices; ++i) {
        if (!q.isMultipleChoice() && i != q.correctChoice())
            continue;
        const std::string text = q.choiceList(i).mathText(0).constData();
        // A formula and its value show the story's data as given: the value
        // after the last approximation sign is what is rounded.
        const size_t value = text.rfind("\\approx");
        if (value == std::string::npos && showsDecimalCoefficient(q.choiceList(i)))
            continue;
        const std::string shown = value == std::string::npos ? text : text.substr(value);
        const std::string fault = placesOfOneChoice(numbersShown(shown), asked, approximations);
        if (!fault.empty())
            return fault + ": " + text;
    }
    return approximations.size() > 1 ? "approximations to different places" : "";
}

} // namespace oracle
