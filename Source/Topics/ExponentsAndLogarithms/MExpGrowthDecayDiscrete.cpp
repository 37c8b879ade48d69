#include "Topics/ExponentsAndLogarithms/MExpGrowthDecayDiscrete.h"

#include <cmath>

#include "Common/Document/MDocument.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MSimplified.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MSolutionSet.h"
#include "Topics/ExponentsAndLogarithms/MGrowthDecayAnswers.h"
#include "ui_MExpGrowthDecayDiscreteZtOptions.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

using G = MExpGrowthDecayDiscreteZtGenerator;

// Stored in this order after the set's part, each as an int32, under schema 1.
const MOptionField kFields[G::optionCount] = {
    {"multiple choice", 0, 0, 1},   {"answers", 1, 0, 1},    {"provide a blank graph", 0, 0, 1},
    {"provide the graph", 0, 0, 1}, {"graph kind", 0, 0, 2}, {"type", 0, 0, 2},
    {"change in t", 0, 0, 2},       {"rates", 0, 0, 1},      {"given", 0, 0, 2},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "radioButtonAnswerApproximate", G::optAnswers},
    {MControl::checkBox, "checkBoxGraph", G::optBlankGraph},
    {MControl::checkBox, "checkBoxFunction", G::optProvideGraph},
    {MControl::radioGroup, "radioButtonGraphDiscrete", G::optGraphKind},
    {MControl::radioGroup, "radioButtonProblemGrowth", G::optType},
    {MControl::radioGroup, "radioButtonDelta_T_5_10", G::optChangeInT},
    {MControl::radioGroup, "radioButtonRatesInteger", G::optRates},
    {MControl::radioGroup, "radioButtonRQtoQ", G::optGiven},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {
    {G::optType, 0}, {G::optChangeInT, 0}, {G::optRates, 0}, {G::optGiven, G::findLater}};
const MPresetValue kMedium[] = {
    {G::optType, 2}, {G::optChangeInT, 0}, {G::optRates, 0}, {G::optGiven, G::findPeriods}};
const MPresetValue kHard[] = {
    {G::optType, 2}, {G::optChangeInT, 1}, {G::optRates, 0}, {G::optGiven, G::findRate}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

constexpr int kAnswerSpaceBelow = 1000;
constexpr int kChoiceSpacing = 400;

// Type, change in t, rates and given of a preset.

} // namespace

MAfterRules MExpGrowthDecayDiscreteZtOptions::applyDialogRules()
{
    const bool blank = value(G::optBlankGraph) != 0;
    allowCheckBox("checkBoxFunction", G::optProvideGraph, blank);
    for (const char* name :
         {"radioButtonGraphDiscrete", "radioButtonGraphContinuous", "radioButtonGraphBoth"})
        setControlEnabled(name, blank);
    updateData(false);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MExpGrowthDecayDiscreteZtGenerator)

MExpGrowthDecayDiscreteZtGenerator::MExpGrowthDecayDiscreteZtGenerator() : MClassicPoolGenerator(kTable)
{
    // No texts at creation: every question writes the directions and title.
    attachDialog(newTopicDialog<MExpGrowthDecayDiscreteZtOptions>(), "", "", m_nSpaceTrailing);
}

void MExpGrowthDecayDiscreteZtGenerator::setDirectionsAndTitle()
{
    CString text = "Solve each discrete exponential growth/decay problem.";
    if (option(optGiven) == findRate) {
        text += option(optRates) == 1 ? "  Round your answer to the nearest tenth percent."
                                      : "  Round your answer to the nearest percent.";
    }
    if (option(optBlankGraph) != 0 && option(optProvideGraph) == 0)
        text += kGrowthDecayGraphSentence;
    directions = text;
    description = "Discrete Exponential Growth and Decay";
}

MMathList& MExpGrowthDecayDiscreteZtGenerator::periodsLine(MMathList& line, const MExpression& e,
                                                           const MDiscreteScenario& s) const
{
    if (s.baseYear != 0)
        return growthDecayYearAnswer(*this, line, e, s.baseYear);
    if (s.ordinal)
        return growthDecayOrdinalAnswer(*this, line, e, s.periodWordPlural);
    return growthDecayAmountAnswer(*this, line, e, s.timeScale, s.periodWordPlural);
}

bool MExpGrowthDecayDiscreteZtGenerator::buildAnswer(int form, bool decay, MMathList& line,
                                                     MExpression& value, MExpression A, MExpression L,
                                                     MExpression r, MExpression t,
                                                     const MDiscreteScenario& s) const
{
    const MExpression g = dividedOut(MExpression(1) + r);
    MExpression e;
    int scale = s.quantityScale;
    MMathList items;
    if (form == findLater) {
        e = A * (g ^ t);
        growthDecayAmountAnswer(*this, items, e, s.quantityScale, s.quantityUnit);
    } else if (form == findPeriods) {
        MExpression top;
        MExpression bottom;
        makeNaturalLog(top, L / A);
        makeNaturalLog(bottom, g);
        e = top / bottom;
        scale = s.timeScale;
        periodsLine(items, e, s);
    } else {
        e = ((L / A) ^ (MExpression(1) / t)) - MExpression(1);
        if (decay) {
            MExpression inner = e;
            makeAbs(e, inner);
        }
        scale = 100 * s.rateScale;
        growthDecayRateAnswer(*this, items, e, s.rateScale, s.periodWord);
    }
    double v = 0;
    if (!growthDecayValue(e, v))
        return false;
    line.appendCopies(items);
    value = MExpression(roundToScale(v, scale));
    return true;
}

