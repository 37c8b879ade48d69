#include "Online/MVeltraAssignment.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QRunnable>

#include "Common/Document/MDocument.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MQuestion.h"
#include "Common/Document/MVeltraQuestionContent.h"
#include "Common/Document/MVeltraQuestionSetRecord.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Online/MMessageWithDetailsDlg.h"
#include "Online/MVeltraAdditionalQuestions.h"
#include "Online/MVeltraInterface.h"
#include "Online/MVeltraPosting.h"

namespace {

// Waits, without taking the user's input, for an answer of the platform.
bool waitForAnswer(const std::function<void(MVeltraInterface::Done)>& start, QString& error)
{
    QEventLoop loop;
    bool finished = false;
    bool ok = false;
    start([&](bool good, const QString& reason) {
        ok = good;
        error = reason;
        finished = true;
        loop.quit();
    });
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return ok;
}

std::vector<MGenerator*> setsOf(const MDocument& document)
{
    std::vector<MGenerator*> sets;
    for (ListPosition p = document.sets.getHeadPosition(); p;)
        sets.push_back(static_cast<MGenerator*>(document.sets.getNext(p)));
    return sets;
}

} // namespace

QByteArray veltraAssignmentBody(const QString& courseId, const QString& title, const QByteArray& worksheet,
                                const std::vector<MVeltraExportedSet>& sets)
{
    QJsonArray setRows;
    for (const MVeltraExportedSet& set : sets)
        setRows.append(veltraSetJson(set));
    const QJsonObject body{{QStringLiteral("courseId"), courseId},
                           {QStringLiteral("title"), title},
                           {QStringLiteral("worksheet"), QString::fromLatin1(worksheet.toBase64())},
                           {QStringLiteral("sets"), setRows}};
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

MVeltraAssignment::MVeltraAssignment(MDocument& document, MVeltraInterface& platform)
    : m_document(document), m_platform(platform)
{
    m_exportThread.setMaxThreadCount(1);
    startExport([this] { exportAll(); });
}

MVeltraAssignment::~MVeltraAssignment()
{
    waitForExport();
}

void MVeltraAssignment::startExport(std::function<void()> work)
{
    // The platform's pictures show Unicode symbols in the worksheet's notation.
    // The scopes are the export thread's alone, so the window's layouts keep
    // the classic symbols meanwhile.
    m_exportThread.start(QRunnable::create([work = std::move(work), notation = m_document.notation()] {
        const MUnicodeSymbolsScope unicode;
        const MNotationScope shown(notation);
        work();
    }));
}

void MVeltraAssignment::exportAll()
{
    m_canonical = m_document.canonicalBytes();
    for (MGenerator* set : setsOf(m_document)) {
        MVeltraExportedSet exported;
        exported.record = set->exportSummary();
        for (ListPosition p = set->questionList.getHeadPosition(); p;)
            exported.questions.push_back(
                static_cast<MQuestion*>(set->questionList.getNext(p))->exportContent());
        m_sets.push_back(std::move(exported));
    }
}

void MVeltraAssignment::waitForExport()
{
    if (m_waited)
        return;
    m_exportThread.waitForDone();
    m_waited = true;
}

QString MVeltraAssignment::refusal() const
{
    int count = 0;
    bool anyMultipleChoice = false;
    for (MGenerator* set : setsOf(m_document)) {
        for (ListPosition p = set->questionList.getHeadPosition(); p; ++count) {
            const auto* question = static_cast<MQuestion*>(set->questionList.getNext(p));
            anyMultipleChoice = anyMultipleChoice || question->isMultipleChoice();
        }
    }
    if (count == 0)
        return QObject::tr("The worksheet has no questions to post.");
    if (!anyMultipleChoice)
        return QObject::tr("Every question of this worksheet is free response, and the online classroom "
                           "grades multiple-choice questions. Make the questions multiple choice first.");
    std::vector<QByteArray> digests;
    for (const MVeltraExportedSet& set : m_sets)
        for (const auto& question : set.questions)
            digests.push_back(veltraContentDigest(*question));
    for (size_t i = 0; i < digests.size(); ++i)
        for (size_t j = i + 1; j < digests.size(); ++j)
            if (digests[i] == digests[j])
                return QObject::tr("Questions %1 and %2 of the worksheet are identical. Regenerate or remove "
                                   "one of them before posting.")
                    .arg(i + 1)
                    .arg(j + 1);
    return QString();
}

int MVeltraAssignment::runDialog(QDialog& dialog)
{
    return m_run ? m_run(dialog) : dialog.exec();
}

void MVeltraAssignment::notify(bool refusal, const QString& text)
{
    if (m_notify)
        m_notify(refusal, QObject::tr("Post Assignment"), text);
}

bool MVeltraAssignment::ensureSignedIn(QWidget* parent)
{
    if (m_platform.isSignedIn())
        return true;
    QString error;
    if (m_platform.hasRefreshToken() &&
        waitForAnswer([this](MVeltraInterface::Done done) { m_platform.refresh(done); }, error))
        return true;
    return m_platform.runSignInDialog(parent, m_run);
}

bool MVeltraAssignment::makeAdditionalQuestions(QWidget* parent, int perSet)
{
    const std::vector<MGenerator*> sets = setsOf(m_document);
    MVeltraGenerateAdditionalQuestionsThreadController controller;
    for (MGenerator* set : sets)
        controller.addSet(set, perSet);
    QEventLoop loop;
    QObject::connect(&controller, &MGeneratorThreadController::finished, &loop, &QEventLoop::quit);
    controller.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    std::vector<std::vector<std::unique_ptr<MQuestion>>> extra;
    for (size_t i = 0; i < sets.size() && i < m_sets.size(); ++i)
        extra.push_back(controller.takeQuestions(sets[i]));
    // Exported, like the worksheet's own questions, on the export's thread.
    int made = 0;
    startExport([this, &extra, &made] {
        for (size_t i = 0; i < extra.size(); ++i) {
            for (auto& question : extra[i]) {
                m_sets[i].additional.push_back(question->exportContent());
                ++made;
            }
        }
    });
    m_exportThread.waitForDone();
    const int requested = perSet * int(sets.size());
    if (made >= requested)
        return true;
    MVeltraGenerateAdditionalFailedDlg failed(parent, made, requested);
    return runDialog(failed) == QDialog::Accepted;
}

bool MVeltraAssignment::post(QWidget* parent)
{
    waitForExport();
    const QString refused = refusal();
    if (!refused.isEmpty()) {
        notify(true, refused);
        return false;
    }
    if (!ensureSignedIn(parent))
        return false;
    QString error;
    if (!waitForAnswer([this](MVeltraInterface::Done done) { m_platform.fetchCourses(done); }, error)) {
        notify(true, error);
        return false;
    }
    const QString title =
        m_document.heading.Title.isEmpty() ? QObject::tr("Assignment") : m_document.heading.Title.toQString();
    MVeltraPostOptionsDlg options(m_platform, title, parent);
    options.setDialogRunner(m_run);
    if (runDialog(options) != QDialog::Accepted)
        return false;
    if (options.additionalQuestions() > 0 && !makeAdditionalQuestions(parent, options.additionalQuestions()))
        return false;
    QByteArray body =
        veltraAssignmentBody(options.courseId(), options.assignmentTitle(), m_canonical, m_sets);
    auto* task = new MVeltraPostingTask(m_platform, std::move(body), std::move(m_sets));
    m_sets.clear();
    const Notifier notifier = m_notify;
    QPointer<QWidget> window(parent);
    QObject::connect(task, &MVeltraPostingTask::finished,
                     [notifier, window](bool ok, const QString&, const QString& error, const QString& details,
                                        int status) {
                         const QString title = QObject::tr("Post Assignment");
                         if (!ok && status >= 500) {
                             reportOnlineFailure(window, title, error, details);
                             return;
                         }
                         if (notifier)
                             notifier(!ok, title, ok ? QObject::tr("The assignment was posted.") : error);
                     });
    task->start();
    return true;
}
