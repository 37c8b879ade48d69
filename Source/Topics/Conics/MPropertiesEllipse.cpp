#include "Topics/Conics/MPropertiesEllipse.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MSimplified.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Expression/MVerticalList.h"
#include "Common/Toolkit/MAngleNotation.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/Conics/MConicPropertyTexts.h"
#include "Topics/MTopicTexts.h"
#include "ui_MPropertiesEllipseOptions.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

using G = MPropertiesEllipseGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},         {"given form", 0, 0, 2},
    {"center at origin", 0, 0, 1},      {"provide graph", 1, 0, 1},
    {"sketch graph", 1, 0, 1},          {"mark on graph", 0, 0, 1},
    {"identify vertices", 1, 0, 1},     {"identify foci", 1, 0, 1},
    {"identify co-vertices", 0, 0, 1},  {"identify center", 0, 0, 1},
    {"identify major axis", 0, 0, 1},   {"identify minor axis", 0, 0, 1},
    {"identify latus rectum", 0, 0, 1}, {"identify eccentricity", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_STANDARD", G::optGivenForm},
    {MControl::checkBox, "IDC_ORIGIN", G::optCenterAtOrigin},
    {MControl::checkBox, "IDC_PROVIDEGAPH", G::optProvideGraph},
    {MControl::checkBox, "IDC_SKETCH", G::optSketchGraph},
    {MControl::checkBox, "IDC_MARKONGRAPH", G::optMarkOnGraph},
    {MControl::checkBox, "IDC_IDENTIFYVERTEX", G::optIdentifyVertices},
    {MControl::checkBox, "IDC_IDENTIFYFOCUS", G::optIdentifyFoci},
    {MControl::checkBox, "IDC_COVERTICES", G::optIdentifyCoVertices},
    {MControl::checkBox, "IDC_CENTER", G::optIdentifyCenter},
    {MControl::checkBox, "IDC_MAJORAXIS", G::optIdentifyMajorAxis},
    {MControl::checkBox, "IDC_MINORAXIS", G::optIdentifyMinorAxis},
    {MControl::checkBox, "IDC_IDENTIFYLENGTHOFLATUSRECTUM", G::optIdentifyLatusRectum},
    {MControl::checkBox, "IDC_ECCENTRICITY", G::optIdentifyEccentricity},
};

// Options 1 to 13 of each preset; the question type is never touched.
const int kPresets[3][G::optionCount - 1] = {
    {0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 0, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0},
    {2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1},
};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

// The identify fields, first to last.
constexpr int kFirstIdentify = G::optIdentifyVertices;
constexpr int kLastIdentify = G::optIdentifyEccentricity;
// The properties that can be marked on a graph, first to last.
constexpr int kFirstMarkable = G::optIdentifyVertices;
constexpr int kLastMarkable = G::optIdentifyCenter;
const MSketchRuleOptions kSketchRules = {G::optSketchGraph, G::optMarkOnGraph, G::optProvideGraph,
                                         kFirstIdentify,    kLastIdentify,     kFirstMarkable,
                                         kLastMarkable};

constexpr qint32 kBlue = 0x00FF0000;

} // namespace

bool MPropertiesEllipseOptions::applyRules(std::vector<qint32>& values)
{
    return applySketchRules(values, kSketchRules);
}

MAfterRules MPropertiesEllipseOptions::applyDialogRules()
{
    applyRules(values);
    updateData(false);
    const bool sketch = value(G::optSketchGraph) == 1;
    setControlEnabled("IDC_MARKONGRAPH", sketch && anyOptionSet(values, kFirstMarkable, kLastMarkable));
    setControlEnabled("IDC_PROVIDEGAPH", sketch);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MPropertiesEllipseGenerator)

MPropertiesEllipseGenerator::MPropertiesEllipseGenerator() : MConicPropertiesGenerator(kTable)
{
    attachDialog(newTopicDialog<MPropertiesEllipseOptions>(), kDirectionsNotSet, "DESCRIPTION NOT SET",
                 m_nSpaceTrailing);
}

MPropertiesEllipseGenerator::~MPropertiesEllipseGenerator() = default;

bool MPropertiesEllipseGenerator::repairOptions(std::vector<qint32>& values) const
{
    return MPropertiesEllipseOptions::applyRules(values);
}

int MPropertiesEllipseGenerator::loneValueProperty() const
{
    if (propertyCount != 1 || flag(optSketchGraph))
        return -1;
    for (int option : {optIdentifyMajorAxis, optIdentifyMinorAxis, optIdentifyEccentricity}) {
        if (flag(option))
            return option;
    }
    return -1;
}

