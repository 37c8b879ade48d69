#pragma once

// Pictures on the clipboard. One copy offers the picture twice: as an image
// with its transparent parts made white, for programs that read bitmaps, and
// as PNG bytes under the format name "PNG" with transparency kept. Both carry
// the resolution the picture was drawn at, so a pasted picture keeps its size.

#include <memory>

#include <QByteArray>
#include <QImage>

class QMimeData;

// Pixels per metre for a resolution in dots per inch, rounded to the nearest
// integer: 96 dpi gives 3780.
int pixelsPerMetre(int dpi);

// The image on an opaque white background in 32-bit RGB.
QImage flattenedOnWhite(const QImage& image);

// The Windows device-independent bitmap form of a picture: a version-5 header
// of 124 bytes (top-down rows, 32 bits, bit-field masks, sRGB) followed by the
// pixel rows of the flattened image. Empty for a null image.
QByteArray dibV5Block(const QImage& image, int dpi);

// The PNG bytes of the image with its transparency and the resolution; empty
// when the image cannot be written.
QByteArray pngBlock(const QImage& image, int dpi);

// The clipboard content for a picture, or null when neither form could be made.
std::unique_ptr<QMimeData> clipboardPictureData(const QImage& image, int dpi);

// Places the picture on the clipboard. False, with the clipboard untouched,
// when neither form could be made or the clipboard did not take the content.
bool copyImageToClipboard(const QImage& image, int dpi);
