#include "Online/MMessageWithDetailsDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

MOnlineFailureReporter& reporter()
{
    static MOnlineFailureReporter current;
    return current;
}

} // namespace

MMessageWithDetailsDlg::MMessageWithDetailsDlg(QWidget* parent, const QString& title, const QString& text,
                                               const QString& details)
    : MFixedSizeDialog(parent), m_text(text), m_details(details)
{
    setObjectName(QStringLiteral("MMessageWithDetailsDlg"));
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("message"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMinimumWidth(360);
    layout->addWidget(label);
    m_detailsView = new QPlainTextEdit(details, this);
    m_detailsView->setObjectName(QStringLiteral("details"));
    m_detailsView->setReadOnly(true);
    m_detailsView->setVisible(false);
    m_detailsView->setMinimumHeight(90);
    layout->addWidget(m_detailsView);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    m_toggle = buttons->addButton(tr("Show Details"), QDialogButtonBox::ActionRole);
    m_toggle->setObjectName(QStringLiteral("toggleDetails"));
    m_toggle->setEnabled(!details.isEmpty());
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_toggle, &QPushButton::clicked, this, [this] {
        const bool show = !m_detailsView->isVisible();
        m_detailsView->setVisible(show);
        m_toggle->setText(show ? tr("Hide Details") : tr("Show Details"));
        adjustSize();
    });
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void reportOnlineFailure(QWidget* parent, const QString& title, const QString& text, const QString& details)
{
    if (reporter()) {
        reporter()(parent, title, text, details);
        return;
    }
    MMessageWithDetailsDlg dialog(parent, title, text, details);
    dialog.exec();
}

void setOnlineFailureReporter(MOnlineFailureReporter current)
{
    reporter() = std::move(current);
}
