#include "Topics/ExponentsAndLogarithms/MGraphExponential.h"

#include <cmath>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/MGraphQuestionPlanes.h"
#include "Topics/MTopicTexts.h"
#include "Topics/Polynomials/MPolynomialForGraph.h"
#include "ui_MGraphExponentialOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"

namespace {

using G = MGraphExponentialGenerator;

// Stored in this order after the set's part, each as an int32, under schema 1.
const MOptionField kFields[G::optionCount] = {
    {"multiple choice", 0, 0, 1},
    {"growth or decay", 2, 0, 2},
    {"notation", 0, 0, 1},
    {"complexity", 0, 0, 1},
    {"provide a graph", 1, 0, 1},
    {"use positive coefficients", 1, 0, 1},
    {"use negative coefficients", 0, 0, 1},
    {"include shifts left/right", 0, 0, 1},
    {"include shifts up/down", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_GROWTH", G::optGrowthDecay},
    {MControl::radioGroup, "IDC_YFORMAT", G::optNotation},
    {MControl::radioGroup, "IDC_GRAPH", G::optComplexity},
    {MControl::checkBox, "IDC_PROVIDEGRAPH", G::optProvideGraph},
    {MControl::checkBox, "IDC_POSITIVE", G::optPositive},
    {MControl::checkBox, "IDC_NEG", G::optNegative},
    {MControl::checkBox, "IDC_SHIFTHORZ", G::optShiftHorizontal},
    {MControl::checkBox, "IDC_SHIFTVERT", G::optShiftVertical},
};

// Easy, Medium and Hard: 8 options from G::optGrowthDecay on (growth or
// decay, notation, complexity, provide a graph, positive, negative,
// left/right, up/down). The medium preset is the easy one.
const qint32 kPresets[3][8] = {
    {0, 0, 0, 1, 1, 0, 0, 0},
    {0, 0, 0, 1, 1, 0, 0, 0},
    {0, 0, 1, 1, 1, 0, 0, 0},
};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), MOptionPresets(kPresets, G::optGrowthDecay)};

constexpr qint32 kBodyColour = 0x00AA0000;
constexpr qint32 kAnswerColour = 0x000000FF;
constexpr qint32 kChoiceColour = 0x00FF0000;
constexpr qint32 kAsymptoteColour = 0x00FF0000;
constexpr double kDrawingUnitsPerInch = 1440;
constexpr int kSetSpacing = 400;
constexpr int kBlankSketchSpace = 2500;
// After this many refused wrong choices in a row a redraw may add a
// coefficient, which widens the pool of functions.
constexpr int kWidenAfter = 20;

double numericValue(const MExpression& e)
{
    double v = 0;
    evaluate(e, &v, 'x', 0);
    return v;
}

// A shift of -2, -1, 1 or 2.
MExpression randomShift()
{
    return MExpression(randomInt(-2, 2, true));
}

} // namespace

MAfterRules MGraphExponentialOptions::applyDialogRules()
{
    if (value(G::optComplexity) == G::writeEquation) {
        setValue(G::optProvideGraph, 1);
        ui->IDC_PROVIDEGRAPH->setChecked(true);
        setControlEnabled("IDC_PROVIDEGRAPH", false);
    } else {
        setControlEnabled("IDC_PROVIDEGRAPH", true);
    }
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MGraphExponentialGenerator)

MGraphExponentialGenerator::MGraphExponentialGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MGraphExponentialOptions>(), kDirectionsNotSet,
                 "Graphing Exponential Functions", m_nSpaceTrailing);
}

int MGraphExponentialGenerator::largestBase(double absoluteCoefficient)
{
    return static_cast<int>(std::sqrt(20.0 / absoluteCoefficient));
}

void MGraphExponentialGenerator::drawParameters(bool extraCoefficient)
{
    coefficient = MExpression(1);
    base = MExpression(0);
    horizontalShift = MExpression(0);
    verticalShift = MExpression(0);
    const bool positive = option(optPositive) != 0;
    const bool negative = option(optNegative) != 0;
    if (positive || negative || (extraCoefficient && !chance(70))) {
        if (chance(35))
            coefficient = MExpression(1) / MExpression(randomInt(2, 4));
        else
            coefficient = MExpression(randomInt(2, 5));
        if ((positive && negative && chance(50)) || (negative && !positive))
            coefficient *= MExpression(-1);
    }
    base = MExpression(randomInt(2, largestBase(std::fabs(numericValue(coefficient)))));
    const int growthDecay = option(optGrowthDecay);
    if (growthDecay == decay || (growthDecay == either && chance(50)))
        base = MExpression(1) / base;
    if (option(optShiftHorizontal) != 0)
        horizontalShift = randomShift();
    if (option(optShiftVertical) != 0)
        verticalShift = randomShift();
}

MExpression MGraphExponentialGenerator::buildFunction() const
{
    MExpression a = coefficient;
    MExpression b = base;
    MExpression h = horizontalShift;
    MExpression k = verticalShift;
    for (MExpression* e : {&a, &b, &h, &k})
        apply(*e, MExpression::opSimplify);
    const MExpression x("x");
    const MExpression exponent = roundToInt(numericValue(h)) == 0 ? x : x + h;
    MExpression f = b ^ exponent;
    if (numericValue(a) != 1)
        f = a * f;
    if (roundToInt(numericValue(k)) != 0)
        f = f + k;
    return f;
}

