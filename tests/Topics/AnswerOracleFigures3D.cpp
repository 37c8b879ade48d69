// The answer oracle's points in three dimensions: words parsed back into
// coordinates, and dots on oblique axes matched with the triple they stand
// for by their position and by the octant group they are filed in.

#include "Topics/AnswerOracleFigures3D.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MSimplePolygon.h"
#include "Common/Graphs/M3DGraph.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MOrderedNTuple.h"

namespace oracle {

namespace {

struct Triple
{
    double v[3] = {0, 0, 0};
    bool operator==(const Triple& o) const { return v[0] == o.v[0] && v[1] == o.v[1] && v[2] == o.v[2]; }
};

bool tripleOf(const MMathList& list, Triple& out)
{
    if (list.count() != 1 || list.itemAt(0)->kind() != MMathObject::kindOrderedTuple)
        return false;
    const MOrderedNTuple& t = *list.itemAt(0)->payload<MOrderedNTuple>();
    if (t.count() != 3)
        return false;
    for (int k = 0; k < 3; ++k) {
        if (!valueWith(*t.elementAt(k), {}, out.v[k]))
            return false;
    }
    return true;
}

// "2 forward, 3 left, 1 up": each part a count and a direction.
bool tripleOfWords(const MMathList& list, Triple& out)
{
    if (list.count() != 1 || list.itemAt(0)->kind() != MMathObject::kindText)
        return false;
    std::string text(list.itemAt(0)->text()->constData());
    for (char& c : text)
        if (c == ',')
            c = ' ';
    std::istringstream words(text);
    double count = 0;
    std::string direction;
    bool any = false;
    while (words >> count >> direction) {
        static const char* const kDirections[6] = {"back", "forward", "left", "right", "down", "up"};
        bool known = false;
        for (int k = 0; k < 6; ++k) {
            if (direction == kDirections[k]) {
                out.v[k / 2] = k % 2 ? count : -count;
                known = true;
            }
        }
        if (!known)
            return false;
        any = true;
    }
    return any && words.eof();
}

// The one dot of the axes, and the octant of the group it is filed in.
bool dotOf(const M3DGraph& axes, MPoint& at, int& octant)
{
    int dots = 0;
    for (int n = 1; n <= 8; ++n) {
        const MShape* group = axes.octantGroup(n, n);
        if (!group)
            return false;
        for (const MGeometryElement* leaf : group->leaves()) {
            if (const auto* dot = dynamic_cast<const MPointElement*>(leaf)) {
                at = dot->point();
                octant = n;
                ++dots;
            }
        }
    }
    return dots == 1;
}

Verdict dotStandsFor(const M3DGraph& axes, const Triple& t)
{
    MPoint at;
    int octant = 0;
    if (!dotOf(axes, at, octant))
        return Verdict::unknown;
    const MPoint expected = axes.project(t.v[0], t.v[1], t.v[2]);
    const bool placed = std::fabs(expected.x - at.x) < 0.5 && std::fabs(expected.y - at.y) < 0.5;
    return placed && octant == M3DGraph::octantOf(t.v[0], t.v[1], t.v[2]) ? Verdict::answers : Verdict::fails;
}

} // namespace

const M3DGraph* axesOf(const MMathList& list)
{
    for (int k = 0; k < list.count(); ++k) {
        if (list.itemAt(k)->kind() != MMathObject::kindShape)
            continue;
        const MShape* shape = list.itemAt(k)->payload<MShape>();
        if (const auto* axes = dynamic_cast<const M3DGraph*>(shape))
            return axes;
        if (shape && shape->count() == 1)
            return dynamic_cast<const M3DGraph*>(shape->elementAt(0));
    }
    return nullptr;
}

Verdict checkPointIn3D(const MExpQuestion& q, int i)
{
    const MMathList& choice = q.choiceList(i);
    Triple asked;
    Triple given;
    if (tripleOf(q.body, asked)) {
        if (tripleOfWords(choice, given))
            return given == asked ? Verdict::answers : Verdict::fails;
        const M3DGraph* axes = axesOf(choice);
        return axes ? dotStandsFor(*axes, asked) : Verdict::unknown;
    }
    const M3DGraph* drawn = axesOf(q.body);
    if (!drawn || !tripleOf(choice, given))
        return Verdict::unknown;
    return dotStandsFor(*drawn, given);
}

namespace {

// A x + B y + C z = D read back from the body's equation.
bool planeOf(const MMathList& body, double k[4])
{
    if (body.count() != 1 || body.itemAt(0)->kind() != MMathObject::kindEquation)
        return false;
    const MEquation& e = *body.itemAt(0)->payload<MEquation>();
    const MExpression f = e.left() - e.right();
    double base = 0;
    if (!valueWith(f, {{'x', 0}, {'y', 0}, {'z', 0}}, base))
        return false;
    const char letters[3] = {'x', 'y', 'z'};
    for (int j = 0; j < 3; ++j) {
        std::map<char, double> at = {{'x', 0}, {'y', 0}, {'z', 0}};
        at[letters[j]] = 1;
        double v = 0;
        if (!valueWith(f, at, v))
            return false;
        k[j] = v - base;
    }
    k[3] = -base;
    return k[0] != 0 && k[1] != 0 && k[2] != 0;
}

bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * (1.0 + std::fabs(a) + std::fabs(b));
}

// The one filled triangle of the axes, and the octant of its group.
const MSimplePolygon* triangleOf(const M3DGraph& axes, int& octant)
{
    const MSimplePolygon* found = nullptr;
    for (int n = 1; n <= 8; ++n) {
        const MShape* group = axes.octantGroup(n, n);
        for (const MGeometryElement* leaf : group ? group->leaves() : QVector<const MGeometryElement*>()) {
            const auto* polygon = dynamic_cast<const MSimplePolygon*>(leaf);
            if (polygon && polygon->filled() && polygon->points().size() == 3) {
                if (found)
                    return nullptr;
                found = polygon;
                octant = n;
            }
        }
    }
    return found;
}

bool triangleThroughIntercepts(const M3DGraph& axes, const Triple& t)
{
    int octant = 0;
    const MSimplePolygon* triangle = triangleOf(axes, octant);
    if (!triangle || octant != M3DGraph::octantOf(t.v[0], t.v[1], t.v[2]))
        return false;
    const MPoint corners[3] = {axes.project(t.v[0], 0, 0), axes.project(0, t.v[1], 0),
                               axes.project(0, 0, t.v[2])};
    for (const MPoint& corner : corners) {
        const bool drawn =
            std::any_of(triangle->points().begin(), triangle->points().end(), [&](const MPoint& p) {
                return std::fabs(p.x - corner.x) < 0.5 && std::fabs(p.y - corner.y) < 0.5;
            });
        if (!drawn)
            return false;
    }
    return true;
}

// Each listed trace holds at the plane's two intercepts in its coordinate
// plane; all three are listed.
bool tracesHold(const MLabel& label, const Triple& t)
{
    std::vector<const MMathObject*> items;
    flatten(label.text(), items);
    std::string plane;
    int traces = 0;
    for (const MMathObject* item : items) {
        if (item->kind() == MMathObject::kindText) {
            plane = item->text()->constData();
            continue;
        }
        if (item->kind() != MMathObject::kindEquation || plane.size() < 2)
            return false;
        const MEquation& e = *item->payload<MEquation>();
        const MExpression f = e.left() - e.right();
        for (int end = 0; end < 2; ++end) {
            std::map<char, double> at = {{'x', 0}, {'y', 0}, {'z', 0}};
            const char letter = static_cast<char>(std::tolower(plane[static_cast<size_t>(end)]));
            at[letter] = t.v[letter - 'x'];
            double v = 0;
            if (!valueWith(f, at, v) || std::fabs(v) > 1e-9)
                return false;
        }
        ++traces;
    }
    return traces == 3;
}

} // namespace

