#include "Common/Geometry/MLabel.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPen>

#include "Common/Geometry/MGeometryMath.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MException.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Expression/MFancyText.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"

PLETHIC_CLASS_RECORD("MLabel", "CObject", MLabel)

namespace {

constexpr qint32 kSchema = 1;
const char* const kPlainTextFamily = "Arial";

std::shared_ptr<MMathList> plainTextList(const CString& text, int pointSize)
{
    return std::make_shared<MMathList>(
        MMathObject(MFancyText(text, 0, pointSize, CString(kPlainTextFamily))));
}

} // namespace

MLabel::MLabel() : m_text(std::make_shared<MMathList>()) {}

MLabel::MLabel(const MMathList& text, const MPoint& anchor, qint32 flags, const CString& name)
    : MGeometryElement(name), m_text(std::make_shared<MMathList>(text)), m_anchor(anchor), m_alignment(flags)
{
}

MLabel::MLabel(const MMathObject& item, const MPoint& anchor, qint32 flags, const CString& name)
    : MGeometryElement(name), m_text(std::make_shared<MMathList>(item)), m_anchor(anchor), m_alignment(flags)
{
}

MLabel::MLabel(const MMathList& text, const MPoint& anchor, const MVector& direction, const CString& name)
    : MGeometryElement(name), m_text(std::make_shared<MMathList>(text)), m_anchor(anchor),
      m_direction(direction), m_alignment(alignDirection)
{
}

MLabel::MLabel(const MMathObject& item, const MPoint& anchor, const MVector& direction, const CString& name)
    : MGeometryElement(name), m_text(std::make_shared<MMathList>(item)), m_anchor(anchor),
      m_direction(direction), m_alignment(alignDirection)
{
}

MLabel::MLabel(const CString& text, const MPoint& anchor, qint32 flags, const CString& name, int pointSize)
    : MGeometryElement(name), m_text(plainTextList(text, pointSize)), m_anchor(anchor), m_alignment(flags)
{
}

MLabel::MLabel(const char* text, const MPoint& anchor, qint32 flags, const CString& name, int pointSize)
    : MLabel(CString(text ? text : ""), anchor, flags, name, pointSize)
{
}

MLabel::MLabel(const MLabel& other)
    : MGeometryElement(other), m_text((other.prepareToShare(), other.m_text)),
      m_measuredMark(other.m_measuredMark), m_hashed(other.m_hashed), m_textHash(other.m_textHash),
      m_width(other.m_width), m_ascent(other.m_ascent), m_descent(other.m_descent), m_anchor(other.m_anchor),
      m_direction(other.m_direction), m_alignment(other.m_alignment)
{
}

MLabel& MLabel::operator=(const MLabel& other)
{
    if (this != &other) {
        MGeometryElement::operator=(other);
        other.prepareToShare();
        m_text = other.m_text;
        m_measuredMark = other.m_measuredMark;
        m_hashed = other.m_hashed;
        m_textHash = other.m_textHash;
        m_width = other.m_width;
        m_ascent = other.m_ascent;
        m_descent = other.m_descent;
        m_anchor = other.m_anchor;
        m_direction = other.m_direction;
        m_alignment = other.m_alignment;
    }
    return *this;
}

MLabel::~MLabel() = default;

MGeometryElement* MLabel::clone() const
{
    return new MLabel(*this);
}

void MLabel::setText(const MMathList& text)
{
    m_text = std::make_shared<MMathList>(text);
    forgetTextMeasures();
}

MMathList& MLabel::ownText()
{
    if (m_text.use_count() > 1)
        m_text = std::make_shared<MMathList>(*m_text);
    return *m_text;
}

void MLabel::prepareToShare() const
{
    int width = 0;
    int ascent = 0;
    int descent = 0;
    measureText(&width, &ascent, &descent);
    if (!m_hashed) {
        m_textHash = m_text->hash();
        m_hashed = true;
    }
}

void MLabel::setAlignment(qint32 flags)
{
    m_alignment = flags;
    m_direction = MVector();
}

void MLabel::setDirection(const MVector& direction)
{
    m_direction = direction;
    m_alignment = alignDirection;
}

void MLabel::measureText(int* width, int* ascent, int* descent) const
{
    if (!layoutCacheServes(m_measuredMark)) {
        const MExtent extent = m_text->measure(nullptr);
        m_width = std::max(extent.width(), 0);
        m_descent = std::max(extent.descent(), 0);
        m_ascent = std::max(extent.height() - m_descent, 0);
        m_measuredMark = layoutCacheMark();
    }
    *width = m_width;
    *ascent = m_ascent;
    *descent = m_descent;
}

MPoint MLabel::baselineOrigin() const
{
    int width = 0;
    int ascent = 0;
    int descent = 0;
    measureText(&width, &ascent, &descent);
    return originFor(width, ascent, descent);
}

