#pragma once

// The update wizard: it checks for a newer version (or takes the result of
// the start-up check), says what it found, and on Finish gets the update.
// Where the program installs updates itself (Windows) it downloads and checks
// the installer and then holds its path; elsewhere it opens the update page
// in the browser and holds no path.

#include <QPointer>
#include <QWizard>

#include "Online/MWinUpdateCheckTask.h"

class QLabel;
class QNetworkAccessManager;

class MWinUpdateWizard : public QWizard
{
    Q_OBJECT

public:
    MWinUpdateWizard(QWidget* parent, MWinUpdateCheckTask* task = nullptr,
                     QNetworkAccessManager* network = nullptr);

    // The downloaded and verified installer; empty when nothing was downloaded.
    QString installerPath() const { return m_installerPath; }
    // Whether this system installs updates from within the program.
    static bool installsInPlace();
    void setInstallsInPlace(bool inPlace) { m_inPlace = inPlace; }
    MWinUpdateCheckTask* task() const { return m_task; }
    bool updateFound() const;

public slots:
    void accept() override;

private:
    void showResult();

    QPointer<MWinUpdateCheckTask> m_task;
    QLabel* m_status = nullptr;
    QLabel* m_next = nullptr;
    QString m_installerPath;
    bool m_inPlace = false;
};
