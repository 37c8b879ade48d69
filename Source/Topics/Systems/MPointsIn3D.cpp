#include "Topics/Systems/MPointsIn3D.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Common/Document/MExpQuestion.h"
#include "Common/Graphs/M3DGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MOrderedNTuple.h"
#include "Topics/MTopicTexts.h"
#include "Topics/MWrongChoiceDraws.h"
#include "ui_MPointsIn3DOptions.h"

namespace {

using G = MPointsIn3DGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"guide style", 2, 0, 2},
    {"complexity", 1, 0, 2},
    {"provide graph", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_STYLE1", G::optGuideStyle},
    {MControl::radioGroup, "IDC_DESCRIBE", G::optComplexity},
    {MControl::checkBox, "IDC_PROVIDEGRAPH", G::optProvideGraph},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optComplexity, G::describe}};
const MPresetValue kMedium[] = {{G::optComplexity, G::name}, {G::optGuideStyle, G::box}};
const MPresetValue kHard[] = {{G::optComplexity, G::plot}, {G::optGuideStyle, G::box}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

const MTopicTexts kTexts[3] = {
    {"Describe the location: ", "Describe the location of each point in relation to the origin.",
     "Describing the Location of Points in 3D"},
    {"Name the point: ", "Write the coordinates of each point.", "Naming Points in 3D"},
    {"Plot: ", "Plot each point.", "Plotting Points in 3D"},
};

MMathList tripleItem(int x, int y, int z)
{
    return MMathList(MMathObject(MOrderedNTuple(MExpression(x), MExpression(y), MExpression(z))));
}

MMathList figureItem(std::unique_ptr<M3DGraph> figure)
{
    return MMathList(MMathObject(std::unique_ptr<MShape>(figure.release())));
}

void appendPart(CString& text, const char* negative, const char* positive, int value)
{
    if (value == 0)
        return;
    CString part;
    part.format(value < 0 ? negative : positive, std::abs(value));
    if (!text.isEmpty())
        text += ", ";
    text += part;
}

} // namespace

MAfterRules MPointsIn3DOptions::applyDialogRules()
{
    const bool styles = value(G::optComplexity) != G::describe;
    for (const char* style : {"IDC_STYLE1", "IDC_STYLE2", "IDC_STYLE3"})
        setControlEnabled(style, styles);
    if (value(G::optMultipleChoice) == 1)
        allowCheckBox("IDC_PROVIDEGRAPH", G::optProvideGraph, false);
    else
        setControlEnabled("IDC_PROVIDEGRAPH", value(G::optComplexity) == G::plot);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MPointsIn3DGenerator)

MPointsIn3DGenerator::MPointsIn3DGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MPointsIn3DOptions>(), kDirectionsNotSet, "Points in Three Dimensions", 480);
}

MPointsIn3DGenerator::~MPointsIn3DGenerator() = default;

CString MPointsIn3DGenerator::locationText(int x, int y, int z)
{
    CString text;
    appendPart(text, "%i back", "%i forward", x);
    appendPart(text, "%i left", "%i right", y);
    appendPart(text, "%i down", "%i up", z);
    return text;
}

std::unique_ptr<M3DGraph> MPointsIn3DGenerator::axesWithPoint(double size, int x, int y, int z,
                                                              qint32 colour) const
{
    auto axes = std::make_unique<M3DGraph>(size, static_cast<int>(range), 1);
    axes->plotPoint(x, y, z, option(optGuideStyle) + 1, colour);
    return axes;
}

// No point on an axis, and none drawn within a unit of the z-axis.
bool MPointsIn3DGenerator::buildQuestionParts(MMathList& body, MMathList& answer, qint32 signature[6])
{
    m_workAxes.reset();
    m_answerAxes.reset();
    const M3DGraph scratch(workSize, static_cast<int>(range), 1);
    bool found = false;
    for (int tries = 0; tries < maxRedraws && !found && !stopRequested(); ++tries) {
        m_x = randomInt(-range, range);
        m_y = randomInt(-range, range);
        m_z = randomInt(-range, range);
        const int nonZero = (m_x != 0) + (m_y != 0) + (m_z != 0);
        found = nonZero >= 2 && std::fabs(scratch.project(m_x, m_y, m_z).x) >= unit;
    }
    if (!found)
        return false;
    body = buildBody();
    answer = answerFor(m_x, m_y, m_z);
    signature[0] = option(optComplexity);
    signature[1] = m_x;
    signature[2] = m_y;
    signature[3] = m_z;
    return true;
}

MMathList MPointsIn3DGenerator::buildBody()
{
    switch (option(optComplexity)) {
    case name:
        return figureItem(axesWithPoint(workSize, m_x, m_y, m_z, 0));
    case plot:
        if (option(optProvideGraph)) {
            m_workAxes = std::make_unique<M3DGraph>(workSize, static_cast<int>(range), 1);
            m_answerAxes = std::make_unique<M3DGraph>(*m_workAxes);
            m_answerAxes->plotPoint(m_x, m_y, m_z, option(optGuideStyle) + 1, red);
        }
        return tripleItem(m_x, m_y, m_z);
    default:
        return tripleItem(m_x, m_y, m_z);
    }
}

MMathList MPointsIn3DGenerator::answerFor(int x, int y, int z) const
{
    switch (option(optComplexity)) {
    case describe:
        return MMathList(MMathObject(locationText(x, y, z)));
    case name:
        return tripleItem(x, y, z);
    default:
        return figureItem(axesWithPoint(answerSize, x, y, z, 0));
    }
}

// Each coordinate negated with even odds, then the three in one of six orders.
MMathList MPointsIn3DGenerator::wrongChoice() const
{
    const int a = chance(50) ? -m_x : m_x;
    const int b = chance(50) ? -m_y : m_y;
    const int c = chance(50) ? -m_z : m_z;
    switch (randomInt(1, 6)) {
    case 1:
        return answerFor(a, b, c);
    case 2:
        return answerFor(a, c, b);
    case 3:
        return answerFor(b, a, c);
    case 4:
        return answerFor(b, c, a);
    case 5:
        return answerFor(c, a, b);
    default:
        return answerFor(c, b, a);
    }
}

MQuestion* MPointsIn3DGenerator::generateQuestion()
{
    MMathList body;
    MMathList answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    if (!buildQuestionParts(body, answer, signature))
        return nullptr;
    const int complexity = std::clamp(option(optComplexity), 0, 2);
    std::unique_ptr<MExpQuestion> question = startQuestion(kindCode, signature, kTexts[complexity].prompt);
    directions = kTexts[complexity].directions;
    description = kTexts[complexity].title;
    if (complexity == plot && m_workAxes && m_answerAxes) {
        question->setWorkShape(m_workAxes.release());
        question->setAnswerShape(m_answerAxes.release());
    }
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    if (!fillWrongChoices(*question, *this, maxRedraws, [this] { return wrongChoice(); }))
        return nullptr;
    const bool spacing = complexity == plot && !option(optProvideGraph);
    if (spacing)
        m_nSpaceTrailing = 1300;
    finishQuestion(*question, spacing);
    return question.release();
}
