#pragma once

// The pages of the preferences dialog. Each page shows some fields of a
// preferences record and writes them back; a field sits on one page only, and
// each control offers only values the record keeps when it is loaded again.
// Two settings of the pages are not fields of the record: the custom choice
// letters and the units of the margins, kept in "Defaults" directly.

#include <QWidget>

#include "Common/Context/MPreferences.h"

class MPrintableWidget;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLineEdit;
class QPushButton;

class MPreferencePage : public QWidget
{
    Q_OBJECT

public:
    explicit MPreferencePage(const QString& title, QWidget* parent = nullptr);

    QString title() const { return m_title; }
    virtual void load(const MPreferences& preferences) = 0;
    virtual void store(MPreferences& preferences) const = 0;
    // The page's own settings outside the record; false with a reason when
    // its entries cannot be kept.
    virtual bool validate(QString& reason) const;
    virtual void storeOwnSettings() const {}

protected:
    QFormLayout* form() const { return m_form; }
    QCheckBox* addCheck(const char* name, const QString& text);
    QComboBox* addCombo(const char* name, const QString& label, const QList<QPair<QString, int>>& items);
    QLineEdit* addLine(const char* name, const QString& label);

private:
    QString m_title;
    QFormLayout* m_form = nullptr;
};

// Selects the item with the value; a value the list lacks (but the record
// keeps) is added so that it survives the page.
void selectComboValue(QComboBox* box, int value);
int comboValue(const QComboBox* box);
int checkValue(const QCheckBox* box);

class MPreferencePageGeneral : public MPreferencePage
{
    Q_OBJECT

public:
    explicit MPreferencePageGeneral(QWidget* parent = nullptr);
    void load(const MPreferences& preferences) override;
    void store(MPreferences& preferences) const override;
    MPrintableWidget* diagramPreview() const { return m_preview; }

private:
    QDoubleSpinBox* m_lineThickness = nullptr;
    MPrintableWidget* m_preview = nullptr;
    QComboBox* m_mergeMethod = nullptr;
    QCheckBox* m_autoCheck = nullptr;
    QCheckBox* m_notifications = nullptr;
    QCheckBox* m_readOnlyNotice = nullptr;
    QCheckBox* m_headingWarning = nullptr;
    QCheckBox* m_largeIcons = nullptr;
};

class MPreferencePageHeading : public MPreferencePage
{
    Q_OBJECT

public:
    explicit MPreferencePageHeading(QWidget* parent = nullptr);
    void load(const MPreferences& preferences) override;
    void store(MPreferences& preferences) const override;

private:
    QLineEdit* m_subtitle = nullptr;
    QLineEdit* m_title = nullptr;
    QLineEdit* m_labels[4] = {};
    QCheckBox* m_lines[4] = {};
    QCheckBox* m_version = nullptr;
};

class MPreferencePageChoices : public MPreferencePage
{
    Q_OBJECT

public:
    explicit MPreferencePageChoices(QWidget* parent = nullptr);
    void load(const MPreferences& preferences) override;
    void store(MPreferences& preferences) const override;
    bool validate(QString& reason) const override;
    void storeOwnSettings() const override;

private:
    void updateCustomField();
    QString chosenLetters() const;

    QComboBox* m_numChoices = nullptr;
    QComboBox* m_letters = nullptr;
    QLineEdit* m_customLetters = nullptr;
    QComboBox* m_noneOfThese = nullptr;
    QCheckBox* m_scramble = nullptr;
};

class MPreferencePageLayout : public MPreferencePage
{
    Q_OBJECT

public:
    explicit MPreferencePageLayout(QWidget* parent = nullptr);
    void load(const MPreferences& preferences) override;
    void store(MPreferences& preferences) const override;

private:
    QComboBox* m_tightLayout = nullptr;
    QComboBox* m_pageSize = nullptr;
    QComboBox* m_orientation = nullptr;
    QCheckBox* m_pageNum = nullptr;
    QCheckBox* m_punchHoles = nullptr;
};

class MPreferencePageFunctions : public MPreferencePage
{
    Q_OBJECT

public:
    explicit MPreferencePageFunctions(QWidget* parent = nullptr);
    void load(const MPreferences& preferences) override;
    void store(MPreferences& preferences) const override;

private:
    QComboBox* m_greatInt = nullptr;
    QComboBox* m_combinatorics = nullptr;
    QComboBox* m_vector = nullptr;
};

class MPreferencePageMargins : public MPreferencePage
{
    Q_OBJECT

public:
    explicit MPreferencePageMargins(QWidget* parent = nullptr);
    void load(const MPreferences& preferences) override;
    void store(MPreferences& preferences) const override;
    void storeOwnSettings() const override;

    // 0 inches, 1 centimetres.
    static int storedUnits();

private:
    void showInUnits(int units);

    QComboBox* m_units = nullptr;
    QDoubleSpinBox* m_sides[4] = {};
    int m_shownUnits = 0;
};

class MPreferencePageProblems : public MPreferencePage
{
    Q_OBJECT

public:
    explicit MPreferencePageProblems(QWidget* parent = nullptr);
    void load(const MPreferences& preferences) override;
    void store(MPreferences& preferences) const override;

private:
    QComboBox* m_units = nullptr;
    QComboBox* m_variables = nullptr;
};

class MPreferencePageOnline : public MPreferencePage
{
    Q_OBJECT

public:
    explicit MPreferencePageOnline(QWidget* parent = nullptr);
    void load(const MPreferences& preferences) override;
    void store(MPreferences& preferences) const override;
    QPushButton* proxyButton() const { return m_proxy; }

private:
    QCheckBox* m_rememberEmail = nullptr;
    QCheckBox* m_autoSignOut = nullptr;
    QPushButton* m_proxy = nullptr;
};
