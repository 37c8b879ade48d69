#pragma once

// The modern topic frame: a restart generator (MModernGenerator) whose options
// dialog is an MStandardQueryOptions. The topic builds a question in steps
// (body and answer, then directions and title, then wrong choices); the family
// assembles it. This frame adds what every modern topic does the same way: the
// option record (bools and int32s) described by one table, the stored form with
// its schema, the copies between generator and dialog, the exchange of each
// option with its control, the preset buttons, and the small enabling rules of
// the dialogs.

#include <initializer_list>
#include <vector>

#include "Common/Document/MGeneratorFamilies.h"
#include "Common/Document/MQueryOptions.h"
#include "Topics/MClassicTopic.h"

class CArchive;

// One option of a modern topic. A flag is a check box stored as one byte; a
// number is a radio-group index or a slider position stored as int32. The range
// is what the dialog's control can produce.
struct MModernField
{
    const char* name;
    bool isFlag;
    qint32 defaultValue;
    qint32 minimum;
    qint32 maximum;
    MControl control;
    // The control's object name (for a radio group, its first button).
    const char* objectName;
};

struct MModernTable
{
    const MModernField* fields;
    int count;
    // What the dialog's preset buttons write. The question type is not among
    // the ints, so rows that start at the first option name option 0.
    MOptionPresets presets = {};
};

class MModernOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    MModernOptions(const MModernTable& table, QWidget* parent);

    void exchangeOptions(MDataExchange& dx) override;
    // The presets of the table.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    qint32 value(int option) const;
    bool flag(int option) const { return value(option) != 0; }
    void setValue(int option, qint32 value);

    const MModernTable& table() const { return m_table; }

    // The working copy that generation reads, in table order.
    std::vector<qint32> values;

protected:
    // The topic's constructor calls this after setupUi and its slider ranges.
    void finishSetUp();
    // When not allowed the check box is unchecked and disabled and its option
    // cleared; otherwise it is enabled again.
    void allowCheckBox(int option, bool allowed);
    void setRangeText(const QString& text);

    const MModernTable& m_table;

private:
    std::vector<QWidget*> m_controls;
};

// The stored part of a modern topic after MGenerator's part; shared by every
// instance of MModernTopic.
void storeModernOptions(CArchive& ar, const MModernTable& table, qint32 multipleChoice,
                        const std::vector<qint32>& values);
// Reads the part back; a newer schema throws before anything else is read, and
// a value the dialog cannot produce becomes its default (the object's, from
// defaults) with a log line.
void loadModernOptions(CArchive& ar, const MModernTable& table, const char* className,
                       const std::vector<qint32>& defaults, qint32& multipleChoice,
                       std::vector<qint32>& values);

template <class Options> class MModernTopic : public MModernGenerator<Options>
{
public:
    // Topic part, after MGenerator's part:
    //   int32 schema (1), int32 isMultipleChoice, then each option in table
    //   order: a flag as one byte (0 or 1), a number as int32.
    // Schema history: 1 is the only schema. Loading checks each value, then
    // lets the topic repair a combination that leaves nothing to generate.
    void serialize(CArchive& ar) override
    {
        MGenerator::serialize(ar);
        if (ar.isStoring()) {
            storeModernOptions(ar, m_table, this->multipleChoice, storedOptions);
            return;
        }
        const CString className = this->getRuntimeClass()->className();
        loadModernOptions(ar, m_table, className.constData(), m_defaults, this->multipleChoice,
                          storedOptions);
        if (repairOptions(storedOptions))
            reportRepairedOptions(className.constData());
        optionsToDialog();
    }
    void optionsToDialog() override
    {
        if (!this->options)
            return;
        this->options->freeResponseIndex = this->multipleChoice;
        this->options->values = storedOptions;
    }
    bool takeOptionsDialog(MGenerator& built) override
    {
        auto* other = dynamic_cast<MModernTopic*>(&built);
        if (!other || !other->options || this->options)
            return false;
        Options* dialog = other->options;
        other->options = nullptr;
        built.optionsDialog = nullptr;
        this->setOptionsDialog(dialog);
        optionsToDialog();
        return true;
    }
    void releaseOptionsDialog() override
    {
        Options* dialog = this->options;
        if (!dialog)
            return;
        this->setOptionsDialog(nullptr);
        dialog->generator = nullptr;
        delete dialog;
    }
    void dialogToOptions() override
    {
        if (!this->options)
            return;
        this->multipleChoice = this->options->freeResponseIndex;
        if (this->options->values.size() == storedOptions.size())
            storedOptions = this->options->values;
    }

    const MModernTable& modernTable() const { return m_table; }
    // What a new object of the class starts with: the table's defaults or a
    // preset class's values; also the fall-back of a stored value.
    const std::vector<qint32>& defaultOptions() const { return m_defaults; }

    // The generator's copies of the options, in table order.
    std::vector<qint32> storedOptions;

protected:
    // Creation steps 1 to 3: the dialog (parented to the main window) joined to
    // this generator, the stored defaults and the kind code.
    MModernTopic(const MModernTable& table, Options* dialog, int kindCode, int choiceSource) : m_table(table)
    {
        this->setOptionsDialog(dialog);
        for (int i = 0; i < table.count; ++i)
            storedOptions.push_back(table.fields[i].defaultValue);
        m_defaults = storedOptions;
        this->questionKindCode = kindCode;
        this->wrongAnswerMode = choiceSource;
        optionsToDialog();
    }

    // The creation step of a preset class, after its topic's construction: its
    // values become the options and the defaults, the dialog follows.
    void applyPreset(std::initializer_list<MPresetValue> values)
    {
        applyPresetValues(values, storedOptions, m_defaults);
        optionsToDialog();
    }

    // Options loaded from a file whose combination the dialog cannot produce;
    // the topic repairs them and returns true when it changed something (the
    // frame then writes a log line).
    virtual bool repairOptions(std::vector<qint32>&) const { return false; }

    // Generation reads the dialog's working copy; a copy made without a
    // dialog reads the options it was given, which its dialog would hold.
    qint32 option(int index) const
    {
        return this->options ? this->options->value(index) : optionValueAt(storedOptions, index);
    }
    bool flag(int index) const { return option(index) != 0; }
    bool dialogIsMultipleChoice() const
    {
        return this->options ? this->options->freeResponseIndex == 1 : this->multipleChoice == 1;
    }

private:
    const MModernTable& m_table;
    std::vector<qint32> m_defaults;
};
