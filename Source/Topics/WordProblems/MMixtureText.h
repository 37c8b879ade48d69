#pragma once

// Text helpers shared by the scenario builders of the mixture topic.

#include <cstdarg>

#include "Common/Context/MAppContext.h"
#include "Common/ObjectModel/CString.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Toolkit/MAngleNotation.h"

namespace MixtureText {

inline CString text(const char* format, ...) __attribute__((format(printf, 1, 2)));

inline CString text(const char* format, ...)
{
    CString result;
    va_list args;
    va_start(args, format);
    result.formatV(format, args);
    va_end(args);
    return result;
}

inline const char* c(const CString& s)
{
    return s.constData();
}

inline double pct(double rate)
{
    return rate * 100;
}

inline CString money(double amount)
{
    return moneyText(amount);
}

// Units of the juice scenario, then of the dirt scenario, then of the nuts
// and goods, by the units preference (0 either, 1 metric, other imperial).
inline CString juiceUnit()
{
    const int units = appContext().preferences.units;
    if (units == 0)
        return chance(50) ? "L" : "gal.";
    return units == 1 ? "L" : "gal.";
}

inline CString dirtUnit()
{
    const int units = appContext().preferences.units;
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
    const int units = appContext().preferences.units;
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
