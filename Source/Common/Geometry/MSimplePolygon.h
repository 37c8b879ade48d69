#pragma once

// MSimplePolygon: the primitive closed polygon through its vertices. A filled
// polygon is painted with its pen colour and alpha (shading, arrowheads,
// filled triangles) and gets no outline when its pen has no width.

#include "Common/Geometry/MSimplePointFigure.h"

class MSimplePolygon : public MSimplePointFigure
{
    PLETHIC_REGISTERED_CLASS(MSimplePolygon)

public:
    MSimplePolygon();
    explicit MSimplePolygon(bool filled, const CString& name = CString());

    MGeometryElement* clone() const override;

    bool filled() const { return m_filled; }
    void setFilled(bool filled) { m_filled = filled; }

    void draw(QPainter* painter, double dx, double dy) const override;

    // Field order: the element part, int32 schema (1), int32 filled flag
    // (0 or 1), the vertex list (int32 count, doubles x, y per vertex).
    void serialize(CArchive& ar) override;

protected:
    bool isClosed() const override { return true; }
    bool isFilled() const override { return m_filled; }
    void geometryValues(QVector<double>& values) const override;

private:
    bool m_filled = false;
};
