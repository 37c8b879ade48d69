#include "Topics/ExponentsAndLogarithms/MLogEquationsHard.h"

#include <cmath>
#include <cstdlib>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MSimplified.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MNumberHelpers.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/ExponentsAndLogarithms/MLogTopicSupport.h"
#include "ui_MLogEquationsHardOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionSubstitute.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

using G = MLogEquationsHardGenerator;

// The dialog's constructor once set base 2, precision 0, integers only 0 and
// steps inside 3; the frame fills the dialog from the generator before it
// opens, so these defaults are the ones the user sees.
const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},       {"base", logBaseAny, 0, 3},
    {"precision", G::exact, 0, 1},    {"include extraneous solutions", 1, 0, 1},
    {"only integers", 1, 0, 1},       {"steps inside the logarithms", 1, 0, 3},
    {"linear equations", 1, 0, 1},    {"rational equations", 1, 0, 1},
    {"quadratic equations", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_1_BASE10", G::optBase},
    {MControl::radioGroup, "IDC_ROUND", G::optPrecision},
    {MControl::checkBox, "IDC_NOSOLUTION", G::optExtraneous},
    {MControl::checkBox, "IDC_INTEGERS", G::optIntegersOnly},
    {MControl::radioGroup, "IDC_NONE", G::optStepsInside},
    {MControl::checkBox, "IDC_LINEAR", G::optLinear},
    {MControl::checkBox, "IDC_RATIONAL", G::optRational},
    {MControl::checkBox, "IDC_QUADRATIC", G::optQuadratic},
};

constexpr int kFactorTries = 20;
constexpr int kMultipleChoiceSpacing = 400;

const int kPresetOptions[8] = {G::optBase,     G::optPrecision, G::optStepsInside, G::optLinear,
                               G::optRational, G::optQuadratic, G::optExtraneous,  G::optIntegersOnly};
const qint32 kPresets[3][8] = {
    {logBase10, G::rounded, 0, 1, 0, 0, 0, 1},
    {logBaseAny, G::exact, 1, 1, 1, 1, 1, 1},
    {logBaseE, G::exact, 2, 1, 1, 1, 1, 1},
};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), MOptionPresets(kPresetOptions, kPresets)};

double largestOf(const MExpression& e)
{
    double v = 0;
    largestNumber(e, &v);
    return v;
}

} // namespace

MAfterRules MLogEquationsHardOptions::applyDialogRules()
{
    G::applyRules(values);
    updateData(false);
    setControlEnabled("IDC_INTEGERS", value(G::optPrecision) != G::exact && value(G::optLinear) != 0);
    setControlEnabled("IDC_NONE", value(G::optLinear) != 0);
    setControlEnabled("IDC_NOSOLUTION", value(G::optRational) != 0 || value(G::optQuadratic) != 0);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MLogEquationsHardGenerator)

MLogEquationsHardGenerator::MLogEquationsHardGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MLogEquationsHardOptions>(), "", "", m_nSpaceTrailing);
}

// At least one kind (linear when none); integers for exact answers or
// without linear equations, which alone could use tenths; some steps inside
// without linear equations; extraneous solutions only where a rational or
// quadratic equation can have them.
bool MLogEquationsHardGenerator::applyRules(std::vector<qint32>& values)
{
    const std::vector<qint32> before = values;
    if (values[optLinear] == 0 && values[optRational] == 0 && values[optQuadratic] == 0)
        values[optLinear] = 1;
    if (values[optPrecision] == exact || values[optLinear] == 0)
        values[optIntegersOnly] = 1;
    if (values[optLinear] == 0 && values[optStepsInside] == 0)
        values[optStepsInside] = 1;
    if (values[optRational] == 0 && values[optQuadratic] == 0)
        values[optExtraneous] = 0;
    return values != before;
}

bool MLogEquationsHardGenerator::repairOptions(std::vector<qint32>& values) const
{
    return applyRules(values);
}

