#pragma once

// The fixed description of a classic topic's options and the stored form it
// implies. Each option is held as one int in the working copies; in the file it
// is an int32, a byte or a text record, and a field may be younger than the
// oldest schema that is still read. Reading follows the stored schema's layout
// and fills the fields it lacks; the frame then converts, checks and repairs.

#include <cstddef>
#include <initializer_list>
#include <vector>

#include <QtGlobal>

#include "Topics/MTopicOptionSupport.h"

class CArchive;
class CString;
class QComboBox;
class QString;

// How an option is stored. A byte is 0 or 1 (any other byte reads as 1). A
// decimal text holds its number as decimal digits; a listed text holds one of
// the field's texts, and the working copies hold its index.
enum class MFieldKind { int32, byte, decimalText, listedText };

// One option: its name in log lines, its default (generator and dialog agree
// in every classic topic) and the range its control can produce.
struct MOptionField
{
    const char* name;
    qint32 defaultValue;
    qint32 minimum;
    qint32 maximum;
    // The first schema that stores the field, and what a record of an older
    // schema gives it (not always the default).
    qint32 firstSchema = 1;
    qint32 olderValue = defaultValue;
    MFieldKind kind = MFieldKind::int32;
    // The texts of a listed text, indexes 0 to maximum.
    const char* const* texts = nullptr;
};

struct MControlBinding
{
    MControl control;
    // The control's object name (for a radio group, any button of the group);
    // unused for the quantity.
    const char* objectName;
    // Index of the option int; unused for the quantity.
    int option;
};

// One value of a preset: the option and the value it starts with. A value may
// be written only while another option holds a given value (the question
// type, say), as the options stand before the preset writes any of its values.
struct MPresetValue
{
    int option;
    qint32 value;
    // The option the value waits on; -1 when it is always written.
    int onlyWhenOption = -1;
    qint32 onlyWhenValue = 0;
};

// The options one preset of the dialog sets, with their values.
struct MPresetList
{
    const MPresetValue* values = nullptr;
    int count = 0;

    constexpr MPresetList() = default;
    template <std::size_t N>
    constexpr MPresetList(const MPresetValue (&list)[N]) : values(list), count(static_cast<int>(N))
    {
    }
};

// The Easy, Medium and Hard presets of the dialog, as data: either a list of
// the options each preset sets, or three rows (Easy, Medium, Hard) of the
// values of the options first, first + 1, ... or of the options a column list
// names (in a classic table the question type, option 0, is never a
// preset's). A table without presets leaves the buttons without effect on the
// options.
struct MOptionPresets
{
    MPresetList lists[3] = {};
    const qint32* rows = nullptr;
    int rowLength = 0;
    int first = 1;
    // The option of each column of the rows; null for first, first + 1, ...
    const int* columns = nullptr;

    constexpr MOptionPresets() = default;
    constexpr MOptionPresets(MPresetList easy, MPresetList medium, MPresetList hard)
        : lists{easy, medium, hard}
    {
    }
    template <std::size_t N>
    constexpr MOptionPresets(const qint32 (&presetRows)[3][N], int firstOption = 1)
        : rows(presetRows[0]), rowLength(static_cast<int>(N)), first(firstOption)
    {
    }
    template <std::size_t N>
    constexpr MOptionPresets(const int (&columnOptions)[N], const qint32 (&presetRows)[3][N])
        : rows(presetRows[0]), rowLength(static_cast<int>(N)), columns(columnOptions)
    {
    }
};

// The number of entries of a table (for the counts of an MOptionTable).
template <class T, std::size_t N> constexpr int countOf(const T (&)[N])
{
    return static_cast<int>(N);
}

struct MOptionTable
{
    const MOptionField* fields;
    int count;
    // Indexes of the option ints in the order serialize writes them; null for
    // field order.
    const int* storedOrder;
    // Exchange order of the controls.
    const MControlBinding* bindings;
    int bindingCount;
    // What the dialog's preset buttons write.
    MOptionPresets presets = {};
    // The schema written and the oldest layout read. A newer schema is refused
    // before any option is read; a record of schema 0 (from releases before
    // numbered schemas) reads with the oldest layout, and a negative schema is
    // refused as damaged.
    qint32 schema = 1;
    qint32 oldestSchema = 1;
};

// Writes preset 0 (Easy), 1 (Medium) or 2 (Hard) into the values.
void writeOptionPreset(const MOptionPresets& presets, int preset, std::vector<qint32>& values);

// Writes a preset class's values into its options and its defaults.
void applyPresetValues(std::initializer_list<MPresetValue> presets, std::vector<qint32>& options,
                       std::vector<qint32>& defaults);

// The text a text field stores for the value: the decimal number, or the
// listed text of the index (a value outside the list is stored as its number,
// which loading then refuses).
CString optionText(const MOptionField& field, qint32 value);
// The value of a stored or chosen text: a decimal text must be only digits
// (with an optional minus), a listed text must be one of the list. False when
// the text is neither.
bool optionFromText(const MOptionField& field, const QString& text, qint32& value);

// Writes the options in the table's stored order.
void storeOptionTable(CArchive& ar, const MOptionTable& table, const std::vector<qint32>& values);
// Reads the layout of the schema: its fields in stored order, each field the
// schema lacks given its older value. A stored text that is neither decimal
// nor listed becomes the fall-back value with a log line; the range check is
// left to the caller.
void loadOptionTable(CArchive& ar, const MOptionTable& table, qint32 schema,
                     const std::vector<qint32>& fallbacks, const char* className,
                     std::vector<qint32>& values);

// Exchanges a text field with a combo box by the untranslated text of each
// item (its item data, or its display text when it has none), so a translated
// form gives the same values.
void exchangeOptionText(MDataExchange& dx, QComboBox* box, const MOptionField& field, qint32& value);
