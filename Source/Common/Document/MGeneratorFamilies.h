#pragma once

// The three families between MGenerator and the topics.
// MDeferredChoicesGenerator keeps a pool of candidate wrong choices that are put
// into a question after it is built. MStandardGenerator adds the set's
// multiple-choice flag. MRestartGenerator makes question building a fixed
// protocol: the topic builds the body and the correct answer, writes the
// directions and title and proposes wrong answers; the family assembles the
// question, fills its choices without repeats and starts over whenever the topic
// or the choice filling gives up. Every loop of the protocol has a bound, so a
// topic that can never finish a question yields none instead of spinning.

#include <QPointer>

#include "Common/Document/MGenerator.h"
#include "Common/Expression/MMathList.h"

class MExpQuestion;

class MDeferredChoicesGenerator : public MGenerator
{
public:
    MDeferredChoicesGenerator() = default;
    ~MDeferredChoicesGenerator() override;

    void addCandidateChoice(const MMathList& list);
    void clearCandidateChoices();
    int candidateCount() const { return candidatePool.getCount(); }
    // Offers the pool's candidates as choices nextIndex, nextIndex + 1, ... (never
    // beyond 4). Modes 2 and 4 shuffle the pool first; modes 3 and 4 take each
    // candidate only when chance(percent) succeeds; any other mode takes all in order.
    void fillChoicesFromPool(int& nextIndex, MExpQuestion* question, int mode, int percent);

    // Owned MMathList candidates.
    CObList candidatePool;
};

class MStandardGenerator : public MDeferredChoicesGenerator
{
public:
    MStandardGenerator() = default;

    void setQuestionType(int type) override;

    qint32 multipleChoice = 0;
    qint32& isMultipleChoice() { return multipleChoice; }
};

class MRestartGenerator : public MStandardGenerator
{
public:
    // Bounds of the protocol's loops: builds of one body and answer, and whole
    // attempts at one question. Reaching either makes generateQuestion give up.
    static constexpr int maxBuilds = 1000;
    static constexpr int maxAttempts = 200;
    // Candidates tried for one choice before the attempt is abandoned.
    static constexpr int maxChoiceTries = 200;

    MRestartGenerator();
    ~MRestartGenerator() override;

    MQuestion* generateQuestion() override;

    // The topic's part of the protocol.
    virtual void buildQuestion(bool forWrongChoice) = 0;
    virtual void setDirectionsAndTitle() = 0;
    virtual MMathList makeWrongAnswer();

    // Builds body and answer afresh into a new current question until the topic
    // is satisfied; false when the bound or the stop flag ended the builds.
    bool startQuestion(bool forWrongChoice);
    // Fills the wrong choices; false (and the current question deleted) when the
    // attempt has to start over.
    bool completeChoices();

    // Names other parts of the code use for the same fields.
    MMathList& bodyList() { return body; }
    MMathList& answerList() { return answer; }
    qint32* signatureInts() { return signature; }
    qint32& numChoices() { return numberOfChoices; }
    qint32& wrongChoiceSource() { return wrongAnswerMode; }
    qint32& wrongChoiceMode() { return wrongAnswerMode; }
    CString& topicTitle() { return workingTitle; }
    MExpQuestion* currentQuestion() const { return current.get(); }

    MMathList body;
    MMathList answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    qint32 questionKindCode = 0;
    qint32 numberOfChoices = 5;
    bool restartRequested = false;
    std::unique_ptr<MExpQuestion> current;
    qint32 poolFillMode = 1;
    qint32 poolChance = 50;
    qint32 wrongAnswerMode = 0;
    CString workingTitle;

private:
    int questionTypeFromDialog() const;
    bool fillOneChoice(int index);
    bool candidateFromFreshQuestion(MMathList& candidate);
};

// The base of the newer topics: a restart generator that keeps a typed pointer
// to its options dialog and releases the dialog with deferred deletion.
template <class Options> class MModernGenerator : public MRestartGenerator
{
public:
    MModernGenerator() = default;
    ~MModernGenerator() override
    {
        if (options) {
            options->generator = nullptr;
            options->deleteLater();
        }
    }

    // Takes the topic's dialog and points it back at this set.
    void setOptionsDialog(Options* dialog)
    {
        options = dialog;
        optionsDialog = dialog;
        if (dialog)
            dialog->generator = this;
    }

    QPointer<Options> options;
};
