// Where the triangle topics print an angle's measure: over many drawn
// triangles of every triangle topic and preset, each measure, given on the
// figure or found in the key, reads as its own angle's.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MPolygon.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/PolygonTestSupport.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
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
    for (const MLabel* each : figure.labels) {
        const MLabel& label = *each;
        const polygonclearance::Box box = boxOf(label);
        const int k = angleOf(label);
        if (k < 1)
            continue;
        const std::string name(label.name().constData());
        if (clearanceFromSides(*figure.triangle, label) < 8.0)
            return name + " lies on a side";
        if (anglePlaceOf(*figure.triangle, k, box) == AnglePlace::elsewhere)
            return name + " is neither inside its angle nor just outside its vertex";
        if (!nearestToVertex(*figure.triangle, k, boxCentre(box)))
            return name + " stands nearer another vertex";
    }
    return std::string();
}

} // namespace

TEST(TriangleAngleLabels, EachMeasureStandsBesideItsOwnVertex)
{
    for (const char* className : {"MLawOfCosinesGenerator", "MLawOfSinesGenerator",
                                  "MLawOfSinesAreaGenerator", "MHeronsFormulaGenerator"}) {
        std::unique_ptr<MGenerator> set = createTopic(className);
        ASSERT_TRUE(set) << className;
        int angleLabels = 0;
        for (int preset = 0; preset < 4; ++preset) {
            choosePreset(*set, preset);
            for (unsigned seed = 1; seed <= 150; ++seed) {
                auto q = questionFromSeed(*set, 9000u * unsigned(preset + 1) + seed);
                ASSERT_TRUE(q) << className << " seed " << seed;
                Figure figure;
                for (const MShape* shape : {q->workShape, q->answerShape})
                    if (shape)
                        collect(*shape, figure);
                for (int i = 0; i < q->body.count(); ++i)
                    if (q->body.itemAt(i)->kind() == MMathObject::kindShape)
                        collect(*q->body.itemAt(i)->payload<MShape>(), figure);
                if (!figure.triangle)
                    continue;
                for (const MLabel* label : figure.labels)
                    angleLabels += angleOf(*label) > 0;
                const std::string wrong = misplacedLabel(figure);
                EXPECT_TRUE(wrong.empty())
                    << className << " preset " << preset << " seed " << seed << ": " << wrong;
            }
        }
        // The sweep saw angle labels at all.
        EXPECT_GT(angleLabels, 100) << className;
        set.reset();
        flushDeferredDeletes();
    }
}
