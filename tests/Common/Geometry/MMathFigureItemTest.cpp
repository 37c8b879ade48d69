// Figures (MShape and the classes built on it) held as items of math lines.

#include <memory>
#include <typeinfo>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MRegisteredFigures.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MSimpleCircle.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MException.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Printable/MPoint.h"
#include "Common/Expression/MVerticalList.h"
#include "PrintableTestSupport.h"

namespace {

// A right triangle with legs of 400 and 300 units, its lowest point at y = bottom.
template <class Shape = MShape> std::unique_ptr<Shape> triangle(double bottom = 0.0, double leg = 400.0)
{
    auto shape = std::make_unique<Shape>(CString("triangle"));
    shape->addElement(new MSimpleLineSegment(0, bottom, leg, bottom));
    shape->addElement(new MSimpleLineSegment(leg, bottom, leg, bottom + 300));
    shape->addElement(new MSimpleLineSegment(leg, bottom + 300, 0, bottom));
    return shape;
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

// A math object record of kind 1208 whose payload write() puts down.
QByteArray figureRecord(const std::function<void(CArchive&)>& payload)
{
    return archiveBytes([&](CArchive& ar) {
        ar << qint32(3) << qint32(MMathObject::kindShape);
        payload(ar);
        ar << qint32(0) << qint32(0) << qint32(0) << qint32(0) << qint32(0);
    });
}

} // namespace

TEST(MMathFigureItem, CopiesKeepTheFigureClassAndOwnershipIsTaken)
{
    const std::unique_ptr<MCylinder> cylinder = triangle<MCylinder>();
    MMathObject copied(*cylinder);
    EXPECT_EQ(copied.kind(), MMathObject::kindShape);
    ASSERT_NE(copied.payload<MShape>(), nullptr);
    EXPECT_NE(copied.payload<MShape>(), cylinder.get());
    EXPECT_EQ(typeid(*copied.payload<MShape>()), typeid(MCylinder));
    EXPECT_EQ(copied.printablePayload(), copied.payload<MShape>());

    const MMathObject again(copied);
    EXPECT_NE(again.payload<MShape>(), copied.payload<MShape>());
    EXPECT_EQ(typeid(*again.payload<MShape>()), typeid(MCylinder));

    MShape* given = triangle().release();
    const MMathObject owner(given);
    EXPECT_EQ(owner.payload<MShape>(), given);
    auto unique = triangle<MSphere>();
    MSphere* raw = unique.get();
    const MMathObject uniqueOwner(std::move(unique));
    EXPECT_EQ(uniqueOwner.payload<MShape>(), raw);
    EXPECT_EQ(MMathObject(static_cast<MShape*>(nullptr)).kind(), MMathObject::kindEmpty);
    EXPECT_EQ(MMathObject(std::unique_ptr<MShape>()).kind(), MMathObject::kindEmpty);
}

// Figures compare by their elements, not by name or class, like the
// duplicate test of figure choices.
TEST(MMathFigureItem, EqualityAndHashFollowTheGeometry)
{
    const MMathObject a(*triangle());
    const MMathObject b(*triangle<MCylinder>());
    const MMathObject wider(*triangle(0.0, 500.0));
    EXPECT_TRUE(a.equals(b));
    EXPECT_EQ(a.hash(), b.hash());
    EXPECT_EQ(a.hash(), a.payload<MShape>()->geometryKey());
    EXPECT_FALSE(a.equals(wider));
    EXPECT_FALSE(a.equals(MMathObject("triangle")));
    EXPECT_TRUE(MMathList(a).equals(MMathList(b)));
    EXPECT_FALSE(MMathList(a).equals(MMathList(wider)));
}

TEST(MMathFigureItem, TextFormsAreTheManualEditText)
{
    auto notation = triangle();
    notation->setManualEdit("[triangle ABC]");
    MMathList line(MMathObject("Name "));
    line.appendShape(notation.release());
    line.append(MMathObject("."));
    EXPECT_EQ(line.plainText(), CString("Name [triangle ABC]."));
    EXPECT_EQ(line.description(), CString("Name [triangle ABC]."));
    EXPECT_TRUE(line.isEditableAsText());
    EXPECT_TRUE(line.canWriteMath(0));

    MMathList drawing(MMathObject("Name "));
    drawing.appendShape(triangle().release());
    EXPECT_EQ(drawing.plainText(), CString("Name "));
    EXPECT_FALSE(drawing.isEditableAsText());
    EXPECT_FALSE(drawing.canWriteMath(0));
}

TEST(MMathFigureItem, SingleShapeAndContainsFigure)
{
    MMathList one;
    MShape* shape = triangle().release();
    one.appendShape(shape);
    one.appendShape(nullptr);
    EXPECT_EQ(one.count(), 1);
    EXPECT_EQ(one.singleShape(), shape);
    EXPECT_TRUE(one.containsFigure());
    EXPECT_EQ(one.singleExpression(), nullptr);

    MMathList two(one);
    two.append(MMathObject(" and"));
    EXPECT_EQ(two.singleShape(), nullptr);
    EXPECT_EQ(MMathList(MMathObject(MExpression("x+1"))).singleShape(), nullptr);
    EXPECT_FALSE(MMathList(MMathObject(MExpression("x+1"))).containsFigure());

    // A group without elements draws nothing.
    MMathList empty;
    empty.appendShape(new MShape(CString("nothing")));
    EXPECT_NE(empty.singleShape(), nullptr);
    EXPECT_FALSE(empty.containsFigure());

    // A figure on a later line of a list of several lines.
    MMathList lines(MMathObject("first"));
    lines.appendAsNewLine(one);
    EXPECT_EQ(lines.lineCount(), 2);
    EXPECT_TRUE(lines.containsFigure());
    EXPECT_EQ(lines.singleShape(), nullptr);
}

TEST(MMathFigureItem, LabelsInsideTheFigureAreSearched)
{
    auto shape = triangle();
    shape->addElement(new MLabel(MMathObject(MExpression(MExpression::kindInvalid, nullptr, nullptr)),
                                 MPoint(0, 0), 0, CString()));
    const MMathObject item(*shape);
    EXPECT_TRUE(item.hasInvalidExpression());
    EXPECT_TRUE(item.containsNodeKind(MExpression::kindInvalid));
    EXPECT_FALSE(MMathObject(*triangle()).hasInvalidExpression());
}

// The item's style values are for text; the figure keeps its own pens and size.
TEST(MMathFigureItem, StyleOfTheItemLeavesTheFigureAlone)
{
    auto shape = triangle();
    shape->elementAt(0)->style().setColor(0x00FF0000);
    MMathList line{MMathObject(*shape)};
    const MExtent before = line.measure(nullptr);
    line.setFontSize(-480);
    line.setColor(0x0000FF00);
    line.setFontWeight(700);
    line.useAnswerColors();
    EXPECT_EQ(line.measure(nullptr), before);
    EXPECT_EQ(line.singleShape()->elementAt(0)->style().color(), 0x00FF0000);
    EXPECT_EQ(line.singleShape()->elementAt(1)->style().color(), 0);
}

// Mode 3 puts the figure's y = 0 on the baseline; other modes stand the figure
// on the baseline.
TEST(MMathFigureItem, InTextAlignmentPlacesTheFigureOnTheBaseline)
{
    auto standing = triangle(-100.0);
    auto hanging = triangle(-100.0);
    hanging->setAlignmentMode(3);
    const MExtent stands = MMathObject(*standing).measure(nullptr);
    const MExtent hangs = MMathObject(*hanging).measure(nullptr);
    EXPECT_EQ(stands.descent(), 0);
    EXPECT_EQ(hangs.height(), stands.height());
    EXPECT_GE(hangs.descent(), 100);
    EXPECT_LE(hangs.descent(), 110);

    MMathList line(MMathObject("Angle "));
    line.appendShape(hanging.release());
    const MExtent text = MMathObject("Angle ").measure(nullptr);
    const MExtent all = line.measure(nullptr);
    EXPECT_EQ(all.width(), text.width() + hangs.width());
    EXPECT_EQ(all.descent(), std::max(text.descent(), hangs.descent()));
}

TEST(MMathFigureItemArchive, StoreLoadStoreKeepsTheClassAndTheBytes)
{
    MMathObject item(*triangle<MRectangularPrism>());
    item.payload<MShape>()->setAlignmentMode(3);
    item.setFontSize(-200);
    const QByteArray bytes = stored(item);
    const MMathObject back = loaded(bytes);
    ASSERT_NE(back.payload<MShape>(), nullptr);
    EXPECT_EQ(typeid(*back.payload<MShape>()), typeid(MRectangularPrism));
    EXPECT_EQ(back.payload<MShape>()->alignmentMode(), 3);
    EXPECT_TRUE(back.equals(item));
    EXPECT_EQ(stored(back), bytes);

    // Inside a list, which tags its items.
    MMathList list(MMathObject("See "));
    list.append(item);
    const QByteArray listBytes = archiveBytes([&](CArchive& ar) { list.serialize(ar); });
    MMathList listBack;
    loadBytes(listBytes, [&](CArchive& ar) { listBack.serialize(ar); });
    EXPECT_TRUE(listBack.equals(list));
    EXPECT_EQ(archiveBytes([&](CArchive& ar) { listBack.serialize(ar); }), listBytes);
}

TEST(MMathFigureItemArchive, RefusesPayloadsThatAreNotOwnedFigures)
{
    MPoint point(1.0, 2.0);
    MSimpleCircle circle(0.0, 0.0, 100.0);
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"null", figureRecord([](CArchive& ar) { ar.writeObject(nullptr); })},
        {"not a figure element", figureRecord([&](CArchive& ar) { ar.writeObject(&point); })},
        {"an element that is not a group", figureRecord([&](CArchive& ar) { ar.writeObject(&circle); })},
    };
    for (const auto& c : cases) {
        MMathObject kept("kept");
        EXPECT_THROW(loadBytes(c.bytes, [&](CArchive& ar) { kept.readFrom(ar); }), MArchiveException)
            << c.name;
        EXPECT_EQ(kept.kind(), MMathObject::kindText) << c.name;
    }

    // The same figure twice in one stream: the second record refers back to
    // the first figure, which already has its owner.
    const std::unique_ptr<MShape> shape = triangle();
    const QByteArray twice = archiveBytes([&](CArchive& ar) {
        for (int i = 0; i < 2; ++i) {
            ar << qint32(3) << qint32(MMathObject::kindShape);
            ar.writeObject(shape.get());
            ar << qint32(0) << qint32(0) << qint32(0) << qint32(0) << qint32(0);
        }
    });
    MMathObject first;
    MMathObject second("kept");
    EXPECT_THROW(loadBytes(twice,
                           [&](CArchive& ar) {
                               first.readFrom(ar);
                               second.readFrom(ar);
                           }),
                 MArchiveException);
    EXPECT_EQ(first.kind(), MMathObject::kindShape);
    EXPECT_EQ(second.kind(), MMathObject::kindText);
}

