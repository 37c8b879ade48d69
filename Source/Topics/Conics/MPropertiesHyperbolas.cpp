#include "Topics/Conics/MPropertiesHyperbolas.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/Conics/MConicPropertyTexts.h"
#include "Topics/MTopicTexts.h"
#include "ui_MPropertiesHyperbolasOptions.h"

namespace {

using G = MPropertiesHyperbolasGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"given form", 0, 0, 2},
    {"orientation", 2, 0, 2},
    {"center at origin", 0, 0, 1},
    {"provide graph", 1, 0, 1},
    {"draw central rectangle", 1, 0, 1},
    {"sketch graph", 1, 0, 1},
    {"identify vertices", 1, 0, 1},
    {"identify foci", 1, 0, 1},
    {"identify asymptotes", 0, 0, 1},
    {"identify direction", 0, 0, 1},
    {"identify conjugate axis", 0, 0, 1},
    {"identify transverse axis", 0, 0, 1},
    {"identify latus rectum", 0, 0, 1},
    {"identify eccentricity", 0, 0, 1},
    {"mark on graph", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_STANDARD", G::optGivenForm},
    {MControl::radioGroup, "IDC_UPDOWN", G::optOrientation},
    {MControl::checkBox, "IDC_ORIGIN", G::optCenterAtOrigin},
    {MControl::checkBox, "IDC_PROVIDEGAPH", G::optProvideGraph},
    {MControl::checkBox, "IDC_SKETCH", G::optSketchGraph},
    {MControl::checkBox, "IDC_MARKUP", G::optDrawCentralRectangle},
    {MControl::checkBox, "IDC_IDENTIFYVERTEX", G::optIdentifyVertices},
    {MControl::checkBox, "IDC_IDENTIFYFOCUS", G::optIdentifyFoci},
    {MControl::checkBox, "IDC_ASYMPTOTES", G::optIdentifyAsymptotes},
    {MControl::checkBox, "IDC_IDENTIFYDIRECTION", G::optIdentifyDirection},
    {MControl::checkBox, "IDC_CONJUGATEAXIS", G::optIdentifyConjugateAxis},
    {MControl::checkBox, "IDC_TRANSVERSEAXIS", G::optIdentifyTransverseAxis},
    {MControl::checkBox, "IDC_IDENTIFYLENGTHOFLATUSRECTUM", G::optIdentifyLatusRectum},
    {MControl::checkBox, "IDC_ECCENTRICITY", G::optIdentifyEccentricity},
    {MControl::checkBox, "IDC_MARKONGRAPH", G::optMarkOnGraph},
};

// Options 1 to 15 of each preset; the question type is never touched.
const int kPresets[3][G::optionCount - 1] = {
    {0, 2, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 2, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0},
    {2, 2, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 0},
};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

constexpr int kFirstIdentify = G::optIdentifyVertices;
constexpr int kLastIdentify = G::optIdentifyEccentricity;
// The properties that can be marked on a graph, first to last.
constexpr int kFirstMarkable = G::optIdentifyVertices;
constexpr int kLastMarkable = G::optIdentifyAsymptotes;
const MSketchRuleOptions kSketchRules = {G::optSketchGraph, G::optMarkOnGraph, G::optProvideGraph,
                                         kFirstIdentify,    kLastIdentify,     kFirstMarkable,
                                         kLastMarkable};

constexpr qint32 kBlue = 0x00FF0000;
constexpr qint32 kGrey = 0x00969696;
// Every this many wrong-choice attempts the base hyperbola is drawn anew.
constexpr int kRenewalAttempts = 20;

MMathList textValue(const CString& text)
{
    return MMathList(MMathObject(text));
}

} // namespace

bool MPropertiesHyperbolasOptions::applyRules(std::vector<qint32>& values)
{
    bool changed = applySketchRules(values, kSketchRules);
    if (optionValueAt(values, G::optSketchGraph) != 1)
        changed |= changeOptionValueAt(values, G::optDrawCentralRectangle, 0);
    return changed;
}

