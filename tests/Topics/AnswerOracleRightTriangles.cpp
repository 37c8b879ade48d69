// The answer oracle's reading of right triangles: the asked ratio of the
// acute angle is worked out again from what the question shows, the labelled
// sides of a drawn triangle, the side lengths written as equations or the
// value of another ratio, and compared with the choice's value.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MPolygon.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Printable/MPoint.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {

namespace {

bool valueOf(const MExpression& e, double& out)
{
    return evaluate(e, &out, 0, 0.0) && std::isfinite(out);
}

int ratioCode(std::string name)
{
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    static const char* const names[6] = {"sin", "cos", "tan", "csc", "sec", "cot"};
    for (int k = 0; k < 6; ++k)
        if (name == names[k])
            return k;
    return -1;
}

// The ratio of the acute angle with these opposite and adjacent legs and
// hypotenuse.
double ratioOfSides(int code, double opposite, double adjacent, double hypotenuse)
{
    const double values[6] = {opposite / hypotenuse, adjacent / hypotenuse, opposite / adjacent,
                              hypotenuse / opposite, hypotenuse / adjacent, adjacent / opposite};
    return values[code];
}

std::string textOf(const MMathObject& item)
{
    return item.kind() == MMathObject::kindText ? std::string(item.payload<CString>()->constData())
                                                : std::string();
}

// Sides a (opposite the angle), b (adjacent) and c (hypotenuse) from the
// equations "a = ...", "b = ...", "c = ..." of the body; the missing one by
// Pythagoras.
bool sidesFromEquations(const MMathList& body, double sides[3])
{
    bool known[3] = {false, false, false};
    for (int k = 0; k < body.count(); ++k) {
        if (body.itemAt(k)->kind() != MMathObject::kindEquation)
            continue;
        const MEquation& e = *body.itemAt(k)->payload<MEquation>();
        const std::string letter = e.left().toPlainText().constData();
        const int index = letter == "a" ? 0 : (letter == "b" ? 1 : (letter == "c" ? 2 : -1));
        if (index < 0 || !valueOf(e.right(), sides[index]))
            return false;
        known[index] = true;
    }
    if (known[0] && known[1] && !known[2])
        sides[2] = std::hypot(sides[0], sides[1]);
    else if (known[2] && (known[0] != known[1]))
        sides[known[0] ? 1 : 0] =
            std::sqrt(sides[2] * sides[2] - sides[known[0] ? 0 : 1] * sides[known[0] ? 0 : 1]);
    else if (!(known[0] && known[1] && known[2]))
        return false;
    return true;
}

// The centre of the label's box: where a reader sees it.
MPoint labelCentre(const MLabel& label)
{
    int l = 0, r = 0, b = 0, t = 0;
    label.getBounds(0, 0, &l, &r, &b, &t, false);
    return MPoint((l + r) / 2.0, (b + t) / 2.0);
}

// Opposite, adjacent and hypotenuse of the marked angle of a drawn right
// triangle, from its side labels; the unlabelled side by Pythagoras.
bool sidesFromFigure(const MShape& figure, double sides[3])
{
    const auto* triangle = dynamic_cast<const MPolygon*>(&figure);
    if (!triangle || triangle->vertexCount() != 3)
        return false;
    MPoint v[3];
    for (int k = 0; k < 3; ++k)
        v[k] = triangle->vertex(k + 1);
    int right = -1;
    for (int k = 0; k < 3; ++k)
        if (std::fabs(triangle->interiorAngle(k + 1) - 90.0) < 1e-6)
            right = k;
    if (right < 0)
        return false;
    int marked = -1;
    double length[3] = {-1, -1, -1};
    double nearest = 1e300;
    for (const MGeometryElement* leaf : figure.leaves()) {
        const auto* label = dynamic_cast<const MLabel*>(leaf);
        if (!label || label->text().count() != 1)
            continue;
        // A length is an expression or a number written as (plain) text; anything
        // else (theta, "?") marks the angle.
        const MMathObject& item = *label->text().itemAt(0);
        double value = 0;
        bool isLength = false;
        if (item.kind() == MMathObject::kindExpression) {
            isLength = valueOf(*item.payload<MExpression>(), value);
        } else if (item.kind() == MMathObject::kindText || item.kind() == MMathObject::kindFancyText) {
            const std::string text = item.description().constData();
            char* end = nullptr;
            value = std::strtod(text.c_str(), &end);
            isLength = !text.empty() && end && *end == '\0';
        } else {
            continue;
        }
        const MPoint at = label->anchor();
        if (!isLength) {
            // The marked angle is the acute one the label stands beside.
            const MPoint centre = labelCentre(*label);
            for (int k = 0; k < 3; ++k) {
                if (k == right)
                    continue;
                const double score = distanceBetween(v[k], centre);
                if (score < nearest) {
                    nearest = score;
                    marked = k;
                }
            }
            continue;
        }
        // A side label stands beside the middle of its side: the side whose
        // middle is nearest, side k running from vertex k to vertex k + 1.
        int side = 0;
        for (int k = 1; k < 3; ++k) {
            const MPoint mid((v[k].x + v[(k + 1) % 3].x) / 2, (v[k].y + v[(k + 1) % 3].y) / 2);
            const MPoint best((v[side].x + v[(side + 1) % 3].x) / 2, (v[side].y + v[(side + 1) % 3].y) / 2);
            if (distanceBetween(at, mid) < distanceBetween(at, best))
                side = k;
        }
        length[side] = value;
    }
    if (marked < 0 || marked == right)
        return false;
    const int other = 3 - marked - right;
    // The side from vertex i to vertex j has index i when j follows i.
    const auto sideIndex = [](int i, int j) { return (i + 1) % 3 == j ? i : j; };
    double& opposite = length[sideIndex(right, other)];
    double& adjacent = length[sideIndex(marked, right)];
    double& hypotenuse = length[sideIndex(marked, other)];
    if (opposite < 0 && adjacent > 0 && hypotenuse > 0)
        opposite = std::sqrt(hypotenuse * hypotenuse - adjacent * adjacent);
    if (adjacent < 0 && opposite > 0 && hypotenuse > 0)
        adjacent = std::sqrt(hypotenuse * hypotenuse - opposite * opposite);
    if (hypotenuse < 0 && opposite > 0 && adjacent > 0)
        hypotenuse = std::hypot(opposite, adjacent);
    sides[0] = opposite;
    sides[1] = adjacent;
    sides[2] = hypotenuse;
    return opposite > 0 && adjacent > 0 && hypotenuse > 0;
}

// A triangle with the given ratio of its acute angle: legs and hypotenuse.
bool sidesFromRatio(int code, double value, double sides[3])
{
    if (code < 0 || value <= 0)
        return false;
    const double x = code >= 3 ? 1.0 / value : value;
    const int base = code % 3;
    if (base < 2 && x >= 1.0)
        return false;
    const double other = base < 2 ? std::sqrt(1 - x * x) : 1.0;
    sides[0] = base == 0 ? x : (base == 1 ? other : x);
    sides[1] = base == 0 ? other : (base == 1 ? x : 1.0);
    sides[2] = base < 2 ? 1.0 : std::hypot(x, 1.0);
    return true;
}

// The parts named in a text: "[measure of angle A] = 35°" under the capital
// letter, "b = 12 cm" under the small one.
std::map<char, double> partsIn(const std::string& text)
{
    static const std::regex part("\\[measure of angle ([A-Z])\\] = (-?\\d+(?:\\.\\d+)?)\xc2\xb0|"
                                 "(?:^|[ ,\\]])([a-c]) = (-?\\d+(?:\\.\\d+)?)");
    std::map<char, double> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), part); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        if (m[1].matched)
            out[m[1].str()[0]] = std::stod(m[2].str());
        else
            out[m[3].str()[0]] = std::stod(m[4].str());
    }
    return out;
}

