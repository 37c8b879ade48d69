#pragma once

// The features of the older printable graph: small stored objects, each with
// a colour, a pen width and a line style, for a function curve (that may
// stand for an inequality), a vertical line and a point.

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/CObject.h"
#include "Common/Expression/MOrderedPair.h"

class QBrush;
class QPen;

class MGraphFeature : public CObject
{
    PLETHIC_REGISTERED_CLASS(MGraphFeature)

public:
    // Line styles: solid; any other value draws dashed.
    enum : qint32 { styleSolid = 10, styleDashed = 20 };
    // Relation codes of a feature to its curve or line.
    enum Relation : qint32 { less = 40, greater = 50, lessOrEqual = 60, greaterOrEqual = 70, equal = 90 };

    MGraphFeature() = default;
    MGraphFeature(qint32 colour, qint32 width, qint32 style);
    ~MGraphFeature() override;

    qint32 color() const { return m_colour; }
    void setColor(qint32 colour) { m_colour = colour; }
    qint32 width() const { return m_width; }
    qint32 style() const { return m_style; }

    // The colour, the width (not scaled by the line-weight factor), miter
    // joins, flat caps, dashed unless solid.
    virtual QPen makePen() const;
    // A solid brush of the colour; cross-hatched unless solid.
    virtual QBrush makeBrush() const;

    // Field order: int32 schema (1), int32 colour, int32 pen width, int32 style.
    void serialize(CArchive& ar) override;

private:
    qint32 m_colour = 0x00FF0000;
    qint32 m_width = 18;
    qint32 m_style = styleSolid;
};

class MVerticalLine : public MGraphFeature
{
    PLETHIC_REGISTERED_CLASS(MVerticalLine)

public:
    MVerticalLine() = default;
    // A strict relation (40 or 50) draws the line dashed.
    MVerticalLine(double x, qint32 colour, qint32 width, qint32 style, qint32 relation);
    ~MVerticalLine() override;

    double x() const { return m_x; }
    qint32 relation() const { return m_relation; }
    bool isEqual(const MVerticalLine& other) const { return m_x == other.m_x; }

    // Field order: the feature part, int32 schema (1), double x, int32 relation.
    void serialize(CArchive& ar) override;

private:
    double m_x = -1.0;
    qint32 m_relation = equal;
};

class MGraphFunction : public MGraphFeature
{
    PLETHIC_REGISTERED_CLASS(MGraphFunction)

public:
    MGraphFunction();
    // Keeps the letter of a one-variable expression; an expression of two or
    // more variables becomes the constant 1.
    MGraphFunction(const MExpression& expression, qint32 colour, qint32 width, qint32 style, qint32 relation);
    ~MGraphFunction() override;

    const MExpression& expression() const { return m_expression; }
    char letter() const { return m_letter; }
    qint32 relation() const { return m_relation; }
    // The value at x; false when it has none there.
    bool evaluateAt(double x, double* out) const;
    // Same relation and equal expressions once each one's variable reads x.
    bool isEqual(const MGraphFunction& other) const;

    // Field order: the feature part, int32 schema (1), the expression record,
    // the variable letter as int8, int32 relation.
    void serialize(CArchive& ar) override;

private:
    MExpression inX() const;

    MExpression m_expression;
    char m_letter = 0;
    qint32 m_relation = equal;
};

class MGraphPoint : public MGraphFeature
{
    PLETHIC_REGISTERED_CLASS(MGraphPoint)

public:
    MGraphPoint() = default;
    MGraphPoint(const MOrderedPair& pair, qint32 colour, qint32 width, qint32 style);
    ~MGraphPoint() override;

    const MOrderedPair& pair() const { return m_pair; }
    bool isEqual(const MGraphPoint& other) const { return m_pair.equals(other.m_pair); }

    // Field order: the feature part, int32 schema (1), the pair's own record.
    void serialize(CArchive& ar) override;

private:
    MOrderedPair m_pair;
};
