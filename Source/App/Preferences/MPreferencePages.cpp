#include "App/Preferences/MPreferencePages.h"

#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QVBoxLayout>

#include "App/Shell/MPrintableWidget.h"
#include "Common/Context/MPreferences.h"
#include "Common/Context/MSettingsFile.h"
#include "Common/Graphs/MGeometryGraph.h"

namespace {

const char* const kCustomLettersKey = "Defaults/CustomLetters";

// The letter sets offered besides the teacher's own.
const char* const kLetterPresets[] = {"ABCDE", "FGHJK", "ABCDE - FGHJK"};
const int kCustomLetters = 3;

// The general page's sample: a small coordinate plane whose axes and grid are
// drawn with the line weight being edited, not the one in force.
class MLineSamplePreview : public MPrintableWidget
{
public:
    using MPrintableWidget::MPrintableWidget;
    double factor = 1.0;

    MNotation shownNotation() const override
    {
        MNotation edited = MPrintableWidget::shownNotation();
        edited.lineThickness = factor;
        return edited;
    }
};

} // namespace

MPreferencePage::MPreferencePage(const QString& title, QWidget* parent) : QWidget(parent), m_title(title)
{
    auto* outer = new QVBoxLayout(this);
    m_form = new QFormLayout;
    outer->addLayout(m_form);
    outer->addStretch(1);
}

bool MPreferencePage::validate(QString&) const
{
    return true;
}

QCheckBox* MPreferencePage::addCheck(const char* name, const QString& text)
{
    auto* box = new QCheckBox(text, this);
    box->setObjectName(QLatin1String(name));
    m_form->addRow(box);
    return box;
}

QComboBox* MPreferencePage::addCombo(const char* name, const QString& label,
                                     const QList<QPair<QString, int>>& items)
{
    auto* box = new QComboBox(this);
    box->setObjectName(QLatin1String(name));
    for (const auto& item : items)
        box->addItem(item.first, item.second);
    m_form->addRow(label, box);
    return box;
}

QLineEdit* MPreferencePage::addLine(const char* name, const QString& label)
{
    auto* line = new QLineEdit(this);
    line->setObjectName(QLatin1String(name));
    m_form->addRow(label, line);
    return line;
}

