// Figure labels: placement by flags and by direction, transforms of the
// anchor, bounds against the drawn text, equality and the archive record.

#include <memory>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MShape.h"
#include "Common/ObjectModel/MException.h"
#include "Common/Expression/MFancyText.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "DrawnFigureProbe.h"
#include "ArchiveBytes.h"

namespace {

struct TextBox
{
    int width, ascent, descent;
};

TextBox boxOf(const MLabel& label)
{
    MMathList copy(label.text());
    const MExtent e = copy.measure(nullptr);
    return {e.width(), e.height() - e.descent(), e.descent()};
}

struct Bounds
{
    int left = 0, right = 0, bottom = 0, top = 0;
};

Bounds boundsOf(const MLabel& label)
{
    Bounds b;
    EXPECT_TRUE(label.getBounds(0, 0, &b.left, &b.right, &b.bottom, &b.top, false));
    return b;
}

MLabel textLabel(const char* text, qint32 flags)
{
    return MLabel(MMathObject(text), MPoint(1000, 2000), flags, "Label");
}

} // namespace

TEST(MLabelPlacement, FlagsPutTheTextBoxAgainstTheAnchor)
{
    struct Case
    {
        qint32 flags;
        // The box's left edge and baseline relative to the anchor, in units of
        // the text's width w, ascent a, descent d and height h = a + d.
        double leftW;
        double baseA, baseD;
    };
    // Baseline offsets: top at anchor -a; bottom at anchor +d; centred h/2 - a.
    const Case cases[] = {
        {0x00, 0, 0, 0},       {0x02, -1, 0, 0},     {0x04, -0.5, 0, 0},      {0x08, 0, -1, 0},
        {0x20, 0, 0, 1},       {0x40, 0, -0.5, 0.5}, {0x44, -0.5, -0.5, 0.5}, {0x0C, -0.5, -1, 0},
        {0x42, -1, -0.5, 0.5}, {0x11, 0, 0, 0},      {0x14, -0.5, 0, 0},      {0x09, 0, -1, 0},
        {0x21, 0, 0, 1},
    };
    for (const Case& c : cases) {
        const MLabel label = textLabel("Side b", c.flags);
        const TextBox box = boxOf(label);
        ASSERT_GT(box.width, 0);
        const double left = 1000 + c.leftW * box.width;
        const double baseline = 2000 + c.baseA * box.ascent + c.baseD * box.descent;
        const Bounds b = boundsOf(label);
        EXPECT_NEAR(b.left, left, 1.0) << std::hex << c.flags;
        EXPECT_NEAR(b.bottom, baseline - box.descent, 1.0) << std::hex << c.flags;
        EXPECT_EQ(b.right - b.left + 1, box.width) << std::hex << c.flags;
        EXPECT_EQ(b.top - b.bottom + 1, box.ascent + box.descent) << std::hex << c.flags;
        EXPECT_EQ(label.extent(), CSize(box.width, box.ascent + box.descent)) << std::hex << c.flags;
    }
}

TEST(MLabelPlacement, LeftAndTopPlacesAsTopAlone)
{
    EXPECT_EQ(MLabel::alignLeft | MLabel::alignTop, 9);
    const MLabel leftTop = textLabel("Side b", MLabel::alignLeft | MLabel::alignTop);
    const MLabel top = textLabel("Side b", MLabel::alignTop);
    EXPECT_EQ(leftTop.baselineOrigin().x, top.baselineOrigin().x);
    EXPECT_EQ(leftTop.baselineOrigin().y, top.baselineOrigin().y);
    EXPECT_EQ(boundsOf(leftTop).left, boundsOf(top).left);
    EXPECT_EQ(boundsOf(leftTop).top, boundsOf(top).top);
}

