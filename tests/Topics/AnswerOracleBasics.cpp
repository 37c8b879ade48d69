// The answer oracle's checks of the first chapters' topics: equations and
// inequalities in one variable, evaluated and rewritten expressions, lines and
// variation, function values and the graphs of equations and functions, each
// read again from the question's relations, numbers and drawing.

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MCompoundInequality.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Topics/AnswerOracleBasics.h"

namespace oracle {

namespace {

char soleLetter(const MBinaryRelation& relation)
{
    const CString letters = relation.variableLetters();
    return letters.getLength() == 1 ? letters.getAt(0) : 0;
}

// A relation item as a predicate with the points where its truth may change.
bool relationPredicate(const MMathObject& item, char letter, Predicate& out, std::vector<double>& points)
{
    switch (item.kind()) {
    case MMathObject::kindInequality: {
        const MInequality& r = *item.payload<MInequality>();
        criticalPoints(r.left(), r.right(), letter, points);
        out = truthOf(r, letter);
        return true;
    }
    case MMathObject::kindCompoundInequality: {
        const MCompoundInequality& r = *item.payload<MCompoundInequality>();
        criticalPoints(r.first().left(), r.first().right(), letter, points);
        criticalPoints(r.second().left(), r.second().right(), letter, points);
        out = truthOf(r, letter);
        return true;
    }
    case MMathObject::kindSolutionSet:
        out = truthOf(*item.payload<MSolutionSet>());
        return true;
    case MMathObject::kindEquation: {
        // One value left ("x = 2"), or an equation to solve.
        const MEquation& r = *item.payload<MEquation>();
        criticalPoints(r.left(), r.right(), letter, points);
        out = truthOf(r, letter);
        return true;
    }
    default:
        return false;
    }
}

char relationLetter(const MMathObject& item)
{
    if (item.kind() == MMathObject::kindInequality)
        return soleLetter(*item.payload<MInequality>());
    if (item.kind() == MMathObject::kindCompoundInequality) {
        const MCompoundInequality& c = *item.payload<MCompoundInequality>();
        const char first = soleLetter(c.first());
        return first ? first : soleLetter(c.second());
    }
    return 0;
}

double choiceValue(const MExpQuestion& q, int i, const std::map<char, double>& values, bool& ok)
{
    const MMathObject* item = firstOfKind(q.choiceList(i), MMathObject::kindExpression);
    double v = 0;
    ok = item && valueWith(*item->payload<MExpression>(), values, v);
    return v;
}

bool nearlySame(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * (1.0 + std::fabs(a) + std::fabs(b));
}

// a x + b y + c of left - right, read from values; false when it is no line.
bool lineCoefficients(const MEquation& e, double abc[3])
{
    const MExpression f = e.left() - e.right();
    double origin = 0, atX = 0, atY = 0, check = 0;
    if (!valueWith(f, {{'x', 0.0}, {'y', 0.0}}, origin) || !valueWith(f, {{'x', 1.0}, {'y', 0.0}}, atX) ||
        !valueWith(f, {{'x', 0.0}, {'y', 1.0}}, atY) || !valueWith(f, {{'x', -2.0}, {'y', 5.0}}, check))
        return false;
    abc[0] = atX - origin;
    abc[1] = atY - origin;
    abc[2] = origin;
    return nearlySame(-2 * abc[0] + 5 * abc[1] + abc[2], check) && (abc[0] != 0.0 || abc[1] != 0.0);
}

// The conditions the question states on the line a x + b y + c = 0, each as
// a value that must be 0.
using Condition = std::function<double(const double abc[3])>;

bool pointOf(const MMathObject& item, double& x, double& y)
{
    const MOrderedPair& p = *item.payload<MOrderedPair>();
    return valueWith(p.x(), {}, x) && valueWith(p.y(), {}, y);
}

bool readLineConditions(const MMathList& body, std::vector<Condition>& out)
{
    CString lastText;
    for (int k = 0; k < body.count(); ++k) {
        const MMathObject& item = *body.itemAt(k);
        const std::string text = lastText.constData();
        double x = 0, y = 0, v = 0, g[3];
        switch (item.kind()) {
        case MMathObject::kindText:
            lastText = *item.payload<CString>();
            if (std::string(lastText.constData()).find("undefined") != std::string::npos)
                out.push_back([](const double abc[3]) { return abc[1]; });
            continue;
        case MMathObject::kindOrderedPair:
            if (!pointOf(item, x, y))
                return false;
            out.push_back([x, y](const double abc[3]) { return abc[0] * x + abc[1] * y + abc[2]; });
            break;
        case MMathObject::kindExpression:
            if (!valueWith(*item.payload<MExpression>(), {}, v))
                return false;
            if (text.find("intercept") != std::string::npos)
                out.push_back([v](const double abc[3]) { return abc[1] * v + abc[2]; });
            else if (text.find("lope") != std::string::npos)
                out.push_back([v](const double abc[3]) { return abc[0] + v * abc[1]; });
            else
                return false;
            break;
        case MMathObject::kindEquation: {
            if (!lineCoefficients(*item.payload<MEquation>(), g))
                return false;
            const double a = g[0], b = g[1], c = g[2];
            if (text.find("perp") != std::string::npos) {
                out.push_back([a, b](const double abc[3]) { return abc[0] * a + abc[1] * b; });
            } else if (text.find("parallel") != std::string::npos) {
                out.push_back([a, b](const double abc[3]) { return abc[0] * b - abc[1] * a; });
            } else {
                out.push_back([a, b](const double abc[3]) { return abc[0] * b - abc[1] * a; });
                out.push_back([a, c](const double abc[3]) { return abc[0] * c - abc[2] * a; });
                out.push_back([b, c](const double abc[3]) { return abc[1] * c - abc[2] * b; });
            }
            break;
        }
        default:
            return false;
        }
        lastText = CString();
    }
    return out.size() >= 2;
}

// y at x for an equation in x and y that is linear in y, in whatever form.
bool yAt(const MEquation& e, double x, double& y)
{
    const MExpression f = e.left() - e.right();
    double at0 = 0, at1 = 0;
    if (!valueWith(f, {{'x', x}, {'y', 0.0}}, at0) || !valueWith(f, {{'x', x}, {'y', 1.0}}, at1) ||
        std::fabs(at1 - at0) < 1e-12)
        return false;
    y = -at0 / (at1 - at0);
    return true;
}

double textValue(const MMathObject& item, bool& ok)
{
    double v = 0;
    ok = item.kind() == MMathObject::kindExpression && valueWith(*item.payload<MExpression>(), {}, v);
    return v;
}

// "If y varies directly as x^n, and y = a when x = b, find y when x = c."
Verdict checkVariationSentence(const std::vector<const MMathObject*>& items, double answer)
{
    bool direct = false, inverse = false;
    const MExpression* power = nullptr;
    std::vector<double> given;
    for (size_t k = 0; k < items.size(); ++k) {
        const MMathObject& item = *items[k];
        if (item.kind() == MMathObject::kindText) {
            const std::string text = item.payload<CString>()->constData();
            direct = direct || text.find("directly") != std::string::npos;
            inverse = inverse || text.find("inversely") != std::string::npos;
            if (text.find(" as ") != std::string::npos && k + 1 < items.size() &&
                items[k + 1]->kind() == MMathObject::kindExpression)
                power = items[k + 1]->payload<MExpression>();
        } else if (item.kind() == MMathObject::kindEquation) {
            double v = 0;
            if (!valueWith(item.payload<MEquation>()->right(), {}, v))
                return Verdict::unknown;
            given.push_back(v);
        }
    }
    double twoToN = 0;
    if (direct == inverse || !power || given.size() != 3 || !valueWith(*power, {{'x', 2.0}}, twoToN))
        return Verdict::unknown;
    const double n = std::log2(twoToN);
    const double ratio = direct ? given[2] / given[1] : given[1] / given[2];
    return verdictOf(nearlySame(given[0] * std::pow(ratio, n), answer));
}

} // namespace

Verdict checkEquationSolutions(const MExpQuestion& q, int i)
{
    const MMathObject* body = firstOfKind(q.body, MMathObject::kindEquation);
    const MMathObject* choice = firstOfKind(q.choiceList(i), MMathObject::kindSolutionSet);
    if (!body || !choice)
        return Verdict::unknown;
    const MEquation& e = *body->payload<MEquation>();
    const MSolutionSet& set = *choice->payload<MSolutionSet>();
    std::vector<double> roots;
    bool allReals = false;
    if (!solvePiecewiseLinear(e.left(), e.right(), soleLetter(e), roots, allReals))
        return Verdict::unknown;
    if (allReals || set.isAllReals())
        return verdictOf(allReals && set.isAllReals());
    if (set.state() != MSolutionSet::stateList || set.count() != static_cast<int>(roots.size()))
        return Verdict::fails;
    const Predicate listed = truthOf(set);
    for (double r : roots) {
        if (!listed(r))
            return Verdict::fails;
    }
    return Verdict::answers;
}

Verdict checkInequalitySolutions(const MExpQuestion& q, int i)
{
    if (q.body.count() < 1 || q.choiceList(i).count() < 1)
        return Verdict::unknown;
    const MMathObject& body = *q.body.itemAt(0);
    const char letter = relationLetter(body);
    Predicate question;
    Predicate answer;
    std::vector<double> points;
    if (!letter || !relationPredicate(body, letter, question, points) ||
        !relationPredicate(*q.choiceList(i).itemAt(0), letter, answer, points))
        return Verdict::unknown;
    return verdictOf(agreeAt(question, answer, points));
}

Verdict checkEvaluation(const MExpQuestion& q, int i)
{
    const MMathObject* expression = firstOfKind(q.body, MMathObject::kindExpression);
    if (!expression)
        return Verdict::unknown;
    std::map<char, double> values;
    for (int k = 0; k < q.body.count(); ++k) {
        const MMathObject* item = q.body.itemAt(k);
        if (item->kind() != MMathObject::kindEquation)
            continue;
        const MEquation& given = *item->payload<MEquation>();
        double v = 0;
        const char letter = soleLetter(given);
        if (!letter || !valueWith(given.right(), {}, v))
            return Verdict::unknown;
        values[letter] = v;
    }
    double expected = 0;
    bool ok = false;
    const double got = choiceValue(q, i, values, ok);
    if (!valueWith(*expression->payload<MExpression>(), values, expected) || !ok)
        return Verdict::unknown;
    return verdictOf(nearlySame(expected, got));
}

Verdict checkEquivalentExpression(const MExpQuestion& q, int i)
{
    const MMathObject* expression = firstOfKind(q.body, MMathObject::kindExpression);
    if (!expression)
        return Verdict::unknown;
    std::mt19937 random(97u + static_cast<unsigned int>(i));
    std::uniform_real_distribution<double> draw(-3.0, 3.0);
    for (int round = 0; round < 3; ++round) {
        std::map<char, double> values;
        for (char letter = 'a'; letter <= 'z'; ++letter)
            values[letter] = draw(random);
        double expected = 0;
        bool ok = false;
        const double got = choiceValue(q, i, values, ok);
        if (!valueWith(*expression->payload<MExpression>(), values, expected) || !ok)
            return Verdict::unknown;
        if (!nearlySame(expected, got))
            return Verdict::fails;
    }
    return Verdict::answers;
}

Verdict checkLinearEquation(const MExpQuestion& q, int i)
{
    std::vector<Condition> conditions;
    const MMathObject* choice = firstOfKind(q.choiceList(i), MMathObject::kindEquation);
    double abc[3];
    if (!choice || !readLineConditions(q.body, conditions) ||
        !lineCoefficients(*choice->payload<MEquation>(), abc))
        return Verdict::unknown;
    const double scale = std::max({std::fabs(abc[0]), std::fabs(abc[1]), std::fabs(abc[2])});
    for (double& c : abc)
        c /= scale;
    for (const Condition& condition : conditions) {
        if (std::fabs(condition(abc)) > 1e-9 * 100)
            return Verdict::fails;
    }
    return Verdict::answers;
}

Verdict checkVariation(const MExpQuestion& q, int i)
{
    const MMathList& choice = q.choiceList(i);
    if (choice.count() != 1)
        return Verdict::unknown;
    const MMathObject& picked = *choice.itemAt(0);
    const MMathObject* body = firstOfKind(q.body, MMathObject::kindEquation);
    bool ok = false;
    const double value = textValue(picked, ok);
    if (!body) {
        std::vector<const MMathObject*> items;
        flatten(q.body, items);
        return ok ? checkVariationSentence(items, value) : Verdict::unknown;
    }
    double y1 = 0, y2 = 0;
    if (!yAt(*body->payload<MEquation>(), 1.0, y1) || !yAt(*body->payload<MEquation>(), 2.0, y2))
        return Verdict::unknown;
    if (picked.kind() == MMathObject::kindText) {
        const std::string word = picked.payload<CString>()->constData();
        const bool direct = std::fabs(y2) > std::fabs(y1);
        return verdictOf(word == (direct ? "Direct" : "Inverse"));
    }
    return ok ? verdictOf(nearlySame(value, y1)) : Verdict::unknown;
}

Verdict checkFunctionValue(const MExpQuestion& q, int i)
{
    const MMathObject* definition = firstOfKind(q.body, MMathObject::kindEquation);
    const MMathObject* asked = firstOfKind(q.body, MMathObject::kindExpression);
    if (!definition || !asked)
        return Verdict::unknown;
    const std::string text = asked->description().constData();
    const size_t open = text.find('[');
    const size_t close = text.rfind(']');
    double at = 0, expected = 0;
    if (open == std::string::npos || close == std::string::npos || close < open ||
        !valueWith(MExpression(text.substr(open + 1, close - open - 1).c_str()), {}, at) ||
        !valueWith(definition->payload<MEquation>()->right(), {{'x', at}}, expected))
        return Verdict::unknown;
    bool ok = false;
    const double got = choiceValue(q, i, {}, ok);
    return ok ? verdictOf(nearlySame(expected, got)) : Verdict::unknown;
}

Verdict checkValueAtPoint(const MExpQuestion& q, int i)
{
    const MMathObject* definition = firstOfKind(q.body, MMathObject::kindEquation);
    const MMathObject* at = nullptr;
    for (int k = 0; k < q.body.count(); ++k) {
        if (q.body.itemAt(k)->kind() == MMathObject::kindEquation && q.body.itemAt(k) != definition)
            at = q.body.itemAt(k);
    }
    if (!definition || !at)
        return Verdict::unknown;
    const MEquation& point = *at->payload<MEquation>();
    const char letter = soleVariable(point.left());
    double v = 0, expected = 0;
    if (!letter || point.left().kind != MExpression::kindTerm || !valueWith(point.right(), {}, v) ||
        !valueWith(definition->payload<MEquation>()->right(), {{letter, v}}, expected))
        return Verdict::unknown;
    bool ok = false;
    const double got = choiceValue(q, i, {}, ok);
    return ok ? verdictOf(nearlySame(expected, got)) : Verdict::unknown;
}

Verdict checkGraphOfEquation(const MExpQuestion& q, int i)
{
    const MMathObject* body = firstOfKind(q.body, MMathObject::kindEquation);
    std::vector<MPoint> points;
    if (!body || !curvePoints(q.choiceList(i), points))
        return Verdict::unknown;
    const MEquation& e = *body->payload<MEquation>();
    const MExpression f = e.left() - e.right();
    for (const MPoint& p : points) {
        double v = 0;
        if (!valueWith(f, {{'x', p.x}, {'y', p.y}}, v) ||
            std::fabs(v) > 1e-6 * (1.0 + std::fabs(p.x) + std::fabs(p.y)))
            return Verdict::fails;
    }
    return verdictOf(points.size() >= 2);
}

Verdict checkGraphOfFunction(const MExpQuestion& q, int i)
{
    const MMathObject* body = firstOfKind(q.body, MMathObject::kindEquation);
    std::vector<MPoint> points;
    if (!body || !curvePoints(q.choiceList(i), points))
        return Verdict::unknown;
    const MExpression& f = body->payload<MEquation>()->right();
    const char letter = soleVariable(f);
    const MGeometryGraph* plane = planeOf(q.choiceList(i));
    for (const MPoint& p : points) {
        double v = 0;
        const bool onCurve =
            valueWith(f, {{letter, p.x}}, v) && std::fabs(v - p.y) <= 1e-6 * (1.0 + std::fabs(v));
        if (!onCurve && !(plane && curveTakesNear(*plane, f, letter, p.x, p.y)))
            return Verdict::fails;
    }
    return verdictOf(points.size() >= 2);
}

} // namespace oracle
