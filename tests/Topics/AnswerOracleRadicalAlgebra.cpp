// The answer oracle's reading of the properties of exponents: the choice is
// evaluated again at positive irrational values of its letters and compared
// with the question, and its written form is searched for negative
// exponents.

#include <cmath>
#include <map>
#include <string>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Printable/MMathList.h"
#include "Common/Printable/MMathObject.h"
#include "Topics/AnswerOracleRadicalAlgebra.h"

namespace oracle {

namespace {

bool close(double a, double b)
{
    return std::fabs(a - b) <= 1e-8 * (1.0 + std::fabs(a) + std::fabs(b));
}

// No exponent of the written form is negative.
bool exponentsPositive(const std::string& text)
{
    return text.find("^{-") == std::string::npos;
}

} // namespace

Verdict checkSimplifiedPower(const MExpQuestion& q, int i)
{
    const MExpression* given = firstExpression(q.body);
    const MExpression* choice = firstExpression(q.choiceList(i));
    if (!given || !choice)
        return Verdict::unknown;
    const CString letters = given->variableLettersText(true);
    // Irrational-looking points near 1, so that high powers stay within the
    // engine's exact decimals and unequal powers still differ.
    const double points[3][3] = {
        {1.1732, 1.4142, 1.2599}, {1.3162, 1.1180, 1.5773}, {1.2071, 1.5366, 1.1447}};
    for (const auto& point : points) {
        std::map<char, double> values;
        for (int k = 0; k < letters.getLength() && k < 3; ++k)
            values[letters.getAt(k)] = point[k];
        double expected = 0;
        double got = 0;
        if (!valueWith(*given, values, expected))
            return Verdict::unknown;
        if (!valueWith(*choice, values, got) || !close(expected, got))
            return Verdict::fails;
    }
    return exponentsPositive(q.choiceList(i).mathText(0).constData()) ? Verdict::answers : Verdict::fails;
}

} // namespace oracle
