#include "App/Preferences/MAboutBox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "Common/Context/MAppContext.h"

MAboutBox::MAboutBox(QWidget* parent) : MFixedSizeDialog(parent)
{
    setObjectName(QStringLiteral("MAboutBox"));
    const ProgramInfo& info = appContext().programInfo;
    setWindowTitle(tr("About %1").arg(info.titleText));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(info.titleText, this);
    title->setObjectName(QStringLiteral("titleLabel"));
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title);
    auto* edition = new QLabel(info.editionText, this);
    edition->setObjectName(QStringLiteral("editionLabel"));
    layout->addWidget(edition);
    auto* version = new QLabel(tr("Version %1").arg(info.versionText()), this);
    version->setObjectName(QStringLiteral("versionLabel"));
    layout->addWidget(version);
    auto* maker = new QLabel(tr("Copyright \u00a9 Orvel Software. All rights reserved."), this);
    maker->setObjectName(QStringLiteral("makerLabel"));
    layout->addWidget(maker);
    for (QLabel* label : {title, edition, version, maker})
        label->setTextFormat(Qt::PlainText);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    resize(sizeHint());
}