bool MLogEquationsHardGenerator::kindEnabled(int k) const
{
    const int options[] = {optLinear, optRational, optQuadratic};
    return k >= 0 && k <= 2 && option(options[k]) != 0;
}

// A nonzero integer of [lo, hi] half the time, with integers only, or for
// the rational and quadratic kinds; else a nonzero tenth. avoid (not 0) is
// never drawn.
MExpression MLogEquationsHardGenerator::numberIn(int lo, int hi, int avoid) const
{
    const bool integer = chance(50) || option(optIntegersOnly) == 1 || kind != linearKind;
    return nonzeroIntegerOrTenth(lo, hi, integer, avoid);
}

void MLogEquationsHardGenerator::drawValueAndArgument(MExpression& value, MExpression& argument) const
{
    if (chance(80)) {
        value = MExpression(randomInt(1, 5));
        argument = simplified(base ^ value);
    } else {
        argument = numberIn(2, 80);
        value = logarithmOf(base, argument);
    }
}

int MLogEquationsHardGenerator::drawFactor() const
{
    double b = 0;
    evaluate(base, &b, 0, 0.0);
    int p = randomInt(2, 10);
    for (int tries = 0; tries < maxRedraws; ++tries) {
        bool power = false;
        for (int n = 1; n <= 4; ++n)
            power = power || nearlyEqual(p, std::pow(b, n), 4);
        if (!power)
            break;
        p = randomInt(2, 10);
    }
    return p;
}

MExpression MLogEquationsHardGenerator::innerArgument(MExpression& c, MExpression& k) const
{
    int steps = option(optStepsInside);
    if (steps == 3)
        steps = randomInt(0, 2);
    c = MExpression(1);
    k = MExpression(0);
    if (steps == 1) {
        if (chance(50))
            c = numberIn(-5, 5, 1);
        else
            k = numberIn(-10, 10);
    } else if (steps == 2) {
        c = numberIn(-5, 5, 1);
        k = numberIn(-10, 10);
    }
    MExpression argument = simplified(c * variable + k);
    orderSumTerms(argument);
    return argument;
}

void MLogEquationsHardGenerator::drawShifts(MExpression& l, MExpression& m) const
{
    int steps = option(optStepsInside);
    if (steps == 3)
        steps = randomInt(1, 2);
    if (steps == 2) {
        l = numberIn(-6, 6);
        m = numberIn(-6, 6);
        for (int tries = 0; m == l && tries < maxRedraws; ++tries)
            m = numberIn(-6, 6);
        return;
    }
    l = MExpression(0);
    m = numberIn(-6, 6);
    if (chance(50))
        swap(l, m);
}

MExpression MLogEquationsHardGenerator::logOf(const MExpression& argument) const
{
    return logarithmOf(base, argument);
}

// log first + log second, the two logarithms in either order.
MExpression MLogEquationsHardGenerator::sumOfLogs(const MExpression& first, const MExpression& second) const
{
    return chance(50) ? logOf(first) + logOf(second) : logOf(second) + logOf(first);
}

// The solution, simplified, unless a number in it passes 200; the right
// side is then the value.
bool MLogEquationsHardGenerator::acceptSolution(MExpression solution, const MExpression& value)
{
    apply(solution, MExpression::opSimplify);
    if (largestOf(solution) > 200)
        return false;
    answer.addSolution(solution);
    right = value;
    return true;
}

bool MLogEquationsHardGenerator::buildLinear()
{
    for (int tries = 0; tries < maxRedraws && !stopRequested(); ++tries) {
        MExpression c, k, V, A;
        const MExpression inner = innerArgument(c, k);
        const MExpression p(drawFactor());
        drawValueAndArgument(V, A);
        MExpression solution;
        if (chance(50)) {
            left = sumOfLogs(p, inner);
            solution = (A - p * k) / (p * c);
        } else {
            left = logOf(inner) - logOf(p);
            solution = (p * A - k) / c;
        }
        if (acceptSolution(solution, V))
            return true;
    }
    return false;
}