// The box is (width, ascent + descent) with the baseline ascent below its top.
// Direction placement centres the box on the anchor and then moves it by half
// its size times the direction scaled to a largest component of 1, so (1, 0)
// puts the left edge on the anchor and (1, 1) the lower left corner.
MPoint MLabel::originFor(int width, int ascent, int descent) const
{
    const double w = width;
    const double h = double(ascent) + descent;
    if (m_alignment & alignDirection) {
        double cx = m_anchor.x;
        double cy = m_anchor.y;
        const double largest = std::max(std::fabs(m_direction.x), std::fabs(m_direction.y));
        if (largest > 0.0 && std::isfinite(largest)) {
            cx += m_direction.x / largest * w / 2.0;
            cy += m_direction.y / largest * h / 2.0;
        }
        return MPoint(cx - w / 2.0, cy + h / 2.0 - ascent);
    }
    double x = m_anchor.x;
    if (m_alignment & alignCentreX)
        x -= w / 2.0;
    else if (m_alignment & alignRight)
        x -= w;
    double y = m_anchor.y;
    if (m_alignment & alignCentreY)
        y += h / 2.0 - ascent;
    else if (m_alignment & alignTop)
        y -= ascent;
    else if (m_alignment & alignBottom)
        y += descent;
    return MPoint(x, y);
}

void MLabel::applyColor(qint32 colour, qint32 alpha)
{
    MGeometryElement::applyColor(colour, alpha);
    ownText().setColor(colour & 0x00FFFFFF);
    forgetTextMeasures();
}

void MLabel::translate(double dx, double dy)
{
    m_anchor.x += dx;
    m_anchor.y += dy;
}

void MLabel::mapLinear(const MPoint& u, const MPoint& v)
{
    m_anchor = mapPoint(m_anchor, u, v);
    const MPoint turned = mapPoint(MPoint(m_direction.x, m_direction.y), u, v);
    m_direction = MVector(turned.x, turned.y);
}

// The text is drawn at the rounded baseline origin, so the box is taken from
// the same rounded point: it covers exactly the measured extent.
bool MLabel::getBounds(int originX, int originY, int* left, int* right, int* bottom, int* top, bool) const
{
    int width = 0;
    int ascent = 0;
    int descent = 0;
    measureText(&width, &ascent, &descent);
    if (width == 0 && ascent + descent == 0)
        return false;
    const MPoint origin = originFor(width, ascent, descent);
    const double x = roundToInt(origin.x);
    const double y = roundToInt(origin.y);
    return storeBounds(x, x + std::max(width - 1, 0), y - descent, y + std::max(ascent - 1, 0), originX,
                       originY, left, right, bottom, top);
}

void MLabel::draw(QPainter* painter, double dx, double dy) const
{
    if (!painter)
        return;
    const MPoint origin = baselineOrigin();
    int position[2] = {roundToInt(origin.x + dx), roundToInt(origin.y + dy)};
    // Items without a colour of their own draw in the painter's pen colour.
    painter->setPen(QPen(style().qColor()));
    painter->setBrush(Qt::NoBrush);
    MExtent out;
    m_text->render(out, painter, position, false);
}

bool MLabel::isEqual(const MGeometryElement& other) const
{
    if (!MGeometryElement::isEqual(other))
        return false;
    return m_text->equals(static_cast<const MLabel&>(other).text());
}

bool MLabel::containsNodeKind(int kind) const
{
    return m_text->containsNodeKind(kind);
}

void MLabel::geometryValues(QVector<double>& values) const
{
    if (!m_hashed) {
        m_textHash = m_text->hash();
        m_hashed = true;
    }
    values << m_anchor.x << m_anchor.y << m_direction.x << m_direction.y << m_alignment << m_textHash;
}

CString MLabel::dump(int depth) const
{
    CString line = MGeometryElement::dump(depth);
    CString text;
    text.format("%*s  text \"%s\"\n", depth * 2, "", m_text->description().constData());
    return line + text;
}

// Field order: the element part, int32 schema (1), doubles anchor x, y,
// doubles direction x, y, int32 alignment flags, then the text's own record
// (written inline, without a class tag). Schema 1 is the only one so far.
void MLabel::serialize(CArchive& ar)
{
    MGeometryElement::serialize(ar);
    if (ar.isStoring()) {
        ar << kSchema << m_anchor.x << m_anchor.y << m_direction.x << m_direction.y << m_alignment;
        // A text shared with copies of the label is written in full for each.
        MMathList* text = m_text.get();
        ar.writeSharedPart(m_text, [&ar, text]() { text->serialize(ar); });
        return;
    }
    ar.readSchema(kSchema);
    // Anchor, direction and flags.
    ar.checkAvailable(36);
    MPoint anchor;
    MVector direction;
    qint32 alignment = 0;
    ar >> anchor.x >> anchor.y >> direction.x >> direction.y >> alignment;
    MMathList text;
    text.serialize(ar);
    m_text = std::make_shared<MMathList>(std::move(text));
    forgetTextMeasures();
    m_anchor = anchor;
    m_direction = direction;
    m_alignment = alignment;
}
