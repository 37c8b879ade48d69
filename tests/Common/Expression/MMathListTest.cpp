#include "Common/Expression/MMathList.h"

#include <memory>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/MException.h"
#include "Common/Expression/MVerticalList.h"
#include "PrintableTestSupport.h"

namespace {

MMathObject math(const char* text)
{
    return MMathObject(MExpression(text));
}

// "Solve " [2x^2] " now."
MMathList sentence()
{
    MMathList list;
    list.append(MMathObject("Solve "));
    list.append(math("2x^2"));
    list.append(MMathObject(" now."));
    return list;
}

MMathList twoLines()
{
    MMathList list(MMathObject("first"));
    list.appendAsNewLine(MMathList(math("3y")));
    return list;
}

QByteArray stored(MMathList& list)
{
    return archiveBytes([&](CArchive& ar) { list.serialize(ar); });
}

void load(const QByteArray& bytes, MMathList& list)
{
    loadBytes(bytes, [&](CArchive& ar) { list.serialize(ar); });
}

// A list record's head: schema, five style values, item count.
void writeHead(CArchive& ar, qint32 schema, qint32 count)
{
    ar << schema << qint32(0) << qint32(0) << qint32(0) << qint32(0) << qint32(0) << count;
}

} // namespace

TEST(MMathList, CopiesAreDeepAndMovesTakeTheItems)
{
    MMathList original = sentence();
    MMathList copy(original);
    EXPECT_TRUE(copy.equals(original));
    EXPECT_NE(copy.itemAt(1), original.itemAt(1));
    copy.itemAt(0)->setFontSize(-300);
    copy.append(MMathObject("!"));
    EXPECT_EQ(original.itemAt(0)->fontSize(), 0);
    EXPECT_EQ(original.count(), 3);

    MMathList moved(std::move(copy));
    EXPECT_EQ(moved.count(), 4);
    EXPECT_TRUE(copy.isEmpty());

    MMathList target(MMathObject("old"));
    target.moveAssign(moved);
    EXPECT_EQ(target.count(), 4);
    EXPECT_TRUE(moved.isEmpty());
    EXPECT_EQ(moved.lineCount(), 0);
}

TEST(MMathList, AssignmentFromOneOfItsOwnLinesIsSafe)
{
    MMathList list = twoLines();
    ASSERT_NE(list.lines(), nullptr);
    list = *list.lines()->lineAt(1);
    ASSERT_EQ(list.count(), 1);
    ASSERT_NE(list.singleExpression(), nullptr);
    EXPECT_EQ(list.lineCount(), 1);

    MMathList self = sentence();
    self.appendCopies(self);
    EXPECT_EQ(self.count(), 6);
}

TEST(MMathList, EditingReportsMissingItems)
{
    MMathList list = sentence();
    EXPECT_EQ(list.itemAt(-1), nullptr);
    EXPECT_EQ(list.itemAt(3), nullptr);
    EXPECT_FALSE(list.removeAt(3));
    EXPECT_FALSE(list.removeAt(-1));
    EXPECT_TRUE(list.removeAt(1));
    EXPECT_EQ(list.description(), CString("Solve  now."));

    list.appendOwned(nullptr);
    EXPECT_EQ(list.count(), 2);
    list.appendOwned(std::make_unique<MMathObject>("x"));
    EXPECT_EQ(list.count(), 3);

    list.setSingleText("Only this");
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.itemAt(0)->kind(), MMathObject::kindText);
    EXPECT_EQ(list.description(), CString("Only this"));
}

TEST(MMathList, LinesAreMadeAndReadBack)
{
    MMathList list;
    EXPECT_EQ(list.lineCount(), 0);
    list.appendAsNewLine(sentence());
    EXPECT_EQ(list.lineCount(), 1);
    EXPECT_EQ(list.count(), 3);

    list.appendAsNewLine(MMathList(MMathObject("second")));
    EXPECT_EQ(list.lineCount(), 2);
    EXPECT_EQ(list.count(), 1);
    EXPECT_TRUE(list.line(0).equals(sentence()));
    EXPECT_EQ(list.line(1).description(), CString("second"));
    EXPECT_TRUE(list.line(2).isEmpty());

    list.appendToLastLine(MMathList(MMathObject(" line")));
    EXPECT_EQ(list.line(1).description(), CString("second line"));

    // A list of several lines appended as a new line adds each of its lines.
    list.appendAsNewLine(twoLines());
    EXPECT_EQ(list.lineCount(), 4);
    EXPECT_EQ(list.line(3).count(), 1);
}

