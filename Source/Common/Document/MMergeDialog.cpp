#include "Common/Document/MMergeDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

MQueryMergeBehaviorDlg::MQueryMergeBehaviorDlg(QWidget* parent) : MFixedSizeDialog(parent)
{
    setObjectName(QStringLiteral("MQueryMergeBehaviorDlg"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(400, 112);
    setWindowTitle(tr("Merge Method"));
    auto* layout = new QVBoxLayout(this);
    m_organize = new QRadioButton(tr("Group similar topics together"), this);
    m_organize->setObjectName(QStringLiteral("organize"));
    m_organize->setChecked(true);
    m_append = new QRadioButton(tr("Place the assignments end to end"), this);
    m_append->setObjectName(QStringLiteral("append"));
    m_group = new QButtonGroup(this);
    m_group->setObjectName(QStringLiteral("buttonGroup"));
    m_group->addButton(m_organize);
    m_group->addButton(m_append);
    layout->addWidget(m_organize);
    layout->addWidget(m_append);
    auto* row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->addItem(new QSpacerItem(10, 10, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_remember = new QCheckBox(tr("Always do it this way"), this);
    m_remember->setObjectName(QStringLiteral("remember"));
    row->addWidget(m_remember);
    layout->addLayout(row);
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(m_buttonBox);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int MQueryMergeBehaviorDlg::appendChosen() const
{
    return m_append->isChecked() ? 1 : 0;
}

int MQueryMergeBehaviorDlg::mergeMethodToRemember() const
{
    return m_remember->isChecked() ? appendChosen() : 2;
}
