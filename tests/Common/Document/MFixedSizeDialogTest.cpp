#include "Common/Document/MFixedSizeDialog.h"

#include <QLayout>
#include <QVBoxLayout>

#include <gtest/gtest.h>

TEST(MFixedSizeDialog, DropsTheHelpButtonAndKeepsTheOtherFlags)
{
    QWidget parent;
    const QDialog plain(&parent);
    const MFixedSizeDialog fixed(&parent);
    const Qt::WindowFlags expected =
        (plain.windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::MSWindowsFixedSizeDialogHint;
    EXPECT_EQ(fixed.windowFlags(), expected);
    EXPECT_FALSE(fixed.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(fixed.windowType(), Qt::Dialog);
}

TEST(MFixedSizeDialog, MacFixedSizeNeedsALayout)
{
    MFixedSizeDialog bare;
    bare.setMacFixedSize();
    EXPECT_EQ(bare.layout(), nullptr);
    MFixedSizeDialog laidOut;
    auto* layout = new QVBoxLayout(&laidOut);
    laidOut.setMacFixedSize();
    EXPECT_EQ(layout->sizeConstraint(), QLayout::SetFixedSize);
}
