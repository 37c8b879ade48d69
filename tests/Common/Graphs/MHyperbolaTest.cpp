// The hyperbola: exact properties, forms and keys, building from a centre and
// semi-axes, the archive record, the branch drawing checked on a rendered
// picture, the plotting helpers, and the random hyperbolas and variants.

#include "Common/Graphs/MHyperbola.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <set>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "Common/Geometry/MBezierFigure.h"
#include "Common/Geometry/MLineSegment.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MRectangle.h"
#include "Common/Geometry/MSimplePolygon.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MException.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "ConicTestSupport.h"
#include "NumberLineTestSupport.h"
#include "TestPictures.h"
#include "Common/Expression/MExpressionEvaluate.h"

using numberlinetest::loadObject;
using numberlinetest::storeObject;

using conictest::blueInkAt;
using conictest::ex;
using conictest::pairIs;
using conictest::Picture;
using conictest::render;
using conictest::text;
using conictest::valueOf;

namespace {

MHyperbola hyperbola(const char* a, const char* d, const char* c, const char* e, const char* f)
{
    return MHyperbola(ex(a), ex(d), ex(c), ex(e), ex(f));
}

// x²/9 − y²/16 = 1.
MHyperbola textbook()
{
    return hyperbola("16", "0", "-9", "0", "-144");
}

std::vector<int> rangesOf(const MGeometryGraph& graph)
{
    int r[4];
    graph.getRanges(&r[0], &r[1], &r[2], &r[3]);
    return std::vector<int>(r, r + 4);
}

int arrowheadsOf(const MShape& shape)
{
    int count = 0;
    for (const MGeometryElement* leaf : shape.leaves())
        count += dynamic_cast<const MSimplePolygon*>(leaf) != nullptr;
    return count;
}

} // namespace

TEST(MHyperbola, TextbookHyperbolaHasItsExactProperties)
{
    const MHyperbola h = textbook();
    ASSERT_TRUE(h.isValid());
    EXPECT_TRUE(h.opensLeftRight());
    EXPECT_EQ(h.kindName(), CString("Hyperbola"));
    EXPECT_EQ(h.openingText(), CString("left/right"));
    EXPECT_EQ(h.transverseAxisText(), CString("horizontal"));
    EXPECT_TRUE(h.xSemiAxis() == ex(3));
    EXPECT_TRUE(h.ySemiAxis() == ex(4));
    EXPECT_TRUE(h.xSemiAxisSquared() == ex(9));
    EXPECT_TRUE(h.ySemiAxisSquared() == ex(16));
    EXPECT_TRUE(h.focalDistance() == ex(5));
    EXPECT_TRUE(h.eccentricity() == ex("5/3"));
    EXPECT_TRUE(h.latusRectumLength() == ex("32/3"));
    EXPECT_TRUE(h.transverseAxisLength() == ex(6));
    EXPECT_TRUE(h.conjugateAxisLength() == ex(8));
    EXPECT_TRUE(h.centralRectangleWidth() == ex(6));
    EXPECT_TRUE(h.centralRectangleHeight() == ex(8));
    EXPECT_TRUE(h.centralRectanglePerimeter() == ex(28));
    EXPECT_TRUE(pairIs(h.center(), "0", "0"));
    MOrderedPair first, second;
    h.vertices(first, second);
    EXPECT_TRUE(pairIs(first, "3", "0"));
    EXPECT_TRUE(pairIs(second, "-3", "0"));
    h.foci(first, second);
    EXPECT_TRUE(pairIs(first, "5", "0"));
    EXPECT_TRUE(pairIs(second, "-5", "0"));
    h.conjugateAxisEndpoints(first, second);
    EXPECT_TRUE(pairIs(first, "0", "4"));
    EXPECT_TRUE(pairIs(second, "0", "-4"));
    MEquation rising, falling;
    h.asymptotes(rising, falling);
    EXPECT_EQ(text(rising), "y = \\frac 43x");
    EXPECT_EQ(text(falling), "y = -\\frac 43x");
    EXPECT_EQ(text(h.standardForm()), "\\frac{x^2}9-\\frac{y^2}{16} = 1");
    int k1 = 0, k2 = 0, k3 = 0;
    h.duplicateKey(k1, k2, k3);
    EXPECT_EQ(k1, 16 * 10 + 9 * 10000);
    EXPECT_EQ(k2, 0);
    EXPECT_EQ(k3, 1);

    // All coefficients negated: the stored signs come back to A > 0 > C.
    const MHyperbola negated = hyperbola("-16", "0", "9", "0", "144");
    EXPECT_TRUE(negated.A() == ex(16));
    EXPECT_TRUE(negated.C() == ex(-9));
    EXPECT_TRUE(negated.F() == ex(-144));
}

