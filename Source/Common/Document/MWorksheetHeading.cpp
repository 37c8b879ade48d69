#include "Common/Document/MWorksheetHeading.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QPainter>

#include "Common/Document/MMFCDocument.h"
#include "Common/Document/MNamedEntries.h"
#include "Common/Document/MSerializeHelper.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Printable/MMathFont.h"

PLETHIC_CLASS_RECORD("MHeading", "CObject", MHeading)

namespace {

// An entry of the stored form and the field it holds: a text, the version
// or a flag, as its type says.
struct HeadingField
{
    MNamedEntry entry;
    CString MHeading::*text;
    qint32 MHeading::*number;
    bool MHeading::*flag;
};

constexpr HeadingField textField(const char* name, CString MHeading::*text)
{
    return {{MSerializableData::typeString, name}, text, nullptr, nullptr};
}

constexpr HeadingField flagField(const char* name, bool MHeading::*flag)
{
    return {{MSerializableData::typeBool, name}, nullptr, nullptr, flag};
}

// The entries of the stored form, in the order they are written.
const HeadingField kFields[] = {
    textField("Subtitle", &MHeading::Subtitle),
    textField("Title", &MHeading::Title),
    textField("NameLabel", &MHeading::NameLabel),
    textField("DateLabel", &MHeading::DateLabel),
    textField("PeriodLabel", &MHeading::PeriodLabel),
    textField("AdditionalLabel", &MHeading::AdditionalLabel),
    {{MSerializableData::typeInt, "Version"}, nullptr, &MHeading::Version, nullptr},
    flagField("IncludeName", &MHeading::IncludeName),
    flagField("IncludeDate", &MHeading::IncludeDate),
    flagField("IncludePeriod", &MHeading::IncludePeriod),
    flagField("IncludeAdditional", &MHeading::IncludeAdditional),
    flagField("IncludeVersion", &MHeading::IncludeVersion),
};

const std::vector<MNamedEntry>& headingEntries()
{
    static const std::vector<MNamedEntry> entries = [] {
        std::vector<MNamedEntry> all;
        for (const HeadingField& field : kFields)
            all.push_back(field.entry);
        return all;
    }();
    return entries;
}

void storeField(MSerializeHelper& values, const MHeading& heading, const HeadingField& field)
{
    if (field.text)
        values.addString(field.entry.name, heading.*field.text);
    else if (field.number)
        values.addInt(field.entry.name, heading.*field.number);
    else
        values.addBool(field.entry.name, heading.*field.flag);
}

void findField(const MSerializeHelper& values, MHeading& heading, const HeadingField& field)
{
    if (field.text)
        values.findString(field.entry.name, heading.*field.text);
    else if (field.number)
        values.findInt(field.entry.name, heading.*field.number);
    else
        values.findBool(field.entry.name, heading.*field.flag);
}

const char* const kNotices[] = {"COPYRIGHT", "\xC2\xA9", "(C)",       "[C]",      "{C}",      "{C)",
                                "{C]",       "(C]",      "(C}",       "[C)",      "[C}",      "CPYRGHT",
                                "CPYRHT",    "COPYRITE", "COPYWRITE", "COPYWRIT", "CPYWRITE", "COPYWRTE",
                                "COPYWRT",   "CPYWRIT",  "CPYWRT",    "CPYRTE"};

// A text is printed when it is not empty and carries no copyright mark.
bool printable(const CString& text)
{
    return !text.isEmpty() && !MHeading::containsCopyrightNotice(text);
}

struct Line
{
    QString text;
    QFont font;
    MExtent extent;
    int x = 0;
    int baseline = 0;
};

MExtent measureLine(QPainter* painter, const QFont& font, const QString& text)
{
    MExtent extent;
    int position[2] = {0, 0};
    drawOrMeasureText(&extent, painter, font, text, position, true);
    return extent;
}

} // namespace

bool MHeading::operator==(const MHeading& other) const
{
    return Subtitle == other.Subtitle && Title == other.Title && NameLabel == other.NameLabel &&
           DateLabel == other.DateLabel && PeriodLabel == other.PeriodLabel &&
           AdditionalLabel == other.AdditionalLabel && Version == other.Version &&
           IncludeName == other.IncludeName && IncludeDate == other.IncludeDate &&
           IncludePeriod == other.IncludePeriod && IncludeAdditional == other.IncludeAdditional &&
           IncludeVersion == other.IncludeVersion;
}

// Stored form, schema 1: int32 1, then named values STRING "Subtitle",
// "Title", "NameLabel", "DateLabel", "PeriodLabel", "AdditionalLabel", INT
// "Version", BOOL "IncludeName", "IncludeDate", "IncludePeriod",
// "IncludeAdditional", "IncludeVersion". A missing name keeps the field; any
// other entry is noted in the load as unknown (MNamedEntries.h).
void MHeading::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << currentSchema;
        MSerializeHelper values;
        for (const HeadingField& field : kFields)
            storeField(values, *this, field);
        values.store(ar);
        return;
    }
    ar.readSchema(currentSchema);
    MSerializeHelper values;
    values.load(ar);
    const std::vector<MNamedEntry>& entries = headingEntries();
    noteUnknownEntries(ar, values, "the heading", entries.data(), entries.size());
    for (const HeadingField& field : kFields)
        findField(values, *this, field);
}

