#pragma once

// MSciNumber: a number in scientific notation, mantissa × 10^exponent, as
// worksheets store it. It draws as the expression "m × 10^e".

#include "Common/ObjectModel/CObject.h"
#include "Common/Printable/MPrintable.h"

class CArchive;
class MExpression;

class MSciNumber : public CObject, public MPrintable
{
    PLETHIC_REGISTERED_CLASS(MSciNumber)

public:
    // 0 × 10^0.
    MSciNumber();
    MSciNumber(double mantissa, qint32 exponent);
    // The value written with a mantissa of at least 1 and below 10 (0 stays 0 × 10^0).
    static MSciNumber fromValue(double value);
    MSciNumber(const MSciNumber& other) = default;
    MSciNumber& operator=(const MSciNumber& other) = default;
    ~MSciNumber() override;

    double mantissa() const { return m_mantissa; }
    qint32 exponent() const { return m_exponent; }
    // mantissa × 10^exponent; infinite when it does not fit a double.
    double value() const;
    // The product of the mantissa and the power of ten, drawn with a times sign.
    MExpression toExpression() const;

    // Record: int32 schema (1), double mantissa, int32 exponent.
    void serialize(CArchive& ar) override;

    MExtent render(MExtent& out, QPainter* painter, int position[2], bool measureOnly) override;
    bool canWriteMath(int notation) const override;
    CString mathText(int notation) const override;

private:
    double m_mantissa = 0.0;
    qint32 m_exponent = 0;
};
