// Curve plotting on the coordinate plane: sampling a function across the
// window, cutting it where it is undefined, leaves the window or jumps, and
// marking the ends of jumps.

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionCleanUp.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MPolyLine.h"
#include "Common/Geometry/MSimpleCircle.h"
#include "Common/Graphs/MCompiledFunction.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Graphs/MGraphJumps.h"
#include "Common/ObjectModel/MNumberTheory.h"

namespace {

constexpr double kEdgeMargin = 180.0;
constexpr double kStraightAngle = 179.5;
// A value this many times the larger end (or the window) marks a pole.
constexpr double kPoleBound = 1e6;

// The sampled function and the plane it is drawn on.
struct CurveSampler
{
    MGeometryGraph& graph;
    const MCompiledFunction& f;
    int isX;

    bool evaluate(double t, double* v) const { return f.evaluate(t, v); }
    MPoint point(double t, double v) const { return isX ? MPoint(t, v) : MPoint(v, t); }
    bool inside(const MPoint& p) const { return graph.containsPoint(&p) != 0; }
    void dependentRange(double* m, double* M) const
    {
        *m = isX ? graph.yMin() : graph.xMin();
        *M = isX ? graph.yMax() : graph.xMax();
    }
};

// Searches left of the first good sample (ta, va) for the start of the
// domain, to within a millionth of a step.
MPoint bisectDomainStart(const CurveSampler& s, double ta, double va, double low, double step)
{
    double span = std::min(step, ta - low);
    double lo = ta - span;
    double hi = ta;
    double tolerance = span / 1000000.0;
    double best = ta;
    double bestValue = va;
    double m = 0.0;
    double M = 0.0;
    s.dependentRange(&m, &M);
    for (int guard = 0; hi - lo >= tolerance && guard < 200; ++guard) {
        double mid = (lo + hi) / 2.0;
        double v = 0.0;
        if (!s.evaluate(mid, &v)) {
            lo = mid;
        } else if (v >= m && v <= M) {
            hi = mid;
            if (mid < best) {
                best = mid;
                bestValue = v;
            }
        } else {
            lo = mid;
            if (mid > best || (bestValue >= m && bestValue <= M)) {
                best = mid;
                bestValue = v;
            }
        }
    }
    MPoint start = s.point(ta, va);
    if (nearlyEqual(best, ta, 4))
        return start;
    MPoint bestPoint = s.point(best, bestValue);
    double cx = 0.0;
    double cy = 0.0;
    if (s.graph.clipToWindow(start.x, start.y, bestPoint.x, bestPoint.y, &cx, &cy))
        return MPoint(cx, cy);
    return bestPoint;
}

// Where the curve leaves the window between a parameter whose point is inside
// and one whose point is outside: the edge crossing of a short chord found by
// bisection, and the outer end of that chord. False when either end has no
// value.
bool edgeCrossing(const CurveSampler& s, double inside, double outside, MPoint* crossing,
                  MPoint* outerEnd = nullptr)
{
    double vIn = 0.0;
    double vOut = 0.0;
    if (!s.evaluate(inside, &vIn) || !s.evaluate(outside, &vOut))
        return false;
    for (int i = 0; i < 60; ++i) {
        double mid = (inside + outside) / 2.0;
        double v = 0.0;
        if (!(mid != inside && mid != outside) || !s.evaluate(mid, &v))
            break;
        if (s.inside(s.point(mid, v))) {
            inside = mid;
            vIn = v;
        } else {
            outside = mid;
            vOut = v;
        }
    }
    MPoint a = s.point(inside, vIn);
    MPoint b = s.point(outside, vOut);
    double cx = 0.0;
    double cy = 0.0;
    *crossing = s.graph.clipToWindow(a.x, a.y, b.x, b.y, &cx, &cy) ? MPoint(cx, cy) : a;
    if (outerEnd)
        *outerEnd = b;
    return true;
}

// Whether f runs off to infinity between two defined samples (a pole that
// the step straddles, such as tan near a right angle or 1/(x - 0.45) sampled
// at 0.4 and 0.6). Joining the two samples would draw a line across the
// asymptote, so the sampler cuts the curve there. On a pole, *left and *right
// are parameters just beside it on each side.
bool poleBetween(const CurveSampler& s, double a, double va, double b, double vb, double* left, double* right)
{
    double mid = (a + b) / 2.0;
    double vm = 0.0;
    if (!s.evaluate(mid, &vm))
        return false;
    const double ends = std::max(std::fabs(va), std::fabs(vb));
    if (!((va < 0.0) != (vb < 0.0) || std::fabs(vm) > ends))
        return false;
    double m = 0.0;
    double M = 0.0;
    s.dependentRange(&m, &M);
    const double bound = kPoleBound * std::max({1.0, ends, M - m});
    double lo = a;
    double hi = b;
    double flo = va;
    double fhi = vb;
    for (int i = 0; i < 200; ++i) {
        mid = (lo + hi) / 2.0;
        if (!(mid > lo && mid < hi) || !s.evaluate(mid, &vm))
            break;
        // Keep the half with the sign change, else the half beside the
        // larger outer value: the pole lies nearer that end.
        bool keepLow = (flo < 0.0) != (vm < 0.0)   ? true
                       : (fhi < 0.0) != (vm < 0.0) ? false
                                                   : std::fabs(flo) > std::fabs(fhi);
        if (keepLow) {
            hi = mid;
            fhi = vm;
        } else {
            lo = mid;
            flo = vm;
        }
    }
    if (std::max(std::fabs(flo), std::fabs(fhi)) < bound)
        return false;
    *left = lo;
    *right = hi;
    return true;
}

// Whether poleBetween can find no pole anywhere in [low, high]: the value stays
// below the bound it looks for there.
bool poleFreeOn(const MCompiledFunction& f, double low, double high)
{
    double magnitude = 0.0;
    double slope = 0.0;
    double rounding = 0.0;
    return f.boundsOn(low, high, &magnitude, &slope, &rounding) && magnitude + rounding < kPoleBound / 2.0;
}

// Ends a piece at a pole: it runs on to the window edge beside the pole. The
// result is the point from which the next piece enters: just outside the edge
// on the far side when the sample t there is inside, else near the pole.
MPoint cutAtPole(const CurveSampler& s, MPolyLine& piece, double previous, double nearLeft, double t,
                 double nearRight)
{
    MPoint exit;
    if (edgeCrossing(s, previous, nearLeft, &exit))
        piece.addPoint(s.graph.toDrawingPoint(exit));
    MPoint from;
    double farValue = 0.0;
    if (s.evaluate(nearRight, &farValue))
        from = s.point(nearRight, farValue);
    double v = 0.0;
    MPoint entry;
    MPoint outer;
    if (s.evaluate(t, &v) && s.inside(s.point(t, v)) && edgeCrossing(s, t, nearRight, &entry, &outer))
        from = outer;
    return from;
}

// Arrowheads on the ends of a piece that run off the plane.
void addEdgeArrows(MGeometryGraph& graph, MPolyLine& piece, bool allowArrows)
{
    if (!allowArrows)
        return;
    MPoint first;
    MPoint last;
    if (!piece.firstPoint(first) || !piece.lastPoint(last))
        return;
    bool atStart = graph.isNearEdge(graph.toGraphPoint(first), kEdgeMargin);
    bool atEnd = graph.isNearEdge(graph.toGraphPoint(last), kEdgeMargin);
    if (atStart)
        piece.addStartArrow(1.0);
    if (atEnd)
        piece.addEndArrow(1.0);
}

// Styles a finished piece and moves it (or its single point) into the group.
void finishPiece(MGeometryGraph& graph, std::unique_ptr<MPolyLine> piece, MShape& group, bool allowArrows)
{
    piece->style().setWidth(20).setStyle(0);
    piece->applyStyleToChildren();
    if (piece->pointCount() >= 2) {
        addEdgeArrows(graph, *piece, allowArrows);
        piece->removeStraightVertices(kStraightAngle);
        group.addElement(piece.release());
        return;
    }
    MPoint only;
    if (!piece->firstPoint(only))
        return;
    MPoint inGraph = graph.toGraphPoint(only);
    if (graph.containsPoint(&inGraph))
        group.addElement(new MPointElement(only, CString()));
}

void collectAbsoluteArguments(const MExpression& e, std::vector<const MExpression*>& out)
{
    if (e.kind == MExpression::kindAbsoluteValue && e.childCount() == 1)
        out.push_back(e.child(0));
    for (int i = 0; i < e.childCount(); ++i)
        collectAbsoluteArguments(*e.child(i), out);
}

// The corners of f on [low, high]: the zeros of the arguments of its absolute
// values, where a sign change between grid points is narrowed by bisection.
// Sampling only the grid would cut the corner of a V off.
std::vector<double> cornerParameters(const MExpression& f, char letter, double low, double high, double step)
{
    std::vector<const MExpression*> arguments;
    collectAbsoluteArguments(f, arguments);
    std::vector<double> corners;
    for (const MExpression* argument : arguments) {
        const MCompiledFunction g(*argument, letter);
        double a = low;
        double ga = 0.0;
        bool definedA = g.evaluate(a, &ga);
        for (double b = low + step; a < high; a = b, b += step) {
            double gb = 0.0;
            const bool definedB = g.evaluate(b, &gb);
            if (definedA && definedB && ga == 0.0) {
                corners.push_back(a);
            } else if (definedA && definedB && (ga < 0.0) != (gb < 0.0) && gb != 0.0) {
                double lo = a, hi = b, glo = ga;
                for (int k = 0; k < 60; ++k) {
                    const double mid = 0.5 * (lo + hi);
                    double gm = 0.0;
                    if (!g.evaluate(mid, &gm))
                        break;
                    ((gm < 0.0) == (glo < 0.0) ? lo : hi) = mid;
                    if ((gm < 0.0) == (glo < 0.0))
                        glo = gm;
                }
                corners.push_back(0.5 * (lo + hi));
            }
            ga = gb;
            definedA = definedB;
        }
    }
    std::sort(corners.begin(), corners.end());
    return corners;
}

// A sample step that passes over a corner stops on it instead.
void stopAtCorner(const std::vector<double>& corners, double previous, double* t)
{
    for (double c : corners) {
        if (c > previous && c < *t) {
            *t = c;
            return;
        }
    }
}

} // namespace