TEST(MHyperbola, UpDownHyperbolaFromCentreAndSemiAxes)
{
    const MHyperbola h(MOrderedPair(ex(1), ex(-2)), ex(3), ex(2), false);
    ASSERT_TRUE(h.isValid());
    EXPECT_FALSE(h.opensLeftRight());
    EXPECT_EQ(h.openingText(), CString("up/down"));
    EXPECT_EQ(h.transverseAxisText(), CString("vertical"));
    EXPECT_LT(valueOf(h.A()), 0.0);
    EXPECT_GT(valueOf(h.C()), 0.0);
    MOrderedPair first, second;
    h.vertices(first, second);
    EXPECT_TRUE(pairIs(first, "1", "0"));
    EXPECT_TRUE(pairIs(second, "1", "-4"));
    h.coVertices(first, second);
    EXPECT_TRUE(pairIs(first, "4", "-2"));
    EXPECT_TRUE(pairIs(second, "-2", "-2"));
    h.foci(first, second);
    EXPECT_TRUE(pairIs(first, "1", "-2 + sqrt(13)")) << first.description().constData();
    EXPECT_TRUE(pairIs(second, "1", "-2 - sqrt(13)"));
    EXPECT_TRUE(h.transverseAxisLength() == ex(4));
    EXPECT_TRUE(h.conjugateAxisLength() == ex(6));
    EXPECT_TRUE(h.eccentricity() == ex("sqrt(13)/2"));
    EXPECT_TRUE(h.latusRectumLength() == ex(9));
    EXPECT_EQ(text(h.standardForm()), "\\frac{(y+2)^2}4-\\frac{(x-1)^2}9 = 1");

    // The same hyperbola read back from its coefficients, with an empty cache.
    const MHyperbola again(h.A(), h.D(), h.C(), h.E(), h.F());
    EXPECT_TRUE(pairIs(again.center(), "1", "-2"));
    EXPECT_TRUE(again.xSemiAxisSquared() == ex(9));
    EXPECT_TRUE(again.ySemiAxisSquared() == ex(4));
    int k[3], l[3];
    h.duplicateKey(k[0], k[1], k[2]);
    again.duplicateKey(l[0], l[1], l[2]);
    EXPECT_EQ(std::vector<int>(k, k + 3), std::vector<int>(l, l + 3));
    EXPECT_EQ(k[0], 4 * 10 + 9 * 10000);
    EXPECT_EQ(k[1], -2 * 10 + 1 * 1000);
    EXPECT_EQ(k[2], 0);

    // Origin centre and a unit squared semi-axis: no (x + 0)^2, no /1.
    const MHyperbola plain(MOrderedPair(), ex(1), ex(2), true);
    EXPECT_EQ(text(plain.standardForm()), "x^2-\\frac{y^2}4 = 1");
    MEquation rising, falling;
    const MHyperbola shifted(MOrderedPair(ex(1), ex(-2)), ex(2), ex(1), true);
    shifted.asymptotes(rising, falling);
    EXPECT_EQ(text(rising), "y = \\frac 12x-\\frac 52");
    EXPECT_EQ(text(falling), "y = -\\frac 12x-\\frac 32");
}

