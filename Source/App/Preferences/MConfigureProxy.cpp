#include "App/Preferences/MConfigureProxy.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

#include "App/Shell/MDialogRunner.h"
#include "App/Shell/MGlobalObject.h"
#include "App/Shell/MProxySetup.h"
#include "Common/Context/MSettingsFile.h"

MConfigureProxy::MConfigureProxy(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MConfigureProxy"));
    setWindowTitle(tr("Proxy Settings"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    m_none = new QRadioButton(tr("No proxy"), this);
    m_none->setObjectName(QStringLiteral("noProxy"));
    m_system = new QRadioButton(tr("Use the system's proxy"), this);
    m_system->setObjectName(QStringLiteral("systemProxy"));
    m_systemProxy = new QLabel(this);
    m_systemProxy->setObjectName(QStringLiteral("systemProxyDescription"));
    m_systemProxy->setTextFormat(Qt::PlainText);
    m_systemProxy->setIndent(20);
    m_custom = new QRadioButton(tr("Use this proxy:"), this);
    m_custom->setObjectName(QStringLiteral("customProxy"));
    for (QWidget* w : {static_cast<QWidget*>(m_none), static_cast<QWidget*>(m_system),
                       static_cast<QWidget*>(m_systemProxy), static_cast<QWidget*>(m_custom)})
        layout->addWidget(w);
    auto* form = new QFormLayout;
    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("proxyType"));
    m_type->addItem(tr("SOCKS5"), 0);
    m_type->addItem(tr("HTTP"), 1);
    m_host = new QLineEdit(this);
    m_host->setObjectName(QStringLiteral("hostName"));
    m_port = new QSpinBox(this);
    m_port->setObjectName(QStringLiteral("port"));
    m_port->setRange(0, 65535);
    m_user = new QLineEdit(this);
    m_user->setObjectName(QStringLiteral("userName"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("password"));
    m_password->setEchoMode(QLineEdit::Password);
    form->addRow(tr("Type:"), m_type);
    form->addRow(tr("Host:"), m_host);
    form->addRow(tr("Port:"), m_port);
    form->addRow(tr("User name:"), m_user);
    form->addRow(tr("Password:"), m_password);
    layout->addLayout(form);
    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &MConfigureProxy::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (QRadioButton* b : {m_none, m_system, m_custom})
        connect(b, &QRadioButton::toggled, this, &MConfigureProxy::updateEnabled);
    loadState();
    resize(sizeHint());
}

void MConfigureProxy::loadState()
{
    const QNetworkProxy system = findSystemProxy();
    m_systemProxy->setText(system.type() == QNetworkProxy::NoProxy ? tr("No system proxy detected.")
                                                                   : proxyDescription(system));
    const QNetworkProxy custom = readCustomProxy();
    m_type->setCurrentIndex(custom.type() == QNetworkProxy::Socks5Proxy ? 0 : 1);
    m_host->setText(custom.hostName());
    m_port->setValue(custom.port());
    m_user->setText(custom.user());
    m_password->setText(custom.password());
    const int choice = storedProxyChoice();
    (choice == 0 ? m_none : choice == 2 ? m_custom : m_system)->setChecked(true);
    updateEnabled();
}

void MConfigureProxy::updateEnabled()
{
    const bool custom = m_custom->isChecked();
    for (QWidget* w :
         {static_cast<QWidget*>(m_type), static_cast<QWidget*>(m_host), static_cast<QWidget*>(m_port),
          static_cast<QWidget*>(m_user), static_cast<QWidget*>(m_password)})
        w->setEnabled(custom);
}

void MConfigureProxy::accept()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Proxy"));
    settings.setValue(QStringLiteral("ProxyChoice"), m_none->isChecked() ? 0 : m_custom->isChecked() ? 2 : 1);
    settings.setValue(QStringLiteral("Type"), m_type->currentData().toInt());
    settings.setValue(QStringLiteral("HostName"), m_host->text().trimmed());
    settings.setValue(QStringLiteral("Port"), uint(m_port->value()));
    settings.setValue(QStringLiteral("UserName"), m_user->text());
    settings.endGroup();
    if (!MSettingsFile::syncChecked(settings)) {
        showMessageBox(this, QMessageBox::Warning, windowTitle(),
                       tr("The proxy settings could not be saved to %1.").arg(settings.fileName()));
        return;
    }
    const MSecretStore::Status stored = storeProxyPassword(m_password->text());
    if (stored == MSecretStore::Status::Failed) {
        showMessageBox(this, QMessageBox::Warning, windowTitle(),
                       tr("The proxy password could not be kept in the system's password store."));
        return;
    }
    theApp().applyProxySettings();
    QDialog::accept();
}