// Completes a right triangle (right angle C, side x opposite angle X) from
// two given parts, one of them a side; false for any other pair.
bool solveRightTriangle(std::map<char, double>& p)
{
    const double toRad = 3.14159265358979323846 / 180.0;
    if (!p.count('A') && p.count('B'))
        p['A'] = 90 - p['B'];
    if (p.count('A')) {
        const double t = p['A'] * toRad;
        if (p.count('a')) {
            p['c'] = p['a'] / std::sin(t);
            p['b'] = p['a'] / std::tan(t);
        } else if (p.count('b')) {
            p['c'] = p['b'] / std::cos(t);
            p['a'] = p['b'] * std::tan(t);
        } else if (p.count('c')) {
            p['a'] = p['c'] * std::sin(t);
            p['b'] = p['c'] * std::cos(t);
        } else {
            return false;
        }
    } else if (p.count('a') && p.count('b')) {
        p['c'] = std::hypot(p['a'], p['b']);
    } else if (p.count('c') && (p.count('a') || p.count('b'))) {
        const char leg = p.count('a') ? 'a' : 'b';
        p[leg == 'a' ? 'b' : 'a'] = std::sqrt(p['c'] * p['c'] - p[leg] * p[leg]);
    } else {
        return false;
    }
    p['A'] = std::atan2(p['a'], p['b']) / toRad;
    p['B'] = 90 - p['A'];
    return true;
}