TEST(MLabelPlacement, DirectionPushesTheBoxOffTheAnchor)
{
    struct Case
    {
        MVector direction;
        // Where the anchor lies on the box: 0 left/bottom, 0.5 centre, 1 right/top.
        double atX, atY;
    };
    const Case cases[] = {
        {MVector(1, 1), 0, 0},    {MVector(3, 3), 0, 0},     {MVector(1, 0), 0, 0.5},
        {MVector(0, -1), 0.5, 1}, {MVector(-2, 1), 1, 0.25}, {MVector(0, 0), 0.5, 0.5},
    };
    for (const Case& c : cases) {
        const MLabel label(MMathObject("Traces"), MPoint(-500, 300), c.direction, "Traces");
        EXPECT_EQ(label.alignment(), MLabel::alignDirection);
        const TextBox box = boxOf(label);
        const double h = box.ascent + box.descent;
        const Bounds b = boundsOf(label);
        EXPECT_NEAR(b.left + c.atX * box.width, -500, 1.5) << c.direction.x << "," << c.direction.y;
        EXPECT_NEAR(b.bottom + c.atY * h, 300, 1.5) << c.direction.x << "," << c.direction.y;
    }
}

TEST(MLabelPlacement, SetAlignmentReplacesFlagsAndClearsTheDirection)
{
    MLabel label(MMathObject("y = 2"), MPoint(0, 0), MVector(1, 1), "");
    label.setAlignment(0);
    EXPECT_EQ(label.alignment(), 0);
    EXPECT_EQ(label.direction().x, 0.0);
    EXPECT_EQ(label.direction().y, 0.0);
    // No flags: the left end of the baseline is at the anchor.
    EXPECT_NEAR(label.baselineOrigin().x, 0.0, 1e-9);
    EXPECT_NEAR(label.baselineOrigin().y, 0.0, 1e-9);
    label.setDirection(MVector(0, 2));
    EXPECT_EQ(label.alignment(), MLabel::alignDirection);
    EXPECT_EQ(label.direction().y, 2.0);
}

TEST(MLabel, TransformsMoveTheAnchorAndTurnTheDirection)
{
    MLabel label(MMathObject("P"), MPoint(100, 200), MVector(1, 0), "P");
    const TextBox before = boxOf(label);
    label.rotate(MPoint(0, 0), 90);
    EXPECT_NEAR(label.anchor().x, -200, 1e-9);
    EXPECT_NEAR(label.anchor().y, 100, 1e-9);
    EXPECT_NEAR(label.direction().x, 0, 1e-9);
    EXPECT_NEAR(label.direction().y, 1, 1e-9);
    label.mapLinear(MPoint(2, 0), MPoint(0, 3));
    EXPECT_NEAR(label.anchor().x, -400, 1e-9);
    EXPECT_NEAR(label.anchor().y, 300, 1e-9);
    EXPECT_NEAR(label.direction().y, 3, 1e-9);
    label.translate(MPoint(10, -20));
    EXPECT_NEAR(label.anchor().x, -390, 1e-9);
    EXPECT_NEAR(label.anchor().y, 280, 1e-9);
    label.flipHorizontally();
    EXPECT_NEAR(label.anchor().x, 390, 1e-9);
    // The text keeps its size.
    const TextBox after = boxOf(label);
    EXPECT_EQ(after.width, before.width);
    EXPECT_EQ(after.ascent, before.ascent);
}

TEST(MLabel, BoundsEncloseTheDrawnText)
{
    MMathList line;
    line.append(MMathObject(MExpression("x^2+1")));
    line.append(MMathObject(" = 5"));
    MLabel math(line, MPoint(0, 0), MLabel::alignCentred, "Math");
    MLabel plain("12 cm", MPoint(300, 300), 0x0C, "Plain");
    MLabel pushed(MMathObject("Traces"), MPoint(0, 0), MVector(1, 1), "Traces");
    pushed.applyColor(0x000000FF, 255);
    const std::pair<const char*, const MLabel*> cases[] = {{"label-math-centred.png", &math},
                                                           {"label-plain-arial.png", &plain},
                                                           {"label-direction-red.png", &pushed}};
    for (const auto& [png, label] : cases) {
        const DrawnInk ink = drawAndCompareWithBounds(*label, QString::fromLatin1(png));
        ASSERT_TRUE(ink.hasBounds) << png;
        EXPECT_GT(ink.inked, 30) << png;
        EXPECT_EQ(ink.outside, 0) << png;
    }
}

