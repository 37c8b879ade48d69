// The answer oracle's reading of relations given as sets of ordered pairs.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MLineSegment.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {

namespace {

bool constantValue(const MExpression& e, double& out)
{
    return valueAt(e, 0, 0.0, out);
}

std::string textOf(const MMathObject& item)
{
    return item.kind() == MMathObject::kindText ? std::string(item.payload<CString>()->constData())
                                                : std::string();
}

// Values read back from drawing units, on a fine grid so that equal values compare equal.
double onGrid(double v)
{
    return std::round(v * 1e6) / 1e6;
}

// Where the axes cross, in drawing units: the drawing origin, unless the
// plane was moved as a whole (a plane set beside text is moved so that its
// top meets the text's ascent).
bool axisStart(const MGeometryGraph& plane, const char* axis, MPoint& start)
{
    const MGeometryElement* found = plane.findByName(plane.name() + CString(axis));
    if (const auto* line = dynamic_cast<const MSimpleLineSegment*>(found)) {
        start = line->startPoint();
        return true;
    }
    if (const auto* group = dynamic_cast<const MLineSegment*>(found)) {
        start = group->startPoint();
        return true;
    }
    return false;
}

MPoint axesCrossing(const MGeometryGraph& plane)
{
    MPoint onX;
    MPoint onY;
    if (!axisStart(plane, " X-Axis", onX) || !axisStart(plane, " Y-Axis", onY))
        return MPoint(0, 0);
    return MPoint(onY.x, onX.y);
}

// The pairs plotted as points on a plane.
bool readPlottedPairs(const MMathObject& item, std::vector<double>& xs, std::vector<double>& ys)
{
    const auto* plane = dynamic_cast<const MGeometryGraph*>(item.payload<MShape>());
    if (!plane)
        return false;
    const MPoint origin = axesCrossing(*plane);
    for (const MGeometryElement* leaf : plane->leaves()) {
        if (const auto* dot = dynamic_cast<const MPointElement*>(leaf)) {
            MPoint at(dot->point().x - origin.x, dot->point().y - origin.y);
            const MPoint p = plane->toGraphPoint(at);
            xs.push_back(onGrid(p.x));
            ys.push_back(onGrid(p.y));
        }
    }
    return !xs.empty();
}

// The distance between neighbouring grid lines at the offsets (the axis at 0
// among them); 0 when there are none.
double gridSpacing(std::vector<double> offsets)
{
    offsets.push_back(0.0);
    std::sort(offsets.begin(), offsets.end());
    double spacing = 0.0;
    for (size_t k = 1; k < offsets.size(); ++k) {
        const double gap = offsets[k] - offsets[k - 1];
        if (gap > 1e-6 && (spacing == 0.0 || gap < spacing))
            spacing = gap;
    }
    return spacing;
}

} // namespace

bool readPointsByGrid(const MMathObject& item, std::vector<double>& xs, std::vector<double>& ys)
{
    const auto* plane = dynamic_cast<const MGeometryGraph*>(item.payload<MShape>());
    if (!plane)
        return false;
    const MPoint origin = axesCrossing(*plane);
    std::vector<double> across;
    std::vector<double> up;
    for (int k = 0; k < plane->count(); ++k) {
        const auto* line = dynamic_cast<const MSimpleLineSegment*>(plane->elementAt(k));
        if (!line)
            continue;
        const MPoint& a = line->startPoint();
        const MPoint& b = line->endPoint();
        if (std::abs(a.x - b.x) < 1e-6)
            across.push_back(a.x - origin.x);
        else if (std::abs(a.y - b.y) < 1e-6)
            up.push_back(a.y - origin.y);
    }
    const double dx = gridSpacing(across);
    const double dy = gridSpacing(up);
    if (dx == 0.0 || dy == 0.0)
        return false;
    for (const MGeometryElement* leaf : plane->leaves()) {
        if (const auto* dot = dynamic_cast<const MPointElement*>(leaf)) {
            xs.push_back(onGrid((dot->point().x - origin.x) / dx));
            ys.push_back(onGrid((dot->point().y - origin.y) / dy));
        }
    }
    return !xs.empty();
}

