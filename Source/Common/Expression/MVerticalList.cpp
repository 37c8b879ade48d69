#include "Common/Expression/MVerticalList.h"

#include <algorithm>
#include <utility>

#include <QPainter>
#include <QPainterPath>

#include "Common/ObjectModel/CArchive.h"

PLETHIC_CLASS_RECORD("MVerticalList", "CObject", MVerticalList)

namespace {

bool isKnownBracketStyle(int style)
{
    switch (style) {
    case MVerticalList::bracketsNone:
    case MVerticalList::bracketsParentheses:
    case MVerticalList::bracketsSquare:
    case MVerticalList::bracketsSquareParenthesis:
    case MVerticalList::bracketsParenthesisSquare:
        return true;
    default:
        return false;
    }
}

// Which side draws a square bracket (the other styles draw parentheses).
bool squareLeft(int style)
{
    return style == MVerticalList::bracketsSquare || style == MVerticalList::bracketsSquareParenthesis;
}

bool squareRight(int style)
{
    return style == MVerticalList::bracketsSquare || style == MVerticalList::bracketsParenthesisSquare;
}

// The measured stack: every line's extent and the whole box, before brackets.
struct StackLayout
{
    std::vector<MExtent> lines;
    int width = 0;
    int height = 0;
    int descent = 0;
    // The average line height, from which the brackets take their proportions.
    int unit = 0;
};

// Bracket proportions: a bracket grows wider only slowly with the stack's
// height, and its stroke follows the size of the lines, not the stack.
struct BracketMetrics
{
    int width = 0;
    int gap = 0;
    int stroke = 0;
};

BracketMetrics bracketMetrics(const StackLayout& stack, bool square)
{
    BracketMetrics m;
    const int extra = std::max(0, stack.height - stack.unit);
    m.width = square ? stack.unit * 7 / 25 + extra / 50 : stack.unit * 3 / 10 + extra / 25;
    m.gap = stack.unit / 16;
    m.stroke = std::max(1, stack.unit / 18);
    return m;
}

// Draws one bracket in the box [left, left + width] from bottom to top; the
// right-hand one is the left-hand one mirrored in the box.
void drawBracket(QPainter* painter, bool square, bool opening, double left, double bottom, double top,
                 const BracketMetrics& m)
{
    const double w = m.width;
    const double t = m.stroke;
    auto x = [&](double fromLeft) { return opening ? left + fromLeft : left + w - fromLeft; };
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    if (square) {
        const double bar = w * 0.3;
        const double arm = w * 0.9;
        path.addRect(QRectF(QPointF(x(bar), bottom), QPointF(x(bar + t), top)).normalized());
        path.addRect(QRectF(QPointF(x(bar), top - t), QPointF(x(arm), top)).normalized());
        path.addRect(QRectF(QPointF(x(bar), bottom), QPointF(x(arm), bottom + t)).normalized());
    } else {
        // A crescent: thin at the ends, about 1.5 strokes thick in the middle.
        const double height = top - bottom;
        const double end = w * 0.92;
        const double outer = -w * 0.2;
        const double inner = outer + 2.0 * t;
        path.moveTo(x(end), top);
        path.cubicTo(x(outer), top - 0.3 * height, x(outer), bottom + 0.3 * height, x(end), bottom);
        path.cubicTo(x(inner), bottom + 0.3 * height, x(inner), top - 0.3 * height, x(end), top);
        path.closeSubpath();
    }
    painter->fillPath(path, QBrush(painter->pen().color()));
}

CString latexOpening(int style)
{
    return squareLeft(style) ? "\\left[" : "\\left(";
}

CString latexClosing(int style)
{
    return squareRight(style) ? "\\right]" : "\\right)";
}

} // namespace

MVerticalList::MVerticalList() : m_bracketStyle(bracketsNone), m_lineGap(0) {}

