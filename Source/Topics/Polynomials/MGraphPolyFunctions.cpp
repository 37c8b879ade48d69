#include "Topics/Polynomials/MGraphPolyFunctions.h"

#include <algorithm>
#include <cmath>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/Expression/MNumber.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Graphs/MCompiledAnalysis.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MMathSet.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/MTopicTexts.h"
#include "Topics/Polynomials/MPolynomialForGraph.h"
#include "ui_MGraphPolyFunctionsOptions.h"
#include "Common/Expression/MExpressionDerivative.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"

namespace {

using G = MGraphPolyFunctionsGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"degree 2", 0, 0, 1},
    {"degree 3", 1, 0, 1},
    {"degree 4", 1, 0, 1},
    {"degree 5", 0, 0, 1},
    {"blank graph", 1, 0, 1},
    {"graph the function", 1, 0, 1},
    {"maximum turns", 0, 0, 1},
    {"number of real zeros", 0, 0, 1},
    {"approximate zeros", 0, 0, 1},
    {"approximate extrema", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::checkBox, "IDC_DEGREE2", G::optDegree2},
    {MControl::checkBox, "IDC_DEGREE3", G::optDegree3},
    {MControl::checkBox, "IDC_DEGREE4", G::optDegree4},
    {MControl::checkBox, "IDC_DEGREE5", G::optDegree5},
    {MControl::checkBox, "IDC_GIVEGRAPH", G::optBlankGraph},
    {MControl::checkBox, "IDC_GRAPH", G::optSketch},
    {MControl::checkBox, "IDC_TURNS", G::optMaxTurns},
    {MControl::checkBox, "IDC_ZEROS", G::optZeroCount},
    {MControl::checkBox, "IDC_FINDZEROS", G::optApproxZeros},
    {MControl::checkBox, "IDC_EXTREMES", G::optApproxExtrema},
};

// Options 1 to 10 of a preset row: degrees 2 to 5, blank graph, sketch,
// turns, zero count, approximate zeros, extrema.
const qint32 kPresets[3][10] = {
    {0, 1, 0, 0, 1, 1, 0, 0, 0, 0},
    {0, 1, 1, 0, 1, 1, 0, 1, 0, 0},
    {0, 0, 1, 1, 1, 1, 0, 0, 1, 1},
};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

constexpr int kCurveColour = 0x00AA0000;
constexpr int kMarkColour = 0x00FF0000;
constexpr int kLabelFontSize = -140;

MMathList textLine(const CString& text)
{
    return MMathList(MMathObject(text));
}

CString formatted(const char* format, int n)
{
    CString text;
    text.format(format, n);
    return text;
}

MExpression tenth(double v)
{
    return MExpression(MNumber::withPlaces(v, 1));
}

// A zero found to the nearest tenth, written with its tenth (1.0 for a zero
// at 0.98); a zero the polynomial has exactly keeps its own form (0, 2).
MExpression zeroShown(const MExpression& p, const MExpression& zero)
{
    double v = 0;
    double at = 0;
    if (!evaluate(zero, &v, 0, 0.0) || (evaluate(p, &at, soleVariable(p), v) && std::fabs(at) < 1e-9))
        return zero;
    return tenth(v);
}

// Turning points found to the nearest tenth, each coordinate written with its
// tenth; a coordinate that is exact (the slope is 0 right at x, and y is the
// value there) keeps its own form: (1, -2) for x³ - 3x.
MMathSet extremesShown(const MExpression& p, const MMathSet& points)
{
    const char letter = soleVariable(p);
    MExpression slope(p);
    const bool differentiated = derivative(slope, letter) != 0;
    MMathSet out;
    for (int k = 0; k < points.count(); ++k) {
        const MMathObject& item = *points.itemAt(k);
        double x = 0, y = 0, slopeAt = 1, at = 0;
        if (item.kind() != MMathObject::kindOrderedPair ||
            !evaluate(item.payload<MOrderedPair>()->x(), &x, 0, 0.0) ||
            !evaluate(item.payload<MOrderedPair>()->y(), &y, 0, 0.0)) {
            out.insert(item);
            continue;
        }
        const MOrderedPair& pair = *item.payload<MOrderedPair>();
        const bool exactX =
            differentiated && evaluate(slope, &slopeAt, letter, x) && std::fabs(slopeAt) < 1e-9;
        const bool exactY = exactX && evaluate(p, &at, letter, x) && std::fabs(at - y) < 1e-9;
        out.insert(MMathObject(MOrderedPair(exactX ? pair.x() : tenth(x), exactY ? pair.y() : tenth(y))));
    }
    return out;
}

