#include "Common/Expression/MLinearInequality.h"

#include <QCoreApplication>

#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MInequality.h"

PLETHIC_CLASS_RECORD("MLinearInequality", "MLinearEquation", MLinearInequality)

namespace {

bool isLineSign(int sign)
{
    return sign == MInequality::less || sign == MInequality::greater || sign == MInequality::lessOrEqual ||
           sign == MInequality::greaterOrEqual;
}

} // namespace

MLinearInequality::MLinearInequality() : m_sign(MInequality::less) {}

MLinearInequality::MLinearInequality(int axisPercent, int firstOnYAxis, int bound)
    : MLinearEquation(randomThroughPoints(axisPercent, firstOnYAxis != 0, bound)),
      m_sign(randomInequalityRelation())
{
}

MLinearInequality::MLinearInequality(const MLinearEquation& line, int sign)
    : MLinearEquation(line), m_sign(isLineSign(sign) ? sign : int(MInequality::less))
{
}

MLinearInequality::~MLinearInequality() = default;

bool MLinearInequality::setSign(int sign)
{
    if (!isLineSign(sign))
        return false;
    m_sign = sign;
    return true;
}

bool MLinearInequality::equals(const MLinearInequality& other) const
{
    return MLinearEquation::equals(other) && m_sign == other.m_sign;
}

MInequality MLinearInequality::standardFormInequality() const
{
    const MEquation line = standardForm();
    return MInequality(line.left(), m_sign, line.right());
}

// Dividing by a negative B (or A for a vertical line) reverses the sign.
MInequality MLinearInequality::slopeInterceptInequality() const
{
    const MEquation line = slopeInterceptForm();
    const int divisor = m_b != 0 ? m_b : m_a;
    const int sign = divisor < 0 ? flippedInequalitySign(m_sign) : int(m_sign);
    return MInequality(line.left(), sign, line.right());
}

// Record: the line's own record (schema 1: int32 schema, A, B, C), then the
// inequality part, schema 1 (the only one so far): int32 schema, int32 sign
// (40, 50, 60 or 70).
void MLinearInequality::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        MLinearEquation::serialize(ar);
        ar << currentSchema << m_sign;
        return;
    }
    MLinearInequality loaded;
    loaded.MLinearEquation::serialize(ar);
    ar.readSchema(currentSchema);
    ar.checkAvailable(1, 4);
    qint32 sign = 0;
    ar >> sign;
    if (!isLineSign(sign)) {
        MArchiveException(
            QCoreApplication::translate("MLinearInequality", "Unknown inequality sign of a line (%1).")
                .arg(sign))
            .raise();
    }
    loaded.m_sign = sign;
    *this = loaded;
}