bool nearTenth(double shown, double exact)
{
    return std::fabs(shown - exact) <= 0.05 + 1e-6;
}

// The parts a drawn right triangle gives (vertex letters beside its corners,
// angle measures and side lengths as labels), the angle marked θ or the side
// marked x as the one asked, from where each label stands. False when the
// figure does not read so (no right angle at C, a label of another kind).
bool partsFromDiagram(const MShape& figure, std::map<char, double>& parts, char& asked)
{
    const MPolygon* triangle = dynamic_cast<const MPolygon*>(&figure);
    for (int k = 0; !triangle && k < figure.count(); ++k)
        triangle = dynamic_cast<const MPolygon*>(figure.elementAt(k));
    if (!triangle || triangle->vertexCount() != 3)
        return false;
    MPoint v[3];
    for (int k = 0; k < 3; ++k)
        v[k] = triangle->vertex(k + 1);
    const auto nearestVertex = [&v](const MPoint& at) {
        int best = 0;
        for (int k = 1; k < 3; ++k)
            if (distanceBetween(at, v[k]) < distanceBetween(at, v[best]))
                best = k;
        return best;
    };
    // Side k runs from vertex k to vertex k + 1; it is the side opposite the
    // third vertex.
    const auto nearestSide = [&v](const MPoint& at) {
        int best = 0;
        double bestDistance = 1e300;
        for (int k = 0; k < 3; ++k) {
            const MPoint mid((v[k].x + v[(k + 1) % 3].x) / 2, (v[k].y + v[(k + 1) % 3].y) / 2);
            if (distanceBetween(at, mid) < bestDistance) {
                bestDistance = distanceBetween(at, mid);
                best = k;
            }
        }
        return (best + 2) % 3;
    };
    char letters[3] = {0, 0, 0};
    struct Placed
    {
        MPoint at;
        // An angle's label is read as the angle of the vertex it stands
        // beside.
        MPoint centre;
        std::string text;
        bool theta;
    };
    std::vector<Placed> marks;
    for (const MGeometryElement* leaf : triangle->leaves()) {
        const auto* label = dynamic_cast<const MLabel*>(leaf);
        if (!label)
            continue;
        if (label->text().count() != 1)
            return false;
        const MMathObject& item = *label->text().itemAt(0);
        const std::string text = std::string(item.description().constData());
        if (text.size() == 1 && text[0] >= 'A' && text[0] <= 'C')
            letters[nearestVertex(label->anchor())] = text[0];
        else
            marks.push_back(
                {label->anchor(), labelCentre(*label), text, item.kind() == MMathObject::kindExpression});
    }
    for (int k = 0; k < 3; ++k) {
        const bool right = std::fabs(triangle->interiorAngle(k + 1) - 90.0) < 1e-6;
        if (letters[k] == 0 || right != (letters[k] == 'C'))
            return false;
    }
    static const std::regex number("^(\\d+(?:\\.\\d+)?)(\xc2\xb0)?(?: .*)?$");
    asked = 0;
    for (const Placed& mark : marks) {
        std::smatch m;
        if (mark.theta) {
            asked = letters[nearestVertex(mark.centre)];
        } else if (mark.text == "x") {
            asked = static_cast<char>(letters[nearestSide(mark.at)] - 'A' + 'a');
        } else if (std::regex_match(mark.text, m, number)) {
            const char part = m[2].matched ? letters[nearestVertex(mark.centre)]
                                           : static_cast<char>(letters[nearestSide(mark.at)] - 'A' + 'a');
            parts[part] = std::stod(m[1].str());
        } else {
            return false;
        }
    }
    return true;
}
} // namespace

