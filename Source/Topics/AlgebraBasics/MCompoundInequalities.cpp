#include "Topics/AlgebraBasics/MCompoundInequalities.h"

#include <cmath>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/Graphs/MInterval.h"
#include "Common/Graphs/MLineGraph.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MCompoundInequality.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomExpressions.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/AlgebraBasics/MInequalityAnswer.h"
#include "Topics/MTopicTexts.h"
#include "ui_MCompoundInequalitiesOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"

namespace {

using G = MCompoundInequalitiesGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},      {"size of numbers", 7, 0, 12}, {"number format", 0, 0, 2},
    {"junction type", 2, 0, 2},      {"directions", 0, 0, 1},       {"conjunction format", 2, 0, 2},
    {"complexity", 0, 0, 2},         {"provide a graph", 1, 0, 1},  {"special cases", 0, 0, 1},
    {"10 - x as one step", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optNumberSize},
    {MControl::radioGroup, "IDC_INTEGERS", G::optNumberFormat},
    {MControl::radioGroup, "IDC_AND", G::optJunctionType},
    {MControl::radioGroup, "IDC_SOLVEANDGRAPH", G::optDirectionsMode},
    {MControl::radioGroup, "IDC_SHORTFORM", G::optConjunctionFormat},
    {MControl::radioGroup, "IDC_ONESTEP", G::optComplexity},
    {MControl::checkBox, "IDC_GIVEGRAPH", G::optProvideGraph},
    {MControl::checkBox, "IDC_IDENTITYNOSOLUTION", G::optSpecialCases},
    {MControl::checkBox, "IDC_SUBVAR2", G::optTenMinusX},
    {MControl::quantity, nullptr, -1},
};

// The preset values of options 1 to 9 (the question type is never touched).
const int kPresets[3][9] = {
    {3, 0, 2, 0, 0, 0, 1, 0, 0},
    {8, 0, 2, 0, 2, 1, 1, 0, 1},
    {10, 0, 2, 0, 2, 2, 1, 1, 1},
};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

// Repairs of a degenerate "and" or "or" per drawn pair of parts; each repair
// settles the pair, so a few suffice.
constexpr int kRepairs = 4;

double valueOf(const MExpression& e)
{
    double v = 0.0;
    evaluate(e, &v, 0, 0.0);
    return v;
}

// Both parts solved for x with different boundary values.
bool solveParts(const MInequality& p1, const MInequality& p2, MInequality& s1, MInequality& s2)
{
    return p1.solveLinear(s1) && p2.solveLinear(s2) && s1.right() != s2.right();
}

// The value of a side at 0, 1 and 2; false unless the three lie on a line.
bool linearValues(const MExpression& side, char letter, double values[3])
{
    for (int i = 0; i < 3; ++i) {
        if (!evaluate(side, &values[i], letter, static_cast<double>(i)) || !std::isfinite(values[i]))
            return false;
    }
    return std::fabs(values[2] - 2.0 * values[1] + values[0]) <= 1e-9 * (1.0 + std::fabs(values[2]));
}

// True when the solution of the linear inequality is surely no multiple of
// unit (1 for an integer, 0.001 for three decimal places): more than a
// millionth of a unit from each, far beyond the rounding of the sides' values
// and of the 12 significant digits a decimal is written with. The solver,
// which simplifies each side, need not be asked.
bool surelyOffGrid(const MInequality& candidate, char letter, double unit)
{
    double left[3];
    double right[3];
    if (!letter || !linearValues(candidate.left(), letter, left) ||
        !linearValues(candidate.right(), letter, right))
        return false;
    const double slope = (left[1] - left[0]) - (right[1] - right[0]);
    if (std::fabs(slope) < 1e-6)
        return false;
    const double x = (right[0] - left[0]) / slope;
    if (!std::isfinite(x) || std::fabs(x) > 1e4)
        return false;
    const double steps = x / unit;
    return std::fabs(steps - std::round(steps)) > 1e-3;
}

