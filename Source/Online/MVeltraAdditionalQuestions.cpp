#include "Online/MVeltraAdditionalQuestions.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "Common/Document/MGenerator.h"
#include "Common/Document/MQuestion.h"

MVeltraGenerateAdditionalQuestionsThreadController::MVeltraGenerateAdditionalQuestionsThreadController(
    QObject* parent)
    : MGeneratorThreadController(parent)
{
}

MVeltraGenerateAdditionalQuestionsThreadController::~MVeltraGenerateAdditionalQuestionsThreadController()
{
    stopAndWait();
}

void MVeltraGenerateAdditionalQuestionsThreadController::addSet(MGenerator* set, int count)
{
    SetState& state = m_sets[set];
    for (ListPosition p = set->questionList.getHeadPosition(); p;)
        state.signatures.push_back(static_cast<MQuestion*>(set->questionList.getNext(p))->signature());
    addBatch(set, count);
}

bool MVeltraGenerateAdditionalQuestionsThreadController::acceptQuestion(MGenerator* set, MQuestion* question,
                                                                        const MQuestionCheck& check)
{
    // A worker thread under the controller's mutex: only this controller's
    // own records are read, never the set's question list.
    std::unique_ptr<MQuestion> owned(question);
    SetState& state = m_sets[set];
    if (check.equalChoices)
        return false;
    for (const auto& known : state.signatures)
        if (known == check.signature)
            return false;
    state.signatures.push_back(check.signature);
    state.kept.push_back(std::move(owned));
    return true;
}

std::vector<std::unique_ptr<MQuestion>>
MVeltraGenerateAdditionalQuestionsThreadController::takeQuestions(MGenerator* set)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_sets.find(set);
    if (found == m_sets.end())
        return {};
    return std::move(found->second.kept);
}

MVeltraGenerateAdditionalFailedDlg::MVeltraGenerateAdditionalFailedDlg(QWidget* parent, int made,
                                                                       int requested)
    : MFixedSizeDialog(parent)
{
    setObjectName(QStringLiteral("MVeltraGenerateAdditionalFailedDlg"));
    setWindowTitle(tr("Extra Questions"));
    auto* text = new QLabel(tr("Only %1 of the %2 extra questions could be made: the sets have few "
                               "different questions left.\n\nPost the assignment with the questions "
                               "that were made?")
                                .arg(made)
                                .arg(requested),
                            this);
    text->setObjectName(QStringLiteral("message"));
    text->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
}
