#include "Common/Graphs/MGeometryGraph.h"

#include <cmath>

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MLineSegment.h"
#include "Common/Geometry/MPolyLine.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Geometry/MSimplePolygon.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Expression/MMathList.h"
#include "TestPictures.h"

namespace {

struct StepCase
{
    double length;
    double range;
    int kind;
    int integerOnly;
    double step;
};

// Names of the direct children that begin with the prefix (after the plane's own name).
QStringList childNames(const MGeometryGraph& plane, const char* prefix)
{
    QStringList names;
    for (int i = 0; i < plane.count(); ++i) {
        const QString n = QString::fromUtf8(plane.elementAt(i)->name().constData());
        if (n.startsWith(QLatin1String(prefix)))
            names << n;
    }
    return names;
}

const MGeometryElement* childNamed(const MGeometryGraph& plane, const char* name)
{
    for (int i = 0; i < plane.count(); ++i)
        if (plane.elementAt(i)->name() == CString(name))
            return plane.elementAt(i);
    return nullptr;
}

qint32 grey(int c)
{
    return c + 256 * c + 65536 * c;
}

} // namespace

TEST(MGeometryGraphTickStep, PicksTheSmallestNiceStepAboveTheSpacing)
{
    const StepCase cases[] = {
        {2880, 12, 1, 0, 1.0},   {2880, 2, 1, 0, 0.25},      {2880, 2, 1, 1, 1.0},
        {2880, 200, 1, 0, 20.0}, {2880, 40, 1, 0, 5.0},      {2880, 4000, 1, 0, 250.0},
        {2880, 720, 2, 0, 45.0}, {2880, 14, 3, 0, M_PI / 2}, {2880, 1e6, 2, 0, 92160.0},
        {2880, 2, 7, 0, 1.0},
    };
    for (const StepCase& c : cases) {
        MExpression step;
        const double s = MGeometryGraph::chooseTickStep(c.length, c.range, step, c.kind, c.integerOnly);
        EXPECT_NEAR(s, c.step, 1e-12) << c.length << " over " << c.range << " kind " << c.kind;
        double value = 0.0;
        if (c.kind != 7) {
            ASSERT_TRUE(step.evaluate(&value, 0, 0.0));
            EXPECT_NEAR(value, c.step, 1e-12);
        }
    }
}

TEST(MGeometryGraphTickStep, RadianStepIsExactAndZeroLengthEnds)
{
    MExpression step;
    MGeometryGraph::chooseTickStep(2880, 14, step, 3, 0);
    EXPECT_TRUE(step == MExpression("pi/2")) << step.toPlainText().constData();
    MExpression quarter;
    MGeometryGraph::chooseTickStep(2880, 2, quarter, 1, 0);
    EXPECT_TRUE(quarter == MExpression("1/4"));
    // An axis of no length has no spacing at all; the searches must still end.
    for (int kind : {1, 2, 3}) {
        MExpression s;
        EXPECT_GT(MGeometryGraph::chooseTickStep(0.0, 10.0, s, kind, 0), 0.0);
    }
}

TEST(MGeometryGraphBuild, AxesGridAndLabelsOfAWholeUnitWindow)
{
    const MGeometryGraph plane(-6, 6, -3, 3, 1440.0, 2880.0, 1, 1, 0, 1, CString(), 1, 1, 0);
    ASSERT_GE(plane.count(), 2);
    auto* xAxis = dynamic_cast<const MLineSegment*>(plane.elementAt(0));
    auto* yAxis = dynamic_cast<const MLineSegment*>(plane.elementAt(1));
    ASSERT_NE(xAxis, nullptr);
    ASSERT_NE(yAxis, nullptr);
    EXPECT_STREQ(xAxis->name().constData(), "X-Axis Group");
    EXPECT_STREQ(xAxis->segment()->name().constData(), "X-Axis");
    EXPECT_DOUBLE_EQ(xAxis->startPoint().x, -(1440.0 + 170.0));
    EXPECT_DOUBLE_EQ(xAxis->endPoint().x, 1440.0 + 170.0);
    EXPECT_DOUBLE_EQ(yAxis->startPoint().y, -(720.0 + 170.0));
    EXPECT_EQ(xAxis->style().width(), 14);
    EXPECT_NE(xAxis->findByName(CString("X-Axis Label")), nullptr);
    EXPECT_NE(yAxis->findByName(CString("Y-Axis Label")), nullptr);

    const QStringList xLabels = childNames(plane, "x = ").filter(QLatin1String("Label"));
    EXPECT_EQ(xLabels.size(), 12) << xLabels.join(", ").toStdString();
    const QStringList vertical = childNames(plane, "x = ").filter(QRegularExpression("^x = -?\\d+$"));
    EXPECT_EQ(vertical.size(), 12) << vertical.join(", ").toStdString();
    EXPECT_FALSE(vertical.contains("x = 0"));
    const auto* line = dynamic_cast<const MSimpleLineSegment*>(childNamed(plane, "x = 2"));
    ASSERT_NE(line, nullptr);
    EXPECT_DOUBLE_EQ(line->startPoint().x, 480.0);
    EXPECT_DOUBLE_EQ(line->startPoint().y, -720.0);
    EXPECT_DOUBLE_EQ(line->endPoint().y, 720.0) << "grid lines stop at the window";
    EXPECT_EQ(line->style().color(), grey(100));
    EXPECT_EQ(line->style().width(), 8);
    EXPECT_DOUBLE_EQ(plane.xMajorStep(), 1.0);
    EXPECT_DOUBLE_EQ(plane.xMinorStep(), -1.0);
}

