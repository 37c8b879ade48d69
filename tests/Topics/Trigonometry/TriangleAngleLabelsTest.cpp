// Where the triangle topics print an angle's measure: over many drawn
// triangles of every triangle topic and preset, each measure, given on the
// figure or found in the key, stands inside its own angle, nearer its own
// vertex than any other, and no label of the figure or the key covers
// another.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MPolygon.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/PolygonTestSupport.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/MClassicTopic.h"
#include "Topics/TopicTestSupport.h"

using namespace polygontest;

namespace {

// The figure's triangle and every label drawn with it: the work shape or the
// body holds the triangle with the given labels, the answer shape the found
// ones.
struct Figure
{
    const MPolygon* triangle = nullptr;
    std::vector<const MLabel*> labels;
};

void collect(const MShape& shape, Figure& figure)
{
    if (const auto* polygon = dynamic_cast<const MPolygon*>(&shape))
        if (polygon->sideCount() == 3 && !figure.triangle)
            figure.triangle = polygon;
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* child = shape.elementAt(i);
        if (const auto* label = dynamic_cast<const MLabel*>(child))
            figure.labels.push_back(label);
        else if (const auto* inner = dynamic_cast<const MShape*>(child))
            collect(*inner, figure);
    }
}

// The vertex an angle label is named after ("... Angle k Label"); 0 for
// any other label.
int angleOf(const MLabel& label)
{
    const std::string name(label.name().constData());
    const size_t at = name.rfind(" Angle ");
    return at == std::string::npos ? 0 : std::atoi(name.c_str() + at + 7);
}

// What is wrong with the figure's labels, empty when nothing is.
std::string misplacedLabel(const Figure& figure)
{
    for (size_t i = 0; i < figure.labels.size(); ++i) {
        const MLabel& label = *figure.labels[i];
        const polygonclearance::Box box = boxOf(label);
        const std::string name(label.name().constData());
        for (size_t j = 0; j < i; ++j)
            if (!polygonclearance::boxesApart(box, boxOf(*figure.labels[j]), 1.0))
                return name + " covers " + figure.labels[j]->name().constData();
        const int k = angleOf(label);
        if (k < 1)
            continue;
        if (clearanceFromSides(*figure.triangle, label) < 8.0)
            return name + " lies on a side";
        if (anglePlaceOf(*figure.triangle, k, box) != AnglePlace::inside)
            return name + " is not inside its angle";
        if (!nearestToVertex(*figure.triangle, k, boxCentre(box)))
            return name + " stands nearer another vertex";
    }
    return std::string();
}

Figure figureOf(const MExpQuestion& q)
{
    Figure figure;
    for (const MShape* shape : {q.workShape, q.answerShape})
        if (shape)
            collect(*shape, figure);
    // A figure in the body stands there whole; the body's other drawings
    // (an angle sign) are not the figure's.
    for (int i = 0; i < q.body.count() && !figure.triangle; ++i)
        if (q.body.itemAt(i)->kind() == MMathObject::kindShape) {
            Figure inBody;
            collect(*q.body.itemAt(i)->payload<MShape>(), inBody);
            if (inBody.triangle)
                figure = inBody;
        }
    return figure;
}

// The sweep's settings of one topic: a preset (0 the topic's own options,
// 1 to 3 the dialog's easy, medium and hard ones) or, with options given,
// exactly those.
struct Sweep
{
    const char* className;
    int preset;
    std::vector<qint32> options;
};

} // namespace

