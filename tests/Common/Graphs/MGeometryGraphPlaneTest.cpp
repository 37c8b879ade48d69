#include "Common/Graphs/MGeometryGraph.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Geometry/DrawnFigureProbe.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MLineSegment.h"
#include "Common/Geometry/MPolyLine.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Geometry/MSimplePolygon.h"
#include "Common/ObjectModel/CObList.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Expression/MMathList.h"
#include "TestPictures.h"
#include "NotationSetting.h"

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

// A plane drawn with the corner at (x, y) drawing units.
struct PlacedPlane
{
    const MGeometryGraph* plane;
    int x;
    int y;
};

// The planes drawn at 1.5 times 96 dpi on a white picture, which is left
// under the name for a look.
QImage drawPlanes(int width, int height, std::initializer_list<PlacedPlane> planes, const char* name)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        setUpPainterForZoom(&painter, 0, 1.5);
        for (const PlacedPlane& placed : planes)
            placed.plane->drawAt(&painter, placed.x, placed.y);
    }
    image.save(testPicturePath(name));
    return image;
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
            ASSERT_TRUE(evaluate(step, &value, 0, 0.0));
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
    const QImage image = drawPlanes(560, 720, {{&plane, 100, -60}, {&radians, 100, -2600}}, "gr1-plane.png");
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 80)
                ++dark;
    EXPECT_GT(dark, 500) << "axes and labels are drawn";
}

namespace {

// The stored bytes of a plane built on a thread of its own, which has built
// no plane before it.
QByteArray bytesBuiltAnew(const std::function<std::unique_ptr<MGeometryGraph>()>& build)
{
    QByteArray bytes;
    std::thread([&]() { bytes = storedObject(build().get()); }).join();
    return bytes;
}

// True when the two planes hold their first children as one object.
bool shareAxes(const MGeometryGraph& a, const MGeometryGraph& b)
{
    return a.count() > 0 && a.count() == b.count() && a.childAt(0) == b.childAt(0);
}

using LineThickness = NotationSetting;

} // namespace

