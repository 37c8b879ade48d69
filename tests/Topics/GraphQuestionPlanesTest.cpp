// The planes of graph questions: the blank work plane, the answer overlay that
// keeps only the topic's drawing (recoloured, alpha and a kept colour left
// alone), the choice plane, the side label, and a page showing an overlay over
// its work plane.

#include "Topics/MGraphQuestionPlanes.h"

#include <QDir>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Expression/MMathList.h"
#include "Topics/FrameFixtureTopics.h"
#include "Topics/TopicTestSupport.h"

namespace {

using P = MGraphQuestionPlanes;

constexpr qint32 kCurveColour = 0x00AA0000;
constexpr qint32 kHoleCover = 0x00FFFEFE;
constexpr qint32 kShadeColour = 0x0000AA00;

// A curve, a hole cover, a faint point and a side label: what a topic draws.
void drawAnswer(MGeometryGraph& plane)
{
    MExpression f("x^2/2-3");
    ASSERT_NE(plane.graphFunction(&f, kCurveColour, 0x00FF0000, 1, 1, 0, 0, 0.01, nullptr), nullptr);
    plane.addElement(new MPointElement(MPoint(0, -3)))->style().setColor(kHoleCover, 255);
    plane.addElement(new MPointElement(MPoint(2, -1)))->style().setColor(kShadeColour, 50);
    P::appendSideLabel(plane, MMathList(MMathObject("y = x^2/2 - 3")), static_cast<int>(P::workSize));
}

// The drawing alone, as the topic made it, on a plane of its own whose
// axes, grid and labels are then dropped.
MShape drawingAlone()
{
    MGeometryGraph plane = *P::builtPlane(P::workKey());
    const int own = plane.count();
    drawAnswer(plane);
    MShape drawing;
    for (int i = own; i < plane.count(); ++i)
        drawing.addElement(plane.elementAt(i)->clone());
    return drawing;
}

TEST(GraphQuestionPlanes, WorkAndChoicePlanesAreBlankPlanesOfTheirSize)
{
    P planes;
    const std::unique_ptr<MGeometryGraph> work = planes.workPlane();
    const std::unique_ptr<MGeometryGraph> choice = planes.choicePlane();
    for (const MGeometryGraph* plane : {work.get(), choice.get()}) {
        EXPECT_EQ(plane->xMin(), -8);
        EXPECT_GT(plane->count(), 0);
    }
    EXPECT_EQ(work->height(), 2880);
    EXPECT_EQ(choice->height(), 1872);
    // A fitted window is built afresh, equal to what the cache hands out.
    const std::unique_ptr<MGeometryGraph> fitted = P::builtPlane(MPlaneKey::square(5, 2880));
    EXPECT_EQ(fitted->xMin(), -5);
    EXPECT_TRUE(fitted->isEqual(*planes.workPlane(MPlaneKey::square(5, 2880))));
}

TEST(GraphQuestionPlanes, OverlayHoldsOnlyTheDrawingRecolouredAsAsked)
{
    const MOverlayColours cases[] = {{true, kHoleCover}, {true, MShape::noColour}, {false, MShape::noColour}};
    P planes;
    const MShape drawing = drawingAlone();
    const QVector<const MGeometryElement*> drawn = drawing.leaves();
    for (const MOverlayColours& c : cases) {
        SCOPED_TRACE(testing::Message() << "recolour " << c.recolour << ", kept " << c.keptColour);
        const std::unique_ptr<MGeometryGraph> overlay = planes.answerOverlay(drawAnswer, P::workKey(), c);
        ASSERT_EQ(overlay->count(), drawing.count());
        EXPECT_EQ(overlay->height(), 2880);
        EXPECT_NE(dynamic_cast<MLabel*>(overlay->elementAt(overlay->count() - 1)), nullptr);
        const QVector<const MGeometryElement*> leaves = overlay->leaves();
        ASSERT_EQ(leaves.size(), drawn.size());
        int kept = 0;
        for (int i = 0; i < leaves.size(); ++i) {
            const MElementStyle& before = drawn[i]->style();
            const MElementStyle& after = leaves[i]->style();
            const bool keeps = !c.recolour || before.color() == c.keptColour;
            kept += keeps && c.recolour ? 1 : 0;
            EXPECT_EQ(after.color(), keeps ? before.color() : P::answerColour) << "leaf " << i;
            EXPECT_EQ(after.alpha(), before.alpha()) << "leaf " << i;
        }
        EXPECT_EQ(kept, c.keptColour == kHoleCover ? 1 : 0);
    }
}

TEST(GraphQuestionPlanes, SideLabelStandsRightOfThePlaneLevelWithItsTop)
{
    for (int size : {1872, 2880, 1873}) {
        MGeometryGraph plane = *P::builtPlane(MPlaneKey::square(8, size));
        const int before = plane.count();
        MLabel* label = P::appendSideLabel(plane, MMathList(MMathObject("x = 1")), size);
        ASSERT_EQ(plane.count(), before + 1);
        EXPECT_EQ(plane.elementAt(before), label);
        EXPECT_EQ(label->anchor().x, size / 2 + 204) << size;
        EXPECT_EQ(label->anchor().y, size / 2) << size;
        EXPECT_EQ(label->alignment(), 0);
        EXPECT_EQ(label->direction().x, 0.0);
        EXPECT_EQ(label->direction().y, 0.0);
        EXPECT_TRUE(label->name().isEmpty());
    }
}

TEST(GraphQuestionPlanes, UntakenPlanesAreFreedWithTheirDrawing)
{
    // Run under AddressSanitizer this leaks nothing: a plane no question takes
    // goes with its owner.
    P planes;
    for (int i = 0; i < 3; ++i) {
        std::unique_ptr<MGeometryGraph> overlay = planes.answerOverlay(drawAnswer);
        std::unique_ptr<MGeometryGraph> choice = planes.choicePlane();
        EXPECT_GT(overlay->count(), 0);
    }
    MExpQuestion question;
    question.setWorkShape(new MShape(planes.workPlane().release(), CString()));
    question.setAnswerShape(new MShape(planes.answerOverlay(drawAnswer).release(), CString()));
}

TEST(GraphQuestionPlanes, PageShowsTheRedAnswerOverTheWorkPlane)
{
    registerFrameFixtures();
    FixtureGenerator set;
    P planes;
    auto* question = new MExpQuestion();
    question->setQuestionType(MGenerator::freeResponseType);
    question->setQuestion(MMathList(MMathObject("Graph y = x^2/2 - 3")));
    question->setChoice(0, MMathObject("the parabola"), true);
    question->setWorkShape(new MShape(planes.workPlane().release(), CString()));
    question->setAnswerShape(
        new MShape(planes.answerOverlay(drawAnswer, P::workKey(), {true, kHoleCover}).release(), CString()));
    set.questionList.addTail(question);
    expectRedOnlyWithTheAnswers(set, 1, QStringLiteral("graph-question-overlay.png"));
}

} // namespace
