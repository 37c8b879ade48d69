#include "Common/Expression/MMathObject.h"

#include <memory>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MTerm.h"
#include "Common/Expression/MVariableList.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MException.h"
#include "Common/Expression/MFancyText.h"
#include "Common/Expression/MVerticalList.h"
#include "PrintableTestSupport.h"

namespace {

MFancyText redItalic(const char* text)
{
    return MFancyText(text, MFancyText::italic, 14, "Times New Roman", 0x0000FF);
}

QByteArray stored(const MMathObject& item)
{
    return archiveBytes([&](CArchive& ar) { item.writeTo(ar); });
}

MMathObject loaded(const QByteArray& bytes)
{
    MMathObject item;
    loadBytes(bytes, [&](CArchive& ar) { item.readFrom(ar); });
    return item;
}

// A record of the given kind with an empty payload and zero style values.
QByteArray bareRecord(qint32 schema, qint32 kind)
{
    return archiveBytes([&](CArchive& ar) {
        ar << schema << kind << qint32(0) << qint32(0) << qint32(0) << qint32(0) << qint32(0);
    });
}

} // namespace

TEST(MMathObjectPayload, StyledTextIsHeldCopiedAndCompared)
{
    const MFancyText source = redItalic("Domain");
    MMathObject item(source);
    EXPECT_EQ(item.kind(), MMathObject::kindFancyText);
    ASSERT_NE(item.payload<MFancyText>(), nullptr);
    EXPECT_NE(item.payload<MFancyText>(), &source);
    EXPECT_EQ(item.payload<MFancyText>()->text, CString("Domain"));
    EXPECT_EQ(item.payload<MExpression>(), nullptr);
    EXPECT_EQ(item.payload<CString>(), nullptr);
    EXPECT_EQ(item.expression(), nullptr);
    EXPECT_EQ(item.printablePayload(), item.payload<MFancyText>());
    EXPECT_EQ(item.description(), CString("Domain"));
    EXPECT_EQ(item.children().size(), 1);

    const MMathObject copy(item);
    EXPECT_NE(copy.payload<MFancyText>(), item.payload<MFancyText>());
    EXPECT_TRUE(copy.equals(item));
    EXPECT_EQ(copy.hash(), item.hash());
    EXPECT_FALSE(copy.equals(MMathObject(redItalic("Range"))));
    EXPECT_FALSE(copy.equals(MMathObject("Domain")));
    EXPECT_FALSE(MMathObject("Domain").equals(copy));
    EXPECT_FALSE(copy.equals(MMathObject()));

    MMathObject assigned(MExpression(5));
    assigned = item;
    EXPECT_EQ(assigned.kind(), MMathObject::kindFancyText);
    EXPECT_EQ(assigned.expression(), nullptr);
    assigned = MMathObject("plain");
    EXPECT_EQ(assigned.payload<MFancyText>(), nullptr);
    EXPECT_EQ(*assigned.payload<CString>(), CString("plain"));

    MMathObject owned(std::make_unique<MFancyText>(redItalic("x")));
    EXPECT_EQ(owned.kind(), MMathObject::kindFancyText);
    EXPECT_EQ(MMathObject(std::unique_ptr<MFancyText>()).kind(), MMathObject::kindEmpty);
}

TEST(MMathObjectPayload, TextFormsOfStyledText)
{
    const MMathObject item(MFancyText("a[1]", MFancyText::bold, 12, "Times New Roman"));
    EXPECT_EQ(item.plainText(), CString("a\\[1]"));
    EXPECT_TRUE(item.isEditableAsText());
    EXPECT_TRUE(item.canWriteMath(0));
    EXPECT_EQ(item.mathText(0), CString("\\textbf{a[1]}"));
    EXPECT_EQ(item.mathText(1), CString("bb(text(a[1]))"));
    EXPECT_FALSE(item.containsNodeKind(MExpression::kindTerm));
    EXPECT_FALSE(item.hasInvalidExpression());
}

TEST(MMathObject, AssignmentFromAnObjectInsideItsOwnPayload)
{
    MMathObject outer(MExpression(MTerm(MVariableFactor('x', 1, new MMathObject("max")))));
    const MMathObject* inner = outer.expression()->term.variables.at(0).subscript.get();
    ASSERT_NE(inner, nullptr);
    outer = *inner;
    ASSERT_EQ(outer.kind(), MMathObject::kindText);
    EXPECT_EQ(*outer.text(), CString("max"));
}

