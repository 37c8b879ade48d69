#include "Topics/Conics/MPropertiesParabola.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MFancyText.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/Conics/MConicPropertyTexts.h"
#include "Topics/MTopicTexts.h"
#include "ui_MPropertiesParabolaOptions.h"

namespace {

using G = MPropertiesParabolaGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"given form", 0, 0, 5},
    {"orientation", 0, 0, 2},
    {"notation", 0, 0, 1},
    {"vertex at origin", 0, 0, 1},
    {"provide graph", 1, 0, 1},
    {"sketch graph", 1, 0, 1},
    {"identify vertex", 1, 0, 1},
    {"identify focus", 0, 0, 1},
    {"identify axis", 1, 0, 1},
    {"identify directrix", 0, 0, 1},
    {"identify min/max", 0, 0, 1},
    {"identify direction", 0, 0, 1},
    {"identify latus rectum", 0, 0, 1},
    {"identify side intercept", 0, 0, 1},
    {"identify other intercepts", 0, 0, 1},
    {"mark on graph", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_STANDARD", G::optGivenForm},
    {MControl::radioGroup, "IDC_UPDOWN", G::optOrientation},
    {MControl::radioGroup, "IDC_NOTATIONY", G::optNotation},
    {MControl::checkBox, "IDC_ORIGIN", G::optVertexAtOrigin},
    {MControl::checkBox, "IDC_PROVIDEGAPH", G::optProvideGraph},
    {MControl::checkBox, "IDC_SKETCH", G::optSketchGraph},
    {MControl::checkBox, "IDC_IDENTIFYVERTEX", G::optIdentifyVertex},
    {MControl::checkBox, "IDC_IDENTIFYFOCUS", G::optIdentifyFocus},
    {MControl::checkBox, "IDC_IDENTIFYAOS", G::optIdentifyAxisOfSymmetry},
    {MControl::checkBox, "IDC_IDENTIFYDIRECTRIX", G::optIdentifyDirectrix},
    {MControl::checkBox, "IDC_IDENTIFYMINMAX", G::optIdentifyMinMax},
    {MControl::checkBox, "IDC_IDENTIFYDIRECTION", G::optIdentifyDirection},
    {MControl::checkBox, "IDC_IDENTIFYLENGTHOFLATUSRECTUM", G::optIdentifyLatusRectum},
    {MControl::checkBox, "IDC_IDENTIFYSIDEINTERCEPT", G::optIdentifySideIntercept},
    {MControl::checkBox, "IDC_IDENTIFYHARDINTERCEPTS", G::optIdentifyHardIntercepts},
    {MControl::checkBox, "IDC_MARKONGRAPH", G::optMarkOnGraph},
};

// Options 1 to 16 of each preset; the question type is never touched.
const int kPresets[3][16] = {
    {0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 2, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0},
    {5, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 0},
};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

const char* const kFormNames[] = {"Standard Form",         "Vertex Form",        "Intercept Form",
                                  "Transformational Form", "General Conic Form", "Any Form"};

// The nine identify options, in the order of the answer lines' fields.
const int kIdentifyOptions[] = {
    G::optIdentifyVertex,      G::optIdentifyFocus,         G::optIdentifyAxisOfSymmetry,
    G::optIdentifyDirectrix,   G::optIdentifyMinMax,        G::optIdentifyDirection,
    G::optIdentifyLatusRectum, G::optIdentifySideIntercept, G::optIdentifyHardIntercepts};

constexpr qint32 kBlue = 0x00FF0000;
// Wrong-choice attempts after which the base parabola is drawn anew.
constexpr int kRebaseEvery = 20;

int countAsked(const std::vector<qint32>& values)
{
    int n = 0;
    for (int option : kIdentifyOptions)
        n += optionValueAt(values, option) == 1 ? 1 : 0;
    return n;
}

bool markableAsked(const std::vector<qint32>& values)
{
    for (int option :
         {G::optIdentifyVertex, G::optIdentifyFocus, G::optIdentifyAxisOfSymmetry, G::optIdentifyDirectrix}) {
        if (optionValueAt(values, option) == 1)
            return true;
    }
    return false;
}