MVerticalList::MVerticalList(const char* text, int width) : MVerticalList()
{
    if (!text || !*text)
        return;
    MMathList block{MMathObject(text)};
    block.wrapToWidth(width, nullptr);
    if (MVerticalList* wrapped = block.lines())
        m_lines = std::move(wrapped->m_lines);
    else
        addLine(std::move(block));
}

MVerticalList::MVerticalList(const MVerticalList& other)
    : CObject(), MPrintable(other), m_bracketStyle(bracketsNone), m_lineGap(0)
{
    copyFrom(other);
}

MVerticalList::MVerticalList(MVerticalList&& other) noexcept
    : CObject(), MPrintable(other), m_lines(std::move(other.m_lines)), m_bracketStyle(other.m_bracketStyle),
      m_lineGap(other.m_lineGap)
{
    other.m_lines.clear();
}

MVerticalList& MVerticalList::operator=(const MVerticalList& other)
{
    if (this != &other) {
        MVerticalList copy(other);
        *this = std::move(copy);
    }
    return *this;
}

MVerticalList& MVerticalList::operator=(MVerticalList&& other) noexcept
{
    if (this != &other) {
        m_lines = std::move(other.m_lines);
        other.m_lines.clear();
        m_bracketStyle = other.m_bracketStyle;
        m_lineGap = other.m_lineGap;
    }
    return *this;
}

MVerticalList::~MVerticalList() = default;

void MVerticalList::copyFrom(const MVerticalList& other)
{
    m_lines.clear();
    m_lines.reserve(other.m_lines.size());
    for (const auto& line : other.m_lines)
        m_lines.push_back(std::make_unique<MMathList>(*line));
    m_bracketStyle = other.m_bracketStyle;
    m_lineGap = other.m_lineGap;
}

// ---------------------------------------------------------------------------
// Lines

void MVerticalList::addLine(const MMathList& line)
{
    m_lines.push_back(std::make_unique<MMathList>(line));
}

void MVerticalList::addLine(const MMathObject& item)
{
    m_lines.push_back(std::make_unique<MMathList>(item));
}

void MVerticalList::addLine(MMathList&& line)
{
    auto added = std::make_unique<MMathList>();
    added->moveAssign(line);
    m_lines.push_back(std::move(added));
}

MMathList* MVerticalList::lineAt(int index)
{
    if (index < 0 || index >= lineCount())
        return nullptr;
    return m_lines[static_cast<size_t>(index)].get();
}

const MMathList* MVerticalList::lineAt(int index) const
{
    if (index < 0 || index >= lineCount())
        return nullptr;
    return m_lines[static_cast<size_t>(index)].get();
}

bool MVerticalList::lineCopy(int index, MMathList& out) const
{
    const MMathList* line = lineAt(index);
    if (!line)
        return false;
    out = *line;
    return true;
}

bool MVerticalList::containsLine(const MMathList& line) const
{
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [&line](const std::unique_ptr<MMathList>& own) { return own->equals(line); });
}

bool MVerticalList::removeLine(int index)
{
    if (index < 0 || index >= lineCount())
        return false;
    m_lines.erase(m_lines.begin() + index);
    return true;
}

void MVerticalList::clear()
{
    m_lines.clear();
}

bool MVerticalList::setBracketStyle(int style)
{
    if (!isKnownBracketStyle(style))
        return false;
    m_bracketStyle = style;
    return true;
}

void MVerticalList::setLineGap(int gap)
{
    m_lineGap = std::max(0, gap);
}

// ---------------------------------------------------------------------------
// Styling

void MVerticalList::setFontSize(int size)
{
    for (const auto& line : m_lines)
        line->setFontSize(size);
}

void MVerticalList::setColor(int color)
{
    for (const auto& line : m_lines)
        line->setColor(color);
}

void MVerticalList::setFontWeight(int weight)
{
    for (const auto& line : m_lines)
        line->setFontWeight(weight);
}

void MVerticalList::setItalic(bool on)
{
    for (const auto& line : m_lines)
        line->setItalic(on);
}

