#include "Topics/Conics/MConicEquationGenerator.h"

#include <algorithm>

#include <QComboBox>
#include <QCoreApplication>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MConicSection.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/Conics/MConicEquationSupport.h"

const MControlBinding kCenteredEquationBindings[6] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", centeredMultipleChoice},
    {MControl::comboIndex, "IDC_GIVENCOMBO", centeredGivenKind},
    {MControl::radioGroup, "IDC_STANDARD", centeredAnswerForm},
    {MControl::checkBox, "IDC_NICENUMBERS", centeredAvoidFractions},
    {MControl::checkBox, "IDC_CENTER", centeredCenterAtOrigin},
};

MConicEquationOptions::MConicEquationOptions(const MOptionTable& table, QWidget* parent)
    : MClassicOptions(table, parent)
{
}

void MConicEquationOptions::addClueItems(QComboBox* combo, const char* const* items, int count, int selected)
{
    for (int i = 0; i < count; ++i)
        combo->addItem(QCoreApplication::translate(metaObject()->className(), items[i]));
    combo->setCurrentIndex(selected);
}

bool MConicEquationOptions::lockForm(std::vector<qint32>& values, int kindOption, int formOption)
{
    const int kind = optionValueAt(values, kindOption);
    if (kind == 0)
        return changeOptionValueAt(values, formOption, 1);
    if (kind == 1)
        return changeOptionValueAt(values, formOption, 0);
    return false;
}

void MConicEquationOptions::applyFormLock(int kindOption, int formOption)
{
    lockForm(values, kindOption, formOption);
    updateData(false);
    const int kind = value(kindOption);
    setControlEnabled("IDC_STANDARD", kind > 1);
    setControlEnabled("IDC_CONICFORM", kind > 1);
}

int shownEquationKind(int given, int answerForm)
{
    if (given != 2 || chance(75))
        return given;
    return answerForm == 0 ? 1 : 0;
}

MConicEquationGenerator::MConicEquationGenerator(const MOptionTable& table, const Texts& texts)
    : MClassicGenerator(table), m_texts(texts)
{
}

MConicEquationGenerator::~MConicEquationGenerator() = default;

bool MConicEquationGenerator::repairOptions(std::vector<qint32>& values) const
{
    return MConicEquationOptions::lockForm(values, m_texts.kindOption, m_texts.formOption);
}

int MConicEquationGenerator::answerForm() const
{
    return std::clamp(option(m_texts.formOption), 0, 1);
}

MMathList MConicEquationGenerator::answerFor(const MConicSection& conic) const
{
    return MMathList(MMathObject(answerForm() == 0 ? conic.standardForm() : conic.generalForm()));
}

MMathList MConicEquationGenerator::graphBody() const
{
    return MMathList(MMathObject(std::unique_ptr<MShape>(conic().makeFittingGraph(2880))));
}

MMathList MConicEquationGenerator::questionBody()
{
    switch (kindShown) {
    case 0:
        return MMathList(MMathObject(conic().standardForm()));
    case 1:
        return MMathList(MMathObject(conic().generalForm()));
    case 2:
        return MMathList(MMathObject(conic().scrambledGeneralForm()));
    default:
        return kindShown == m_texts.graphKind ? graphBody() : clueBody();
    }
}

MQuestion* MConicEquationGenerator::generateQuestion()
{
    const int given = std::clamp(option(m_texts.kindOption), 0, m_texts.kindCount - 1);
    kindShown = shownEquationKind(given, answerForm());
    if (!drawConic() || !conic().isValid())
        return nullptr;
    const MMathList body = questionBody();
    const MMathList answer = answerFor(conic());
    static const char* const formNames[2] = {"Standard Form", "General Conic Form"};
    const MConicEquationTexts texts =
        conicEquationTexts(m_texts.titleHead, m_texts.singular, formNames[answerForm()],
                           tableName(m_texts.titleNames, m_texts.kindCount, given));
    directions = texts.directions;
    description = texts.title;
    int keys[3] = {0, 0, 0};
    conic().duplicateKey(keys[0], keys[1], keys[2]);
    const qint32 signature[6] = {keys[0], keys[1], keys[2], kindShown, 0, 0};
    auto question = startQuestion(m_texts.kindCode, signature, texts.prompt.constData());
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    if (!fillWrongChoices(
            *question, [this] { return wrongChoice(); }, [this] { return stopRequested(); }, maxRedraws))
        return nullptr;
    m_nSpaceTrailing = 1300;
    finishQuestion(*question, true);
    return question.release();
}
