// The answer oracle: for every registered topic, under its defaults and each
// preset, seeded multiple-choice questions are answered again through the
// oracle's own solving (AnswerOracleSolve), and each choice is judged: the key
// must answer the question and no other choice may. The choices of every
// topic are also compared with each other by value, so that no wrong choice is
// worth the key and no two wrong choices are worth the same; topics whose
// checks tell the asked form apart from the value count keys out of form.
// Every shown choice is also read for an odd printed form (a fraction over a
// negative number, a coefficient or power 1, two signs in a row), which would
// tell a wrong choice from a tidy key at a glance.
// Every topic names its check in the table below; a registered topic without
// one fails, so each new topic joins. PLETHIC_ORACLE_COUNT raises the
// questions per preset for a longer local run, PLETHIC_ORACLE_FREE=1 judges
// the free-response keys. The LaTeX of what the oracle sees goes to the KaTeX
// check.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MQueryOptions.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MNumber.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MSimplePolyLine.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MCompoundInequality.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Expression/MVerticalList.h"
#include "LatexCollector.h"
#include "Topics/AnswerOracleConicEquations.h"
#include "Topics/AnswerOracleExponentialEquations.h"
#include "Topics/AnswerOracleExponentialGraphs.h"
#include "Topics/AnswerOracleFigures3D.h"
#include "Topics/AnswerOracleFunctions.h"
#include "Topics/AnswerOracleGrowthDecay.h"
#include "Topics/AnswerOracleLogRules.h"
#include "Topics/AnswerOracleLogarithms.h"
#include "Topics/AnswerOracleIndependence.h"
#include "Topics/AnswerOracleKeyForm.h"
#include "Topics/AnswerOracleMatrices.h"
#include "Topics/AnswerOraclePolynomialDivision.h"
#include "Topics/AnswerOraclePolynomialPowers.h"
#include "Topics/AnswerOracleRadicalAlgebra.h"
#include "Topics/AnswerOracleQuadraticsAndComplex.h"
#include "Topics/AnswerOracleRationalSums.h"
#include "Topics/AnswerOracleSampleSpaces.h"
#include "Topics/AnswerOracleSelections.h"
#include "Topics/AnswerOracleSequences.h"
#include "Topics/AnswerOracleSeries.h"
#include "Topics/AnswerOracleShownForm.h"
#include "Topics/AnswerOracleSolve.h"
#include "Topics/AnswerOracleStories.h"
#include "Topics/AnswerOracleTable.h"
#include "Topics/AnswerOracleTriangles.h"
#include "Topics/AnswerOracleTrigGraphs.h"
#include "Topics/MTopicRegistration.h"
#include "Topics/TopicTestSupport.h"

namespace {

using oracle::curvePoints;
using oracle::flatten;
using oracle::valueWith;
using oracle::Verdict;

using oracle::Check;

const MMathObject* firstOfKind(const MMathList& list, int kind)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list.itemAt(i)->kind() == kind)
            return list.itemAt(i);
    }
    return nullptr;
}

char soleLetter(const MBinaryRelation& relation)
{
    const CString letters = relation.variableLetters();
    return letters.getLength() == 1 ? letters.getAt(0) : 0;
}

Verdict verdict(bool holds)
{
    return holds ? Verdict::answers : Verdict::fails;
}

// Equations in one variable: the listed solution set is the set the oracle
// finds, piece by piece.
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
    if (!oracle::solvePiecewiseLinear(e.left(), e.right(), soleLetter(e), roots, allReals))
        return Verdict::unknown;
    if (allReals || set.isAllReals())
        return verdict(allReals && set.isAllReals());
    if (set.state() != MSolutionSet::stateList || set.count() != static_cast<int>(roots.size()))
        return Verdict::fails;
    const oracle::Predicate listed = oracle::truthOf(set);
    for (double r : roots) {
        if (!listed(r))
            return Verdict::fails;
    }
    return Verdict::answers;
}

