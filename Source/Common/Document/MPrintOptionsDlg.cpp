#include "Common/Document/MPrintOptionsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QVBoxLayout>

#include "Common/Context/MSettingsFile.h"

namespace {

const char* const kGroup = "PrintOptions";

} // namespace

MPrintOptionsDlg::MPrintOptionsDlg(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui>())
{
    setUpUi();
    QMetaObject::connectSlotsByName(this);
    loadOptions();
    connect(this, &QDialog::accepted, this, &MPrintOptionsDlg::storeOptions);
    // One or two digits without a leading zero: 1 to 99. An empty field while
    // typing is allowed and counts as one version.
    ui->numVersions->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-9][0-9]?")), ui->numVersions));
    ui->numVersions->setFixedSize(ui->numVersions->fontMetrics().horizontalAdvance(QStringLiteral("xxxxxxx")),
                                  ui->numVersions->sizeHint().height());
    resize(sizeHint());
}

MPrintOptionsDlg::~MPrintOptionsDlg() = default;

void MPrintOptionsDlg::setUpUi()
{
    setObjectName(QStringLiteral("MPrintOptionsDlg"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(286, 264);
    setWindowTitle(tr("Printing Options"));
    auto* layout = new QVBoxLayout(this);
    ui->toPrint = new QComboBox(this);
    ui->toPrint->setObjectName(QStringLiteral("toPrint"));
    ui->toPrint->addItems(
        {tr("Print assignment and answers"), tr("Print just the assignment"), tr("Print just the answers")});
    layout->addWidget(ui->toPrint);
    ui->ansFormat = new QComboBox(this);
    ui->ansFormat->setObjectName(QStringLiteral("ansFormat"));
    ui->ansFormat->addItems({tr("Answer sheet"), tr("Answer sheet, odds only"), tr("Answers in context")});
    ui->ansFormat->setCurrentIndex(2);
    layout->addWidget(ui->ansFormat);
    setUpVersionFrame();
    layout->addWidget(ui->frame);
    setUpVariationBox();
    layout->addWidget(ui->variationBox);
    ui->buttonBox =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    ui->buttonBox->setObjectName(QStringLiteral("buttonBox"));
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(ui->buttonBox);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void MPrintOptionsDlg::setUpVersionFrame()
{
    ui->frame = new QFrame(this);
    ui->frame->setObjectName(QStringLiteral("frame"));
    auto* row = new QHBoxLayout(ui->frame);
    row->setContentsMargins(0, 0, 0, 0);
    ui->label = new QLabel(tr("Number of different versions to print:"), ui->frame);
    ui->label->setObjectName(QStringLiteral("label"));
    ui->numVersions = new QLineEdit(QStringLiteral("1"), ui->frame);
    ui->numVersions->setObjectName(QStringLiteral("numVersions"));
    row->addWidget(ui->label);
    row->addWidget(ui->numVersions);
}

void MPrintOptionsDlg::setUpVariationBox()
{
    ui->variationBox = new QGroupBox(tr("Variation"), this);
    ui->variationBox->setObjectName(QStringLiteral("variationBox"));
    ui->variationBox->setEnabled(false);
    auto* grid = new QGridLayout(ui->variationBox);
    ui->scrambleChoices = new QCheckBox(tr("Scramble choices"), ui->variationBox);
    ui->scrambleChoices->setObjectName(QStringLiteral("scrambleChoices"));
    grid->addWidget(ui->scrambleChoices, 0, 0);
    ui->scrambleQuestions = new QCheckBox(tr("Scramble questions"), ui->variationBox);
    ui->scrambleQuestions->setObjectName(QStringLiteral("scrambleQuestions"));
    grid->addWidget(ui->scrambleQuestions, 1, 0);
    ui->scrambleType = new QComboBox(ui->variationBox);
    ui->scrambleType->setObjectName(QStringLiteral("scrambleType"));
    ui->scrambleType->addItems({tr("within each set"), tr("by directions"), tr("across entire assignment")});
    ui->scrambleType->setEnabled(false);
    grid->addWidget(ui->scrambleType, 1, 1);
    connect(ui->scrambleQuestions, &QCheckBox::toggled, ui->scrambleType, &QWidget::setEnabled);
    ui->regenQuestions = new QCheckBox(tr("Regenerate questions"), ui->variationBox);
    ui->regenQuestions->setObjectName(QStringLiteral("regenQuestions"));
    ui->regenQuestions->setChecked(true);
    grid->addWidget(ui->regenQuestions, 2, 0, 1, 2);
    ui->saveVersions = new QCheckBox(tr("Save each new version"), ui->variationBox);
    ui->saveVersions->setObjectName(QStringLiteral("saveVersions"));
    grid->addWidget(ui->saveVersions, 3, 0, 1, 2);
}

// An index outside a list's items or a value of another kind (a damaged
// settings file) is damage: the last good copy's value, else the default.
void MPrintOptionsDlg::loadOptions()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(kGroup));
    using MSettingsFile::value;
    ui->toPrint->setCurrentIndex(value(settings, "WhatToPrint", 0).toInt());
    ui->ansFormat->setCurrentIndex(value(settings, "ansFormat", 2).toInt());
    ui->scrambleChoices->setChecked(value(settings, "scrambleChoices", false).toBool());
    ui->scrambleQuestions->setChecked(value(settings, "scrambleQuestions", false).toBool());
    ui->scrambleType->setEnabled(ui->scrambleQuestions->isChecked());
    ui->scrambleType->setCurrentIndex(value(settings, "scrambleType", 0).toInt());
    ui->regenQuestions->setChecked(value(settings, "regenQuestions", true).toBool());
    settings.endGroup();
    on_toPrint_currentIndexChanged(ui->toPrint->currentIndex());
}

void MPrintOptionsDlg::storeOptions()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(kGroup));
    settings.setValue(QStringLiteral("WhatToPrint"), ui->toPrint->currentIndex());
    settings.setValue(QStringLiteral("ansFormat"), ui->ansFormat->currentIndex());
    settings.setValue(QStringLiteral("scrambleChoices"), ui->scrambleChoices->isChecked());
    settings.setValue(QStringLiteral("scrambleQuestions"), ui->scrambleQuestions->isChecked());
    settings.setValue(QStringLiteral("scrambleType"), ui->scrambleType->currentIndex());
    settings.setValue(QStringLiteral("regenQuestions"), ui->regenQuestions->isChecked());
    settings.endGroup();
    MSettingsFile::syncChecked(settings);
}

