#pragma once

// The notice that a newer version is available; accepting it opens the
// update wizard.

#include "Common/Document/MFixedSizeDialog.h"

class QLabel;

class MWinUpdateAvailableDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MWinUpdateAvailableDlg(QWidget* parent = nullptr);

    // "Version %1 is now available." with the version text.
    void setNewVersion(const QString& version);
    QString versionText() const;

private:
    QLabel* m_version = nullptr;
};
