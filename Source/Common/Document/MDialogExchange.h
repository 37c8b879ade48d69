#pragma once

// Data exchange between dialog controls and plain option fields. A dialog keeps
// its values in ints, flags and texts and moves them to or from its controls in
// one place, its exchangeOptions, which calls one exchange function per control.

#include <QDialog>

#include "Common/ObjectModel/CString.h"
#include "Common/ObjectModel/MExtent.h"

class QAbstractButton;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPlainTextEdit;
class QSlider;
class QSpinBox;

class MMFCDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MMFCDialog(QWidget* parent = nullptr);

    virtual void updateData(bool save);
    virtual void exchangeOptions(MDataExchange& dx);

public slots:
    void onAccepted();
};

void exchangeComboIndex(MDataExchange& dx, QComboBox* box, qint32& field);
void exchangeComboText(MDataExchange& dx, QComboBox* box, CString& field);
void exchangeCheckBox(MDataExchange& dx, QAbstractButton* button, qint32& field);
void exchangeCheckBoxBool(MDataExchange& dx, QAbstractButton* button, bool& field);
void exchangeRadioGroup(MDataExchange& dx, QAbstractButton* button, qint32& field);
void exchangeSlider(MDataExchange& dx, QSlider* slider, qint32& field);
void exchangeLineEditInt(MDataExchange& dx, QLineEdit* edit, qint32& field);
void exchangePlainText(MDataExchange& dx, QPlainTextEdit* edit, CString& field);

// Index of the checked button of the button's group (its QButtonGroup, or else
// the run of consecutive sibling radio buttons that holds it). Group: -3 none
// checked, -4 checked button not listed. Sibling run: -1 more than one checked,
// -2 none checked.
int checkedButtonIndex(QAbstractButton* button);
// Checks the button at the index of the group; false when the index is outside it.
bool checkButtonAtIndex(QAbstractButton* button, int index);

void setComboIndexSilently(QComboBox* box, int index);
void setLineEditTextSilently(QLineEdit* edit, const CString& text);
void setDoubleSpinValueSilently(QDoubleSpinBox* box, double value);
void setSpinValueSilently(QSpinBox* box, int value);
