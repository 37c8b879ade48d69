#pragma once

// Draws an expression on an image at zoom 2 and checks that its ink lies inside
// the extent it reports (with a few pixels of allowance for glyphs that reach
// past their advance), so nothing is drawn on the wrong side of a baseline, a
// fraction bar or a bracket.

#include <string>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QRect>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "TestPictures.h"

inline void expectInkInsideExtent(const char* text, int canvasWidth, int canvasHeight, int x, int y)
{
    QImage canvas(canvasWidth, canvasHeight, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    setUpPainterForZoom(&p, 0, 2.0);
    MExpression e(text);
    MExtent out;
    int position[2] = {x, -y};
    const MExtent extent = e.render(out, &p, position, false);
    p.end();
    int top = 0, bottom = 0, left = 0, right = 0;
    findImageMargins(canvas, &top, &bottom, &left, &right, qRgb(255, 255, 255));
    ASSERT_LT(top, canvas.height()) << text << ": nothing drawn";
    // Drawing units per pixel at zoom 2.
    const double unit = 1440.0 / (canvas.logicalDpiY() * 2.0);
    const int slack = 4;
    EXPECT_GE(left, int(x / unit) - slack) << text;
    EXPECT_LE(canvas.width() - right, int((x + extent.width()) / unit) + slack) << text;
    EXPECT_GE(top, int((y - extent.ascent()) / unit) - slack) << text;
    EXPECT_LE(canvas.height() - bottom, int((y + extent.descent()) / unit) + slack) << text;
}

// One sample of a sheet drawn for a look: what it shows, where it was drawn
// (left edge and baseline, in drawing units with y up) and its extent.
struct SheetSample
{
    std::string text;
    int x;
    int baseline;
    MExtent extent;
};

// Each sample of the sheet drew ink inside its box (with the allowance above,
// which is for zoom 2, grown with the zoom), the box lies on the sheet, and
// no ink lies outside every box.
inline void expectSamplesInkedOnTheSheet(const QImage& sheet, double zoom,
                                         const std::vector<SheetSample>& samples)
{
    const double unit = 1440.0 / (sheet.logicalDpiY() * zoom);
    const int slack = qRound(2 * zoom);
    std::vector<QRect> boxes;
    for (const SheetSample& sample : samples) {
        const QRect box(int(sample.x / unit), int((-sample.baseline - sample.extent.ascent()) / unit),
                        int(sample.extent.width() / unit) + 1, int(sample.extent.height() / unit) + 1);
        EXPECT_TRUE(sheet.rect().contains(box)) << sample.text << ": off the sheet";
        EXPECT_GT(pixelsWhere(sheet, box, isInk), 0) << sample.text << ": nothing drawn";
        boxes.push_back(box.adjusted(-slack, -slack, slack, slack));
    }
    int outside = 0;
    for (int y = 0; y < sheet.height(); ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            if (!isInk(sheet.pixelColor(x, y)))
                continue;
            bool inside = false;
            for (const QRect& box : boxes)
                inside = inside || box.contains(x, y);
            if (!inside && outside == 0)
                ADD_FAILURE() << "ink outside every sample, first at pixel " << x << ", " << y;
            outside += inside ? 0 : 1;
        }
    }
    EXPECT_EQ(outside, 0) << "ink outside every sample";
}
