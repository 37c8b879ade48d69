#include "App/CustomQuestions/MCustomQuestionGenerator.h"

#include <QCoreApplication>

#include "App/CustomQuestions/MCustomQuestionOptions.h"
#include "App/Shell/MDialogRunner.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/ObjectModel/CArchive.h"

namespace {

const char kClassName[] = "MCustomQuestionGenerator";

} // namespace

bool registerCustomQuestionClasses()
{
    return installPlacedClass(kClassName, &MCustomQuestionGenerator::createObject) != nullptr;
}

CRuntimeClass* MCustomQuestionGenerator::classRecord()
{
    static CRuntimeClass* record = installPlacedClass(kClassName, &MCustomQuestionGenerator::createObject);
    return record;
}

MCustomQuestionGenerator::MCustomQuestionGenerator()
{
    directions = QCoreApplication::translate("MCustomQuestionGenerator", "Answer the question.");
    description = QCoreApplication::translate("MCustomQuestionGenerator", "Custom question");
}

MCustomQuestionGenerator::~MCustomQuestionGenerator()
{
    if (m_editor) {
        m_editor->generator = nullptr;
        m_editor->deleteLater();
    }
}

CRuntimeClass* MCustomQuestionGenerator::getRuntimeClass() const
{
    // Before registration the object still answers with a record of its own
    // kind of base, so that nothing reads a null record.
    CRuntimeClass* record = classRecord();
    return record ? record : CObject::getRuntimeClass();
}

void MCustomQuestionGenerator::serialize(CArchive& ar)
{
    MGenerator::serialize(ar);
    if (ar.isStoring()) {
        content.serialize(ar);
        return;
    }
    // Loading into a copy leaves the set as it was when the record is refused.
    MCustomQuestionContent loaded;
    loaded.serialize(ar);
    content = std::move(loaded);
    optionsToDialog();
}

MQuestion* MCustomQuestionGenerator::generateQuestion()
{
    // Like a topic, the question follows the editor's working copy while the
    // editor is open (its preview), and the set's own content otherwise.
    MCustomQuestionContent working = m_editor ? m_editor->working : content;
    std::unique_ptr<MExpQuestion> question = working.buildQuestion(preferenceNumChoices());
    question->answerRevealed = answersRevealed;
    question->setWorkSpaceHeight(m_nSpaceTrailing);
    question->scrambleChoices(true);
    return question.release();
}

void MCustomQuestionGenerator::optionsToDialog()
{
    if (m_editor) {
        m_editor->working = content;
        m_editor->updateData(false);
    }
}

void MCustomQuestionGenerator::dialogToOptions()
{
    if (m_editor)
        content = m_editor->working;
}

MCustomQuestionOptions* MCustomQuestionGenerator::editor()
{
    if (!m_editor) {
        m_editor = new MCustomQuestionOptions(generationDialogParent());
        m_editor->generator = this;
        optionsDialog = m_editor;
        optionsToDialog();
    }
    return m_editor;
}

int MCustomQuestionGenerator::queryOptionsAndGenerate(bool editing, bool showAddContinue, int,
                                                      const CString& buttonText)
{
    editor();
    return MGenerator::queryOptionsAndGenerate(editing, showAddContinue, 1, buttonText);
}

void MCustomQuestionGenerator::setQuestionType(int type)
{
    if (type != multipleChoiceType && type != freeResponseType)
        return;
    content.questionType = type;
    optionsToDialog();
    MGenerator::setQuestionType(type);
}

bool MCustomQuestionGenerator::canConvertQuestion(MQuestion* question)
{
    auto* expQuestion = dynamic_cast<MExpQuestion*>(question);
    return expQuestion && expQuestion->isTextOnly();
}

MCustomQuestionContent MCustomQuestionGenerator::contentOf(const MExpQuestion& question)
{
    MCustomQuestionContent converted;
    converted.questionType =
        question.questionType == multipleChoiceType ? multipleChoiceType : freeResponseType;
    converted.questionText = mathTextOf(question.body);
    const int correct = qBound(0, int(question.correctIndex), 4);
    converted.answerText = mathTextOf(question.choices[correct]);
    const int existing = qBound(1, int(question.numChoices), 5);
    for (int i = 0; i < existing; ++i) {
        if (i == correct || question.choices[i].isEmpty())
            continue;
        if (int(converted.wrongChoices.size()) < MCustomQuestionContent::maxWrongChoices)
            converted.wrongChoices.push_back(mathTextOf(question.choices[i]));
    }
    return converted;
}

bool MCustomQuestionGenerator::fromQuestion(MQuestion* question)
{
    if (!canConvertQuestion(question))
        return false;
    auto* target = static_cast<MExpQuestion*>(question);
    MCustomQuestionGenerator temporary;
    temporary.content = contentOf(*target);
    temporary.m_nSpaceTrailing = target->workSpaceHeight;
    MCustomQuestionOptions* dialog = temporary.editor();
    dialog->setConvertingQuestion(true);
    if (runModalDialog(*dialog) != QDialog::Accepted)
        return false;
    // Taken from the fields here too: an editor answered without its own
    // accept has not taken them yet.
    dialog->updateData(true);
    temporary.dialogToOptions();
    std::unique_ptr<MExpQuestion> edited = temporary.content.buildQuestion(preferenceNumChoices());
    target->body = edited->body;
    for (int i = 0; i < 5; ++i)
        target->choices[i] = edited->choices[i];
    target->correctIndex = edited->correctIndex;
    target->numChoices = edited->numChoices;
    target->numChoicesShown = edited->numChoicesShown;
    target->choiceIsNoneOfThese = -1;
    target->setQuestionType(edited->questionType);
    target->invalidateLayout();
    return true;
}
