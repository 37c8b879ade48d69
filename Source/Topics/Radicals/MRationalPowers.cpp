#include "Topics/Radicals/MRationalPowers.h"

#include <algorithm>
#include <numeric>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionBuilders.h"
#include "Common/Expression/MSimplified.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Toolkit/MExponentLimits.h"
#include "Common/Toolkit/MNumberHelpers.h"
#include "Common/Toolkit/MRandomChoices.h"

namespace {

// The redraws below end at once in nearly every case; past this many the
// draw takes a value that always passes instead of looping on.
constexpr int kRedrawBound = 1000;

// m from 1 to top, drawn again until it is prime to n.
int coprimeNumerator(int n, int top)
{
    for (int attempt = 0; attempt < kRedrawBound; ++attempt) {
        const int m = randomInt(1, top);
        if (std::gcd(n, m) == 1)
            return m;
    }
    return 1;
}

MExpression powerOf(const MExpression& variable, int q)
{
    return simplified(variable ^ MExpression(q));
}

} // namespace

int randomRationalRootIndex(int bound, int decimalFriendly)
{
    const int top = std::min(bound, 6);
    if (decimalFriendly == 1) {
        if (top >= 5)
            return weightedChoice3(3, 2, 1, 2, 4, 5);
        if (top == 4)
            return weightedChoice2(2, 1, 2, 4);
        return 2;
    }
    return top < 2 ? 2 : randomInt(2, top);
}

void randomRewritableRationalPower(MExpression variable, MExpression& base, MExpression& numerator,
                                   MExpression& denominator, MExpression& radicalForm, int useVariables,
                                   int negativePercent, int decimalFriendly)
{
    const bool variableOnly = useVariables == 1 && chance(30);
    int c = 1;
    int n = 2;
    for (int attempt = 0;; ++attempt) {
        if (attempt >= kRedrawBound) {
            // 2 has no perfect power factor under any root.
            c = variableOnly ? 1 : 2;
            break;
        }
        c = variableOnly ? 1 : randomInt(2, 10);
        const int bound = variableOnly ? randomInt(1, 10) : maxExponentForBase(c);
        n = randomRationalRootIndex(bound, decimalFriendly);
        if (largestPowerFactor(c, n) == 1)
            break;
    }
    int m = coprimeNumerator(n, n + 3);

    MExpression variablePart(1);
    if (useVariables == 1) {
        variablePart = variable;
        if (chance(40)) {
            const int q = randomInt(1, std::min(3, n - 1));
            if (q * m < n)
                variablePart = powerOf(variable, q);
        }
    }
    base = simplified(variablePart * MExpression(c));

    if (chance(negativePercent))
        m = -m;
    numerator = MExpression(m);
    denominator = MExpression(n);

    MExpression root;
    makeRoot(root, MExpression(n), base);
    if (m == 1)
        radicalForm = root;
    else if (m > 1)
        radicalForm = root ^ MExpression(m);
    else if (m == -1)
        radicalForm = MExpression(1) / root;
    else
        radicalForm = MExpression(1) / (root ^ MExpression(-m));
}

void randomEvaluableRationalPower(MExpression variable, MExpression& shownBase, MExpression& numerator,
                                  MExpression& denominator, MExpression& value, MExpression& rootBase,
                                  int useVariables, int negativePercent, int decimalFriendly)
{
    int c = randomInt(2, 10);
    int bound = 0;
    if (useVariables == 1 && chance(30)) {
        c = 1;
        bound = randomInt(2, 5);
    } else {
        bound = maxExponentForBase(c);
    }
    const int n = randomRationalRootIndex(bound, decimalFriendly);
    const int m = coprimeNumerator(n, n + 2);

    MExpression variablePart(1);
    if (useVariables == 1) {
        variablePart = variable;
        if (chance(90)) {
            const int q = c == 1 && (m == 1 || chance(60)) ? randomInt(2, 4) : randomInt(1, 3);
            if (q != 1)
                variablePart = powerOf(variable, q);
        }
    }
    rootBase = simplified(variablePart * MExpression(c));

    const int signedM = chance(negativePercent) ? -m : m;
    numerator = MExpression(signedM);
    denominator = MExpression(n);
    shownBase = simplified(rootBase ^ MExpression(n));
    value = simplified(rootBase ^ MExpression(signedM));
}
