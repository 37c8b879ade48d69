#include <cstdlib>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRectF>
#include <QThread>
#include <QTransform>

#include <gtest/gtest.h>

#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MExtent.h"
#include "Common/Expression/MMathList.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MLineSegment.h"
#include "Common/Geometry/MShape.h"
#include "Common/Printable/MPoint.h"
#include "Common/Toolkit/MDrawingHelpers.h"
#include "Common/Printable/MMathFont.h"
#include "Common/Printable/MStretchedText.h"

namespace {

// A painter on a 96-DPI image at zoom 1.
struct Painter96
{
    QImage image{200, 200, QImage::Format_ARGB32};
    QPainter painter;
    Painter96()
    {
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        painter.begin(&image);
        setUpPainterForZoom(&painter, 0, 1.0);
    }
};

} // namespace

TEST(MDrawingHelpersTest, CoordinateMapping)
{
    Painter96 p;
    ASSERT_EQ(p.painter.device()->logicalDpiX(), 96);
    EXPECT_EQ(deviceToLogicalX(&p.painter, 1), 15);
    QPoint point(1440, -1440);
    logicalToDevicePoint(&p.painter, point);
    EXPECT_EQ(point, QPoint(96, 96));
    point = QPoint(-1, 0);
    deviceToLogicalPoint(&p.painter, point);
    EXPECT_EQ(point, QPoint(-15, 0));
    CSize size(96, 48);
    deviceToLogicalSize(&p.painter, size);
    EXPECT_EQ(size.cx, 1440);
    EXPECT_EQ(size.cy, 720);
    // A translation after the set-up does not count.
    p.painter.translate(500, 500);
    EXPECT_EQ(deviceToLogicalX(&p.painter, 1), 15);
}

TEST(MDrawingHelpersTest, UnitsTextsAndSorting)
{
    EXPECT_EQ(inchesToTwips(0.15625), 225);
    EXPECT_EQ(millimetresToTwips(12), 680);
    EXPECT_EQ(millimetresToTwips(3), 170);
    EXPECT_EQ(inchesToTwips(-0.5), -720);
    EXPECT_EQ(rectText(QRect(10, 20, 30, 40)), QStringLiteral("(20, 10) and 30 x 40"));
    EXPECT_EQ(styleStrategyText(0x41), QStringLiteral("PreferDefault| PreferQuality"));
    EXPECT_EQ(styleStrategyText(0), QString());
    int values[] = {3, 9, 1};
    qsort(values, 3, sizeof(int), [](const void* a, const void* b) {
        return compareIntsDescending(static_cast<const int*>(a), static_cast<const int*>(b));
    });
    EXPECT_EQ(values[0], 9);
    EXPECT_EQ(values[2], 1);
}

