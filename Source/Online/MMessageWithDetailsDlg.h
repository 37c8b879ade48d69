#pragma once

// A message about a failed online operation: what went wrong in words, and
// the technical details (address, status, error) behind a button.

#include <functional>

#include "Common/Document/MFixedSizeDialog.h"

class QPlainTextEdit;
class QPushButton;

class MMessageWithDetailsDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    MMessageWithDetailsDlg(QWidget* parent, const QString& title, const QString& text,
                           const QString& details);

    QString text() const { return m_text; }
    QString details() const { return m_details; }

private:
    QString m_text;
    QString m_details;
    QPlainTextEdit* m_detailsView = nullptr;
    QPushButton* m_toggle = nullptr;
};

// Shows a failure to the user. A test (or a program without a person in
// front of it) puts its own reporter in place of the dialog.
using MOnlineFailureReporter =
    std::function<void(QWidget* parent, const QString& title, const QString& text, const QString& details)>;
void reportOnlineFailure(QWidget* parent, const QString& title, const QString& text, const QString& details);
// An empty reporter restores the dialog.
void setOnlineFailureReporter(MOnlineFailureReporter reporter);
