#include "Common/Document/MPrintOptionsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "Common/Context/MSettingsFile.h"

namespace {

class PrintOptions : public ::testing::Test
{
protected:
    void SetUp() override { forget(); }
    void TearDown() override { forget(); }

    // The group goes, and so does the last good copy, which would otherwise
    // mend a damaged value with what an earlier test stored.
    static void forget()
    {
        QSettings().remove(QStringLiteral("PrintOptions"));
        QFile::remove(MSettingsFile::lastGoodPath(MSettingsFile::settingsPath()));
    }

    template <class T> static T* child(MPrintOptionsDlg& dialog, const char* name)
    {
        T* found = dialog.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

QStringList items(QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

} // namespace

TEST_F(PrintOptions, WidgetsKeepTheirNamesAndTexts)
{
    MPrintOptionsDlg dialog;
    EXPECT_EQ(dialog.objectName(), QStringLiteral("MPrintOptionsDlg"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Printing Options"));
    EXPECT_EQ(
        items(child<QComboBox>(dialog, "toPrint")),
        QStringList({"Print assignment and answers", "Print just the assignment", "Print just the answers"}));
    EXPECT_EQ(items(child<QComboBox>(dialog, "ansFormat")),
              QStringList({"Answer sheet", "Answer sheet, odds only", "Answers in context"}));
    EXPECT_EQ(items(child<QComboBox>(dialog, "scrambleType")),
              QStringList({"within each set", "by directions", "across entire assignment"}));
    EXPECT_EQ(child<QLabel>(dialog, "label")->text(),
              QStringLiteral("Number of different versions to print:"));
    EXPECT_EQ(child<QGroupBox>(dialog, "variationBox")->title(), QStringLiteral("Variation"));
    EXPECT_EQ(child<QCheckBox>(dialog, "scrambleChoices")->text(), QStringLiteral("Scramble choices"));
    EXPECT_EQ(child<QCheckBox>(dialog, "scrambleQuestions")->text(), QStringLiteral("Scramble questions"));
    EXPECT_EQ(child<QCheckBox>(dialog, "regenQuestions")->text(), QStringLiteral("Regenerate questions"));
    EXPECT_EQ(child<QCheckBox>(dialog, "saveVersions")->text(), QStringLiteral("Save each new version"));
    EXPECT_NE(child<QFrame>(dialog, "frame"), nullptr);
    EXPECT_NE(child<QDialogButtonBox>(dialog, "buttonBox"), nullptr);
}

TEST_F(PrintOptions, FirstRunDefaults)
{
    MPrintOptionsDlg dialog;
    EXPECT_EQ(child<QComboBox>(dialog, "toPrint")->currentIndex(), 0);
    EXPECT_EQ(child<QComboBox>(dialog, "ansFormat")->currentIndex(), 2);
    EXPECT_TRUE(child<QCheckBox>(dialog, "regenQuestions")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(dialog, "scrambleChoices")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(dialog, "scrambleQuestions")->isChecked());
    EXPECT_FALSE(
        child<QComboBox>(dialog, "scrambleType")->isEnabledTo(child<QGroupBox>(dialog, "variationBox")));
    EXPECT_FALSE(child<QGroupBox>(dialog, "variationBox")->isEnabled());
    EXPECT_EQ(child<QLineEdit>(dialog, "numVersions")->text(), QStringLiteral("1"));
    EXPECT_TRUE(dialog.printsAssignment());
    EXPECT_EQ(dialog.answerFormat(), 2);
    EXPECT_EQ(dialog.numVersions(), 1);
    EXPECT_EQ(dialog.regenerateFlags(), 1);
}

// The count field takes 1 to 99: a single digit too, although the field starts
// as "1". Zero, a leading zero and a third digit are refused.
TEST_F(PrintOptions, VersionCountAcceptsOneToNinetyNine)
{
    MPrintOptionsDlg dialog;
    QLineEdit* edit = child<QLineEdit>(dialog, "numVersions");
    struct Case
    {
        const char* typed;
        const char* shown;
        int versions;
    };
    const Case cases[] = {{"1", "1", 1}, {"7", "7", 7},  {"42", "42", 42},  {"99", "99", 99},
                          {"0", "", 1},  {"05", "5", 5}, {"123", "12", 12}, {"x", "", 1}};
    for (const Case& c : cases) {
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(dialog.numVersions(), c.versions) << c.typed;
    }
    int pos = 0;
    QString one = QStringLiteral("1");
    EXPECT_EQ(edit->validator()->validate(one, pos), QValidator::Acceptable);
    QString zero = QStringLiteral("0");
    EXPECT_EQ(edit->validator()->validate(zero, pos), QValidator::Invalid);
}

TEST_F(PrintOptions, VariationFollowsTheVersionCount)
{
    MPrintOptionsDlg dialog;
    QLineEdit* edit = child<QLineEdit>(dialog, "numVersions");
    QGroupBox* box = child<QGroupBox>(dialog, "variationBox");
    edit->setText(QStringLiteral("3"));
    EXPECT_TRUE(box->isEnabled());
    edit->setText(QStringLiteral("1"));
    EXPECT_FALSE(box->isEnabled());
    edit->setText(QString());
    EXPECT_FALSE(box->isEnabled());

    QCheckBox* scramble = child<QCheckBox>(dialog, "scrambleQuestions");
    QComboBox* type = child<QComboBox>(dialog, "scrambleType");
    scramble->setChecked(true);
    EXPECT_TRUE(type->isEnabledTo(box));
    scramble->setChecked(false);
    EXPECT_FALSE(type->isEnabledTo(box));
}

TEST_F(PrintOptions, AnswerFormatAndFlags)
{
    MPrintOptionsDlg dialog;
    QComboBox* toPrint = child<QComboBox>(dialog, "toPrint");
    QComboBox* format = child<QComboBox>(dialog, "ansFormat");
    format->setCurrentIndex(1);
    toPrint->setCurrentIndex(1);
    EXPECT_FALSE(format->isEnabled());
    EXPECT_EQ(dialog.answerFormat(), 3);
    EXPECT_TRUE(dialog.printsAssignment());
    toPrint->setCurrentIndex(2);
    EXPECT_TRUE(format->isEnabled());
    EXPECT_EQ(dialog.answerFormat(), 1);
    EXPECT_FALSE(dialog.printsAssignment());

    child<QCheckBox>(dialog, "scrambleChoices")->setChecked(true);
    child<QCheckBox>(dialog, "scrambleQuestions")->setChecked(true);
    QComboBox* type = child<QComboBox>(dialog, "scrambleType");
    const int expected[3] = {1 + 2 + 4, 1 + 2 + 8, 1 + 2 + 16};
    for (int i = 0; i < 3; ++i) {
        type->setCurrentIndex(i);
        EXPECT_EQ(dialog.regenerateFlags(), expected[i]) << i;
    }
    child<QCheckBox>(dialog, "regenQuestions")->setChecked(false);
    EXPECT_EQ(dialog.regenerateFlags(), 2 + 16);
    child<QCheckBox>(dialog, "saveVersions")->setChecked(true);
    EXPECT_TRUE(dialog.saveVersions());
}

TEST_F(PrintOptions, AcceptingRemembersTheChoicesButNotTheCount)
{
    {
        MPrintOptionsDlg dialog;
        child<QComboBox>(dialog, "toPrint")->setCurrentIndex(2);
        child<QComboBox>(dialog, "ansFormat")->setCurrentIndex(0);
        child<QCheckBox>(dialog, "scrambleQuestions")->setChecked(true);
        child<QComboBox>(dialog, "scrambleType")->setCurrentIndex(1);
        child<QCheckBox>(dialog, "regenQuestions")->setChecked(false);
        child<QLineEdit>(dialog, "numVersions")->setText(QStringLiteral("4"));
        child<QCheckBox>(dialog, "saveVersions")->setChecked(true);
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.accept(); });
        EXPECT_EQ(dialog.exec(), 1);
    }
    {
        MPrintOptionsDlg dialog;
        EXPECT_EQ(child<QComboBox>(dialog, "toPrint")->currentIndex(), 2);
        EXPECT_EQ(child<QComboBox>(dialog, "ansFormat")->currentIndex(), 0);
        EXPECT_TRUE(child<QCheckBox>(dialog, "scrambleQuestions")->isChecked());
        EXPECT_TRUE(
            child<QComboBox>(dialog, "scrambleType")->isEnabledTo(child<QGroupBox>(dialog, "variationBox")));
        EXPECT_EQ(child<QComboBox>(dialog, "scrambleType")->currentIndex(), 1);
        EXPECT_FALSE(child<QCheckBox>(dialog, "regenQuestions")->isChecked());
        EXPECT_EQ(dialog.numVersions(), 1);
        EXPECT_FALSE(dialog.saveVersions());
        QTimer::singleShot(0, &dialog, [&dialog] {
            dialog.findChild<QComboBox*>("toPrint")->setCurrentIndex(0);
            dialog.reject();
        });
        EXPECT_EQ(dialog.exec(), 0);
    }
    MPrintOptionsDlg again;
    EXPECT_EQ(child<QComboBox>(again, "toPrint")->currentIndex(), 2) << "cancel stores nothing";
}

TEST_F(PrintOptions, DamagedSettingsFallBackToDefaults)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("PrintOptions"));
    settings.setValue(QStringLiteral("WhatToPrint"), 9);
    settings.setValue(QStringLiteral("ansFormat"), -4);
    settings.setValue(QStringLiteral("scrambleType"), QStringLiteral("many"));
    settings.setValue(QStringLiteral("regenQuestions"), QStringLiteral("perhaps"));
    settings.endGroup();
    settings.sync();
    MPrintOptionsDlg dialog;
    EXPECT_EQ(child<QComboBox>(dialog, "toPrint")->currentIndex(), 0);
    EXPECT_EQ(child<QComboBox>(dialog, "ansFormat")->currentIndex(), 2);
    EXPECT_EQ(child<QComboBox>(dialog, "scrambleType")->currentIndex(), 0);
    EXPECT_EQ(dialog.answerFormat(), 2);
}
