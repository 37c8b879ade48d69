// The answer oracle's counting: listings of arrangements and selections are
// enumerated again by brute force, counts P(n, r) and C(n, r) are evaluated
// from their own factorials, and the arrangements of a word's letters are
// counted from its letters.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {

namespace {

const char* const kSmallWords[] = {"one", "two", "three", "four", "five", "six"};

// The count a text item states ("1,663,200"); false for any other text.
bool statedCount(const MMathList& list, int64_t& out)
{
    std::string digits;
    bool negative = false;
    for (char c : std::string(list.plainText().constData())) {
        if (c == '-' && digits.empty())
            negative = true;
        else if (std::isdigit(static_cast<unsigned char>(c)))
            digits += c;
        else if (c != ',' && c != ' ')
            return false;
    }
    if (digits.empty() || digits.size() > 15)
        return false;
    out = std::stoll(digits) * (negative ? -1 : 1);
    return true;
}

// The items and r of a listing body: "A, B, C, taken two at a time".
bool listingItems(const MMathList& body, std::vector<std::string>& items, int& r)
{
    std::string text = body.plainText().constData();
    r = -1;
    const std::string::size_type taken = text.find(", taken ");
    if (taken != std::string::npos) {
        const std::string word = text.substr(taken + 8, text.find(' ', taken + 8) - taken - 8);
        for (int k = 0; k < 6; ++k) {
            if (word == kSmallWords[k])
                r = k + 1;
        }
        if (r < 0)
            return false;
        text = text.substr(0, taken);
    }
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type comma = text.find(", ", start);
        items.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 2;
    }
    if (r < 0)
        r = static_cast<int>(items.size());
    return !items.empty() && r <= static_cast<int>(items.size());
}

// Every ordered (or, without order, increasing) choice of r positions.
void enumerate(const std::vector<std::string>& items, int r, bool ordered, std::vector<int>& chosen,
               std::vector<std::string>& out)
{
    if (static_cast<int>(chosen.size()) == r) {
        std::string line;
        for (int i : chosen)
            line += items[static_cast<size_t>(i)];
        out.push_back(line);
        return;
    }
    const int from = ordered || chosen.empty() ? 0 : chosen.back() + 1;
    for (int i = from; i < static_cast<int>(items.size()); ++i) {
        if (std::find(chosen.begin(), chosen.end(), i) != chosen.end())
            continue;
        chosen.push_back(i);
        enumerate(items, r, ordered, chosen, out);
        chosen.pop_back();
    }
}

// The lines of a listing in columns, column by column.
bool listedLines(const MMathList& choice, std::vector<std::string>& lines)
{
    bool anyColumn = false;
    for (int i = 0; i < choice.count(); ++i) {
        const MMathObject& item = *choice.itemAt(i);
        if (item.kind() == MMathObject::kindText)
            continue;
        const auto* column = item.payload<MVerticalList>();
        if (item.kind() != MMathObject::kindVerticalList || !column)
            return false;
        anyColumn = true;
        for (int k = 0; k < column->lineCount(); ++k) {
            std::string line = column->lineAt(k)->plainText().constData();
            line.erase(std::remove(line.begin(), line.end(), ' '), line.end());
            lines.push_back(line);
        }
    }
    return anyColumn;
}

Verdict checkListing(const MExpQuestion& q, int i, bool ordered)
{
    std::vector<std::string> items;
    int r = 0;
    std::vector<std::string> listed;
    if (!listingItems(q.body, items, r) || !listedLines(q.choiceList(i), listed))
        return Verdict::unknown;
    std::vector<std::string> expected;
    std::vector<int> chosen;
    enumerate(items, r, ordered, chosen, expected);
    std::sort(expected.begin(), expected.end());
    std::sort(listed.begin(), listed.end());
    return listed == expected ? Verdict::answers : Verdict::fails;
}

int64_t factorial(int n)
{
    int64_t f = 1;
    for (int k = 2; k <= n; ++k)
        f *= k;
    return f;
}

// The distinct orders of the letters: L! over each letter's count factorial.
int64_t wordArrangements(const std::string& word)
{
    std::map<char, int> counts;
    for (char c : word)
        ++counts[c];
    int64_t value = factorial(static_cast<int>(word.size()));
    for (const auto& [letter, count] : counts)
        value /= factorial(count);
    return value;
}