bool constantValue(const MExpression& e, double& v)
{
    return !containsVariable(e, false) && evaluate(e, &v, 0, 0.0);
}

// Equal sides, or constants of one value: 7/5 and 1.4 bound the same ray.
bool sameSide(const MExpression& a, const MExpression& b)
{
    double x = 0.0;
    double y = 0.0;
    if (constantValue(a, x) && constantValue(b, y))
        return nearlyEqual(x, y, 4.0);
    return a == b;
}

bool sameInequality(const MInequality& a, const MInequality& b)
{
    return a.sign() == b.sign() && sameSide(a.left(), b.left()) && sameSide(a.right(), b.right());
}

// The same solution, whatever form its numbers are written in.
bool sameSolution(const MMathObject& a, const MMathObject& b)
{
    const auto* rayA = a.payload<MInequality>();
    const auto* rayB = b.payload<MInequality>();
    if (rayA && rayB)
        return sameInequality(*rayA, *rayB);
    const auto* pairA = a.payload<MCompoundInequality>();
    const auto* pairB = b.payload<MCompoundInequality>();
    if (pairA && pairB)
        return pairA->connective() == pairB->connective() && sameInequality(pairA->first(), pairB->first()) &&
               sameInequality(pairA->second(), pairB->second());
    const auto* pointA = a.payload<MEquation>();
    const auto* pointB = b.payload<MEquation>();
    if (pointA && pointB)
        return sameSide(pointA->left(), pointB->left()) && sameSide(pointA->right(), pointB->right());
    return a.equals(b);
}

bool alreadyUsed(const MMathSet& used, const MMathObject& candidate)
{
    for (int i = 0; i < used.count(); ++i) {
        if (sameSolution(*used.itemAt(i), candidate))
            return true;
    }
    return false;
}

// A constant side that is no integer as a decimal: the solver writes 7/5
// where the question's numbers are decimals such as 1.4.
MExpression decimalSide(const MExpression& side)
{
    double v = 0.0;
    if (isIntegerConstant(side) || !constantValue(side, v))
        return side;
    return MExpression(v);
}

MInequality withDecimalSides(const MInequality& part)
{
    return MInequality(decimalSide(part.left()), part.sign(), decimalSide(part.right()));
}

// The numbers of a solved answer as decimals.
void writeInDecimals(MMathObject& solved)
{
    if (const auto* ray = solved.payload<MInequality>()) {
        solved = MMathObject(withDecimalSides(*ray));
    } else if (const auto* pair = solved.payload<MCompoundInequality>()) {
        solved = MMathObject(MCompoundInequality(withDecimalSides(pair->first()), pair->connective(),
                                                 withDecimalSides(pair->second())));
    } else if (const auto* point = solved.payload<MEquation>()) {
        solved = MMathObject(MEquation(decimalSide(point->left()), decimalSide(point->right())));
    }
}

} // namespace

MAfterRules MCompoundInequalitiesOptions::applyDialogRules()
{
    setRangeText(QString::fromUtf8("\xC2\xB1%1").arg(inequalityBoundOfPosition(value(G::optNumberSize))));
    setControlEnabled("IDC_GIVEGRAPH", value(G::optDirectionsMode) != 1);
    setControlEnabled("IDC_SUBVAR2", value(G::optComplexity) == 0);
    return MAfterRules::showSamples;
}

PLETHIC_TOPIC_RECORD(MCompoundInequalitiesGenerator)

MCompoundInequalitiesGenerator::MCompoundInequalitiesGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MCompoundInequalitiesOptions>(), kDirectionsNotSet,
                 "Solving Compound Inequalities", 480);
}

