// Where the triangle topics print an angle's measure: over many drawn
// triangles of every triangle topic and preset, the narrow, obtuse and
// find-all ones among them, each measure, given on the figure or found in
// the key, stands inside its own angle or just outside its own vertex, near
// that vertex for its size, nearer it than any other vertex or side label;
// no label of the figure or the key covers another; and the triangle keeps
// the size its topic draws it at.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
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

// The number after the word in a label's name ("... Angle k Label", "...
// Side k Label", the figure's name and a blank before them where it has
// one); 0 for a label not so named.
int numberAfter(const MLabel& label, const char* word)
{
    const std::string name = std::string(" ") + label.name().constData();
    const std::string key = std::string(" ") + word + " ";
    const size_t at = name.rfind(key);
    return at == std::string::npos ? 0 : std::atoi(name.c_str() + at + key.size());
}

// The drawing units a reader still joins a measure to its vertex across:
// the label's own length and two of its heights, which leaves room for the
// vertex's letter or the angle's arc between them.
double nearBound(const polygonclearance::Box& box)
{
    const double width = box.right - box.left;
    const double height = box.top - box.bottom;
    return std::max(width, height) + 2.0 * height;
}

double distance(const MPoint& a, const MPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// What is wrong with the measure of the angle at vertex k, empty when
// nothing is: it lies on a side, stands neither inside its angle nor across
// its vertex, beyond the near bound, or nearer another vertex or side label
// than its own vertex.
std::string misplacedMeasure(const Figure& figure, const MLabel& label, int k)
{
    const MPolygon& triangle = *figure.triangle;
    const polygonclearance::Box box = boxOf(label);
    const MPoint own = triangle.vertex(k);
    const double away = polygonclearance::pointBoxDistance(own, box);
    if (clearanceFromSides(triangle, label) < 8.0)
        return "lies on a side";
    if (anglePlaceOf(triangle, k, box) == AnglePlace::elsewhere)
        return "is neither inside its angle nor across its vertex";
    if (away > nearBound(box))
        return "stands " + std::to_string(int(away)) + " from its vertex";
    for (int j = 1; j <= 3; ++j)
        if (j != k && polygonclearance::pointBoxDistance(triangle.vertex(j), box) <= away)
            return "stands nearer vertex " + std::to_string(j);
    const MPoint centre = boxCentre(box);
    for (const MLabel* other : figure.labels)
        if (numberAfter(*other, "Side") > 0 &&
            distance(centre, boxCentre(boxOf(*other))) <= distance(centre, own))
            return std::string("stands nearer the side label ") + other->name().constData();
    return std::string();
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
        const int k = numberAfter(label, "Angle");
        if (k < 1)
            continue;
        const std::string wrong = misplacedMeasure(figure, label, k);
        if (!wrong.empty())
            return name + " " + wrong;
    }
    return std::string();
}

// The width and height a topic shrinks its triangle to fit, in the turn it
// has while it shrinks: with one of its sides level.
struct SizeBox
{
    double width;
    double height;
};

// The least growth of the triangle past the box, over the turns that lay
// one of its sides level (1 where it fits).
double growthPast(const MPolygon& triangle, const SizeBox& size)
{
    double least = std::numeric_limits<double>::max();
    for (int k = 1; k <= 3; ++k) {
        const MPoint a = triangle.vertex(k);
        const MPoint b = triangle.vertex(k % 3 + 1);
        const double turn = -std::atan2(b.y - a.y, b.x - a.x);
        double left = 0, right = 0, bottom = 0, top = 0;
        for (int j = 1; j <= 3; ++j) {
            const MPoint p = triangle.vertex(j);
            const double x = p.x * std::cos(turn) - p.y * std::sin(turn);
            const double y = p.x * std::sin(turn) + p.y * std::cos(turn);
            left = j == 1 ? x : std::min(left, x);
            right = j == 1 ? x : std::max(right, x);
            bottom = j == 1 ? y : std::min(bottom, y);
            top = j == 1 ? y : std::max(top, y);
        }
        // Whole-unit rounding of the vertices may add a unit or two.
        least = std::min(
            least, std::max({1.0, (right - left - 2.0) / size.width, (top - bottom - 2.0) / size.height}));
    }
    return least;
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
// exactly those; and the box the topic shrinks its triangle to.
struct Sweep
{
    const char* className;
    int preset;
    std::vector<qint32> options;
    SizeBox size;
};

const SizeBox kObliqueBox{1728, 1728};
const SizeBox kRightBox{1800, 1400};

std::unique_ptr<MGenerator> setOf(const Sweep& sweep)
{
    std::unique_ptr<MGenerator> set = createTopic(sweep.className);
    if (!set)
        return set;
    choosePreset(*set, sweep.preset);
    if (!sweep.options.empty()) {
        auto* classic = dynamic_cast<MClassicFrame*>(set.get());
        if (!classic)
            return nullptr;
        classic->options = sweep.options;
        set->optionsToDialog();
    }
    return set;
}

std::vector<Sweep> everyTriangleSweep()
{
    std::vector<Sweep> sweeps;
    for (const char* className : {"MLawOfCosinesGenerator", "MLawOfSinesGenerator",
                                  "MLawOfSinesAreaGenerator", "MHeronsFormulaGenerator"})
        for (int preset = 0; preset < 4; ++preset)
            sweeps.push_back({className, preset, {}, kObliqueBox});
    for (const char* className : {"MRightTriTrigAnglesSidesGenerator", "MRightTriTrigRatiosGenerator"})
        for (int preset = 0; preset < 4; ++preset)
            sweeps.push_back({className, preset, {}, kRightBox});
    // Every part found: the key's labels are placed one after another on
    // the figure that holds the given ones.
    sweeps.push_back({"MLawOfSinesGenerator", 0, {0, 4, 0, 3, 1, 1, 0, 0, 0}, kObliqueBox});
    sweeps.push_back({"MLawOfSinesGenerator", 0, {0, 9, 0, 3, 1, 0, 1, 0, 1}, kObliqueBox});
    sweeps.push_back({"MLawOfCosinesGenerator", 0, {0, 9, 0, 2, 1, 0, 0, 1}, kObliqueBox});
    sweeps.push_back({"MRightTriTrigAnglesSidesGenerator", 0, {0, 3, 0, 2, 1}, kRightBox});
    // Each given case of the area topic, and the figure of the inverse
    // functions in either orientation.
    for (int given = 5; given <= 9; ++given) {
        std::vector<qint32> options{0, 3, 0, 1, 0, 0, 0, 0, 0, 0};
        options[static_cast<size_t>(given)] = 1;
        sweeps.push_back({"MLawOfSinesAreaGenerator", 0, options, kObliqueBox});
    }
    for (qint32 simple : {0, 1})
        sweeps.push_back({"MInverseTrigGenerator", 0, {0, 0, 1, 1, 1, simple, 1}, kRightBox});
    return sweeps;
}

} // namespace

