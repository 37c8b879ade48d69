// Reads the stories of the mutually exclusive word problems: each story is
// matched by its own sentence pattern, its outcomes are listed one by one with
// their properties (face, colour, number, group, property), and the two events
// of the closing "A or B" are counted over that list.

#include "Topics/AnswerOracleStories.h"

#include <cmath>
#include <functional>
#include <regex>
#include <set>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"

#include "Topics/AnswerOracleSolve.h"

namespace oracle {

namespace {

using Outcome = std::set<std::string>;
using Match = std::smatch;

int num(const Match& m, int i)
{
    const double v = numberOf(m[i].str());
    return std::isnan(v) ? -1 : static_cast<int>(v);
}

bool countOver(const std::vector<Outcome>& outcomes, const std::string& a, const std::string& b,
               DrawCount& out)
{
    out = DrawCount{};
    for (const Outcome& o : outcomes) {
        const bool inA = o.count(a) != 0;
        const bool inB = o.count(b) != 0;
        ++out.outcomes;
        out.either += inA || inB ? 1 : 0;
        out.both += inA && inB ? 1 : 0;
    }
    return out.outcomes > 0;
}

// n outcomes numbered 1..n, each with its number, parity and place against t.
void numbered(std::vector<Outcome>& list, int n, const std::string& colour, int t)
{
    for (int k = 1; k <= n; ++k)
        list.push_back({colour, "n" + std::to_string(k), k % 2 ? "odd" : "even", k > t ? "greater" : "",
                        k < t ? "less" : ""});
}

bool die(const std::string& s, DrawCount& out)
{
    static const std::regex exclusive("fair six-sided die\\. The die shows a (\\w+) or a (\\w+)$");
    static const std::regex overlap("fair six-sided die\\. The die shows an (odd|even) number or a number "
                                    "(greater|less) than (\\w+)\\.$");
    Match m;
    std::vector<Outcome> faces;
    if (std::regex_search(s, m, exclusive)) {
        numbered(faces, 6, "", 0);
        return countOver(faces, "n" + std::to_string(num(m, 1)), "n" + std::to_string(num(m, 2)), out);
    }
    if (!std::regex_search(s, m, overlap))
        return false;
    numbered(faces, 6, "", num(m, 3));
    return countOver(faces, m[1].str(), m[2].str(), out);
}

bool numberedDraw(const std::string& s, DrawCount& out)
{
    static const std::regex spinner(
        "each of its (\\w+) numbered regions\\. After spinning, it lands in region "
        "(\\w+) or (\\w+)\\.$");
    static const std::regex jar("contains (\\w+) balls, numbered from one to (\\w+)\\. You randomly pick a "
                                "ball\\. It is numbered (\\w+) or (\\w+)\\.$");
    static const std::regex pages("contains (\\w+) pages\\. You open to a random page\\. The page number is "
                                  "(\\w+) or (\\w+)\\.$");
    Match m;
    int n = 0;
    int x = 0;
    int y = 0;
    if (std::regex_search(s, m, spinner) || std::regex_search(s, m, pages)) {
        n = num(m, 1), x = num(m, 2), y = num(m, 3);
    } else if (std::regex_search(s, m, jar) && num(m, 1) == num(m, 2)) {
        n = num(m, 1), x = num(m, 3), y = num(m, 4);
    } else {
        return false;
    }
    std::vector<Outcome> list;
    numbered(list, n, "", 0);
    return x >= 1 && y >= 1 && x <= n && y <= n &&
           countOver(list, "n" + std::to_string(x), "n" + std::to_string(y), out);
}

struct Categories
{
    const char* pattern;
    bool total; // the first number is the stated total
    const char* labels[3];
    const char* asked[2];
};

const Categories kCategories[] = {
    {"(\\w+) red marbles, (\\w+) blue marbles, and (\\w+) yellow marbles\\..*The marble is red or blue\\.$",
     false,
     {"red", "blue", "yellow"},
     {"red", "blue"}},
    {"There are (\\w+) shirts in your closet, (\\w+) blue, (\\w+) green, and (\\w+) red\\..*It is blue or "
     "green\\.$",
     true,
     {"blue", "green", "red"},
     {"blue", "green"}},
    {"(\\w+) apples, (\\w+) peaches, and (\\w+) pears\\..*It is an apple or a peach\\.$",
     false,
     {"apple", "peach", "pear"},
     {"apple", "peach"}},
    {"(\\w+) nickels, (\\w+) dimes, and (\\w+) quarters in your pocket\\..*It is a nickel or a dime\\.$",
     false,
     {"nickel", "dime", "quarter"},
     {"nickel", "dime"}},
    {"(\\w+) milk chocolates, (\\w+) dark chocolates, and (\\w+) white chocolates\\..*It is a milk chocolate "
     "or "
     "a dark chocolate\\.$",
     false,
     {"milk", "dark", "white"},
     {"milk", "dark"}},
    {"(\\w+) bottles of sports drink: (\\w+) lemon-lime flavored, (\\w+) orange flavored, and (\\w+) "
     "fruit-punch flavored\\..*It is a lemon-lime or an orange\\.$",
     true,
     {"lemon-lime", "orange", "punch"},
     {"lemon-lime", "orange"}},
    {"(\\w+) gray kittens, (\\w+) black kittens, and (\\w+) mixed-color kittens\\..*The kitten is gray or "
     "mixed-color\\.$",
     false,
     {"gray", "black", "mixed"},
     {"gray", "mixed"}},
};

bool categories(const std::string& s, DrawCount& out)
{
    for (const Categories& c : kCategories) {
        Match m;
        if (!std::regex_search(s, m, std::regex(c.pattern)))
            continue;
        const int first = c.total ? 2 : 1;
        std::vector<Outcome> list;
        int sum = 0;
        for (int k = 0; k < 3; ++k) {
            const int n = num(m, first + k);
            sum += n;
            for (int j = 0; j < n; ++j)
                list.push_back({c.labels[k]});
        }
        if (c.total && num(m, 1) != sum)
            return false;
        return countOver(list, c.asked[0], c.asked[1], out);
    }
    return false;
}

bool twoColours(const std::string& s, DrawCount& out)
{
    static const std::regex story(
        "A (\\w+) contains (\\w+) (\\w+) ([a-z ]+)s numbered one to (\\w+)\\. The "
        "\\1 also contains (\\w+) (\\w+) \\4s numbered one to (\\w+)\\. You randomly "
        "pick a \\4\\. It is (\\w+) or has (an (odd|even) number|a number "
        "(greater|less) than (\\w+))\\.$");
    Match m;
    if (!std::regex_search(s, m, story) || num(m, 2) != num(m, 5) || num(m, 6) != num(m, 8))
        return false;
    const int t = m[13].matched ? num(m, 13) : 0;
    std::vector<Outcome> list;
    numbered(list, num(m, 2), m[3].str(), t);
    numbered(list, num(m, 6), m[7].str(), t);
    return countOver(list, m[9].str(), m[11].matched ? m[11].str() : m[12].str(), out);
}

struct Groups
{
    const char* pattern;
    bool total;
    // Words of group X, group Y, the property and its opposite in the last sentence.
    const char* words[4];
};

const Groups kGroups[] = {
    {"(\\w+) apples and (\\w+) peaches\\. (\\w+) of the apples and (\\w+) of the peaches are rotten\\.",
     false,
     {"apple", "peach", "rotten", "fresh"}},
    {"(\\w+) sports drinks: (\\w+) lemon-lime and (\\w+) orange\\. (\\w+) of the lemon-lime and (\\w+) of "
     "the "
     "orange drinks are cold\\.",
     true,
     {"lemon-lime", "orange", "cold", "warm"}},
    {"(\\w+) milk chocolates and (\\w+) dark chocolates\\. (\\w+) of the milk chocolates and (\\w+) of the "
     "dark chocolates have peanuts inside\\.",
     false,
     {"milk", "dark", "has peanuts", "no peanuts"}},
    {"(\\w+) shirts in your closet, (\\w+) blue and (\\w+) green\\. (\\w+) of the blue shirts and (\\w+) of "
     "the green shirts fit well\\.",
     true,
     {"blue", "green", "fits well", "too big"}},
    {"(\\w+) nickels and (\\w+) dimes in your pocket\\. (\\w+) of the nickels and (\\w+) of the dimes are "
     "Canadian\\.",
     false,
     {"nickel", "dime", "Canadian", "US"}},
};

// The property a part of the last sentence names.
std::string namedProperty(const std::string& part, const Groups& g)
{
    for (int k : {3, 2, 0, 1}) {
        if (part.find(g.words[k]) != std::string::npos)
            return g.words[k];
    }
    return "";
}

bool groupDraw(int a, int b, int a1, int b1, const char* const words[4], const std::string& first,
               const std::string& second, DrawCount& out)
{
    if (a1 < 1 || b1 < 1 || a1 >= a || b1 >= b || first.empty() || second.empty())
        return false;
    std::vector<Outcome> list;
    for (int k = 0; k < a; ++k)
        list.push_back({words[0], k < a1 ? words[2] : words[3]});
    for (int k = 0; k < b; ++k)
        list.push_back({words[1], k < b1 ? words[2] : words[3]});
    return countOver(list, first, second, out);
}

bool groups(const std::string& s, DrawCount& out)
{
    static const std::regex last(" It is (.+) or (.+)\\.$");
    Match end;
    for (const Groups& g : kGroups) {
        Match m;
        if (!std::regex_search(s, m, std::regex(g.pattern)) || !std::regex_search(s, end, last))
            continue;
        const int k = g.total ? 2 : 1;
        if (g.total && num(m, 1) != num(m, 2) + num(m, 3))
            return false;
        return groupDraw(num(m, k), num(m, k + 1), num(m, k + 2), num(m, k + 3), g.words,
                         namedProperty(end[1].str(), g), namedProperty(end[2].str(), g), out);
    }
    static const std::regex kittens("consists of (\\w+) gray females?, (\\w+) gray males?, (\\w+) black "
                                    "females?, and (\\w+) black males?\\..*The kitten is (gray|black) or "
                                    "(male|female)\\.$");
    static const char* const kKittenWords[4] = {"gray", "black", "female", "male"};
    Match m;
    if (!std::regex_search(s, m, kittens))
        return false;
    const int a = num(m, 1) + num(m, 2);
    const int b = num(m, 3) + num(m, 4);
    return groupDraw(a, b, num(m, 1), num(m, 3), kKittenWords, m[5].str(), m[6].str(), out);
}

// The value of the first "a/b" or whole number of text; NaN when none leads.
double leadingValue(const std::string& text)
{
    static const std::regex value("^[\\s\\[]*(\\d+)(\\s*/\\s*(\\d+))?");
    Match m;
    if (!std::regex_search(text, m, value))
        return std::nan("");
    const double top = std::stod(m[1].str());
    return m[3].matched ? top / std::stod(m[3].str()) : top;
}

} // namespace

std::string singleBlanks(const std::string& text)
{
    std::string story;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\n';
        if (!blank || (!story.empty() && story.back() != ' '))
            story += blank ? ' ' : c;
    }
    while (!story.empty() && story.back() == ' ')
        story.pop_back();
    return story;
}

