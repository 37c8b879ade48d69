// The answer oracle of the trigonometric graph questions. A graphed choice
// answers when its curve lies on the body's function at every drawn point; a
// stated amplitude and period answer when a scan of the function's values
// finds them: the spread of a bounded function, and a shift after which it
// repeats while no whole fraction of the shift does.

#include "Topics/AnswerOracleTrigGraphs.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MSimplePolyLine.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MExpressionEvaluate.h"

namespace oracle {

namespace {

constexpr double kPi = 3.14159265358979323846;
// The scans run over this many degrees: a full period of every function the
// topic draws (b is 1/8 at the least).
constexpr double kScanDegrees = 3000.0;
constexpr double kEdge = 5.999;

std::string textOf(const MMathObject& item)
{
    return std::string(item.description().constData());
}

bool numberOfItem(const MMathObject& item, double& out)
{
    return item.expression() && evaluate(*item.expression(), &out, 0, 0.0) && std::isfinite(out);
}

double unitOf(bool radians)
{
    return radians ? kPi / 180.0 : 1.0;
}

// The value of the stated line at item k: "None" or a number, after its
// optional name; k moves past what was read.
bool readLine(const std::vector<const MMathObject*>& items, size_t& k, const char* name, double& value)
{
    if (k < items.size() && textOf(*items[k]) == name)
        ++k;
    if (k >= items.size())
        return false;
    if (textOf(*items[k]) == "None") {
        value = std::nan("");
        ++k;
        return true;
    }
    if (!numberOfItem(*items[k], value))
        return false;
    ++k;
    return true;
}

// The value at x of the piece whose x-range holds it, by its straight
// segments, and the rise of that segment, which bounds the error of reading
// a curve between two of its samples; false outside every piece.
bool drawnValue(const std::vector<std::vector<MPoint>>& pieces, double x, double& out, double& rise)
{
    for (const auto& piece : pieces) {
        for (size_t j = 1; j < piece.size(); ++j) {
            const MPoint& p = piece[j - 1];
            const MPoint& q = piece[j];
            if (x < p.x || x > q.x || p.x == q.x)
                continue;
            out = p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x);
            rise = std::fabs(q.y - p.y);
            return true;
        }
    }
    return false;
}

// How far the drawn curve after the shift misses its own samples, beyond
// what reading between samples explains: the largest such miss.
void drawnShiftDifferences(const TrigPlane& plane, double shift, int& compared, double& largest)
{
    compared = 0;
    largest = 0.0;
    for (const auto& piece : plane.pieces) {
        for (const MPoint& p : piece) {
            double there = 0.0;
            double rise = 0.0;
            if (std::fabs(p.y) >= kEdge || !drawnValue(plane.pieces, p.x + shift, there, rise))
                continue;
            ++compared;
            largest = std::max(largest, std::fabs(p.y - there) - rise);
        }
    }
}

// Whether f repeats after the shift at the sampled points it is defined at.
bool repeatsAfter(const MExpression& f, bool radians, double shift, int samples, bool& decided)
{
    const double span = kScanDegrees * unitOf(radians);
    int compared = 0;
    for (int j = 0; j < samples; ++j) {
        const double x = span * (j + 0.31) / samples;
        double y1 = 0.0;
        double y2 = 0.0;
        if (!trigBodyValue(f, radians, x, y1) || !trigBodyValue(f, radians, x + shift, y2) ||
            std::fabs(y1) > 1e4 || std::fabs(y2) > 1e4)
            continue;
        ++compared;
        if (std::fabs(y1 - y2) > 1e-6 * (1.0 + std::fabs(y1)))
            return false;
    }
    decided = compared >= samples / 2;
    return true;
}

// The crest (or trough) of a drawn wave at its highest (lowest) sample j: the
// vertex of the parabola through the sample and its neighbours. A crest falls
// between two samples as a rule, and the highest sample then lies below it by
// up to a·(1 − cos(π·step/period)), over 0.02 for a = 4 with period 90° on a
// small plane; the vertex is within a thousandth of the crest.
double extremeNear(const std::vector<MPoint>& piece, size_t j, bool crest)
{
    const MPoint& at = piece[j];
    if (j == 0 || j + 1 >= piece.size())
        return at.y;
    const MPoint& before = piece[j - 1];
    const MPoint& after = piece[j + 1];
    if (!(at.x > before.x) || !(after.x > at.x))
        return at.y;
    // Newton's form: y = before.y + rise·(x − before.x) + bend·(x − before.x)(x − at.x).
    const double rise = (at.y - before.y) / (at.x - before.x);
    const double bend = ((after.y - at.y) / (after.x - at.x) - rise) / (after.x - before.x);
    if (crest ? !(bend < 0) : !(bend > 0))
        return at.y;
    const double x = (before.x + at.x) / 2 - rise / (2 * bend);
    if (x < before.x || x > after.x)
        return at.y;
    return before.y + rise * (x - before.x) + bend * (x - before.x) * (x - at.x);
}

} // namespace