MVerticalList MPropertiesEllipseGenerator::answerText(const MEllipse& ellipse) const
{
    const bool sketch = flag(optSketchGraph);
    const bool labels = propertyCount > 1 || sketch;
    MVerticalList lines;
    auto addLine = [&](const char* label, const MMathList& value) {
        addPropertyLine(lines, labels, label, value);
    };
    using PairsOf = void (MEllipse::*)(MOrderedPair&, MOrderedPair&) const;
    auto addPairs = [&](const char* label, PairsOf pairs) {
        MOrderedPair first;
        MOrderedPair second;
        (ellipse.*pairs)(first, second);
        addLine(label, pointPair(first, second, sketch));
    };
    if (flag(optIdentifyCenter))
        addLine("Center: ", MMathList(MMathObject(ellipse.center())));
    if (flag(optIdentifyVertices))
        addPairs("Vertices: ", &MEllipse::vertices);
    if (flag(optIdentifyCoVertices))
        addPairs("Co-vertices: ", &MEllipse::coVertices);
    if (flag(optIdentifyFoci))
        addPairs("Foci: ", &MEllipse::foci);
    if (flag(optIdentifyMajorAxis))
        addLine("Major Axis: ", lengthWithUnit(ellipse.majorAxisLength()));
    if (flag(optIdentifyMinorAxis))
        addLine("Minor Axis: ", lengthWithUnit(ellipse.minorAxisLength()));
    if (flag(optIdentifyLatusRectum))
        addLine("Latus Rectum: ", lengthWithUnit(ellipse.latusRectumLength()));
    if (flag(optIdentifyEccentricity))
        addLine("Eccentricity: ", eccentricityValue(ellipse.eccentricity()));
    return lines;
}

void MPropertiesEllipseGenerator::drawAnswerOnGraph(MGeometryGraph& graph, const MConicSection& conic,
                                                    int size) const
{
    const auto& ellipse = static_cast<const MEllipse&>(conic);
    if (flag(optSketchGraph))
        ellipse.drawOnGraph(&graph);
    if (flag(optMarkOnGraph)) {
        if (flag(optIdentifyVertices))
            ellipse.plotVertices(&graph, 0, kBlue);
        if (flag(optIdentifyFoci))
            ellipse.plotFoci(&graph, 0, kBlue);
        if (flag(optIdentifyCoVertices))
            ellipse.plotCoVertices(&graph, 0, kBlue);
        if (flag(optIdentifyCenter))
            ellipse.plotCenter(&graph, 0, kBlue);
    }
    appendAnswerLabel(graph, answerText(ellipse), -140, size);
}

MMathList MPropertiesEllipseGenerator::answerFor(const MEllipse& ellipse)
{
    if (!flag(optSketchGraph))
        return answerLines(answerText(ellipse));
    return graphChoice(ellipse);
}

void MPropertiesEllipseGenerator::setDirectionsAndTitle(CString& prompt)
{
    const std::vector<MNamedProperty> named = {
        {optIdentifyCenter, "center"},
        {optIdentifyVertices, "vertices"},
        {optIdentifyCoVertices, "co-vertices"},
        {optIdentifyFoci, "foci"},
        {optIdentifyMajorAxis, "length of the major axis"},
        {optIdentifyMinorAxis, "length of the minor axis"},
        {optIdentifyLatusRectum, "length of the latus rectum"},
        {optIdentifyEccentricity, "eccentricity"},
    };
    setPropertyTexts("Ellipses", named, option(optGivenForm), flag(optSketchGraph), prompt);
}

int MPropertiesEllipseGenerator::addValueChoices(MExpQuestion& question) const
{
    int n = 1;
    const int lone = loneValueProperty();
    if (lone == optIdentifyMajorAxis || lone == optIdentifyMinorAxis) {
        for (int tries = 0; n < 5 && tries < maxRedraws; ++tries) {
            if (question.setChoiceList(n, randomWrongLength(), false))
                ++n;
        }
    } else if (lone == optIdentifyEccentricity) {
        MExpression numerator;
        MExpression denominator;
        splitFraction(currentEllipse.eccentricity(), numerator, denominator);
        double d = 20;
        if (!evaluate(denominator, &d, 0, 0.0) || !std::isfinite(d) || d < 1)
            d = 20;
        for (int tries = 0; n < 5 && tries < maxRedraws; ++tries) {
            const int lo = static_cast<int>(std::lround(d));
            MExpression root;
            makeSquareRoot(root, randomNumberExpression(lo, static_cast<int>(std::lround(2 * d)), 3, true));
            const MExpression candidate = simplified(root / denominator);
            if (question.setChoiceList(n, soleLineChoice(eccentricityValue(candidate)), false))
                ++n;
            if (chance(15))
                d = randomInt(2, 10);
        }
    }
    return n;
}

MMathList MPropertiesEllipseGenerator::makeWrongChoice()
{
    MEllipse candidate;
    if (!perturbedVariant(currentEllipse, candidate, flag(optSketchGraph)))
        return MMathList();
    return answerFor(candidate);
}

MQuestion* MPropertiesEllipseGenerator::generateQuestion()
{
    startPropertyDraw(kFirstIdentify, kLastIdentify, option(optGivenForm));
    const bool sketch = flag(optSketchGraph);
    randomEllipse(currentEllipse, sketch ? 8 : 0, 50, flag(optCenterAtOrigin), false,
                  formShown == standardForm ? 0 : 800, false);
    const MMathList body = propertyBody(currentEllipse, sketch && flag(optProvideGraph));
    const MMathList answer = answerFor(currentEllipse);
    CString prompt;
    setDirectionsAndTitle(prompt);
    auto question = startPropertyQuestion(kindCode, currentEllipse, prompt, body, answer);
    if (!addWrongChoices(*question, addValueChoices(*question), [this] { return makeWrongChoice(); }))
        return nullptr;
    setWorkingSpace(*question, sketch, flag(optProvideGraph));
    finishQuestion(*question, false);
    return question.release();
}
