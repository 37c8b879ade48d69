#pragma once

// Where a test leaves a picture or a printed page for a look by eye, and the
// probes that check what a picture shows.
//
// Pictures go into the folder PLETHIC_PICTURE_DIR names, when it is set, and
// otherwise into a temporary folder of the test program, removed when the
// program ends; no test writes beside its sources or its binary.

#include <cstdlib>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

inline QString testPicturePath(const QString& name)
{
    const QString chosen = qEnvironmentVariable("PLETHIC_PICTURE_DIR");
    if (!chosen.isEmpty()) {
        QDir().mkpath(chosen);
        return QDir(chosen).filePath(name);
    }
    static QTemporaryDir folder;
    return folder.filePath(name);
}

// The pixels of the area (clipped to the picture) whose colour passes the test.
template <class ColourTest> int pixelsWhere(const QImage& image, const QRect& area, ColourTest test)
{
    const QRect inside = area.intersected(image.rect());
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += test(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

// Ink of any colour on a white ground.
inline bool isInk(const QColor& c)
{
    return c.alpha() > 0 && qGray(c.rgb()) < 200;
}

// Ink of the colour, within the allowance of an antialiased edge.
inline bool isInkOf(const QColor& c, const QColor& wanted)
{
    const int tolerance = 60;
    return c.alpha() > 0 && std::abs(c.red() - wanted.red()) < tolerance &&
           std::abs(c.green() - wanted.green()) < tolerance && std::abs(c.blue() - wanted.blue()) < tolerance;
}

// The red of answers (MMathObject::answerColor and the answer planes' colour).
inline bool isRedInk(const QColor& c)
{
    return c.alpha() > 0 && c.red() > 180 && c.green() < 110 && c.blue() < 110;
}