namespace {

// C2007 .. C2020 and 2007C .. 2020C.
const std::vector<QByteArray>& yearNotices()
{
    static const std::vector<QByteArray> notices = [] {
        std::vector<QByteArray> all;
        for (int year = 2007; year <= 2020; ++year) {
            const QByteArray digits = QByteArray::number(year);
            all.push_back("C" + digits);
            all.push_back(digits + "C");
        }
        return all;
    }();
    return notices;
}

bool findsNotice(const CString& text)
{
    CString s = text;
    s.makeUpper();
    for (char c : {' ', '-', '_', '.', '+'})
        s.remove(c);
    for (const char* notice : kNotices) {
        if (s.find(notice) >= 0)
            return true;
    }
    for (const QByteArray& notice : yearNotices()) {
        if (s.find(notice.constData()) >= 0)
            return true;
    }
    return false;
}

} // namespace

// The heading asks this of its same few texts on every measure and paint of
// every page, so each thread keeps the answers for the last few texts.
bool MHeading::containsCopyrightNotice(const CString& text)
{
    constexpr size_t kKept = 16;
    thread_local std::vector<std::pair<CString, bool>> answers;
    for (const auto& known : answers) {
        if (known.first == text)
            return known.second;
    }
    if (answers.size() == kKept)
        answers.clear();
    const bool found = findsNotice(text);
    answers.emplace_back(text, found);
    return found;
}

QFont MHeading::headingFont()
{
    QFont font = defaultMathFont();
    font.setPixelSize(320);
    return font;
}

void MHeading::setPrintableArea(int left, int top, int right)
{
    m_left = left;
    m_top = top;
    m_right = right;
}

QString MHeading::studentLineC() const
{
    QString text;
    if (IncludeName && printable(NameLabel))
        text = NameLabel.toQString() + QString(35, QLatin1Char('_'));
    if (IncludeVersion) {
        if (!text.isEmpty())
            text += QStringLiteral("  ");
        text +=
            QCoreApplication::translate("Assignment heading", "ID: %1", "Version identifier").arg(Version);
    }
    return text;
}

QString MHeading::studentLineD() const
{
    QStringList parts;
    if (IncludeDate && printable(DateLabel))
        parts << DateLabel.toQString() + QString(16, QLatin1Char('_'));
    if (IncludePeriod && printable(PeriodLabel))
        parts << PeriodLabel.toQString() + QString(4, QLatin1Char('_'));
    if (IncludeAdditional && printable(AdditionalLabel))
        parts << AdditionalLabel.toQString() + QString(6, QLatin1Char('_'));
    return parts.join(QStringLiteral("  "));
}

MExtent MHeading::render(MExtent& out, QPainter* painter, int* /*position*/, bool measureOnly)
{
    const QFont mathFont = defaultMathFont();
    Line lines[4];
    lines[0].text = printable(Subtitle) ? Subtitle.toQString() : QString();
    lines[1].text = printable(Title) ? Title.toQString() : QString();
    lines[2].text = studentLineC();
    lines[3].text = studentLineD();
    for (int i = 0; i < 4; ++i) {
        lines[i].font = i == 1 ? headingFont() : mathFont;
        lines[i].extent = measureLine(painter, lines[i].font, lines[i].text);
    }
    const bool hasA = !lines[0].text.isEmpty();
    const bool hasC = !lines[2].text.isEmpty();
    lines[0].x = m_left;
    lines[0].baseline = m_top - lines[0].extent.ascent();
    const int bottomA = m_top - lines[0].extent.height();
    lines[1].x = m_left;
    lines[1].baseline = (hasA ? bottomA : m_top) - lines[1].extent.ascent();
    if (hasA)
        lines[1].baseline -= 2 * lines[0].extent.height() - lines[1].extent.height();
    lines[2].x = m_right - lines[2].extent.width();
    lines[2].baseline = m_top - lines[2].extent.ascent();
    lines[3].x = m_right - lines[3].extent.width();
    lines[3].baseline = m_top - lines[3].extent.ascent() - (hasC ? 2 * lines[3].extent.height() : 0);

    int maxX = m_left;
    int bottom = m_top;
    if (painter && !measureOnly)
        painter->save();
    for (Line& line : lines) {
        if (line.text.isEmpty())
            continue;
        maxX = std::max(maxX, line.x + line.extent.width());
        bottom = std::min(bottom, line.baseline - line.extent.descent());
        if (painter && !measureOnly) {
            int position[2] = {line.x, line.baseline};
            MExtent drawn;
            drawOrMeasureText(&drawn, painter, line.font, line.text, position, false);
        }
    }
    if (painter && !measureOnly)
        painter->restore();
    bottom -= bottomGap;
    out = MExtent(maxX - m_left, m_top - bottom, 0);
    return out;
}

void MHeading::assignFromLegacy(const MMFCDocument& legacy)
{
    Subtitle = legacy.Subtitle;
    Title = legacy.Title;
    NameLabel = legacy.NameLabel;
    DateLabel = legacy.DateLabel;
    PeriodLabel = legacy.PeriodLabel;
    AdditionalLabel = legacy.AdditionalLabel;
    Version = legacy.docVersion;
    IncludeName = legacy.IncludeNameLine != 0;
    IncludeDate = legacy.IncludeDateLine != 0;
    IncludePeriod = legacy.IncludePeriodLine != 0;
    IncludeAdditional = legacy.IncludeAdditionalField != 0;
    IncludeVersion = legacy.IncludeVersion != 0;
}
