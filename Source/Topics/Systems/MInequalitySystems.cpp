#include "Topics/Systems/MInequalitySystems.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MOrderedPair.h"
#include "Topics/Systems/MEqSystemParts.h"
#include "ui_MInequalitySystemsOptions.h"

namespace {

using G = MInequalitySystemsGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},   {"answer range", 0, 0, 1},          {"form", 1, 0, 1},
    {"provide a graph", 1, 0, 1}, {"include special cases", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_5UNITS", G::optAnswerRange},
    {MControl::radioGroup, "IDC_STANDARDFORM", G::optForm},
    {MControl::checkBox, "IDC_PROVIDEGRAPH", G::optProvideGraph},
    {MControl::checkBox, "IDC_INCLUDESPECIAL", G::optIncludeSpecial},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optAnswerRange, 0},
                              {G::optForm, G::slopeInterceptForm},
                              {G::optProvideGraph, 1},
                              {G::optIncludeSpecial, 0}};
const MPresetValue kMedium[] = {{G::optAnswerRange, 0},
                                {G::optForm, G::slopeInterceptForm},
                                {G::optProvideGraph, 1},
                                {G::optIncludeSpecial, 1}};
const MPresetValue kHard[] = {{G::optAnswerRange, 1},
                              {G::optForm, G::standardForm},
                              {G::optProvideGraph, 1},
                              {G::optIncludeSpecial, 1}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

constexpr int kChangeSignPercent = 65;

void drawSystem(MGeometryGraph& plane, const MLinearInequality system[2], int colour, int shade)
{
    const MInequality shown[2] = {system[0].slopeInterceptInequality(), system[1].slopeInterceptInequality()};
    plane.graphSystem(shown, 2, colour, colour, shade, MGraphQuestionPlanes::shadeAlpha, 1, 1, 1,
                      MGraphQuestionPlanes::curveStep, 0);
}

MMathObject shownInequality(const MLinearInequality& q, int form)
{
    if (form == G::standardForm)
        return MMathObject(q.standardFormInequality());
    return MMathObject(q.slopeInterceptInequality());
}

} // namespace

PLETHIC_TOPIC_RECORD(MInequalitySystemsGenerator)

MInequalitySystemsGenerator::MInequalitySystemsGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MInequalitySystemsOptions>(),
                 "Sketch the solution to each system of inequalities.", "Graphing Systems of Inequalities",
                 2272);
}

int MInequalitySystemsGenerator::halfWidth() const
{
    return option(optAnswerRange) == 1 ? 10 : 5;
}

void MInequalitySystemsGenerator::randomSystem(MMathList& body, MLinearInequality system[2],
                                               qint32 signature[6]) const
{
    MLinearEquation first;
    MLinearEquation second;
    MOrderedPair point;
    int caseCode = 0;
    const int parallel = option(optIncludeSpecial) != 0 ? int(parallelPercent) : 0;
    MLinearEquation::randomSystemThroughPoint(first, second, caseCode, point, parallel, 0, axisPercent, true,
                                              halfWidth() - 1, minimumAngle);
    system[0] = MLinearInequality(first, randomInequalityRelation());
    system[1] = MLinearInequality(second, randomInequalityRelation());
    const int form = option(optForm);
    appendStackedRelations(body, shownInequality(system[0], form), shownInequality(system[1], form));
    const qint32 ints[6] = {system[0].a(),    system[0].b(), system[0].c(),
                            system[0].sign(), system[1].a(), system[1].b()};
    for (int i = 0; i < 6; ++i)
        signature[i] = ints[i];
}

std::unique_ptr<MGeometryGraph> MInequalitySystemsGenerator::choicePlane(const MLinearInequality system[2])
{
    std::unique_ptr<MGeometryGraph> plane =
        m_planes.choicePlane(MPlaneKey::square(halfWidth(), MGraphQuestionPlanes::choiceSize));
    drawSystem(*plane, system, MGraphQuestionPlanes::choiceColour, MGraphQuestionPlanes::choiceShadeColour);
    return plane;
}

// Each candidate gives one inequality a new sign (kept for the later ones) or
// draws a new system; a refused graph is drawn again, within the bound. A
// system already shown would give an equal graph, so it is not drawn at all.
bool MInequalitySystemsGenerator::placeWrongChoices(MExpQuestion& question, MLinearInequality current[2])
{
    std::vector<std::pair<MLinearInequality, MLinearInequality>> shown{{current[0], current[1]}};
    for (int i = 1; i < 5; ++i) {
        bool placed = false;
        for (int tries = 0; tries < maxRedraws && !placed && !stopRequested(); ++tries) {
            if (chance(kChangeSignPercent)) {
                current[chance(50) ? 0 : 1].setSign(randomInequalityRelation());
            } else {
                MMathList unused;
                qint32 ignored[6];
                randomSystem(unused, current, ignored);
            }
            if (std::any_of(shown.begin(), shown.end(), [&](const auto& s) {
                    return s.first.equals(current[0]) && s.second.equals(current[1]);
                }))
                continue;
            placed = question.setChoice(i, MGraphQuestionPlanes::choiceItem(choicePlane(current)), false);
            if (placed)
                shown.emplace_back(current[0], current[1]);
        }
        if (!placed)
            return false;
    }
    return true;
}

MQuestion* MInequalitySystemsGenerator::generateQuestion()
{
    MMathList body;
    MLinearInequality system[2];
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    randomSystem(body, system, signature);
    std::unique_ptr<MExpQuestion> question = startQuestion(kindCode, signature, "Graph: ");
    const bool provideGraph = option(optProvideGraph) != 0;
    if (provideGraph) {
        const int w = halfWidth();
        const MPlaneKey key = MPlaneKey::square(w, w == 10 ? 3600 : MGraphQuestionPlanes::workSize);
        question->setWorkShape(new MShape(m_planes.workPlane(key).release(), CString()));
        const auto draw = [&](MGeometryGraph& plane) {
            drawSystem(plane, system, MGraphQuestionPlanes::answerColour, MGraphQuestionPlanes::answerColour);
        };
        question->setAnswerShape(new MShape(m_planes.answerOverlay(draw, key).release(), CString()));
    }
    question->setQuestion(body);
    question->setChoice(0, MGraphQuestionPlanes::choiceItem(choicePlane(system)), true);
    if (!placeWrongChoices(*question, system))
        return nullptr;
    finishQuestion(*question, !provideGraph);
    return question.release();
}
