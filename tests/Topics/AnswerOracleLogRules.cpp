#include "Topics/AnswerOracleLogRules.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MApproximation.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Expression/MVerticalList.h"

namespace oracle {

namespace {

bool close(double a, double b, double tolerance = 1e-9)
{
    return std::fabs(a - b) <= tolerance * (1.0 + std::fabs(a) + std::fabs(b));
}

const MExpression* soleExpression(const MMathList& list)
{
    if (list.count() != 1 || list.itemAt(0)->kind() != MMathObject::kindExpression)
        return nullptr;
    return list.itemAt(0)->payload<MExpression>();
}

bool isLogarithmOfCompound(const MExpression& e)
{
    if (e.kind == MExpression::kindLogarithm && e.childCount() == 2) {
        const MExpression& argument = *e.child(1);
        switch (argument.kind) {
        case MExpression::kindProduct:
        case MExpression::kindQuotient:
        case MExpression::kindPower:
        case MExpression::kindRoot:
            return true;
        case MExpression::kindTerm:
            return variableCount(argument, true, true) > 0 && !isSimpleAtom(argument, false, false);
        default:
            break;
        }
    }
    for (int k = 0; k < e.childCount(); ++k) {
        if (isLogarithmOfCompound(*e.child(k)))
            return true;
    }
    return false;
}

} // namespace

Verdict checkLogarithmProperties(const MExpQuestion& q, int i)
{
    const MExpression* body = soleExpression(q.body);
    const MExpression* choice = soleExpression(q.choiceList(i));
    if (!body || !choice)
        return Verdict::unknown;
    const bool condensing = std::string(q.prompt.constData()).rfind("Condense", 0) == 0;
    if (condensing ? choice->kind != MExpression::kindLogarithm : isLogarithmOfCompound(*choice))
        return Verdict::fails;
    std::mt19937 random(31u + static_cast<unsigned int>(i));
    std::uniform_real_distribution<double> draw(1.3, 3.7);
    for (int round = 0; round < 3; ++round) {
        std::map<char, double> letters;
        for (char c = 'a'; c <= 'z'; ++c) {
            if (c != 'e')
                letters[c] = draw(random);
        }
        double expected = 0;
        double got = 0;
        if (!valueWith(*body, letters, expected))
            return Verdict::unknown;
        if (!valueWith(*choice, letters, got) || !close(expected, got))
            return Verdict::fails;
    }
    return Verdict::answers;
}

namespace {

// One given of a rewriting question: the number whose logarithm is given,
// and the letter that stands for that logarithm (0 for a decimal value).
struct Given
{
    double number = 0;
    char letter = 0;
    double value = 0;
};

bool readGivens(const MMathList& body, std::vector<Given>& givens, const MExpression*& target)
{
    if (body.count() != 1 || body.itemAt(0)->kind() != MMathObject::kindVerticalList)
        return false;
    const MVerticalList& lines = *body.itemAt(0)->payload<MVerticalList>();
    target = nullptr;
    for (int l = 0; l < lines.lineCount(); ++l) {
        const MMathList& line = *lines.lineAt(l);
        const MMathObject& first = *line.itemAt(0);
        const MBinaryRelation* relation = nullptr;
        if (first.kind() == MMathObject::kindEquation)
            relation = first.payload<MEquation>();
        else if (first.kind() == MMathObject::kindApproximation)
            relation = first.payload<MApproximation>();
        if (!relation) {
            if (line.count() == 2 && line.itemAt(1)->kind() == MMathObject::kindExpression)
                target = line.itemAt(1)->payload<MExpression>();
            continue;
        }
        Given g;
        const MExpression& left = relation->left();
        if (left.kind != MExpression::kindLogarithm || !valueWith(*left.child(1), {}, g.number))
            return false;
        g.letter = soleVariable(relation->right());
        if (!g.letter && !valueWith(relation->right(), {}, g.value))
            return false;
        givens.push_back(g);
    }
    return target && target->kind == MExpression::kindLogarithm && givens.size() == 3;
}

// Every way of writing ln n as a sum of k_j ln g_j with small integer k_j.
void representations(double n, const std::vector<Given>& givens, std::vector<std::vector<int>>& out)
{
    const int m = static_cast<int>(givens.size());
    std::vector<int> k(static_cast<size_t>(m), -4);
    for (;;) {
        double sum = 0;
        for (int j = 0; j < m; ++j)
            sum += k[static_cast<size_t>(j)] * std::log(givens[static_cast<size_t>(j)].number);
        if (std::fabs(sum - std::log(n)) < 1e-9)
            out.push_back(k);
        int j = 0;
        while (j < m && ++k[static_cast<size_t>(j)] > 4)
            k[static_cast<size_t>(j++)] = -4;
        if (j == m)
            return;
    }
}

} // namespace

Verdict checkLogarithmInTermsOfOthers(const MExpQuestion& q, int i)
{
    std::vector<Given> givens;
    const MExpression* target = nullptr;
    double base = 0;
    double argument = 0;
    if (!readGivens(q.body, givens, target) || !valueWith(*target->child(0), {}, base) ||
        !valueWith(*target->child(1), {}, argument))
        return Verdict::unknown;
    Given baseGiven;
    baseGiven.number = base;
    baseGiven.value = 1;
    givens.push_back(baseGiven);
    std::vector<std::vector<int>> ways;
    representations(argument, givens, ways);
    if (ways.empty())
        return Verdict::unknown;
    const MExpression* choice = soleExpression(q.choiceList(i));
    if (!choice || choice->containsKind(MExpression::kindLogarithm))
        return Verdict::fails;
    // The key is read off the target by a shortest way; any way's value is
    // right, so no other choice may have one.
    auto length = [](const std::vector<int>& k) {
        int n = 0;
        for (int x : k)
            n += std::abs(x);
        return n;
    };
    int shortest = 1 << 20;
    for (const std::vector<int>& k : ways)
        shortest = std::min(shortest, length(k));
    const bool key = i == q.correctChoice();
    std::mt19937 random(7u + static_cast<unsigned int>(i));
    std::uniform_real_distribution<double> draw(0.5, 3.0);
    for (const std::vector<int>& k : ways) {
        if (key && length(k) != shortest)
            continue;
        bool holds = true;
        for (int round = 0; round < 3 && holds; ++round) {
            std::map<char, double> letters;
            double expected = 0;
            for (size_t j = 0; j < givens.size(); ++j) {
                double v = givens[j].value;
                if (givens[j].letter)
                    letters[givens[j].letter] = v = draw(random);
                expected += k[j] * v;
            }
            double got = 0;
            holds = valueWith(*choice, letters, got) && close(expected, got);
        }
        if (holds)
            return Verdict::answers;
    }
    return Verdict::fails;
}

namespace {

bool isNoSolutionText(const MMathList& list)
{
    return list.count() == 1 && list.itemAt(0)->kind() == MMathObject::kindText &&
           *list.itemAt(0)->payload<CString>() == "No solution.";
}

bool isRoundingPrompt(const MExpQuestion& q)
{
    return std::string(q.prompt.constData()).find("Round") != std::string::npos;
}

// The value is x rounded to ten-thousandths (a tie allows both neighbours).
bool roundedToTenThousandths(double x, double v)
{
    return std::fabs(v - x) <= 0.00005 + 1e-9 * (1.0 + std::fabs(x)) &&
           std::fabs(v * 10000.0 - std::round(v * 10000.0)) < 1e-6;
}

// Set while roundedPlacesForm asks whether the values alone are right.
thread_local bool g_placesIgnored = false;

// Rounded to the nearest ten-thousandth and written so: with its four
// places (-3.8760, not -3.876), or fewer for a value that is exact (12.75).
bool shownToTenThousandths(double x, const MExpression& listed, double v)
{
    return roundedToTenThousandths(x, v) &&
           (g_placesIgnored || shownPlaces(listed) == 4 || std::fabs(v - x) <= 1e-9 * (1.0 + std::fabs(x)));
}

// a·b^(c x + d) + e read from the left side: a and e from the nodes around
// the power, c and d from values of the exponent.
struct ExponentialSide
{
    double a = 1, b = 0, c = 0, d = 0, e = 0;
};

bool readExponentialSide(const MExpression& left, char letter, ExponentialSide& out)
{
    const MExpression* node = &left;
    if (node->kind == MExpression::kindSum && node->childCount() == 2) {
        const bool powerFirst = variableCount(*node->child(0), true, true) > 0;
        if (!valueWith(*node->child(powerFirst ? 1 : 0), {}, out.e))
            return false;
        node = node->child(powerFirst ? 0 : 1);
    }
    if (node->kind == MExpression::kindProduct && node->childCount() == 2) {
        if (!valueWith(*node->child(0), {}, out.a))
            return false;
        node = node->child(1);
    }
    if (node->kind != MExpression::kindPower || node->childCount() != 2)
        return false;
    double at0 = 0, at1 = 0;
    if (!valueWith(*node->child(0), {}, out.b) || !valueWith(*node->child(1), {{letter, 0.0}}, at0) ||
        !valueWith(*node->child(1), {{letter, 1.0}}, at1))
        return false;
    out.d = at0;
    out.c = at1 - at0;
    return out.b > 0 && out.b != 1 && out.c != 0;
}

} // namespace

// The decimal places of the first number where the value is shown.
int shownPlaces(const MExpression& e)
{
    const std::string text = MMathObject(e).mathText(0).constData();
    const size_t point = text.find('.');
    if (point == std::string::npos)
        return 0;
    size_t end = point + 1;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
        ++end;
    return static_cast<int>(end - point - 1);
}

Verdict checkExponentialEquationSolution(const MExpQuestion& q, int i)
{
    if (q.body.count() != 1 || q.body.itemAt(0)->kind() != MMathObject::kindEquation)
        return Verdict::unknown;
    const MEquation& equation = *q.body.itemAt(0)->payload<MEquation>();
    const char letter = soleVariable(equation.left());
    ExponentialSide side;
    double f = 0;
    if (!letter || !readExponentialSide(equation.left(), letter, side) || !valueWith(equation.right(), {}, f))
        return Verdict::unknown;
    const double power = (f - side.e) / side.a;
    const MMathList& choice = q.choiceList(i);
    if (isNoSolutionText(choice))
        return power <= 0 ? Verdict::answers : Verdict::fails;
    const MExpression* picked = soleExpression(choice);
    double v = 0;
    if (!picked || power <= 0 || !valueWith(*picked, {}, v))
        return Verdict::fails;
    const double x = (std::log(power) / std::log(side.b) - side.d) / side.c;
    if (isRoundingPrompt(q))
        return shownToTenThousandths(x, *picked, v) ? Verdict::answers : Verdict::fails;
    return close(x, v) && picked->maxDecimalPlaces() == 0 ? Verdict::answers : Verdict::fails;
}

namespace {

// f(x) of an equation left - right; false where a side has no value.
struct EquationFunction
{
    const MExpression* left;
    const MExpression* right;
    char letter;

