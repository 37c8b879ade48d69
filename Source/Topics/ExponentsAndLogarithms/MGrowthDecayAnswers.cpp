#include "Topics/ExponentsAndLogarithms/MGrowthDecayAnswers.h"

#include <cmath>
#include <memory>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Toolkit/MNumberWords.h"
#include "Topics/MClassicTopic.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionPerturb.h"

const char* const kGrowthDecayGraphSentence =
    "  You may use the provided graph to plot points or sketch the exponential function.";

namespace {

// Colours as 0x00BBGGRR: the red plot of the answer key and the dark blue
// plot of a provided graph, each with its asymptote colour.
constexpr qint32 kAnswerPlotColour = 0x000505F0;
constexpr qint32 kAnswerSecondColour = 0x000000FF;
constexpr qint32 kProvidedPlotColour = 0x00AA0000;
constexpr qint32 kProvidedSecondColour = 0x00FF0000;
constexpr double kPlaneSize = 2880;
constexpr double kMinimumStep = 0.01;
// The answers option of both topics follows the multiple-choice flag.
constexpr int kAnswersOption = 1;

double valueOrZero(const MExpression& e)
{
    double v = 0;
    growthDecayValue(e, v);
    return v;
}

void drawPlot(MGeometryGraph& plane, const MGrowthDecayPlot& plot, qint32 colour, qint32 second)
{
    if (plot.curve)
        plane.graphFunction(plot.f, colour, second, 1, 1, 1, 1, kMinimumStep, nullptr);
    for (int x = 0; x <= plot.lastPoint; ++x) {
        double y = 0;
        if (!evaluate(plot.f, &y, 'x', x))
            continue;
        MPointElement* point = plane.addPointElement(new MPointElement(x, y, CString()));
        point->style().setColor(colour, 255);
    }
}

} // namespace

int decimalsOfScale(int scale)
{
    return scale > 0 ? static_cast<int>(std::log10(static_cast<double>(scale)) + 1e-9) : 0;
}

bool growthDecayValue(const MExpression& e, double& out)
{
    double v = 0;
    if (!evaluate(e, &v, 0, 0) || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

MMathList& growthDecayAnswerLine(const MGenerator& generator, MMathList& list, MExpression expression,
                                 const CString& text)
{
    if (currentClassicOption(&generator, kAnswersOption, 1) == 1) {
        list.append(MMathObject(expression));
        list.append(MMathObject(" ≈ "));
    }
    list.append(MMathObject(text));
    return list;
}

MMathList& growthDecayAmountAnswer(const MGenerator& generator, MMathList& list, MExpression expression,
                                   int scale, const CString& unit)
{
    // Printing the value as it stands would cut a half of the last place
    // whose double falls a hair short (102.425 as 102.42): it is rounded as a
    // student rounds it first.
    const CString digits = groupDigitsText(
        formatText("%.*lf", decimalsOfScale(scale), roundToScale(valueOrZero(expression), scale)));
    const CString text = unit == "dollars" ? "$" + digits : digits + " " + unit;
    return growthDecayAnswerLine(generator, list, std::move(expression), text);
}

MMathList& growthDecayOrdinalAnswer(const MGenerator& generator, MMathList& list, MExpression expression,
                                    const CString& unit)
{
    const CString text =
        formatText("%s %s", ordinalText(roundToInt(valueOrZero(expression))).constData(), unit.constData());
    return growthDecayAnswerLine(generator, list, std::move(expression), text);
}

MMathList& growthDecayRateAnswer(const MGenerator& generator, MMathList& list, MExpression expression,
                                 int rateScale, const CString& unit)
{
    const CString text = formatText("%.*lf%% per %s", decimalsOfScale(rateScale),
                                    roundToScale(100 * valueOrZero(expression), rateScale), unit.constData());
    return growthDecayAnswerLine(generator, list, std::move(expression), text);
}

MMathList& growthDecayYearAnswer(const MGenerator& generator, MMathList& list, MExpression expression,
                                 int baseYear)
{
    const MExpression year = MExpression(baseYear) + expression;
    const CString text = formatText("%d", roundToInt(valueOrZero(year)));
    return growthDecayAnswerLine(generator, list, year, text);
}

CString growthDecayPrompt(const CString& directions)
{
    CString prompt = directions;
    prompt.trimRight(". ");
    prompt += ": ";
    return prompt;
}

void attachGrowthDecayPlanes(MExpQuestion& question, const MGrowthDecayPlot& plot)
{
    auto work = std::make_unique<MGeometryGraph>(CString());
    work->setXAxisName(plot.xAxisName);
    work->setYAxisName(plot.yAxisName);
    work->setRangesAndSize(plot.xMin, plot.xMax, 0, plot.yMax, kPlaneSize, kPlaneSize);
    work->buildPlane(1, 1, 0, 1, MGeometryGraph::labelNumbers, MGeometryGraph::labelNumbers, 0);
    if (plot.provideGraph) {
        drawPlot(*work, plot, kProvidedPlotColour, kProvidedSecondColour);
        question.setWorkShape(work.release());
    } else {
        question.setWorkShape(work.release());
        auto answer = std::make_unique<MGeometryGraph>(plot.xMin, plot.xMax, 0, plot.yMax, kPlaneSize,
                                                       kPlaneSize, CString());
        drawPlot(*answer, plot, kAnswerPlotColour, kAnswerSecondColour);
        question.setAnswerShape(answer.release());
    }
    question.setAlwaysShowWorkShape(1);
    question.setShowAnswerWithWorkShape(1);
}

MExpression changedGrowthRate(const MExpression& rate)
{
    if (chance(50))
        return rate / MExpression(randomInt(2, 4));
    const double v = std::fabs(valueOrZero(rate));
    if (v < 0.1)
        return rate * MExpression(randomInt(2, 4));
    if (v < 0.2)
        return rate * MExpression(randomInt(2, 3));
    if (v < 0.3)
        return rate * MExpression(2);
    return rate;
}

MExpression approximatedGrowthValue(MExpression e, int operation, int scale)
{
    apply(e, operation);
    approximate(e, scale);
    return e;
}

MExpression nearbyGrowthValue(const MExpression& answer, int scale)
{
    const MExpression factor = MExpression(randomInt(50, 150)) / MExpression(100);
    return approximatedGrowthValue(factor * answer, MExpression::opSimplify, scale);
}

bool fillGrowthDecayChoices(MExpQuestion& question, MSolutionSet& used,
                            const MGrowthDecayCandidate& candidate, int maxAttempts,
                            const MGenerator& generator)
{
    int attempts = 0;
    for (int i = 1; i <= 4; ++i) {
        for (;;) {
            if (++attempts > maxAttempts || generator.stopRequested())
                return false;
            MExpression w;
            MMathList line;
            double v = 0;
            if (!candidate(w, line) || !growthDecayValue(w, v))
                continue;
            if (w == MExpression(0) || w == MExpression(1) || used.contains(w))
                continue;
            used.addSolution(w, 1);
            question.replaceChoice(i, line, false);
            break;
        }
    }
    return true;
}
