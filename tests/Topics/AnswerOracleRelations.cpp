// The answer oracle's reading of relations given as sets of ordered pairs.

#include <algorithm>
#include <cmath>
#include <string>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Printable/MMathList.h"
#include "Common/Printable/MMathObject.h"
#include "Common/Printable/MSolutionSet.h"
#include "Common/Printable/MVerticalList.h"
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

// The pairs plotted as points on a plane.
bool readPlottedPairs(const MMathObject& item, std::vector<double>& xs, std::vector<double>& ys)
{
    const auto* plane = dynamic_cast<const MGeometryGraph*>(item.payload<MShape>());
    if (!plane)
        return false;
    for (const MGeometryElement* leaf : plane->leaves()) {
        if (const auto* dot = dynamic_cast<const MPointElement*>(leaf)) {
            MPoint at = dot->point();
            const MPoint p = plane->toGraphPoint(at);
            xs.push_back(onGrid(p.x));
            ys.push_back(onGrid(p.y));
        }
    }
    return !xs.empty();
}

// The pairs of a body written as "{(x, y), (x, y), ...}" or plotted on a
// plane; false for any other body (a table, a mapping diagram).
bool readPairs(const MMathList& body, std::vector<double>& xs, std::vector<double>& ys)
{
    std::vector<const MMathObject*> items;
    flatten(body, items);
    if (items.size() == 1 && items[0]->kind() == MMathObject::kindShape)
        return readPlottedPairs(*items[0], xs, ys);
    std::vector<double> values;
    for (size_t k = 0; k < items.size(); ++k) {
        const MMathObject& item = *items[k];
        if (item.kind() == MMathObject::kindExpression) {
            double v = 0;
            if (k == 0 || !constantValue(*item.payload<MExpression>(), v))
                return false;
            values.push_back(onGrid(v));
        } else if (item.kind() != MMathObject::kindText) {
            return false;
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

Verdict checkPairRelation(const MExpQuestion& q, int i)
{
    std::vector<double> xs;
    std::vector<double> ys;
    if (!readPairs(q.body, xs, ys))
        return Verdict::unknown;
    const std::vector<double> domain = distinctSorted(xs);
    const bool isFunction = domain.size() == xs.size();
    std::vector<const MMathObject*> items;
    flatten(q.choiceList(i), items);
    int stated = 0;
    for (size_t k = 0; k < items.size(); ++k) {
        const std::string text = textOf(*items[k]);
        const bool next = k + 1 < items.size() && items[k + 1]->kind() == MMathObject::kindSolutionSet;
        if (text.find("Domain") != std::string::npos && next) {
            ++stated;
            if (!sameValues(*items[k + 1]->payload<MSolutionSet>(), domain))
                return Verdict::fails;
        } else if (text.find("Range") != std::string::npos && next) {
            ++stated;
            if (!sameValues(*items[k + 1]->payload<MSolutionSet>(), distinctSorted(ys)))
                return Verdict::fails;
        } else if (text.find("is a function") != std::string::npos ||
                   text.find("is not a function") != std::string::npos) {
            ++stated;
            if ((text.find("is a function") != std::string::npos) != isFunction)
                return Verdict::fails;
        }
    }
    return stated > 0 ? Verdict::answers : Verdict::unknown;
}

} // namespace oracle