MExpression MCompoundInequalitiesGenerator::randomLinearSide(const MExpression& x, int record[2]) const
{
    const int b = inequalityBoundOfPosition(option(optNumberSize));
    const int k = numberKindOptionMixed(option(optNumberFormat));
    MExpression e = option(optComplexity) == 0
                        ? randomOneStepOperation(x, b, k, record, option(optTenMinusX) == 1)
                        : randomLinearBinomial(x, b, k, record[0], record[1], 0);
    if (option(optNumberFormat) == 1) {
        apply(e, MExpression::opDivideOut);
        pullNumericDenominators(e, 0);
    }
    return e;
}

bool MCompoundInequalitiesGenerator::buildSimpleInequality(const MExpression& x, int record[3],
                                                           const MExpression* given, MInequality& out) const
{
    const int b = inequalityBoundOfPosition(option(optNumberSize));
    const int k = numberKindOptionMixed(option(optNumberFormat));
    const int format = option(optNumberFormat);
    const int relation = randomInequalityRelation();
    record[2] = relation;
    if (option(optComplexity) == 2) {
        const char letter = soleVariable(x);
        for (int tries = 0; tries < maxRedraws && !stopRequested(); ++tries) {
            const MExpression left = given ? *given : randomLinearSide(x, record);
            int own[2] = {0, 0};
            const MInequality candidate(left, relation, randomLinearSide(x, own));
            if ((format == 0 || format == 2) && surelyOffGrid(candidate, letter, format == 0 ? 1.0 : 0.001))
                continue;
            MInequality solved;
            if (candidate.solveLinear(solved)) {
                if (format == 0 && !isIntegerConstant(solved.right()))
                    continue;
                if (format == 2 && withDecimalSides(solved).maxDecimalPlaces() > 3)
                    continue;
            }
            out = candidate;
            return true;
        }
        return false;
    }
    const MExpression e = given ? *given : randomLinearSide(x, record);
    for (int tries = 0; tries < maxRedraws && !stopRequested(); ++tries) {
        MExpression c(e);
        substitute(c, soleVariable(x), randomNumberExpression(-b, b, k), false);
        apply(c, MExpression::opSimplify);
        if (format == 0 && !isIntegerConstant(c))
            continue;
        out = MInequality(e, relation, c);
        return true;
    }
    return false;
}

bool MCompoundInequalitiesGenerator::buildAndCompound(const MExpression& x, MCompoundInequality& a,
                                                      int signature[6], bool special) const
{
    for (int tries = 0; tries < maxRedraws && !stopRequested(); ++tries) {
        MInequality p1;
        MInequality p2;
        if (!buildSimpleInequality(x, signature, nullptr, p1) ||
            !buildSimpleInequality(x, signature + 3, nullptr, p2))
            return false;
        a = MCompoundInequality(p1, 55, p2);
        if (special) {
            if (!a.isDegenerate()) {
                p1.flipSign();
                a = MCompoundInequality(p1, 55, p2);
            }
            return true;
        }
        // Turn the rays toward each other so that they overlap in a segment.
        for (int repair = 0; repair < kRepairs && a.isDegenerate(); ++repair) {
            MInequality s1;
            MInequality s2;
            if (!solveParts(p1, p2, s1, s2))
                break;
            const bool ascending = valueOf(s2.right()) > valueOf(s1.right());
            if (ascending ? s1.isLess() : s1.isGreater())
                p1.flipSign();
            if (ascending ? s2.isGreater() : s2.isLess())
                p2.flipSign();
            a = MCompoundInequality(p1, 55, p2);
        }
        if (!a.isDegenerate())
            return true;
    }
    return false;
}

