#include "Topics/MClassicTopic.h"

#include <QAbstractButton>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/CObject.h"

namespace {

constexpr qint32 kTopicSchema = 1;

int storedIndex(const MOptionTable& table, int position)
{
    return table.storedOrder ? table.storedOrder[position] : position;
}

} // namespace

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

void MClassicOptions::finishSetUp()
{
    setUpCommonControls();
    findControls();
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
        exchangeOptionControl(dx, binding.control, widget, values[static_cast<size_t>(binding.option)]);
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

MClassicGenerator::MClassicGenerator(const MOptionTable& table) : m_table(table)
{
    options.assign(static_cast<size_t>(table.count), 0);
    for (int i = 0; i < table.count; ++i)
        options[static_cast<size_t>(i)] = table.fields[i].defaultValue;
}

MClassicGenerator::~MClassicGenerator()
{
    if (m_dialog) {
        m_dialog->generator = nullptr;
        m_dialog->deleteLater();
    }
    m_dialog = nullptr;
}

void MClassicGenerator::attachDialog(MClassicOptions* dialog, const char* directionsText, const char* title,
                                     int spacing)
{
    m_dialog = dialog;
    optionsDialog = dialog;
    dialog->generator = this;
    directions = directionsText;
    description = title;
    m_nSpaceTrailing = spacing;
    optionsToDialog();
}

qint32 MClassicGenerator::option(int index) const
{
    return m_dialog ? m_dialog->value(index) : 0;
}

// Topic part of a classic set, after MGenerator's part:
//   int32 schema (1), then each option int as int32 in the topic's stored
//   order (field order unless the topic gives its own).
// Schema history: 1 is the only schema of the classic topics.
void MClassicGenerator::serialize(CArchive& ar)
{
    MGenerator::serialize(ar);
    if (ar.isStoring()) {
        ar << kTopicSchema;
        for (int i = 0; i < m_table.count; ++i)
            ar << options[static_cast<size_t>(storedIndex(m_table, i))];
        return;
    }
    loadOptions(ar);
    optionsToDialog();
}

void MClassicGenerator::loadOptions(CArchive& ar)
{
    ar.readSchema(kTopicSchema);
    // A cut-off file must not read as a set of zero options.
    ar.checkAvailable(m_table.count, 4);
    std::vector<qint32> loaded(options.size(), 0);
    for (int i = 0; i < m_table.count; ++i)
        ar >> loaded[static_cast<size_t>(storedIndex(m_table, i))];
    const CString className = getRuntimeClass()->className();
    for (int i = 0; i < m_table.count; ++i) {
        const MOptionField& field = m_table.fields[i];
        qint32& value = loaded[static_cast<size_t>(i)];
        value = checkedStoredOption(className.constData(), field.name, value, field.defaultValue,
                                    field.minimum, field.maximum);
    }
    if (repairOptions(loaded))
        qWarning("%s: stored options leave nothing to generate; using defaults for the conflicting ones",
                 className.constData());
    options = loaded;
}

bool MClassicGenerator::repairOptions(std::vector<qint32>&) const
{
    return false;
}

void MClassicGenerator::setQuestionType(int type)
{
    if (type != multipleChoiceType && type != freeResponseType)
        return;
    MGenerator::setQuestionType(type);
    if (!options.empty())
        options[0] = type == multipleChoiceType ? 1 : 0;
    optionsToDialog();
}

void MClassicGenerator::optionsToDialog()
{
    if (m_dialog)
        m_dialog->values = options;
}

void MClassicGenerator::dialogToOptions()
{
    if (m_dialog && m_dialog->values.size() == options.size())
        options = m_dialog->values;
}

std::unique_ptr<MExpQuestion> MClassicGenerator::startQuestion(int kindCode, const qint32 signature[6],
                                                               const char* prompt) const
{
    auto question = std::make_unique<MExpQuestion>();
    question->setQuestionType(option(0) == 1 ? multipleChoiceType : freeResponseType);
    question->setNumChoicesShown(preferenceNumChoices());
    question->answerRevealed = answersRevealed;
    question->setSignature(kindCode, signature[0], signature[1], signature[2], signature[3], signature[4],
                           signature[5]);
    question->setPrompt(prompt);
    return question;
}

void MClassicGenerator::finishQuestion(MExpQuestion& question, bool useSpacing) const
{
    if (useSpacing)
        question.setWorkSpaceHeight(m_nSpaceTrailing);
    question.scrambleChoices(true);
}
