// The answer oracle's reading of the topics that write a conic's equation.
// A choice's equation is read back as A x² + B xy + C y² + D x + E y + F by
// its values at a few points (and checked to be no more than that); the
// clues are then read from the body by their labels and each is checked
// against the conic so read.

#include "Topics/AnswerOracleConicEquations.h"
#include "Topics/AnswerOracleConicReading.h"

#include <cmath>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MOrderedPair.h"

namespace oracle {

namespace conicread {

bool near(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance * (1.0 + std::fabs(a) + std::fabs(b));
}

bool valueAtXY(const MExpression& g, double x, double y, double& out)
{
    return valueWith(g, {{'x', x}, {'y', y}}, out);
}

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

bool axisLine(const MEquation& line, char& letter, double& level)
{
    const CString letters = variableLettersText(line.left(), true);
    letter = letters.getLength() == 1 ? letters.getAt(0) : 0;
    return letter && variableLettersText(line.right(), true).getLength() == 0 &&
           valueWith(line.right(), {}, level);
}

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

bool quadricOfWritten(const MEquation& equation, Quadric& q, bool& notation)
{
    notation = false;
    if (quadricOf(equation, q))
        return true;
    const CString letters = variableLettersText(equation.right(), true);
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

bool startsWith(const std::string& text, const char* head)
{
    return text.rfind(head, 0) == 0;
}

} // namespace conicread

using namespace conicread;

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

constexpr double kPi = 3.14159265358979323846;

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
                const CString letter = variableLettersText(*items[i + 1]->payload<MExpression>(), true);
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

} // namespace oracle
