// Graphing complex numbers: the record and the two presets, the dialog's
// rule (identifying always shows a graph), the texts and working space of
// each mode, the red point of the answer key, the grid of the small planes
// shown as answers and choices, and numbers on the axes.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QDir>
#include <QPushButton>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/ComplexNumbers/MComplexGraph.h"
#include "Topics/Quadratics/StoredTopicPart.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleQuadraticsAndComplex.h"

PLETHIC_ANSWER_ORACLE(MComplexGraphGenerator, oracle::checkComplexPoint);

namespace {

using G = MComplexGraphGenerator;

void pointsOf(const MShape& shape, std::vector<const MPointElement*>& out)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (const auto* point = dynamic_cast<const MPointElement*>(element))
            out.push_back(point);
        else if (const auto* inner = dynamic_cast<const MShape*>(element))
            pointsOf(*inner, out);
    }
}

// The grid lines a plane draws, as offsets from the axes in drawing units:
// the vertical lines' along the real axis, the horizontal lines' along the
// imaginary axis.
struct GridLines
{
    std::vector<double> across;
    std::vector<double> up;
};

GridLines gridLinesOf(const MShape& plane)
{
    GridLines lines;
    for (int i = 0; i < plane.count(); ++i) {
        const auto* line = dynamic_cast<const MSimpleLineSegment*>(plane.elementAt(i));
        if (!line)
            continue;
        if (line->startPoint().x == line->endPoint().x)
            lines.across.push_back(line->startPoint().x);
        else if (line->startPoint().y == line->endPoint().y)
            lines.up.push_back(line->startPoint().y);
    }
    return lines;
}

// The offsets are a line at every integer from -5 to 5 but 0, one spacing apart.
void expectLineAtEveryInteger(std::vector<double> offsets, double spacing)
{
    std::sort(offsets.begin(), offsets.end());
    ASSERT_EQ(offsets.size(), 10u);
    for (int k = -5, i = 0; k <= 5; ++k) {
        if (k == 0)
            continue;
        EXPECT_NEAR(offsets[static_cast<size_t>(i++)], k * spacing, 1e-6) << "line " << k;
    }
}

class ComplexGraph : public TopicFixture<G>
{
protected:
    ComplexGraph() : TopicFixture<G>("MComplexGraphGenerator") {}
    // Field order: multiple choice, identify from graph, provide graph.
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
};

TEST_F(ComplexGraph, DefaultsPresetsAndTheDialogRule)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 0, 1}));
    EXPECT_EQ(set->directions, CString("DIRECTIONS NOT SET"));
    EXPECT_EQ(set->description, CString("Graphing Complex Numbers"));
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Graphing Complex Numbers"));
    EXPECT_TRUE(dialog->findChild<QPushButton*>("easy"));
    EXPECT_TRUE(dialog->findChild<QPushButton*>("medium"));
    EXPECT_FALSE(dialog->findChild<QPushButton*>("hard"));
    dialog->setValue(0, 1);
    dialog->setValue(G::optProvideGraph, 0);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 1}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 1}));
    dialog->setValue(G::optProvideGraph, 0);
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 0}));

    dialog->updateData(false);
    auto* give = dialog->findChild<QAbstractButton*>("IDC_GIVEGRAPH");
    EXPECT_TRUE(give->isEnabled());
    dialog->findChild<QAbstractButton*>("IDC_IDENTIFY")->click();
    EXPECT_TRUE(give->isChecked());
    EXPECT_FALSE(give->isEnabled());
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 1}));
    dialog->findChild<QAbstractButton*>("IDC_GRAPH")->click();
    EXPECT_TRUE(give->isEnabled());

    use({1, 1, 0});
    EXPECT_EQ(storedTrailingInts(*set, 4), (std::vector<qint32>{1, 1, 1, 0}));
    EXPECT_FALSE(loadSet("MComplexGraphGenerator", withTopicPart(*set, 3, {2, 1, 1, 0})));
}

TEST_F(ComplexGraph, EachModeWritesItsTextsAndWorkingSpace)
{
    struct Case
    {
        std::vector<qint32> options;
        const char* prompt;
        const char* title;
        int space;
        bool shapes;
    };
    const Case cases[] = {
        {{0, 0, 0}, "Graph:  ", "Graphing Complex Numbers", 1700, false},
        {{0, 0, 1}, "Graph:  ", "Graphing Complex Numbers", 100, true},
        {{0, 1, 1}, "Identify the complex number:  ", "Identifying Complex Numbers on a Graph", 100, false},
    };
    for (const Case& c : cases) {
        use(c.options);
        auto q = make(3);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->prompt, CString(c.prompt));
        EXPECT_EQ(set->description, CString(c.title));
        EXPECT_EQ(q->workSpaceHeight, c.space);
        EXPECT_EQ(set->m_nSpaceTrailing, c.space);
        EXPECT_EQ(q->workShape != nullptr, c.shapes);
        EXPECT_EQ(q->answerShape != nullptr, c.shapes);
        EXPECT_EQ(q->signatureParams[2], c.options[1]);
    }
    EXPECT_EQ(set->directions, CString("Identify each complex number graphed."));
}

