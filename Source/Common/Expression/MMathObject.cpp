#include "Common/Expression/MMathObject.h"

#include <climits>
#include <utility>

#include <QCoreApplication>
#include <QPainter>
#include <QPen>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MException.h"
#include "Common/Printable/MMathText.h"
#include "Common/Printable/MMathFont.h"

PLETHIC_CLASS_RECORD("MMathObject", "CObject", MMathObject)

namespace {

// Subscripts nest through expressions, terms and variable factors back into
// math objects; a stored record nested deeper than any real subscript is damaged.
constexpr int kMaxNesting = 64;
thread_local int t_readDepth = 0;

class ReadDepthGuard
{
public:
    ReadDepthGuard()
    {
        if (t_readDepth >= kMaxNesting)
            MArchiveTooDeep().raise();
        ++t_readDepth;
    }
    ~ReadDepthGuard() { --t_readDepth; }
    ReadDepthGuard(const ReadDepthGuard&) = delete;
    ReadDepthGuard& operator=(const ReadDepthGuard&) = delete;
};

QColor colourFromBgr(int colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// Text items hash their bytes the same way on every run and every platform.
int textHash(const CString& text)
{
    int h = 0;
    for (int i = 0; i < text.getLength(); ++i)
        h = h * 31 + static_cast<unsigned char>(text.getAt(i));
    return h;
}

// Expressions are equal as trees, or else when simplified copies are, so that
// choices such as 2x + 3 and 3 + 2x, or x/2 and (1/2)x, count as repeats.
bool equalExpressions(const MExpression& a, const MExpression& b)
{
    if (a == b)
        return true;
    MExpression simplifiedA(a);
    MExpression simplifiedB(b);
    apply(simplifiedA, MExpression::opSimplify);
    apply(simplifiedB, MExpression::opSimplify);
    return simplifiedA == simplifiedB;
}

} // namespace

MMathPayload::~MMathPayload() = default;

MMathObject::MMathObject()
    : m_kind(kindEmpty), m_fontSize(0), m_color(0), m_italic(0), m_bold(0), m_underline(0)
{
}

MMathObject::MMathObject(const MExpression& expression, int) : MMathObject()
{
    m_kind = kindExpression;
    m_expression = std::make_unique<MExpression>(expression);
}

MMathObject::MMathObject(const CString& text) : MMathObject()
{
    m_kind = kindText;
    m_text = text;
}

MMathObject::MMathObject(const char* text) : MMathObject(CString(text ? text : "")) {}

MMathObject::MMathObject(const MMathObject& other)
    : CObject(), MPrintable(other), m_kind(kindEmpty), m_fontSize(0), m_color(0), m_italic(0), m_bold(0),
      m_underline(0)
{
    copyFrom(other);
}

MMathObject& MMathObject::operator=(const MMathObject& other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

MMathObject::~MMathObject() = default;

void MMathObject::adopt(std::unique_ptr<MMathPayload> payload)
{
    clearPayload();
    m_kind = payload->kind();
    m_other = std::move(payload);
}

// Everything is copied before anything is replaced: the source may live inside
// this object's own payload (an item of its vertical list, a subscript inside
// its expression).
void MMathObject::copyFrom(const MMathObject& other)
{
    std::unique_ptr<MExpression> expression =
        other.m_expression ? std::make_unique<MExpression>(*other.m_expression) : nullptr;
    std::unique_ptr<MMathPayload> payload = other.m_other ? other.m_other->clone() : nullptr;
    const CString text = other.m_text;
    const qint32 style[6] = {other.m_kind,   other.m_fontSize, other.m_color,
                             other.m_italic, other.m_bold,     other.m_underline};
    m_expression = std::move(expression);
    m_other = std::move(payload);
    m_text = text;
    m_kind = style[0];
    m_fontSize = style[1];
    m_color = style[2];
    m_italic = style[3];
    m_bold = style[4];
    m_underline = style[5];
}

void MMathObject::clearPayload()
{
    m_expression.reset();
    m_other.reset();
    m_text = CString();
}

const CString* MMathObject::text() const
{
    return m_kind == kindText ? &m_text : nullptr;
}

MPrintable* MMathObject::printablePayload() const
{
    if (m_expression)
        return m_expression.get();
    return m_other ? m_other->printable() : nullptr;
}

bool MMathObject::equals(const MMathObject& other) const
{
    if (m_kind != other.m_kind)
        return false;
    switch (m_kind) {
    case kindExpression:
        return equalExpressions(*m_expression, *other.m_expression);
    case kindText:
        return m_text == other.m_text;
    case kindEmpty:
        return true;
    default:
        return m_other && other.m_other && m_other->equals(*other.m_other);
    }
}

bool MMathObject::containsNodeKind(int nodeKind) const
{
    if (m_expression)
        return m_expression->containsKind(nodeKind);
    return m_other && m_other->containsNodeKind(nodeKind);
}

bool MMathObject::hasInvalidExpression() const
{
    if (m_expression)
        return !m_expression->isValid() || m_expression->containsKind(MExpression::kindInvalid);
    return m_other && m_other->hasInvalidExpression();
}

int MMathObject::hash() const
{
    if (m_expression)
        return m_expression->hash();
    if (m_kind == kindText)
        return textHash(m_text);
    return m_other ? m_other->hash() : 0;
}

void MMathObject::useAnswerColors()
{
    if (m_color != 0)
        m_color = answerColor;
    if (m_other)
        m_other->useAnswerColors();
}

void MMathObject::invalidateLayout()
{
    if (m_expression)
        m_expression->invalidateLayout();
    else if (m_other)
        m_other->invalidateLayout();
}

void MMathObject::setColor(int color)
{
    m_color = color;
    if (m_other)
        m_other->setColor(color);
}

// The setters that change the font drop the cached layouts: an expression
// keeps the extent of its first layout whatever font it is drawn in later.
void MMathObject::setFontWeight(int weight)
{
    m_bold = weight;
    if (m_other)
        m_other->setFontWeight(weight);
    invalidateLayout();
}

void MMathObject::setItalic(bool on)
{
    m_italic = on ? 1 : 0;
    if (m_other)
        m_other->setItalic(on);
    invalidateLayout();
}

void MMathObject::setUnderline(bool on)
{
    m_underline = on ? 1 : 0;
    if (m_other)
        m_other->setUnderline(on);
    invalidateLayout();
}

void MMathObject::setFontSize(int size)
{
    m_fontSize = size == INT_MIN ? INT_MAX : (size < 0 ? -size : size);
    if (m_other)
        m_other->setFontSize(m_fontSize);
    invalidateLayout();
}

CString MMathObject::description() const
{
    if (m_kind == kindExpression)
        return m_expression->toPlainText();
    if (m_kind == kindText)
        return m_text;
    return m_other ? m_other->description() : CString();
}

// An expression is written as a bracketed math part, the form in which the
// question markup and the term parser read it back; the writer rewrites the
// tree it writes, so it works on a copy.
CString MMathObject::plainText() const
{
    if (m_kind == kindExpression)
        return MExpression(*m_expression).writeSource(true, 0);
    if (m_kind != kindText)
        return m_other ? m_other->plainText() : CString();
    CString escaped = m_text;
    escaped.replace("[", "\\[");
    return escaped;
}

bool MMathObject::isEditableAsText() const
{
    if (m_kind == kindExpression || m_kind == kindText)
        return true;
    return m_other && m_other->isEditableAsText();
}

// ---------------------------------------------------------------------------
// Archive

// Record: int32 schema (3), int32 kind, the payload, then the five int32
// style values: font size (drawing units), colour (0x00BBGGRR), italic (0/1),
// font weight (0 or 100-900) and underline (0/1). The payload is the expression
// record for kind 108, the string for kind 508, nothing for kind 8, and for
// every other kind the payload class's own record. Schemas 1 and 2 are read
// with the same layout.
void MMathObject::serialize(CArchive& ar)
{
    if (ar.isStoring())
        writeTo(ar);
    else
        readFrom(ar);
}

void MMathObject::writeTo(CArchive& ar) const
{
    ar << currentSchema << m_kind;
    if (m_kind == kindExpression)
        ar << *m_expression;
    else if (m_kind == kindText)
        ar << m_text;
    else if (m_other)
        m_other->write(ar);
    ar << m_fontSize << m_color << m_italic << m_bold << m_underline;
}

// Reads into a new object and takes it over only when the whole record has
// been read, so a damaged record leaves this object unchanged.
void MMathObject::readFrom(CArchive& ar)
{
    ReadDepthGuard guard;
    ar.checkAvailable(1, 8);
    qint32 schema = 0;
    qint32 storedKind = 0;
    ar >> schema;
    if (schema > currentSchema)
        throwFutureVersion();
    if (schema < 1)
        MArchiveInvalidSchema().raise();
    ar >> storedKind;
    MMathObject loaded;
    loaded.readPayload(ar, storedKind);
    ar.checkAvailable(1, 20);
    ar >> loaded.m_fontSize >> loaded.m_color >> loaded.m_italic >> loaded.m_bold >> loaded.m_underline;
    takeOver(loaded);
}

void MMathObject::takeOver(MMathObject& loaded)
{
    m_kind = loaded.m_kind;
    m_expression = std::move(loaded.m_expression);
    m_other = std::move(loaded.m_other);
    m_text = loaded.m_text;
    m_fontSize = loaded.m_fontSize;
    m_color = loaded.m_color;
    m_italic = loaded.m_italic;
    m_bold = loaded.m_bold;
    m_underline = loaded.m_underline;
}

namespace {

MathPayloadMaker g_payloadMaker = nullptr;

} // namespace

void installMathPayloadMaker(MathPayloadMaker maker)
{
    g_payloadMaker = maker;
}

std::unique_ptr<MMathPayload> createMathPayload(int kind)
{
    return g_payloadMaker ? g_payloadMaker(kind) : nullptr;
}

void MMathObject::readPayload(CArchive& ar, int storedKind)
{
    switch (storedKind) {
    case kindEmpty:
        break;
    case kindExpression:
        m_expression = std::make_unique<MExpression>();
        ar >> *m_expression;
        break;
    case kindText:
        ar >> m_text;
        break;
    default:
        m_other = createMathPayload(storedKind);
        if (!m_other)
            MArchiveException(QCoreApplication::translate("MMathObject", "Unknown kind of math object (%1).")
                                  .arg(storedKind))
                .raise();
        m_other->read(ar);
    }
    m_kind = storedKind;
}

// ---------------------------------------------------------------------------
// MPrintable

QFont MMathObject::drawingFont() const
{
    QFont font = defaultMathFont();
    if (m_fontSize > 0)
        font.setPixelSize(m_fontSize);
    if (m_italic)
        font.setItalic(true);
    if (m_bold >= 100 && m_bold <= 900)
        font.setWeight(QFont::Weight(QFont::Normal + (m_bold - 400) * (QFont::Bold - QFont::Normal) / 300));
    if (m_underline)
        font.setUnderline(true);
    return font;
}

MExtent MMathObject::render(MExtent& out, QPainter* painter, int position[2], bool measureOnly)
{
    out = MExtent(0, 0, 0);
    if (m_kind == kindEmpty)
        return out;
    const bool recolour = !measureOnly && painter && m_color != 0;
    QPen previous;
    if (recolour) {
        previous = painter->pen();
        QPen pen(previous);
        pen.setColor(colourFromBgr(m_color));
        painter->setPen(pen);
    }
    const QFont font = drawingFont();
    if (m_kind == kindExpression)
        m_expression->renderNode(out, painter, position, font, false, false, false, measureOnly, false);
    else if (m_kind == kindText)
        drawOrMeasureText(&out, painter, font, m_text.toQString(), position, measureOnly);
    else if (m_other)
        m_other->render(out, painter, position, font, measureOnly);
    if (recolour)
        painter->setPen(previous);
    return out;
}

bool MMathObject::canWriteMath(int notation) const
{
    if (m_kind == kindText)
        return true;
    const MPrintable* held = printablePayload();
    return held && held->canWriteMath(notation);
}

CString MMathObject::mathText(int notation) const
{
    if (m_kind == kindText)
        return mathTextRun(notation, m_text);
    const MPrintable* held = printablePayload();
    return held ? held->mathText(notation) : CString();
}

QList<const MPrintable*> MMathObject::children() const
{
    QList<const MPrintable*> result;
    if (const MPrintable* held = printablePayload())
        result.append(held);
    return result;
}
