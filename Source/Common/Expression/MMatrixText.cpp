// The text forms of a matrix: reading a matrix text, and writing its source,
// display, LaTeX and AsciiMath texts.

#include "Common/Expression/MMatrix.h"

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MPayloadSupport.h"

MMatrix::MMatrix(const char* text)
{
    readText(text ? std::string(text) : std::string());
}

void MMatrix::readText(const std::string& text)
{
    std::string body = payload::trimmed(text);
    std::vector<std::string> rows;
    if (!payload::stripEnclosingBrackets(body) || !payload::splitTopLevel(body, ',', rows))
        return;
    std::vector<std::vector<std::string>> cells;
    cells.reserve(rows.size());
    for (const std::string& rowText : rows) {
        std::string row = payload::trimmed(rowText);
        std::vector<std::string> entries;
        if (!payload::stripEnclosingBrackets(row) || !payload::splitTopLevel(row, ',', entries))
            return;
        for (std::string& e : entries) {
            e = payload::trimmed(e);
            if (e.empty())
                return;
        }
        if (!cells.empty() && entries.size() != cells.front().size())
            return;
        cells.push_back(std::move(entries));
    }
    MMatrix read(static_cast<int>(cells.size()), static_cast<int>(cells.front().size()));
    for (int r = 0; r < read.m_rows; ++r) {
        for (int c = 0; c < read.m_columns; ++c)
            *read.cell(r, c) = MExpression(cells[static_cast<size_t>(r)][static_cast<size_t>(c)].c_str());
    }
    *this = std::move(read);
}

CString MMatrix::writeText(bool source) const
{
    CString text = determinantFlag ? "det([" : "[";
    if (!isValid()) {
        text += "Empty Matrix";
    } else {
        for (int r = 0; r < m_rows; ++r) {
            text += r == 0 ? "[" : ", [";
            for (int c = 0; c < m_columns; ++c) {
                if (c > 0)
                    text += ", ";
                const MExpression* e = cell(r, c);
                text += source ? payload::sourceText(*e, false) : e->toPlainText();
            }
            text += "]";
        }
    }
    text += determinantFlag ? "])" : "]";
    return text;
}

CString MMatrix::plainText() const
{
    return writeText(true);
}

CString MMatrix::description() const
{
    return writeText(false);
}

bool MMatrix::canWriteMath(int notation) const
{
    if (notation == 2)
        return canWriteMath(0) || canWriteMath(1);
    if (!isValid() || (notation != 0 && notation != 1))
        return false;
    for (const auto& e : m_entries) {
        if (!e || !payload::partsWriteMath({e.get()}, notation))
            return false;
    }
    return true;
}

CString MMatrix::mathText(int notation) const
{
    if (!canWriteMath(notation))
        return CString();
    const bool latex = notation == 0;
    const char* cellSeparator = latex ? " & " : ", ";
    const char* rowSeparator = latex ? " \\\\ " : ", ";
    const char* rowOpen = latex ? "" : (determinantFlag ? "(" : "[");
    const char* rowClose = latex ? "" : (determinantFlag ? ")" : "]");
    CString rows;
    for (int r = 0; r < m_rows; ++r) {
        if (r > 0)
            rows += rowSeparator;
        rows += rowOpen;
        for (int c = 0; c < m_columns; ++c) {
            if (c > 0)
                rows += cellSeparator;
            rows += cell(r, c)->mathText(notation);
        }
        rows += rowClose;
    }
    if (latex) {
        const char* environment = determinantFlag ? "vmatrix" : "bmatrix";
        return CString("\\begin{") + environment + "}" + rows + "\\end{" + environment + "}";
    }
    return determinantFlag ? "|" + rows + "|" : "[" + rows + "]";
}
