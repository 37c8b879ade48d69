// Graphing complex numbers: the record and the two presets, the dialog's
// rule (identifying always shows a graph), the texts and working space of
// each mode, the red point of the answer key, and numbers on the axes.

#include <string>
#include <vector>

#include <QAbstractButton>
#include <QDir>
#include <QPushButton>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/ComplexNumbers/MComplexGraph.h"
#include "Topics/Quadratics/StoredTopicPart.h"
#include "Topics/TopicTestSupport.h"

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
        auto plane = G::plane(G::planeSize, false, 0, 0);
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
