#include "Topics/ExponentsAndLogarithms/MLogGame.h"

#include <cmath>
#include <cstdlib>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MNumber.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MApproximation.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MVerticalList.h"
#include "Common/Toolkit/MNumberHelpers.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MWrongAnswers.h"
#include "ui_MLogGameOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionPerturb.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

using G = MLogGameGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"base", G::anyBase, 0, 1},
    {"given kind", G::approximations, 0, 1},
    {"number of operations", 0, 0, 2},
    {"use the base as a factor", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_BASE10", G::optBase},
    {MControl::radioGroup, "IDC_APPROX", G::optGivenKind},
    {MControl::checkBox, "IDC_BASE", G::optUseBaseFactor},
    {MControl::radioGroup, "IDC_ONEOP", G::optNumOperations},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optBase, G::base10},
                              {G::optGivenKind, G::approximations},
                              {G::optNumOperations, 0},
                              {G::optUseBaseFactor, 0}};
const MPresetValue kMedium[] = {{G::optBase, G::anyBase},
                                {G::optGivenKind, G::approximations},
                                {G::optNumOperations, 1},
                                {G::optUseBaseFactor, 1}};
const MPresetValue kHard[] = {{G::optBase, G::anyBase},
                              {G::optGivenKind, G::letters},
                              {G::optNumOperations, 2},
                              {G::optUseBaseFactor, 1}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

const char* const kPlaceholderTexts[4] = {"a", "b", "c", "d"};
// Eleven triples of letters that stand for the givens' logarithms.
const char* const kLetterTriples = "ABCABCABCXYZUVWXYZRSTRSTMPQXYZPQR";
const int kRowCounts[3] = {5, 6, 6};

// The power of each of the placeholders p, q, r, s, t in a row of the
// template table (rows of one, two and three operations, from 1).
const int kRowPowers[3][6][5] = {
    {{1, 1, 0, 0, 0}, {2, 0, 0, 0, 0}, {1, 0, 0, -1, 0}, {-1, 0, 0, 0, 0}, {-2, 0, 0, 0, 0}},
    {{1, 1, 1, 0, 0},
     {1, 1, 0, 0, -1},
     {1, 0, 0, -1, -1},
     {1, 2, 0, 0, 0},
     {1, 0, 0, -2, 0},
     {2, 0, 0, -1, 0}},
    {{1, 1, 2, 0, 0},
     {1, 2, 0, 0, -1},
     {1, 1, 0, 0, -2},
     {1, 0, 0, -1, -2},
     {2, 0, 0, -1, -1},
     {-1, -1, -1, 0, 0}},
};

constexpr int kChoiceTries = 1000;
constexpr int kMultipleChoiceSpacing = 100;

MExpression logOf(int base, const MExpression& argument)
{
    MExpression out;
    makeLog(out, MExpression(base), argument);
    return out;
}

// The exponents of n over the primes up to 11 (every given and base is at
// most 12).
std::array<int, 5> primeExponents(int n)
{
    static const int kPrimes[5] = {2, 3, 5, 7, 11};
    std::array<int, 5> out = {0, 0, 0, 0, 0};
    for (int k = 0; k < 5; ++k) {
        while (n > 1 && n % kPrimes[k] == 0) {
            n /= kPrimes[k];
            ++out[static_cast<size_t>(k)];
        }
    }
    return out;
}

// The largest power of a given in the relations looked for.
constexpr int kDependencyPower = 8;

// Sets the power of the last given so that the product of the powers is 1;
// false when no power up to the bound does.
bool lastPowerBalances(const std::array<std::array<int, 5>, 4>& exponents, size_t last, std::array<int, 4>& k)
{
    std::array<int, 5> sum = {0, 0, 0, 0, 0};
    for (size_t j = 0; j < last; ++j)
        for (size_t p = 0; p < 5; ++p)
            sum[p] += k[j] * exponents[j][p];
    k[last] = 0;
    for (size_t p = 0; p < 5; ++p) {
        const int e = exponents[last][p];
        if (e != 0) {
            if (sum[p] % e != 0)
                return false;
            k[last] = -sum[p] / e;
            break;
        }
    }
    if (k[last] < -kDependencyPower || k[last] > kDependencyPower)
        return false;
    for (size_t p = 0; p < 5; ++p) {
        if (sum[p] + k[last] * exponents[last][p] != 0)
            return false;
    }
    return true;
}

double valueOf(const MExpression& e)
{
    double v = 0.0;
    evaluate(e, &v, 0, 0.0);
    return v;
}

} // namespace