// Questions on a right triangle, written or drawn: the asked angle or side,
// or every missing part, to the nearest tenth of the triangle the given parts
// fix.
Verdict checkRightTriangleParts(const MExpQuestion& q, int i)
{
    const std::string body = oneLine(q.body);
    const std::string choice = oneLine(q.choiceList(i));
    std::map<char, double> parts;
    std::string asked;
    static const std::regex find("^Find \\[(?:measure of angle ([A-Z])| ([a-c]) )\\] if (.*)$");
    std::smatch m;
    // A drawn triangle is in the body or, for solving, the working space; a
    // written body may hold other figures (the angle sign).
    const MShape* figure = q.workShape;
    for (int k = 0; !figure && k < q.body.count(); ++k)
        if (q.body.itemAt(k)->kind() == MMathObject::kindShape)
            figure = q.body.itemAt(k)->payload<MShape>();
    char marked = 0;
    if (figure && partsFromDiagram(*figure, parts, marked)) {
        if (marked != 0)
            asked = std::string(1, marked);
    } else if (q.workShape) {
        return Verdict::unknown;
    } else if (std::regex_match(body, m, find)) {
        asked = m[1].matched ? m[1].str() : m[2].str();
        parts = partsIn(m[3].str());
    } else {
        parts = partsIn(body);
    }
    if (parts.size() != 2 || !solveRightTriangle(parts))
        return Verdict::unknown;
    if (!asked.empty()) {
        static const std::regex value("^(\\d+(?:\\.\\d+)?)(\xc2\xb0| .*)?$");
        std::smatch v;
        if (!std::regex_match(choice, v, value))
            return Verdict::unknown;
        return verdictOf(nearTenth(std::stod(v[1].str()), parts[asked[0]]));
    }
    const std::map<char, double> found = partsIn(choice);
    if (found.size() != 3)
        return Verdict::unknown;
    bool all = true;
    for (const auto& part : found)
        all = all && nearTenth(part.second, parts[part.first]);
    return verdictOf(all);
}

Verdict checkRightTriangleRatio(const MExpQuestion& q, int i)
{
    const MMathList& body = q.body;
    const MMathList& choice = q.choiceList(i);
    if (body.count() < 2 || choice.count() != 1 || choice.itemAt(0)->kind() != MMathObject::kindExpression)
        return checkTrigRatio(q, i);
    double got = 0;
    if (!valueOf(*choice.itemAt(0)->payload<MExpression>(), got))
        return Verdict::unknown;
    double sides[3] = {0, 0, 0};
    int asked = -1;
    const std::string first = textOf(*body.itemAt(0));
    if (first == "Find ") {
        asked = ratioCode(textOf(*body.itemAt(1)));
        if (!sidesFromEquations(body, sides))
            return Verdict::unknown;
    } else if (first.rfind("Find ", 0) == 0 && body.count() == 5) {
        asked = ratioCode(first.substr(5));
        double given = 0;
        const MMathObject& equation = *body.itemAt(4);
        if (equation.kind() != MMathObject::kindEquation ||
            !valueOf(equation.payload<MEquation>()->right(), given) ||
            !sidesFromRatio(ratioCode(textOf(*body.itemAt(3))), given, sides))
            return Verdict::unknown;
    } else if (body.count() == 3 && body.itemAt(2)->kind() == MMathObject::kindShape) {
        asked = ratioCode(first);
        if (!sidesFromFigure(*body.itemAt(2)->payload<MShape>(), sides))
            return Verdict::unknown;
    } else {
        return Verdict::unknown;
    }
    if (asked < 0)
        return Verdict::unknown;
    const double expected = ratioOfSides(asked, sides[0], sides[1], sides[2]);
    return verdictOf(std::fabs(got - expected) <= 1e-7 * (1.0 + std::fabs(expected)));
}

Verdict checkInverseTrigAngle(const MExpQuestion& q, int i)
{
    const MMathList& choice = q.choiceList(i);
    if (choice.count() != 1 || choice.itemAt(0)->kind() != MMathObject::kindText)
        return Verdict::unknown;
    const std::string text = textOf(*choice.itemAt(0));
    static const std::regex degrees("(-?\\d+(?:\\.\\d+)?)\xc2\xb0");
    std::smatch m;
    if (!std::regex_match(text, m, degrees))
        return Verdict::unknown;
    const double got = std::stod(m[1].str());
    double expected = 0;
    const MShape* figure = q.body.singleShape();
    if (figure) {
        double sides[3];
        if (!sidesFromFigure(*figure, sides))
            return Verdict::unknown;
        expected = std::atan2(sides[0], sides[1]) * 180.0 / 3.14159265358979323846;
    } else {
        static const std::regex given("(sin|cos|tan) [A-Z] = (-?\\d+\\.\\d{4})");
        const std::string body = q.body.count() == 1 ? textOf(*q.body.itemAt(0)) : std::string();
        if (!std::regex_match(body, m, given))
            return Verdict::unknown;
        const double value = std::stod(m[2].str());
        const double radians = m[1].str() == "sin"   ? std::asin(value)
                               : m[1].str() == "cos" ? std::acos(value)
                                                     : std::atan(value);
        expected = radians * 180.0 / 3.14159265358979323846;
    }
    // To the nearest degree.
    return verdictOf(std::fabs(got - std::round(expected)) < 1e-9 && std::fabs(got - expected) <= 0.5 + 1e-6);
}

} // namespace oracle
