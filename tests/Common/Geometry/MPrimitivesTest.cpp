// Transforms, bounds, keys and archive forms of the simple figure elements:
// segment, circle, ellipse, arc and point.

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include <QPainter>

#include <gtest/gtest.h>

#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MSimpleArc.h"
#include "Common/Geometry/MSimpleCircle.h"
#include "Common/Geometry/MSimpleEllipse.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/ObjectModel/MException.h"
#include "GeometryTestSupport.h"
#include "TestPictures.h"

namespace {

using geometrytest::loadObject;
using geometrytest::storeObject;

std::vector<std::unique_ptr<MGeometryElement>> samplePrimitives()
{
    std::vector<std::unique_ptr<MGeometryElement>> out;
    out.emplace_back(new MSimpleLineSegment(-300.0, -200.0, 450.0, 380.0, "segment"));
    out.emplace_back(new MSimpleCircle(MPoint(120.0, -80.0), 300.0, "circle"));
    out.emplace_back(new MSimpleEllipse(MPoint(-100.0, 60.0), 240.0, 700.0, "ellipse"));
    out.emplace_back(new MSimpleArc(MPoint(50.0, 50.0), 400.0, 20.0, 250.0, "arc"));
    out.emplace_back(new MSimpleArc(MPoint(-50.0, 10.0), 350.0, 170.0, -60.0, "clockwise arc"));
    out.emplace_back(new MPointElement(210.0, -330.0, "point"));
    return out;
}

// Points that lie on the element, by parameter, so that the same sample of a
// transformed element is the image of the original sample.
std::vector<MPoint> samplesOf(const MGeometryElement& element)
{
    std::vector<MPoint> out;
    if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(&element)) {
        out = {segment->startPoint(), segment->endPoint()};
    } else if (auto* curve = dynamic_cast<const MFrameCurve*>(&element)) {
        for (int k = 0; k <= 8; ++k)
            out.push_back(curve->frame().pointAt(curve->startAngle() + curve->sweep() * k / 8.0));
    } else if (auto* point = dynamic_cast<const MPointElement*>(&element)) {
        out = {point->point()};
    }
    return out;
}

struct Transform
{
    const char* name;
    std::function<void(MGeometryElement&)> apply;
    std::function<MPoint(const MPoint&)> onPoint;
};

std::vector<Transform> transforms()
{
    const double r37 = 37.0 * M_PI / 180.0;
    const double r30 = 30.0 * M_PI / 180.0;
    return {
        {"translate", [](MGeometryElement& e) { e.translate(35.5, -12.0); },
         [](const MPoint& p) { return MPoint(p.x + 35.5, p.y - 12.0); }},
        {"translate by point", [](MGeometryElement& e) { e.translate(MPoint(-7.25, 19.0)); },
         [](const MPoint& p) { return MPoint(p.x - 7.25, p.y + 19.0); }},
        {"mapLinear", [](MGeometryElement& e) { e.mapLinear(MPoint(2.0, 0.5), MPoint(-0.3, 1.5)); },
         [](const MPoint& p) { return MPoint(2.0 * p.x - 0.3 * p.y, 0.5 * p.x + 1.5 * p.y); }},
        {"shear", [](MGeometryElement& e) { e.shear(30.0); },
         [r30](const MPoint& p) { return MPoint(p.x + p.y * std::sin(r30), p.y * std::cos(r30)); }},
        {"flipVertically", [](MGeometryElement& e) { e.flipVertically(); },
         [](const MPoint& p) { return MPoint(p.x, -p.y); }},
        {"flipHorizontally", [](MGeometryElement& e) { e.flipHorizontally(); },
         [](const MPoint& p) { return MPoint(-p.x, p.y); }},
        {"rotate", [](MGeometryElement& e) { e.rotate(MPoint(100.0, 50.0), 37.0); },
         [r37](const MPoint& p) {
             const double x = p.x - 100.0;
             const double y = p.y - 50.0;
             return MPoint(100.0 + x * std::cos(r37) - y * std::sin(r37),
                           50.0 + x * std::sin(r37) + y * std::cos(r37));
         }},
        {"rotate quarter", [](MGeometryElement& e) { e.rotate(MPoint(10.0, 20.0), 90.0); },
         [](const MPoint& p) { return MPoint(10.0 - (p.y - 20.0), 20.0 + (p.x - 10.0)); }},
        {"scale", [](MGeometryElement& e) { e.scale(1.7); },
         [](const MPoint& p) { return MPoint(1.7 * p.x, 1.7 * p.y); }},
        {"reflect", [](MGeometryElement& e) { e.reflect(MSimpleLineSegment(0.0, 10.0, 100.0, 60.0)); },
         [](const MPoint& p) {
             // Line through (0, 10) with direction (2, 1)/sqrt(5).
             const double x = p.x;
             const double y = p.y - 10.0;
             const double c = 0.6;
             const double s = 0.8;
             return MPoint(c * x + s * y, s * x - c * y + 10.0);
         }},
    };
}

