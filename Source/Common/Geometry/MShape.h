#pragma once

// MShape: a named group of figure elements. It owns its children, keeps them in
// order and draws them one after the other, each with its own pen. Groups nest:
// a coordinate plane, a polygon or a segment with arrowheads is a group whose
// children are primitives or further groups. Transforms apply to every child;
// bounds are the union of the children's bounds.

#include <memory>
#include <unordered_map>
#include <vector>

#include <QHash>

#include "Common/Geometry/MGeometryElement.h"
#include "Common/Printable/MPoint.h"

class MLabel;
class QPainter;

// A corner of an angle: a point on the first side, the vertex and a point on
// the second side; the reflex flag selects the angle beyond 180 degrees.
struct MAngleCorner
{
    MPoint first;
    MPoint vertex;
    MPoint second;
    bool reflex = false;

    // The measure of the marked angle in degrees, 0 to 360.
    double angleDegrees() const;
    // The unit vector along the bisector of the marked angle; (0, 0) when a
    // side has no length.
    MPoint bisectorDirection() const;
};

class MShape : public MGeometryElement
{
    PLETHIC_REGISTERED_CLASS(MShape)

public:
    // The colour argument of setColorRecursive that keeps no colour.
    static constexpr qint32 noColour = -1;
    // Corner codes of moveCornerToOrigin.
    enum Corner : int { lowerLeft = 1, lowerRight = 2, upperRight = 3, upperLeft = 4 };

    MShape();
    explicit MShape(const CString& name);
    // Takes ownership of the first element (which may be null).
    MShape(MGeometryElement* first, const CString& name);
    MShape(const MShape& other);
    // Copies the name, the style, the alignment mode and deep copies of the children.
    MShape& operator=(const MShape& other);
    ~MShape() override;

    MGeometryElement* clone() const override;

    // Children.
    int count() const { return static_cast<int>(m_children.size()); }
    // The child, changeable: a child shared with copies of the group is
    // copied first, and is not shared by later copies.
    MGeometryElement* elementAt(int index) const;
    // The child to read only; a shared child stays shared.
    const MGeometryElement* childAt(int index) const;
    // The first child of type T, changeable as elementAt hands it out; null
    // when there is none.
    template <class T> T* firstElementOf() const
    {
        for (int i = 0; i < count(); ++i) {
            if (auto* element = dynamic_cast<T*>(elementAt(i)))
                return element;
        }
        return nullptr;
    }
    // The first child of type T; where there is none (a group read from a
    // file may lack it), a new one of that name made the first child.
    template <class T> T* firstElementOrInserted(const CString& name)
    {
        if (T* element = firstElementOf<T>())
            return element;
        auto* element = new T(name);
        insertAt(0, element);
        return element;
    }
    // Appends as the last child and takes ownership; returns the element.
    template <class T> T* addElement(T* element)
    {
        appendElement(element);
        return element;
    }
    // Inserts before the index (appends past the end); takes ownership.
    MGeometryElement* insertAt(int index, MGeometryElement* element);
    // Appends a deep copy and returns it.
    MGeometryElement* addCopyOf(const MGeometryElement& element);
    // Removes the element from this group or any nested group without deleting
    // it; the caller owns the result, null when it is not in the tree.
    MGeometryElement* detachElement(const MGeometryElement* element);
    // Removes the element from anywhere in the tree and deletes it.
    bool deleteElement(const MGeometryElement* element);
    // The first element of that name in depth-first order, detached and deleted: 1, else 0.
    int deleteByName(const CString& name, bool ignoreCase = false);
    // Deletes the direct child at the index; false when there is none.
    bool deleteAt(int index);
    void deleteAll();
    // Appends all children of the other group, leaving it empty.
    void moveAllFrom(MShape& other);
    // Moves every point element, simple polyline or simple polygon of the tree
    // (nested groups included, in drawing order) to the end of the target, or
    // deletes them when the target is null.
    void extractPointElements(MShape* target);
    void extractPolyLines(MShape* target);
    void extractPolygons(MShape* target);
    // Depth-first search of the descendants (not the group itself).
    MGeometryElement* findByName(const CString& name, bool ignoreCase = false) const;
    // The leaf elements of the tree in drawing order.
    QVector<const MGeometryElement*> leaves() const;
    // Removes every leaf equal to a leaf of the other group.
    void removeCommonElements(const MShape& other);
    // The same number of leaves, and every leaf of each equal to a leaf of the other.
    bool isEqual(const MShape& other) const;
    bool isEqual(const MGeometryElement& other) const override;
    qint32 geometryKey() const override;
    // True when the tree holds at least one leaf element.
    bool containsFigure() const;
    bool containsNodeKind(int kind) const override;