// A label keeps its measured box between bounds; every way of changing the
// text must give the box of the new text.
TEST(MLabel, BoundsFollowEveryChangeOfTheText)
{
    const MLabel longer = textLabel("a much longer text", 0);
    const std::pair<const char*, void (*)(MLabel&, const MLabel&)> changes[] = {
        {"setText", [](MLabel& l, const MLabel& o) { l.setText(o.text()); }},
        {"text()", [](MLabel& l, const MLabel&) { l.text().append(MMathObject(" and more")); }},
        {"assignment", [](MLabel& l, const MLabel& o) { l = o; }},
    };
    for (const auto& [name, change] : changes) {
        MLabel label = textLabel("ab", 0);
        const Bounds before = boundsOf(label);
        change(label, longer);
        const Bounds after = boundsOf(label);
        EXPECT_GT(after.right - after.left, before.right - before.left) << name;
        EXPECT_EQ(after.right - after.left + 1, boxOf(label).width) << name;
        const MLabel copy(label);
        EXPECT_EQ(boundsOf(copy).right, after.right) << name;
    }
}

// Copies share their text until one changes it: a change through any path,
// made on either side, reaches neither the other label's text, nor its
// bounds, nor its stored bytes.
TEST(MLabel, ChangingACopyLeavesTheOriginalAlone)
{
    const std::pair<const char*, void (*)(MLabel&)> changes[] = {
        {"text()", [](MLabel& l) { l.text().append(MMathObject(" and more")); }},
        {"setText", [](MLabel& l) { l.setText(MMathList(MMathObject("other"))); }},
        {"applyColor", [](MLabel& l) { l.applyColor(0x000000FF, 255); }},
        {"font size", [](MLabel& l) { l.text().setFontSize(-400); }},
        {"load",
         [](MLabel& l) {
             MLabel source = textLabel("loaded text", 0);
             QByteArray bytes = archiveBytes([&](CArchive& ar) { source.serialize(ar); });
             QBuffer in(&bytes);
             in.open(QIODevice::ReadOnly);
             CArchive load(&in, CArchive::load);
             l.serialize(load);
         }},
    };
    for (const auto& [name, change] : changes) {
        for (const bool changeOriginal : {false, true}) {
            MLabel original = textLabel("12", MLabel::alignCentreX | MLabel::alignTop);
            MLabel copy(original);
            MLabel assigned = textLabel("x", 0);
            assigned = original;
            const QByteArray bytes = storedObject(&original);
            const Bounds bounds = boundsOf(original);
            const qint32 colour = original.text().itemAt(0)->color();
            MLabel& changed = changeOriginal ? original : copy;
            const MLabel& kept = changeOriginal ? copy : original;
            change(changed);
            EXPECT_NE(storedObject(&changed), bytes) << name;
            for (const MLabel* other : {&kept, static_cast<const MLabel*>(&assigned)}) {
                EXPECT_EQ(storedObject(other), bytes) << name << " " << changeOriginal;
                const Bounds now = boundsOf(*other);
                EXPECT_EQ(now.right - now.left, bounds.right - bounds.left) << name;
                EXPECT_EQ(now.top - now.bottom, bounds.top - bounds.bottom) << name;
                EXPECT_EQ(other->text().itemAt(0)->color(), colour) << name;
            }
        }
    }
}

TEST(MLabel, PlainTextIsOneArialItemAndAnEmptyLabelHasNoBounds)
{
    const MLabel plain("30°", MPoint(0, 0), MLabel::alignCentred, "");
    ASSERT_EQ(plain.text().count(), 1);
    const MFancyText* run = plain.text().itemAt(0)->payload<MFancyText>();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->family, CString("Arial"));
    EXPECT_EQ(run->text, CString("30°"));

    MLabel empty;
    int l = 0, r = 0, b = 0, t = 0;
    EXPECT_FALSE(empty.getBounds(0, 0, &l, &r, &b, &t, false));
    EXPECT_EQ(empty.extent(), CSize(0, 0));
}