// A relation item as a predicate with the points where its truth may change.
bool relationPredicate(const MMathObject& item, char letter, oracle::Predicate& out,
                       std::vector<double>& points)
{
    switch (item.kind()) {
    case MMathObject::kindInequality: {
        const MInequality& r = *item.payload<MInequality>();
        oracle::criticalPoints(r.left(), r.right(), letter, points);
        out = oracle::truthOf(r, letter);
        return true;
    }
    case MMathObject::kindCompoundInequality: {
        const MCompoundInequality& r = *item.payload<MCompoundInequality>();
        oracle::criticalPoints(r.first().left(), r.first().right(), letter, points);
        oracle::criticalPoints(r.second().left(), r.second().right(), letter, points);
        out = oracle::truthOf(r, letter);
        return true;
    }
    case MMathObject::kindSolutionSet:
        out = oracle::truthOf(*item.payload<MSolutionSet>());
        return true;
    case MMathObject::kindEquation: {
        // One value left ("x = 2"), or an equation to solve.
        const MEquation& r = *item.payload<MEquation>();
        oracle::criticalPoints(r.left(), r.right(), letter, points);
        out = oracle::truthOf(r, letter);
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

// Inequalities: the choice holds exactly where the question's relation does,
// at every point where either may change and beside it.
Verdict checkInequalitySolutions(const MExpQuestion& q, int i)
{
    if (q.body.count() < 1 || q.choiceList(i).count() < 1)
        return Verdict::unknown;
    const MMathObject& body = *q.body.itemAt(0);
    const char letter = relationLetter(body);
    oracle::Predicate question;
    oracle::Predicate answer;
    std::vector<double> points;
    if (!letter || !relationPredicate(body, letter, question, points) ||
        !relationPredicate(*q.choiceList(i).itemAt(0), letter, answer, points))
        return Verdict::unknown;
    return verdict(oracle::agreeAt(question, answer, points));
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

// Evaluate the expression at the values the question gives ("use x = 2").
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
    return verdict(nearlySame(expected, got));
}

// The same polynomial: equal values at random points for every letter.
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

// A line given by points, slopes, a parallel or perpendicular line, or an
// equation to rewrite: the choice's line meets every condition.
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
    return verdict(nearlySame(given[0] * std::pow(ratio, n), answer));
}

// Direct and inverse variation: the kind of variation, its constant, or the
// missing value, each read again from the equation or the sentence.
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
        return verdict(word == (direct ? "Direct" : "Inverse"));
    }
    return ok ? verdict(nearlySame(value, y1)) : Verdict::unknown;
}

// f(x) = ... ; find f(v): the right side at v.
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
    return ok ? verdict(nearlySame(expected, got)) : Verdict::unknown;
}

// y = ... ; find y at x = v: the right side of the definition at v.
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
    return ok ? verdict(nearlySame(expected, got)) : Verdict::unknown;
}

// A graph choice: every drawn point of its curves lies on the question's
// equation in x and y, and it draws a piece of curve at all.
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
    return verdict(points.size() >= 2);
}

// f(x) = ... to sketch: every drawn point of the choice's curves lies on
// y = f(x), and it draws a piece of curve at all.
Verdict checkGraphOfFunction(const MExpQuestion& q, int i)
{
    const MMathObject* body = firstOfKind(q.body, MMathObject::kindEquation);
    std::vector<MPoint> points;
    if (!body || !curvePoints(q.choiceList(i), points))
        return Verdict::unknown;
    const MExpression& f = body->payload<MEquation>()->right();
    const char letter = soleVariable(f);
    const MGeometryGraph* plane = oracle::planeOf(q.choiceList(i));
    for (const MPoint& p : points) {
        double v = 0;
        const bool onCurve =
            valueWith(f, {{letter, p.x}}, v) && std::fabs(v - p.y) <= 1e-6 * (1.0 + std::fabs(v));
        if (!onCurve && !(plane && oracle::curveTakesNear(*plane, f, letter, p.x, p.y)))
            return Verdict::fails;
    }
    return verdict(points.size() >= 2);
}

// The first check's verdict, or the second's where the first cannot tell.
Check eitherOf(Check first, Check second)
{
    return [first, second](const MExpQuestion& q, int i) {
        const Verdict v = first(q, i);
        return v != Verdict::unknown ? v : second(q, i);
    };
}

