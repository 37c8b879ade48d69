// The answer oracle's checks of the polynomial graphing topics. The
// polynomial is read from the body and only evaluated: its degree comes from
// finite differences, its zeros and turning points from a fine scan with
// bisection, its end behaviour from its values far out; none of the engine's
// differentiation or Newton steps that the builders use.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MFancyText.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MOrderedPair.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {
namespace {

constexpr double kWindow = 8.0;
constexpr double kScanStep = 0.001;
// Half a tenth of rounding, and the scan's own error.
constexpr double kTenthTolerance = 0.06;

struct Poly
{
    MExpression p;
    double at(double x) const
    {
        double v = 0;
        return valueAt(p, 'x', x, v) ? v : NAN;
    }
};

bool polynomialOfBody(const MExpQuestion& q, Poly& out)
{
    for (int k = 0; k < q.body.count(); ++k) {
        const MMathObject* item = q.body.itemAt(k);
        if (item->kind() == MMathObject::kindEquation) {
            out.p = item->payload<MEquation>()->right();
            return std::isfinite(out.at(0.5));
        }
    }
    return false;
}

// The degree: the order of the last finite difference that is not 0.
int degreeOf(const Poly& f)
{
    std::vector<double> d;
    for (int i = 0; i <= 8; ++i)
        d.push_back(f.at(i - 4));
    int degree = 0;
    for (int order = 1; order <= 8; ++order) {
        for (size_t i = 0; i + 1 < d.size(); ++i)
            d[i] = d[i + 1] - d[i];
        d.pop_back();
        const bool zero = std::all_of(d.begin(), d.end(), [](double v) { return std::fabs(v) < 1e-6; });
        if (zero)
            break;
        degree = order;
    }
    return degree;
}

double bisect(const Poly& f, double a, double b)
{
    double fa = f.at(a);
    for (int i = 0; i < 60; ++i) {
        const double m = (a + b) / 2;
        const double fm = f.at(m);
        if ((fm < 0) == (fa < 0)) {
            a = m;
            fa = fm;
        } else {
            b = m;
        }
    }
    return (a + b) / 2;
}

// A local minimum of |f| near x that reaches 0: a zero where the graph
// touches the axis without crossing it.
void touchingZero(const Poly& f, double x, std::vector<double>& roots)
{
    double a = x - kScanStep;
    double b = x + kScanStep;
    for (int i = 0; i < 100; ++i) {
        const double m1 = a + (b - a) / 3;
        const double m2 = b - (b - a) / 3;
        if (std::fabs(f.at(m1)) < std::fabs(f.at(m2)))
            b = m2;
        else
            a = m1;
    }
    const double m = (a + b) / 2;
    if (std::fabs(f.at(m)) < 1e-9)
        roots.push_back(m);
}

// Real zeros in the window: sign changes and touching points of the scan.
std::vector<double> scannedZeros(const Poly& f)
{
    std::vector<double> roots;
    const int n = static_cast<int>(2 * kWindow / kScanStep);
    double prevX = -kWindow;
    double prev = f.at(prevX);
    double before = NAN;
    for (int i = 1; i <= n; ++i) {
        const double x = -kWindow + i * kScanStep;
        const double v = f.at(x);
        if (prev == 0.0)
            roots.push_back(prevX);
        else if (v != 0.0 && (v < 0) != (prev < 0))
            roots.push_back(bisect(f, prevX, x));
        else if (std::isfinite(before) && std::fabs(prev) < std::fabs(before) &&
                 std::fabs(prev) <= std::fabs(v) && (prev < 0) == (v < 0) && (prev < 0) == (before < 0) &&
                 std::fabs(prev) < 1e-3)
            touchingZero(f, prevX, roots);
        before = prev;
        prev = v;
        prevX = x;
    }
    return roots;
}

struct Turn
{
    double x;
    double y;
    bool minimum;
};

std::vector<Turn> scannedTurns(const Poly& f)
{
    std::vector<Turn> turns;
    const int n = static_cast<int>(2 * kWindow / kScanStep);
    for (int i = 1; i < n; ++i) {
        const double x = -kWindow + i * kScanStep;
        const double a = f.at(x - kScanStep);
        const double b = f.at(x);
        const double c = f.at(x + kScanStep);
        if (b < a && b <= c)
            turns.push_back({x, b, true});
        else if (b > a && b >= c)
            turns.push_back({x, b, false});
    }
    return turns;
}

double roundedTenth(double v)
{
    return std::round(v * 10) / 10;
}

bool numberOf(const MMathObject& item, double& v)
{
    return item.kind() == MMathObject::kindExpression && evaluate(*item.payload<MExpression>(), &v, 0, 0.0);
}

std::string textOf(const MMathObject& item)
{
    if (item.kind() == MMathObject::kindText)
        return item.payload<CString>()->constData();
    if (item.kind() == MMathObject::kindFancyText)
        return item.payload<MFancyText>()->text.constData();
    return std::string();
}

int countAfter(const std::string& text, const char* label)
{
    return std::atoi(text.substr(std::string(label).size()).c_str());
}

// One listed fact: the label that starts it and the numbers and points after it.
struct Fact
{
    std::string label;
    std::vector<double> numbers;
    std::vector<Turn> points;
    bool none = false;
};

std::vector<Fact> readFacts(const MMathList& list)
{
    std::vector<const MMathObject*> items;
    flatten(list, items);
    std::vector<Fact> facts;
    for (const MMathObject* item : items) {
        const std::string text = textOf(*item);
        double v = 0;
        if (text.find(':') != std::string::npos) {
            facts.push_back({text, {}, {}, text.find("None") != std::string::npos});
        } else if (facts.empty()) {
            continue;
        } else if (text == "None") {
            facts.back().none = true;
        } else if (numberOf(*item, v)) {
            facts.back().numbers.push_back(v);
        } else if (item->kind() == MMathObject::kindOrderedPair) {
            const MOrderedPair& p = *item->payload<MOrderedPair>();
            double x = 0, y = 0;
            if (evaluate(p.x(), &x, 0, 0.0) && evaluate(p.y(), &y, 0, 0.0))
                facts.back().points.push_back({x, y, true});
        }
    }
    return facts;
}

bool sameNumbers(std::vector<double> listed, std::vector<double> expected)
{
    if (listed.size() != expected.size())
        return false;
    std::sort(listed.begin(), listed.end());
    std::sort(expected.begin(), expected.end());
    for (size_t i = 0; i < listed.size(); ++i) {
        if (std::fabs(listed[i] - expected[i]) > kTenthTolerance)
            return false;
    }
    return true;
}

bool samePoints(const std::vector<Turn>& listed, const std::vector<Turn>& turns, bool minima)
{
    std::vector<Turn> expected;
    for (const Turn& t : turns) {
        if (t.minimum == minima)
            expected.push_back(t);
    }
    if (listed.size() != expected.size())
        return false;
    for (const Turn& t : expected) {
        const bool found = std::any_of(listed.begin(), listed.end(), [&](const Turn& l) {
            return std::fabs(l.x - t.x) <= kTenthTolerance && std::fabs(l.y - t.y) <= kTenthTolerance;
        });
        if (!found)
            return false;
    }
    return true;
}

std::vector<double> distinctTenths(const std::vector<double>& roots)
{
    std::vector<double> out;
    for (double r : roots) {
        const double t = roundedTenth(r);
        if (std::none_of(out.begin(), out.end(), [t](double o) { return std::fabs(o - t) < 1e-9; }))
            out.push_back(t);
    }
    return out;
}

bool factHolds(const Fact& fact, const Poly& f)
{
    const std::string& label = fact.label;
    if (label.rfind("Max # Turns: ", 0) == 0)
        return countAfter(label, "Max # Turns: ") == degreeOf(f) - 1;
    if (label.rfind("# Real Zeros: ", 0) == 0)
        return countAfter(label, "# Real Zeros: ") ==
               static_cast<int>(distinctTenths(scannedZeros(f)).size());
    if (label.rfind("Real Zeros: ", 0) == 0) {
        const std::vector<double> zeros = distinctTenths(scannedZeros(f));
        return fact.none ? zeros.empty() && fact.numbers.empty() : sameNumbers(fact.numbers, zeros);
    }
    if (label.rfind("Minima: ", 0) == 0 || label.rfind("Maxima: ", 0) == 0) {
        const std::vector<Turn> turns = scannedTurns(f);
        const bool minima = label[1] == 'i';
        return samePoints(fact.points, turns, minima);
    }
    return false;
}

bool onCurve(double y, double drawnY)
{
    return std::fabs(y - drawnY) <= 1e-6 * (1 + std::fabs(y));
}

// Every drawn curve point of the choice's plane lies on y = f(x); false when
// none is drawn.
bool curveLiesOn(const MMathList& choice, const Poly& f)
{
    std::vector<MPoint> points;
    if (!curvePoints(choice, points))
        return false;
    for (const MPoint& g : points) {
        const double y = f.at(g.x);
        // The end where the curve leaves the window is interpolated between
        // two samples: f crosses the edge close by.
        if (std::fabs(g.y) >= kWindow - 1e-6) {
            const double before = f.at(g.x - 0.05) - g.y;
            const double after = f.at(g.x + 0.05) - g.y;
            if ((before < 0) == (after < 0) && !onCurve(y, g.y))
                return false;
        } else if (!onCurve(y, g.y)) {
            return false;
        }
    }
    return points.size() >= 2;
}

} // namespace