bool isCapitalWord(const std::string& text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

Verdict checkCount(const MExpQuestion& q, int i)
{
    int64_t stated = 0;
    if (!statedCount(q.choiceList(i), stated))
        return Verdict::unknown;
    const std::string body = q.body.plainText().constData();
    if (isCapitalWord(body))
        return stated == wordArrangements(body) ? Verdict::answers : Verdict::fails;
    const MExpression* shown = q.body.count() == 1 ? q.body.itemAt(0)->expression() : nullptr;
    double value = 0;
    if (!shown || !evaluate(*shown, &value, 0, 0.0))
        return Verdict::unknown;
    return static_cast<double>(stated) == value ? Verdict::answers : Verdict::fails;
}

const char* const kNumberWords[] = {"zero",     "one",      "two",      "three",   "four",    "five",
                                    "six",      "seven",    "eight",    "nine",    "ten",     "eleven",
                                    "twelve",   "thirteen", "fourteen", "fifteen", "sixteen", "seventeen",
                                    "eighteen", "nineteen", "twenty"};

// Whether order matters in the story, by what it says: places, offices, trips
// of different lengths, an order of work, cards given one way, named jobs, a
// captain, a lock, a batting order; or a group chosen alike.
int orderMatters(const std::string& story)
{
    static const char* const kOrdered[] = {
        "gold, silver", "president", "week long",   "what order to complete", "Valentine",
        "jobs:",        "captain",   "-digit lock", "The batting order for"};
    static const char* const kUnordered[] = {
        "advance to the finals", "representatives", "which countries to skip",
        "car instead of a van",  "second trip",     "only has time",
        "shake hands",           "positions.",      "water cooler",
        "Selecting which"};
    for (const char* text : kOrdered) {
        if (story.find(text) != std::string::npos)
            return 1;
    }
    for (const char* text : kUnordered) {
        if (story.find(text) != std::string::npos)
            return 0;
    }
    return -1;
}

bool mentions(const std::string& story, int n)
{
    if (story.find(std::to_string(n)) != std::string::npos)
        return true;
    return n >= 0 && n <= 20 && story.find(kNumberWords[n]) != std::string::npos;
}

} // namespace

// The kind from the story's words; the count from n and r of the question,
// each of which the story states, counted again here.
Verdict checkCountingStory(const MExpQuestion& q, int i)
{
    const std::string story = oneLine(q.body);
    const int ordered = orderMatters(story);
    const int n = q.signatureParams[2];
    const int r = q.signatureParams[3];
    if (ordered < 0 || !mentions(story, n) || r < 1 || r > n)
        return Verdict::unknown;
    int64_t count = 1;
    for (int k = 1; k <= r; ++k)
        count = ordered ? count * (n - r + k) : count * (n - r + k) / k;
    const std::string choice = q.choiceList(i).plainText().constData();
    const std::string kind = ordered ? "Permutation" : "Combination";
    const bool namesKind = choice.rfind("Permutation", 0) == 0 || choice.rfind("Combination", 0) == 0;
    if (namesKind && choice.rfind(kind, 0) != 0)
        return Verdict::fails;
    const std::string::size_type semicolon = choice.find("; ");
    if (namesKind && semicolon == std::string::npos)
        return Verdict::answers;
    MMathList countOnly(
        MMathObject(choice.substr(semicolon == std::string::npos ? 0 : semicolon + 2).c_str()));
    int64_t stated = 0;
    if (!statedCount(countOnly, stated))
        return Verdict::unknown;
    return stated == count ? Verdict::answers : Verdict::fails;
}

Verdict checkPermutationCounting(const MExpQuestion& q, int i)
{
    return q.choiceList(0).count() > 0 && q.choiceList(0).itemAt(0)->kind() == MMathObject::kindVerticalList
               ? checkListing(q, i, true)
               : checkCount(q, i);
}

Verdict checkCombinationCounting(const MExpQuestion& q, int i)
{
    return q.choiceList(0).count() > 0 && q.choiceList(0).itemAt(0)->kind() == MMathObject::kindVerticalList
               ? checkListing(q, i, false)
               : checkCount(q, i);
}

} // namespace oracle
