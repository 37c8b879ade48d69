// Classifying conic sections: the option table, presets and the dialog's
// rules (also on stored records and on a working copy that asks nothing),
// the kinds drawn, naming alone with the other names as its choices, the
// directions of each combination of parts, the planes and the overlay, the
// parts count in the signature and the working space, the latus rectum's
// unit and the circle made from a hyperbola with equal axes.

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include <QDir>

#include <gtest/gtest.h>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MConicSection.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Graphs/MHyperbola.h"
#include "Common/Graphs/MParabola.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/Conics/MClassifyConics.h"
#include "Topics/StoredRecordSupport.h"
#include "Topics/TopicTestSupport.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MClassifyConicsGenerator, oracle::checkClassifiedConic);

namespace {

using G = MClassifyConicsGenerator;
// multipleChoice, givenForm, parabola, circle, ellipse, hyperbola, origin,
// name, equation, sketch, provide, eccentricity, center, vertices, foci,
// radius, latus rectum
using Options = std::vector<qint32>;

const Options kDefaults = {0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0};
const Options kHard = {1, 2, 1, 1, 1, 1, 0, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1};

// Only the parts asked, every kind, general form, no plane.
Options asking(std::initializer_list<int> parts, qint32 multipleChoice = 1)
{
    Options o = {multipleChoice, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int part : parts)
        o[static_cast<size_t>(part)] = 1;
    return o;
}

std::string kindOfBody(const MExpQuestion& q)
{
    const MEquation& e = *q.body.itemAt(0)->payload<MEquation>();
    std::unique_ptr<MConicSection> conic(conicFromExpression(e.left() - e.right()));
    return conic ? std::string(conic->kindName().constData()) : std::string();
}

class ClassifyConics : public ClassicTopicFixture<G>
{
protected:
    ClassifyConics() : ClassicTopicFixture<G>("MClassifyConicsGenerator") {}