const std::map<std::string, Check>& checks()
{
    static const std::map<std::string, Check> table = {
        {"MRelationsDomainRangeZtGenerator", oracle::checkPairRelation},
        {"MRelationsVLTZtGenerator", oracle::checkPairRelation},
        {"MRelationsContinuousDomainRangeZtGenerator", oracle::checkDrawnRelation},
        {"MRelationsContinuousVLTZtGenerator", oracle::checkDrawnRelation},
        {"MDirectInverseVariationZtGenerator", checkVariation},
        {"MExpGrowthDecayDiscreteZtGenerator", oracle::checkDiscreteGrowthStory},
        {"MExpGrowthDecayContinuousZtGenerator", oracle::checkContinuousGrowthStory},
        {"MFunctionsEvalZtGenerator",
         eitherOf(eitherOf(checkFunctionValue, checkValueAtPoint),
                  eitherOf(oracle::checkFunctionOnDomain, checkGraphOfFunction))},
        {"MOrderOfOpGenerator", checkEvaluation},
        {"MDistributivePropGenerator", checkEquivalentExpression},
        {"MMultiStepEquationsGenerator", checkEquationSolutions},
        {"MRationalDomainRangeGenerator", oracle::checkRationalGraph},
        {"MRelationsAndFunctionsContinuousZtGenerator", oracle::checkDrawnRelation},
        {"MRelationsAndFunctionsZtGenerator", oracle::checkPairRelation},
        {"MWorkGenerator", oracle::checkWorkTogether},
        {"MDistanceRateTimeGenerator", oracle::checkTravel},
        {"MMixtureGenerator", oracle::checkMixture},
        {"MAbsValueEquationsGenerator", checkEquationSolutions},
        {"MAbsValueInequalitiesGenerator", checkInequalitySolutions},
        {"MMultiStepInequalitiesGenerator", checkInequalitySolutions},
        {"MCompoundInequalitiesGenerator", checkInequalitySolutions},
        {"MGraphLineGenerator", eitherOf(checkGraphOfEquation, oracle::checkInterceptGraph)},
        {"MLinearEquationsGenerator", eitherOf(checkLinearEquation, oracle::checkEquationOfDrawnLine)},
        {"MGraphAbsGenerator", checkGraphOfEquation},
        {"MGraphLinearInequalityGenerator", oracle::checkGraphedRelations},
        {"MEqSystemGraphingGenerator", oracle::checkLinearSystem},
        {"MInequalitySystemsGenerator", oracle::checkGraphedRelations},
        {"MEqSystemEliminationGenerator", oracle::checkLinearSystem},
        {"MEqSystemSubstitutionGenerator", oracle::checkLinearSystem},
        {"MPointsIn3DGenerator", oracle::checkPointIn3D},
        {"MPlaneGenerator", oracle::checkPlane},
        {"MSystemOfThreeGenerator", oracle::checkCramer},
        {"MGraphQuadraticGenerator", oracle::checkGraphedParabola},
        {"MGraphQuadraticInequalityGenerator", oracle::checkGraphedParabola},
        {"MEqSystemWordsGenerator", oracle::checkLinearSystemStory},
        {"MDeterminantsGenerator", oracle::checkDeterminant},
        {"MComplexOperationsGenerator", oracle::checkComplexValue},
        {"MComplexMultiplyGenerator", oracle::checkComplexValue},
        {"MComplexAbsoluteValueGenerator", oracle::checkComplexModulus},
        {"MFactorGenerator", oracle::checkFactoring},
        {"MFactorSpecialGenerator", oracle::checkFactoring},
        {"MSolveQuadWithRootsGenerator", oracle::checkSquareRootSolutions},
        {"MSimplifyRadicalGenerator", oracle::checkSimplifiedRadical},
        {"MAddRadicalsGenerator", oracle::checkSimplifiedRadical},
        {"MMultiplyRadicalsGenerator", oracle::checkSimplifiedRadical},
        {"MDivideRadicalsGenerator", oracle::checkRationalizedQuotient},
        {"MRationalizeDenominatorGenerator", oracle::checkRationalizedQuotient},
        {"MExponentGenerator", oracle::checkSimplifiedPower},
        {"MRadicalEquationGenerator", oracle::checkRadicalEquationRoots},
        {"MGraphRadicalsGenerator", oracle::checkRadicalGraph},
        {"MRadicalsDomainRangeGenerator", oracle::checkRadicalGraph},
        {"MPropertiesParabolaGenerator", oracle::checkParabolaProperties},
        {"MEquationsParabolaGenerator", oracle::checkParabolaEquation},
        {"MPropertiesCircleGenerator", oracle::checkCircleProperties},
        {"MPropertiesEllipseGenerator", oracle::checkEllipseProperties},
        {"MEquationsCircleGenerator", oracle::checkCircleEquation},
        {"MEquationsEllipseGenerator", oracle::checkEllipseEquation},
        {"MPropertiesHyperbolasGenerator", oracle::checkHyperbolaProperties},
        {"MEquationsHyperbolaGenerator", oracle::checkHyperbolaEquation},
        {"MClassifyConicsGenerator", oracle::checkClassifiedConic},
        {"MQuadraticSystemsGenerator", oracle::checkQuadraticSystem},
        {"MSolveQuadFactorGenerator", oracle::checkQuadraticSolutions},
        {"MCompleteSquareGenerator", oracle::checkCompletedSquare},
        {"MSolveQuadCompleteSquareGenerator", oracle::checkQuadraticSolutions},
        {"MSolveQuadFormulaGenerator", oracle::checkQuadraticSolutions},
        {"MDescriminantGenerator", oracle::checkDiscriminant},
        {"MGraphRationalGenerator", oracle::checkRationalGraph},
        {"MSimplifyRationalExpGenerator", oracle::checkSimplifiedRational},
        {"MMultRationalExpGenerator", oracle::checkSimplifiedRational},
        {"MAddRationalExpGenerator", oracle::checkRationalCombination},
        {"MComplexFractionsGenerator", oracle::checkRationalCombination},
        {"MRationalEquationsGenerator", oracle::checkRationalEquation},
        {"MGraphExponentialGenerator", oracle::checkExponentialGraph},
        {"MEvaluateLogsGenerator", oracle::checkLogarithmValue},
        {"MExponentialEquationsNoLogsGenerator", oracle::checkCommonBaseEquation},
        {"MLogInversesGenerator", oracle::checkExpLogInverse},
        {"MInversesExponentialFunctionsGenerator", oracle::checkExpLogInverse},
        {"MRewritingLogsGenerator", oracle::checkRewrittenLogEquation},
        {"MExponentialEquationsGenerator", oracle::checkExponentialEquationSolution},
        {"MLogGameGenerator", oracle::checkLogarithmInTermsOfOthers},
        {"MLogEquationsSimpleGenerator", oracle::checkLogarithmicEquationSolutions},
        {"MLogEquationsHardGenerator", oracle::checkLogarithmicEquationSolutions},
        {"MGraphLogsGenerator", oracle::checkLogarithmGraph},
        {"MRationalExponentsGenerator", oracle::checkRationalPower},
        {"MRationalExponentsRewriteGenerator", oracle::checkRationalPower},
        {"MRationalExponentEquationsGenerator", oracle::checkRationalExponentRoots},
        {"MRewriteRationalExponentsInRadicalFormGenerator", oracle::checkRationalPower},
        {"MRationalExponentsEvaluateGenerator", oracle::checkRationalPower},
        {"MSimplifyRationalExponentsGenerator", oracle::checkSimplifiedPower},
        {"MArithmeticSequencesGenerator", oracle::checkArithmeticSequence},
        {"MGeometricSequencesGenerator", oracle::checkGeometricSequence},
        {"MGeneralSequencesGenerator", oracle::checkGeneralSequence},
        {"MArithmeticSeriesGenerator", oracle::checkArithmeticSeries},
        {"MGeometricSeriesGenerator", oracle::checkGeometricSeries},
        {"MGeneralSeriesGenerator", oracle::checkGeneralSeries},
        {"MSequenceMeanGenerator", oracle::checkSequenceMeans},
        {"MSequenceGeometricMeanGenerator", oracle::checkSequenceMeans},
        {"MNamingPolyGenerator", oracle::checkPolynomialName},
        {"MMultiplyPolyGenerator", oracle::checkPolynomialProduct},
        {"MMultiplyPolySpecialGenerator", oracle::checkSpecialProduct},
        {"MDividePolyGenerator", oracle::checkPolynomialDivision},
        {"MFactorByGroupingGenerator", oracle::checkGrouping},
        {"MFactorCubesGenerator", oracle::checkFactoring},
        {"MFactorQuadraticFormGenerator", oracle::checkFactoring},
        {"MSyntheticSubstitutionGenerator", oracle::checkRemainderValue},
        {"MPolynomialEndBehaviorGenerator", oracle::checkEndBehavior},
        {"MGraphPolyFunctionsGenerator", oracle::checkPolynomialGraph},
        {"MAddPolynomialGenerator", oracle::checkPolynomialProduct},
        {"MWritingPolyFunctionsGenerator", oracle::checkPolynomialFromZeros},
        {"MWritingPolyConjugateGenerator", oracle::checkPolynomialFromZeros},
        {"MWritingPolyRationalGenerator", oracle::checkPolynomialFromZeros},
        {"MEvalFunctionGenerator", oracle::checkFunctionResult},
        {"MFunctionOperationsGenerator", oracle::checkFunctionResult},
        {"MFunctionInverseGenerator", oracle::checkInverseFunction},
        {"MTrigAnglesGenerator", oracle::checkAngleInPlane},
        {"MQuadrantGenerator", oracle::checkAngleInPlane},
        {"MReferenceAngleGenerator", oracle::checkAngleInPlane},
        {"MSketchAngleGenerator", oracle::checkAngleInPlane},
        {"MDegreesAndRadiansGenerator", oracle::checkAngleConversion},
        {"MDegreesMinutesSecondsGenerator", oracle::checkDmsConversion},
        {"MCoterminalAnglesGenerator", oracle::checkCoterminal},
        {"MArcSectorGenerator", oracle::checkArcSector},
        {"MSectorAreaGenerator", oracle::checkArcSector},
        {"MRightTriTrigRatiosGenerator", oracle::checkRightTriangleRatio},
        {"MRightTriTrigAnglesSidesGenerator", oracle::checkRightTriangleParts},
        {"MTrigRatiosAnyGenerator", oracle::checkTrigRatio},
        {"MLawOfSinesGenerator", oracle::checkSolvedTriangle},
        {"MLawOfCosinesGenerator", oracle::checkSolvedTriangle},
        {"MLawOfSinesAreaGenerator", oracle::checkTriangleArea},
        {"MHeronsFormulaGenerator", oracle::checkTriangleArea},
        {"MSumDifferenceIdentityGenerator", oracle::checkTrigExactValue},
        {"MDoubleHalfIdentityGenerator", oracle::checkDoubleHalfAngle},
        {"MSimpleTrigEquationsGenerator", oracle::checkTrigEquation},
        {"MInverseTrigGenerator", oracle::checkInverseTrigAngle},
        {"MGraphTrigGenerator", oracle::checkTrigGraph},
        {"MCramersRuleGenerator", oracle::checkCramer},
        {"MTransformationsGenerator", oracle::checkTransformation},
        {"MBinomialTheoremGenerator", oracle::checkBinomialPower},
        {"MTransformationTranslationGenerator", oracle::checkTransformation},
        {"MTransformationRotationGenerator", oracle::checkTransformation},
        {"MTransformationReflectionGenerator", oracle::checkTransformation},
        {"MTransformationDilationGenerator", oracle::checkTransformation},
        {"MDivideRationalExpGenerator", oracle::checkSimplifiedRational},
        {"MLogsDomainRangeGenerator", oracle::checkLogarithmGraph},
        {"MLogsChangeOfBaseGenerator", oracle::checkLogarithmValue},
        {"MPolynomialExtremesGenerator", oracle::checkPolynomialGraph},
        {"MSketchingPolynomialFunctionsGenerator", oracle::checkEndBehavior},
        {"MApproxPolyZerosGenerator", oracle::checkPolynomialGraph},
        {"MPolynomialFunctionsGenerator", oracle::checkZeroAnalysis},
        {"MFactoringAllTypesGenerator", oracle::checkZeroAnalysis},
        {"MConjugateRootTheoremGenerator", oracle::checkZeroAnalysis},
        {"MDescartesRuleOfSignsGenerator", oracle::checkZeroAnalysis},
        {"MRationalRootTheoremGenerator", oracle::checkZeroAnalysis},
        {"MFundamentalTheoremGenerator", oracle::checkZeroAnalysis},
        {"MPolynomialEquationsGenerator", oracle::checkZeroAnalysis},
        {"MFactorsAndRootsGenerator", oracle::checkZeroAnalysis},
        {"MMatrixOperationsGenerator", oracle::checkMatrixOperation},
        {"MMatrixInverseGenerator", oracle::checkInverse},
        {"MMatrixEquationsGenerator", oracle::checkMatrixEquation},
        {"MMatrixMultGenerator", oracle::checkMatrixOperation},
        {"MMatrixAddGenerator", oracle::checkMatrixOperation},
        {"MMatrixScalarMultGenerator", oracle::checkMatrixOperation},
        {"MPermutationsGenerator", oracle::checkPermutationCounting},
        {"MCombinationsGenerator", oracle::checkCombinationCounting},
        {"MCombinatoricsWordProblemsGenerator", oracle::checkCountingStory},
        {"MProbabilityIndependentDependentGenerator", oracle::checkIndependentEvents},
        {"MProbabilityMutuallyExclusiveGenerator", oracle::checkExclusiveEvents},
        {"MProbabilityIndependenceWordProblemsGenerator", oracle::checkIndependenceStory},
        {"MProbabilityMutuallyExclusiveWordProblemsGenerator", oracle::checkExclusiveStory},
        {"MProbabilitySampleSpaceWordProblemsGenerator", oracle::checkSampleSpaceStory},
        {"MCombinatoricsProbabilityGenerator", oracle::checkSelectionProbability},
        {"MComplexGraphGenerator", oracle::checkComplexPoint},
        {"MComplexDivideGenerator", oracle::checkRationalizedQuotient},
        {"MLogPropertiesGenerator", oracle::checkLogarithmProperties},
        {"MCondenseLogsGenerator", oracle::checkLogarithmProperties},
    };
    return table;
}

