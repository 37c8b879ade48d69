#pragma once

// MVeltraImage: a picture of a printable as the online platform receives it.
// The printable is drawn once, when the picture is made, to SVG; the drawing
// is simplified (MSvgSimplifier) and compressed with gzip, and the SHA-256 of
// the compressed bytes is the picture's identity, so that equal pictures are
// sent once and parts made from them compare equal.

#include <QByteArray>

#include "Common/Printable/MPrintable.h"

class MVeltraImage : public MPrintable
{
public:
    // Pictures are drawn at this zoom (percent of the screen's 96 dpi).
    static constexpr int pictureZoom = 100;
    // The blank margin around the drawing, in pixels of the picture.
    static constexpr int marginPixels = 10;

    // A printable of no size gives an empty picture (no bytes, and the
    // identity of no bytes).
    explicit MVeltraImage(MPrintable& source);

    // Draws the kept picture with its lower left corner at the position, at
    // the size the source had (with the margin).
    MExtent render(MExtent& out, QPainter* painter, int position[2], bool measureOnly) override;

    bool isEmpty() const { return m_compressed.isEmpty(); }
    // The simplified drawing, and the bytes that are sent: it compressed.
    const QByteArray& svgBytes() const { return m_svg; }
    const QByteArray& compressedBytes() const { return m_compressed; }
    const QByteArray& hash() const { return m_hash; }
    // The identity as the upload names the picture: lower-case hexadecimal.
    QByteArray hashHex() const { return m_hash.toHex(); }

private:
    QByteArray m_svg;
    QByteArray m_compressed;
    QByteArray m_hash;
    int m_width = 0;
    int m_height = 0;
};
