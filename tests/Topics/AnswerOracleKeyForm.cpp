// The form the directions ask of every key, judged alike for every topic from
// what the student sees. Like terms are told by value: two terms of one sum
// whose quotient is the same rational number wherever they are evaluated.
// Absolute values and denominators are evaluated at points of the body's
// domain, drawn positive where the directions assume so. Places are read from
// the printed text of the choices.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <random>
#include <regex>
#include <set>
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
#include "Common/Expression/MOrderedNTuple.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Expression/MApproximation.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/AnswerOracleKeyForm.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {

namespace {

using Point = std::map<char, double>;

std::string lowered(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The places of "to the nearest tenth" and its kin, or of "to n decimal
// places"; -1 when none is asked or two different ones are.
int placesAsked(std::string text)
{
    std::set<int> found;
    static const std::regex tenThousandth(R"(ten-thousandth)");
    if (std::regex_search(text, tenThousandth))
        found.insert(4);
    text = std::regex_replace(text, tenThousandth, ";");
    static const std::vector<std::pair<std::regex, int>> words = {
        {std::regex(R"(nearest tenth)"), 1},
        {std::regex(R"(nearest hundredth)"), 2},
        {std::regex(R"(nearest thousandth)"), 3},
    };
    for (const auto& [pattern, places] : words) {
        if (std::regex_search(text, pattern))
            found.insert(places);
    }
    static const std::regex decimalPlaces(R"(\b(one|two|three|four|five|[1-9]) decimal places?)");
    std::smatch m;
    if (std::regex_search(text, m, decimalPlaces))
        found.insert(static_cast<int>(numberOf(m[1].str())));
    return found.size() == 1 ? *found.begin() : -1;
}

void relationSides(const MBinaryRelation& r, std::vector<const MExpression*>& out)
{
    out.push_back(&r.left());
    out.push_back(&r.right());
}

void expressionsOfItem(const MMathObject& item, std::vector<const MExpression*>& out)
{
    switch (item.kind()) {
    case MMathObject::kindExpression:
        out.push_back(item.payload<MExpression>());
        break;
    case MMathObject::kindEquation:
        relationSides(*item.payload<MEquation>(), out);
        break;
    case MMathObject::kindInequality:
        relationSides(*item.payload<MInequality>(), out);
        break;
    case MMathObject::kindApproximation:
        relationSides(*item.payload<MApproximation>(), out);
        break;
    case MMathObject::kindOrderedPair:
        relationSides(*item.payload<MOrderedPair>(), out);
        break;
    case MMathObject::kindCompoundInequality:
        relationSides(item.payload<MCompoundInequality>()->first(), out);
        relationSides(item.payload<MCompoundInequality>()->second(), out);
        break;
    case MMathObject::kindOrderedTuple: {
        const MOrderedNTuple& tuple = *item.payload<MOrderedNTuple>();
        for (int k = 0; k < tuple.count(); ++k)
            out.push_back(tuple.elementAt(k));
        break;
    }
    case MMathObject::kindSolutionSet: {
        const MSolutionSet& set = *item.payload<MSolutionSet>();
        for (int k = 0; k < set.count(); ++k)
            out.push_back(set.solutionAt(k));
        break;
    }
    case MMathObject::kindVerticalList: {
        const MVerticalList& lines = *item.payload<MVerticalList>();
        for (int k = 0; k < lines.lineCount(); ++k)
            expressionsIn(*lines.lineAt(k), out);
        break;
    }
    default:
        break;
    }
}

// Every node of the tree, the root first.
void nodesOf(const MExpression& e, std::vector<const MExpression*>& out)
{
    out.push_back(&e);
    for (int k = 0; k < e.childCount(); ++k) {
        if (e.child(k))
            nodesOf(*e.child(k), out);
    }
}

// The letters of the expressions other than e and i, which the engine reads
// as numbers.
std::string lettersOf(const std::vector<const MExpression*>& list)
{
    std::set<char> letters;
    for (const MExpression* e : list) {
        for (char c : std::string(variableLettersText(*e, true).constData())) {
            if (std::isalpha(static_cast<unsigned char>(c)) && c != 'e' && c != 'i')
                letters.insert(c);
        }
    }
    return std::string(letters.begin(), letters.end());
}

// Points drawn for the letters, most near the origin and some far out, or all
// positive; the same points for every question.
std::vector<Point> drawPoints(const std::string& letters, bool positive, int count)
{
    std::mt19937 random(4409u);
    std::uniform_real_distribution<double> near(positive ? 0.13 : -4.7, 4.9);
    std::uniform_real_distribution<double> far(positive ? 0.13 : -61.0, 59.0);
    std::vector<Point> points;
    for (int n = 0; n < count; ++n) {
        Point p;
        for (char letter : letters)
            p[letter] = n % 3 == 2 ? far(random) : near(random);
        points.push_back(p);
    }
    return points;
}

bool definedAt(const std::vector<const MExpression*>& list, const Point& p)
{
    double v = 0;
    for (const MExpression* e : list) {
        if (!valueWith(*e, p, v))
            return false;
    }
    return true;
}

// The points of the body's domain (where all its expressions have values).
std::vector<Point> domainPoints(const MExpQuestion& q, const std::vector<const MExpression*>& more,
                                bool positive)
{
    std::vector<const MExpression*> body;
    expressionsIn(q.body, body);
    std::vector<const MExpression*> all = body;
    all.insert(all.end(), more.begin(), more.end());
    std::vector<Point> points;
    for (const Point& p : drawPoints(lettersOf(all), positive, 30)) {
        if (definedAt(body, p))
            points.push_back(p);
    }
    return points;
}

// A node of a function other than roots and powers: its value's form is not
// read from a quotient of values (ln 4 + ln 2 are not like terms).
bool holdsFunction(const MExpression& e)
{
    std::vector<const MExpression*> nodes;
    nodesOf(e, nodes);
    return std::any_of(nodes.begin(), nodes.end(), [](const MExpression* n) {
        return n->kind != MExpression::kindSum && n->kind != MExpression::kindProduct &&
               n->kind != MExpression::kindQuotient && n->kind != MExpression::kindPower &&
               n->kind != MExpression::kindTerm && n->kind != MExpression::kindRoot;
    });
}

// x a fraction whose denominator is at most 1000, to the precision of values
// worked out in floating point.
bool nearlyRational(double x)
{
    for (int d = 1; d <= 1000; ++d) {
        if (std::fabs(x * d - std::round(x * d)) < 1e-9)
            return true;
    }
    return false;
}

bool likeTerms(const MExpression& a, const MExpression& b, const std::vector<Point>& points)
{
    const bool varies = containsVariable(a, false) || containsRoot(a);
    if (!varies || !(containsVariable(b, false) || containsRoot(b)) || holdsFunction(a) || holdsFunction(b))
        return false;
    double ratio = NAN;
    int read = 0;
    for (const Point& p : points) {
        double x = 0, y = 0;
        if (!valueWith(a, p, x) || !valueWith(b, p, y) || std::fabs(y) < 1e-9 || std::fabs(x) < 1e-9)
            continue;
        // The ratio is compared relative to its size: terms of far apart
        // powers have ratios near zero that differ by little in absolute terms.
        if (read++ == 0)
            ratio = x / y;
        else if (std::fabs(x / y - ratio) > 1e-9 * std::max(std::fabs(ratio), std::fabs(x / y)))
            return false;
    }
    return read >= 3 && nearlyRational(ratio);
}

std::string likeTermsIn(const MExpression& e, const std::vector<Point>& points)
{
    std::vector<const MExpression*> nodes;
    nodesOf(e, nodes);
    for (const MExpression* n : nodes) {
        if (n->kind != MExpression::kindSum)
            continue;
        for (int j = 0; j < n->childCount(); ++j) {
            for (int k = j + 1; k < n->childCount(); ++k) {
                if (n->child(j) && n->child(k) && likeTerms(*n->child(j), *n->child(k), points))
                    return n->toPlainText().constData();
            }
        }
    }
    return {};
}

std::vector<const MExpression*> keyExpressions(const MExpQuestion& q)
{
    std::vector<const MExpression*> key;
    expressionsIn(q.choiceList(q.correctChoice()), key);
    return key;
}

std::string likeTermsFault(const MExpQuestion& q)
{
    for (const MExpression* e : keyExpressions(q)) {
        const std::string sum = uncombinedLikeTerms(*e);
        if (!sum.empty())
            return "like terms not combined in " + sum;
    }
    return {};
}

// Signs of v over the points: (negative, positive) counts, zeros left out.
std::pair<int, int> signsOver(const MExpression& v, const std::vector<Point>& points)
{
    int negative = 0, positive = 0;
    for (const Point& p : points) {
        double x = 0;
        if (!valueWith(v, p, x))
            continue;
        negative += x < -1e-9 ? 1 : 0;
        positive += x > 1e-9 ? 1 : 0;
    }
    return {negative, positive};
}

std::string needlessAbsoluteValue(const MExpression& key, const std::vector<Point>& domain)
{
    std::vector<const MExpression*> nodes;
    nodesOf(key, nodes);
    for (const MExpression* n : nodes) {
        if (n->kind != MExpression::kindAbsoluteValue || n->childCount() < 1 || !n->child(0) ||
            !containsVariable(*n->child(0), false))
            continue;
        const auto [negative, positive] = signsOver(*n->child(0), domain);
        if (negative + positive >= 4 && (negative == 0 || positive == 0))
            return "an absolute value where nothing can be negative: " +
                   std::string(n->toPlainText().constData());
    }
    return {};
}

// The directions ask for absolute values where necessary: the key keeps the
// value of the body's one expression over its whole domain.
std::string missingAbsoluteValue(const MExpQuestion& q, const MExpression& key,
                                 const std::vector<Point>& domain)
{
    std::vector<const MExpression*> body;
    expressionsIn(q.body, body);
    if (body.size() != 1)
        return {};
    for (const Point& p : domain) {
        double given = 0, shown = 0;
        if (valueWith(*body[0], p, given) && valueWith(key, p, shown) &&
            std::fabs(given - shown) > 1e-6 * (1 + std::fabs(given)))
            return "the key differs from the body where a variable is negative";
    }
    return {};
}

std::string absoluteValueFault(const MExpQuestion& q, const AskedForm& asked)
{
    const std::vector<const MExpression*> key = keyExpressions(q);
    const std::vector<Point> domain = domainPoints(q, key, asked.positiveVariables);
    for (const MExpression* e : key) {
        std::string fault = needlessAbsoluteValue(*e, domain);
        if (fault.empty() && asked.absoluteValues && !asked.positiveVariables && key.size() == 1)
            fault = missingAbsoluteValue(q, *e, domain);
        if (!fault.empty())
            return fault;
    }
    return {};
}

// d is zero at p: exactly, or a sum whose terms cancel (x - |x|), its value
// lost among theirs. A small product such as 8^-15 is no zero.
bool vanishesAt(const MExpression& d, const Point& p, bool& read)
{
    double v = 0;
    read = valueWith(d, p, v);
    if (!read || v == 0)
        return read;
    if (d.kind != MExpression::kindSum)
        return false;
    double terms = 0;
    for (int k = 0; k < d.childCount(); ++k) {
        double t = 0;
        if (d.child(k) && valueWith(*d.child(k), p, t))
            terms += std::fabs(t);
    }
    return std::fabs(v) <= 1e-9 * terms;
}

// A quotient whose denominator is zero at every point where it has a value.
std::string zeroDenominatorIn(const MExpression& e, const std::vector<Point>& points)
{
    std::vector<const MExpression*> nodes;
    nodesOf(e, nodes);
    for (const MExpression* n : nodes) {
        if (n->kind != MExpression::kindQuotient || n->childCount() < 2 || !n->child(1))
            continue;
        int read = 0;
        bool nonZero = false;
        for (const Point& p : points) {
            bool defined = false;
            const bool zero = vanishesAt(*n->child(1), p, defined);
            read += defined ? 1 : 0;
            nonZero = nonZero || (defined && !zero);
        }
        if (read >= 3 && !nonZero)
            return "a zero denominator in " + std::string(n->toPlainText().constData());
    }
    return {};
}

std::string zeroDenominatorFault(const MExpQuestion& q, const AskedForm& asked)
{
    std::vector<const MExpression*> shown;
    expressionsIn(q.body, shown);
    for (int i = 0; i < q.numChoices; ++i) {
        if (q.isMultipleChoice() || i == q.correctChoice())
            expressionsIn(q.choiceList(i), shown);
    }
    const std::vector<Point> points = drawPoints(lettersOf(shown), asked.positiveVariables, 12);
    for (const MExpression* e : shown) {
        const std::string fault = zeroDenominatorIn(*e, points);
        if (!fault.empty())
            return fault;
    }
    return {};
}

} // namespace

AskedForm askedFormOf(const std::string& directions)
{
    const std::string text = lowered(directions);
    AskedForm asked;
    asked.places = placesAsked(text);
    asked.placesIfNecessary = text.find("if necessary") != std::string::npos;
    asked.positiveVariables = text.find("assume that all variables are positive") != std::string::npos;
    asked.absoluteValues = text.find("absolute value signs when necessary") != std::string::npos;
    return asked;
}

std::string directionsOf(const MExpQuestion& q, const std::string& setDirections)
{
    std::string text = setDirections + "  " + q.directions.constData() + "  " + q.prompt.constData();
    for (int k = 0; k < q.body.count(); ++k) {
        if (q.body.itemAt(k)->kind() == MMathObject::kindText)
            text += std::string("  ") + q.body.itemAt(k)->payload<CString>()->constData();
    }
    return text;
}

void expressionsIn(const MMathList& list, std::vector<const MExpression*>& out)
{
    for (int k = 0; k < list.count(); ++k)
        expressionsOfItem(*list.itemAt(k), out);
}

std::string uncombinedLikeTerms(const MExpression& e)
{
    return likeTermsIn(e, drawPoints(lettersOf({&e}), false, 4));
}

std::string keyFormFault(const MExpQuestion& q, const std::string& setDirections, bool exactMayShowFewer)
{
    AskedForm asked = askedFormOf(directionsOf(q, setDirections));
    asked.exactMayShowFewer = exactMayShowFewer;
    std::string fault = likeTermsFault(q);
    if (fault.empty())
        fault = absoluteValueFault(q, asked);
    if (fault.empty())
        fault = zeroDenominatorFault(q, asked);
    return fault.empty() ? placesFault(q, asked) : fault;
}

} // namespace oracle