bool countCompoundDraw(const std::string& text, DrawCount& out)
{
    const std::string story = singleBlanks(text);
    const std::function<bool(const std::string&, DrawCount&)> readers[] = {die, numberedDraw, categories,
                                                                           twoColours, groups};
    for (const auto& read : readers) {
        if (read(story, out))
            return true;
    }
    return false;
}

Verdict checkExclusiveStory(const MExpQuestion& q, int i)
{
    DrawCount count;
    if (!countCompoundDraw(oneLine(q.body), count))
        return Verdict::unknown;
    std::string choice = q.choiceList(i).plainText().constData();
    bool stated = false;
    for (const char* word : {"Not mutually exclusive", "Mutually exclusive"}) {
        if (choice.rfind(word, 0) != 0)
            continue;
        if ((count.both == 0) != (std::string(word) == "Mutually exclusive"))
            return Verdict::fails;
        choice = choice.substr(std::string(word).size());
        stated = true;
        break;
    }
    const std::string::size_type semicolon = choice.find(';');
    if (stated && semicolon == std::string::npos)
        return choice.empty() ? Verdict::answers : Verdict::unknown;
    const double value = leadingValue(semicolon == std::string::npos ? choice : choice.substr(semicolon + 1));
    if (std::isnan(value))
        return Verdict::unknown;
    return std::fabs(value - double(count.either) / count.outcomes) < 1e-9 ? Verdict::answers
                                                                           : Verdict::fails;
}

} // namespace oracle