TEST(MMathObject, InvalidExpressionsHashesAndAnswerColours)
{
    EXPECT_TRUE(MMathObject(MExpression(MExpression::kindInvalid, nullptr, nullptr)).hasInvalidExpression());
    EXPECT_TRUE(MMathObject(MExpression(MExpression::kindSum, new MExpression(1),
                                        new MExpression(MExpression::kindInvalid, nullptr, nullptr)))
                    .hasInvalidExpression());
    EXPECT_FALSE(MMathObject(MExpression(3)).hasInvalidExpression());
    EXPECT_FALSE(MMathObject("Undefined").hasInvalidExpression());

    EXPECT_EQ(MMathObject("abc").hash(), MMathObject(CString("abc")).hash());
    EXPECT_NE(MMathObject("abc").hash(), MMathObject("abd").hash());
    EXPECT_EQ(MMathObject(MExpression(7)).hash(), MExpression(7).hash());
    EXPECT_EQ(MMathObject().hash(), 0);

    MMathObject plain("a");
    plain.useAnswerColors();
    EXPECT_EQ(plain.color(), 0);
    MMathObject coloured("a");
    coloured.setColor(0x00FF00);
    coloured.useAnswerColors();
    EXPECT_EQ(coloured.color(), MMathObject::answerColor);

    MMathObject red(redItalic("Invalid Limit"));
    MMathObject black(MFancyText("Speed", 0, 12, "Times New Roman"));
    red.useAnswerColors();
    black.useAnswerColors();
    EXPECT_EQ(red.payload<MFancyText>()->colour, MMathObject::answerColor);
    EXPECT_EQ(black.payload<MFancyText>()->colour, 0);
}

TEST(MMathObject, StyleValuesChangeTheFontAndSurviveTheArchive)
{
    MMathObject item("Find the area");
    const int normal = item.measure(nullptr).width();
    item.setFontWeight(700);
    item.setItalic(true);
    item.setUnderline(true);
    item.setFontSize(-300);
    item.setColor(0x123456);
    EXPECT_GT(item.measure(nullptr).width(), normal);

    const MMathObject back = loaded(stored(item));
    EXPECT_EQ(back.fontWeight(), 700);
    EXPECT_TRUE(back.isItalic());
    EXPECT_TRUE(back.isUnderlined());
    EXPECT_EQ(back.fontSize(), 300);
    EXPECT_EQ(back.color(), 0x123456);
    EXPECT_EQ(stored(back), stored(item));
}

// An expression keeps the extent of its first layout; each setter that changes
// the font must make the item measure afresh, also through a stack it holds.
TEST(MMathObject, FontSettersMakeAHeldExpressionMeasureAfresh)
{
    MMathObject item(MExpression("3x^2+10"));
    const MExtent normal = item.measure(nullptr);
    item.setFontSize(-480);
    const MExtent large = item.measure(nullptr);
    EXPECT_GT(large.width(), normal.width() * 3 / 2);
    EXPECT_GT(large.height(), normal.height() * 3 / 2);
    item.setFontWeight(700);
    const MExtent bold = item.measure(nullptr);
    EXPECT_NE(bold.width(), large.width());
    item.setFontSize(-480);
    EXPECT_EQ(item.measure(nullptr), bold);

    MVerticalList stack;
    stack.addLine(MMathObject(MExpression("2y-7")));
    MMathObject stacked(stack);
    const MExtent stackNormal = stacked.measure(nullptr);
    stacked.setFontSize(-480);
    EXPECT_GT(stacked.measure(nullptr).width(), stackNormal.width() * 3 / 2);
}

