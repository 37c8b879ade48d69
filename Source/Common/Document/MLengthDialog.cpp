#include "Common/Document/MLengthDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The small dialogs of this file keep the size their layout gives them.
void makeFixedSize(QDialog* dialog)
{
    dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace

MQueryNumQuestionsDlg::MQueryNumQuestionsDlg(QWidget* parent) : MFixedSizeDialog(parent)
{
    setObjectName(QStringLiteral("MQueryNumQuestionsDlg"));
    resize(280, 120);
    setWindowTitle(tr("Change Assignment Length"));
    auto* layout = new QVBoxLayout(this);
    m_label =
        new QLabel(tr("Enter the total number of questions you would like the\nassignment to have:"), this);
    m_label->setObjectName(QStringLiteral("label"));
    layout->addWidget(m_label);
    auto* row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_numQuestions = new QLineEdit(this);
    m_numQuestions->setObjectName(QStringLiteral("numQuestions"));
    row->addWidget(m_numQuestions);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->setStretch(0, 10);
    row->setStretch(1, 9);
    row->setStretch(2, 10);
    layout->addLayout(row);
    m_errorMsg = new QLabel(this);
    m_errorMsg->setObjectName(QStringLiteral("errorMsg"));
    m_errorMsg->setStyleSheet(QStringLiteral("QLabel{color:blue;}"));
    layout->addWidget(m_errorMsg);
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(m_buttonBox);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_validator = new QIntValidator(1, 100, this);
    m_numQuestions->setValidator(m_validator);
    connect(m_numQuestions, &QLineEdit::textChanged, this,
            &MQueryNumQuestionsDlg::on_numQuestions_textChanged);
    makeFixedSize(this);
}

void MQueryNumQuestionsDlg::setRange(int minimum, int current, int maximum)
{
    m_validator->setRange(minimum, maximum);
    m_numQuestions->setText(QString::number(current));
    m_numQuestions->selectAll();
    on_numQuestions_textChanged(m_numQuestions->text());
}

void MQueryNumQuestionsDlg::on_numQuestions_textChanged(const QString& text)
{
    QString copy = text;
    int position = 0;
    const bool acceptable = m_validator->validate(copy, position) == QValidator::Acceptable;
    m_buttonBox->button(QDialogButtonBox::Ok)->setEnabled(acceptable);
    bool isNumber = false;
    const int value = text.toInt(&isNumber, 10);
    if (!acceptable && isNumber && value < m_validator->bottom())
        m_showMinimum = true;
    if (m_showMinimum)
        m_errorMsg->setText(tr("Minimum is %1").arg(m_validator->bottom()));
}

int MQueryNumQuestionsDlg::numQuestions() const
{
    bool ok = false;
    const int value = m_numQuestions->text().toInt(&ok, 10);
    return ok ? value : 0;
}

MQueryLengthDlg::MQueryLengthDlg(QWidget* parent) : MFixedSizeDialog(parent)
{
    setObjectName(QStringLiteral("MQueryLengthDlg"));
    resize(359, 114);
    setWindowTitle(tr("Assignment Length"));
    auto* layout = new QVBoxLayout(this);
    m_label = new QLabel(QStringLiteral("TextLabel"), this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(m_label);
    m_buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(m_buttonBox);
    connect(m_buttonBox, &QDialogButtonBox::clicked, this, &MQueryLengthDlg::onButtonClicked);
    makeFixedSize(this);
}

void MQueryLengthDlg::setLengths(double shortestPages, int roundedPages)
{
    const QString shortest = QString::number(shortestPages, 'f', 2);
    m_label->setText(
        tr("The shortest the assignment can be is %1 pages.").arg(shortest) + QStringLiteral("\n") +
        tr("Would you like to make it that length or round up to %n page(s)?", nullptr, roundedPages));
    m_buttonBox->button(QDialogButtonBox::Yes)->setText(tr("%n page(s)", nullptr, roundedPages));
    m_buttonBox->button(QDialogButtonBox::No)->setText(tr("%1 pages").arg(shortest));
}

void MQueryLengthDlg::onButtonClicked(QAbstractButton* button)
{
    switch (m_buttonBox->standardButton(button)) {
    case QDialogButtonBox::Yes:
        done(roundUp);
        break;
    case QDialogButtonBox::No:
        done(keepShortest);
        break;
    default:
        done(0);
        break;
    }
}
