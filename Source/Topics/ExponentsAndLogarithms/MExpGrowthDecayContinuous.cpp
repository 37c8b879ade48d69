#include "Topics/ExponentsAndLogarithms/MExpGrowthDecayContinuous.h"

#include <cmath>

#include "Common/Document/MDocument.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Toolkit/MVocabulary.h"
#include "Topics/ExponentsAndLogarithms/MGrowthDecayAnswers.h"
#include "ui_MExpGrowthDecayContinuousZtOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

using G = MExpGrowthDecayContinuousZtGenerator;

// Stored in this order after the set's part, each as an int32, under schema 1.
const MOptionField kFields[G::optionCount] = {
    {"multiple choice", 0, 0, 1},
    {"answers", 1, 0, 1},
    {"provide a blank graph", 0, 0, 1},
    {"provide the graph", 0, 0, 1},
    {"terminology for k", 0, 0, 1},
    {"type", 0, 0, 2},
    {"t precision", 0, 0, 1},
    {"change in t", 0, 0, 2},
    {"k precision", 0, 0, 1},
    {"given", 0, 0, 2},
    {"find", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "radioButtonAnswerApproximate", G::optAnswers},
    {MControl::checkBox, "checkBoxGraph", G::optBlankGraph},
    {MControl::checkBox, "checkBoxFunction", G::optProvideGraph},
    {MControl::radioGroup, "radioButtonRateTermContinuousRate", G::optTerminology},
    {MControl::radioGroup, "radioButtonProblemGrowth", G::optType},
    {MControl::radioGroup, "radioButtonTInteger", G::optTimePrecision},
    {MControl::radioGroup, "radioButtonDelta_T_5_10", G::optChangeInT},
    {MControl::radioGroup, "radioButtonRatesInteger", G::optRatePrecision},
    {MControl::radioGroup, "radioButtonGiven1", G::optGiven},
    {MControl::radioGroup, "radioButtonFind1", G::optFind},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optType, 0},          {G::optTimePrecision, 0}, {G::optChangeInT, 0},
                              {G::optRatePrecision, 0}, {G::optGiven, 0},         {G::optFind, 0}};
const MPresetValue kMedium[] = {{G::optType, 0},          {G::optTimePrecision, 0}, {G::optChangeInT, 0},
                                {G::optRatePrecision, 0}, {G::optGiven, 0},         {G::optFind, 1}};
const MPresetValue kHard[] = {{G::optType, 0},          {G::optTimePrecision, 0}, {G::optChangeInT, 0},
                              {G::optRatePrecision, 0}, {G::optGiven, 2},         {G::optFind, 0}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

constexpr int kAnswerSpaceBelow = 1000;
constexpr int kChoiceSpacing = 400;
// The slack of the rounding-direction test.
constexpr double kRoundingSlack = 0.000001;

// Growth with whole times, change 5-10 and whole rates; given and find.

MExpression naturalLog(const MExpression& argument)
{
    MExpression out;
    return makeNaturalLog(out, argument);
}

MExpression logarithm(const MExpression& base, const MExpression& argument)
{
    MExpression out;
    return makeLog(out, base, argument);
}

bool asksTime(int form)
{
    return form % 2 == 1;
}

// The exact answer of the question form.
MExpression exactAnswer(int form, bool decay, const MExpression& P, const MExpression& A0,
                        const MExpression& A, const MExpression& k, const MExpression& T,
                        const MExpression& s, const MExpression& t)
{
    const MExpression half = MExpression(1) / MExpression(2);
    switch (form) {
    case 0:
        return A0 * (MExpression("e") ^ (k * t));
    case 1: {
        if (!decay)
            return naturalLog(A / A0) / k;
        MExpression denominator = k.negated();
        apply(denominator, MExpression::opCancelDoubleNegatives);
        return naturalLog(A / A0).negated() / denominator;
    }
    case 2: {
        MExpression exponent = t / T;
        apply(exponent, MExpression::opProductForm);
        return A0 * ((decay ? half : MExpression(2)) ^ exponent);
    }
    case 3:
        return T * logarithm(decay ? half : MExpression(2), A / A0);
    case 4:
        return A0 * ((A0 / P) ^ (t / s));
    default:
        return (s * naturalLog(A / A0)) / naturalLog(A0 / P);
    }
}

} // namespace

