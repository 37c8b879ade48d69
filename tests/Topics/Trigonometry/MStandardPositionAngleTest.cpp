// The figure of an angle in standard position: its parts, colours, arc radii,
// spirals, labels and the measure hint arc.

#include <cmath>

#include <QStringList>

#include <gtest/gtest.h>

#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MLineSegment.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MSpiral.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/Trigonometry/MStandardPositionAngle.h"

namespace {

bool hasChild(const MShape& figure, const char* name)
{
    for (int i = 0; i < figure.count(); ++i)
        if (figure.elementAt(i)->name() == CString(name))
            return true;
    return false;
}

// The largest distance of the arc (pen included)'s extent from the origin along an axis.
int arcReach(const MShape& figure)
{
    auto* arc = dynamic_cast<MShape*>(figure.findByName("Angle Arc"));
    if (!arc)
        return -1;
    MShape copy(CString("copy"));
    copy.addCopyOf(*arc);
    copy.deleteByName("Angle Arc End Arrow");
    int left = 0, right = 0, bottom = 0, top = 0;
    copy.getBounds(0, 0, &left, &right, &bottom, &top, false);
    return std::max(std::max(std::abs(left), std::abs(right)), std::max(std::abs(bottom), std::abs(top)));
}

struct AngleCase
{
    double end;
    int pieces;    // quarter-turn pieces of the arc at least
    double radius; // of a circular arc; 0 for a spiral
};

TEST(StandardPositionAngle, PartsNamesAndColoursForATableOfAngles)
{
    const AngleCase cases[] = {{45, 1, 600}, {60, 1, 500},  {120, 2, 300}, {30, 1, 600},
                               {10, 1, 600}, {-30, 1, 600}, {100, 2, 300}, {300, 4, 300},
                               {400, 5, 0},  {-390, 5, 0},  {1000, 12, 0}};
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(c.end);
        auto figure = makeStandardPositionAngle(0, c.end, 1, 1, 1, 1);
        ASSERT_EQ(figure->count(), 5);
        EXPECT_EQ(figure->name(), CString(""));
        EXPECT_NE(dynamic_cast<MGeometryGraph*>(figure->elementAt(0)), nullptr);
        EXPECT_EQ(figure->elementAt(0)->name(), CString("Graph"));
        const char* order[] = {"Initial Side Group", "Terminal Side Group", "Angle Arc", "Angle Label"};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(figure->elementAt(i + 1)->name(), CString(order[i]));
        }
        for (const char* side : {"Initial Side", "Terminal Side"}) {
            auto* group = figure->findByName(CString(side) + " Group");
            auto* segment = figure->findByName(side);
            ASSERT_TRUE(group && segment);
            EXPECT_EQ(group->style().color(), 0xFF0000);
            EXPECT_EQ(segment->style().color(), 0xFF0000);
            EXPECT_EQ(segment->style().width(), 15);
            EXPECT_NE(figure->findByName(CString(side) + " Point 2 Arrow"), nullptr);
        }
        auto* arc = dynamic_cast<MSpiral*>(figure->findByName("Angle Arc"));
        ASSERT_NE(arc, nullptr);
        EXPECT_EQ(arc->style().color(), 0x0000FF);
        EXPECT_NE(arc->findByName("Angle Arc End Arrow"), nullptr);
        EXPECT_GE(arc->segmentCount(), c.pieces);
        // The pen adds a few units; a spiral ends at radius 500.
        EXPECT_NEAR(arcReach(*figure), c.radius > 0 ? c.radius : 500, c.radius > 0 ? 8 : 40);
        auto* label = dynamic_cast<MLabel*>(figure->findByName("Angle Label"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text().color(), 0x0505F0);
        EXPECT_EQ(label->text().fontSize(), 160);
    }
}

TEST(StandardPositionAngle, HintArcMeasuresTheComplementOrTheReferenceAngle)
{
    struct Case
    {
        double angle;
        QStringList allowed;
    };
    const QString deg = QString::fromUtf8("\xC2\xB0");
    const Case cases[] = {
        {30, {"60" + deg, "150" + deg}}, {200, {"70" + deg, "160" + deg}}, {100, {"80" + deg}}};
    for (const Case& c : cases) {
        for (unsigned int seed = 1; seed <= 20; ++seed) {
            seedRandom(seed);
            auto figure = makeStandardPositionAngle(0, c.angle, 1, 1, 0, 1);
            addMeasureHintArcTo(*figure, c.angle, false);
            auto* label = dynamic_cast<MLabel*>(figure->elementAt(figure->count() - 1));
            ASSERT_NE(label, nullptr);
            QString text;
            for (int i = 0; i < label->text().count(); ++i)
                text += label->text().itemAt(i)->description().toQString();
            EXPECT_TRUE(c.allowed.contains(text)) << c.angle << " " << text.toStdString();
        }
    }
}

TEST(StandardPositionAngle, ArcRadiusIsGuardedAtAnEndOfZero)
{
    EXPECT_EQ(standardArcRadius(0), 300);
    EXPECT_EQ(standardArcRadius(-0.0), 300);
    EXPECT_EQ(standardArcRadius(45), 600);
    EXPECT_EQ(standardArcRadius(100), 300);
    EXPECT_EQ(standardArcRadius(60), 500);
    EXPECT_EQ(standardArcRadius(-50), 600);
    auto figure = makeStandardPositionAngle(0, 0, 1, 1, 1, 1);
    EXPECT_NE(figure->findByName("Terminal Side Group"), nullptr);
}

TEST(StandardPositionAngle, ArcAndLabelFlagsChooseTheParts)
{
    auto labelOnly = makeStandardPositionAngle(0, 120, 1, 0, 1, 0);
    EXPECT_FALSE(hasChild(*labelOnly, "Angle Arc"));
    EXPECT_TRUE(hasChild(*labelOnly, "Angle Label"));
    auto sidesOnly = makeStandardPositionAngle(0, 120, 0, 0, 0, 1);
    EXPECT_EQ(sidesOnly->count(), 2);
    auto blank = makeStandardPositionAngle(0, 10, 1, 0, 0, 1);
    blank->deleteByName("Initial Side Group");
    blank->deleteByName("Terminal Side Group");
    ASSERT_EQ(blank->count(), 1);
    EXPECT_EQ(blank->elementAt(0)->name(), CString("Graph"));
}

TEST(StandardPositionAngle, HintArcIsGreenAndAbsentOnAnAxis)
{
    seedRandom(7);
    for (double a : {30.0, 100.0, 200.0, -45.0, 480.0}) {
        SCOPED_TRACE(a);
        auto figure = makeStandardPositionAngle(0, a, 1, 1, 0, 1);
        const int before = figure->count();
        addMeasureHintArcTo(*figure, a, false);
        auto* extra = figure->findByName("Extra Arc");
        ASSERT_NE(extra, nullptr);
        EXPECT_EQ(extra->style().color(), 0x00AA00);
        EXPECT_EQ(extra->style().alpha(), 255);
        auto* label = dynamic_cast<MLabel*>(figure->elementAt(figure->count() - 1));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text().color(), 0x00AA00);
        EXPECT_EQ(label->text().fontSize(), 150);
        EXPECT_EQ(figure->count(), before + 2);
    }
    for (double a : {90.0, 180.0, -270.0, 720.0}) {
        auto figure = makeStandardPositionAngle(0, a, 1, 1, 0, 1);
        const int before = figure->count();
        addMeasureHintArcTo(*figure, a, true);
        EXPECT_EQ(figure->count(), before);
    }
}

} // namespace
