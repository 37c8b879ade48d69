#pragma once

// The growth and decay word problems read back: the story's numbers (rate,
// quantities, periods or times, half-life or doubling time) are found in its
// text, the asked quantity is computed again from them in plain doubles, and
// a choice answers when its rounded value is that quantity at the precision
// it shows and, where it shows the exact expression too, that expression has
// the rounded value.

#include <string>
#include <vector>

#include "Topics/AnswerOracleSolve.h"

class MMathList;

namespace oracle {

// What a choice shows: the exact expression's value (when it shows one) and
// the number of its rounded text with the decimals written.
struct ShownValue
{
    bool hasExact = false;
    double exact = 0;
    double rounded = 0;
    int decimals = 0;
    std::string text;
};

// False when the choice holds no number.
bool readShownValue(const MMathList& choice, ShownValue& out);

// The numbers of a story in order, with the digits grouping removed; each
// keeps its text (for "$", "%" and ordinal endings) and its decimals.
struct StoryNumber
{
    double value = 0;
    int decimals = 0;
    std::string text;
};
std::vector<StoryNumber> storyNumbers(const std::string& story);

// The numbers of a discrete story, by their roles: the question form (0 the
// later quantity asked, 1 the periods, 2 the rate), the signed rate, the
// initial quantity with its decimals, the later quantity (forms 1 and 2) and
// the periods (forms 0 and 2).
struct DiscreteStoryNumbers
{
    int code = 0;
    int form = 0;
    double rate = 0;
    double initial = 0;
    int initialDecimals = 0;
    double later = 0;
    double periods = 0;
};
bool readDiscreteStory(const std::string& story, DiscreteStoryNumbers& out);

// Discrete growth and decay: the later quantity A(1 + r)^t, the periods
// ln(L / A) / ln(1 + r) (as the year or the ordinal the story counts in), or
// the rate |(L / A)^(1/t) - 1|; time and rate answers lie on the side the
// stories promise (the exact value just below the shown one).
Verdict checkDiscreteGrowthStory(const MExpQuestion& q, int i);

// The numbers of a continuous story: its form (0 to 5: twice what is given,
// k, the interval or an earlier reading, plus 1 when a time is asked), the
// signed rate, the interval, the earlier reading and how long ago, the current
// quantity with its decimals, the later time or the target quantity.
struct ContinuousStoryNumbers
{
    int code = 0;
    int form = 0;
    double rate = 0;
    double interval = 0;
    double earlier = 0;
    double earlierTime = 0;
    double current = 0;
    int currentDecimals = 0;
    double laterTime = 0;
    double later = 0;
};
bool readContinuousStory(const std::string& story, ContinuousStoryNumbers& out);

// Continuous growth and decay: the quantity at time t or the time of a target
// quantity, from k, from the doubling time or half-life, or from an earlier
// reading; a growth answer is never above its exact value and a decay answer
// never below.
Verdict checkContinuousGrowthStory(const MExpQuestion& q, int i);

} // namespace oracle