// Judges whether choices i and j are one answer in two forms.
using Alike = std::function<bool(const MExpQuestion&, int, int)>;

// Topics whose choices can state one answer in two forms, compared pairwise:
// a choice alike the key is a second correct choice, two wrong choices alike
// are one choice shown twice.
const std::map<std::string, Alike>& alikeChecks()
{
    static const std::map<std::string, Alike> table = {
        {"MTransformationsGenerator", oracle::sameTransformation},
        {"MTransformationTranslationGenerator", oracle::sameTransformation},
        {"MTransformationRotationGenerator", oracle::sameTransformation},
        {"MTransformationReflectionGenerator", oracle::sameTransformation},
        {"MTransformationDilationGenerator", oracle::sameTransformation},
        {"MFunctionInverseGenerator", oracle::sameCurves},
    };
    return table;
}

// A simplified power in the form of the directions (no negative exponent,
// power 1, factor 1 or fractional exponent in a denominator).
Verdict exponentForm(const MExpQuestion& q, int i)
{
    const MExpression* given = oracle::firstExpression(q.body);
    const MExpression* choice = oracle::firstExpression(q.choiceList(i));
    if (!given || !choice)
        return Verdict::unknown;
    return verdict(oracle::exponentFormFault(*choice, oracle::exponentFormOf(*given)).empty());
}

