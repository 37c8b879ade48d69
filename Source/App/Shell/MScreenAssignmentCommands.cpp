// The question commands of the worksheet view's menu. Each works on the view's
// selected questions in the order they were selected and, when it changed the
// worksheet, marks it modified: the worksheet's change signal then stores the
// undo step and refreshes the main window and this view.

#include "App/Shell/MScreenAssignment.h"

#include <cmath>
#include <set>

#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "App/CustomQuestions/MCustomQuestionGenerator.h"
#include "App/Preferences/MPresentationView.h"
#include "App/Shell/MClipboardPicture.h"
#include "App/Shell/MDialogRunner.h"
#include "App/Shell/MGlobalObject.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MQuestion.h"
#include "Common/Document/MReadOnlyGenerator.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Toolkit/MDrawingHelpers.h"
#include "Common/Document/MGeneratorSettings.h"

namespace {

constexpr int spacingStep = 144;
// The exported picture is drawn at 400 percent with a 12-pixel border, then
// cut to 10 pixels around the ink.
constexpr int exportZoomPercent = 400;
constexpr int exportBorder = 12;
constexpr int exportMargin = 10;

bool isReadOnly(const MGenerator* set)
{
    return dynamic_cast<const MReadOnlyGenerator*>(set) != nullptr;
}

bool isCustomQuestionSet(const MGenerator* set)
{
    return set && set->getRuntimeClass() && set->getRuntimeClass()->name() == "MCustomQuestionGenerator";
}

MDocument& worksheet(MDocument* document)
{
    return document ? *document : theApp().document;
}

// Gives the selected questions a type; a set whose every question was
// selected takes the type too, so that its next questions keep it.
void applyTypeToSelection(MDocument& doc, const QList<MQuestion*>& questions, int type)
{
    std::set<MGenerator*> sets;
    QList<MGenerator*> order;
    for (MQuestion* question : questions) {
        if (type == MGenerator::freeResponseType)
            question->setQuestionType(type);
        else
            question->applyQuestionType(type);
        MGenerator* set = doc.setOfQuestion(question);
        if (set && sets.insert(set).second)
            order.append(set);
    }
    for (MGenerator* set : order) {
        bool all = true;
        for (int i = 0; i < set->questionCount() && all; ++i)
            all = questions.contains(set->questionAt(i));
        if (all)
            set->setQuestionType(type);
    }
}

} // namespace

void MScreenAssignment::onActionQuestionChangeOptions()
{
    if (selectedQuestions.size() != 1)
        return;
    clearAllOutlineRects();
    MDocument& doc = worksheet(document);
    MGenerator* set = doc.setOfQuestion(selectedQuestions.first());
    if (!set || isReadOnly(set) || !doc.editQuestionSet(set))
        return;
    doc.renumber();
    doc.setModified(true);
}

void MScreenAssignment::onActionQuestionEdit()
{
    if (selectedQuestions.size() != 1)
        return;
    MDocument& doc = worksheet(document);
    MQuestion* question = selectedQuestions.first();
    MGenerator* set = doc.setOfQuestion(question);
    if (!set)
        return;
    if (isCustomQuestionSet(set)) {
        clearAllOutlineRects();
        if (!isReadOnly(set) && doc.editQuestionSet(set)) {
            doc.renumber();
            doc.setModified(true);
        }
        return;
    }
    // A text-only question of a topic opens in the custom question editor as a
    // copy; only an accepted editor changes it.
    if (MCustomQuestionGenerator::canConvertQuestion(question) &&
        MCustomQuestionGenerator::fromQuestion(question)) {
        question->setModifiedTime(QDateTime::currentDateTime());
        doc.setModified(true);
    }
}

void MScreenAssignment::onActionQuestionRegen()
{
    if (selectedQuestions.isEmpty())
        return;
    clearAllOutlineRects();
    MDocument& doc = worksheet(document);
    const QList<MQuestion*> questions = selectedQuestions;
    QList<MQuestion*> made;
    for (MQuestion* question : questions) {
        MGenerator* set = doc.setOfQuestion(question);
        if (!set || isReadOnly(set))
            continue;
        if (MQuestion* result = set->regenerateQuestion(question))
            made.append(result);
    }
    doc.renumber();
    selectedQuestions.clear();
    if (!made.isEmpty())
        selectQuestionsExclusive(made);
    doc.setModified(true);
}