TEST(TriangleAngleLabels, EachMeasureStandsInsideItsOwnAngle)
{
    std::vector<Sweep> sweeps;
    for (const char* className : {"MLawOfCosinesGenerator", "MLawOfSinesGenerator",
                                  "MLawOfSinesAreaGenerator", "MHeronsFormulaGenerator"})
        for (int preset = 0; preset < 4; ++preset)
            sweeps.push_back({className, preset, {}});
    // Every part found: the key's labels are placed one after another on
    // the figure that holds the given ones.
    sweeps.push_back({"MLawOfSinesGenerator", 0, {0, 4, 0, 3, 1, 1, 0, 0, 0}});
    sweeps.push_back({"MLawOfSinesGenerator", 0, {0, 9, 0, 3, 1, 0, 1, 0, 1}});
    sweeps.push_back({"MLawOfCosinesGenerator", 0, {0, 9, 0, 2, 1, 0, 0, 1}});
    std::map<std::string, int> angleLabels;
    for (const Sweep& sweep : sweeps) {
        std::unique_ptr<MGenerator> set = createTopic(sweep.className);
        ASSERT_TRUE(set) << sweep.className;
        choosePreset(*set, sweep.preset);
        if (!sweep.options.empty()) {
            auto* classic = dynamic_cast<MClassicFrame*>(set.get());
            ASSERT_TRUE(classic) << sweep.className;
            classic->options = sweep.options;
            set->optionsToDialog();
        }
        for (unsigned seed = 1; seed <= 150; ++seed) {
            auto q = questionFromSeed(*set, 9000u * unsigned(sweep.preset + 1) + seed);
            ASSERT_TRUE(q) << sweep.className << " seed " << seed;
            const Figure figure = figureOf(*q);
            if (!figure.triangle)
                continue;
            for (const MLabel* label : figure.labels)
                angleLabels[sweep.className] += angleOf(*label) > 0;
            const std::string wrong = misplacedLabel(figure);
            EXPECT_TRUE(wrong.empty())
                << sweep.className << " preset " << sweep.preset << " seed " << seed << ": " << wrong;
        }
        set.reset();
        flushDeferredDeletes();
    }
    // The sweep saw angle labels of every topic.
    for (const auto& [className, count] : angleLabels)
        EXPECT_GT(count, 300) << className;
    EXPECT_EQ(angleLabels.size(), 4u);
}

// Pages of figures whose corners are hardest to label, narrow and obtuse
// ones, with their keys, drawn to $TMPDIR/triangle-labels-<topic>.png for a
// look.
TEST(TriangleAngleLabels, DrawsPagesOfNarrowAndObtuseFigures)
{
    for (const Sweep& sweep : std::vector<Sweep>{{"MLawOfCosinesGenerator", 2, {}},
                                                 {"MLawOfSinesGenerator", 0, {0, 4, 0, 3, 1, 1, 0, 0, 0}},
                                                 {"MLawOfSinesAreaGenerator", 0, {}},
                                                 {"MHeronsFormulaGenerator", 1, {}}}) {
        std::unique_ptr<MGenerator> set = createTopic(sweep.className);
        ASSERT_TRUE(set) << sweep.className;
        choosePreset(*set, sweep.preset);
        if (!sweep.options.empty()) {
            dynamic_cast<MClassicFrame&>(*set).options = sweep.options;
            set->optionsToDialog();
        }
        int narrow = 0;
        int obtuse = 0;
        for (unsigned seed = 1; seed <= 400 && narrow + obtuse < 6; ++seed) {
            auto q = questionFromSeed(*set, 7000u + seed);
            ASSERT_TRUE(q);
            const Figure figure = figureOf(*q);
            if (!figure.triangle)
                continue;
            double smallest = 180.0;
            double largest = 0.0;
            for (int k = 1; k <= 3; ++k) {
                smallest = std::min(smallest, figure.triangle->interiorAngle(k));
                largest = std::max(largest, figure.triangle->interiorAngle(k));
            }
            int& kind = smallest < 18.0 ? narrow : obtuse;
            if ((smallest >= 18.0 && largest <= 115.0) || kind >= 3)
                continue;
            ++kind;
            set->questionList.addTail(q.release());
        }
        EXPECT_EQ(narrow + obtuse, 6) << sweep.className;
        EXPECT_TRUE(saveQuestionPage(
            *set, QDir::temp().filePath(QStringLiteral("triangle-labels-%1.png").arg(sweep.className))));
        set.reset();
        flushDeferredDeletes();
    }
}