void MPrintOptionsDlg::on_toPrint_currentIndexChanged(int index)
{
    ui->ansFormat->setEnabled(index != 1);
}

void MPrintOptionsDlg::on_numVersions_textChanged(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    ui->variationBox->setEnabled(ok && value != 1);
}

bool MPrintOptionsDlg::printsAssignment() const
{
    return ui->toPrint->currentIndex() != 2;
}

int MPrintOptionsDlg::answerFormat() const
{
    if (ui->toPrint->currentIndex() == 1)
        return 3;
    const int index = ui->ansFormat->currentIndex();
    return index >= 0 && index <= 2 ? index : 3;
}

int MPrintOptionsDlg::numVersions() const
{
    bool ok = false;
    const int value = ui->numVersions->text().toInt(&ok);
    return ok ? value : 1;
}

bool MPrintOptionsDlg::saveVersions() const
{
    return ui->saveVersions->isChecked();
}

int MPrintOptionsDlg::regenerateFlags() const
{
    int flags = 0;
    if (ui->regenQuestions->isChecked())
        flags += regenerateQuestions;
    if (ui->scrambleChoices->isChecked())
        flags += scrambleChoicesFlag;
    if (ui->scrambleQuestions->isChecked()) {
        const int kinds[3] = {scrambleInSets, scrambleByDirections, scrambleAcrossAll};
        const int type = ui->scrambleType->currentIndex();
        if (type >= 0 && type < 3)
            flags += kinds[type];
    }
    return flags;
}
