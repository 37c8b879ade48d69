// The answer oracle's reading of right triangles: the asked ratio of the
// acute angle is worked out again from what the question shows, the labelled
// sides of a drawn triangle, the side lengths written as equations or the
// value of another ratio, and compared with the choice's value.

#include <cmath>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MPolygon.h"
#include "Common/Printable/MEquation.h"
#include "Common/Printable/MMathList.h"
#include "Common/Printable/MMathObject.h"
#include "Common/Printable/MPoint.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {

namespace {

bool valueOf(const MExpression& e, double& out)
{
    return e.evaluate(&out, 0, 0.0) && std::isfinite(out);
}

Verdict verdictOf(bool holds)
{
    return holds ? Verdict::answers : Verdict::fails;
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
        if (!label || label->text().count() != 1 ||
            label->text().itemAt(0)->kind() != MMathObject::kindExpression)
            continue;
        double value = 0;
        const MPoint at = label->anchor();
        if (!valueOf(*label->text().itemAt(0)->payload<MExpression>(), value)) {
            for (int k = 0; k < 3; ++k)
                if (distanceBetween(at, v[k]) < nearest) {
                    nearest = distanceBetween(at, v[k]);
                    marked = k;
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

} // namespace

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

} // namespace oracle
