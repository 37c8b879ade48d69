#include "Topics/Systems/MEqSystemGraphing.h"

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MLinearEquation.h"
#include "Common/Expression/MMathList.h"
#include "ui_MEqSystemGraphingOptions.h"
#include "Common/Expression/MExpressionQuery.h"

namespace {

using G = MEqSystemGraphingGenerator;

// Every field is stored from schema 0 on: the first release's files have the
// layout of schema 1.
const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1, 0},    {"answer range", 0, 0, 2, 0},
    {"provide a graph", 0, 0, 1, 0},  {"include special cases", 1, 0, 1, 0},
    {"solve for x only", 0, 0, 1, 0}, {"give the equations in", 1, 0, 2, 0},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_5UNITS", G::optAnswerRange},
    {MControl::checkBox, "IDC_PROVIDEGRAPH", G::optProvideGraph},
    {MControl::checkBox, "IDC_INCLUDESPECIAL", G::optIncludeSpecial},
    {MControl::radioGroup, "IDC_STANDARDFORM", G::optEquationForm},
    {MControl::checkBox, "IDC_XONLY", G::optXOnly},
};

// "Solve for x only" follows a preset only in multiple choice.
const MPresetValue kEasy[] = {{G::optAnswerRange, 0},
                              {G::optIncludeSpecial, 0},
                              {G::optEquationForm, G::slopeInterceptForm},
                              {G::optXOnly, 0, G::optMultipleChoice, 1}};
const MPresetValue kMedium[] = {{G::optAnswerRange, 1},
                                {G::optIncludeSpecial, 1},
                                {G::optEquationForm, G::slopeInterceptForm},
                                {G::optXOnly, 1, G::optMultipleChoice, 1}};
const MPresetValue kHard[] = {{G::optAnswerRange, 1},
                              {G::optIncludeSpecial, 1},
                              {G::optEquationForm, G::anyForm},
                              {G::optXOnly, 1, G::optMultipleChoice, 1}};

const MOptionTable kTable = {
    kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), {kEasy, kMedium, kHard}, 1, 0};

MMathObject shownLine(const MLinearEquation& line, int form)
{
    if (form == G::slopeInterceptForm)
        return MMathObject(line.slopeInterceptForm());
    if (form == G::anyForm)
        return MMathObject(line.randomEquivalentEquation());
    return MMathObject(line.standardForm());
}

// The plane of the range: two inches square, larger for the wider ranges.
MPlaneKey planeKey(int r)
{
    double size = 2880;
    if (r >= 10)
        size = 3600;
    if (r == 20)
        size = 5256;
    return MPlaneKey::square(r, size);
}

} // namespace

PLETHIC_TOPIC_RECORD(MEqSystemGraphingGenerator)

MEqSystemGraphingGenerator::MEqSystemGraphingGenerator() : MEqSystemGenerator(kTable)
{
    attachDialog(newTopicDialog<MEqSystemGraphingOptions>(), "SET DIRECTIONS BASED ON p_bXOnly",
                 "Solving Systems of Equations by Graphing", 480);
}

int MEqSystemGraphingGenerator::answerRange() const
{
    const int range = option(optAnswerRange);
    if (range == 1)
        return 10;
    if (range == 2)
        return 20;
    return 5;
}

void MEqSystemGraphingGenerator::buildSystem(MMathList& body, MMathObject& answer, MLinearEquation& first,
                                             MLinearEquation& second, MOrderedPair& point, int& caseCode,
                                             qint32 signature[6]) const
{
    const int r = answerRange();
    const int form = option(optEquationForm);
    int noSolution = 0;
    int sameLine = 0;
    if (option(optIncludeSpecial) != 0) {
        // The same line twice in a fixed form would show one equation twice.
        noSolution = form == anyForm ? 7 : 14;
        sameLine = form == anyForm ? 7 : 0;
    }
    MLinearEquation::randomSystemThroughPoint(first, second, caseCode, point, noSolution, sameLine,
                                              axisPercent, true, r, minimumAngle);
    appendStackedRelations(body, shownLine(first, form), shownLine(second, form));
    int x0 = 0;
    int y0 = 0;
    getIntegerValue(point.x(), &x0);
    getIntegerValue(point.y(), &y0);
    answer = systemAnswer(caseCode, x0, y0, option(optXOnly) != 0);
    first.coefficients(signature[0], signature[1], signature[2]);
    second.coefficients(signature[3], signature[4], signature[5]);
}

// The empty plane under the question, and over it in the answer key the two
// lines, the point of a single solution and the answer written below the
// plane's lower-left corner, all in red.
void MEqSystemGraphingGenerator::addFigures(MExpQuestion& question, const MLinearEquation& first,
                                            const MLinearEquation& second, const MOrderedPair& point,
                                            int caseCode, const MMathObject& answer)
{
    const MPlaneKey key = planeKey(answerRange());
    std::unique_ptr<MGeometryGraph> work = m_planes.workPlane(key);
    question.setWorkShape(new MShape(work.release(), CString()));
    question.setAlwaysShowWorkShape(1);
    const auto draw = [&](MGeometryGraph& plane) {
        int left = 0, right = 0, bottom = 0, top = 0;
        plane.getBounds(0, 0, &left, &right, &bottom, &top, false);
        MLinearEquation lines[2] = {first, second};
        for (MLinearEquation& line : lines)
            plane.graphLinearEquation(&line, MGraphQuestionPlanes::answerColour,
                                      MGraphQuestionPlanes::curveStep, nullptr);
        if (caseCode == MLinearEquation::caseOnePoint)
            plane.plotOrderedPair(point);
        auto* label = new MLabel(answer, MPoint(left, bottom - labelGap), 0, CString());
        label->setAlignment(MLabel::alignLeft | MLabel::alignTop);
        plane.addElement(label);
    };
    std::unique_ptr<MGeometryGraph> overlay = m_planes.answerOverlay(draw, key);
    question.setAnswerShape(new MShape(overlay.release(), CString()));
}

MQuestion* MEqSystemGraphingGenerator::generateQuestion()
{
    const int r = answerRange();
    MMathList body;
    MMathObject answer;
    MLinearEquation first;
    MLinearEquation second;
    MOrderedPair point;
    int caseCode = MLinearEquation::caseOnePoint;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    buildSystem(body, answer, first, second, point, caseCode, signature);
    static const char* const kDescriptions[3] = {
        "Solving Systems of Equations, Graphing/Standard Form",
        "Solving Systems of Equations, Graphing/Slope-Intercept Form",
        "Solving Systems of Equations, Graphing/Any Form"};
    const int form = option(optEquationForm);
    if (form >= standardForm && form <= anyForm)
        description = kDescriptions[form];
    static const MSystemMethodTexts kTexts = {
        "Solve each system by graphing.",
        "Solve by graphing: ", "Use graphing to find the x-coordinate of the solution to each system.",
        "Find x by graphing: "};
    std::unique_ptr<MExpQuestion> question = assembleSystemQuestion(
        kindCode, kTexts, option(optXOnly) != 0, r, body, answer, point, caseCode, signature);
    if (question && option(optProvideGraph) != 0)
        addFigures(*question, first, second, point, caseCode, answer);
    return question.release();
}