TEST(MMathObject, EveryHeldKindRoundTripsThroughTheArchive)
{
    MMathObject styled(redItalic("Speed"));
    styled.setFontSize(200);
    const MMathObject items[] = {MMathObject(), MMathObject(MExpression("3x^2-1")),
                                 MMathObject("No solution."), styled};
    for (const MMathObject& item : items) {
        const QByteArray bytes = stored(item);
        const MMathObject back = loaded(bytes);
        EXPECT_EQ(back.kind(), item.kind());
        EXPECT_TRUE(back.equals(item)) << item.kind();
        EXPECT_EQ(stored(back), bytes) << item.kind();
    }

    // The class-tagged form, as a list stores its items.
    const QByteArray tagged = archiveBytes([&](CArchive& ar) { ar << static_cast<const CObject*>(&styled); });
    CObject* read = nullptr;
    loadBytes(tagged, [&](CArchive& ar) { ar >> read; });
    std::unique_ptr<CObject> owned(read);
    auto* item = dynamic_cast<MMathObject*>(owned.get());
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->equals(styled));
}

TEST(MMathObject, DamagedRecordsThrowAndLeaveTheItemUnchanged)
{
    MMathObject styled(redItalic("Speed"));
    const QByteArray good = stored(styled);
    for (int cut : {0, 3, 8, 12, good.size() / 2, good.size() - 1}) {
        MMathObject item("kept");
        EXPECT_THROW(loadBytes(good.left(cut), [&](CArchive& ar) { item.readFrom(ar); }), MArchiveException)
            << cut;
        ASSERT_NE(item.text(), nullptr);
        EXPECT_EQ(*item.text(), CString("kept"));
    }

    // Kinds no payload class serves (yet), and made-up kinds.
    for (qint32 kind : {0, 7, 608, 100000, -1}) {
        MMathObject item("kept");
        EXPECT_THROW(loadBytes(bareRecord(3, kind), [&](CArchive& ar) { item.readFrom(ar); }),
                     MArchiveException)
            << kind;
        EXPECT_EQ(item.kind(), MMathObject::kindText);
    }

    MMathObject item("kept");
    EXPECT_THROW(loadBytes(bareRecord(4, MMathObject::kindEmpty), [&](CArchive& ar) { item.readFrom(ar); }),
                 MLoadingFutureVersionException);
    EXPECT_THROW(loadBytes(bareRecord(0, MMathObject::kindEmpty), [&](CArchive& ar) { item.readFrom(ar); }),
                 MArchiveException);
    EXPECT_EQ(item.kind(), MMathObject::kindText);
    for (qint32 schema : {1, 2, 3})
        EXPECT_NO_THROW(
            loadBytes(bareRecord(schema, MMathObject::kindEmpty), [&](CArchive& ar) { item.readFrom(ar); }));
    EXPECT_EQ(item.kind(), MMathObject::kindEmpty);
}

TEST(MMathObject, DrawingAdvancesByTheMeasuredWidth)
{
    QImage image(400, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0, 1.0);
    const MMathObject items[] = {MMathObject("Domain: "), MMathObject(MExpression(42)),
                                 MMathObject(redItalic("Speed"))};
    for (const MMathObject& constItem : items) {
        MMathObject item(constItem);
        const MExtent measured = item.measure(&painter);
        EXPECT_GT(measured.width(), 0) << item.kind();
        int position[2] = {100, -900};
        MExtent drawn;
        item.render(drawn, &painter, position, false);
        EXPECT_EQ(drawn, measured) << item.kind();
        EXPECT_EQ(position[0], 100 + measured.width()) << item.kind();
    }
    MMathObject empty;
    EXPECT_EQ(empty.measure(&painter), MExtent(0, 0, 0));
}

TEST(MMathObject, PrintableClassesAreRegisteredAndCreatable)
{
    const char* const names[] = {"MMathObject", "MPoint", "MVector", "MFancyText"};
    for (const char* name : names) {
        const CRuntimeClass* record = CRuntimeClass::fromName(name);
        ASSERT_NE(record, nullptr) << name;
        EXPECT_EQ(record->baseClassName(), CString("CObject")) << name;
        EXPECT_EQ(record->schema(), 1) << name;
        std::unique_ptr<CObject> made(record->createObject());
        ASSERT_NE(made, nullptr) << name;
        EXPECT_EQ(made->getRuntimeClass(), record) << name;
    }
    std::unique_ptr<CObject> text(CRuntimeClass::fromName("MFancyText")->createObject());
    EXPECT_NE(dynamic_cast<MFancyText*>(text.get()), nullptr);
}
