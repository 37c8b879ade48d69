// The polynomial of a zero-analysis question: a power of x, a main factor
// made by one factoring technique, and an optional given factor, chosen so
// that the enabled skills undo it and its zeros are known exactly.

#include <cstdlib>
#include <vector>

#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Toolkit/MExpressionCompare.h"
#include "Common/Toolkit/MNumberHelpers.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/Polynomials/MPolynomialFunctions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"

namespace {

using G = MPolynomialFunctionsGenerator;

// Every redraw below can always be met; the bound only keeps a stop request
// or options from outside the dialog from spinning.
constexpr int kDraws = 5000;
constexpr int kBuilds = 25;
constexpr int kLargestDegree = 14;

enum Technique {
    basicTrinomial = 1,
    byFormula,
    byGrouping,
    byQuadraticForm,
    cubes,
    rationalRoots,
    groupingWithCubes,
    quadraticFormWithCubes,
    quadraticFormAndRoots,
    formulaAndRoots
};

MExpression num(int n)
{
    return MExpression(n);
}

MExpression power(const MExpression& x, int n)
{
    return x ^ MExpression(n);
}

MExpression linear(const MExpression& v, int a, int b)
{
    return num(a) * v + num(b);
}

} // namespace

bool MPolynomialFunctionsGenerator::chooseDegree()
{
    const bool hardLevel = option(factoringDifficulty) == hard;
    const int g1 = hardLevel ? 4 : 3;
    const int g2 = g1 + 2;
    const bool b = flag(basicFactoring), q = flag(quadraticFormula), gr = flag(grouping);
    const bool f = flag(quadraticForm), c = flag(sumDifferenceOfCubes), r = flag(guessRationalRoots);
    auto possible = [&](int i) {
        return (r && i <= g1) || ((b || q) && i == 2) || ((gr || c) && (i == 3 || i == 6)) ||
               (f && (i == 4 || i == 8)) || (gr && c && i == 9) || (f && c && i == 6) || (f && r && i <= g2);
    };
    const int lo = option(minDegree);
    const int hi = option(maxDegree);
    int count = 0;
    for (int i = 1; i <= kLargestDegree; ++i)
        count += possible(i) && i >= lo && i <= hi ? 1 : 0;
    int k = 0;
    if (!flag(statePossibleRational) && chance(15))
        k = chance(80) ? 1 : 2;
    auto candidates = [&](int power) {
        std::vector<int> list;
        for (int i = std::max(2, lo - power); i <= hi - power && i <= kLargestDegree; ++i) {
            if (possible(i))
                list.push_back(i);
        }
        return list;
    };
    if (candidates(k).empty()) {
        if (count > 0) {
            k = 0;
        } else {
            int j = lo - 1;
            while (j > 2 && !possible(j))
                --j;
            k = lo - j;
        }
    }
    std::vector<int> list = candidates(k);
    if (list.empty()) {
        // Options from outside the dialog: the possible degree nearest to the
        // minimum, without a power of x.
        k = 0;
        int best = -1;
        for (int i = 2; i <= kLargestDegree; ++i) {
            if (possible(i) && (best < 0 || std::abs(i - lo) < std::abs(best - lo)))
                best = i;
        }
        list.push_back(best < 0 ? 2 : best);
    }
    shuffleInts(list.data(), static_cast<int>(list.size()));
    mainDegree = list.front();
    powerOfX = std::max(0, k);
    return true;
}

int MPolynomialFunctionsGenerator::technique(int n) const
{
    const int g1 = option(factoringDifficulty) == hard ? 4 : 3;
    const int g2 = g1 + 2;
    const bool r = flag(guessRationalRoots);
    const int guessOK = r && n <= g1;
    const int formulaGuess = flag(quadraticFormula) && r && n <= g1;
    const int quadGuess = flag(quadraticForm) && r && n <= g2;
    const int groupCubes = flag(grouping) && flag(sumDifferenceOfCubes);
    const int quadCubes = flag(quadraticForm) && flag(sumDifferenceOfCubes);
    int t = -99;
    switch (n) {
    case 2:
        t = weightedChoice3(flag(basicFactoring), flag(quadraticFormula), guessOK, basicTrinomial, byFormula,
                            rationalRoots);
        break;
    case 3:
        t = weightedChoice4(flag(grouping), flag(sumDifferenceOfCubes), guessOK, formulaGuess, byGrouping,
                            cubes, rationalRoots, formulaAndRoots);
        break;
    case 4:
        t = weightedChoice3(guessOK, flag(quadraticForm), formulaGuess, rationalRoots, byQuadraticForm,
                            formulaAndRoots);
        break;
    case 6:
        t = weightedChoice6(guessOK, quadGuess, formulaGuess, flag(grouping), flag(sumDifferenceOfCubes),
                            quadCubes, rationalRoots, quadraticFormAndRoots, formulaAndRoots, byGrouping,
                            cubes, quadraticFormWithCubes);
        break;
    case 8:
        t = weightedChoice4(guessOK, quadGuess, formulaGuess, flag(quadraticForm), rationalRoots,
                            quadraticFormAndRoots, formulaAndRoots, byQuadraticForm);
        break;
    case 9:
        t = weightedChoice4(guessOK, quadGuess, formulaGuess, groupCubes, rationalRoots,
                            quadraticFormAndRoots, formulaAndRoots, groupingWithCubes);
        break;
    default:
        t = weightedChoice3(guessOK, quadGuess, formulaGuess, rationalRoots, quadraticFormAndRoots,
                            formulaAndRoots);
        break;
    }
    // Only options from outside the dialog leave no technique for the degree.
    if (t < 0)
        t = n == 2 ? basicTrinomial : rationalRoots;
    return t;
}