MMathList labelledLine(const char* label, const MMathObject& value)
{
    MMathList line;
    if (label)
        line.append(MMathObject(label));
    line.append(value);
    return line;
}

} // namespace

bool MPropertiesParabolaOptions::applyRules(std::vector<qint32>& values)
{
    bool changed = false;
    const bool sketch = optionValueAt(values, G::optSketchGraph) == 1;
    if (!sketch && countAsked(values) == 0)
        changed |= changeOptionValueAt(values, G::optSketchGraph, 1);
    const bool sketchNow = optionValueAt(values, G::optSketchGraph) == 1;
    if (!sketchNow || !markableAsked(values))
        changed |= changeOptionValueAt(values, G::optMarkOnGraph, 0);
    if (optionValueAt(values, G::optGivenForm) >= G::transformationalForm)
        changed |= changeOptionValueAt(values, G::optNotation, 0);
    if (!sketchNow)
        changed |= changeOptionValueAt(values, G::optProvideGraph, 0);
    return changed;
}

MAfterRules MPropertiesParabolaOptions::applyDialogRules()
{
    applyRules(values);
    updateData(false);
    const bool sketch = value(G::optSketchGraph) == 1;
    setControlEnabled("IDC_MARKONGRAPH", sketch && markableAsked(values));
    const bool functionNotation = value(G::optGivenForm) < G::transformationalForm;
    for (const char* name : {"IDC_NOTATIONY", "IDC_NOTATIONFX", "groupBox_Notation"})
        setControlEnabled(name, functionNotation);
    setControlEnabled("IDC_PROVIDEGAPH", sketch);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MPropertiesParabolaGenerator)

MPropertiesParabolaGenerator::MPropertiesParabolaGenerator() : MConicPropertiesGenerator(kTable)
{
    attachDialog(newTopicDialog<MPropertiesParabolaOptions>(), kDirectionsNotSet, "DESCRIPTION NOT SET",
                 m_nSpaceTrailing);
}

MPropertiesParabolaGenerator::~MPropertiesParabolaGenerator() = default;

bool MPropertiesParabolaGenerator::repairOptions(std::vector<qint32>& values) const
{
    return MPropertiesParabolaOptions::applyRules(values);
}

void MPropertiesParabolaGenerator::makeRandomParabola(bool keepOrientation)
{
    const int orientation = option(optOrientation);
    int upPercent = orientation == 0 ? 100 : orientation == 1 ? 0 : 50;
    if (keepOrientation)
        upPercent = currentParabola.opensUp() || currentParabola.opensDown() ? 100 : 0;
    const bool integerIntercepts = formShown == interceptForm || flag(optIdentifyHardIntercepts);
    MParabola::makeRandom(currentParabola, flag(optSketchGraph) ? 8 : 0, upPercent, flag(optVertexAtOrigin),
                          integerIntercepts, formShown != interceptForm, false);
}

MVerticalList MPropertiesParabolaGenerator::answerText(const MParabola& p) const
{
    const bool labels = propertyCount > 1 || flag(optSketchGraph);
    auto label = [labels](const char* text) { return labels ? text : nullptr; };
    const bool vertical = p.opensUp() || p.opensDown();
    MVerticalList lines;
    if (flag(optIdentifyVertex))
        lines.addLine(labelledLine(label("Vertex: "), MMathObject(p.vertex())));
    if (flag(optIdentifyFocus))
        lines.addLine(labelledLine(label("Focus: "), MMathObject(p.focus())));
    if (flag(optIdentifyAxisOfSymmetry))
        lines.addLine(labelledLine(label("Axis of Sym.: "), MMathObject(p.axisOfSymmetry())));
    if (flag(optIdentifyDirectrix))
        lines.addLine(labelledLine(label("Directrix: "), MMathObject(p.directrix())));
    if (flag(optIdentifyDirection))
        lines.addLine(labelledLine(label("Opens: "), MMathObject(p.directionText())));
    if (flag(optIdentifyMinMax)) {
        const CString text = formatText("%s value = ", p.minMaxText().constData());
        lines.addLine(labelledLine(text.constData(), MMathObject(p.extremeValue())));
    }
    if (flag(optIdentifyLatusRectum)) {
        const MExpression length = p.latusRectumLength();
        MMathList line = labelledLine(label("Latus rectum: "), MMathObject(length));
        line.append(MMathObject(length == MExpression(1) ? " unit" : " units"));
        lines.addLine(line);
    }
    if (flag(optIdentifySideIntercept))
        lines.addLine(labelledLine(vertical ? "y-int: " : "x-int: ", MMathObject(p.intercept())));
    if (flag(optIdentifyHardIntercepts)) {
        MMathList line(MMathObject(vertical ? "x-int: " : "y-int: "));
        MExpression first;
        MExpression second;
        const int count = p.roots(first, second);
        if (count == 0) {
            line.append(MMathObject("None"));
        } else {
            line.append(MMathObject(first));
            if (count == 2) {
                line.append(MMathObject(" and "));
                line.append(MMathObject(second));
            }
        }
        lines.addLine(line);
    }
    return lines;
}

