#pragma once

// MSvgElement: a picture element that draws an SVG document into a box of the
// figure. The box is a corner and two edge vectors, so every transform of the
// figure (turns, mirrors, shears) carries the picture with it exactly; the
// picture is stretched to fill the box. A picture that cannot be read draws
// nothing, has no bounds and is reported once in the log when it is set or
// read from a file.
//
// The element keeps the group record of the figure it once was, so it may
// still carry child elements; they are drawn over the picture, moved and
// stored with it.
// Like the simple primitives it writes no math text.

#include <QByteArray>

#include "Common/Geometry/MShape.h"
#include "Common/Printable/MPoint.h"

class QString;

class MSvgElement : public MShape
{
    PLETHIC_REGISTERED_CLASS(MSvgElement)

public:
    MSvgElement();
    explicit MSvgElement(const CString& name);
    // The picture stretched into the upright box with the lower-left corner,
    // the width and the height.
    MSvgElement(const QByteArray& svg, const MPoint& lowerLeft, double width, double height,
                const CString& name);
    MSvgElement(const MSvgElement& other);
    MSvgElement& operator=(const MSvgElement& other);
    ~MSvgElement() override;

    MGeometryElement* clone() const override;

    const QByteArray& picture() const { return m_svg; }
    // Replaces the picture; false, and a warning in the log, when it cannot
    // be read (it is kept, and draws nothing).
    bool setPicture(const QByteArray& svg);
    // The picture from a file or a resource path such as ":/svg/...";
    // false, and a warning in the log, when it cannot be read.
    bool loadPicture(const QString& path);
    bool isReadable() const { return m_readable; }

    // The upright box with the lower-left corner, the width and the height.
    void setBox(const MPoint& lowerLeft, double width, double height);
    // The box's lower-left corner and its edges: the picture's bottom edge
    // runs from the corner along the first, its left edge along the second.
    const MPoint& corner() const { return m_corner; }
    const MPoint& bottomEdge() const { return m_bottomEdge; }
    const MPoint& leftEdge() const { return m_leftEdge; }

    // The group hands its transforms straight to its children; the picture
    // goes back to the element's own, built from translate and mapLinear,
    // which move the box and the children together.
    void translate(double dx, double dy) override;
    using MShape::translate;
    void mapLinear(const MPoint& u, const MPoint& v) override;
    void shear(double degrees) override;
    void flipVertically() override;
    void flipHorizontally() override;
    void rotate(const MPoint& centre, double degrees) override;
    void scale(double factor) override;
    void reflect(const MSimpleLineSegment& line) override;
    bool getBounds(int originX, int originY, int* left, int* right, int* bottom, int* top,
                   bool flag) const override;
    void draw(QPainter* painter, double dx, double dy) const override;
    bool boundsAreChildren() const override { return false; }

    bool isEqual(const MGeometryElement& other) const override;
    qint32 geometryKey() const override;
    bool canWriteMath(int notation) const override;
    CString mathText(int notation) const override;

    // Field order: the group's record, then int32 schema (2), doubles corner
    // x, y, bottom edge x, y, left edge x, y, then the SVG bytes (int32
    // length and the bytes). Schema 1 had no fields: an empty picture.
    void serialize(CArchive& ar) override;

protected:
    void geometryValues(QVector<double>& values) const override;

private:
    void readSchema2(CArchive& ar);
    void drawPicture(QPainter* painter, double dx, double dy) const;
    // The picture's own box (without the children); false when it draws nothing.
    bool pictureBounds(double* minX, double* maxX, double* minY, double* maxY) const;

    QByteArray m_svg;
    MPoint m_corner;
    MPoint m_bottomEdge;
    MPoint m_leftEdge;
    bool m_readable = false;
};
