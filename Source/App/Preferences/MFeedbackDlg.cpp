#include "App/Preferences/MFeedbackDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "App/Shell/MOperatingSystem.h"
#include "Online/MFeedbackSender.h"
#include "Online/MMessageWithDetailsDlg.h"
#include "Online/MOnlineRequest.h"

MFeedbackDlg::MFeedbackDlg(QWidget* parent, QNetworkAccessManager* network)
    : MFixedSizeDialog(parent), m_sender(new MFeedbackSender(network, this)),
      m_system(operatingSystemDescription())
{
    setObjectName(QStringLiteral("MFeedbackDlg"));
    setWindowTitle(tr("Send Feedback"));
    auto* layout = new QVBoxLayout(this);
    auto* intro =
        new QLabel(tr("Tell us what you would like to see, what went wrong or what you think."), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* form = new QFormLayout;
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("kind"));
    m_kind->addItem(tr("Suggestion"), QStringLiteral("Suggestion"));
    m_kind->addItem(tr("Problem"), QStringLiteral("Problem"));
    m_kind->addItem(tr("Question"), QStringLiteral("Question"));
    m_kind->addItem(tr("Praise"), QStringLiteral("Praise"));
    form->addRow(tr("Kind:"), m_kind);
    m_email = new QLineEdit(this);
    m_email->setObjectName(QStringLiteral("email"));
    m_email->setPlaceholderText(tr("optional, if you would like an answer"));
    form->addRow(tr("Your e-mail:"), m_email);
    layout->addLayout(form);
    m_message = new QPlainTextEdit(this);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setMinimumSize(420, 160);
    layout->addWidget(m_message);
    m_includeSystem = new QCheckBox(tr("Include the description of my system: %1").arg(m_system), this);
    m_includeSystem->setObjectName(QStringLiteral("includeSystem"));
    m_includeSystem->setChecked(true);
    layout->addWidget(m_includeSystem);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    m_send = buttons->addButton(tr("Send"), QDialogButtonBox::AcceptRole);
    m_send->setObjectName(QStringLiteral("send"));
    layout->addWidget(buttons);
    connect(m_send, &QPushButton::clicked, this, &MFeedbackDlg::send);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_message, &QPlainTextEdit::textChanged, this, &MFeedbackDlg::updateSendButton);
    connect(m_sender, &MFeedbackSender::finished, this, &MFeedbackDlg::onFinished);
    m_configured = feedbackCredentials().isConfigured();
    if (!m_configured)
        m_status->setText(tr("Sending feedback is not set up in this installation of the program."));
    updateSendButton();
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void MFeedbackDlg::updateSendButton()
{
    m_send->setEnabled(m_configured && !m_sender->isSending() &&
                       !m_message->toPlainText().trimmed().isEmpty());
}

void MFeedbackDlg::send()
{
    if (!m_send->isEnabled())
        return;
    MFeedbackMessage message;
    message.kind = m_kind->currentData().toString();
    message.email = m_email->text().trimmed();
    message.text = m_message->toPlainText();
    if (m_includeSystem->isChecked())
        message.system = m_system;
    if (!m_sender->send(message))
        return;
    m_status->setText(tr("Sending..."));
    updateSendButton();
}

void MFeedbackDlg::onFinished(const MOnlineResult& result)
{
    updateSendButton();
    if (result.ok) {
        m_status->setText(tr("Thank you. Your feedback was sent."));
        accept();
        return;
    }
    m_status->clear();
    const QString text = result.status == 401 || result.status == 403
                             ? tr("The feedback service did not accept this program's signature.")
                             : result.error;
    reportOnlineFailure(this, windowTitle(), tr("Your feedback could not be sent. %1").arg(text),
                        result.details);
}
