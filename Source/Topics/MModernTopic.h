#pragma once

// The modern topic frame: a restart generator (MModernGenerator) whose options
// dialog is an MStandardQueryOptions. The topic builds a question in steps
// (body and answer, then directions and title, then wrong choices); the family
// assembles it. This frame adds what every modern topic does the same way: the
// option record (bools and int32s) described by one table, the stored form with
// its schema, the copies between generator and dialog, the exchange of each
// option with its control, and the small enabling rules of the dialogs.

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
};

class MModernOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    MModernOptions(const MModernTable& table, QWidget* parent);

    void exchangeOptions(MDataExchange& dx) override;

    qint32 value(int option) const;
    bool flag(int option) const { return value(option) != 0; }
    void setValue(int option, qint32 value);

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
// a value the dialog cannot produce becomes the default with a log line.
void loadModernOptions(CArchive& ar, const MModernTable& table, const char* className, qint32& multipleChoice,
                       std::vector<qint32>& values);

template <class Options> class MModernTopic : public MModernGenerator<Options>
{
public:
    // Topic part, after MGenerator's part:
    //   int32 schema (1), int32 isMultipleChoice, then each option in table
    //   order: a flag as one byte (0 or 1), a number as int32.
    // Schema history: 1 is the only schema.
    void serialize(CArchive& ar) override
    {
        MGenerator::serialize(ar);
        if (ar.isStoring()) {
            storeModernOptions(ar, m_table, this->multipleChoice, storedOptions);
            return;
        }
        loadModernOptions(ar, m_table, this->getRuntimeClass()->className().constData(), this->multipleChoice,
                          storedOptions);
        optionsToDialog();
    }
    void optionsToDialog() override
    {
        if (!this->options)
            return;
        this->options->freeResponseIndex = this->multipleChoice;
        this->options->values = storedOptions;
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
        this->questionKindCode = kindCode;
        this->wrongAnswerMode = choiceSource;
        optionsToDialog();
    }

    // Generation reads the dialog's working copy.
    qint32 option(int index) const { return this->options ? this->options->value(index) : 0; }
    bool flag(int index) const { return option(index) != 0; }
    bool dialogIsMultipleChoice() const { return this->options && this->options->freeResponseIndex == 1; }

private:
    const MModernTable& m_table;
};
