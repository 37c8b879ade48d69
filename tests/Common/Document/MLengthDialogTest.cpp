#include "Common/Document/MLengthDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "Common/Document/MMergeDialog.h"

namespace {

TEST(QueryNumQuestionsDlg, MinimumMessageAppearsAndStays)
{
    MQueryNumQuestionsDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Change Assignment Length"));
    dialog.setRange(4, 20, 60);
    QPushButton* ok = dialog.buttonBox()->button(QDialogButtonBox::Ok);
    EXPECT_EQ(dialog.numberField()->text(), QStringLiteral("20"));
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(dialog.errorLabel()->text().isEmpty());
    dialog.numberField()->clear();
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_TRUE(dialog.errorLabel()->text().isEmpty());
    QTest::keyClicks(dialog.numberField(), QStringLiteral("2"));
    EXPECT_EQ(dialog.errorLabel()->text(), QStringLiteral("Minimum is 4"));
    EXPECT_FALSE(ok->isEnabled());
    dialog.numberField()->clear();
    QTest::keyClicks(dialog.numberField(), QStringLiteral("10"));
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(dialog.errorLabel()->text(), QStringLiteral("Minimum is 4"));
    EXPECT_EQ(dialog.numQuestions(), 10);
    EXPECT_EQ(dialog.errorLabel()->styleSheet(), QStringLiteral("QLabel{color:blue;}"));
}

TEST(QueryNumQuestionsDlg, RefusesDigitsBeyondTheMaximumAndLetters)
{
    MQueryNumQuestionsDlg dialog;
    dialog.setRange(1, 5, 60);
    dialog.numberField()->clear();
    QTest::keyClicks(dialog.numberField(), QStringLiteral("5x7"));
    EXPECT_EQ(dialog.numberField()->text(), QStringLiteral("57"));
    QTest::keyClicks(dialog.numberField(), QStringLiteral("3"));
    EXPECT_EQ(dialog.numberField()->text(), QStringLiteral("57"));
    dialog.numberField()->clear();
    EXPECT_EQ(dialog.numQuestions(), 0);
}

TEST(QueryLengthDlg, ShowsBothLengthsAndEndsWithTheirCodes)
{
    MQueryLengthDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Assignment Length"));
    dialog.setLengths(2.5, 3);
    EXPECT_TRUE(dialog.label()->text().contains(QStringLiteral("is 2.50 pages.")));
    EXPECT_TRUE(dialog.label()->text().contains(QStringLiteral("round up to 3 page")));
    QPushButton* yes = dialog.buttonBox()->button(QDialogButtonBox::Yes);
    QPushButton* no = dialog.buttonBox()->button(QDialogButtonBox::No);
    EXPECT_TRUE(yes->text().startsWith(QStringLiteral("3 page")));
    EXPECT_EQ(no->text(), QStringLiteral("2.50 pages"));
    dialog.onButtonClicked(yes);
    EXPECT_EQ(dialog.result(), 911);
    dialog.onButtonClicked(no);
    EXPECT_EQ(dialog.result(), 910);
    dialog.onButtonClicked(dialog.buttonBox()->button(QDialogButtonBox::Cancel));
    EXPECT_EQ(dialog.result(), 0);
}

TEST(QueryMergeBehaviorDlg, RemembersOnlyWhenAsked)
{
    MQueryMergeBehaviorDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Merge Method"));
    EXPECT_TRUE(dialog.organizeButton()->isChecked());
    EXPECT_EQ(dialog.appendChosen(), 0);
    EXPECT_EQ(dialog.mergeMethodToRemember(), 2);
    dialog.appendButton()->click();
    EXPECT_EQ(dialog.appendChosen(), 1);
    EXPECT_EQ(dialog.mergeMethodToRemember(), 2);
    dialog.rememberBox()->click();
    EXPECT_EQ(dialog.mergeMethodToRemember(), 1);
    dialog.organizeButton()->click();
    EXPECT_EQ(dialog.mergeMethodToRemember(), 0);
    EXPECT_EQ(dialog.findChild<QCheckBox*>(QStringLiteral("remember"))->text(),
              QStringLiteral("Always do it this way"));
}

} // namespace