MAfterRules MPropertiesHyperbolasOptions::applyDialogRules()
{
    applyRules(values);
    updateData(false);
    const bool sketch = value(G::optSketchGraph) == 1;
    setControlEnabled("IDC_MARKONGRAPH", sketch && anyOptionSet(values, kFirstMarkable, kLastMarkable));
    setControlEnabled("IDC_PROVIDEGAPH", sketch);
    setControlEnabled("IDC_MARKUP", sketch);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MPropertiesHyperbolasGenerator)

MPropertiesHyperbolasGenerator::MPropertiesHyperbolasGenerator() : MConicPropertiesGenerator(kTable)
{
    attachDialog(newTopicDialog<MPropertiesHyperbolasOptions>(), kDirectionsNotSet,
                 "Properties of Hyperbolas", m_nSpaceTrailing);
}

MPropertiesHyperbolasGenerator::~MPropertiesHyperbolasGenerator() = default;

bool MPropertiesHyperbolasGenerator::repairOptions(std::vector<qint32>& values) const
{
    return MPropertiesHyperbolasOptions::applyRules(values);
}

void MPropertiesHyperbolasGenerator::makeRandomHyperbola()
{
    const int orientation = std::clamp(option(optOrientation), 0, static_cast<int>(eitherWay));
    const int upDownPercent = orientation == opensUpDown ? 100 : orientation == opensLeftRight ? 0 : 50;
    randomHyperbola(currentHyperbola, flag(optSketchGraph) ? 8 : 0, upDownPercent, flag(optCenterAtOrigin),
                    false, formShown == standardForm ? 0 : 800, false);
}

MVerticalList MPropertiesHyperbolasGenerator::answerText(const MHyperbola& hyperbola) const
{
    const bool sketch = flag(optSketchGraph);
    const bool labels = propertyCount > 1 || sketch;
    MVerticalList lines;
    auto addLine = [&](const char* label, const MMathList& value) {
        addPropertyLine(lines, labels, label, value);
    };
    MOrderedPair first;
    MOrderedPair second;
    if (flag(optIdentifyVertices)) {
        hyperbola.vertices(first, second);
        addLine("Vertices: ", pointPair(first, second, sketch));
    }
    if (flag(optIdentifyFoci)) {
        hyperbola.foci(first, second);
        addLine("Foci: ", pointPair(first, second, sketch));
    }
    if (flag(optIdentifyAsymptotes)) {
        MEquation one;
        MEquation other;
        hyperbola.asymptotes(one, other);
        MVerticalList stacked;
        stacked.addLine(MMathObject(one));
        stacked.addLine(MMathObject(other));
        addLine("Asym.: ", MMathList(MMathObject(stacked)));
    }
    if (flag(optIdentifyDirection)) {
        const CString opening = hyperbola.openingText();
        lines.addLine(textValue(labels ? CString("Opens ") + opening : opening));
    }
    if (flag(optIdentifyTransverseAxis))
        addLine("Transverse Axis: ", lengthWithUnit(hyperbola.transverseAxisLength()));
    if (flag(optIdentifyConjugateAxis))
        addLine("Conjugate Axis: ", lengthWithUnit(hyperbola.conjugateAxisLength()));
    if (flag(optIdentifyLatusRectum))
        addLine("Latus Rectum: ", lengthWithUnit(hyperbola.latusRectumLength()));
    if (flag(optIdentifyEccentricity))
        addLine("Eccentricity: ", eccentricityValue(hyperbola.eccentricity()));
    return lines;
}

