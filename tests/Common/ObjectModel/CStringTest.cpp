#include "Common/ObjectModel/CString.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "ArchiveBytes.h"

namespace {

QByteArray stored(CString text)
{
    return archiveBytes([&](CArchive& ar) { text.serialize(ar); });
}

// Reads one string from the bytes into target; returns the bytes left unread.
qint64 loadInto(CString& target, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    target.serialize(ar);
    return buffer.bytesAvailable();
}

CString loaded(const QByteArray& bytes)
{
    CString text;
    loadInto(text, bytes);
    return text;
}

QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int v : values)
        bytes.append(static_cast<char>(v));
    return bytes;
}

} // namespace

TEST(CStringConstruction, EmptyFormsShareOneBufferUntilCopied)
{
    const CString none;
    const CString fromNull(static_cast<const char*>(nullptr));
    const CString fromEmpty("");
    const CString fromZeroByte('\0');
    const CString fromZeroCount("abc", 0);
    for (const CString* s : {&none, &fromNull, &fromEmpty, &fromZeroByte, &fromZeroCount}) {
        EXPECT_TRUE(s->usesSharedEmptyBuffer());
        EXPECT_EQ(s->capacity(), 0);
        EXPECT_TRUE(*s == "");
    }
    const CString copy(none);
    EXPECT_FALSE(copy.usesSharedEmptyBuffer());
    EXPECT_EQ(copy.capacity(), 1);
    EXPECT_TRUE(copy == none);
    const CString fromQString{QString()};
    EXPECT_FALSE(fromQString.usesSharedEmptyBuffer());
    EXPECT_EQ(fromQString.getLength(), 0);
}

TEST(CStringConstruction, SizesBuffersExactly)
{
    const CString text("hello");
    EXPECT_EQ(text.getLength(), 5);
    EXPECT_EQ(text.capacity(), 6);

    const CString counted("hello", 3);
    EXPECT_TRUE(counted == "hel");
    EXPECT_EQ(counted.capacity(), 4);

    const CString stopsAtTerminator("hi", 10);
    EXPECT_EQ(stopsAtTerminator.getLength(), 2);
    EXPECT_EQ(stopsAtTerminator.capacity(), 11);

    const CString byte('x');
    EXPECT_EQ(byte.capacity(), 2);

    const CString utf8(QString::fromUtf8("caf\xC3\xA9"));
    EXPECT_EQ(utf8.getLength(), 5);
    EXPECT_EQ(utf8.toQString(), QString::fromUtf8("caf\xC3\xA9"));
}

TEST(CStringAssignment, MoveHandsOverOnlyIntoSmallerBuffer)
{
    CString source("abc");
    CString roomy;
    roomy.reserve(10);
    roomy = std::move(source);
    EXPECT_TRUE(roomy == "abc");
    EXPECT_EQ(roomy.capacity(), 10);
    EXPECT_TRUE(source == "abc"); // copied, the source keeps its text

    CString small("x");
    small = std::move(source);
    EXPECT_TRUE(small == "abc");
    EXPECT_EQ(small.capacity(), 4);
    EXPECT_TRUE(source.usesSharedEmptyBuffer());

    CString moved(std::move(small));
    EXPECT_TRUE(moved == "abc");
    EXPECT_TRUE(small.usesSharedEmptyBuffer());
    EXPECT_EQ(small.getLength(), 0);
}

TEST(CStringAssignment, CopyGrowsExactlyAndUnlocksTarget)
{
    CString target("ab");
    target = CString("abcdef");
    EXPECT_EQ(target.capacity(), 7);
    target = "x";
    EXPECT_TRUE(target == "x");
    EXPECT_EQ(target.capacity(), 7);

    CString locked;
    char* buffer = locked.getBuffer(8);
    std::strcpy(buffer, "junk");
    const CString other("ok");
    locked = other;
    EXPECT_TRUE(locked == "ok");
    EXPECT_NE(locked.getBuffer(1), nullptr); // the lock was cleared by the assignment
    locked.releaseBuffer();

    CString self("same");
    self = self;
    EXPECT_TRUE(self == "same");
}

