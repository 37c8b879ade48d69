#pragma once

// The last steps of posting an assignment: the options the teacher picks
// (course, title, extra questions per set), and the task that uploads the
// pictures the platform does not have yet and then posts the signed
// assignment.

#include <map>
#include <vector>

#include <QByteArray>
#include <QDialog>
#include <QObject>
#include <QString>

#include "Online/MOnlineRequest.h"
#include "Online/MVeltraAssignmentJson.h"

class MVeltraInterface;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

class MVeltraPostOptionsDlg : public QDialog
{
    Q_OBJECT

public:
    MVeltraPostOptionsDlg(MVeltraInterface& platform, const QString& title, QWidget* parent = nullptr);

    QString courseId() const;
    QString assignmentTitle() const;
    int additionalQuestions() const;
    // Runs the new-course dialog; a made course is added and chosen.
    void addCourse();
    void setDialogRunner(std::function<int(QDialog&)> run) { m_run = std::move(run); }

public slots:
    void accept() override;

private:
    void fillCourses();

    MVeltraInterface& m_platform;
    std::function<int(QDialog&)> m_run;
    QComboBox* m_course = nullptr;
    QLineEdit* m_title = nullptr;
    QSpinBox* m_additional = nullptr;
    QLabel* m_message = nullptr;
};

class MVeltraPostingTask : public QObject
{
    Q_OBJECT

public:
    // Takes the exported sets, whose pictures it frees once they are sent.
    MVeltraPostingTask(MVeltraInterface& platform, QByteArray body, std::vector<MVeltraExportedSet> sets);

    void start();
    // The pictures of the assignment by identity (hexadecimal), each once.
    const std::map<QByteArray, QByteArray>& pictures() const { return m_pictures; }

signals:
    // ok with the assignment's id, or what went wrong (details and status
    // for a server failure).
    void finished(bool ok, const QString& assignmentId, const QString& error, const QString& details,
                  int status);

private:
    void askKnownPictures();
    void upload(const QList<QByteArray>& missing);
    void postAssignment();
    void fail(const MOnlineResult& result);

    MVeltraInterface& m_platform;
    QByteArray m_body;
    std::vector<MVeltraExportedSet> m_sets;
    std::map<QByteArray, QByteArray> m_pictures;
};
