#pragma once

// The dialogs of the online classroom: signing in, and naming a new course.
// Each waits for the platform's answer itself, so that a refused sign-in or
// course is told in the dialog and can be corrected there.

#include <QDialog>

#include "Common/Document/MFixedSizeDialog.h"
#include "Online/MVeltraInterface.h"

class QDialogButtonBox;
class QLabel;
class QLineEdit;

class MVeltraSignInDlg : public QDialog
{
    Q_OBJECT

public:
    MVeltraSignInDlg(MVeltraInterface& platform, QWidget* parent = nullptr);

    QString message() const;

public slots:
    void accept() override;

private:
    void fitTitleAndAddress();
    void setBusy(bool busy);

    MVeltraInterface& m_platform;
    QLineEdit* m_email = nullptr;
    QLineEdit* m_password = nullptr;
    QLabel* m_message = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};

class MVeltraAddCourseDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    MVeltraAddCourseDlg(MVeltraInterface& platform, QWidget* parent = nullptr);

    // The course made, once the dialog was accepted.
    MVeltraCourse course() const { return m_course; }
    QString message() const;

public slots:
    void accept() override;

private:
    MVeltraInterface& m_platform;
    QLineEdit* m_name = nullptr;
    QLabel* m_message = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    MVeltraCourse m_course;
};