bool readTrigPlane(const MMathList& list, TrigPlane& out)
{
    out = TrigPlane();
    for (int k = 0; k < list.count() && !out.plane; ++k) {
        if (list.itemAt(k)->kind() == MMathObject::kindShape)
            out.plane = dynamic_cast<const MGeometryGraph*>(list.itemAt(k)->payload<MShape>());
    }
    if (!out.plane)
        return false;
    for (int k = 0; k < out.plane->count(); ++k) {
        const MGeometryElement* element = out.plane->elementAt(k);
        // The tick labels come before the curve; the stated label after it.
        if (const auto* label = dynamic_cast<const MLabel*>(element)) {
            if (!out.pieces.empty())
                flatten(label->text(), out.label);
            continue;
        }
        const auto* curve = dynamic_cast<const MShape*>(element);
        if (!curve || curve->name() != CString("Curve"))
            continue;
        for (const MGeometryElement* leaf : curve->leaves()) {
            const auto* line = dynamic_cast<const MSimplePolyLine*>(leaf);
            if (!line)
                continue;
            std::vector<MPoint> piece;
            for (MPoint p : line->points())
                piece.push_back(out.plane->toGraphPoint(p));
            std::sort(piece.begin(), piece.end(), [](const MPoint& a, const MPoint& b) { return a.x < b.x; });
            out.pieces.push_back(piece);
        }
    }
    return true;
}

bool readAmplitudePeriod(const std::vector<const MMathObject*>& items, bool amplitudeAsked, bool periodAsked,
                         double& amplitude, double& period)
{
    size_t k = 0;
    amplitude = std::nan("");
    period = std::nan("");
    if (amplitudeAsked && !readLine(items, k, "Amplitude: ", amplitude))
        return false;
    if (periodAsked && (!readLine(items, k, "Period: ", period) || std::isnan(period)))
        return false;
    if (k < items.size() && textOf(*items[k]) == "°")
        ++k;
    return k == items.size();
}

bool trigBodyValue(const MExpression& f, bool radians, double theta, double& out)
{
    MExpression g = f;
    g.setDisplayStyleDeep(radians ? MGeometryGraph::angleRadians : MGeometryGraph::angleDegrees);
    return evaluate(g, &out, 2, theta) && std::isfinite(out);
}

bool amplitudeAgrees(const MExpression& f, bool radians, double amplitude)
{
    constexpr int samples = 20000;
    const double span = kScanDegrees * unitOf(radians);
    std::vector<double> values;
    for (int j = 0; j < samples; ++j) {
        double y = 0.0;
        if (trigBodyValue(f, radians, span * (j + 0.5) / samples, y))
            values.push_back(y);
    }
    if (values.size() < samples / 2)
        return false;
    std::sort(values.begin(), values.end());
    const double half = (values.back() - values.front()) / 2;
    // A bounded wave spends time near its peaks, so its extremes are close to
    // its outer percentiles; a function with asymptotes has sampled peaks far
    // beyond them.
    const double inner = (values[values.size() * 99 / 100] - values[values.size() / 100]) / 2;
    const bool bounded = half <= 1.2 * inner + 1e-12;
    if (std::isnan(amplitude))
        return !bounded;
    return bounded && std::fabs(half - amplitude) <= 1e-3 * (1.0 + amplitude);
}

