// Asymptote lines and holes of rational functions on the coordinate plane:
// dashed vertical lines at the poles, open circles at removable points and the
// dashed horizontal asymptote.

#include <algorithm>
#include <memory>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionAnalysis.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Geometry/MLineSegment.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Expression/MSolutionSet.h"

namespace {

constexpr int kAsymptoteWidth = 16;
constexpr int kDashed = 1;
constexpr double kHoleOffset = 0.01;
constexpr double kHoleMidpointGap = 0.5;

// A dashed line with arrowheads at both ends, already in drawing units.
std::unique_ptr<MLineSegment> dashedLine(const MPoint& start, const MPoint& end, int colour,
                                         const CString& name)
{
    auto line = std::make_unique<MLineSegment>(start, end, name);
    line->style().setWidth(kAsymptoteWidth).setColor(colour, 255).setStyle(kDashed);
    line->applyStyleToChildren();
    line->addArrows(1.0);
    return line;
}

bool valueOfSolution(const MSolutionSet& set, int index, double* value)
{
    const MExpression* solution = set.solutionAt(index);
    return solution != nullptr && evaluate(*solution, value, 0, 0.0);
}

// Where the hole at t sits: on the reduced function when it is defined there,
// else between its values just beside t when those lie close together.
bool holeValue(const MExpression& reduced, char letter, double t, double* value)
{
    if (evaluate(reduced, value, letter, t))
        return true;
    double above = 0.0;
    double below = 0.0;
    if (!evaluate(reduced, &above, letter, t + kHoleOffset) ||
        !evaluate(reduced, &below, letter, t - kHoleOffset))
        return false;
    const double dv = above - below;
    const double dt = 2.0 * kHoleOffset;
    if (dv * dv + dt * dt > kHoleMidpointGap * kHoleMidpointGap)
        return false;
    *value = (above + below) / 2.0;
    return true;
}

} // namespace

MShape* MGeometryGraph::markDiscontinuities(MExpression f, int markColour, int isX, int holes,
                                            int asymptoteLines, const MSearchRange* domain)
{
    if (!holes && !asymptoteLines)
        return nullptr;
    double low = isX ? m_xMin : m_yMin;
    double high = isX ? m_xMax : m_yMax;
    if (domain != nullptr) {
        low = std::max(low, domain->low);
        high = std::min(high, domain->high);
    }
    MSolutionSet holeSet;
    MSolutionSet asymptoteSet;
    const MSearchRange search(low - 1.0, 0, high + 1.0, 0);
    if (!analyseRationalFunction(f, &holeSet, &asymptoteSet, &search))
        return nullptr;
    const char letter = soleVariable(f);

    std::unique_ptr<MShape> group;
    auto groupOnce = [&group]() -> MShape& {
        if (!group)
            group = std::make_unique<MShape>(CString("Discontinuities"));
        return *group;
    };
    if (asymptoteLines && asymptoteSet.state() == MSolutionSet::stateList) {
        for (int i = 0; i < asymptoteSet.count(); ++i) {
            double a = 0.0;
            if (!valueOfSolution(asymptoteSet, i, &a) || a < low || a > high)
                continue;
            MPoint start = isX ? MPoint(a, m_yMin) : MPoint(m_xMin, a);
            MPoint end = isX ? MPoint(a, m_yMax) : MPoint(m_xMax, a);
            groupOnce().addElement(
                dashedLine(toDrawingPoint(start), toDrawingPoint(end), markColour, CString()).release());
        }
    }
    if (holes && letter != 0 && holeSet.state() == MSolutionSet::stateList) {
        // Factored only when a hole lies in the window: most functions have none.
        std::unique_ptr<MExpression> reduced;
        for (int i = 0; i < holeSet.count(); ++i) {
            double a = 0.0;
            double v = 0.0;
            if (!valueOfSolution(holeSet, i, &a) || a < low || a > high)
                continue;
            if (!reduced) {
                reduced = std::make_unique<MExpression>(f);
                apply(*reduced, MExpression::opFactor);
            }
            if (!holeValue(*reduced, letter, a, &v))
                continue;
            MShape* circle = addOpenCircle(isX ? MPoint(a, v) : MPoint(v, a), markColour);
            if (circle == nullptr)
                continue;
            std::unique_ptr<MGeometryElement> detached(detachElement(circle));
            groupOnce().moveAllFrom(*circle);
        }
    }
    return group.release();
}

MGeometryElement* MGeometryGraph::horizontalAsymptoteLine(MExpression f, int colour, int isX)
{
    MExpression asymptote;
    double c = 0.0;
    if (horizontalAsymptote(f, asymptote) <= 0 || !evaluate(asymptote, &c, 0, 0.0))
        return nullptr;
    MPoint start = isX ? MPoint(m_xMin, c) : MPoint(c, m_yMin);
    MPoint end = isX ? MPoint(m_xMax, c) : MPoint(c, m_yMax);
    if (!containsPoint(&start) || !containsPoint(&end))
        return nullptr;
    return dashedLine(toDrawingPoint(start), toDrawingPoint(end), colour, CString("Horizontal Asymptote"))
        .release();
}
