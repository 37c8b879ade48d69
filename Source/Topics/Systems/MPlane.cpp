#include "Topics/Systems/MPlane.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Graphs/M3DGraph.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MVerticalList.h"
#include "Common/Toolkit/MGeometryHelpers.h"
#include "Common/Toolkit/MNumberHelpers.h"
#include "Topics/MTopicTexts.h"
#include "Topics/MWrongChoiceDraws.h"
#include "ui_MPlaneOptions.h"
#include "Common/Expression/MExpressionApply.h"

namespace {

using G = MPlaneGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"complexity", 1, 0, 2},
    {"provide graph", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_INTERCEPTS", G::optComplexity},
    {MControl::checkBox, "IDC_PROVIDEGRAPH", G::optProvideGraph},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optComplexity, G::intercepts}};
const MPresetValue kMedium[] = {{G::optComplexity, G::sketch}, {G::optProvideGraph, 1}};
const MPresetValue kHard[] = {{G::optComplexity, G::sketchWithTraces}, {G::optProvideGraph, 1}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

const MTopicTexts kTexts[3] = {
    {"State the intercepts: ", "Find the intercepts for each plane.", "Finding the Intercepts of Planes"},
    {"Sketch: ", "Sketch each plane.", "Sketching Planes"},
    {"Sketch and write the equation of each trace: ",
     "Sketch each plane and write the equation of each trace.",
     "Sketching Planes and Finding Equations of Traces"},
};

constexpr double kSmallestAngle = 20;
constexpr int kTraceFontSize = -200;
constexpr int kSketchSpacing = 1800;

// "XY: " p u + q v = r, divided by the common divisor taken with the sign of p.
MMathList traceLine(const char* name, int p, const char* u, int q, const char* v, int r)
{
    int m = gcd(p, gcd(q, r));
    if (p < 0)
        m = -m;
    MMathList line{MMathObject(name)};
    line.append(MMathObject(MEquation(
        MExpression(p / m) * MExpression(u) + MExpression(q / m) * MExpression(v), MExpression(r / m))));
    return line;
}

} // namespace

MAfterRules MPlaneOptions::applyDialogRules()
{
    if (value(G::optMultipleChoice) == 1)
        allowCheckBox("IDC_PROVIDEGRAPH", G::optProvideGraph, false);
    else
        setControlEnabled("IDC_PROVIDEGRAPH", value(G::optComplexity) != G::intercepts);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MPlaneGenerator)

MPlaneGenerator::MPlaneGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MPlaneOptions>(), kDirectionsNotSet, "Planes", 480);
}

MPlaneGenerator::~MPlaneGenerator() = default;

void MPlaneGenerator::setIntercepts(int a, int b, int c, int factor)
{
    m_a = a;
    m_b = b;
    m_c = c;
    const int l = lcm3(a, b, c);
    m_coefficients[0] = l / a * factor;
    m_coefficients[1] = l / b * factor;
    m_coefficients[2] = l / c * factor;
    m_coefficients[3] = l * factor;
}

// Intercepts whose drawn triangle has no angle under 20 degrees.
bool MPlaneGenerator::drawPlane()
{
    const M3DGraph scratch(workSize, static_cast<int>(range), 1);
    for (int tries = 0; tries < maxRedraws && !stopRequested(); ++tries) {
        const int a = randomInt(-range, range, true);
        const int b = randomInt(-range, range, true);
        const int c = randomInt(-range, range, true);
        const MPoint p1 = scratch.project(a, 0, 0);
        const MPoint p2 = scratch.project(0, b, 0);
        const MPoint p3 = scratch.project(0, 0, c);
        const double smallest =
            std::min({angleAtVertex(p1, p2, p3), angleAtVertex(p2, p3, p1), angleAtVertex(p3, p1, p2)});
        if (smallest < kSmallestAngle)
            continue;
        setIntercepts(a, b, c, chance(50) ? randomInt(-5, 5, true) : 1);
        return true;
    }
    return false;
}

