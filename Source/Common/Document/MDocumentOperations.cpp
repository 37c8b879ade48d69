// The worksheet's operations on its question sets: renumbering, merging sets
// of equal settings, regrouping by directions, scrambling questions within and
// across sets, regenerating, editing a set and changing shared directions.
// Sets and questions move as objects; only a run that needs a set object a
// second time gets a fresh copy. None of these emits a signal: the caller
// calls setModified.

#include <algorithm>
#include <utility>
#include <vector>

#include <QHash>
#include <QSet>

#include "Common/Document/MDocument.h"
#include "Common/Document/MGenerationProgress.h"
#include "Common/Document/MGenerationThread.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/Document/MQuestion.h"
#include "Common/Document/MReadOnlyGenerator.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Toolkit/MDeepCopy.h"

namespace {

MGenerator* asSet(CObject* object)
{
    return static_cast<MGenerator*>(object);
}

bool isCustomSet(const MGenerator* set)
{
    return set->getRuntimeClass()->className() == "MCustomQuestionGenerator";
}

QByteArray textKey(const CString& text)
{
    return QByteArray(text.constData(), text.getLength());
}

// True for an empty list or one set holding a single question: nothing to scramble.
bool nothingToScramble(const CObList& list)
{
    if (list.isEmpty())
        return true;
    return list.getCount() == 1 && asSet(list.getAt(list.getHeadPosition()))->questionCount() == 1;
}

} // namespace

int MDocument::renumber()
{
    int n = startNum;
    int index = 0;
    int firstChanged = -1;
    std::vector<qint32> numbers;
    for (ListPosition p = sets.getHeadPosition(); p; ++index) {
        MGenerator* set = asSet(sets.getNext(p));
        numbers.clear();
        for (ListPosition q = set->questionList.getHeadPosition(); q;)
            numbers.push_back(static_cast<MQuestion*>(set->questionList.getNext(q))->number);
        set->setStartNumber(n);
        n += set->numberedQuestionCount();
        if (firstChanged >= 0)
            continue;
        size_t i = 0;
        for (ListPosition q = set->questionList.getHeadPosition(); q; ++i) {
            if (static_cast<MQuestion*>(set->questionList.getNext(q))->number != numbers[i]) {
                firstChanged = index;
                break;
            }
        }
    }
    return firstChanged >= 0 ? firstChanged : index;
}

bool MDocument::groupSetsBySettings(CObList& list)
{
    QHash<QByteArray, MGenerator*> table;
    bool merged = false;
    for (ListPosition p = list.getHeadPosition(); p;) {
        ListPosition here = p;
        MGenerator* set = asSet(list.getNext(p));
        // A custom set is keyed by its own address, so it never merges.
        const QByteArray key =
            isCustomSet(set) ? QByteArray("custom:") + QByteArray::number(quintptr(set)) : set->optionsKey();
        MGenerator* found = table.value(key, nullptr);
        if (!found) {
            table.insert(key, set);
            continue;
        }
        set->takeQuestions(found->questionList);
        list.removeAt(here);
        delete set;
        merged = true;
    }
    return merged;
}

bool MDocument::consolidateSets()
{
    const bool merged = groupSetsBySettings(sets);
    if (merged)
        renumber();
    return merged;
}

bool MDocument::regroupByDirections()
{
    CObList regrouped;
    QHash<QByteArray, ListPosition> lastOfKey;
    bool moved = false;
    while (!sets.isEmpty()) {
        MGenerator* set = asSet(sets.removeHead());
        const QByteArray key = textKey(set->currentDirections());
        auto found = lastOfKey.find(key);
        if (found == lastOfKey.end()) {
            lastOfKey.insert(key, regrouped.addTail(set));
            continue;
        }
        if (found.value() != regrouped.getTailPosition())
            moved = true;
        found.value() = regrouped.insertAfter(found.value(), set);
    }
    sets.addTail(regrouped);
    regrouped.removeAll();
    renumber();
    return moved;
}

