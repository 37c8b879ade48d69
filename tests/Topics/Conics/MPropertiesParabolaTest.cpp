// Parabolas, graphing and properties: the option table, presets and the
// dialog's rules (also applied to stored records), the texts of prompts,
// directions and titles, the direction-only choices, function notation, the
// planes of a sketch and the signature that ignores the form shown.

#include <set>
#include <string>

#include <QDir>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/Conics/MPropertiesParabola.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/StoredRecordSupport.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MPropertiesParabolaGenerator, oracle::checkParabolaProperties);

namespace {

using G = MPropertiesParabolaGenerator;

// multipleChoice, givenForm, orientation, notation, origin, provide, sketch,
// vertex, focus, axis, directrix, min/max, direction, latus, side, hard, mark
using Options = std::vector<qint32>;

class PropertiesParabola : public ClassicTopicFixture<G>
{
protected:
    PropertiesParabola() : ClassicTopicFixture<G>("MPropertiesParabolaGenerator") {}
};

TEST_F(PropertiesParabola, DefaultsPresetsAndPlaceholders)
{
    EXPECT_EQ(set->options, (Options{0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(set->directions, CString("DIRECTIONS NOT SET"));
    EXPECT_EQ(set->description, CString("DESCRIPTION NOT SET"));
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Properties of Parabolas"));
    dialog->setValue(G::optMultipleChoice, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (Options{1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (Options{1, 0, 2, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (Options{1, 5, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 0}));
}

TEST_F(PropertiesParabola, DialogRules)
{
    // Nothing asked: the sketch comes back.
    EXPECT_EQ(afterChange({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})[G::optSketchGraph], 1);
    // No sketch: no plane for the student and no marks.
    Options noSketch = afterChange({0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    EXPECT_EQ(noSketch[G::optProvideGraph], 0);
    EXPECT_EQ(noSketch[G::optMarkOnGraph], 0);
    EXPECT_FALSE(enabled("IDC_PROVIDEGAPH"));
    EXPECT_FALSE(enabled("IDC_MARKONGRAPH"));
    // A sketch without a markable feature keeps the mark box off.
    Options minMaxOnly = afterChange({0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    EXPECT_EQ(minMaxOnly[G::optMarkOnGraph], 0);
    EXPECT_FALSE(enabled("IDC_MARKONGRAPH"));
    EXPECT_TRUE(enabled("IDC_PROVIDEGAPH"));
    afterChange({0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1});
    EXPECT_TRUE(enabled("IDC_MARKONGRAPH"));
    // The last three forms take no function notation.
    for (int form : {3, 4, 5}) {
        EXPECT_EQ(afterChange({0, form, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0})[G::optNotation], 0);
        EXPECT_FALSE(enabled("groupBox_Notation"));
        EXPECT_FALSE(enabled("IDC_NOTATIONFX"));
    }
    EXPECT_EQ(afterChange({0, 2, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0})[G::optNotation], 1);
    EXPECT_TRUE(enabled("groupBox_Notation"));
}

TEST(PropertiesParabolaRecords, StoredRecordsGetTheDialogsRulesAndRanges)
{
    struct Case
    {
        const char* what;
        Options stored;
        Options expected;
    };
    const std::vector<Case> cases = {
        {"as stored",
         {1, 4, 1, 0, 1, 1, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1},
         {1, 4, 1, 0, 1, 1, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1}},
        // Without the repair every wrong choice equals the empty answer.
        {"nothing asked",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"marks without a sketch",
         {0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1},
         {0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a form outside the table",
         {0, 9, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"notation with the general form",
         {0, 4, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0, 4, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectStoredRecordLoads("MPropertiesParabolaGenerator", 1, c.stored, c.expected);
    }
    for (qint32 schema : {2, 7})
        EXPECT_TRUE(refusesAsFutureVersion("MPropertiesParabolaGenerator", schema)) << schema;
}

TEST_F(PropertiesParabola, NothingAskedInTheWorkingCopyGivesUpInsteadOfHanging)
{
    set->classicDialog()->values = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(make(2));
}

TEST_F(PropertiesParabola, EasyPresetGraphsOnAPlaneOfItsOwn)
{
    set->classicDialog()->setEasyOptions();
    set->dialogToOptions();
    for (int seed = 1; seed <= 10; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->prompt, CString("Graph: "));
        ASSERT_TRUE(q->workShape && q->answerShape);
        // The overlay holds the red drawing only.
        const MShape& overlay = *q->answerShape;
        ASSERT_GT(overlay.count(), 0);
        const auto* plane = dynamic_cast<const MGeometryGraph*>(overlay.elementAt(0));
        ASSERT_TRUE(plane);
        EXPECT_EQ(plane->count(), 1);
        const MMathList& answer = q->choiceList(q->correctChoice());
        EXPECT_EQ(answer.itemAt(0)->kind(), MMathObject::kindShape);
        EXPECT_NE(text(q->body).find("xx"), std::string::npos) << text(q->body);
    }
    EXPECT_EQ(set->directions, CString("Graph each equation."));
    EXPECT_EQ(set->description, CString("Graphing Parabolas Given Standard Form"));
}

TEST_F(PropertiesParabola, PropertyListsPromptsAndTitles)
{
    struct Case
    {
        Options options;
        const char* prompt;
        const char* directions;
        const char* title;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "Find the vertex: ",
         "Identify the vertex of each.",
         "Parabolas: Find the vertex"},
        {{0, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
         "Find the vertex and focus: ",
         "Identify the vertex and focus of each.",
         "Parabolas: Find the vertex and focus"},
        {{0, 1, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},
         "Find the vertex, focus, and directrix: ",
         "Identify the vertex, focus, and directrix of each.",
         "Parabolas: Find the vertex, focus, and directrix"},
        {{0, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0},
         "Find the vertex, focus, and axis of symmetry: ",
         "Identify the vertex, focus, and axis of symmetry of each.",
         "Finding Properties of Parabolas"},
        {{0, 2, 2, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0},
         "Graph then find the intercepts on the axis parallel to the axis of symmetry: ",
         "Identify the intercepts on the axis parallel to the axis of symmetry of each.  Then sketch the "
         "graph.",
         "Parabolas: Graphing + Finding Properties"},
        {{0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "Graph then find the vertex: ",
         "Identify the vertex of each.  Then sketch the graph.",
         "Parabolas: Graphing + Finding the vertex"},
    };
    for (const Case& c : cases) {
        use(c.options);
        auto q = make(3);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->prompt, CString(c.prompt));
        EXPECT_EQ(set->directions, CString(c.directions));
        // The framework title-cases the description after each question.
        EXPECT_EQ(set->description.toQString().toLower().toStdString(),
                  QString(c.title).toLower().toStdString());
    }
}

TEST_F(PropertiesParabola, DirectionAloneOffersTheOtherDirections)
{
    use({1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0});
    for (int seed = 1; seed <= 10; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->numChoices, 4);
        std::set<std::string> shown;
        for (int i = 0; i < 4; ++i)
            shown.insert(text(q->choiceList(i)));
        EXPECT_EQ(shown.size(), 4u);
        const std::string answer = text(q->choiceList(q->correctChoice()));
        EXPECT_TRUE(answer.find("Up") != std::string::npos || answer.find("Down") != std::string::npos ||
                    answer.find("Left") != std::string::npos || answer.find("Right") != std::string::npos)
            << answer;
        EXPECT_EQ(answer.find("Opens"), std::string::npos);
        EXPECT_EQ(q->workSpaceHeight, 500);
    }
}

TEST_F(PropertiesParabola, LabelsAndUnits)
{
    use({1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 0});
    int units = 0;
    for (int seed = 1; seed <= 30; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        for (int i = 0; i < 5; ++i) {
            const std::string choice = text(q->choiceList(i));
            EXPECT_TRUE(choice.find(" value = ") != std::string::npos) << choice;
            EXPECT_NE(choice.find("Latus rectum: "), std::string::npos) << choice;
            units += choice.find(" unit") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(q->workSpaceHeight, 2000);
    }
    EXPECT_EQ(units, 150);
}

TEST_F(PropertiesParabola, FunctionNotationNamesTheFreeVariable)
{
    use({0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    for (int seed = 1; seed <= 5; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->body.itemAt(0)->kind(), MMathObject::kindFancyText);
        ASSERT_EQ(q->body.count(), 5);
        EXPECT_EQ(q->body.itemAt(2)->kind(), MMathObject::kindFancyText);
        EXPECT_EQ(q->body.itemAt(4)->kind(), MMathObject::kindExpression);
        EXPECT_NE(text(q->body).find("xx") == std::string::npos ? text(q->body).find("yy") : 0,
                  std::string::npos);
    }
}

TEST_F(PropertiesParabola, TheFormShownIsNotPartOfTheSignature)
{
    int differing = 0;
    for (int seed = 1; seed <= 10; ++seed) {
        use({0, 0, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        auto standard = make(seed);
        use({0, 1, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        auto vertex = make(seed);
        ASSERT_TRUE(standard && vertex);
        differing += text(standard->body) != text(vertex->body) ? 1 : 0;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(standard->signatureParams[i], vertex->signatureParams[i]);
        EXPECT_EQ(standard->questionKindCode, G::kindCode);
    }
    EXPECT_GT(differing, 5);
}

TEST_F(PropertiesParabola, PagesOfChoicePlanesAndOfTheOverlay)
{
    // Multiple choice: choice planes with the answer lines beside them.
    set->classicDialog()->setMediumOptions();
    set->dialogToOptions();
    set->options[G::optMarkOnGraph] = 1;
    set->optionsToDialog();
    set->setQuestionType(MGenerator::multipleChoiceType);
    for (int seed = 1; seed <= 2; ++seed)
        set->questionList.addTail(make(seed).release());
    EXPECT_TRUE(saveQuestionPage(*set, "parabola-choices.png"));
    // Free response: the red answer over the student's plane.
    auto overlay = createTopicAs<G>("MPropertiesParabolaGenerator");
    overlay->options = set->options;
    overlay->options[G::optMultipleChoice] = 0;
    overlay->optionsToDialog();
    for (int seed = 3; seed <= 4; ++seed)
        overlay->questionList.addTail(questionFromSeed(*overlay, seed).release());
    expectRedOnlyWithTheAnswers(*overlay, 2, "parabola-overlay.png");
}

} // namespace
