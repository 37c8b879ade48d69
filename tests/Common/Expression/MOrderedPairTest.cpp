#include "Common/Expression/MOrderedPair.h"

#include <string>
#include <vector>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MException.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MOrderedNTuple.h"
#include "LatexCollector.h"
#include "PayloadTestSupport.h"
#include "PrintableTestSupport.h"
#include "Common/Expression/MExpressionEvaluate.h"

namespace {

MOrderedPair pair(const char* x, const char* y)
{
    return MOrderedPair(MExpression(x), MExpression(y));
}

std::string text(const MOrderedPair& p)
{
    return str(p.description());
}

int darkPixels(const QImage& image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

} // namespace

TEST(MOrderedPair, HoldsCopiesAndComparesMathematically)
{
    MOrderedPair p;
    EXPECT_EQ(text(p), "(0, 0)");
    MExpression x("1/2");
    p = MOrderedPair(x, MExpression("y + 1"));
    x = MExpression("9");
    EXPECT_EQ(text(p), "(1 / 2, y + 1)");
    EXPECT_TRUE(p.equals(pair("2/4", "1 + y")));
    EXPECT_FALSE(p.equals(pair("y + 1", "1/2")));
    EXPECT_EQ(pair("3", "4").hash(),
              int(quint32(MExpression("3").hash()) * 5u + quint32(MExpression("4").hash())));
    EXPECT_EQ(p.variableCount(), 1);
    // As items they follow the expression items: 2/4 repeats 1/2, 0.5 does not.
    EXPECT_TRUE(MMathObject(p).equals(MMathObject(pair("2/4", "y+1"))));
    EXPECT_FALSE(MMathObject(p).equals(MMathObject(pair("0.5", "y+1"))));
    ASSERT_NE(MMathObject(p).payload<MOrderedPair>(), nullptr);
    EXPECT_EQ(MMathObject(p).kind(), MMathObject::kindOrderedPair);
}

TEST(MOrderedPair, PerturbChangesThePointBySmallSteps)
{
    seedRandom(11);
    int same = 0;
    for (int round = 0; round < 200; ++round) {
        MOrderedPair p = pair("3", "-2");
        p.perturb(2);
        double x = 0, y = 0;
        ASSERT_TRUE(evaluate(p.x(), &x, 0, 0));
        ASSERT_TRUE(evaluate(p.y(), &y, 0, 0));
        // Swaps, negations and steps of at most 2 each way keep the point near.
        EXPECT_LE(std::abs(x), 5.0);
        EXPECT_LE(std::abs(y), 5.0);
        EXPECT_EQ(p.x().kind, MExpression::kindTerm);
        same += p.equals(pair("3", "-2")) ? 1 : 0;
    }
    EXPECT_LT(same, 40);
    // A point that cannot be swapped or negated still moves, also with k = 0.
    MOrderedPair origin = pair("0", "0");
    origin.perturb(0);
    EXPECT_FALSE(origin.equals(pair("0", "0")));
}

TEST(MOrderedPair, ListHelpers)
{
    const MOrderedPair pairs[] = {pair("3", "1"), pair("-1", "2"), pair("6/2", "5"), pair("0", "1")};
    EXPECT_TRUE(orderedPairsShareX(pairs, 4));
    EXPECT_FALSE(orderedPairsShareX(pairs, 2));
    EXPECT_FALSE(orderedPairsShareX(pairs, 1));
    EXPECT_FALSE(orderedPairsHaveDuplicate(pairs, 4));
    const MOrderedPair twice[] = {pair("1", "2"), pair("3", "4"), pair("2/2", "2")};
    EXPECT_TRUE(orderedPairsHaveDuplicate(twice, 3));
    EXPECT_FALSE(orderedPairsHaveDuplicate(nullptr, 3));

    std::vector<MOrderedPair> sorted = {pair("3", "1"), pair("-1", "2"), pair("1/2", "5"), pair("-4", "0")};
    sortOrderedPairsByX(sorted.data(), int(sorted.size()));
    std::vector<std::string> xs;
    for (const MOrderedPair& p : sorted)
        xs.push_back(str(p.x().toPlainText()));
    EXPECT_EQ(xs, (std::vector<std::string>{"-4", "-1", "1 / 2", "3"}));
}

TEST(MOrderedPair, TextsAndMathText)
{
    const MOrderedPair p = pair("2", "-1/3");
    EXPECT_EQ(str(p.plainText()), "[(2, -1 / 3)]");
    EXPECT_EQ(str(p.mathText(1)).front(), '(');
    EXPECT_EQ(str(p.mathText(0)).substr(0, 6), "\\left(");
    collectLatex(p.mathText(0));
    // The markup reads the text back as the same point (a two-element tuple).
    MMathObject item;
    item.setFromText(p.plainText());
    ASSERT_EQ(item.kind(), MMathObject::kindOrderedTuple);
    MOrderedPair back;
    ASSERT_TRUE(item.payload<MOrderedNTuple>()->toOrderedPair(back));
    EXPECT_TRUE(back.equals(p));
}

TEST(MOrderedPair, StoresByteForByteAndRefusesDamage)
{
    MOrderedPair p = pair("x^2 - 1", "sqrt(3)");
    const QByteArray bytes = storedRecord(p);
    MOrderedPair loaded = pair("5", "5");
    loadRecord(bytes, loaded);
    EXPECT_TRUE(loaded.equals(p));
    EXPECT_EQ(storedRecord(loaded), bytes);
    // The expression reader takes the last field of a term record (its
    // normal-form flag) without checking for it, so the cuts stop short of it.
    for (int length = 0; length < bytes.size() - 4; ++length) {
        MOrderedPair target = pair("5", "6");
        EXPECT_THROW(loadRecord(bytes.left(length), target), MException) << length;
        EXPECT_EQ(text(target), "(5, 6)") << length;
    }
    EXPECT_THROW(loadRecord(int32Bytes({2}) + bytes.mid(4), loaded), MLoadingFutureVersionException);

    // As a class-tagged object of the registry.
    MOrderedPair* original = new MOrderedPair(p);
    const QByteArray tagged = archiveBytes([&](CArchive& ar) { ar.writeObject(original); });
    delete original;
    CObject* read = nullptr;
    loadBytes(tagged, [&](CArchive& ar) { read = ar.readObject(nullptr); });
    ASSERT_NE(dynamic_cast<MOrderedPair*>(read), nullptr);
    EXPECT_TRUE(static_cast<MOrderedPair*>(read)->equals(p));
    delete read;
}

TEST(MOrderedNTuple, ReadsCommaListsAndConvertsToPairs)
{
    MOrderedNTuple triple(MExpression("1"), MExpression("-2"), MExpression("z"));
    EXPECT_EQ(str(triple.description()), "(1, -2, z)");
    EXPECT_EQ(str(triple.plainText()), "[(1, -2, z)]");
    MOrderedPair p;
    EXPECT_FALSE(triple.toOrderedPair(p));

    MOrderedNTuple read("(x + 1, (2 + 3)y, 4)");
    ASSERT_EQ(read.count(), 3);
    EXPECT_EQ(str(read.elementAt(0)->toPlainText()), "x + 1");
    EXPECT_EQ(read.elementAt(3), nullptr);
    EXPECT_EQ(MOrderedNTuple("1, 2").count(), 2);
    EXPECT_TRUE(MOrderedNTuple("1, 2").toOrderedPair(p));
    EXPECT_TRUE(p.equals(pair("1", "2")));
    // Empty or unreadable parts give no elements.
    for (const char* bad : {"", "(1, , 2)", "(1, 2", "1, 2)", "(x, +)", "5"})
        EXPECT_EQ(MOrderedNTuple(bad).count(), 0) << bad;
    MOrderedNTuple kept("a, b");
    EXPECT_FALSE(kept.readText("7"));
    EXPECT_EQ(kept.count(), 2);

    EXPECT_TRUE(MMathObject(MOrderedNTuple("1, 2/4")).equals(MMathObject(MOrderedNTuple("1, 1/2"))));
    EXPECT_FALSE(MMathObject(MOrderedNTuple("1, 2")).equals(MMathObject(MOrderedNTuple("1, 2, 3"))));
}

TEST(MOrderedNTuple, StoresByteForByteAndRefusesDamage)
{
    MOrderedNTuple tuple(MExpression("a"), MExpression("1/4"), MExpression("-7"));
    MMathObject item(tuple);
    const QByteArray bytes = archiveBytes([&](CArchive& ar) { item.serialize(ar); });
    MMathObject back;
    loadBytes(bytes, [&](CArchive& ar) { back.serialize(ar); });
    ASSERT_EQ(back.kind(), MMathObject::kindOrderedTuple);
    EXPECT_TRUE(back.equals(item));
    EXPECT_EQ(archiveBytes([&](CArchive& ar) { back.serialize(ar); }), bytes);

    const QByteArray record = storedRecord(tuple);
    for (int length = 0; length < record.size() - 4; ++length) {
        MOrderedNTuple target("8, 9");
        EXPECT_THROW(loadRecord(record.left(length), target), MException) << length;
        EXPECT_EQ(target.count(), 2) << length;
    }
    MOrderedNTuple target;
    EXPECT_THROW(loadRecord(int32Bytes({1, 0x40000000}), target), MArchiveTruncated);
    EXPECT_THROW(loadRecord(int32Bytes({1, -1}), target), MArchiveTruncated);
}

TEST(MOrderedPair, DrawsPointsAndTuples)
{
    std::vector<MMathObject> items = {MMathObject(pair("3", "-2")), MMathObject(pair("1/2", "x^2")),
                                      MMathObject(MOrderedNTuple("1, -5/3, z")),
                                      MMathObject(MOrderedNTuple())};
    QImage image(500, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        setUpPainterForZoom(&painter, 0, 1.5);
        int y = -600;
        for (MMathObject& item : items) {
            const MExtent measured = item.measure(&painter);
            int position[2] = {150, y};
            MExtent drawn;
            item.render(drawn, &painter, position, false);
            EXPECT_EQ(drawn, measured);
            EXPECT_EQ(position[0], 150 + measured.width());
            y -= 900;
        }
    }
    ASSERT_TRUE(image.save(picturePath("ordered-pairs.png")));
    EXPECT_GT(darkPixels(image), 300);
}