const MGeometryGraph* planeOf(const MMathList& choice)
{
    for (int k = 0; k < choice.count(); ++k) {
        const MMathObject* item = choice.itemAt(k);
        if (item->kind() == MMathObject::kindShape)
            return dynamic_cast<const MGeometryGraph*>(item->payload<MShape>());
    }
    return nullptr;
}

const MLabel* labelOf(const MGeometryGraph& plane)
{
    for (int k = plane.count() - 1; k >= 0; --k) {
        if (const auto* label = dynamic_cast<const MLabel*>(plane.elementAt(k)))
            return label;
    }
    return nullptr;
}

Verdict judgeGraphChoice(const MMathList& choice, const std::function<bool()>& curveHolds,
                         const std::function<bool(const MMathList&, int&)>& factsHold)
{
    const MGeometryGraph* plane = planeOf(choice);
    if (plane && !curveHolds())
        return Verdict::fails;
    const MLabel* label = plane ? labelOf(*plane) : nullptr;
    if (plane && !label)
        return Verdict::answers;
    int count = 0;
    if (!factsHold(plane ? label->text() : choice, count))
        return Verdict::fails;
    return count == 0 && !plane ? Verdict::unknown : Verdict::answers;
}

Verdict checkPolynomialGraph(const MExpQuestion& q, int i)
{
    Poly f;
    if (!polynomialOfBody(q, f))
        return Verdict::unknown;
    const MMathList& choice = q.choiceList(i);
    return judgeGraphChoice(
        choice, [&] { return curveLiesOn(choice, f); },
        [&](const MMathList& list, int& count) {
            const std::vector<Fact> facts = readFacts(list);
            count = static_cast<int>(facts.size());
            return std::all_of(facts.begin(), facts.end(),
                               [&](const Fact& fact) { return factHolds(fact, f); });
        });
}