Verdict triangleForm(const MExpQuestion& q, int i)
{
    return oracle::checkTriangleForm(q, i, false);
}

Verdict triangleAreaForm(const MExpQuestion& q, int i)
{
    return oracle::checkTriangleForm(q, i, true);
}

Verdict exponentialPlacesForm(const MExpQuestion& q, int i)
{
    return oracle::roundedPlacesForm(q, i, oracle::checkExponentialEquationSolution);
}

Verdict logarithmicPlacesForm(const MExpQuestion& q, int i)
{
    return oracle::roundedPlacesForm(q, i, oracle::checkLogarithmicEquationSolutions);
}

// The form the directions ask, for the topics whose checks tell it apart
// from the value: a key out of form is counted here besides the wrong key its
// topic's check makes of it.
const std::map<std::string, Check>& formChecks()
{
    static const std::map<std::string, Check> table = {
        {"MExponentGenerator", exponentForm},
        {"MSimplifyRationalExponentsGenerator", exponentForm},
        {"MLawOfSinesGenerator", triangleForm},
        {"MLawOfCosinesGenerator", triangleForm},
        {"MLawOfSinesAreaGenerator", triangleAreaForm},
        {"MHeronsFormulaGenerator", triangleAreaForm},
        {"MExponentialEquationsGenerator", exponentialPlacesForm},
        {"MLogEquationsSimpleGenerator", logarithmicPlacesForm},
        {"MLogEquationsHardGenerator", logarithmicPlacesForm},
        {"MGraphPolyFunctionsGenerator", oracle::checkTenthsOfPolynomialFacts},
        {"MApproxPolyZerosGenerator", oracle::checkTenthsOfPolynomialFacts},
        {"MPolynomialExtremesGenerator", oracle::checkTenthsOfPolynomialFacts},
        {"MSimpleTrigEquationsGenerator", oracle::checkTrigEquationPlaces},
        {"MSimplifyRationalExpGenerator", oracle::checkRationalLowestTerms},
        {"MMultRationalExpGenerator", oracle::checkRationalLowestTerms},
        {"MDivideRationalExpGenerator", oracle::checkRationalLowestTerms},
    };
    return table;
}