TEST(MHyperbola, InvalidConicsAnswerWithFixedValues)
{
    const char* cases[][5] = {
        {"0", "1", "-1", "0", "-1"}, // no x² term
        {"1", "0", "0", "1", "-1"},  // no y² term
        {"1", "0", "4", "0", "-4"},  // an ellipse
        {"1", "0", "-1", "0", "0"},  // two crossing lines: K = 0
        {"0", "0", "0", "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0] + std::string(" ") + c[2] + " " + c[4]);
        const MHyperbola h = hyperbola(c[0], c[1], c[2], c[3], c[4]);
        EXPECT_FALSE(h.isValid());
        EXPECT_FALSE(h.opensLeftRight());
        EXPECT_EQ(h.openingText(), CString("Error 6691"));
        EXPECT_EQ(h.transverseAxisText(), CString("Error 6692"));
        EXPECT_TRUE(h.transverseAxisLength() == ex(0));
        EXPECT_TRUE(h.conjugateAxisLength() == ex(0));
        EXPECT_TRUE(h.eccentricity() == ex(-1));
        EXPECT_TRUE(h.latusRectumLength() == ex(-1));
        EXPECT_TRUE(pairIs(h.center(), "0", "0"));
        EXPECT_EQ(text(h.standardForm()), "0 = 0");
        MOrderedPair first(ex(7), ex(7)), second(first);
        h.vertices(first, second);
        h.foci(first, second);
        h.coVertices(first, second);
        EXPECT_TRUE(pairIs(first, "7", "7"));
        EXPECT_TRUE(pairIs(second, "7", "7"));
        MEquation e1(ex(5), ex(6)), e2(e1);
        h.asymptotes(e1, e2);
        EXPECT_EQ(text(e1), "5 = 6");
        MGeometryGraph graph(-8, 8, -8, 8, 1440.0, 1440.0, CString());
        EXPECT_EQ(h.drawOnGraph(&graph), nullptr);
        h.plotVertices(&graph, 0, 0xFF);
        h.plotFoci(&graph, 0, 0xFF);
        EXPECT_EQ(graph.count(), 0);
        EXPECT_EQ(h.makeFittingGraph(2880.0), nullptr);
        EXPECT_EQ(h.makeSquareGraph(8, 2880.0), nullptr);
    }
    // Building from a zero semi-axis gives no hyperbola and keeps no value.
    MHyperbola flat;
    EXPECT_FALSE(flat.setFromCenterAndSemiAxes(MOrderedPair(ex(1), ex(1)), ex(0), ex(2), true, true));
    EXPECT_FALSE(flat.isValid());
}

TEST(MHyperbola, FitTestCopiesAndArchive)
{
    EXPECT_FALSE(MHyperbola(MOrderedPair(ex(5), ex(0)), ex(3), ex(1), true).fitsInSquare(10));
    EXPECT_TRUE(MHyperbola(MOrderedPair(ex(4), ex(0)), ex(3), ex(1), true).fitsInSquare(10));
    EXPECT_FALSE(MHyperbola(MOrderedPair(ex(0), ex(-5)), ex(1), ex(3), false).fitsInSquare(10));

    // Copies carry the cache: the copy answers from the given semi-axes.
    const MHyperbola original(MOrderedPair(ex(1), ex(2)), ex("sqrt(5)"), ex(2), true);
    MHyperbola copy(original);
    EXPECT_TRUE(copy.xSemiAxis() == ex("sqrt(5)"));
    MHyperbola assigned;
    assigned = original;
    EXPECT_TRUE(assigned.focalDistance() == ex(3));
    EXPECT_TRUE(pairIs(assigned.center(), "1", "2"));

    const QByteArray stored = storeObject(&original);
    const std::unique_ptr<CObject> loaded = loadObject(stored);
    auto* read = dynamic_cast<MHyperbola*>(loaded.get());
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->A() == original.A() && read->C() == original.C() && read->F() == original.F());
    EXPECT_TRUE(read->xSemiAxis() == ex("sqrt(5)"));
    EXPECT_TRUE(pairIs(read->center(), "1", "2"));
    EXPECT_EQ(storeObject(read), stored);

    // A load empties the cache: values come from the loaded coefficients.
    MHyperbola target(MOrderedPair(ex(9), ex(9)), ex(1), ex(1), true);
    {
        QBuffer buffer;
        buffer.setData(archiveBytes([&](CArchive& ar) { textbook().serialize(ar); }));
        buffer.open(QIODevice::ReadOnly);
        CArchive ar(&buffer, CArchive::load);
        target.serialize(ar);
    }
    EXPECT_TRUE(pairIs(target.center(), "0", "0"));
    EXPECT_TRUE(target.xSemiAxis() == ex(3));

    const QByteArray newer = archiveBytes([&](CArchive& ar) {
        ar.writeClass(&MHyperbola::classRecord());
        ar << qint32(2) << ex(16) << ex(0) << ex(-9) << ex(0) << ex(-144) << ex(0) << qint32(2);
    });
    EXPECT_THROW(loadObject(newer), MLoadingFutureVersionException);
    for (int size = 0; size < stored.size(); ++size) {
        SCOPED_TRACE(size);
        try {
            EXPECT_EQ(loadObject(stored.left(size)), nullptr);
        } catch (const MException&) {
        }
    }
}

