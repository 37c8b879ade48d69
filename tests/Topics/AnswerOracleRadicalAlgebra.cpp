// The answer oracle's reading of the properties of exponents: the choice is
// evaluated again at positive irrational values of its letters and compared
// with the question, and its written form is searched for negative
// exponents.

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Topics/AnswerOracleRadicalAlgebra.h"

namespace oracle {

namespace {

// Relative to the values, so that tiny powers (10^-14 and 10^-9) differ,
// and exactly 0 against the rounding of a sum that is 0 (-3√6 + 3√54 - 3√24).
bool close(double a, double b)
{
    if (a == 0.0 || b == 0.0)
        return std::fabs(a - b) <= 1e-12;
    return std::fabs(a - b) <= 1e-8 * (std::fabs(a) + std::fabs(b));
}

// No exponent of the written form is negative.
bool exponentsPositive(const std::string& text)
{
    return text.find("^{-") == std::string::npos;
}

bool numberValue(const MExpression& e, double& v)
{
    return !containsVariable(e, false) && evaluate(e, &v, 0, 0.0);
}

bool whole(double v)
{
    return std::fabs(v - std::round(v)) < 1e-9;
}

// The first fault of the written form below e, or "".
std::string formFault(const MExpression& e, const ExponentForm& form, bool inDenominator)
{
    double v = 0;
    if (e.kind == MExpression::kindPower && e.childCount() == 2 && numberValue(*e.child(1), v)) {
        if (v == 1.0)
            return "a power 1";
        if (v < 0)
            return "a negative exponent";
        if (form.algebraic && !containsVariable(*e.child(0), false))
            return "an unevaluated numeric power";
        if (form.rationalized && inDenominator && !whole(v))
            return "a fractional exponent in the denominator";
    }
    if (e.kind == MExpression::kindProduct) {
        for (int k = 0; k < e.childCount(); ++k) {
            if (numberValue(*e.child(k), v) && v == 1.0)
                return "a factor 1";
        }
    }
    if (e.kind == MExpression::kindQuotient && e.childCount() == 2) {
        if (numberValue(*e.child(1), v) && v == 1.0)
            return "a denominator 1";
        const std::string top = formFault(*e.child(0), form, inDenominator);
        return top.empty() ? formFault(*e.child(1), form, true) : top;
    }
    for (int k = 0; k < e.childCount(); ++k) {
        const std::string inner = formFault(*e.child(k), form, inDenominator);
        if (!inner.empty())
            return inner;
    }
    return "";
}

} // namespace

ExponentForm exponentFormOf(const MExpression& body)
{
    ExponentForm form;
    form.algebraic = containsVariable(body, false);
    form.rationalized = hasFractionalExponent(body);
    return form;
}

bool hasFractionalExponent(const MExpression& e)
{
    double v = 0;
    if (e.kind == MExpression::kindPower && e.childCount() == 2 && numberValue(*e.child(1), v) && !whole(v))
        return true;
    for (int k = 0; k < e.childCount(); ++k) {
        if (hasFractionalExponent(*e.child(k)))
            return true;
    }
    return false;
}

std::string exponentFormFault(const MExpression& e, const ExponentForm& form)
{
    const std::string text = MMathObject(e).mathText(0).constData();
    if (!exponentsPositive(text))
        return "a negative exponent";
    return formFault(e, form, false);
}

Verdict agreesAtPoints(const MExpression& given, const MExpression& choice, const double (&points)[3][3])
{
    const CString letters = variableLettersText(given, true);
    for (const auto& point : points) {
        std::map<char, double> values;
        for (int k = 0; k < letters.getLength() && k < 3; ++k)
            values[letters.getAt(k)] = point[k];
        double expected = 0;
        double got = 0;
        if (!valueWith(given, values, expected))
            return Verdict::unknown;
        if (!valueWith(choice, values, got) || !close(expected, got))
            return Verdict::fails;
    }
    return Verdict::answers;
}

Verdict checkSimplifiedPower(const MExpQuestion& q, int i)
{
    const MExpression* given = firstExpression(q.body);
    const MExpression* choice = firstExpression(q.choiceList(i));
    if (!given || !choice)
        return Verdict::unknown;
    // Irrational-looking points near 1, so that high powers stay within the
    // engine's exact decimals and unequal powers still differ.
    const double points[3][3] = {
        {1.1732, 1.4142, 1.2599}, {1.3162, 1.1180, 1.5773}, {1.2071, 1.5366, 1.1447}};
    const Verdict values = agreesAtPoints(*given, *choice, points);
    if (values != Verdict::answers)
        return values;
    const std::string fault = exponentFormFault(*choice, exponentFormOf(*given));
    return fault.empty() ? Verdict::answers : Verdict::fails;
}

Verdict checkExponentForm(const MExpQuestion& q, int i)
{
    const MExpression* given = firstExpression(q.body);
    const MExpression* choice = firstExpression(q.choiceList(i));
    if (!given || !choice)
        return Verdict::unknown;
    return verdictOf(exponentFormFault(*choice, exponentFormOf(*given)).empty());
}

} // namespace oracle

// The answer oracle's reading of rational exponent equations: the power of
// the variable is found in the equation, the rest of the equation (linear in
// that power) gives the power's value, and the power is undone with odd roots
// of negative numbers taken as real, giving every solution afresh.

