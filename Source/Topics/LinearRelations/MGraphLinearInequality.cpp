#include "Topics/LinearRelations/MGraphLinearInequality.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MLinearInequality.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "ui_MGraphLinearInequalityOptions.h"

namespace {

using G = MGraphLinearInequalityGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"form", 1, 0, 1},
    {"provide a graph", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_STANDARDFORM", G::optForm},
    {MControl::checkBox, "IDC_PROVIDEGRAPH", G::optProvideGraph},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optForm, G::slopeInterceptForm}, {G::optProvideGraph, 1}};
const MPresetValue kHard[] = {{G::optForm, G::standardForm}, {G::optProvideGraph, 1}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kEasy, kHard}};

constexpr int kAxisPercent = 10;
constexpr int kBound = 5;

void drawInequality(MGeometryGraph& plane, const MLinearInequality& q, int colour, int shade)
{
    plane.graphInequality(q.slopeInterceptInequality(), colour, colour, shade,
                          MGraphQuestionPlanes::shadeAlpha, 1, 1, 1, MGraphQuestionPlanes::curveStep);
}

} // namespace

PLETHIC_TOPIC_RECORD(MGraphLinearInequalityGenerator)

MGraphLinearInequalityGenerator::MGraphLinearInequalityGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MGraphLinearInequalityOptions>(),
                 "Sketch the graph of each linear inequality.", "Graphing Linear Inequalities", 2272);
}

void MGraphLinearInequalityGenerator::randomInequality(MMathList& body, MLinearInequality& inequality,
                                                       qint32 signature[6]) const
{
    inequality = MLinearInequality(kAxisPercent, 1, kBound);
    if (option(optForm) == standardForm)
        body.append(MMathObject(inequality.standardFormInequality()));
    else
        body.append(MMathObject(inequality.slopeInterceptInequality()));
    signature[0] = inequality.a();
    signature[1] = inequality.b();
    signature[2] = inequality.c();
    signature[3] = inequality.sign();
}

std::unique_ptr<MGeometryGraph>
MGraphLinearInequalityGenerator::choicePlane(const MLinearInequality& inequality)
{
    std::unique_ptr<MGeometryGraph> plane =
        m_planes.choicePlane(MPlaneKey::square(half, MGraphQuestionPlanes::choiceSize));
    drawInequality(*plane, inequality, MGraphQuestionPlanes::choiceColour,
                   MGraphQuestionPlanes::choiceShadeColour);
    return plane;
}

// Each candidate swaps or negates the coefficients and mostly keeps the sign
// of the candidate before it; a refused graph (equal to an earlier choice) is
// drawn again, within the bound. An inequality already shown would give an
// equal graph, which the question refuses, so it is not drawn at all.
bool MGraphLinearInequalityGenerator::placeWrongChoices(MExpQuestion& question,
                                                        const MLinearInequality& correct)
{
    std::vector<MLinearInequality> shown{correct};
    int lastSign = 40;
    for (int i = 1; i < 5; ++i) {
        bool placed = false;
        for (int tries = 0; tries < maxRedraws && !placed && !stopRequested(); ++tries) {
            int a = correct.a();
            int b = correct.b();
            int c = correct.c();
            if (chance(25))
                std::swap(a, b);
            if (chance(25))
                c = -c;
            if (chance(25))
                a = -a;
            const int sign = chance(75) ? lastSign : randomInequalityRelation();
            MLinearInequality candidate(MLinearEquation(MExpression(a), MExpression(b), MExpression(c)),
                                        sign);
            if (chance(5))
                candidate = MLinearInequality(kAxisPercent, 1, kBound);
            lastSign = candidate.sign();
            if (std::any_of(shown.begin(), shown.end(),
                            [&](const MLinearInequality& s) { return s.equals(candidate); }))
                continue;
            placed = question.setChoice(i, MGraphQuestionPlanes::choiceItem(choicePlane(candidate)), false);
            if (placed)
                shown.push_back(candidate);
        }
        if (!placed)
            return false;
    }
    return true;
}

MQuestion* MGraphLinearInequalityGenerator::generateQuestion()
{
    MMathList body;
    MLinearInequality inequality;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    randomInequality(body, inequality, signature);
    std::unique_ptr<MExpQuestion> question = startQuestion(kindCode, signature, "Graph: ");
    const bool provideGraph = option(optProvideGraph) != 0;
    if (provideGraph) {
        const MPlaneKey key = MPlaneKey::square(half, MGraphQuestionPlanes::workSize);
        question->setWorkShape(new MShape(m_planes.workPlane(key).release(), CString()));
        const auto draw = [&](MGeometryGraph& plane) {
            drawInequality(plane, inequality, MGraphQuestionPlanes::answerColour,
                           MGraphQuestionPlanes::answerColour);
        };
        question->setAnswerShape(new MShape(m_planes.answerOverlay(draw, key).release(), CString()));
    }
    description = option(optForm) == standardForm ? "Graphing Linear Inequalities Using Standard Form"
                                                  : "Graphing Linear Inequalities Using Slope-Intercept Form";
    question->setQuestion(body);
    question->setChoice(0, MGraphQuestionPlanes::choiceItem(choicePlane(inequality)), true);
    if (!placeWrongChoices(*question, inequality))
        return nullptr;
    finishQuestion(*question, !provideGraph);
    return question.release();
}