bool MCompoundInequalitiesGenerator::buildOrCompound(const MExpression& x, MCompoundInequality& a,
                                                     int signature[6], bool special) const
{
    for (int tries = 0; tries < maxRedraws && !stopRequested(); ++tries) {
        MInequality p1;
        MInequality p2;
        if (!buildSimpleInequality(x, signature, nullptr, p1) ||
            !buildSimpleInequality(x, signature + 3, nullptr, p2))
            return false;
        a = MCompoundInequality(p1, 56, p2);
        MInequality s1;
        MInequality s2;
        if (special) {
            if (!a.isDegenerate() && solveParts(p1, p2, s1, s2)) {
                p1.flipSign();
                a = MCompoundInequality(p1, 56, p2);
            }
            return true;
        }
        // Turn the rays away from each other so that they leave a gap.
        for (int repair = 0; repair < kRepairs; ++repair) {
            const bool solved = solveParts(p1, p2, s1, s2);
            if (solved && !a.isDegenerate())
                return true;
            if (!solved)
                break;
            const bool ascending = valueOf(s2.right()) > valueOf(s1.right());
            if (ascending ? s1.isGreater() : s1.isLess())
                p1.flipSign();
            if (ascending ? s2.isLess() : s2.isGreater())
                p2.flipSign();
            a = MCompoundInequality(p1, 56, p2);
        }
    }
    return false;
}

bool MCompoundInequalitiesGenerator::buildDoubleInequality(const MExpression& x, MCompoundInequality& a,
                                                           int signature[6], bool special) const
{
    const bool ascending = chance(90);
    for (int tries = 0; tries < maxRedraws && !stopRequested(); ++tries) {
        MInequality p1;
        if (!buildSimpleInequality(x, signature, nullptr, p1))
            return false;
        p1.swapSides();
        const MExpression middle = p1.right();
        // Both sides of the second part are drawn with decimals: beside a
        // middle such as 24.738x + 13.6 hardly a side solves in three places,
        // so such a middle is drawn again with its first part.
        MInequality p2;
        if (!buildSimpleInequality(x, signature + 3, &middle, p2))
            continue;
        if (ascending) {
            p1.setSign(chance(50) ? 40 : 60);
            p2.setSign(chance(50) ? 40 : 60);
        } else {
            p1.setSign(chance(50) ? 50 : 70);
            p2.setSign(chance(50) ? 50 : 70);
        }
        a = MCompoundInequality(p1, 55, p2);
        if (a.isDegenerate() == special)
            return true;
    }
    return false;
}

bool MCompoundInequalitiesGenerator::buildCompound(const MExpression& x, MCompoundInequality& a,
                                                   int signature[6], bool special, bool conjunction) const
{
    if (!conjunction)
        return buildOrCompound(x, a, signature, special);
    const int format = option(optConjunctionFormat);
    if (format == 0 || (format == 2 && chance(50)))
        return buildDoubleInequality(x, a, signature, special);
    return buildAndCompound(x, a, signature, special);
}

// One compound with its solution and number line; with decimals the limit of
// decimal places is drawn anew for each wrong choice.
bool MCompoundInequalitiesGenerator::buildAnswer(const MExpression& x, MCompoundInequality& a,
                                                 int signature[6], bool wrongChoice, MLineGraph& line,
                                                 MMathObject& solved) const
{
    const bool decimals = option(optNumberFormat) == 2;
    const int limit = chanceNot(95) ? 3 : 2;
    const int junction = option(optJunctionType);
    for (int tries = 0; tries < maxRedraws && !stopRequested(); ++tries) {
        for (int i = 0; i < 6; ++i)
            signature[i] = 0;
        bool special = false;
        bool conjunction = a.connective() == 55;
        if (!wrongChoice) {
            special = option(optSpecialCases) == 1 && chance(25);
            conjunction = !(junction == 1 || (junction == 2 && chance(50)));
        }
        if (!buildCompound(x, a, signature, special, conjunction))
            return false;
        if (decimals && a.maxDecimalPlaces() > limit)
            continue;
        a.toLineGraph(line, solved);
        // A compound the solver cannot write in simplest form is drawn again.
        if (solved.kind() == MMathObject::kindEmpty)
            continue;
        // With decimals the answer is written in decimals as the question; a
        // fraction with no short decimal (1/3) fails the places check below.
        if (decimals)
            writeInDecimals(solved);
        if (decimals && solved.maxDecimalPlaces() > limit)
            continue;
        return true;
    }
    return false;
}

