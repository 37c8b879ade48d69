#pragma once

// Posting the open worksheet to the online classroom as an assignment.
//
// Made on the document, the assignment exports, on a pool thread, the
// canonical worksheet bytes, every set's record and every question's content,
// its pictures drawn with Unicode symbols (a mode of that thread's layouts
// only). post() waits for that export, refuses a worksheet with identical
// questions or with free-response questions only, makes sure the teacher is
// signed in, asks the posting options (course, title, extra questions), makes
// the extra questions and hands everything to a posting task that uploads the
// pictures the platform lacks and posts the signed assignment. The document
// must not change between the constructor and post().

#include <functional>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QObject>
#include <QThreadPool>
#include <QString>

#include "Online/MVeltraAssignmentJson.h"

class MDocument;
class MVeltraInterface;
class QDialog;
class QWidget;

class MVeltraAssignment
{
public:
    using Runner = std::function<int(QDialog&)>;
    // What the user is told, and how: information or a refusal.
    using Notifier = std::function<void(bool refusal, const QString& title, const QString& text)>;

    MVeltraAssignment(MDocument& document, MVeltraInterface& platform);
    ~MVeltraAssignment();
    MVeltraAssignment(const MVeltraAssignment&) = delete;
    MVeltraAssignment& operator=(const MVeltraAssignment&) = delete;

    // Dialogs run through run (exec() when empty), messages go to notify.
    void setRunner(Runner run) { m_run = std::move(run); }
    void setNotifier(Notifier notify) { m_notify = std::move(notify); }

    // True when the posting task was started.
    bool post(QWidget* parent);

    // Waits for the export; the refusal text, empty when the worksheet may go.
    void waitForExport();
    QString refusal() const;
    const QByteArray& canonicalBytes() const { return m_canonical; }
    const std::vector<MVeltraExportedSet>& sets() const { return m_sets; }

private:
    // Runs the work on the export's thread, whose layouts draw Unicode symbols.
    void startExport(std::function<void()> work);
    void exportAll();
    bool ensureSignedIn(QWidget* parent);
    bool makeAdditionalQuestions(QWidget* parent, int perSet);
    int runDialog(QDialog& dialog);
    void notify(bool refusal, const QString& text);

    MDocument& m_document;
    MVeltraInterface& m_platform;
    Runner m_run;
    Notifier m_notify;
    QThreadPool m_exportThread;
    bool m_waited = false;
    QByteArray m_canonical;
    std::vector<MVeltraExportedSet> m_sets;
};

// The body of the posting.
QByteArray veltraAssignmentBody(const QString& courseId, const QString& title, const QByteArray& worksheet,
                                const std::vector<MVeltraExportedSet>& sets);
