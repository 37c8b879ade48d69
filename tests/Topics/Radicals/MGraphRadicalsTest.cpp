// Graphing radical functions: both classes and their defaults, the dialog's
// presets and rules, the stored record, the texts and working space of each
// task, the planes (made only for a question that takes them, the overlay
// holding only the red curve and label), the parameter promises (the curve
// inside the window at x = ±7, the written function equal to a·root(x + c) + k)
// and the domain and range of cube roots.

#include <cmath>
#include <set>

#include <QAbstractButton>
#include <QDir>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/AnswerOracleSolve.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/Radicals/MGraphRadicals.h"
#include "Topics/StoredRecordSupport.h"
#include "Topics/TopicTestSupport.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MGraphRadicalsGenerator, oracle::checkRadicalGraph);
PLETHIC_ANSWER_ORACLE(MRadicalsDomainRangeGenerator, oracle::checkRadicalGraph);

namespace {

using G = MGraphRadicalsGenerator;
// multipleChoice, rootKind, vertical, horizontal, multiplier, graphTask,
// negative, inside, blank graph, fractions
using Options = std::vector<qint32>;

const Options kDefaults = {0, 0, 1, 1, 1, 0, 0, 0, 1, 1};
const Options kHard = {1, 2, 2, 2, 2, 2, 1, 1, 1, 1};

double valueOf(const MExpression& e, double x = 0)
{
    double v = NAN;
    return evaluate(e, &v, 'x', x) ? v : NAN;
}

const MGeometryGraph* choicePlane(const MMathList& choice)
{
    return choice.count() > 0 && choice.itemAt(0)->kind() == MMathObject::kindShape
               ? planeInShape(choice.itemAt(0)->payload<MShape>())
               : nullptr;
}

class GraphRadicals : public ClassicTopicFixture<G>
{
protected:
    GraphRadicals() : ClassicTopicFixture<G>("MGraphRadicalsGenerator") {}
};

TEST(GraphRadicalsClasses, DefaultsBasesDialogAndStoredClass)
{
    struct Case
    {
        const char* name;
        const char* base;
        qint32 graphTask;
    };
    for (const Case& c : {Case{"MGraphRadicalsGenerator", "CObject", 0},
                          Case{"MRadicalsDomainRangeGenerator", "MGraphRadicalsGenerator", 1}}) {
        SCOPED_TRACE(c.name);
        auto set = createTopicAs<G>(c.name);
        ASSERT_TRUE(set);
        EXPECT_EQ(set->getRuntimeClass()->baseClassName(), CString(c.base));
        Options defaults = kDefaults;
        defaults[G::optGraphTask] = c.graphTask;
        EXPECT_EQ(set->options, defaults);
        EXPECT_EQ(set->classicDialog()->values, defaults);
        EXPECT_TRUE(set->description.isEmpty());
        EXPECT_TRUE(set->directions.isEmpty());
        auto* dialog = set->classicDialog();
        EXPECT_EQ(dialog->windowTitle(), QString("Graphing Radical Expressions"));
        dialog->updateData(false);
        const char* tasks[] = {"IDC_SKETCH", "IDC_DOMAINRANGE", "IDC_BOTH"};
        EXPECT_TRUE(dialog->findChild<QAbstractButton*>(tasks[c.graphTask])->isChecked());
        std::unique_ptr<MGenerator> loaded = loadSet(c.name, storeSet(*set));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->getRuntimeClass()->className(), CString(c.name));
        set.reset();
        loaded.reset();
        flushDeferredDeletes();
    }
}

