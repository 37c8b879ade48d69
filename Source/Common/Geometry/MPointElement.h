#pragma once

// MPointElement: a dot at a point, drawn as a filled circle whose diameter is
// the pen width (72 by default). Linear maps move the dot but never change
// its size.

#include "Common/Geometry/MGeometryElement.h"
#include "Common/Printable/MPoint.h"

class MPointElement : public MGeometryElement
{
    PLETHIC_REGISTERED_CLASS(MPointElement)

public:
    MPointElement();
    MPointElement(double x, double y, const CString& name = CString());
    MPointElement(const MPoint& point, const CString& name = CString());

    MGeometryElement* clone() const override;
    const MPoint& point() const { return m_point; }
    void setPoint(const MPoint& point) { m_point = point; }

    void translate(double dx, double dy) override;
    using MGeometryElement::translate;
    void mapLinear(const MPoint& u, const MPoint& v) override;
    bool getBounds(int originX, int originY, int* left, int* right, int* bottom, int* top,
                   bool flag) const override;
    void draw(QPainter* painter, double dx, double dy) const override;

    void serialize(CArchive& ar) override;

protected:
    void geometryValues(QVector<double>& values) const override;

private:
    MPoint m_point;
};
