#include "Common/Document/MTitleCase.h"

#include <algorithm>

#include <QString>
#include <QStringList>

namespace {

const QString kSeparators = QStringLiteral(" ()[]{},./:-");

const char* const kLowerWords[] = {"a",
                                   "an",
                                   "the",
                                   "and",
                                   "but",
                                   "or",
                                   "nor",
                                   "at",
                                   "by",
                                   "for",
                                   "from",
                                   "in",
                                   "into",
                                   "of",
                                   "off",
                                   "on",
                                   "onto",
                                   "out",
                                   "over",
                                   "up",
                                   "with",
                                   "to",
                                   "as",
                                   "if",
                                   "it",
                                   "its",
                                   "x",
                                   "y",
                                   "x-coordinate",
                                   "y-coordinate",
                                   "z-coordinate",
                                   "x-coordinates",
                                   "y-coordinates",
                                   "z-coordinates",
                                   "f",
                                   "g",
                                   "h",
                                   "f(x)",
                                   "g(x)",
                                   "h(x)",
                                   "w/",
                                   "vs",
                                   "cm",
                                   "mm",
                                   "km",
                                   "b",
                                   "e\xCB\xA3"};

const char* const kPhrases[] = {"The Quadratic Formula",
                                "nPr",
                                "nCr",
                                "3D",
                                "2D",
                                "L'H\xC3\xB4pital's Rule",
                                "l'H\xC3\xB4pital",
                                "X-Int",
                                "Y-Int",
                                "X-Intercept",
                                "Y-Intercept",
                                "X-Intercepts",
                                "Y-Intercepts",
                                "The Binomial Theorem",
                                "The Fundamental Theorem of Algebra",
                                "The Remainder Theorem",
                                "The Rational Root Theorem",
                                "The Mean Value Theorem",
                                "The First Fundamental Theorem of Calculus",
                                "The Second Fundamental Theorem of Calculus",
                                "The Exterior Angle Theorem",
                                "The Pythagorean Theorem",
                                "The Triangle Angle Bisector Theorem",
                                "The Triangle Inequality Theorem",
                                "The Conjugate Root Theorem",
                                "De Moivre's Theorem",
                                "The Midpoint Formula",
                                "The Distance Formula",
                                "The Distributive Property",
                                "The Quotient Property",
                                "The Product Property",
                                "Euler's Formula",
                                "Heron's Formula",
                                "Descartes' Rule of Signs",
                                "Co-vertex",
                                "Co-vertices",
                                "a\xC2\xB2",
                                "b\xC2\xB2",
                                "c\xC2\xB2",
                                "r\xC2\xB2",
                                "x\xC2\xB2",
                                "y\xC2\xB2",
                                "SSS",
                                "ASA",
                                "SAS",
                                "AAS",
                                "SSA",
                                "HL",
                                "Limits - At",
                                "Limits - By",
                                "Limits - In Form of Definition of Derivative",
                                "IQR",
                                "MAD",
                                "GCF",
                                "LCM",
                                "SA",
                                "SA + V",
                                "Base e",
                                "VLT"};

// Sorted ascending without regard to case, then reversed: an entry that begins
// with another entry is tried before it.
QStringList descendingTable(const char* const* entries, int count)
{
    QStringList table;
    for (int i = 0; i < count; ++i)
        table.append(QString::fromUtf8(entries[i]));
    std::stable_sort(table.begin(), table.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    std::reverse(table.begin(), table.end());
    return table;
}

bool endsWord(const QString& text, int end)
{
    return end >= text.size() || kSeparators.contains(text.at(end));
}

// Length of the first entry matching at position i, 0 when none does.
int matchAt(const QString& text, int i, const QStringList& table, Qt::CaseSensitivity cs, QString* spelling)
{
    for (const QString& entry : table) {
        const int n = entry.size();
        if (i + n > text.size() || !endsWord(text, i + n))
            continue;
        if (QStringRef(&text, i, n).compare(entry, cs) == 0) {
            if (spelling)
                *spelling = entry;
            return n;
        }
    }
    return 0;
}

} // namespace

CString toTitleCase(const CString& text)
{
    // Runs on every pool thread at once: the tables are built once and only read.
    static const QStringList lowerWords =
        descendingTable(kLowerWords, static_cast<int>(sizeof(kLowerWords) / sizeof(kLowerWords[0])));
    static const QStringList phrases =
        descendingTable(kPhrases, static_cast<int>(sizeof(kPhrases) / sizeof(kPhrases[0])));

    QString s = text.toQString().toLower();
    int i = 0;
    while (i < s.size()) {
        if (i > 0 && !kSeparators.contains(s.at(i - 1))) {
            ++i;
            continue;
        }
        QString spelling;
        int n = matchAt(s, i, phrases, Qt::CaseInsensitive, &spelling);
        if (n > 0) {
            s.replace(i, n, spelling);
            i += n;
            continue;
        }
        if (i > 0) {
            n = matchAt(s, i, lowerWords, Qt::CaseSensitive, nullptr);
            if (n > 0) {
                i += n;
                continue;
            }
        }
        s[i] = s.at(i).toUpper();
        ++i;
    }
    return CString(s);
}