// "Minima: " then "None" or the points, one a line or separated by ", ".
MMathList pointsLine(const char* label, const MMathSet& points, bool onePerLine)
{
    MMathList line = textLine(CString(label));
    if (points.count() == 0)
        line.append(MMathObject("None"));
    else
        line.appendCopies(MMathList(points, onePerLine ? 3 : 1));
    return line;
}

bool anyDegree(const std::vector<qint32>& v)
{
    return v[G::optDegree2] || v[G::optDegree3] || v[G::optDegree4] || v[G::optDegree5];
}

bool anyTask(const std::vector<qint32>& v)
{
    return v[G::optSketch] || v[G::optMaxTurns] || v[G::optZeroCount] || v[G::optApproxZeros] ||
           v[G::optApproxExtrema];
}

} // namespace

MAfterRules MGraphPolyFunctionsOptions::applyDialogRules()
{
    if (!anyDegree(values)) {
        setValue(G::optDegree2, 1);
        ui->IDC_DEGREE2->setChecked(true);
    }
    if (!anyTask(values)) {
        setValue(G::optSketch, 1);
        ui->IDC_GRAPH->setChecked(true);
    }
    ui->IDC_GIVEGRAPH->setEnabled(value(G::optSketch) != 0);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MGraphPolyFunctionsGenerator)

MGraphPolyFunctionsGenerator::MGraphPolyFunctionsGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MGraphPolyFunctionsOptions>(), kDirectionsNotSet, "DESCRIPTION NOT SET",
                 m_nSpaceTrailing);
}

bool MGraphPolyFunctionsGenerator::repairOptions(std::vector<qint32>& values) const
{
    bool changed = false;
    if (!anyDegree(values)) {
        values[optDegree2] = 1;
        changed = true;
    }
    if (!anyTask(values)) {
        values[optSketch] = 1;
        changed = true;
    }
    return changed;
}

void MGraphPolyFunctionsGenerator::plotWithAnswers(MGeometryGraph& graph, const MExpression& p, int size)
{
    if (flag(optSketch))
        graph.graphFunction(p, kCurveColour, kMarkColour, 1, 0, 0, 0, MGraphQuestionPlanes::curveStep,
                            nullptr);
    if (partCount > 0) {
        MMathList text = answerText(p);
        text.setFontSize(kLabelFontSize);
        MGraphQuestionPlanes::appendSideLabel(graph, text, size);
    }
}

MMathList MGraphPolyFunctionsGenerator::answerText(const MExpression& p)
{
    MVerticalList lines;
    if (flag(optMaxTurns))
        lines.addLine(textLine(formatted("Max # Turns: %i", degree(p) - 1)));
    if (flag(optZeroCount) || flag(optApproxZeros)) {
        compiledNumericZeros(p, zeros, -8, 8, 0.1, 0.05, 1.0);
        if (flag(optZeroCount))
            lines.addLine(textLine(formatted("# Real Zeros: %i", zeros.count())));
        if (flag(optApproxZeros)) {
            MMathList line = textLine(CString(zeros.count() == 0 ? "Real Zeros: None" : "Real Zeros: "));
            for (int i = 0; i < zeros.count(); ++i) {
                if (i > 0)
                    line.append(MMathObject(", "));
                line.append(MMathObject(zeroShown(p, *zeros.solutionAt(i))));
            }
            lines.addLine(line);
        }
    }
    if (flag(optApproxExtrema)) {
        compiledExtremePoints(p, minima, maxima, -8, 8, 0.1, 0.05, 1.0);
        const bool onePerLine = flag(optSketch);
        lines.addLine(pointsLine("Minima: ", extremesShown(p, minima), onePerLine));
        lines.addLine(pointsLine("Maxima: ", extremesShown(p, maxima), onePerLine));
    }
    return MMathList(MMathObject(lines));
}