bool periodAgrees(const MExpression& f, bool radians, double period)
{
    if (!(period > 0))
        return false;
    bool decided = false;
    if (!repeatsAfter(f, radians, period, 60, decided) || !decided)
        return false;
    for (int k = 2; k <= 64; ++k) {
        bool shortDecided = false;
        if (repeatsAfter(f, radians, period / k, 24, shortDecided) && shortDecided)
            return false;
    }
    return true;
}

double drawnAmplitude(const TrigPlane& plane)
{
    double low = 1e9;
    double high = -1e9;
    for (const auto& piece : plane.pieces) {
        for (const MPoint& p : piece) {
            low = std::min(low, p.y);
            high = std::max(high, p.y);
        }
    }
    // A curve with asymptotes is cut into pieces, or runs from the bottom of
    // the plane to its top.
    if (plane.pieces.size() != 1 || high - low >= 2 * kEdge - 0.01 || high < low)
        return std::nan("");
    const std::vector<MPoint>& piece = plane.pieces.front();
    size_t lowest = 0;
    size_t highest = 0;
    for (size_t j = 1; j < piece.size(); ++j) {
        if (piece[j].y < piece[lowest].y)
            lowest = j;
        if (piece[j].y > piece[highest].y)
            highest = j;
    }
    return (extremeNear(piece, highest, true) - extremeNear(piece, lowest, false)) / 2;
}

bool drawnPeriodAgrees(const TrigPlane& plane, double period)
{
    int compared = 0;
    double largest = 0.0;
    drawnShiftDifferences(plane, period, compared, largest);
    if (compared < 10 || largest > 0.02)
        return false;
    for (int k = 2; k <= 3; ++k) {
        drawnShiftDifferences(plane, period / k, compared, largest);
        if (compared > 0 && largest < 0.3)
            return false;
    }
    return true;
}

Verdict checkTrigGraph(const MExpQuestion& q, int i)
{
    const MEquation* equation = nullptr;
    for (int k = 0; k < q.body.count() && !equation; ++k) {
        if (q.body.itemAt(k)->kind() == MMathObject::kindEquation)
            equation = q.body.itemAt(k)->payload<MEquation>();
    }
    if (!equation)
        return Verdict::unknown;
    const MExpression& f = equation->right();
    const std::string prompt(q.prompt.constData());
    const bool graph = prompt.find("raph") != std::string::npos;
    const bool amplitudeAsked = prompt.find("amplitude") != std::string::npos;
    const bool periodAsked = prompt.find("period") != std::string::npos;
    // The prompt names the unit only when it asks for the period; a graph's
    // axis shows it always.
    bool radians = prompt.find("radians") != std::string::npos;
    std::vector<const MMathObject*> stated;
    if (graph) {
        TrigPlane plane;
        if (!readTrigPlane(q.choiceList(i), plane))
            return Verdict::fails;
        radians = radians || plane.plane->xLabelKind() == MGeometryGraph::labelRadians;
        int onCurve = 0;
        for (const auto& piece : plane.pieces) {
            for (const MPoint& p : piece) {
                double y = 0.0;
                // Points on the plane's edges are where the curve was cut, not samples.
                if (std::fabs(p.y) >= kEdge || p.x <= plane.plane->xMin() || p.x >= plane.plane->xMax())
                    continue;
                if (!trigBodyValue(f, radians, p.x, y) || std::fabs(y - p.y) > 1e-6 * (1.0 + std::fabs(y)))
                    return Verdict::fails;
                ++onCurve;
            }
        }
        if (onCurve < 20)
            return Verdict::fails;
        if (!amplitudeAsked && !periodAsked)
            return Verdict::answers;
        stated = plane.label;
    } else {
        flatten(q.choiceList(i), stated);
    }
    double amplitude = 0.0;
    double period = 0.0;
    if (!readAmplitudePeriod(stated, amplitudeAsked, periodAsked, amplitude, period))
        return Verdict::fails;
    if (amplitudeAsked && !amplitudeAgrees(f, radians, amplitude))
        return Verdict::fails;
    if (periodAsked && !periodAgrees(f, radians, period))
        return Verdict::fails;
    return Verdict::answers;
}

} // namespace oracle
