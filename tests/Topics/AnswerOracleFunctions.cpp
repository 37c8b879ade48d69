// The answer oracle's general functions: rules read from the definitions the
// question shows, and the requested expression worked in doubles by walking
// its function notation (sums, products, quotients and compositions of the
// named rules), apart from the builders' substituted and simplified results.

#include "Topics/AnswerOracleFunctions.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Printable/MPoint.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MEvaluation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"

namespace oracle {

namespace {

// Values of the input's variable the checks sample.
const double kSamples[] = {-2.37, 0.61, 1.73, 3.19};

bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-7 * (1.0 + std::fabs(a) + std::fabs(b));
}

// Rounded to hundredths, as decimal answers are: a half rounds away from
// zero (58.975 is 58.98), though its double may fall a hair short of it.
bool nearRounded(double exact, double shown)
{
    const double hundredths = exact * 100;
    const double below = std::floor(hundredths);
    const bool half = std::fabs(hundredths - below - 0.5) <= 1e-7 * (1.0 + std::fabs(hundredths));
    const double rounded = half ? (hundredths > 0 ? below + 1 : below) : std::round(hundredths);
    return std::fabs(rounded / 100 - shown) < 1e-9 * (1.0 + std::fabs(shown));
}

const MEvaluation* evaluationOf(const MExpression& e)
{
    return e.isKind(MExpression::kindEvaluationBar) && e.evaluation() && e.evaluation()->expression &&
                   e.evaluation()->lowerBound
               ? e.evaluation()
               : nullptr;
}

// The named rules of a question: the letter of the function, its variable
// and its rule.
struct Rule
{
    char variable;
    MExpression rule;
};
using Rules = std::map<char, Rule>;

class Worker
{
public:
    Worker(const Rules& rules, char inputLetter, double t)
        : m_rules(rules), m_inputLetter(inputLetter), m_t(t)
    {
    }

    // The value of the requested expression.
    bool value(const MExpression& e, double& out) const
    {
        if (const MEvaluation* bar = evaluationOf(e)) {
            double x = 0;
            return value(*bar->lowerBound, x) && apply(*bar->expression, x, out);
        }
        if (e.isKind(MExpression::kindSum) || e.isKind(MExpression::kindProduct) ||
            e.isKind(MExpression::kindQuotient)) {
            std::vector<double> parts;
            for (int k = 0; k < e.childCount(); ++k) {
                double v = 0;
                if (!value(*e.child(k), v))
                    return false;
                parts.push_back(v);
            }
            return combine(e, parts, out);
        }
        return valueWith(e, {{m_inputLetter, m_t}}, out);
    }

private:
    // The function expression (names and numbers joined, or a composition)
    // applied to x.
    bool apply(const MExpression& f, double x, double& out) const
    {
        if (f.isKind(MExpression::kindComposition) && f.childCount() == 2) {
            double inner = 0;
            return apply(*f.child(1), x, inner) && apply(*f.child(0), inner, out);
        }
        if (f.isKind(MExpression::kindSum) || f.isKind(MExpression::kindProduct) ||
            f.isKind(MExpression::kindQuotient)) {
            std::vector<double> parts;
            for (int k = 0; k < f.childCount(); ++k) {
                double v = 0;
                if (!apply(*f.child(k), x, v))
                    return false;
                parts.push_back(v);
            }
            return combine(f, parts, out);
        }
        std::map<char, double> named;
        for (const auto& [letter, rule] : m_rules) {
            double v = 0;
            if (valueWith(rule.rule, {{rule.variable, x}}, v))
                named[letter] = v;
        }
        return valueWith(f, named, out);
    }

    static bool combine(const MExpression& e, const std::vector<double>& parts, double& out)
    {
        if (parts.empty())
            return false;
        out = parts[0];
        for (size_t k = 1; k < parts.size(); ++k) {
            if (e.isKind(MExpression::kindSum))
                out += parts[k];
            else if (e.isKind(MExpression::kindProduct))
                out *= parts[k];
            else if (parts[k] == 0)
                return false;
            else
                out /= parts[k];
        }
        return std::isfinite(out);
    }

