#include "App/Shell/MAddQuestionSet.h"

#include <algorithm>
#include <memory>

#include <QCoreApplication>
#include <QListWidgetItem>

#include "App/Shell/MDialogRunner.h"
#include "App/Shell/MGlobalObject.h"
#include "App/Shell/MNotATopicDialog.h"
#include "App/Shell/MOperatingSystem.h"
#include "App/Shell/MTopicCatalogue.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MQuestion.h"
#include "Common/ObjectModel/CObject.h"
#include "Common/ObjectModel/MException.h"
#include "Common/Toolkit/MDeepCopy.h"

namespace {

enum { resultOk = 1, resultAddAndContinue = 909 };

// The next set of an "Add && Continue": a copy of the set just added, with its
// options and directions but none of its questions. Null when the copy fails.
std::unique_ptr<MGenerator> nextSetLike(const MGenerator& added)
{
    std::unique_ptr<CObject> copy;
    try {
        copy.reset(cloneBySerialization(&added));
    } catch (const MException& error) {
        theApp().log.log(3, "Copying the question set failed: %s", error.what());
        return nullptr;
    }
    auto* set = dynamic_cast<MGenerator*>(copy.get());
    if (!set)
        return nullptr;
    copy.release();
    for (ListPosition p = set->questionList.getHeadPosition(); p;)
        delete set->questionList.getNext(p);
    set->questionList.removeAll();
    return std::unique_ptr<MGenerator>(set);
}

} // namespace

void addQuestionSetsFromRow(QListWidgetItem* item, MDocument& document, QWidget* parent)
{
    CRuntimeClass* record = MTopicCatalogue::classOfRow(item);
    if (!record) {
        if (theApp().preferences.warnOnHeadingClick) {
            MJustAHeadingDlg notice(parent);
            runModalDialog(notice);
        }
        return;
    }

    std::unique_ptr<CObject> object(record->createObject());
    std::unique_ptr<MGenerator> set(dynamic_cast<MGenerator*>(object.get()));
    if (!set)
        return;
    object.release();

    int quantity = 0;
    while (set) {
        set->setAnswersRevealed(document.answersRevealed != 0);
        const int result = set->queryOptionsAndGenerate(false, true, quantity, "Add && Continue");
        if (result != resultOk && result != resultAddAndContinue)
            break;
        MGenerator* added = set.release();
        document.sets.addTail(added);
        // The sets before the new one keep their layout unless renumbering changed them.
        document.setModifiedFrom(std::min(document.renumber(), document.setCount() - 1));
        if (result == resultOk)
            break;
        // The question count travels before the questions are dropped.
        quantity = added->questionCount();
        set = nextSetLike(*added);
    }
    QCoreApplication::processEvents();
    releaseFreedMemorySoon();
}
