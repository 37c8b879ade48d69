#include "TypesetCorpus.h"

#include <cstdint>
#include <cstdio>

namespace {

// %1 .. %4 in a template are replaced by small positive integers.
const char* const kTemplates[] = {
    "%1x^2+%2x-%3",
    "%1x^3-%2x^2+%3x-%4",
    "(%1x+%2)(%3x-%4)",
    "(x+%1)^%2",
    "(%1x^2-%2)/(%3x+%4)",
    "1/(x+%1)+%2/(x-%3)",
    "((x+%1)/(x-%2))/((x+%3)/(x-%4))",
    "sqrt(%1x)",
    "root(3, %1x^2)",
    "%1sqrt(%2)+%3sqrt(%4)",
    "x^(%1/%2)",
    "log(%1, x)+log(%2, %3)",
    "ln(%1x)-%2",
    "%1*%2^x",
    "e^(%1x)",
    "%1sin(x)+%2cos(x)",
    "tan(%1x)^2",
    "abs(%1x-%2)+%3",
    "(%1+%2i)(%3-%4i)",
    "(-%1+sqrt(%1^2-4*%2*%3))/(2*%2)",
    "x^2/%1^2+y^2/%2^2",
    "(x-%1)^2/%2-(y+%3)^2/%4",
};

// A fixed linear congruential sequence, so every run typesets the same texts.
int32_t nextSmall(uint32_t& state)
{
    state = state * 1103515245u + 12345u;
    return static_cast<int32_t>((state >> 16) % 9u) + 2;
}

std::string fill(const char* pattern, uint32_t& state)
{
    const int32_t values[4] = {nextSmall(state), nextSmall(state), nextSmall(state), nextSmall(state)};
    std::string text;
    for (const char* p = pattern; *p; ++p) {
        if (p[0] == '%' && p[1] >= '1' && p[1] <= '4') {
            text += std::to_string(values[p[1] - '1']);
            ++p;
        } else {
            text += *p;
        }
    }
    return text;
}

} // namespace

std::vector<std::string> typesetCorpus(int count)
{
    std::vector<std::string> texts;
    uint32_t state = 2026;
    const int templates = static_cast<int>(sizeof kTemplates / sizeof kTemplates[0]);
    for (int i = 0; i < count; ++i)
        texts.push_back(fill(kTemplates[i % templates], state));
    return texts;
}