TEST(MLabel, ColourReachesTheText)
{
    MLabel label = textLabel("Answer", 0);
    label.applyColor(0x000A0AFF, 128);
    EXPECT_EQ(label.style().color(), 0x000A0AFF);
    EXPECT_EQ(label.style().alpha(), 128);
    EXPECT_EQ(label.text().itemAt(0)->color(), 0x000A0AFF);
}

TEST(MLabel, EqualLabelsShareKeysAndTextMatters)
{
    const MLabel a = textLabel("A", 0x44);
    MLabel b = textLabel("A", 0x44);
    b.setName("Other");
    EXPECT_TRUE(a.isEqual(b));
    EXPECT_EQ(a.geometryKey(), b.geometryKey());
    EXPECT_FALSE(a.isEqual(textLabel("B", 0x44)));
    EXPECT_FALSE(a.isEqual(textLabel("A", 0x08)));
    b.translate(3, 0);
    EXPECT_FALSE(a.isEqual(b));

    MLabel withX(MMathObject(MExpression("2x")), MPoint(), 0, "");
    EXPECT_TRUE(withX.containsNodeKind(MExpression("2x").kind));
    EXPECT_FALSE(withX.containsNodeKind(MExpression::kindInvalid));
}

TEST(MLabelArchive, StoreLoadStoreGivesTheSameBytes)
{
    MMathList line;
    line.append(MMathObject(MExpression("3/4")));
    line.append(MMathObject(" cm"));
    MLabel label(line, MPoint(12.5, -40), MVector(0.5, -1), "Side Label");
    label.style().setColor(0x00FF0000, 200);
    const QByteArray first = storedObject(&label);
    std::unique_ptr<CObject> loaded = loadedObject(first);
    auto* copy = dynamic_cast<MLabel*>(loaded.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isEqual(label));
    EXPECT_EQ(copy->name(), CString("Side Label"));
    EXPECT_EQ(copy->alignment(), MLabel::alignDirection);
    EXPECT_EQ(storedObject(copy), first);
    std::unique_ptr<MGeometryElement> cloned(label.clone());
    EXPECT_EQ(storedObject(cloned.get()), first);
}

// Copies sharing one text are stored as labels with texts of their own.
TEST(MLabelArchive, CopiesSharingATextAreStoredInFull)
{
    MShape shared;
    MShape apart;
    const MLabel label = textLabel("12", 0);
    for (int i = 0; i < 3; ++i) {
        shared.addElement(new MLabel(label));
        apart.addElement(new MLabel(textLabel("12", 0)));
    }
    const QByteArray bytes = storedObject(&shared);
    EXPECT_EQ(bytes, storedObject(&apart));
    std::unique_ptr<CObject> loaded = loadedObject(bytes);
    auto* group = dynamic_cast<MShape*>(loaded.get());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(storedObject(group), bytes);
}

TEST(MLabelArchive, DamagedRecordsAreRefused)
{
    const MLabel label = textLabel("Cut", 0x44);
    const QByteArray bytes = storedObject(&label);
    for (int length = 0; length < bytes.size(); ++length)
        EXPECT_TRUE(loadIsRefused(bytes.left(length))) << "cut at " << length;

    // The label's part ends the record: int32 schema, 36 bytes of anchor,
    // direction and flags, then the text's record.
    const MLabel bare;
    const QByteArray bareBytes = storedObject(&bare);
    const QByteArray listBytes = archiveBytes([](CArchive& ar) { MMathList().serialize(ar); });
    const int schemaAt = bareBytes.size() - listBytes.size() - 40;
    ASSERT_GT(schemaAt, 0);
    ASSERT_EQ(bareBytes[schemaAt], '\x01');
    QByteArray newer = bareBytes;
    newer[schemaAt] = '\x02';
    EXPECT_THROW(loadedObject(newer), MLoadingFutureVersionException);
}
