// The faces of a solution set: drawing, the display and markup texts, LaTeX
// and AsciiMath, and the stored record.

#include "Common/Expression/MSolutionSet.h"

#include <QCoreApplication>
#include <QFont>

#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "Common/Expression/MMathSequenceLayout.h"
#include "Common/Printable/MMathText.h"
#include "Common/Printable/MMathFont.h"

namespace {

const char* const kAllReals = "All real numbers.";
const char* const kAllExcept = "All real numbers except ";

CString multiplicityText(int multiplicity)
{
    CString text;
    text.format(" mult. %i", multiplicity);
    return text;
}

// The empty-set text is the caller's own words: in LaTeX the characters that
// would read as commands, groups or comments are escaped; in AsciiMath a text
// that holds ")" (which would end text(...)) is quoted instead.
CString escapedTextRun(int notation, const CString& text)
{
    if (notation == 1)
        return text.find(')') < 0 ? mathTextRun(1, text) : "\"" + text + "\"";
    CString escaped;
    for (int i = 0; i < text.getLength(); ++i) {
        const char c = text.getAt(i);
        if (c == '\\')
            escaped += "\\textbackslash{}";
        else if (c == '^' || c == '~')
            escaped += CString("\\") + c + "{}";
        else if (CString("{}$%#&_").find(c) >= 0)
            escaped += CString("\\") + c;
        else
            escaped += c == '\n' ? ' ' : c;
    }
    return mathTextRun(0, escaped);
}

// An AsciiMath text can be quoted unless it holds both ")" and a quote.
bool canWriteTextRun(int notation, const CString& text)
{
    return notation != 1 || text.find(')') < 0 || text.find('"') < 0;
}

} // namespace

MExtent MSolutionSet::render(MExtent& out, QPainter* painter, int position[2], bool measureOnly)
{
    return render(out, painter, position, defaultMathFont(), measureOnly);
}

MExtent MSolutionSet::render(MExtent& out, QPainter* painter, int position[2], const QFont& font,
                             bool measureOnly)
{
    using sequencelayout::Segment;
    std::vector<Segment> segments;
    const int state = canonicalState();
    if (state == stateList && m_values.empty()) {
        segments.push_back(Segment{nullptr, m_emptySetText.toQString()});
        out =
            sequencelayout::render(painter, position, font, segments, sequencelayout::fenceNone, measureOnly);
        return out;
    }
    if (state == stateAllReals) {
        segments.push_back(Segment{nullptr, QStringLiteral(" %1 ").arg(QString::fromUtf8(kAllReals))});
    } else {
        segments.push_back(Segment{nullptr, state == stateAllExcept ? QString::fromUtf8(" ") + kAllExcept
                                                                    : QStringLiteral(" ")});
        for (int i = 0; i < count(); ++i) {
            if (i > 0)
                segments.push_back(Segment{nullptr, QStringLiteral(", ")});
            segments.push_back(Segment{&m_values[static_cast<size_t>(i)].value, QString()});
            if (shownMultiplicity(i) > 1)
                segments.push_back(Segment{nullptr, multiplicityText(shownMultiplicity(i)).toQString()});
        }
        segments.push_back(Segment{nullptr, QStringLiteral(" ")});
    }
    out = sequencelayout::render(painter, position, font, segments, sequencelayout::fenceBraces, measureOnly);
    return out;
}

CString MSolutionSet::description() const
{
    const int state = canonicalState();
    if (state == stateList && m_values.empty())
        return m_emptySetText;
    if (state == stateAllReals)
        return CString("{ ") + kAllReals + " }";
    CString text = state == stateAllExcept ? CString("{ ") + kAllExcept : CString("{ ");
    for (int i = 0; i < count(); ++i) {
        if (i > 0)
            text += ", ";
        text += m_values[static_cast<size_t>(i)].value.toPlainText();
        if (shownMultiplicity(i) > 1)
            text += multiplicityText(shownMultiplicity(i));
    }
    return text + " }";
}

