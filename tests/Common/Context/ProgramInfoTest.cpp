#include "Common/Context/ProgramInfo.h"

#include <QJsonObject>
#include <QStringList>

#include <gtest/gtest.h>

TEST(ProgramInfo, FreshRecordIsEmpty)
{
    const ProgramInfo info;
    EXPECT_EQ(info.productId, 0);
    EXPECT_EQ(info.version, MVersion(0, 0, 0, 1));
    EXPECT_EQ(info.version.print(2), CString("0.00"));
    EXPECT_TRUE(info.title.isEmpty());
    EXPECT_TRUE(info.openFilter.isEmpty());
    EXPECT_TRUE(info.productCode().isEmpty());
}

TEST(ProgramInfo, ThisProgramsRow)
{
    ProgramInfo info;
    info.version = MVersion(2, 80, 2, 0);
    info.setProduct(5);
    EXPECT_EQ(info.title, CString("Plethic Algebra 2"));
    EXPECT_EQ(info.titleText, QStringLiteral("Plethic Algebra 2"));
    EXPECT_EQ(info.shortTitle, CString("Algebra 2"));
    EXPECT_EQ(info.shortTitleText, QStringLiteral("Algebra 2"));
    EXPECT_EQ(info.extension, QStringLiteral("ov-zt"));
    EXPECT_EQ(info.updateFilePath, QStringLiteral("/updates/Zt-X.txt"));
    EXPECT_EQ(info.updatePagePath, QStringLiteral("/update/ztsingleupdates.html"));
    EXPECT_EQ(info.saveFilter, QStringLiteral("Plethic Algebra 2 (*.ov-zt)"));
    EXPECT_EQ(info.productCode().getLength(), 2);

    const QJsonObject json = info.toJson();
    EXPECT_EQ(json.value(QStringLiteral("OS")).toString(), QStringLiteral("Win"));
    EXPECT_EQ(json.value(QStringLiteral("ProductVer")).toInt(), 28002);
    EXPECT_EQ(json.value(QStringLiteral("Product")).toString(), info.productCode().toQString());
    EXPECT_EQ(json.size(), 3);
}

TEST(ProgramInfo, OpenFilterListsThisProgramFirstAndEveryPatternOnce)
{
    ProgramInfo info;
    info.setProduct(5);
    const QStringList entries = info.openFilter.split(QStringLiteral(";;"));
    ASSERT_EQ(entries.size(), 9);
    EXPECT_EQ(entries[0], QStringLiteral("Plethic Algebra 2 (*.ov-zt *.zt)"));
    EXPECT_EQ(entries.last(), QStringLiteral("All files (*.*)"));
    // The other six products follow in ascending identifier order, with their own extension only.
    QStringList expectedAll = {QStringLiteral("*.ov-zt"), QStringLiteral("*.zt")};
    int previous = 0;
    for (int i = 1; i <= 6; ++i) {
        ProgramInfo other;
        const int id = i < 5 ? i : i + 1;
        other.setProduct(id);
        EXPECT_GT(id, previous);
        previous = id;
        EXPECT_EQ(entries[i], other.saveFilter);
        EXPECT_EQ(other.extension.left(3), QStringLiteral("ov-"));
        EXPECT_EQ(other.productCode().getLength(), 2);
        EXPECT_NE(other.productCode(), info.productCode());
        expectedAll << QStringLiteral("*.") + other.extension;
    }
    EXPECT_EQ(entries[7], QStringLiteral("All Orvel Software files (") + expectedAll.join(QLatin1Char(' ')) +
                              QStringLiteral(")"));
}

TEST(ProgramInfo, UnknownProduct)
{
    for (int id : {0, 8, -1}) {
        ProgramInfo info;
        info.setProduct(id);
        EXPECT_EQ(info.title, CString("Unknown product")) << id;
        EXPECT_EQ(info.shortTitle, CString("Unknown product")) << id;
        EXPECT_EQ(info.extension, QStringLiteral("ov-err")) << id;
        EXPECT_TRUE(info.updateFilePath.isEmpty()) << id;
        EXPECT_TRUE(info.productCode().isEmpty()) << id;
        EXPECT_TRUE(info.openFilter.endsWith(QStringLiteral("(*.*)"))) << id;
    }
}

TEST(MVersion, PrintsTheAskedNumberOfParts)
{
    const MVersion version(2, 80, 2, 0);
    EXPECT_EQ(version.print(1), CString("2"));
    EXPECT_EQ(version.print(2), CString("2.80"));
    EXPECT_EQ(version.print(3), CString("2.80.02"));
    EXPECT_EQ(version.print(4), CString("2.80.02.00"));
    EXPECT_EQ(MVersion(2, 5, 0, 0).print(2), CString("2.05"));
    EXPECT_EQ(version.print(5), CString("Error MVersion::print(5) (2, 80, 2, 0)"));
    EXPECT_EQ(version.toNumber(), 28002);
    EXPECT_EQ(MVersion(2, 45, 3, 9).toNumber(), 24503);
}