TEST(MMathList, AppendToLineCreatesTheLinesItNeeds)
{
    MMathList list(MMathObject("a"));
    EXPECT_FALSE(list.appendToLine(-1, MMathObject("x")));
    EXPECT_TRUE(list.appendToLine(0, MMathObject("b")));
    EXPECT_EQ(list.lineCount(), 1);
    EXPECT_EQ(list.description(), CString("ab"));

    EXPECT_TRUE(list.appendToLine(3, math("3y")));
    ASSERT_EQ(list.lineCount(), 4);
    EXPECT_EQ(list.line(0).description(), CString("ab"));
    EXPECT_TRUE(list.line(1).isEmpty());
    EXPECT_TRUE(list.line(2).isEmpty());
    EXPECT_NE(list.line(3).singleExpression(), nullptr);

    EXPECT_TRUE(list.appendToLine(1, MMathObject("b1")));
    EXPECT_EQ(list.line(1).description(), CString("b1"));
    EXPECT_EQ(list.lineCount(), 4);
}

// A stack in brackets (an interval) and an empty stack are single items.
TEST(MMathList, StacksThatAreNotLinesStayItems)
{
    MVerticalList interval;
    interval.addLine(MMathObject("2, 5"));
    interval.setBracketStyle(MVerticalList::bracketsSquare);
    MMathList list{MMathObject(interval)};
    EXPECT_EQ(list.lineCount(), 1);
    EXPECT_EQ(list.lines(), nullptr);
    list.appendToLine(1, MMathObject("next"));
    ASSERT_EQ(list.lineCount(), 2);
    EXPECT_EQ(list.line(0).itemAt(0)->kind(), MMathObject::kindVerticalList);

    MMathList empty{MMathObject(MVerticalList())};
    EXPECT_EQ(empty.lineCount(), 1);
    empty.appendToLastLine(MMathList(MMathObject("after")));
    EXPECT_EQ(empty.count(), 2);
}

TEST(MMathList, EqualityAndHashFollowTheItems)
{
    const MMathList a = sentence();
    const MMathList b = sentence();
    EXPECT_TRUE(a.equals(b));
    EXPECT_EQ(a.hash(), b.hash());

    MMathList reordered;
    reordered.append(MMathObject(" now."));
    reordered.append(math("2x^2"));
    reordered.append(MMathObject("Solve "));
    EXPECT_FALSE(a.equals(reordered));
    EXPECT_FALSE(a.equals(MMathList()));

    // h = itemHash - 3h over the items.
    MMathList pair;
    pair.append(MMathObject("p"));
    pair.append(MMathObject("q"));
    const int hp = MMathObject("p").hash();
    const int hq = MMathObject("q").hash();
    EXPECT_EQ(pair.hash(), hq - 3 * hp);
    EXPECT_EQ(MMathList().hash(), 0);
}

TEST(MMathList, QueriesLookIntoItemsAndLines)
{
    const MMathList plain = sentence();
    EXPECT_EQ(plain.singleExpression(), nullptr);
    EXPECT_NE(MMathList(math("2x^2")).singleExpression(), nullptr);
    EXPECT_EQ(MMathList(MMathObject("2")).singleExpression(), nullptr);
    EXPECT_FALSE(plain.hasInvalidExpression());
    EXPECT_FALSE(plain.containsFigure());
    EXPECT_TRUE(plain.isEditableAsText());
    EXPECT_EQ(plain.description(), CString("Solve ") + MExpression("2x^2").toPlainText() + " now.");

    MMathList broken = twoLines();
    broken.appendToLine(1, math("2x=+"));
    EXPECT_TRUE(broken.hasInvalidExpression());
    EXPECT_TRUE(broken.containsNodeKind(MExpression::kindInvalid));
    EXPECT_FALSE(plain.containsNodeKind(MExpression::kindInvalid));
}

