// The answer oracle's reading of two events: the statements P(...) = value
// of the body are read item by item, the missing probabilities are found
// again from the rules of probability (the complement, the addition rule,
// conditional probability) and, only where those leave the asked value open,
// from the relation the topic states (independent: P(A and B) = P(A)P(B);
// mutually exclusive: P(A and B) = 0).

#include <cmath>
#include <map>
#include <string>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {

namespace {

enum Quantity { qA, qB, qNotA, qNotB, qAnd, qOr, qAGivenB, qBGivenA };
enum Assumption { none, independence, exclusion };

struct Problem
{
    std::map<Quantity, double> known;
    int asked = -1;
};

bool same(double a, double b)
{
    return std::fabs(a - b) < 1e-9;
}

std::string textOf(const MMathObject& item)
{
    return item.kind() == MMathObject::kindText ? std::string(item.plainText().constData()) : std::string();
}

// The letter of an event item: A, B, or the complement written A^c.
char eventLetter(const MMathObject& item, bool& complemented)
{
    const std::string text = item.plainText().constData();
    complemented = text.find('^') != std::string::npos;
    if (text.find('A') != std::string::npos)
        return 'A';
    return text.find('B') != std::string::npos ? 'B' : 0;
}

// One statement from item first (the P) to its ") = " and value.
bool readStatement(const MMathList& body, int& at, Problem& p)
{
    const int n = body.count();
    if (at + 3 >= n || textOf(*body.itemAt(at + 1)) != "(")
        return false;
    int k = at + 2;
    bool negated = false;
    if (textOf(*body.itemAt(k)) == "not ") {
        negated = true;
        ++k;
    }
    bool complemented = false;
    const char x = eventLetter(*body.itemAt(k), complemented);
    negated = negated || complemented;
    ++k;
    std::string join = textOf(*body.itemAt(k));
    char y = 0;
    if (join != ") = ") {
        bool ignored = false;
        y = eventLetter(*body.itemAt(k + 1), ignored);
        k += 2;
    }
    if (k + 1 >= n || textOf(*body.itemAt(k)) != ") = " || !x)
        return false;
    Quantity q;
    if (join == ") = ")
        q = x == 'A' ? (negated ? qNotA : qA) : (negated ? qNotB : qB);
    else if (join == " and " || join == " \xE2\x88\xA9 ")
        q = qAnd;
    else if (join == " or " || join == " \xE2\x88\xAA ")
        q = qOr;
    else if (join == "|")
        q = x == 'A' && y == 'B' ? qAGivenB : qBGivenA;
    else
        return false;
    const MMathObject& value = *body.itemAt(k + 1);
    if (textOf(value) == "?") {
        p.asked = q;
    } else {
        double v = 0;
        if (!value.expression() || !evaluate(*value.expression(), &v, 0, 0.0))
            return false;
        p.known[q] = v;
    }
    at = k + 3;
    return true;
}

bool readProblem(const MMathList& body, Problem& p)
{
    int at = 0;
    while (at < body.count()) {
        if (!readStatement(body, at, p))
            return false;
    }
    return !p.known.empty();
}

// Fills in what the rules give; true when something new was found.
bool deriveOnce(std::map<Quantity, double>& k, Assumption assumption)
{
    const size_t before = k.size();
    auto has = [&](Quantity q) { return k.count(q) != 0; };
    auto put = [&](Quantity q, double v) {
        if (!has(q) && std::isfinite(v))
            k[q] = v;
    };
    if (has(qA))
        put(qNotA, 1 - k[qA]);
    if (has(qNotA))
        put(qA, 1 - k[qNotA]);
    if (has(qB))
        put(qNotB, 1 - k[qB]);
    if (has(qNotB))
        put(qB, 1 - k[qNotB]);
    if (has(qA) && has(qB) && has(qAnd))
        put(qOr, k[qA] + k[qB] - k[qAnd]);
    if (has(qA) && has(qB) && has(qOr))
        put(qAnd, k[qA] + k[qB] - k[qOr]);
    if (has(qA) && has(qAnd) && has(qOr))
        put(qB, k[qOr] - k[qA] + k[qAnd]);
    if (has(qB) && has(qAnd) && has(qOr))
        put(qA, k[qOr] - k[qB] + k[qAnd]);
    if (has(qAnd) && has(qB) && k[qB] != 0)
        put(qAGivenB, k[qAnd] / k[qB]);
    if (has(qAnd) && has(qA) && k[qA] != 0)
        put(qBGivenA, k[qAnd] / k[qA]);
    if (has(qAGivenB) && has(qB))
        put(qAnd, k[qAGivenB] * k[qB]);
    if (has(qBGivenA) && has(qA))
        put(qAnd, k[qBGivenA] * k[qA]);
    if (has(qAnd) && has(qAGivenB) && k[qAGivenB] != 0)
        put(qB, k[qAnd] / k[qAGivenB]);
    if (has(qAnd) && has(qBGivenA) && k[qBGivenA] != 0)
        put(qA, k[qAnd] / k[qBGivenA]);
    // P(A or B) = P(A) + P(B) - P(B|A) P(A), solved for the event not given.
    if (has(qOr) && has(qB) && has(qBGivenA) && k[qBGivenA] != 1)
        put(qA, (k[qOr] - k[qB]) / (1 - k[qBGivenA]));
    if (has(qOr) && has(qA) && has(qAGivenB) && k[qAGivenB] != 1)
        put(qB, (k[qOr] - k[qA]) / (1 - k[qAGivenB]));
    if (assumption == independence) {
        if (has(qA) && has(qB))
            put(qAnd, k[qA] * k[qB]);
        if (has(qAnd) && has(qA) && k[qA] != 0)
            put(qB, k[qAnd] / k[qA]);
        if (has(qAnd) && has(qB) && k[qB] != 0)
            put(qA, k[qAnd] / k[qB]);
        if (has(qA))
            put(qAGivenB, k[qA]);
        if (has(qB))
            put(qBGivenA, k[qB]);
        if (has(qOr) && has(qA) && k[qA] != 1)
            put(qB, (k[qOr] - k[qA]) / (1 - k[qA]));
        if (has(qOr) && has(qB) && k[qB] != 1)
            put(qA, (k[qOr] - k[qB]) / (1 - k[qB]));
    } else if (assumption == exclusion) {
        put(qAnd, 0);
        put(qAGivenB, 0);
        put(qBGivenA, 0);
    }
    return k.size() != before;
}

bool solve(const Problem& p, Assumption assumption, double& out)
{
    std::map<Quantity, double> k = p.known;
    while (deriveOnce(k, assumption)) {
    }
    const auto found = k.find(static_cast<Quantity>(p.asked));
    if (found == k.end())
        return false;
    out = found->second;
    return true;
}

Verdict checkEvents(const MExpQuestion& q, int i, Assumption assumption)
{
    Problem p;
    if (!readProblem(q.body, p))
        return Verdict::unknown;
    const MMathList& choice = q.choiceList(i);
    const std::string word = choice.plainText().constData();
    if (p.asked < 0) {
        // Three given statements: which relation do they show?
        double a = 0;
        double b = 0;
        double both = 0;
        Problem ask = p;
        ask.asked = qA;
        const bool okA = solve(ask, none, a);
        ask.asked = qB;
        const bool okB = solve(ask, none, b);
        ask.asked = qAnd;
        if (!okA || !okB || !solve(ask, none, both))
            return Verdict::unknown;
        if (assumption == independence && (word == "Independent" || word == "Dependent"))
            return (word == "Independent") == same(both, a * b) ? Verdict::answers : Verdict::fails;
        if (assumption == exclusion && (word == "Mutually exclusive" || word == "Not mutually exclusive"))
            return (word == "Mutually exclusive") == same(both, 0) ? Verdict::answers : Verdict::fails;
        return Verdict::unknown;
    }
    double expected = 0;
    if (!solve(p, none, expected) && !solve(p, assumption, expected))
        return Verdict::unknown;
    const MMathObject* item = choice.count() == 1 ? choice.itemAt(0) : nullptr;
    double stated = 0;
    if (!item || !item->expression() || !evaluate(*item->expression(), &stated, 0, 0.0))
        return Verdict::unknown;
    return same(stated, expected) ? Verdict::answers : Verdict::fails;
}

} // namespace

Verdict checkIndependentEvents(const MExpQuestion& q, int i)
{
    return checkEvents(q, i, independence);
}

Verdict checkExclusiveEvents(const MExpQuestion& q, int i)
{
    return checkEvents(q, i, exclusion);
}

} // namespace oracle