MShape* MGeometryGraph::graphFunction(const MExpression* f, int colour, int markColour, int isX, int marks,
                                      int asymptoteLines, int horizontalAsymptote, double minStep,
                                      const MSearchRange* domain)
{
    if (f == nullptr)
        return nullptr;
    int n = count();
    MShape* curve = sampleCurve(*f, colour, 14.0, isX, minStep, domain, marks, markColour);
    if (curve != nullptr)
        insertAt(n, curve);
    if (MShape* marksGroup = markDiscontinuities(*f, markColour, isX, marks, asymptoteLines, domain))
        addElement(marksGroup);
    if (horizontalAsymptote) {
        if (MGeometryElement* line = horizontalAsymptoteLine(*f, markColour, isX))
            addElement(line);
    }
    return curve;
}

void MGeometryGraph::advanceSample(double* position, double* previousOut, double step, int isX)
{
    static const double numberSteps[] = {1.0 / 12.0, 0.1, 0.2, 0.25, 1.0 / 3.0, 0.5, 1.0, 2.0, 5.0};
    static const double degreeSteps[] = {15.0, 30.0, 45.0, 60.0, 90.0, 180.0, 360.0};
    static const double radianSteps[] = {M_PI / 12.0, M_PI / 4.0, M_PI / 3.0, M_PI / 2.0, M_PI, 2.0 * M_PI};
    *previousOut = *position;
    *position += step;
    int kind = isX ? m_xLabelKind : m_yLabelKind;
    const double* table = nullptr;
    int size = 0;
    if (kind == labelNumbers) {
        table = numberSteps;
        size = 9;
    } else if (kind == labelDegrees) {
        table = degreeSteps;
        size = 7;
    } else if (kind == labelRadians) {
        table = radianSteps;
        size = 6;
    }
    for (int i = 0; i < size; ++i) {
        if (0.9 * table[i] > step) {
            double d = roundToMultiple(*position, table[i]);
            if (*previousOut < d && d < *position)
                *position = d;
            return;
        }
    }
}

