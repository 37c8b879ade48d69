// The sample spaces of ordered pairs: the correct list, one line per element
// of the first stage, and the slips students make with it (one row or one
// column only, the matching pairs only, every element in one tuple).

#include <algorithm>
#include <string>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/ProbabilityAndStatistics/MProbabilitySampleSpaceWordProblems.h"

namespace {

std::vector<CString> elements(const CString& list)
{
    std::vector<CString> out;
    const std::string text = list.constData();
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        out.emplace_back(text.substr(start, comma - start).c_str());
        if (comma == std::string::npos)
            return out;
        start = comma + 1;
    }
}

// Appends to line index, or to the list itself when it is not split in lines.
void put(MMathList& list, int line, const MMathObject& item)
{
    if (line < 0)
        list.append(item);
    else
        list.appendToLine(line, item);
}

void putText(MMathList& list, int line, const CString& text)
{
    put(list, line, MMathObject(text));
}

void putPair(MMathList& list, int line, const CString& x, const CString& y)
{
    putText(list, line, "(");
    putText(list, line, x);
    putText(list, line, ", ");
    putText(list, line, y);
    putText(list, line, ")");
}

// Every pair of the two lists, one line per row element.
void putAllPairs(MMathList& list, const std::vector<CString>& rows, const std::vector<CString>& columns)
{
    const int lines = static_cast<int>(rows.size());
    putText(list, 0, "{");
    for (int i = 0; i < lines; ++i) {
        if (i > 0)
            putText(list, i, " ");
        for (size_t j = 0; j < columns.size(); ++j) {
            putPair(list, i, rows[size_t(i)], columns[j]);
            if (i + 1 < lines || j + 1 < columns.size())
                putText(list, i, ", ");
        }
    }
    putText(list, lines - 1, "}");
}

void putJoined(MMathList& list, const std::vector<CString>& items)
{
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            putText(list, -1, ", ");
        putText(list, -1, items[i]);
    }
}

} // namespace

void MProbabilitySampleSpaceWordProblemsGenerator::buildPairSampleSpace(const CString& rowList,
                                                                        const CString& columnList,
                                                                        MMathList& list, int mode)
{
    const std::vector<CString> rows = elements(rowList);
    const std::vector<CString> columns = elements(columnList);
    list.clear();
    switch (mode) {
    case 0:
        putAllPairs(list, rows, columns);
        return;
    case 3:
        putAllPairs(list, rows, rows);
        return;
    case 4:
        putAllPairs(list, columns, columns);
        return;
    case 1:
    case 2:
    case 5: {
        putText(list, -1, "{");
        const size_t pairs =
            mode == 1 ? columns.size() : (mode == 2 ? rows.size() : std::min(rows.size(), columns.size()));
        for (size_t i = 0; i < pairs; ++i) {
            if (i > 0)
                putText(list, -1, ", ");
            if (i > 0 && (mode == 2 || (mode == 5 && i < columns.size())))
                putText(list, -1, " ");
            putPair(list, -1, mode == 1 ? rows[0] : rows[i], mode == 2 ? columns[0] : columns[i]);
        }
        putText(list, -1, "}");
        return;
    }
    case 6:
    case 7:
        putText(list, -1, "{(");
        if (mode == 6) {
            for (const CString& row : rows) {
                putText(list, -1, row);
                putText(list, -1, ", ");
            }
        }
        putJoined(list, columns);
        putText(list, -1, ")}");
        return;
    default:
        putText(list, -1, "{(");
        put(list, -1, MMathObject(MExpression(randomInt(1, 20))));
        putText(list, -1, ")}");
        return;
    }
}
