#include "Common/Document/MDialogExchange.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

MDataExchange saving()
{
    return MDataExchange(1);
}

MDataExchange loading()
{
    return MDataExchange(0);
}

TEST(DialogExchange, LineEditIntReadsDecimalAndZeroForText)
{
    QLineEdit edit;
    qint32 field = 7;
    edit.setText(QStringLiteral("abc"));
    MDataExchange save = saving();
    exchangeLineEditInt(save, &edit, field);
    EXPECT_EQ(field, 0);
    edit.setText(QStringLiteral("42"));
    exchangeLineEditInt(save, &edit, field);
    EXPECT_EQ(field, 42);
    field = 0;
    MDataExchange load = loading();
    exchangeLineEditInt(load, &edit, field);
    EXPECT_EQ(edit.text(), QStringLiteral("0"));
}

TEST(DialogExchange, ButtonGroupKeepsFieldWhenNothingIsChecked)
{
    QWidget parent;
    QButtonGroup group;
    auto* a = new QRadioButton(&parent);
    auto* b = new QRadioButton(&parent);
    group.addButton(a);
    group.addButton(b);
    group.setExclusive(false);
    qint32 field = 1;
    MDataExchange save = saving();
    exchangeRadioGroup(save, a, field);
    EXPECT_EQ(field, 1);
    EXPECT_EQ(checkedButtonIndex(a), -3);
    EXPECT_FALSE(checkButtonAtIndex(a, 2));
    EXPECT_FALSE(a->isChecked() || b->isChecked());
    EXPECT_TRUE(checkButtonAtIndex(a, 1));
    EXPECT_TRUE(b->isChecked());
    exchangeRadioGroup(save, a, field);
    EXPECT_EQ(field, 1);
}

TEST(DialogExchange, SiblingRunOfRadioButtons)
{
    QWidget parent;
    auto* first = new QRadioButton(&parent);
    auto* second = new QRadioButton(&parent);
    new QCheckBox(&parent);
    auto* third = new QRadioButton(&parent);
    first->setAutoExclusive(false);
    second->setAutoExclusive(false);
    EXPECT_EQ(checkedButtonIndex(second), -2);
    second->setChecked(true);
    EXPECT_EQ(checkedButtonIndex(first), 1);
    // The check box breaks the run: the third button is a run of its own.
    EXPECT_EQ(checkedButtonIndex(third), -2);
    first->setChecked(true);
    EXPECT_EQ(checkedButtonIndex(first), -1);
    qint32 field = 5;
    MDataExchange save = saving();
    exchangeRadioGroup(save, first, field);
    EXPECT_EQ(field, 5);
    EXPECT_FALSE(checkButtonAtIndex(third, 1));
    EXPECT_TRUE(checkButtonAtIndex(third, 0));
    EXPECT_TRUE(third->isChecked());
}

TEST(DialogExchange, ComboTextThatNoItemHasLeavesNoCurrentItem)
{
    QComboBox box;
    box.addItems({QStringLiteral("One"), QStringLiteral("Two")});
    QSignalSpy spy(&box, QOverload<int>::of(&QComboBox::currentIndexChanged));
    CString field = "Two";
    MDataExchange load = loading();
    exchangeComboText(load, &box, field);
    EXPECT_EQ(box.currentIndex(), 1);
    field = "two";
    exchangeComboText(load, &box, field);
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(spy.count(), 0);
    qint32 index = 0;
    exchangeComboIndex(load, &box, index);
    EXPECT_EQ(spy.count(), 0);
    MDataExchange save = saving();
    exchangeComboText(save, &box, field);
    EXPECT_EQ(field, "One");
}

TEST(DialogExchange, PlainTextLoadIsSilentAndCheckBoxesAreNot)
{
    QPlainTextEdit edit;
    QSignalSpy spy(&edit, &QPlainTextEdit::textChanged);
    CString text = "\xC3\xA9t\xC3\xA9";
    MDataExchange load = loading();
    exchangePlainText(load, &edit, text);
    EXPECT_EQ(spy.count(), 0);
    CString back;
    MDataExchange save = saving();
    exchangePlainText(save, &edit, back);
    EXPECT_EQ(back, text);

    QCheckBox box;
    QSignalSpy toggled(&box, &QCheckBox::toggled);
    qint32 flag = 3;
    exchangeCheckBox(load, &box, flag);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(toggled.count(), 1);
    exchangeCheckBox(save, &box, flag);
    EXPECT_EQ(flag, 1);
    bool on = false;
    exchangeCheckBoxBool(load, &box, on);
    EXPECT_FALSE(box.isChecked());

    QSlider slider;
    slider.setRange(0, 10);
    qint32 value = 6;
    exchangeSlider(load, &slider, value);
    EXPECT_EQ(slider.value(), 6);
}

class CountingDialog : public MMFCDialog
{
public:
    void exchangeOptions(MDataExchange& dx) override
    {
        ++calls;
        lastSaving = dx.saving();
    }
    int calls = 0;
    bool lastSaving = false;
};

TEST(DialogExchange, AcceptStoresTheControls)
{
    CountingDialog dialog;
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    dialog.updateData(false);
    EXPECT_EQ(dialog.calls, 1);
    EXPECT_FALSE(dialog.lastSaving);
    dialog.accept();
    EXPECT_EQ(dialog.calls, 2);
    EXPECT_TRUE(dialog.lastSaving);
}

} // namespace
