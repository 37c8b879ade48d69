#include "Common/Printable/MPrintable.h"

#include <thread>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Expression/MFancyText.h"
#include "Common/Expression/MMathObject.h"
#include "PrintableTestSupport.h"

namespace {

// A filled box of a fixed extent, so picture sizes can be checked exactly:
// width w, ascent a, descent d in drawing units.
class Box : public MPrintable
{
public:
    Box(int w, int a, int d) : width(w), ascent(a), descent(d) {}
    MExtent render(MExtent& out, QPainter* painter, int position[2], bool measureOnly) override
    {
        out = MExtent(width, ascent + descent, descent);
        if (!measureOnly && painter) {
            painter->fillRect(QRectF(position[0], position[1] - descent, width, ascent + descent), Qt::black);
            position[0] += width;
        }
        return out;
    }
    QList<const MPrintable*> children() const override { return kids; }

    int width;
    int ascent;
    int descent;
    QList<const MPrintable*> kids;
};

class Digits : public Box
{
public:
    Digits(int digits, int places) : Box(0, 0, 0), d(digits), p(places) {}
    int maxDigits() const override { return d; }
    int maxDecimalPlaces() const override { return p; }
    int d;
    int p;
};

} // namespace

TEST(MPrintable, BaseAnswersAndLargestCountsOverChildren)
{
    Box box(10, 10, 0);
    EXPECT_FALSE(box.canWriteMath(0));
    EXPECT_FALSE(box.canWriteMath(2));
    EXPECT_EQ(box.mathText(0), CString());
    EXPECT_EQ(box.webText(0), CString("\\(\\)"));
    EXPECT_EQ(box.webText(1), CString("``"));
    EXPECT_EQ(box.webText(5), CString());
    EXPECT_EQ(box.maxDigits(), 0);
    EXPECT_EQ(box.maxDecimalPlaces(), 0);

    Digits a(3, 1);
    Digits b(5, 0);
    box.kids = {&a, &b};
    EXPECT_EQ(box.maxDigits(), 5);
    EXPECT_EQ(box.maxDecimalPlaces(), 1);
}

TEST(MPrintable, MeasureWithAndWithoutAPainterAgree)
{
    MMathObject text("Find the slope");
    const MExtent alone = text.measure(nullptr);
    EXPECT_GT(alone.width(), 0);
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0, 1.0);
    EXPECT_EQ(text.measure(&painter), alone);
}

TEST(MPrintable, MeasuringWithoutAPainterWorksOnWorkerThreads)
{
    MExtent results[4];
    std::thread workers[4];
    for (int i = 0; i < 4; ++i)
        workers[i] = std::thread([&results, i] {
            MMathObject item(MFancyText("Speed", 0, 12, "Times New Roman"));
            for (int k = 0; k < 20; ++k)
                results[i] = item.measure(nullptr);
        });
    for (std::thread& worker : workers)
        worker.join();
    for (const MExtent& result : results)
        EXPECT_EQ(result, results[0]);
    EXPECT_GT(results[0].width(), 0);
}

TEST(MPrintable, PicturesAreTrimmedToTheInkWithTheMargin)
{
    // 1440 units = 96 pixels at 100 %; 720 + 720 units of height = 96 pixels.
    Box box(1440, 720, 720);
    const QImage picture = box.toImage(100, 4, 2, 5);
    ASSERT_FALSE(picture.isNull());
    EXPECT_NEAR(picture.width(), 96 + 10, 1);
    EXPECT_NEAR(picture.height(), 96 + 10, 1);
    EXPECT_TRUE(picture.hasAlphaChannel());
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(picture.pixel(picture.width() / 2, picture.height() / 2)), 255);
    int top = 0, bottom = 0, left = 0, right = 0;
    findImageMargins(picture, &top, &bottom, &left, &right, 0);
    EXPECT_EQ(top, 5);
    EXPECT_EQ(bottom, 5);
    EXPECT_EQ(left, 5);
    EXPECT_EQ(right, 5);

    const QImage doubled = box.toImage(200, 0, 3, 0);
    EXPECT_NEAR(doubled.width(), 192, 1);

    Box empty(0, 0, 0);
    EXPECT_TRUE(empty.toImage(100, 4, 2, 5).isNull());
    EXPECT_TRUE(box.toImage(0, 4, 2, 5).isNull());
    EXPECT_TRUE(box.toImage(100, -1, 2, 5).isNull());
    Box huge(2000000000, 1000, 0);
    EXPECT_TRUE(huge.toImage(100, 4, 2, 5).isNull());
}

TEST(MPrintable, ClipboardPictureHasTheMarginAndTheZoomResolution)
{
    Box box(1440, 1440, 0);
    const QImage picture = box.clipboardImage(150, 0.25);
    ASSERT_FALSE(picture.isNull());
    // (1 + 2 x 0.25) inch at 96 x 1.5 dpi.
    EXPECT_EQ(picture.width(), 216);
    EXPECT_EQ(picture.height(), 216);
    EXPECT_NEAR(picture.dotsPerMeterX() * 0.0254, 144.0, 0.1);
    int top = 0, bottom = 0, left = 0, right = 0;
    findImageMargins(picture, &top, &bottom, &left, &right, 0);
    EXPECT_NEAR(top, 36, 1);
    EXPECT_NEAR(left, 36, 1);
    EXPECT_NEAR(right, 36, 1);
    EXPECT_NEAR(bottom, 36, 1);

    EXPECT_TRUE(Box(0, 10, 0).clipboardImage(100, 0.05).isNull());
    EXPECT_TRUE(box.clipboardImage(100, -1.0).isNull());
    EXPECT_TRUE(box.clipboardImage(-100, 0.05).isNull());
}

TEST(MPrintable, PictureOfSeveralItems)
{
    MMathObject items[] = {
        MMathObject("Solve: "), MMathObject(MExpression("3x^2")),
        MMathObject(MFancyText("  (red, italic)", MFancyText::italic, 12, "Times New Roman", 0x0000FF)),
        MMathObject(MFancyText(" \xC2\xB1 ", 0, 14, "Symbol"))};
    for (MMathObject& item : items) {
        const QImage picture = item.toImage(200, 4, 2, 4);
        ASSERT_FALSE(picture.isNull()) << item.kind();
        EXPECT_GT(inkedPixelCount(picture), 0);
    }
    QImage page(900, 120, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    QPainter painter(&page);
    setUpPainterForZoom(&painter, 0, 2.0);
    int position[2] = {100, -500};
    for (MMathObject& item : items) {
        MExtent drawn;
        item.render(drawn, &painter, position, false);
    }
    painter.end();
    EXPECT_TRUE(page.save(picturePath("math-items.png")));
    EXPECT_TRUE(items[2].toImage(300, 4, 2, 4).save(picturePath("styled-text.png")));
}