MAfterRules MExpGrowthDecayContinuousZtOptions::applyDialogRules()
{
    allowCheckBox("checkBoxFunction", G::optProvideGraph, value(G::optBlankGraph) != 0);
    const bool givenRate = value(G::optGiven) == 0;
    for (const char* name : {"radioButtonRateTermContinuousRate", "radioButtonRateTermRelativeRate",
                             "radioButtonRatesInteger", "radioButtonRatesTenths"})
        setControlEnabled(name, givenRate);
    updateData(false);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MExpGrowthDecayContinuousZtGenerator)

MExpGrowthDecayContinuousZtGenerator::MExpGrowthDecayContinuousZtGenerator() : MClassicPoolGenerator(kTable)
{
    // No texts at creation: every question writes the directions and title.
    attachDialog(newTopicDialog<MExpGrowthDecayContinuousZtOptions>(), "", "", m_nSpaceTrailing);
}

void MExpGrowthDecayContinuousZtGenerator::setDirectionsAndTitle()
{
    // "continous" is the spelling the stored worksheets carry.
    CString text = "Solve each continous exponential growth/decay problem.";
    if (asksTime(questionForm)) {
        text += option(optTimePrecision) == 1 ? "  Round your answer to the nearest tenth."
                                              : "  Round your answer to the nearest integer.";
    }
    if (option(optBlankGraph) != 0 && option(optProvideGraph) == 0)
        text += kGrowthDecayGraphSentence;
    directions = text;
    description = "Continous Exponential Growth and Decay";
}

G::Rounding MExpGrowthDecayContinuousZtGenerator::buildAnswer(bool decay, MMathList& line, MExpression& value,
                                                              MExpression P, MExpression A0, MExpression A,
                                                              MExpression k, MExpression T, MExpression s,
                                                              MExpression t,
                                                              const MContinuousScenario& sc) const
{
    const MExpression e = exactAnswer(questionForm, decay, P, A0, A, k, T, s, t);
    const bool time = asksTime(questionForm);
    const int scale = time ? sc.timeScale : sc.quantityScale;
    double v = 0;
    // A changed copy can make the answer undefined (a time of 0 below a
    // fraction, a rate of 0 under a logarithm): such an answer has no value.
    if (!growthDecayValue(e, v))
        return Rounding::noValue;
    MMathList items;
    growthDecayAmountAnswer(*this, items, e, scale, time ? sc.timeUnit : sc.quantityUnit);
    line.appendCopies(items);
    const double roundedValue = roundToScale(v, scale);
    value = MExpression(roundedValue);
    const bool towardsStart = decay ? roundedValue >= v - kRoundingSlack : roundedValue <= v + kRoundingSlack;
    return towardsStart ? Rounding::accepted : Rounding::roundedAway;
}

bool MExpGrowthDecayContinuousZtGenerator::changedCopiesCandidate(bool decay, const MContinuousScenario& sc,
                                                                  MExpression& w, MMathList& line) const
{
    MExpression k(sc.rate);
    MExpression A0(sc.current);
    MExpression s(sc.earlierTime);
    MExpression t(sc.laterTime);
    MExpression T(sc.interval);
    const int form = questionForm;
    if (form <= 1) {
        if (chance(50))
            k = approximatedGrowthValue(changedGrowthRate(k), MExpression::opDivideOut, 100 * sc.rateScale);
        if (chance(25)) {
            const MExpression n(randomInt(2, 4));
            A0 = approximatedGrowthValue(decay ? A0 * n : A0 / n, MExpression::opDivideOut, sc.quantityScale);
        }
    }
    const auto shifted = [&sc](MExpression& time) {
        if (chance(50))
            time = approximatedGrowthValue(time + MExpression(randomInt(1, 4)), MExpression::opDivideOut,
                                           sc.timeScale);
        else if (chance(25))
            time = approximatedGrowthValue(time - MExpression(randomInt(1, 4)), MExpression::opDivideOut,
                                           sc.timeScale);
    };
    if (form >= 4 && chance(25))
        shifted(s);
    if (form >= 2 && chance(25))
        shifted(t);
    if ((form == 2 || form == 3) && chance(25)) {
        const MExpression changed =
            chance(50) ? T * MExpression(randomInt(2, 5)) : T / MExpression(randomInt(2, 5));
        T = approximatedGrowthValue(changed, MExpression::opDivideOut, 1);
    }
    return buildAnswer(decay, line, w, MExpression(sc.earlier), A0, MExpression(sc.later), k, T, s, t, sc) !=
           Rounding::noValue;
}

