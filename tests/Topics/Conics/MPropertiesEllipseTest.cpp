// Ellipses, graphing and properties: the option table, presets and the
// dialog's rules (also on stored records), the texts, the bare lengths and
// eccentricities with their wrong values, the planes made only for a
// question that takes them, the working space, wrong ellipses that fit the
// plane, and the signature that ignores the form shown.

#include <QDir>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/AnswerOracleConicEquations.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/Conics/MPropertiesEllipse.h"
#include "Topics/StoredRecordSupport.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MPropertiesEllipseGenerator, oracle::checkEllipseProperties);

namespace {

using G = MPropertiesEllipseGenerator;
// multipleChoice, givenForm, origin, provide, sketch, mark, vertices, foci,
// co-vertices, center, major, minor, latus rectum, eccentricity
using Options = std::vector<qint32>;

const Options kHard = {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};

class PropertiesEllipse : public ClassicTopicFixture<G>
{
protected:
    PropertiesEllipse() : ClassicTopicFixture<G>("MPropertiesEllipseGenerator") {}

    // The one line of a choice without a graph.
    static const MMathList& soleLine(const MMathList& choice)
    {
        return *choice.itemAt(0)->payload<MVerticalList>()->lineAt(0);
    }
};

TEST_F(PropertiesEllipse, DefaultsPresetsAndPlaceholders)
{
    EXPECT_EQ(set->options, (Options{0, 0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(set->directions, CString("DIRECTIONS NOT SET"));
    EXPECT_EQ(set->description, CString("DESCRIPTION NOT SET"));
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Properties of Ellipses"));
    dialog->setValue(G::optMultipleChoice, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (Options{1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (Options{1, 1, 0, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, kHard);
}

TEST_F(PropertiesEllipse, DialogRules)
{
    EXPECT_EQ(afterChange({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})[G::optSketchGraph], 1);
    const Options noSketch = afterChange({0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(noSketch[G::optProvideGraph], 0);
    EXPECT_EQ(noSketch[G::optMarkOnGraph], 0);
    EXPECT_FALSE(enabled("IDC_PROVIDEGAPH"));
    EXPECT_FALSE(enabled("IDC_MARKONGRAPH"));
    // Lengths and the eccentricity cannot be marked, even on a graph.
    const Options lengths = afterChange({0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 0, 1});
    EXPECT_EQ(lengths[G::optMarkOnGraph], 0);
    EXPECT_FALSE(enabled("IDC_MARKONGRAPH"));
    EXPECT_TRUE(enabled("IDC_PROVIDEGAPH"));
    const Options marked = afterChange({0, 0, 0, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0});
    EXPECT_EQ(marked[G::optMarkOnGraph], 1);
    EXPECT_TRUE(enabled("IDC_MARKONGRAPH"));
}

TEST(PropertiesEllipseRecords, StoredRecordsGetTheDialogsRulesAndRanges)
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
         {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a plane and marks without a sketch",
         {0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"marks with nothing markable",
         {0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0},
         {0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {"a form outside the table",
         {0, 3, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0}},
        {"a negative form",
         {0, -1, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectStoredRecordLoads("MPropertiesEllipseGenerator", 1, c.stored, c.expected);
    }
    for (qint32 schema : {2, 9})
        EXPECT_TRUE(refusesAsFutureVersion("MPropertiesEllipseGenerator", schema)) << schema;
}

TEST_F(PropertiesEllipse, PlanesAreMadeOnlyForAQuestionThatTakesThemAndTheWorkingSpaceFollows)
{
    struct Case
    {
        Options options;
        bool planes;
        int space;
    };
    const std::vector<Case> cases = {
        // The working copy can hold what the dialog would not give.
        {{0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0}, false, 1400},
        {{0, 0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0}, true, 480},
        {{0, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0}, false, 2400},
        {{0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0}, false, 2800},
        {kHard, false, 2800},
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
}

TEST_F(PropertiesEllipse, NothingAskedInTheWorkingCopyGivesUpInsteadOfHanging)
{
    set->classicDialog()->values = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(make(2));
    // A form index outside the table is read as the standard form.
    set->classicDialog()->values = {0, 7, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
    auto q = make(2);
    ASSERT_TRUE(q);
    EXPECT_EQ(set->description, CString("Ellipses: Find the center"));
}

TEST_F(PropertiesEllipse, TextsFollowThePropertiesAsked)
{
    struct Case
    {
        Options options;
        const char* prompt;
        const char* directions;
        const char* title;
    };
    const std::vector<Case> cases = {
        {{0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "Graph: ",
         "Graph each equation.",
         "Graphing Ellipses Given Standard Form"},
        {kHard,
         "Find the length of the major axis, length of the minor axis, length of the latus rectum, and "
         "eccentricity: ",
         "Identify the length of the major axis, length of the minor axis, length of the latus rectum, and "
         "eccentricity of each.",
         "Finding Properties of Ellipses"},
        {{0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0},
         "Find the center and foci: ",
         "Identify the center and foci of each.",
         "Ellipses: Find the center and foci"},
        {{0, 1, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0},
         "Graph then find the foci: ",
         "Identify the foci of each.  Then sketch the graph.",
         "Ellipses: Graphing + Finding the foci"},
        {{0, 2, 0, 1, 1, 0, 1, 1, 0, 1, 0, 0, 0, 0},
         "Graph then find the center, vertices, and foci: ",
         "Identify the center, vertices, and foci of each.  Then sketch the graph.",
         "Ellipses: Graphing + Finding Properties"},
    };
    for (const Case& c : cases) {
        use(c.options);
        auto q = make(5);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->prompt, CString(c.prompt));
        EXPECT_EQ(set->directions, CString(c.directions));
        EXPECT_EQ(set->description, CString(c.title));
    }
}

TEST_F(PropertiesEllipse, LoneValuesHaveBareAnswersAndWrongValuesOfTheSameShape)
{
    struct Case
    {
        Options options;
        const char* unitEnding;
    };
    const std::vector<Case> cases = {
        {{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, "units"},
        {{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}, "unit"},
        {{1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, nullptr},
    };
    for (const Case& c : cases) {
        use(c.options);
        for (int seed = 1; seed <= 15; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            EXPECT_EQ(q->workSpaceHeight, 700);
            for (int i = 0; i < 5; ++i) {
                const MMathList& line = soleLine(q->choiceList(i));
                const std::string shown = text(line);
                EXPECT_EQ(shown.find(':'), std::string::npos) << shown;
                if (c.unitEnding) {
                    ASSERT_EQ(line.count(), 2) << shown;
                    EXPECT_NE(shown.find(c.unitEnding), std::string::npos) << shown;
                } else {
                    ASSERT_EQ(line.count(), 1) << shown;
                    // A candidate that comes out whole is shown bare.
                    const int kind = line.itemAt(0)->kind();
                    EXPECT_TRUE(kind == MMathObject::kindEquation || kind == MMathObject::kindApproximation ||
                                (i != q->correctChoice() && kind == MMathObject::kindExpression))
                        << shown;
                }
            }
        }
    }
}

TEST_F(PropertiesEllipse, EveryGraphChoiceDrawsItsEllipse)
{
    // An ellipse that leaves the plane is not drawn; every wrong ellipse is
    // redrawn until it fits.
    use({1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0});
    for (int seed = 1; seed <= 12; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        for (int i = 0; i < 5; ++i) {
            const MMathList& choice = q->choiceList(i);
            ASSERT_EQ(choice.itemAt(0)->kind(), MMathObject::kindShape);
            std::vector<MPoint> points;
            oracle::drawnPoints(*choice.itemAt(0)->payload<MShape>(), points);
            EXPECT_FALSE(points.empty()) << "seed " << seed << " choice " << i;
        }
    }
}

TEST_F(PropertiesEllipse, TheFormShownIsNotPartOfTheSignature)
{
    use({0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0});
    auto standard = make(8);
    use({0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0});
    auto general = make(8);
    ASSERT_TRUE(standard && general);
    EXPECT_NE(text(standard->body), text(general->body));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(standard->signatureParams[i], general->signatureParams[i]);
    EXPECT_EQ(standard->questionKindCode, G::kindCode);
}

TEST_F(PropertiesEllipse, PageOfTheOverlay)
{
    use({0, 2, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1});
    for (int seed = 1; seed <= 2; ++seed)
        set->questionList.addTail(make(seed).release());
    expectRedOnlyWithTheAnswers(*set, 2, "ellipse-overlay.png");
}

} // namespace
