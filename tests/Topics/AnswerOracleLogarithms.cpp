#include "Topics/AnswerOracleLogarithms.h"

#include <cmath>
#include <cstring>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Printable/MMathList.h"
#include "Common/Printable/MMathObject.h"

namespace oracle {

namespace {

bool numberOf(const MExpression& e, double& out)
{
    return e.evaluate(&out, 0, 0.0) && std::isfinite(out);
}

bool close(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * (1.0 + std::fabs(a) + std::fabs(b));
}

// Whether v is x rounded to thousandths; at a tie (within float noise) both
// neighbours pass.
bool roundedToThousandths(double x, double v)
{
    const double scaled = x * 1000.0;
    const double low = std::floor(scaled);
    const double fraction = scaled - low;
    if (std::fabs(fraction - 0.5) < 1e-6)
        return close(v * 1000.0, low) || close(v * 1000.0, low + 1.0);
    return std::fabs(v * 1000.0 - std::round(scaled)) < 1e-6;
}

} // namespace

Verdict checkLogarithmValue(const MExpQuestion& q, int i)
{
    if (q.body.count() < 1 || q.body.itemAt(0)->kind() != MMathObject::kindExpression)
        return Verdict::unknown;
    const MExpression& logarithm = *q.body.itemAt(0)->payload<MExpression>();
    double base = 0;
    double argument = 0;
    if (logarithm.kind != MExpression::kindLogarithm || logarithm.childCount() != 2 ||
        !numberOf(*logarithm.child(0), base) || !numberOf(*logarithm.child(1), argument))
        return Verdict::unknown;
    const bool defined = base > 0 && std::fabs(base - 1.0) > 1e-12 && argument > 0;
    const MMathList& choice = q.choiceList(i);
    if (choice.count() != 1)
        return Verdict::fails;
    const MMathObject& item = *choice.itemAt(0);
    if (item.kind() == MMathObject::kindText)
        return *item.payload<CString>() == "Undefined" && !defined ? Verdict::answers : Verdict::fails;
    double v = 0;
    if (item.kind() != MMathObject::kindExpression || !numberOf(*item.payload<MExpression>(), v))
        return Verdict::unknown;
    if (!defined)
        return Verdict::fails;
    const double expected = std::log(argument) / std::log(base);
    const bool approximate = std::strncmp(q.prompt.constData(), "Approximate", 11) == 0;
    const bool holds = approximate ? roundedToThousandths(expected, v) : close(expected, v);
    return holds ? Verdict::answers : Verdict::fails;
}

} // namespace oracle
