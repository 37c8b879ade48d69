// What every ready-made line and curve figure shares: its class record, its
// archive record (byte-identical round trips, damaged and newer records
// refused), its copies, drawing inside its bounds and consistent transforms.

#include <cmath>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "Common/Geometry/MArc.h"
#include "Common/Geometry/MBezierFigure.h"
#include "Common/Geometry/MCircle.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MLineSegment.h"
#include "Common/Geometry/MPolyLine.h"
#include "Common/Geometry/MRoundedRect.h"
#include "Common/Geometry/MSimpleCircle.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Geometry/MSimplePolyLine.h"
#include "Common/Geometry/MSpiral.h"
#include "Common/ObjectModel/MException.h"
#include "DrawnFigureProbe.h"
#include "ReadyFigureSupport.h"

namespace {

using readyfigures::Box;
using readyfigures::boxOf;

MLabel plainLabel(const char* text)
{
    return MLabel(CString(text), MPoint(0, 0), MLabel::alignCentred, CString(), 10);
}

struct Kind
{
    const char* name;
    const char* base;
    // A figure of the class with the parts a worksheet gives it.
    std::function<std::unique_ptr<MShape>()> make;
};

std::unique_ptr<MShape> segmentFigure()
{
    auto axis = std::make_unique<MLineSegment>(-200, 100, 1800, 700, "Axis");
    axis->segment()->style().setWidth(24).setColor(0x00CC2200);
    axis->addArrows(1.25, true);
    axis->addLabel(plainLabel("x"), false, 1.0, 0, 40, "Axis Label", true);
    return axis;
}

std::unique_ptr<MShape> polyLineFigure()
{
    auto curve = std::make_unique<MPolyLine>("Curve");
    for (int i = 0; i <= 40; ++i)
        curve->addPoint(MPoint(i * 40.0, 0.5 * (i - 20) * (i - 20)));
    curve->polyLine()->style().setWidth(20).setStyle(0);
    curve->addStartArrow(1.0);
    curve->addEndArrow(1.0);
    return curve;
}

std::unique_ptr<MShape> bezierFigure()
{
    auto branch = std::make_unique<MBezierFigure>("Parabola");
    branch->addCubic(MPoint(0, 1200), MPoint(300, -400), MPoint(900, -400), MPoint(1200, 1200));
    branch->appendCubic(MPoint(1300, 1600), MPoint(1500, 1700), MPoint(1700, 1700));
    branch->addArrows(1.0);
    branch->addLabel(0, 0.5, plainLabel("vertex"), 40, 40, "Vertex Label");
    return branch;
}

std::unique_ptr<MShape> spiralFigure()
{
    auto spiral = std::make_unique<MSpiral>(-45, 400, 200, 500, "Angle Arc");
    spiral->addEndArrow(0.8);
    spiral->addLabel(2, 0.5, plainLabel("445°"), 60, 40, "Angle Label");
    return spiral;
}

std::unique_ptr<MShape> circleFigure()
{
    auto circle = std::make_unique<MCircle>(300, 300, 700, "Ring");
    circle->circle()->style().setWidth(30).setColor(0x00008800, 160);
    return circle;
}

std::unique_ptr<MShape> arcFigure()
{
    return std::make_unique<MArc>(0, 0, 900, 20, 250, "Arc");
}

std::unique_ptr<MShape> roundedRectFigure()
{
    auto box = std::make_unique<MRoundedRect>(0, 2000, 0, -1100, 180, "Domain Rect");
    box->addLabel(2, 0.5, plainLabel("Domain"), 20, 0x2D, "Domain Label");
    return box;
}

const Kind kKinds[] = {
    {"MLineSegment", "MShape", segmentFigure},
    {"MPolyLine", "MShape", polyLineFigure},
    {"MBezierFigure", "MShape", bezierFigure},
    {"MSpiral", "MBezierFigure", spiralFigure},
    {"MCircle", "MShape", circleFigure},
    {"MArc", "MShape", arcFigure},
    {"MRoundedRect", "MBezierFigure", roundedRectFigure},
};

std::unique_ptr<MShape> asShape(std::unique_ptr<CObject> object)
{
    auto* shape = dynamic_cast<MShape*>(object.get());
    if (shape)
        object.release();
    return std::unique_ptr<MShape>(shape);
}

} // namespace

TEST(MReadyFigures, RecordsCreateAndCopyTheirOwnClass)
{
    for (const Kind& kind : kKinds) {
        CRuntimeClass* record = CRuntimeClass::fromName(CString(kind.name));
        ASSERT_NE(record, nullptr) << kind.name;
        EXPECT_EQ(record->baseClassName(), CString(kind.base)) << kind.name;
        EXPECT_EQ(record->schema(), 1) << kind.name;
        std::unique_ptr<MShape> created = asShape(std::unique_ptr<CObject>(record->createObject()));
        ASSERT_NE(created, nullptr) << kind.name;
        EXPECT_EQ(created->getRuntimeClass(), record) << kind.name;
        std::unique_ptr<MShape> figure = kind.make();
        EXPECT_EQ(figure->getRuntimeClass(), record) << kind.name;
        std::unique_ptr<MGeometryElement> copy(figure->clone());
        ASSERT_NE(copy, nullptr) << kind.name;
        EXPECT_EQ(copy->getRuntimeClass(), record) << kind.name;
        EXPECT_TRUE(copy->isEqual(*figure)) << kind.name;
    }
}

