// Graphs of rational functions: the option table, presets and the preset
// class, the dialog rules (also applied to stored options), the composed
// prompt, directions and title, the working space, the red answer overlay
// with its uncoloured hole covers, the bounded wrong-answer loop, and wrong
// answers that only list the key's values in another order.

#include <string>
#include <vector>

#include <QCheckBox>
#include <QDir>
#include <QRadioButton>
#include <QSignalBlocker>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MGeometryElement.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/AnswerOracleSolve.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/RationalExpressions/MGraphRational.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MGraphRationalGenerator, oracle::checkRationalGraph);
PLETHIC_ANSWER_ORACLE(MRationalDomainRangeGenerator, oracle::checkRationalGraph);

namespace {

using G = MGraphRationalGenerator;
using Options = std::vector<qint32>;

class GraphRational : public ClassicTopicFixture<G>
{
protected:
    GraphRational() : ClassicTopicFixture<G>("MGraphRationalGenerator") {}
    QCheckBox* box(const char* name) { return set->classicDialog()->findChild<QCheckBox*>(name); }
    static std::string first(const MExpQuestion& q) { return text(q.choiceList(q.correctChoice())); }
};

// Options 0 to 11: question type, function type, reserved, graph,
// discontinuities, vertical, holes, horizontal, intercepts, domain, range,
// provide a graph.
TEST_F(GraphRational, DefaultsPresetsAndThePresetClass)
{
    EXPECT_EQ(set->options, (Options{0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(set->description, CString("DESCRIPTION NOT SET"));
    EXPECT_EQ(set->directions, CString("DIRECTIONS NOT SET"));
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Graphs of Rational Functions"));
    dialog->values = {1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0};
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (Options{1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (Options{1, 1, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (Options{1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0}));
    set->dialogToOptions();
    EXPECT_EQ(storedTrailingInts(*set, 13), (Options{1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0}));
    auto preset = createTopicAs<G>("MRationalDomainRangeGenerator");
    EXPECT_EQ(preset->options, (Options{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0}));
    preset->classicDialog()->updateData(false);
    EXPECT_TRUE(preset->classicDialog()->findChild<QRadioButton*>("IDC_SIMPLE")->isChecked());
}

TEST_F(GraphRational, DialogKeepsTheRangeForSimpleFunctionsAndAlwaysAsksSomething)
{
    // General functions: the range is cleared and disabled.
    EXPECT_EQ(afterChange({0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1})[G::askRange], 0);
    EXPECT_FALSE(enabled("IDC_RANGE"));
    EXPECT_FALSE(box("IDC_RANGE")->isChecked());
    // Simple functions: the range comes back and the reserved value is cleared.
    EXPECT_EQ(afterChange({0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1}),
              (Options{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1}));
    EXPECT_TRUE(enabled("IDC_RANGE"));
    // Nothing asked: the graph is ticked again, and a graph can be provided.
    EXPECT_EQ(afterChange({0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})[G::askGraph], 1);
    EXPECT_TRUE(box("IDC_GRAPH")->isChecked());
    EXPECT_TRUE(enabled("IDC_PROVIDEGRAPH"));
    afterChange({0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    EXPECT_FALSE(enabled("IDC_PROVIDEGRAPH"));
}

TEST(GraphRationalTexts, PromptDirectionsAndTitleFollowTheAsks)
{
    struct Case
    {
        Options options;
        const char* prompt;
        const char* directions;
        const char* title;
    };
    const Case cases[] = {
        {{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1},
         "Graph: ",
         "Graph each function.",
         "Graphing Simple Rational Functions"},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0},
         "Find the domain and range: ",
         "Identify the domain and range of each.",
         "Simple Rational Functions: Domain and range"},
        {{0, 1, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0},
         "Find the points of discontinuity, holes, vertical asymptotes, and horizontal asymptote: ",
         "Identify the points of discontinuity, holes, vertical asymptotes, and horizontal asymptote of "
         "each.",
         "Properties of General Rational Functions"},
        {{0, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1},
         "Find the holes.  Then graph: ",
         "Identify the holes of each.  Then sketch the graph.",
         "General Rational Functions: Graphing + Finding Holes"},
        {{0, 1, 0, 1, 0, 1, 1, 1, 0, 0, 0, 1},
         "Find the holes, vertical asymptotes, and horizontal asymptote.  Then graph: ",
         "Identify the holes, vertical asymptotes, and horizontal asymptote of each.  Then sketch the graph.",
         "Graphing & Properties of General Rational Functions"},
        {{0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0},
         "Find the x-intercepts: ",
         "Identify the x-intercepts of each.",
         "General Rational Functions: X-intercepts"},
    };
    for (const Case& c : cases) {
        const G::Texts texts = G::composeTexts(c.options);
        EXPECT_EQ(texts.prompt, CString(c.prompt));
        EXPECT_EQ(texts.directions, CString(c.directions));
        EXPECT_EQ(texts.title, CString(c.title));
    }
}

TEST_F(GraphRational, DomainAndRangePresetStatesTwoLinesOfSimpleFunctions)
{
    auto preset = createTopicAs<G>("MRationalDomainRangeGenerator");
    for (int seed = 1; seed <= 10; ++seed) {
        std::unique_ptr<MExpQuestion> q = questionFromSeed(*preset, static_cast<unsigned>(seed));
        ASSERT_TRUE(q);
        EXPECT_EQ(preset->propertyLineCount, 4);
        EXPECT_EQ(q->workSpaceHeight, 2800);
        EXPECT_EQ(q->workShape, nullptr);
        EXPECT_EQ(q->prompt, CString("Find the domain and range: "));
        const std::string key = first(*q);
        EXPECT_EQ(key.rfind("Domain: All reals except", 0), 0u) << key;
        EXPECT_NE(key.find("\nRange: All reals except"), std::string::npos) << key;
    }
    EXPECT_EQ(preset->description, CString("Simple Rational Functions: Domain and range"));
}

TEST_F(GraphRational, WorkingSpaceAndTheShapesOfAGraphQuestion)
{
    struct Case
    {
        Options options;
        int space;
        bool planes;
    };
    const Case cases[] = {
        {{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1}, 480, true},
        {{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, 2400, false},
        {{0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0}, 2800, false},
        {{0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}, 1400, false},
    };
    for (const Case& c : cases) {
        use(c.options);
        std::unique_ptr<MExpQuestion> q = make(3);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->workSpaceHeight, c.space);
        EXPECT_EQ(q->workShape != nullptr, c.planes);
        EXPECT_EQ(q->answerShape != nullptr, c.planes);
        // With a graph every choice is a small plane; the properties stand in
        // its label.
        const MMathList& key = q->choiceList(q->correctChoice());
        const bool graphChoice = key.count() == 1 && key.itemAt(0)->kind() == MMathObject::kindShape;
        EXPECT_EQ(graphChoice, c.options[G::askGraph] != 0);
    }
}

// The answer overlay keeps only the drawing, red, except the page-coloured
// covers of open holes.
TEST_F(GraphRational, AnswerOverlayIsRedWithOpenHoles)
{
    use({0, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1});
    int withHoles = 0;
    for (int seed = 1; seed <= 40; ++seed) {
        std::unique_ptr<MExpQuestion> q = make(seed);
        ASSERT_TRUE(q);
        ASSERT_NE(q->answerShape, nullptr);
        int covers = 0;
        for (const MGeometryElement* leaf : q->answerShape->leaves()) {
            const qint32 colour = leaf->style().color() & 0xFFFFFF;
            if (colour == G::holeCoverColour)
                ++covers;
            else
                EXPECT_EQ(colour, 0x0000FF);
        }
        std::string lines;
        for (const MGeometryElement* leaf : q->answerShape->leaves()) {
            if (const auto* label = dynamic_cast<const MLabel*>(leaf))
                lines += text(label->text());
        }
        const bool hole = lines.find("Holes: None") == std::string::npos;
        if (hole) {
            ++withHoles;
            EXPECT_GT(covers, 0) << first(*q);
        }
    }
    EXPECT_GT(withHoles, 0);
}

// A file whose options ask for nothing gets the dialog's rule: the graph.
TEST_F(GraphRational, StoredOptionsAskingNothingAreRepaired)
{
    set->options = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    const QByteArray stored = storeSet(*set);
    WarningCatcher warnings;
    auto loaded = loadSet("MGraphRationalGenerator", stored);
    ASSERT_TRUE(loaded);
    auto* topic = dynamic_cast<G*>(loaded.get());
    EXPECT_EQ(topic->options, (Options{0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_FALSE(warnings.lines().isEmpty());
    std::unique_ptr<MExpQuestion> q = questionFromSeed(*loaded, 2);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->prompt, CString("Graph: "));
    // A general function with its range asked is refused the same way.
    set->options = {0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0};
    auto ranged = loadSet("MGraphRationalGenerator", storeSet(*set));
    ASSERT_TRUE(ranged);
    EXPECT_EQ(dynamic_cast<G*>(ranged.get())->options[G::askRange], 0);
}

// Asking nothing makes every answer empty, so no wrong choice can differ from
// the key: the question is given up instead of drawing for ever.
TEST_F(GraphRational, AskingNothingGivesUpOnTheQuestion)
{
    use({1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    seedRandom(4);
    std::unique_ptr<MQuestion> q(set->makeQuestion());
    EXPECT_FALSE(q);
}

TEST_F(GraphRational, DrawsTheRedAnswerWithHolesOnTheBlankGraph)
{
    use({0, 1, 0, 1, 0, 1, 1, 1, 1, 1, 0, 1});
    for (int seed : {4, 5, 8})
        set->questionList.addTail(make(seed).release());
    expectRedOnlyWithTheAnswers(*set, 3, QStringLiteral("graph-rational-answers.png"));
    int covers = 0;
    for (int i = 0; i < set->questionCount(); ++i) {
        const auto* q = dynamic_cast<const MExpQuestion*>(set->questionAt(i));
        ASSERT_TRUE(q && q->answerShape);
        for (const MGeometryElement* leaf : q->answerShape->leaves())
            covers += (leaf->style().color() & 0xFFFFFF) == G::holeCoverColour ? 1 : 0;
    }
    EXPECT_GT(covers, 0) << "no answer on the page has an open hole";
}

} // namespace

namespace {

// Options the presets do not reach, judged by the answer oracle: the key
// answers and no other shown choice does, also where the choices are only
// property lines.
TEST_F(GraphRational, OracleJudgesTheKeyAloneOutsideThePresets)
{
    const Options cases[] = {
        {1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
        {1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0},
        {1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0},
        {1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
        {1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0},
        {1, 0, 0, 1, 0, 1, 0, 1, 1, 1, 1, 0},
        {1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0},
        // Simple functions have no holes: the wrong answers come from general
        // functions once the simple ones have run out.
        {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0},
    };
    for (const Options& options : cases) {
        use(options);
        for (int seed = 1; seed <= 40; ++seed) {
            std::unique_ptr<MExpQuestion> q = make(seed);
            ASSERT_TRUE(q);
            for (int c = 0; c < q->numChoices; ++c) {
                const oracle::Verdict v = oracle::checkRationalGraph(*q, c);
                const oracle::Verdict wanted =
                    c == q->correctChoice() ? oracle::Verdict::answers : oracle::Verdict::fails;
                EXPECT_EQ(v, wanted) << "seed " << seed << " choice " << c << ": " << text(q->choiceList(c));
            }
        }
    }
}

} // namespace

namespace {

// A graph that leaves out the ring of a hole, or rings a point that is no
// hole, draws another function: the oracle refuses it even where the curve
// runs through the same points.
TEST_F(GraphRational, OracleHoldsAGraphToTheHolesItRings)
{
    struct Case
    {
        const char* drawn;
        oracle::Verdict verdict;
    };
    const Case cases[] = {
        {"(x + 4) / (x^2 + 7x + 12)", oracle::Verdict::answers},
        {"1 / (x + 3)", oracle::Verdict::fails},
        {"(x - 1) / ((x - 1)(x + 3))", oracle::Verdict::fails},
        {"((x + 4)(x - 1)) / ((x - 1)(x^2 + 7x + 12))", oracle::Verdict::fails},
    };
    MExpQuestion q;
    q.setQuestion(
        MMathList(MMathObject(MEquation(MExpression("y"), MExpression("(x + 4) / (x^2 + 7x + 12)")))));
    for (int c = 0; c < 4; ++c)
        ASSERT_TRUE(q.setChoiceList(c, set->buildAnswerList(MExpression(cases[c].drawn)), c == 0));
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(oracle::checkRationalGraph(q, c), cases[c].verdict) << cases[c].drawn;
}

} // namespace

namespace {

// Functions with the same x-intercepts (or vertical asymptotes) list them in
// the same order, so a wrong choice that only reorders the key's values is
// refused as equal.
TEST_F(GraphRational, ValuesInAnotherOrderAreTheSameChoice)
{
    struct Case
    {
        Options options;
        const char* key;
        const char* reordered;
    };
    const Case cases[] = {
        {{1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, "(x^2 - 16) / (3x + 9)", "((x + 4)(x - 4)) / (x - 1)"},
        {{1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}, "1 / ((x - 2)(x + 1))", "3 / ((x + 1)(x - 2))"},
    };
    for (const Case& c : cases) {
        use(c.options);
        ASSERT_TRUE(make(1));
        MExpQuestion q;
        ASSERT_TRUE(q.setChoiceList(0, set->buildAnswerList(MExpression(c.key)), true));
        const MMathList other = set->buildAnswerList(MExpression(c.reordered));
        EXPECT_FALSE(q.setChoiceList(1, other, false)) << c.reordered << ": " << text(other);
    }
}

} // namespace
