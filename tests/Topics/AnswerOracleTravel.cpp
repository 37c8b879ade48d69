// The answer oracle's reading of travel stories as a model of two legs or two
// travellers: a speed and a time each, the facts of every sentence (a speed,
// a time, one faster than the other, a head start), and the relation the
// story ends in (the same distance, or a distance apart). The choice is put
// in for the quantity asked, and the relation must then hold.

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MMathList.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {

namespace {

const char* const kNumber = "(\\d+(?:\\.\\d+)?|[A-Za-z]+)";
// Numbers and units stand apart by a space or a no-break space.
const char* const kSpace = "(?: |\xc2\xa0)";

// Speed and time of the two (index 0 and 1), known or not, and the links
// between them.
struct Model
{
    std::array<std::optional<double>, 2> speed;
    std::array<std::optional<double>, 2> time;
    // speed[faster] = speed[1 - faster] + speedGap, when set.
    int faster = -1;
    double speedGap = 0;
    // time[earlier] = time[1 - earlier] + headStart, when set.
    int earlier = -1;
    double headStart = 0;
    // Distance apart (travelling away from each other), or the same distance.
    std::optional<double> apart;
    bool sameDistance = false;
};

// values[lead] = values[1 - lead] + gap: the unknown one of the two from the other.
void applyLink(std::array<std::optional<double>, 2>& values, int lead, double gap)
{
    if (lead < 0)
        return;
    auto& high = values[lead];
    auto& low = values[1 - lead];
    if (high && !low)
        low = *high - gap;
    else if (low && !high)
        high = *low + gap;
}

// Fills what the links give from what is known.
void propagate(Model& m)
{
    applyLink(m.speed, m.faster, m.speedGap);
    applyLink(m.time, m.earlier, m.headStart);
}

// The relation's defect with the asked quantity set to x; NaN when the
// facts leave something unknown.
double defect(Model m, bool askSpeed, int who, double x)
{
    (askSpeed ? m.speed : m.time)[who] = x;
    propagate(m);
    if (!m.speed[0] || !m.speed[1] || !m.time[0] || !m.time[1])
        return std::nan("");
    const double a = *m.speed[0] * *m.time[0];
    const double b = *m.speed[1] * *m.time[1];
    if (m.sameDistance)
        return a - b;
    return m.apart ? a + b - *m.apart : std::nan("");
}

bool has(const std::string& text, const char* words)
{
    return text.find(words) != std::string::npos;
}

std::optional<double> first(const std::string& text, const std::regex& pattern)
{
    std::smatch m;
    if (!std::regex_search(text, m, pattern))
        return std::nullopt;
    const double v = numberOf(m[1].str());
    return std::isnan(v) ? std::nullopt : std::optional<double>(v);
}

const std::regex& speedPattern()
{
    static const std::regex speed("(\\d+(?:\\.\\d+)?)(?: |\xc2\xa0)(?:mph|km/h)");
    return speed;
}

const std::regex& hoursPattern()
{
    static const std::regex hours(std::string(kNumber) + "(?: |\xc2\xa0)hours?\\b");
    return hours;
}

// A trip there (0) and back (1) over the same road.
bool readRoundTrip(const std::vector<std::string>& sentences, Model& m, bool& askSpeed, int& who)
{
    m.sameDistance = true;
    static const std::regex gap(
        "(\\d+(?:\\.\\d+)?)(?: |\xc2\xa0)(?:mph|km/h) faster on the (trip there|return trip)");
    static const std::regex longer(std::string(kNumber) + kSpace + "hours? longer to go there");
    static const std::regex shorter(std::string(kNumber) + kSpace + "hours? less time to get there");
    static const std::regex there(std::string("trip there took ") + kNumber);
    static const std::regex back(std::string("(?:trip back|return trip) took ") + kNumber);
    for (size_t k = 0; k < sentences.size(); ++k) {
        const std::string& s = sentences[k];
        if (const auto t = first(s, there))
            m.time[0] = t;
        if (const auto t = first(s, back))
            m.time[1] = t;
        if (k + 1 == sentences.size())
            break;
        std::smatch g;
        if (std::regex_search(s, g, gap)) {
            m.faster = g[2].str() == "trip there" ? 0 : 1;
            m.speedGap = std::stod(g[1].str());
            continue;
        }
        if (const auto n = first(s, longer)) {
            m.earlier = 0;
            m.headStart = *n;
            continue;
        }
        if (const auto n = first(s, shorter)) {
            m.earlier = 1;
            m.headStart = *n;
            continue;
        }
        // Speeds: each clause names its leg.
        size_t from = 0;
        for (;;) {
            size_t cut = s.find(" and ", from);
            const std::string clause =
                s.substr(from, cut == std::string::npos ? std::string::npos : cut - from);
            const auto v = first(clause, speedPattern());
            if (v && (has(clause, "there") || has(clause, "outbound")))
                m.speed[0] = v;
            else if (v && (has(clause, "return") || has(clause, "way back")))
                m.speed[1] = v;
            else if (v)
                return false;
            if (cut == std::string::npos)
                break;
            from = cut + 5;
        }
    }
    // The question: the first leg it names after what it asks.
    std::string asked = sentences.back();
    const size_t speedAt = asked.find("speed");
    askSpeed = speedAt != std::string::npos;
    const std::string rest = askSpeed ? asked.substr(speedAt) : asked;
    const size_t thereAt = std::min(rest.find("there"), rest.find("outbound"));
    const size_t backAt = std::min(rest.find("return"), rest.find("way back"));
    if (thereAt == std::string::npos && backAt == std::string::npos)
        return false;
    who = thereAt < backAt ? 0 : 1;
    // A speed asked in a sentence that also gives the other leg's speed.
    if (askSpeed) {
        const std::string given = rest.substr(std::min(thereAt, backAt) + 1);
        if (const auto v = first(given, speedPattern()))
            m.speed[1 - who] = v;
    }
    return true;
}

std::string lowered(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A traveller's name as written, without its article.
std::string bareName(std::string name)
{
    name = lowered(name);
    while (!name.empty() && name.front() == ' ')
        name.erase(0, 1);
    for (const char* article : {"a ", "an ", "the "}) {
        if (name.rfind(article, 0) == 0)
            return name.substr(std::string(article).size());
    }
    return name;
}

// The names of the two travellers, in the order they set off (or are named).
bool readNames(const std::vector<std::string>& sentences, std::array<std::string, 2>& names)
{
    static const std::regex together("^\\s*(.+?) and (.+?) left ");
    static const std::regex sameTime("^\\s*(.+?) left .* at the same time as (.+?)\\.");
    static const std::regex before(std::string("^\\s*(.+?) left .*") + kSpace + "hours? before (.+?)\\.");
    static const std::regex firstLeft("^\\s*(.+?) left ");
    static const std::regex secondLeft(std::string("^\\s*(?:[A-Za-z0-9.]+") + kSpace +
                                       "hours? later |Sometime later )?(.+?) left ");
    std::smatch m;
    if (std::regex_search(sentences[0], m, together) || std::regex_search(sentences[0], m, sameTime) ||
        std::regex_search(sentences[0], m, before)) {
        names = {bareName(m[1].str()), bareName(m[2].str())};
    } else if (std::regex_search(sentences[0], m, firstLeft) &&
               std::regex_search(sentences[1], m, secondLeft)) {
        std::smatch a;
        std::regex_search(sentences[0], a, firstLeft);
        names = {bareName(a[1].str()), bareName(m[1].str())};
    } else {
        return false;
    }
    return !names[0].empty() && !names[1].empty() && names[0] != names[1] && names[0].size() < 30 &&
           names[1].size() < 30;
}

// Where the text (in lower case) holds the name as a whole word: "daniel"
// is not found in "danielle".
size_t findWholeName(const std::string& lower, const std::string& name)
{
    auto letter = [&lower](size_t at) { return std::isalpha(static_cast<unsigned char>(lower[at])) != 0; };
    for (size_t at = lower.find(name); at != std::string::npos; at = lower.find(name, at + 1)) {
        const size_t end = at + name.size();
        if ((at == 0 || !letter(at - 1)) && (end >= lower.size() || !letter(end)))
            return at;
    }
    return std::string::npos;
}

// The traveller a text names first; -1 when it names neither.
int namedFirst(const std::string& text, const std::array<std::string, 2>& names)
{
    const std::string lower = lowered(text);
    const size_t a = findWholeName(lower, names[0]);
    const size_t b = findWholeName(lower, names[1]);
    if (a == std::string::npos && b == std::string::npos)
        return -1;
    return a <= b || b == std::string::npos ? (a == std::string::npos ? 1 : 0) : 1;
}

// One sentence's facts about the traveller it is about.
bool readTravelFacts(const std::string& s, const std::array<std::string, 2>& names, Model& m)
{
    static const std::regex gap(std::string("(\\d+(?:\\.\\d+)?)") + kSpace + "(?:mph|km/h) (faster|slower)");
    static const std::regex later(std::string(kNumber) + kSpace + "hours? (later|before)");
    static const std::regex forHours(std::string("(?:for|After) ") + kNumber + kSpace + "hours?");
    const int subject = namedFirst(s, names);
    std::smatch g;
    if (std::regex_search(s, g, gap)) {
        if (subject < 0)
            return false;
        m.faster = g[2].str() == "faster" ? subject : 1 - subject;
        m.speedGap = std::stod(g[1].str());
    } else if (const auto v = first(s, speedPattern())) {
        if (subject < 0)
            return false;
        m.speed[subject] = v;
    }
    if (has(s, "at the same time")) {
        m.earlier = 0;
        m.headStart = 0;
    } else if (std::regex_search(s, g, later)) {
        const double n = numberOf(g[1].str());
        if (subject < 0 || std::isnan(n))
            return false;
        m.earlier = g[2].str() == "later" ? 1 - subject : subject;
        m.headStart = n;
    }
    if (const auto t = first(s, forHours)) {
        // "After N hours they were ..." counts for both when they left together.
        int who = subject;
        if (who < 0 && m.earlier >= 0 && m.headStart == 0)
            who = 0;
        if (who < 0)
            return false;
        m.time[who] = t;
    }
    return true;
}

// Two travellers who set off one after the other or together, toward each
// other's road's ends (a distance apart) or one catching up with the other.
bool readTwoTravellers(const std::vector<std::string>& sentences, Model& m, bool& askSpeed, int& who)
{
    std::array<std::string, 2> names;
    if (!readNames(sentences, names))
        return false;
    static const std::regex apart(std::string("(\\d+(?:\\.\\d+)?)") + kSpace + "\\S+ apart");
    for (size_t k = 0; k < sentences.size(); ++k) {
        const std::string& s = sentences[k];
        if (const auto d = first(s, apart))
            m.apart = d;
        if (has(s, "caught up") || has(s, "catch up"))
            m.sameDistance = true;
        if (k + 1 < sentences.size() && !readTravelFacts(s, names, m))
            return false;
    }
    const std::string& asked = sentences.back();
    askSpeed = has(asked, "speed") || has(asked, "How fast");
    who = namedFirst(asked, names);
    return who >= 0 && (m.sameDistance != bool(m.apart));
}

} // namespace

double numberOf(const std::string& word)
{
    static const char* const words[] = {"one",     "two",       "three",    "four",     "five",
                                        "six",     "seven",     "eight",    "nine",     "ten",
                                        "eleven",  "twelve",    "thirteen", "fourteen", "fifteen",
                                        "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
    std::string lower = word;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (int k = 0; k < 20; ++k) {
        if (lower == words[k])
            return k + 1;
    }
    return std::isdigit(static_cast<unsigned char>(word[0])) ? std::stod(word) : std::nan("");
}

std::vector<std::string> sentencesOf(const std::string& story)
{
    std::vector<std::string> out;
    size_t from = 0;
    while (from < story.size()) {
        // A full stop in a number or after an abbreviation ("mi. apart", "St. Vincent") ends no sentence.
        auto endsSentence = [&story](size_t at) {
            if (at >= 2 && story.compare(at - 2, 2, "St") == 0)
                return false;
            size_t next = at + 1;
            while (next < story.size() && story[next] == ' ')
                ++next;
            return next >= story.size() ||
                   (next > at + 1 && !std::islower(static_cast<unsigned char>(story[next])));
        };
        size_t end = story.find_first_of(".?", from);
        while (end != std::string::npos && !endsSentence(end))
            end = story.find_first_of(".?", end + 1);
        out.push_back(story.substr(from, end == std::string::npos ? std::string::npos : end + 1 - from));
        if (end == std::string::npos)
            break;
        from = end + 1;
    }
    return out;
}

Verdict checkTravel(const MExpQuestion& q, int i)
{
    const std::string story = oneLine(q.body);
    const std::vector<std::string> sentences = sentencesOf(story);
    const std::string choice = oneLine(q.choiceList(i));
    Model m;
    bool askSpeed = false;
    int who = 0;
    if (sentences.size() < 2)
        return Verdict::unknown;
    const bool read = has(story, "trip there") ? readRoundTrip(sentences, m, askSpeed, who)
                                               : readTwoTravellers(sentences, m, askSpeed, who);
    if (!read)
        return Verdict::unknown;
    const auto picked = first(choice, askSpeed ? speedPattern() : hoursPattern());
    if (!picked)
        return Verdict::unknown;
    // The answer is shown rounded to the places it is written with.
    const size_t point = choice.find('.');
    const double band = point == std::string::npos ? 0.0051 : 0.051;
    const double low = defect(m, askSpeed, who, *picked - band);
    const double high = defect(m, askSpeed, who, *picked + band);
    if (std::isnan(low) || std::isnan(high))
        return Verdict::unknown;
    return (low <= 0) != (high <= 0) || low == 0 || high == 0 ? Verdict::answers : Verdict::fails;
}

} // namespace oracle
