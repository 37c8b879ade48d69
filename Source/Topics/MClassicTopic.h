#pragma once

// The classic topic frame: a generator on MGenerator (or on the family with a
// pool of candidate choices) and an options dialog straight on MQueryOptions,
// both holding the topic's options as one
// fixed sequence of int32. The frame owns what every classic topic shares: the
// option record with its defaults and ranges, the stored form, the shared
// question-type rule, the copies between generator and dialog, the exchange of
// each option with its control, and the common steps of assembling a question.
// A topic supplies its tables, its form, its presets and rules, and its
// question building.

#include <initializer_list>
#include <memory>
#include <vector>

#include <QPointer>

#include "Common/Document/MGenerator.h"
#include "Common/Document/MGeneratorFamilies.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/Document/MQueryOptions.h"
#include "Topics/MOptionTable.h"
#include "Topics/MTopicTexts.h"

class MExpQuestion;
class QLabel;

class MClassicOptions : public MQueryOptions
{
    Q_OBJECT

public:
    MClassicOptions(const MOptionTable& table, QWidget* parent);

    void exchangeOptions(MDataExchange& dx) override;
    // The presets of the table.
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    qint32 value(int option) const;
    void setValue(int option, qint32 value);
    void resetToDefaults();

    // The working copy of the option ints, in field order.
    std::vector<qint32> values;

protected:
    // The topic's constructor calls this after setupUi: the sliders of the
    // table get the range of their fields, and the common controls are set up.
    void finishSetUp();
    // A dialog rule: when off, the check box is unchecked and disabled and
    // its option cleared; otherwise it is enabled again.
    void allowCheckBox(const char* objectName, int option, bool allowed);
    void setControlEnabled(const char* objectName, bool enabled);
    void setRangeText(const QString& text);
    // After a preset has written the values, before they reach the controls:
    // the controls whose range follows the options (a slider's scale, the
    // items of a list) take the range of the values. Nothing by default.
    virtual void fitControlsToValues();

    const MOptionTable& m_table;

private:
    void findControls();
    void writePreset(int preset);

    std::vector<QWidget*> m_controls;
    bool m_controlsFound = false;
};

// The dialog of a classic topic whose set-up is its form alone: builds the
// generated form (Ui::M<Topic>Options), keeps it as ui for the topic's rules,
// then runs finishSetUp. Base is MClassicOptions or a family's dialog with the
// same constructor. The topic's class inherits the constructor; the generator
// builds the dialog with its table (MClassicFrame::newTopicDialog).
template <class Form, class Base = MClassicOptions> class MClassicFormOptions : public Base
{
public:
    MClassicFormOptions(const MOptionTable& table, QWidget* parent)
        : Base(table, parent), ui(new Form, [](Form* form) { delete form; })
    {
        ui->setupUi(this);
        this->finishSetUp();
    }

protected:
    // The deleter is chosen here, where the form is complete, so that the
    // header of a topic needs no more than the form's declaration.
    const std::unique_ptr<Form, void (*)(Form*)> ui;
};

// The option record of a classic generator, apart from the generator family it
// sits on: the generator's copies of the options, the object's defaults, the
// stored form and the joined dialog. Kept out of the template below so every
// classic generator, on whichever family, is reached as one type.
class MClassicFrame
{
public:
    virtual ~MClassicFrame();
    MClassicFrame(const MClassicFrame&) = delete;
    MClassicFrame& operator=(const MClassicFrame&) = delete;

    MClassicOptions* classicDialog() const { return m_dialog; }
    const MOptionTable& optionTable() const { return m_table; }
    // What a new object of the class starts with: the table's defaults, or a
    // preset class's own values; also the fall-back of a stored value the
    // dialog cannot give.
    const std::vector<qint32>& defaultOptions() const { return m_defaults; }

    std::vector<qint32> options;

    // What generation reads: the dialog's working copy, or on a copy made
    // without a dialog the options read from the image.
    const std::vector<qint32>& currentOptions() const { return m_dialog ? m_dialog->values : options; }
    // Gives up the dialog (for another object of the class to take); null
    // when there is none.
    MClassicOptions* releaseDialog();

protected:
    explicit MClassicFrame(const MOptionTable& table);

    // The options dialog of a new object, built with this generator's table
    // and parented to the main window; none for a worker copy
    // (MGenerator::makeWorkerCopies), which builds it when it is first opened.
    // In a classic topic's constructor it stands for the free function of the
    // same name, which builds the dialogs of the other families.
    template <class Options> Options* newTopicDialog() const
    {
        return MGenerator::makingCopyWithoutDialog() ? nullptr
                                                     : new Options(m_table, generationDialogParent());
    }