// The answer key's point is red and lies where the work plane puts (a, b);
// a set holding such questions reloads.
TEST_F(ComplexGraph, TheAnswerKeyShowsTheRedPointOnTheWorkPlane)
{
    use({0, 0, 1});
    for (int seed = 1; seed <= 20; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q && q->workShape && q->answerShape);
        std::vector<const MPointElement*> points;
        pointsOf(*q->answerShape, points);
        ASSERT_EQ(points.size(), 1u);
        EXPECT_EQ(points[0]->style().color(), 0x000000FF);
        auto plane = G::plane(false, 0, 0);
        MPoint expected(q->signatureParams[0], q->signatureParams[1]);
        plane->convertToDrawingPoint(expected);
        EXPECT_NEAR(points[0]->point().x, expected.x, 1e-6);
        EXPECT_NEAR(points[0]->point().y, expected.y, 1e-6);
        std::vector<const MPointElement*> none;
        pointsOf(*q->workShape, none);
        EXPECT_TRUE(none.empty());
    }
    CObList taken;
    set->takeQuestions(taken);
    for (int seed = 1; seed <= 3; ++seed) {
        seedRandom(static_cast<unsigned int>(seed));
        set->addQuestionIfUnique(set->makeQuestion());
    }
    EXPECT_TRUE(loadSet("MComplexGraphGenerator", storeSet(*set)));
    EXPECT_TRUE(saveQuestionPage(*set, QStringLiteral("complex-graph-key.png")));
}

// A plane shown as an answer or a choice is the full-size plane scaled by
// 0.65: its grid keeps a line at every integer, so the dot of a + bi sits
// on the crossing of the a-th and b-th lines from the axes.
TEST_F(ComplexGraph, SmallPlanesKeepALineAtEveryInteger)
{
    use({1, 0, 1});
    const double spacing = G::planeSize * G::choiceScale / 10;
    for (int seed = 1; seed <= 12; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q && q->isMultipleChoice());
        for (int i = 0; i < q->numChoices; ++i) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " choice " << i);
            const auto* plane = dynamic_cast<const MGeometryGraph*>(q->choiceList(i).singleShape());
            ASSERT_TRUE(plane);
            EXPECT_DOUBLE_EQ(plane->width(), G::planeSize * G::choiceScale);
            const GridLines lines = gridLinesOf(*plane);
            expectLineAtEveryInteger(lines.across, spacing);
            expectLineAtEveryInteger(lines.up, spacing);
            std::vector<const MPointElement*> points;
            pointsOf(*plane, points);
            ASSERT_EQ(points.size(), 1u);
            const double a = points[0]->point().x / spacing;
            const double b = points[0]->point().y / spacing;
            EXPECT_NEAR(a, std::round(a), 1e-9);
            EXPECT_NEAR(b, std::round(b), 1e-9);
            if (i == q->correctChoice()) {
                EXPECT_EQ(std::lround(a), q->signatureParams[0]);
                EXPECT_EQ(std::lround(b), q->signatureParams[1]);
            }
        }
    }
    for (int seed = 1; seed <= 3; ++seed) {
        seedRandom(static_cast<unsigned int>(seed));
        set->addQuestionIfUnique(set->makeQuestion());
    }
    EXPECT_TRUE(saveQuestionPage(*set, QStringLiteral("complex-graph-choices.png"), 2.0));
}

// Numbers on an axis are written as a real integer, a pure imaginary number
// or 0.
TEST_F(ComplexGraph, NumbersOnTheAxesAreWrittenPlainly)
{
    use({0, 0, 0});
    int seen = 0;
    for (int seed = 1; seed <= 300; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const int a = q->signatureParams[0], b = q->signatureParams[1];
        if (a != 0 && b != 0)
            continue;
        ++seen;
        const std::string body = q->body.mathText(0).constData();
        std::string expected = a != 0 ? std::to_string(a) : "0";
        if (b != 0)
            expected = b == 1 ? "i" : (b == -1 ? "-i" : std::to_string(b) + "i");
        EXPECT_EQ(body, expected);
    }
    EXPECT_GT(seen, 20);
}

} // namespace