int MGeometryGraph::clipToWindow(double x1, double y1, double x2, double y2, double* outX, double* outY)
{
    const double xEdges[] = {double(m_xMin), double(m_xMax)};
    for (double e : xEdges) {
        if ((x1 < e && e < x2) || (x2 < e && e < x1)) {
            *outX = e;
            *outY = y1 + (y2 - y1) / (x2 - x1) * (e - x1);
            return 1;
        }
    }
    const double yEdges[] = {double(m_yMax), double(m_yMin)};
    for (double e : yEdges) {
        if ((y1 < e && e < y2) || (y2 < e && e < y1)) {
            *outX = x1 + (x2 - x1) / (y2 - y1) * (e - y1);
            *outY = e;
            return 1;
        }
    }
    return 0;
}

bool MGeometryGraph::isNearEdge(const MPoint& point, double margin)
{
    double mx = double(m_xMax - m_xMin) * margin / m_width;
    if (point.x < m_xMin + mx || point.x > m_xMax - mx)
        return true;
    double my = double(m_yMax - m_yMin) * margin / m_height;
    return point.y < m_yMin + my || point.y > m_yMax - my;
}

void MGeometryGraph::markJumpEnds(MExpression* f, int isX, char letter, double t, double previous,
                                  int markColour, int marks, int jump, int codePrevious, int codeT,
                                  double high)
{
    if (!marks || !jump || f == nullptr)
        return;
    auto markAt = [&](double at, int code, bool openAllowed) {
        double v = 0.0;
        if (code == 2 || !evaluate(*f, &v, letter, at))
            return;
        MPoint p = isX ? MPoint(at, v) : MPoint(v, at);
        if (!containsPoint(&p))
            return;
        if (code == 1) {
            if (MPointElement* dot = addPointIfInside(p))
                dot->style().setColor(markColour, 255);
        } else if (code == 0 && openAllowed) {
            addOpenCircle(p, markColour);
        }
    };
    markAt(previous, codePrevious, true);
    markAt(t, codeT, t < high);
}

