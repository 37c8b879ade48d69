#include "Common/Graphs/MGraphFeature.h"

#include <QBrush>
#include <QColor>
#include <QPen>

#include "Common/ObjectModel/CArchive.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"

PLETHIC_CLASS_RECORD("MGraphFeature", "CObject", MGraphFeature)
PLETHIC_CLASS_RECORD("MVerticalLine", "MGraphFeature", MVerticalLine)
PLETHIC_CLASS_RECORD("MGraphFunction", "MGraphFeature", MGraphFunction)
PLETHIC_CLASS_RECORD("MGraphPoint", "MGraphFeature", MGraphPoint)

namespace {

constexpr qint32 kSchema = 1;

QColor colourOf(qint32 bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF, 255);
}

} // namespace

MGraphFeature::MGraphFeature(qint32 colour, qint32 width, qint32 style)
    : m_colour(colour), m_width(width), m_style(style)
{
}

MGraphFeature::~MGraphFeature() = default;

QPen MGraphFeature::makePen() const
{
    QPen pen(colourOf(m_colour));
    pen.setWidth(m_width);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    pen.setStyle(m_style == styleSolid ? Qt::SolidLine : Qt::DashLine);
    return pen;
}

QBrush MGraphFeature::makeBrush() const
{
    return QBrush(colourOf(m_colour), m_style == styleSolid ? Qt::SolidPattern : Qt::CrossPattern);
}

void MGraphFeature::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kSchema << m_colour << m_width << m_style;
        return;
    }
    ar.readSchema(kSchema);
    // Plain numbers read past the end as 0; a cut record must fail instead.
    ar.checkAvailable(3 * sizeof(qint32));
    ar >> m_colour >> m_width >> m_style;
}

MVerticalLine::MVerticalLine(double x, qint32 colour, qint32 width, qint32 style, qint32 relation)
    : MGraphFeature(colour, width, (relation == less || relation == greater) ? styleDashed : style), m_x(x),
      m_relation(relation)
{
}

MVerticalLine::~MVerticalLine() = default;

void MVerticalLine::serialize(CArchive& ar)
{
    MGraphFeature::serialize(ar);
    if (ar.isStoring()) {
        ar << kSchema << m_x << m_relation;
        return;
    }
    ar.readSchema(kSchema);
    ar.checkAvailable(sizeof(double) + sizeof(qint32));
    ar >> m_x >> m_relation;
}

MGraphFunction::MGraphFunction() : m_expression(1) {}

MGraphFunction::MGraphFunction(const MExpression& expression, qint32 colour, qint32 width, qint32 style,
                               qint32 relation)
    : MGraphFeature(colour, width, style), m_expression(expression), m_relation(relation)
{
    const int variables = variableCount(m_expression, false, false);
    if (variables >= 2) {
        m_expression = MExpression(1);
        m_letter = 0;
    } else {
        m_letter = variables == 1 ? soleVariable(m_expression) : 0;
    }
}

MGraphFunction::~MGraphFunction() = default;

bool MGraphFunction::evaluateAt(double x, double* out) const
{
    return out && evaluate(m_expression, out, m_letter, x);
}

MExpression MGraphFunction::inX() const
{
    MExpression copy(m_expression);
    if (m_letter != 0 && m_letter != 'x')
        substitute(copy, m_letter, MExpression("x"), false);
    return copy;
}

bool MGraphFunction::isEqual(const MGraphFunction& other) const
{
    return m_relation == other.m_relation && inX() == other.inX();
}

void MGraphFunction::serialize(CArchive& ar)
{
    MGraphFeature::serialize(ar);
    if (ar.isStoring()) {
        ar << kSchema << m_expression << static_cast<qint8>(m_letter) << m_relation;
        return;
    }
    ar.readSchema(kSchema);
    ar >> m_expression;
    ar.checkAvailable(sizeof(qint8) + sizeof(qint32));
    qint8 letter = 0;
    ar >> letter >> m_relation;
    m_letter = static_cast<char>(letter);
}

MGraphPoint::MGraphPoint(const MOrderedPair& pair, qint32 colour, qint32 width, qint32 style)
    : MGraphFeature(colour, width, style), m_pair(pair)
{
}

MGraphPoint::~MGraphPoint() = default;

void MGraphPoint::serialize(CArchive& ar)
{
    MGraphFeature::serialize(ar);
    if (ar.isStoring()) {
        ar << kSchema;
        m_pair.serialize(ar);
        return;
    }
    ar.readSchema(kSchema);
    m_pair.serialize(ar);
}
