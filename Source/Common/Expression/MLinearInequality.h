#pragma once

// MLinearInequality: a straight line A x + B y = C with an inequality sign,
// the half-plane A x + B y (sign) C of the linear-inequality graphs. Signs are
// 40 "<", 50 ">", 60 "<=" and 70 ">=".

#include "Common/Expression/MLinearEquation.h"

class CArchive;
class MInequality;

class MLinearInequality : public MLinearEquation
{
    PLETHIC_REGISTERED_CLASS(MLinearInequality)

public:
    // 0 x + 0 y = 0 with the sign 40.
    MLinearInequality();
    // A random inequality: the line of randomThroughPoints(axisPercent,
    // firstOnYAxis, bound) and a sign from randomInequalityRelation.
    MLinearInequality(int axisPercent, int firstOnYAxis, int bound);
    // The line with the sign; a code other than the four signs gives 40.
    MLinearInequality(const MLinearEquation& line, int sign);
    MLinearInequality(const MLinearInequality& other) = default;
    MLinearInequality& operator=(const MLinearInequality& other) = default;
    ~MLinearInequality() override;

    int sign() const { return m_sign; }
    // Sets 40, 50, 60 or 70 and returns true; false, unchanged, otherwise.
    bool setSign(int sign);
    bool equals(const MLinearInequality& other) const;

    // A x + B y (sign) C, the left side simplified.
    MInequality standardFormInequality() const;
    // y (sign) m x + b from the slope-intercept form (y (sign) b when m is 0,
    // y (sign) m x when b is 0), the sign flipped when B is negative; a
    // vertical line gives x (sign) C/A, flipped when A is negative.
    MInequality slopeInterceptInequality() const;

    // Record, schema 1: the line's record (int32 schema, A, B, C), then int32
    // schema and int32 sign. An unknown sign is refused as damaged data.
    void serialize(CArchive& ar) override;
    static constexpr qint32 currentSchema = 1;

private:
    qint32 m_sign;
};