    bool operator()(double x, double& out) const
    {
        double l = 0, r = 0;
        if (!evaluate(*left, &l, letter, x) || !evaluate(*right, &r, letter, x) || !std::isfinite(l) ||
            !std::isfinite(r))
            return false;
        out = l - r;
        return true;
    }
};

void collectLogArguments(const MExpression& e, std::vector<const MExpression*>& out)
{
    if (e.kind == MExpression::kindLogarithm && e.childCount() == 2)
        out.push_back(e.child(1));
    for (int k = 0; k < e.childCount(); ++k)
        collectLogArguments(*e.child(k), out);
}

// The real zeros of an argument of degree at most 2, read from its values;
// false when it is no such polynomial.
bool argumentZeros(const MExpression& argument, char letter, std::vector<double>& out)
{
    double v[5];
    const double at[5] = {0, 1, -1, 2, -3};
    for (int k = 0; k < 5; ++k) {
        if (!evaluate(argument, &v[k], letter, at[k]))
            return false;
    }
    const double c = v[0];
    const double a = (v[1] + v[2]) / 2 - c;
    const double b = (v[1] - v[2]) / 2;
    for (int k = 3; k < 5; ++k) {
        if (!close(a * at[k] * at[k] + b * at[k] + c, v[k], 1e-9))
            return false;
    }
    if (std::fabs(a) < 1e-12) {
        if (std::fabs(b) > 1e-12)
            out.push_back(-c / b);
        return true;
    }
    const double disc = b * b - 4 * a * c;
    if (disc >= 0) {
        out.push_back((-b - std::sqrt(disc)) / (2 * a));
        out.push_back((-b + std::sqrt(disc)) / (2 * a));
    }
    return true;
}

// The sample points of the open interval (lo, hi): dense near both ends and
// near 0 on a geometric scale, and even in between.
std::vector<double> samplesOf(double lo, double hi)
{
    std::vector<double> out;
    for (int j = -200; j <= 150; ++j) {
        const double d = std::pow(10.0, j / 20.0);
        if (lo + d < hi)
            out.push_back(lo + d);
        if (hi - d > lo)
            out.push_back(hi - d);
    }
    for (int j = 1; j < 400; ++j)
        out.push_back(lo + (hi - lo) * j / 400.0);
    // Solutions lie near 0 on every scale, touching ones (a double root
    // such as x^2 + 10 = 10) included.
    for (int j = -200; j <= 150; ++j) {
        const double d = std::pow(10.0, j / 20.0);
        for (double x : {d, -d}) {
            if (x > lo && x < hi)
                out.push_back(x);
        }
    }
    if (lo < 0 && hi > 0)
        out.push_back(0.0);
    // Near roots of moderate size (9 and 10 of x² - 19x + 90) lie between
    // quarter steps.
    for (int j = -4000; j <= 4000; ++j) {
        const double x = j / 4.0 + 0.125;
        if (x > lo && x < hi)
            out.push_back(x);
    }
    std::sort(out.begin(), out.end());
    return out;
}

void addRoot(std::vector<double>& roots, double x)
{
    for (double r : roots) {
        if (close(r, x, 1e-7))
            return;
    }
    roots.push_back(x);
}

// The zeros of f in (lo, hi): sign changes refined by bisection, and
// touching zeros (a double root) where |f| has a tiny local minimum.
void zerosIn(const EquationFunction& f, double lo, double hi, std::vector<double>& roots)
{
    const std::vector<double> xs = samplesOf(lo, hi);
    std::vector<double> ys(xs.size());
    std::vector<bool> defined(xs.size());
    for (size_t k = 0; k < xs.size(); ++k)
        defined[k] = f(xs[k], ys[k]);
    for (size_t k = 0; k < xs.size(); ++k) {
        if (!defined[k])
            continue;
        // A run of values lost in rounding noise (around a touching zero)
        // is one root, at the run's middle sample.
        if (std::fabs(ys[k]) < 1e-12) {
            size_t end = k;
            while (end + 1 < xs.size() && defined[end + 1] && std::fabs(ys[end + 1]) < 1e-12)
                ++end;
            addRoot(roots, xs[(k + end) / 2]);
            k = end;
            continue;
        }
        if (k + 1 < xs.size() && defined[k + 1] && (ys[k] < 0) != (ys[k + 1] < 0) && ys[k + 1] != 0) {
            double a = xs[k], b = xs[k + 1], fa = ys[k];
            for (int step = 0; step < 200 && b - a > 1e-15 * (1 + std::fabs(a)); ++step) {
                const double m = (a + b) / 2;
                double fm = 0;
                if (!f(m, fm))
                    break;
                if ((fm < 0) == (fa < 0)) {
                    a = m;
                    fa = fm;
                } else {
                    b = m;
                }
            }
            addRoot(roots, (a + b) / 2);
        }
        if (k > 0 && k + 1 < xs.size() && defined[k - 1] && defined[k + 1] &&
            std::fabs(ys[k]) < std::fabs(ys[k - 1]) && std::fabs(ys[k]) < std::fabs(ys[k + 1]) &&
            (ys[k] < 0) == (ys[k - 1] < 0) && (ys[k] < 0) == (ys[k + 1] < 0)) {
            double a = xs[k - 1], b = xs[k + 1];
            for (int step = 0; step < 200; ++step) {
                const double m1 = a + (b - a) / 3, m2 = b - (b - a) / 3;
                double f1 = 0, f2 = 0;
                if (!f(m1, f1) || !f(m2, f2))
                    break;
                if (std::fabs(f1) < std::fabs(f2))
                    b = m2;
                else
                    a = m1;
            }
            double fm = 1;
            if (f((a + b) / 2, fm) && std::fabs(fm) < 1e-9)
                addRoot(roots, (a + b) / 2);
        }
    }
}

// Every solution of the equation in [-1e7, 1e7], where each logarithm has a
// value; false when an argument is outside what the search reads.
bool logEquationRoots(const MEquation& equation, char letter, std::vector<double>& roots)
{
    std::vector<const MExpression*> arguments;
    collectLogArguments(equation.left(), arguments);
    collectLogArguments(equation.right(), arguments);
    std::vector<double> cuts = {-1e7, 1e7};
    for (const MExpression* argument : arguments) {
        if (!argumentZeros(*argument, letter, cuts))
            return false;
    }
    std::sort(cuts.begin(), cuts.end());
    const EquationFunction f{&equation.left(), &equation.right(), letter};
    std::vector<double> found;
    for (size_t k = 0; k + 1 < cuts.size(); ++k) {
        if (cuts[k + 1] - cuts[k] > 1e-12)
            zerosIn(f, cuts[k], cuts[k + 1], found);
    }
    // The sides may only tend together at the edge of the domain, where an
    // argument tends to 0 (log(x² - 81) = log(2x² - 18x) near 9, or
    // log(x² - 100) = log(2x² + 20x) near -10): no root.
    for (double x : found) {
        bool inside = true;
        for (const MExpression* argument : arguments) {
            double a = 0;
            inside = inside && evaluate(*argument, &a, letter, x) && a > 1e-6;
        }
        for (size_t k = 1; k + 1 < cuts.size(); ++k)
            inside = inside && std::fabs(x - cuts[k]) > 1e-6 * (1 + std::fabs(cuts[k]));
        if (inside)
            roots.push_back(x);
    }
    return true;
}

// The roots of the last question asked about, kept while its choices are
// judged one by one.
struct RootCache
{
    const MExpQuestion* question = nullptr;
    std::string body;
    bool solved = false;
    std::vector<double> roots;
};

} // namespace

Verdict checkLogarithmicEquationSolutions(const MExpQuestion& q, int i)
{
    if (q.body.count() != 1 || q.body.itemAt(0)->kind() != MMathObject::kindEquation)
        return Verdict::unknown;
    const MEquation& equation = *q.body.itemAt(0)->payload<MEquation>();
    const char letter = soleVariable((equation.left() - equation.right()));
    if (!letter)
        return Verdict::unknown;
    static thread_local RootCache cache;
    const std::string body = q.body.plainText().constData();
    if (cache.question != &q || cache.body != body) {
        cache.question = &q;
        cache.body = body;
        cache.roots.clear();
        cache.solved = logEquationRoots(equation, letter, cache.roots);
    }
    if (!cache.solved)
        return Verdict::unknown;
    const MMathList& choice = q.choiceList(i);
    if (choice.count() != 1 || choice.itemAt(0)->kind() != MMathObject::kindSolutionSet)
        return Verdict::fails;
    const MSolutionSet& set = *choice.itemAt(0)->payload<MSolutionSet>();
    if (set.state() != MSolutionSet::stateList || set.count() != static_cast<int>(cache.roots.size()))
        return Verdict::fails;
    const bool rounding = isRoundingPrompt(q);
    const EquationFunction f{&equation.left(), &equation.right(), letter};
    for (int k = 0; k < set.count(); ++k) {
        double v = 0, fv = 0;
        const MExpression& listed = *set.solutionAt(k);
        if (!valueWith(listed, {}, v))
            return Verdict::fails;
        if (!rounding && (listed.maxDecimalPlaces() != 0 || !f(v, fv)))
            return Verdict::fails;
        bool matched = false;
        for (double r : cache.roots)
            matched = matched || (rounding ? shownToTenThousandths(r, listed, v) : close(r, v, 1e-7));
        if (!matched)
            return Verdict::fails;
    }
    return Verdict::answers;
}

Verdict roundedPlacesForm(const MExpQuestion& q, int i, Verdict (*check)(const MExpQuestion&, int))
{
    if (!isRoundingPrompt(q))
        return Verdict::unknown;
    g_placesIgnored = true;
    const Verdict values = check(q, i);
    g_placesIgnored = false;
    return values == Verdict::answers ? check(q, i) : Verdict::unknown;
}

Verdict checkExponentialEquationPlaces(const MExpQuestion& q, int i)
{
    return roundedPlacesForm(q, i, checkExponentialEquationSolution);
}

Verdict checkLogarithmicEquationPlaces(const MExpQuestion& q, int i)
{
    return roundedPlacesForm(q, i, checkLogarithmicEquationSolutions);
}

} // namespace oracle