void MVerticalList::setUnderline(bool on)
{
    for (const auto& line : m_lines)
        line->setUnderline(on);
}

void MVerticalList::useAnswerColors()
{
    for (const auto& line : m_lines)
        line->useAnswerColors();
}

void MVerticalList::invalidateLayout(bool recursive)
{
    for (const auto& line : m_lines)
        line->invalidateLayout(recursive);
}

// ---------------------------------------------------------------------------
// Queries

bool MVerticalList::equals(const MVerticalList& other) const
{
    if (lineCount() != other.lineCount() || m_bracketStyle != other.m_bracketStyle)
        return false;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (!m_lines[i]->equals(*other.m_lines[i]))
            return false;
    }
    return true;
}

int MVerticalList::hash() const
{
    int h = 0;
    for (const auto& line : m_lines)
        h = line->hash() - 3 * h;
    return h + 7 * m_bracketStyle;
}

CString MVerticalList::description() const
{
    CString text;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += m_lines[i]->description();
    }
    return text;
}

CString MVerticalList::plainText() const
{
    CString text;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += m_lines[i]->plainText();
    }
    return text;
}

bool MVerticalList::isEditableAsText() const
{
    if (m_bracketStyle != bracketsNone)
        return false;
    return std::all_of(m_lines.begin(), m_lines.end(),
                       [](const std::unique_ptr<MMathList>& line) { return line->isEditableAsText(); });
}

bool MVerticalList::hasInvalidExpression() const
{
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [](const std::unique_ptr<MMathList>& line) { return line->hasInvalidExpression(); });
}

bool MVerticalList::containsNodeKind(int kind) const
{
    return std::any_of(m_lines.begin(), m_lines.end(), [kind](const std::unique_ptr<MMathList>& line) {
        return line->containsNodeKind(kind);
    });
}

// ---------------------------------------------------------------------------
// Archive

// Record (schema 1):
//   int32 schema
//   int32 bracket style (0, 1, 9, 10 or 11; any other value reads as 0)
//   int32 extra gap between lines, drawing units (a negative value reads as 0)
//   int32 line count
//   the lines, each an MMathList record written inline (no class tag)
void MVerticalList::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << currentSchema << m_bracketStyle << m_lineGap << static_cast<qint32>(m_lines.size());
        for (const auto& line : m_lines)
            line->serialize(ar);
        return;
    }
    readRecord(ar);
}

// Reads into a new stack and takes it over only when the whole record has been read.
void MVerticalList::readRecord(CArchive& ar)
{
    ar.checkAvailable(1, 16);
    ar.readSchema(currentSchema);
    MVerticalList loaded;
    qint32 style = 0;
    qint32 gap = 0;
    qint32 count = 0;
    ar >> style >> gap >> count;
    loaded.m_bracketStyle = isKnownBracketStyle(style) ? style : bracketsNone;
    loaded.m_lineGap = std::max(0, gap);
    // A line record is at least its schema, five style values and item count.
    ar.checkAvailable(count, 28);
    loaded.m_lines.reserve(static_cast<size_t>(count));
    for (qint32 i = 0; i < count; ++i) {
        auto line = std::make_unique<MMathList>();
        line->serialize(ar);
        loaded.m_lines.push_back(std::move(line));
    }
    *this = std::move(loaded);
}

// ---------------------------------------------------------------------------
// MPrintable

namespace {

StackLayout measureStack(const std::vector<std::unique_ptr<MMathList>>& lines, QPainter* painter, int gap)
{
    StackLayout stack;
    int lineHeights = 0;
    for (const auto& line : lines) {
        MExtent extent;
        int origin[2] = {0, 0};
        line->render(extent, painter, origin, true);
        stack.lines.push_back(extent);
        stack.width = std::max(stack.width, extent.width());
        lineHeights += extent.height();
    }
    if (lines.empty())
        return stack;
    const int count = static_cast<int>(lines.size());
    stack.height = lineHeights + gap * (count - 1);
    stack.descent = stack.height - stack.lines.front().ascent();
    stack.unit = lineHeights / count;
    return stack;
}

} // namespace

