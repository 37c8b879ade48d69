#include "Common/Document/MDialogExchange.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

MMFCDialog::MMFCDialog(QWidget* parent) : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(this, &QDialog::accepted, this, &MMFCDialog::onAccepted);
}

void MMFCDialog::updateData(bool save)
{
    MDataExchange dx(save);
    exchangeOptions(dx);
}

void MMFCDialog::exchangeOptions(MDataExchange&) {}

void MMFCDialog::onAccepted()
{
    updateData(true);
}

namespace {

int decimalOrZero(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

// The longest run of consecutive radio-button children of the button's parent
// that contains the button.
QList<QRadioButton*> siblingRun(QAbstractButton* button)
{
    QList<QRadioButton*> run;
    QObject* parent = button->parent();
    if (!parent)
        return run;
    bool found = false;
    for (QObject* child : parent->children()) {
        auto* radio = qobject_cast<QRadioButton*>(child);
        if (!radio) {
            if (found)
                break;
            run.clear();
            continue;
        }
        run.append(radio);
        if (radio == button)
            found = true;
    }
    if (!found)
        run.clear();
    return run;
}

} // namespace

void exchangeComboIndex(MDataExchange& dx, QComboBox* box, qint32& field)
{
    if (!box)
        return;
    if (dx.saving()) {
        field = box->currentIndex();
        return;
    }
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(field);
}

void exchangeComboText(MDataExchange& dx, QComboBox* box, CString& field)
{
    if (!box)
        return;
    if (dx.saving()) {
        field = CString(box->currentText());
        return;
    }
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(box->findText(field.toQString(), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void exchangeCheckBox(MDataExchange& dx, QAbstractButton* button, qint32& field)
{
    if (!button)
        return;
    if (dx.saving())
        field = button->isChecked() ? 1 : 0;
    else
        button->setChecked(field != 0);
}

void exchangeCheckBoxBool(MDataExchange& dx, QAbstractButton* button, bool& field)
{
    if (!button)
        return;
    if (dx.saving())
        field = button->isChecked();
    else
        button->setChecked(field);
}

void exchangeRadioGroup(MDataExchange& dx, QAbstractButton* button, qint32& field)
{
    if (!button)
        return;
    if (dx.saving()) {
        const int index = checkedButtonIndex(button);
        if (index >= 0)
            field = index;
        return;
    }
    checkButtonAtIndex(button, field);
}

void exchangeSlider(MDataExchange& dx, QSlider* slider, qint32& field)
{
    if (!slider)
        return;
    if (dx.saving())
        field = slider->value();
    else
        slider->setValue(field);
}

void exchangeLineEditInt(MDataExchange& dx, QLineEdit* edit, qint32& field)
{
    if (!edit)
        return;
    if (dx.saving())
        field = decimalOrZero(edit->text());
    else
        edit->setText(QString::number(field));
}

void exchangePlainText(MDataExchange& dx, QPlainTextEdit* edit, CString& field)
{
    if (!edit)
        return;
    if (dx.saving()) {
        field = CString(edit->toPlainText());
        return;
    }
    const QSignalBlocker blocker(edit);
    const QSignalBlocker documentBlocker(edit->document());
    edit->setPlainText(field.toQString());
}

int checkedButtonIndex(QAbstractButton* button)
{
    if (!button)
        return -2;
    if (QButtonGroup* group = button->group()) {
        QAbstractButton* checked = group->checkedButton();
        if (!checked)
            return -3;
        const int index = group->buttons().indexOf(checked);
        return index < 0 ? -4 : index;
    }
    const QList<QRadioButton*> run = siblingRun(button);
    int index = -2;
    for (int i = 0; i < run.size(); ++i) {
        if (!run.at(i)->isChecked())
            continue;
        if (index >= 0)
            return -1;
        index = i;
    }
    return index;
}

bool checkButtonAtIndex(QAbstractButton* button, int index)
{
    if (!button)
        return false;
    QAbstractButton* target = nullptr;
    if (QButtonGroup* group = button->group()) {
        const QList<QAbstractButton*> buttons = group->buttons();
        if (index < 0 || index >= buttons.size())
            return false;
        target = buttons.at(index);
    } else {
        const QList<QRadioButton*> run = siblingRun(button);
        if (index < 0 || index >= run.size())
            return false;
        target = run.at(index);
    }
    if (!target->isChecked())
        target->setChecked(true);
    return true;
}

void setComboIndexSilently(QComboBox* box, int index)
{
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(index);
}

void setLineEditTextSilently(QLineEdit* edit, const CString& text)
{
    const QSignalBlocker blocker(edit);
    edit->setText(text.toQString());
}

void setDoubleSpinValueSilently(QDoubleSpinBox* box, double value)
{
    const QSignalBlocker blocker(box);
    box->setValue(value);
}

void setSpinValueSilently(QSpinBox* box, int value)
{
    const QSignalBlocker blocker(box);
    box->setValue(value);
}