TEST(MGeometryGraphBuild, FractionalStepsAreLightAndLabelledInDecimals)
{
    const MGeometryGraph plane(-1, 1, -1, 1, 2880.0, 2880.0, 0, 1, 0, 1, CString("G"), 1, 1, 0);
    EXPECT_DOUBLE_EQ(plane.xMajorStep(), 1.0);
    EXPECT_DOUBLE_EQ(plane.xMinorStep(), 0.25);
    const auto* unit = childNamed(plane, "G x = 1");
    const auto* quarter = childNamed(plane, "G x = 0.25");
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(quarter, nullptr);
    EXPECT_EQ(unit->style().color(), grey(100));
    EXPECT_EQ(quarter->style().color(), grey(210));
    const auto* label = dynamic_cast<const MLabel*>(childNamed(plane, "G x = 0.5 Label"));
    ASSERT_NE(label, nullptr) << childNames(plane, "G x").join(", ").toStdString();
    EXPECT_EQ(label->alignment(), MLabel::alignCentreX | MLabel::alignTop);
    EXPECT_DOUBLE_EQ(label->anchor().x, 720.0);
    EXPECT_DOUBLE_EQ(label->anchor().y, -7.0);
    EXPECT_EQ(label->style().color(), grey(60));
    EXPECT_NE(childNamed(plane, "G y = -0.75 Label"), nullptr);

    const MGeometryGraph whole(-1, 1, -1, 1, 2880.0, 2880.0, 0, 1, 0, 1, CString("G"), 1, 1, 1);
    EXPECT_DOUBLE_EQ(whole.xMinorStep(), -1.0);
    EXPECT_EQ(childNamed(whole, "G x = 0.25"), nullptr);
}

TEST(MGeometryGraphBuild, RadianLabelsAreExactMultiplesOfPi)
{
    const MGeometryGraph plane(-7, 7, -2, 2, 1440.0, 2880.0, 0, 1, 0, 1, CString(), 3, 1, 0);
    const QStringList labels = childNames(plane, "x = ").filter(QLatin1String("Label"));
    ASSERT_FALSE(labels.isEmpty());
    for (const QString& l : labels)
        EXPECT_FALSE(l.contains('.')) << l.toStdString();
    EXPECT_EQ(plane.xLabelKind(), 3);
}

TEST(MGeometryGraphBuild, OriginOnTheEdgeAndEqualScale)
{
    const MGeometryGraph right(0, 8, -4, 4, 1440.0, 2880.0, 0, 0, 0, 0, CString(), 1, 1, 0);
    auto* xAxis = dynamic_cast<const MLineSegment*>(right.elementAt(0));
    ASSERT_NE(xAxis, nullptr);
    EXPECT_DOUBLE_EQ(xAxis->startPoint().x, 0.0);
    EXPECT_DOUBLE_EQ(xAxis->endPoint().x, 2880.0 + 170.0);
    EXPECT_EQ(xAxis->findByName(CString(" Point 1 Arrow")), nullptr);
    EXPECT_EQ(xAxis->count(), 2) << "the segment and one arrowhead";
    EXPECT_EQ(right.count(), 2);

    const MGeometryGraph tall(-8, 8, 0, 8, 5760.0, 2880.0, 0, 0, 1, 0, CString(), 1, 1, 0);
    EXPECT_DOUBLE_EQ(tall.height(), 1440.0);
    EXPECT_DOUBLE_EQ(tall.width(), 2880.0);
}

TEST(MGeometryGraphBuild, AxesGoBeforeExistingElementsAndTheRestAfter)
{
    MGeometryGraph plane(-6, 6, -3, 3, 1440.0, 2880.0, CString());
    plane.addElement(new MSimpleLineSegment(0.0, 0.0, 100.0, 100.0, CString("curve")));
    plane.buildPlane(0, 1, 0, 0, 1, 1, 0);
    EXPECT_STREQ(plane.elementAt(0)->name().constData(), "X-Axis Group");
    EXPECT_STREQ(plane.elementAt(1)->name().constData(), "Y-Axis Group");
    EXPECT_STREQ(plane.elementAt(2)->name().constData(), "curve");
    EXPECT_STREQ(plane.elementAt(3)->name().constData(), "x = -6");
}

TEST(MGeometryGraphBuild, RendersAPlane)
{
    MGeometryGraph plane(-6, 6, -4, 4, 1920.0, 2880.0, 1, 1, 0, 1, CString(), 1, 1, 0);
    MGeometryGraph radians(-7, 7, -2, 2, 1440.0, 2880.0, 1, 1, 0, 1, CString(), 3, 1, 0);
    QImage image(560, 720, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        setUpPainterForZoom(&painter, 0, 1.5);
        plane.drawAt(&painter, 100, -60);
        radians.drawAt(&painter, 100, -2600);
    }
    image.save(testPicturePath("gr1-plane.png"));
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 80)
                ++dark;
    EXPECT_GT(dark, 500) << "axes and labels are drawn";
}
