// The answer oracle's reading of conic properties. The conic is read back
// from the question's equation by its values alone (in any of its written
// forms, function notation included), its properties are worked out here
// from the coefficients, and each line of a choice (or of the label beside a
// graph choice) is compared with them; a drawn curve must lie on the
// equation.

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Geometry/MBezierFigure.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MSimpleEllipse.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MFancyText.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/AnswerOracleConicEquations.h"
#include "Topics/AnswerOracleConicProperties.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {

void drawnPoints(const MGeometryElement& element, std::vector<MPoint>& points)
{
    if (const auto* bezier = dynamic_cast<const MBezierFigure*>(&element)) {
        for (double t : {0.0, 0.35, 0.65, 1.0}) {
            MPoint p;
            MPoint tangent;
            if (bezier->pointAt(0, t, &p, &tangent))
                points.push_back(p);
        }
        return;
    }
    if (const auto* ellipse = dynamic_cast<const MSimpleEllipse*>(&element)) {
        for (double deg = 0; deg < 360; deg += 45)
            points.push_back(ellipse->frame().pointAt(deg));
        return;
    }
    if (const auto* group = dynamic_cast<const MShape*>(&element)) {
        for (int k = 0; k < group->count(); ++k)
            drawnPoints(*group->elementAt(k), points);
    }
}

namespace conicprops {

bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-6 * (1.0 + std::fabs(a) + std::fabs(b));
}

bool constantValue(const MExpression& e, double& out)
{
    return evaluate(e, &out, 0, 0.0) && std::isfinite(out);
}

// The conic of the body: an equation, or f(x) = right side read as y = ...
// (f(y) = ... as x = ...).
bool conicOfBody(const MMathList& body, Conic& out)
{
    MExpression lhs;
    MExpression rhs;
    bool found = false;
    char letter = 0;
    for (int i = 0; i < body.count(); ++i) {
        const MMathObject* item = body.itemAt(i);
        if (item->kind() == MMathObject::kindEquation) {
            lhs = item->payload<MEquation>()->left();
            rhs = item->payload<MEquation>()->right();
            found = true;
            break;
        }
        if (item->kind() == MMathObject::kindFancyText) {
            const CString& t = item->payload<MFancyText>()->text;
            if (t == CString("x") || t == CString("y"))
                letter = t.getAt(0);
        }
        if (item->kind() == MMathObject::kindExpression && letter) {
            lhs = MExpression(letter == 'x' ? "y" : "x");
            rhs = *item->payload<MExpression>();
            found = true;
        }
    }
    if (!found)
        return false;
    const MExpression g = lhs - rhs;
    double v0 = 0, vx = 0, vmx = 0, vy = 0, vmy = 0;
    if (!valueWith(g, {{'x', 0}, {'y', 0}}, v0) || !valueWith(g, {{'x', 1}, {'y', 0}}, vx) ||
        !valueWith(g, {{'x', -1}, {'y', 0}}, vmx) || !valueWith(g, {{'x', 0}, {'y', 1}}, vy) ||
        !valueWith(g, {{'x', 0}, {'y', -1}}, vmy))
        return false;
    out.f = v0;
    out.a = (vx + vmx) / 2 - v0;
    out.d = (vx - vmx) / 2;
    out.c = (vy + vmy) / 2 - v0;
    out.e = (vy - vmy) / 2;
    // Normalise so that the values compare whatever side the terms stood on.
    const double scale = std::fabs(out.a) > 1e-12 ? out.a : out.c;
    if (std::fabs(scale) < 1e-12)
        return false;
    for (double* k : {&out.a, &out.d, &out.c, &out.e, &out.f})
        *k /= scale;
    return true;
}

// The lines of a text choice, or of the label beside a graph choice; the
// plane of a graph choice goes to plane.
std::vector<Line> choiceLines(const MMathList& choice, const MGeometryGraph*& plane)
{
    std::vector<Line> lines;
    plane = nullptr;
    const MMathList* text = &choice;
    if (choice.count() == 1 && choice.itemAt(0)->kind() == MMathObject::kindShape) {
        const auto* shape = choice.itemAt(0)->payload<MShape>();
        plane = dynamic_cast<const MGeometryGraph*>(shape);
        text = nullptr;
        for (int k = 0; plane && k < plane->count(); ++k) {
            if (const auto* label = dynamic_cast<const MLabel*>(plane->elementAt(k)))
                text = &label->text();
        }
        if (!text)
            return lines;
    }
    if (text->count() == 1 && text->itemAt(0)->kind() == MMathObject::kindVerticalList) {
        const MVerticalList& list = *text->itemAt(0)->payload<MVerticalList>();
        for (int k = 0; k < list.lineCount(); ++k) {
            Line line;
            for (int j = 0; j < list.lineAt(k)->count(); ++j)
                line.push_back(list.lineAt(k)->itemAt(j));
            lines.push_back(line);
        }
    }
    return lines;
}

std::string textOf(const MMathObject* item)
{
    const CString* t = item && item->kind() == MMathObject::kindText ? item->text() : nullptr;
    return t ? std::string(t->constData()) : std::string();
}

