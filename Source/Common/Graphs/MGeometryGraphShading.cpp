// Shading on the coordinate plane: the region on one side of a boundary
// curve, between two curves, or where every boundary of a system holds.
// Each fill samples the independent variable every 0.01 graph units and
// builds one translucent polygon per stretch over which the region is
// continuous.

#include <algorithm>
#include <memory>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionCleanUp.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Geometry/MSimplePolyLine.h"
#include "Common/Geometry/MSimplePolygon.h"
#include "Common/Graphs/MCompiledFunction.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MNumberTheory.h"

namespace {

constexpr double kShadeStep = 0.01;
constexpr double kStraightAngle = 179.5;

// Cleans the expression up and finds its letter: x when it has no variable,
// 0 when it has several.
char prepareBoundary(MExpression& e)
{
    cleanUp(e);
    int variables = variableCount(e, true, true);
    if (variables > 1)
        return 0;
    if (variables == 0)
        return 'x';
    return soleVariable(e);
}

// One open run: the upper and the lower edge of the band, in drawing units.
struct ShadeRun
{
    MSimplePolyLine upper;
    MSimplePolyLine lower;
    bool open = false;
};

void closeRun(ShadeRun& run, std::unique_ptr<MShape>& result, int colour, int alpha)
{
    if (!run.open)
        return;
    run.open = false;
    auto polygon = std::make_unique<MSimplePolygon>(true, CString());
    polygon->style().setWidth(0).setColor(colour, alpha);
    run.upper.removeStraightVertices(kStraightAngle);
    run.lower.removeStraightVertices(kStraightAngle);
    run.upper.movePointsTo(*polygon, false);
    run.lower.movePointsTo(*polygon, true);
    if (!result)
        result = std::make_unique<MShape>(CString());
    result->addElement(polygon.release());
}

// Samples t from lo to hi and turns the stretches where band(t, &bottom,
// &top) holds into filled polygons; appends the group to the plane, or returns
// null when nothing was shaded. The band is called once a sample, so it is a
// template parameter rather than a type-erased function.
template <typename Band>
MShape* shadeRuns(MGeometryGraph& graph, double lo, double hi, int tIsX, int colour, int alpha,
                  const Band& band)
{
    std::unique_ptr<MShape> result;
    ShadeRun run;
    // The products toDrawingPoint forms, with its scales taken once.
    const double sx = graph.unitsPerX();
    const double sy = graph.unitsPerY();
    auto point = [&](double t, double value) {
        return tIsX ? MPoint(t * sx, value * sy) : MPoint(value * sx, t * sy);
    };
    for (int k = 0;; ++k) {
        double t = lo + k * kShadeStep;
        if (t > hi)
            break;
        double bottom = 0.0;
        double top = 0.0;
        if (band(t, &bottom, &top)) {
            run.upper.addPoint(point(t, top));
            run.lower.addPoint(point(t, bottom));
            run.open = true;
            if (lo + (k + 1) * kShadeStep > hi)
                closeRun(run, result, colour, alpha);
        } else {
            closeRun(run, result, colour, alpha);
        }
    }
    closeRun(run, result, colour, alpha);
    if (!result)
        return nullptr;
    return graph.addElement(result.release());
}

} // namespace

bool MGeometryGraph::clampRangeToWindow(double* lo, double* hi, double* otherMin, double* otherMax, int isX)
{
    double windowLow = isX ? m_xMin : m_yMin;
    double windowHigh = isX ? m_xMax : m_yMax;
    *otherMin = isX ? m_yMin : m_xMin;
    *otherMax = isX ? m_yMax : m_xMax;
    if (*lo > *hi)
        std::swap(*lo, *hi);
    *lo = std::max(*lo, windowLow);
    *hi = std::min(*hi, windowHigh);
    if (nearlyEqual(*lo, *hi, 4) || *lo > *hi)
        return false;
    return true;
}

MShape* MGeometryGraph::shadeInequality(MExpression boundary, int less, double lo, double hi, int isY,
                                        int colour, int alpha)
{
    double m = 0.0;
    double M = 0.0;
    if (!clampRangeToWindow(&lo, &hi, &m, &M, isY))
        return nullptr;
    char letter = prepareBoundary(boundary);
    if (letter == 0)
        return nullptr;
    // Evaluated at every sample: prepared once, with the values of evaluate.
    const MCompiledFunction compiled(boundary, letter);
    return shadeRuns(*this, lo, hi, isY, colour, alpha, [&](double t, double* bottom, double* top) {
        double v = 0.0;
        if (!compiled.evaluate(t, &v))
            return false;
        if (less) {
            *bottom = m;
            *top = std::min(M, v);
            return v >= m;
        }
        *bottom = std::max(m, v);
        *top = M;
        return M >= v;
    });
}

MShape* MGeometryGraph::shadeBetween(MExpression f1, MExpression f2, double start, double stop, int isX,
                                     int colour, int alpha)
{
    double m = 0.0;
    double M = 0.0;
    if (!clampRangeToWindow(&start, &stop, &m, &M, isX))
        return nullptr;
    char letter1 = prepareBoundary(f1);
    char letter2 = prepareBoundary(f2);
    if (letter1 == 0 || letter2 == 0)
        return nullptr;
    const MCompiledFunction compiled1(f1, letter1);
    const MCompiledFunction compiled2(f2, letter2);
    return shadeRuns(*this, start, stop, isX, colour, alpha, [&](double t, double* bottom, double* top) {
        double v1 = 0.0;
        double v2 = 0.0;
        if (!compiled1.evaluate(t, &v1) || !compiled2.evaluate(t, &v2))
            return false;
        double high = std::max(v1, v2);
        double low = std::min(v1, v2);
        if (!(M > low && high > m))
            return false;
        *bottom = std::max(m, low);
        *top = std::min(M, high);
        return true;
    });
}

MShape* MGeometryGraph::shadeSystem(MExpression* boundaries, int* directions, int count, double lo, double hi,
                                    int isX, int colour, int alpha)
{
    double m = 0.0;
    double M = 0.0;
    if (count < 0 || (count > 0 && (boundaries == nullptr || directions == nullptr)))
        return nullptr;
    if (!clampRangeToWindow(&lo, &hi, &m, &M, isX))
        return nullptr;
    std::vector<MExpression> prepared;
    std::vector<char> letters;
    for (int i = 0; i < count; ++i) {
        if (directions[i] != 0 && directions[i] != 1)
            return nullptr;
        prepared.push_back(boundaries[i]);
        letters.push_back(prepareBoundary(prepared.back()));
        if (letters.back() == 0)
            return nullptr;
    }
    // After the last push_back: each compiled function keeps its expression's address.
    std::vector<MCompiledFunction> compiled;
    compiled.reserve(prepared.size());
    for (int i = 0; i < count; ++i)
        compiled.emplace_back(prepared[size_t(i)], letters[size_t(i)]);
    return shadeRuns(*this, lo, hi, isX, colour, alpha, [&](double t, double* bottom, double* top) {
        *bottom = m;
        *top = M;
        for (int i = 0; i < count; ++i) {
            double v = 0.0;
            if (!compiled[size_t(i)].evaluate(t, &v))
                return false;
            if (directions[i] == 0) {
                if (v > *top)
                    return false;
                *bottom = std::max(*bottom, v);
            } else {
                if (v < *bottom)
                    return false;
                *top = std::min(*top, v);
            }
        }
        return *bottom <= *top;
    });
}
