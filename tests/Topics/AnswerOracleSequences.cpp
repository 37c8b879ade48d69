// The answer oracle's reading of sequences. Expressions are evaluated by a
// walker of its own: a subscripted a stands for the previous term of a
// recursion and n for the index, so no routine of the builders is reused.

#include "Topics/AnswerOracleSequences.h"

#include <cmath>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MVerticalList.h"

namespace oracle {

namespace {

constexpr int kTermsKnown = 60;

bool same(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * (1.0 + std::fabs(a) + std::fabs(b));
}

// The value with n and the previous term (a subscripted a) given.
bool walk(const MExpression& e, double n, double previous, double& out)
{
    if (e.kind == MExpression::kindTerm) {
        if (e.term.numberPart.isImaginary())
            return false;
        double v = e.term.numberPart.toDouble();
        for (int k = 0; k < e.term.variables.length(); ++k) {
            const MVariableFactor& f = e.term.variables.at(k);
            const double base = f.letter == 'a' && f.subscript ? previous : (f.letter == 'n' ? n : NAN);
            if (std::isnan(base))
                return false;
            v *= std::pow(base, f.exponent);
        }
        out = v;
        return std::isfinite(out);
    }
    std::vector<double> values;
    for (int k = 0; k < e.childCount(); ++k) {
        double v = 0;
        if (!walk(*e.child(k), n, previous, v))
            return false;
        values.push_back(v);
    }
    if (values.empty())
        return false;
    double v = values[0];
    switch (e.kind) {
    case MExpression::kindSum:
        for (size_t k = 1; k < values.size(); ++k)
            v += values[k];
        break;
    case MExpression::kindProduct:
        for (size_t k = 1; k < values.size(); ++k)
            v *= values[k];
        break;
    case MExpression::kindQuotient:
        if (values.size() != 2 || values[1] == 0.0)
            return false;
        v /= values[1];
        break;
    case MExpression::kindPower:
        if (values.size() != 2)
            return false;
        v = std::pow(v, values[1]);
        break;
    default:
        return false;
    }
    out = v;
    return std::isfinite(out);
}

bool constantOf(const MExpression& e, double& out)
{
    return walk(e, NAN, NAN, out);
}

// The letter a with its subscript as an expression, or null.
const MExpression* subscriptOfA(const MExpression& e)
{
    if (e.kind != MExpression::kindTerm || e.term.variables.length() != 1)
        return nullptr;
    const MVariableFactor& f = e.term.variables.at(0);
    if (f.letter != 'a' || !f.subscript || !f.subscript->expression())
        return nullptr;
    return f.subscript->expression();
}

bool isPlainLetter(const MExpression& e, char letter)
{
    return e.kind == MExpression::kindTerm && e.term.variables.length() == 1 &&
           e.term.variables.at(0).letter == letter && !e.term.variables.at(0).subscript;
}

// Terms 1 to kTermsKnown of a recursion over a1 = value (a vertical list).
bool recursionTerms(const MVerticalList& definition, std::vector<double>& terms)
{
    if (definition.lineCount() != 2 || definition.lineAt(0)->count() != 1 ||
        definition.lineAt(1)->count() != 1)
        return false;
    const MMathObject& rule = *definition.lineAt(0)->itemAt(0);
    const MMathObject& start = *definition.lineAt(1)->itemAt(0);
    if (rule.kind() != MMathObject::kindEquation || start.kind() != MMathObject::kindEquation)
        return false;
    const MEquation& r = *rule.payload<MEquation>();
    const MExpression* left = subscriptOfA(r.left());
    double offset = 0;
    double first = 0;
    if (!left || !walk(*left, 0.0, NAN, offset) || !constantOf(start.payload<MEquation>()->right(), first))
        return false;
    terms.assign(1, first);
    for (int k = 2; k <= kTermsKnown; ++k) {
        // a_n = f(a_(n-1), n) at n = k, or a_(n+1) = f(a_n, n) at n = k - 1.
        double next = 0;
        if (!walk(r.right(), offset == 0.0 ? k : k - 1, terms.back(), next))
            return false;
        terms.push_back(next);
    }
    return true;
}

bool explicitTerms(const MEquation& formula, std::vector<double>& terms)
{
    terms.clear();
    for (int k = 1; k <= kTermsKnown; ++k) {
        double v = 0;
        if (!walk(formula.right(), k, NAN, v))
            return false;
        terms.push_back(v);
    }
    return true;
}

bool ofKind(const std::vector<double>& t, size_t count, bool geometric)
{
    count = std::min(count, t.size());
    for (size_t k = 2; k < count; ++k) {
        if (geometric ? (t[0] == 0.0 || t[1] == 0.0 || !same(t[k] * t[0], t[k - 1] * t[1]))
                      : !same(t[k] - t[k - 1], t[1] - t[0]))
            return false;
    }
    return count >= 3 && (!geometric || (t[0] != 0.0 && t[1] != 0.0));
}

std::vector<double> closedForm(double first, double common, bool geometric)
{
    std::vector<double> terms;
    for (int k = 0; k < kTermsKnown; ++k)
        terms.push_back(geometric ? first * std::pow(common, k) : first + k * common);
    return terms;
}

// What the question gives, worked out again.
struct Given
{
    std::vector<double> terms;
    bool kindHolds = false;
    // The index of the last term given, for the next three terms.
    int lastIndex = 0;
};

bool readGiven(const MMathList& line, bool geometric, Given& out)
{
    if (line.count() == 0)
        return false;
    const MMathObject& head = *line.itemAt(0);
    if (head.kind() == MMathObject::kindExpression) {
        for (int k = 0; k < line.count(); ++k) {
            double v = 0;
            if (line.itemAt(k)->kind() == MMathObject::kindExpression &&
                !constantOf(*line.itemAt(k)->expression(), v))
                return false;
            if (line.itemAt(k)->kind() == MMathObject::kindExpression)
                out.terms.push_back(v);
        }
        out.lastIndex = static_cast<int>(out.terms.size());
        out.kindHolds = ofKind(out.terms, out.terms.size(), geometric);
        if (out.kindHolds)
            out.terms =
                closedForm(out.terms[0],
                           geometric ? out.terms[1] / out.terms[0] : out.terms[1] - out.terms[0], geometric);
        return true;
    }
    if (head.kind() == MMathObject::kindVerticalList) {
        if (!recursionTerms(*head.payload<MVerticalList>(), out.terms))
            return false;
    } else if (line.count() == 1 && head.kind() == MMathObject::kindEquation) {
        if (!explicitTerms(*head.payload<MEquation>(), out.terms))
            return false;
    } else {
        std::vector<std::pair<double, double>> known;
        double common = NAN;
        for (int k = 0; k < line.count(); ++k) {
            if (line.itemAt(k)->kind() != MMathObject::kindEquation)
                continue;
            const MEquation& e = *line.itemAt(k)->payload<MEquation>();
            double index = 0;
            double value = 0;
            if (!constantOf(e.right(), value))
                return false;
            if (const MExpression* sub = subscriptOfA(e.left())) {
                if (!constantOf(*sub, index))
                    return false;
                known.emplace_back(index, value);
            } else if (isPlainLetter(e.left(), geometric ? 'r' : 'd')) {
                common = value;
            } else {
                return false;
            }
        }
        if (known.size() == 2 && std::isnan(common)) {
            const double steps = known[1].first - known[0].first;
            const double q = known[1].second / known[0].second;
            common = geometric ? std::copysign(std::pow(std::fabs(q), 1.0 / steps), q)
                               : (known[1].second - known[0].second) / steps;
        } else if (known.size() != 1 || std::isnan(common)) {
            return false;
        }
        const double before = known[0].first - 1;
        const double first =
            geometric ? known[0].second / std::pow(common, before) : known[0].second - before * common;
        out.terms = closedForm(first, common, geometric);
        out.lastIndex = static_cast<int>(known[0].first);
    }
    out.kindHolds = ofKind(out.terms, 8, geometric);
    return true;
}

bool matchesTerms(const std::vector<double>& expected, const std::vector<double>& got, int from)
{
    for (size_t k = 0; k < got.size(); ++k) {
        const size_t at = static_cast<size_t>(from - 1) + k;
        if (at >= expected.size() || !same(expected[at], got[k]))
            return false;
    }
    return true;
}

// One answer line without its label, checked against the sequence.
Verdict checkLine(const MMathList& line, const Given& given, bool geometric)
{
    int first = 0;
    while (first < line.count() && line.itemAt(first)->kind() == MMathObject::kindText)
        ++first;
    if (first >= line.count())
        return Verdict::unknown;
    const MMathObject& item = *line.itemAt(first);
    const std::vector<double>& t = given.terms;
    if (item.kind() == MMathObject::kindVerticalList) {
        std::vector<double> terms;
        return recursionTerms(*item.payload<MVerticalList>(), terms) && matchesTerms(t, terms, 1)
                   ? Verdict::answers
                   : Verdict::fails;
    }
    if (item.kind() == MMathObject::kindEquation) {
        const MEquation& e = *item.payload<MEquation>();
        double v = 0;
        double index = 0;
        if (isPlainLetter(e.left(), geometric ? 'r' : 'd')) {
            const double common = geometric ? t[1] / t[0] : t[1] - t[0];
            return constantOf(e.right(), v) && same(v, common) ? Verdict::answers : Verdict::fails;
        }
        const MExpression* sub = subscriptOfA(e.left());
        if (!sub)
            return Verdict::unknown;
        if (constantOf(*sub, index)) {
            const size_t at = static_cast<size_t>(index) - 1;
            return constantOf(e.right(), v) && at < t.size() && same(v, t[at]) ? Verdict::answers
                                                                               : Verdict::fails;
        }
        std::vector<double> terms;
        return explicitTerms(e, terms) && matchesTerms(t, terms, 1) ? Verdict::answers : Verdict::fails;
    }
    std::vector<double> listed;
    for (int k = first; k < line.count(); ++k) {
        double v = 0;
        if (line.itemAt(k)->kind() != MMathObject::kindExpression)
            continue;
        if (!constantOf(*line.itemAt(k)->expression(), v))
            return Verdict::fails;
        listed.push_back(v);
    }
    if (listed.size() == 5)
        return matchesTerms(t, listed, 1) ? Verdict::answers : Verdict::fails;
    if (listed.size() == 3)
        return matchesTerms(t, listed, given.lastIndex + 1) ? Verdict::answers : Verdict::fails;
    return Verdict::unknown;
}

Verdict checkSequence(const MExpQuestion& q, int i, bool geometric)
{
    if (showsInvalid(q, i))
        return Verdict::fails;
    if (q.body.count() != 1 || q.body.itemAt(0)->kind() != MMathObject::kindVerticalList)
        return Verdict::unknown;
    const MVerticalList& body = *q.body.itemAt(0)->payload<MVerticalList>();
    Given given;
    if (body.lineCount() < 1 || !readGiven(*body.lineAt(0), geometric, given))
        return Verdict::unknown;
    const MMathList& choice = q.choiceList(i);
    if (choice.count() != 1)
        return Verdict::unknown;
    const MMathObject& item = *choice.itemAt(0);
    if (item.kind() == MMathObject::kindText) {
        const std::string word = item.payload<CString>()->constData();
        if (word == "Yes")
            return given.kindHolds ? Verdict::answers : Verdict::fails;
        return given.kindHolds ? Verdict::fails : Verdict::answers;
    }
    if (item.kind() != MMathObject::kindVerticalList)
        return Verdict::unknown;
    if (!given.kindHolds)
        return Verdict::fails;
    const MVerticalList& lines = *item.payload<MVerticalList>();
    for (int k = 0; k < lines.lineCount(); ++k) {
        const Verdict v = checkLine(*lines.lineAt(k), given, geometric);
        if (v != Verdict::answers)
            return v;
    }
    return lines.lineCount() > 0 ? Verdict::answers : Verdict::unknown;
}

std::vector<double> expressionValues(const MMathList& list, bool& ok)
{
    std::vector<double> values;
    ok = true;
    for (int k = 0; k < list.count(); ++k) {
        double v = 0;
        if (list.itemAt(k)->kind() != MMathObject::kindExpression)
            continue;
        ok = ok && constantOf(*list.itemAt(k)->expression(), v);
        values.push_back(v);
    }
    return values;
}

} // namespace

Verdict checkArithmeticSequence(const MExpQuestion& q, int i)
{
    return checkSequence(q, i, false);
}

Verdict checkGeometricSequence(const MExpQuestion& q, int i)
{
    return checkSequence(q, i, true);
}

Verdict checkSequenceMeans(const MExpQuestion& q, int i)
{
    int blanks = 0;
    for (int k = 0; k < q.body.count(); ++k) {
        const MMathObject& item = *q.body.itemAt(k);
        if (item.kind() == MMathObject::kindText &&
            std::string(item.payload<CString>()->constData()).find("___") != std::string::npos)
            ++blanks;
    }
    bool ok = false;
    const std::vector<double> ends = expressionValues(q.body, ok);
    const std::string prompt = q.prompt.constData();
    const bool geometric = prompt.find("geometric") != std::string::npos;
    if (!ok || ends.size() != 2 || blanks < 1 ||
        (!geometric && prompt.find("arithmetic") == std::string::npos))
        return Verdict::unknown;
    if (geometric && ends[0] == 0.0)
        return Verdict::unknown;
    if (showsInvalid(q, i))
        return Verdict::fails;
    std::vector<double> filled = expressionValues(q.choiceList(i), ok);
    if (!ok || static_cast<int>(filled.size()) != blanks)
        return Verdict::fails;
    filled.insert(filled.begin(), ends[0]);
    filled.push_back(ends[1]);
    return verdictOf(ofKind(filled, filled.size(), geometric));
}

bool showsInvalid(const MExpQuestion& q, int i)
{
    return q.body.hasInvalidExpression() || q.choiceList(i).hasInvalidExpression();
}

bool readStatedSequence(const MMathObject& item, std::vector<double>& terms)
{
    terms.clear();
    if (item.kind() == MMathObject::kindVerticalList)
        return recursionTerms(*item.payload<MVerticalList>(), terms);
    if (item.kind() != MMathObject::kindEquation)
        return false;
    const MEquation& e = *item.payload<MEquation>();
    const MExpression* index = subscriptOfA(e.left());
    return index && isPlainLetter(*index, 'n') && explicitTerms(e, terms);
}

bool readShownSequence(const MMathList& line, std::vector<double>& terms, bool& formula)
{
    terms.clear();
    formula = line.count() == 1 && line.itemAt(0)->kind() != MMathObject::kindExpression;
    if (!formula) {
        bool ok = false;
        terms = expressionValues(line, ok);
        return ok && !terms.empty();
    }
    return readStatedSequence(*line.itemAt(0), terms);
}

} // namespace oracle