namespace oracle {

namespace {

struct RationalPower
{
    const MExpression* node = nullptr;
    const MExpression* base = nullptr;
    int numerator = 1;
    int denominator = 1;
};

bool findRationalPower(const MExpression& e, RationalPower& out)
{
    const bool power = e.kind == MExpression::kindPower && e.childCount() == 2 &&
                       containsVariable(*e.child(0), false) && !containsVariable(*e.child(1), false);
    const bool root =
        e.kind == MExpression::kindRoot && e.childCount() == 2 && containsVariable(*e.child(1), false);
    if (power || root) {
        double r = 0;
        if (!evaluate(*(power ? e.child(1) : e.child(0)), &r, 0, 0.0))
            return false;
        out.node = &e;
        out.base = power ? e.child(0) : e.child(1);
        if (root) {
            out.numerator = 1;
            out.denominator = static_cast<int>(std::lround(r));
            return out.denominator > 0;
        }
        for (int n = 1; n <= 24; ++n) {
            const double m = r * n;
            if (std::fabs(m - std::round(m)) < 1e-9) {
                out.numerator = static_cast<int>(std::lround(m));
                out.denominator = n;
                return true;
            }
        }
        return false;
    }
    for (int k = 0; k < e.childCount(); ++k) {
        if (findRationalPower(*e.child(k), out))
            return true;
    }
    return false;
}

// The real u with u^k = t, k > 0 (both signs for an even k).
std::vector<double> realRoots(double t, int k)
{
    if (t == 0)
        return {0.0};
    const double magnitude = std::pow(std::fabs(t), 1.0 / k);
    if (k % 2 == 1)
        return {t < 0 ? -magnitude : magnitude};
    if (t < 0)
        return {};
    return {magnitude, -magnitude};
}

// The solutions of left = right, where the letter stands only inside the
// power; false when the equation is not of that shape.
bool solveRationalPowerEquation(const MEquation& e, char letter, std::vector<double>& out)
{
    RationalPower power;
    if (!findRationalPower(e.left(), power) && !findRationalPower(e.right(), power))
        return false;
    double b0 = 0;
    double b1 = 0;
    double b2 = 0;
    if (!valueAt(*power.base, letter, 0, b0) || !valueAt(*power.base, letter, 1, b1) ||
        !valueAt(*power.base, letter, 2, b2) || b1 == b0 || std::fabs(b2 - 2 * b1 + b0) > 1e-9)
        return false;
    const char placeholder = letter == 'w' ? 'q' : 'w';
    const char text[2] = {placeholder, 0};
    const MExpression stand(text);
    MExpression left(e.left());
    MExpression right(e.right());
    const MExpression pattern(*power.node);
    replaceSubexpression(left, pattern, stand);
    replaceSubexpression(right, pattern, stand);
    double l0 = 0, l1 = 0, r0 = 0, r1 = 0;
    if (!evaluate(left, &l0, placeholder, 0) || !evaluate(left, &l1, placeholder, 1) ||
        !evaluate(right, &r0, placeholder, 0) || !evaluate(right, &r1, placeholder, 1))
        return false;
    const double g0 = l0 - r0;
    const double slope = (l1 - r1) - g0;
    if (slope == 0)
        return false;
    const double value = -g0 / slope;
    const int m = power.numerator;
    const int n = power.denominator;
    if (m == 0 || (m < 0 && value == 0))
        return true;
    for (double u : realRoots(m > 0 ? value : 1.0 / value, std::abs(m))) {
        if ((n % 2 == 0 && u < 0) || (m < 0 && u == 0))
            continue;
        const double radicand = std::pow(u, n);
        addDistinctValue(out, (radicand - b0) / (b1 - b0));
    }
    return true;
}

} // namespace

void addDistinctValue(std::vector<double>& values, double v)
{
    for (double w : values) {
        if (std::fabs(w - v) < 1e-6 * (1.0 + std::fabs(v)))
            return;
    }
    values.push_back(v);
}

Verdict checkRationalExponentRoots(const MExpQuestion& q, int i)
{
    const MMathObject* body = nullptr;
    const MMathObject* choice = nullptr;
    for (int k = 0; k < q.body.count() && !body; ++k)
        body = q.body.itemAt(k)->kind() == MMathObject::kindEquation ? q.body.itemAt(k) : nullptr;
    const MMathList& list = q.choiceList(i);
    for (int k = 0; k < list.count() && !choice; ++k)
        choice = list.itemAt(k)->kind() == MMathObject::kindSolutionSet ? list.itemAt(k) : nullptr;
    if (!body || !choice)
        return Verdict::unknown;
    const MEquation& e = *body->payload<MEquation>();
    const CString letters = e.variableLetters();
    std::vector<double> expected;
    if (letters.getLength() != 1 || !solveRationalPowerEquation(e, letters.getAt(0), expected))
        return Verdict::unknown;
    const MSolutionSet& set = *choice->payload<MSolutionSet>();
    if (set.state() != MSolutionSet::stateList)
        return Verdict::fails;
    std::vector<double> listed;
    for (int k = 0; k < set.count(); ++k) {
        double v = 0;
        if (!evaluate(*set.solutionAt(k), &v, 0, 0.0))
            return Verdict::fails;
        addDistinctValue(listed, v);
    }
    if (listed.size() != expected.size())
        return Verdict::fails;
    for (double v : listed) {
        std::vector<double> probe = expected;
        addDistinctValue(probe, v);
        if (probe.size() != expected.size())
            return Verdict::fails;
    }
    return Verdict::answers;
}

} // namespace oracle
