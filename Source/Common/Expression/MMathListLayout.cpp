// Drawing, measuring and line wrapping of MMathList, and its math-text output.

#include "Common/Expression/MMathList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QImage>
#include <QPainter>

#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Printable/MMathText.h"
#include "Common/Expression/MVerticalList.h"

namespace {

// Without a painter, measuring uses a scratch painter set up like the one of
// MPrintable::measure, made once for a whole wrap. An image rather than a
// pixmap, so that worker threads can measure too.
class MeasuringPainter
{
public:
    explicit MeasuringPainter(QPainter* given) : m_painter(given)
    {
        if (m_painter)
            return;
        m_image = QImage(5, 5, QImage::Format_ARGB32_Premultiplied);
        m_image.fill(Qt::transparent);
        m_own.begin(&m_image);
        setUpPainterForZoom(&m_own, 0, 1.0);
        m_painter = &m_own;
    }
    ~MeasuringPainter()
    {
        if (m_own.isActive())
            m_own.end();
    }
    MeasuringPainter(const MeasuringPainter&) = delete;
    MeasuringPainter& operator=(const MeasuringPainter&) = delete;

    QPainter* get() const { return m_painter; }

private:
    QImage m_image;
    QPainter m_own;
    QPainter* m_painter;
};

// A text item with the text given and the five style values of another item.
std::unique_ptr<MMathObject> styledText(const MMathObject& style, const CString& text)
{
    auto item = std::make_unique<MMathObject>(text);
    item->setFontSize(style.fontSize());
    item->setColor(style.color());
    item->setFontWeight(style.fontWeight());
    item->setItalic(style.isItalic());
    item->setUnderline(style.isUnderlined());
    return item;
}

int measuredWidth(MMathObject& item, QPainter* painter)
{
    MExtent extent;
    int origin[2] = {0, 0};
    item.render(extent, painter, origin, true);
    return extent.width();
}

CString trimmedRight(const CString& text)
{
    CString copy(text);
    copy.trimRight(' ');
    return copy;
}

CString trimmedLeft(const CString& text)
{
    CString copy(text);
    copy.trimLeft(' ');
    return copy;
}

// One unit of a line being wrapped: a run of words of a text item (text items
// break after blanks and at line feeds), a whole item of another kind, or a
// forced break. source indexes the items being wrapped.
struct Segment
{
    enum Kind { textPart, wholeItem, lineBreak };
    Kind kind;
    int source;
    CString words;
};

void splitText(const CString& text, int source, std::vector<Segment>& out)
{
    const int length = text.getLength();
    if (length == 0) {
        out.push_back({Segment::textPart, source, CString()});
        return;
    }
    int start = 0;
    for (int i = 0; i < length; ++i) {
        const char c = text.getAt(i);
        if (c == '\n') {
            if (i > start)
                out.push_back({Segment::textPart, source, text.mid(start, i - start)});
            out.push_back({Segment::lineBreak, source, CString()});
            start = i + 1;
        } else if (c == ' ' && i + 1 < length && text.getAt(i + 1) != ' ' && text.getAt(i + 1) != '\n') {
            out.push_back({Segment::textPart, source, text.mid(start, i + 1 - start)});
            start = i + 1;
        }
    }
    if (start < length)
        out.push_back({Segment::textPart, source, text.mid(start)});
}

// A line may break between two segments after a blank, before a blank, or
// between two items that are not text; text that touches an item without a
// blank stays with it ("[x]." keeps its full stop).
bool canBreakBetween(const Segment& before, const Segment& after)
{
    const bool beforeText = before.kind == Segment::textPart;
    const bool afterText = after.kind == Segment::textPart;
    if (beforeText && before.words.endsWith(" "))
        return true;
    if (afterText && after.words.startsWith(" "))
        return true;
    return !beforeText && !afterText;
}

// One part of the line being filled; text that continues the text item of
// the part before it is merged into it.
struct LinePart
{
    int source;
    bool isText;
    CString text;
    int width;
};

// Greedy line filling over the chunks between break opportunities.
class LineFiller
{
public:
    LineFiller(std::vector<std::unique_ptr<MMathObject>>& items, int maxWidth, QPainter* painter)
        : m_items(items), m_maxWidth(maxWidth), m_painter(painter)
    {
    }

    void addChunk(const std::vector<const Segment*>& chunk)
    {
        if (chunk.empty())
            return;
        std::vector<LinePart> trial = m_line;
        for (const Segment* segment : chunk)
            addSegment(trial, *segment);
        if (m_line.empty() || fits(trial)) {
            m_line = std::move(trial);
            return;
        }
        finishLine(true);
        std::vector<LinePart> fresh;
        for (size_t i = 0; i < chunk.size(); ++i) {
            Segment segment = *chunk[i];
            // A line after a soft break starts without the blanks at the break.
            if (i == 0 && segment.kind == Segment::textPart) {
                segment.words = trimmedLeft(segment.words);
                if (segment.words.isEmpty())
                    continue;
            }
            addSegment(fresh, segment);
        }
        m_line = std::move(fresh);
    }

