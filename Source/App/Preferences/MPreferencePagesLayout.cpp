// The pages of the preferences dialog for the page layout, the notations, the
// margins, word problems and the online services.

#include "App/Preferences/MPreferencePages.h"

#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

#include "Common/Context/MSettingsFile.h"

namespace {

const char* const kMarginUnitsKey = "Defaults/MarginUnits";
const double kTwipsPerInch = 1440.0;
const double kCentimetresPerInch = 2.54;
// The record keeps margins up to three inches.
const double kMaxMarginInches = 3.0;

double twipsToUnits(int twips, int units)
{
    const double inches = twips / kTwipsPerInch;
    return units == 1 ? inches * kCentimetresPerInch : inches;
}

int unitsToTwips(double value, int units)
{
    const double inches = units == 1 ? value / kCentimetresPerInch : value;
    return int(std::lround(inches * kTwipsPerInch));
}

} // namespace

MPreferencePageLayout::MPreferencePageLayout(QWidget* parent) : MPreferencePage(tr("Layout"), parent)
{
    setObjectName(QStringLiteral("MPreferencePageLayout"));
    m_tightLayout =
        addCombo("tightLayout", tr("Layout of a new worksheet:"), {{tr("Spacious"), 0}, {tr("Tight"), 1}});
    // Qt's page-size identifiers; the record keeps exactly these.
    m_pageSize = addCombo("defaultPageSize", tr("Paper:"),
                          {{tr("Letter"), 2}, {tr("A4"), 0}, {tr("Legal"), 3}, {tr("A3"), 8}, {tr("A5"), 9}});
    m_orientation =
        addCombo("defaultPageOrientation", tr("Orientation:"), {{tr("Portrait"), 0}, {tr("Landscape"), 1}});
    m_pageNum = addCheck("pageNum", tr("Number the pages of worksheets with more than one page"));
    m_punchHoles = addCheck("showPunchHoles", tr("Show punch-hole marks on the screen"));
}

void MPreferencePageLayout::load(const MPreferences& p)
{
    selectComboValue(m_tightLayout, p.tightLayout);
    selectComboValue(m_pageSize, p.defaultPageSize);
    selectComboValue(m_orientation, p.defaultPageOrientation);
    m_pageNum->setChecked(p.pageNum != 0);
    m_punchHoles->setChecked(p.showPunchHoles != 0);
}

void MPreferencePageLayout::store(MPreferences& p) const
{
    p.tightLayout = comboValue(m_tightLayout);
    p.defaultPageSize = comboValue(m_pageSize);
    p.defaultPageOrientation = comboValue(m_orientation);
    p.pageNum = checkValue(m_pageNum);
    p.showPunchHoles = checkValue(m_punchHoles);
}

// ---------------------------------------------------------------------------

MPreferencePageFunctions::MPreferencePageFunctions(QWidget* parent) : MPreferencePage(tr("Functions"), parent)
{
    setObjectName(QStringLiteral("MPreferencePageFunctions"));
    m_greatInt = addCombo("greatIntStyle", tr("Greatest integer of x:"),
                          {{tr("[x]  single brackets"), 1},
                           {QStringLiteral("\u27e6x\u27e7  ") + tr("hollow brackets"), 2},
                           {QStringLiteral("\u230ax\u230b  ") + tr("floor brackets"), 3}});
    m_combinatorics = addCombo("combinatoricsStyle", tr("Permutations and combinations:"),
                               {{tr("Subscripts:  nPr, nCr"), 0}, {tr("Functions:  P(n, r), C(n, r)"), 1}});
    m_vector =
        addCombo("vectorStyle", tr("Vectors:"), {{tr("Bold letter"), 0}, {tr("Arrow above the letter"), 1}});
}

void MPreferencePageFunctions::load(const MPreferences& p)
{
    selectComboValue(m_greatInt, p.greatIntStyle);
    selectComboValue(m_combinatorics, p.combinatoricsStyle);
    selectComboValue(m_vector, p.vectorStyle);
}

void MPreferencePageFunctions::store(MPreferences& p) const
{
    p.greatIntStyle = comboValue(m_greatInt);
    p.combinatoricsStyle = comboValue(m_combinatorics);
    p.vectorStyle = comboValue(m_vector);
}

// ---------------------------------------------------------------------------

MPreferencePageMargins::MPreferencePageMargins(QWidget* parent) : MPreferencePage(tr("Margins"), parent)
{
    setObjectName(QStringLiteral("MPreferencePageMargins"));
    m_units = addCombo("marginUnits", tr("Units:"), {{tr("Inches"), 0}, {tr("Centimetres"), 1}});
    const char* const names[4] = {"leftMargin", "topMargin", "rightMargin", "bottomMargin"};
    const QString labels[4] = {tr("Left:"), tr("Top:"), tr("Right:"), tr("Bottom:")};
    for (int i = 0; i < 4; ++i) {
        m_sides[i] = new QDoubleSpinBox(this);
        m_sides[i]->setObjectName(QLatin1String(names[i]));
        m_sides[i]->setDecimals(3);
        m_sides[i]->setSingleStep(0.05);
        form()->addRow(labels[i], m_sides[i]);
    }
    connect(m_units, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { showInUnits(comboValue(m_units)); });
}