TEST(MPrimitives, TransformsAgreeWithTheSameTransformOfTheirPoints)
{
    for (const Transform& t : transforms()) {
        for (const auto& original : samplePrimitives()) {
            std::unique_ptr<MGeometryElement> moved(original->clone());
            t.apply(*moved);
            const std::vector<MPoint> before = samplesOf(*original);
            const std::vector<MPoint> after = samplesOf(*moved);
            ASSERT_EQ(before.size(), after.size());
            for (size_t i = 0; i < before.size(); ++i) {
                const MPoint expected = t.onPoint(before[i]);
                EXPECT_NEAR(after[i].x, expected.x, 1e-9) << t.name << " " << original->name().constData();
                EXPECT_NEAR(after[i].y, expected.y, 1e-9) << t.name << " " << original->name().constData();
            }
        }
    }
}

TEST(MPrimitives, GroupTransformsMoveEveryChildAlike)
{
    for (const Transform& t : transforms()) {
        MShape group("group");
        for (auto& element : samplePrimitives())
            group.addElement(element.release());
        MShape moved(group);
        t.apply(moved);
        ASSERT_EQ(moved.count(), group.count());
        for (int c = 0; c < group.count(); ++c) {
            const std::vector<MPoint> before = samplesOf(*group.elementAt(c));
            const std::vector<MPoint> after = samplesOf(*moved.elementAt(c));
            for (size_t i = 0; i < before.size(); ++i) {
                const MPoint expected = t.onPoint(before[i]);
                EXPECT_NEAR(after[i].x, expected.x, 1e-9) << t.name;
                EXPECT_NEAR(after[i].y, expected.y, 1e-9) << t.name;
            }
        }
    }
}

TEST(MPrimitives, StretchedCircleBecomesTheMatchingEllipse)
{
    MSimpleCircle circle(0.0, 0.0, 100.0);
    circle.mapLinear(MPoint(3.0, 0.0), MPoint(0.0, 1.0));
    const MSimpleEllipse ellipse(MPoint(0.0, 0.0), 200.0, 600.0);
    for (int k = 0; k < 16; ++k) {
        const MPoint a = circle.frame().pointAt(22.5 * k);
        const MPoint b = ellipse.frame().pointAt(22.5 * k);
        EXPECT_NEAR(a.x, b.x, 1e-9);
        EXPECT_NEAR(a.y, b.y, 1e-9);
    }
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    circle.style().setWidth(0);
    ASSERT_TRUE(circle.getBounds(0, 0, &left, &right, &bottom, &top, false));
    EXPECT_NEAR(left, -300, 1);
    EXPECT_NEAR(right, 300, 1);
    EXPECT_NEAR(bottom, -100, 1);
    EXPECT_NEAR(top, 100, 1);
}

TEST(MPrimitives, SegmentEndsExtendAlongTheSegment)
{
    MSimpleLineSegment segment(0.0, 0.0, 30.0, 40.0);
    segment.extendEnd(50.0);
    EXPECT_DOUBLE_EQ(segment.endPoint().x, 60.0);
    EXPECT_DOUBLE_EQ(segment.endPoint().y, 80.0);
    segment.extendStart(-50.0);
    EXPECT_DOUBLE_EQ(segment.startPoint().x, 30.0);
    EXPECT_DOUBLE_EQ(segment.startPoint().y, 40.0);
    MSimpleLineSegment empty(5.0, 5.0, 5.0, 5.0);
    empty.extendEnd(10.0);
    EXPECT_DOUBLE_EQ(empty.endPoint().x, 5.0);
    const MSimpleLineSegment byVector(MPoint(1.0, 2.0), MVector(3.0, 4.0), "v");
    EXPECT_DOUBLE_EQ(byVector.endPoint().x, 4.0);
    EXPECT_DOUBLE_EQ(byVector.endPoint().y, 6.0);
}

