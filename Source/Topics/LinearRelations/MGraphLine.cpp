#include "Topics/LinearRelations/MGraphLine.h"

#include <algorithm>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MLinearEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/MGraphQuestionPlanes.h"
#include "ui_MGraphLineOptions.h"

namespace {

using G = MGraphLineGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"provide a graph", 1, 0, 1},
    {"complexity", 1, 0, 3},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::checkBox, "IDC_PROVIDEGRAPH", G::optProvideGraph},
    {MControl::radioGroup, "IDC_INTERCEPTS", G::optComplexity},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optComplexity, G::intercepts}};
const MPresetValue kMedium[] = {{G::optComplexity, G::slopeIntercept}};
const MPresetValue kHard[] = {{G::optComplexity, G::anyForm}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

constexpr int kAnswerColour = 0x0000FF;
constexpr int kChoiceColour = 0xFF0000;
constexpr int kAxisPercent = 10;
constexpr int kBound = 5;

bool sameCoefficients(const MLinearEquation& a, const MLinearEquation& b)
{
    return a.a() == b.a() && a.b() == b.b() && a.c() == b.c();
}

// A figure item that takes the plane over instead of copying it.
MMathObject planeItem(std::unique_ptr<MGeometryGraph> plane)
{
    return MMathObject(std::unique_ptr<MShape>(plane.release()));
}

MLinearEquation wrongLine(int a, int b, int c)
{
    if (chance(25))
        std::swap(a, b);
    if (chance(25))
        c = -c;
    if (chance(25))
        a = -a;
    MLinearEquation line(a, b, c);
    if (chance(5))
        line = MLinearEquation::randomThroughPoints(kAxisPercent, true, kBound);
    return line;
}

} // namespace

std::unique_ptr<MGeometryGraph> MGraphLineGenerator::choicePlane(const MLinearEquation& line)
{
    std::unique_ptr<MGeometryGraph> plane = m_planes.copyOf(MPlaneKey::square(6, 1872));
    MLinearEquation graphed(line);
    plane->graphLinearEquation(&graphed, kChoiceColour, MGraphQuestionPlanes::curveStep, nullptr);
    return plane;
}

PLETHIC_TOPIC_RECORD(MGraphLineGenerator)

MGraphLineGenerator::MGraphLineGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MGraphLineOptions>(), "Sketch the graph of each line.", "Graphing Lines",
                 2272);
}

void MGraphLineGenerator::buildLineAndBody(MMathList& body, MLinearEquation& line, MExpression& a,
                                           MExpression& b, MExpression& c, qint32 signature[6]) const
{
    if (option(optComplexity) == intercepts) {
        signature[0] = 1;
        int x1000 = 0;
        int y1000 = 0;
        const MExpression x = randomNumberExpressionValue(-kBound, kBound, 3, x1000, true);
        signature[1] = x1000;
        const MExpression y = randomNumberExpressionValue(-kBound, kBound, 3, y1000, true);
        signature[2] = y1000;
        body.append(MMathObject(MExpression("x")));
        body.append(MMathObject("-intercept = "));
        body.append(MMathObject(x));
        body.append(MMathObject(", "));
        body.append(MMathObject(MExpression("y")));
        body.append(MMathObject("-intercept = "));
        body.append(MMathObject(y));
        line = MLinearEquation(MOrderedPair(x, MExpression(0)), MOrderedPair(MExpression(0), y));
    } else {
        signature[0] = 2;
        line = MLinearEquation::randomThroughPoints(kAxisPercent, true, kBound);
        signature[1] = line.a();
        signature[2] = line.b();
        signature[3] = line.c();
        const int complexity = option(optComplexity);
        if (complexity == standardForm)
            body.append(MMathObject(line.standardForm()));
        else if (complexity == slopeIntercept)
            body.append(MMathObject(line.slopeInterceptForm()));
        else
            body.append(MMathObject(line.randomEquivalentEquation()));
    }
    a = MExpression(line.a());
    b = MExpression(line.b());
    c = MExpression(line.c());
}

MQuestion* MGraphLineGenerator::generateQuestion()
{
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    MMathList body;
    MLinearEquation line;
    MExpression a;
    MExpression b;
    MExpression c;
    buildLineAndBody(body, line, a, b, c, signature);
    std::unique_ptr<MExpQuestion> question = startQuestion(kindCode, signature, "Graph: ");
    const bool provideGraph = option(optProvideGraph) != 0;
    if (provideGraph) {
        std::unique_ptr<MGeometryGraph> plane = m_planes.copyOf(MPlaneKey::square(6, 2880));
        question->createWorkShape(*plane);
        plane->deleteAll();
        plane->graphLinearEquation(&line, kAnswerColour, MGraphQuestionPlanes::curveStep, nullptr);
        question->createAnswerShape(*plane);
    }
    question->setQuestion(body);
    question->setChoice(0, planeItem(choicePlane(line)), true);
    std::vector<MLinearEquation> shown{line};
    for (int i = 1; i < 5; ++i) {
        // Each redraw can succeed (the chances are independent and a fresh line
        // is possible); the bound only guards against a stop request. A line
        // already shown would give an equal plane, which setChoice refuses, so
        // it is not drawn.
        bool placed = false;
        for (int tries = 0; tries < maxRedraws && !placed && !stopRequested(); ++tries) {
            MLinearEquation wrong = wrongLine(line.a(), line.b(), line.c());
            if (std::any_of(shown.begin(), shown.end(),
                            [&wrong](const MLinearEquation& s) { return sameCoefficients(s, wrong); }))
                continue;
            placed = question->setChoice(i, planeItem(choicePlane(wrong)), false);
            if (placed)
                shown.push_back(wrong);
        }
        if (!placed)
            return nullptr;
    }
    finishQuestion(*question, !provideGraph);
    return question.release();
}