    void joinDialog(MClassicOptions* dialog, MGenerator* generator);
    // Generation reads the dialog's working copy, never the generator's ints
    // while there is a dialog.
    qint32 option(int index) const { return optionValueAt(currentOptions(), index); }
    void copyOptionsToDialog();
    void copyDialogToOptions();
    // A preset class's values become the options and the defaults.
    void setPresetValues(std::initializer_list<MPresetValue> values);

    void storeOptions(CArchive& ar) const;
    // The steps after the schema has been read: the layout (the table's, or
    // another shape the topic reads itself), computed conversions of older
    // schemas, the range check against the current ranges, then the repair.
    void loadOptions(CArchive& ar, const char* className);

    // Reads a stored layout of another shape than the table's (a field split
    // or merged in a later schema) and returns true; false leaves the schema
    // to the table's layout.
    virtual bool readOtherLayout(CArchive& ar, qint32 schema, std::vector<qint32>& values) const;
    // Computed conversions of an older schema's values, run on the values as
    // read, before the range check, so a value refused by the check becomes
    // the default unshifted and a shifted value is still checked.
    virtual void convertOlderOptions(qint32 schema, std::vector<qint32>& values) const;
    // Options loaded from a file whose combination the dialog cannot produce;
    // the topic repairs them and returns true when it changed something.
    virtual bool repairOptions(std::vector<qint32>& values) const;

    // Bounds the redraw loops of the topics; when one is reached the topic gives
    // up on the question (generateQuestion returns null) instead of hanging.
    static constexpr int maxRedraws = 2000;

private:
    const MOptionTable& m_table;
    std::vector<qint32> m_defaults;
    QPointer<MClassicOptions> m_dialog;
};

// The classic frame over a generator family: MGenerator itself, or the family
// with a pool of candidate choices (MDeferredChoicesGenerator).
template <class Base> class MClassicGeneratorOn : public Base, public MClassicFrame
{
public:
    // After the family's part: int32 schema (the table's), then every option in
    // the topic's stored order (int32, a byte, or a text record as its field
    // says). Loading refuses a newer or too old schema before reading an
    // option, reads the stored schema's layout, converts, replaces each value
    // the dialog could not produce by its default (with a log line), lets the
    // topic repair combinations, and ends with optionsToDialog.
    void serialize(CArchive& ar) override;
    // 8 or 9 only: the questions take the type, the first option int becomes
    // 1 for multiple choice and 0 for free response, the dialog follows.
    void setQuestionType(int type) override;
    void optionsToDialog() override;
    void dialogToOptions() override;
    bool takeOptionsDialog(MGenerator& built) override;
    void releaseOptionsDialog() override;

protected:
    explicit MClassicGeneratorOn(const MOptionTable& table);

    // Creation steps 3 to 6 of every classic topic: the dialog (parented to the
    // main window) joined to this generator, the directions, the title and the
    // working space.
    void attachDialog(MClassicOptions* dialog, const char* directionsText, const char* title, int spacing);

    // The creation step of a preset class, after its topic's construction: its
    // values become the options and the defaults, the dialog follows.
    void applyPreset(std::initializer_list<MPresetValue> values);

    // Steps 2 to 6 of assembling a question: type from the first option int,
    // choices shown from the preferences, the set's answers-shown flag, the
    // signature and the prompt.
    std::unique_ptr<MExpQuestion> startQuestion(int kindCode, const qint32 signature[6],
                                                const char* prompt) const;
    // The same with the prompt of the texts, which also become the set's
    // directions and title.
    std::unique_ptr<MExpQuestion> startQuestion(int kindCode, const qint32 signature[6],
                                                const MTopicTexts& texts);
    // The last steps: the set's working space when the topic asks for it, then
    // one scramble of the choices.
    void finishQuestion(MExpQuestion& question, bool useSpacing) const;
};

// Option index of a classic set as its generation reads it; fallback when the
// generator is not a classic set or its record has no such option.
qint32 currentClassicOption(const MGenerator* generator, int index, qint32 fallback);

// The options dialog of a new topic object of a family that is not classic
// (a classic topic reaches MClassicFrame::newTopicDialog), parented to the
// main window; none for a worker copy (MGenerator::makeWorkerCopies), which
// builds it when it is first opened.
template <class Options> Options* newTopicDialog()
{
    return MGenerator::makingCopyWithoutDialog() ? nullptr : new Options(generationDialogParent());
}

extern template class MClassicGeneratorOn<MGenerator>;
extern template class MClassicGeneratorOn<MDeferredChoicesGenerator>;

// A classic topic straight on MGenerator.
using MClassicGenerator = MClassicGeneratorOn<MGenerator>;
// A classic topic whose wrong choices may come from the pool of candidates;
// it stores exactly as a plain classic topic.
using MClassicPoolGenerator = MClassicGeneratorOn<MDeferredChoicesGenerator>;
