#pragma once

// Base of every element of a figure: anything that can be drawn as part of a
// geometric figure, moved and mapped as a whole, and that reports the box it
// covers. Coordinates are drawing units (1/1440 inch, y up). An element carries
// its pen (MElementStyle) and a name by which figures find their parts.
//
// Every element implements the two primitive transforms, translate and
// mapLinear; the others (shear, flips, rotation, scaling, reflection) are built
// from them here and stay virtual so that a group can hand them on to its
// children and a figure with ordered parts can keep its order.

#include <QVector>

#include "Common/Geometry/MElementStyle.h"
#include "Common/ObjectModel/CObject.h"
#include "Common/ObjectModel/CString.h"
#include "Common/ObjectModel/MExtent.h"
#include "Common/Printable/MPrintable.h"

class QPainter;
class MPoint;
class MSimpleLineSegment;

class MGeometryElement : public CObject, public MPrintable
{
public:
    MGeometryElement();
    explicit MGeometryElement(const CString& name);
    MGeometryElement(const MGeometryElement& other);
    MGeometryElement& operator=(const MGeometryElement& other);
    ~MGeometryElement() override;

    // A new element of the same class with the same contents; a group copies
    // its children the same way. The default goes through the archive form of
    // the element's registered class.
    virtual MGeometryElement* clone() const;

    MElementStyle& style() { return m_style; }
    const MElementStyle& style() const { return m_style; }
    void setElementStyle(const MElementStyle& style) { m_style = style; }
    // Changes the colour; a label also recolours its text.
    virtual void applyColor(qint32 colour, qint32 alpha);

    const CString& name() const { return m_name; }
    // Stores the name without leading and trailing blanks, tabs and line feeds.
    void setName(const CString& name);
    // A non-empty text makes the name "ManualEdit=" followed by the text.
    void setManualEdit(const CString& text);
    // The text after a leading "ManualEdit=" (any case) of the name; empty
    // when the name has no such prefix.
    CString manualEditText() const;

    // Transforms.
    virtual void translate(double dx, double dy) = 0;
    void translate(const MPoint& offset);
    // Every point (x, y) of the element becomes x·u + y·v; radii, arrowheads
    // and label anchors follow.
    virtual void mapLinear(const MPoint& u, const MPoint& v) = 0;
    // The y direction becomes the unit vector at 90 degrees minus the angle.
    virtual void shear(double degrees);
    // Reflection in the x-axis.
    virtual void flipVertically();
    // Reflection in the y-axis.
    virtual void flipHorizontally();
    // Counter-clockwise about the centre.
    virtual void rotate(const MPoint& centre, double degrees);
    // About the origin.
    virtual void scale(double factor);
    // In the line through the segment's two points; nothing for a segment of
    // zero length.
    virtual void reflect(const MSimpleLineSegment& line);

    // The bounding box of what is drawn (pen included), offset by the origin
    // and truncated toward zero; false when the element has no box. The flag
    // is handed on unchanged to the elements that use it.
    virtual bool getBounds(int originX, int originY, int* left, int* right, int* bottom, int* top,
                           bool flag) const = 0;
    // (right - left + 1, top - bottom + 1) of the bounds; (0, 0) without bounds.
    CSize extent() const;

    // An int identifying the geometry: equal elements have equal keys.
    virtual qint32 geometryKey() const;
    // Same class, same pen and the same geometry to a whole drawing unit (the
    // name does not count). Groups compare their leaves.
    virtual bool isEqual(const MGeometryElement& other) const;

    // Queries over the math a figure holds (labels); a plain element holds none.
    virtual bool containsNodeKind(int kind) const;

    // Draws the element moved by (dx, dy), each element with its own pen. The
    // painter is set up in drawing units, y up.
    virtual void draw(QPainter* painter, double dx, double dy) const = 0;
    // As a printable: the coordinates are absolute, offset by the position;
    // the result is the element's extent, the part below y = 0 as descent.
    MExtent render(MExtent& out, QPainter* painter, int position[2], bool measureOnly) override;

    // A readable description for diagnostics: class name, name and bounds, one
    // line per element, indented by depth.
    virtual CString dump(int depth = 0) const;

    // Archive part of every element, written before a subclass's own fields.
    void serialize(CArchive& ar) override;

protected:
    // The numbers that fix the element's geometry, in drawing units (angles in
    // hundredths of a degree); equality and the key round them to integers.
    virtual void geometryValues(QVector<double>& values) const;
    // Half the drawn pen width, the margin that bounds add around a stroked path.
    double penMargin() const;
    // Converts a box of doubles into the truncated integer box of getBounds.
    static bool storeBounds(double minX, double maxX, double minY, double maxY, int originX, int originY,
                            int* left, int* right, int* bottom, int* top);

private:
    MElementStyle m_style;
    CString m_name;
};

// Reads one figure element written with CArchive::writeObject into an owner:
// a reference to an object read earlier (which would give it two owners), a
// null entry or an object that is not a figure element is refused with an
// archive exception. Nesting is bounded.
MGeometryElement* readOwnedElement(CArchive& ar);

// The own part of a figure class that has no fields of its own: int32 schema
// (1), the only one so far; a newer or unknown schema is refused on reading.
void serializeFieldlessPart(CArchive& ar);
