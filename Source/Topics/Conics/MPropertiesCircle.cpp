#include "Topics/Conics/MPropertiesCircle.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Expression/MVerticalList.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/Conics/MConicPropertyTexts.h"
#include "Topics/MTopicTexts.h"
#include "ui_MPropertiesCircleOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

using G = MPropertiesCircleGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},   {"given form", 0, 0, 2},   {"center at origin", 0, 0, 1},
    {"provide graph", 1, 0, 1},   {"sketch graph", 1, 0, 1}, {"identify center", 1, 0, 1},
    {"identify radius", 1, 0, 1}, {"mark center", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_STANDARD", G::optGivenForm},
    {MControl::checkBox, "IDC_ORIGIN", G::optCenterAtOrigin},
    {MControl::checkBox, "IDC_PROVIDEGAPH", G::optProvideGraph},
    {MControl::checkBox, "IDC_SKETCH", G::optSketchGraph},
    {MControl::checkBox, "IDC_CENTER", G::optIdentifyCenter},
    {MControl::checkBox, "IDC_RADIUS", G::optIdentifyRadius},
    {MControl::checkBox, "IDC_MARKCENTER", G::optMarkCenter},
};

// Options 1 to 7 of each preset; the question type is never touched.
const int kPresets[3][7] = {
    {0, 1, 1, 1, 0, 0, 1},
    {0, 0, 1, 1, 1, 1, 1},
    {2, 0, 1, 1, 1, 1, 1},
};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

const char* const kFormNames[] = {"Standard Form", "General Conic Form", "Any Form"};

constexpr qint32 kBlue = 0x00FF0000;
// No number of a radius mistake may exceed this.
constexpr double kMistakeLimit = 100;

MMathList oneLine(const MMathObject& item)
{
    MVerticalList lines;
    lines.addLine(MMathList(item));
    return answerLines(lines);
}

} // namespace

bool MPropertiesCircleOptions::applyRules(std::vector<qint32>& values)
{
    bool changed = false;
    if (optionValueAt(values, G::optSketchGraph) == 0 && optionValueAt(values, G::optIdentifyCenter) == 0 &&
        optionValueAt(values, G::optIdentifyRadius) == 0)
        changed |= changeOptionValueAt(values, G::optSketchGraph, 1);
    if (optionValueAt(values, G::optSketchGraph) == 0) {
        changed |= changeOptionValueAt(values, G::optProvideGraph, 0);
        changed |= changeOptionValueAt(values, G::optMarkCenter, 0);
    }
    return changed;
}

MAfterRules MPropertiesCircleOptions::applyDialogRules()
{
    applyRules(values);
    updateData(false);
    const bool sketch = value(G::optSketchGraph) == 1;
    setControlEnabled("IDC_PROVIDEGAPH", sketch);
    setControlEnabled("IDC_MARKCENTER", sketch);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MPropertiesCircleGenerator)

MPropertiesCircleGenerator::MPropertiesCircleGenerator() : MConicPropertiesGenerator(kTable)
{
    attachDialog(newTopicDialog<MPropertiesCircleOptions>(), kDirectionsNotSet, "DESCRIPTION NOT SET",
                 m_nSpaceTrailing);
}

MPropertiesCircleGenerator::~MPropertiesCircleGenerator() = default;

bool MPropertiesCircleGenerator::repairOptions(std::vector<qint32>& values) const
{
    return MPropertiesCircleOptions::applyRules(values);
}

bool MPropertiesCircleGenerator::radiusAlone() const
{
    return propertyCount == 1 && flag(optIdentifyRadius) && !flag(optSketchGraph);
}

MVerticalList MPropertiesCircleGenerator::answerText(const MConicCircle& circle) const
{
    const bool labels = propertyCount == 2 || flag(optSketchGraph);
    MVerticalList lines;
    if (flag(optIdentifyCenter)) {
        MMathList line;
        if (labels)
            line.append(MMathObject("Center: "));
        line.append(MMathObject(circle.center()));
        lines.addLine(line);
    }
    if (flag(optIdentifyRadius)) {
        MMathList line;
        if (labels)
            line.append(MMathObject("Radius: "));
        line.append(MMathObject(circle.radius()));
        lines.addLine(line);
    }
    return lines;
}

