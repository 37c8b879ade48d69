#include "Common/Expression/MSciNumber.h"

#include <cmath>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MNumber.h"
#include "Common/ObjectModel/CArchive.h"

PLETHIC_CLASS_RECORD("MSciNumber", "CObject", MSciNumber)

namespace {

constexpr qint32 kSchema = 1;

} // namespace

MSciNumber::MSciNumber() = default;

MSciNumber::MSciNumber(double mantissa, qint32 exponent) : m_mantissa(mantissa), m_exponent(exponent) {}

MSciNumber::~MSciNumber() = default;

MSciNumber MSciNumber::fromValue(double value)
{
    if (value == 0.0 || !std::isfinite(value))
        return MSciNumber(std::isfinite(value) ? 0.0 : value, 0);
    int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    double mantissa = value / std::pow(10.0, exponent);
    // log10 can land one off for values just below a power of ten.
    if (std::fabs(mantissa) >= 10.0) {
        mantissa /= 10.0;
        ++exponent;
    } else if (std::fabs(mantissa) < 1.0) {
        mantissa *= 10.0;
        --exponent;
    }
    return MSciNumber(mantissa, exponent);
}

double MSciNumber::value() const
{
    return m_mantissa * std::pow(10.0, m_exponent);
}

MExpression MSciNumber::toExpression() const
{
    auto* power = new MExpression(MExpression::kindPower, new MExpression(10), new MExpression(m_exponent));
    MExpression product(MExpression::kindProduct, new MExpression(MNumber(m_mantissa, false)), power);
    product.setDisplayStyle(MExpression::styleTimes, true);
    return product;
}

void MSciNumber::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kSchema << m_mantissa << m_exponent;
        return;
    }
    ar.readSchema(kSchema);
    ar.checkAvailable(1, 12);
    double mantissa = 0.0;
    qint32 exponent = 0;
    ar >> mantissa >> exponent;
    m_mantissa = mantissa;
    m_exponent = exponent;
}

MExtent MSciNumber::render(MExtent& out, QPainter* painter, int position[2], bool measureOnly)
{
    MExpression e = toExpression();
    return e.render(out, painter, position, measureOnly);
}

bool MSciNumber::canWriteMath(int notation) const
{
    return toExpression().canWriteMath(notation);
}

CString MSciNumber::mathText(int notation) const
{
    return toExpression().mathText(notation);
}