PLETHIC_TOPIC_RECORD(MLogGameGenerator)

MLogGameGenerator::MLogGameGenerator() : MClassicGenerator(kTable)
{
    for (int j = 0; j < 4; ++j) {
        m_placeholders[j] = MExpression(kPlaceholderTexts[j]);
        apply(m_placeholders[j], MExpression::opSimplify);
    }
    attachDialog(newTopicDialog<MLogGameOptions>(), "", "", m_nSpaceTrailing);
}

MExpression MLogGameGenerator::templateRow(int numOperations, int row, const MExpression& p,
                                           const MExpression& q, const MExpression& r, const MExpression& s,
                                           const MExpression& t)
{
    const MExpression one(1);
    const MExpression two(2);
    const int code = 10 * numOperations + row;
    switch (code) {
    case 1:
        return p * q;
    case 2:
        return p ^ two;
    case 3:
        return p / s;
    case 4:
        return one / p;
    case 5:
        return one / (p ^ two);
    case 11:
        return (p * q) * r;
    case 12:
        return (p * q) / t;
    case 13:
        return p / (s * t);
    case 14:
        return p * (q ^ two);
    case 15:
        return p / (s ^ two);
    case 16:
        return (p ^ two) / s;
    case 21:
        return (p * q) * (r ^ two);
    case 22:
        return (p * (q ^ two)) / t;
    case 23:
        return (p * q) / (t ^ two);
    case 24:
        return p / (s * (t ^ two));
    case 25:
        return (p ^ two) / (s * t);
    case 26:
        return one / ((p * q) * r);
    default:
        return MExpression("(");
    }
}

// One draw of the base and the three givens; false when a rule refuses it.
bool MLogGameGenerator::drawGivensOnce()
{
    base = option(optBase) == base10 ? 10 : (chance(5) ? 10 : randomInt(2, 9));
    for (int k = 0; k < 3; ++k) {
        bool found = false;
        for (int tries = 0; tries < maxRedraws && !found; ++tries) {
            givens[k] = randomInt(2, 12);
            found = !dividesEither(givens[k], base);
            for (int j = 0; j < k && found; ++j)
                found = !dividesEither(givens[k], givens[j]);
        }
        if (!found)
            return false;
    }
    if (gcd(givens[0], givens[1]) == 1 && gcd(givens[0], givens[2]) == 1 && gcd(givens[1], givens[2]) == 1)
        return false;
    double rounded[3] = {0.0, 0.0, 0.0};
    if (option(optGivenKind) == approximations) {
        for (int k = 0; k < 3; ++k) {
            rounded[k] = roundToScale(std::log(double(givens[k])) / std::log(double(base)), 10);
            if (isNearlyInteger(rounded[k], 400))
                return false;
            for (int j = 0; j < k; ++j) {
                if (nearlyEqual(rounded[k], rounded[j], 4))
                    return false;
            }
        }
        for (int k = 0; k < 3; ++k)
            givenValues[k] = MExpression(MNumber(rounded[k], false));
    } else {
        randomVariableTriple(givenValues[0], givenValues[1], givenValues[2], kLetterTriples);
    }
    givenCount = option(optUseBaseFactor) == 1 ? 4 : 3;
    givens[3] = base;
    givenValues[3] = MExpression(1);
    return true;
}

bool MLogGameGenerator::drawGivens()
{
    for (int tries = 0; tries < maxRedraws && !stopRequested(); ++tries) {
        if (drawGivensOnce())
            return true;
    }
    return false;
}