    const Rules& m_rules;
    char m_inputLetter;
    double m_t;
};

// The rules f(x) = ... and the requested expression, the last one standing
// alone (after a text such as "Find ").
bool readQuestion(const MMathList& body, Rules& rules, const MExpression*& asked)
{
    std::vector<const MMathObject*> items;
    flatten(body, items);
    asked = nullptr;
    for (const MMathObject* item : items) {
        if (item->kind() == MMathObject::kindEquation) {
            const MEquation& e = *item->payload<MEquation>();
            const MEvaluation* named = evaluationOf(e.left());
            if (!named || !named->expression->isTermLeaf())
                return false;
            rules[soleVariable(*named->expression)] = {soleVariable(*named->lowerBound), e.right()};
        } else if (item->kind() == MMathObject::kindExpression) {
            asked = item->payload<MExpression>();
        }
    }
    return asked && !rules.empty();
}

// The letters of the inputs in the requested expression (not the names).
void inputLetters(const MExpression& e, std::string& out)
{
    if (const MEvaluation* bar = evaluationOf(e)) {
        inputLetters(*bar->lowerBound, out);
        return;
    }
    if (e.isKind(MExpression::kindSum) || e.isKind(MExpression::kindProduct) ||
        e.isKind(MExpression::kindQuotient)) {
        for (int k = 0; k < e.childCount(); ++k)
            inputLetters(*e.child(k), out);
        return;
    }
    for (char c : std::string(variableLettersText(e, true).constData()))
        if (out.find(c) == std::string::npos)
            out += c;
}

} // namespace

Verdict checkFunctionResult(const MExpQuestion& q, int i)
{
    Rules rules;
    const MExpression* asked = nullptr;
    if (!readQuestion(q.body, rules, asked) || q.choiceList(i).count() != 1 ||
        q.choiceList(i).itemAt(0)->kind() != MMathObject::kindExpression)
        return Verdict::unknown;
    const MExpression& choice = *q.choiceList(i).itemAt(0)->payload<MExpression>();
    std::string letters;
    inputLetters(*asked, letters);
    const char letter = letters.empty() ? 0 : letters[0];
    if (!letter) {
        double expected = 0;
        double got = 0;
        if (!Worker(rules, 0, 0).value(*asked, expected) || !valueWith(choice, {}, got))
            return Verdict::unknown;
        // A value rounded to the hundredth is written as a decimal (or a whole
        // number); a fraction near the value, 19/20 beside 20/21, is another
        // number, not the value rounded.
        const std::string shown = choice.toPlainText().constData();
        const bool rounded = shown.find('/') == std::string::npos && nearRounded(expected, got);
        return near(expected, got) || rounded ? Verdict::answers : Verdict::fails;
    }
    int sampled = 0;
    for (double t : kSamples) {
        double expected = 0;
        double got = 0;
        // The engine gives no value where a denominator is all but 0
        // (1/3^(12t) at t = -2.37): such a sample tells nothing.
        if (!Worker(rules, letter, t).value(*asked, expected) || !valueWith(choice, {{letter, t}}, got))
            continue;
        if (!near(expected, got))
            return Verdict::fails;
        ++sampled;
    }
    return sampled > 0 ? Verdict::answers : Verdict::unknown;
}