// The values a line states after its label: numbers, both coordinates of a
// pair, the right side of an equation (its left letter to letterOut).
bool lineValues(const Line& line, size_t from, std::vector<double>& values, char& letterOut,
                std::string& words)
{
    for (size_t i = from; i < line.size(); ++i) {
        const MMathObject* item = line[i];
        double v = 0, w = 0;
        switch (item->kind()) {
        case MMathObject::kindExpression:
            if (!constantValue(*item->payload<MExpression>(), v))
                return false;
            values.push_back(v);
            break;
        case MMathObject::kindOrderedPair:
            if (!constantValue(item->payload<MOrderedPair>()->x(), v) ||
                !constantValue(item->payload<MOrderedPair>()->y(), w))
                return false;
            values.push_back(v);
            values.push_back(w);
            break;
        case MMathObject::kindEquation: {
            const MEquation& eq = *item->payload<MEquation>();
            const CString letters = variableLettersText(eq.left(), true);
            if (letters.getLength() != 1 || !constantValue(eq.right(), v))
                return false;
            letterOut = letters.getAt(0);
            values.push_back(v);
            break;
        }
        case MMathObject::kindText:
            words += textOf(item);
            break;
        default:
            return false;
        }
    }
    return true;
}

bool sameValues(const std::vector<double>& got, std::vector<double> expected)
{
    if (got.size() != expected.size())
        return false;
    for (size_t i = 0; i < got.size(); ++i) {
        if (!near(got[i], expected[i]))
            return false;
    }
    return true;
}

// The property a bare answer states, named by the question's prompt.
std::string promptProperty(const MExpQuestion& q)
{
    const std::string prompt(q.prompt.constData());
    const size_t the = prompt.find("the ");
    if (the == std::string::npos)
        return std::string();
    std::string name = prompt.substr(the + 4);
    const size_t colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(0, colon);
}

// The curve drawn on a graph choice lies on the conic: the Bezier pieces of a
// parabola at their through-points, an ellipse frame all round.
bool drawnCurveOnConic(const MGeometryGraph& plane, const Conic& conic, int& pointsChecked)
{
    const double scale = 1.0 + std::fabs(conic.f) + std::fabs(conic.d) + std::fabs(conic.e);
    std::vector<MPoint> points;
    for (int k = 0; k < plane.count(); ++k)
        drawnPoints(*plane.elementAt(k), points);
    for (MPoint p : points) {
        const MPoint g = plane.toGraphPoint(p);
        if (std::fabs(conic.at(g.x, g.y)) > 1e-3 * scale)
            return false;
        ++pointsChecked;
    }
    return true;
}

} // namespace conicprops

namespace {

using namespace conicprops;

// What a parabola's answer lines must state, by label.
struct ParabolaTruth
{
    bool vertical;
    double a, h, k, p;
    std::vector<double> sideIntercept;
    std::vector<double> otherIntercepts;
};

ParabolaTruth parabolaTruth(const Conic& c)
{
    ParabolaTruth t{};
    t.vertical = std::fabs(c.c) < 1e-12;
    // y = a x² + b x + q (or x = a y² + b y + q).
    const double lin = t.vertical ? c.e : c.d;
    const double sq = t.vertical ? c.a : c.c;
    const double other = t.vertical ? c.d : c.e;
    t.a = -sq / lin;
    const double b = -other / lin;
    const double q = -c.f / lin;
    const double across = -b / (2 * t.a);
    const double along = q - b * b / (4 * t.a);
    t.h = t.vertical ? across : along;
    t.k = t.vertical ? along : across;
    t.p = 1 / (4 * t.a);
    t.sideIntercept = {q};
    const double disc = b * b - 4 * t.a * q;
    if (disc > 1e-9) {
        const double r1 = (-b + std::sqrt(disc)) / (2 * t.a);
        const double r2 = (-b - std::sqrt(disc)) / (2 * t.a);
        t.otherIntercepts = {std::min(r1, r2), std::max(r1, r2)};
    } else if (std::fabs(disc) <= 1e-9) {
        t.otherIntercepts = {across};
    }
    return t;
}

const char* directionOf(const ParabolaTruth& t)
{
    if (t.vertical)
        return t.a > 0 ? "Up" : "Down";
    return t.a > 0 ? "Right" : "Left";
}

// Judges one line of a parabola's answer; false when it disagrees.
bool parabolaLineHolds(const ParabolaTruth& t, const std::string& label, const Line& line, size_t from)
{
    std::vector<double> v;
    char letter = 0;
    std::string words;
    if (!lineValues(line, from, v, letter, words))
        return false;
    const char acrossLetter = t.vertical ? 'x' : 'y';
    const char alongLetter = t.vertical ? 'y' : 'x';
    const double across = t.vertical ? t.h : t.k;
    const double along = t.vertical ? t.k : t.h;
    if (label == "vertex")
        return sameValues(v, {t.h, t.k});
    if (label == "focus")
        return sameValues(v, t.vertical ? std::vector<double>{t.h, t.k + t.p}
                                        : std::vector<double>{t.h + t.p, t.k});
    if (label == "axis of symmetry")
        return letter == acrossLetter && sameValues(v, {across});
    if (label == "directrix")
        return letter == alongLetter && sameValues(v, {along - t.p});
    if (label == "direction of opening")
        return v.empty() && words == directionOf(t);
    if (label == "Min value = " || label == "Max value = ")
        return (label[1] == 'i') == (t.a > 0) && sameValues(v, {along});
    if (label == "length of the latus rectum") {
        const double length = std::fabs(1 / t.a);
        return sameValues(v, {length}) && words == (near(length, 1) ? " unit" : " units");
    }
    if (label == (t.vertical ? "y-int: " : "x-int: "))
        return sameValues(v, t.sideIntercept);
    if (label == (t.vertical ? "x-int: " : "y-int: ")) {
        if (t.otherIntercepts.empty())
            return v.empty() && words == "None";
        std::vector<double> sorted = v;
        if (sorted.size() == 2 && sorted[0] > sorted[1])
            std::swap(sorted[0], sorted[1]);
        return sameValues(sorted, t.otherIntercepts);
    }
    return false;
}

// The property a labelled line names.
std::string parabolaLabel(const std::string& text)
{
    static const std::map<std::string, std::string> names = {
        {"Vertex: ", "vertex"},
        {"Focus: ", "focus"},
        {"Axis of Sym.: ", "axis of symmetry"},
        {"Directrix: ", "directrix"},
        {"Opens: ", "direction of opening"},
        {"Latus rectum: ", "length of the latus rectum"},
    };
    const auto found = names.find(text);
    return found != names.end() ? found->second : text;
}

} // namespace

