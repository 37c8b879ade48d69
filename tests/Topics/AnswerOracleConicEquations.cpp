// The answer oracle's reading of the topics that write a conic's equation.
// A choice's equation is read back as A x² + B xy + C y² + D x + E y + F by
// its values at a few points (and checked to be no more than that); the
// clues are then read from the body by their labels and each is checked
// against the conic so read.

#include "Topics/AnswerOracleConicEquations.h"

#include <cmath>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Printable/MEquation.h"
#include "Common/Printable/MMathList.h"
#include "Common/Printable/MMathObject.h"
#include "Common/Printable/MOrderedPair.h"

namespace oracle {

namespace {

constexpr double kPi = 3.14159265358979323846;

bool near(double a, double b, double tolerance = 1e-6)
{
    return std::fabs(a - b) <= tolerance * (1.0 + std::fabs(a) + std::fabs(b));
}

bool valueAtXY(const MExpression& g, double x, double y, double& out)
{
    return valueWith(g, {{'x', x}, {'y', y}}, out);
}

} // namespace

// The quadric of an equation in x and y; false when it is not one.
bool quadricOf(const MEquation& equation, Quadric& q)
{
    const MExpression g = equation.left() - equation.right();
    double v0 = 0, vx = 0, vmx = 0, vy = 0, vmy = 0, vxy = 0;
    if (!valueAtXY(g, 0, 0, v0) || !valueAtXY(g, 1, 0, vx) || !valueAtXY(g, -1, 0, vmx) ||
        !valueAtXY(g, 0, 1, vy) || !valueAtXY(g, 0, -1, vmy) || !valueAtXY(g, 1, 1, vxy))
        return false;
    q.f = v0;
    q.a = (vx + vmx) / 2 - v0;
    q.d = (vx - vmx) / 2;
    q.c = (vy + vmy) / 2 - v0;
    q.e = (vy - vmy) / 2;
    q.b = vxy - (q.a + q.c + q.d + q.e + q.f);
    for (const auto& [x, y] : {std::pair<double, double>{0.5, -1.5}, {2.25, 3.5}, {-3, 1.75}}) {
        double v = 0;
        if (!valueAtXY(g, x, y, v) || !near(v, q.at(x, y), 1e-7))
            return false;
    }
    return q.scale() > 1e-9;
}

namespace {

const MEquation* soleEquation(const MMathList& list)
{
    if (list.count() != 1 || list.itemAt(0)->kind() != MMathObject::kindEquation)
        return nullptr;
    return list.itemAt(0)->payload<MEquation>();
}

bool pairValue(const MMathObject* item, double& x, double& y)
{
    return item && item->kind() == MMathObject::kindOrderedPair &&
           valueWith(item->payload<MOrderedPair>()->x(), {}, x) &&
           valueWith(item->payload<MOrderedPair>()->y(), {}, y);
}

bool numberValue(const MMathObject* item, double& v)
{
    return item && item->kind() == MMathObject::kindExpression &&
           valueWith(*item->payload<MExpression>(), {}, v);
}

std::string textOf(const MMathObject* item)
{
    const CString* t = item && item->kind() == MMathObject::kindText ? item->text() : nullptr;
    return t ? std::string(t->constData()) : std::string();
}

// A line x = v or y = v; letter 0 when the equation is no such line.
bool axisLine(const MEquation& line, char& letter, double& level)
{
    const CString letters = line.left().variableLettersText(true);
    letter = letters.getLength() == 1 ? letters.getAt(0) : 0;
    return letter && line.right().variableLettersText(true).getLength() == 0 &&
           valueWith(line.right(), {}, level);
}

// The translation "Translated 3 left, 2 up".
bool translationOf(const std::string& text, double& dx, double& dy)
{
    const std::string head = "Translated ";
    if (text.compare(0, head.size(), head) != 0)
        return false;
    dx = dy = 0;
    size_t at = head.size();
    while (at < text.size()) {
        size_t used = 0;
        const int amount = std::stoi(text.substr(at), &used);
        at += used + 1;
        const size_t end = text.find(',', at);
        const std::string way = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (way == "left" || way == "right")
            dx = way == "left" ? -amount : amount;
        else if (way == "up" || way == "down")
            dy = way == "down" ? -amount : amount;
        else
            return false;
        at = end == std::string::npos ? text.size() : end + 2;
    }
    return true;
}

struct Circle
{
    double h = 0, k = 0, r = 0;
    bool contains(double x, double y) const { return near(std::hypot(x - h, y - k), r); }
};

bool circleOf(const Quadric& q, Circle& out)
{
    if (!near(q.a, q.c) || std::fabs(q.b) > 1e-9 * q.scale() || std::fabs(q.a) < 1e-12)
        return false;
    out.h = -q.d / (2 * q.a);
    out.k = -q.e / (2 * q.a);
    const double squared = out.h * out.h + out.k * out.k - q.f / q.a;
    if (squared <= 1e-12)
        return false;
    out.r = std::sqrt(squared);
    return true;
}

bool sameCircle(const Circle& p, const Circle& q)
{
    return near(p.h, q.h) && near(p.k, q.k) && near(p.r, q.r);
}

// The points drawn on the plane of the item, in graph units; false when it
// is no plane or draws nothing.
bool drawnGraphPoints(const MMathObject* item, std::vector<MPoint>& out)
{
    const auto* plane = item->kind() == MMathObject::kindShape
                            ? dynamic_cast<const MGeometryGraph*>(item->payload<MShape>())
                            : nullptr;
    if (!plane)
        return false;
    std::vector<MPoint> points;
    for (int k = 0; k < plane->count(); ++k)
        drawnPoints(*plane->elementAt(k), points);
    for (MPoint p : points)
        out.push_back(plane->toGraphPoint(p));
    return !out.empty();
}

// The circle drawn on a plane: every drawn point lies on it.
bool drawnOnCircle(const MMathObject* item, const Circle& circle)
{
    std::vector<MPoint> points;
    if (!drawnGraphPoints(item, points))
        return false;
    for (MPoint g : points) {
        if (!near(std::hypot(g.x - circle.h, g.y - circle.k), circle.r, 1e-3))
            return false;
    }
    return true;
}

bool locationHolds(const std::string& where, const Circle& c)
{
    const bool onX = std::fabs(c.k) < 1e-9;
    const bool onY = std::fabs(c.h) < 1e-9;
    if (where == "on the x-axis" || where == "on the y-axis")
        return where == "on the x-axis" ? onX && !onY : onY && !onX;
    static const char* const quadrants[] = {"in the first quadrant", "in the second quadrant",
                                            "in the third quadrant", "in the fourth quadrant"};
    const int quadrant = c.h > 0 ? (c.k > 0 ? 0 : 3) : (c.k > 0 ? 1 : 2);
    return !onX && !onY && where == quadrants[quadrant];
}

bool tangentHolds(char letter, double level, const Circle& c)
{
    return near(std::fabs((letter == 'x' ? c.h : c.k) - level), c.r);
}

// Each clue of the body checked against the circle; unknown when none is read.
Verdict circleCluesHold(const std::vector<const MMathObject*>& items, const Circle& c)
{
    std::string label;
    int clues = 0;
    Circle given;
    bool equationShown = false;
    double dx = 0, dy = 0;
    std::vector<std::pair<double, double>> diameter;
    for (size_t i = 0; i < items.size(); ++i) {
        const MMathObject* item = items[i];
        double x = 0, y = 0, v = 0;
        const std::string text = textOf(item);
        bool holds = true;
        if (item->kind() == MMathObject::kindText) {
            if (translationOf(text, dx, dy)) {
                holds = equationShown;
            } else if (label == "Center lies ") {
                holds = locationHolds(text, c);
                label.clear();
            } else if (text == "the " && i + 1 < items.size() &&
                       items[i + 1]->kind() == MMathObject::kindExpression) {
                const CString letter = items[i + 1]->payload<MExpression>()->variableLettersText(true);
                holds = tangentHolds(letter == CString("x") ? 'y' : 'x', 0, c);
                i += 2;
            } else if (!text.empty() && text != ", " && text != " and " && text != "and " &&
                       text != ", and ") {
                label = text;
                continue;
            } else {
                continue;
            }
        } else if (item->kind() == MMathObject::kindEquation) {
            char letter = 0;
            Quadric shown;
            if (label == "Tangent to " && axisLine(*item->payload<MEquation>(), letter, v))
                holds = tangentHolds(letter, v, c);
            else if (quadricOf(*item->payload<MEquation>(), shown) && circleOf(shown, given))
                equationShown = true;
            else
                return Verdict::unknown;
        } else if (pairValue(item, x, y)) {
            if (label == "Center: ")
                holds = near(x, c.h) && near(y, c.k);
            else if (label == "Ends of a diameter: ")
                diameter.emplace_back(x, y);
            else
                holds = c.contains(x, y);
        } else if (numberValue(item, v)) {
            const double expected = label == "Radius: " ? c.r
                                    : label == "Area: " ? kPi * c.r * c.r
                                                        : 2 * kPi * c.r;
            holds = near(v, expected);
        } else if (item->kind() == MMathObject::kindShape) {
            holds = drawnOnCircle(item, c);
        } else {
            return Verdict::unknown;
        }
        if (!holds)
            return Verdict::fails;
        ++clues;
    }
    if (diameter.size() == 2) {
        const double mx = (diameter[0].first + diameter[1].first) / 2;
        const double my = (diameter[0].second + diameter[1].second) / 2;
        const double half = std::hypot(diameter[0].first - mx, diameter[0].second - my);
        if (!sameCircle({mx, my, half}, c))
            return Verdict::fails;
    }
    if (equationShown && !sameCircle({given.h + dx, given.k + dy, given.r}, c))
        return Verdict::fails;
    return clues > 0 ? Verdict::answers : Verdict::unknown;
}

// The form the prompt asks for: the standard form is zero at the centre on
// its left and r² on its right; the general form has 0 on its right.
bool circleFormHolds(const std::string& prompt, const MEquation& equation, const Circle& c)
{
    double left = 0, right = 0;
    if (!valueAtXY(equation.left(), c.h, c.k, left) ||
        !valueWith(equation.right(), {{'x', 7}, {'y', -3}}, right))
        return false;
    if (prompt.find("standard form") != std::string::npos)
        return near(left, 0) && near(right, c.r * c.r);
    if (prompt.find("general conic form") != std::string::npos)
        return near(right, 0);
    return false;
}

// The quadric of an equation that may be written in function notation,
// f(x) = ... read as y = ... (f(y) = ... as x = ...); notation says which.
bool quadricOfWritten(const MEquation& equation, Quadric& q, bool& notation)
{
    notation = false;
    if (quadricOf(equation, q))
        return true;
    const CString letters = equation.right().variableLettersText(true);
    if (letters.getLength() != 1)
        return false;
    notation = true;
    return quadricOf(MEquation(MExpression(letters.getAt(0) == 'x' ? "y" : "x"), equation.right()), q);
}

bool proportional(const Quadric& p, const Quadric& q)
{
    const double pv[6] = {p.a, p.b, p.c, p.d, p.e, p.f};
    const double qv[6] = {q.a, q.b, q.c, q.d, q.e, q.f};
    double pq = 0, qq = 0;
    for (int i = 0; i < 6; ++i) {
        pq += pv[i] * qv[i];
        qq += qv[i] * qv[i];
    }
    if (qq < 1e-18)
        return false;
    const double t = pq / qq;
    for (int i = 0; i < 6; ++i) {
        if (!near(pv[i], t * qv[i], 1e-7))
            return false;
    }
    return std::fabs(t) > 1e-12;
}

// A parabola along an axis: across = a (along − s)² + t in its own letters
// (vertical: y = a (x − h)² + k).
struct Parabola
{
    bool vertical = true;
    double a = 0, h = 0, k = 0;
    double p() const { return 1 / (4 * a); }
    double across() const { return vertical ? h : k; }
    double along() const { return vertical ? k : h; }
    bool contains(double x, double y) const
    {
        const double u = vertical ? x : y;
        const double v = vertical ? y : x;
        return near(v, a * (u - across()) * (u - across()) + along(), 1e-6);
    }
};

bool parabolaOf(const Quadric& q, Parabola& out)
{
    const double tiny = 1e-9 * q.scale();
    if (std::fabs(q.b) > tiny)
        return false;
    out.vertical = std::fabs(q.c) <= tiny;
    const double sq = out.vertical ? q.a : q.c;
    const double lin = out.vertical ? q.e : q.d;
    const double other = out.vertical ? q.d : q.e;
    if (std::fabs(sq) <= tiny || std::fabs(lin) <= tiny || (!out.vertical && std::fabs(q.a) > tiny))
        return false;
    out.a = -sq / lin;
    const double b = -other / lin;
    const double c = -q.f / lin;
    const double across = -b / (2 * out.a);
    const double along = c - b * b / (4 * out.a);
    out.h = out.vertical ? across : along;
    out.k = out.vertical ? along : across;
    return true;
}

bool drawnOnParabola(const MMathObject* item, const Parabola& parabola)
{
    std::vector<MPoint> points;
    if (!drawnGraphPoints(item, points))
        return false;
    for (MPoint g : points) {
        const double u = parabola.vertical ? g.x : g.y;
        const double v = parabola.vertical ? g.y : g.x;
        const double expected =
            parabola.a * (u - parabola.across()) * (u - parabola.across()) + parabola.along();
        if (std::fabs(v - expected) > 1e-3 * (1 + std::fabs(expected)))
            return false;
    }
    return true;
}

bool startsWith(const std::string& text, const char* head)
{
    return text.rfind(head, 0) == 0;
}

// One labelled clue of a parabola; false when it disagrees.
bool parabolaClueHolds(const std::string& label, const MMathObject* item, const Parabola& t)
{
    double x = 0, y = 0, v = 0;
    char letter = 0;
    const double fx = t.vertical ? t.h : t.h + t.p();
    const double fy = t.vertical ? t.k + t.p() : t.k;
    if (pairValue(item, x, y)) {
        if (label == "Vertex: ")
            return near(x, t.h) && near(y, t.k);
        if (label.find("Focus: ") != std::string::npos)
            return near(x, fx) && near(y, fy);
        return t.contains(x, y);
    }
    if (item->kind() == MMathObject::kindEquation && axisLine(*item->payload<MEquation>(), letter, v)) {
        if (label.find("Directrix: ") != std::string::npos)
            return letter == (t.vertical ? 'y' : 'x') && near(v, t.along() - t.p());
        if (label == ", axis of symmetry: ")
            return letter == (t.vertical ? 'x' : 'y') && near(v, t.across());
        return false;
    }
    if (numberValue(item, v)) {
        if (label == ", y-intercept: ")
            return t.vertical && near(v, t.a * t.h * t.h + t.k);
        if (label == ", x-intercept: ")
            return !t.vertical && near(v, t.a * t.k * t.k + t.h);
        if (label == "length of latus rectum = ")
            return near(v, std::fabs(1 / t.a));
        if (startsWith(label, "Vertex at origin, opens "))
            return near(v, std::fabs(t.p()));
        return false;
    }
    if (item->kind() == MMathObject::kindInequality) {
        const std::string sign = item->plainText().constData();
        return sign.find('>') != std::string::npos ? t.a > 0 : t.a < 0;
    }
    if (item->kind() == MMathObject::kindShape)
        return drawnOnParabola(item, t);
    return false;
}

// A text clue of a parabola: the way it opens, or a vertex at the origin.
bool parabolaTextHolds(const std::string& text, const Parabola& t)
{
    if (startsWith(text, "Opens up or down"))
        return t.vertical;
    if (startsWith(text, "Opens left or right"))
        return !t.vertical;
    if (startsWith(text, "Vertex at origin")) {
        if (!near(t.h, 0) || !near(t.k, 0))
            return false;
        static const char* const ways[] = {"up, ", "down, ", "right, ", "left, "};
        const std::string way = ways[(t.vertical ? 0 : 2) + (t.a > 0 ? 0 : 1)];
        const std::string head = "Vertex at origin, opens ";
        return !startsWith(text, head.c_str()) || text == head + way;
    }
    return true;
}

Verdict parabolaCluesHold(const std::vector<const MMathObject*>& items, const Quadric& answer,
                          const Parabola& t)
{
    std::string label;
    int clues = 0;
    for (const MMathObject* item : items) {
        const std::string text = textOf(item);
        if (item->kind() == MMathObject::kindText) {
            if (!parabolaTextHolds(text, t))
                return Verdict::fails;
            if (text != ", " && text != ", and " && text != "," && text.find("units") == std::string::npos &&
                text.find(" unit ") == std::string::npos)
                label = text;
            continue;
        }
        Quadric shown;
        bool notation = false;
        char letter = 0;
        double level = 0;
        if (item->kind() == MMathObject::kindEquation &&
            !axisLine(*item->payload<MEquation>(), letter, level)) {
            if (!quadricOfWritten(*item->payload<MEquation>(), shown, notation))
                return Verdict::unknown;
            if (!proportional(shown, answer))
                return Verdict::fails;
        } else if (!parabolaClueHolds(label, item, t)) {
            return Verdict::fails;
        }
        ++clues;
    }
    return clues > 0 ? Verdict::answers : Verdict::unknown;
}

// The sums that stand inside another node of the tree (a grouped sum).
int nestedSums(const MExpression& e, bool root = true)
{
    int count = !root && e.kind == MExpression::kindSum ? 1 : 0;
    for (int i = 0; i < e.childCount(); ++i)
        count += nestedSums(*e.child(i), false);
    return count;
}

bool isSum(const MExpression& e)
{
    return e.kind == MExpression::kindSum;
}

// The form the prompt asks for, read from how the equation is written: the
// standard form has no grouped sum, the vertex form one squared group plus
// a constant, the intercept form is a product, the transformational form a
// product equal to a square, the general form has 0 on its right.
bool parabolaFormHolds(const std::string& prompt, const MEquation& equation, bool notation)
{
    const MExpression& right = equation.right();
    const CString left = equation.left().variableLettersText(true);
    const bool solved = notation || (equation.left().kind == MExpression::kindTerm && left.getLength() == 1);
    double zero = 1;
    if (prompt.find("general conic form") != std::string::npos)
        return !notation && valueWith(right, {}, zero) && zero == 0;
    if (prompt.find("transformational form") != std::string::npos)
        return !notation && !isSum(right) && nestedSums(right) <= 1 && nestedSums(equation.left()) <= 1 &&
               (!isSum(equation.left()) || equation.left().childCount() <= 2);
    if (!solved)
        return false;
    if (prompt.find("standard form") != std::string::npos)
        return nestedSums(right) == 0;
    if (prompt.find("vertex form") != std::string::npos)
        return nestedSums(right) <= 1 && (!isSum(right) || right.childCount() <= 2);
    if (prompt.find("intercept form") != std::string::npos)
        return !isSum(right);
    return false;
}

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
    if (line.left().variableLettersText(true) != CString("y") || !valueWith(line.right(), {{'x', t.h}}, at) ||
        !valueWith(line.right(), {{'x', t.h + 1}}, next))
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
                     (equation.left().variableLettersText(true).getLength() == 1 &&
                      valueWith(equation.right(), {}, v))) {
                const CString name = equation.left().variableLettersText(true);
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

Verdict checkCircleEquation(const MExpQuestion& q, int i)
{
    const MEquation* equation = soleEquation(q.choiceList(i));
    Quadric quadric;
    Circle circle;
    if (!equation)
        return Verdict::unknown;
    if (!quadricOf(*equation, quadric) || !circleOf(quadric, circle))
        return Verdict::fails;
    if (!circleFormHolds(q.prompt.constData(), *equation, circle))
        return Verdict::fails;
    std::vector<const MMathObject*> items;
    flatten(q.body, items);
    return circleCluesHold(items, circle);
}

Verdict checkParabolaEquation(const MExpQuestion& q, int i)
{
    const MEquation* equation = soleEquation(q.choiceList(i));
    Quadric quadric;
    Parabola parabola;
    bool notation = false;
    if (!equation)
        return Verdict::unknown;
    if (!quadricOfWritten(*equation, quadric, notation) || !parabolaOf(quadric, parabola))
        return Verdict::fails;
    if (!parabolaFormHolds(q.prompt.constData(), *equation, notation))
        return Verdict::fails;
    std::vector<const MMathObject*> items;
    flatten(q.body, items);
    return parabolaCluesHold(items, quadric, parabola);
}

Verdict checkEllipseEquation(const MExpQuestion& q, int i)
{
    return checkCentralEquation(q, i, true);
}

Verdict checkHyperbolaEquation(const MExpQuestion& q, int i)
{
    return checkCentralEquation(q, i, false);
}

} // namespace oracle
