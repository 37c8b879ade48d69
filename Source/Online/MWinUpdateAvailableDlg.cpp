#include "Online/MWinUpdateAvailableDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MWinUpdateAvailableDlg::MWinUpdateAvailableDlg(QWidget* parent) : MFixedSizeDialog(parent)
{
    setObjectName(QStringLiteral("MWinUpdateAvailableDlg"));
    setWindowTitle(tr("Update Available"));
    auto* layout = new QVBoxLayout(this);
    m_version = new QLabel(this);
    m_version->setObjectName(QStringLiteral("versionLabel"));
    m_version->setTextFormat(Qt::PlainText);
    QFont bold = m_version->font();
    bold.setBold(true);
    m_version->setFont(bold);
    layout->addWidget(m_version);
    auto* question = new QLabel(tr("Would you like to see what is new and get it now?"), this);
    question->setObjectName(QStringLiteral("questionLabel"));
    layout->addWidget(question);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->button(QDialogButtonBox::No)->setText(tr("Not Now"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void MWinUpdateAvailableDlg::setNewVersion(const QString& version)
{
    m_version->setText(tr("Version %1 is now available.").arg(version));
}

QString MWinUpdateAvailableDlg::versionText() const
{
    return m_version->text();
}
