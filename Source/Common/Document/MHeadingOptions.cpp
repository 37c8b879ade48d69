#include "Common/Document/MHeadingOptions.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "Common/Document/MHeadingWidget.h"

namespace {

QHBoxLayout* studentRow(QCheckBox* box, QLineEdit* edit)
{
    auto* row = new QHBoxLayout;
    row->addWidget(box);
    row->addSpacing(8);
    row->addWidget(edit);
    return row;
}

} // namespace

MHeadingOptions::MHeadingOptions(const MHeading* initial, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui>())
{
    if (initial)
        heading = *initial;
    setUpUi();
    fillWidgets();
    QMetaObject::connectSlotsByName(this);
    ui->title2->setFocus();
    ui->title2->selectAll();
    resize(sizeHint());
}

MHeadingOptions::~MHeadingOptions() = default;

void MHeadingOptions::setUpUi()
{
    setObjectName(QStringLiteral("MHeadingOptions"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(788, 262);
    setWindowTitle(tr("Modify Heading"));
    auto* layout = new QVBoxLayout(this);
    auto* preview = new MHeadingWidget(this);
    preview->setFrameShape(QFrame::Box);
    preview->setFrameShadow(QFrame::Sunken);
    preview->setHeading(&heading);
    ui->preview = preview;
    ui->preview->setObjectName(QStringLiteral("preview"));
    layout->addWidget(ui->preview);
    auto* middle = new QHBoxLayout;
    middle->addWidget(makeTitleColumn());
    middle->addWidget(makeStudentBox());
    middle->addWidget(makeVersionColumn());
    layout->addLayout(middle);
    ui->buttonBox =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    ui->buttonBox->setObjectName(QStringLiteral("buttonBox"));
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(ui->buttonBox);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* MHeadingOptions::makeTitleColumn()
{
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* box1 = new QGroupBox(tr("Title 1"), column);
    box1->setObjectName(QStringLiteral("groupBox"));
    ui->title1 = new QLineEdit(box1);
    ui->title1->setObjectName(QStringLiteral("title1"));
    (new QVBoxLayout(box1))->addWidget(ui->title1);
    auto* box2 = new QGroupBox(tr("Title 2"), column);
    box2->setObjectName(QStringLiteral("groupBox_2"));
    ui->title2 = new QLineEdit(box2);
    ui->title2->setObjectName(QStringLiteral("title2"));
    (new QVBoxLayout(box2))->addWidget(ui->title2);
    layout->addWidget(box1);
    layout->addWidget(box2);
    column->setMinimumWidth(260);
    return column;
}

QWidget* MHeadingOptions::makeStudentBox()
{
    auto* box = new QGroupBox(tr("Student Information"), this);
    box->setObjectName(QStringLiteral("groupBox_3"));
    auto* layout = new QVBoxLayout(box);
    const struct
    {
        QCheckBox** check;
        QLineEdit** edit;
        const char* checkName;
        const char* editName;
        const char* text;
    } rows[] = {
        {&ui->showName, &ui->nameLabel, "showName", "nameLabel", QT_TR_NOOP("Show name line and label it")},
        {&ui->showDate, &ui->dateLabel, "showDate", "dateLabel", QT_TR_NOOP("Show date line and label it")},
        {&ui->showPeriod, &ui->periodLabel, "showPeriod", "periodLabel",
         QT_TR_NOOP("Show period line and label it")},
        {&ui->showAdditional, &ui->additionalLabel, "showAdditional", "additionalLabel",
         QT_TR_NOOP("Show additional line and label it")},
    };
    for (const auto& row : rows) {
        *row.check = new QCheckBox(tr(row.text), box);
        (*row.check)->setObjectName(QLatin1String(row.checkName));
        *row.edit = new QLineEdit(box);
        (*row.edit)->setObjectName(QLatin1String(row.editName));
        layout->addLayout(studentRow(*row.check, *row.edit));
    }
    return box;
}

QWidget* MHeadingOptions::makeVersionColumn()
{
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(tr("Version:"), column);
    label->setObjectName(QStringLiteral("label"));
    ui->version = new QSpinBox(column);
    ui->version->setObjectName(QStringLiteral("version"));
    ui->version->setMinimum(1);
    ui->version->setMaximum(9999);
    row->addWidget(label);
    row->addWidget(ui->version);
    layout->addLayout(row);
    ui->showVersion = new QCheckBox(tr("Include the version number"), column);
    ui->showVersion->setObjectName(QStringLiteral("showVersion"));
    layout->addWidget(ui->showVersion);
    layout->addStretch();
    return column;
}

void MHeadingOptions::fillWidgets()
{
    // Filling a widget sends its change signal; the slots are connected only
    // afterwards, so the heading is copied first and kept whole here.
    const MHeading kept = heading;
    ui->title1->setText(kept.Subtitle.toQString());
    ui->title2->setText(kept.Title.toQString());
    ui->nameLabel->setText(kept.NameLabel.toQString());
    ui->dateLabel->setText(kept.DateLabel.toQString());
    ui->periodLabel->setText(kept.PeriodLabel.toQString());
    ui->additionalLabel->setText(kept.AdditionalLabel.toQString());
    ui->version->setValue(kept.Version);
    ui->showName->setChecked(kept.IncludeName);
    ui->showDate->setChecked(kept.IncludeDate);
    ui->showPeriod->setChecked(kept.IncludePeriod);
    ui->showAdditional->setChecked(kept.IncludeAdditional);
    ui->showVersion->setChecked(kept.IncludeVersion);
    heading = kept;
}

void MHeadingOptions::headingChanged()
{
    update();
    ui->preview->update();
}

void MHeadingOptions::on_title1_textChanged(const QString& text)
{
    heading.Subtitle = CString(text);
    headingChanged();
}

void MHeadingOptions::on_title2_textChanged(const QString& text)
{
    heading.Title = CString(text);
    headingChanged();
}

void MHeadingOptions::on_nameLabel_textChanged(const QString& text)
{
    heading.NameLabel = CString(text);
    headingChanged();
}

void MHeadingOptions::on_dateLabel_textChanged(const QString& text)
{
    heading.DateLabel = CString(text);
    headingChanged();
}

void MHeadingOptions::on_periodLabel_textChanged(const QString& text)
{
    heading.PeriodLabel = CString(text);
    headingChanged();
}

void MHeadingOptions::on_additionalLabel_textChanged(const QString& text)
{
    heading.AdditionalLabel = CString(text);
    headingChanged();
}

void MHeadingOptions::on_version_valueChanged(int value)
{
    heading.Version = value;
    headingChanged();
}

void MHeadingOptions::on_showName_toggled(bool on)
{
    heading.IncludeName = on;
    headingChanged();
}

void MHeadingOptions::on_showDate_toggled(bool on)
{
    heading.IncludeDate = on;
    headingChanged();
}

void MHeadingOptions::on_showPeriod_toggled(bool on)
{
    heading.IncludePeriod = on;
    headingChanged();
}

void MHeadingOptions::on_showAdditional_toggled(bool on)
{
    heading.IncludeAdditional = on;
    headingChanged();
}

void MHeadingOptions::on_showVersion_toggled(bool on)
{
    heading.IncludeVersion = on;
    headingChanged();
}