Verdict checkEndBehavior(const MExpQuestion& q, int i)
{
    Poly f;
    if (!polynomialOfBody(q, f))
        return Verdict::unknown;
    const bool leftUp = f.at(-1e3) > 0;
    const bool rightUp = f.at(1e3) > 0;
    const MMathList& choice = q.choiceList(i);
    if (planeOf(choice))
        return curveLiesOn(choice, f) ? Verdict::answers : Verdict::fails;
    std::vector<const MMathObject*> items;
    flatten(choice, items);
    std::vector<std::string> signs;
    std::vector<std::string> words;
    for (const MMathObject* item : items) {
        const std::string text = textOf(*item);
        if (text == "+" || text == "-")
            signs.push_back(text);
        else if (text.find("to the") != std::string::npos)
            words.push_back(text);
    }
    if (words.size() == 2) {
        const bool holds = (words[0].rfind(leftUp ? "Rises" : "Falls", 0) == 0) &&
                           (words[1].rfind(rightUp ? "Rises" : "Falls", 0) == 0);
        return holds ? Verdict::answers : Verdict::fails;
    }
    if (signs.size() != 4 || signs[1] != "-" || signs[3] != "+")
        return Verdict::unknown;
    const bool holds = signs[0] == (leftUp ? "+" : "-") && signs[2] == (rightUp ? "+" : "-");
    return holds ? Verdict::answers : Verdict::fails;
}

namespace {

bool shownWithATenth(const MExpression& e)
{
    const std::string shown = MMathObject(e).mathText(0).constData();
    const size_t point = shown.find('.');
    return point != std::string::npos && shown.size() - point == 2;
}

bool polynomialValue(const MExpression& p, double x, double& out)
{
    return evaluate(p, &out, soleVariable(p), x) && std::isfinite(out);
}

// A zero the polynomial has exactly, or one written with its tenth.
bool zeroInForm(const MExpression& p, const MExpression& zero)
{
    double x = 0, at = 1;
    return evaluate(zero, &x, 0, 0.0) &&
           ((polynomialValue(p, x, at) && std::fabs(at) < 1e-9) || shownWithATenth(zero));
}

// A turning point whose x is exact (no slope there) and y the value at it,
// or whose coordinates that are not so are written with their tenth.
bool turningPointInForm(const MExpression& p, const MOrderedPair& point)
{
    double x = 0, y = 0, before = 0, after = 0, at = 0;
    if (!evaluate(point.x(), &x, 0, 0.0) || !evaluate(point.y(), &y, 0, 0.0) ||
        !polynomialValue(p, x - 1e-6, before) || !polynomialValue(p, x + 1e-6, after) ||
        !polynomialValue(p, x, at))
        return false;
    const bool exactX = std::fabs(after - before) / 2e-6 < 1e-5;
    const bool exactY = exactX && std::fabs(at - y) < 1e-9;
    return (exactX || shownWithATenth(point.x())) && (exactY || shownWithATenth(point.y()));
}

} // namespace

Verdict checkTenthsOfPolynomialFacts(const MExpQuestion& q, int i)
{
    const MExpression* p = nullptr;
    std::vector<const MMathObject*> items;
    flatten(q.body, items);
    for (const MMathObject* item : items) {
        if (!p && item->kind() == MMathObject::kindEquation)
            p = &item->payload<MEquation>()->right();
    }
    items.clear();
    flatten(q.choiceList(i), items);
    int read = 0;
    for (const MMathObject* item : items) {
        if (!p)
            break;
        if (item->kind() == MMathObject::kindExpression) {
            ++read;
            if (!zeroInForm(*p, *item->payload<MExpression>()))
                return Verdict::fails;
        } else if (item->kind() == MMathObject::kindOrderedPair) {
            ++read;
            if (!turningPointInForm(*p, *item->payload<MOrderedPair>()))
                return Verdict::fails;
        }
    }
    return read > 0 ? Verdict::answers : Verdict::unknown;
}

} // namespace oracle