namespace conicprops {

bool parabolaPropertyHolds(const Conic& conic, const std::string& property, const Line& line, size_t from)
{
    return parabolaLineHolds(parabolaTruth(conic), property, line, from);
}

// Reads the plane and lines of choice i; false (with the verdict) when the
// choice cannot stand: its drawn curve leaves the conic, or it has nothing to
// read.
bool readChoice(const MExpQuestion& q, int i, const Conic& conic, std::vector<Line>& lines, Verdict& verdict)
{
    const MGeometryGraph* plane = nullptr;
    lines = choiceLines(q.choiceList(i), plane);
    int pointsChecked = 0;
    if (plane && (!drawnCurveOnConic(*plane, conic, pointsChecked) || pointsChecked == 0)) {
        verdict = Verdict::fails;
        return false;
    }
    if (!plane && lines.empty()) {
        verdict = Verdict::unknown;
        return false;
    }
    return true;
}

} // namespace conicprops

using namespace conicprops;

Verdict checkCircleProperties(const MExpQuestion& q, int i)
{
    Conic conic;
    if (!conicOfBody(q.body, conic))
        return Verdict::unknown;
    if (!near(conic.a, conic.c))
        return Verdict::fails;
    const double h = -conic.d / 2;
    const double k = -conic.e / 2;
    const double squared = h * h + k * k - conic.f;
    if (squared <= 0)
        return Verdict::fails;
    std::vector<Line> lines;
    Verdict verdict = Verdict::unknown;
    if (!readChoice(q, i, conic, lines, verdict))
        return verdict;
    const std::string bare = promptProperty(q);
    for (const Line& line : lines) {
        if (line.empty())
            return Verdict::fails;
        const std::string first = textOf(line[0]);
        const bool labelled = first == "Center: " || first == "Radius: ";
        const bool center = labelled ? first == "Center: " : bare == "center";
        std::vector<double> v;
        char letter = 0;
        std::string words;
        if (!lineValues(line, labelled ? 1 : 0, v, letter, words) || !words.empty())
            return Verdict::fails;
        if (!sameValues(v, center ? std::vector<double>{h, k} : std::vector<double>{std::sqrt(squared)}))
            return Verdict::fails;
    }
    return Verdict::answers;
}

Verdict checkParabolaProperties(const MExpQuestion& q, int i)
{
    Conic conic;
    if (!conicOfBody(q.body, conic))
        return Verdict::unknown;
    if (std::fabs(conic.a) > 1e-12 && std::fabs(conic.c) > 1e-12)
        return Verdict::fails;
    const ParabolaTruth truth = parabolaTruth(conic);
    std::vector<Line> lines;
    Verdict verdict = Verdict::unknown;
    if (!readChoice(q, i, conic, lines, verdict))
        return verdict;
    const std::string bare = promptProperty(q);
    for (const Line& line : lines) {
        if (line.empty())
            return Verdict::fails;
        const std::string first = textOf(line[0]);
        const bool labelled = line[0]->kind() == MMathObject::kindText && line.size() > 1;
        const std::string label = labelled ? parabolaLabel(first) : bare;
        if (!parabolaLineHolds(truth, label, line, labelled ? 1 : 0))
            return Verdict::fails;
    }
    return Verdict::answers;
}

} // namespace oracle
