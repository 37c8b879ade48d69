#pragma once

// "Not a Topic": tells the teacher that the activated row of the topic list is
// a heading, and offers not to say so again.

#include "Common/Document/MFixedSizeDialog.h"

class QCheckBox;

class MJustAHeadingDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MJustAHeadingDlg(QWidget* parent = nullptr);

    QCheckBox* dontShowAgain() const { return m_dontShowAgain; }

private slots:
    // Stores the opposite of the check box as the heading-click warning and
    // saves the preferences, when that changes the stored value.
    void on_MJustAHeadingDlg_accepted();

private:
    QCheckBox* m_dontShowAgain = nullptr;
};
