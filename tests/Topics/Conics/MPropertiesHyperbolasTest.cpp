// Hyperbolas, graphing and properties: the option table, presets and the
// dialog's rules (also on stored records), the orientation, the two-choice
// direction question, the texts, the asymptotes drawn once, the planes made
// only for a question that takes them and the working space.

#include <QDir>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/Conics/MPropertiesHyperbolas.h"
#include "Topics/StoredRecordSupport.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MPropertiesHyperbolasGenerator, oracle::checkHyperbolaProperties);

namespace {

using G = MPropertiesHyperbolasGenerator;
// multipleChoice, givenForm, orientation, origin, provide, rectangle, sketch,
// vertices, foci, asymptotes, direction, conjugate, transverse, latus rectum,
// eccentricity, mark
using Options = std::vector<qint32>;

const Options kHard = {1, 2, 2, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 0};

class PropertiesHyperbolas : public ClassicTopicFixture<G>
{
protected:
    PropertiesHyperbolas() : ClassicTopicFixture<G>("MPropertiesHyperbolasGenerator") {}
};

TEST_F(PropertiesHyperbolas, DefaultsPresetsAndTitle)
{
    EXPECT_EQ(set->options, (Options{0, 0, 2, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(set->directions, CString("DIRECTIONS NOT SET"));
    EXPECT_EQ(set->description, CString("Properties of Hyperbolas"));
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Properties of Hyperbolas"));
    dialog->setValue(G::optMultipleChoice, 1);
    dialog->setValue(G::optMarkOnGraph, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (Options{1, 0, 2, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (Options{1, 1, 2, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, kHard);
}

TEST_F(PropertiesHyperbolas, DialogRules)
{
    EXPECT_EQ(afterChange({0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})[G::optSketchGraph], 1);
    const Options noSketch = afterChange({0, 0, 2, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1});
    EXPECT_EQ(noSketch[G::optProvideGraph], 0);
    EXPECT_EQ(noSketch[G::optDrawCentralRectangle], 0);
    EXPECT_EQ(noSketch[G::optMarkOnGraph], 0);
    for (const char* name : {"IDC_PROVIDEGAPH", "IDC_MARKUP", "IDC_MARKONGRAPH"})
        EXPECT_FALSE(enabled(name)) << name;
    // The direction and the lengths cannot be marked.
    const Options unmarkable = afterChange({0, 0, 2, 0, 1, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1});
    EXPECT_EQ(unmarkable[G::optMarkOnGraph], 0);
    EXPECT_FALSE(enabled("IDC_MARKONGRAPH"));
    EXPECT_TRUE(enabled("IDC_MARKUP"));
    EXPECT_EQ(afterChange({0, 0, 2, 0, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1})[G::optMarkOnGraph], 1);
    EXPECT_TRUE(enabled("IDC_MARKONGRAPH"));
}

TEST(PropertiesHyperbolasRecords, StoredRecordsGetTheDialogsRulesAndRanges)
{
    struct Case
    {
        const char* what;
        Options stored;
        Options expected;
    };
    const std::vector<Case> cases = {
        {"as stored", kHard, kHard},
        // Without the repair every wrong choice equals the empty answer.
        {"nothing asked",
         {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a plane, rectangle and marks without a sketch",
         {0, 0, 2, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1},
         {0, 0, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"an orientation outside the table",
         {0, 0, 3, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 2, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"a negative form",
         {0, -1, 2, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 2, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectStoredRecordLoads("MPropertiesHyperbolasGenerator", 1, c.stored, c.expected);
    }
    for (qint32 schema : {2, 9})
        EXPECT_TRUE(refusesAsFutureVersion("MPropertiesHyperbolasGenerator", schema)) << schema;
}

TEST_F(PropertiesHyperbolas, TheDirectionAloneHasTwoChoicesAndFollowsTheOrientation)
{
    struct Case
    {
        qint32 orientation;
        const char* only;
    };
    for (const Case& c : std::vector<Case>{{0, "up/down"}, {1, "left/right"}, {2, nullptr}}) {
        use({1, 0, c.orientation, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0});
        int upDown = 0;
        for (int seed = 1; seed <= 30; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            EXPECT_EQ(q->numChoices, 2);
            EXPECT_EQ(q->numChoicesShown, 2);
            const std::string answer = text(q->choiceList(q->correctChoice()));
            const std::string other = text(q->choiceList(1 - q->correctChoice()));
            EXPECT_TRUE(answer == "up/down" || answer == "left/right") << answer;
            EXPECT_NE(answer, other);
            if (c.only) {
                EXPECT_EQ(answer, c.only);
            }
            upDown += answer == "up/down" ? 1 : 0;
        }
        if (!c.only) {
            EXPECT_GT(upDown, 5);
            EXPECT_LT(upDown, 25);
        }
    }
}

TEST_F(PropertiesHyperbolas, PlanesAreMadeOnlyForAQuestionThatTakesThemAndTheWorkingSpaceFollows)
{
    struct Case
    {
        Options options;
        bool planes;
        int space;
    };
    const std::vector<Case> cases = {
        // The working copy can hold what the dialog would not give.
        {{0, 0, 2, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, false, 1400},
        {{0, 0, 2, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, true, 480},
        {{0, 0, 2, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, false, 2400},
        {kHard, false, 3500},
    };
    for (const Case& c : cases) {
        use(c.options);
        auto q = make(4);
        ASSERT_TRUE(q);
        EXPECT_EQ(bool(q->workShape), c.planes);
        EXPECT_EQ(bool(q->answerShape), c.planes);
        EXPECT_FALSE(set->workGraph);
        EXPECT_FALSE(set->answerGraph);
        EXPECT_EQ(q->workSpaceHeight, c.space);
    }
    set->classicDialog()->values = {1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(make(2));
}

TEST_F(PropertiesHyperbolas, TextsFollowThePropertiesAsked)
{
    struct Case
    {
        Options options;
        const char* prompt;
        const char* title;
    };
    const std::vector<Case> cases = {
        {{0, 1, 2, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "Graph: ",
         "Graphing Hyperbolas Given General Conic Form"},
        {kHard,
         "Find the asymptotes, length of the transverse axis, length of the conjugate axis, length of the "
         "latus "
         "rectum, and eccentricity: ",
         "Finding Properties of Hyperbolas"},
        {{0, 0, 2, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0},
         "Find the vertices and foci: ",
         "Hyperbolas: Find the vertices and foci"},
        {{0, 2, 2, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0},
         "Graph then find the foci: ",
         "Hyperbolas: Graphing + Finding the foci"},
    };
    for (const Case& c : cases) {
        use(c.options);
        auto q = make(5);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->prompt, CString(c.prompt));
        EXPECT_EQ(set->description, CString(c.title));
    }
}

TEST_F(PropertiesHyperbolas, MarkedAsymptotesAreNotDrawnTwice)
{
    auto elementsOfAnswer = [this](qint32 mark) {
        use({0, 0, 2, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, mark});
        auto q = make(9);
        const MMathList& answer = q->choiceList(q->correctChoice());
        return answer.itemAt(0)->payload<MShape>()->count();
    };
    EXPECT_EQ(elementsOfAnswer(1), elementsOfAnswer(0));
}

TEST_F(PropertiesHyperbolas, PageOfTheOverlay)
{
    use({0, 2, 2, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1});
    for (int seed = 1; seed <= 2; ++seed)
        set->questionList.addTail(make(seed).release());
    expectRedOnlyWithTheAnswers(*set, 2, "hyperbola-overlay.png");
}

} // namespace