bool MExpGrowthDecayDiscreteZtGenerator::changedCopiesCandidate(int form, bool decay,
                                                                const MDiscreteScenario& s, MExpression& w,
                                                                MMathList& line) const
{
    MExpression A(s.initial);
    MExpression L(s.later);
    MExpression r(s.rate);
    MExpression t(s.periods);
    if (form != findRate) {
        if (chance(50))
            r = changedGrowthRate(r);
        if (chance(20)) {
            const MExpression k(randomInt(2, 4));
            A = decay ? A * k : A / k;
        }
        r = approximatedGrowthValue(r, MExpression::opDivideOut, 100 * s.rateScale);
        A = approximatedGrowthValue(A, MExpression::opDivideOut, s.quantityScale);
    } else {
        if (chance(25))
            t = approximatedGrowthValue(t + MExpression(randomInt(1, 3)), MExpression::opDivideOut,
                                        s.timeScale);
        else if (chance(25))
            t = approximatedGrowthValue(t - MExpression(randomInt(1, 3)), MExpression::opDivideOut,
                                        s.timeScale);
        if (chance(25)) {
            const MExpression k(randomInt(2, 3));
            A = approximatedGrowthValue(decay ? A * k : A / k, MExpression::opDivideOut, s.quantityScale);
        }
        if (chance(25))
            L = approximatedGrowthValue(L * MExpression(randomInt(2, 3)), MExpression::opDivideOut,
                                        s.quantityScale);
    }
    return buildAnswer(form, decay, line, w, A, L, r, t, s);
}

bool MExpGrowthDecayDiscreteZtGenerator::makeWrongCandidate(int form, bool decay, const MExpression& answer,
                                                            const MDiscreteScenario& s, MExpression& w,
                                                            MMathList& line) const
{
    if (option(optAnswers) == 1)
        return changedCopiesCandidate(form, decay, s, w, line);
    if (form == findRate) {
        // One step away from the answer, which is positive already. A step
        // down that leaves no positive rate goes up instead: further steps
        // from there made a walk without bound (of a hundred thousand steps
        // at times) before it came back above 0.
        const bool tenths = s.rateScale == 10;
        const MExpression step = tenths ? MExpression(randomInt(1, 9)) / MExpression(1000)
                                        : MExpression(randomInt(1, 5)) / MExpression(100);
        const int scale = 100 * s.rateScale;
        w = approximatedGrowthValue(chance(50) ? answer + step : answer - step, MExpression::opSimplify,
                                    scale);
        if (!isPositiveConstant(w))
            w = approximatedGrowthValue(answer + step, MExpression::opSimplify, scale);
        if (!isPositiveConstant(w))
            w = approximatedGrowthValue(step, MExpression::opSimplify, scale);
        growthDecayRateAnswer(*this, line, w, s.rateScale, s.periodWord);
        return true;
    }
    if (form == findLater) {
        w = nearbyGrowthValue(answer, s.quantityScale);
        growthDecayAmountAnswer(*this, line, w, s.quantityScale, s.quantityUnit);
    } else {
        w = nearbyGrowthValue(answer, s.timeScale);
        periodsLine(line, w, s);
    }
    return true;
}

MQuestion* MExpGrowthDecayDiscreteZtGenerator::generateQuestion()
{
    const int type = option(optType);
    const bool decay = type == 1 || (type == 2 && chance(50));
    const int code = decay ? randomInt(101, 106) : randomInt(1, 6);
    MDiscreteScenario s;
    if (!buildScenario(code, s))
        return nullptr;
    MMathList body;
    body.setText(s.text, halfFigureWidth(), nullptr);
    const MExpression A(s.initial);
    const MExpression L(s.later);
    const MExpression r(s.rate);
    const MExpression t(s.periods);
    const int given = option(optGiven);
    const int form = given == findLater || given == findPeriods ? given : findRate;
    MMathList answerLine;
    MExpression answer;
    if (!buildAnswer(form, decay, answerLine, answer, A, L, r, t, s))
        return nullptr;
    MSolutionSet used;
    used.addSolution(answer, 1);
    const qint32 signature[6] = {code, answer.hash(), form == findRate ? t.hash() : r.hash(), A.hash(), 0, 0};
    setDirectionsAndTitle();
    auto question = startQuestion(kindCode, signature, growthDecayPrompt(directions).constData());
    if (option(optBlankGraph) != 0) {
        MGrowthDecayPlot plot;
        plot.f = A * ((MExpression(1) + r) ^ MExpression("x"));
        plot.xMax = ceilToInt(1.2 * s.periods);
        plot.yMax = ceilToInt(1.2 * (decay ? s.initial : s.later));
        plot.xAxisName = s.xAxisName;
        plot.yAxisName = s.yAxisName;
        plot.provideGraph = option(optProvideGraph) != 0;
        const int kind = option(optGraphKind);
        plot.curve = kind == continuousFunction || kind == bothKinds;
        plot.lastPoint = kind == discretePoints || kind == bothKinds ? roundToInt(s.periods) : -1;
        attachGrowthDecayPlanes(*question, plot);
    }
    question->setQuestion(body);
    question->setChoiceText(0, answerLine, true);
    m_nSpaceTrailing = answerLine.measure(nullptr).height() + kAnswerSpaceBelow;
    const auto candidate = [&](MExpression& w, MMathList& line) {
        return makeWrongCandidate(form, decay, answer, s, w, line);
    };
    if (!fillGrowthDecayChoices(*question, used, candidate, maxRedraws, *this))
        return nullptr;
    if (option(optMultipleChoice) == 1)
        m_nSpaceTrailing = kChoiceSpacing;
    finishQuestion(*question, true);
    return question.release();
}