TEST(MHyperbola, BranchesRunFromEdgeThroughTheVertexToEdge)
{
    MGeometryGraph graph(-10, 10, -10, 10, 2880.0, 2880.0, 1, 1, 1, 1, CString(), 1, 1, 0);
    const MHyperbola h = textbook();
    MShape* group = h.drawOnGraph(&graph);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(graph.elementAt(graph.count() - 1), group);
    ASSERT_EQ(group->count(), 2);
    const double edgeX = 3.0 * std::sqrt(1.0 + 100.0 / 16.0); // about 8.08
    const double expected[2][2][2] = {{{-edgeX, -10}, {-edgeX, 10}}, {{edgeX, 10}, {edgeX, -10}}};
    for (int i = 0; i < 2; ++i) {
        auto* chain = dynamic_cast<MBezierFigure*>(group->elementAt(i));
        ASSERT_NE(chain, nullptr);
        EXPECT_EQ(chain->segmentCount(), 32);
        EXPECT_EQ(arrowheadsOf(*chain), 2);
        MPoint start, c1, c2, end;
        ASSERT_TRUE(chain->segment(0, &start, &c1, &c2, &end));
        EXPECT_NEAR(start.x, expected[i][0][0] * 144.0, 1e-6);
        EXPECT_NEAR(start.y, expected[i][0][1] * 144.0, 1e-6);
        ASSERT_TRUE(chain->segment(31, &start, &c1, &c2, &end));
        EXPECT_NEAR(end.x, expected[i][1][0] * 144.0, 1e-6);
        EXPECT_NEAR(end.y, expected[i][1][1] * 144.0, 1e-6);
        // The pieces join: each starts where the one before ends.
        MPoint previousEnd = end;
        ASSERT_TRUE(chain->segment(15, &start, &c1, &c2, &previousEnd));
        ASSERT_TRUE(chain->segment(16, &start, &c1, &c2, &end));
        EXPECT_NEAR(start.x, previousEnd.x, 1e-9);
        EXPECT_NEAR(std::fabs(start.x), 3 * 144.0, 1e-6); // the vertex between the halves
        for (const MGeometryElement* leaf : chain->leaves()) {
            EXPECT_EQ(leaf->style().color(), 0x00FF0000);
            EXPECT_EQ(leaf->style().width(), 20);
        }
    }
    const Picture picture = render(graph, testPicturePath("hyperbola-left-right.png"));
    for (double y : {0.0, 2.5, -4.0, 6.0, -8.5, 9.5}) {
        const double x = 3.0 * std::sqrt(1.0 + y * y / 16.0);
        EXPECT_TRUE(blueInkAt(picture, graph, x, y)) << x << ", " << y;
        EXPECT_TRUE(blueInkAt(picture, graph, -x, y)) << -x << ", " << y;
    }
    EXPECT_FALSE(blueInkAt(picture, graph, 0, 0));
    EXPECT_FALSE(blueInkAt(picture, graph, 5, 0));

    // The left vertex on the edge x = -3: nothing is drawn.
    MGeometryGraph cut(-3, 10, -10, 10, 1440.0, 1440.0, CString());
    EXPECT_EQ(h.drawOnGraph(&cut), nullptr);
    EXPECT_EQ(cut.count(), 0);
    EXPECT_EQ(h.drawOnGraph(nullptr), nullptr);
}

