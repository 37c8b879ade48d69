// The answer oracle's reading of square-root and cube-root functions: the
// drawn curve lies on f, and the stated domain and range agree with f
// evaluated over a wide scan: the domain is exactly where f has a value (so
// both sides of its end are tried), the range holds every value f takes and
// nothing just past a bounded side.

#include <algorithm>
#include <cmath>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Printable/MPoint.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {

namespace {

// A side of the range counts as unbounded past these values: the scan reaches
// far beyond them on every unbounded side (the least multiplier is 0.4).
constexpr double kUnbounded = 30;
// How far past a bounded side of the range a value must be refused.
constexpr double kPastBound = 0.25;

bool curveOnF(const MMathList& choice, const MExpression& f)
{
    std::vector<MPoint> points;
    if (!curvePoints(choice, points) || points.size() < 4)
        return false;
    const auto [left, right] = std::minmax_element(
        points.begin(), points.end(), [](const MPoint& p, const MPoint& q) { return p.x < q.x; });
    if (right->x - left->x < 1)
        return false;
    return std::all_of(points.begin(), points.end(), [&](const MPoint& p) {
        double v = 0;
        return valueWith(f, {{'x', p.x}}, v) && std::fabs(v - p.y) <= 1e-3 * (1.0 + std::fabs(v));
    });
}

const MVerticalList* linesOf(const MMathList& list)
{
    for (int k = 0; k < list.count(); ++k) {
        if (list.itemAt(k)->kind() == MMathObject::kindVerticalList)
            return list.itemAt(k)->payload<MVerticalList>();
    }
    return nullptr;
}

// "Domain: " or "Range: " and the relation after it, as a predicate of the
// line's letter.
bool lineTruth(const MMathList& line, const char* word, char letter, Predicate& out)
{
    if (line.count() != 2 || !line.itemAt(0)->text() || *line.itemAt(0)->text() != CString(word))
        return false;
    const MMathObject* item = line.itemAt(1);
    if (item->kind() == MMathObject::kindInequality) {
        const MInequality& relation = *item->payload<MInequality>();
        const char name[2] = {letter, 0};
        if (relation.variableLetters() != CString(name))
            return false;
        out = truthOf(relation, letter);
        return true;
    }
    if (item->kind() == MMathObject::kindSolutionSet) {
        out = truthOf(*item->payload<MSolutionSet>());
        return true;
    }
    return false;
}

bool domainAndRangeHold(const MMathList& list, const MExpression& f)
{
    const MVerticalList* lines = linesOf(list);
    Predicate domain;
    Predicate range;
    if (!lines || lines->lineCount() != 2 || !lineTruth(*lines->lineAt(0), "Domain: ", 'x', domain) ||
        !lineTruth(*lines->lineAt(1), "Range: ", 'y', range))
        return false;
    std::vector<double> values;
    for (double x = -1e6; x <= 1e6; x += x > -50 && x < 50 ? 0.125 : 997.0) {
        double v = 0;
        const bool defined = valueWith(f, {{'x', x}}, v);
        if (domain(x) != defined || (defined && !range(v)))
            return false;
        if (defined)
            values.push_back(v);
    }
    if (values.empty())
        return false;
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    if (*lo > -kUnbounded && range(*lo - kPastBound))
        return false;
    return *hi >= kUnbounded || !range(*hi + kPastBound);
}

// The side label of a plane: its last label that holds the two lines. The
// plane's own number labels hold none.
const MLabel* sideLabel(const MGeometryGraph& plane)
{
    for (int k = plane.count() - 1; k >= 0; --k) {
        const auto* label = dynamic_cast<const MLabel*>(plane.elementAt(k));
        if (label && linesOf(label->text()))
            return label;
    }
    return nullptr;
}

} // namespace

Verdict checkRadicalGraph(const MExpQuestion& q, int i)
{
    const MMathObject* body = nullptr;
    for (int k = 0; k < q.body.count() && !body; ++k) {
        if (q.body.itemAt(k)->kind() == MMathObject::kindEquation)
            body = q.body.itemAt(k);
    }
    if (!body)
        return Verdict::unknown;
    const MExpression& f = body->payload<MEquation>()->right();
    const MMathList& choice = q.choiceList(i);
    const MGeometryGraph* plane = planeOf(choice);
    if (!plane)
        return domainAndRangeHold(choice, f) ? Verdict::answers : Verdict::fails;
    if (!curveOnF(choice, f))
        return Verdict::fails;
    const MLabel* label = sideLabel(*plane);
    return !label || domainAndRangeHold(label->text(), f) ? Verdict::answers : Verdict::fails;
}

} // namespace oracle