TEST(TriangleAngleLabels, EachMeasureStandsByItsOwnVertexOnAFigureOfItsTopicsSize)
{
    std::map<std::string, int> angleLabels;
    for (const Sweep& sweep : everyTriangleSweep()) {
        std::unique_ptr<MGenerator> set = setOf(sweep);
        ASSERT_TRUE(set) << sweep.className;
        for (unsigned seed = 1; seed <= 120; ++seed) {
            auto q = questionFromSeed(*set, 9000u * unsigned(sweep.preset + 1) + seed);
            ASSERT_TRUE(q) << sweep.className << " seed " << seed;
            const Figure figure = figureOf(*q);
            if (!figure.triangle)
                continue;
            for (const MLabel* label : figure.labels)
                angleLabels[sweep.className] += numberAfter(*label, "Angle") > 0;
            const std::string wrong = misplacedLabel(figure);
            EXPECT_TRUE(wrong.empty())
                << sweep.className << " preset " << sweep.preset << " seed " << seed << ": " << wrong;
            // A tenth's growth at most, where a crowded corner needs it.
            EXPECT_LE(growthPast(*figure.triangle, sweep.size), 1.1)
                << sweep.className << " preset " << sweep.preset << " seed " << seed;
        }
        set.reset();
        flushDeferredDeletes();
    }
    // The sweep saw angle labels of every topic.
    for (const auto& [className, count] : angleLabels)
        EXPECT_GT(count, 100) << className;
    EXPECT_EQ(angleLabels.size(), 7u);
}

// Pages of figures whose corners are hardest to label, narrow and obtuse
// ones, with their keys, drawn to $TMPDIR/triangle-labels-<topic>.png for a
// look.
TEST(TriangleAngleLabels, DrawsPagesOfNarrowAndObtuseFigures)
{
    for (const Sweep& sweep :
         std::vector<Sweep>{{"MLawOfCosinesGenerator", 2, {}, kObliqueBox},
                            {"MLawOfSinesGenerator", 0, {0, 4, 0, 3, 1, 1, 0, 0, 0}, kObliqueBox},
                            {"MLawOfSinesAreaGenerator", 0, {}, kObliqueBox},
                            {"MHeronsFormulaGenerator", 1, {}, kObliqueBox},
                            {"MRightTriTrigAnglesSidesGenerator", 0, {0, 3, 0, 2, 1}, kRightBox}}) {
        std::unique_ptr<MGenerator> set = setOf(sweep);
        ASSERT_TRUE(set) << sweep.className;
        int narrow = 0;
        int obtuse = 0;
        for (unsigned seed = 1; seed <= 400 && narrow + obtuse < 8; ++seed) {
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
            int& kind = smallest < 25.0 ? narrow : obtuse;
            if ((smallest >= 25.0 && largest <= 110.0) || kind >= 4)
                continue;
            ++kind;
            set->questionList.addTail(q.release());
        }
        EXPECT_GE(narrow + obtuse, 4) << sweep.className;
        EXPECT_TRUE(
            saveQuestionPage(*set, QStringLiteral("triangle-labels-%1.png").arg(sweep.className), 1.5));
        set.reset();
        flushDeferredDeletes();
    }
}