MQuestion* MCompoundInequalitiesGenerator::generateQuestion()
{
    usedAnswers.clear();
    const MExpression x = randomVariable();
    MCompoundInequality a;
    int signature[6] = {0, 0, 0, 0, 0, 0};
    MLineGraph line;
    MMathObject solved;
    if (!buildAnswer(x, a, signature, false, line, solved))
        return nullptr;
    line.setLength(2.0);
    line.widenTo(12);
    usedAnswers.insert(solved);
    MLineGraph workLine(line);
    workLine.setLength(2.3);

    const bool graph = option(optDirectionsMode) == 0;
    auto question = startQuestion(kindCode, signature, graph ? "Solve and graph: " : "Solve: ");
    MMathList choice{solved};
    if (graph) {
        directions = "Solve each compound inequality and graph its solution.";
        appendNumberLinePicture(choice, line);
        if (option(optProvideGraph) == 1)
            setNumberLineShapes(*question, workLine, solved);
    } else {
        directions = "Solve each compound inequality.";
    }
    question->setQuestion(MMathList(MMathObject(a)));
    question->setChoiceList(0, choice, true);

    int counter = 1;
    offerPartChoices(a, *question, counter);
    for (int tries = 0; counter < 5; ++tries) {
        if (tries >= maxRedraws || stopRequested())
            return nullptr;
        int scratch[6] = {0, 0, 0, 0, 0, 0};
        if (!buildAnswer(x, a, scratch, true, line, solved))
            return nullptr;
        if (offerChoice(counter, *question, solved, line))
            ++counter;
        offerPartChoices(a, *question, counter);
    }
    finishQuestion(*question, false);
    return question.release();
}

bool MCompoundInequalitiesGenerator::offerChoice(int place, MExpQuestion& question,
                                                 const MMathObject& candidate, MLineGraph& line)
{
    if (place >= 5 || candidate.kind() == MMathObject::kindEmpty || chance(70) ||
        alreadyUsed(usedAnswers, candidate))
        return false;
    usedAnswers.insert(candidate);
    if (option(optDirectionsMode) == 1)
        return question.setChoice(place, candidate, false);
    line.fitToIntervals(1);
    MMathList list{candidate};
    appendNumberLinePicture(list, line);
    return question.setChoiceList(place, list, false);
}

// A part whose variable cancels has no solved form of its own; its recipe is
// skipped. With decimals the solved forms are written in decimals, as the key.
void MCompoundInequalitiesGenerator::offerPartChoices(const MCompoundInequality& a, MExpQuestion& question,
                                                      int& counter)
{
    const bool decimals = option(optNumberFormat) == 2;
    MLineGraph line;
    for (const MInequality* part : {&a.first(), &a.second()}) {
        MInequality solved;
        if (!part->solveLinear(solved))
            continue;
        line.deleteIntervals();
        line.addInterval(MInterval(solved));
        if (offerChoice(counter, question, MMathObject(decimals ? withDecimalSides(solved) : solved), line))
            ++counter;
    }
    if (a.connective() == 55) {
        MCompoundInequality other(a);
        other.setConnective(56);
        MMathObject otherSolved;
        other.toLineGraph(line, otherSolved);
        if (decimals)
            writeInDecimals(otherSolved);
        if (offerChoice(counter, question, otherSolved, line))
            ++counter;
    }
    MSolutionSet set;
    if (chance(20)) {
        line.deleteIntervals();
        if (offerChoice(counter, question, MMathObject(set), line))
            ++counter;
    }
    if (chance(20)) {
        line.deleteIntervals();
        line.addInterval(MInterval(0, -9999999.9, 9999999.9, 0));
        set.setState(-1);
        if (offerChoice(counter, question, MMathObject(set), line))
            ++counter;
    }
}
