// The answer oracle's points in three dimensions: words parsed back into
// coordinates, and dots on oblique axes matched with the triple they stand
// for by their position and by the octant group they are filed in.

#include "Topics/AnswerOracleFigures3D.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Graphs/M3DGraph.h"
#include "Common/Printable/MMathList.h"
#include "Common/Printable/MMathObject.h"
#include "Common/Printable/MOrderedNTuple.h"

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

} // namespace oracle
