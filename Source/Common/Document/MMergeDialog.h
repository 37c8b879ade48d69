#pragma once

// "Merge Method": how another worksheet joins the open one, and whether to
// remember the choice.

#include "Common/Document/MFixedSizeDialog.h"

class QButtonGroup;
class QCheckBox;
class QDialogButtonBox;
class QRadioButton;

class MQueryMergeBehaviorDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MQueryMergeBehaviorDlg(QWidget* parent = nullptr);

    // 1 append end to end, 0 group similar topics.
    int appendChosen() const;
    // The merge preference to store: the choice when "remember" is checked, else 2 (ask).
    int mergeMethodToRemember() const;

    QRadioButton* organizeButton() const { return m_organize; }
    QRadioButton* appendButton() const { return m_append; }
    QCheckBox* rememberBox() const { return m_remember; }

private:
    QRadioButton* m_organize = nullptr;
    QRadioButton* m_append = nullptr;
    QButtonGroup* m_group = nullptr;
    QCheckBox* m_remember = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
};
