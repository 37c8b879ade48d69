#include "Online/MVeltraDialogs.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* messageLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("message"));
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #b00000"));
    return label;
}

QDialogButtonBox* okCancel(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

} // namespace

MVeltraSignInDlg::MVeltraSignInDlg(MVeltraInterface& platform, QWidget* parent)
    : QDialog(parent), m_platform(platform)
{
    setObjectName(QStringLiteral("MVeltraSignInDlg"));
    setWindowTitle(tr("Sign In to Veltra Classroom"));
    m_email = new QLineEdit(platform.email(), this);
    m_email->setObjectName(QStringLiteral("email"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("password"));
    m_password->setEchoMode(QLineEdit::Password);
    m_message = messageLabel(this);
    m_buttons = okCancel(this);
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("Sign In"));
    auto* form = new QFormLayout;
    form->addRow(tr("E-mail:"), m_email);
    form->addRow(tr("Password:"), m_password);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_message);
    layout->addWidget(m_buttons);
    if (!m_email->text().isEmpty())
        m_password->setFocus();
    fitTitleAndAddress();
}

// At its layout's own size the dialog is narrower than its title, which the
// title bar then cuts, and a school address scrolls in its field.
void MVeltraSignInDlg::fitTitleAndAddress()
{
    const QFontMetrics metrics = m_email->fontMetrics();
    m_email->setMinimumWidth(
        metrics.horizontalAdvance(QStringLiteral("firstname.lastname@district.k12.example")));
    // Title bars commonly set the title in bold; their icon and buttons take
    // about this much beside it.
    QFont titleFont = font();
    titleFont.setBold(true);
    const int titleBar = 8 * metrics.averageCharWidth() + 96;
    setMinimumWidth(QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + titleBar);
}

QString MVeltraSignInDlg::message() const
{
    return m_message->text();
}

void MVeltraSignInDlg::setBusy(bool busy)
{
    m_email->setEnabled(!busy);
    m_password->setEnabled(!busy);
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!busy);
}

void MVeltraSignInDlg::accept()
{
    if (m_email->text().trimmed().isEmpty() || m_password->text().isEmpty()) {
        m_message->setText(tr("Please enter your e-mail address and your password."));
        return;
    }
    m_message->setText(tr("Signing in..."));
    setBusy(true);
    QPointer<MVeltraSignInDlg> self(this);
    m_platform.signIn(m_email->text(), m_password->text(), [self](bool ok, const QString& error) {
        if (!self)
            return;
        self->m_password->clear();
        self->setBusy(false);
        if (ok) {
            self->QDialog::accept();
            return;
        }
        self->m_message->setText(error);
        self->m_password->setFocus();
    });
}

MVeltraAddCourseDlg::MVeltraAddCourseDlg(MVeltraInterface& platform, QWidget* parent)
    : MFixedSizeDialog(parent), m_platform(platform)
{
    setObjectName(QStringLiteral("MVeltraAddCourseDlg"));
    setWindowTitle(tr("Add Course"));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("courseName"));
    m_message = messageLabel(this);
    m_buttons = okCancel(this);
    auto* form = new QFormLayout;
    form->addRow(tr("Course name:"), m_name);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_message);
    layout->addWidget(m_buttons);
}

QString MVeltraAddCourseDlg::message() const
{
    return m_message->text();
}

void MVeltraAddCourseDlg::accept()
{
    if (m_name->text().trimmed().isEmpty()) {
        m_message->setText(tr("Please enter a name for the course."));
        return;
    }
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    QPointer<MVeltraAddCourseDlg> self(this);
    m_platform.addCourse(m_name->text(), [self](bool ok, const QString& error, MVeltraCourse course) {
        if (!self)
            return;
        self->m_buttons->button(QDialogButtonBox::Ok)->setEnabled(true);
        if (!ok) {
            self->m_message->setText(error);
            return;
        }
        self->m_course = course;
        self->QDialog::accept();
    });
}
