#include "Common/Geometry/MElementStyle.h"

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QSettings>

#include <gtest/gtest.h>

#include "Common/Context/MAppContext.h"
#include "Common/ObjectModel/MException.h"
#include "GeometryTestSupport.h"
#include "NotationSetting.h"

namespace {

using geometrytest::loadObject;
using geometrytest::storeObject;

using LineWeight = NotationSetting;

TEST(MElementStyle, DefaultsAreBlackOpaqueWidthTenRoundCapsMiterJoins)
{
    const MElementStyle style;
    EXPECT_EQ(style.color(), 0);
    EXPECT_EQ(style.alpha(), 255);
    EXPECT_EQ(style.width(), 10);
    EXPECT_EQ(style.style(), 0x2000);
    const QPen pen = style.pen();
    EXPECT_EQ(pen.style(), Qt::SolidLine);
    EXPECT_EQ(pen.capStyle(), Qt::RoundCap);
    EXPECT_EQ(pen.joinStyle(), Qt::MiterJoin);
}

TEST(MElementStyle, SetStyleAddsFlatMiterOnlyToBareDrawnDashKinds)
{
    struct Case
    {
        qint32 word;
        qint32 stored;
    };
    const Case cases[] = {
        {0, 0x2200},      {1, 0x2201},      {2, 0x2202},      {3, 0x2203}, {4, 0x2204},
        {7, 0x2207},      {5, 5},           {6, 6},           {8, 8},      {0x100, 0x100},
        {0x1001, 0x1001}, {0x2000, 0x2000}, {0x0201, 0x0201},
    };
    for (const Case& c : cases) {
        MElementStyle style;
        style.setStyle(c.word);
        EXPECT_EQ(style.style(), c.stored) << "word " << c.word;
    }
}

TEST(MElementStyle, PenFollowsTheStyleWord)
{
    struct Case
    {
        qint32 word;
        Qt::PenStyle dash;
        Qt::PenCapStyle cap;
        Qt::PenJoinStyle join;
    };
    const Case cases[] = {
        {0x2200, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin},
        {0x0100, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin},
        {0x1001, Qt::DashLine, Qt::RoundCap, Qt::BevelJoin},
        {0x0002, Qt::DotLine, Qt::RoundCap, Qt::RoundJoin},
        {0x0003, Qt::DashDotLine, Qt::RoundCap, Qt::RoundJoin},
        {0x0004, Qt::DashDotDotLine, Qt::RoundCap, Qt::RoundJoin},
        {0x0005, Qt::NoPen, Qt::RoundCap, Qt::RoundJoin},
        {0x0007, Qt::CustomDashLine, Qt::RoundCap, Qt::RoundJoin},
    };
    for (const Case& c : cases) {
        MElementStyle style(0, 10, c.word);
        const QPen pen = style.pen();
        EXPECT_EQ(pen.style(), c.dash) << c.word;
        EXPECT_EQ(pen.capStyle(), c.cap) << c.word;
        EXPECT_EQ(pen.joinStyle(), c.join) << c.word;
    }
    const QVector<qreal> pattern = MElementStyle(0, 10, 7).pen().dashPattern();
    EXPECT_EQ(pattern, (QVector<qreal>{5.0, 4.0}));
}

TEST(MElementStyle, ColourWordIsBlueGreenRedWithSeparateAlpha)
{
    MElementStyle style;
    style.setColor(0x00336699, 50);
    EXPECT_EQ(style.qColor(), QColor(0x99, 0x66, 0x33, 50));
    EXPECT_EQ(style.brush().color(), QColor(0x99, 0x66, 0x33, 50));
    style.setColor(0x7F0000FF, 300);
    EXPECT_EQ(style.color(), 0x0000FF);
    EXPECT_EQ(style.alpha(), 255);
    EXPECT_EQ(style.setAlpha(-4).alpha(), 0);
}

TEST(MElementStyle, ScaleWidthRoundsHalfAwayFromZero)
{
    EXPECT_EQ(MElementStyle(0, 10, 0).scaleWidth(1.25).width(), 13);
    EXPECT_EQ(MElementStyle(0, 10, 0).scaleWidth(1.24).width(), 12);
    EXPECT_EQ(MElementStyle(0, -5, 0).scaleWidth(1.5).width(), -8);
    EXPECT_EQ(MElementStyle(0, 10, 0).scaleWidth(1e300).width(), 10);
}

TEST(MElementStyle, DrawnWidthCarriesTheLineWeightFactor)
{
    MElementStyle style(0, 20, 0);
    {
        LineWeight bolder(1.4);
        EXPECT_DOUBLE_EQ(style.pen().widthF(), 28.0);
        EXPECT_EQ(style.width(), 20);
    }
    {
        // A factor no dialog can produce falls back to 1 rather than hiding lines.
        LineWeight broken(0.0);
        EXPECT_DOUBLE_EQ(style.pen().widthF(), 20.0);
    }
    EXPECT_DOUBLE_EQ(style.pen().widthF(), 20.0);
}

TEST(MElementStyle, LineThicknessPreferenceIsStoredAsHundredths)
{
    QSettings().remove(QStringLiteral("Defaults/LineThickness"));
    MPreferences prefs;
    prefs.setDefaults();
    prefs.load();
    EXPECT_DOUBLE_EQ(prefs.lineThickness, 1.0);
    prefs.lineThickness = 1.25;
    prefs.save();
    EXPECT_EQ(QSettings().value(QStringLiteral("Defaults/LineThickness")).toInt(), 125);
    QSettings().setValue(QStringLiteral("Defaults/LineThickness"), 150);
    prefs.load();
    EXPECT_DOUBLE_EQ(prefs.lineThickness, 1.5);
    EXPECT_DOUBLE_EQ(prefs.notation().lineThickness, 1.5) << "the notation drawings are handed";
    QSettings().remove(QStringLiteral("Defaults/LineThickness"));
}

TEST(MElementStyle, ArchiveRoundTripKeepsEveryFieldAndBytes)
{
    MElementStyle style(0x00123456, 37, 0x1003);
    style.setAlpha(77);
    const QByteArray bytes = storeObject(&style);
    auto loaded = loadObject(bytes);
    auto* copy = dynamic_cast<MElementStyle*>(loaded.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(*copy, style);
    EXPECT_EQ(storeObject(copy), bytes);
}

TEST(MElementStyle, DamagedRecordsAreRefused)
{
    const MElementStyle style(0x00123456, 37, 0x1003);
    const QByteArray bytes = storeObject(&style);
    for (int length = 2; length < bytes.size(); ++length)
        EXPECT_THROW(loadObject(bytes.left(length)), MException) << "length " << length;

    // The schema is the first int32 after the class record: 0 (unknown) and 2 (newer).
    const int schemaAt = bytes.size() - 5 * 4;
    QByteArray zero = bytes;
    zero[schemaAt] = 0;
    EXPECT_THROW(loadObject(zero), MArchiveException);
    QByteArray newer = bytes;
    newer[schemaAt] = 2;
    EXPECT_THROW(loadObject(newer), MLoadingFutureVersionException);

    // A colour with high bits and an alpha out of range come back usable.
    QByteArray odd = bytes;
    odd[schemaAt + 7] = char(0x7F);
    odd[schemaAt + 8] = char(0xFF);
    odd[schemaAt + 9] = char(0x03);
    auto loaded = loadObject(odd);
    auto* copy = dynamic_cast<MElementStyle*>(loaded.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->color(), 0x00123456);
    EXPECT_EQ(copy->alpha(), 255);
}

} // namespace
