#pragma once

// Helpers of the counting topic tests: the texts of items and lines, the
// count a choice states, and brute-force counts to check against.

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MVerticalList.h"

inline std::string plain(const MMathList& list)
{
    return list.plainText().constData();
}

// The count a choice states, its separators removed; -1 for other text.
inline int64_t statedCount(const MMathList& list)
{
    std::string digits;
    for (char c : plain(list)) {
        if (c >= '0' && c <= '9')
            digits += c;
        else if (c != ',' && !(c == '-' && digits.empty()))
            return -1;
    }
    if (digits.empty())
        return -1;
    const int64_t value = std::stoll(digits);
    return plain(list)[0] == '-' ? -value : value;
}

// The lines of each column of a listing, as text.
inline std::vector<std::vector<std::string>> columnsOf(const MMathList& listing)
{
    std::vector<std::vector<std::string>> columns;
    for (int i = 0; i < listing.count(); ++i) {
        const auto* column = listing.itemAt(i)->payload<MVerticalList>();
        if (listing.itemAt(i)->kind() != MMathObject::kindVerticalList || !column)
            continue;
        columns.emplace_back();
        for (int k = 0; k < column->lineCount(); ++k)
            columns.back().push_back(plain(*column->lineAt(k)));
    }
    return columns;
}

// Every distinct order of the letters, counted by walking the orders.
inline int64_t bruteForceArrangements(std::string word)
{
    std::sort(word.begin(), word.end());
    int64_t count = 0;
    do
        ++count;
    while (std::next_permutation(word.begin(), word.end()));
    return count;
}