bool MLogEquationsHardGenerator::buildRational()
{
    for (int tries = 0; tries < maxRedraws && !stopRequested(); ++tries) {
        MExpression V, A;
        drawValueAndArgument(V, A);
        MExpression solution;
        if (chance(50)) {
            const MExpression p(drawFactor());
            MExpression c, k;
            const MExpression inner = innerArgument(c, k);
            left = logOf(p) - logOf(inner);
            solution = (p - A * k) / (A * c);
        } else {
            MExpression l, m;
            drawShifts(l, m);
            left = logOf(simplified(variable - l)) - logOf(simplified(variable - m));
            solution = (l - A * m) / (MExpression(1) - A);
        }
        if (acceptSolution(solution, V))
            return true;
    }
    return false;
}

// Whether the square root of the radicand is refused before it is
// simplified: a negative radicand has no real root (its simplified root need
// not show an imaginary term: the root of e^2 - 24 stays a root), and when
// radicals are refused a rational radicand that is no ratio of squares, or
// e^V less a nonzero number, keeps its root. Simplifying a root is the cost
// of this builder, and with base e nearly every draw is refused so.
bool MLogEquationsHardGenerator::surelyRefused(const MExpression& A, const MExpression& k,
                                               const MExpression& p, const MExpression& c, bool sumForm,
                                               bool refuseRadicals) const
{
    int a = 0, kv = 0, pv = 0, cv = 0;
    if (!getIntegerValue(k, &kv) || !getIntegerValue(p, &pv) || !getIntegerValue(c, &cv) || cv == 0)
        return false;
    if (!getIntegerValue(A, &a)) {
        double v = 0;
        if (!evaluate(A, &v, 0, 0.0))
            return false;
        const double value = sumForm ? (v - kv * pv) / double(cv * pv) : (v * pv - kv) / double(cv);
        return value < 0 || (refuseRadicals && kv != 0);
    }
    long long numerator = sumForm ? static_cast<long long>(a) - static_cast<long long>(kv) * pv
                                  : static_cast<long long>(a) * pv - kv;
    long long denominator = sumForm ? static_cast<long long>(cv) * pv : cv;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    if (numerator < 0)
        return true;
    if (!refuseRadicals || numerator == 0 || numerator > 1000000000LL || denominator > 1000000000LL)
        return false;
    const int g = gcd(static_cast<int>(numerator), static_cast<int>(denominator));
    return !isPerfectSquare(static_cast<int>(numerator / g)) ||
           !isPerfectSquare(static_cast<int>(denominator / g));
}

bool MLogEquationsHardGenerator::buildQuadratic()
{
    const bool refuseRadicals = chance(80);
    for (int tries = 0; tries < maxRedraws && !stopRequested(); ++tries) {
        MExpression V, A, c, k;
        drawValueAndArgument(V, A);
        const MExpression p(drawFactor());
        innerArgument(c, k);
        MExpression Q = simplified(c * variable * variable + k);
        orderSumTerms(Q);
        MExpression radicand;
        const bool sumForm = chance(50);
        if (sumForm) {
            left = sumOfLogs(p, Q);
            radicand = (A - k * p) / (c * p);
        } else {
            left = logOf(Q) - logOf(p);
            radicand = (A * p - k) / c;
        }
        if (surelyRefused(A, k, p, c, sumForm, refuseRadicals))
            continue;
        MExpression s;
        makeRoot(s, MExpression(2), radicand);
        apply(s, MExpression::opSimplify);
        if ((refuseRadicals && !isRadicalFree(s, 1)) || containsImaginary(s) || largestOf(s) > 100)
            continue;
        answer.addSolution(s);
        answer.addSolution(simplified(s.negated()));
        right = V;
        return true;
    }
    return false;
}

