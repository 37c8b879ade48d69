// The answer oracle's reading of the ellipse and hyperbola equations: the
// centre and signed squared semi-axes of a choice's conic, every clue of the
// body (vertices, co-vertices, foci, centre, axis lengths, rectangle,
// asymptotes, eccentricity, intercepts, a drawn graph, an equation in another
// form), and the form the prompt asks for.

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Printable/MPoint.h"
#include "Topics/AnswerOracleConicEquations.h"
#include "Topics/AnswerOracleConicReading.h"

namespace oracle {

using namespace conicread;

namespace {

// An ellipse or hyperbola with axes along x and y: X and Y the signed
// squares under (x − h)² and (y − k)² when the right side is 1.
struct Central
{
    bool ellipse = true;
    double h = 0, k = 0, X = 0, Y = 0;
    double xs() const { return std::sqrt(std::fabs(X)); }
    double ys() const { return std::sqrt(std::fabs(Y)); }
    // The axis of the vertices: the major axis, or the transverse axis.
    bool mainHorizontal() const { return ellipse ? X > Y : X > 0; }
    double mainSemi() const { return mainHorizontal() ? xs() : ys(); }
    double otherSemi() const { return mainHorizontal() ? ys() : xs(); }
    double focal() const { return std::sqrt(ellipse ? std::fabs(X - Y) : std::fabs(X) + std::fabs(Y)); }
    // The two points at the distance along the main axis (or across it).
    std::vector<std::pair<double, double>> pointsAt(double d, bool main) const
    {
        if (main == mainHorizontal())
            return {{h + d, k}, {h - d, k}};
        return {{h, k + d}, {h, k - d}};
    }
    bool contains(double x, double y) const
    {
        const double u = (x - h) * (x - h) / X + (y - k) * (y - k) / Y;
        return near(u, 1, 1e-6);
    }
};

bool centralOf(const Quadric& q, bool ellipse, Central& out)
{
    const double tiny = 1e-9 * q.scale();
    if (std::fabs(q.b) > tiny || std::fabs(q.a) <= tiny || std::fabs(q.c) <= tiny ||
        (q.a * q.c > 0) != ellipse)
        return false;
    out.ellipse = ellipse;
    out.h = -q.d / (2 * q.a);
    out.k = -q.e / (2 * q.c);
    const double g = q.a * out.h * out.h + q.c * out.k * out.k - q.f;
    if (std::fabs(g) <= tiny)
        return false;
    out.X = g / q.a;
    out.Y = g / q.c;
    return !ellipse || (out.X > 0 && out.Y > 0 && !near(out.X, out.Y));
}

bool onePointOf(double x, double y, const std::vector<std::pair<double, double>>& points)
{
    for (const auto& p : points) {
        if (near(x, p.first) && near(y, p.second))
            return true;
    }
    return false;
}

bool drawnOnCentral(const MMathObject* item, const Central& t)
{
    std::vector<MPoint> points;
    if (!drawnGraphPoints(item, points))
        return false;
    int onCurve = 0;
    for (MPoint g : points) {
        const double u = (g.x - t.h) * (g.x - t.h) / t.X + (g.y - t.k) * (g.y - t.k) / t.Y;
        if (std::fabs(u - 1) <= 2e-3 * (1 + std::fabs(u)))
            ++onCurve;
        else if (t.ellipse)
            return false;
    }
    // A hyperbola's plane also carries its rectangle and asymptotes, whose
    // points lie off the curve; the branches must still be there.
    return onCurve >= (t.ellipse ? 1 : 4);
}

// An asymptote y = k ± (ys / xs)(x − h).
bool asymptoteHolds(const MEquation& line, const Central& t)
{
    double at = 0, next = 0;
    if (variableLettersText(line.left(), true) != CString("y") ||
        !valueWith(line.right(), {{'x', t.h}}, at) || !valueWith(line.right(), {{'x', t.h + 1}}, next))
        return false;
    return near(at, t.k) && near(std::fabs(next - at), t.ys() / t.xs());
}

// One value after a label, as the ellipse and hyperbola clues state it.
bool centralNumberHolds(const std::string& label, double v, const Central& t)
{
    static const std::vector<std::pair<std::string, int>> labels = {
        {"Height: ", 0},
        {"Width: ", 1},
        {"Eccentricity = ", 2},
        {"Major axis is ", 3},
        {"Minor axis is ", 4},
        {"Conjugate Axis is ", 4},
        {"Conjugate axis is ", 4},
        {"Perimeter of Central Rectangle = ", 5},
        {"Distance from Center to Focus = ", 6},
        {"Points on the hyperbola are ", 3},
        {"is ", 1},
        {" units wide and ", 0},
    };
    const double values[7] = {2 * t.ys(),       2 * t.xs(),        t.focal() / t.mainSemi(),
                              2 * t.mainSemi(), 2 * t.otherSemi(), 4 * (t.xs() + t.ys()),
                              t.focal()};
    for (const auto& [text, slot] : labels) {
        if (label == text)
            return near(v, values[slot]);
    }
    if (startsWith(label, "Transverse axis is ") && label.size() > 5 &&
        label.compare(label.size() - 5, 5, " and ") == 0)
        return near(v, 2 * t.mainSemi());
    return false;
}

bool centralPairHolds(const std::string& label, double x, double y, const Central& t)
{
    if (label == "Center: " || label == "Center at ")
        return near(x, t.h) && near(y, t.k);
    if (label == "x-intercept: " || label == "y-intercept: ")
        return near(label[0] == 'x' ? y : x, 0) && t.contains(x, y);
    static const char* const mains[] = {"Vertices: ", "Vertex: ", "Vertex at ", "Endpoints of major axis: "};
    static const char* const others[] = {
        "Co-vertices: ", "Co-vertex: ", "Endpoints of minor axis: ", "Endpoints of Conjugate Axis: "};
    for (const char* name : mains) {
        if (label == name)
            return onePointOf(x, y, t.pointsAt(t.mainSemi(), true));
    }
    for (const char* name : others) {
        if (label == name)
            return onePointOf(x, y, t.pointsAt(t.otherSemi(), false));
    }
    if (label == "Foci: " || label == "Focus: " || label == "Focus at ")
        return onePointOf(x, y, t.pointsAt(t.focal(), true));
    return false;
}

// A text of the clues: the orientation, a centre at the origin, or a label.
bool centralTextHolds(const std::string& text, const Central& t)
{
    const std::string main = t.mainHorizontal() ? "horizontal" : "vertical";
    const std::string other = t.mainHorizontal() ? "vertical" : "horizontal";
    if (text == "Center at origin")
        return near(t.h, 0) && near(t.k, 0);
    if (text == "Major axis is horizontal" || text == "Major axis is vertical")
        return text == "Major axis is " + main;
    if (text == "Minor axis is horizontal" || text == "Minor axis is vertical")
        return text == "Minor axis is " + other;
    if (startsWith(text, "Transverse axis is h") || startsWith(text, "Transverse axis is v"))
        return startsWith(text, ("Transverse axis is " + main).c_str());
    return true;
}

bool isFiller(const std::string& text)
{
    return text == ", " || text == " units long" || text == " unit long" || text == " units tall" ||
           text == " units closer" || text == " unit closer" || text == "to one focus than the other";
}

Verdict centralCluesHold(const std::vector<const MMathObject*>& items, const Quadric& answer,
                         const Central& t)
{
    std::string label;
    int clues = 0;
    for (const MMathObject* item : items) {
        const std::string text = textOf(item);
        double x = 0, y = 0, v = 0;
        char letter = 0;
        bool holds = true;
        if (item->kind() == MMathObject::kindText) {
            if (!centralTextHolds(text, t))
                return Verdict::fails;
            if (!isFiller(text))
                label = text;
            continue;
        }
        if (item->kind() == MMathObject::kindEquation) {
            const MEquation& equation = *item->payload<MEquation>();
            Quadric shown;
            if (label == "Asymptotes: ")
                holds = asymptoteHolds(equation, t);
            else if (axisLine(equation, letter, v) ||
                     (variableLettersText(equation.left(), true).getLength() == 1 &&
                      valueWith(equation.right(), {}, v))) {
                const CString name = variableLettersText(equation.left(), true);
                holds = name == CString("c")   ? near(v, t.focal() * t.focal())
                        : name == CString("a") ? near(v, t.mainSemi())
                        : name == CString("b") ? near(v, t.otherSemi())
                                               : false;
            } else if (quadricOf(equation, shown)) {
                holds = proportional(shown, answer);
            } else {
                return Verdict::unknown;
            }
        } else if (pairValue(item, x, y)) {
            holds = centralPairHolds(label, x, y, t);
        } else if (numberValue(item, v)) {
            holds = centralNumberHolds(label, v, t);
        } else if (item->kind() == MMathObject::kindShape) {
            holds = drawnOnCentral(item, t);
        } else {
            return Verdict::unknown;
        }
        if (!holds)
            return Verdict::fails;
        ++clues;
    }
    return clues > 0 ? Verdict::answers : Verdict::unknown;
}

// The standard form is 1 on its right and zero at the centre on its left;
// the general form has 0 on its right.
bool centralFormHolds(const std::string& prompt, const MEquation& equation, const Central& t)
{
    double left = 0, right = 0;
    if (!valueAtXY(equation.left(), t.h, t.k, left) ||
        !valueWith(equation.right(), {{'x', 7}, {'y', -3}}, right))
        return false;
    if (prompt.find("standard form") != std::string::npos)
        return near(left, 0) && near(right, 1);
    if (prompt.find("general conic form") != std::string::npos)
        return near(right, 0);
    return false;
}

Verdict checkCentralEquation(const MExpQuestion& q, int i, bool ellipse)
{
    const MEquation* equation = soleEquation(q.choiceList(i));
    Quadric quadric;
    Central conic;
    if (!equation)
        return Verdict::unknown;
    if (!quadricOf(*equation, quadric) || !centralOf(quadric, ellipse, conic))
        return Verdict::fails;
    if (!centralFormHolds(q.prompt.constData(), *equation, conic))
        return Verdict::fails;
    std::vector<const MMathObject*> items;
    flatten(q.body, items);
    return centralCluesHold(items, quadric, conic);
}

} // namespace

Verdict checkEllipseEquation(const MExpQuestion& q, int i)
{
    return checkCentralEquation(q, i, true);
}

Verdict checkHyperbolaEquation(const MExpQuestion& q, int i)
{
    return checkCentralEquation(q, i, false);
}

} // namespace oracle