MExpression MPolynomialFunctionsGenerator::buildMainFactor(int t) const
{
    const int n = mainDegree;
    switch (t) {
    case basicTrinomial:
        return basicQuadraticFactor();
    case byFormula:
        return irreducibleQuadratic(-1);
    case byGrouping:
        return groupingProduct(n);
    case byQuadraticForm:
        return quadraticFormProduct(n, false);
    case cubes:
        return cubesBinomial(n);
    case groupingWithCubes:
        return groupingCubesProduct();
    case quadraticFormWithCubes:
        return quadraticFormCubesProduct();
    case quadraticFormAndRoots:
        return rationalRootProduct(n - 4) * quadraticFormProduct(4, true);
    case formulaAndRoots:
        return rationalRootProduct(n - 2) * irreducibleQuadratic(-1);
    default:
        return rationalRootProduct(n);
    }
}

bool MPolynomialFunctionsGenerator::buildPolynomial()
{
    chooseDegree();
    MExpression xk(1);
    for (int i = 0; i < powerOfX; ++i)
        xk = i == 0 ? variable : xk * variable;
    for (int build = 1; build <= kBuilds; ++build) {
        if (stopRequested())
            return false;
        const MExpression main = buildMainFactor(technique(mainDegree));
        const MExpression given = makeGivenFactor();
        factored = (xk * main) * given;
        multipliedOut = factored;
        apply(multipliedOut, MExpression::opSimplify);
        sortTermsByDegree(multipliedOut);
        double largest = 0;
        largestNumber(multipliedOut, &largest);
        const bool tooManyCandidates =
            flag(statePossibleRational) && rationalRootCandidateCountOf(multipliedOut) > 20;
        // The 25th build is taken whatever it gives.
        if (!tooManyCandidates && largest <= 300)
            break;
    }
    return true;
}

MExpression MPolynomialFunctionsGenerator::basicQuadraticFactor() const
{
    const int level = option(factoringDifficulty);
    int c1 = 1, c2 = 1;
    int d1 = randomInt(-5, 5, true);
    int d2 = randomInt(-5, 5, true);
    if (level == medium) {
        c1 = randomPrime(5);
        for (int i = 0; i < kDraws && gcd(d1, c1) != 1; ++i)
            d1 = randomInt(-5, 5, true);
    } else if (level == hard) {
        c1 = randomPrime(5);
        c2 = randomPrime(5);
        for (int i = 0; i < kDraws && gcd(d1, c1) != 1; ++i)
            d1 = randomInt(-5, 5, true);
        for (int i = 0; i < kDraws && gcd(d2, c2) != 1; ++i)
            d2 = randomInt(-5, 5, true);
    }
    return linear(variable, c1, d1) * linear(variable, c2, d2);
}

MExpression MPolynomialFunctionsGenerator::irreducibleQuadratic(int level) const
{
    if (level < 0)
        level = option(factoringDifficulty);
    const MExpression& x = variable;
    if (level <= 0) {
        const int p = randomInt(-4, 4, true);
        if (chance(50)) {
            const int q = randomInt(-4, 4, true);
            return power(x, 2) + num(-2 * p) * x + num(p * p + q * q);
        }
        int d = randomInt(2, 50);
        for (int i = 0; i < kDraws && largestSquareFactor(d) != 1; ++i)
            d = randomInt(2, 50);
        return power(x, 2) + num(-2 * p) * x + num(p * p - d);
    }
    int a = 1, b = 1, c = 1;
    for (int i = 0; i < kDraws; ++i) {
        if (level == 1) {
            a = chance(50) ? 1 : randomInt(2, 3);
            b = randomInt(-12, 12, true);
            c = randomInt(-12, 12, true);
        } else {
            a = randomInt(2, 5) * randomInt(-1, 1, true);
            b = randomInt(-15, 15, true);
            c = randomInt(-8, 8, true);
        }
        const int disc = b * b - 4 * a * c;
        if (!isPerfectSquare(disc) && gcd(gcd(std::abs(a), std::abs(b)), std::abs(c)) == 1)
            break;
    }
    return num(a) * power(x, 2) + num(b) * x + num(c);
}