TEST(MHyperbola, UpDownBranchesAndTheirFittingGraph)
{
    const MHyperbola h(MOrderedPair(ex(1), ex(-2)), ex(3), ex(2), false);
    std::unique_ptr<MGeometryGraph> graph(h.makeFittingGraph(2880.0));
    ASSERT_NE(graph, nullptr);
    // -5..7 by -7..3 before the y range is widened to balance.
    EXPECT_EQ(rangesOf(*graph), (std::vector<int>{-5, 7, -8, 4}));
    h.plotCentralRectangle(graph.get(), 0x00969696);
    h.plotAsymptotes(graph.get(), 0, 0x00969696);
    const Picture picture = render(*graph, testPicturePath("hyperbola-up-down.png"));
    // (y + 2)²/4 − (x − 1)²/9 = 1 at several x on both branches.
    for (double x : {1.0, -1.5, 3.0, 5.5, -4.0}) {
        const double rise = 2.0 * std::sqrt(1.0 + (x - 1.0) * (x - 1.0) / 9.0);
        EXPECT_TRUE(blueInkAt(picture, *graph, x, -2.0 + rise)) << x;
        EXPECT_TRUE(blueInkAt(picture, *graph, x, -2.0 - rise)) << x;
    }
    EXPECT_FALSE(blueInkAt(picture, *graph, 1, -2));
    h.plotVertices(graph.get(), 0, 0x0000FF);
    h.plotFoci(graph.get(), 0, 0x0000FF);
    render(*graph, testPicturePath("hyperbola-up-down-marked.png"));
}

TEST(MHyperbola, PlottingHelpersDrawWithTheirColours)
{
    MGeometryGraph graph(-10, 10, -10, 10, 2880.0, 2880.0, CString());
    const MHyperbola h = textbook();
    MRectangle* rectangle = h.plotCentralRectangle(&graph, 0x00969696);
    ASSERT_NE(rectangle, nullptr);
    int left = 0, right = 0, bottom = 0, top = 0;
    ASSERT_TRUE(rectangle->getBounds(0, 0, &left, &right, &bottom, &top, false));
    EXPECT_NEAR(right - left, 6 * 144, 40);
    EXPECT_NEAR(top - bottom, 8 * 144, 40);
    for (const MGeometryElement* leaf : rectangle->leaves())
        EXPECT_EQ(leaf->style().color(), 0x00969696);

    const int before = graph.count();
    h.plotAsymptotes(&graph, 0, 0x00969696);
    ASSERT_EQ(graph.count(), before + 2);
    for (int i = 0; i < 2; ++i) {
        auto* line = dynamic_cast<MLineSegment*>(graph.elementAt(before + i));
        ASSERT_NE(line, nullptr);
        const MPoint a = line->startPoint();
        const MPoint b = line->endPoint();
        EXPECT_NEAR((b.y - a.y) / (b.x - a.x), i == 0 ? 4.0 / 3.0 : -4.0 / 3.0, 1e-6);
        for (const MGeometryElement* leaf : line->leaves())
            EXPECT_EQ(leaf->style().color(), 0x00969696);
    }
    h.plotVertices(&graph, 0, 0x0000FF);
    h.plotFoci(&graph, 0, 0x0000FF);
    ASSERT_EQ(graph.count(), before + 6);
    auto* focus = dynamic_cast<MPointElement*>(graph.elementAt(before + 4));
    ASSERT_NE(focus, nullptr);
    EXPECT_NEAR(focus->point().x, 5 * 144.0, 1e-9);
    EXPECT_EQ(focus->style().color(), 0x0000FF);
}