    void forceBreak(int source)
    {
        if (m_line.empty())
            m_line.push_back({source, true, CString(), 0});
        finishLine(true);
        m_openedByBreak = source;
    }

    std::vector<MMathList> finish()
    {
        if (!m_line.empty())
            finishLine(false);
        else if (m_openedByBreak >= 0) {
            m_line.push_back({m_openedByBreak, true, CString(), 0});
            finishLine(false);
        }
        return std::move(m_lines);
    }

private:
    bool unlimited() const { return m_maxWidth <= 0; }

    int textWidth(int source, const CString& text)
    {
        if (unlimited())
            return 0;
        auto item = styledText(*m_items[static_cast<size_t>(source)], text);
        return measuredWidth(*item, m_painter);
    }

    void addSegment(std::vector<LinePart>& line, const Segment& segment)
    {
        if (segment.kind == Segment::wholeItem) {
            const int width =
                unlimited() ? 0 : measuredWidth(*m_items[static_cast<size_t>(segment.source)], m_painter);
            line.push_back({segment.source, false, CString(), width});
            return;
        }
        if (!line.empty() && line.back().isText && line.back().source == segment.source) {
            LinePart& last = line.back();
            last.text += segment.words;
            last.width = textWidth(last.source, last.text);
            return;
        }
        line.push_back({segment.source, true, segment.words, textWidth(segment.source, segment.words)});
    }

    // Blanks at the end of a line take no room.
    bool fits(const std::vector<LinePart>& line)
    {
        if (unlimited())
            return true;
        int width = 0;
        for (size_t i = 0; i + 1 < line.size(); ++i)
            width += line[i].width;
        const LinePart& last = line.back();
        width += last.isText ? textWidth(last.source, trimmedRight(last.text)) : last.width;
        return width <= m_maxWidth;
    }

    void finishLine(bool trimEnd)
    {
        MMathList done;
        for (size_t i = 0; i < m_line.size(); ++i) {
            const LinePart& part = m_line[i];
            auto& source = m_items[static_cast<size_t>(part.source)];
            if (!part.isText) {
                done.appendOwned(std::move(source));
                continue;
            }
            const bool last = i + 1 == m_line.size();
            const CString text = trimEnd && last ? trimmedRight(part.text) : part.text;
            if (text.isEmpty() && !part.text.isEmpty() && m_line.size() > 1)
                continue;
            done.appendOwned(styledText(*source, text));
        }
        m_lines.push_back(std::move(done));
        m_line.clear();
        m_openedByBreak = -1;
    }