TEST(MReadyFigures, StoreLoadStoreKeepsClassPartsAndBytes)
{
    for (const Kind& kind : kKinds) {
        std::unique_ptr<MShape> figure = kind.make();
        const QByteArray first = storedObject(figure.get());
        std::unique_ptr<MShape> back = asShape(loadedObject(first));
        ASSERT_NE(back, nullptr) << kind.name;
        EXPECT_EQ(back->getRuntimeClass(), figure->getRuntimeClass()) << kind.name;
        EXPECT_EQ(back->count(), figure->count()) << kind.name;
        EXPECT_EQ(back->name(), figure->name()) << kind.name;
        EXPECT_TRUE(back->isEqual(*figure)) << kind.name;
        EXPECT_EQ(storedObject(back.get()), first) << kind.name;
    }
    // The parts are found again after loading.
    std::unique_ptr<MShape> axis = asShape(loadedObject(storedObject(segmentFigure().get())));
    auto* segment = dynamic_cast<MLineSegment*>(axis.get());
    ASSERT_NE(segment, nullptr);
    ASSERT_NE(segment->segment(), nullptr);
    EXPECT_NE(segment->findByName("Axis Point 2 Arrow"), nullptr);
}

TEST(MReadyFigures, DamagedAndNewerRecordsAreRefused)
{
    for (const Kind& kind : kKinds) {
        const QByteArray bytes = storedObject(kind.make().get());
        for (int length = 0; length < bytes.size(); length += 3)
            EXPECT_TRUE(loadIsRefused(bytes.left(length))) << kind.name << " cut at " << length;
        // The figure's own schema is the last field.
        QByteArray newer = bytes;
        newer.replace(newer.size() - 4, 4, QByteArray("\x02\x00\x00\x00", 4));
        EXPECT_THROW(loadedObject(newer), MLoadingFutureVersionException) << kind.name;
        QByteArray zero = bytes;
        zero.replace(zero.size() - 4, 4, QByteArray(4, '\0'));
        EXPECT_THROW(loadedObject(zero), MArchiveException) << kind.name;
    }
}

TEST(MReadyFigures, DrawInsideTheirBounds)
{
    for (const Kind& kind : kKinds) {
        std::unique_ptr<MShape> figure = kind.make();
        const QString picture = QStringLiteral("ready-%1.png").arg(QString::fromLatin1(kind.name));
        const DrawnInk ink = drawAndCompareWithBounds(*figure, picture);
        ASSERT_TRUE(ink.hasBounds) << kind.name;
        EXPECT_GT(ink.inked, 300) << kind.name;
        EXPECT_EQ(ink.outside, 0) << kind.name;
        EXPECT_FALSE(figure->labelsOverlap(0, 0)) << kind.name;
    }
}

TEST(MReadyFigures, TransformsMoveEveryPartTogether)
{
    for (const Kind& kind : kKinds) {
        std::unique_ptr<MShape> figure = kind.make();
        const Box before = boxOf(*figure);
        figure->translate(1234.0, -567.0);
        const Box moved = boxOf(*figure);
        EXPECT_NEAR(moved.left, before.left + 1234, 1) << kind.name;
        EXPECT_NEAR(moved.top, before.top - 567, 1) << kind.name;
        figure->translate(-1234.0, 567.0);

        // A full turn and two reflections give the figure back.
        std::unique_ptr<MShape> original = kind.make();
        figure->rotate(MPoint(100, -300), 360);
        figure->flipHorizontally();
        figure->flipHorizontally();
        EXPECT_TRUE(figure->isEqual(*original)) << kind.name;

        // Scaled to a width the figure keeps its proportions; only pens and
        // label text, which do not scale, may differ a little.
        const CSize size = figure->extent();
        figure->scaleToWidth(size.cx * 2.5);
        const CSize scaled = figure->extent();
        EXPECT_NEAR(double(scaled.cy) / scaled.cx, double(size.cy) / size.cx, 0.06) << kind.name;
    }
}

TEST(MReadyFigures, ReflectionKeepsLabelsClearOfTheirLines)
{
    std::unique_ptr<MShape> figure = segmentFigure();
    auto* axis = static_cast<MLineSegment*>(figure.get());
    axis->reflect(MSimpleLineSegment(MPoint(0, -1000), MPoint(1, -1000)));
    const auto* label = dynamic_cast<const MLabel*>(axis->findByName("Axis Label"));
    ASSERT_NE(label, nullptr);
    const MPoint start = axis->startPoint();
    const MPoint end = axis->endPoint();
    const double length = std::hypot(end.x - start.x, end.y - start.y);
    const MPoint along((end.x - start.x) / length, (end.y - start.y) / length);
    // Mirrored, the label lies on the other side of the direction of travel.
    const double clearance = readyfigures::clearanceBeyond(boxOf(*label), end, MPoint(-along.y, along.x));
    EXPECT_GT(clearance, 0);
}