int questionsPerPreset()
{
    const char* count = std::getenv("PLETHIC_ORACLE_COUNT");
    const int n = count ? std::atoi(count) : 0;
    return n > 0 ? n : 60;
}

struct Tally
{
    int questions = 0;
    int judged = 0;
    int wrongKeys = 0;
    int secondCorrect = 0;
    int alikeWrong = 0;
    // Pairs of choices equal by value: a wrong choice worth the key, and two
    // wrong choices worth the same.
    int keyValueTwice = 0;
    int wrongValueTwice = 0;
    int keysOutOfForm = 0;
    // Shown choices in an odd printed form (AnswerOracleShownForm).
    int oddKeys = 0;
    int oddWrongChoices = 0;
};

void collectTexts(const MExpQuestion& q)
{
    collectLatex(q.body.mathText(0));
    q.body.mathText(1);
    for (int i = 0; i < q.numChoices; ++i) {
        collectLatex(q.choiceList(i).mathText(0));
        q.choiceList(i).mathText(1);
    }
}

// Every pair of choices that are one answer in two forms.
void judgeAlike(const MExpQuestion& q, const Alike& alike, unsigned int seed, Tally& tally)
{
    const int key = q.correctChoice();
    for (int i = 0; i < q.numChoices; ++i) {
        for (int j = i + 1; j < q.numChoices; ++j) {
            if (!alike(q, i, j))
                continue;
            ++(i == key || j == key ? tally.secondCorrect : tally.alikeWrong);
            ADD_FAILURE() << "seed " << seed << ": choices " << i << " and " << j
                          << " are one answer: " << q.choiceList(i).plainText().constData() << " / "
                          << q.choiceList(j).plainText().constData();
        }
    }
}

