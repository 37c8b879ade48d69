// The equations of a straight line: standard, slope-intercept and point-slope
// form and a randomly arranged equivalent equation (the line on a plane is in
// Graphs/MLinearEquationGraph.cpp).

#include "Common/Expression/MLinearEquation.h"
#include "Common/Expression/MSimplified.h"

#include <vector>

#include "Common/Expression/MNumber.h"
#include "Common/Expression/MVariableList.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MLinearEquationSupport.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Expression/MExpressionBuilders.h"

using linearline::Ratio;

namespace {

MExpression letter(char name)
{
    return MExpression(MTerm(name, 1));
}

// r times the letter (a constant when letter is 0) as one term; a ratio
// without an int32 form becomes its expression times the letter.
MExpression termOf(const Ratio& r, char name)
{
    if (!r.ok || r.n < INT32_MIN || r.n > INT32_MAX || r.d > INT32_MAX)
        return name ? linearline::expressionOf(r) * letter(name) : linearline::expressionOf(r);
    const MNumber c = r.d == 1 ? MNumber(int(r.n), false) : MNumber(int(r.n), int(r.d), false, false);
    if (name == 0)
        return MExpression(MTerm(c));
    return MExpression(MTerm(c, MVariableFactor(name, 1)));
}

// The sum of the terms, 0 when there are none.
MExpression sumOf(const std::vector<MExpression>& terms)
{
    if (terms.empty())
        return MExpression(0);
    MExpression sum(terms.front());
    for (size_t i = 1; i < terms.size(); ++i)
        sum = sum + terms[i];
    return sum;
}

} // namespace

MEquation MLinearEquation::standardForm() const
{
    std::vector<MExpression> terms;
    if (m_a != 0)
        terms.push_back(termOf(Ratio(m_a), 'x'));
    if (m_b != 0)
        terms.push_back(termOf(Ratio(m_b), 'y'));
    return MEquation(simplified(sumOf(terms)), MExpression(int(m_c)));
}

MEquation MLinearEquation::slopeInterceptForm(const MExpression* xReplacement) const
{
    if (m_b == 0) {
        if (m_a == 0)
            return MEquation(MExpression(0), MExpression(int(m_c)));
        return MEquation(letter('x'), linearline::expressionOf(Ratio(m_c, m_a)));
    }
    const Ratio m(-qint64(m_a), m_b);
    const Ratio b(m_c, m_b);
    std::vector<MExpression> terms;
    if (!m.isZero()) {
        if (xReplacement) {
            MExpression product;
            productFolding(product, linearline::expressionOf(m), *xReplacement);
            terms.push_back(product);
        } else {
            terms.push_back(termOf(m, 'x'));
        }
    }
    if (!b.isZero() || terms.empty())
        terms.push_back(termOf(b, 0));
    // The terms are kept apart as built: simplifying would merge m x + b into
    // one fraction.
    return MEquation(letter('y'), sumOf(terms));
}

MEquation MLinearEquation::pointSlopeForm(const MOrderedPair& point) const
{
    const MExpression xPart = letter('x') - point.x();
    const MExpression yPart = letter('y') - point.y();
    if (m_b == 0)
        return MEquation(MExpression(0), dividedOut(xPart));
    const Ratio m(-qint64(m_a), m_b);
    if (m.isZero())
        return MEquation(dividedOut(yPart), MExpression(0));
    // The bracket is simplified on its own and m stays outside it: simplifying
    // the product would multiply it out.
    const MExpression bracket = dividedOut(xPart);
    MExpression right = bracket;
    if (!(m == Ratio(1)))
        right = bracket.isTermLeaf() ? simplified(linearline::expressionOf(m) * bracket)
                                     : linearline::expressionOf(m) * bracket;
    return MEquation(dividedOut(yPart), right);
}

// The terms A x, B y and -C of A x + B y - C = 0 are negated together with
// chance(40), divided by one of the coefficients with chance(7) each, scaled by
// 2 or 3 with chance(20), put in a random order and spread over the two sides
// (a term moved to the right changes sign).
MEquation MLinearEquation::randomEquivalentEquation() const
{
    Ratio t[3] = {Ratio(m_a), Ratio(m_b), Ratio(-qint64(m_c))};
    if (chance(40)) {
        for (Ratio& r : t)
            r = -r;
    }
    Ratio divisor(1);
    if (!t[0].isZero() && chance(7))
        divisor = t[0];
    else if (!t[1].isZero() && chance(7))
        divisor = t[1];
    else if (!t[2].isZero() && chance(7))
        divisor = -t[2];
    if (chance(20))
        divisor = divisor / Ratio(randomInt(2, 3));
    for (Ratio& r : t)
        r = r / divisor;
    int order[3] = {0, 1, 2};
    shuffleInts(order, 3);
    const char names[3] = {'x', 'y', 0};
    std::vector<MExpression> left;
    std::vector<MExpression> right;
    for (int i : order) {
        if (t[i].isZero())
            continue;
        if (chance(50))
            right.push_back(termOf(-t[i], names[i]));
        else
            left.push_back(termOf(t[i], names[i]));
    }
    return MEquation(dividedOut(sumOf(left)), dividedOut(sumOf(right)));
}
