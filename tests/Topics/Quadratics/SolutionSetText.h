#pragma once

// The math text of a choice or body without the \left and \right of its
// brackets, for looking for i, \frac or \sqrt in written values.

#include <string>

#include "Common/Expression/MMathList.h"

inline std::string mathWithoutSizing(const MMathList& list)
{
    std::string text = list.mathText(0).constData();
    for (const char* word : {"\\left", "\\right"})
        for (size_t at = text.find(word); at != std::string::npos; at = text.find(word))
            text.erase(at, std::string(word).size());
    return text;
}
