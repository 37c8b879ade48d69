#pragma once

// MLabel: a line of mathematics placed in a figure. The text is an MMathList
// drawn at a point of the figure, the anchor, positioned by alignment flags or
// pushed off the anchor toward a direction. Transforms move the anchor (and
// turn the direction); the text itself keeps its size and stays upright.

#include <memory>

#include "Common/Geometry/MGeometryElement.h"
#include "Common/Printable/MPoint.h"

class MMathList;
class MMathObject;
class QPainter;

class MLabel : public MGeometryElement
{
    PLETHIC_REGISTERED_CLASS(MLabel)

public:
    // Alignment flags. Without a horizontal flag the left edge is at the
    // anchor, without a vertical flag the baseline; other bits move nothing.
    enum Alignment : qint32 {
        // The left edge at the anchor: the placement without a horizontal
        // flag, named because stored figures set it (9 is left and top).
        alignLeft = 0x01,
        alignRight = 0x02,
        alignCentreX = 0x04,
        alignTop = 0x08,
        alignBottom = 0x20,
        alignCentreY = 0x40,
        // Centred on the anchor, then pushed toward the direction (if any)
        // until the box sits beside the anchor on that side.
        alignDirection = 0x80,
        alignCentred = alignCentreX | alignCentreY
    };

    // An empty label at the origin, ready to read itself from an archive.
    MLabel();
    MLabel(const MMathList& text, const MPoint& anchor, qint32 flags, const CString& name);
    MLabel(const MMathObject& item, const MPoint& anchor, qint32 flags, const CString& name);
    // Placed from the anchor toward the direction (alignment 0x80).
    MLabel(const MMathList& text, const MPoint& anchor, const MVector& direction, const CString& name);
    MLabel(const MMathObject& item, const MPoint& anchor, const MVector& direction, const CString& name);
    // Plain text in "Arial" at the point size, upright.
    MLabel(const CString& text, const MPoint& anchor, qint32 flags, const CString& name, int pointSize = 10);
    MLabel(const char* text, const MPoint& anchor, qint32 flags, const CString& name, int pointSize = 10);
    MLabel(const MLabel& other);
    MLabel& operator=(const MLabel& other);
    ~MLabel() override;

    MGeometryElement* clone() const override;

    // The changeable text: the label measures it afresh after this call. A
    // text shared with copies of the label is copied first, so changing it
    // never changes another label.
    MMathList& text()
    {
        forgetTextMeasures();
        return ownText();
    }
    const MMathList& text() const { return *m_text; }
    // Replaces the text by a copy.
    void setText(const MMathList& text);

    const MPoint& anchor() const { return m_anchor; }
    void setAnchor(const MPoint& anchor) { m_anchor = anchor; }
    const MVector& direction() const { return m_direction; }
    qint32 alignment() const { return m_alignment; }
    // Replaces the flags and clears the direction.
    void setAlignment(qint32 flags);
    // Sets the direction and the flag 0x80.
    void setDirection(const MVector& direction);

    // The left end of the text's baseline, where the placement puts it.
    MPoint baselineOrigin() const;

    // The pen colour and the colour of the text.
    void applyColor(qint32 colour, qint32 alpha) override;

    void translate(double dx, double dy) override;
    using MGeometryElement::translate;
    void mapLinear(const MPoint& u, const MPoint& v) override;

    bool getBounds(int originX, int originY, int* left, int* right, int* bottom, int* top,
                   bool flag) const override;
    void draw(QPainter* painter, double dx, double dy) const override;

    bool isEqual(const MGeometryElement& other) const override;
    bool containsNodeKind(int kind) const override;
    CString dump(int depth = 0) const override;

    void serialize(CArchive& ar) override;

protected:
    void geometryValues(QVector<double>& values) const override;

private:
    void measureText(int* width, int* ascent, int* descent) const;
    MPoint originFor(int width, int ascent, int descent) const;

    // Copies of a label share its text until one of them changes it (ownText):
    // the planes of a question's choices repeat the same tick labels, and a
    // text is many times the size of the label. Before a text is shared it is
    // measured and hashed, and its layout kept, so that the labels sharing it
    // (which may go to other threads) only read it.
    MMathList& ownText();
    void prepareToShare() const;
    std::shared_ptr<MMathList> m_text;
    // The text's measured box, kept until the text may have changed: a figure
    // is bounded many times (every plane of a choice, every fit of a question)
    // and each measure lays the text out. It holds the layoutCacheMark() of the
    // symbols it was measured with (0 before the first measure): see
    // layoutCacheServes.
    mutable int m_measuredMark = 0;
    // The text's hash, which every comparison of figures asks for, kept alike.
    mutable bool m_hashed = false;
    mutable int m_textHash = 0;
    void forgetTextMeasures()
    {
        m_measuredMark = 0;
        m_hashed = false;
    }
    mutable int m_width = 0;
    mutable int m_ascent = 0;
    mutable int m_descent = 0;
    MPoint m_anchor;
    MVector m_direction;
    qint32 m_alignment = 0;
};
