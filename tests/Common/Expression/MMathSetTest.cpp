#include "Common/Expression/MMathSet.h"

#include <memory>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/MException.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Expression/MVerticalList.h"
#include "PayloadTestSupport.h"

namespace {

MMathObject math(const char* text)
{
    return MMathObject(MExpression(text));
}

MMathSet sample()
{
    MMathSet set;
    set.insert(math("3"));
    set.insert(MMathObject("three"));
    set.insert(MMathObject(MOrderedPair(MExpression(1), MExpression(-2))));
    return set;
}

} // namespace

TEST(MMathSet, KeepsEachItemOnceInInsertionOrder)
{
    MMathSet set;
    EXPECT_TRUE(set.insert(math("2x + 1")));
    EXPECT_TRUE(set.insert(MMathObject("2x + 1")));
    EXPECT_FALSE(set.insert(math("1 + 2x")));
    EXPECT_TRUE(set.insert(math("x/2")));
    EXPECT_EQ(set.count(), 3);
    EXPECT_EQ(set.indexOf(math("1 + 2x")), 0);
    EXPECT_EQ(set.indexOf(MMathObject("2x + 1")), 1);
    EXPECT_EQ(set.indexOf(math("7")), -1);
    EXPECT_TRUE(set.contains(math("x/2")));
    EXPECT_EQ(set.itemAt(3), nullptr);
    EXPECT_EQ(set.itemCopy(-1).kind(), MMathObject::kindEmpty);
    EXPECT_EQ(str(set.itemCopy(2).description()), str(math("x/2").description()));

    // Taking ownership: a refused item stays with the caller.
    auto repeat = std::make_unique<MMathObject>(math("2x+1"));
    EXPECT_FALSE(set.insert(repeat));
    ASSERT_NE(repeat, nullptr);
    auto fresh = std::make_unique<MMathObject>(math("5"));
    EXPECT_TRUE(set.insert(fresh));
    EXPECT_EQ(fresh, nullptr);
    std::unique_ptr<MMathObject> none;
    EXPECT_FALSE(set.insert(none));
    EXPECT_EQ(set.count(), 4);

    MMathSet copy(set);
    set.clear();
    EXPECT_EQ(set.count(), 0);
    EXPECT_EQ(copy.count(), 4);
}

TEST(MMathSet, MakesLinesInTwoLayouts)
{
    const MMathSet set = sample();
    const MMathList line(set, 1);
    EXPECT_EQ(line.count(), 5);
    EXPECT_EQ(str(line.description()), "3, three, (1, -2)");
    const MMathList lines(set, 3);
    EXPECT_EQ(lines.lineCount(), 3);
    EXPECT_EQ(str(lines.line(1).description()), "three");
    EXPECT_EQ(MMathList(MMathSet(), 1).count(), 0);
}

TEST(MMathSet, StoresByteForByteAndRefusesDamage)
{
    MMathSet set = sample();
    const QByteArray bytes = storedRecord(set);
    MMathSet loaded;
    loadRecord(bytes, loaded);
    ASSERT_EQ(loaded.count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(loaded.itemAt(i)->equals(*set.itemAt(i))) << i;
    EXPECT_EQ(storedRecord(loaded), bytes);

    for (int length = 0; length < bytes.size(); ++length) {
        MMathSet target;
        target.insert(math("9"));
        EXPECT_THROW(loadRecord(bytes.left(length), target), MException) << length;
        EXPECT_EQ(target.count(), 1) << length;
    }
    MMathSet target;
    EXPECT_THROW(loadRecord(int32Bytes({2, 0}), target), MLoadingFutureVersionException);
    EXPECT_THROW(loadRecord(int32Bytes({1, 100000}), target), MArchiveTruncated);
    // An item of an unknown kind.
    EXPECT_THROW(loadRecord(int32Bytes({1, 1, 3, 777, 0, 0, 0, 0, 0}), target), MArchiveException);
}
