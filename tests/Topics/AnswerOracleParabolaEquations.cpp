// The answer oracle's reading of the parabola equations: the parabola of a
// choice (also in function notation), every clue of the body (vertex, focus,
// directrix, axis, intercept, points, opening, latus rectum, the sign of a,
// a drawn graph, an equation in another form), and the form the prompt asks
// for, read from how the equation is written.

#include <cmath>
#include <string>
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
    const CString left = variableLettersText(equation.left(), true);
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

} // namespace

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

} // namespace oracle
