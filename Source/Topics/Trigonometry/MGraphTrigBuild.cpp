// The builders of the trigonometric graph topic: the function, the planes
// fitted to it, its curve and label, and the amplitude and period texts. Each
// works from the curve it is given, so that a derived choice is drawn and
// labelled as itself.

#include <cmath>

#include "Common/Expression/MSimplified.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Geometry/MAngleGeometry.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MVerticalList.h"
#include "Common/Toolkit/MAngleNotation.h"
#include "Common/Expression/MExactTrig.h"
#include "Topics/Trigonometry/MGraphTrig.h"
#include "Topics/Trigonometry/MStandardPositionAngle.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

using G = MGraphTrigGenerator;

constexpr qint32 kCurveColour = 0x00AA0000;
constexpr qint32 kMarkColour = 0x00FF0000;
constexpr double kMinStep = 0.025;
constexpr int kLabelSize = -160;
constexpr int kSmallSize = 1872;
constexpr int kLargeSize = 2880;
// Values beyond this are taken as an asymptote when curves are compared.
constexpr double kSteep = 1e6;

double numberOf(const MExpression& e)
{
    double v = 0.0;
    return evaluate(e, &v, 0, 0.0) ? v : std::nan("");
}

bool isTangentKind(int kind)
{
    return kind == G::tangent || kind == G::cotangent;
}

} // namespace

double MGraphTrigGenerator::periodInDegrees(const MTrigCurve& curve)
{
    return (isTangentKind(curve.kind) ? 180.0 : 360.0) / std::fabs(numberOf(curve.b));
}

bool MGraphTrigGenerator::hasAmplitude(int kind)
{
    return kind == sine || kind == cosine;
}

namespace {

// A curve's parameters as numbers, evaluated once for the many samples of a
// comparison.
struct MCurveValues
{
    explicit MCurveValues(const MTrigCurve& curve)
        : kind(curve.kind), a(numberOf(curve.a)), b(numberOf(curve.b)), c(numberOf(curve.c)),
          d(numberOf(curve.d))
    {
    }

    // The value at θ in the unit; false where undefined or at an asymptote.
    bool at(bool radians, double theta, double& out) const
    {
        if (kind < 0 || kind > 5)
            return false;
        double u = b * theta + c;
        if (!radians)
            u = degreesToRadians(u);
        const double s = std::sin(u);
        const double co = std::cos(u);
        const double values[6] = {s, co, s / co, 1 / s, 1 / co, co / s};
        const double f = values[kind];
        if (!std::isfinite(f) || std::fabs(f) > kSteep)
            return false;
        out = a * f + d;
        return std::isfinite(out);
    }

    int kind;
    double a;
    double b;
    double c;
    double d;
};

} // namespace

bool MGraphTrigGenerator::sameCurve(const MTrigCurve& first, const MTrigCurve& second) const
{
    const bool radians = angleUnit == radiansUnit;
    const MCurveValues one(first);
    const MCurveValues two(second);
    const double span = std::max(360.0, 1.5 * periodInDegrees(first));
    const double high = radians ? degreesToRadians(span) : span;
    const double low = radians ? degreesToRadians(-45.0) : -45.0;
    // Uneven steps, so that no sample falls on every asymptote of a period.
    constexpr int samples = 61;
    for (int i = 0; i < samples; ++i) {
        const double t = low + (high - low) * (i + 0.37 * std::sin(i)) / samples;
        double y1 = 0.0;
        double y2 = 0.0;
        const bool d1 = one.at(radians, t, y1);
        const bool d2 = two.at(radians, t, y2);
        if (d1 != d2)
            return false;
        if (d1 && std::fabs(y1 - y2) > 1e-6 * (1.0 + std::fabs(y1)))
            return false;
    }
    return true;
}

MExpression MGraphTrigGenerator::buildFunction(const MTrigCurve& curve) const
{
    MExpression u = curve.b * thetaExpression() + curve.c;
    apply(u, MExpression::opDivideOut);
    sortTermsByDegree(u);
    MExpression f;
    makeTrig(f, curve.kind, u);
    if (!(curve.a == MExpression(1)))
        f = curve.a * f;
    if (!(curve.d == MExpression(0)))
        f = chance(75) ? f + curve.d : curve.d + f;
    return f;
}

std::unique_ptr<MGeometryGraph> MGraphTrigGenerator::makeGraph(bool small, const MTrigCurve& curve)
{
    double xMin = -45.0;
    double xMax = std::max(360.0, 1.5 * periodInDegrees(curve));
    int xKind = MGeometryGraph::labelDegrees;
    if (angleUnit == radiansUnit) {
        xMin = degreesToRadians(xMin);
        xMax = degreesToRadians(xMax);
        xKind = MGeometryGraph::labelRadians;
    }
    const double size = small ? kSmallSize : kLargeSize;
    const MPlaneKey key{static_cast<int>(std::floor(xMin)),
                        static_cast<int>(std::ceil(xMax)),
                        -6,
                        6,
                        size,
                        size,
                        0,
                        1,
                        0,
                        1,
                        CString(),
                        xKind,
                        MGeometryGraph::labelNumbers,
                        0};
    return small ? m_planes.choicePlane(key) : m_planes.workPlane(key);
}

void MGraphTrigGenerator::drawFunctionOnGraph(MGeometryGraph& graph, const MTrigCurve& curve) const
{
    if (use(optGraph) != 0) {
        MExpression f = buildFunction(curve);
        f.setDisplayStyleDeep(angleUnit);
        graph.graphFunction(f, kCurveColour, kMarkColour, 1, 0, 0, 0, kMinStep, nullptr);
    }
    if (taskCount <= 0)
        return;
    MMathList text = amplitudePeriodText(curve);
    text.setFontSize(kLabelSize);
    int left = 0, right = 0, bottom = 0, top = 0;
    graph.getBounds(0, 0, &left, &right, &bottom, &top, false);
    graph.addElement(new MLabel(text, MPoint(right, top), 0, CString()));
}

MMathList MGraphTrigGenerator::amplitudePeriodText(const MTrigCurve& curve) const
{
    const bool named = taskCount > 1 || use(optGraph) != 0;
    MVerticalList lines;
    if (use(optFindAmplitude) != 0) {
        MMathList line;
        if (named)
            line.append(MMathObject("Amplitude: "));
        if (hasAmplitude(curve.kind)) {
            MExpression amplitude;
            line.append(MMathObject(simplified(makeAbs(amplitude, curve.a))));
        } else {
            line.append(MMathObject("None"));
        }
        lines.addLine(std::move(line));
    }
    if (use(optFindPeriod) != 0) {
        MExpression period = MExpression(isTangentKind(curve.kind) ? 180 : 360) / curve.b;
        MExpression absolute;
        makeAbs(absolute, period);
        period = absolute;
        const bool degrees = angleUnit == degreesUnit;
        if (!degrees)
            period = degreesExpressionToRadians(simplified(period));
        MMathList line;
        if (named)
            line.append(MMathObject("Period: "));
        const MMathList value = angleExpressionList(simplified(period), degrees);
        for (int i = 0; i < value.count(); ++i)
            line.append(*value.itemAt(i));
        lines.addLine(std::move(line));
    }
    return MMathList(MMathObject(lines));
}

MMathList MGraphTrigGenerator::buildChoice(const MTrigCurve& curve)
{
    if (use(optGraph) == 0)
        return amplitudePeriodText(curve);
    std::unique_ptr<MGeometryGraph> graph = makeGraph(true, curve);
    drawFunctionOnGraph(*graph, curve);
    return MMathList(MGraphQuestionPlanes::choiceItem(std::move(graph)));
}
