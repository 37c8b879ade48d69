#include "Common/Geometry/MElementStyle.h"

#include <cmath>

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QVector>

#include "Common/ObjectModel/MNotation.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"

PLETHIC_CLASS_RECORD("MElementStyle", "CObject", MElementStyle)

namespace {

constexpr qint32 kSchema = 1;
constexpr qint32 kFlatMiter = MElementStyle::capFlat | MElementStyle::joinMiter;

qint32 clampedAlpha(qint32 alpha)
{
    return alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha);
}

Qt::PenStyle qtDash(qint32 kind)
{
    switch (kind) {
    case MElementStyle::dashDash:
        return Qt::DashLine;
    case MElementStyle::dashDot:
    case MElementStyle::dashAlternate:
        return Qt::DotLine;
    case MElementStyle::dashDashDot:
        return Qt::DashDotLine;
    case MElementStyle::dashDashDotDot:
        return Qt::DashDotDotLine;
    case MElementStyle::dashNone:
        return Qt::NoPen;
    case MElementStyle::dashUser:
        return Qt::CustomDashLine;
    default:
        return Qt::SolidLine;
    }
}

Qt::PenCapStyle qtCap(qint32 word)
{
    switch (word & MElementStyle::capMask) {
    case MElementStyle::capSquare:
        return Qt::SquareCap;
    case MElementStyle::capFlat:
        return Qt::FlatCap;
    default:
        return Qt::RoundCap;
    }
}

Qt::PenJoinStyle qtJoin(qint32 word)
{
    switch (word & MElementStyle::joinMask) {
    case MElementStyle::joinBevel:
        return Qt::BevelJoin;
    case MElementStyle::joinMiter:
        return Qt::MiterJoin;
    default:
        return Qt::RoundJoin;
    }
}

} // namespace

MElementStyle::MElementStyle() = default;

MElementStyle::MElementStyle(qint32 colour, qint32 width, qint32 styleWord)
    : m_colour(colour & 0x00FFFFFF), m_width(width), m_style(styleWord)
{
}

MElementStyle::MElementStyle(const MElementStyle& other) = default;

MElementStyle& MElementStyle::operator=(const MElementStyle& other) = default;

MElementStyle::~MElementStyle() = default;

MElementStyle& MElementStyle::setColor(qint32 colour, qint32 alpha)
{
    m_colour = colour & 0x00FFFFFF;
    m_alpha = clampedAlpha(alpha);
    return *this;
}

MElementStyle& MElementStyle::setAlpha(qint32 alpha)
{
    m_alpha = clampedAlpha(alpha);
    return *this;
}

MElementStyle& MElementStyle::setWidth(qint32 width)
{
    m_width = width;
    return *this;
}

MElementStyle& MElementStyle::scaleWidth(double factor)
{
    const double scaled = std::round(double(m_width) * factor);
    // A factor that would leave the int range (or is not a number) keeps the width.
    if (std::isfinite(scaled) && std::fabs(scaled) <= 2147483647.0)
        m_width = static_cast<qint32>(scaled);
    return *this;
}

MElementStyle& MElementStyle::setStyle(qint32 styleWord)
{
    const qint32 kind = styleWord & dashMask;
    const bool drawnKind = kind <= dashDashDotDot || kind == dashUser;
    if (drawnKind && (styleWord & (capMask | joinMask)) == 0)
        styleWord |= kFlatMiter;
    m_style = styleWord;
    return *this;
}

double MElementStyle::lineWeightFactor()
{
    const double factor = currentNotation().lineThickness;
    return (std::isfinite(factor) && factor > 0.0) ? factor : 1.0;
}

double MElementStyle::drawnWidth() const
{
    return std::fabs(double(m_width)) * lineWeightFactor();
}

QColor MElementStyle::qColor() const
{
    return QColor(m_colour & 0xFF, (m_colour >> 8) & 0xFF, (m_colour >> 16) & 0xFF, m_alpha);
}

QPen MElementStyle::pen() const
{
    QPen result(qColor());
    result.setWidthF(drawnWidth());
    result.setStyle(qtDash(dashKind()));
    if (dashKind() == dashUser)
        result.setDashPattern(QVector<qreal>{5.0, 4.0});
    result.setCapStyle(qtCap(m_style));
    result.setJoinStyle(qtJoin(m_style));
    return result;
}

QBrush MElementStyle::brush() const
{
    return QBrush(qColor());
}

bool MElementStyle::operator==(const MElementStyle& other) const
{
    return m_colour == other.m_colour && m_alpha == other.m_alpha && m_width == other.m_width &&
           m_style == other.m_style;
}

// Archive form: int32 schema (1), int32 colour 0x00BBGGRR, int32 alpha,
// int32 width, int32 style word. Schema 1 is the only one so far. The
// archive reads zeros past the end of its data, so a record that the
// remaining bytes cannot hold is refused as truncated. A colour
// with high bits or an alpha outside 0-255 read from a file is masked and
// clamped so that a drawn pen is always valid.
void MElementStyle::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kSchema << m_colour << m_alpha << m_width << m_style;
        return;
    }
    ar.checkAvailable(5 * 4);
    ar.readSchema(kSchema);
    qint32 colour = 0;
    qint32 alpha = 255;
    ar >> colour >> alpha >> m_width >> m_style;
    m_colour = colour & 0x00FFFFFF;
    m_alpha = clampedAlpha(alpha);
}