bool MLogGameGenerator::buildTarget(bool forKey)
{
    const int operations =
        option(optNumOperations) >= 0 && option(optNumOperations) <= 2 ? option(optNumOperations) : 0;
    for (int tries = 0; tries < maxRedraws && !stopRequested(); ++tries) {
        const int i0 = randomInt(1, givenCount) - 1;
        const int i1 = randomInt(1, givenCount) - 1;
        const int i2 = randomInt(1, givenCount) - 1;
        int i3 = randomInt(1, givenCount) - 1;
        for (int redraws = 0; i3 == i0 && redraws < maxRedraws; ++redraws)
            i3 = randomInt(1, givenCount) - 1;
        int i4 = randomInt(1, givenCount) - 1;
        for (int redraws = 0; (i4 == i0 || i4 == i1) && redraws < maxRedraws; ++redraws)
            i4 = randomInt(1, givenCount) - 1;
        const MExpression* ph = m_placeholders;
        const int row = randomInt(1, kRowCounts[operations]);
        pattern = templateRow(operations, row, ph[i0], ph[i1], ph[i2], ph[i3], ph[i4]);
        apply(pattern, MExpression::opSimplify);
        target = logOf(base, pattern);
        for (int j = 0; j < givenCount; ++j)
            substitute(target, soleVariable(m_placeholders[j]), MExpression(givens[j]), true);
        apply(target, MExpression::opSimplify);
        MExpression found;
        if (!findFirstOfKind(target, MExpression::kindLogarithm, found, false))
            continue;
        Route route = {0, 0, 0, 0};
        const int places[5] = {i0, i1, i2, i3, i4};
        for (size_t k = 0; k < 5; ++k)
            route[static_cast<size_t>(places[k])] += kRowPowers[operations][row - 1][k];
        if (shortestRoute(route, forKey))
            return true;
    }
    return false;
}

// The sum of the route's multiples of the givens' values.
MExpression MLogGameGenerator::routeValue(const Route& route) const
{
    MExpression sum(0);
    for (int j = 0; j < 4; ++j) {
        const int k = route[static_cast<size_t>(j)];
        if (k != 0)
            sum += MExpression(k) * givenValues[j];
    }
    apply(sum, MExpression::opSimplify);
    return sum;
}

// The target's argument is the product of the givens to the powers of the
// template's route, and of every other route that the relations among the
// givens reach. The answer is written from a shortest of them, the one a
// student reads off the target; when two shortest routes give different
// rounded values the target is refused for a key, as either is right.
bool MLogGameGenerator::shortestRoute(const Route& templateRoute, bool forKey)
{
    auto length = [](const Route& r) {
        return std::abs(r[0]) + std::abs(r[1]) + std::abs(r[2]) + std::abs(r[3]);
    };
    Route best = templateRoute;
    bool tied = false;
    for (const Route& d : m_dependencies) {
        Route other = templateRoute;
        for (size_t j = 0; j < 4; ++j)
            other[j] += d[j];
        if (length(other) < length(best)) {
            best = other;
            tied = false;
        } else if (length(other) == length(best) &&
                   !nearlyEqual(valueOf(routeValue(other)), valueOf(routeValue(best)), 64)) {
            tied = true;
        }
    }
    if (forKey && tied && option(optGivenKind) == approximations)
        return false;
    answer = routeValue(best);
    return true;
}

// One line per drawn given (never the base), then "Find " and the target.
MMathList MLogGameGenerator::buildBody() const
{
    MVerticalList lines;
    for (int j = 0; j < 3; ++j) {
        const MExpression given = logOf(base, MExpression(givens[j]));
        if (option(optGivenKind) == approximations)
            lines.addLine(MMathObject(MApproximation(given, givenValues[j])));
        else
            lines.addLine(MMathObject(MEquation(given, givenValues[j])));
    }
    MMathList last;
    last.append(MMathObject("Find "));
    last.append(MMathObject(target));
    lines.addLine(last);
    return MMathList(MMathObject(lines));
}

MExpression MLogGameGenerator::templateOnValues() const
{
    MExpression valued = pattern;
    for (int j = 0; j < givenCount; ++j)
        substitute(valued, soleVariable(m_placeholders[j]), givenValues[j], true);
    apply(valued, MExpression::opSimplify);
    if (option(optGivenKind) == approximations)
        approximate(valued, 10);
    return valued;
}

// Givens such as 4, 6 and 9 (4 times 9 is 6 squared), or givens with the
// base, let one target be written in several correct ways, which give other
// decimals or letter forms. Each relation is found once per question, from
// the prime exponents of the givens, with small powers.
void MLogGameGenerator::findDependencies()
{
    m_dependencies.clear();
    std::array<std::array<int, 5>, 4> exponents;
    for (size_t j = 0; j < 4; ++j)
        exponents[j] = primeExponents(givens[j]);
    // The base's logarithm, 1, is known whether or not the base is a given.
    const size_t last = 3;
    std::array<int, 4> k = {0, 0, 0, 0};
    for (size_t j = 0; j < last; ++j)
        k[j] = -kDependencyPower;
    for (;;) {
        if (lastPowerBalances(exponents, last, k) && k != std::array<int, 4>{0, 0, 0, 0})
            m_dependencies.push_back(k);
        size_t j = 0;
        while (j < last && ++k[j] > kDependencyPower)
            k[j++] = -kDependencyPower;
        if (j == last)
            return;
    }
}

