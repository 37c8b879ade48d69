#include "Topics/Conics/MConicPropertiesGenerator.h"

#include <algorithm>

#include "Common/Document/MExpQuestion.h"
#include "Common/Graphs/MConicSection.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/Conics/MConicPropertyTexts.h"
#include "Topics/MWrongChoiceDraws.h"

MConicPropertiesGenerator::MConicPropertiesGenerator(const MOptionTable& table) : MClassicGenerator(table) {}

MConicPropertiesGenerator::~MConicPropertiesGenerator() = default;

void MConicPropertiesGenerator::startPropertyDraw(int firstIdentify, int lastIdentify, int givenForm)
{
    workGraph.reset();
    answerGraph.reset();
    propertyCount = 0;
    for (int i = firstIdentify; i <= lastIdentify; ++i)
        propertyCount += option(i) == 1 ? 1 : 0;
    formShown = std::clamp(givenForm, 0, 2);
    if (formShown == 2 && chance(30))
        formShown = randomInt(0, 1);
}

void MConicPropertiesGenerator::setPropertyTexts(const char* plural, const std::vector<MNamedProperty>& named,
                                                 int givenForm, bool sketch, CString& prompt)
{
    static const char* const formNames[] = {"Standard Form", "General Conic Form", "Any Form"};
    std::vector<const char*> names;
    for (const MNamedProperty& entry : named) {
        if (option(entry.option) == 1)
            names.push_back(entry.name);
    }
    const MConicPropertyTexts texts = conicPropertyTexts(plural, namedForm(formNames, 3, givenForm), sketch,
                                                         propertyCount, joinedPropertyList(names));
    prompt = texts.prompt;
    directions = texts.directions;
    description = texts.title;
}

void MConicPropertiesGenerator::makePlanes(const MConicSection& conic)
{
    workGraph = m_planes.workPlane();
    answerGraph = m_planes.answerOverlay([this, &conic](MGeometryGraph& graph) {
        drawAnswerOnGraph(graph, conic, static_cast<int>(MGraphQuestionPlanes::workSize));
    });
}

MMathList MConicPropertiesGenerator::propertyBody(const MConicSection& conic, bool withPlanes)
{
    const MEquation equation = formShown == 0   ? conic.standardForm()
                               : formShown == 1 ? conic.generalForm()
                                                : conic.scrambledGeneralForm();
    if (withPlanes)
        makePlanes(conic);
    return MMathList(MMathObject(equation));
}

MMathList MConicPropertiesGenerator::graphChoice(const MConicSection& conic)
{
    std::unique_ptr<MGeometryGraph> plane = m_planes.choicePlane();
    drawAnswerOnGraph(*plane, conic, static_cast<int>(MGraphQuestionPlanes::choiceSize));
    return planeChoice(std::move(plane));
}

void MConicPropertiesGenerator::appendAnswerLabel(MGeometryGraph& graph, const MVerticalList& lines,
                                                  int fontSize, int size) const
{
    if (propertyCount <= 0)
        return;
    MMathList text = answerLines(lines);
    text.setFontSize(fontSize);
    MGraphQuestionPlanes::appendSideLabel(graph, text, size);
}

std::unique_ptr<MExpQuestion>
MConicPropertiesGenerator::startPropertyQuestion(int kindCode, const MConicSection& conic,
                                                 const CString& prompt, const MMathList& body,
                                                 const MMathList& answer, qint32 fourthInt)
{
    int keys[3] = {0, 0, 0};
    conic.duplicateKey(keys[0], keys[1], keys[2]);
    const qint32 signature[6] = {keys[0], keys[1], keys[2], fourthInt, 0, 0};
    auto question = startQuestion(kindCode, signature, prompt.constData());
    if (workGraph && answerGraph) {
        question->setWorkShape(new MShape(workGraph.release(), CString()));
        question->setAnswerShape(new MShape(answerGraph.release(), CString()));
    }
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    return question;
}

bool MConicPropertiesGenerator::addWrongChoices(MExpQuestion& question, int n,
                                                const std::function<MMathList()>& makeWrong)
{
    MWrongChoiceRule rule;
    rule.bound = maxRedraws;
    rule.firstPlace = n;
    rule.boundShared = true;
    rule.emptyDraw = MWrongChoiceRule::emptyGivesUp;
    rule.invalidSkipped = true;
    return drawWrongChoices(
        question, [this] { return stopRequested(); }, makeWrong, rule);
}

void MConicPropertiesGenerator::setWorkingSpace(MExpQuestion& question, bool sketch, bool provideGraph)
{
    m_nSpaceTrailing = 480;
    if (!sketch)
        m_nSpaceTrailing = propertyCount * 700;
    else if (!provideGraph)
        m_nSpaceTrailing = std::max(propertyCount * 400, 2400);
    question.setWorkSpaceHeight(m_nSpaceTrailing);
}