MExpression MPolynomialFunctionsGenerator::groupingProduct(int n) const
{
    const int level = option(factoringDifficulty);
    const MExpression v = n == 6 ? power(variable, 2) : variable;
    int a = 1, b = 1, c = 1, d = 1;
    for (int i = 0; i < kDraws; ++i) {
        a = c = 1;
        b = randomInt(-5, 5, true);
        if (n != 6) {
            d = randomInt(-5, 5, true);
            if (level == medium) {
                a = randomInt(2, 5);
                if (chance(50))
                    std::swap(a, c);
            } else if (level == hard) {
                a = randomInt(2, 5);
                c = randomInt(2, 5);
            }
        } else {
            int r = randomInt(1, 5);
            if (level == medium) {
                if (chance(50)) {
                    a = randomInt(2, 5);
                } else {
                    const int s = randomInt(2, 5);
                    c = s * s;
                }
            } else if (level == hard) {
                a = randomInt(2, 5);
                const int s = randomInt(2, 5);
                c = s * s;
                r = randomInt(-5, 5, true);
            }
            d = -r * r;
        }
        if (gcd(a, b) == 1 && gcd(c, d) == 1)
            break;
    }
    return linear(v, a, b) * (num(c) * power(v, 2) + num(d));
}

MExpression MPolynomialFunctionsGenerator::quadraticFormProduct(int n, bool noSquareDifference) const
{
    const int level = option(factoringDifficulty);
    const MExpression v = n == 8 ? power(variable, 2) : variable;
    int u1 = 1, u2 = 1, w1 = 1, w2 = 1;
    for (int i = 0; i < kDraws; ++i) {
        u1 = u2 = 1;
        if (n != 8) {
            w1 = randomInt(-9, 9, true);
            w2 = randomInt(-9, 9, true);
            if (level == medium) {
                u1 = randomPrime(5);
                if (chance(50))
                    std::swap(u1, u2);
            } else if (level == hard) {
                u1 = randomInt(2, 5);
                u2 = randomInt(2, 5);
            }
        } else {
            const int r1 = randomInt(1, 5);
            const int r2 = randomInt(1, 5);
            w1 = -r1 * r1;
            w2 = -r2 * r2;
            if (level == medium) {
                const int s = randomInt(2, 5);
                u1 = s * s;
                if (chance(50))
                    std::swap(u1, u2);
            } else if (level == hard) {
                const int s1 = randomInt(2, 5);
                const int s2 = randomInt(2, 5);
                u1 = s1 * s1;
                u2 = s2 * s2;
            }
        }
        if (gcd(u1, w1) == 1 && gcd(u2, w2) == 1)
            break;
    }
    if (noSquareDifference) {
        if (!sameSignInt(u1, w1) && isPerfectSquare(std::abs(u1)) && isPerfectSquare(std::abs(w1)))
            w1 = -w1;
        if (!sameSignInt(u2, w2) && isPerfectSquare(std::abs(u2)) && isPerfectSquare(std::abs(w2)))
            w2 = -w2;
    }
    return (num(u1) * power(v, 2) + num(w1)) * (num(u2) * power(v, 2) + num(w2));
}

MExpression MPolynomialFunctionsGenerator::cubesBinomial(int n) const
{
    const int level = option(factoringDifficulty);
    int A = 1, B = 1;
    for (int i = 0; i < kDraws; ++i) {
        if (n != 6) {
            int a = 1;
            int b = randomInt(-5, 5, true);
            if (level == medium) {
                a = chance(50) ? randomInt(2, 3) * randomInt(-1, 1, true) : 1;
            } else if (level == hard) {
                a = randomInt(2, 5) * randomInt(-1, 1, true);
                b = randomInt(2, 5) * randomInt(-1, 1, true);
            }
            A = a * a * a;
            B = b * b * b;
        } else if (level == easy) {
            const int r = randomInt(1, 2);
            A = 1;
            B = -(r * r * r * r * r * r);
        } else if (chance(50)) {
            A = 1;
            B = -64;
        } else {
            A = 64;
            B = -1;
        }
        if (gcd(A, B) == 1 && !(A < 0 && B < 0))
            break;
    }
    return num(A) * power(variable, n == 6 ? 6 : 3) + num(B);
}

