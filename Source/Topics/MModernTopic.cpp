#include "Topics/MModernTopic.h"

#include <QAbstractButton>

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
    return optionValueAt(values, option);
}

void MModernOptions::setValue(int option, qint32 value)
{
    setOptionValueAt(values, option, value);
}

void MModernOptions::setEasyOptions()
{
    writeOptionPreset(m_table.presets, 0, values);
}

void MModernOptions::setMediumOptions()
{
    writeOptionPreset(m_table.presets, 1, values);
}

void MModernOptions::setHardOptions()
{
    writeOptionPreset(m_table.presets, 2, values);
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
        // A modern topic exchanges the text of its combo box itself.
        const MControl control = m_table.fields[i].control;
        if (control != MControl::comboIndex)
            exchangeOptionControl(dx, control, m_controls[static_cast<size_t>(i)],
                                  values[static_cast<size_t>(i)]);
    }
}

void MModernOptions::allowCheckBox(int option, bool allowed)
{
    auto* box = option >= 0 && option < static_cast<int>(m_controls.size())
                    ? qobject_cast<QAbstractButton*>(m_controls[static_cast<size_t>(option)])
                    : nullptr;
    allowOptionCheckBox(box, values, option, allowed);
}

void MModernOptions::setRangeText(const QString& text)
{
    setDialogRangeText(this, text);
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

void loadModernOptions(CArchive& ar, const MModernTable& table, const char* className,
                       const std::vector<qint32>& defaults, qint32& multipleChoice,
                       std::vector<qint32>& values)
{
    // Schema 0, from releases before numbered schemas, has the same layout.
    ar.readSchema(kModernSchema, 0);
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
        const qint32 fallback =
            i < static_cast<int>(defaults.size()) ? defaults[static_cast<size_t>(i)] : field.defaultValue;
        value = checkedStoredOption(className, field.name, value, fallback, field.minimum, field.maximum);
        loaded[static_cast<size_t>(i)] = value;
    }
    multipleChoice = type;
    values = loaded;
}