TEST(MPrimitives, ArcSweepsFollowTheAngles)
{
    const MSimpleArc ccw(MPoint(0.0, 0.0), 100.0, 0.0, 90.0);
    EXPECT_DOUBLE_EQ(ccw.sweep(), 90.0);
    EXPECT_NEAR(ccw.endPoint().y, 100.0, 1e-12);
    const MSimpleArc cw(MPoint(0.0, 0.0), 100.0, 90.0, 0.0);
    EXPECT_DOUBLE_EQ(cw.sweep(), -90.0);
    const MSimpleArc none(MPoint(0.0, 0.0), 100.0, 45.0, 45.0);
    int l = 0;
    int r = 0;
    int b = 0;
    int t = 0;
    EXPECT_FALSE(none.getBounds(0, 0, &l, &r, &b, &t, false));
    EXPECT_EQ(none.extent(), CSize(0, 0));
    EXPECT_DOUBLE_EQ(MSimpleArc(MPoint(), 10.0, 0.0, 1000.0).sweep(), 360.0);
}

// Each primitive with several pens, drawn into an image: every painted pixel
// lies within the reported bounds, and the bounds are not loose.
TEST(MPrimitives, BoundsEncloseWhatIsDrawn)
{
    const qint32 words[] = {0x2000, 0x2200, 0x0100, 0x1001};
    const qint32 widths[] = {0, 10, 60};
    QImage sheet(1600, 1200, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter overview(&sheet);
    int tile = 0;
    for (qint32 word : words) {
        for (qint32 width : widths) {
            for (auto& element : samplePrimitives()) {
                element->style().setStyle(word);
                if (!dynamic_cast<MPointElement*>(element.get()) || width > 0)
                    element->style().setWidth(width);
                element->style().setColor(0x00A03010, 255);
                const auto drawing = geometrytest::drawElement(*element, 1500, -1500);
                ASSERT_TRUE(drawing.hasBounds);
                const QRect painted = drawing.paintedPixels;
                const QRectF box = drawing.boundsInPixels;
                const char* what = element->name().constData();
                ASSERT_FALSE(painted.isNull()) << what;
                // Antialiasing may touch the next pixel; a hairline (width 0) is one
                // device pixel wide whatever the units, so it may reach a little further.
                const double slack = width == 0 ? 2.0 : 1.0;
                EXPECT_GE(painted.left(), box.left() - slack) << what << " " << word << " " << width;
                EXPECT_LE(painted.right() + 1, box.right() + slack) << what << " " << word << " " << width;
                EXPECT_GE(painted.top(), box.top() - slack) << what << " " << word << " " << width;
                EXPECT_LE(painted.bottom() + 1, box.bottom() + slack) << what << " " << word << " " << width;
                // A dashed stroke may leave a gap at an extreme point.
                if ((word & 0xF) == 0) {
                    EXPECT_LE(box.width(), painted.width() + 4.0) << what << " " << word << " " << width;
                    EXPECT_LE(box.height(), painted.height() + 4.0) << what << " " << word << " " << width;
                }
                if (width == 60 && tile < 48) {
                    const QRect cell((tile % 8) * 200, (tile / 8) * 200, 200, 200);
                    overview.drawImage(cell, drawing.image);
                    overview.setPen(QColor(0, 160, 0));
                    const double k = 200.0 / 800.0;
                    overview.drawRect(QRectF(cell.left() + box.left() * k, cell.top() + box.top() * k,
                                             box.width() * k, box.height() * k));
                    ++tile;
                }
            }
        }
    }
    overview.end();
    sheet.save(testPicturePath(QStringLiteral("g1_primitive_bounds.png")));
}

TEST(MPrimitives, RenderDrawsAtAbsoluteCoordinatesAndReturnsTheExtent)
{
    MSimpleLineSegment segment(100.0, -30.0, 400.0, 90.0);
    segment.style().setWidth(0);
    MExtent out;
    int position[2] = {0, 0};
    const MExtent measured = segment.render(out, nullptr, position, true);
    EXPECT_EQ(measured, MExtent(301, 121, 30));
    EXPECT_EQ(out, measured);
    EXPECT_EQ(position[0], 0);

    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0, 1.0);
    int at[2] = {0, -1500};
    segment.render(out, &painter, at, false);
    painter.end();
    EXPECT_EQ(at[0], 301);
    // The midpoint (250, 30) moved by (0, -1500), at 15 units per pixel.
    int alpha = 0;
    for (int y = 96; y <= 100; ++y)
        for (int x = 15; x <= 19; ++x)
            alpha = std::max(alpha, qAlpha(image.pixel(x, y)));
    EXPECT_GT(alpha, 0);
    EXPECT_EQ(qAlpha(image.pixel(17, 20)), 0);

    const MSimpleArc none(MPoint(), 10.0, 5.0, 5.0);
    EXPECT_EQ(const_cast<MSimpleArc&>(none).render(out, nullptr, position, true), MExtent());
}

