#include "Topics/MTopicOptionSupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QSlider>

#include "Common/Document/MDialogExchange.h"

namespace {

void exchangeByteCheckBox(MDataExchange& dx, QAbstractButton* button, qint32& field)
{
    bool on = field != 0;
    exchangeCheckBoxBool(dx, button, on);
    if (dx.saving() && button)
        field = on ? 1 : 0;
}

} // namespace

qint32 optionValueAt(const std::vector<qint32>& values, int option)
{
    return option >= 0 && option < static_cast<int>(values.size()) ? values[static_cast<size_t>(option)] : 0;
}

void setOptionValueAt(std::vector<qint32>& values, int option, qint32 value)
{
    if (option >= 0 && option < static_cast<int>(values.size()))
        values[static_cast<size_t>(option)] = value;
}

bool changeOptionValueAt(std::vector<qint32>& values, int option, qint32 value)
{
    if (optionValueAt(values, option) == value)
        return false;
    setOptionValueAt(values, option, value);
    return true;
}

void exchangeOptionControl(MDataExchange& dx, MControl control, QWidget* widget, qint32& field)
{
    switch (control) {
    case MControl::radioGroup:
        exchangeRadioGroup(dx, qobject_cast<QAbstractButton*>(widget), field);
        break;
    case MControl::checkBox:
        exchangeCheckBox(dx, qobject_cast<QAbstractButton*>(widget), field);
        break;
    case MControl::slider:
        exchangeSlider(dx, qobject_cast<QSlider*>(widget), field);
        break;
    case MControl::comboIndex:
        exchangeComboIndex(dx, qobject_cast<QComboBox*>(widget), field);
        break;
    case MControl::checkBoxBool:
        exchangeByteCheckBox(dx, qobject_cast<QAbstractButton*>(widget), field);
        break;
    case MControl::quantity:
    case MControl::comboText:
        break;
    }
}

void allowOptionCheckBox(QAbstractButton* box, std::vector<qint32>& values, int option, bool allowed)
{
    if (!allowed) {
        setOptionValueAt(values, option, 0);
        if (box)
            box->setChecked(false);
    }
    if (box)
        box->setEnabled(allowed);
}

void setDialogRangeText(QObject* dialog, const QString& text)
{
    if (auto* label = dialog ? dialog->findChild<QLabel*>(QStringLiteral("rangeLabel")) : nullptr)
        label->setText(text);
}

qint32 checkedStoredOption(const char* className, const char* optionName, qint32 value, qint32 defaultValue,
                           qint32 minimum, qint32 maximum)
{
    if (value >= minimum && value <= maximum)
        return value;
    qWarning("%s: stored option \"%s\" has the value %i, which the options dialog cannot give; using %i",
             className, optionName, value, defaultValue);
    return defaultValue;
}

void reportRepairedOptions(const char* className)
{
    qWarning("%s: stored options leave nothing to generate; using defaults for the conflicting ones",
             className);
}

bool anyOptionSet(const std::vector<qint32>& values, int first, int last)
{
    for (int i = first; i <= last; ++i) {
        if (optionValueAt(values, i) != 0)
            return true;
    }
    return false;
}