    // Styling.
    void applyStyleToChildren();
    void scaleLineWidths(double factor);
    // Gives the group the colour with alpha 255 and every descendant whose
    // colour is not colourToKeep (noColour: every descendant) the colour, with
    // alpha 255 or, with keepAlpha, its own alpha.
    void setColorRecursive(qint32 colour, qint32 colourToKeep = noColour, bool keepAlpha = false);
    void applyColor(qint32 colour, qint32 alpha) override;

    // Transforms, applied to every child.
    void translate(double dx, double dy) override;
    using MGeometryElement::translate;
    void mapLinear(const MPoint& u, const MPoint& v) override;
    void shear(double degrees) override;
    void flipVertically() override;
    void flipHorizontally() override;
    void rotate(const MPoint& centre, double degrees) override;
    void scale(double factor) override;
    void reflect(const MSimpleLineSegment& line) override;
    // Scales about the origin so that the extent becomes that wide.
    void scaleToWidth(double width);
    // Scales down about the origin until the extent's area, height and width
    // are within the maxima; a maximum that is not positive is ignored.
    void shrinkToFit(double maxArea, double maxHeight, double maxWidth);
    // With reflectPercent chance reflects in the x-axis or, equally often, the
    // y-axis; with rotatePercent chance turns about the origin by a random
    // multiple of the step (degrees).
    void randomlyReflectAndRotate(int reflectPercent, int rotatePercent, double step);
    // Moves the group so that the corner of its bounding box is at the origin.
    void moveCornerToOrigin(int corner);
    // Moves the top-left corner to the origin, then up by the ascent of a
    // sample text in the default font of that pixel size.
    void alignTopToTextAscent(int pixelSize);

    // Bounds and drawing.
    bool getBounds(int originX, int originY, int* left, int* right, int* bottom, int* top,
                   bool flag) const override;
    void draw(QPainter* painter, double dx, double dy) const override;
    // Draws with the top-left corner of the bounding box at (x, y).
    void drawAt(QPainter* painter, int x, int y) const;
    // In a text line: mode 3 puts the group's y = 0 on the baseline; any other
    // mode puts the bottom of its box on the baseline.
    MExtent render(MExtent& out, QPainter* painter, int position[2], bool measureOnly) override;
    int alignmentMode() const { return m_alignmentMode; }
    void setAlignmentMode(int mode) { m_alignmentMode = mode; }

    // A figure writes math text only through its manual-edit text.
    bool canWriteMath(int notation) const override;
    CString mathText(int notation) const override;

    // Labels.
    // Appends a copy of the label named name at point + direction ×
    // (distance + 10). Mode '-' (0x2D) adds the label's extent along the
    // direction to the distance and centres it (0x44); mode '2' (0x32) adds the
    // extent and keeps its alignment; any other mode centres it on the point (0x80).
    MLabel* addLabelAt(const MLabel& label, const MPoint& point, const MPoint& direction, double distance,
                       int mode, const CString& name);
    // True when the boxes of two labels of the tree, grown by the margins, meet.
    bool labelsOverlap(int marginX, int marginY) const;
    // Adds count concentric arcs marking the corner's angle about its vertex,
    // in the colour with alpha 255; a radius that is not positive comes from
    // the angle and the factor. One arc takes the name, several "%s %i".
    // Returns the radius used.
    double addAngleArcs(int count, const MAngleCorner& corner, double radius, double radiusFactor,
                        const CString& name, qint32 colour);

    CString dump(int depth = 0) const override;