TEST(MMathFigureItemArchive, CutRecordsThrowAndLeaveTheItemUnchanged)
{
    const QByteArray bytes = stored(MMathObject(*triangle<MCone>()));
    for (int cut = 0; cut < bytes.size(); ++cut) {
        MMathObject kept("kept");
        EXPECT_THROW(loadBytes(bytes.left(cut), [&](CArchive& ar) { kept.readFrom(ar); }), MException)
            << "cut at " << cut;
        EXPECT_EQ(kept.kind(), MMathObject::kindText) << "cut at " << cut;
    }
}

TEST(MMathFigureItemPicture, FigureSitsInTheTextLine)
{
    auto standing = triangle(0.0);
    auto hanging = triangle(-150.0, 300.0);
    hanging->setAlignmentMode(3);
    MMathList line(MMathObject("Standing "));
    line.appendShape(standing.release());
    line.append(MMathObject(" and hanging "));
    line.appendShape(hanging.release());
    line.append(MMathObject(" figures."));
    line.setFontSize(-280);

    const MExtent extent = line.measure(nullptr);
    const int zoom = 3;
    QImage image((extent.width() + 400) * 96 * zoom / 1440, (extent.height() + 200) * 96 * zoom / 1440,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        setUpPainterForZoom(&painter, 0, zoom);
        int position[2] = {100, -(100 + extent.ascent())};
        MExtent drawn;
        line.render(drawn, &painter, position, false);
        EXPECT_EQ(drawn, extent);
        EXPECT_EQ(position[0], 100 + extent.width());
        // The baseline, for the eye.
        painter.setPen(QPen(Qt::green, 0));
        painter.drawLine(QPointF(100, -(100 + extent.ascent())),
                         QPointF(100 + extent.width(), -(100 + extent.ascent())));
    }
    EXPECT_TRUE(image.save(picturePath("figure-items-in-line.png")));
}