TEST(MPrimitives, EqualFiguresCompareEqualAndShareKeys)
{
    const MSimpleLineSegment ab(10.0, 20.0, 300.0, 400.0, "one");
    const MSimpleLineSegment ba(300.0, 400.0, 10.0, 20.0, "other name");
    EXPECT_TRUE(ab.isEqual(ba));
    EXPECT_EQ(ab.geometryKey(), ba.geometryKey());
    EXPECT_TRUE(ab.isEqual(MSimpleLineSegment(10.2, 20.0, 300.0, 399.9)));
    EXPECT_FALSE(ab.isEqual(MSimpleLineSegment(12.0, 20.0, 300.0, 400.0)));
    MSimpleLineSegment wide(ab);
    wide.style().setWidth(30);
    EXPECT_FALSE(ab.isEqual(wide));
    EXPECT_EQ(ab.geometryKey(), wide.geometryKey());

    const MSimpleCircle circle(MPoint(50.0, 60.0), 200.0);
    MSimpleCircle turned(circle);
    turned.rotate(MPoint(50.0, 60.0), 33.0);
    EXPECT_TRUE(circle.isEqual(turned));
    EXPECT_EQ(circle.geometryKey(), turned.geometryKey());
    const MSimpleEllipse round(MPoint(50.0, 60.0), 400.0, 400.0);
    EXPECT_FALSE(circle.isEqual(round));
    EXPECT_NE(circle.geometryKey(), round.geometryKey());
    EXPECT_FALSE(circle.isEqual(MSimpleCircle(MPoint(50.0, 60.0), 210.0)));

    const MSimpleArc there(MPoint(0.0, 0.0), 100.0, 30.0, 120.0);
    const MSimpleArc back(MPoint(0.0, 0.0), 100.0, 120.0, 30.0);
    EXPECT_TRUE(there.isEqual(back));
    EXPECT_EQ(there.geometryKey(), back.geometryKey());
    EXPECT_FALSE(there.isEqual(MSimpleArc(MPoint(0.0, 0.0), 100.0, 30.0, 130.0)));

    EXPECT_TRUE(MPointElement(1.0, 2.0).isEqual(MPointElement(MPoint(1.0, 2.0), "p")));
    EXPECT_FALSE(MPointElement(1.0, 2.0).isEqual(MSimpleCircle(1.0, 2.0, 0.0)));
}

TEST(MPrimitives, StoreLoadStoreGivesTheSameBytes)
{
    for (auto& element : samplePrimitives()) {
        element->style().setColor(0x00112233, 90);
        element->style().setStyle(0x0101);
        element->rotate(MPoint(3.0, 4.0), 17.0);
        const QByteArray bytes = storeObject(element.get());
        auto loaded = loadObject(bytes);
        auto* copy = dynamic_cast<MGeometryElement*>(loaded.get());
        ASSERT_NE(copy, nullptr) << element->name().constData();
        EXPECT_EQ(typeid(*copy), typeid(*element));
        EXPECT_EQ(copy->name(), element->name());
        EXPECT_TRUE(copy->isEqual(*element)) << element->name().constData();
        EXPECT_EQ(storeObject(copy), bytes) << element->name().constData();
    }
}

TEST(MPrimitives, TruncatedOrNewerRecordsAreRefused)
{
    for (auto& element : samplePrimitives()) {
        const QByteArray bytes = storeObject(element.get());
        // Fewer than two bytes read as the null reference (the archive reads zeros
        // past the end); any longer cut-off record is refused.
        EXPECT_EQ(loadObject(bytes.left(1)), nullptr);
        for (int length = 2; length < bytes.size(); ++length)
            EXPECT_THROW(loadObject(bytes.left(length)), MException) << element->name().constData() << length;
    }
    // The element part's schema follows the class record; make it newer.
    const MPointElement point(1.0, 2.0, "p");
    QByteArray bytes = storeObject(&point);
    const int classRecord = 2 + 2 + 2 + int(qstrlen("MPointElement"));
    ASSERT_EQ(bytes[classRecord], char(1));
    bytes[classRecord] = 9;
    EXPECT_THROW(loadObject(bytes), MLoadingFutureVersionException);
}

} // namespace