void MPropertiesParabolaGenerator::drawAnswerOnGraph(MGeometryGraph& graph, const MConicSection& conic,
                                                     int size) const
{
    const auto& p = static_cast<const MParabola&>(conic);
    if (flag(optSketchGraph))
        p.drawOnGraph(&graph);
    if (flag(optMarkOnGraph)) {
        if (flag(optIdentifyVertex))
            p.plotVertex(&graph, false, kBlue);
        if (flag(optIdentifyFocus))
            p.plotFocus(&graph, false, kBlue);
        if (flag(optIdentifyAxisOfSymmetry))
            p.plotAxisOfSymmetry(&graph, false, kBlue);
        if (flag(optIdentifyDirectrix))
            p.plotDirectrix(&graph, false, kBlue);
    }
    appendAnswerLabel(graph, answerText(p), -160, size);
}

MMathList MPropertiesParabolaGenerator::answerFor(const MParabola& parabola)
{
    if (!flag(optSketchGraph))
        return answerLines(answerText(parabola));
    return graphChoice(parabola);
}

MMathList MPropertiesParabolaGenerator::questionBody()
{
    MEquation equation;
    switch (formShown) {
    case standardForm:
        equation = currentParabola.polynomialForm();
        break;
    case vertexForm:
        equation = currentParabola.standardForm();
        break;
    case interceptForm:
        equation = currentParabola.interceptForm();
        break;
    case transformationalForm:
        equation = currentParabola.transformationalForm();
        break;
    case generalForm:
        equation = currentParabola.generalForm();
        break;
    default:
        equation = currentParabola.scrambledGeneralForm();
        break;
    }
    MMathList body;
    if (flag(optNotation)) {
        const bool vertical = currentParabola.opensUp() || currentParabola.opensDown();
        body.append(MMathObject(MFancyText("f ", 2, 12, "Times New Roman")));
        body.append(MMathObject("("));
        body.append(MMathObject(MFancyText(vertical ? "x" : "y", 2, 12, "Times New Roman")));
        body.append(MMathObject(") = "));
        body.append(MMathObject(equation.right()));
    } else {
        body.append(MMathObject(equation));
    }
    if (flag(optSketchGraph) && flag(optProvideGraph))
        makePlanes(currentParabola);
    return body;
}