TEST(MMathList, PlainTextReadsBackAsTheSameList)
{
    MMathList list;
    list.append(MMathObject("Find [the] value: "));
    list.append(math("2x^2"));
    list.append(MMathObject("."));
    const CString text = list.plainText();
    EXPECT_GE(text.find("\\[the]"), 0);

    MMathList read;
    read.setText(text, 0, nullptr);
    EXPECT_TRUE(read.equals(list)) << text.constData();

    // Lines come back as lines.
    const MMathList lines = twoLines();
    MMathList again;
    again.setText(lines.plainText(), 0, nullptr);
    EXPECT_EQ(again.lineCount(), 2);
    EXPECT_TRUE(again.line(1).equals(lines.line(1)));
}

TEST(MMathList, StylingReachesEveryItemAndLine)
{
    MMathList list = twoLines();
    list.setFontSize(-240);
    list.setFontWeight(700);
    list.setItalic(true);
    const MMathList second = list.line(1);
    ASSERT_EQ(second.count(), 1);
    EXPECT_EQ(second.itemAt(0)->fontSize(), 240);
    EXPECT_EQ(second.itemAt(0)->fontWeight(), 700);
    EXPECT_TRUE(second.itemAt(0)->isItalic());
    EXPECT_EQ(list.fontSize(), 240);

    list.setColor(0x00112233);
    EXPECT_EQ(list.line(0).itemAt(0)->color(), 0x00112233);
    list.useAnswerColors();
    EXPECT_EQ(list.line(0).itemAt(0)->color(), MMathObject::answerColor);

    MMathList uncoloured = sentence();
    uncoloured.useAnswerColors();
    EXPECT_EQ(uncoloured.itemAt(0)->color(), 0);

    list.clear();
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(list.fontSize(), 0);
    EXPECT_EQ(list.fontWeight(), 0);
    EXPECT_FALSE(list.isItalic());
    EXPECT_EQ(list.color(), 0);
}

// The list keeps its measured extent: every change, also one made through an
// item handed out, must be seen by the next measurement.
TEST(MMathList, MeasuringSeesEveryChange)
{
    MMathList list = sentence();
    const MExtent normal = list.measure(nullptr);
    EXPECT_GT(normal.width(), 0);
    EXPECT_EQ(list.measure(nullptr), normal);

    list.setFontSize(-480);
    const MExtent doubled = list.measure(nullptr);
    EXPECT_GT(doubled.width(), normal.width() * 3 / 2);
    EXPECT_GT(doubled.height(), normal.height() * 3 / 2);

    list.itemAt(0)->setFontSize(960);
    EXPECT_GT(list.measure(nullptr).width(), doubled.width());

    list.append(MMathObject(" more"));
    const int before = list.measure(nullptr).width();
    list.removeAt(list.count() - 1);
    EXPECT_LT(list.measure(nullptr).width(), before);
}

TEST(MMathList, ItemsSitSideBySideOnOneBaseline)
{
    MMathList list = sentence();
    MExtent parts[3];
    int widths = 0;
    int ascent = 0;
    int descent = 0;
    for (int i = 0; i < 3; ++i) {
        parts[i] = list.itemAt(i)->measure(nullptr);
        widths += parts[i].width();
        ascent = std::max(ascent, parts[i].ascent());
        descent = std::max(descent, parts[i].descent());
    }
    const MExtent whole = list.measure(nullptr);
    EXPECT_EQ(whole.width(), widths);
    EXPECT_EQ(whole.ascent(), ascent);
    EXPECT_EQ(whole.descent(), descent);
    EXPECT_EQ(MMathList().measure(nullptr), MExtent(0, 0, 0));
}

// ---------------------------------------------------------------------------
// Archive