TEST_F(GraphRadicals, PresetsKeepTheTypeAndBlankGraphAndRulesFollowTheControls)
{
    auto* dialog = set->classicDialog();
    dialog->setValue(G::optMultipleChoice, 1);
    dialog->setValue(G::optProvideBlankGraph, 0);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (Options{1, 0, 2, 0, 0, 0, 0, 0, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (Options{1, 2, 1, 1, 1, 0, 1, 0, 0, 1}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (Options{1, 2, 2, 2, 2, 2, 1, 1, 0, 1}));

    const Options domainRange = afterChange({0, 0, 1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(domainRange[G::optProvideBlankGraph], 0);
    EXPECT_FALSE(enabled("IDC_GIVEGRAPH"));
    EXPECT_EQ(domainRange[G::optMultiplierCanBeNegative], 1);
    const Options noMultiplier = afterChange({0, 0, 1, 1, 0, 2, 1, 1, 1, 1});
    EXPECT_EQ(noMultiplier[G::optProvideBlankGraph], 1);
    EXPECT_TRUE(enabled("IDC_GIVEGRAPH"));
    EXPECT_EQ(noMultiplier[G::optMultiplierCanBeNegative], 0);
    EXPECT_EQ(noMultiplier[G::optMultiplierInsideRadical], 0);
    EXPECT_FALSE(enabled("IDC_NEGATIVE"));
    EXPECT_FALSE(enabled("IDC_INSIDE"));
    afterChange(kHard);
    EXPECT_TRUE(enabled("IDC_NEGATIVE"));
    EXPECT_TRUE(enabled("IDC_INSIDE"));
}

TEST(GraphRadicalsRecords, ReadsItsSchemaRangeChecksTheTablesAndRefusesNewerOnes)
{
    struct Case
    {
        const char* name;
        Options stored;
        Options expected;
    };
    const Case cases[] = {
        {"MGraphRadicalsGenerator", kHard, kHard},
        // The root kind and the task index the word and text tables.
        {"MGraphRadicalsGenerator", {0, 3, 1, 1, 1, -1, 0, 0, 1, 1}, kDefaults},
        {"MRadicalsDomainRangeGenerator", {0, -2, 1, 1, 1, 7, 0, 0, 1, 1}, {0, 0, 1, 1, 1, 1, 0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectStoredRecordLoads(c.name, 1, c.stored, c.expected);
    }
    for (qint32 schema : {2, 9})
        EXPECT_TRUE(refusesAsFutureVersion("MGraphRadicalsGenerator", schema)) << schema;
}

TEST_F(GraphRadicals, EveryQuestionWritesTheTextsAndWorkingSpaceOfItsTask)
{
    struct Case
    {
        qint32 task;
        qint32 blank;
        const char* prompt;
        const char* directions;
        const char* titleStart;
        int space;
    };
    const Case cases[] = {
        {0, 1, "Graph: ", "Sketch the graph of each function.", "Graphing ", 480},
        {0, 0, "Graph: ", "Sketch the graph of each function.", "Graphing ", 2400},
        {1, 1, "State the domain and range of: ", "Identify the domain and range of each.",
         "Domain and Range of ", 1400},
        {2, 1, "Graph and state the domain and range of: ",
         "Identify the domain and range of each.  Then sketch the graph.", "Graphing, Domain, Range of ",
         480},
        {2, 0, "Graph and state the domain and range of: ",
         "Identify the domain and range of each.  Then sketch the graph.", "Graphing, Domain, Range of ",
         2400},
    };
    const char* words[] = {"Square Root", "Cube Root", "Radical"};
    for (const Case& c : cases) {
        for (qint32 root = 0; root < 3; ++root) {
            SCOPED_TRACE(testing::Message()
                         << "task " << c.task << ", root " << root << ", blank " << c.blank);
            use({1, root, 1, 1, 1, c.task, 1, 1, c.blank, 1});
            auto q = make(20 + root);
            ASSERT_TRUE(q);
            EXPECT_EQ(q->prompt, CString(c.prompt));
            EXPECT_EQ(set->directions, CString(c.directions));
            EXPECT_EQ(set->description, CString(c.titleStart) + words[root] + " Functions");
            EXPECT_EQ(q->workSpaceHeight, c.space);
            EXPECT_EQ(q->questionKindCode, G::kindCode);
            EXPECT_EQ(q->numChoices, 5);
        }
    }
    // A working copy outside the tables still makes a question.
    set->classicDialog()->values = {0, 5, 1, 1, 1, 9, 0, 0, 1, 1};
    auto q = make(3);
    ASSERT_TRUE(q);
    EXPECT_EQ(set->description, CString("Graphing Square Root Functions"));
}

TEST_F(GraphRadicals, PlanesAreMadeOnlyForAQuestionThatTakesThemAndTheOverlayIsTheRedDrawing)
{
    struct Case
    {
        qint32 task;
        qint32 blank;
        bool planes;
        int overlayElements;
    };
    // The preset's own combination: the domain and range with the blank graph
    // option left on makes no plane.
    for (const Case& c :
         {Case{0, 1, true, 1}, Case{2, 1, true, 2}, Case{1, 1, false, 0}, Case{0, 0, false, 0}}) {
        SCOPED_TRACE(testing::Message() << "task " << c.task << ", blank " << c.blank);
        use({0, 2, 2, 2, 2, c.task, 1, 1, c.blank, 1});
        auto q = make(7);
        ASSERT_TRUE(q);
        EXPECT_FALSE(set->workGraph);
        EXPECT_FALSE(set->answerGraph);
        const MGeometryGraph* work = planeInShape(q->workShape);
        const MGeometryGraph* overlay = planeInShape(q->answerShape);
        EXPECT_EQ(bool(work), c.planes);
        EXPECT_EQ(bool(overlay), c.planes);
        if (!c.planes)
            continue;
        EXPECT_EQ(work->width(), 2880);
        EXPECT_GT(work->count(), 10);
        ASSERT_EQ(overlay->count(), c.overlayElements);
        EXPECT_EQ(overlay->elementAt(0)->name(), CString("Curve"));
        if (c.task == 2) {
            EXPECT_NE(dynamic_cast<const MLabel*>(overlay->elementAt(1)), nullptr);
        }
        for (const MGeometryElement* leaf : overlay->leaves())
            EXPECT_EQ(leaf->style().color(), 0x000000FF);
    }
}

TEST_F(GraphRadicals, ChoicesArePlanesOrTwoLinesAsTheTaskSays)
{
    for (qint32 task : {0, 1, 2}) {
        SCOPED_TRACE(task);
        use({1, 2, 2, 2, 2, task, 1, 1, 1, 1});
        for (int seed = 1; seed <= 10; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            for (int i = 0; i < q->numChoices; ++i) {
                const MMathList& choice = q->choiceList(i);
                const MGeometryGraph* plane = choicePlane(choice);
                EXPECT_EQ(bool(plane), task != 1);
                if (plane) {
                    EXPECT_EQ(plane->width(), 1872);
                    const auto* label = dynamic_cast<const MLabel*>(plane->elementAt(plane->count() - 1));
                    EXPECT_EQ(label != nullptr && label->text().count() == 1, task == 2);
                } else {
                    ASSERT_EQ(choice.count(), 1);
                    EXPECT_EQ(choice.itemAt(0)->kind(), MMathObject::kindVerticalList);
                }
            }
        }
    }
}

TEST_F(GraphRadicals, TheFunctionIsTheDrawnOneAndStaysInTheWindow)
{
    // Hard: every shift and multiplier, negative and inside the root.
    use(kHard);
    int squareRoots = 0;
    int negative = 0;
    for (int seed = 1; seed <= 200; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        // The first signature ints are the hashes of the question's a, k and c,
        // which the wrong choices overwrite; the written function gives them
        // back: f(-c) = k, and the root's slope away from -c is a.
        const MExpression& f = q->body.itemAt(0)->payload<MEquation>()->right();
        bool found = false;
        for (int n : {2, 3}) {
            for (int c = -4; c <= 6 && !found; ++c) {
                const double k = valueOf(f, -c);
                const double a = valueOf(f, 1 - c) - k;
                if (std::isnan(k) || std::isnan(a) || std::fabs(a) < 0.39)
                    continue;
                bool fits = true;
                for (double t : {0.5, 2.0, 5.0, 9.0}) {
                    const double at = valueOf(f, t - c);
                    fits = fits && !std::isnan(at) &&
                           std::fabs(at - (a * (n == 2 ? std::sqrt(t) : std::cbrt(t)) + k)) < 1e-9;
                }
                if (n == 3)
                    fits = fits && std::fabs(valueOf(f, -8 - c) - (k - 2 * a)) < 1e-9;
                if (!fits)
                    continue;
                found = true;
                squareRoots += n == 2 ? 1 : 0;
                negative += a < 0 ? 1 : 0;
                for (double x : {7.0, -7.0}) {
                    const double g = valueOf(f, x);
                    EXPECT_TRUE(std::isnan(g) || std::fabs(g) <= 8) << x << ": " << g;
                }
            }
        }
        EXPECT_TRUE(found) << q->body.plainText().constData();
    }
    // Either root gives square roots in 60% of questions.
    EXPECT_GT(squareRoots, 90);
    EXPECT_LT(squareRoots, 150);
    EXPECT_GT(negative, 20);
}

TEST_F(GraphRadicals, WithEveryShiftNeverEveryQuestionHasOneSignature)
{
    use({0, 2, 0, 0, 0, 1, 0, 0, 0, 1});
    std::set<std::vector<qint32>> signatures;
    for (int seed = 1; seed <= 20; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        signatures.insert(std::vector<qint32>(q->signatureParams, q->signatureParams + 6));
        EXPECT_EQ(q->signatureParams[3], 0);
    }
    EXPECT_EQ(signatures.size(), 1u);
}

TEST_F(GraphRadicals, CubeRootsHaveEveryRealNumberForDomainAndRange)
{
    use({0, 1, 2, 2, 2, 1, 1, 1, 0, 1});
    for (int seed = 1; seed <= 10; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(text(q->choiceList(q->correctChoice())),
                  "Domain: { All real numbers. }\nRange: { All real numbers. }");
    }
    use({0, 0, 0, 0, 0, 1, 0, 0, 0, 1});
    auto q = make(1);
    ASSERT_TRUE(q);
    EXPECT_EQ(text(q->choiceList(q->correctChoice())), "Domain: [ x >= 0 ]\nRange: [ y >= 0 ]");
}

// A wrong choice never draws the key's curve again, written another way
// (the multiplier inside the root or out): cube roots, where every label
// reads the same, on both tasks that draw a plane; the answer oracle judges.
TEST_F(GraphRadicals, NoWrongChoiceRedrawsTheKeysCurve)
{
    for (qint32 task : {0, 2}) {
        SCOPED_TRACE(task);
        use({1, 1, 0, 1, 1, task, 0, 1, 0, 1});
        for (int seed = 1; seed <= 60; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            for (int i = 0; i < q->numChoices; ++i) {
                const oracle::Verdict wanted =
                    i == q->correctChoice() ? oracle::Verdict::answers : oracle::Verdict::fails;
                EXPECT_EQ(oracle::checkRadicalGraph(*q, i), wanted)
                    << "seed " << seed << " choice " << i << ": " << q->body.plainText().constData();
            }
        }
    }
}

TEST_F(GraphRadicals, PageOfEachTask)
{
    for (qint32 task : {0, 1, 2}) {
        use({task == 1 ? 1 : 0, 2, 2, 2, 2, task, 1, 1, 1, 1});
        set->questionList.addTail(make(11 + task).release());
    }
    expectRedOnlyWithTheAnswers(*set, 3, "graph-radicals.png");
}

} // namespace
