#include "Topics/MOptionTable.h"

#include <QComboBox>
#include <QRegularExpression>

#include "Common/Document/MDialogExchange.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/CString.h"

namespace {

int storedIndex(const MOptionTable& table, int position)
{
    return table.storedOrder ? table.storedOrder[position] : position;
}

bool isText(const MOptionField& field)
{
    return field.kind == MFieldKind::decimalText || field.kind == MFieldKind::listedText;
}

// The fewest bytes the field takes in a file: a text record is at least its
// one-byte length.
int leastStoredBytes(const MOptionField& field)
{
    return field.kind == MFieldKind::int32 ? 4 : 1;
}

const char* listedText(const MOptionField& field, qint32 index)
{
    return field.texts && index >= 0 && index <= field.maximum ? field.texts[index] : nullptr;
}

qint32 readTextField(CArchive& ar, const MOptionField& field, qint32 fallback, const char* className)
{
    // A text cut off by the end of the file must not read as a shorter text.
    CString text;
    text.readFrom(ar, true);
    qint32 value = 0;
    if (optionFromText(field, text.toQString(), value))
        return value;
    qWarning("%s: stored option \"%s\" is \"%s\", which the options dialog cannot give; using %i", className,
             field.name, text.constData(), fallback);
    return fallback;
}

bool presetValueApplies(const MPresetValue& preset, const std::vector<qint32>& before)
{
    return preset.onlyWhenOption < 0 || optionValueAt(before, preset.onlyWhenOption) == preset.onlyWhenValue;
}

} // namespace

void applyPresetValues(std::initializer_list<MPresetValue> presets, std::vector<qint32>& options,
                       std::vector<qint32>& defaults)
{
    const std::vector<qint32> before = options;
    for (const MPresetValue& preset : presets) {
        if (!presetValueApplies(preset, before))
            continue;
        setOptionValueAt(options, preset.option, preset.value);
        setOptionValueAt(defaults, preset.option, preset.value);
    }
}

void writeOptionPreset(const MOptionPresets& presets, int preset, std::vector<qint32>& values)
{
    if (preset < 0 || preset > 2)
        return;
    if (presets.rows) {
        const qint32* row = presets.rows + preset * presets.rowLength;
        for (int i = 0; i < presets.rowLength; ++i)
            setOptionValueAt(values, presets.columns ? presets.columns[i] : presets.first + i, row[i]);
        return;
    }
    const MPresetList& list = presets.lists[preset];
    const std::vector<qint32> before = values;
    for (int i = 0; i < list.count; ++i) {
        if (presetValueApplies(list.values[i], before))
            setOptionValueAt(values, list.values[i].option, list.values[i].value);
    }
}

CString optionText(const MOptionField& field, qint32 value)
{
    if (field.kind == MFieldKind::listedText) {
        if (const char* text = listedText(field, value))
            return CString(text);
    }
    CString text;
    text.format("%i", value);
    return text;
}

bool optionFromText(const MOptionField& field, const QString& text, qint32& value)
{
    if (field.kind == MFieldKind::listedText) {
        for (qint32 i = 0; listedText(field, i); ++i) {
            if (text == QString::fromUtf8(listedText(field, i))) {
                value = i;
                return true;
            }
        }
        return false;
    }
    // At most nine digits, so the number always fits an int32.
    static const QRegularExpression decimal(QStringLiteral("^-?[0-9]{1,9}$"));
    if (!decimal.match(text).hasMatch())
        return false;
    value = text.toInt();
    return true;
}

void storeOptionTable(CArchive& ar, const MOptionTable& table, const std::vector<qint32>& values)
{
    for (int position = 0; position < table.count; ++position) {
        const int index = storedIndex(table, position);
        const MOptionField& field = table.fields[index];
        const qint32 value = values[static_cast<size_t>(index)];
        if (field.kind == MFieldKind::byte)
            ar << static_cast<qint8>(value != 0 ? 1 : 0);
        else if (isText(field))
            ar << optionText(field, value);
        else
            ar << value;
    }
}

void loadOptionTable(CArchive& ar, const MOptionTable& table, qint32 schema,
                     const std::vector<qint32>& fallbacks, const char* className, std::vector<qint32>& values)
{
    values.assign(static_cast<size_t>(table.count), 0);
    int bytes = 0;
    for (int i = 0; i < table.count; ++i) {
        if (table.fields[i].firstSchema <= schema)
            bytes += leastStoredBytes(table.fields[i]);
    }
    // A cut-off file must not read as a set of zero options.
    ar.checkAvailable(bytes);
    for (int position = 0; position < table.count; ++position) {
        const int index = storedIndex(table, position);
        const MOptionField& field = table.fields[index];
        qint32& value = values[static_cast<size_t>(index)];
        if (field.firstSchema > schema) {
            value = field.olderValue;
        } else if (field.kind == MFieldKind::byte) {
            bool on = false;
            ar >> on;
            value = on ? 1 : 0;
        } else if (isText(field)) {
            value = readTextField(ar, field, fallbacks[static_cast<size_t>(index)], className);
        } else {
            ar >> value;
        }
    }
}

void exchangeOptionText(MDataExchange& dx, QComboBox* box, const MOptionField& field, qint32& value)
{
    if (!box)
        return;
    if (dx.saving()) {
        const int current = box->currentIndex();
        if (current < 0)
            return;
        const QVariant data = box->itemData(current);
        qint32 chosen = 0;
        if (optionFromText(field, data.isValid() ? data.toString() : box->itemText(current), chosen))
            value = chosen;
        return;
    }
    const QString text = optionText(field, value).toQString();
    int index = box->findData(text);
    if (index < 0)
        index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    setComboIndexSilently(box, index);
}