void MDocument::groupSetsByDefaultDirections()
{
    CObList grouped;
    while (!sets.isEmpty()) {
        MGenerator* head = asSet(sets.removeHead());
        grouped.addTail(head);
        for (ListPosition p = sets.getHeadPosition(); p;) {
            ListPosition here = p;
            MGenerator* set = asSet(sets.getNext(p));
            if (set->directions == head->directions)
                grouped.addTail(sets.removeAt(here));
        }
    }
    sets.addTail(grouped);
    grouped.removeAll();
}

bool MDocument::scrambleQuestionsAcrossSets(CObList& list)
{
    if (nothingToScramble(list))
        return false;
    groupSetsBySettings(list);
    std::vector<MGenerator*> emptySets;
    std::vector<std::pair<CObject*, MGenerator*>> pairs;
    while (!list.isEmpty()) {
        MGenerator* set = asSet(list.removeHead());
        if (set->questionCount() == 0)
            emptySets.push_back(set);
        while (!set->questionList.isEmpty())
            pairs.emplace_back(set->questionList.removeHead(), set);
    }
    const int n = int(pairs.size());
    for (int i = 0; i + 1 < n; ++i) {
        const int j = randomInt(i, n - 1, false);
        if (j != i)
            std::swap(pairs[i], pairs[j]);
    }
    // A set without directions reads as part of the heading above it, so its
    // questions lead the worksheet, in their shuffled order, where no heading
    // stands above them.
    std::stable_partition(pairs.begin(), pairs.end(), [](const std::pair<CObject*, MGenerator*>& pair) {
        return !pair.second->hasDirections();
    });
    QSet<MGenerator*> used;
    MGenerator* previous = nullptr;
    MGenerator* run = nullptr;
    for (const auto& pair : pairs) {
        if (pair.second != previous || !run) {
            previous = pair.second;
            if (!used.contains(pair.second)) {
                used.insert(pair.second);
                run = pair.second;
            } else {
                std::vector<std::unique_ptr<MGenerator>> copies = pair.second->makeWorkerCopies(1);
                if (copies.empty()) {
                    // A topic that cannot copy itself keeps the question in its own set.
                    pair.second->questionList.addTail(pair.first);
                    run = nullptr;
                    continue;
                }
                run = copies.front().release();
                run->answersRevealed = pair.second->answersRevealed;
            }
            list.addTail(run);
        }
        run->questionList.addTail(pair.first);
    }
    // Sets without questions take no place in the runs; they stay at the end.
    for (MGenerator* set : emptySets)
        list.addTail(set);
    return true;
}

bool MDocument::scrambleAllQuestions()
{
    const bool scrambled = scrambleQuestionsAcrossSets(sets);
    if (scrambled)
        renumber();
    return scrambled;
}

void MDocument::scrambleRunsByDirections()
{
    CObList result;
    CObList run;
    CString runDirections;
    while (!sets.isEmpty()) {
        MGenerator* set = asSet(sets.removeHead());
        if (!run.isEmpty() && set->currentDirections() != runDirections) {
            scrambleQuestionsAcrossSets(run);
            result.addTail(run);
            run.removeAll();
        }
        runDirections = set->currentDirections();
        run.addTail(set);
    }
    scrambleQuestionsAcrossSets(run);
    result.addTail(run);
    run.removeAll();
    sets.addTail(result);
    result.removeAll();
}

bool MDocument::scrambleQuestionsByDirections()
{
    if (nothingToScramble(sets))
        return false;
    scrambleRunsByDirections();
    renumber();
    return true;
}

bool MDocument::shuffleQuestionsInSets()
{
    bool changed = false;
    for (ListPosition p = sets.getHeadPosition(); p;) {
        MGenerator* set = asSet(sets.getNext(p));
        if (set->questionCount() > 1 && set->shuffleQuestions())
            changed = true;
    }
    if (changed)
        renumber();
    return changed;
}

