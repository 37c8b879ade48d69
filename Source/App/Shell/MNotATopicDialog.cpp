#include "App/Shell/MNotATopicDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "App/Shell/MGlobalObject.h"

MJustAHeadingDlg::MJustAHeadingDlg(QWidget* parent) : MFixedSizeDialog(parent)
{
    setObjectName(QStringLiteral("MJustAHeadingDlg"));
    setWindowTitle(tr("Not a Topic"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto* label = new QLabel(tr("What you selected is just a heading.  Please select a topic below this "
                                "heading to generate questions."),
                             this);
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(true);
    layout->addWidget(label);
    m_dontShowAgain = new QCheckBox(tr("Don't show this again"), this);
    m_dontShowAgain->setObjectName(QStringLiteral("dontShowAgain"));
    m_dontShowAgain->setChecked(true);
    layout->addWidget(m_dontShowAgain);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    QMetaObject::connectSlotsByName(this);
    resize(sizeHint());
}

void MJustAHeadingDlg::on_MJustAHeadingDlg_accepted()
{
    MPreferences& preferences = theApp().preferences;
    const qint32 warn = m_dontShowAgain->isChecked() ? 0 : 1;
    if (warn == preferences.warnOnHeadingClick)
        return;
    preferences.warnOnHeadingClick = warn;
    preferences.save();
}