MExpression MPolynomialFunctionsGenerator::rationalRootProduct(int n) const
{
    if (n <= 0)
        return num(1);
    const int level = option(factoringDifficulty);
    if (n == 1) {
        int p = 1;
        int q = 1;
        if (level == easy) {
            p = randomPrime(5);
        } else if (level == medium && chance(70)) {
            p = randomPrime(5);
            if (chance(30))
                std::swap(p, q);
        } else {
            for (int i = 0; i < kDraws && p == q; ++i) {
                p = randomPrime(5);
                q = randomPrime(5);
            }
        }
        if (chance(50))
            p = -p;
        return linear(variable, q, -p);
    }
    int Q = 1, P = 1, lo = 4, hi = 4;
    for (int i = 0; i < kDraws; ++i) {
        double t = 1.5;
        if (level == easy) {
            Q = 1;
            P = randomInt(1, 15);
        } else if (level == medium) {
            Q = randomInt(2, 6);
            t = 2;
            P = randomInt(1, 16);
        } else {
            Q = randomInt(2, 12);
            t = 3;
            P = randomInt(1, 16);
        }
        lo = std::max(4, roundToInt((t - 1) * n));
        hi = std::max(lo, roundToInt(t * n));
        const int count = countRationalRootCandidates(Q, P);
        if (count >= lo && count <= hi)
            break;
    }
    MExpression product(1);
    for (int i = 0; i < kDraws; ++i) {
        product = num(1);
        int L = Q;
        int R = P;
        for (int f = 0; f < n; ++f) {
            int c = 1;
            int d = randomDivisor(R, true);
            if (level == hard || (level == medium && chance(50))) {
                for (int j = 0; j < kDraws; ++j) {
                    c = randomDivisor(L, false);
                    d = randomDivisor(R, true);
                    if (gcd(d, c) == 1)
                        break;
                }
            }
            if (chance(50))
                d = -d;
            product = f == 0 ? linear(variable, c, -d) : product * linear(variable, c, -d);
            L /= c;
            R /= std::max(1, std::abs(d));
        }
        MExpression expanded(product);
        apply(expanded, MExpression::opSimplify);
        const int count = rationalRootCandidateCountOf(expanded);
        if (count >= lo && count <= hi)
            break;
    }
    apply(product, MExpression::opFactor);
    return product;
}

MExpression MPolynomialFunctionsGenerator::groupingCubesProduct() const
{
    int A = 1, B = 1;
    for (int i = 0; i < kDraws; ++i) {
        A = 1;
        if (option(factoringDifficulty) != easy) {
            const int a = randomInt(2, 3);
            A = a * a * a;
        }
        const int b = randomInt(-2, 2, true);
        B = b * b * b;
        if (gcd(A, B) == 1)
            break;
    }
    return (num(A) * power(variable, 3) + num(B)) * (power(variable, 6) + num(-1));
}

MExpression MPolynomialFunctionsGenerator::quadraticFormCubesProduct() const
{
    const bool easyLevel = option(factoringDifficulty) == easy;
    int u1 = 1, u2 = 1, w1 = 1, w2 = 1;
    for (int i = 0; i < kDraws; ++i) {
        u1 = u2 = 1;
        if (!easyLevel) {
            const int a = randomInt(2, 3);
            u1 = a * a * a;
        }
        for (int j = 0; j < kDraws; ++j) {
            const int b1 = randomInt(-5, 5, true);
            const int b2 = randomInt(-5, 5, true);
            w1 = b1 * b1 * b1;
            w2 = b2 * b2 * b2;
            if (std::abs(w1 * w2) <= 125)
                break;
        }
        if (!easyLevel && chance(50))
            std::swap(u1, u2);
        if (gcd(u1, w1) == 1 && gcd(u2, w2) == 1 && !(u1 == u2 && w1 == -w2))
            break;
    }
    return (num(u1) * power(variable, 3) + num(w1)) * (num(u2) * power(variable, 3) + num(w2));
}

MExpression MPolynomialFunctionsGenerator::makeGivenFactor()
{
    if (!flag(giveOne))
        return num(1);
    const int kind = option(givenNumberKind);
    const bool rational = kind == rationalKind || (kind == anyKind && chance(60));
    MExpression factor;
    if (rational) {
        factor = rationalRootProduct(1);
        givenItem = factor;
        apply(givenItem, MExpression::opSimplify);
    } else {
        factor = irreducibleQuadratic(0);
    }
    if (!(option(givenType) == givenFactor && kind == rationalKind)) {
        MSolutionSet solutions;
        MEquation(factor, num(0)).solve(&solutions);
        MExpression first;
        if (solutions.solution(0, first)) {
            givenItem = first;
            if (option(givenType) == givenFactor) {
                givenItem = variable - first;
                apply(givenItem, MExpression::opSimplify);
                dropDenominator(givenItem);
            }
        }
    }
    return factor;
}