void MDocument::scrambleAllChoices()
{
    if (questionCount() == 0)
        return;
    for (ListPosition p = sets.getHeadPosition(); p;)
        asSet(sets.getNext(p))->scrambleAllChoices();
}

bool MDocument::regenerateAll(bool reportShortfall)
{
    MRegenerateThreadController controller(true);
    bool anyHeld = false;
    for (ListPosition p = sets.getHeadPosition(); p;) {
        MGenerator* set = asSet(sets.getNext(p));
        if (dynamic_cast<MReadOnlyGenerator*>(set))
            continue;
        if (set->questionCount() > 0) {
            anyHeld = true;
            controller.addBatch(set, set->questionCount());
        }
    }
    if (controller.requestedCount() > 0) {
        MGenerateProgress::run(&controller, reportShortfall);
    }
    return anyHeld;
}

void MDocument::regenerate(int flags)
{
    if (flags & 1)
        regenerateAll(false);
    if ((flags & 2) && questionCount() > 0) {
        for (ListPosition p = sets.getHeadPosition(); p;)
            asSet(sets.getNext(p))->scrambleAllChoices();
    }
    if (flags & 4)
        shuffleQuestionsInSets();
    if ((flags & 8) && !nothingToScramble(sets))
        scrambleRunsByDirections();
    if (flags & 16)
        scrambleQuestionsAcrossSets(sets);
    renumber();
}

bool MDocument::editQuestionSet(MGenerator* set)
{
    if (!set || dynamic_cast<MReadOnlyGenerator*>(set))
        return false;
    CString label(tr("Edit && Continue"));
    int count = -1;
    MGenerator* shown = set;
    MGenerator* copiedFrom = nullptr;
    for (bool firstPass = true;; firstPass = false) {
        const CString oldDirections = shown->currentDirections();
        const int result = shown->queryOptionsAndGenerate(true, true, count, label);
        if (result != 1 && result != 909) {
            if (firstPass)
                return false;
            delete shown;
            return true;
        }
        if (firstPass) {
            if (set->currentDirections() != oldDirections && set->p_bUseCustomDirections)
                askSharedDirections(set, oldDirections, set->currentDirections(), false);
        } else {
            ListPosition position = sets.find(copiedFrom);
            if (!position) {
                reportMessage(warningMessage, tr("Error 21786"),
                              tr("Failed to insert new generator into list."));
                // The copy never became part of the worksheet.
                delete shown;
                return true;
            }
            sets.insertAfter(position, shown);
        }
        if (result != 909)
            return true;
        label = CString(tr("Add && Continue"));
        auto* copy = dynamic_cast<MGenerator*>(cloneBySerialization(shown));
        if (!copy)
            return true;
        count = copy->questionCount();
        for (ListPosition p = copy->questionList.getHeadPosition(); p;)
            delete copy->questionList.getNext(p);
        copy->questionList.removeAll();
        copy->setAnswersRevealed(answersRevealed != 0);
        copiedFrom = shown;
        shown = copy;
    }
}

bool MDocument::askSharedDirections(MGenerator* set, const CString& oldDirections,
                                    const CString& newDirections, bool alreadyAsked)
{
    if (oldDirections == newDirections)
        return false;
    ListPosition p = sets.find(set);
    if (!p)
        return false;
    set->setDirections(newDirections);
    sets.getNext(p);
    bool asked = alreadyAsked;
    while (p) {
        MGenerator* following = asSet(sets.getNext(p));
        if (following->currentDirections() != oldDirections)
            break;
        if (!asked) {
            asked = true;
            const int answer = reportMessage(
                questionMessage, tr("Shared Directions"),
                tr("Do you also want to change the directions for the question sets after this one that have "
                   "been sharing its directions?"));
            if (answer != answerYes)
                break;
        }
        following->setDirections(newDirections);
    }
    return true;
}
