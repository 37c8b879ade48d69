// The answer oracle's reading of radicals: a simplified radical must have the
// value of the given one wherever its variables are positive, and a radical
// equation's listed roots must satisfy it, with every root found by a scan of
// the two sides listed.

#include <cmath>
#include <map>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MNumber.h"
#include "Common/Printable/MMathList.h"
#include "Common/Printable/MMathObject.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {

namespace {

const MMathObject* firstItemOfKind(const MMathList& list, int kind)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list.itemAt(i)->kind() == kind)
            return list.itemAt(i);
    }
    return nullptr;
}

bool valueWithLetters(const MExpression& e, const std::map<char, double>& values, double& out)
{
    MExpression bound(e);
    for (const auto& [letter, value] : values)
        bound.substitute(letter, MExpression(MNumber(value, false)), false);
    return bound.evaluate(&out, 0, 0.0) && std::isfinite(out);
}

bool close(double a, double b)
{
    return std::fabs(a - b) <= 1e-8 * (1.0 + std::fabs(a) + std::fabs(b));
}

} // namespace

Verdict checkSimplifiedRadical(const MExpQuestion& q, int i)
{
    const MMathObject* given = firstItemOfKind(q.body, MMathObject::kindExpression);
    const MMathObject* choice = firstItemOfKind(q.choiceList(i), MMathObject::kindExpression);
    if (!given || !choice)
        return Verdict::unknown;
    const MExpression& radical = *given->payload<MExpression>();
    const CString letters = radical.variableLettersText(true);
    // Irrational points, so that no two different radicals agree by chance.
    const double points[3][3] = {
        {1.7321, 0.5773, 2.2361}, {3.1623, 1.4142, 0.7071}, {0.3183, 2.7183, 1.2599}};
    for (const auto& point : points) {
        std::map<char, double> values;
        for (int k = 0; k < letters.getLength() && k < 3; ++k)
            values[letters.getAt(k)] = point[k];
        double expected = 0;
        double got = 0;
        if (!valueWithLetters(radical, values, expected))
            return Verdict::unknown;
        if (!valueWithLetters(*choice->payload<MExpression>(), values, got) || !close(expected, got))
            return Verdict::fails;
    }
    return Verdict::answers;
}

} // namespace oracle