// Whether the candidate is the answer written by another of the target's
// correct forms; the base's logarithm counts as 1 here, whatever the wrong
// answers make of it.
bool MLogGameGenerator::alsoAnswers(const MExpression& candidate) const
{
    const bool decimals = option(optGivenKind) == approximations;
    for (const std::array<int, 4>& k : m_dependencies) {
        MExpression other = m_key;
        for (int j = 0; j < 4; ++j) {
            const MExpression value = j == 3 ? MExpression(1) : givenValues[j];
            if (k[static_cast<size_t>(j)] != 0)
                other += MExpression(k[static_cast<size_t>(j)]) * value;
        }
        apply(other, MExpression::opSimplify);
        if (decimals ? nearlyEqual(valueOf(other), valueOf(candidate), 64) : other == candidate)
            return true;
    }
    return false;
}

void MLogGameGenerator::offer(MExpQuestion& question, int& next, const MExpression& candidate) const
{
    if (next <= 4 && !alsoAnswers(candidate) && question.setChoice(next, MMathObject(candidate), false))
        ++next;
}

void MLogGameGenerator::addTypicalMistakes(int& next, MExpQuestion& question)
{
    // From here on the base's logarithm counts as the base itself, the slip
    // these wrong answers show.
    givenValues[3] = MExpression(base);
    if (option(optGivenKind) == approximations) {
        approximate(target, 10);
        offer(question, next, target);
        const double v = valueOf(target);
        for (int k = 0; k < 2; ++k)
            offer(question, next, MExpression(MNumber(randomNear(v, 0.1, 0.1, -999, 999, 0, 0, 4), false)));
    }
    if (option(optGivenKind) == approximations || chance(50))
        offer(question, next, templateOnValues());
}

void MLogGameGenerator::addOtherTargetChoices(int& next, MExpQuestion& question)
{
    for (int tries = 0; tries < kChoiceTries && next <= 4 && !stopRequested(); ++tries) {
        if (!buildTarget(false))
            return;
        const int kind = randomInt(1, 3);
        if (kind <= 2)
            offer(question, next, answer);
        if (kind >= 2)
            offer(question, next, templateOnValues());
    }
}

void MLogGameGenerator::setTexts(MExpQuestion& question)
{
    static const char* const kOperations[] = {"1-Operation", "2-Operations", "3-Operations"};
    const int operations = option(optNumOperations);
    question.setPrompt("Use properties of logarithms: ");
    if (option(optGivenKind) == approximations)
        directions =
            "Use the properties of logarithms and the values below to find the logarithm indicated.  "
            "Do not use a calculator to evaluate the logs.";
    else
        directions =
            "Use the properties of logarithms and the logarithms provided to rewrite each logarithm in "
            "terms of the variables given.";
    description = CString("Rewriting ") + (option(optBase) == base10 ? "Common " : "") +
                  "Logarithms in Terms of Another (" +
                  kOperations[operations >= 0 && operations <= 2 ? operations : 0] + ")";
}

MQuestion* MLogGameGenerator::generateQuestion()
{
    if (!drawGivens())
        return nullptr;
    findDependencies();
    if (!buildTarget(true))
        return nullptr;
    const MMathList body = buildBody();
    int sorted[3] = {givens[0], givens[1], givens[2]};
    sort3Ints(sorted[0], sorted[1], sorted[2]);
    const qint32 signature[6] = {base, sorted[0], sorted[1], sorted[2], target.hash(), 0};
    auto question = startQuestion(kindCode, signature, "");
    setTexts(*question);
    question->setQuestion(body);
    question->setChoiceList(0, MMathList(MMathObject(answer)), true);
    m_key = answer;
    int next = 1;
    addTypicalMistakes(next, *question);
    addOtherTargetChoices(next, *question);
    if (next <= 4)
        return nullptr;
    if (option(optMultipleChoice) == 1)
        m_nSpaceTrailing = kMultipleChoiceSpacing;
    finishQuestion(*question, true);
    return question.release();
}
