#pragma once

// Draws an expression on an image at zoom 2 and checks that its ink lies inside
// the extent it reports (with a few pixels of allowance for glyphs that reach
// past their advance), so nothing is drawn on the wrong side of a baseline, a
// fraction bar or a bracket.

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/MDrawingUnits.h"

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
