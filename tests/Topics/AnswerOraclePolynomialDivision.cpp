// The answer oracle's checks of polynomial division and of the remainder
// theorem. Both work from exact values: the shown polynomials are evaluated
// at whole numbers and at the divisor's zero by substituting exact numbers
// and simplifying, never by dividing, so a quotient is judged by whether it
// multiplies back to the dividend.

#include "Topics/AnswerOraclePolynomialDivision.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MNumber.h"
#include "Common/ObjectModel/CString.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {
namespace {

MExpression exactAt(const MExpression& e, char letter, const MNumber& value)
{
    MExpression copy(e);
    if (letter != 0)
        substitute(copy, letter, MExpression(value), false);
    apply(copy, MExpression::opSimplify);
    return copy;
}

bool integerAt(const MExpression& e, char letter, int x, int& out)
{
    return isIntegerConstant(exactAt(e, letter, MNumber(x, false)), &out);
}

std::string textOf(const MMathObject& item)
{
    return item.kind() == MMathObject::kindText ? std::string(item.payload<CString>()->constData()) : "";
}

// The same comparison in doubles, where the exact 32-bit values of a tenth
// power with its coefficient would wrap.
bool sameInDoubles(const MExpression& dividend, const MExpression& divisor, const MExpression& quotient,
                   const MExpression* remainder, char x, const MNumber& at)
{
    const std::map<char, double> values = {{x, at.toDouble()}};
    double n = 0, d = 0, q = 0, r = 0;
    if (!valueWith(dividend, values, n) || !valueWith(divisor, values, d) ||
        !valueWith(quotient, values, q) || (remainder && !valueWith(*remainder, values, r)))
        return false;
    return std::fabs(q * d + r - n) <= 1e-9 * (1.0 + std::fabs(n));
}

// Whether quotient · divisor + remainder equals the dividend at enough points
// to fix every polynomial of the sizes shown; the points are small halves and thirds,
// so that the exact 32-bit values of a ninth power do not overflow.
bool multipliesBack(const MExpression& dividend, const MExpression& divisor, const MExpression& quotient,
                    const MExpression* remainder, char x)
{
    int tested = 0;
    for (int k = 0; k < 22; ++k) {
        const int v = k % 11 - 5;
        const MNumber at(v, k < 11 ? 2 : 3, false, false);
        const MExpression d = exactAt(divisor, x, at);
        if (d == MExpression(0))
            continue;
        MExpression back = exactAt(quotient, x, at) * d;
        if (remainder)
            back = back + exactAt(*remainder, x, at);
        apply(back, MExpression::opSimplify);
        if (!(back == exactAt(dividend, x, at)) &&
            !sameInDoubles(dividend, divisor, quotient, remainder, x, at))
            return false;
        ++tested;
    }
    return tested >= 12;
}

// The divisor c1 x + c2 is a factor exactly when the dividend is 0 at -c2/c1:
// c1^n P(-c2/c1) from the dividend's integer coefficients, in 128-bit
// integers, where the engine's 32-bit fractions would wrap on a zero such as
// 75/98 to the fourth power.
Verdict judgeFactorTest(const MExpression& dividend, const MExpression& divisor, char x,
                        const std::string& word)
{
    int c2 = 0;
    int at1 = 0;
    if (!integerAt(divisor, x, 0, c2) || !integerAt(divisor, x, 1, at1) || at1 == c2)
        return Verdict::unknown;
    std::vector<long long> coefficients;
    const int n = degree(dividend);
    if (n < 1 || !integerCoefficients(dividend, x, n, coefficients))
        return Verdict::unknown;
    const bool divides = scaledValue(coefficients, -c2, at1 - c2) == 0;
    return (word == "Yes") == divides ? Verdict::answers : Verdict::fails;
}

} // namespace

Verdict checkPolynomialDivision(const MExpQuestion& q, int i)
{
    const MExpression* shown = q.body.count() == 1 ? q.body.itemAt(0)->expression() : nullptr;
    if (!shown || !shown->isKind(MExpression::kindQuotient) || shown->childCount() != 2)
        return Verdict::unknown;
    const MExpression& dividend = *shown->child(0);
    const MExpression& divisor = *shown->child(1);
    const char x = soleVariable(dividend);
    const MMathList& choice = q.choiceList(i);
    if (x == 0 || choice.count() == 0)
        return Verdict::unknown;
    const std::string word = textOf(*choice.itemAt(0));
    if (word == "Yes" || word == "No")
        return choice.count() == 1 ? judgeFactorTest(dividend, divisor, x, word) : Verdict::unknown;
    const MExpression* quotient = choice.itemAt(0)->expression();
    if (!quotient)
        return Verdict::unknown;
    if (choice.count() == 1)
        return multipliesBack(dividend, divisor, *quotient, nullptr, x) ? Verdict::answers : Verdict::fails;
    const MExpression* remainder = choice.count() == 3 ? choice.itemAt(2)->expression() : nullptr;
    if (!remainder || textOf(*choice.itemAt(1)) != ", R " || soleVariable(*remainder) != 0)
        return Verdict::unknown;
    return multipliesBack(dividend, divisor, *quotient, remainder, x) ? Verdict::answers : Verdict::fails;
}

Verdict checkRemainderValue(const MExpQuestion& q, int i)
{
    if (q.body.count() != 3 || q.body.itemAt(0)->kind() != MMathObject::kindEquation ||
        q.body.itemAt(2)->kind() != MMathObject::kindEquation)
        return Verdict::unknown;
    const MExpression& polynomial = q.body.itemAt(0)->payload<MEquation>()->right();
    const MEquation& at = *q.body.itemAt(2)->payload<MEquation>();
    const char x = soleVariable(at.left());
    const MMathList& choice = q.choiceList(i);
    const MExpression* picked = choice.count() == 1 ? choice.itemAt(0)->expression() : nullptr;
    if (x == 0 || !picked || soleVariable(polynomial) != x || soleVariable(at.right()) != 0)
        return Verdict::unknown;
    MExpression value(polynomial);
    substitute(value, x, at.right(), false);
    apply(value, MExpression::opSimplify);
    MExpression difference = value - *picked;
    apply(difference, MExpression::opSimplify);
    if (difference == MExpression(0))
        return Verdict::answers;
    // The exact 32-bit value of a high power of a fraction wraps; the value
    // in doubles decides then.
    double zero = 0, expected = 0, got = 0;
    if (!valueWith(at.right(), {}, zero) || !valueWith(polynomial, {{x, zero}}, expected) ||
        !valueWith(*picked, {}, got))
        return Verdict::fails;
    return std::fabs(expected - got) <= 1e-9 * (1.0 + std::fabs(expected)) ? Verdict::answers
                                                                           : Verdict::fails;
}

} // namespace oracle
