#pragma once

// MVeltraImage: a picture of a printable as the online platform receives it.
// The printable is drawn once, when the picture is made, and kept as PNG bytes;
// the SHA-256 of those bytes is the picture's identity, so that equal pictures
// are sent once and parts made from them compare equal.

#include <QByteArray>
#include <QImage>

#include "Common/Printable/MPrintable.h"

class MVeltraImage : public MPrintable
{
public:
    // Pictures are drawn at this zoom (percent of the screen's 96 dpi).
    static constexpr int pictureZoom = 100;

    // A printable that inks nothing gives an empty picture (no bytes, and the
    // identity of no bytes).
    explicit MVeltraImage(MPrintable& source);

    // Draws the kept picture with its lower left corner at the position, at the
    // size the source had.
    MExtent render(MExtent& out, QPainter* painter, int position[2], bool measureOnly) override;

    bool isEmpty() const { return m_png.isEmpty(); }
    const QImage& image() const { return m_image; }
    const QByteArray& pngBytes() const { return m_png; }
    const QByteArray& hash() const { return m_hash; }

private:
    QImage m_image;
    QByteArray m_png;
    QByteArray m_hash;
};