// Every pair of choices equal by value, for every topic: a wrong choice
// worth the key (one the check did not already count as a second answer),
// or two wrong choices worth the same.
void judgeValues(const MExpQuestion& q, const oracle::ChoiceVerdicts& verdicts, unsigned int seed,
                 Tally& tally)
{
    const int key = q.correctChoice();
    std::vector<std::string> values;
    for (int i = 0; i < q.numChoices; ++i)
        values.push_back(oracle::choiceValueKey(q.choiceList(i)));
    for (int i = 0; i < q.numChoices; ++i) {
        for (int j = i + 1; j < q.numChoices; ++j) {
            if (!oracle::choicesAlikeByValue(values[size_t(i)], values[size_t(j)]))
                continue;
            const int other = i == key ? j : i;
            if ((i == key || j == key) &&
                std::count(verdicts.alsoAnswer.begin(), verdicts.alsoAnswer.end(), other))
                continue;
            ++(i == key || j == key ? tally.keyValueTwice : tally.wrongValueTwice);
            ADD_FAILURE() << "seed " << seed << ": choices " << i << " and " << j << " are equal by value"
                          << (i == key || j == key ? " (one is the key): " : ": ")
                          << q.choiceList(i).plainText().constData() << " / "
                          << q.choiceList(j).plainText().constData() << " in "
                          << q.body.plainText().constData();
        }
    }
}

// The form every key is judged for, and the topic's own where it has one.
void judgeForm(const MExpQuestion& q, const MGenerator& set, const char* className, unsigned int seed,
               Tally& tally)
{
    const Check* form = oracle::formCheckOfTopic(className);
    std::string fault = oracle::keyFormFault(q, set.currentDirections().constData(), form != nullptr);
    if (fault.empty() && form && (*form)(q, q.correctChoice()) == Verdict::fails)
        fault = "out of the topic's form";
    if (fault.empty())
        return;
    ++tally.keysOutOfForm;
    std::string others;
    for (int i = 0; i < q.numChoices && q.isMultipleChoice(); ++i)
        others += i == q.correctChoice() ? "" : std::string(" / ") + q.choiceList(i).plainText().constData();
    ADD_FAILURE() << "seed " << seed << ": the key is out of the form asked (" << fault << ") "
                  << q.body.plainText().constData() << " -> "
                  << q.choiceList(q.correctChoice()).plainText().constData() << " (other choices" << others
                  << ")";
}

// Topics whose choices are still printed in an odd form now and then; they
// are counted, not failed. Every other topic fails on an odd form.
const std::set<std::string>& oddFormsCounted()
{
    static const std::set<std::string> names = {
        "MExpGrowthDecayDiscreteZtGenerator",
        "MExpGrowthDecayContinuousZtGenerator",
        "MGeneralSeriesGenerator",
    };
    return names;
}

// Every shown choice (only the key in free response) in a tidy printed form.
void judgeShownForms(const MExpQuestion& q, const char* className, unsigned int seed, Tally& tally)
{
    const bool failed = !oddFormsCounted().count(className);
    const int key = q.correctChoice();
    for (int i = 0; i < q.numChoices; ++i) {
        if (i != key && !q.isMultipleChoice())
            continue;
        const std::string fault = oracle::shownFormFault(q.choiceList(i));
        if (fault.empty())
            continue;
        ++(i == key ? tally.oddKeys : tally.oddWrongChoices);
        if (failed)
            ADD_FAILURE() << "seed " << seed << ": choice " << i << " is printed with " << fault << ": "
                          << q.choiceList(i).mathText(0).constData();
        else if (std::getenv("PLETHIC_ORACLE_SHOW_FORMS"))
            std::printf("form %s seed %u choice %d%s: %s: %s\n", fault.c_str(), seed, i,
                        i == key ? " (key)" : "", q.choiceList(i).mathText(0).constData(),
                        q.body.plainText().constData());
    }
}

