// Planes: the option record and presets, the dialog's rules, the plane of
// given intercepts with its traces in lowest terms, and the figures of a
// sketching question.

#include <QDir>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Graphs/M3DGraph.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/Systems/MPlane.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleFigures3D.h"

PLETHIC_ANSWER_ORACLE(MPlaneGenerator, oracle::checkPlane);

namespace {

using G = MPlaneGenerator;

class Plane : public ClassicTopicFixture<G>
{
protected:
    Plane() : ClassicTopicFixture("MPlaneGenerator") {}
    MClassicOptions& dialog() { return *set->classicDialog(); }
};

const M3DGraph* axesIn(const MShape* figure)
{
    if (const auto* axes = dynamic_cast<const M3DGraph*>(figure))
        return axes;
    return figure && figure->count() == 1 ? dynamic_cast<const M3DGraph*>(figure->elementAt(0)) : nullptr;
}

TEST_F(Plane, DefaultsPresetsAndRules)
{
    EXPECT_EQ(storedTrailingInts(*set, 4), (std::vector<qint32>{1, 0, 1, 1}));
    EXPECT_EQ(set->description, CString("Planes"));
    dialog().setValue(G::optProvideGraph, 0);
    dialog().setEasyOptions();
    EXPECT_EQ(dialog().values, (Options{0, 0, 0}));
    dialog().setMediumOptions();
    EXPECT_EQ(dialog().values, (Options{0, 1, 1}));
    dialog().setValue(G::optProvideGraph, 0);
    dialog().setHardOptions();
    EXPECT_EQ(dialog().values, (Options{0, 2, 1}));
    EXPECT_EQ(afterChange({0, 0, 1}), (Options{0, 0, 1}));
    EXPECT_FALSE(enabled("IDC_PROVIDEGRAPH"));
    EXPECT_EQ(afterChange({1, 2, 1}), (Options{1, 2, 0}));
    EXPECT_FALSE(enabled("IDC_PROVIDEGRAPH"));
    afterChange({0, 1, 1});
    EXPECT_TRUE(enabled("IDC_PROVIDEGRAPH"));
}

// Intercepts 2, 3, 4 give 6x + 4y + 3z = 12 and the traces 3x + 2y = 6,
// 2x + z = 4 and 4y + 3z = 12, also for the factor -2.
TEST_F(Plane, TracesInLowestTerms)
{
    for (int factor : {1, -2}) {
        set->setIntercepts(2, 3, 4, factor);
        std::unique_ptr<M3DGraph> figure = set->planeFigure(1872, true, 0);
        const auto* label = dynamic_cast<const MLabel*>(figure->findByName(CString("Traces")));
        ASSERT_TRUE(label);
        EXPECT_EQ(
            text(label->text()),
            "XY: [ (3 * x) + (2 * y) = 6 ]\nXZ: [ (2 * x) + (1 * z) = 4 ]\nYZ: [ (4 * y) + (3 * z) = 12 ]")
            << factor;
    }
}

TEST_F(Plane, SketchesCarryBlankAxesAndARedFigure)
{
    use({0, 2, 1});
    for (int seed = 0; seed < 30; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const qint32* s = q->signatureParams;
        EXPECT_TRUE(s[1] != 0 && s[2] != 0 && s[3] != 0);
        const M3DGraph* work = axesIn(q->workShape);
        const M3DGraph* key = axesIn(q->answerShape);
        ASSERT_TRUE(work && key);
        EXPECT_EQ(work->size(), 2880);
        const MShape* group = key->octantGroup(M3DGraph::octantOf(s[1], s[2], s[3]), 1);
        ASSERT_TRUE(group && !group->leaves().isEmpty());
        EXPECT_EQ(group->leaves().back()->style().color(), 255);
        const MGeometryElement* traces = key->findByName(CString("Traces"));
        ASSERT_TRUE(traces);
        EXPECT_EQ(traces->style().color(), 255);
        if (seed < 4)
            set->addQuestionIfUnique(q.release());
    }
    EXPECT_TRUE(saveQuestionPage(*set, QStringLiteral("topic-plane-traces.png")));
    use({0, 1, 0});
    auto plain = make(3);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->workShape);
    EXPECT_EQ(plain->workSpaceHeight, 1800);
}

} // namespace