namespace {

// The pairs written as "{(x, y), (x, y), ...}" from item first on, up to the
// closing brace; last is left on it.
bool readWrittenPairs(const std::vector<const MMathObject*>& items, size_t first, size_t& last,
                      std::vector<double>& xs, std::vector<double>& ys)
{
    std::vector<double> values;
    for (last = first; last < items.size(); ++last) {
        const MMathObject& item = *items[last];
        if (item.kind() == MMathObject::kindExpression) {
            double v = 0;
            if (!constantValue(*item.payload<MExpression>(), v))
                return false;
            values.push_back(onGrid(v));
        } else if (item.kind() != MMathObject::kindText) {
            return false;
        } else if (last > first && textOf(item).find('}') != std::string::npos) {
            break;
        }
    }
    if (values.empty() || values.size() % 2 != 0)
        return false;
    for (size_t k = 0; k < values.size(); k += 2) {
        xs.push_back(values[k]);
        ys.push_back(values[k + 1]);
    }
    return true;
}

// The pairs of a body: written, plotted, in a table or a mapping diagram.
bool readPairs(const MMathList& body, std::vector<double>& xs, std::vector<double>& ys)
{
    std::vector<const MMathObject*> items;
    flatten(body, items);
    if (items.size() == 1 && items[0]->kind() == MMathObject::kindShape)
        return readShapePairs(*items[0], xs, ys);
    size_t last = 0;
    return !items.empty() && items[0]->kind() == MMathObject::kindText &&
           readWrittenPairs(items, 0, last, xs, ys);
}

std::vector<double> distinctSorted(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

bool sameValues(const MSolutionSet& set, const std::vector<double>& expected)
{
    if (set.count() != static_cast<int>(expected.size()))
        return false;
    std::vector<double> listed;
    for (int i = 0; i < set.count(); ++i) {
        double v = 0;
        if (!set.solutionAt(i) || !constantValue(*set.solutionAt(i), v))
            return false;
        listed.push_back(onGrid(v));
    }
    return distinctSorted(listed) == expected;
}

} // namespace

bool readShapePairs(const MMathObject& item, std::vector<double>& xs, std::vector<double>& ys)
{
    if (dynamic_cast<const MGeometryGraph*>(item.payload<MShape>()))
        return readPlottedPairs(item, xs, ys);
    return readFigurePairs(*item.payload<MShape>(), xs, ys);
}

void flatten(const MMathList& list, std::vector<const MMathObject*>& out)
{
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* item = list.itemAt(i);
        if (item->kind() != MMathObject::kindVerticalList) {
            out.push_back(item);
            continue;
        }
        const MVerticalList& lines = *item->payload<MVerticalList>();
        for (int k = 0; k < lines.lineCount(); ++k)
            flatten(*lines.lineAt(k), out);
    }
}

Pairs pairSet(const std::vector<double>& xs, const std::vector<double>& ys)
{
    Pairs out;
    for (size_t k = 0; k < xs.size() && k < ys.size(); ++k)
        out.emplace_back(onGrid(xs[k]), onGrid(ys[k]));
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

namespace {

// The relation the question gives, as the oracle reads it.
struct Relation
{
    Pairs pairs;
    std::vector<double> domain;
    std::vector<double> range;
    bool isFunction = false;
};

// Judges every statement and representation among the items: a domain, a
// range, whether it is a function, and pairs written, tabled, mapped or
// plotted (with what a plane's own labels state). Counts what it judged in
// stated; false at the first that does not fit the relation.
bool judgeStatements(const std::vector<const MMathObject*>& items, const Relation& relation, int& stated)
{
    for (size_t k = 0; k < items.size(); ++k) {
        const MMathObject& item = *items[k];
        const std::string text = textOf(item);
        const bool next = k + 1 < items.size() && items[k + 1]->kind() == MMathObject::kindSolutionSet;
        std::vector<double> xs;
        std::vector<double> ys;
        bool fits = true;
        if (item.kind() == MMathObject::kindShape) {
            if (!readShapePairs(item, xs, ys) && !dynamic_cast<const MGeometryGraph*>(item.payload<MShape>()))
                continue;
            fits = pairSet(xs, ys) == relation.pairs;
            for (const MGeometryElement* leaf : item.payload<MShape>()->leaves()) {
                const auto* label = dynamic_cast<const MLabel*>(leaf);
                if (fits && label && label->name().isEmpty()) {
                    std::vector<const MMathObject*> inner;
                    flatten(label->text(), inner);
                    fits = judgeStatements(inner, relation, stated);
                }
            }
        } else if (text.find('{') != std::string::npos) {
            fits = readWrittenPairs(items, k, k, xs, ys) && pairSet(xs, ys) == relation.pairs;
        } else if (text.find("Domain") != std::string::npos && next) {
            fits = sameValues(*items[k + 1]->payload<MSolutionSet>(), relation.domain);
        } else if (text.find("Range") != std::string::npos && next) {
            fits = sameValues(*items[k + 1]->payload<MSolutionSet>(), relation.range);
        } else if (text.find("is a function") != std::string::npos ||
                   text.find("is not a function") != std::string::npos) {
            fits = (text.find("is a function") != std::string::npos) == relation.isFunction;
        } else {
            continue;
        }
        ++stated;
        if (!fits)
            return false;
    }
    return true;
}

} // namespace

Verdict checkPairRelation(const MExpQuestion& q, int i)
{
    std::vector<double> xs;
    std::vector<double> ys;
    if (!readPairs(q.body, xs, ys))
        return Verdict::unknown;
    Relation relation;
    relation.pairs = pairSet(xs, ys);
    relation.domain = distinctSorted(xs);
    relation.range = distinctSorted(ys);
    relation.isFunction = relation.domain.size() == relation.pairs.size();
    std::vector<const MMathObject*> items;
    flatten(q.choiceList(i), items);
    int stated = 0;
    if (!judgeStatements(items, relation, stated))
        return Verdict::fails;
    return stated > 0 ? Verdict::answers : Verdict::unknown;
}

} // namespace oracle