void selectComboValue(QComboBox* box, int value)
{
    int index = box->findData(value);
    if (index < 0) {
        box->addItem(QString::number(value), value);
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
}

int comboValue(const QComboBox* box)
{
    return box->currentData().toInt();
}

int checkValue(const QCheckBox* box)
{
    return box->isChecked() ? 1 : 0;
}

// ---------------------------------------------------------------------------

MPreferencePageGeneral::MPreferencePageGeneral(QWidget* parent) : MPreferencePage(tr("General"), parent)
{
    setObjectName(QStringLiteral("MPreferencePageGeneral"));
    m_lineThickness = new QDoubleSpinBox(this);
    m_lineThickness->setObjectName(QStringLiteral("lineThickness"));
    // The record keeps factors from 0.1 to 10 in hundredths.
    m_lineThickness->setRange(0.1, 10.0);
    m_lineThickness->setDecimals(2);
    m_lineThickness->setSingleStep(0.1);
    form()->addRow(tr("Line thickness of graphs and figures:"), m_lineThickness);
    auto* preview = new MLineSamplePreview(this);
    preview->setObjectName(QStringLiteral("diagramPreview"));
    preview->setMinimumSize(160, 160);
    preview->setGeometryElement(
        new MGeometryGraph(-5, 5, -5, 5, 1440.0, 1440.0, 0, 1, 1, 0, CString(), 0, 0, 1));
    m_preview = preview;
    form()->addRow(tr("Sample:"), m_preview);
    connect(m_lineThickness, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, [preview](double v) {
        preview->factor = v;
        preview->update();
    });
    m_mergeMethod = addCombo("mergeMethod", tr("When merging worksheets:"),
                             {{tr("Put similar questions together"), 0},
                              {tr("Put one worksheet after the other"), 1},
                              {tr("Ask each time"), 2}});
    m_autoCheck = addCheck("autoCheckForUpdates", tr("Check for updates when the program starts"));
    m_notifications = addCheck("showNotifications", tr("Show notices from Orvel Software"));
    m_readOnlyNotice =
        addCheck("showReadOnlyNotice", tr("Warn when a worksheet holds read-only question sets"));
    m_headingWarning =
        addCheck("warnOnHeadingClick", tr("Explain when a heading of the topic list is chosen"));
    m_largeIcons = addCheck("largeToolbarIcons", tr("Large toolbar icons"));
}

void MPreferencePageGeneral::load(const MPreferences& p)
{
    m_lineThickness->setValue(p.lineThickness);
    static_cast<MLineSamplePreview*>(m_preview)->factor = p.lineThickness;
    selectComboValue(m_mergeMethod, p.mergeMethod);
    m_autoCheck->setChecked(p.autoCheckForUpdates != 0);
    m_notifications->setChecked(p.showNotifications != 0);
    m_readOnlyNotice->setChecked(p.showReadOnlyNotice != 0);
    m_headingWarning->setChecked(p.warnOnHeadingClick != 0);
    m_largeIcons->setChecked(p.largeToolbarIcons != 0);
}

void MPreferencePageGeneral::store(MPreferences& p) const
{
    p.lineThickness = std::lround(m_lineThickness->value() * 100.0) / 100.0;
    p.mergeMethod = comboValue(m_mergeMethod);
    p.autoCheckForUpdates = checkValue(m_autoCheck);
    p.showNotifications = checkValue(m_notifications);
    p.showReadOnlyNotice = checkValue(m_readOnlyNotice);
    p.warnOnHeadingClick = checkValue(m_headingWarning);
    p.largeToolbarIcons = checkValue(m_largeIcons);
}

// ---------------------------------------------------------------------------

MPreferencePageHeading::MPreferencePageHeading(QWidget* parent) : MPreferencePage(tr("Heading"), parent)
{
    setObjectName(QStringLiteral("MPreferencePageHeading"));
    m_subtitle = addLine("subtitle", tr("Subtitle:"));
    m_title = addLine("title", tr("Title:"));
    const char* const labelNames[4] = {"nameLineLabel", "dateLineLabel", "periodLineLabel",
                                       "additionalLineLabel"};
    const char* const lineNames[4] = {"nameLine", "dateLine", "periodLine", "additionalLine"};
    const QString texts[4] = {tr("Name line"), tr("Date line"), tr("Period line"), tr("Additional line")};
    for (int i = 0; i < 4; ++i) {
        m_lines[i] = new QCheckBox(texts[i], this);
        m_lines[i]->setObjectName(QLatin1String(lineNames[i]));
        m_labels[i] = new QLineEdit(this);
        m_labels[i]->setObjectName(QLatin1String(labelNames[i]));
        form()->addRow(m_lines[i], m_labels[i]);
    }
    m_version = addCheck("includeVersion", tr("Show the worksheet's version"));
}

void MPreferencePageHeading::load(const MPreferences& p)
{
    m_subtitle->setText(p.subtitle.toQString());
    m_title->setText(p.title.toQString());
    const CString* labels[4] = {&p.nameLineLabel, &p.dateLineLabel, &p.periodLineLabel,
                                &p.additionalLineLabel};
    const qint32 lines[4] = {p.nameLine, p.dateLine, p.periodLine, p.additionalLine};
    for (int i = 0; i < 4; ++i) {
        m_labels[i]->setText(labels[i]->toQString());
        m_lines[i]->setChecked(lines[i] != 0);
    }
    m_version->setChecked(p.includeVersion != 0);
}

void MPreferencePageHeading::store(MPreferences& p) const
{
    p.subtitle = CString(m_subtitle->text());
    p.title = CString(m_title->text());
    CString* labels[4] = {&p.nameLineLabel, &p.dateLineLabel, &p.periodLineLabel, &p.additionalLineLabel};
    qint32* lines[4] = {&p.nameLine, &p.dateLine, &p.periodLine, &p.additionalLine};
    for (int i = 0; i < 4; ++i) {
        *labels[i] = CString(m_labels[i]->text());
        *lines[i] = checkValue(m_lines[i]);
    }
    p.includeVersion = checkValue(m_version);
}

// ---------------------------------------------------------------------------

MPreferencePageChoices::MPreferencePageChoices(QWidget* parent) : MPreferencePage(tr("Choices"), parent)
{
    setObjectName(QStringLiteral("MPreferencePageChoices"));
    m_numChoices = addCombo("numChoices", tr("Choices shown:"), {{"3", 3}, {"4", 4}, {"5", 5}});
    QList<QPair<QString, int>> letterItems;
    for (int i = 0; i < kCustomLetters; ++i)
        letterItems.append({QLatin1String(kLetterPresets[i]), i});
    letterItems.append({tr("Custom"), kCustomLetters});
    m_letters = addCombo("letters", tr("Choice letters:"), letterItems);
    m_customLetters = addLine("customLetters", tr("Custom letters:"));
    m_customLetters->setPlaceholderText(tr("five letters, or ten as ABCDE - FGHIJ"));
    connect(m_letters, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { updateCustomField(); });
    m_noneOfThese = addCombo("noneOfThese", tr("Add \"None of these\":"),
                             {{tr("Never"), 0}, {tr("Sometimes"), 1}, {tr("Always"), 2}});
    m_scramble = addCheck("scramble", tr("Scrambling always moves the correct answer"));
}

void MPreferencePageChoices::updateCustomField()
{
    m_customLetters->setEnabled(comboValue(m_letters) == kCustomLetters);
}

void MPreferencePageChoices::load(const MPreferences& p)
{
    selectComboValue(m_numChoices, p.numChoices);
    const QString letters = p.letters.toQString();
    const QSettings settings;
    m_customLetters->setText(MSettingsFile::value(settings, QLatin1String(kCustomLettersKey)).toString());
    int preset = kCustomLetters;
    for (int i = 0; i < kCustomLetters; ++i) {
        if (letters == QLatin1String(kLetterPresets[i]))
            preset = i;
    }
    if (preset == kCustomLetters)
        m_customLetters->setText(letters);
    selectComboValue(m_letters, preset);
    updateCustomField();
    selectComboValue(m_noneOfThese, p.noneOfThese);
    m_scramble->setChecked(p.scramble != 0);
}

QString MPreferencePageChoices::chosenLetters() const
{
    const int choice = comboValue(m_letters);
    if (choice == kCustomLetters)
        return m_customLetters->text().trimmed();
    return QLatin1String(kLetterPresets[choice]);
}

bool MPreferencePageChoices::validate(QString& reason) const
{
    if (isChoiceLetterSet(CString(chosenLetters())))
        return true;
    reason = tr("The custom choice letters must be five letters, or ten written as two groups of five "
                "joined by \" - \" (for example ABCDE - FGHIJ).");
    return false;
}

void MPreferencePageChoices::store(MPreferences& p) const
{
    p.numChoices = comboValue(m_numChoices);
    const CString letters(chosenLetters());
    if (isChoiceLetterSet(letters))
        p.letters = letters;
    p.noneOfThese = comboValue(m_noneOfThese);
    p.scramble = checkValue(m_scramble);
}

void MPreferencePageChoices::storeOwnSettings() const
{
    QSettings().setValue(QLatin1String(kCustomLettersKey), m_customLetters->text().trimmed());
}