void MPropertiesParabolaGenerator::setDirectionsAndTitle(CString& prompt)
{
    const int orientation = std::clamp(option(optOrientation), 0, 2);
    const char* const sideIntercept[] = {"y-intercept", "x-intercept",
                                         "intercepts on the axis parallel to the axis of symmetry"};
    const char* const otherIntercepts[] = {"x-intercepts", "y-intercepts",
                                           "intercepts on the axis perpendicular to the axis of symmetry"};
    const struct
    {
        int option;
        const char* name;
    } items[] = {
        {optIdentifyVertex, "vertex"},
        {optIdentifyFocus, "focus"},
        {optIdentifyAxisOfSymmetry, "axis of symmetry"},
        {optIdentifyDirectrix, "directrix"},
        {optIdentifyDirection, "direction of opening"},
        {optIdentifyMinMax, "min/max value"},
        {optIdentifyLatusRectum, "length of the latus rectum"},
        {optIdentifySideIntercept, sideIntercept[orientation]},
        {optIdentifyHardIntercepts, otherIntercepts[orientation]},
    };
    std::vector<const char*> names;
    for (const auto& item : items) {
        if (flag(item.option))
            names.push_back(item.name);
    }
    const MConicPropertyTexts texts =
        conicPropertyTexts("Parabolas", namedForm(kFormNames, 6, option(optGivenForm)), flag(optSketchGraph),
                           propertyCount, joinedPropertyList(names));
    prompt = texts.prompt;
    directions = texts.directions;
    description = texts.title;
}

bool MPropertiesParabolaGenerator::addDirectionChoices(MExpQuestion& question) const
{
    if (propertyCount != 1 || !flag(optIdentifyDirection) || flag(optSketchGraph))
        return false;
    int n = 1;
    for (const char* direction : {"Up", "Down", "Left", "Right"}) {
        MVerticalList line;
        line.addLine(MMathList(MMathObject(direction)));
        if (question.setChoiceList(n, answerLines(line), false))
            ++n;
    }
    question.setNumChoices(4);
    question.setNumChoicesShown(std::min(preferenceNumChoices(), 4));
    return true;
}

bool MPropertiesParabolaGenerator::addWrongChoices(MExpQuestion& question)
{
    const bool anyIntercept = flag(optIdentifySideIntercept) || flag(optIdentifyHardIntercepts);
    int n = 1;
    // Counted over the generator's whole life, not per question: a base
    // parabola is redrawn every kRebaseEvery attempts of the set.
    for (int tries = 0; n < 5; ++tries) {
        if (tries >= maxRedraws || stopRequested())
            return false;
        ++wrongChoiceAttempts;
        if (wrongChoiceAttempts % kRebaseEvery == 0)
            makeRandomParabola(anyIntercept);
        const bool flip = !anyIntercept && (!flag(optSketchGraph) || chance(10));
        MParabola candidate = currentParabola;
        candidate.perturb(flip);
        for (int fit = 0; flag(optSketchGraph) && !candidate.fitsInSquare(8); ++fit) {
            if (fit >= maxRedraws)
                return false;
            candidate = currentParabola;
            candidate.perturb(flip);
        }
        // Far from the origin the engine's exact coefficients can overflow;
        // such a parabola has no sound answer lines and is drawn again.
        const MMathList choice = answerFor(candidate);
        if (candidate.isValid() && !choice.hasInvalidExpression() && question.setChoiceList(n, choice, false))
            ++n;
    }
    return true;
}

void MPropertiesParabolaGenerator::setWorkingSpace(MExpQuestion& question)
{
    if (!flag(optSketchGraph))
        m_nSpaceTrailing = propertyCount * 500;
    else if (!flag(optProvideGraph))
        m_nSpaceTrailing = 2400;
    else
        return;
    question.setWorkSpaceHeight(m_nSpaceTrailing);
}

MQuestion* MPropertiesParabolaGenerator::generateQuestion()
{
    workGraph.reset();
    answerGraph.reset();
    propertyCount = 0;
    for (int option : kIdentifyOptions)
        propertyCount += flag(option) ? 1 : 0;
    formShown = std::clamp(option(optGivenForm), 0, static_cast<int>(anyForm));
    if (formShown == anyForm && chance(50))
        formShown = randomInt(0, 4);
    makeRandomParabola(false);
    const MMathList body = questionBody();
    const MMathList answer = answerFor(MParabola(currentParabola));
    CString prompt;
    setDirectionsAndTitle(prompt);
    auto question = startPropertyQuestion(kindCode, currentParabola, prompt, body, answer);
    if (!addDirectionChoices(*question) && !addWrongChoices(*question))
        return nullptr;
    setWorkingSpace(*question);
    finishQuestion(*question, false);
    return question.release();
}
