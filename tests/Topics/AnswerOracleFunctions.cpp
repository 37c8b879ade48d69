// The answer oracle's general functions: rules read from the definitions the
// question shows, and the requested expression worked in doubles by walking
// its function notation (sums, products, quotients and compositions of the
// named rules), apart from the builders' substituted and simplified results.

#include "Topics/AnswerOracleFunctions.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Printable/MEquation.h"
#include "Common/Printable/MEvaluation.h"
#include "Common/Printable/MMathList.h"
#include "Common/Printable/MMathObject.h"

namespace oracle {

namespace {

// Values of the input's variable the checks sample.
const double kSamples[] = {-2.37, 0.61, 1.73, 3.19};

bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-7 * (1.0 + std::fabs(a) + std::fabs(b));
}

// Rounded to hundredths, as decimal answers are.
bool nearRounded(double exact, double shown)
{
    return std::fabs(std::round(exact * 100) / 100 - shown) < 1e-9 * (1.0 + std::fabs(shown));
}

const MEvaluation* evaluationOf(const MExpression& e)
{
    return e.isKind(MExpression::kindEvaluationBar) && e.evaluation && e.evaluation->expression &&
                   e.evaluation->lowerBound
               ? e.evaluation.get()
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
            rules[named->expression->soleVariable()] = {named->lowerBound->soleVariable(), e.right()};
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
    for (char c : std::string(e.variableLettersText(true).constData()))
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
        return near(expected, got) || nearRounded(expected, got) ? Verdict::answers : Verdict::fails;
    }
    int sampled = 0;
    for (double t : kSamples) {
        double expected = 0;
        double got = 0;
        if (!Worker(rules, letter, t).value(*asked, expected))
            continue;
        if (!valueWith(choice, {{letter, t}}, got) || !near(expected, got))
            return Verdict::fails;
        ++sampled;
    }
    return sampled > 0 ? Verdict::answers : Verdict::unknown;
}

} // namespace oracle
