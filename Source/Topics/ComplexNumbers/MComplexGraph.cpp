#include "Topics/ComplexNumbers/MComplexGraph.h"

#include <QAbstractButton>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MAngleNotation.h"
#include "Topics/MGraphQuestionPlanes.h"
#include "Topics/MTopicTexts.h"
#include "Topics/Trigonometry/MTrigChoices.h"
#include "ui_MComplexGraphOptions.h"

namespace {

using G = MComplexGraphGenerator;

const MOptionField kFields[G::optionCount] = {
    {"multiple choice", 0, 0, 1},
    {"identify from graph", 0, 0, 1},
    {"provide graph", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_GRAPH", G::optIdentifyFromGraph},
    {MControl::checkBox, "IDC_GIVEGRAPH", G::optProvideGraph},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optIdentifyFromGraph, 1}, {G::optProvideGraph, 1}};
const MPresetValue kMedium[] = {{G::optIdentifyFromGraph, 0}, {G::optProvideGraph, 1}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, {}}};

// Prompt, directions and title of each mode.
struct ModeTexts
{
    const char* prompt;
    const char* directions;
    const char* title;
};

const ModeTexts kTexts[2] = {
    {"Graph:  ", "Graph each number in the complex plane.", "Graphing Complex Numbers"},
    {"Identify the complex number:  ", "Identify each complex number graphed.",
     "Identifying Complex Numbers on a Graph"},
};

constexpr int kPart = 5;
constexpr int kPointWidth = 100;

// The point shape: the point (a, b) on the plane, drawn with a wide pen.
void pointShape(MGeometryGraph& plane, int a, int b)
{
    if (MPointElement* point = plane.addPointElement(new MPointElement(a, b, CString())))
        point->style().setWidth(kPointWidth);
}

} // namespace

// Identifying always shows a graph.
MAfterRules MComplexGraphOptions::applyDialogRules()
{
    const bool identify = value(G::optIdentifyFromGraph) == 1;
    if (identify) {
        setValue(G::optProvideGraph, 1);
        ui->IDC_GIVEGRAPH->setChecked(true);
    }
    ui->IDC_GIVEGRAPH->setEnabled(!identify);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MComplexGraphGenerator)

MComplexGraphGenerator::MComplexGraphGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MComplexGraphOptions>(), kDirectionsNotSet, "Graphing Complex Numbers",
                 m_nSpaceTrailing);
}

std::unique_ptr<MGeometryGraph> MComplexGraphGenerator::plane(bool withPoint, int a, int b)
{
    auto graph = std::make_unique<MGeometryGraph>(-kPart, kPart, -kPart, kPart, planeSize, planeSize,
                                                  CString("Question Graph"));
    graph->setXAxisName("Real");
    graph->setYAxisName("Imaginary");
    graph->buildPlane(1, 1, 1, 0, 1, 1, 0);
    if (withPoint)
        pointShape(*graph, a, b);
    return graph;
}

// A plane built at the choice size itself would take a grid step of 2, which,
// without tick labels, reads as a step of 1; the full-size plane is shrunk
// instead.
std::unique_ptr<MGeometryGraph> MComplexGraphGenerator::choicePlane(int a, int b)
{
    auto graph = plane(true, a, b);
    graph->scalePlane(choiceScale);
    return graph;
}

MMathList MComplexGraphGenerator::numberList(int re, int im) const
{
    // A number on an axis is written as a real integer, a pure imaginary
    // number or 0, without a zero part.
    if (im == 0)
        return MMathList(MMathObject(MExpression(re)));
    MExpression number = complexFromInts(re, im, MExpression::opDivideOut);
    if (re == 0)
        number = complexFromInts(0, im, MExpression::opSimplify);
    return MMathList(MMathObject(number));
}

// Each wrong answer starts from the last one's number: signs turned, parts
// exchanged or one part drawn again, until it is not the question's.
MMathList MComplexGraphGenerator::wrongAnswerList(int questionA, int questionB)
{
    bool differs = false;
    for (int tries = 0; tries < maxRedraws && !differs; ++tries) {
        if (chance(40))
            a = -a;
        if (chance(40))
            b = -b;
        if (chance(15))
            std::swap(a, b);
        if (chance(6)) {
            if (chance(50))
                a = randomInt(-kPart, kPart);
            else
                b = randomInt(-kPart, kPart);
        }
        differs = a != questionA || b != questionB;
    }
    if (!differs)
        return MMathList();
    if (option(optIdentifyFromGraph) == 1)
        return numberList(a, b);
    return MMathList(MMathObject(choicePlane(a, b).release()));
}

// Body and answer of the drawn number a + bi: the plane with its point and the
// number, one way round or the other.
void MComplexGraphGenerator::drawComplexNumber(MExpQuestion& question, bool identify) const
{
    if (identify) {
        question.setQuestion(MMathList(MMathObject(plane(true, a, b).release())));
        question.setChoiceList(0, numberList(a, b), true);
    } else {
        question.setQuestion(numberList(a, b));
        question.setChoiceList(0, MMathList(MMathObject(choicePlane(a, b).release())), true);
    }
}

MQuestion* MComplexGraphGenerator::generateQuestion()
{
    a = randomInt(-kPart, kPart);
    b = randomInt(-kPart, kPart);
    const int questionA = a;
    const int questionB = b;
    const bool identify = option(optIdentifyFromGraph) == 1;
    const bool provide = !identify && option(optProvideGraph) == 1;
    const qint32 signature[6] = {a, b, identify ? 1 : 0, 0, 0, 0};
    const ModeTexts& texts = kTexts[identify ? 1 : 0];
    auto question = startQuestion(kindCode, signature, texts.prompt);
    directions = texts.directions;
    description = texts.title;
    drawComplexNumber(*question, identify);
    if (provide) {
        // The red point lies over the student's plane in the answer key.
        question->setWorkShape(new MShape(plane(false, a, b).release(), CString()));
        auto answer = MGraphQuestionPlanes::overlayOn(plane(false, a, b),
                                                      [&](MGeometryGraph& p) { pointShape(p, a, b); });
        question->setAnswerShape(new MShape(answer.release(), CString()));
    }
    if (!fillWrongChoices(*question, *this, maxRedraws,
                          [&] { return wrongAnswerList(questionA, questionB); }))
        return nullptr;
    m_nSpaceTrailing = identify || provide ? 100 : 1700;
    finishQuestion(*question, true);
    return question.release();
}
