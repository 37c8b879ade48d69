#include "Topics/MClassicTopic.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/CObject.h"

MClassicOptions::MClassicOptions(const MOptionTable& table, QWidget* parent)
    : MQueryOptions(parent), m_table(table)
{
    resetToDefaults();
}

void MClassicOptions::resetToDefaults()
{
    values.assign(static_cast<size_t>(m_table.count), 0);
    for (int i = 0; i < m_table.count; ++i)
        values[static_cast<size_t>(i)] = m_table.fields[i].defaultValue;
}

qint32 MClassicOptions::value(int option) const
{
    return optionValueAt(values, option);
}

void MClassicOptions::setValue(int option, qint32 value)
{
    setOptionValueAt(values, option, value);
}

void MClassicOptions::writePreset(int preset)
{
    writeOptionPreset(m_table.presets, preset, values);
    fitControlsToValues();
}

void MClassicOptions::setEasyOptions()
{
    writePreset(0);
}

void MClassicOptions::setMediumOptions()
{
    writePreset(1);
}

void MClassicOptions::setHardOptions()
{
    writePreset(2);
}

void MClassicOptions::fitControlsToValues() {}

void MClassicOptions::finishSetUp()
{
    setUpCommonControls();
    findControls();
    for (int i = 0; i < m_table.bindingCount; ++i) {
        const MControlBinding& binding = m_table.bindings[i];
        auto* slider = qobject_cast<QAbstractSlider*>(m_controls[static_cast<size_t>(i)]);
        if (binding.control == MControl::slider && slider && binding.option >= 0 &&
            binding.option < m_table.count)
            slider->setRange(m_table.fields[binding.option].minimum, m_table.fields[binding.option].maximum);
    }
}

void MClassicOptions::findControls()
{
    m_controls.assign(static_cast<size_t>(m_table.bindingCount), nullptr);
    for (int i = 0; i < m_table.bindingCount; ++i) {
        const MControlBinding& binding = m_table.bindings[i];
        if (binding.control != MControl::quantity)
            m_controls[static_cast<size_t>(i)] = findChild<QWidget*>(QString::fromLatin1(binding.objectName));
    }
    m_controlsFound = true;
}

void MClassicOptions::exchangeOptions(MDataExchange& dx)
{
    MQueryOptions::exchangeOptions(dx);
    if (!m_controlsFound)
        findControls();
    for (int i = 0; i < m_table.bindingCount; ++i) {
        const MControlBinding& binding = m_table.bindings[i];
        QWidget* widget = m_controls[static_cast<size_t>(i)];
        if (binding.control == MControl::quantity) {
            exchangeQuantity(dx);
            continue;
        }
        if (binding.option < 0 || binding.option >= static_cast<int>(values.size()))
            continue;
        qint32& value = values[static_cast<size_t>(binding.option)];
        if (binding.control == MControl::comboText && binding.option < m_table.count)
            exchangeOptionText(dx, qobject_cast<QComboBox*>(widget), m_table.fields[binding.option], value);
        else
            exchangeOptionControl(dx, binding.control, widget, value);
    }
}

void MClassicOptions::allowCheckBox(const char* objectName, int option, bool allowed)
{
    allowOptionCheckBox(findChild<QAbstractButton*>(QString::fromLatin1(objectName)), values, option,
                        allowed);
}

void MClassicOptions::setControlEnabled(const char* objectName, bool enabled)
{
    if (auto* widget = findChild<QWidget*>(QString::fromLatin1(objectName)))
        widget->setEnabled(enabled);
}

void MClassicOptions::setRangeText(const QString& text)
{
    setDialogRangeText(this, text);
}

MClassicFrame::MClassicFrame(const MOptionTable& table) : m_table(table)
{
    options.assign(static_cast<size_t>(table.count), 0);
    for (int i = 0; i < table.count; ++i)
        options[static_cast<size_t>(i)] = table.fields[i].defaultValue;
    m_defaults = options;
}

MClassicFrame::~MClassicFrame()
{
    if (m_dialog) {
        m_dialog->generator = nullptr;
        m_dialog->deleteLater();
    }
    m_dialog = nullptr;
}

void MClassicFrame::joinDialog(MClassicOptions* dialog, MGenerator* generator)
{
    m_dialog = dialog;
    generator->optionsDialog = dialog;
    if (dialog)
        dialog->generator = generator;
}

void MClassicFrame::copyOptionsToDialog()
{
    if (m_dialog)
        m_dialog->values = options;
}

void MClassicFrame::copyDialogToOptions()
{
    if (m_dialog && m_dialog->values.size() == options.size())
        options = m_dialog->values;
}

void MClassicFrame::setPresetValues(std::initializer_list<MPresetValue> values)
{
    applyPresetValues(values, options, m_defaults);
}

void MClassicFrame::storeOptions(CArchive& ar) const
{
    ar << m_table.schema;
    storeOptionTable(ar, m_table, options);
}

