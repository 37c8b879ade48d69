// Systems by graphing: the point and intercepts of each range, the planes and
// their sizes, the red answer overlay with its label under the plane, the
// special cases each form allows and the presets that follow the type.

#include <cstdlib>

#include <QDir>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/Systems/MEqSystemGraphing.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MEqSystemGraphingGenerator, oracle::checkLinearSystem);

namespace {

using G = MEqSystemGraphingGenerator;

class Graphing : public TopicFixture<G>
{
protected:
    Graphing() : TopicFixture("MEqSystemGraphingGenerator") {}
    MClassicOptions& dialog() { return *set->classicDialog(); }
};

const MGeometryGraph* planeOf(const MShape* figure)
{
    return figure && figure->count() == 1 ? dynamic_cast<const MGeometryGraph*>(figure->elementAt(0))
                                          : nullptr;
}

const MLabel* labelOf(const MGeometryGraph& plane)
{
    for (int i = 0; i < plane.count(); ++i) {
        if (const auto* label = dynamic_cast<const MLabel*>(plane.elementAt(i)))
            return label;
    }
    return nullptr;
}

TEST_F(Graphing, DefaultsAndTexts)
{
    EXPECT_EQ(storedTrailingInts(*set, 7), (std::vector<qint32>{1, 0, 0, 0, 1, 0, 1}));
    EXPECT_EQ(set->directions, CString("SET DIRECTIONS BASED ON p_bXOnly"));
    EXPECT_EQ(set->m_nSpaceTrailing, 480);
    auto q = make(1);
    ASSERT_TRUE(q);
    EXPECT_FALSE(q->workShape) << "no figures without Provide a graph";
    EXPECT_FALSE(q->answerShape);
    EXPECT_EQ(set->description, CString("Solving Systems of Equations, Graphing/Slope-Intercept Form"));
    EXPECT_EQ(set->directions, CString("Solve each system by graphing."));
}

TEST_F(Graphing, PresetsSetXOnlyInMultipleChoiceOnly)
{
    dialog().setMediumOptions();
    EXPECT_EQ(dialog().values, (std::vector<qint32>{0, 1, 0, 1, 0, 1}));
    dialog().setValue(G::optMultipleChoice, 1);
    dialog().setHardOptions();
    EXPECT_EQ(dialog().values, (std::vector<qint32>{1, 1, 0, 1, 1, 2}));
    dialog().setEasyOptions();
    EXPECT_EQ(dialog().values, (std::vector<qint32>{1, 0, 0, 0, 0, 1}));
}

// Within ±5 the point and both y-intercepts are non-zero integers from -4 to
// 4 (the signature holds A, B, C of each line: -A/B... as y = mx + b, C/B is
// the intercept of a line that is not vertical).
TEST_F(Graphing, SmallRangeKeepsPointAndInterceptsInside)
{
    dialog().setValue(G::optIncludeSpecial, 0);
    dialog().setValue(G::optXOnly, 0);
    for (int seed = 0; seed < 200; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const MMathObject& key = *q->choiceList(q->correctChoice()).itemAt(0);
        ASSERT_EQ(key.kind(), MMathObject::kindOrderedPair);
        const qint32* s = q->signatureParams;
        for (int line : {0, 3}) {
            if (s[line + 1] == 0)
                continue;
            const double intercept = double(s[line + 2]) / s[line + 1];
            EXPECT_LE(std::abs(intercept), 4.0) << seed;
        }
    }
}

TEST_F(Graphing, PlaneSizeFollowsTheRange)
{
    dialog().setValue(G::optProvideGraph, 1);
    const struct
    {
        int range;
        int half;
        double size;
    } rows[] = {{0, 5, 2880}, {1, 10, 3600}, {2, 20, 5256}};
    for (const auto& row : rows) {
        dialog().setValue(G::optAnswerRange, row.range);
        auto q = make(row.range);
        ASSERT_TRUE(q);
        const MGeometryGraph* work = planeOf(q->workShape);
        ASSERT_NE(work, nullptr);
        EXPECT_EQ(work->xMin(), -row.half);
        EXPECT_EQ(work->yMax(), row.half);
        EXPECT_EQ(work->width(), row.size);
        EXPECT_TRUE(q->alwaysShowWorkShape);
    }
    dialog().setValue(G::optAnswerRange, 7);
    EXPECT_EQ(set->answerRange(), 5) << "a range the dialog cannot give counts as ±5";
}

// The answer overlay holds only red drawing: two lines, the point of a single
// solution and the answer's label, whose left edge and top stand at the
// plane's lower-left corner, a tenth of an inch below it.
TEST_F(Graphing, AnswerOverlayIsRedWithTheLabelUnderThePlane)
{
    dialog().setValue(G::optProvideGraph, 1);
    dialog().setValue(G::optMultipleChoice, 1);
    int specials = 0;
    for (int seed = 0; seed < 60; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const MGeometryGraph* work = planeOf(q->workShape);
        const MGeometryGraph* answer = planeOf(q->answerShape);
        ASSERT_TRUE(work && answer);
        int left = 0, right = 0, bottom = 0, top = 0;
        ASSERT_TRUE(work->getBounds(0, 0, &left, &right, &bottom, &top, false));
        const MLabel* label = labelOf(*answer);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->alignment(), MLabel::alignLeft | MLabel::alignTop);
        EXPECT_EQ(label->anchor().x, left);
        EXPECT_EQ(label->anchor().y, bottom - 144);
        int l = 0, r = 0, b = 0, t = 0;
        ASSERT_TRUE(label->getBounds(0, 0, &l, &r, &b, &t, false));
        EXPECT_NEAR(l, left, 2);
        EXPECT_NEAR(t, bottom - 144, 2);
        bool hasPoint = false;
        for (const MGeometryElement* leaf : answer->leaves()) {
            EXPECT_EQ(leaf->style().color(), 0x0000FF);
            hasPoint = hasPoint || dynamic_cast<const MPointElement*>(leaf) != nullptr;
        }
        const bool special = q->choiceList(q->correctChoice()).itemAt(0)->kind() == MMathObject::kindText;
        specials += special;
        EXPECT_EQ(hasPoint, !special) << seed;
    }
    EXPECT_GT(specials, 0);
}

