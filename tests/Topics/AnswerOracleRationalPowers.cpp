// The answer oracle's reading of rational exponents: a rewritten power or an
// evaluated one must keep the given power's value at positive values of its
// letters, and be written the way the prompt asks: as radicals without
// fractional exponents, with a fractional exponent and no radical, or as an
// exact value with neither.

#include <cmath>
#include <map>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {

const MMathObject* firstOfKind(const MMathList& list, int kind)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list.itemAt(i)->kind() == kind)
            return list.itemAt(i);
    }
    return nullptr;
}

const MExpression* firstExpression(const MMathList& list)
{
    const MMathObject* item = firstOfKind(list, MMathObject::kindExpression);
    return item ? item->payload<MExpression>() : nullptr;
}

namespace {

// A power node whose exponent is a constant other than an integer.
bool hasFractionalPower(const MExpression& e)
{
    if (e.kind == MExpression::kindPower && e.childCount() == 2) {
        double exponent = 0;
        if (evaluate(*e.child(1), &exponent, 0, 0.0) && std::fabs(exponent - std::round(exponent)) > 1e-12)
            return true;
    }
    for (int k = 0; k < e.childCount(); ++k) {
        if (hasFractionalPower(*e.child(k)))
            return true;
    }
    return false;
}

bool sameValue(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * (1.0 + std::fabs(a) + std::fabs(b));
}

} // namespace

Verdict checkRationalPower(const MExpQuestion& q, int i)
{
    const MExpression* given = firstExpression(q.body);
    const MExpression* choice = firstExpression(q.choiceList(i));
    if (!given || !choice)
        return Verdict::unknown;
    const CString prompt = q.prompt;
    const bool radical = prompt == CString("Write in radical form: ");
    const bool exponential = prompt == CString("Write in exponential form: ");
    const bool evaluated = prompt == CString("Evaluate: ");
    if (!radical && !exponential && !evaluated)
        return Verdict::unknown;
    const bool hasRoot = choice->containsKind(MExpression::kindRoot);
    const bool fractional = hasFractionalPower(*choice);
    if ((radical && (!hasRoot || fractional)) || (exponential && (hasRoot || !fractional)) ||
        (evaluated && (hasRoot || fractional)))
        return Verdict::fails;

    const CString letters = variableLettersText(*given, true);
    // Irrational points, so that no two different powers agree by chance, and
    // whole ones, where an exact value must come out exactly.
    const double points[4] = {1.7321, 0.5773, 2.0, 3.0};
    for (double x : points) {
        std::map<char, double> values;
        for (int k = 0; k < letters.getLength(); ++k)
            values[letters.getAt(k)] = x;
        double expected = 0;
        double got = 0;
        if (!valueWith(*given, values, expected))
            return Verdict::unknown;
        if (!valueWith(*choice, values, got) || !sameValue(expected, got))
            return Verdict::fails;
    }
    return Verdict::answers;
}

} // namespace oracle
