// The display widgets that dialogs embed: printables, math lists and headings.

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "App/Shell/MGlobalObject.h"
#include "Common/Document/MHeadingWidget.h"
#include "App/Shell/MMathListWidget.h"
#include "App/Shell/MPrintableWidget.h"
#include "Common/Document/MDocument.h"
#include "Common/Geometry/MGeometryElement.h"
#include "Common/Expression/MMathObject.h"

namespace {

// An element that reports its own destruction.
class TrackedElement : public MGeometryElement
{
public:
    explicit TrackedElement(bool* destroyed) : m_destroyed(destroyed) {}
    ~TrackedElement() override { *m_destroyed = true; }
    void translate(double, double) override {}
    void mapLinear(const MPoint&, const MPoint&) override {}
    void draw(QPainter*, double, double) const override {}
    bool getBounds(int, int, int* left, int* right, int* bottom, int* top, bool) const override
    {
        *left = *bottom = 0;
        *right = *top = 100;
        return true;
    }

private:
    bool* m_destroyed;
};

void sendWheel(QWidget* widget, int delta, Qt::KeyboardModifiers modifiers)
{
    QWheelEvent event(QPointF(10, 10), QPointF(widget->mapToGlobal(QPoint(10, 10))), QPoint(),
                      QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

void sendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, QPoint pos)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

MMathList textList(const char* text)
{
    return MMathList(MMathObject(text));
}

// The bounding box of the pixels that differ from the corner pixel.
QRect inkBounds(const QImage& image)
{
    const QRgb background = image.pixel(0, 0);
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST(PrintableWidget, StartsWithAnEmptyListAndItsMargins)
{
    MPrintableWidget widget;
    ASSERT_NE(widget.shown(), nullptr);
    MMathList empty;
    const MExtent extent = empty.measure(nullptr);
    const int dpi = QPixmap(5, 5).logicalDpiX();
    EXPECT_EQ(widget.sizeHint(), QSize(qRound(extent.width() * dpi / 1440.0) + 100,
                                       qRound(extent.height() * dpi / 1440.0) + 100));
    EXPECT_EQ(widget.zoomPercent(), 100);
    EXPECT_FALSE(widget.isUserDragEnabled());
}

TEST(PrintableWidget, ShowingTextRemeasuresAndReportsTheExtent)
{
    MPrintableWidget widget;
    QSignalSpy sizes(&widget, &MPrintableWidget::sizeChanged);
    widget.setMathList(textList("Hello there"));
    ASSERT_EQ(sizes.count(), 1);
    EXPECT_TRUE(sizes.first().first().toString().startsWith("H:"));
    EXPECT_GT(widget.sizeHint().width(), 150);
    widget.setMathList(textList("Hello there"));
    EXPECT_EQ(sizes.count(), 1);

    widget.resize(widget.sizeHint());
    widget.setDrawBoundingBox();
    widget.setDrawGrid();
    const QImage image = widget.grab().toImage();
    // The frame is drawn in light blue around the centred text.
    EXPECT_TRUE(inkBounds(image).isValid());
    QTemporaryDir dir;
    image.save(qEnvironmentVariable("PLETHIC_PNG_DIR", dir.path()) + "/printable-widget.png");
}

TEST(PrintableWidget, ZoomSlotEmitsOnlyOnChange)
{
    MPrintableWidget widget;
    QSignalSpy zooms(&widget, &MPrintableWidget::zoomChanged);
    widget.setZoom(100);
    EXPECT_EQ(zooms.count(), 0);
    widget.setZoom(250);
    EXPECT_EQ(zooms.count(), 1);
    widget.setZoom();
    EXPECT_EQ(widget.zoomPercent(), 100);
}

TEST(PrintableWidget, WheelZoomStepsAndClamps)
{
    struct Case
    {
        int start;
        int delta;
        Qt::KeyboardModifiers modifiers;
        int expected;
    };
    const Case cases[] = {
        {100, 120, Qt::NoModifier, 125},  {100, 120, Qt::ControlModifier, 200},
        {990, 120, Qt::NoModifier, 1000}, {25, -120, Qt::NoModifier, 25},
        {100, 60, Qt::NoModifier, 100},   {100, -240, Qt::NoModifier, 50},
    };
    for (const Case& c : cases) {
        MPrintableWidget widget;
        widget.enableUserZoom();
        widget.setZoom(c.start);
        QSignalSpy zooms(&widget, &MPrintableWidget::zoomChanged);
        sendWheel(&widget, c.delta, c.modifiers);
        EXPECT_EQ(widget.zoomPercent(), c.expected) << c.start << " " << c.delta;
        EXPECT_EQ(zooms.count(), 1) << c.start << " " << c.delta;
    }
    MPrintableWidget passive;
    QSignalSpy zooms(&passive, &MPrintableWidget::zoomChanged);
    sendWheel(&passive, 120, Qt::NoModifier);
    EXPECT_EQ(passive.zoomPercent(), 100);
    EXPECT_EQ(zooms.count(), 0);
}

// Before its first paint the widget counts 96 dots per inch: 15 units a pixel.
TEST(PrintableWidget, DragMovesTheOffsetInDrawingUnits)
{
    MPrintableWidget widget;
    widget.resize(200, 200);
    sendMouse(&widget, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(50, 50));
    EXPECT_EQ(widget.dragOffset(), CSize(0, 0));

    widget.enableUserDrag();
    sendMouse(&widget, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(50, 50));
    sendMouse(&widget, QEvent::MouseMove, Qt::LeftButton, QPoint(55, 52));
    EXPECT_EQ(widget.dragOffset(), CSize(75, -30));
    sendMouse(&widget, QEvent::MouseButtonRelease, Qt::RightButton, QPoint(58, 58));
    sendMouse(&widget, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(60, 60));
    EXPECT_EQ(widget.dragOffset(), CSize(150, -150));
    sendMouse(&widget, QEvent::MouseMove, Qt::NoButton, QPoint(90, 90));
    EXPECT_EQ(widget.dragOffset(), CSize(150, -150));
}

TEST(PrintableWidget, RightButtonTogglesTheFrameOnlyWhenAllowed)
{
    MPrintableWidget widget;
    QSignalSpy frames(&widget, &MPrintableWidget::drawBoundingBoxChanged);
    sendMouse(&widget, QEvent::MouseButtonPress, Qt::RightButton, QPoint(5, 5));
    EXPECT_FALSE(widget.boundingBoxShown());
    widget.enableUserBoundingBox();
    sendMouse(&widget, QEvent::MouseButtonPress, Qt::RightButton, QPoint(5, 5));
    EXPECT_TRUE(widget.boundingBoxShown());
    EXPECT_EQ(frames.count(), 1);
    widget.setDrawBoundingBox(true);
    EXPECT_EQ(frames.count(), 1);
}

TEST(PrintableWidget, OwnsOneElementAtATime)
{
    bool firstGone = false;
    bool secondGone = false;
    {
        MPrintableWidget widget;
        widget.setGeometryElement(new TrackedElement(&firstGone));
        widget.setGeometryElement(new TrackedElement(&secondGone));
        EXPECT_TRUE(firstGone);
        EXPECT_FALSE(secondGone);
        widget.setGeometryElement(widget.element());
        EXPECT_FALSE(secondGone);
        widget.setMathList(textList("x"));
        EXPECT_FALSE(secondGone);
        EXPECT_NE(widget.shown(), static_cast<MPrintable*>(widget.element()));
        widget.setObject(nullptr);
        EXPECT_NE(widget.shown(), nullptr);
    }
    EXPECT_TRUE(secondGone);
}

TEST(MathListWidget, AlignmentFlagsPlaceTheList)
{
    MMathListWidget widget;
    widget.resize(400, 120);
    widget.setList(textList("Directions"));
    auto inkFor = [&widget](int flags) {
        widget.setAlignment(flags);
        return inkBounds(widget.grab().toImage());
    };
    const QRect topLeft = inkFor(1 | 8);
    EXPECT_LT(topLeft.left(), 12);
    EXPECT_LT(topLeft.top(), 12);
    const QRect right = inkFor(2 | 8);
    EXPECT_GT(right.right(), 400 - 12);
    EXPECT_EQ(inkFor(3 | 8), right);
    const QRect centred = inkFor(4 | 0x40);
    EXPECT_NEAR(centred.center().x(), 200, 6);
    EXPECT_NEAR(centred.center().y(), 60, 12);
    EXPECT_EQ(inkFor(4 | 0x40 | 8), centred);
    const QRect bottom = inkFor(1 | 0x20);
    EXPECT_GT(bottom.bottom(), 120 - 12);
}

TEST(MathListWidget, SizeHintIsTheListPlusPadding)
{
    MMathListWidget widget;
    const QSize empty = widget.sizeHint();
    EXPECT_EQ(empty, QSize(8, 8));
    widget.setList(textList("Directions"));
    const QSize withText = widget.sizeHint();
    widget.setPadding(10);
    EXPECT_EQ(widget.sizeHint(), withText + QSize(12, 12));
    widget.setZoom(200);
    EXPECT_GT(widget.sizeHint().width(), 2 * withText.width() - 20);
}

TEST(MathListWidget, BackgroundIsPaintedOpaque)
{
    MMathListWidget widget;
    widget.resize(50, 30);
    widget.setBackgroundColor(0x00FF8000);
    const QImage image = widget.grab().toImage();
    EXPECT_EQ(image.pixelColor(2, 2), QColor(255, 128, 0));
}

TEST(HeadingWidget, SizeFollowsThePaperAndDrawsAStrip)
{
    MDocument& document = theApp().document;
    const int keptSize = document.pageSizeCode;
    const int keptOrientation = document.orientation;
    document.setPageSize(2);
    document.setOrientation(0);
    MHeadingWidget widget;
    const CSize paper = document.pageSizeTwips();
    const int dpi = QPixmap(5, 5).logicalDpiX();
    EXPECT_EQ(widget.sizeHint(), QSize(qRound(paper.cx * dpi / 1440.0) + 48, dpi * 5 / 2));
    EXPECT_EQ(widget.minimumSizeHint(), widget.sizeHint());

    widget.resize(widget.sizeHint());
    const QImage empty = widget.grab().toImage();
    // A grab holds device pixels: more than the widget's own where the screen
    // is scaled.
    const qreal ratio = empty.devicePixelRatio();
    EXPECT_EQ(empty.pixelColor(qRound(widget.width() / 2 * ratio), qRound(100 * ratio)), QColor(Qt::white));
    EXPECT_NE(empty.pixelColor(qRound(5 * ratio), qRound(100 * ratio)), QColor(Qt::white));

    // A heading of its own: the worksheet's keeps the student lines and the
    // printable area of whatever page was drawn last.
    MHeading heading;
    heading.Title = "Unit 3 Review";
    heading.setPrintableArea(1440, -1440, paper.cx - 1440);
    widget.setHeading(&heading);
    const QImage withHeading = widget.grab().toImage();
    EXPECT_NE(withHeading, empty);
    QTemporaryDir dir;
    withHeading.save(qEnvironmentVariable("PLETHIC_PNG_DIR", dir.path()) + "/heading-widget.png");

    // Narrower than its hint, the widget keeps the strip's left edge and the
    // heading's origin in sight: the title starts an inch inside the strip.
    widget.resize(widget.sizeHint() - QSize(200, 0));
    const QImage narrow = widget.grab().toImage();
    int firstInk = narrow.width();
    for (int y = 0; y < narrow.height(); ++y)
        for (int x = 0; x < firstInk; ++x)
            if (qGray(narrow.pixel(x, y)) < 100)
                firstInk = x;
    EXPECT_GE(firstInk / ratio, 24 + dpi - 4);
    EXPECT_LT(firstInk / ratio, 24 + dpi + 24);

    document.setOrientation(1);
    EXPECT_EQ(widget.sizeHint().width(), qRound(document.pageSizeTwips().cx * dpi / 1440.0) + 48);
    EXPECT_GT(widget.sizeHint().width(), qRound(paper.cx * dpi / 1440.0) + 48);
    document.setPageSize(keptSize);
    document.setOrientation(keptOrientation);
}

} // namespace