TEST(CStringConcatenation, JoinsWithExactBuffers)
{
    const CString a("ab");
    const CString joined = a + CString("cd");
    EXPECT_TRUE(joined == "abcd");
    EXPECT_EQ(joined.capacity(), 5);
    EXPECT_TRUE(a + 'x' == "abx");
    EXPECT_TRUE('x' + a == "xab");
    EXPECT_TRUE("<" + a + ">" == "<ab>");
    EXPECT_TRUE(a + static_cast<const char*>(nullptr) == "ab");
    EXPECT_TRUE(a + '\0' == "ab");

    CString grown("ab");
    grown += 'c';
    grown += "de";
    EXPECT_TRUE(grown == "abcde");
    EXPECT_EQ(grown.capacity(), 6);
}

TEST(CStringConcatenation, AppendsItsOwnText)
{
    CString text("abc");
    text += text;
    EXPECT_TRUE(text == "abcabc");
    text += text.constData() + 4;
    EXPECT_TRUE(text == "abcabcbc");
}

TEST(CStringComparison, ComparesUnsignedBytes)
{
    const CString text("abc");
    EXPECT_EQ(text.compare("abc"), 0);
    EXPECT_EQ(text.compare("abd"), -1);
    EXPECT_EQ(text.compare("ab"), 1);
    EXPECT_EQ(CString("\xE9").compare("a"), 1);
    EXPECT_EQ(text.compareNoCase("ABC"), 0);
    EXPECT_LT(text.compareNoCase("ABD"), 0);
    EXPECT_TRUE(text != "abd");
    EXPECT_TRUE(text != CString("ab"));
}

TEST(CStringComparison, StartsAndEndsWith)
{
    const CString text("abc");
    EXPECT_TRUE(text.startsWith(""));
    EXPECT_TRUE(text.startsWith("ab"));
    EXPECT_FALSE(text.startsWith("abcd"));
    EXPECT_FALSE(text.startsWith(nullptr));
    EXPECT_TRUE(text.endsWith(""));
    EXPECT_TRUE(text.endsWith("bc"));
    EXPECT_FALSE(text.endsWith("zabc"));
    EXPECT_FALSE(text.endsWith(nullptr));
}

TEST(CStringAccess, OutOfRangePositionsAreHarmless)
{
    CString text("abcd");
    EXPECT_EQ(text.getAt(4), 0);
    EXPECT_EQ(text.getAt(-1), 0);
    text.setAt(4, 'x');
    text.setAt(-1, 'x');
    EXPECT_TRUE(text == "abcd");

    CString cutAt2("abcd");
    cutAt2.setAt(2, '\0');
    EXPECT_TRUE(cutAt2 == "ab");
    EXPECT_EQ(cutAt2.getLength(), 2);
    CString cutAt3("abcd");
    cutAt3.setAt(3, '\0');
    EXPECT_EQ(cutAt3.getLength(), 3);
}

TEST(CStringSearch, FindsWithinBounds)
{
    const CString abc("abc");
    EXPECT_EQ(abc.find("", 3), 3);
    EXPECT_EQ(abc.find("", 4), -1);
    EXPECT_EQ(abc.find('c', 3), -1);
    EXPECT_EQ(abc.find('c', -1), -1);
    EXPECT_EQ(abc.find("bc"), 1);
    EXPECT_EQ(abc.find("bc", 2), -1);
    EXPECT_EQ(abc.find(static_cast<const char*>(nullptr)), -1);
    EXPECT_EQ(abc.findNoCase("BC"), 1);
    EXPECT_EQ(abc.findOneOf("xc"), 2);
    EXPECT_EQ(abc.findOneOf(""), -1);
    EXPECT_EQ(CString("abab").reverseFind('a'), 2);
    EXPECT_EQ(abc.reverseFind('\0'), -1);
}

TEST(CStringParts, ClampsStartsAndCounts)
{
    const CString text("abcdef");
    EXPECT_TRUE(text.mid(-5, 3) == "abc");
    EXPECT_TRUE(text.mid(4, 10) == "ef");
    EXPECT_TRUE(text.mid(6, 1).usesSharedEmptyBuffer());
    EXPECT_TRUE(text.mid(2) == "cdef");
    EXPECT_TRUE(text.mid(2, -1).isEmpty());
    EXPECT_TRUE(CString("abc").left(10) == "abc");
    EXPECT_FALSE(CString("abc").left(10).usesSharedEmptyBuffer());
    EXPECT_TRUE(text.right(0).usesSharedEmptyBuffer());
    EXPECT_TRUE(text.right(2) == "ef");
    EXPECT_TRUE(text.right(-2).isEmpty());
}

