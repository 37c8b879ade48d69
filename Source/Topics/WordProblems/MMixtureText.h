#pragma once

// Text helpers shared by the scenario builders of the mixture topic.

#include <cstdarg>
#include <string>

#include "Common/ObjectModel/CString.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Toolkit/MAngleNotation.h"
#include "Common/Toolkit/MVocabulary.h"

namespace MixtureText {

// True for a number said with a vowel sound first: eight, eleven, eighteen,
// eighty..., eight hundred..., eleven thousand, eighteen million and so on.
inline bool spokenWithAVowel(const char* number)
{
    int digits = 0;
    while (number[digits] >= '0' && number[digits] <= '9')
        ++digits;
    if (digits == 0)
        return false;
    if (number[0] == '8')
        return true;
    // The first group of three, as the number is said: 11 500 is "eleven thousand ...".
    const int lead = digits % 3 == 0 ? 3 : digits % 3;
    return lead == 2 && number[0] == '1' && (number[1] == '1' || number[1] == '8');
}

// "a 8% solution" reads "an 8% solution": the article before a number follows
// how the number is said.
inline CString withArticlesBeforeNumbers(const CString& sentence)
{
    std::string out;
    const std::string in(sentence.constData(), size_t(sentence.getLength()));
    for (size_t i = 0; i < in.size(); ++i) {
        out += in[i];
        const bool article = (in[i] == 'a' || in[i] == 'A') && (i == 0 || in[i - 1] == ' ');
        if (article && i + 1 < in.size() && in[i + 1] == ' ' && spokenWithAVowel(in.c_str() + i + 2))
            out += 'n';
    }
    return CString(out.c_str());
}

inline CString text(const char* format, ...) __attribute__((format(printf, 1, 2)));

inline CString text(const char* format, ...)
{
    CString result;
    va_list args;
    va_start(args, format);
    result.formatV(format, args);
    va_end(args);
    return withArticlesBeforeNumbers(result);
}

inline const char* c(const CString& s)
{
    return s.constData();
}

inline double pct(double rate)
{
    return rate * 100;
}

// Rounded to the cent first: a whole price worked out a hair below itself
// shows as whole dollars, as the drawn prices do.
inline CString money(double amount)
{
    return moneyText(roundToScale(amount, 100));
}

// Units of the juice scenario, then of the dirt scenario, then of the nuts
// and goods, by the units preference (0 either, 1 metric, other imperial).
inline CString juiceUnit()
{
    const int units = unitsPreference();
    if (units == 0)
        return chance(50) ? "L" : "gal.";
    return units == 1 ? "L" : "gal.";
}

inline CString dirtUnit()
{
    const int units = unitsPreference();
    if (units == 0) {
        if (chance(33))
            return "ft\u00b3";
        return chance(50) ? "m\u00b3" : "yd\u00b3";
    }
    if (units == 1)
        return "m\u00b3";
    return chance(50) ? "ft\u00b3" : "yd\u00b3";
}

inline CString weightUnit()
{
    const int units = unitsPreference();
    if (units == 0) {
        if (chance(33))
            return "oz.";
        return chance(50) ? "kg" : "lbs.";
    }
    if (units == 1)
        return "kg";
    return chance(50) ? "oz." : "lbs.";
}

} // namespace MixtureText
