// Reads experiment stories as stages: each sentence that offers a list of
// alternatives (colours of a spinner, kinds of a sandwich, results of an
// attempt) is one stage with as many outcomes as the list has items; coins,
// dice, padlocks, quizzes, buttons and toppings have their own rules; a
// repetition ("twice", "seven times", "two passes") raises the first stage to
// that power. Picks without replacement and arrangements are counted as such.

#include "Topics/AnswerOracleSampleSpaces.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <regex>
#include <set>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MMathList.h"

namespace oracle {

namespace {

using Match = std::smatch;

std::string squeezed(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!out.empty() && out.back() != ' ')
                out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

std::string lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Sentences end at ". " before a capital; "p.m." inside a list ends none.
std::vector<std::string> sentences(const std::string& story)
{
    std::vector<std::string> out;
    const std::string s = squeezed(story);
    size_t start = 0;
    for (size_t i = 0; i + 2 < s.size(); ++i) {
        if (s[i] == '.' && s[i + 1] == ' ' && std::isupper(static_cast<unsigned char>(s[i + 2]))) {
            out.push_back(lower(s.substr(start, i - start)));
            start = i + 2;
        }
    }
    std::string last = s.substr(start);
    if (!last.empty() && last.back() == '.')
        last.pop_back();
    out.push_back(lower(last));
    return out;
}

long long wordNumber(const std::string& w)
{
    if (w == "a" || w == "an" || w == "one" || w == "once")
        return 1;
    if (w == "twice")
        return 2;
    const double v = numberOf(w);
    return std::isnan(v) ? -1 : static_cast<long long>(v);
}

long long power(long long base, long long n)
{
    long long r = 1;
    for (long long i = 0; i < n; ++i)
        r *= base;
    return r;
}

// "one apple, one peach, and one orange", "two dimes and a nickel".
long long quantities(const std::string& list)
{
    static const std::regex re("(?:^|, |and )(a|an|one|two|three|four|five|six) ");
    long long total = 0;
    for (auto it = std::sregex_iterator(list.begin(), list.end(), re); it != std::sregex_iterator(); ++it)
        total += wordNumber((*it)[1].str());
    return total;
}

// Two things picked one after the other without putting the first back.
bool picksTwoWithoutReplacement(const std::string& all)
{
    static const std::regex twoPicks("keep it|another piece|second coin|different member|a piece for your "
                                     "friend|then pick another for yourself");
    return std::regex_search(all, twoPicks);
}

// What a bag, basket or pocket holds, or who is on the team.
bool stockList(const std::string& sentence, std::string& list)
{
    static const std::regex stock("(?:contains|there (?:is|are)) (.*?)(?: in your pocket| on a trivia "
                                  "team|$)");
    std::smatch m;
    if (!std::regex_search(sentence, m, stock))
        return false;
    list = m[1].str();
    return true;
}

// The whole-story rules: picks without replacement and arrangements.
bool orderedPicks(const std::vector<std::string>& ss, const std::string& all, long long& outcomes)
{
    Match m;
    static const std::regex tickets("tickets numbered 0 to 9.* pick (\\w+) tickets without returning");
    if (std::regex_search(all, m, tickets)) {
        outcomes = 1;
        for (long long f = 10, n = wordNumber(m[1].str()); n > 0; --f, --n)
            outcomes *= f;
        return true;
    }
    static const std::regex books("^(\\w+) books need to be placed on a shelf");
    if (std::regex_search(ss[0], m, books)) {
        outcomes = 1;
        for (long long f = 2; f <= wordNumber(m[1].str()); ++f)
            outcomes *= f;
        return true;
    }
    if (!picksTwoWithoutReplacement(all))
        return false;
    long long things = all.rfind("three chocolates remain", 0) == 0 ? 3 : 0;
    std::string list;
    if (things == 0 && stockList(ss[0], list))
        things = quantities(list);
    outcomes = things * (things - 1);
    return things > 1;
}

// One stage of an experiment: the outcomes it names, each with the number of
// things of that name (two apples), or only its count where it names none.
struct Stage
{
    long long count = 0;
    std::vector<std::pair<std::string, int>> names;
};

const char* const kLeadWords[] = {"a", "an", "either", "both", "with", "getting", "hitting", "the"};

std::string withoutLeadWords(std::string item)
{
    for (bool stripped = true; stripped;) {
        stripped = false;
        for (const char* w : kLeadWords) {
            const std::string lead = std::string(w) + " ";
            if (item.rfind(lead, 0) == 0) {
                item = item.substr(lead.size());
                stripped = true;
            }
        }
    }
    return item;
}

// "red, blue, or green" as its items.
std::vector<std::pair<std::string, int>> itemsOf(const std::string& list)
{
    std::string t = list;
    for (const char* joint : {", or ", ", and ", " or ", " and "}) {
        for (size_t at; (at = t.find(joint)) != std::string::npos;)
            t.replace(at, std::string(joint).size(), ",");
    }
    std::vector<std::pair<std::string, int>> out;
    size_t start = 0;
    for (;;) {
        const size_t comma = t.find(',', start);
        std::string item = t.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        while (!item.empty() && item.front() == ' ')
            item.erase(0, 1);
        if (!item.empty())
            out.emplace_back(withoutLeadWords(item), 1);
        if (comma == std::string::npos)
            return out;
        start = comma + 1;
    }
}

Stage listStage(const std::string& list)
{
    Stage st;
    st.names = itemsOf(list);
    st.count = static_cast<long long>(st.names.size());
    return st;
}

// "one apple, one peach, and one orange", "two dimes and a nickel".
Stage stockStage(const std::string& list)
{
    Stage st;
    for (auto& item : itemsOf(list)) {
        const std::string word = item.first.substr(0, item.first.find(' '));
        long long n = wordNumber(word);
        std::string name = item.first;
        if (n > 0 && word.size() < item.first.size())
            name = item.first.substr(word.size() + 1);
        else
            n = 1;
        st.names.emplace_back(withoutLeadWords(name), static_cast<int>(n));
        st.count += n;
    }
    return st;
}

Stage countStage(long long count)
{
    Stage st;
    st.count = count;
    return st;
}

Stage namedNumbers(int from, int to, int step)
{
    Stage st;
    for (int k = from; k <= to; k += step)
        st.names.emplace_back(std::to_string(k), 1);
    st.count = static_cast<long long>(st.names.size());
    return st;
}

// The stage a sentence names, when it names one.
bool stageOf(const std::string& s, Stage& st)
{
    Match m;
    static const std::regex parity("random (odd|even) number greater than (\\d+) and less than (\\d+)");
    static const std::regex toppings("any combination of (?:the )?(\\w+) (?:available toppings|optional "
                                     "features)");
    static const std::regex colors("available in (\\w+) different colors");
    static const std::regex styles("available in (\\w+) styles and is fitted with one of (\\w+) gemstones");
    static const std::regex padlock("combination is (\\w+) digits long");
    static const std::regex classrooms("there are (\\w+) classrooms available");
    static const std::regex listed(
        "(?:: |land on either |offers (?:both )?|available in |results? in |painted "
        "(?:either )?|rings with either |fitted with |ordered (?:with )?|can either "
        "be |choose between |possible (?:days|times) are |sells (?!rings))(.*)$");
    static const std::regex colon(": (.*)$");
    if (s.find("flip a coin") != std::string::npos) {
        st = listStage("heads or tails");
    } else if (std::regex_search(s, m, parity)) {
        const int lo = std::stoi(m[2].str()) + 1;
        const int first = (lo % 2 == (m[1].str() == "odd" ? 1 : 0)) ? lo : lo + 1;
        st = namedNumbers(first, std::stoi(m[3].str()) - 1, 2);
    } else if (std::regex_search(s, m, toppings)) {
        st = countStage(power(2, wordNumber(m[1].str())));
    } else if (std::regex_search(s, m, styles)) {
        st = countStage(wordNumber(m[1].str()) * wordNumber(m[2].str()));
    } else if (std::regex_search(s, m, colors) || std::regex_search(s, m, classrooms)) {
        st = countStage(wordNumber(m[1].str()));
    } else if (std::regex_search(s, m, padlock)) {
        st = countStage(power(10, wordNumber(m[1].str())));
    } else if (s.find("true/false questions") != std::string::npos) {
        st = listStage("true or false");
    } else if (s.find("roll a six-sided die") != std::string::npos &&
               s.find("then roll") == std::string::npos) {
        st = namedNumbers(1, 6, 1);
    } else if (std::regex_search(s, m, colon) || std::regex_search(s, m, listed)) {
        st = listStage(m[1].str());
    } else {
        return false;
    }
    return st.count > 0;
}

// How often the sentence repeats its experiment; 0 when it does not say.
long long repetitionsOf(const std::string& s)
{
    Match m;
    static const std::regex times("(\\w+) times");
    static const std::regex attempts("(\\w+) (?:free throws|passes|penalty kicks)");
    static const std::regex rooms("^(\\w+) rooms in a house");
    static const std::regex quiz("(\\w+) (?:true/false|multiple choice) questions");
    if (s.find("twice") != std::string::npos)
        return 2;
    if (std::regex_search(s, m, times) || std::regex_search(s, m, attempts) ||
        std::regex_search(s, m, rooms) || std::regex_search(s, m, quiz))
        return wordNumber(m[1].str());
    return 0;
}

// The stages of the story; a repetition repeats the first stage. Picks of two
// things without replacement come back as one stage with ordered set true.
bool stagesOf(const std::string& story, std::vector<Stage>& stages, bool& withoutReplacement,
              long long& outcomes)
{
    const std::vector<std::string> ss = sentences(story);
    std::string all;
    for (const std::string& s : ss)
        all += s + ". ";
    stages.clear();
    withoutReplacement = false;
    if (orderedPicks(ss, all, outcomes)) {
        withoutReplacement = picksTwoWithoutReplacement(all);
        std::string list;
        if (withoutReplacement && stockList(ss[0], list))
            stages.push_back(stockStage(list));
        return true;
    }
    if (all.find("you randomly pick") != std::string::npos ||
        all.find("one team member") != std::string::npos) {
        std::string list;
        if (!stockList(ss[0], list))
            return false;
        stages.push_back(stockStage(list));
        outcomes = stages[0].count;
        return outcomes > 0;
    }
    long long reps = 0;
    for (const std::string& s : ss) {
        Stage st;
        // "You flip a coin and then spin the spinner": the coin comes first.
        const bool before = s.find("and then spin the spinner") != std::string::npos;
        if (stageOf(s, st))
            stages.insert(before ? stages.begin() : stages.end(), st);
        if (reps == 0)
            reps = repetitionsOf(s);
        if (s.find("then roll a six-sided die") != std::string::npos)
            stages.push_back(namedNumbers(1, 6, 1));
    }
    if (stages.empty())
        return false;
    // A repeated experiment of two stages is two equal stages.
    const Stage first = stages[0];
    for (long long r = 1; r < reps; ++r)
        stages.insert(stages.begin() + 1, first);
    outcomes = 1;
    for (const Stage& st : stages)
        outcomes *= st.count;
    return true;
}

// An element without its subscript digit ("apple₁" is an apple), in lower case.
std::string baseName(const std::string& element)
{
    const size_t sub = element.find("\xE2\x82");
    return lower(sub == std::string::npos ? element : element.substr(0, sub));
}

// The index of the stage's name that the element stands for, or -1: a code is
// the initial of a word of the name ("R" for "red", "B" for "on base"); a
// word is the start of the name's first word ("apple" for "apples").
int nameIndex(const std::string& element, const Stage& st)
{
    const std::string e = baseName(element);
    for (size_t i = 0; i < st.names.size(); ++i) {
        const std::string& name = st.names[i].first;
        if (e.size() == 1 && std::isalpha(static_cast<unsigned char>(e[0]))) {
            if (std::regex_search(name, std::regex("\\b" + e)) || (e == "r" && name == "thursday"))
                return static_cast<int>(i);
            continue;
        }
        const std::string first = e.substr(0, e.find(' '));
        if (name.rfind(first, 0) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<std::string> coordinates(const std::string& element)
{
    std::vector<std::string> out(1);
    for (char c : element) {
        if (c == '|')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

Verdict checkSet(const std::vector<std::string>& elements, const std::vector<Stage>& stages, bool picks,
                 long long outcomes)
{
    const std::set<std::string> distinct(elements.begin(), elements.end());
    if (static_cast<long long>(elements.size()) != outcomes || distinct.size() != elements.size())
        return Verdict::fails;
    const size_t arity = picks ? 2 : stages.size();
    std::vector<std::vector<int>> used(stages.size());
    for (size_t i = 0; i < stages.size(); ++i)
        used[i].assign(stages[i].names.size(), 0);
    for (const std::string& e : elements) {
        const std::vector<std::string> xs = coordinates(e);
        if (xs.size() != arity || (picks && xs[0] == xs[1]))
            return Verdict::fails;
        for (size_t c = 0; c < xs.size(); ++c) {
            const size_t stage = picks ? 0 : c;
            const int at = nameIndex(xs[c], stages[stage]);
            if (at < 0)
                return Verdict::fails;
            if (!picks && arity == 1)
                ++used[stage][size_t(at)];
        }
    }
    // One stage: each kind as often as the story has things of it.
    if (arity == 1) {
        for (size_t i = 0; i < stages[0].names.size(); ++i) {
            if (used[0][i] != stages[0].names[i].second)
                return Verdict::fails;
        }
    }
    return Verdict::answers;
}

} // namespace

bool countExperiment(const std::string& story, long long& outcomes)
{
    std::vector<Stage> stages;
    bool picks = false;
    return stagesOf(story, stages, picks, outcomes);
}

bool setElements(const std::string& text, std::vector<std::string>& elements)
{
    const std::string t = squeezed(text);
    if (t.size() < 2 || t.front() != '{' || t.back() != '}')
        return false;
    elements.clear();
    const std::string inner = t.substr(1, t.size() - 2);
    size_t i = 0;
    while (i < inner.size()) {
        if (inner[i] == ' ' || inner[i] == ',') {
            ++i;
            continue;
        }
        const bool pair = inner[i] == '(';
        const size_t end = pair ? inner.find(')', i) : inner.find(',', i);
        if (pair && end == std::string::npos)
            return false;
        std::string element = pair ? inner.substr(i + 1, end - i - 1)
                                   : inner.substr(i, end == std::string::npos ? std::string::npos : end - i);
        if (pair) {
            element.erase(std::remove(element.begin(), element.end(), ' '), element.end());
            std::replace(element.begin(), element.end(), ',', '|');
        }
        while (!element.empty() && element.back() == ' ')
            element.pop_back();
        elements.push_back(element);
        i = end == std::string::npos ? inner.size() : end + 1;
    }
    return true;
}

Verdict judgeSampleSpace(const std::string& story, const std::string& written)
{
    std::vector<Stage> stages;
    bool picks = false;
    long long outcomes = 0;
    if (!stagesOf(story, stages, picks, outcomes))
        return Verdict::unknown;
    // Numbers are expression items, written in brackets on the line.
    std::string choice = written;
    choice.erase(std::remove_if(choice.begin(), choice.end(), [](char c) { return c == '[' || c == ']'; }),
                 choice.end());
    choice = squeezed(choice);
    while (!choice.empty() && choice.front() == ' ')
        choice.erase(0, 1);
    std::vector<std::string> elements;
    if (!setElements(choice, elements)) {
        const double v = numberOf(choice);
        if (std::isnan(v))
            return Verdict::unknown;
        return static_cast<long long>(v) == outcomes ? Verdict::answers : Verdict::fails;
    }
    bool named = !stages.empty();
    for (const Stage& st : stages)
        named = named && !st.names.empty();
    if (!named)
        return Verdict::unknown;
    return checkSet(elements, stages, picks, outcomes);
}

Verdict checkSampleSpaceStory(const MExpQuestion& q, int i)
{
    return judgeSampleSpace(q.body.plainText().constData(), oneLine(q.choiceList(i)));
}

} // namespace oracle
