#include "Common/Expression/MFancyText.h"

#include <QPainter>
#include <QPen>

#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MTextUtils.h"

PLETHIC_CLASS_RECORD("MFancyText", "CObject", MFancyText)

namespace {

constexpr qint32 kSchema = 1;
constexpr int kDefaultPoints = 12;
constexpr int kUnitsPerPoint = 20;

QColor colourFromBgr(int colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// LaTeX text with the style bits as text-mode commands around it.
CString latexText(const MFancyText& run)
{
    // A run that is one symbol of math (an arrow, infinity) is written as
    // the math command, bold when the run is.
    int length = 0;
    const char* symbol = latexSymbolAt(run.text.constData(), length);
    if (symbol && length == run.text.getLength()) {
        CString command(symbol);
        command.trimRight(' ');
        return run.flags & MFancyText::bold ? "\\boldsymbol{" + command + "}" : command;
    }
    CString body = run.text;
    if (run.flags & MFancyText::bold)
        body = "\\textbf{" + body + "}";
    if (run.flags & MFancyText::italic)
        body = "\\textit{" + body + "}";
    if (!(run.flags & (MFancyText::bold | MFancyText::italic)))
        body = mathTextRun(0, body);
    if (run.flags & MFancyText::underline)
        body = "\\underline{" + body + "}";
    if (run.flags & MFancyText::overline)
        body = "\\overline{" + body + "}";
    if (run.colour != 0)
        body = "\\color{" + colourText(run.colour) + "}{" + body + "}";
    return body;
}

CString asciiMathText(const MFancyText& run)
{
    CString body = mathTextRun(1, run.text);
    if (run.flags & MFancyText::bold)
        body = "bb(" + body + ")";
    if (run.flags & MFancyText::underline)
        body = "ul(" + body + ")";
    if (run.flags & MFancyText::overline)
        body = "bar(" + body + ")";
    if (run.colour != 0)
        body = "color(" + colourText(run.colour) + ")(" + body + ")";
    return body;
}

} // namespace

MFancyText::MFancyText() : family("Times New Roman") {}

MFancyText::MFancyText(const CString& textValue, int flagValues, int points, const CString& familyName,
                       int colourValue)
    : text(textValue), flags(flagValues), pointSize(points), family(familyName), colour(colourValue)
{
}

MFancyText::MFancyText(const CString& textValue, const CString& familyName, int points, int flagValues)
    : MFancyText(textValue, flagValues, points, familyName, 0)
{
}

MFancyText::MFancyText(const CString& textValue, const QFont& sourceFont)
    : text(textValue), pointSize(fontPixelSize(sourceFont) / kUnitsPerPoint),
      family(CString(sourceFont.family()))
{
    if (sourceFont.weight() >= QFont::Bold)
        flags |= bold;
    if (sourceFont.italic())
        flags |= italic;
    if (sourceFont.underline())
        flags |= underline;
}

MFancyText::~MFancyText() = default;

bool MFancyText::equals(const MFancyText& other) const
{
    return text == other.text && flags == other.flags && pointSize == other.pointSize &&
           family == other.family && colour == other.colour;
}

int MFancyText::hash() const
{
    int h = flags * 7 + pointSize * 31 + colour;
    for (int i = 0; i < text.getLength(); ++i)
        h = h * 31 + static_cast<unsigned char>(text.getAt(i));
    return h;
}

QFont MFancyText::font() const
{
    QFont result(family.isEmpty() ? QStringLiteral("Times New Roman") : family.toQString());
    const int points = (pointSize >= 1 && pointSize <= 1000) ? pointSize : kDefaultPoints;
    result.setPixelSize(points * kUnitsPerPoint);
    result.setBold((flags & bold) != 0);
    result.setItalic((flags & italic) != 0);
    result.setUnderline((flags & underline) != 0);
    result.setOverline((flags & overline) != 0);
    return result;
}

// Record, schema 1 (the only one so far): int32 schema, string text, int32
// style flags, int32 size in points, string font family, int32 colour
// (0x00BBGGRR). The fields are taken over only once the whole record has been
// read, so a damaged record leaves the run unchanged.
void MFancyText::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kSchema << text << flags << pointSize << family << colour;
        return;
    }
    ar.readSchema(kSchema);
    CString readText;
    CString readFamily;
    qint32 readFlags = 0;
    qint32 readSize = 0;
    qint32 readColour = 0;
    ar >> readText;
    ar.checkAvailable(2, 4);
    ar >> readFlags >> readSize >> readFamily;
    ar.checkAvailable(1, 4);
    ar >> readColour;
    text = readText;
    flags = readFlags;
    pointSize = readSize;
    family = readFamily;
    colour = readColour;
}

MExtent MFancyText::render(MExtent& out, QPainter* painter, int position[2], bool measureOnly)
{
    const bool recolour = !measureOnly && painter && colour != 0;
    QPen previous;
    if (recolour) {
        previous = painter->pen();
        QPen pen(previous);
        pen.setColor(colourFromBgr(colour));
        painter->setPen(pen);
    }
    drawOrMeasureText(&out, painter, font(), text.toQString(), position, measureOnly);
    if (recolour)
        painter->setPen(previous);
    return out;
}

bool MFancyText::canWriteMath(int notation) const
{
    if (notation == 2)
        return needsNoParentheses(0, text) || needsNoParentheses(1, text);
    return needsNoParentheses(notation, text);
}

CString MFancyText::mathText(int notation) const
{
    return notation == 1 ? asciiMathText(*this) : latexText(*this);
}

CString MMathPayloadTraits<MFancyText>::plainText(const MFancyText& value)
{
    CString escaped = value.text;
    escaped.replace("[", "\\[");
    return escaped;
}
