// The options round trip of a question set: its options dialog is shown with
// the set's options, and when the teacher accepts it the options are taken back
// and the requested number of questions is made on the thread pool behind the
// progress dialog.

#include <QCoreApplication>

#include "Common/Document/MGenerationProgress.h"
#include "Common/Document/MGenerationThread.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/Document/MQueryOptions.h"

int MGenerator::queryOptionsAndGenerate(bool editing, bool showAddContinue, int count,
                                        const CString& buttonText)
{
    CString acceptText = buttonText;
    if (acceptText == "Add && Continue")
        acceptText = CString(QCoreApplication::translate("MGenerator", "Add && Continue"));
    if (!createOptionsDialog())
        return 0;
    MQueryOptions* dialog = optionsDialog;
    const CString keptDescription = description;
    const CString keptDirections = directions;
    dialog->customDirections = p_strCustomDirections;
    dialog->useCustomDirections = p_bUseCustomDirections;
    optionsToDialog();
    dialog->quantity = count < 0 ? questionCount() : count;
    dialog->showAddContinue = showAddContinue ? 1 : 0;
    dialog->acceptButtonText = acceptText;
    const int result = dialog->exec();
    if ((result != 1 && result != MQueryOptions::addContinueResult) || dialog->quantity < 1) {
        optionsToDialog();
        description = keptDescription;
        directions = keptDirections;
        releaseOptionsDialog();
        return 0;
    }
    p_strCustomDirections = dialog->customDirections;
    p_bUseCustomDirections = dialog->useCustomDirections;
    dialogToOptions();
    auto* controller = new MRegenerateThreadController(!editing);
    controller->addBatch(this, dialog->quantity);
    MGenerateProgress::run(controller, true);
    // A runnable still making a spare question is not waited for here: the
    // page is laid out and painted meanwhile.
    controller->deleteWhenStopped();
    // A worksheet of hundreds of sets would otherwise keep hundreds of
    // dialogs; the set builds its dialog again when next opened.
    releaseOptionsDialog();
    return result;
}