// A plane built as one built just before shares its axes, grid and labels and
// stores the bytes of a plane built alone; a plane that differs in anything it
// is built from (its window, size, name, axis names, options, the line
// thickness, the thread's symbols) is built anew and stores its own bytes.
TEST(MGeometryGraphPlane, APlaneBuiltAgainSharesTheFirstsPartsAndStoresItsOwnBytes)
{
    using Build = std::function<std::unique_ptr<MGeometryGraph>()>;
    const auto square = [](int r, double size, const char* name, int kind) -> Build {
        return [=]() {
            return std::make_unique<MGeometryGraph>(-r, r, -r, r, size, size, 1, 1, 1, 1, CString(name), kind,
                                                    MGeometryGraph::labelNumbers, 0);
        };
    };
    const Build named = []() {
        auto plane = std::make_unique<MGeometryGraph>(-5, 5, -3, 7, 1500.0, 1800.0, CString("G"));
        plane->setXAxisName(CString("t"));
        plane->buildPlane(1, 1, 0, 1, MGeometryGraph::labelNumbers, MGeometryGraph::labelNumbers, 1);
        return plane;
    };
    const Build unnamed = []() {
        auto plane = std::make_unique<MGeometryGraph>(-5, 5, -3, 7, 1500.0, 1800.0, CString("G"));
        plane->buildPlane(1, 1, 0, 1, MGeometryGraph::labelNumbers, MGeometryGraph::labelNumbers, 1);
        return plane;
    };
    const std::pair<const char*, Build> builds[] = {
        {"square 6", square(6, 1872, "", MGeometryGraph::labelNumbers)},
        {"square 6 larger", square(6, 2880, "", MGeometryGraph::labelNumbers)},
        {"square 6 named", square(6, 1872, "Work Graph", MGeometryGraph::labelNumbers)},
        {"square 4 radians", square(4, 1872, "", MGeometryGraph::labelRadians)},
        {"axis named t", named},
        {"axis named x", unnamed},
    };
    std::vector<std::unique_ptr<MGeometryGraph>> first;
    for (const auto& [name, build] : builds)
        first.push_back(build());
    for (size_t i = 0; i < std::size(builds); ++i) {
        const QByteArray alone = bytesBuiltAnew(builds[i].second);
        const std::unique_ptr<MGeometryGraph> again = builds[i].second();
        EXPECT_EQ(storedObject(first[i].get()), alone) << builds[i].first;
        EXPECT_EQ(storedObject(again.get()), alone) << builds[i].first;
        EXPECT_TRUE(shareAxes(*first[i], *again)) << builds[i].first;
        for (size_t j = 0; j < std::size(builds); ++j) {
            if (j != i) {
                EXPECT_NE(storedObject(again.get()), storedObject(first[j].get())) << builds[i].first;
            }
        }
    }

    // The line thickness and the thread's symbols are read while building.
    const Build plain = square(6, 1872, "", MGeometryGraph::labelNumbers);
    const std::unique_ptr<MGeometryGraph> before = plain();
    {
        LineThickness thicker(2.0);
        const std::unique_ptr<MGeometryGraph> thick = plain();
        EXPECT_FALSE(shareAxes(*before, *thick));
        EXPECT_EQ(storedObject(thick.get()), bytesBuiltAnew([&]() {
                      LineThickness scope(2.0);
                      return plain();
                  }));
        EXPECT_NE(storedObject(thick.get()), storedObject(before.get()));
    }
    const Build radians = square(4, 1872, "", MGeometryGraph::labelRadians);
    const std::unique_ptr<MGeometryGraph> classic = radians();
    {
        MUnicodeSymbolsScope unicode;
        const std::unique_ptr<MGeometryGraph> symbols = radians();
        EXPECT_FALSE(shareAxes(*classic, *symbols));
        EXPECT_EQ(storedObject(symbols.get()), bytesBuiltAnew([&]() {
                      MUnicodeSymbolsScope scope;
                      return radians();
                  }));
    }
}

// A change to a plane built again reaches neither the plane it shares with nor
// the next one built.
TEST(MGeometryGraphPlane, ChangingAPlaneBuiltAgainLeavesTheOthersAlone)
{
    const auto build = []() {
        return std::make_unique<MGeometryGraph>(-6, 6, -6, 6, 1872.0, 1872.0, 1, 1, 1, 1, CString(), 1, 1, 0);
    };
    const std::unique_ptr<MGeometryGraph> first = build();
    const QByteArray bytes = storedObject(first.get());
    const std::unique_ptr<MGeometryGraph> second = build();
    second->elementAt(3)->translate(40, 0);
    second->findByName(CString("X-Axis"))->applyColor(255, 255);
    EXPECT_NE(storedObject(second.get()), bytes);
    EXPECT_EQ(storedObject(first.get()), bytes);
    EXPECT_EQ(storedObject(build().get()), bytes);
}