TEST(CStringEditing, InsertEraseChopRemove)
{
    CString text("ace");
    EXPECT_EQ(text.insert(1, 'b'), 4);
    EXPECT_EQ(text.insert(99, "fg"), 6);
    EXPECT_EQ(text.insert(-3, "_"), 7);
    EXPECT_TRUE(text == "_abcefg");
    EXPECT_EQ(text.insert(3, static_cast<const char*>(nullptr)), 7);
    EXPECT_EQ(text.insert(3, '\0'), 3);
    EXPECT_TRUE(text == "_ab");

    CString edit("abcdef");
    EXPECT_EQ(edit.erase(-2, 2), 4);
    EXPECT_TRUE(edit == "cdef");
    EXPECT_EQ(edit.erase(2, 99), 2);
    EXPECT_EQ(edit.erase(2, 1), 2);
    EXPECT_EQ(edit.erase(0, 0), 2);
    EXPECT_EQ(edit.chop(5), 2);
    EXPECT_TRUE(edit.isEmpty());
    EXPECT_EQ(edit.chop(1), 0);

    CString many("banana");
    EXPECT_EQ(many.remove('a'), 3);
    EXPECT_TRUE(many == "bnn");
    EXPECT_EQ(many.getLength(), 3);

    CString self("xyz");
    self.insert(1, self.constData() + 1);
    EXPECT_TRUE(self == "xyzyz");
}

TEST(CStringEditing, ReplacesTexts)
{
    struct Case
    {
        const char* text;
        const char* oldText;
        const char* newText;
        int count;
        const char* result;
    };
    const Case cases[] = {
        {"aaaa", "aa", "b", 2, "bb"},       {"aa", "a", "aa", 2, "aaaa"},
        {"x+y+z", "+", nullptr, 2, "xyz"},  {"abc", "", "z", 0, "abc"},
        {"abc", nullptr, "z", 0, "abc"},    {"abc", "q", "z", 0, "abc"},
        {"a.b.c", ".", "::", 2, "a::b::c"},
    };
    for (const Case& c : cases) {
        CString text(c.text);
        EXPECT_EQ(text.replace(c.oldText, c.newText), c.count) << c.text;
        EXPECT_TRUE(text == c.result) << c.text << " -> " << text.constData();
    }
    CString mixed("Sin x + SIN y");
    EXPECT_EQ(mixed.replaceNoCase("sin", "cos"), 2);
    EXPECT_TRUE(mixed == "cos x + cos y");

    CString self("abab");
    EXPECT_EQ(self.replace(self.constData() + 2, "c"), 2);
    EXPECT_TRUE(self == "cc");
}

TEST(CStringEditing, ReplacesBytes)
{
    CString text("abcb");
    EXPECT_EQ(text.replace('b', '\0'), 1);
    EXPECT_TRUE(text == "a");
    CString other("abcb");
    EXPECT_EQ(other.replace('b', 'x'), 2);
    EXPECT_TRUE(other == "axcx");
    EXPECT_EQ(other.replace('\0', 'x'), 0);
}

TEST(CStringEditing, Trims)
{
    CString blanks("   ");
    blanks.trim(' ');
    EXPECT_TRUE(blanks.isEmpty());
    CString text("  a b  ");
    text.trimLeft('\0');
    EXPECT_TRUE(text == "  a b  ");
    text.trimRight(' ');
    EXPECT_TRUE(text == "  a b");
    text.trimLeft(' ');
    EXPECT_TRUE(text == "a b");
    CString set("\t x,.\n");
    set.trim("\t\n ");
    EXPECT_TRUE(set == "x,.");
    set.trim(static_cast<const char*>(nullptr));
    set.trim(".,");
    EXPECT_TRUE(set == "x");
}