namespace {

const double kDomainSamples[] = {-4.37, -2.37, -0.83, 0.61, 1.73, 3.19, 4.41};

// The definitions in order of the body: each rule with its variable.
std::vector<Rule> definitions(const MMathList& body)
{
    std::vector<const MMathObject*> items;
    flatten(body, items);
    std::vector<Rule> out;
    for (const MMathObject* item : items) {
        if (item->kind() != MMathObject::kindEquation)
            continue;
        const MEquation& e = *item->payload<MEquation>();
        if (const MEvaluation* named = evaluationOf(e.left()))
            out.push_back({soleVariable(*named->lowerBound), e.right()});
    }
    return out;
}

bool ruleValue(const Rule& rule, double x, double& out)
{
    return valueWith(rule.rule, {{rule.variable, x}}, out);
}

// outer(inner(t)) = t wherever both are defined, at two samples at least.
bool undoes(const Rule& outer, const Rule& inner)
{
    int defined = 0;
    for (double t : kDomainSamples) {
        double u = 0;
        double v = 0;
        if (!ruleValue(inner, t, u) || !ruleValue(outer, u, v))
            continue;
        if (!near(v, t))
            return false;
        ++defined;
    }
    return defined >= 2;
}

// The inverse an item states: f^-1(x) = ..., its right side in its variable.
bool statedInverse(const MMathObject& item, Rule& out)
{
    if (item.kind() != MMathObject::kindEquation)
        return false;
    const MEquation& e = *item.payload<MEquation>();
    const MEvaluation* named = evaluationOf(e.left());
    if (!named || !named->expression->isKind(MExpression::kindPower))
        return false;
    out = {soleVariable(*named->lowerBound), e.right()};
    return true;
}

// b lies on f near a: between the values of f within the reach either side
// (the drawing rounds the points it keeps).
bool nearCurve(const Rule& f, double a, double b, double reach)
{
    double lo = 0;
    double hi = 0;
    bool any = false;
    for (double x : {a - reach, a, a + reach}) {
        double v = 0;
        if (!ruleValue(f, x, v))
            continue;
        lo = any ? std::min(lo, v) : v;
        hi = any ? std::max(hi, v) : v;
        any = true;
    }
    return any && b >= lo - 1e-6 && b <= hi + 1e-6;
}

// Every drawn point lies on y = f(x) or on x = f(y). Where the plane clips
// a steep curve at its edge it interpolates between samples, so points on
// the edge are judged only for a curve with none inside (a straight line,
// whose interpolation is exact).
bool curvesOnFunctionOrInverse(const MMathList& choice, const Rule& f)
{
    constexpr double kReach = 0.02;
    std::vector<MPoint> points;
    if (!curvePoints(choice, points) || points.size() < 2)
        return false;
    std::vector<MPoint> inside;
    for (const MPoint& p : points) {
        if (std::max(std::fabs(p.x), std::fabs(p.y)) < 5.99)
            inside.push_back(p);
    }
    const std::vector<MPoint>& judged = inside.empty() ? points : inside;
    return std::all_of(judged.begin(), judged.end(), [&](const MPoint& p) {
        return nearCurve(f, p.x, p.y, kReach) || nearCurve(f, p.y, p.x, kReach);
    });
}

} // namespace

Verdict checkInverseFunction(const MExpQuestion& q, int i)
{
    const std::vector<Rule> rules = definitions(q.body);
    const MMathList& choice = q.choiceList(i);
    if (rules.empty() || choice.count() != 1)
        return Verdict::unknown;
    const MMathObject& item = *choice.itemAt(0);
    if (item.kind() == MMathObject::kindText) {
        const std::string text(item.text()->constData());
        if (rules.size() != 2 || (text != "Yes" && text != "No"))
            return Verdict::unknown;
        return undoes(rules[0], rules[1]) == (text == "Yes") ? Verdict::answers : Verdict::fails;
    }
    Rule stated;
    if (statedInverse(item, stated))
        return undoes(rules[0], stated) && undoes(stated, rules[0]) ? Verdict::answers : Verdict::fails;
    const MGeometryGraph* plane = planeOf(choice);
    const MLabel* label = plane ? labelOf(*plane) : nullptr;
    if (!label || label->text().count() != 1 || !statedInverse(*label->text().itemAt(0), stated))
        return Verdict::unknown;
    return undoes(rules[0], stated) && undoes(stated, rules[0]) && curvesOnFunctionOrInverse(choice, rules[0])
               ? Verdict::answers
               : Verdict::fails;
}

// The drawn points of a graph choice, rounded so that one curve drawn twice
// gives one set whatever its colour.
std::set<std::pair<long long, long long>> drawnPoints(const MMathList& choice)
{
    std::vector<MPoint> points;
    std::set<std::pair<long long, long long>> out;
    if (curvePoints(choice, points)) {
        for (const MPoint& p : points)
            out.emplace(std::llround(p.x * 1e4), std::llround(p.y * 1e4));
    }
    return out;
}

bool sameCurves(const MExpQuestion& q, int i, int j)
{
    const auto first = drawnPoints(q.choiceList(i));
    return !first.empty() && first == drawnPoints(q.choiceList(j));
}

} // namespace oracle
