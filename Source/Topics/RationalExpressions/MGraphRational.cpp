#include "Topics/RationalExpressions/MGraphRational.h"

#include <algorithm>
#include <string>

#include "Common/Document/MExpQuestion.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/MTopicTexts.h"
#include "Topics/Polynomials/MPolynomialForGraph.h"
#include "ui_MGraphRationalOptions.h"
#include "Common/Expression/MExpressionUtilities.h"

namespace {

using G = MGraphRationalGenerator;

// Stored in this order after the set's part, each as an int32, under schema 1.
const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"function type", 1, 0, 1},
    {"reserved", 0, 0, 1},
    {"graph", 1, 0, 1},
    {"points of discontinuity", 0, 0, 1},
    {"vertical asymptotes", 0, 0, 1},
    {"holes", 0, 0, 1},
    {"horizontal asymptote", 0, 0, 1},
    {"x-intercepts", 0, 0, 1},
    {"domain", 0, 0, 1},
    {"range", 0, 0, 1},
    {"provide a graph", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_SIMPLE", G::functionType},
    {MControl::checkBox, "IDC_GRAPH", G::askGraph},
    {MControl::checkBox, "IDC_DISCONTINUITY", G::askDiscontinuities},
    {MControl::checkBox, "IDC_VERTICALASYMPTOTES", G::askVerticalAsymptotes},
    {MControl::checkBox, "IDC_HOLES", G::askHoles},
    {MControl::checkBox, "IDC_HORIZONTALASYMPTOTE", G::askHorizontalAsymptote},
    {MControl::checkBox, "IDC_XINTERCEPTS", G::askXIntercepts},
    {MControl::checkBox, "IDC_DOMAIN", G::askDomain},
    {MControl::checkBox, "IDC_RANGE", G::askRange},
    {MControl::checkBox, "IDC_PROVIDEGRAPH", G::provideGraph},
};

// Easy, Medium and Hard: 10 options from G::functionType on.
const qint32 kPresets[3][10] = {
    {0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
    {1, 0, 1, 0, 1, 1, 1, 0, 0, 0},
    {1, 1, 1, 0, 1, 1, 1, 1, 1, 0},
};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), MOptionPresets(kPresets, G::functionType)};

constexpr int kCurveColour = 0x00AA0000;
constexpr int kMarkColour = 0x00FF0000;
constexpr int kLabelFontSize = -140;
// A wrong answer that has taken this many draws may be any general function.
constexpr int kRelaxAfter = 200;

// Options 1 to 10 of a preset row: function type, reserved, then the eight
// asks from the graph to the range.

// The asked properties joined: "a and b", or "a, b, and c".
std::string joinedProperties(const std::vector<qint32>& v)
{
    const std::pair<int, const char*> items[] = {
        {G::askDiscontinuities, "points of discontinuity"},
        {G::askHoles, "holes"},
        {G::askVerticalAsymptotes, "vertical asymptotes"},
        {G::askXIntercepts, "x-intercepts"},
        {G::askHorizontalAsymptote, "horizontal asymptote"},
        {G::askDomain, "domain"},
        {G::askRange, "range"},
    };
    std::string list;
    for (const auto& item : items) {
        if (v[static_cast<size_t>(item.first)] == 0)
            continue;
        if (!list.empty())
            list += ", ";
        list += item.second;
    }
    const size_t last = list.rfind(',');
    if (last == std::string::npos)
        return list;
    list.insert(last + 1, " and");
    if (list.find(',') == last)
        list.erase(std::remove(list.begin(), list.end(), ','), list.end());
    return list;
}

} // namespace

MAfterRules MGraphRationalOptions::applyDialogRules()
{
    G::applyOptionRules(values);
    allowCheckBox("IDC_RANGE", G::askRange, value(G::functionType) == 0);
    ui->IDC_GRAPH->setChecked(value(G::askGraph) != 0);
    setControlEnabled("IDC_PROVIDEGRAPH", value(G::askGraph) != 0);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MGraphRationalGenerator)

MGraphRationalGenerator::MGraphRationalGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MGraphRationalOptions>(), kDirectionsNotSet, "DESCRIPTION NOT SET",
                 m_nSpaceTrailing);
}

PLETHIC_TOPIC_RECORD(MRationalDomainRangeGenerator)

MRationalDomainRangeGenerator::MRationalDomainRangeGenerator()
{
    applyPreset({{functionType, 0},
                 {reservedOption, 0},
                 {askGraph, 0},
                 {askDiscontinuities, 0},
                 {askVerticalAsymptotes, 0},
                 {askHoles, 0},
                 {askHorizontalAsymptote, 0},
                 {askXIntercepts, 0},
                 {askDomain, 1},
                 {askRange, 1},
                 {provideGraph, 0}});
}

MRationalDomainRangeGenerator::~MRationalDomainRangeGenerator() = default;

bool MGraphRationalGenerator::applyOptionRules(std::vector<qint32>& values)
{
    const std::vector<qint32> before = values;
    if (values[functionType] == 0)
        values[reservedOption] = 0;
    else
        values[askRange] = 0;
    if (std::all_of(values.begin() + askGraph, values.begin() + askRange + 1,
                    [](qint32 v) { return v == 0; }))
        values[askGraph] = 1;
    return values != before;
}

bool MGraphRationalGenerator::repairOptions(std::vector<qint32>& values) const
{
    return applyOptionRules(values);
}

