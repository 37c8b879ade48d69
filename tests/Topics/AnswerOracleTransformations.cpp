// The answer oracle's transformations: the question's signature carries the
// kind, the figure's first three vertices and the parameters; the oracle maps
// the figure's vertices (as the body or work plane shows them, else those of
// the signature) itself and finds them among the image vertices a choice
// shows (as points, as a matrix or drawn on a plane), by letter where both
// name them, or reads the rule a choice states and compares it with the kind
// and parameters.

#include <cmath>
#include <cstdlib>
#include <functional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MPolygon.h"
#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MMatrix.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/AnswerOracleMatrices.h"

namespace oracle {

namespace {

struct Point2
{
    double x;
    double y;
};

// A vertex as shown, with its letter where the figure names it (0 where not:
// a matrix column, a vertex of the signature).
struct Vertex
{
    Point2 at;
    char letter;
};

Point2 decode(int s)
{
    const double x = std::round(s / 100.0);
    return {x, s - 100 * x};
}

// The mirror line from its second point B stored as 100 B.x + B.y: (100, 0)
// the x-axis, (0, 100) the y-axis, (100, 100) y = x, (100, -100) y = -x.
char mirrorLine(int p2)
{
    return p2 == 10000 ? 'x' : p2 == 100 ? 'y' : p2 == 10100 ? '+' : '-';
}

// The point under the transformation of the signature.
Point2 mapped(const MExpQuestion& q, Point2 p)
{
    const int kind = q.signatureParams[0];
    const int p1 = q.signatureParams[4];
    const int p2 = q.signatureParams[5];
    switch (kind) {
    case 1:
        return {p.x + p1, p.y + p2};
    case 2:
        switch (mirrorLine(p2)) {
        case 'x':
            return {p.x, -p.y};
        case 'y':
            return {-p.x, p.y};
        case '+':
            return {p.y, p.x};
        default:
            return {-p.y, -p.x};
        }
    case 3: {
        const double r = p1 * M_PI / 180.0;
        return {p.x * std::cos(r) - p.y * std::sin(r), p.x * std::sin(r) + p.y * std::cos(r)};
    }
    default:
        return {p.x * p1 / 1000.0, p.y * p1 / 1000.0};
    }
}

// The letter of a vertex name such as A' (its suffix dropped).
char letterOf(const MMathList& name)
{
    const std::string text(name.plainText().constData());
    return text.empty() ? 0 : text[0];
}

// The vertices of a polygon drawn on a plane, each with the letter of the
// label the polygon keeps as its part " Vertex k Label".
void polygonVertices(const MPolygon& polygon, const MGeometryGraph& plane, std::vector<Vertex>& out)
{
    const auto points = polygon.vertices();
    std::vector<char> letters(static_cast<size_t>(points.size()), 0);
    for (int c = 0; c < polygon.count(); ++c) {
        const auto* label = dynamic_cast<const MLabel*>(polygon.elementAt(c));
        const std::string name(label ? label->name().constData() : "");
        const size_t at = name.rfind(" Vertex ");
        if (!label || at == std::string::npos)
            continue;
        const size_t k = std::strtoul(name.c_str() + at + 8, nullptr, 10);
        if (k >= 1 && k <= letters.size())
            letters[k - 1] = letterOf(label->text());
    }
    for (size_t k = 0; k < letters.size(); ++k) {
        const MPoint& p = points[static_cast<int>(k)];
        out.push_back({{p.x / plane.unitsPerX(), p.y / plane.unitsPerY()}, letters[k]});
    }
}

void planeVertices(const MGeometryGraph& plane, std::vector<Vertex>& out)
{
    for (int k = 0; k < plane.count(); ++k)
        if (const auto* polygon = dynamic_cast<const MPolygon*>(plane.elementAt(k)))
            polygonVertices(*polygon, plane, out);
}

// The points of one item: a matrix of columns or a plane's polygons; a
// number is kept in pending until its partner follows, as in a vertex list,
// and a vertex name waits in letter for the point it stands before.
bool pointsOf(const MMathObject& item, std::vector<double>& pending, char& letter, std::vector<Vertex>& out)
{
    if (item.kind() == MMathObject::kindFancyText) {
        MMathList name;
        name.append(item);
        letter = letterOf(name);
        return true;
    }
    if (item.kind() == MMathObject::kindExpression) {
        const MExpression& e = *item.payload<MExpression>();
        RealMatrix m;
        if (e.isKind(MExpression::kindMatrix) || e.isKind(MExpression::kindProduct)) {
            if (!realMatrixOf(e, m) || m.size() != 2)
                return false;
            for (size_t c = 0; c < m[0].size(); ++c)
                out.push_back({{m[0][c], m[1][c]}, 0});
            return true;
        }
        double v = 0;
        if (!valueWith(e, {}, v))
            return false;
        pending.push_back(v);
        if (pending.size() == 2) {
            out.push_back({{pending[0], pending[1]}, letter});
            pending.clear();
            letter = 0;
        }
        return true;
    }
    if (item.kind() == MMathObject::kindShape) {
        const auto* plane = dynamic_cast<const MGeometryGraph*>(item.payload<MShape>());
        if (!plane)
            return false;
        planeVertices(*plane, out);
    }
    return true;
}

bool isRule(const MMathList& line)
{
    const MMathObject& first = *line.itemAt(0);
    if (first.kind() == MMathObject::kindVerticalList)
        return true;
    if (first.kind() != MMathObject::kindText)
        return false;
    const std::string text(first.text()->constData());
    return text.rfind("dilation", 0) == 0 || text.rfind("reflection", 0) == 0;
}

// The expected rule in words, for every kind but dilation.
std::string expectedRule(const MExpQuestion& q)
{
    const int p1 = q.signatureParams[4];
    const int p2 = q.signatureParams[5];
    auto units = [](int n, const char* plus, const char* minus) {
        const int size = std::abs(n);
        return std::to_string(size) + (size == 1 ? " unit " : " units ") + (n > 0 ? plus : minus);
    };
    switch (q.signatureParams[0]) {
    case 1: {
        std::string text = "translation: ";
        if (p1 != 0)
            text += units(p1, "right", "left");
        if (p1 != 0 && p2 != 0)
            text += " and ";
        if (p2 != 0)
            text += units(p2, "up", "down");
        return text;
    }
    case 2: {
        const char line = mirrorLine(p2);
        return line == 'x'   ? "reflection across the x-axis"
               : line == 'y' ? "reflection across the y-axis"
               : line == '+' ? "reflection across y = x"
                             : "reflection across y = -x";
    }
    case 3:
        return std::string("rotation ") + std::to_string(std::abs(p1) % 360 == 90 ? 90 : std::abs(p1)) +
               "\u00b0 " +
               (p1 == 180 ? ""
                : p1 > 0  ? "counterclockwise "
                          : "clockwise ") +
               "about the origin";
    default:
        return std::string();
    }
}

std::string squeezed(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\n' && c != '[' && c != ']')
            out += c;
    return out;
}

Verdict checkRule(const MExpQuestion& q, const MMathList& choice)
{
    if (q.signatureParams[0] == 4) {
        if (choice.count() != 3 || choice.itemAt(1)->kind() != MMathObject::kindExpression ||
            squeezed(oneLine(choice)).find("aboutthe") == std::string::npos)
            return Verdict::fails;
        double v = 0;
        return valueWith(*choice.itemAt(1)->payload<MExpression>(), {}, v) &&
                       std::fabs(v - q.signatureParams[4] / 1000.0) < 1e-9
                   ? Verdict::answers
                   : Verdict::fails;
    }
    return squeezed(oneLine(choice)) == squeezed(expectedRule(q)) ? Verdict::answers : Verdict::fails;
}

// The map a rule choice states, read from its words; false when the choice
// is no rule the oracle reads.
bool ruleMap(const MMathList& choice, std::function<Point2(Point2)>& out)
{
    const std::string text = squeezed(oneLine(choice));
    static const std::regex translation(
        "translation:(?:(\\d+)units?(right|left))?(?:and)?(?:(\\d+)units?(up|down))?");
    static const std::regex rotation("rotation(\\d+)\xc2\xb0(counterclockwise|clockwise)?abouttheorigin");
    std::smatch m;
    if (std::regex_match(text, m, translation)) {
        const double dx = m[1].matched ? std::stod(m[1].str()) * (m[2].str() == "right" ? 1 : -1) : 0.0;
        const double dy = m[3].matched ? std::stod(m[3].str()) * (m[4].str() == "up" ? 1 : -1) : 0.0;
        out = [dx, dy](Point2 p) { return Point2{p.x + dx, p.y + dy}; };
        return m[1].matched || m[3].matched;
    }
    if (std::regex_match(text, m, rotation)) {
        const double turn = std::stod(m[1].str()) * (m[2].str() == "clockwise" ? -1 : 1) * M_PI / 180.0;
        out = [turn](Point2 p) {
            return Point2{p.x * std::cos(turn) - p.y * std::sin(turn),
                          p.x * std::sin(turn) + p.y * std::cos(turn)};
        };
        return true;
    }
    const std::pair<const char*, Point2 (*)(Point2)> mirrors[] = {
        {"reflectionacrossthex-axis",
         [](Point2 p) {
             return Point2{p.x, -p.y};
         }},
        {"reflectionacrossthey-axis",
         [](Point2 p) {
             return Point2{-p.x, p.y};
         }},
        {"reflectionacrossy=x",
         [](Point2 p) {
             return Point2{p.y, p.x};
         }},
        {"reflectionacrossy=-x",
         [](Point2 p) {
             return Point2{-p.y, -p.x};
         }},
    };
    for (const auto& [words, map] : mirrors) {
        if (text == words) {
            out = map;
            return true;
        }
    }
    double factor = 0;
    if (text.rfind("dilationof", 0) == 0 && choice.count() >= 2 &&
        choice.itemAt(1)->kind() == MMathObject::kindExpression &&
        valueWith(*choice.itemAt(1)->payload<MExpression>(), {}, factor)) {
        out = [factor](Point2 p) { return Point2{p.x * factor, p.y * factor}; };
        return true;
    }
    return false;
}

} // namespace

bool sameTransformation(const MExpQuestion& q, int i, int j)
{
    std::function<Point2(Point2)> first, second;
    if (!ruleMap(q.choiceList(i), first) || !ruleMap(q.choiceList(j), second))
        return false;
    // Affine maps that agree on three points not in a line are one map.
    for (const Point2& p : {Point2{0, 0}, Point2{1, 0}, Point2{0, 1}}) {
        const Point2 a = first(p), b = second(p);
        if (std::fabs(a.x - b.x) > 1e-9 || std::fabs(a.y - b.y) > 1e-9)
            return false;
    }
    return true;
}

namespace {

bool shownVertices(const MMathList& line, std::vector<Vertex>& out)
{
    std::vector<double> pending;
    char letter = 0;
    for (int k = 0; k < line.count(); ++k)
        if (!pointsOf(*line.itemAt(k), pending, letter, out))
            return false;
    return pending.empty();
}

// The vertices of the figure drawn on the question's work plane, which the
// question keeps inside a plain shape.
void workPlaneVertices(const MShape& shape, std::vector<Vertex>& out)
{
    if (const auto* plane = dynamic_cast<const MGeometryGraph*>(&shape)) {
        planeVertices(*plane, out);
        return;
    }
    for (int k = 0; k < shape.count(); ++k)
        if (const auto* inner = dynamic_cast<const MShape*>(shape.elementAt(k)))
            workPlaneVertices(*inner, out);
}

// The figure's vertices where the body shows them as points, a matrix or a
// plane of the figure alone, or the work plane draws them; else the three of
// the signature.
std::vector<Vertex> figureVertices(const MExpQuestion& q)
{
    std::vector<Vertex> out;
    if (q.body.count() == 1 && q.body.itemAt(0)->kind() == MMathObject::kindVerticalList) {
        const MVerticalList& lines = *q.body.itemAt(0)->payload<MVerticalList>();
        if (lines.lineCount() == 2 && isRule(*lines.lineAt(0)) && !shownVertices(*lines.lineAt(1), out))
            out.clear();
    }
    if (out.size() < 3) {
        out.clear();
        if (q.workShape)
            workPlaneVertices(*q.workShape, out);
    }
    if (out.size() < 3) {
        out.clear();
        for (int k = 1; k <= 3; ++k)
            out.push_back({decode(q.signatureParams[k]), 0});
    }
    return out;
}

bool near(const Vertex& v, const Point2& p)
{
    return std::fabs(v.at.x - p.x) < 1e-6 && std::fabs(v.at.y - p.y) < 1e-6;
}

bool allLettered(const std::vector<Vertex>& vertices)
{
    for (const Vertex& v : vertices)
        if (v.letter == 0)
            return false;
    return true;
}

} // namespace

bool shownPoints(const MMathList& line, std::vector<std::pair<double, double>>& out)
{
    std::vector<Vertex> vertices;
    if (!shownVertices(line, vertices))
        return false;
    for (const Vertex& v : vertices)
        out.emplace_back(v.at.x, v.at.y);
    return true;
}

Verdict checkTransformation(const MExpQuestion& q, int i)
{
    const MMathList& choice = q.choiceList(i);
    if (choice.count() < 1)
        return Verdict::unknown;
    if (isRule(choice))
        return checkRule(q, choice);
    std::vector<Vertex> shown;
    if (!shownVertices(choice, shown) || shown.empty())
        return Verdict::unknown;
    const std::vector<Vertex> figure = figureVertices(q);
    if (figure.size() > 3 && figure.size() != shown.size())
        return Verdict::fails;
    // A vertex matrix keeps the figure's order: column k is the image of
    // vertex k, so a symmetric figure's same point set in another order fails.
    const bool ordered = choice.count() == 1 && choice.itemAt(0)->kind() == MMathObject::kindExpression;
    if (ordered) {
        for (size_t k = 0; k < figure.size() && k < shown.size(); ++k)
            if (!near(shown[k], mapped(q, figure[k].at)))
                return Verdict::fails;
        return figure.size() <= shown.size() ? Verdict::answers : Verdict::fails;
    }
    // Where both name their vertices, the image of A must stand at A': a
    // symmetric figure's wrong image can cover the same points with other
    // letters.
    const bool byLetter = allLettered(figure) && allLettered(shown);
    for (const Vertex& vertex : figure) {
        const Point2 want = mapped(q, vertex.at);
        bool found = false;
        for (const Vertex& p : shown)
            found = found || ((!byLetter || p.letter == vertex.letter) && near(p, want));
        if (!found)
            return Verdict::fails;
    }
    return Verdict::answers;
}

} // namespace oracle