// Fixed forms would show the same equation twice, so they only get parallel
// lines; any form gets both special cases. The graph does not change the
// signature.
TEST_F(Graphing, SpecialCasesByForm)
{
    for (int form : {G::standardForm, G::anyForm}) {
        dialog().setValue(G::optEquationForm, form);
        int same = 0;
        int parallel = 0;
        for (int seed = 0; seed < 400; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const CString key = q->choiceList(q->correctChoice()).plainText();
            same += key == CString("Infinite number of solutions");
            parallel += key == CString("No solution");
        }
        EXPECT_GT(parallel, 10) << form;
        if (form == G::anyForm) {
            EXPECT_GT(same, 10);
        } else {
            EXPECT_EQ(same, 0);
        }
    }
    auto plain = make(9);
    dialog().setValue(G::optProvideGraph, 1);
    auto drawn = make(9);
    ASSERT_TRUE(plain && drawn);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(plain->signatureParams[i], drawn->signatureParams[i]);
}

// A page of free-response and multiple-choice questions with planes and the
// answers shown, left in the temporary folder for a look.
TEST_F(Graphing, DrawsAPageWithPlanes)
{
    dialog().setValue(G::optProvideGraph, 1);
    dialog().setValue(G::optEquationForm, G::anyForm);
    for (int seed = 0; seed < 3; ++seed) {
        dialog().setValue(G::optMultipleChoice, seed % 2);
        dialog().setValue(G::optXOnly, seed == 2);
        auto q = make(40 + seed);
        ASSERT_TRUE(q);
        set->questionList.addTail(q.release());
    }
    EXPECT_TRUE(saveQuestionPage(*set, QStringLiteral("topic-MEqSystemGraphing-planes.png")));
}

} // namespace
