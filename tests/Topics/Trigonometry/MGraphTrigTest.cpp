// Trigonometric graphs: the option table, presets and dialog rules, stored
// sets the dialog cannot give, and over seeded questions amplitudes and
// periods that agree with the function drawn, windows that cover the period,
// choice labels that belong to their own curves, wrong graphs that differ
// from the answer, and planes built only for the questions that take them.

#include <cmath>
#include <cstdlib>

#include <vector>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MElementStyle.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Expression/MEquation.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/AnswerOracleTrigGraphs.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/Trigonometry/MGraphTrig.h"
#include "Topics/Trigonometry/TrigTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MGraphTrigGenerator, oracle::checkTrigGraph);

namespace {

using G = MGraphTrigGenerator;
using Options = std::vector<qint32>;

const Options kDefaults = {0, 0, 1, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 1};

// Options with every change and function on, the unit and tasks as given.
Options withTasks(int unit, int graph, int amplitude, int period, int blank, int multipleChoice = 1)
{
    return {multipleChoice, unit, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, graph, amplitude, period, blank};
}

const MExpression& bodyFunction(const MExpQuestion& q)
{
    return q.body.itemAt(0)->payload<MEquation>()->right();
}

class GraphTrig : public ClassicTopicFixture<G>
{
protected:
    GraphTrig() : ClassicTopicFixture<G>("MGraphTrigGenerator") {}
    // The shuffles restart with the draws, so that a seed makes the same
    // question whichever tests ran before.
    std::unique_ptr<MExpQuestion> make(int seed)
    {
        seedShuffles(static_cast<unsigned int>(seed));
        return ClassicTopicFixture<G>::make(seed);
    }
    bool radians() const { return set->angleUnit == G::radiansUnit; }
    // The window fitted to the curve: from -45 degrees (or -1 radian) to at
    // least a turn and one and a half periods.
    void expectWindowCovers(const MGeometryGraph& plane, const MTrigCurve& curve) const
    {
        const double unit = radians() ? M_PI / 180 : 1.0;
        const double span = std::max(360.0, 1.5 * G::periodInDegrees(curve)) * unit;
        EXPECT_EQ(plane.xMin(), radians() ? -1 : -45);
        EXPECT_GE(plane.xMax(), span - 1e-9);
        EXPECT_LT(plane.xMax(), span + 1);
        EXPECT_EQ(plane.xLabelKind(),
                  radians() ? MGeometryGraph::labelRadians : MGeometryGraph::labelDegrees);
    }
};

TEST_F(GraphTrig, DefaultsPresetsAndUntitledCreation)
{
    EXPECT_EQ(set->options, kDefaults);
    EXPECT_TRUE(set->description.isEmpty());
    EXPECT_TRUE(set->directions.isEmpty());
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Graphing Trigonometric Functions"));
    dialog->values[G::optMultipleChoice] = 1;
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (Options{1, 0, 1, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (Options{1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (Options{1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}));
}

// After the generator's part: schema 1 and the 17 options in field order; a
// newer schema is refused.
TEST_F(GraphTrig, StoredFormIsSchemaOneAndTheOptionsInOrder)
{
    Options values = withTasks(2, 1, 0, 1, 0);
    use(values);
    Options stored{1};
    stored.insert(stored.end(), values.begin(), values.end());
    EXPECT_EQ(storedTrailingInts(*set, 18), stored);
    QByteArray bytes = storeSet(*set);
    bytes[bytes.size() - 4 * 18] = 2;
    EXPECT_FALSE(loadSet("MGraphTrigGenerator", bytes));
}

TEST_F(GraphTrig, DialogKeepsAFunctionAndATaskAndTiesTheBlankGraphToGraphing)
{
    set->classicDialog()->show();
    Options none = kDefaults;
    for (int f = G::optSine; f <= G::optCotangent; ++f)
        none[static_cast<size_t>(f)] = 0;
    none[G::optGraph] = 0;
    const Options after = afterChange(none);
    EXPECT_EQ(after[G::optSine], 1);
    EXPECT_EQ(after[G::optGraph], 1);
    EXPECT_TRUE(enabled("IDC_GIVEGRAPH"));

    Options findOnly = withTasks(0, 0, 1, 0, 1);
    EXPECT_EQ(afterChange(findOnly)[G::optBlankGraph], 0);
    EXPECT_FALSE(enabled("IDC_GIVEGRAPH"));
    EXPECT_EQ(afterChange(withTasks(0, 1, 1, 0, 0))[G::optBlankGraph], 0);
    EXPECT_TRUE(enabled("IDC_GIVEGRAPH"));

    Options periodOff = kDefaults;
    periodOff[G::optPeriodChange] = 0;
    periodOff[G::optNegative] = 1;
    EXPECT_EQ(afterChange(periodOff)[G::optNegative], 1);
    EXPECT_FALSE(enabled("IDC_NEG"));
    periodOff[G::optPeriodChange] = 1;
    afterChange(periodOff);
    EXPECT_TRUE(enabled("IDC_NEG"));
}

// Either unit (a stored 2) has no button of its own; the dialog keeps it, and
// questions come in both units.
TEST_F(GraphTrig, EitherUnitSurvivesTheDialogAndDrawsBoth)
{
    Options either = kDefaults;
    either[G::optAngleUnit] = 2;
    use(either);
    set->optionsDialog->updateData(false);
    set->optionsDialog->updateData(true);
    set->dialogToOptions();
    EXPECT_EQ(set->options[G::optAngleUnit], 2);
    auto loaded = loadSet("MGraphTrigGenerator", storeSet(*set));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(static_cast<G*>(loaded.get())->options[G::optAngleUnit], 2);
    int seen[2] = {0, 0};
    for (int seed = 1; seed <= 40; ++seed) {
        ASSERT_TRUE(make(seed));
        ++seen[radians() ? 1 : 0];
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
}

// Stored values outside what the dialog gives fall back per field; a stored
// set with no task or no function is repaired by the dialog's rules and
// generates.
TEST_F(GraphTrig, StoredSetsAreHeldToTheDialogsRanges)
{
    const struct
    {
        int option;
        qint32 stored;
        qint32 loaded;
    } cases[] = {{G::optAngleUnit, 2, 2},      {G::optAngleUnit, 3, 0},  {G::optAngleUnit, -1, 0},
                 {G::optNegative, 2, 0},       {G::optCotangent, 5, 0},  {G::optBlankGraph, 7, 1},
                 {G::optMultipleChoice, 2, 0}, {G::optFindPeriod, -3, 0}};
    for (const auto& c : cases) {
        Options stored = kDefaults;
        stored[static_cast<size_t>(c.option)] = c.stored;
        set->options = stored;
        auto loaded = loadSet("MGraphTrigGenerator", storeSet(*set));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(static_cast<G*>(loaded.get())->options[static_cast<size_t>(c.option)], c.loaded)
            << "option " << c.option << " stored " << c.stored;
    }
    Options noTask = withTasks(0, 0, 0, 0, 1);
    for (int f = G::optSine; f <= G::optCotangent; ++f)
        noTask[static_cast<size_t>(f)] = 0;
    set->options = noTask;
    auto repaired = loadSet("MGraphTrigGenerator", storeSet(*set));
    ASSERT_TRUE(repaired);
    const Options& values = static_cast<G*>(repaired.get())->options;
    EXPECT_EQ(values[G::optGraph], 1);
    EXPECT_EQ(values[G::optSine], 1);
}

// A working copy with no task (as a stored set could hold before the repair)
// graphs the function instead of looking for wrong choices for ever.
TEST_F(GraphTrig, NoTaskGraphsTheFunction)
{
    use(withTasks(0, 0, 0, 0, 0));
    set->classicDialog()->values = set->options;
    auto q = make(3);
    ASSERT_TRUE(q);
    oracle::TrigPlane plane;
    EXPECT_TRUE(oracle::readTrigPlane(q->choiceList(0), plane));
    EXPECT_EQ(set->description, CString("Trig Functions: Graphing"));
}

// The blank plane and its overlay are built only for a question that takes
// them: not when the function is not graphed, even with the blank graph set.
TEST_F(GraphTrig, PlanesAndWorkingSpaceFollowTheTasks)
{
    const struct
    {
        Options options;
        bool planes;
        int space;
    } cases[] = {{withTasks(0, 1, 0, 0, 1), true, 480},
                 {withTasks(1, 1, 1, 1, 0), false, 2400},
                 {withTasks(0, 0, 1, 0, 1), false, 700},
                 {withTasks(1, 0, 1, 1, 1), false, 1400},
                 {withTasks(0, 0, 0, 1, 0), false, 700}};
    for (const auto& c : cases) {
        set->options = c.options;
        set->optionsToDialog();
        set->classicDialog()->values = c.options;
        for (int seed = 1; seed <= 5; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            EXPECT_EQ(q->workShape != nullptr, c.planes);
            EXPECT_EQ(q->answerShape != nullptr, c.planes);
            EXPECT_EQ(q->workSpaceHeight, c.space);
            if (!c.planes)
                continue;
            const auto* blank = dynamic_cast<const MGeometryGraph*>(q->workShape->elementAt(0));
            ASSERT_TRUE(blank);
            expectWindowCovers(*blank, set->asked);
            // The overlay holds the curve alone, none of the plane's axes or grid.
            const MShape& overlay = *q->answerShape;
            ASSERT_EQ(overlay.count(), 1);
            const auto* drawn = dynamic_cast<const MShape*>(overlay.elementAt(0));
            ASSERT_TRUE(drawn);
            EXPECT_LT(drawn->count(), blank->count());
            for (const MGeometryElement* leaf : drawn->leaves())
                EXPECT_EQ(leaf->style().color(), MGraphQuestionPlanes::answerColour);
        }
    }
}

TEST_F(GraphTrig, DirectionsAndTitleFollowTheTasks)
{
    const struct
    {
        Options options;
        const char* directions;
        const char* title;
    } cases[] = {
        {withTasks(0, 1, 0, 0, 1), "Graph each function using degrees.", "Trig Functions: Graphing"},
        {withTasks(1, 1, 1, 1, 1),
         "Using radians, find the amplitude and period of each function.  Then graph.",
         "Trig Functions: Graphing, Amplitude, Period"},
        {withTasks(1, 0, 1, 0, 0), "Find the amplitude of each function.", "Trig Functions: Amplitude"},
        {withTasks(0, 0, 0, 1, 0), "Using degrees, find the period of each function.",
         "Trig Functions: Period"},
    };
    for (const auto& c : cases) {
        use(c.options);
        auto q = make(9);
        ASSERT_TRUE(q);
        EXPECT_EQ(set->directions, CString(c.directions));
        EXPECT_EQ(q->prompt, CString(c.directions));
        EXPECT_EQ(set->description, CString(c.title));
    }
}

TEST_F(GraphTrig, WithoutChangesTheFunctionIsBare)
{
    Options bare = withTasks(0, 1, 0, 0, 0);
    for (int i = G::optAmplitudeChange; i <= G::optVerticalShift; ++i)
        bare[static_cast<size_t>(i)] = 0;
    use(bare);
    for (int seed = 1; seed <= 10; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const qint32 expected[6] = {set->asked.kind,       MExpression(1).hash(), MExpression(1).hash(),
                                    MExpression(0).hash(), MExpression(0).hash(), 0};
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(q->signatureParams[k], expected[k]) << "seed " << seed << " part " << k;
    }
}

// Over seeded questions of every unit and task: the answer's amplitude and
// period are those of the function in the body (found by scanning its
// values), the choice planes cover the period, every choice's label belongs
// to its own curve, and no wrong graph draws the answer's curve.
class GraphTrigChoices : public GraphTrig
{
protected:
    void checkGraphChoice(const MExpQuestion& q, int i, bool amplitudeAsked, bool periodAsked)
    {
        const bool key = i == q.correctChoice();
        oracle::TrigPlane plane;
        ASSERT_TRUE(oracle::readTrigPlane(q.choiceList(i), plane));
        EXPECT_EQ(oracle::checkTrigGraph(q, i) == oracle::Verdict::answers, key) << "choice " << i;
        if (key) {
            expectWindowCovers(*plane.plane, set->asked);
        }
        if (!amplitudeAsked && !periodAsked) {
            EXPECT_TRUE(plane.label.empty());
            return;
        }
        double amplitude = 0, period = 0;
        ASSERT_TRUE(oracle::readAmplitudePeriod(plane.label, amplitudeAsked, periodAsked, amplitude, period));
        if (amplitudeAsked) {
            const double drawn = oracle::drawnAmplitude(plane);
            EXPECT_EQ(std::isnan(amplitude), std::isnan(drawn)) << "choice " << i;
            if (!std::isnan(amplitude)) {
                EXPECT_NEAR(drawn, amplitude, 0.02) << "choice " << i;
            }
        }
        if (periodAsked) {
            EXPECT_TRUE(oracle::drawnPeriodAgrees(plane, period)) << "choice " << i;
        }
    }
    void checkAnswerText(const MExpQuestion& q, bool amplitudeAsked, bool periodAsked)
    {
        std::vector<const MMathObject*> stated;
        oracle::flatten(q.choiceList(q.correctChoice()), stated);
        double amplitude = 0, period = 0;
        ASSERT_TRUE(oracle::readAmplitudePeriod(stated, amplitudeAsked, periodAsked, amplitude, period));
        const MExpression& f = bodyFunction(q);
        if (amplitudeAsked) {
            EXPECT_TRUE(oracle::amplitudeAgrees(f, radians(), amplitude));
        }
        if (periodAsked) {
            EXPECT_TRUE(oracle::periodAgrees(f, radians(), period));
        }
    }
};

TEST_F(GraphTrigChoices, AgreeWithTheirOwnCurves)
{
    for (int unit : {0, 1}) {
        for (const auto& tasks : {withTasks(unit, 1, 1, 1, 1), withTasks(unit, 1, 0, 0, 0),
                                  withTasks(unit, 0, 1, 1, 0), withTasks(unit, 1, 0, 1, 0)}) {
            use(tasks);
            const bool graph = tasks[G::optGraph] != 0;
            const bool amplitudeAsked = tasks[G::optFindAmplitude] != 0;
            const bool periodAsked = tasks[G::optFindPeriod] != 0;
            for (int seed = 1; seed <= 25; ++seed) {
                SCOPED_TRACE(testing::Message() << "unit " << unit << " graph " << graph << " seed " << seed);
                auto q = make(seed);
                ASSERT_TRUE(q);
                if (!graph) {
                    checkAnswerText(*q, amplitudeAsked, periodAsked);
                    continue;
                }
                for (int i = 0; i < 5; ++i)
                    checkGraphChoice(*q, i, amplitudeAsked, periodAsked);
            }
        }
    }
}

// Steep waves on small planes: the crests fall between samples, and the
// amplitude read off the drawing is still the labelled one.
TEST_F(GraphTrigChoices, CrestsBetweenSamplesReadAsTheAmplitude)
{
    const struct
    {
        int unit;
        int kind;
        const char* a;
        const char* b;
        const char* c;
    } cases[] = {{0, G::cosine, "4", "4", "90"}, {1, G::sine, "4", "4", "0"}, {0, G::sine, "-3", "-4", "30"}};
    for (const auto& c : cases) {
        use(withTasks(c.unit, 1, 1, 1, 0));
        ASSERT_TRUE(make(1));
        MTrigCurve curve;
        curve.kind = c.kind;
        curve.a = MExpression(c.a);
        curve.b = MExpression(c.b);
        curve.c = MExpression(c.c);
        oracle::TrigPlane plane;
        ASSERT_TRUE(oracle::readTrigPlane(set->buildChoice(curve), plane));
        EXPECT_NEAR(oracle::drawnAmplitude(plane), std::fabs(std::atof(c.a)), 0.002) << c.a << " " << c.b;
    }
}

TEST_F(GraphTrig, PeriodsOfKnownCoefficients)
{
    const struct
    {
        int kind;
        const char* b;
        double degrees;
    } cases[] = {{G::sine, "1/2", 720},
                 {G::tangent, "1/2", 360},
                 {G::sine, "-1/3", 1080},
                 {G::cotangent, "2", 90},
                 {G::secant, "-4", 90}};
    for (const auto& c : cases) {
        MTrigCurve curve;
        curve.kind = c.kind;
        curve.b = MExpression(c.b);
        EXPECT_NEAR(G::periodInDegrees(curve), c.degrees, 1e-9) << c.b;
    }
    EXPECT_TRUE(G::hasAmplitude(G::cosine));
    for (int kind : {G::tangent, G::cosecant, G::secant, G::cotangent})
        EXPECT_FALSE(G::hasAmplitude(kind));
}

TEST_F(GraphTrig, DrawsPagesOfGraphChoicesAndBlankPlanes)
{
    EXPECT_TRUE(drawTrigPage(*set, withTasks(0, 1, 1, 1, 1), 4, "graph-trig-choices"));
    auto blankPlanes = createTopicAs<G>("MGraphTrigGenerator");
    blankPlanes->answersRevealed = 1;
    EXPECT_TRUE(drawTrigPage(*blankPlanes, withTasks(1, 1, 0, 0, 1, 0), 4, "graph-trig-blank"));
}

} // namespace

// A graph whose prompt asks only for the amplitude names no unit; the key's
// radian axis still makes it a graph in radians, which the oracle reads off.
TEST(GraphTrigKeys, RadianGraphsWithTheAmplitudeAloneAnswer)
{
    auto set = createTopicAs<MGraphTrigGenerator>("MGraphTrigGenerator");
    set->options = {1, 1, 0, 1, 1, 1, 1, 1, 0, 1, 0, 0, 1, 1, 1, 0, 1};
    set->optionsToDialog();
    for (unsigned seed = 1; seed <= 60; ++seed) {
        seedShuffles(seed);
        auto q = questionFromSeed(*set, seed);
        ASSERT_TRUE(q) << seed;
        EXPECT_EQ(oracle::checkTrigGraph(*q, q->correctChoice()), oracle::Verdict::answers) << seed;
    }
    set.reset();
    flushDeferredDeletes();
}