TEST(CStringEditing, CaseTouchesAsciiOnly)
{
    CString text("Caf\xC3\xA9 Z");
    text.makeUpper();
    EXPECT_TRUE(text == "CAF\xC3\xA9 Z");
    text.makeLower();
    EXPECT_TRUE(text == "caf\xC3\xA9 z");
}

TEST(CStringTokenize, RunsOfDelimitersCountAsOne)
{
    struct Case
    {
        const char* text;
        std::vector<std::pair<std::string, int>> steps;
    };
    const Case cases[] = {
        {"a,,b", {{"a", 2}, {"b", -1}}},  {"a,", {{"a", -1}}},
        {"a,,", {{"a", 2}, {"", -1}}},    {",,,", {{"", -1}}},
        {"ab,c", {{"ab", 3}, {"c", -1}}},
    };
    for (const Case& c : cases) {
        const CString text(c.text);
        int position = 0;
        for (const auto& step : c.steps) {
            const CString token = text.tokenize(",", position);
            EXPECT_EQ(std::string(token.constData()), step.first) << c.text;
            EXPECT_EQ(position, step.second) << c.text;
        }
    }
    int position = 7;
    EXPECT_TRUE(CString("abc").tokenize(",", position).isEmpty());
    EXPECT_EQ(position, -1);
}

TEST(CStringBuffer, LockedBufferAndRelease)
{
    CString text;
    char* buffer = text.getBuffer(0);
    ASSERT_NE(buffer, nullptr);
    EXPECT_GE(text.capacity(), 5);
    EXPECT_EQ(text.getBuffer(10), nullptr);
    std::strcpy(buffer, "abcd");
    text.format("%d", 5); // ignored while locked
    text.releaseBuffer(2);
    EXPECT_TRUE(text == "ab");
    EXPECT_EQ(text.getLength(), 2);

    buffer = text.getBuffer(3);
    std::strcpy(buffer, "xyz");
    text.releaseBuffer();
    EXPECT_TRUE(text == "xyz");
    text.releaseBuffer(0); // not locked: nothing
    EXPECT_TRUE(text == "xyz");
}

TEST(CStringFormat, MeasuresThenWritesAnyLength)
{
    CString text;
    text.format("%s=%d", "x", 42);
    EXPECT_TRUE(text == "x=42");
    EXPECT_EQ(text.capacity(), 5);

    const std::string longText(5000, 'q');
    text.format("[%s]", longText.c_str());
    EXPECT_EQ(text.getLength(), 5002);
    EXPECT_EQ(text.getAt(5001), ']');

    // An argument taken from the string itself survives the rewrite.
    CString self("abc");
    self.format("%s-%s-%s", self.constData(), self.constData(), self.constData());
    EXPECT_TRUE(self == "abc-abc-abc");
}

TEST(CStringConversion, CodecsAndHash)
{
    const CString text("caf\xC3\xA9");
    EXPECT_EQ(text.toQString(), QString::fromUtf8("caf\xC3\xA9"));
    EXPECT_EQ(CString("caf\xE9").toQString("Windows-1252"), QString::fromUtf8("caf\xC3\xA9"));
    EXPECT_EQ(CString("plain").toQString("no-such-codec"), QString("plain"));
    EXPECT_EQ(CString("plain").toQString(nullptr), QString("plain"));
    EXPECT_EQ(qHash(CString("key"), 7), qHash(CString(QString("key")), 7));
}

TEST(CStringArchive, WritesLengthPrefixes)
{
    EXPECT_EQ(stored(CString()), bytesOf({0}));
    EXPECT_EQ(stored(CString("ab")), bytesOf({2, 'a', 'b'}));

    const QByteArray form300 = stored(CString(std::string(300, 'z').c_str()));
    ASSERT_EQ(form300.size(), 303);
    EXPECT_EQ(form300.left(3), bytesOf({0xFF, 0x2C, 0x01}));

    EXPECT_EQ(stored(CString(std::string(254, 'z').c_str())).left(1), bytesOf({254}));
    EXPECT_EQ(stored(CString(std::string(255, 'z').c_str())).left(3), bytesOf({0xFF, 0xFF, 0x00}));
    EXPECT_EQ(stored(CString(std::string(0xFFFD, 'z').c_str())).left(3), bytesOf({0xFF, 0xFD, 0xFF}));

    const QByteArray formLong = stored(CString(std::string(0xFFFE, 'z').c_str()));
    ASSERT_EQ(formLong.size(), 7 + 0xFFFE);
    EXPECT_EQ(formLong.left(7), bytesOf({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}));
}