std::unique_ptr<M3DGraph> MPlaneGenerator::planeFigure(double size, bool traces, qint32 colour) const
{
    auto axes = std::make_unique<M3DGraph>(size, static_cast<int>(range), 1);
    axes->drawPlaneTriangle(m_a, m_b, m_c, colour);
    if (!traces)
        return axes;
    const int* k = m_coefficients;
    MVerticalList lines;
    lines.addLine(traceLine("XY: ", k[0], "x", k[1], "y", k[3]));
    lines.addLine(traceLine("XZ: ", k[0], "x", k[2], "z", k[3]));
    lines.addLine(traceLine("YZ: ", k[1], "y", k[2], "z", k[3]));
    lines.setFontSize(kTraceFontSize);
    axes->addElement(
        new MLabel(MMathObject(lines), MPoint(0.3 * size, 0.35 * size), MVector(1, 1), CString("Traces")));
    return axes;
}

MMathList MPlaneGenerator::buildBody()
{
    const int* k = m_coefficients;
    MExpression left = (MExpression(k[0]) * MExpression("x") + MExpression(k[1]) * MExpression("y")) +
                       MExpression(k[2]) * MExpression("z");
    MExpression right(k[3]);
    apply(left, MExpression::opSimplify);
    apply(right, MExpression::opSimplify);
    if (option(optComplexity) != intercepts && option(optProvideGraph)) {
        m_workAxes = std::make_unique<M3DGraph>(workSize, static_cast<int>(range), 1);
        m_answerFigure = planeFigure(workSize, option(optComplexity) == sketchWithTraces, red);
        if (MGeometryElement* label = m_answerFigure->findByName(CString("Traces")))
            label->applyColor(red, 255);
    }
    return MMathList(MMathObject(MEquation(left, right)));
}

MMathList MPlaneGenerator::answerFor() const
{
    if (option(optComplexity) != intercepts) {
        std::unique_ptr<M3DGraph> figure =
            planeFigure(answerSize, option(optComplexity) == sketchWithTraces, grey);
        return MMathList(MMathObject(std::unique_ptr<MShape>(figure.release())));
    }
    MMathList list(MMathObject("x-int = "));
    list.append(MMathObject(MExpression(m_a)));
    list.append(MMathObject("; y-int = "));
    list.append(MMathObject(MExpression(m_b)));
    list.append(MMathObject("; z-int = "));
    list.append(MMathObject(MExpression(m_c)));
    return list;
}

// Changes the plane in place, so changes add up from one candidate to the
// next; D is never changed.
MMathList MPlaneGenerator::wrongChoice()
{
    int* k = m_coefficients;
    int* intercept[3] = {&m_a, &m_b, &m_c};
    for (int axis = 0; axis < 3; ++axis) {
        if (chance(40)) {
            *intercept[axis] = -*intercept[axis];
            k[axis] = -k[axis];
        }
    }
    const int swap = randomInt(1, 3);
    if (swap > 1) {
        std::swap(m_a, *intercept[swap - 1]);
        std::swap(k[0], k[swap - 1]);
    }
    if (chance(50)) {
        std::swap(m_b, m_c);
        std::swap(k[1], k[2]);
    }
    return answerFor();
}

MQuestion* MPlaneGenerator::generateQuestion()
{
    m_workAxes.reset();
    m_answerFigure.reset();
    if (!drawPlane())
        return nullptr;
    const MMathList body = buildBody();
    const MMathList answer = answerFor();
    const int complexity = std::clamp(option(optComplexity), 0, 2);
    const qint32 signature[6] = {complexity, m_a, m_b, m_c, 0, 0};
    std::unique_ptr<MExpQuestion> question = startQuestion(kindCode, signature, kTexts[complexity].prompt);
    directions = kTexts[complexity].directions;
    description = kTexts[complexity].title;
    if (complexity != intercepts && m_workAxes && m_answerFigure) {
        question->setWorkShape(m_workAxes.release());
        question->setAnswerShape(m_answerFigure.release());
    }
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    if (!fillWrongChoices(*question, *this, maxRedraws, [this] { return wrongChoice(); }))
        return nullptr;
    const bool spacing = complexity != intercepts && !option(optProvideGraph);
    if (spacing)
        m_nSpaceTrailing = kSketchSpacing;
    finishQuestion(*question, spacing);
    return question.release();
}