// Planes read while a read sharing lives hold the children whose stored bytes
// are equal once when it shares them, and store the bytes they were read
// from; a change to one reaches no other. Without one, each plane read owns
// its children.
TEST(MGeometryGraphPlane, PlanesReadAlikeShareTheirEqualChildren)
{
    const auto plane = []() {
        return new MGeometryGraph(-6, 6, -6, 6, 1872.0, 1872.0, 1, 1, 1, 1, CString(), 1, 1, 0);
    };
    MShape sheet;
    sheet.addElement(plane());
    auto* drawn = plane();
    MExpression line("2x - 1");
    ASSERT_TRUE(drawn->graphFunction(&line, 255, 255, 1, 0, 0, 0, 0.01, nullptr));
    sheet.addElement(drawn);
    sheet.addElement(new MGeometryGraph(-4, 4, -4, 4, 2880.0, 2880.0, 1, 1, 1, 1, CString(), 1, 1, 0));
    const QByteArray bytes = storedObject(&sheet);

    std::unique_ptr<CObject> loaded;
    {
        MShapeReadSharing sharing;
        loaded = loadedObject(bytes);
        // Read alone, each plane owns its children until the content is read.
        auto* read = static_cast<MShape*>(loaded.get());
        EXPECT_NE(static_cast<const MShape*>(read->childAt(0))->childAt(0),
                  static_cast<const MShape*>(read->childAt(1))->childAt(0));
        // A plane read and gone before the sharing is passed over.
        loadedObject(bytes).reset();
        sharing.shareAlike();
    }
    auto* group = dynamic_cast<MShape*>(loaded.get());
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->count(), 3);
    const auto* first = dynamic_cast<const MGeometryGraph*>(group->childAt(0));
    const auto* second = dynamic_cast<const MGeometryGraph*>(group->childAt(1));
    const auto* other = dynamic_cast<const MGeometryGraph*>(group->childAt(2));
    ASSERT_TRUE(first && second && other);
    EXPECT_EQ(storedObject(group), bytes);
    EXPECT_EQ(second->count(), first->count() + 1);
    for (int i = 0; i < first->count(); ++i)
        EXPECT_EQ(first->childAt(i), second->childAt(i)) << i;
    EXPECT_NE(first->childAt(0), other->childAt(0));

    const QByteArray firstBytes = storedObject(first);
    static_cast<MGeometryGraph*>(group->elementAt(1))->elementAt(0)->translate(30, 0);
    EXPECT_EQ(storedObject(group->childAt(0)), firstBytes);
    EXPECT_NE(storedObject(group->childAt(1)), storedObject(drawn));

    std::unique_ptr<CObject> apart = loadedObject(bytes);
    auto* apartGroup = dynamic_cast<MShape*>(apart.get());
    ASSERT_NE(apartGroup, nullptr);
    EXPECT_NE(static_cast<const MShape*>(apartGroup->childAt(0))->childAt(0),
              static_cast<const MShape*>(apartGroup->childAt(1))->childAt(0));
    EXPECT_EQ(storedObject(apartGroup), bytes);
}

// A stream that refers back to an object read before may point into a plane's
// child: such a child must outlive the sharing, so the planes of that read keep
// their children, and the stream stores back as it was.
TEST(MGeometryGraphPlane, PlanesReadWithAReferenceKeepTheirChildren)
{
    const auto plane = []() {
        return new MGeometryGraph(-6, 6, -6, 6, 1872.0, 1872.0, 1, 1, 1, 1, CString(), 1, 1, 0);
    };
    MShape sheet;
    sheet.addElement(plane());
    sheet.addElement(plane());
    CObList list;
    list.addTail(&sheet);
    list.addTail(static_cast<const MShape*>(sheet.childAt(1))->elementAt(0));
    const QByteArray bytes = storedObject(&list);
    list.removeAll();

    std::unique_ptr<CObject> loaded;
    {
        MShapeReadSharing sharing;
        loaded = loadedObject(bytes);
        sharing.shareAlike();
    }
    auto* read = dynamic_cast<CObList*>(loaded.get());
    ASSERT_TRUE(read && read->getCount() == 2);
    ListPosition position = read->getHeadPosition();
    const auto* group = dynamic_cast<const MShape*>(read->getNext(position));
    const CObject* reference = read->getNext(position);
    ASSERT_TRUE(group && group->count() == 2);
    const auto* second = static_cast<const MShape*>(group->childAt(1));
    EXPECT_EQ(reference, second->childAt(0));
    EXPECT_NE(static_cast<const MShape*>(group->childAt(0))->childAt(0), second->childAt(0));
    EXPECT_EQ(storedObject(read), bytes);
    read->deleteOwnedElements();
}

