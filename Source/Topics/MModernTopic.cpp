#include "Topics/MModernTopic.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSlider>

#include "Common/ObjectModel/CArchive.h"

namespace {

constexpr qint32 kModernSchema = 1;

} // namespace

MModernOptions::MModernOptions(const MModernTable& table, QWidget* parent)
    : MStandardQueryOptions(parent), m_table(table)
{
    for (int i = 0; i < table.count; ++i)
        values.push_back(table.fields[i].defaultValue);
}

qint32 MModernOptions::value(int option) const
{
    return option >= 0 && option < static_cast<int>(values.size()) ? values[static_cast<size_t>(option)] : 0;
}

void MModernOptions::setValue(int option, qint32 value)
{
    if (option >= 0 && option < static_cast<int>(values.size()))
        values[static_cast<size_t>(option)] = value;
}

void MModernOptions::finishSetUp()
{
    setUpCommonControls();
    m_controls.clear();
    for (int i = 0; i < m_table.count; ++i)
        m_controls.push_back(findChild<QWidget*>(QString::fromLatin1(m_table.fields[i].objectName)));
}

void MModernOptions::exchangeOptions(MDataExchange& dx)
{
    MStandardQueryOptions::exchangeOptions(dx);
    for (int i = 0; i < m_table.count && i < static_cast<int>(m_controls.size()); ++i) {
        qint32& field = values[static_cast<size_t>(i)];
        QWidget* widget = m_controls[static_cast<size_t>(i)];
        switch (m_table.fields[i].control) {
        case MControl::checkBox:
            exchangeCheckBox(dx, qobject_cast<QAbstractButton*>(widget), field);
            break;
        case MControl::radioGroup:
            exchangeRadioGroup(dx, qobject_cast<QAbstractButton*>(widget), field);
            break;
        case MControl::slider:
            exchangeSlider(dx, qobject_cast<QSlider*>(widget), field);
            break;
        default:
            break;
        }
    }
}

void MModernOptions::allowCheckBox(int option, bool allowed)
{
    auto* box = option >= 0 && option < static_cast<int>(m_controls.size())
                    ? qobject_cast<QAbstractButton*>(m_controls[static_cast<size_t>(option)])
                    : nullptr;
    if (!allowed) {
        setValue(option, 0);
        if (box)
            box->setChecked(false);
    }
    if (box)
        box->setEnabled(allowed);
}

void MModernOptions::setRangeText(const QString& text)
{
    if (auto* label = findChild<QLabel*>(QStringLiteral("rangeLabel")))
        label->setText(text);
}

void storeModernOptions(CArchive& ar, const MModernTable& table, qint32 multipleChoice,
                        const std::vector<qint32>& values)
{
    ar << kModernSchema << multipleChoice;
    for (int i = 0; i < table.count; ++i) {
        const qint32 value = values[static_cast<size_t>(i)];
        if (table.fields[i].isFlag)
            ar << static_cast<qint8>(value != 0 ? 1 : 0);
        else
            ar << value;
    }
}

void loadModernOptions(CArchive& ar, const MModernTable& table, const char* className, qint32& multipleChoice,
                       std::vector<qint32>& values)
{
    ar.readSchema(kModernSchema);
    int bytes = 4;
    for (int i = 0; i < table.count; ++i)
        bytes += table.fields[i].isFlag ? 1 : 4;
    // A cut-off file must not read as a set of default options.
    ar.checkAvailable(bytes);
    qint32 type = 0;
    ar >> type;
    if (type != 0 && type != 1) {
        qWarning(
            "%s: stored question type %i is neither free response nor multiple choice; using free response",
            className, type);
        type = 0;
    }
    std::vector<qint32> loaded(static_cast<size_t>(table.count), 0);
    for (int i = 0; i < table.count; ++i) {
        const MModernField& field = table.fields[i];
        qint32 value = 0;
        if (field.isFlag) {
            bool on = false;
            ar >> on;
            value = on ? 1 : 0;
        } else {
            ar >> value;
        }
        if (value < field.minimum || value > field.maximum) {
            qWarning(
                "%s: stored option \"%s\" has the value %i, which the options dialog cannot give; using %i",
                className, field.name, value, field.defaultValue);
            value = field.defaultValue;
        }
        loaded[static_cast<size_t>(i)] = value;
    }
    multipleChoice = type;
    values = loaded;
}
