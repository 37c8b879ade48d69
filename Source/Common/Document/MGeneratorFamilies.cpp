#include "Common/Document/MGeneratorFamilies.h"

#include <algorithm>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/Document/MQueryOptions.h"
#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MRandomChoices.h"

MDeferredChoicesGenerator::~MDeferredChoicesGenerator()
{
    clearCandidateChoices();
}

void MDeferredChoicesGenerator::addCandidateChoice(const MMathList& list)
{
    candidatePool.addTail(new MMathList(list));
}

void MDeferredChoicesGenerator::clearCandidateChoices()
{
    for (ListPosition p = candidatePool.getHeadPosition(); p;)
        delete candidatePool.getNext(p);
    candidatePool.removeAll();
}

void MDeferredChoicesGenerator::fillChoicesFromPool(int& nextIndex, MExpQuestion* question, int mode,
                                                    int percent)
{
    if (nextIndex >= 5 || !question)
        return;
    if (mode == 2 || mode == 4)
        shuffleObList(candidatePool);
    const bool byChance = mode == 3 || mode == 4;
    for (ListPosition p = candidatePool.getHeadPosition(); p && nextIndex < 5;) {
        const auto* candidate = static_cast<const MMathList*>(candidatePool.getNext(p));
        if (byChance && !chance(percent))
            continue;
        if (question->setChoiceList(nextIndex, *candidate, false))
            ++nextIndex;
    }
}

void MStandardGenerator::setQuestionType(int type)
{
    if (type != multipleChoiceType && type != freeResponseType)
        return;
    MGenerator::setQuestionType(type);
    multipleChoice = type != freeResponseType ? 1 : 0;
    optionsToDialog();
}

MRestartGenerator::MRestartGenerator() = default;

MRestartGenerator::~MRestartGenerator() = default;

int MRestartGenerator::questionTypeFromDialog() const
{
    // A copy without a dialog has the type its dialog would have been given.
    const auto* dialog = dynamic_cast<const MStandardQueryOptions*>(optionsDialog);
    const qint32 index = dialog ? dialog->freeResponseIndex : (optionsDialog ? 0 : multipleChoice);
    return index == 0 ? freeResponseType : multipleChoiceType;
}

MQuestion* MRestartGenerator::generateQuestion()
{
    for (int attempt = 0; attempt < maxAttempts && !stopRequested(); ++attempt) {
        if (!startQuestion(false))
            return nullptr;
        MExpQuestion* question = current.get();
        question->setQuestionType(questionTypeFromDialog());
        question->setSignature(questionKindCode, signature[0], signature[1], signature[2], signature[3],
                               signature[4], signature[5]);
        question->answerRevealed = answersRevealed;
        if (numberOfChoices < 5)
            question->setNumChoices(numberOfChoices);
        // A topic that places its own wrong choices (mode 2) has filled every
        // place: the answer takes place 0 first, so the shown count moves the
        // answer, not the first wrong candidate, among the shown places.
        const bool ownChoices = wrongAnswerMode == 2;
        if (ownChoices)
            question->setChoiceList(0, answer, true);
        question->setNumChoicesShown(std::min(preferenceNumChoices(), static_cast<int>(numberOfChoices)));
        question->setQuestion(body);
        if (!ownChoices)
            question->setChoiceList(0, answer, true);
        question->setWorkSpaceHeight(m_nSpaceTrailing);
        setDirectionsAndTitle();
        if (!completeChoices())
            continue;
        MExpQuestion* finished = current.release();
        finished->scrambleChoices(true);
        return finished;
    }
    current.reset();
    return nullptr;
}

bool MRestartGenerator::startQuestion(bool forWrongChoice)
{
    if (workingTitle.isEmpty() && optionsDialog)
        workingTitle = CString(optionsDialog->windowTitle());
    for (int build = 0; build < maxBuilds && !stopRequested(); ++build) {
        body = MMathList();
        answer = MMathList();
        clearCandidateChoices();
        std::fill(std::begin(signature), std::end(signature), 0);
        current = std::make_unique<MExpQuestion>();
        restartRequested = false;
        buildQuestion(forWrongChoice);
        if (!restartRequested && !body.hasInvalidExpression() && !answer.hasInvalidExpression())
            return true;
    }
    current.reset();
    return false;
}

bool MRestartGenerator::completeChoices()
{
    if (wrongAnswerMode == 2)
        return true;
    int next = 1;
    fillChoicesFromPool(next, current.get(), poolFillMode, poolChance);
    for (; next < numberOfChoices; ++next) {
        if (!fillOneChoice(next)) {
            current.reset();
            return false;
        }
    }
    return true;
}

bool MRestartGenerator::candidateFromFreshQuestion(MMathList& candidate)
{
    std::unique_ptr<MExpQuestion> kept = std::move(current);
    const bool built = startQuestion(true);
    current = std::move(kept);
    if (built)
        candidate = answer;
    return built;
}

bool MRestartGenerator::fillOneChoice(int index)
{
    for (int tries = 0; tries < maxChoiceTries; ++tries) {
        if (stopRequested())
            return false;
        MMathList candidate;
        if (wrongAnswerMode == 1) {
            if (!candidateFromFreshQuestion(candidate))
                return false;
        } else {
            candidate = makeWrongAnswer();
            if (restartRequested)
                return false;
        }
        if (current && current->setChoiceList(index, candidate, false))
            return true;
    }
    return false;
}

MMathList MRestartGenerator::makeWrongAnswer()
{
    return MMathList(MMathObject(MExpression(randomInt(1, 10))));
}