    // Field order: the element part, int32 schema (1), int32 alignment mode,
    // count, then each child as a class-tagged object.
    void serialize(CArchive& ar) override;

    // The children become shared with every copy of the group made from now
    // on: a copy holds them without copying them, until a change through
    // either group copies the child it changes (a shared group's children are
    // shared too, so that only the group itself is copied). For children that
    // many copies repeat unchanged, such as the grid and labels of a plane or
    // the axis and ticks of a number line.
    // Their measures are taken first, so that the groups sharing them (which
    // may live on other threads) only read them. The stored form is that of
    // groups holding copies of their own.
    void shareChildren();

protected:
    void appendElement(MGeometryElement* element);
    // True when the group's box is the union of its children's, so that a
    // containing group may gather them itself; false for a group that
    // computes its own.
    virtual bool boundsAreChildren() const { return true; }
    // True for a group whose children are shared with the equal children of
    // the groups read with it once a MShapeReadSharing has the whole content
    // read, as planes share their axes, grid and labels with the planes built
    // as they are.
    virtual bool sharesReadChildren() const { return false; }

private:
    // A child is held either alone (owned) or shared, read-only, with copies
    // of the group (shared); exactly one of the two is set.
    struct Child
    {
        std::unique_ptr<MGeometryElement> owned;
        std::shared_ptr<const MGeometryElement> shared;
        const MGeometryElement* get() const { return owned ? owned.get() : shared.get(); }
    };
    // The child held alone from now on (a shared one is copied).
    MGeometryElement* own(size_t index) const;
    // The child taken out of the group, held by the caller (a shared one is copied).
    static std::unique_ptr<MGeometryElement> release(Child& child);
    const MGeometryElement* findConst(const CString& name, bool ignoreCase) const;
    friend class MShapeReadSharing;
    // Measures the element so that groups sharing it, which may live on other
    // threads, only read it; a group's children become shared too.
    static void prepareToShare(MGeometryElement& element);

    void copyChildrenFrom(const MShape& other);
    void collectLeaves(QVector<const MGeometryElement*>& out) const;
    MGeometryElement* findInTree(const CString& name, bool ignoreCase, MShape** parent, int* index) const;
    void readChildren(CArchive& ar);
    struct BoundsBox;
    void gatherBounds(int originX, int originY, bool flag, BoundsBox& box,
                      std::vector<const MGeometryElement*>& stroked) const;

    template <class T> void extractElementsOf(MShape* target);
    // Mutable: elementAt hands out changeable children from a const group, as
    // it always did, and takes a shared child over first.
    mutable std::vector<Child> m_children;
    qint32 m_alignmentMode = 1;
};

// While one lives, the groups read on its thread that share read children
// (planes) are noted, and once the whole content is read, shareAlike holds
// each of their children once: a child whose stored bytes are those of a
// child met before is dropped for that one, which the two groups then share
// as copies of a group do. Loading a worksheet opens one, so that a sheet read
// back shares what the generated sheet shared. The children are shared only
// after the reading, when every reference in the stream has been resolved
// against the objects as read.
class MShapeReadSharing
{
public:
    MShapeReadSharing();
    ~MShapeReadSharing();
    MShapeReadSharing(const MShapeReadSharing&) = delete;
    MShapeReadSharing& operator=(const MShapeReadSharing&) = delete;

    // The one open on this thread; null when none is.
    static MShapeReadSharing* current();
    // Shares the equal children of the groups read so far that are still
    // alive, unless a reference to an object was read meanwhile (something
    // then may point into a child, so every child stays owned).
    void shareAlike();

private:
    friend class MShape;
    struct Held;
    // A group read that shares read children, and a group going away.
    void readGroup(MShape& group);
    static void forgetGroup(const MShape& group);
    // The child as shared: an equal one held before (the child is then
    // deleted), or else the child itself, held from now on.
    std::shared_ptr<const MGeometryElement> hold(std::unique_ptr<MGeometryElement> child);

    std::unordered_map<qint32, std::vector<Held>> m_held;
    std::vector<MShape*> m_groups;
    QHash<const MShape*, size_t> m_groupAt;
    MShapeReadSharing* m_outer;
    quint64 m_referencesBefore;
};
