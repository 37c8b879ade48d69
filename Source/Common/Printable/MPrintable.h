#pragma once

// MPrintable is the typesetting interface: everything that can be measured,
// drawn at a baseline position and written as LaTeX or AsciiMath derives from it.
// Positions and extents are in drawing units (1/1440 inch, y up).

#include <QList>

#include "Common/ObjectModel/CString.h"
#include "Common/ObjectModel/MExtent.h"
#include "Common/Printable/MMathText.h"

class QImage;
class QPainter;

class MPrintable
{
public:
    MPrintable() = default;
    MPrintable(const MPrintable&) = default;
    MPrintable& operator=(const MPrintable&) = default;
    virtual ~MPrintable();

    // Measures (measureOnly) or draws with the left end of the baseline at
    // position; drawing advances position[0] by the width. The extent is stored
    // in out and returned.
    virtual MExtent render(MExtent& out, QPainter* painter, int position[2], bool measureOnly) = 0;
    // Notation 0 LaTeX, 1 AsciiMath, 2 either.
    virtual bool canWriteMath(int notation) const;
    // The math text wrapped for a web page: "\(...\)" for LaTeX (mode 0),
    // backticks for AsciiMath (mode 1); empty for any other mode.
    virtual CString webText(int mode) const;
    // The math text in notation 0 (LaTeX) or 1 (AsciiMath), without delimiters.
    virtual CString mathText(int notation) const;
    // The printables contained in this one.
    virtual QList<const MPrintable*> children() const;
    // The largest digit count and the largest number of decimal places over
    // the children; 0 without children.
    virtual int maxDigits() const;
    virtual int maxDecimalPlaces() const;

    // render in measuring mode; without a painter a small off-screen painter set
    // up at zoom 1 is used.
    MExtent measure(QPainter* painter);

    // A picture of the object: rendered at the zoom (percent) into a transparent
    // ARGB image with extraPixels of room on every side, rendered once more with
    // more room when fewer than minimumBlank blank pixels remain on a side, then
    // trimmed to the inked pixels with marginPixels added on every side. A null
    // image when nothing is inked or the picture would be unreasonably large.
    QImage toImage(int zoomPercent, int extraPixels, int minimumBlank, int marginPixels);
    // The picture the copy command puts on the clipboard: measured at the zoom
    // and drawn with the margin (inches, as rounded drawing units) on every side
    // into a transparent 32-bit image; its resolution is 96 x zoom / 100 dots
    // per inch. A null image for an empty extent or an unreasonable size.
    QImage clipboardImage(int zoomPercent, double marginInches);
};