void MClassicFrame::loadOptions(CArchive& ar, const char* className)
{
    // Releases before the first numbered schema wrote 0 with the layout of the
    // table's oldest schema; such a record reads as that schema.
    const qint32 schema = std::max(ar.readSchema(m_table.schema, std::min<qint32>(m_table.oldestSchema, 0)),
                                   m_table.oldestSchema);
    std::vector<qint32> loaded(options.size(), 0);
    if (!readOtherLayout(ar, schema, loaded))
        loadOptionTable(ar, m_table, schema, m_defaults, className, loaded);
    convertOlderOptions(schema, loaded);
    for (int i = 0; i < m_table.count; ++i) {
        const MOptionField& field = m_table.fields[i];
        qint32& value = loaded[static_cast<size_t>(i)];
        value = checkedStoredOption(className, field.name, value, m_defaults[static_cast<size_t>(i)],
                                    field.minimum, field.maximum);
    }
    if (repairOptions(loaded))
        reportRepairedOptions(className);
    options = loaded;
}

bool MClassicFrame::readOtherLayout(CArchive&, qint32, std::vector<qint32>&) const
{
    return false;
}

void MClassicFrame::convertOlderOptions(qint32, std::vector<qint32>&) const {}

bool MClassicFrame::repairOptions(std::vector<qint32>&) const
{
    return false;
}

MClassicOptions* MClassicFrame::releaseDialog()
{
    MClassicOptions* dialog = m_dialog;
    m_dialog = nullptr;
    return dialog;
}

qint32 currentClassicOption(const MGenerator* generator, int index, qint32 fallback)
{
    const auto* frame = dynamic_cast<const MClassicFrame*>(generator);
    if (!frame || index < 0 || index >= static_cast<int>(frame->currentOptions().size()))
        return fallback;
    return frame->currentOptions()[static_cast<size_t>(index)];
}

template <class Base>
MClassicGeneratorOn<Base>::MClassicGeneratorOn(const MOptionTable& table) : MClassicFrame(table)
{
}

template <class Base>
void MClassicGeneratorOn<Base>::attachDialog(MClassicOptions* dialog, const char* directionsText,
                                             const char* title, int spacing)
{
    joinDialog(dialog, this);
    this->directions = directionsText;
    this->description = title;
    this->m_nSpaceTrailing = spacing;
    optionsToDialog();
}

template <class Base> void MClassicGeneratorOn<Base>::applyPreset(std::initializer_list<MPresetValue> values)
{
    setPresetValues(values);
    optionsToDialog();
}

// Topic part of a classic set, after the family's part (the pool of candidate
// choices is never stored, so both families write the same bytes):
//   int32 schema, then each option in the topic's stored order (field order
//   unless the topic gives its own).
// Schema history: each topic's table names the schema it writes and the oldest
// it reads; the fields of a later schema say what older records give them.
template <class Base> void MClassicGeneratorOn<Base>::serialize(CArchive& ar)
{
    Base::serialize(ar);
    if (ar.isStoring()) {
        storeOptions(ar);
        return;
    }
    const CString className = this->getRuntimeClass()->className();
    loadOptions(ar, className.constData());
    optionsToDialog();
}

template <class Base> void MClassicGeneratorOn<Base>::setQuestionType(int type)
{
    if (type != MGenerator::multipleChoiceType && type != MGenerator::freeResponseType)
        return;
    MGenerator::setQuestionType(type);
    if (!options.empty())
        options[0] = type == MGenerator::multipleChoiceType ? 1 : 0;
    optionsToDialog();
}

template <class Base> void MClassicGeneratorOn<Base>::optionsToDialog()
{
    copyOptionsToDialog();
}

template <class Base> void MClassicGeneratorOn<Base>::dialogToOptions()
{
    copyDialogToOptions();
}

template <class Base> bool MClassicGeneratorOn<Base>::takeOptionsDialog(MGenerator& built)
{
    auto* other = dynamic_cast<MClassicFrame*>(&built);
    if (!other || !other->classicDialog() || classicDialog())
        return false;
    MClassicOptions* dialog = other->releaseDialog();
    built.optionsDialog = nullptr;
    joinDialog(dialog, this);
    optionsToDialog();
    return true;
}

template <class Base> void MClassicGeneratorOn<Base>::releaseOptionsDialog()
{
    MClassicOptions* dialog = releaseDialog();
    if (!dialog)
        return;
    this->optionsDialog = nullptr;
    dialog->generator = nullptr;
    delete dialog;
}

template <class Base>
std::unique_ptr<MExpQuestion>
MClassicGeneratorOn<Base>::startQuestion(int kindCode, const qint32 signature[6], const char* prompt) const
{
    auto question = std::make_unique<MExpQuestion>();
    question->setQuestionType(option(0) == 1 ? MGenerator::multipleChoiceType : MGenerator::freeResponseType);
    question->setNumChoicesShown(preferenceNumChoices());
    question->answerRevealed = this->answersRevealed;
    question->setSignature(kindCode, signature[0], signature[1], signature[2], signature[3], signature[4],
                           signature[5]);
    question->setPrompt(prompt);
    return question;
}

template <class Base>
std::unique_ptr<MExpQuestion>
MClassicGeneratorOn<Base>::startQuestion(int kindCode, const qint32 signature[6], const MTopicTexts& texts)
{
    this->directions = texts.directions;
    this->description = texts.title;
    return startQuestion(kindCode, signature, texts.prompt);
}

template <class Base>
void MClassicGeneratorOn<Base>::finishQuestion(MExpQuestion& question, bool useSpacing) const
{
    if (useSpacing)
        question.setWorkSpaceHeight(this->m_nSpaceTrailing);
    question.scrambleChoices(true);
}

template class MClassicGeneratorOn<MGenerator>;
template class MClassicGeneratorOn<MDeferredChoicesGenerator>;