    std::vector<std::unique_ptr<MMathObject>>& m_items;
    const int m_maxWidth;
    QPainter* const m_painter;
    std::vector<LinePart> m_line;
    std::vector<MMathList> m_lines;
    int m_openedByBreak = -1;
};

// The wrapped lines of one line of items; the items are consumed.
std::vector<MMathList> wrapLine(std::vector<std::unique_ptr<MMathObject>> items, int maxWidth,
                                QPainter* painter)
{
    std::vector<Segment> segments;
    for (size_t i = 0; i < items.size(); ++i) {
        const int source = static_cast<int>(i);
        if (const CString* text = items[i]->text())
            splitText(*text, source, segments);
        else
            segments.push_back({Segment::wholeItem, source, CString()});
    }
    LineFiller filler(items, maxWidth, painter);
    std::vector<const Segment*> chunk;
    for (size_t i = 0; i < segments.size(); ++i) {
        const Segment& segment = segments[i];
        if (segment.kind == Segment::lineBreak) {
            filler.addChunk(chunk);
            chunk.clear();
            filler.forceBreak(segment.source);
            continue;
        }
        if (!chunk.empty() && canBreakBetween(*chunk.back(), segment)) {
            filler.addChunk(chunk);
            chunk.clear();
        }
        chunk.push_back(&segment);
    }
    filler.addChunk(chunk);
    std::vector<MMathList> lines = filler.finish();
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

// ---------------------------------------------------------------------------
// Math text

namespace {

// Symbols that strict LaTeX math does not take as text characters, with what
// is written instead: a math symbol between two text runs, or the character
// by its code inside the run.
struct MLatexSymbol
{
    const char* utf8;
    const char* latex;
};

const MLatexSymbol kLatexSymbols[] = {
    {"\xE2\x88\xA9", "}\\cap\\text{"},         {"\xE2\x88\xAA", "}\\cup\\text{"},
    {"\xE2\x99\xA5", "}\\heartsuit\\text{"},   {"\xE2\x96\xB2", "}\\blacktriangle\\text{"},
    {"\xE2\x96\xA0", "}\\blacksquare\\text{"}, {"\xE2\x98\x85", "}\\bigstar\\text{"},
    {"\xE2\x98\xBA", "\\char\"263A "},         {"\xE2\x98\xBC", "\\char\"263C "},
};

// The replacement of the symbol starting at byte i, or null.
const char* latexSymbolAt(const CString& text, int i)
{
    for (const MLatexSymbol& symbol : kLatexSymbols) {
        if (text.getAt(i) == symbol.utf8[0] && text.getAt(i + 1) == symbol.utf8[1] &&
            text.getAt(i + 2) == symbol.utf8[2])
            return symbol.latex;
    }
    return nullptr;
}

} // namespace

// Plain text inside LaTeX math, with the characters that LaTeX would read as
// commands, groups or comments escaped, so that the written groups balance.
CString latexTextRun(const CString& text)
{
    CString escaped;
    for (int i = 0; i < text.getLength(); ++i) {
        const char c = text.getAt(i);
        if (const char* symbol = c == '\xe2' ? latexSymbolAt(text, i) : nullptr) {
            escaped += symbol;
            i += 2;
            continue;
        }
        // Superscript digits (m², ft³) are no text characters in strict LaTeX
        // math: the run is closed and the power written as a math script.
        const char next = i + 1 < text.getLength() ? text.getAt(i + 1) : '\0';
        if (c == '\xc2' && (next == '\xb2' || next == '\xb3' || next == '\xb9')) {
            escaped += next == '\xb2' ? "}^2\\text{" : next == '\xb3' ? "}^3\\text{" : "}^1\\text{";
            ++i;
            continue;
        }
        // Subscript digits (U+2080 to U+2089, the 2 of a second green marble
        // G2) likewise become math subscripts.
        const unsigned char third =
            i + 2 < text.getLength() ? static_cast<unsigned char>(text.getAt(i + 2)) : 0;
        if (c == '\xe2' && next == '\x82' && third >= 0x80 && third <= 0x89) {
            escaped += "}_";
            escaped += static_cast<char>('0' + (third - 0x80));
            escaped += "\\text{";
            i += 2;
            continue;
        }
        // A no-break space (4.29 hours keeps its unit) is LaTeX's tie.
        if (c == '\xc2' && next == '\xa0') {
            escaped += '~';
            ++i;
            continue;
        }
        // Symbols strict LaTeX text cannot hold are written as math (the
        // shared table: the three-byte one of this file would hide it).
        int symbolLength = 0;
        if (const char* command = ::latexSymbolAt(text.constData() + i, symbolLength)) {
            escaped += "}";
            escaped += command;
            escaped += "\\text{";
            i += symbolLength - 1;
            continue;
        }
        switch (c) {
        case '\\':
            escaped += "\\textbackslash{}";
            break;
        case '{':
        case '}':
        case '$':
        case '%':
        case '#':
        case '&':
        case '_':
            escaped += '\\';
            escaped += c;
            break;
        case '^':
            escaped += "\\^{}";
            break;
        case '~':
            escaped += "\\~{}";
            break;
        case '\n':
            escaped += ' ';
            break;
        default:
            escaped += c;
        }
    }
    return "\\text{" + escaped + "}";
}

// Plain text inside AsciiMath. text(...) ends at the first ")", so a text that
// holds one is quoted instead; one that holds both ")" and a quote is written
// as several runs, each ")" quoted on its own.
CString asciiTextRun(const CString& text)
{
    if (text.find(')') < 0)
        return "text(" + text + ")";
    if (text.find('"') < 0)
        return "\"" + text + "\"";
    CString runs;
    int start = 0;
    for (int i = 0; i <= text.getLength(); ++i) {
        if (i < text.getLength() && text.getAt(i) != ')')
            continue;
        if (i > start)
            runs += "text(" + text.mid(start, i - start) + ")";
        if (i < text.getLength())
            runs += "\")\"";
        start = i + 1;
    }
    return runs;
}

bool itemCanWriteMath(const MMathObject& item, int notation)
{
    if (item.kind() == MMathObject::kindText || item.kind() == MMathObject::kindEmpty)
        return true;
    const MPrintable* payload = item.printablePayload();
    return payload && payload->canWriteMath(notation);
}

CString itemMathText(const MMathObject& item, int notation)
{
    if (const CString* text = item.text())
        return notation == 0 ? latexTextRun(*text) : asciiTextRun(*text);
    const MPrintable* payload = item.printablePayload();
    return payload ? payload->mathText(notation) : CString();
}

CString webMathRun(int mode, const CString& math)
{
    return mode == 0 ? "\\(" + math + "\\)" : "`" + math + "`";
}

} // namespace

// ---------------------------------------------------------------------------
// MPrintable

MExtent MMathList::render(MExtent& out, QPainter* painter, int position[2], bool measureOnly)
{
    int width = 0;
    int ascent = 0;
    int descent = 0;
    for (const auto& item : m_items) {
        MExtent extent;
        // Each item starts where the widths so far end, whatever it does with
        // the position it is given.
        int at[2] = {position[0] + width, position[1]};
        item->render(extent, painter, at, measureOnly);
        width += extent.width();
        ascent = std::max(ascent, extent.ascent());
        descent = std::max(descent, extent.descent());
    }
    out = MExtent(width, ascent + descent, descent);
    if (!measureOnly)
        position[0] += width;
    return out;
}

bool MMathList::canWriteMath(int notation) const
{
    if (notation == 2)
        return canWriteMath(0) || canWriteMath(1);
    if (notation != 0 && notation != 1)
        return false;
    return std::all_of(m_items.begin(), m_items.end(), [notation](const std::unique_ptr<MMathObject>& item) {
        return itemCanWriteMath(*item, notation);
    });
}

CString MMathList::mathText(int notation) const
{
    CString text;
    if (notation != 0 && notation != 1)
        return text;
    for (const auto& item : m_items)
        text = joinMath(notation, text, itemMathText(*item, notation));
    return text;
}

CString MMathList::webText(int mode) const
{
    CString text;
    if (mode != 0 && mode != 1)
        return text;
    if (const MVerticalList* stack = lines()) {
        for (int i = 0; i < stack->lineCount(); ++i) {
            if (i > 0)
                text += '\n';
            text += stack->lineAt(i)->webText(mode);
        }
        return text;
    }
    // Neighbouring math items share one pair of delimiters.
    CString math;
    bool inMath = false;
    for (const auto& item : m_items) {
        if (const CString* plain = item->text()) {
            if (inMath)
                text += webMathRun(mode, math);
            math = CString();
            inMath = false;
            text += *plain;
            continue;
        }
        math = joinMath(mode, math, itemMathText(*item, mode));
        inMath = true;
    }
    if (inMath)
        text += webMathRun(mode, math);
    return text;
}

// ---------------------------------------------------------------------------
// Wrapping

void MMathList::wrapToWidth(int maxWidth, QPainter* painter)
{
    if (isEmpty())
        return;
    MeasuringPainter measuring(painter);
    std::vector<std::vector<std::unique_ptr<MMathObject>>> sourceLines;
    if (MVerticalList* stack = lines()) {
        for (int i = 0; i < stack->lineCount(); ++i) {
            MMathList* line = stack->lineAt(i);
            sourceLines.push_back(std::move(line->m_items));
            line->m_items.clear();
        }
    } else {
        sourceLines.push_back(std::move(m_items));
    }
    m_items.clear();
    std::vector<MMathList> wrapped;
    for (auto& source : sourceLines) {
        std::vector<MMathList> lines = wrapLine(std::move(source), maxWidth, measuring.get());
        for (MMathList& line : lines)
            wrapped.push_back(std::move(line));
    }
    takeLines(wrapped);
}

MExtent MMathList::inkExtent()
{
    const MExtent box = measure(nullptr);
    if (box.width() <= 0 || box.height() <= 0)
        return MExtent(0, 0, 0);
    // Drawn four times enlarged, with room around the box for overhanging ink
    // (italic slants, accents); very large lists are drawn smaller so that the
    // image stays of a sane size.
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    const double dpi = std::max(1, probe.logicalDpiX());
    const int margin = box.height() / 2 + 240;
    const double inches = double(std::max(box.width(), box.height()) + 2 * margin) / 1440.0;
    const double zoom = std::min(4.0, 6000.0 / (inches * dpi));
    const double unitsPerPixel = 1440.0 / (dpi * zoom);
    const int columns = int(std::ceil((box.width() + 2.0 * margin) / unitsPerPixel));
    const int rows = int(std::ceil((box.height() + 2.0 * margin) / unitsPerPixel));
    QImage image(columns, rows, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        setUpPainterForZoom(&painter, 0, zoom);
        int position[2] = {margin, -(margin + box.ascent())};
        MExtent drawn;
        render(drawn, &painter, position, false);
    }
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
    findImageMargins(image, &top, &bottom, &left, &right, qRgba(0, 0, 0, 0));
    if (top >= rows)
        return MExtent(0, 0, 0);
    const int inkWidth = int(std::lround((columns - left - right) * unitsPerPixel));
    const int inkAscent = int(std::lround(margin + box.ascent() - top * unitsPerPixel));
    const int inkDescent = int(std::lround((rows - bottom) * unitsPerPixel - margin - box.ascent()));
    return MExtent(inkWidth, inkAscent + inkDescent, inkDescent);
}