MPlaneKey MGraphExponentialGenerator::fitGraphWindow(double inches) const
{
    const int h = roundToInt(numericValue(horizontalShift));
    const int k = roundToInt(numericValue(verticalShift));
    MPlaneKey key = MPlaneKey::square(0, inches * kDrawingUnitsPerInch);
    key.xMin = -7 - h;
    key.xMax = 7 - h;
    // The sign of a itself: a coefficient of 1/4 rounds to 0.
    if (numericValue(coefficient) > 0) {
        key.yMin = k < 0 ? k : 0;
        key.yMax = key.yMin + 20;
    } else {
        key.yMax = k > 0 ? k : 0;
        key.yMin = key.yMax - 20;
    }
    key.integerSteps = 1;
    return key;
}

std::unique_ptr<MGeometryGraph> MGraphExponentialGenerator::graphOf(const MExpression& f, double inches,
                                                                    qint32 colour) const
{
    std::unique_ptr<MGeometryGraph> graph = m_planes.choicePlane(fitGraphWindow(inches));
    graph->graphFunction(f, colour, kAsymptoteColour, 1, 1, 1, 1, MGraphQuestionPlanes::curveStep, nullptr);
    return graph;
}

MMathList MGraphExponentialGenerator::equationLine(const MExpression& f) const
{
    const MExpression left = option(optNotation) == 1 ? functionNotation() : MExpression("y");
    return MMathList(MMathObject(MEquation(left, f)));
}

bool MGraphExponentialGenerator::anyShift() const
{
    return option(optShiftHorizontal) != 0 || option(optShiftVertical) != 0;
}

MExpression MGraphExponentialGenerator::drawWrongFunction(bool extraCoefficient)
{
    if (chance(35) && anyShift())
        std::swap(horizontalShift, verticalShift);
    else if (chance(35) && numericValue(coefficient) > 0 && numericValue(coefficient) != 1)
        std::swap(coefficient, base);
    else
        drawParameters(extraCoefficient);
    return buildFunction();
}

MMathList MGraphExponentialGenerator::wrongChoice(const MExpression& f) const
{
    if (option(optComplexity) == writeEquation)
        return equationLine(f);
    return MMathList(MGraphQuestionPlanes::choiceItem(graphOf(f, smallGraphSize, kChoiceColour)));
}

namespace {

// Whether g is one of the functions already shown, written another way
// (4·2^(x - 2) is 2^x).
bool sameFunctionAsOne(const std::vector<MExpression>& shown, const MExpression& g)
{
    for (const MExpression& f : shown) {
        bool same = true;
        for (double x : {-1.3, 0.4, 2.2}) {
            double u = 0, v = 0;
            same = same && evaluate(f, &u, 'x', x) && evaluate(g, &v, 'x', x) &&
                   std::fabs(u - v) <= 1e-9 * (1.0 + std::fabs(u));
        }
        if (same)
            return true;
    }
    return false;
}

} // namespace

MQuestion* MGraphExponentialGenerator::generateQuestion()
{
    drawParameters(false);
    const MExpression f = buildFunction();
    const bool sketch = option(optComplexity) == sketchGraph;
    const qint32 signature[6] = {roundToInt(1000 * numericValue(coefficient)),
                                 roundToInt(1000 * numericValue(base)),
                                 roundToInt(1000 * numericValue(horizontalShift)),
                                 roundToInt(1000 * numericValue(verticalShift)),
                                 0,
                                 option(optComplexity)};
    std::unique_ptr<MExpQuestion> question =
        startQuestion(kindCode, signature, sketch ? "Graph: " : "Write an equation for: ");
    directions = sketch ? "Sketch the graph of each function." : "Write an equation for each graph.";
    description = sketch ? "Graphing Exponential Functions" : "Writing Exponential Equations Given a Graph";
    if (sketch) {
        question->setQuestion(equationLine(f));
        if (option(optProvideGraph) != 0) {
            const MPlaneKey key = fitGraphWindow(largeGraphSize);
            question->setWorkShape(m_planes.workPlane(key).release());
            question->setAnswerShape(m_planes
                                         .answerOverlay(
                                             [&f](MGeometryGraph& g) {
                                                 g.graphFunction(f, kAnswerColour, kAsymptoteColour, 1, 1, 1,
                                                                 1, MGraphQuestionPlanes::curveStep, nullptr);
                                             },
                                             key, MOverlayColours{false})
                                         .release());
        }
        question->setChoice(0, MGraphQuestionPlanes::choiceItem(graphOf(f, smallGraphSize, kChoiceColour)),
                            true);
    } else {
        question->setQuestion(
            MMathList(MGraphQuestionPlanes::choiceItem(graphOf(f, largeGraphSize, kBodyColour))));
        question->setChoiceList(0, equationLine(f), true);
    }
    std::vector<MExpression> shown = {f};
    int refusals = 0;
    for (int next = 1, attempt = 0; next < choiceCount; ++attempt) {
        if (attempt > maxRedraws || stopRequested())
            return nullptr;
        // A function already shown is refused before its graph is drawn.
        const MExpression g = drawWrongFunction(refusals > kWidenAfter);
        if (!sameFunctionAsOne(shown, g) && question->setChoiceList(next, wrongChoice(g), false)) {
            shown.push_back(g);
            ++next;
            refusals = 0;
        } else {
            ++refusals;
        }
    }
    m_nSpaceTrailing = kSetSpacing;
    const bool blankSketch = sketch && option(optProvideGraph) == 0;
    if (blankSketch)
        m_nSpaceTrailing = kBlankSketchSpace;
    finishQuestion(*question, blankSketch);
    return question.release();
}
