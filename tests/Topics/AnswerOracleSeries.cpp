// The answer oracle's reading of general sequences and of series. Sums are
// added up term by term in floating point from the values of the shown
// expressions; nothing of the builders' expansion or simplification is used.

#include "Topics/AnswerOracleSeries.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSummation.h"
#include "Topics/AnswerOracleSequences.h"

namespace oracle {

namespace {

bool close(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * (1.0 + std::fabs(a) + std::fabs(b));
}

std::string textOf(const MMathObject& item)
{
    return item.kind() == MMathObject::kindText ? std::string(item.payload<CString>()->constData()) : "";
}

// The constant index of a subscripted letter, or -1.
int constantIndex(const MExpression& e)
{
    if (!e.isTermLeaf() || e.term.variables.length() != 1 || !e.term.variables.at(0).subscript)
        return -1;
    const MExpression* sub = e.term.variables.at(0).subscript->expression();
    double v = 0;
    if (!sub || !evaluate(*sub, &v, 0, 0.0) || v != std::floor(v))
        return -1;
    return static_cast<int>(v);
}

bool commonDifference(const std::vector<double>& t)
{
    for (size_t k = 2; k < t.size(); ++k) {
        if (!close(t[k] - t[k - 1], t[1] - t[0]))
            return false;
    }
    return t.size() >= 3;
}

bool commonRatio(const std::vector<double>& t)
{
    if (t.size() < 3 || t[0] == 0.0)
        return false;
    for (size_t k = 1; k < t.size(); ++k) {
        if (t[k] == 0.0 || !close(t[k] * t[0], t[k - 1] * t[1]))
            return false;
    }
    return true;
}

// Term k (from 1) of a listed arithmetic or geometric sequence; NaN when the
// listed terms are neither, so later terms are not determined.
double laterTerm(const std::vector<double>& t, int k)
{
    if (commonDifference(t))
        return t[0] + (k - 1) * (t[1] - t[0]);
    if (commonRatio(t))
        return t[0] * std::pow(t[1] / t[0], k - 1);
    return NAN;
}

bool sameTerms(const std::vector<double>& known, const std::vector<double>& got, size_t count)
{
    if (got.size() < count || known.size() < count)
        return false;
    for (size_t k = 0; k < count; ++k) {
        if (!close(known[k], got[k]))
            return false;
    }
    return true;
}

// The number a one-item list or an expression item holds.
bool numberOf(const MMathObject& item, double& out)
{
    return item.kind() == MMathObject::kindExpression && evaluate(*item.expression(), &out, 0, 0.0) &&
           std::isfinite(out);
}

bool choiceNumber(const MExpQuestion& q, int i, double& out)
{
    const MMathList& choice = q.choiceList(i);
    return choice.count() == 1 && numberOf(*choice.itemAt(0), out);
}

char letterOf(const MExpression& e)
{
    return e.isTermLeaf() && e.term.variables.length() == 1 ? e.term.variables.at(0).letter : 0;
}

// Term k of the summation's body.
bool summandAt(const MSummation& s, double k, double& out)
{
    const char letter = letterOf(*s.indexVariable);
    return letter != 0 && valueWith(*s.body, {{letter, k}}, out);
}

// The sum of the body from the lower bound to upper (the summation's own
// upper bound when upper is NaN), added term by term.
bool summationTotal(const MSummation& s, double upper, double& out)
{
    double lower = 0;
    if (std::isnan(upper) && !evaluate(*s.upperBound, &upper, 0, 0.0))
        return false;
    if (!evaluate(*s.lowerBound, &lower, 0, 0.0) || upper - lower > 10000)
        return false;
    out = 0;
    for (double k = lower; k <= upper; ++k) {
        double t = 0;
        if (!summandAt(s, k, t))
            return false;
        out += t;
    }
    return true;
}

// What a line of equations such as a1 = 3,  d = 4,  n = 12 gives: each left
// side by its letter (a with a constant index by that index, a or S with the
// index n as 'A' and 'S').
struct Described
{
    std::map<char, double> plain;
    std::map<int, double> indexed;
    double lastTerm = NAN;
    double sum = NAN;
    // The terms of a beginning shown as a sum.
    std::vector<double> beginning;
};

bool readDescription(const MMathList& line, Described& out)
{
    for (int k = 0; k < line.count(); ++k) {
        const MMathObject& item = *line.itemAt(k);
        if (item.kind() == MMathObject::kindExpression && item.expression()->kind == MExpression::kindSum) {
            for (int c = 0; c < item.expression()->childCount(); ++c) {
                double v = 0;
                if (!evaluate(*item.expression()->child(c), &v, 0, 0.0))
                    return false;
                out.beginning.push_back(v);
            }
            continue;
        }
        if (item.kind() != MMathObject::kindEquation)
            continue;
        const MEquation& e = *item.payload<MEquation>();
        double v = 0;
        if (!evaluate(e.right(), &v, 0, 0.0))
            return false;
        const int index = constantIndex(e.left());
        const MExpression& left = e.left();
        if (index > 0) {
            out.indexed[index] = v;
        } else if (left.isTermLeaf() && left.term.variables.length() == 1 &&
                   left.term.variables.at(0).subscript) {
            (letterOf(left) == 'S' ? out.sum : out.lastTerm) = v;
        } else if (letterOf(left) != 0) {
            out.plain[letterOf(left)] = v;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

const MSummation* summationIn(const MExpression& e)
{
    return e.kind == MExpression::kindSummation && e.summation() && e.summation()->isComplete()
               ? e.summation()
               : nullptr;
}

bool summationTerms(const MSummation& s, std::vector<double>& out)
{
    double lower = 0;
    double upper = 0;
    out.clear();
    if (!evaluate(*s.lowerBound, &lower, 0, 0.0) || !evaluate(*s.upperBound, &upper, 0, 0.0) ||
        upper - lower > 10000)
        return false;
    for (double k = lower; k <= upper; ++k) {
        double t = 0;
        if (!summandAt(s, k, t))
            return false;
        out.push_back(t);
    }
    return true;
}

Verdict checkGeneralSequence(const MExpQuestion& q, int i)
{
    if (showsInvalid(q, i))
        return Verdict::fails;
    std::vector<double> known;
    bool formula = false;
    if (!readShownSequence(q.body, known, formula))
        return Verdict::unknown;
    if (formula)
        known.resize(10);
    const MMathList& choice = q.choiceList(i);
    if (choice.count() == 0)
        return Verdict::unknown;
    const std::string word = textOf(*choice.itemAt(0));
    if (!word.empty()) {
        const std::string kind =
            commonDifference(known) ? "Arithmetic" : (commonRatio(known) ? "Geometric" : "Neither");
        return word == kind ? Verdict::answers : Verdict::fails;
    }
    if (choice.count() == 1 && choice.itemAt(0)->kind() == MMathObject::kindEquation) {
        const MEquation& e = *choice.itemAt(0)->payload<MEquation>();
        const int k = constantIndex(e.left());
        if (k > 0) {
            const double expected = formula ? known[static_cast<size_t>(k - 1)] : laterTerm(known, k);
            double v = 0;
            if (std::isnan(expected))
                return Verdict::unknown;
            return evaluate(e.right(), &v, 0, 0.0) && close(v, expected) ? Verdict::answers : Verdict::fails;
        }
    }
    std::vector<double> got;
    bool gotFormula = false;
    if (!readShownSequence(choice, got, gotFormula))
        return Verdict::fails;
    if (gotFormula)
        return sameTerms(known, got, known.size()) ? Verdict::answers : Verdict::fails;
    if (got.size() == 4 && formula)
        return sameTerms(known, got, 4) ? Verdict::answers : Verdict::fails;
    if (got.size() == 3 && !formula) {
        const std::vector<double> next = {laterTerm(known, 6), laterTerm(known, 7), laterTerm(known, 8)};
        if (std::isnan(next[0]))
            return Verdict::unknown;
        return sameTerms(next, got, 3) ? Verdict::answers : Verdict::fails;
    }
    return Verdict::unknown;
}

namespace {

// The sum of n terms of the arithmetic sequence from a1 with difference d.
double arithmeticSum(double a1, double d, double n)
{
    return n / 2 * (2 * a1 + (n - 1) * d);
}

} // namespace

Verdict checkArithmeticSeries(const MExpQuestion& q, int i)
{
    if (showsInvalid(q, i))
        return Verdict::fails;
    double got = 0;
    if (q.body.count() == 0 || !choiceNumber(q, i, got))
        return Verdict::unknown;
    const MMathObject& head = *q.body.itemAt(0);
    // Sigma notation: the value, or with the upper bound n the number of
    // terms that gives the value.
    if (q.body.count() == 1 && head.kind() == MMathObject::kindExpression) {
        const MSummation* s = summationIn(*head.expression());
        double total = 0;
        if (!s || !summationTotal(*s, NAN, total))
            return Verdict::unknown;
        return close(total, got) ? Verdict::answers : Verdict::fails;
    }
    if (q.body.count() == 1 && head.kind() == MMathObject::kindEquation) {
        const MEquation& e = *head.payload<MEquation>();
        const MSummation* s = summationIn(e.left());
        double value = 0;
        double lower = 0;
        double total = 0;
        if (!s || !evaluate(e.right(), &value, 0, 0.0) || !evaluate(*s->lowerBound, &lower, 0, 0.0))
            return Verdict::unknown;
        if (got != std::floor(got) || got < 1)
            return Verdict::fails;
        return summationTotal(*s, lower + got - 1, total) && close(total, value) ? Verdict::answers
                                                                                 : Verdict::fails;
    }
    Described d;
    if (!readDescription(q.body, d))
        return Verdict::unknown;
    if (d.plain.empty() && d.indexed.empty() && d.beginning.empty()) {
        // The related sequence: its terms are listed.
        bool formula = false;
        std::vector<double> terms;
        if (!readShownSequence(q.body, terms, formula) || formula)
            return Verdict::unknown;
        double total = 0;
        for (double t : terms)
            total += t;
        return close(total, got) ? Verdict::answers : Verdict::fails;
    }
    double first = NAN;
    double step = NAN;
    if (d.beginning.size() >= 2) {
        first = d.beginning[0];
        step = d.beginning[1] - d.beginning[0];
    } else if (d.indexed.count(1)) {
        first = d.indexed[1];
        if (d.plain.count('d'))
            step = d.plain['d'];
    }
    const bool lengthAsked = !std::isnan(d.sum);
    if (!lengthAsked) {
        if (!d.plain.count('n') || std::isnan(first))
            return Verdict::unknown;
        const double n = d.plain['n'];
        const double total = std::isnan(step) ? n * (first + d.lastTerm) / 2 : arithmeticSum(first, step, n);
        return std::isnan(total) ? Verdict::unknown : (close(total, got) ? Verdict::answers : Verdict::fails);
    }
    if (std::isnan(first) || got != std::floor(got) || got < 1)
        return std::isnan(first) ? Verdict::unknown : Verdict::fails;
    if (std::isnan(step)) {
        // From the end terms the number of terms is 2 S / (a1 + an).
        return close(got * (first + d.lastTerm) / 2, d.sum) ? Verdict::answers : Verdict::fails;
    }
    return close(arithmeticSum(first, step, got), d.sum) ? Verdict::answers : Verdict::fails;
}

namespace {

// The first term and the ratio of a geometric series shown by sigma
// notation (its first two terms), by its beginning or by a1 and r.
struct GeometricShown
{
    double first = NAN;
    double ratio = NAN;
    // Finite: the number of terms (NaN when it is to be found or infinite).
    double count = NAN;
    double sum = NAN;
    bool infinite = false;
    bool lengthAsked = false;
    // a1 and the sum S of an infinite series are given, the ratio asked.
    bool ratioAsked = false;
    // The sum of a listed related sequence.
    double listedSum = NAN;
};

bool isInfinity(const MExpression& e)
{
    return e.isTermLeaf() && e.term.variables.length() == 1 && e.term.variables.at(0).letter == 3;
}

bool readSigma(const MSummation& s, GeometricShown& out)
{
    double lower = 0;
    double t1 = 0;
    double t2 = 0;
    if (!evaluate(*s.lowerBound, &lower, 0, 0.0) || !summandAt(s, lower, t1) ||
        !summandAt(s, lower + 1, t2) || t1 == 0.0)
        return false;
    out.first = t1;
    out.ratio = t2 / t1;
    double upper = 0;
    if (isInfinity(*s.upperBound))
        out.infinite = true;
    else if (evaluate(*s.upperBound, &upper, 0, 0.0))
        out.count = upper - lower + 1;
    else
        out.lengthAsked = true;
    return true;
}

bool readGeometric(const MMathList& body, GeometricShown& out)
{
    const MMathObject& head = *body.itemAt(0);
    if (body.count() == 1 && head.kind() == MMathObject::kindExpression) {
        const MSummation* s = summationIn(*head.expression());
        return s && readSigma(*s, out);
    }
    if (body.count() == 1 && head.kind() == MMathObject::kindEquation) {
        const MEquation& e = *head.payload<MEquation>();
        const MSummation* s = summationIn(e.left());
        return s && evaluate(e.right(), &out.sum, 0, 0.0) && readSigma(*s, out);
    }
    Described d;
    if (!readDescription(body, d))
        return false;
    if (d.plain.empty() && d.indexed.empty() && d.beginning.empty() && std::isnan(d.sum)) {
        bool formula = false;
        std::vector<double> terms;
        if (!readShownSequence(body, terms, formula) || formula)
            return false;
        out.listedSum = 0;
        for (double t : terms)
            out.listedSum += t;
        return true;
    }
    if (d.beginning.size() >= 2) {
        out.first = d.beginning[0];
        out.ratio = d.beginning[1] / d.beginning[0];
    } else if (d.indexed.count(1)) {
        out.first = d.indexed[1];
        out.ratio = d.plain.count('r') ? d.plain['r'] : NAN;
    }
    if (d.plain.count('n'))
        out.count = d.plain['n'];
    // A last term with its index, or with the index n: the count follows.
    for (const auto& [index, value] : d.indexed) {
        if (index > 1)
            out.count = index;
    }
    if (!std::isnan(d.lastTerm) && !std::isnan(out.ratio) && std::fabs(out.ratio) != 1.0)
        out.count =
            1 + std::round(std::log(std::fabs(d.lastTerm / out.first)) / std::log(std::fabs(out.ratio)));
    out.sum = !std::isnan(d.sum) ? d.sum : (d.plain.count('S') ? d.plain['S'] : NAN);
    out.lengthAsked = !std::isnan(d.sum);
    out.ratioAsked = d.plain.count('S') > 0;
    // Without a count, a sum or a last term the series is infinite.
    out.infinite = std::isnan(out.count) && std::isnan(out.sum) && std::isnan(d.lastTerm);
    return !std::isnan(out.first);
}

double geometricSum(double first, double ratio, double count)
{
    double total = 0;
    double term = first;
    for (int k = 0; k < count; ++k) {
        total += term;
        term *= ratio;
    }
    return total;
}

} // namespace

Verdict checkGeometricSeries(const MExpQuestion& q, int i)
{
    if (showsInvalid(q, i))
        return Verdict::fails;
    GeometricShown shown;
    if (q.body.count() == 0 || !readGeometric(q.body, shown))
        return Verdict::unknown;
    const MMathList& choice = q.choiceList(i);
    if (choice.count() != 1)
        return Verdict::unknown;
    const std::string word = textOf(*choice.itemAt(0));
    const bool converges = std::fabs(shown.ratio) < 1.0;
    if (word == "Converges" || word == "Diverges")
        return (word == "Converges") == converges ? Verdict::answers : Verdict::fails;
    if (word == "No sum")
        return shown.infinite && !converges ? Verdict::answers : Verdict::fails;
    double got = 0;
    if (!numberOf(*choice.itemAt(0), got))
        return Verdict::unknown;
    if (!std::isnan(shown.listedSum))
        return close(shown.listedSum, got) ? Verdict::answers : Verdict::fails;
    if (shown.ratioAsked) {
        const double ratio = 1 - shown.first / shown.sum;
        return close(ratio, got) && std::fabs(got) < 1.0 ? Verdict::answers : Verdict::fails;
    }
    if (shown.infinite)
        return converges && close(shown.first / (1 - shown.ratio), got) ? Verdict::answers : Verdict::fails;
    if (shown.lengthAsked)
        return got == std::floor(got) && got >= 1 &&
                       close(geometricSum(shown.first, shown.ratio, got), shown.sum)
                   ? Verdict::answers
                   : Verdict::fails;
    if (std::isnan(shown.count))
        return Verdict::unknown;
    return close(geometricSum(shown.first, shown.ratio, shown.count), got) ? Verdict::answers
                                                                           : Verdict::fails;
}

namespace {

// The values of the summands of a written-out sum (one value for a lone term).
bool summandValues(const MExpression& e, std::vector<double>& out)
{
    out.clear();
    if (e.kind != MExpression::kindSum) {
        double v = 0;
        if (!evaluate(e, &v, 0, 0.0))
            return false;
        out.push_back(v);
        return true;
    }
    for (int c = 0; c < e.childCount(); ++c) {
        double v = 0;
        if (!evaluate(*e.child(c), &v, 0, 0.0))
            return false;
        out.push_back(v);
    }
    return true;
}

bool sameSequence(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && sameTerms(a, b, a.size());
}

} // namespace

Verdict checkGeneralSeries(const MExpQuestion& q, int i)
{
    if (showsInvalid(q, i))
        return Verdict::fails;
    const MMathList& choice = q.choiceList(i);
    if (q.body.count() != 1 || choice.count() != 1 ||
        q.body.itemAt(0)->kind() != MMathObject::kindExpression ||
        choice.itemAt(0)->kind() != MMathObject::kindExpression)
        return Verdict::unknown;
    const MExpression& shown = *q.body.itemAt(0)->expression();
    const MExpression& chosen = *choice.itemAt(0)->expression();
    std::vector<double> terms;
    std::vector<double> got;
    if (const MSummation* s = summationIn(shown)) {
        if (!summationTerms(*s, terms))
            return Verdict::unknown;
        if (!summandValues(chosen, got))
            return Verdict::fails;
        // Evaluating gives one number; expanding gives the terms in order.
        if (got.size() == 1 && terms.size() > 1) {
            double total = 0;
            for (double t : terms)
                total += t;
            return close(total, got[0]) ? Verdict::answers : Verdict::fails;
        }
        return sameSequence(terms, got) ? Verdict::answers : Verdict::fails;
    }
    const MSummation* written = summationIn(chosen);
    if (!summandValues(shown, terms))
        return Verdict::unknown;
    if (!written)
        return Verdict::fails;
    return summationTerms(*written, got) && sameSequence(terms, got) ? Verdict::answers : Verdict::fails;
}

} // namespace oracle