void MPropertiesHyperbolasGenerator::drawAnswerOnGraph(MGeometryGraph& graph, const MConicSection& conic,
                                                       int size) const
{
    const auto& hyperbola = static_cast<const MHyperbola&>(conic);
    const bool markup = flag(optSketchGraph) && flag(optDrawCentralRectangle);
    if (flag(optSketchGraph)) {
        if (markup) {
            hyperbola.plotCentralRectangle(&graph, kGrey);
            hyperbola.plotAsymptotes(&graph, 0, kGrey);
        }
        hyperbola.drawOnGraph(&graph);
    }
    if (flag(optMarkOnGraph)) {
        if (flag(optIdentifyVertices))
            hyperbola.plotVertices(&graph, 0, kBlue);
        if (flag(optIdentifyFoci))
            hyperbola.plotFoci(&graph, 0, kBlue);
        // Drawn once: the markup already holds them.
        if (flag(optIdentifyAsymptotes) && !markup)
            hyperbola.plotAsymptotes(&graph, 0, kGrey);
    }
    appendAnswerLabel(graph, answerText(hyperbola), -140, size);
}

MMathList MPropertiesHyperbolasGenerator::answerFor(const MHyperbola& hyperbola)
{
    if (!flag(optSketchGraph))
        return answerLines(answerText(hyperbola));
    return graphChoice(hyperbola);
}

void MPropertiesHyperbolasGenerator::setDirectionsAndTitle(CString& prompt)
{
    const std::vector<MNamedProperty> named = {
        {optIdentifyVertices, "vertices"},
        {optIdentifyFoci, "foci"},
        {optIdentifyAsymptotes, "asymptotes"},
        {optIdentifyDirection, "direction of opening"},
        {optIdentifyTransverseAxis, "length of the transverse axis"},
        {optIdentifyConjugateAxis, "length of the conjugate axis"},
        {optIdentifyLatusRectum, "length of the latus rectum"},
        {optIdentifyEccentricity, "eccentricity"},
    };
    setPropertyTexts("Hyperbolas", named, option(optGivenForm), flag(optSketchGraph), prompt);
}

int MPropertiesHyperbolasGenerator::addValueChoices(MExpQuestion& question) const
{
    int n = 1;
    if (propertyCount != 1 || flag(optSketchGraph))
        return n;
    if (flag(optIdentifyDirection)) {
        for (const char* opening : {"up/down", "left/right"}) {
            if (question.setChoiceList(n, soleLineChoice(textValue(CString(opening))), false))
                ++n;
        }
        question.setNumChoices(2);
        question.setNumChoicesShown(2);
        return 5;
    }
    if (flag(optIdentifyTransverseAxis) || flag(optIdentifyConjugateAxis)) {
        for (int tries = 0; n < 5 && tries < maxRedraws; ++tries) {
            if (question.setChoiceList(n, randomWrongLength(), false))
                ++n;
        }
    }
    return n;
}

MMathList MPropertiesHyperbolasGenerator::makeWrongChoice()
{
    if (++wrongChoiceAttempts % kRenewalAttempts == 0)
        makeRandomHyperbola();
    const bool mayFlip = !flag(optSketchGraph) || chance(50);
    MHyperbola candidate;
    if (!perturbedVariant(currentHyperbola, candidate, flag(optSketchGraph), mayFlip))
        return MMathList();
    return answerFor(candidate);
}

MQuestion* MPropertiesHyperbolasGenerator::generateQuestion()
{
    startPropertyDraw(kFirstIdentify, kLastIdentify, option(optGivenForm));
    const bool sketch = flag(optSketchGraph);
    makeRandomHyperbola();
    const MMathList body = propertyBody(currentHyperbola, sketch && flag(optProvideGraph));
    const MMathList answer = answerFor(currentHyperbola);
    CString prompt;
    setDirectionsAndTitle(prompt);
    auto question = startPropertyQuestion(kindCode, currentHyperbola, prompt, body, answer);
    const int next = addValueChoices(*question);
    wrongChoiceAttempts = 0;
    if (!addWrongChoices(*question, next, [this] { return makeWrongChoice(); }))
        return nullptr;
    setWorkingSpace(*question, sketch, flag(optProvideGraph));
    finishQuestion(*question, false);
    return question.release();
}
