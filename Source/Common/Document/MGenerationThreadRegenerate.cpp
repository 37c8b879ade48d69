#include <QMetaObject>

#include "Common/Document/MGenerationThread.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MQuestion.h"

MRegenerateThreadController::MRegenerateThreadController(bool replaceLayout, QObject* parent)
    : MGeneratorThreadController(parent), m_replaceLayout(replaceLayout ? 1 : 0)
{
}

MRegenerateThreadController::~MRegenerateThreadController()
{
    stopAndWait();
    for (SetState* state : qAsConst(m_sets)) {
        for (MQuestion* question : state->pending)
            delete question;
        if (state->oldQuestions) {
            for (ListPosition p = state->oldQuestions->getHeadPosition(); p;)
                delete state->oldQuestions->getNext(p);
            state->oldQuestions->removeAll();
        }
        delete state;
    }
}

bool MRegenerateThreadController::acceptQuestion(MGenerator* set, MQuestion* question,
                                                 const MQuestionCheck& check)
{
    // Runs on a worker thread under the controller's mutex: the decision uses only
    // what this controller holds, never the set's own question list.
    SetState*& state = m_sets[set];
    if (!state) {
        state = new SetState();
        m_setOrder.push_back(set);
    }
    state->started = true;
    bool unique = !check.equalChoices;
    for (size_t i = 0; unique && i < state->signatures.size(); ++i)
        unique = state->signatures[i] != check.signature;
    if (!unique) {
        delete question;
        return false;
    }
    state->signatures.push_back(check.signature);
    state->pending.push_back(question);
    // One hand-over waiting in the event loop takes every question kept until it runs.
    if (!m_handOverPosted) {
        m_handOverPosted = true;
        QMetaObject::invokeMethod(this, "handOverAccepted", Qt::QueuedConnection);
    }
    return true;
}

void MRegenerateThreadController::handOverAccepted()
{
    std::vector<std::pair<MGenerator*, std::vector<MQuestion*>>> ready;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_handOverPosted = false;
        for (MGenerator* set : m_setOrder) {
            SetState* state = m_sets.value(set);
            if (state->pending.empty())
                continue;
            ready.emplace_back(set, std::move(state->pending));
            state->pending.clear();
            if (!state->oldQuestions) {
                state->oldQuestions = std::make_unique<CObList>();
                set->takeQuestions(*state->oldQuestions);
            }
        }
    }
    for (auto& entry : ready) {
        for (MQuestion* question : entry.second) {
            if (!entry.first->addQuestionIfUnique(question))
                delete question;
        }
    }
}

void MRegenerateThreadController::finishSets()
{
    handOverAccepted();
    for (MGenerator* set : m_setOrder) {
        SetState* state = m_sets.value(set);
        if (!state->oldQuestions)
            continue;
        set->shuffleQuestions();
        set->restoreQuestionLayout(m_replaceLayout ? state->oldQuestions.get() : nullptr);
    }
}