TEST(MHyperbola, RandomHyperbolasFollowTheirSwitches)
{
    for (unsigned seed = 1; seed <= 80; ++seed) {
        SCOPED_TRACE(seed);
        seedRandom(seed);
        const MHyperbola h = randomHyperbola(8, 100, false, false, 0, false);
        ASSERT_TRUE(h.isValid());
        EXPECT_FALSE(h.opensLeftRight());
        const double p = valueOf(h.xSemiAxisSquared());
        const double a = valueOf(h.xSemiAxis());
        // Whole semi-axes 1..5, or square roots of 5, 10, ..., 25.
        EXPECT_TRUE((a == std::round(a) && a >= 1 && a <= 5) ||
                    (std::fmod(p, 5.0) == 0.0 && p >= 5 && p <= 25))
            << p;
        const double hx = valueOf(h.center().x());
        EXPECT_LE(std::fabs(hx), 8 - std::ceil(a) - 3);
        EXPECT_EQ(2 * hx, std::round(2 * hx));

        const MHyperbola sideways = randomHyperbola(0, 0, true, true, 0, false);
        EXPECT_TRUE(sideways.opensLeftRight());
        EXPECT_TRUE(pairIs(sideways.center(), "0", "0"));
        const double s = valueOf(sideways.ySemiAxis());
        EXPECT_TRUE(s == std::round(s) && s >= 1 && s <= 15) << s;

        const MHyperbola limited = randomHyperbola(0, 50, false, false, 400, false);
        EXPECT_LE(limited.largestCoefficient(), 400.0);
        const MHyperbola classified = randomHyperbola(8, 50, false, false, 600, false);
        EXPECT_LE(classified.largestCoefficient(), 600.0);
    }
}

TEST(MHyperbola, WholeFocusTakesAPythagoreanTripleOrFallsBackToWholeSides)
{
    std::set<std::pair<int, int>> seen;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        seedRandom(seed);
        const MHyperbola wide = randomHyperbola(0, 50, false, true, 0, true);
        seen.insert({roundToInt(valueOf(wide.xSemiAxis())), roundToInt(valueOf(wide.ySemiAxis()))});
        EXPECT_TRUE(isIntegerValued(wide.focalDistance()));
        const MHyperbola small = randomHyperbola(8, 50, false, true, 0, true);
        EXPECT_TRUE(small.xSemiAxis() == ex(3) && small.ySemiAxis() == ex(4) &&
                    small.focalDistance() == ex(5));
        // No triple fits within 4: the whole-number sides are used instead
        // of values never drawn, and the builder finishes.
        const MHyperbola none = randomHyperbola(4, 50, false, true, 0, true);
        EXPECT_TRUE(none.isValid());
        EXPECT_TRUE(none.xSemiAxis() == ex(1) && none.ySemiAxis() == ex(1));
    }
    EXPECT_EQ(seen, (std::set<std::pair<int, int>>{{3, 4}, {5, 12}}));
}

TEST(MHyperbola, ImpossibleCoefficientLimitEndsWithTheSmallestHyperbola)
{
    seedRandom(3);
    const auto start = std::chrono::steady_clock::now();
    const MHyperbola h = randomHyperbola(0, 100, false, false, 1, true);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_TRUE(h.isValid());
    EXPECT_FALSE(h.opensLeftRight());
    EXPECT_LE(h.largestCoefficient(), 1.0);
}

TEST(MHyperbola, VariantsDifferAndRespectTheirLimits)
{
    int flipped = 0;
    for (unsigned seed = 1; seed <= 80; ++seed) {
        SCOPED_TRACE(seed);
        seedRandom(seed);
        // Centred at the origin with equal semi-axes and no flip: the centre
        // is shifted on both axes or a semi-axis is resized.
        MHyperbola h(MOrderedPair(), ex(2), ex(2), true);
        h.makeVariant(false);
        ASSERT_TRUE(h.isValid());
        EXPECT_TRUE(h.opensLeftRight());
        const double x = valueOf(h.center().x());
        const double y = valueOf(h.center().y());
        const bool shifted = x != 0 && y != 0 && std::fabs(x) <= 2 && std::fabs(y) <= 2;
        const bool resized = x == 0 && y == 0 && !(h.xSemiAxis() == ex(2) && h.ySemiAxis() == ex(2));
        EXPECT_TRUE(shifted != resized) << x << ", " << y;
        if (shifted) {
            EXPECT_TRUE(h.xSemiAxis() == ex(2) && h.ySemiAxis() == ex(2));
        }

        MHyperbola free(MOrderedPair(ex(1), ex(-2)), ex(3), ex(2), false);
        free.makeVariant(true);
        ASSERT_TRUE(free.isValid());
        flipped += free.opensLeftRight();
    }
    EXPECT_GT(flipped, 10);
    EXPECT_LT(flipped, 70);
}