MMathList MGraphPolyFunctionsGenerator::makeAnswerList(const MExpression& p)
{
    if (!flag(optSketch))
        return answerText(p);
    std::unique_ptr<MGeometryGraph> plane = m_planes.choicePlane();
    plotWithAnswers(*plane, p, static_cast<int>(MGraphQuestionPlanes::choiceSize));
    return MMathList(MMathObject(std::unique_ptr<MShape>(plane.release())));
}

void MGraphPolyFunctionsGenerator::composeTexts(const bool asked[5], CString& title, CString& directionsText)
{
    const bool sketch = asked[0];
    const bool turns = asked[1];
    const bool count = asked[2];
    const bool approximate = asked[3];
    const bool extrema = asked[4];
    title = sketch ? "Graphing Polynomials" : "Graphs of Polynomials";
    if (turns)
        title += ", # Turns";
    if (count || approximate)
        title += ", Zeros";
    if (extrema)
        title += ", Relative Minima/Maxima";
    CString first;
    if (turns)
        first = sketch ? "State the maximum number of turns the graph of each function could make.  Then "
                         "sketch the graph.  "
                       : "State the maximum number of turns the graph of each function could make.  ";
    else if (sketch)
        first = "Sketch the graph of each function.  ";
    CString second;
    if (!first.isEmpty()) {
        if (count && approximate)
            second = "State the number of real zeros.  Approximate each zero to the nearest tenth.  ";
        else if (count)
            second = "State the number of real zeros.  ";
        else if (approximate)
            second = "Approximate each real zero to the nearest tenth.  ";
    } else if (count && approximate) {
        second = "State the actual number of real zeros of each function.  Approximate each zero to the "
                 "nearest tenth.  ";
    } else if (count) {
        second = "State the actual number of real zeros of each function.  ";
    } else if (approximate) {
        second = "Approximate the real zeros of each function to the nearest tenth.  ";
    }
    CString third;
    if (extrema)
        third = first.isEmpty() && second.isEmpty()
                    ? "Approximate the relative minima and relative maxima of each function to the nearest "
                      "tenth."
                    : "Approximate the relative minima and relative maxima to the nearest tenth.";
    directionsText = first + second + third;
    directionsText.trimRight(' ');
}

void MGraphPolyFunctionsGenerator::setDirectionsAndTitle()
{
    const bool asked[5] = {flag(optSketch), flag(optMaxTurns), flag(optZeroCount), flag(optApproxZeros),
                           flag(optApproxExtrema)};
    composeTexts(asked, description, directions);
}

bool MGraphPolyFunctionsGenerator::addCountChoices(int& next, MExpQuestion& question)
{
    if (flag(optSketch) || flag(optApproxZeros) || flag(optApproxExtrema))
        return true;
    const bool turns = flag(optMaxTurns);
    const bool count = flag(optZeroCount);
    if (turns && !count) {
        for (int attempt = 0; next < choiceCount; ++attempt) {
            if (attempt >= maxRedraws || stopRequested())
                return false;
            MVerticalList line;
            line.addLine(textLine(formatted("Max # Turns: %i", randomInt(0, 5))));
            if (question.setChoiceList(next, MMathList(MMathObject(line)), false))
                ++next;
        }
    } else if (count && !turns) {
        const int d = degree(polynomial);
        for (int c = 0; c <= d; ++c) {
            MVerticalList line;
            line.addLine(textLine(formatted("# Real Zeros: %i", c)));
            if (question.setChoiceList(next, MMathList(MMathObject(line)), false))
                ++next;
        }
        if (d < 4) {
            question.setNumChoices(d + 1);
            question.setNumChoicesShown(std::min(preferenceNumChoices(), d + 1));
        }
        next = choiceCount;
    }
    return true;
}