int MPreferencePageMargins::storedUnits()
{
    const QSettings settings;
    return MSettingsFile::value(settings, QLatin1String(kMarginUnitsKey), 0).toInt();
}

// Converts the shown values to the other unit; the twips they stand for stay.
void MPreferencePageMargins::showInUnits(int units)
{
    for (QDoubleSpinBox* side : m_sides) {
        const int twips = unitsToTwips(side->value(), m_shownUnits);
        side->setRange(0.0, twipsToUnits(int(kMaxMarginInches * kTwipsPerInch), units));
        side->setSuffix(units == 1 ? tr(" cm") : tr(" in"));
        side->setValue(twipsToUnits(twips, units));
    }
    m_shownUnits = units;
}

void MPreferencePageMargins::load(const MPreferences& p)
{
    const int units = storedUnits();
    const int twips[4] = {p.margins.left(), p.margins.top(), p.margins.right(), p.margins.bottom()};
    m_shownUnits = units;
    {
        const QSignalBlocker block(m_units);
        selectComboValue(m_units, units);
    }
    for (int i = 0; i < 4; ++i) {
        m_sides[i]->setRange(0.0, twipsToUnits(int(kMaxMarginInches * kTwipsPerInch), units));
        m_sides[i]->setSuffix(units == 1 ? tr(" cm") : tr(" in"));
        m_sides[i]->setValue(twipsToUnits(twips[i], units));
    }
}

void MPreferencePageMargins::store(MPreferences& p) const
{
    int twips[4];
    for (int i = 0; i < 4; ++i)
        twips[i] =
            qBound(0, unitsToTwips(m_sides[i]->value(), m_shownUnits), int(kMaxMarginInches * kTwipsPerInch));
    // A margin shown rounded to the spin box's decimals keeps its exact twips.
    const int kept[4] = {p.margins.left(), p.margins.top(), p.margins.right(), p.margins.bottom()};
    for (int i = 0; i < 4; ++i) {
        if (std::abs(twipsToUnits(kept[i], m_shownUnits) - m_sides[i]->value()) < 0.0005)
            twips[i] = kept[i];
    }
    p.margins = QMargins(twips[0], twips[1], twips[2], twips[3]);
}

void MPreferencePageMargins::storeOwnSettings() const
{
    QSettings().setValue(QLatin1String(kMarginUnitsKey), m_shownUnits);
}

// ---------------------------------------------------------------------------

MPreferencePageProblems::MPreferencePageProblems(QWidget* parent) : MPreferencePage(tr("Problems"), parent)
{
    setObjectName(QStringLiteral("MPreferencePageProblems"));
    m_units = addCombo("units", tr("Units in word problems:"),
                       {{tr("Either"), 0}, {tr("Metric"), 1}, {tr("Imperial"), 2}});
    m_variables = addCombo("variablePreference", tr("Variable letters:"),
                           {{tr("Each topic's own letters"), 0}, {tr("Prefer x"), 1}});
}

void MPreferencePageProblems::load(const MPreferences& p)
{
    selectComboValue(m_units, p.units);
    selectComboValue(m_variables, p.variablePreference);
}

void MPreferencePageProblems::store(MPreferences& p) const
{
    p.units = comboValue(m_units);
    p.variablePreference = comboValue(m_variables);
}

// ---------------------------------------------------------------------------

MPreferencePageOnline::MPreferencePageOnline(QWidget* parent) : MPreferencePage(tr("Online Platform"), parent)
{
    setObjectName(QStringLiteral("MPreferencePageOnline"));
    m_rememberEmail = addCheck("veltraRememberEmail", tr("Remember my sign-in e-mail address"));
    m_autoSignOut = addCheck("veltraAutoSignOut", tr("Sign out when the program closes"));
    auto* secure = new QLabel(tr("Every connection uses HTTPS with a verified certificate."), this);
    secure->setObjectName(QStringLiteral("httpsNote"));
    secure->setWordWrap(true);
    form()->addRow(secure);
    m_proxy = new QPushButton(tr("Proxy Settings..."), this);
    m_proxy->setObjectName(QStringLiteral("proxyButton"));
    form()->addRow(m_proxy);
}

void MPreferencePageOnline::load(const MPreferences& p)
{
    m_rememberEmail->setChecked(p.veltraRememberEmail != 0);
    m_autoSignOut->setChecked(p.veltraAutoSignOut != 0);
}

void MPreferencePageOnline::store(MPreferences& p) const
{
    p.veltraRememberEmail = checkValue(m_rememberEmail);
    p.veltraAutoSignOut = checkValue(m_autoSignOut);
}