void MPropertiesCircleGenerator::drawAnswerOnGraph(MGeometryGraph& graph, const MConicSection& conic,
                                                   int size) const
{
    const auto& circle = static_cast<const MConicCircle&>(conic);
    if (flag(optSketchGraph)) {
        circle.drawOnGraph(&graph);
        if (flag(optMarkCenter))
            circle.plotCenter(&graph, kBlue);
    }
    appendAnswerLabel(graph, answerText(circle), -140, size);
}

MMathList MPropertiesCircleGenerator::answerFor(const MConicCircle& circle)
{
    if (!flag(optSketchGraph))
        return answerLines(answerText(circle));
    return graphChoice(circle);
}

void MPropertiesCircleGenerator::setDirectionsAndTitle(CString& prompt)
{
    std::vector<const char*> names;
    if (flag(optIdentifyCenter))
        names.push_back("center");
    if (flag(optIdentifyRadius))
        names.push_back("radius");
    const MConicPropertyTexts texts =
        conicPropertyTexts("Circles", namedForm(kFormNames, 3, option(optGivenForm)), flag(optSketchGraph),
                           propertyCount, joinedPropertyList(names));
    prompt = texts.prompt;
    directions = texts.directions;
    description = texts.title;
}

int MPropertiesCircleGenerator::addRadiusMistakeChoices(MExpQuestion& question) const
{
    int n = 1;
    if (!radiusAlone())
        return n;
    MExpression squared = currentCircle.radius() * currentCircle.radius();
    apply(squared, MExpression::opSimplify);
    if (chance(90) && !largestNumberExceeds(squared, kMistakeLimit) &&
        question.setChoiceList(n, oneLine(MMathObject(squared)), false))
        ++n;
    if (chance(80)) {
        MExpression half = squared / MExpression(2);
        apply(half, MExpression::opSimplify);
        if (!largestNumberExceeds(half, kMistakeLimit) && half.isTermLeaf() &&
            question.setChoiceList(n, oneLine(MMathObject(half)), false))
            ++n;
    }
    return n;
}

MMathList MPropertiesCircleGenerator::makeWrongChoice()
{
    if (radiusAlone()) {
        MExpression radius;
        if (chance(75)) {
            radius = randomNumberExpression(1, 9, 3, true);
        } else {
            makeSquareRoot(radius, MExpression(randomInt(2, 85)));
            apply(radius, MExpression::opSimplify);
        }
        return oneLine(MMathObject(radius));
    }
    MConicCircle candidate;
    if (!perturbedVariant(currentCircle, candidate, flag(optSketchGraph)))
        return MMathList();
    return answerFor(candidate);
}

MQuestion* MPropertiesCircleGenerator::generateQuestion()
{
    workGraph.reset();
    answerGraph.reset();
    propertyCount = option(optIdentifyCenter) + option(optIdentifyRadius);
    formShown = std::clamp(option(optGivenForm), 0, static_cast<int>(anyForm));
    if (formShown == anyForm && chance(30))
        formShown = randomInt(0, 1);
    const bool sketch = flag(optSketchGraph);
    const bool integerCenter = chance(85) || (sketch && !flag(optIdentifyCenter));
    const bool integerRadius = chance(65);
    randomCircle(currentCircle, sketch ? 8 : 0, flag(optCenterAtOrigin), integerCenter, integerRadius,
                 formShown == standardForm ? 0 : 800, true);
    const MMathList body = propertyBody(currentCircle, sketch && flag(optProvideGraph));
    const MMathList answer = answerFor(currentCircle);
    CString prompt;
    setDirectionsAndTitle(prompt);
    auto question = startPropertyQuestion(kindCode, currentCircle, prompt, body, answer);
    if (!addWrongChoices(*question, addRadiusMistakeChoices(*question), [this] { return makeWrongChoice(); }))
        return nullptr;
    setWorkingSpace(*question, sketch, flag(optProvideGraph));
    finishQuestion(*question, false);
    return question.release();
}