void MScreenAssignment::onActionQuestionDelete()
{
    if (selectedQuestions.isEmpty())
        return;
    clearAllOutlineRects();
    MDocument& doc = worksheet(document);
    const QList<MQuestion*> questions = selectedQuestions;
    // The selection holds questions that are about to be deleted; drop it first.
    selectedQuestions.clear();
    for (MQuestion* question : questions) {
        MGenerator* set = doc.setOfQuestion(question);
        if (!set || !set->deleteQuestion(question) || set->questionCount() > 0)
            continue;
        doc.sets.removeAt(doc.sets.find(set));
        delete set;
    }
    doc.renumber();
    doc.setModified(true);
}

void MScreenAssignment::onActionQuestionToFreeResponse()
{
    if (selectedQuestions.isEmpty())
        return;
    clearAllOutlineRects();
    MDocument& doc = worksheet(document);
    applyTypeToSelection(doc, selectedQuestions, MGenerator::freeResponseType);
    doc.setModified(true);
}

void MScreenAssignment::onActionQuestionToMultipleChoice()
{
    if (selectedQuestions.isEmpty())
        return;
    clearAllOutlineRects();
    MDocument& doc = worksheet(document);
    applyTypeToSelection(doc, selectedQuestions, MGenerator::multipleChoiceType);
    doc.setModified(true);
}

void MScreenAssignment::onActionQuestionScrambleChoices()
{
    if (selectedQuestions.isEmpty())
        return;
    clearAllOutlineRects();
    const QList<MQuestion*> questions = selectedQuestions;
    for (MQuestion* question : questions)
        question->scrambleChoices(false);
    worksheet(document).setModified(true);
}

void MScreenAssignment::onActionQuestionIncreaseSpace()
{
    if (selectedQuestions.isEmpty())
        return;
    clearAllOutlineRects();
    const QList<MQuestion*> questions = selectedQuestions;
    for (MQuestion* question : questions)
        question->adjustWorkSpaceHeight(spacingStep);
    worksheet(document).setModified(true);
}

void MScreenAssignment::onActionQuestionDecreaseSpace()
{
    if (selectedQuestions.isEmpty())
        return;
    clearAllOutlineRects();
    const QList<MQuestion*> questions = selectedQuestions;
    for (MQuestion* question : questions)
        question->adjustWorkSpaceHeight(-spacingStep);
    worksheet(document).setModified(true);
}

void MScreenAssignment::onActionQuestionPresentationMode()
{
    if (selectedQuestions.isEmpty())
        return;
    const int number = selectedQuestions.first()->number;
    (new MPresentationView(this, number == 0 ? 1 : number))->show();
}

void MScreenAssignment::onActionQuestionExport()
{
    if (selectedQuestions.size() != 1)
        return;
    MQuestion* question = selectedQuestions.first();
    const MHitArea placement = question->hitArea;
    const QRect drawn = question->renderToImage(exportZoomPercent, true);
    const double zoom = exportZoomPercent / 100.0;
    const int width = drawn.width() + 2 * exportBorder;
    const int height = drawn.height() + 2 * exportBorder;

    QPoint origin(exportBorder - drawn.left(), exportBorder - drawn.top());
    {
        QPixmap scratch(5, 5);
        QPainter painter(&scratch);
        setUpPainterForZoom(&painter, 0, zoom);
        deviceToLogicalPoint(&painter, origin);
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        question->hitArea = placement;
        return;
    }
    image.fill(qRgba(0, 0, 0, 0));
    {
        const MNotationScope notation(preferenceNotation());
        QPainter painter(&image);
        setUpPainterForZoom(&painter, 0, zoom);
        question->paintQuestion(&painter, CSize(origin.x(), origin.y()), false, true, false);
    }
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
    findImageMargins(image, &top, &bottom, &left, &right, qRgba(0, 0, 0, 0));
    const int x0 = qMax(0, left - exportMargin);
    const int x1 = qMin(width, width - right + exportMargin);
    const int y0 = qMax(0, top - exportMargin);
    const int y1 = qMin(height, height - bottom + exportMargin);
    const QImage picture = image.copy(x0, y0, qMax(1, x1 - x0), qMax(1, y1 - y0));
    copyImageToClipboard(picture, int(std::lround(96 * zoom)));
    question->hitArea = placement;
}