TEST(CStringArchive, RoundTripsEveryPrefixForm)
{
    for (int length : {0, 1, 254, 255, 0xFFFD, 0xFFFE, 70000}) {
        const std::string bytes(static_cast<size_t>(length), 'k');
        const CString original(bytes.c_str());
        const CString back = loaded(stored(original));
        EXPECT_TRUE(back == original) << length;
        EXPECT_EQ(back.getLength(), length);
    }
}

TEST(CStringArchive, ReadsEmptyForms)
{
    CString fromFE;
    EXPECT_EQ(loadInto(fromFE, bytesOf({0xFF, 0xFE, 0xFF, 'x'})), 1);
    EXPECT_TRUE(fromFE.isEmpty());
    EXPECT_TRUE(fromFE.usesSharedEmptyBuffer());

    const CString negative = loaded(bytesOf({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'a', 'b'}));
    EXPECT_TRUE(negative.isEmpty());

    // A string with its own buffer is emptied in place.
    CString owned("previous");
    loadInto(owned, bytesOf({0}));
    EXPECT_TRUE(owned == "");
    EXPECT_FALSE(owned.usesSharedEmptyBuffer());
    EXPECT_EQ(owned.capacity(), 9);
}

TEST(CStringArchive, OversizedLengthNeverOutgrowsTheData)
{
    // Claims 2^31-1 bytes, holds three.
    CString text;
    loadInto(text, bytesOf({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b', 'c'}));
    EXPECT_TRUE(text == "abc");
    EXPECT_LE(text.capacity(), 4);

    // Claims 200 bytes, the data stops after two.
    const CString shortRead = loaded(bytesOf({200, 'h', 'i'}));
    EXPECT_TRUE(shortRead == "hi");
    EXPECT_EQ(shortRead.getLength(), 2);

    const CString nothingLeft = loaded(bytesOf({5}));
    EXPECT_TRUE(nothingLeft.isEmpty());
}

TEST(CStringArchive, WholeOnlyRefusesATextCutOffByTheEnd)
{
    struct Case
    {
        QByteArray bytes;
        bool whole;
    };
    const Case cases[] = {
        {bytesOf({2, 'h', 'i'}), true},
        {bytesOf({0}), true},
        {bytesOf({0xFF, 0xFE, 0xFF}), true},
        {bytesOf({3, 'h', 'i'}), false},
        {bytesOf({200, 'h', 'i'}), false},
        {bytesOf({5}), false},
        {bytesOf({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}), false},
    };
    for (const Case& c : cases) {
        QByteArray bytes = c.bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        CArchive ar(&buffer, CArchive::load);
        CString text;
        if (c.whole)
            EXPECT_NO_THROW(text.readFrom(ar, true)) << c.bytes.toHex().constData();
        else
            EXPECT_THROW(text.readFrom(ar, true), MArchiveTruncated) << c.bytes.toHex().constData();
    }
}

TEST(CStringArchive, RepairsWindows1252Text)
{
    const CString legacy = loaded(bytesOf({4, 0x63, 0x61, 0x66, 0xE9}));
    EXPECT_EQ(legacy.getLength(), 5);
    EXPECT_TRUE(legacy == "caf\xC3\xA9");

    const CString valid = loaded(bytesOf({5, 0x63, 0x61, 0x66, 0xC3, 0xA9}));
    EXPECT_TRUE(valid == "caf\xC3\xA9");

    // A sequence cut off by the end of the text is invalid too.
    const CString cut = loaded(bytesOf({2, 'a', 0xC3}));
    EXPECT_TRUE(cut == "a\xC3\x83");

    const CString euro = loaded(bytesOf({3, 0x80, 'x', 0xFF}));
    EXPECT_EQ(euro.toQString(), QString::fromUtf8("\xE2\x82\xACx\xC3\xBF"));
}
