#pragma once

// The two questions asked while the worksheet is reshaped: how many questions
// the whole worksheet should have, and what to do when it cannot be made as
// short as the pages asked for.

#include "Common/Document/MFixedSizeDialog.h"

class QAbstractButton;
class QDialogButtonBox;
class QIntValidator;
class QLabel;
class QLineEdit;

// "Change Assignment Length": the total number of questions.
class MQueryNumQuestionsDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MQueryNumQuestionsDlg(QWidget* parent = nullptr);

    void setRange(int minimum, int current, int maximum);
    int numQuestions() const;

    QLineEdit* numberField() const { return m_numQuestions; }
    QLabel* errorLabel() const { return m_errorMsg; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }

public slots:
    void on_numQuestions_textChanged(const QString& text);

private:
    QLabel* m_label = nullptr;
    QLineEdit* m_numQuestions = nullptr;
    QLabel* m_errorMsg = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
    QIntValidator* m_validator = nullptr;
    bool m_showMinimum = false;
};

// "Assignment Length": keep the shortest length or round up to whole pages.
class MQueryLengthDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    enum Result { keepShortest = 910, roundUp = 911 };

    explicit MQueryLengthDlg(QWidget* parent = nullptr);

    void setLengths(double shortestPages, int roundedPages);

    QLabel* label() const { return m_label; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }

public slots:
    void onButtonClicked(QAbstractButton* button);

private:
    QLabel* m_label = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
};