MShape* MGeometryGraph::addOpenCircle(MPoint point, int colour)
{
    if (point.y < m_yMin || point.y > m_yMax || point.x < m_xMin || point.x > m_xMax)
        return nullptr;
    MPoint at = toDrawingPoint(point);
    auto* circle = new MShape(CString());
    auto* cover = new MPointElement(at, CString());
    cover->style().setWidth(80).setColor(0x00FFFEFE, 255);
    circle->addElement(cover);
    auto* ring = new MSimpleCircle(at, 40.0, CString());
    ring->style().setWidth(20).setColor(colour, 255);
    circle->addElement(ring);
    return addElement(circle);
}

MShape* MGeometryGraph::sampleCurve(MExpression f, int colour, double stepDrawing, int isX, double minStep,
                                    const MSearchRange* domain, int marks, int markColour)
{
    cleanUp(f);
    int variables = variableCount(f, true, true);
    char letter = 'x';
    if (variables > 1)
        return nullptr;
    if (variables == 1) {
        letter = soleVariable(f);
        if (letter == 0)
            return nullptr;
    }
    double low = isX ? m_xMin : m_yMin;
    double high = isX ? m_xMax : m_yMax;
    if (domain != nullptr) {
        low = std::max(low, domain->low);
        high = std::min(high, domain->high);
    }
    double size = isX ? m_width : m_height;
    if (!(high > low) || !(size > 0.0))
        return nullptr;
    double step = (high - low) * stepDrawing / size;
    if (!(minStep > 0.0))
        minStep = 0.01;
    step = std::max(step, minStep);

    const MCompiledFunction compiled(f, letter);
    CurveSampler s{*this, compiled, isX};
    const std::vector<double> corners = cornerParameters(f, letter, low, high, step);
    // Samples and the searches between them stay within a step of the range; a
    // function with bounded value and slope there has no jump and no pole to
    // look for.
    const bool noJumps = graphJumpFreeOn(compiled, low - step, high + step);
    const bool noPoles = poleFreeOn(compiled, low - step, high + step);
    bool allowArrows = !containsKindWithVariable(f, MExpression::kindGreatestInteger, true);
    std::unique_ptr<MShape> group;
    double t = low;
    double v = 0.0;
    bool defined = s.evaluate(t, &v);
    bool previousDefined = false;
    bool pieceEndedBefore = false;
    MPoint previousPoint;
    for (;;) {
        // Seek the next sample that is defined and inside the window.
        bool good = defined && s.inside(s.point(t, v));
        while (!good) {
            if (t >= high)
                goto finished;
            previousDefined = defined;
            if (defined)
                previousPoint = s.point(t, v);
            double previous = t;
            const MGraphSample before{t, defined, v};
            advanceSample(&t, &previous, step, isX);
            stopAtCorner(corners, previous, &t);
            defined = s.evaluate(t, &v);
            int codeA = 2;
            int codeB = 2;
            int jump = noJumps ? 0 : graphJumpBetween(compiled, before, {t, defined, v}, &codeA, &codeB);
            if (jump && marks)
                markJumpEnds(&f, isX, letter, t, previous, markColour, marks, jump, codeA, codeB, high);
            good = defined && s.inside(s.point(t, v));
        }
        MPoint sample = s.point(t, v);
        MPoint entry = sample;
        double cx = 0.0;
        double cy = 0.0;
        if (nearlyEqual(t, low, 4)) {
            entry = sample;
        } else if ((previousDefined || pieceEndedBefore) &&
                   clipToWindow(previousPoint.x, previousPoint.y, sample.x, sample.y, &cx, &cy)) {
            entry = MPoint(cx, cy);
        } else if (!previousDefined && !group) {
            entry = bisectDomainStart(s, t, v, low, step);
        }
        if (nearlyEqual(t, high, 4) && !previousDefined)
            break;
        if (!group)
            group = std::make_unique<MShape>(CString("Curve"));

        auto piece = std::make_unique<MPolyLine>(CString());
        piece->addPoint(toDrawingPoint(entry));
        // The entry may be an edge crossing or the start of the domain; the
        // sample itself belongs to the curve as well.
        if (entry.nearlyDiffers(sample))
            piece->addPoint(toDrawingPoint(sample));
        MPoint last = sample;
        double lastValue = v;
        int jump = 0;
        int codeA = 2;
        int codeB = 2;
        double previous = t;
        bool pole = false;
        MPoint beyondPole;
        for (;;) {
            const MGraphSample before{t, defined, v};
            advanceSample(&t, &previous, step, isX);
            stopAtCorner(corners, previous, &t);
            defined = s.evaluate(t, &v);
            jump = noJumps ? 0 : graphJumpBetween(compiled, before, {t, defined, v}, &codeA, &codeB);
            MPoint p = s.point(t, v);
            double nearLeft = 0.0;
            double nearRight = 0.0;
            if (defined && !jump && !noPoles &&
                poleBetween(s, previous, lastValue, t, v, &nearLeft, &nearRight)) {
                beyondPole = cutAtPole(s, *piece, previous, nearLeft, t, nearRight);
                pole = true;
                break;
            }
            lastValue = v;
            if (defined && !jump && s.inside(p)) {
                piece->addPoint(toDrawingPoint(p));
                last = p;
                if (t > high)
                    break;
                continue;
            }
            if (defined && !jump && clipToWindow(last.x, last.y, p.x, p.y, &cx, &cy))
                piece->addPoint(toDrawingPoint(MPoint(cx, cy)));
            break;
        }
        finishPiece(*this, std::move(piece), *group, allowArrows);
        if (jump && marks)
            markJumpEnds(&f, isX, letter, t, previous, markColour, marks, jump, codeA, codeB, high);
        previousDefined = true;
        previousPoint = pole ? beyondPole : last;
        pieceEndedBefore = true;
        if (!(t < high))
            break;
    }
finished:
    if (!group || group->count() == 0)
        return nullptr;
    group->setColorRecursive(colour, MShape::noColour, true);
    return group.release();
}
