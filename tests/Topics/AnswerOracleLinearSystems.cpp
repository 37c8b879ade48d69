// The answer oracle's reading of two-variable systems: the two equations of the
// body are read back as lines from their values alone and solved again by
// Cramer's rule; a point, an x-coordinate or a special-case text answers when
// the lines meet there, coincide, or are parallel and apart.

#include <cmath>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MOrderedPair.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {

namespace {

bool valueAtPoint(const MExpression& e, double x, double y, double& out)
{
    MExpression bound(e);
    substitute(bound, 'x', MExpression(MNumber(x, false)), false);
    substitute(bound, 'y', MExpression(MNumber(y, false)), false);
    return evaluate(bound, &out, 0, 0.0) && std::isfinite(out);
}

bool constantValue(const MExpression& e, double& out)
{
    return evaluate(e, &out, 0, 0.0) && std::isfinite(out);
}

// p x + q y + r of left - right, read from its values; false when it is no line.
bool readLine(const MEquation& e, double line[3])
{
    const MExpression f = e.left() - e.right();
    double o = 0, ax = 0, ay = 0, check = 0;
    if (!valueAtPoint(f, 0, 0, o) || !valueAtPoint(f, 1, 0, ax) || !valueAtPoint(f, 0, 1, ay) ||
        !valueAtPoint(f, 3, -2, check))
        return false;
    line[0] = ax - o;
    line[1] = ay - o;
    line[2] = o;
    const double predicted = 3 * line[0] - 2 * line[1] + line[2];
    return std::fabs(predicted - check) < 1e-9 * (1 + std::fabs(check)) && (line[0] != 0 || line[1] != 0);
}

bool same(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * (1 + std::fabs(a) + std::fabs(b));
}

} // namespace

bool readSystemLines(const MMathList& body, double first[3], double second[3])
{
    std::vector<const MMathObject*> items;
    flatten(body, items);
    std::vector<const MEquation*> equations;
    for (const MMathObject* item : items) {
        if (item->kind() == MMathObject::kindEquation)
            equations.push_back(item->payload<MEquation>());
    }
    return equations.size() == 2 && readLine(*equations[0], first) && readLine(*equations[1], second);
}

Verdict checkLinearSystem(const MExpQuestion& q, int i)
{
    double l1[3], l2[3];
    if (!readSystemLines(q.body, l1, l2) || q.choiceList(i).count() != 1)
        return Verdict::unknown;
    const MMathObject& choice = *q.choiceList(i).itemAt(0);
    const double det = l1[0] * l2[1] - l2[0] * l1[1];
    const double scale = std::fabs(l1[0] * l2[1]) + std::fabs(l2[0] * l1[1]) + 1;
    const bool meetOnce = std::fabs(det) > 1e-9 * scale;
    // Parallel lines coincide when one is a multiple of the other, constant too.
    const bool sameLine =
        !meetOnce && same(l1[0] * l2[2], l2[0] * l1[2]) && same(l1[1] * l2[2], l2[1] * l1[2]);
    const double x = meetOnce ? (-l1[2] * l2[1] + l2[2] * l1[1]) / det : 0;
    const double y = meetOnce ? (-l1[0] * l2[2] + l2[0] * l1[2]) / det : 0;
    switch (choice.kind()) {
    case MMathObject::kindText: {
        const std::string text = choice.payload<CString>()->constData();
        if (text == "No solution")
            return meetOnce || sameLine ? Verdict::fails : Verdict::answers;
        if (text == "Infinite number of solutions")
            return sameLine ? Verdict::answers : Verdict::fails;
        return Verdict::unknown;
    }
    case MMathObject::kindExpression: {
        double v = 0;
        if (!constantValue(*choice.payload<MExpression>(), v))
            return Verdict::unknown;
        return meetOnce && same(v, x) ? Verdict::answers : Verdict::fails;
    }
    case MMathObject::kindOrderedPair: {
        const MOrderedPair& p = *choice.payload<MOrderedPair>();
        double px = 0, py = 0;
        if (!constantValue(p.x(), px) || !constantValue(p.y(), py))
            return Verdict::unknown;
        return meetOnce && same(px, x) && same(py, y) ? Verdict::answers : Verdict::fails;
    }
    default:
        return Verdict::unknown;
    }
}

} // namespace oracle