void judge(const MExpQuestion& q, const Check& check, unsigned int seed, Tally& tally)
{
    ++tally.questions;
    const oracle::ChoiceVerdicts verdicts = oracle::judgeChoices(q, check);
    if (q.isMultipleChoice())
        judgeValues(q, verdicts, seed, tally);
    if (!verdicts.judged)
        return;
    ++tally.judged;
    if (verdicts.keyFails) {
        ++tally.wrongKeys;
        ADD_FAILURE() << "seed " << seed << ": the key does not answer " << q.body.plainText().constData()
                      << " -> " << q.choiceList(q.correctChoice()).plainText().constData();
    }
    for (int i : verdicts.alsoAnswer) {
        ++tally.secondCorrect;
        ADD_FAILURE() << "seed " << seed << ": choice " << i << " also answers "
                      << q.body.plainText().constData() << " -> " << q.choiceList(i).plainText().constData();
    }
}

class AnswerOracle : public ::testing::TestWithParam<const char*>
{
};

} // namespace

const Check* oracle::checkOfTopic(const char* className)
{
    const auto found = checks().find(className);
    return found == checks().end() ? nullptr : &found->second;
}

const Check* oracle::formCheckOfTopic(const char* className)
{
    const auto found = formChecks().find(className);
    return found == formChecks().end() ? nullptr : &found->second;
}

oracle::ChoiceVerdicts oracle::judgeChoices(const MExpQuestion& q, const Check& check)
{
    ChoiceVerdicts verdicts;
    const int key = q.correctChoice();
    const Verdict keyVerdict = check(q, key);
    if (keyVerdict == Verdict::unknown)
        return verdicts;
    verdicts.judged = true;
    verdicts.keyFails = keyVerdict == Verdict::fails;
    if (!q.isMultipleChoice())
        return verdicts;
    for (int i = 0; i < q.numChoices; ++i) {
        if (i != key && check(q, i) == Verdict::answers)
            verdicts.alsoAnswer.push_back(i);
    }
    return verdicts;
}

TEST_P(AnswerOracle, KeysAnswerAndNoOtherChoiceDoes)
{
    const auto found = checks().find(GetParam());
    ASSERT_NE(found, checks().end()) << GetParam() << " has no check in the answer oracle's table";
    std::unique_ptr<MGenerator> set = createTopic(GetParam());
    ASSERT_TRUE(set);
    const auto alike = alikeChecks().find(GetParam());
    // PLETHIC_ORACLE_FREE=1 judges the free-response questions, whose
    // choices are drawn all the same.
    const bool freeResponse =
        std::getenv("PLETHIC_ORACLE_FREE") && std::atoi(std::getenv("PLETHIC_ORACLE_FREE"));
    Tally tally;
    const int perPreset = questionsPerPreset();
    for (int preset = 0; preset < 4; ++preset) {
        choosePreset(*set, preset);
        set->setQuestionType(freeResponse ? MGenerator::freeResponseType : MGenerator::multipleChoiceType);
        for (int n = 0; n < perPreset; ++n) {
            const unsigned int seed = 50000u + 1000u * unsigned(preset) + unsigned(n);
            seedRandom(seed);
            std::unique_ptr<MQuestion> made(set->makeQuestion());
            auto* q = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_NE(q, nullptr) << "seed " << seed;
            judge(*q, found->second, seed, tally);
            judgeShownForms(*q, GetParam(), seed, tally);
            judgeForm(*q, *set, GetParam(), seed, tally);
            if (alike != alikeChecks().end())
                judgeAlike(*q, alike->second, seed, tally);
            if (n < 8)
                collectTexts(*q);
        }
    }
    std::printf("oracle %s: %d questions, %d judged, %d wrong keys, %d second correct choices", GetParam(),
                tally.questions, tally.judged, tally.wrongKeys, tally.secondCorrect);
    if (alike != alikeChecks().end())
        std::printf(", %d alike wrong choices", tally.alikeWrong);
    std::printf(", %d wrong choices worth the key, %d pairs of wrong choices worth the same",
                tally.keyValueTwice, tally.wrongValueTwice);
    std::printf(", %d keys out of form", tally.keysOutOfForm);
    std::printf(", shown in an odd form: %d keys, %d wrong choices\n", tally.oddKeys, tally.oddWrongChoices);
    set.reset();
    flushDeferredDeletes();
}

INSTANTIATE_TEST_SUITE_P(Registered, AnswerOracle, ::testing::ValuesIn(topicClassNames()),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });
