#include "Topics/AlgebraBasics/MAbsValueInequalities.h"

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
#include "Common/Expression/MMathSet.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomExpressions.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/AlgebraBasics/MInequalityAnswer.h"
#include "Topics/MTopicTexts.h"
#include "ui_MAbsValueInequalitiesOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

using G = MAbsValueInequalitiesGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},      {"size of numbers", 7, 0, 12},
    {"number format", 0, 0, 2},      {"directions", 0, 0, 1},
    {"operations inside", 1, 0, 2},  {"operations outside", 0, 0, 2},
    {"provide a graph", 1, 0, 1},    {"special cases", 0, 0, 1},
    {"10 - x as one step", 0, 0, 1}, {"division as first step", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optNumberSize},
    {MControl::radioGroup, "IDC_INTEGERS", G::optNumberFormat},
    {MControl::radioGroup, "IDC_SOLVEANDGRAPH", G::optDirectionsMode},
    {MControl::radioGroup, "IDC_ZERO", G::optOperationsInside},
    {MControl::radioGroup, "IDC_ZEROOUT", G::optOperationsOutside},
    {MControl::checkBox, "IDC_GIVEGRAPH", G::optProvideGraph},
    {MControl::checkBox, "IDC_IDENTITYNOSOLUTION", G::optSpecialCases},
    {MControl::checkBox, "IDC_SUBVAR2", G::optTenMinusX},
    {MControl::checkBox, "IDC_BIGDIV", G::optDivisionFirst},
    {MControl::quantity, nullptr, -1},
};

// Options and values of the presets; the question type and the directions
// mode are never touched.
const int kPresetOptions[8] = {G::optNumberSize,        G::optNumberFormat, G::optOperationsInside,
                               G::optOperationsOutside, G::optProvideGraph, G::optSpecialCases,
                               G::optTenMinusX,         G::optDivisionFirst};
const int kPresets[3][8] = {
    {3, 0, 1, 0, 1, 0, 0, 0},
    {7, 0, 2, 0, 1, 1, 0, 1},
    {7, 0, 2, 1, 1, 1, 1, 1},
};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), MOptionPresets(kPresetOptions, kPresets)};

// Draws of a right side before the whole build starts again.
constexpr int kRightSideDraws = 100;

double valueOf(const MExpression& e, char letter = 0, double at = 0.0)
{
    double v = 0.0;
    evaluate(e, &v, letter, at);
    return v;
}

int placeLimit()
{
    return chanceNot(95) ? 3 : 2;
}

} // namespace

MExpression MAbsoluteValueSide::withoutBars() const
{
    MExpression e(outer);
    substitute(e, placeholder, inner, false);
    return e;
}

MExpression MAbsoluteValueSide::withoutBarsAt(const MExpression& d) const
{
    MExpression e = withoutBars();
    substitute(e, soleVariable(inner) ? soleVariable(inner) : 'x', d, false);
    apply(e, MExpression::opSimplify);
    return e;
}

MExpression MAbsoluteValueSide::sideAt(const MExpression& d) const
{
    MExpression e(side);
    substitute(e, soleVariable(inner) ? soleVariable(inner) : 'x', d, false);
    apply(e, MExpression::opSimplify);
    return e;
}

double MAbsoluteValueSide::vertexValue() const
{
    return valueOf(side, soleVariable(inner), vertexX);
}

bool buildAbsoluteValueSide(const MExpression& x, const MAbsoluteValueOptions& options, int signature[6],
                            MAbsoluteValueSide& out)
{
    const int bound = options.bound;
    const int numberKind = numberKindOptionMixed(options.numberFormat);
    const int operationsInside = options.operationsInside;
    const int operationsOutside = options.operationsOutside;
    const bool tenMinusX = options.tenMinusX;
    const bool divisionFirst = options.divisionFirst;
    out.innerIsQuotient = false;
    if (operationsInside == 1) {
        out.inner = randomOneStepOperation(x, bound, numberKind, signature, tenMinusX);
        out.innerIsQuotient = out.inner.isKind(MExpression::kindQuotient);
    } else if (operationsInside == 2) {
        out.inner = randomLinearBinomial(x, bound, numberKind, signature[0], signature[1], 0);
    } else {
        out.inner = x;
    }
    if (!MEquation(out.inner, MExpression(0)).solveSingle(out.vertex))
        return false;
    out.vertexX = valueOf(out.vertex);
    apply(out.inner, MExpression::opDivideOut);
    if (numberKind == 2)
        pullNumericDenominators(out.inner, 0);

    const char letter = soleVariable(x);
    do
        out.placeholder = randomLetter("ojOJ");
    while (out.placeholder == letter);
    const char name[2] = {out.placeholder, 0};
    const MExpression u(name);

    out.outerIsQuotient = false;
    if (operationsOutside == 1) {
        bool allowed = false;
        for (int tries = 0; tries < 1000 && !allowed; ++tries) {
            int record[2] = {0, 0};
            out.outer = randomOneStepOperation(u, bound, numberKind, record, tenMinusX);
            signature[2] = record[0];
            out.outerIsQuotient = out.outer.isKind(MExpression::kindQuotient);
            allowed = !(out.innerIsQuotient && out.outerIsQuotient) &&
                      !(!divisionFirst && operationsInside > 0 && out.outerIsQuotient);
        }
        if (!allowed)
            return false;
    } else if (operationsOutside == 2) {
        out.outer = randomLinearBinomial(u, bound, numberKind, signature[2], signature[3], 0);
    } else {
        out.outer = u;
    }

    MExpression bars;
    makeAbs(bars, out.inner);
    out.side = out.outer;
    substitute(out.side, out.placeholder, bars, false);
    out.opensUp = valueOf(out.side, letter, out.vertexX + 2) > valueOf(out.side, letter, out.vertexX);
    if (numberKind == 2)
        pullNumericDenominators(out.side, 0);
    return true;
}

bool absoluteValueDivisionPresent(const MAbsoluteValueSide& side, int numberFormat, int operationsOutside)
{
    return numberFormat == 0 && ((side.innerIsQuotient && operationsOutside == 0) || side.outerIsQuotient);
}

bool buildOnAbsoluteValueSide(const MExpression& x, const MAbsoluteValueOptions& options, int attempts,
                              const MGenerator& generator, int signature[6],
                              const std::function<bool(const MAbsoluteValueSide&)>& finish)
{
    for (int i = 0; i < 6; ++i)
        signature[i] = 0;
    for (int tries = 0; tries < attempts && !generator.stopRequested(); ++tries) {
        MAbsoluteValueSide side;
        if (buildAbsoluteValueSide(x, options, signature, side) && finish(side))
            return true;
    }
    return false;
}

bool drawAbsoluteValueRightSide(const MAbsoluteValueSide& side, const MAbsoluteValueOptions& options,
                                bool special, int draws, const MGenerator& generator, MExpression& c)
{
    const int b = options.bound;
    const int numberFormat = options.numberFormat;
    const int operationsOutside = options.operationsOutside;
    const int k = numberKindOptionMixed(numberFormat);
    const bool integers = numberFormat == 0;
    const bool division = absoluteValueDivisionPresent(side, numberFormat, operationsOutside);
    const double v = side.vertexValue();
    for (int i = 0; i < draws && !generator.stopRequested(); ++i) {
        if (special)
            c = division ? randomNumberExpression(-(b / 2), b / 2, k, true)
                         : side.withoutBarsAt(randomNumberExpression(-b - 2, b + 2, k));
        else
            c = division ? randomNumberExpression(1, b / 2, k, true)
                         : side.sideAt(randomNumberExpression(-b, b, k));
        const double cv = valueOf(c);
        if ((integers && !isIntegerConstant(c)) || nearlyEqual(cv, v, 4))
            continue;
        if (special && ((side.opensUp && cv > v) || (!side.opensUp && cv < v) ||
                        std::abs(std::trunc(cv)) > double(b) * b))
            continue;
        if (!special && std::abs(std::trunc(cv)) > double(b) * (b + 2))
            continue;
        return true;
    }
    return false;
}

// The state of one question while it is built.
struct MAbsValueInequalitiesGenerator::Working
{
    MExpression x;
    MInequality question;
    MCompoundInequality answer;
    MInequality withoutBars;
    int signature[6] = {0, 0, 0, 0, 0, 0};
    MLineGraph line;
    MMathObject solved;
    MMathSet usedAnswers;
};

MAfterRules MAbsValueInequalitiesOptions::applyDialogRules()
{
    setRangeText(QString::fromUtf8("\xC2\xB1%1").arg(inequalityBoundOfPosition(value(G::optNumberSize))));
    const int inside = value(G::optOperationsInside);
    const int outside = value(G::optOperationsOutside);
    setControlEnabled("IDC_GIVEGRAPH", value(G::optDirectionsMode) != 1);
    setControlEnabled("IDC_SUBVAR2", inside == 1 || outside == 1);
    setControlEnabled("IDC_BIGDIV", inside > 0 && outside == 1);
    return MAfterRules::showSamples;
}

PLETHIC_TOPIC_RECORD(MAbsValueInequalitiesGenerator)

MAbsValueInequalitiesGenerator::MAbsValueInequalitiesGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MAbsValueInequalitiesOptions>(), kDirectionsNotSet,
                 "Solving Absolute Value Inequalities", 480);
}

int MAbsValueInequalitiesGenerator::numberSizeBound(const MGenerator* generator)
{
    return inequalityBoundOfPosition(currentClassicOption(generator, 1, -1));
}

bool MAbsValueInequalitiesGenerator::buildInequality(const MExpression& x, MInequality& q,
                                                     MCompoundInequality& a, MInequality& n,
                                                     int signature[6]) const
{
    const MAbsoluteValueOptions o = {numberSizeBound(this),       option(optNumberFormat),
                                     option(optOperationsInside), option(optOperationsOutside),
                                     option(optTenMinusX) == 1,   option(optDivisionFirst) == 1};
    return buildOnAbsoluteValueSide(x, o, maxRedraws, *this, signature, [&](const MAbsoluteValueSide& side) {
        const int relation = randomInequalityRelation();
        signature[4] = relation;
        const bool special = option(optSpecialCases) == 1 && chance(25);
        MExpression c;
        if (!drawAbsoluteValueRightSide(side, o, special, special ? kRightSideDraws - 1 : maxRedraws, *this,
                                        c))
            return false;
        signature[5] = static_cast<int>(valueOf(c) * 1000);
        // Solve the outer part for the placeholder: u r' w.
        MInequality solved;
        if (!MInequality(side.outer, relation, c).solveLinear(solved))
            return false;
        MInequality upper(side.inner, solved.sign(), solved.right());
        MInequality lower(upper);
        lower.flipSign();
        MExpression negated = solved.right().negated();
        apply(negated, MExpression::opSimplify);
        lower.setRight(negated);
        a = MCompoundInequality(upper, solved.isLess() ? 55 : 56, lower);
        q = MInequality(side.side, relation, c);
        n = MInequality(side.withoutBars(), relation, c);
        return true;
    });
}

MQuestion* MAbsValueInequalitiesGenerator::generateQuestion()
{
    Working w;
    w.x = randomVariable();
    const bool decimals = option(optNumberFormat) == 2;
    const int limit = placeLimit();
    bool built = false;
    for (int tries = 0; tries < maxRedraws && !built && !stopRequested(); ++tries) {
        if (!buildInequality(w.x, w.question, w.answer, w.withoutBars, w.signature))
            return nullptr;
        if (decimals && w.question.maxDecimalPlaces() > limit)
            continue;
        w.answer.toLineGraph(w.line, w.solved);
        built =
            w.solved.kind() != MMathObject::kindEmpty && (!decimals || w.solved.maxDecimalPlaces() <= limit);
    }
    if (!built)
        return nullptr;
    w.line.setLength(2.0);
    w.line.widenTo(12);
    w.usedAnswers.insert(w.solved);
    MLineGraph workLine(w.line);
    workLine.setLength(2.3);

    const bool graph = option(optDirectionsMode) == 0;
    auto question = startQuestion(kindCode, w.signature, graph ? "Solve and graph: " : "Solve: ");
    MMathList choice{w.solved};
    if (graph) {
        directions = "Solve each inequality and graph its solution.";
        appendNumberLinePicture(choice, w.line);
        if (option(optProvideGraph) == 1)
            setNumberLineShapes(*question, workLine, w.solved);
    } else {
        directions = "Solve each inequality.";
    }
    question->setQuestion(MMathList(MMathObject(w.question)));
    question->setChoiceList(0, choice, true);
    if (!fillWrongChoices(*question, w))
        return nullptr;
    finishQuestion(*question, false);
    return question.release();
}

// One wrong candidate by recipe: 0 the bars dropped, 1 the signs and the
// connective reversed (in place, so a later draw reverses back), 2 another
// problem, 3 a random compound. False when the recipe failed.
bool MAbsValueInequalitiesGenerator::makeWrongCandidate(Working& w, int recipe, MMathObject& candidate)
{
    if (recipe == 0) {
        MInequality solved;
        double v = 0.0;
        if (!w.withoutBars.solveLinear(solved) || !evaluate(solved.right(), &v, 0, 0.0))
            return false;
        w.line.deleteIntervals();
        w.line.addInterval(MInterval(solved));
        const int whole = static_cast<int>(v);
        w.line.setRange(whole - randomInt(1, 3), whole + randomInt(2, 3));
        candidate = MMathObject(solved);
        return true;
    }
    if (recipe == 1) {
        w.answer.flipSignsAndConnective();
    } else if (recipe == 2) {
        if (!buildInequality(w.x, w.question, w.answer, w.withoutBars, w.signature))
            return false;
    } else {
        const int b = numberSizeBound(this);
        w.answer.makeRandom(w.x, -b, b, numberKindOptionMixed(option(optNumberFormat)));
    }
    w.answer.toLineGraph(w.line, candidate);
    return candidate.kind() != MMathObject::kindEmpty;
}

bool MAbsValueInequalitiesGenerator::fillWrongChoices(MExpQuestion& question, Working& w)
{
    const bool decimals = option(optNumberFormat) == 2;
    const bool graph = option(optDirectionsMode) == 0;
    for (int place = 1; place < 5; ++place) {
        const int limit = placeLimit();
        bool taken = false;
        for (int tries = 0; tries < maxRedraws && !taken; ++tries) {
            if (stopRequested())
                return false;
            MMathObject candidate;
            const bool made = makeWrongCandidate(w, randomInt(0, 3), candidate);
            if (!made || !w.usedAnswers.insert(candidate))
                continue;
            if (decimals && candidate.maxDecimalPlaces() > limit)
                continue;
            MMathList list{candidate};
            if (graph)
                appendNumberLinePicture(list, w.line);
            taken = question.setChoiceList(place, list, false);
        }
        if (!taken)
            return false;
    }
    return true;
}
