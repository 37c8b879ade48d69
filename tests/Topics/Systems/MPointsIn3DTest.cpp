// Points in three dimensions: the option record and presets, the dialog's
// rules, the location words, the point's draw and the axes of a plotting
// question.

#include <cmath>

#include <QDir>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Graphs/M3DGraph.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/Systems/MPointsIn3D.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleFigures3D.h"

PLETHIC_ANSWER_ORACLE(MPointsIn3DGenerator, oracle::checkPointIn3D);

namespace {

using G = MPointsIn3DGenerator;

class PointsIn3D : public ClassicTopicFixture<G>
{
protected:
    PointsIn3D() : ClassicTopicFixture("MPointsIn3DGenerator") {}
    MClassicOptions& dialog() { return *set->classicDialog(); }
};

const M3DGraph* axesIn(const MShape* figure)
{
    if (const auto* axes = dynamic_cast<const M3DGraph*>(figure))
        return axes;
    return figure && figure->count() == 1 ? dynamic_cast<const M3DGraph*>(figure->elementAt(0)) : nullptr;
}

TEST_F(PointsIn3D, DefaultsPresetsAndRules)
{
    EXPECT_EQ(storedTrailingInts(*set, 5), (std::vector<qint32>{1, 0, 2, 1, 1}));
    EXPECT_EQ(set->directions, CString("DIRECTIONS NOT SET"));
    dialog().setValue(G::optGuideStyle, 0);
    dialog().setEasyOptions();
    EXPECT_EQ(dialog().values, (Options{0, 0, 0, 1}));
    dialog().setMediumOptions();
    EXPECT_EQ(dialog().values, (Options{0, 2, 1, 1}));
    dialog().setHardOptions();
    EXPECT_EQ(dialog().values, (Options{0, 2, 2, 1}));
    EXPECT_EQ(afterChange({1, 1, 2, 1}), (Options{1, 1, 2, 0}));
    EXPECT_FALSE(enabled("IDC_PROVIDEGRAPH"));
    EXPECT_EQ(afterChange({0, 1, 0, 1}), (Options{0, 1, 0, 1}));
    EXPECT_FALSE(enabled("IDC_PROVIDEGRAPH"));
    EXPECT_FALSE(enabled("IDC_STYLE2"));
    afterChange({0, 1, 2, 1});
    EXPECT_TRUE(enabled("IDC_PROVIDEGRAPH"));
    EXPECT_TRUE(enabled("IDC_STYLE2"));
    set->setQuestionType(10);
    EXPECT_EQ(set->options[G::optMultipleChoice], 0);
}

TEST_F(PointsIn3D, LocationWords)
{
    EXPECT_EQ(G::locationText(2, -3, 1), CString("2 forward, 3 left, 1 up"));
    EXPECT_EQ(G::locationText(-3, 0, 2), CString("3 back, 2 up"));
    EXPECT_EQ(G::locationText(0, 4, -1), CString("4 right, 1 down"));
}

// No point on an axis, none drawn within a unit of the z-axis; plotting
// carries blank axes and the red point as the key.
TEST_F(PointsIn3D, PointsKeepOffTheAxesAndPlotOnAxes)
{
    use({0, 2, 2, 1});
    const M3DGraph scratch(2880, 4, 1);
    for (int seed = 0; seed < 60; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const int x = q->signatureParams[1];
        const int y = q->signatureParams[2];
        const int z = q->signatureParams[3];
        EXPECT_GE((x != 0) + (y != 0) + (z != 0), 2);
        EXPECT_GE(std::fabs(scratch.project(x, y, z).x), 360);
        const M3DGraph* work = axesIn(q->workShape);
        const M3DGraph* key = axesIn(q->answerShape);
        ASSERT_TRUE(work && key);
        EXPECT_EQ(work->size(), 2880);
        const MShape* group = key->octantGroup(M3DGraph::octantOf(x, y, z), 1);
        ASSERT_TRUE(group);
        EXPECT_FALSE(group->leaves().isEmpty());
        EXPECT_TRUE(work->octantGroup(M3DGraph::octantOf(x, y, z), 1)->leaves().isEmpty());
    }
    use({0, 2, 2, 0});
    auto plain = make(4);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->workShape);
    EXPECT_EQ(plain->workSpaceHeight, 1300);
    EXPECT_EQ(set->description, CString("Plotting Points in 3D"));
}

} // namespace

namespace {

// Naming questions in each guide style, drawn for a look.
TEST_F(PointsIn3D, EachGuideStyleDraws)
{
    for (int style = 0; style < 3; ++style) {
        use({0, style, 1, 1});
        for (int seed = 0; seed < 2; ++seed) {
            auto q = make(10 * style + seed);
            ASSERT_TRUE(q);
            const M3DGraph* axes = axesIn(q->body.itemAt(0)->payload<MShape>());
            ASSERT_TRUE(axes);
            const qint32* s = q->signatureParams;
            EXPECT_FALSE(axes->octantGroup(M3DGraph::octantOf(s[1], s[2], s[3]), 1)->leaves().isEmpty());
            set->addQuestionIfUnique(q.release());
        }
    }
    EXPECT_TRUE(saveQuestionPage(*set, QStringLiteral("topic-points-guide-styles.png")));
}

} // namespace
