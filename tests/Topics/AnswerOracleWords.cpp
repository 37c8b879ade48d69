// The answer oracle's reading of word problems: the numbers of the story are
// read from its sentences and the problem is solved again from them.

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Printable/MMathList.h"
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

// The times of the story: numbers written in digits before a unit of time.
std::vector<double> timesIn(const std::string& text)
{
    // The number and its unit stand apart by a space or a no-break space.
    static const std::regex time("(\\d+(?:\\.\\d+)?)(?: |\xc2\xa0)(hour|minute|day|week|second)s?\\b");
    std::vector<double> times;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), time); it != std::sregex_iterator(); ++it)
        times.push_back(std::stod((*it)[1].str()));
    return times;
}

} // namespace

Verdict checkWorkTogether(const MExpQuestion& q, int i)
{
    const std::string story = oneLine(q.body);
    const std::vector<double> times = timesIn(story);
    const size_t lastSentence = story.find_last_of(".", story.size() >= 2 ? story.size() - 2 : 0);
    const std::string asked = story.substr(lastSentence == std::string::npos ? 0 : lastSentence);
    const std::vector<double> answer = timesIn(oneLine(q.choiceList(i)));
    if (times.size() != 2 || answer.size() != 1)
        return Verdict::unknown;
    const double a = times[0];
    const double b = times[1];
    double expected = 0;
    if (asked.find("together") != std::string::npos) {
        expected = 1.0 / (1.0 / a + 1.0 / b);
    } else if (asked.find("alone") != std::string::npos) {
        // Working together is quicker than either alone: the shorter time is
        // the time together.
        const double together = std::min(a, b);
        const double known = std::max(a, b);
        if (!(known > together))
            return Verdict::unknown;
        expected = 1.0 / (1.0 / together - 1.0 / known);
    } else {
        return Verdict::unknown;
    }
    // The answer is shown rounded to hundredths.
    return std::fabs(answer[0] - expected) <= 0.0051 ? Verdict::answers : Verdict::fails;
}

} // namespace oracle