int MGraphPolyFunctionsGenerator::workSpace() const
{
    if (!flag(optSketch))
        return 700 * partCount;
    if (flag(optBlankGraph))
        return 480;
    return std::max(2400, 400 * partCount);
}

MQuestion* MGraphPolyFunctionsGenerator::generateQuestion()
{
    partCount = flag(optMaxTurns) + flag(optZeroCount) + flag(optApproxZeros) + flag(optApproxExtrema);
    const int n = drawEnabledDegree([this](int d) { return flag(optDegree2 + d - 2); });
    const MExpression x("x");
    polynomial = randomPolynomialForGraph(n, chance(40), x);
    const MMathList body(MMathObject(MEquation(functionNotation(), polynomial)));
    const bool planes = flag(optSketch) && flag(optBlankGraph);
    std::unique_ptr<MGeometryGraph> workGraph;
    std::unique_ptr<MGeometryGraph> answerGraph;
    if (planes) {
        workGraph = m_planes.workPlane();
        answerGraph = m_planes.answerOverlay([this](MGeometryGraph& g) {
            plotWithAnswers(g, polynomial, static_cast<int>(MGraphQuestionPlanes::workSize));
        });
    }
    const MMathList answer = makeAnswerList(polynomial);
    const qint32 signature[6] = {polynomial.hash(), degree(polynomial), 0, 0, 0, 0};
    std::unique_ptr<MExpQuestion> question = startQuestion(kindCode, signature, "");
    setDirectionsAndTitle();
    question->directions = directions;
    if (planes) {
        // Wrapped in a plain shape: the question stores and reloads its
        // figures as shapes.
        question->setWorkShape(new MShape(workGraph.release(), CString()));
        question->setAnswerShape(new MShape(answerGraph.release(), CString()));
    }
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    int next = 1;
    if (!addCountChoices(next, *question))
        return nullptr;
    const bool anyDegreeChoice = flag(optMaxTurns) && flag(optZeroCount) && !flag(optSketch) &&
                                 !flag(optApproxZeros) && !flag(optApproxExtrema);
    for (int attempt = 0; next < choiceCount; ++attempt) {
        if (attempt >= maxRedraws || stopRequested())
            return nullptr;
        const int d = anyDegreeChoice ? randomInt(2, 5) : degree(polynomial);
        const MExpression e = randomPolynomialForGraph(d, chance(50), x);
        if (e == polynomial)
            continue;
        if (question->setChoiceList(next, makeAnswerList(e), false))
            ++next;
    }
    m_nSpaceTrailing = workSpace();
    finishQuestion(*question, true);
    return question.release();
}

PLETHIC_TOPIC_RECORD(MPolynomialExtremesGenerator)

MPolynomialExtremesGenerator::MPolynomialExtremesGenerator()
{
    applyPreset({{optDegree2, 0},
                 {optDegree3, 1},
                 {optDegree4, 1},
                 {optDegree5, 0},
                 {optBlankGraph, 1},
                 {optSketch, 1},
                 {optMaxTurns, 0},
                 {optZeroCount, 0},
                 {optApproxZeros, 0},
                 {optApproxExtrema, 1}});
}

PLETHIC_TOPIC_RECORD(MApproxPolyZerosGenerator)

MApproxPolyZerosGenerator::MApproxPolyZerosGenerator()
{
    applyPreset({{optDegree2, 0},
                 {optDegree3, 1},
                 {optDegree4, 1},
                 {optDegree5, 0},
                 {optBlankGraph, 0},
                 {optSketch, 0},
                 {optMaxTurns, 0},
                 {optZeroCount, 0},
                 {optApproxZeros, 1},
                 {optApproxExtrema, 0}});
}
