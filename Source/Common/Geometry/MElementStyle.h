#pragma once

// The pen of a figure element: a colour 0x00BBGGRR with a separate alpha, a
// width in drawing units and a pen-style word. The style word keeps the bit
// layout of the classic device pen styles: the low nibble is the dash kind
// (0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none, 6 inside frame,
// 7 the user pattern 5, 4, 8 alternate), bits 8-11 the end cap (0 round,
// 0x100 square, 0x200 flat) and bits 12-15 the join (0 round, 0x1000 bevel,
// 0x2000 miter). Widths are stored as given; the line-weight factor of the
// preferences multiplies them only when a pen is made for drawing.

#include <QtGlobal>

#include "Common/ObjectModel/CObject.h"

class QBrush;
class QColor;
class QPen;

class MElementStyle : public CObject
{
    PLETHIC_REGISTERED_CLASS(MElementStyle)

public:
    enum : qint32 {
        dashMask = 0x000F,
        capMask = 0x0F00,
        joinMask = 0xF000,
        capRound = 0x0000,
        capSquare = 0x0100,
        capFlat = 0x0200,
        joinRound = 0x0000,
        joinBevel = 0x1000,
        joinMiter = 0x2000,
        dashSolid = 0,
        dashDash = 1,
        dashDot = 2,
        dashDashDot = 3,
        dashDashDotDot = 4,
        dashNone = 5,
        dashInsideFrame = 6,
        dashUser = 7,
        dashAlternate = 8,
    };

    // Black, opaque, width 10, solid with round caps and miter joins (0x2000).
    MElementStyle();
    MElementStyle(qint32 colour, qint32 width, qint32 styleWord);
    MElementStyle(const MElementStyle& other);
    MElementStyle& operator=(const MElementStyle& other);
    ~MElementStyle() override;

    MElementStyle& setColor(qint32 colour, qint32 alpha = 255);
    MElementStyle& setAlpha(qint32 alpha);
    MElementStyle& setWidth(qint32 width);
    // Multiplies the width, rounding half away from zero.
    MElementStyle& scaleWidth(double factor);
    // A word that names no cap and no join gets flat caps and miter joins
    // (0x2200) for the drawn dash kinds 0-4 and 7; a word with its own cap or
    // join bits is kept as given.
    MElementStyle& setStyle(qint32 styleWord);

    qint32 color() const { return m_colour; }
    qint32 alpha() const { return m_alpha; }
    qint32 width() const { return m_width; }
    qint32 style() const { return m_style; }
    qint32 dashKind() const { return m_style & dashMask; }

    // The width a pen is drawn with: width × the preferences' line-weight factor.
    double drawnWidth() const;
    QColor qColor() const;
    // The drawing pen: colour and alpha, drawn width, dash, cap and join.
    QPen pen() const;
    // A solid brush of the colour and alpha, for filled elements.
    QBrush brush() const;

    bool operator==(const MElementStyle& other) const;
    bool operator!=(const MElementStyle& other) const { return !(*this == other); }

    void serialize(CArchive& ar) override;

    // The line-weight factor of the preferences; 1 when the stored value is
    // not a usable positive number.
    static double lineWeightFactor();

private:
    qint32 m_colour = 0;
    qint32 m_alpha = 255;
    qint32 m_width = 10;
    qint32 m_style = 0x2000;
};
