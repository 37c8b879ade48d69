// The answer oracle's general functions: rules read from the definitions the
// question shows, composed and evaluated in doubles by substitution, apart
// from the builders' simplified results.

#include "Topics/AnswerOracleFunctions.h"

#include <cmath>
#include <map>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MNumber.h"
#include "Common/Printable/MEquation.h"
#include "Common/Printable/MEvaluation.h"
#include "Common/Printable/MMathList.h"
#include "Common/Printable/MMathObject.h"

namespace oracle {

namespace {

// Values of the input's variable the checks sample; none is a likely zero
// of a denominator built from small integers.
const double kSamples[] = {-2.37, 0.61, 1.73, 3.19};

bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-7 * (1.0 + std::fabs(a) + std::fabs(b));
}

// Rounded to hundredths, as the decimal answers are.
bool nearRounded(double exact, double shown)
{
    return std::fabs(std::round(exact * 100) / 100 - shown) < 1e-9 * (1.0 + std::fabs(shown));
}

const MEvaluation* evaluationOf(const MExpression& e)
{
    return e.isKind(MExpression::kindEvaluationBar) && e.evaluation && e.evaluation->lowerBound
               ? e.evaluation.get()
               : nullptr;
}

// The value of the rule (in its letter) at the input, the input's own
// variable set to t.
bool ruleAt(const MExpression& rule, char letter, const MExpression& input, char inputLetter, double t,
            double& out)
{
    double at = 0;
    if (!valueWith(input, {{inputLetter, t}}, at))
        return false;
    return valueWith(rule, {{letter, at}}, out);
}

} // namespace

Verdict checkEvaluatedFunction(const MExpQuestion& q, int i)
{
    if (q.body.count() != 3 || q.body.itemAt(0)->kind() != MMathObject::kindEquation ||
        q.body.itemAt(2)->kind() != MMathObject::kindExpression || q.choiceList(i).count() != 1 ||
        q.choiceList(i).itemAt(0)->kind() != MMathObject::kindExpression)
        return Verdict::unknown;
    const MEquation& definition = *q.body.itemAt(0)->payload<MEquation>();
    const MEvaluation* named = evaluationOf(definition.left());
    const MEvaluation* asked = evaluationOf(*q.body.itemAt(2)->payload<MExpression>());
    if (!named || !asked)
        return Verdict::unknown;
    const char letter = named->lowerBound->soleVariable();
    const MExpression& input = *asked->lowerBound;
    const char inputLetter = input.soleVariable();
    const MExpression& choice = *q.choiceList(i).itemAt(0)->payload<MExpression>();
    if (!letter)
        return Verdict::unknown;
    if (!inputLetter) {
        double expected = 0;
        double got = 0;
        if (!ruleAt(definition.right(), letter, input, 0, 0, expected) || !valueWith(choice, {}, got))
            return Verdict::unknown;
        return near(expected, got) || nearRounded(expected, got) ? Verdict::answers : Verdict::fails;
    }
    int sampled = 0;
    for (double t : kSamples) {
        double expected = 0;
        double got = 0;
        if (!ruleAt(definition.right(), letter, input, inputLetter, t, expected))
            continue;
        if (!valueWith(choice, {{inputLetter, t}}, got) || !near(expected, got))
            return Verdict::fails;
        ++sampled;
    }
    return sampled > 0 ? Verdict::answers : Verdict::unknown;
}

} // namespace oracle
