#pragma once

// The modal dialogs of a generation on the thread pool: the progress dialog,
// which starts the generation when shown and closes when it ends, and the
// shortfall dialog, which says how many unique questions were possible and
// offers to keep trying.

#include <QDialog>
#include <QTimer>

#include "Common/Document/MFixedSizeDialog.h"

class MRegenerateThreadController;
class QAbstractButton;
class QDialogButtonBox;
class QLabel;
class QProgressBar;
class QPushButton;

class MGenerateProgress : public QDialog
{
    Q_OBJECT

public:
    MGenerateProgress(MRegenerateThreadController* controller, QWidget* parent, bool reportShortfall);

    // Shows the progress of controller's generation modally, over the window
    // that generation dialogs belong to, and returns when it has ended.
    static void run(MRegenerateThreadController* controller, bool reportShortfall);

    QLabel* label() const { return m_label; }
    QProgressBar* progressBar() const { return m_progressBar; }
    // The shortfall dialog while it is open, for tests that answer it.
    class MRegenerateFailedDlg* shortfallDialog() const { return m_shortfall; }

    // How often at most the counts of a running generation are shown.
    static constexpr int refreshIntervalMs = 100;

public slots:
    void reject() override;
    // Shows the counts at once.
    void onProgress(int done, int total);
    // Keeps the counts to be shown within refreshIntervalMs, with any that come after them.
    void noteProgress(int done, int total);
    void onFinished(int done, int total);

protected:
    void showEvent(QShowEvent* event) override;

private:
    MRegenerateThreadController* m_controller;
    QLabel* m_label = nullptr;
    QProgressBar* m_progressBar = nullptr;
    MRegenerateFailedDlg* m_shortfall = nullptr;
    bool m_reportShortfall;
    bool m_started = false;
    QTimer m_refresh;
    int m_latestDone = 0;
    int m_latestTotal = 0;
};

class MRegenerateFailedDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    enum { keepTryingResult = 56 };

    explicit MRegenerateFailedDlg(QWidget* parent = nullptr);

    QLabel* label() const { return m_label; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }
    QPushButton* retryButton() const;
    QPushButton* okButton() const;

public slots:
    void accept() override;
    void setNumGenerated(int count);
    void buttonClicked(QAbstractButton* button);

private:
    QLabel* m_label = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
};
