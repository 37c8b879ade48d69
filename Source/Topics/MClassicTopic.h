#pragma once

// The classic topic frame: a generator straight on MGenerator and an options
// dialog straight on MQueryOptions, both holding the topic's options as one
// fixed sequence of int32. The frame owns what every classic topic shares: the
// option record with its defaults and ranges, the stored form, the shared
// question-type rule, the copies between generator and dialog, the exchange of
// each option with its control, and the common steps of assembling a question.
// A topic supplies its tables, its form, its presets and rules, and its
// question building.

#include <memory>
#include <vector>

#include <QPointer>

#include "Common/Document/MGenerator.h"
#include "Common/Document/MQueryOptions.h"
#include "Topics/MTopicOptionSupport.h"

class MExpQuestion;
class QLabel;

// One option int: its name in log lines, its default (generator and dialog
// agree in every classic topic) and the range its control can produce.
struct MOptionField
{
    const char* name;
    qint32 defaultValue;
    qint32 minimum;
    qint32 maximum;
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

// The fixed description of a classic topic's options.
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
};

class MClassicOptions : public MQueryOptions
{
    Q_OBJECT

public:
    MClassicOptions(const MOptionTable& table, QWidget* parent);

    void exchangeOptions(MDataExchange& dx) override;

    qint32 value(int option) const;
    void setValue(int option, qint32 value);
    void resetToDefaults();

    // The working copy of the option ints, in field order.
    std::vector<qint32> values;

protected:
    // The topic's constructor calls this after setupUi and its slider ranges.
    void finishSetUp();
    // A rule of optionsChanged: when off, the check box is unchecked and
    // disabled and its option cleared; otherwise it is enabled again.
    void allowCheckBox(const char* objectName, int option, bool allowed);
    void setControlEnabled(const char* objectName, bool enabled);
    void setRangeText(const QString& text);

    const MOptionTable& m_table;

private:
    void findControls();

    std::vector<QWidget*> m_controls;
    bool m_controlsFound = false;
};

class MClassicGenerator : public MGenerator
{
public:
    ~MClassicGenerator() override;

    // After MGenerator's part: int32 1 (the topic schema), then every option as
    // int32 in the topic's stored order. Loading refuses a newer schema before
    // reading an option, replaces each value the dialog could not produce by its
    // default (with a log line), lets the topic repair combinations, and ends
    // with optionsToDialog.
    void serialize(CArchive& ar) override;
    // 8 or 9 only: the questions take the type, the first option int becomes
    // 1 for multiple choice and 0 for free response, the dialog follows.
    void setQuestionType(int type) override;
    void optionsToDialog() override;
    void dialogToOptions() override;

    MClassicOptions* classicDialog() const { return m_dialog; }
    const MOptionTable& optionTable() const { return m_table; }

    std::vector<qint32> options;

protected:
    explicit MClassicGenerator(const MOptionTable& table);

    // Creation steps 3 to 6 of every classic topic: the dialog (parented to the
    // main window) joined to this generator, the directions, the title and the
    // working space.
    void attachDialog(MClassicOptions* dialog, const char* directionsText, const char* title, int spacing);

    // Generation reads the dialog's working copy, never the generator's ints.
    qint32 option(int index) const;

    // Options loaded from a file whose combination the dialog cannot produce;
    // the topic repairs them and returns true when it changed something.
    virtual bool repairOptions(std::vector<qint32>& values) const;

    // Steps 2 to 6 of assembling a question: type from the first option int,
    // choices shown from the preferences, the set's answers-shown flag, the
    // signature and the prompt.
    std::unique_ptr<MExpQuestion> startQuestion(int kindCode, const qint32 signature[6],
                                                const char* prompt) const;
    // The last steps: the set's working space when the topic asks for it, then
    // one scramble of the choices.
    void finishQuestion(MExpQuestion& question, bool useSpacing) const;

    // Bounds the redraw loops of the topics; when one is reached the topic gives
    // up on the question (generateQuestion returns null) instead of hanging.
    static constexpr int maxRedraws = 2000;

private:
    void loadOptions(CArchive& ar);

    const MOptionTable& m_table;
    QPointer<MClassicOptions> m_dialog;
};