// u w = n with u < w, and e = u - w + d, within the bounds that keep the
// equation's numbers small; false after the tries.
bool MLogEquationsHardGenerator::factorPair(int n, int d, int& u, int& w, int& e) const
{
    for (int tries = 0; tries < kFactorTries; ++tries) {
        if (isPrime(n)) {
            u = 1;
            w = n;
        } else {
            u = randomDivisor(n, false);
            for (int redraws = 0; u == n && redraws < maxRedraws; ++redraws)
                u = randomDivisor(n, false);
            w = n / u;
        }
        if (u > w)
            std::swap(u, w);
        e = u - w + d;
        if (e != 0 && u != w && std::abs(d) <= 120 && std::abs(e) <= 120 && std::abs(d * e - n) <= 100)
            return true;
    }
    return false;
}

// (x - d)(x - e) = n has the roots u + d and d - w; at d - w the argument
// x - d is negative, so the extraneous check removes it.
bool MLogEquationsHardGenerator::buildQuadraticExtraneous()
{
    for (int tries = 0; tries < maxRedraws && !stopRequested(); ++tries) {
        MExpression V, A;
        drawValueAndArgument(V, A);
        int n = 0;
        if (!getIntegerValue(A, &n))
            continue;
        const int steps = option(optStepsInside);
        const int d = steps == 2 || (steps == 3 && chance(50)) ? randomInt(-16, 16, true) : 0;
        int u = 0, w = 0, e = 0;
        if (!factorPair(n, d, u, w, e))
            continue;
        left = sumOfLogs(simplified(variable - MExpression(d)), simplified(variable - MExpression(e)));
        right = V;
        answer.addSolution(MExpression(u + d));
        answer.addSolution(MExpression(d - w));
        return true;
    }
    return false;
}

bool MLogEquationsHardGenerator::checkExtraneous()
{
    extraneous.clear();
    const char letter = soleVariable(variable);
    for (int i = 0; i < answer.count(); ++i) {
        double v = 0, l = 0, r = 0;
        if (!evaluate(*answer.solutionAt(i), &v, 0, 0.0) || !evaluateAt(left, v, &l, letter) ||
            !evaluateAt(right, v, &r, letter))
            extraneous.addSolution(*answer.solutionAt(i));
    }
    answer.subtract(extraneous);
    return !extraneous.isEmpty();
}

bool MLogEquationsHardGenerator::buildOfKind(bool withExtraneous)
{
    answer.clear();
    left = MExpression(0);
    right = MExpression(0);
    switch (kind) {
    case linearKind:
        return buildLinear();
    case rationalKind:
        return buildRational();
    default:
        return withExtraneous ? buildQuadraticExtraneous() : buildQuadratic();
    }
}

// A kind the options enable, never linear with an extraneous solution to
// show; stored options that enable none are repaired on load, and a working
// copy with none falls back to linear.
bool MLogEquationsHardGenerator::drawKind()
{
    for (int tries = 0; tries < maxRedraws; ++tries) {
        kind = randomInt(0, 2);
        if (kindEnabled(kind) && !(kind == linearKind && extraneousFlag))
            return true;
    }
    kind = linearKind;
    extraneousFlag = false;
    return true;
}

bool MLogEquationsHardGenerator::buildEquation()
{
    extraneousFlag = option(optExtraneous) == 1 && chance(15);
    if (!kindEnabled(rationalKind) && !kindEnabled(quadraticKind))
        extraneousFlag = false;
    drawKind();
    variable = MExpression("x");
    for (int tries = 0; tries < maxRedraws && !stopRequested(); ++tries) {
        base = randomLogBase(option(optBase), 9);
        if (!buildOfKind(extraneousFlag))
            return false;
        if (checkExtraneous() == extraneousFlag)
            return true;
    }
    return false;
}

void MLogEquationsHardGenerator::setDirectionsAndTitle(MExpQuestion& question)
{
    const int precision = option(optPrecision);
    question.setPrompt(solvePrompt(precision));
    directions = solveDirections(precision);
    CString kinds;
    const char* const names[] = {"Linear", "Rational", "Quadratic"};
    for (int k = linearKind; k <= quadraticKind; ++k) {
        if (!kindEnabled(k))
            continue;
        if (!kinds.isEmpty())
            kinds += ", ";
        kinds += names[k];
    }
    description =
        CString(logBaseWord(option(optBase))) + "Log Equations w/ Properties Forming " + kinds + " Equations";
}

