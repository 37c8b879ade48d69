// Circles, graphing and properties: the option table, presets and the
// dialog's rules (also on stored records), the texts, the bare radius with
// its typical mistakes, the planes made only for a question that takes them,
// the working space and the signature that ignores the form shown.

#include <QDir>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/Conics/MPropertiesCircle.h"
#include "Topics/StoredRecordSupport.h"
#include "Topics/TopicTestSupport.h"
#include "Common/Expression/MExpressionApply.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MPropertiesCircleGenerator, oracle::checkCircleProperties);

namespace {

using G = MPropertiesCircleGenerator;
// multipleChoice, givenForm, origin, provide, sketch, center, radius, mark
using Options = std::vector<qint32>;

class PropertiesCircle : public ClassicTopicFixture<G>
{
protected:
    PropertiesCircle() : ClassicTopicFixture<G>("MPropertiesCircleGenerator") {}
};

TEST_F(PropertiesCircle, DefaultsPresetsAndPlaceholders)
{
    EXPECT_EQ(set->options, (Options{0, 0, 0, 1, 1, 1, 1, 1}));
    EXPECT_EQ(set->directions, CString("DIRECTIONS NOT SET"));
    EXPECT_EQ(set->description, CString("DESCRIPTION NOT SET"));
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Properties of Circles"));
    dialog->setValue(G::optMultipleChoice, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (Options{1, 0, 1, 1, 1, 0, 0, 1}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (Options{1, 0, 0, 1, 1, 1, 1, 1}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (Options{1, 2, 0, 1, 1, 1, 1, 1}));
}

TEST_F(PropertiesCircle, DialogRules)
{
    EXPECT_EQ(afterChange({0, 0, 0, 0, 0, 0, 0, 0})[G::optSketchGraph], 1);
    const Options noSketch = afterChange({0, 0, 0, 1, 0, 1, 0, 1});
    EXPECT_EQ(noSketch[G::optProvideGraph], 0);
    EXPECT_EQ(noSketch[G::optMarkCenter], 0);
    EXPECT_FALSE(enabled("IDC_PROVIDEGAPH"));
    EXPECT_FALSE(enabled("IDC_MARKCENTER"));
    afterChange({0, 0, 0, 0, 1, 0, 1, 0});
    EXPECT_TRUE(enabled("IDC_PROVIDEGAPH"));
    EXPECT_TRUE(enabled("IDC_MARKCENTER"));
}

TEST(PropertiesCircleRecords, StoredRecordsGetTheDialogsRulesAndRanges)
{
    struct Case
    {
        const char* what;
        Options stored;
        Options expected;
    };
    const std::vector<Case> cases = {
        {"as stored", {1, 2, 1, 0, 1, 0, 1, 0}, {1, 2, 1, 0, 1, 0, 1, 0}},
        // Without the repair every wrong choice equals the empty answer.
        {"nothing asked", {0, 1, 0, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 1, 0, 0, 0}},
        {"a plane without a sketch", {0, 0, 0, 1, 0, 1, 0, 1}, {0, 0, 0, 0, 0, 1, 0, 0}},
        {"a form outside the table", {0, 3, 0, 1, 1, 1, 1, 1}, {0, 0, 0, 1, 1, 1, 1, 1}},
        {"a negative form", {0, -1, 0, 1, 1, 1, 1, 1}, {0, 0, 0, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectStoredRecordLoads("MPropertiesCircleGenerator", 1, c.stored, c.expected);
    }
    for (qint32 schema : {2, 9})
        EXPECT_TRUE(refusesAsFutureVersion("MPropertiesCircleGenerator", schema)) << schema;
}

TEST_F(PropertiesCircle, PlanesAreMadeOnlyForAQuestionThatTakesThem)
{
    // The working copy can hold what the dialog would not give.
    set->classicDialog()->values = {0, 0, 0, 1, 0, 1, 1, 0};
    auto q = make(4);
    ASSERT_TRUE(q);
    EXPECT_FALSE(q->workShape);
    EXPECT_FALSE(q->answerShape);
    EXPECT_FALSE(set->workGraph);
    EXPECT_FALSE(set->answerGraph);
    EXPECT_EQ(q->workSpaceHeight, 1400);
    use({0, 0, 0, 1, 1, 1, 1, 1});
    auto graphed = make(4);
    ASSERT_TRUE(graphed && graphed->workShape && graphed->answerShape);
    EXPECT_EQ(graphed->workSpaceHeight, 480);
    use({0, 0, 0, 0, 1, 1, 1, 1});
    auto sketched = make(4);
    ASSERT_TRUE(sketched);
    EXPECT_FALSE(sketched->workShape);
    EXPECT_EQ(sketched->workSpaceHeight, 2400);
}

TEST_F(PropertiesCircle, NothingAskedInTheWorkingCopyGivesUpInsteadOfHanging)
{
    set->classicDialog()->values = {1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(make(2));
}

TEST_F(PropertiesCircle, TextsFollowThePropertiesAsked)
{
    struct Case
    {
        Options options;
        const char* prompt;
        const char* directions;
        const char* title;
    };
    const std::vector<Case> cases = {
        {{0, 0, 1, 1, 1, 0, 0, 1}, "Graph: ", "Graph each equation.", "Graphing Circles Given Standard Form"},
        {{0, 2, 0, 0, 0, 1, 1, 0},
         "Find the center and radius: ",
         "Identify the center and radius of each.",
         "Circles: Find the center and radius"},
        {{0, 1, 0, 1, 1, 0, 1, 1},
         "Graph then find the radius: ",
         "Identify the radius of each.  Then sketch the graph.",
         "Circles: Graphing + Finding the radius"},
        {{0, 1, 0, 1, 1, 1, 1, 1},
         "Graph then find the center and radius: ",
         "Identify the center and radius of each.  Then sketch the graph.",
         "Circles: Graphing + Finding Properties"},
    };
    for (const Case& c : cases) {
        use(c.options);
        auto q = make(5);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->prompt, CString(c.prompt));
        EXPECT_EQ(set->directions, CString(c.directions));
        EXPECT_EQ(set->description.toQString().toLower().toStdString(),
                  QString(c.title).toLower().toStdString());
    }
}

TEST_F(PropertiesCircle, BareRadiusAndItsMistakes)
{
    use({1, 0, 0, 0, 0, 0, 1, 0});
    int squares = 0;
    for (int seed = 1; seed <= 40; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const std::string answer = text(q->choiceList(q->correctChoice()));
        EXPECT_EQ(answer.find("Radius"), std::string::npos) << answer;
        EXPECT_EQ(q->workSpaceHeight, 700);
        // The radius squared stands among the choices when it is small.
        MExpression r = set->currentCircle.radius() * set->currentCircle.radius();
        apply(r, MExpression::opSimplify);
        for (int i = 0; i < 5; ++i) {
            if (text(q->choiceList(i)).find(std::string(MMathList(MMathObject(r)).plainText().constData())) !=
                std::string::npos)
                ++squares;
        }
    }
    EXPECT_GT(squares, 20);
}

TEST_F(PropertiesCircle, TheFormShownIsNotPartOfTheSignature)
{
    use({0, 0, 0, 0, 0, 1, 1, 0});
    auto standard = make(8);
    use({0, 1, 0, 0, 0, 1, 1, 0});
    auto general = make(8);
    ASSERT_TRUE(standard && general);
    EXPECT_NE(text(standard->body), text(general->body));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(standard->signatureParams[i], general->signatureParams[i]);
    EXPECT_EQ(standard->questionKindCode, G::kindCode);
}

TEST_F(PropertiesCircle, PageOfTheOverlay)
{
    use({0, 2, 0, 1, 1, 1, 1, 1});
    for (int seed = 1; seed <= 2; ++seed)
        set->questionList.addTail(make(seed).release());
    expectRedOnlyWithTheAnswers(*set, 2, "circle-overlay.png");
}

} // namespace