Verdict checkPlane(const MExpQuestion& q, int i)
{
    double k[4];
    if (!planeOf(q.body, k))
        return Verdict::unknown;
    const Triple intercepts{{k[3] / k[0], k[3] / k[1], k[3] / k[2]}};
    const MMathList& choice = q.choiceList(i);
    if (choice.count() == 6) {
        for (int j = 0; j < 3; ++j) {
            double v = 0;
            if (choice.itemAt(2 * j + 1)->kind() != MMathObject::kindExpression ||
                !valueWith(*choice.itemAt(2 * j + 1)->payload<MExpression>(), {}, v))
                return Verdict::unknown;
            if (!near(k[j] * v, k[3]))
                return Verdict::fails;
        }
        return Verdict::answers;
    }
    const M3DGraph* axes = axesOf(choice);
    if (!axes)
        return Verdict::unknown;
    if (!triangleThroughIntercepts(*axes, intercepts))
        return Verdict::fails;
    const bool tracesAsked = std::string(q.prompt.constData()).find("trace") != std::string::npos;
    const auto* label = dynamic_cast<const MLabel*>(axes->findByName(CString("Traces")));
    if (tracesAsked != (label != nullptr))
        return Verdict::fails;
    return !label || tracesHold(*label, intercepts) ? Verdict::answers : Verdict::fails;
}

} // namespace oracle