MGraphRationalGenerator::Texts MGraphRationalGenerator::composeTexts(const std::vector<qint32>& values)
{
    const CString kind = values[functionType] == 0 ? "Simple" : "General";
    const std::string list = joinedProperties(values);
    const CString p(list.c_str());
    const bool graph = values[askGraph] != 0;
    Texts texts;
    if (graph && list.empty()) {
        texts.prompt = "Graph: ";
        texts.directions = "Graph each function.";
        texts.title = "Graphing " + kind + " Rational Functions";
    } else if (!graph && !list.empty()) {
        texts.prompt = "Find the " + p + ": ";
        texts.directions = "Identify the " + p + " of each.";
        texts.title = list.size() > 30 ? "Properties of " + kind + " Rational Functions"
                                       : kind + " Rational Functions: " + capitalizeFirst(p);
    } else {
        texts.prompt = "Find the " + p + ".  Then graph: ";
        texts.directions = "Identify the " + p + " of each.  Then sketch the graph.";
        texts.title = list.size() > 15
                          ? "Graphing & Properties of " + kind + " Rational Functions"
                          : kind + " Rational Functions: Graphing + Finding " + capitalizeFirst(p);
    }
    return texts;
}

void MGraphRationalGenerator::readAsks()
{
    MRationalAsks& asks = m_draws.asks;
    asks.functionType = option(functionType);
    asks.graph = flag(askGraph);
    asks.discontinuities = flag(askDiscontinuities);
    asks.verticalAsymptotes = flag(askVerticalAsymptotes);
    asks.holes = flag(askHoles);
    asks.horizontalAsymptote = flag(askHorizontalAsymptote);
    asks.xIntercepts = flag(askXIntercepts);
    asks.domain = flag(askDomain);
    asks.range = flag(askRange);
    propertyLineCount = asks.countPropertyLines();
    asks.propertyLineCount = propertyLineCount;
}

MMathList MGraphRationalGenerator::buildPropertiesText(const MExpression& f) const
{
    return m_draws.buildPropertiesText(f);
}

void MGraphRationalGenerator::drawAnswerGraph(MGeometryGraph& graph, const MExpression& f, int size)
{
    if (flag(askGraph))
        graph.graphFunction(f, kCurveColour, kMarkColour, 1, 1, 1, 1, MGraphQuestionPlanes::curveStep,
                            nullptr);
    if (propertyLineCount > 0) {
        MMathList text = buildPropertiesText(f);
        text.setFontSize(kLabelFontSize);
        MGraphQuestionPlanes::appendSideLabel(graph, text, size);
    }
}

MMathList MGraphRationalGenerator::buildQuestionBody()
{
    workGraph.reset();
    answerGraph.reset();
    if (flag(askGraph) && flag(provideGraph)) {
        workGraph = m_planes.workPlane();
        answerGraph = m_planes.answerOverlay(
            [this](MGeometryGraph& g) {
                drawAnswerGraph(g, currentFunction, static_cast<int>(MGraphQuestionPlanes::workSize));
            },
            MGraphQuestionPlanes::workKey(), MOverlayColours{true, holeCoverColour});
    }
    return MMathList(MMathObject(MEquation(functionNotation(), currentFunction)));
}

MMathList MGraphRationalGenerator::buildAnswerList(const MExpression& f)
{
    if (!flag(askGraph))
        return buildPropertiesText(f);
    std::unique_ptr<MGeometryGraph> plane = m_planes.choicePlane();
    drawAnswerGraph(*plane, f, static_cast<int>(MGraphQuestionPlanes::choiceSize));
    return MMathList(MGraphQuestionPlanes::choiceItem(std::move(plane)));
}

void MGraphRationalGenerator::addRelatedWrongAnswers(MExpQuestion& question, int& next)
{
    MExpression numerator;
    MExpression denominator;
    splitFraction(currentFunction, numerator, denominator);
    std::vector<MExpression> related = {denominator / numerator};
    if (!flag(askGraph)) {
        related.push_back(MExpression(1) / numerator);
        related.push_back(MExpression(1) / denominator);
    }
    for (const MExpression& w : related) {
        if (next < choiceCount && question.setChoiceList(next, buildAnswerList(w), false))
            ++next;
    }
}

int MGraphRationalGenerator::workSpace() const
{
    if (!flag(askGraph))
        return 700 * propertyLineCount;
    if (flag(provideGraph))
        return 480;
    return std::max(2400, 400 * propertyLineCount);
}

void MGraphRationalGenerator::setPromptDirectionsTitle(MExpQuestion& question)
{
    const Texts texts = composeTexts(currentOptions());
    question.setPrompt(texts.prompt.constData());
    directions = texts.directions;
    description = texts.title;
}

MQuestion* MGraphRationalGenerator::generateQuestion()
{
    readAsks();
    currentFunction = buildRationalFunction(false);
    if (!currentFunction.isValid())
        return nullptr;
    const MMathList body = buildQuestionBody();
    const MMathList answer = buildAnswerList(currentFunction);
    const qint32 signature[6] = {currentFunction.hash(), degree(currentFunction), 0, 0, 0, 0};
    std::unique_ptr<MExpQuestion> question = startQuestion(kindCode, signature, "");
    setPromptDirectionsTitle(*question);
    if (answerGraph) {
        question->setWorkShape(workGraph.release());
        question->setAnswerShape(answerGraph.release());
    }
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    int next = 1;
    addRelatedWrongAnswers(*question, next);
    // Bounded: options that ask for nothing give every function the same
    // empty answer, and no wrong choice could ever differ.
    for (int attempt = 1; next < choiceCount; ++attempt) {
        if (attempt > maxRedraws || stopRequested())
            return nullptr;
        const MExpression w = buildRationalFunction(attempt > kRelaxAfter);
        if (w.isValid() && question->setChoiceList(next, buildAnswerList(w), false))
            ++next;
    }
    m_nSpaceTrailing = workSpace();
    finishQuestion(*question, true);
    return question.release();
}