MExtent MVerticalList::render(MExtent& out, QPainter* painter, int position[2], bool measureOnly)
{
    const StackLayout stack = measureStack(m_lines, painter, m_lineGap);
    out = MExtent(0, 0, 0);
    if (m_lines.empty())
        return out;
    const bool brackets = m_bracketStyle != bracketsNone;
    const BracketMetrics left = bracketMetrics(stack, squareLeft(m_bracketStyle));
    const BracketMetrics right = bracketMetrics(stack, squareRight(m_bracketStyle));
    const int leftSpace = brackets ? left.width + left.gap : 0;
    const int rightSpace = brackets ? right.width + right.gap : 0;
    out = MExtent(leftSpace + stack.width + rightSpace, stack.height, stack.descent);
    if (measureOnly || !painter || !painter->isActive())
        return out;

    const int x = position[0];
    int baseline = position[1];
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (i > 0)
            baseline -= stack.lines[i - 1].descent() + m_lineGap + stack.lines[i].ascent();
        int at[2] = {x + leftSpace, baseline};
        MExtent drawn;
        m_lines[i]->render(drawn, painter, at, false);
    }
    if (brackets) {
        // Like the bracket glyphs of the text, the brackets stay a little
        // inside the lines' extents: above the ascent is room for accents,
        // below the descent is leading.
        const double top = position[1] + out.ascent() - stack.unit * 0.12;
        const double bottom = position[1] - out.descent() + stack.unit * 0.05;
        drawBracket(painter, squareLeft(m_bracketStyle), true, x, bottom, top, left);
        drawBracket(painter, squareRight(m_bracketStyle), false, x + out.width() - right.width, bottom, top,
                    right);
    }
    position[0] += out.width();
    return out;
}

bool MVerticalList::canWriteMath(int notation) const
{
    if (notation == 2)
        return canWriteMath(0) || canWriteMath(1);
    return std::all_of(m_lines.begin(), m_lines.end(), [notation](const std::unique_ptr<MMathList>& line) {
        return line->canWriteMath(notation);
    });
}

// LaTeX: the lines in a left-aligned array (one line needs none), between
// \left and \right delimiters when there are brackets. AsciiMath: one line
// between its brackets, several as the rows of a matrix, without visible
// brackets "{:" ... ":}" when there are none.
CString MVerticalList::mathText(int notation) const
{
    if (m_lines.empty() || (notation != 0 && notation != 1))
        return CString();
    const bool brackets = m_bracketStyle != bracketsNone;
    CString body;
    if (notation == 0) {
        if (m_lines.size() == 1) {
            body = m_lines.front()->mathText(0);
        } else {
            body = "\\begin{array}{l}";
            for (size_t i = 0; i < m_lines.size(); ++i)
                body += (i > 0 ? " \\\\ " : "") + m_lines[i]->mathText(0);
            body += "\\end{array}";
        }
        return brackets ? latexOpening(m_bracketStyle) + body + latexClosing(m_bracketStyle) : body;
    }
    const CString open = brackets ? CString(squareLeft(m_bracketStyle) ? "[" : "(") : CString("{:");
    const CString close = brackets ? CString(squareRight(m_bracketStyle) ? "]" : ")") : CString(":}");
    if (m_lines.size() == 1)
        return brackets ? open + m_lines.front()->mathText(1) + close : m_lines.front()->mathText(1);
    for (size_t i = 0; i < m_lines.size(); ++i)
        body += (i > 0 ? ",(" : "(") + m_lines[i]->mathText(1) + ")";
    return open + body + close;
}

QList<const MPrintable*> MVerticalList::children() const
{
    QList<const MPrintable*> result;
    for (const auto& line : m_lines)
        result.append(line.get());
    return result;
}