TEST(MDrawingHelpersTest, MathFontIsPerThread)
{
    const QFont& font = defaultMathFont();
    EXPECT_EQ(font.family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(font.pixelSize(), 240);
    EXPECT_EQ(font.styleStrategy(), QFont::PreferQuality);
    EXPECT_FALSE(font.italic());
    EXPECT_EQ(&defaultMathFont(), &font);
    const QFont* other = nullptr;
    QThread* thread = QThread::create([&other] { other = &defaultMathFont(); });
    thread->start();
    thread->wait();
    delete thread;
    ASSERT_TRUE(other);
    EXPECT_NE(other, &font);
    EXPECT_EQ(*other, font);
}

TEST(MDrawingHelpersTest, StretchedParenthesisWidths)
{
    QFont serif = defaultMathFont();
    QFont symbol(QStringLiteral("Symbol"));
    symbol.setPixelSize(240);
    const MExtent target(100, 600, 150);
    int pos[2] = {0, 0};
    for (const QFont& font : {serif, symbol}) {
        MExtent glyph;
        int origin[2] = {0, 0};
        drawOrMeasureText(&glyph, nullptr, font, "(", origin, true);
        const MExtent plain = drawStretchedText(nullptr, font, "(", pos, target, true, true, 0, 0.0);
        const int factor = isSymbolFont(font) ? 46 : 82;
        EXPECT_EQ(plain.width(), (glyph.width() * factor * 2 + 100) / 200);
        EXPECT_EQ(plain.height(), 600);
        EXPECT_EQ(plain.descent(), 150);
        const MExtent wide = drawParenthesis(nullptr, pos, font, target, true, true);
        EXPECT_GT(wide.width(), plain.width());
    }
}

// A stretched glyph hangs from the top-left corner of its box as the painter
// draws text in a top-aligned box that does not clip, scaled and turned with
// the box, and leaves the painter's transform and font as they were.
TEST(MDrawingHelpersTest, StretchedGlyphDrawsAsTextInItsBox)
{
    struct Case
    {
        const char* family;
        const char* text;
        int percent;
        double angle;
    };
    const Case cases[] = {{"Times New Roman", "(", 15, 0.0},
                          {"Times New Roman", "]", 0, 0.0},
                          {"Symbol", "\xD6", 0, 0.0},
                          {"Times New Roman", "{", 30, 90.0}};
    const MExtent target(100, 1900, 500);
    for (const Case& c : cases) {
        QFont font(QString::fromLatin1(c.family));
        font.setPixelSize(240);
        const QString text = QString::fromLatin1(c.text);
        Painter96 drawn;
        Painter96 expected;
        for (Painter96* p : {&drawn, &expected}) {
            p->painter.end();
            p->image = QImage(300, 300, QImage::Format_ARGB32);
            p->image.fill(Qt::white);
            p->painter.begin(&p->image);
            setUpPainterForZoom(&p->painter, 0, 1.0);
        }
        const QTransform before = drawn.painter.worldTransform();
        const QFont fontBefore = drawn.painter.font();
        int position[2] = {900, -1500};
        const MExtent box =
            drawStretchedText(&drawn.painter, font, text, position, target, false, false, c.percent, c.angle);
        EXPECT_EQ(drawn.painter.worldTransform(), before) << c.text;
        EXPECT_EQ(drawn.painter.font(), fontBefore) << c.text;
        EXPECT_EQ(position[0], 900 + box.width()) << c.text;

        MExtent glyph;
        int origin[2] = {0, 0};
        drawOrMeasureText(&glyph, &expected.painter, font, text, origin, true);
        expected.painter.save();
        expected.painter.translate(900, -1500 + target.ascent());
        expected.painter.scale(double(box.width()) / glyph.width(),
                               -double(target.height()) / glyph.height());
        expected.painter.rotate(c.angle);
        expected.painter.setFont(font);
        expected.painter.drawText(QRectF(0, 0, glyph.width(), glyph.height()),
                                  Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
        expected.painter.restore();
        drawn.painter.end();
        expected.painter.end();
        EXPECT_EQ(drawn.image, expected.image) << c.text;
        bool inked = false;
        for (int y = 0; y < drawn.image.height() && !inked; ++y) {
            for (int x = 0; x < drawn.image.width() && !inked; ++x)
                inked = drawn.image.pixel(x, y) != qRgb(255, 255, 255);
        }
        EXPECT_TRUE(inked) << c.text << " drew nothing";
    }
}

TEST(MDrawingHelpersTest, OverbarWidensOverShortNames)
{
    MMathList name{MMathObject("i")};
    name.setFontSize(-80);
    const MMathList segment = overbarNotation(name, false, false);
    MShape* figure = segment.singleShape();
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->alignmentMode(), 3);
    auto* bar = dynamic_cast<MLineSegment*>(figure);
    ASSERT_TRUE(bar);
    MLabel label(name, MPoint(0, 0), 0x11, CString());
    const int w = label.extent().cx;
    ASSERT_LT(w, 100);
    // Over a short name the bar is widened evenly to 114 units.
    const int d = (100 - w) / 2;
    EXPECT_EQ(bar->startPoint().x, 6 - d);
    EXPECT_EQ(bar->endPoint().x, w + 20 + d);
    EXPECT_EQ(bar->startPoint().y, label.extent().cy - 60);
    const MMathList line = overbarNotation(name, true, true);
    auto* lineBar = dynamic_cast<MLineSegment*>(line.singleShape());
    ASSERT_TRUE(lineBar);
    EXPECT_EQ(lineBar->startPoint().x, 21 - d);
    EXPECT_GT(lineBar->count(), bar->count());
}
