#include "Online/MNotificationsDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Online/MOnlineConfig.h"

MNotificationsDlg::MNotificationsDlg(QWidget* parent, const MNotification& notice) : MFixedSizeDialog(parent)
{
    setObjectName(QStringLiteral("MNotificationsDlg"));
    setWindowTitle(tr("News from Orvel Software"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(notice.title, this);
    title->setObjectName(QStringLiteral("title"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* text = new QLabel(notice.text, this);
    text->setObjectName(QStringLiteral("text"));
    text->setWordWrap(true);
    text->setMinimumWidth(380);
    for (QLabel* label : {title, text}) {
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(label);
    }
    title->setVisible(!notice.title.isEmpty());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    const QUrl link(notice.link, QUrl::StrictMode);
    if (!notice.link.isEmpty() && insecureUrlReason(link).isEmpty() &&
        isOnConfiguredHost(link, onlineEndpoints())) {
        m_link = buttons->addButton(tr("More Information..."), QDialogButtonBox::ActionRole);
        m_link->setObjectName(QStringLiteral("moreInformation"));
        connect(m_link, &QPushButton::clicked, this, [link] { openExternalUrl(link); });
    }
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