// In the bracket markup the braces and words are text and every value a
// bracketed math part, so that reading the text back shows the same set.
CString MSolutionSet::plainText() const
{
    const int state = canonicalState();
    if (state == stateList && m_values.empty()) {
        CString escaped = m_emptySetText;
        escaped.replace("[", "\\[");
        return escaped;
    }
    if (state == stateAllReals)
        return CString("{ ") + kAllReals + " }";
    CString text = state == stateAllExcept ? CString("{ ") + kAllExcept : CString("{ ");
    for (int i = 0; i < count(); ++i) {
        if (i > 0)
            text += ", ";
        text += MExpression(m_values[static_cast<size_t>(i)].value).writeSource(true, 0);
        if (shownMultiplicity(i) > 1)
            text += multiplicityText(shownMultiplicity(i));
    }
    return text + " }";
}

bool MSolutionSet::canWriteMath(int notation) const
{
    if (notation == 2)
        return canWriteMath(0) || canWriteMath(1);
    if (notation != 0 && notation != 1)
        return false;
    if (canonicalState() == stateList && m_values.empty())
        return canWriteTextRun(notation, m_emptySetText);
    for (const Solution& s : m_values) {
        if (!s.value.canWriteMath(notation))
            return false;
    }
    return true;
}

CString MSolutionSet::mathText(int notation) const
{
    const bool latex = notation != 1;
    const int state = canonicalState();
    if (state == stateList && m_values.empty())
        return escapedTextRun(notation, m_emptySetText);
    const CString open = latex ? "\\left\\{ " : "{";
    const CString close = latex ? " \\right\\}" : "}";
    if (state == stateAllReals)
        return open + mathTextRun(notation, kAllReals) + close;
    CString body = state == stateAllExcept ? mathTextRun(notation, kAllExcept) : CString();
    for (int i = 0; i < count(); ++i) {
        if (i > 0)
            body += ", ";
        body += m_values[static_cast<size_t>(i)].value.mathText(notation);
        if (shownMultiplicity(i) > 1)
            body += mathTextRun(notation, multiplicityText(shownMultiplicity(i)));
    }
    return open + body + close;
}

QList<const MPrintable*> MSolutionSet::children() const
{
    QList<const MPrintable*> result;
    for (const Solution& s : m_values)
        result.append(&s.value);
    return result;
}

// Record, schema 1 (the only one so far):
//   int32 schema
//   int32 state (-3 list, -2 all reals except the values, -1 all reals)
//   int32 multiplicity counting (0 or 1)
//   string empty-set text
//   int32 value count n, then n times: the value's expression record and an
//   int32 multiplicity (1 or more).
// A set is taken over only once its whole record has been read, so a damaged
// record leaves it unchanged.
void MSolutionSet::serialize(CArchive& ar)
{
    if (ar.isLoading()) {
        readRecord(ar);
        return;
    }
    ar << currentSchema << m_state << m_countMultiplicities << m_emptySetText;
    ar << qint32(m_values.size());
    for (const Solution& s : m_values)
        ar << s.value << s.multiplicity;
}

void MSolutionSet::readRecord(CArchive& ar)
{
    ar.readSchema(currentSchema);
    ar.checkAvailable(2, 4);
    MSolutionSet loaded;
    ar >> loaded.m_state >> loaded.m_countMultiplicities;
    if (loaded.m_state != stateList && loaded.m_state != stateAllExcept && loaded.m_state != stateAllReals) {
        MArchiveException(QCoreApplication::translate("MSolutionSet", "Unknown state of a solution set (%1).")
                              .arg(loaded.m_state))
            .raise();
    }
    ar >> loaded.m_emptySetText;
    ar.checkAvailable(1, 4);
    qint32 n = 0;
    ar >> n;
    // Each value takes at least its node marker and its multiplicity.
    ar.checkAvailable(n, 8);
    loaded.m_values.reserve(static_cast<size_t>(n));
    for (qint32 i = 0; i < n; ++i) {
        MExpression value;
        ar >> value;
        ar.checkAvailable(1, 4);
        qint32 multiplicity = 1;
        ar >> multiplicity;
        loaded.appendValue(value, multiplicity < 1 ? 1 : multiplicity);
    }
    loaded.m_countMultiplicities = loaded.m_countMultiplicities != 0 ? 1 : 0;
    *this = std::move(loaded);
}