namespace {

struct Box
{
    int left = 0, right = 0, bottom = 0, top = 0;
    bool meets(const Box& o) const
    {
        return left <= o.right && o.left <= right && bottom <= o.top && o.bottom <= top;
    }
};

Box boxOf(const MGeometryElement& element)
{
    Box b;
    EXPECT_TRUE(element.getBounds(0, 0, &b.left, &b.right, &b.bottom, &b.top, false));
    return b;
}

const MLabel* onlyLabelOf(const MLineSegment& axis)
{
    const MLabel* found = nullptr;
    int labels = 0;
    for (int i = 0; i < axis.count(); ++i) {
        if (const auto* label = dynamic_cast<const MLabel*>(axis.elementAt(i))) {
            found = label;
            ++labels;
        }
    }
    EXPECT_EQ(labels, 1);
    return found;
}

} // namespace

// A plane built full size and scaled down keeps the full size's grid, one line
// at every integer, where a plane built at the small size takes a step of 2;
// its axis names stand clear of the scaled axes, as they do at full size.
TEST(MGeometryGraphPlane, AScaledPlaneKeepsItsGridAndItsAxisNamesClearOfTheAxes)
{
    MGeometryGraph full(-5, 5, -5, 5, 2304.0, 2304.0, CString());
    full.setXAxisName(CString("Real"));
    full.setYAxisName(CString("Imaginary"));
    full.buildPlane(1, 1, 1, 0, 1, 1, 0);
    const MGeometryGraph builtSmall(-5, 5, -5, 5, 1497.6, 1497.6, 1, 1, 1, 0, CString(), 1, 1, 0);
    EXPECT_EQ(childNames(builtSmall, "x = ").size(), 4) << "built small, the grid steps by 2";
    MGeometryGraph scaled(full);
    scaled.scalePlane(0.65);
    EXPECT_DOUBLE_EQ(scaled.width(), 2304.0 * 0.65);
    EXPECT_DOUBLE_EQ(scaled.height(), 2304.0 * 0.65);
    EXPECT_DOUBLE_EQ(scaled.unitsPerX(), 149.76);
    EXPECT_EQ(childNames(scaled, "x = ").size(), 10);
    EXPECT_EQ(childNames(scaled, "y = ").size(), 10);
    for (int k = -5; k <= 5; ++k) {
        if (k == 0)
            continue;
        const QByteArray name = QByteArray("x = ") + QByteArray::number(k);
        const auto* line = dynamic_cast<const MSimpleLineSegment*>(childNamed(scaled, name.constData()));
        ASSERT_NE(line, nullptr) << name.constData();
        EXPECT_NEAR(line->startPoint().x, k * 149.76, 1e-9);
        EXPECT_NEAR(line->startPoint().y, -748.8, 1e-9);
        EXPECT_NEAR(line->endPoint().y, 748.8, 1e-9);
        EXPECT_EQ(line->style().width(), 8) << "pens keep their width";
    }
    MPoint p(3, -2);
    scaled.pointToDrawingUnits(p);
    EXPECT_NEAR(p.x, 3 * 149.76, 1e-9);
    EXPECT_NEAR(p.y, -2 * 149.76, 1e-9);

    for (const MGeometryGraph* plane : {&full, &scaled}) {
        for (int axis = 0; axis < 2; ++axis) {
            SCOPED_TRACE(testing::Message() << "width " << plane->width() << " axis " << axis);
            const auto* line = dynamic_cast<const MLineSegment*>(plane->elementAt(axis));
            ASSERT_NE(line, nullptr);
            const MLabel* name = onlyLabelOf(*line);
            ASSERT_NE(name, nullptr);
            EXPECT_FALSE(boxOf(*name).meets(boxOf(*line->segment())));
        }
    }

    MGeometryGraph unchanged(full);
    for (double factor : {0.0, -1.0, std::nan("")}) {
        unchanged.scalePlane(factor);
        EXPECT_EQ(storedObject(&unchanged), storedObject(&full)) << factor;
    }
    drawPlanes(520, 300, {{&full, 200, -100}, {&scaled, 3000, -100}}, "gr1-scaled-plane.png");
}
