#pragma once

// The feedback dialog: the teacher writes a suggestion, a problem report or a
// question and sends it to the maker. Sending needs the feedback service's
// credentials of the deployment; without them the dialog says so and offers
// no sending.

#include "Common/Document/MFixedSizeDialog.h"

class MFeedbackSender;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QPlainTextEdit;
class QPushButton;
struct MOnlineResult;

class MFeedbackDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    MFeedbackDlg(QWidget* parent, QNetworkAccessManager* network);

    QPushButton* sendButton() const { return m_send; }
    bool isConfigured() const { return m_configured; }
    void send();

private:
    void updateSendButton();
    void onFinished(const MOnlineResult& result);

    MFeedbackSender* m_sender = nullptr;
    QComboBox* m_kind = nullptr;
    QLineEdit* m_email = nullptr;
    QPlainTextEdit* m_message = nullptr;
    QCheckBox* m_includeSystem = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_send = nullptr;
    QString m_system;
    bool m_configured = false;
};