int MLogEquationsHardGenerator::addSpecialWrongAnswers(MExpQuestion& question)
{
    int next = 1;
    auto offer = [&](const MSolutionSet& set) {
        if (next <= 4 && question.setChoiceList(next, MMathList(MMathObject(set)), false))
            ++next;
    };
    if (option(optExtraneous) == 1 && chance(20))
        offer(MSolutionSet());
    twoValues = answer.count() == 2;
    firstIrrational = !answer.isEmpty() && !isRadicalFree(*answer.solutionAt(0), 0);
    if (extraneous.isEmpty())
        return next;
    if (chance(85)) {
        MSolutionSet both;
        offer(answer.united(both, extraneous));
    }
    if (chance(70))
        offer(extraneous);
    const MExpression n(randomInt(-20, 20));
    if (chance(70)) {
        MSolutionSet shifted = extraneous;
        shifted.addSolution(n);
        offer(shifted);
    }
    if (chance(70)) {
        MSolutionSet shifted = answer;
        shifted.addSolution(n);
        offer(shifted);
    }
    return next;
}

// The first value of a new equation's answer (or a random fraction), made
// irrational like the question's answer when that one is.
MExpression MLogEquationsHardGenerator::wrongValue(const MSolutionSet& built) const
{
    MExpression v;
    if (!built.isEmpty())
        v = *built.solutionAt(0);
    else
        v = randomNumberExpression(-50, 50, kindRandomInteger, true) / MExpression(randomInt(2, 5));
    apply(v, MExpression::opSimplify);
    if (firstIrrational && isRadicalFree(v, 0)) {
        if (base == MExpression::constE() && chance(90)) {
            v = v * (MExpression::constE() ^ MExpression(randomInt(1, 3)));
        } else {
            MExpression root;
            makeRoot(root, MExpression(2), randomNumberExpression(2, 10, kindRandomInteger));
            v = v * root;
        }
        apply(v, MExpression::opSimplify);
    }
    return v;
}

MSolutionSet MLogEquationsHardGenerator::makeWrongAnswer()
{
    MSolutionSet wrong;
    if (!buildOfKind(true))
        return wrong;
    checkExtraneous();
    if (twoValues && chance(80)) {
        const MExpression v = wrongValue(answer);
        wrong.addSolution(v);
        wrong.addSolution(simplified(v.negated()));
    } else {
        wrong = answer;
    }
    if (option(optPrecision) == rounded)
        wrong.roundSolutions(10000);
    return wrong;
}

MQuestion* MLogEquationsHardGenerator::generateQuestion()
{
    if (!buildEquation())
        return nullptr;
    apply(left, MExpression::opSimplify);
    apply(right, MExpression::opSimplify);
    const MMathList body(MMathObject(MEquation(left, right)));
    MSolutionSet shown = answer;
    if (option(optPrecision) == rounded)
        shown.roundSolutions(10000);
    const qint32 signature[6] = {kind, answer.hash(), extraneous.hash(), 0, 0, 0};
    auto question = startQuestion(kindCode, signature, "");
    setDirectionsAndTitle(*question);
    question->setQuestion(body);
    question->setChoiceList(0, MMathList(MMathObject(shown)), true);
    const bool filled = placeWrongChoices(*this, addSpecialWrongAnswers(*question), [&](int choice) {
        return question->setChoiceList(choice, MMathList(MMathObject(makeWrongAnswer())), false);
    });
    if (!filled)
        return nullptr;
    if (option(optMultipleChoice) == 1)
        m_nSpaceTrailing = kMultipleChoiceSpacing;
    finishQuestion(*question, true);
    return question.release();
}
