// The answer oracle's checks of special products, powers of binomials and
// factoring by grouping. Values are compared at random points of every
// letter; the form of an answer is read from its terms.

#include "Topics/AnswerOraclePolynomialPowers.h"

#include <cmath>
#include <map>
#include <random>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Printable/MMathList.h"
#include "Common/Printable/MMathObject.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {
namespace {

const MExpression* lastExpression(const MMathList& list)
{
    const MExpression* found = nullptr;
    for (int k = 0; k < list.count(); ++k) {
        if (list.itemAt(k)->kind() == MMathObject::kindExpression)
            found = list.itemAt(k)->expression();
    }
    return found;
}

// Equal values at a few random points (letters away from 0, so powers and
// products of several letters all count); unknown when one cannot be valued.
Verdict sameValues(const MExpression& a, const MExpression& b, unsigned int seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> draw(0.4, 1.9);
    for (int round = 0; round < 5; ++round) {
        std::map<char, double> values;
        for (char letter = 'a'; letter <= 'z'; ++letter)
            values[letter] = round % 2 == 0 ? draw(random) : -draw(random);
        double x = 0;
        double y = 0;
        if (!valueWith(a, values, x) || !valueWith(b, values, y))
            return Verdict::unknown;
        if (std::fabs(x - y) > 1e-7 * (1.0 + std::fabs(x)))
            return Verdict::fails;
    }
    return Verdict::answers;
}

// Every shown term is one monomial and no two are alike: the sum is
// multiplied out and collected.
bool multipliedOut(const MExpression& p)
{
    const int terms = p.termCount();
    if (terms <= 1)
        return true;
    if (p.childCount() != terms)
        return false;
    for (int n = 0; n < terms; ++n) {
        if (p.child(n)->termCount() != 1)
            return false;
    }
    return true;
}

} // namespace

Verdict checkSpecialProduct(const MExpQuestion& q, int i)
{
    const MExpression* product = lastExpression(q.body);
    const MMathList& choice = q.choiceList(i);
    if (!product || choice.count() != 1 || choice.itemAt(0)->kind() != MMathObject::kindExpression)
        return Verdict::unknown;
    const MExpression& expanded = *choice.itemAt(0)->expression();
    const Verdict v = sameValues(*product, expanded, 71u + static_cast<unsigned int>(i));
    if (v != Verdict::answers)
        return v;
    return multipliedOut(expanded) ? Verdict::answers : Verdict::fails;
}

} // namespace oracle
