#include "App/CustomQuestions/MCustomQuestionGenerator.h"

#include <vector>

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
    if (m_converting) {
        auto question = std::make_unique<MExpQuestion>(*m_converting->question);
        applyEdits(*question, m_converting->original, working);
        question->answerRevealed = answersRevealed;
        return question.release();
    }
    // The preview wraps a long question to its own width, which may be less
    // than the page's line.
    const int width = m_editor ? m_editor->previewWrapWidth() : MCustomQuestionContent::bodyWidth;
    std::unique_ptr<MExpQuestion> question = working.buildQuestion(preferenceNumChoices(), width);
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

namespace {

// The choices written back after the editor: a question whose choices came
// back unchanged keeps its own (their signs and forms, as the topic drew
// them, and their order). Otherwise the choices the editor built stand in
// the order of the editor's fields, the answer at the letter it had.
void writeBackChoices(MExpQuestion& target, MCustomQuestionContent& content, const MExpQuestion& edited,
                      bool choicesUnchanged)
{
    if (choicesUnchanged)
        return;
    const int built = qBound(1, int(edited.numChoices), 5);
    const int answer = qBound(0, int(edited.correctIndex), built - 1);
    std::vector<MMathList> wrong;
    std::vector<bool> taken(size_t(built), false);
    taken[size_t(answer)] = true;
    for (int field = 1; field <= int(content.wrongChoices.size()); ++field) {
        const MMathList list = content.choiceList(field);
        for (int k = 0; k < built; ++k) {
            if (!taken[size_t(k)] && edited.choices[k].equals(list)) {
                taken[size_t(k)] = true;
                wrong.push_back(edited.choices[k]);
                break;
            }
        }
    }
    const int count = 1 + int(wrong.size());
    // Without wrong choices the answer stands first.
    const int answerAt = count >= 2 ? qBound(0, int(target.correctIndex), count - 1) : 0;
    size_t next = 0;
    for (int i = 0; i < 5; ++i)
        target.choices[i] = i == answerAt ? edited.choices[answer] : i < count ? wrong[next++] : MMathList();
    target.correctIndex = answerAt;
    target.numChoices = count >= 2 ? count : edited.numChoices;
    target.numChoicesShown = edited.numChoicesShown;
    target.choiceIsNoneOfThese = -1;
}

} // namespace

void MCustomQuestionGenerator::applyEdits(MExpQuestion& target, const MCustomQuestionContent& original,
                                          MCustomQuestionContent& now)
{
    std::unique_ptr<MExpQuestion> edited = now.buildQuestion(preferenceNumChoices());
    // What the teacher left alone keeps the question's own math: the text
    // form has one product sign, so a rebuilt × would come back as a dot, and
    // the reader drops parentheses that the page draws for clarity.
    if (now.questionText != original.questionText)
        target.body = edited->body;
    writeBackChoices(target, now, *edited,
                     now.answerText == original.answerText && now.wrongChoices == original.wrongChoices);
    target.setQuestionType(edited->questionType);
    target.invalidateLayout();
}

bool MCustomQuestionGenerator::fromQuestion(MQuestion* question)
{
    if (!canConvertQuestion(question))
        return false;
    auto* target = static_cast<MExpQuestion*>(question);
    MCustomQuestionGenerator temporary;
    temporary.content = contentOf(*target);
    temporary.m_nSpaceTrailing = target->workSpaceHeight;
    temporary.m_converting.reset(new Converting{std::make_unique<MExpQuestion>(*target), temporary.content});
    MCustomQuestionOptions* dialog = temporary.editor();
    dialog->setConvertingQuestion(true);
    if (runModalDialog(*dialog) != QDialog::Accepted)
        return false;
    // Taken from the fields here too: an editor answered without its own
    // accept has not taken them yet.
    dialog->updateData(true);
    temporary.dialogToOptions();
    applyEdits(*target, temporary.m_converting->original, temporary.content);
    return true;
}