TEST(MMathListArchive, StoreLoadStoreGivesTheSameBytes)
{
    MMathList list = twoLines();
    list.appendToLine(0, MMathObject(" and "));
    list.setFontSize(-200);
    list.setColor(0x00445566);
    QByteArray bytes = stored(list);

    MMathList read(MMathObject("to be replaced"));
    load(bytes, read);
    EXPECT_TRUE(read.equals(list));
    EXPECT_EQ(read.lineCount(), 2);
    EXPECT_EQ(read.fontSize(), 200);
    EXPECT_EQ(read.color(), 0x00445566);
    EXPECT_EQ(stored(read), bytes);
}

TEST(MMathListArchive, StoresAsAClassTaggedObject)
{
    MMathList list = sentence();
    const QByteArray bytes = archiveBytes([&](CArchive& ar) { ar.writeObject(&list); });
    std::unique_ptr<CObject> object;
    loadBytes(bytes, [&](CArchive& ar) { object.reset(ar.readObject(&MMathList::classRecord())); });
    auto* read = dynamic_cast<MMathList*>(object.get());
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->equals(list));
    EXPECT_EQ(CRuntimeClass::fromName("MMathList"), &MMathList::classRecord());
}

TEST(MMathListArchive, DamagedRecordsThrowAndLeaveTheListAsItWas)
{
    MMathList source = twoLines();
    const QByteArray bytes = stored(source);
    for (int cut = 0; cut < bytes.size(); ++cut) {
        MMathList target = sentence();
        EXPECT_THROW(load(bytes.left(cut), target), MException) << "cut at " << cut;
        EXPECT_TRUE(target.equals(sentence())) << "cut at " << cut;
    }
}

TEST(MMathListArchive, RefusesBadHeads)
{
    struct Case
    {
        const char* name;
        qint32 schema;
        qint32 count;
    };
    const Case cases[] = {{"newer schema", MMathList::currentSchema + 1, 0},
                          {"schema 0", 0, 0},
                          {"negative count", 1, -1},
                          {"huge count", 1, 0x7FFFFFFF}};
    for (const Case& c : cases) {
        const QByteArray bytes = archiveBytes([&](CArchive& ar) { writeHead(ar, c.schema, c.count); });
        MMathList target = sentence();
        EXPECT_THROW(load(bytes, target), MException) << c.name;
        EXPECT_TRUE(target.equals(sentence())) << c.name;
    }
    const QByteArray newer = archiveBytes([&](CArchive& ar) { writeHead(ar, 2, 0); });
    MMathList target;
    EXPECT_THROW(load(newer, target), MLoadingFutureVersionException);
}

// Items belong to the list: an item that refers back to an object read before,
// a null or an object of another class must not be taken.
TEST(MMathListArchive, RefusesItemsItCannotOwn)
{
    MMathObject shared("shared");
    const QByteArray reference = archiveBytes([&](CArchive& ar) {
        ar.writeObject(&shared);
        writeHead(ar, 1, 1);
        ar.writeObject(&shared);
    });
    std::unique_ptr<CObject> first;
    MMathList target;
    EXPECT_THROW(loadBytes(reference,
                           [&](CArchive& ar) {
                               first.reset(ar.readObject(nullptr));
                               target.serialize(ar);
                           }),
                 MArchiveException);
    EXPECT_TRUE(target.isEmpty());

    const QByteArray null = archiveBytes([&](CArchive& ar) {
        writeHead(ar, 1, 1);
        ar << quint16(0);
    });
    EXPECT_THROW(load(null, target), MArchiveException);

    MVerticalList other;
    const QByteArray wrongClass = archiveBytes([&](CArchive& ar) {
        writeHead(ar, 1, 1);
        ar.writeObject(&other);
    });
    EXPECT_THROW(load(wrongClass, target), MArchiveException);
    EXPECT_TRUE(target.isEmpty());
}

// Symbols that strict LaTeX text cannot hold leave a text item's run as math
// (the almost-equal sign of a rounded answer, a plus-minus).
TEST(MMathList, TextItemsWriteSymbolsAsMath)
{
    const MMathList line(MMathObject("a \xc2\xb1 b \xe2\x89\x88 c"));
    EXPECT_EQ(line.mathText(0), CString("\\text{a }\\pm \\text{ b }\\approx \\text{ c}"));
}