    // The lines of a text choice.
    static std::vector<std::string> lines(const MMathList& choice)
    {
        std::vector<std::string> out;
        if (choice.count() != 1 || choice.itemAt(0)->kind() != MMathObject::kindVerticalList)
            return out;
        const MVerticalList& list = *choice.itemAt(0)->payload<MVerticalList>();
        for (int k = 0; k < list.lineCount(); ++k)
            out.push_back(text(*list.lineAt(k)));
        return out;
    }
};

TEST_F(ClassifyConics, DefaultsPresetsAndPlaceholders)
{
    EXPECT_EQ(set->options, kDefaults);
    EXPECT_EQ(set->getRuntimeClass()->baseClassName(), CString("CObject"));
    EXPECT_EQ(set->directions, CString("DIRECTIONS NOT SET"));
    EXPECT_EQ(set->description, CString("DESCRIPTION NOT SET"));
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Classifying Conic Sections"));
    dialog->setValue(G::optMultipleChoice, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (Options{1, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (Options{1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, kHard);
}

TEST_F(ClassifyConics, DialogRules)
{
    // No kind: the parabola; nothing asked: the name.
    const Options none = afterChange({0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(none, (Options{0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(enabled("IDC_PROVIDEGAPH"));
    // An equation given in standard form is not written again.
    EXPECT_EQ(afterChange({0, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0})[G::optWriteEquation], 0);
    EXPECT_FALSE(enabled("IDC_EQUATION"));
    EXPECT_TRUE(enabled("IDC_PROVIDEGAPH"));
    // Each identify part only with a kind it applies to.
    struct Case
    {
        Options kinds;
        std::set<std::string> allowed;
    };
    const std::vector<Case> cases = {
        {{1, 0, 0, 0}, {"IDC_VERTICES", "IDC_FOCI", "IDC_LATUSRECTUM"}},
        {{0, 1, 0, 0}, {"IDC_NAMECENTER", "IDC_NAMERADIUS"}},
        {{0, 0, 1, 0}, {"IDC_NAMECENTER", "IDC_VERTICES", "IDC_FOCI", "IDC_LATUSRECTUM", "IDC_ECCENTRICITY"}},
        {{1, 1, 0, 1},
         {"IDC_NAMECENTER", "IDC_VERTICES", "IDC_FOCI", "IDC_LATUSRECTUM", "IDC_NAMERADIUS",
          "IDC_ECCENTRICITY"}},
    };
    const std::pair<const char*, int> identify[] = {
        {"IDC_ECCENTRICITY", G::optIdentifyEccentricity}, {"IDC_NAMECENTER", G::optIdentifyCenter},
        {"IDC_VERTICES", G::optIdentifyVertices},         {"IDC_FOCI", G::optIdentifyFoci},
        {"IDC_NAMERADIUS", G::optIdentifyRadius},         {"IDC_LATUSRECTUM", G::optIdentifyLatusRectum},
    };
    for (const Case& c : cases) {
        Options o = kHard;
        std::copy(c.kinds.begin(), c.kinds.end(), o.begin() + G::optUseParabola);
        const Options after = afterChange(o);
        for (const auto& [name, option] : identify) {
            const bool allowed = c.allowed.count(name) == 1;
            EXPECT_EQ(enabled(name), allowed) << name;
            EXPECT_EQ(after[static_cast<size_t>(option)], allowed ? 1 : 0) << name;
        }
    }
}

TEST(ClassifyConicsRecords, StoredRecordsGetTheDialogsRulesAndRanges)
{
    struct Case
    {
        const char* what;
        Options stored;
        Options expected;
    };
    const std::vector<Case> cases = {
        {"as stored", kHard, kHard},
        // Without the repair no answer and no wrong choice is ever made.
        {"nothing asked",
         {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {1, 1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"no kind, a radius and a plane without a sketch",
         {0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0},
         {0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a form outside the table", {0, 3, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}, kDefaults},
        {"the standard form asked of itself",
         {0, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0},
         {0, 0, 1, 1, 1, 1, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectStoredRecordLoads("MClassifyConicsGenerator", 1, c.stored, c.expected);
    }
    for (qint32 schema : {2, 9})
        EXPECT_TRUE(refusesAsFutureVersion("MClassifyConicsGenerator", schema)) << schema;
}

TEST_F(ClassifyConics, AWorkingCopyAskingNothingGivesUpAndOneWithNoKindDrawsParabolas)
{
    set->classicDialog()->values = {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(make(1));
    // A radius asked of parabolas only: no line ever applies.
    set->classicDialog()->values = asking({G::optIdentifyRadius});
    set->classicDialog()->values[G::optUseCircle] = 0;
    EXPECT_FALSE(make(2));
    set->classicDialog()->values = {1, 5, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int seed = 1; seed <= 5; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(kindOfBody(*q), "Parabola");
    }
}

TEST_F(ClassifyConics, NamingAloneOffersTheOtherThreeNames)
{
    use(asking({G::optNameConic}));
    std::set<std::string> kinds;
    for (int seed = 1; seed <= 40; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        ASSERT_EQ(q->numChoices, 4);
        EXPECT_LE(q->numChoicesShown, 4);
        std::set<std::string> names;
        for (int i = 0; i < 4; ++i) {
            const std::vector<std::string> l = lines(q->choiceList(i));
            ASSERT_EQ(l.size(), 1u);
            names.insert(l[0]);
        }
        EXPECT_EQ(names, (std::set<std::string>{"Parabola", "Circle", "Ellipse", "Hyperbola"}));
        const std::string kind = kindOfBody(*q);
        EXPECT_EQ(lines(q->choiceList(q->correctChoice()))[0], kind);
        kinds.insert(kind);
    }
    EXPECT_EQ(kinds.size(), 4u);
}

TEST_F(ClassifyConics, DirectionsFollowThePartsAsked)
{
    struct Case
    {
        Options options;
        const char* prompt;
        const char* directions;
        const char* title;
    };
    const std::vector<Case> cases = {
        {kDefaults, "",
         "Classify each conic section, write its equation in standard form, and sketch its graph.",
         "Classifying Conic Sections"},
        {{0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 1, 0, 0, 1, 0},
         "",
         "Classify each conic section, write its equation in standard form, and sketch its graph.  For "
         "circles, identify the center and radius.  For ellipses and hyperbolas identify the center.",
         "Classifying Conic Sections"},
        {asking({G::optIdentifyCenter}), "", "For circles, ellipses, and hyperbolas identify the center.",
         "Classifying Conic Sections"},
        {asking({G::optIdentifyEccentricity}), "", "Identify the eccentricity of each.",
         "Classifying Conic Sections"},
        {asking({G::optIdentifyVertices, G::optIdentifyFoci}), "",
         "For parabolas, identify the vertex and focus.  For ellipses and hyperbolas identify the vertices "
         "and "
         "foci.",
         "Classifying Conic Sections"},
        {asking({G::optNameConic}), "", "Classify each conic section.", "Classifying Conic Sections"},
        {asking({G::optWriteEquation, G::optSketchGraph}), "",
         "Write the equation of each conic section in standard form and sketch its graph.",
         "Classifying Conic Sections"},
        {asking({G::optSketchGraph}), "Graph: ", "Graph each equation.",
         "Graphing Conic Sections Given General Conic Form"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directions);
        use(c.options);
        auto q = make(3);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->prompt, CString(c.prompt));
        EXPECT_EQ(set->directions, CString(c.directions));
        EXPECT_EQ(set->description, CString(c.title));
    }
}

TEST_F(ClassifyConics, PlanesOverlayPartsCountAndWorkingSpace)
{
    struct Case
    {
        Options options;
        bool planes;
        int parts;
        int space;
    };
    const std::vector<Case> cases = {
        {kDefaults, true, 2, 480},
        {{0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, false, 2, 2400},
        {kHard, false, 8, 5600},
        // The working copy can hold a plane without a sketch; none is made.
        {{0, 1, 1, 1, 1, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0}, false, 1, 700},
        {asking({G::optSketchGraph, G::optProvideGraph}), true, 0, 480},
    };
    for (const Case& c : cases) {
        use(c.options);
        auto q = make(4);
        ASSERT_TRUE(q);
        EXPECT_FALSE(set->workGraph);
        EXPECT_FALSE(set->answerGraph);
        EXPECT_EQ(q->questionKindCode, G::kindCode);
        EXPECT_EQ(q->signatureParams[3], c.parts);
        EXPECT_EQ(q->workSpaceHeight, c.space);
        const MGeometryGraph* work = planeInShape(q->workShape);
        const MGeometryGraph* overlay = planeInShape(q->answerShape);
        ASSERT_EQ(bool(work), c.planes);
        ASSERT_EQ(bool(overlay), c.planes);
        if (!c.planes)
            continue;
        EXPECT_EQ(work->width(), 2880);
        // Only the conic (a hyperbola with its rectangle and asymptotes) and
        // the label, all red.
        EXPECT_LT(overlay->count(), 6);
        EXPECT_EQ(dynamic_cast<const MLabel*>(overlay->elementAt(overlay->count() - 1)) != nullptr,
                  c.parts > 0);
        for (const MGeometryElement* leaf : overlay->leaves())
            EXPECT_EQ(leaf->style().color(), 0x000000FF);
    }
}

TEST_F(ClassifyConics, ARadiusAskedOfAnEllipseGivesNoLineButCounts)
{
    Options o = asking({G::optIdentifyRadius, G::optIdentifyCenter});
    o[G::optUseParabola] = 0;
    o[G::optUseCircle] = 1;
    use(o);
    int ellipses = 0;
    for (int seed = 1; seed <= 30; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->signatureParams[3], 2);
        EXPECT_EQ(q->workSpaceHeight, 1400);
        const std::vector<std::string> l = lines(q->choiceList(q->correctChoice()));
        const bool circle = kindOfBody(*q) == "Circle";
        ASSERT_EQ(l.size(), circle ? 2u : 1u);
        EXPECT_EQ(l[0].rfind("Center: ", 0), 0u);
        ellipses += circle ? 0 : 1;
    }
    EXPECT_GT(ellipses, 5);
}

TEST_F(ClassifyConics, LatusRectumOfLengthOneReadsUnit)
{
    use(asking({G::optIdentifyLatusRectum}));
    MParabola parabola;
    ASSERT_TRUE(
        parabola.setFromVertexForm(MOrderedPair(MExpression(1), MExpression(2)), MExpression(1), true));
    EXPECT_EQ(lines(set->conicParts(parabola)), (std::vector<std::string>{"Latus Rectum: [ 1 ] unit"}));
    ASSERT_TRUE(
        parabola.setFromVertexForm(MOrderedPair(MExpression(1), MExpression(2)), MExpression(2), true));
    EXPECT_EQ(lines(set->conicParts(parabola)), (std::vector<std::string>{"Latus Rectum: [ 1 / 2 ] units"}));
}

TEST_F(ClassifyConics, HyperbolasWithEqualAxesLendACircleAsAWrongChoice)
{
    use({1, 1, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0});
    int circles = 0;
    for (int seed = 1; seed <= 300; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        for (int i = 0; i < q->numChoices; ++i) {
            if (lines(q->choiceList(i))[0] != "Circle")
                continue;
            ++circles;
            const MEquation& e = *q->body.itemAt(0)->payload<MEquation>();
            std::unique_ptr<MConicSection> conic(conicFromExpression(e.left() - e.right()));
            const auto* hyperbola = dynamic_cast<const MHyperbola*>(conic.get());
            ASSERT_TRUE(hyperbola);
            double a = 0;
            double b = 0;
            ASSERT_TRUE(evaluate(hyperbola->xSemiAxis(), &a, 0, 0.0));
            ASSERT_TRUE(evaluate(hyperbola->ySemiAxis(), &b, 0, 0.0));
            EXPECT_NEAR(a, b, 1e-9);
        }
    }
    EXPECT_GT(circles, 0);
}

// A page of choice planes with side labels: every question is inked and red
// only with its answer; the page is left in the temporary folder to look at.
// In two columns the planes stack and the second question's key lies far
// down the page; the page's question rows must still find it.
TEST_F(ClassifyConics, ChoicePlanePagesAreRedOnlyWithTheAnswers)
{
    MDocument& worksheet = appContext().document;
    const int columns = worksheet.numColumns;
    use({1, 2, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0});
    for (int seed = 1; seed <= 2; ++seed)
        set->questionList.addTail(make(seed).release());
    for (int count : {1, 2}) {
        SCOPED_TRACE(count);
        worksheet.setNumColumns(count);
        set->invalidateLayout();
        expectRedOnlyWithTheAnswers(*set, 2, QString("classify-conics-%1.png").arg(count));
    }
    worksheet.numColumns = columns;
}

} // namespace