bool MExpGrowthDecayContinuousZtGenerator::makeWrongCandidate(bool decay, const MExpression& answer,
                                                              const MContinuousScenario& s, MExpression& w,
                                                              MMathList& line) const
{
    if (option(optAnswers) == 1)
        return changedCopiesCandidate(decay, s, w, line);
    const bool time = asksTime(questionForm);
    const int scale = time ? s.timeScale : s.quantityScale;
    w = nearbyGrowthValue(answer, scale);
    growthDecayAmountAnswer(*this, line, w, scale, time ? s.timeUnit : s.quantityUnit);
    return true;
}

MExpression MExpGrowthDecayContinuousZtGenerator::plotRate(bool decay, const MContinuousScenario& s) const
{
    if (questionForm <= 1)
        return MExpression(s.rate);
    if (questionForm <= 3) {
        const MExpression base = decay ? MExpression(1) / MExpression(2) : MExpression(2);
        return naturalLog(base) / MExpression(s.interval);
    }
    return naturalLog(MExpression(s.current) / MExpression(s.earlier)) / MExpression(s.earlierTime);
}

MQuestion* MExpGrowthDecayContinuousZtGenerator::generateQuestion()
{
    const int type = option(optType);
    const bool decay = type == 1 || (type == 2 && chance(50));
    const int code =
        !decay ? randomInt(1, 3) : (isImperialUnits() ? randomInt(101, 102) : randomInt(101, 103));
    const int given = option(optGiven);
    questionForm = 2 * (given >= 0 && given <= 2 ? given : 0) + (option(optFind) == 1 ? 1 : 0);
    MContinuousScenario s;
    MMathList answerLine;
    MExpression answer;
    for (int attempt = 0;; ++attempt) {
        if (attempt >= maxRedraws || stopRequested())
            return nullptr;
        answerLine.clear();
        buildScenario(code, s);
        if (buildAnswer(decay, answerLine, answer, MExpression(s.earlier), MExpression(s.current),
                        MExpression(s.later), MExpression(s.rate), MExpression(s.interval),
                        MExpression(s.earlierTime), MExpression(s.laterTime), s) == Rounding::accepted)
            break;
    }
    MMathList body;
    body.setText(s.text, halfFigureWidth(), nullptr);
    MSolutionSet used;
    used.addSolution(answer, 1);
    const double third = questionForm <= 1 ? s.rate : (questionForm <= 3 ? s.interval : s.earlierTime);
    const qint32 signature[6] = {
        code, answer.hash(), MExpression(third).hash(), MExpression(s.current).hash(), 0, 0};
    setDirectionsAndTitle();
    auto question = startQuestion(kindCode, signature, growthDecayPrompt(directions).constData());
    if (option(optBlankGraph) != 0) {
        MGrowthDecayPlot plot;
        // The rate's logarithms are taken once here: sampling the curve with
        // them left in the exponent costs several times as much.
        double rate = 0;
        growthDecayValue(plotRate(decay, s), rate);
        plot.f = MExpression(s.current) * (MExpression("e") ^ (MExpression(rate) * MExpression("x")));
        plot.xMin = questionForm >= 4 ? -ceilToInt(1.2 * s.earlierTime) : 0;
        plot.xMax = ceilToInt(1.2 * s.laterTime);
        const double tallest = !decay ? s.later : (questionForm >= 4 ? s.earlier : s.current);
        plot.yMax = ceilToInt(1.2 * tallest);
        plot.xAxisName = s.xAxisName;
        plot.yAxisName = s.yAxisName;
        plot.provideGraph = option(optProvideGraph) != 0;
        attachGrowthDecayPlanes(*question, plot);
    }
    question->setQuestion(body);
    question->setChoiceText(0, answerLine, true);
    m_nSpaceTrailing = answerLine.measure(nullptr).height() + kAnswerSpaceBelow;
    const auto candidate = [&](MExpression& w, MMathList& line) {
        return makeWrongCandidate(decay, answer, s, w, line);
    };
    if (!fillGrowthDecayChoices(*question, used, candidate, maxRedraws, *this))
        return nullptr;
    if (option(optMultipleChoice) == 1)
        m_nSpaceTrailing = kChoiceSpacing;
    finishQuestion(*question, true);
    return question.release();
}
