// The answer oracle's transformations: the question's signature carries the
// kind, the figure's first three vertices and the parameters; the oracle maps
// those vertices itself and finds them among the image vertices a choice
// shows (as points, as a matrix or drawn on a plane), or reads the rule a
// choice states and compares it with the kind and parameters.

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MPolygon.h"
#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Printable/MMathList.h"
#include "Common/Printable/MMathObject.h"
#include "Common/Printable/MMatrix.h"
#include "Common/Printable/MOrderedPair.h"
#include "Common/Printable/MVerticalList.h"
#include "Topics/AnswerOracleMatrices.h"

namespace oracle {

namespace {

struct Point2
{
    double x;
    double y;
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

// The points of one item: a matrix of columns or a plane's polygons; a
// number is kept in pending until its partner follows, as in a vertex list.
bool pointsOf(const MMathObject& item, std::vector<double>& pending, std::vector<Point2>& out)
{
    if (item.kind() == MMathObject::kindExpression) {
        const MExpression& e = *item.payload<MExpression>();
        RealMatrix m;
        if (e.isKind(MExpression::kindMatrix) || e.isKind(MExpression::kindProduct)) {
            if (!realMatrixOf(e, m) || m.size() != 2)
                return false;
            for (size_t c = 0; c < m[0].size(); ++c)
                out.push_back({m[0][c], m[1][c]});
            return true;
        }
        double v = 0;
        if (!valueWith(e, {}, v))
            return false;
        pending.push_back(v);
        if (pending.size() == 2) {
            out.push_back({pending[0], pending[1]});
            pending.clear();
        }
        return true;
    }
    if (item.kind() == MMathObject::kindShape) {
        const auto* plane = dynamic_cast<const MGeometryGraph*>(item.payload<MShape>());
        if (!plane)
            return false;
        for (int k = 0; k < plane->count(); ++k) {
            if (const auto* polygon = dynamic_cast<const MPolygon*>(plane->elementAt(k))) {
                for (const MPoint& p : polygon->vertices())
                    out.push_back({p.x / plane->unitsPerX(), p.y / plane->unitsPerY()});
            }
        }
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

} // namespace

bool shownPoints(const MMathList& line, std::vector<std::pair<double, double>>& out)
{
    std::vector<double> pending;
    std::vector<Point2> points;
    for (int k = 0; k < line.count(); ++k)
        if (!pointsOf(*line.itemAt(k), pending, points))
            return false;
    for (const Point2& p : points)
        out.emplace_back(p.x, p.y);
    return pending.empty();
}

// The figure's vertices where the body shows them as points, a matrix or a
// plane of the figure alone; else the three of the signature.
std::vector<Point2> figureVertices(const MExpQuestion& q)
{
    std::vector<std::pair<double, double>> shown;
    if (q.body.count() == 1 && q.body.itemAt(0)->kind() == MMathObject::kindVerticalList) {
        const MVerticalList& lines = *q.body.itemAt(0)->payload<MVerticalList>();
        if (lines.lineCount() == 2 && isRule(*lines.lineAt(0)) && !shownPoints(*lines.lineAt(1), shown))
            shown.clear();
    }
    std::vector<Point2> out;
    for (const auto& p : shown)
        out.push_back({p.first, p.second});
    if (out.size() < 3) {
        out.clear();
        for (int k = 1; k <= 3; ++k)
            out.push_back(decode(q.signatureParams[k]));
    }
    return out;
}

Verdict checkTransformation(const MExpQuestion& q, int i)
{
    const MMathList& choice = q.choiceList(i);
    if (choice.count() < 1)
        return Verdict::unknown;
    if (isRule(choice))
        return checkRule(q, choice);
    std::vector<std::pair<double, double>> shown;
    if (!shownPoints(choice, shown) || shown.empty())
        return Verdict::unknown;
    const std::vector<Point2> figure = figureVertices(q);
    if (figure.size() > 3 && figure.size() != shown.size())
        return Verdict::fails;
    // A vertex matrix keeps the figure's order: column k is the image of
    // vertex k, so a symmetric figure's same point set in another order fails.
    const bool ordered = choice.count() == 1 && choice.itemAt(0)->kind() == MMathObject::kindExpression;
    if (ordered) {
        for (size_t k = 0; k < figure.size() && k < shown.size(); ++k) {
            const Point2 want = mapped(q, figure[k]);
            if (std::fabs(shown[k].first - want.x) > 1e-6 || std::fabs(shown[k].second - want.y) > 1e-6)
                return Verdict::fails;
        }
        return figure.size() <= shown.size() ? Verdict::answers : Verdict::fails;
    }
    for (const Point2& vertex : figure) {
        const Point2 want = mapped(q, vertex);
        bool found = false;
        for (const auto& p : shown)
            found = found || (std::fabs(p.first - want.x) < 1e-6 && std::fabs(p.second - want.y) < 1e-6);
        if (!found)
            return Verdict::fails;
    }
    return Verdict::answers;
}

} // namespace oracle
