#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "Common/Context/MAppContext.h"
#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/CObList.h"
#include "Common/ObjectModel/CString.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MVerticalList.h"
#include "Common/Toolkit/MRandomChoices.h"

namespace {

// Seeds the thread's generator and restores the variable preference.
class RandomChoices : public ::testing::Test
{
protected:
    void SetUp() override
    {
        seedRandom(12345);
        saved = appContext().preferences.variablePreference;
    }
    void TearDown() override { appContext().preferences.variablePreference = saved; }

    // Whether a call consumed a draw: compares the next value with a replay.
    template <class F> static bool consumesDraw(F call)
    {
        seedRandom(99);
        call();
        const int after = randomDraw();
        seedRandom(99);
        return after != randomDraw();
    }

    int saved = 0;
};

std::string letterOf(const MExpression& e)
{
    return e.writePlainText().constData();
}

TEST_F(RandomChoices, WeightedChoiceRefusesBadWeightsWithoutDrawing)
{
    EXPECT_EQ(weightedChoice3(0, 0, 0, 5, 6, 7), -99);
    EXPECT_EQ(weightedChoice2(-1, 5, 1, 2), -99);
    EXPECT_EQ(weightedChoice2(INT32_MAX, INT32_MAX, 1, 2), -99);
    EXPECT_FALSE(consumesDraw([] { weightedChoice3(0, 0, 0, 5, 6, 7); }));
    EXPECT_FALSE(consumesDraw([] { EXPECT_EQ(weightedChoice2(0, 1, 8, 9), 9); }));
}

TEST_F(RandomChoices, WeightedChoiceFollowsWeightsAndSkipsEmptySlots)
{
    std::map<int, int> seen;
    for (int i = 0; i < 6000; ++i)
        ++seen[weightedChoice4(1, 0, 2, 3, 10, 20, 30, 40)];
    EXPECT_EQ(seen.count(20), 0u);
    EXPECT_EQ(seen.count(-89), 0u);
    EXPECT_NEAR(seen[10] / 6000.0, 1.0 / 6, 0.03);
    EXPECT_NEAR(seen[40] / 6000.0, 0.5, 0.03);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(weightedChoice7(0, 0, 0, 0, 0, 0, 5, 1, 2, 3, 4, 5, 6, 7), 7);
}

TEST_F(RandomChoices, PercentPicksGiveTheirShares)
{
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 10000; ++i)
        ++counts[pickOfThree(30, 30)];
    EXPECT_NEAR(counts[0] / 10000.0, 0.30, 0.02);
    EXPECT_NEAR(counts[2] / 10000.0, 0.40, 0.02);
    for (int i = 0; i < 500; ++i) {
        EXPECT_NE(pickOfThree(80, 40, 0), 2);
        EXPECT_EQ(pickOfFour(0, 0, 100), 2);
        EXPECT_EQ(pickOfFive(0, 0, 0, 0), 4);
        EXPECT_EQ(pickOfFive(100, 0, 0, 0, 0), 0);
    }
    EXPECT_TRUE(chanceNot(0));
    EXPECT_FALSE(chanceNot(100));
}

TEST_F(RandomChoices, EnabledIndexHitsOnlySetFlags)
{
    EXPECT_EQ(randomEnabledOf4(0, 0, 0, 0), 0);
    EXPECT_FALSE(consumesDraw([] { randomEnabledOf4(0, 0, 0, 0); }));
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(randomEnabledOf4(0, 0, 1, 0), 2);
        seen.insert(randomEnabledOf13(0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1));
    }
    EXPECT_EQ(seen, (std::set<int>{1, 12}));
}

TEST_F(RandomChoices, FavoringSmallHasLinearWeights)
{
    int counts[5] = {0, 0, 0, 0, 0};
    for (int i = 0; i < 20000; ++i)
        ++counts[randomIntFavoringSmall(1, 4)];
    EXPECT_EQ(counts[0], 0);
    EXPECT_NEAR(counts[1] / 20000.0, 0.4, 0.02);
    EXPECT_NEAR(counts[4] / 20000.0, 0.1, 0.02);
    EXPECT_EQ(randomIntFavoringSmall(3, 3), 3);
    EXPECT_EQ(randomIntFavoringSmall(4, 3), 0);
    // The widest range neither allocates its weights nor leaves the range.
    for (int i = 0; i < 100; ++i) {
        const int v = randomIntFavoringSmall(INT32_MIN, INT32_MAX);
        EXPECT_GE(v, INT32_MIN);
    }
}

TEST_F(RandomChoices, CenteredPeaksInTheMiddle)
{
    std::map<int, int> seen;
    for (int i = 0; i < 18000; ++i)
        ++seen[randomIntCentered(1, 5, false)];
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_NEAR(seen[3] / 18000.0, 3.0 / 9, 0.02);
    EXPECT_NEAR(seen[1] / 18000.0, 1.0 / 9, 0.02);
    for (int i = 0; i < 500; ++i) {
        EXPECT_NE(randomIntCentered(-2, 2, true), 0);
        const int even = randomIntCentered(10, 13, false);
        EXPECT_TRUE(even >= 10 && even <= 13);
    }
    EXPECT_EQ(randomIntCentered(5, 4, false), 0);
    EXPECT_EQ(randomIntCentered(0, 0, true), 0);
}

TEST_F(RandomChoices, LettersFollowTheVariablePreference)
{
    appContext().preferences.variablePreference = 1;
    std::set<char> seen;
    for (int i = 0; i < 300; ++i) {
        seen.insert(randomLetter("abc"));
        EXPECT_EQ(randomLetter("abxk"), 'x');
    }
    EXPECT_EQ(seen, (std::set<char>{'a', 'b', 'c'}));
    EXPECT_EQ(randomLetter(""), 'x');
    EXPECT_FALSE(consumesDraw([] { randomLetter(nullptr); }));

    appContext().preferences.variablePreference = 0;
    std::set<char> defaults;
    for (int i = 0; i < 1000; ++i)
        defaults.insert(randomLetter(nullptr));
    EXPECT_EQ(defaults, (std::set<char>{'x', 'n', 'a', 'b', 'm', 'k', 'v', 'r', 'p'}));
    EXPECT_EQ(letterOf(randomVariable("q")), "q");
}

TEST_F(RandomChoices, GroupPoolsKeepTheirLettersTogether)
{
    MExpression a, b, c, d;
    std::set<std::string> pairs;
    for (int i = 0; i < 300; ++i) {
        randomVariablePair(a, b, "abc");
        pairs.insert(letterOf(a) + letterOf(b));
    }
    EXPECT_EQ(pairs, (std::set<std::string>{"xy", "mn", "ab", "uv"}));
    EXPECT_FALSE(consumesDraw([&] { randomVariableTriple(a, b, c, "uvw"); }));
    EXPECT_EQ(letterOf(a) + letterOf(b) + letterOf(c), "uvw");
    randomVariableQuad(a, b, c, d, "pqrs");
    EXPECT_EQ(letterOf(a) + letterOf(b) + letterOf(c) + letterOf(d), "pqrs");
}

TEST_F(RandomChoices, ShuffleObListKeepsTheElements)
{
    CObList list;
    CObject items[5];
    list.addTail(&items[0]);
    shuffleObList(list);
    ListPosition head = list.getHeadPosition();
    EXPECT_EQ(list.getNext(head), &items[0]);
    for (int i = 1; i < 5; ++i)
        list.addTail(&items[i]);
    shuffleObList(list);
    std::set<CObject*> seen;
    for (ListPosition p = list.getHeadPosition(); p;)
        seen.insert(list.getNext(p));
    EXPECT_EQ(seen.size(), 5u);
    list.removeAll();
}

TEST_F(RandomChoices, ShuffleThreeLabelsRotatesBothAlike)
{
    std::set<std::string> seen;
    for (int i = 0; i < 300; ++i) {
        char vertices[] = "ABC";
        char sides[] = "abc";
        shuffleThreeLabels(vertices, sides);
        CString lower(vertices);
        lower.makeLower();
        EXPECT_EQ(lower, CString(sides));
        seen.insert(vertices);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"ABC", "BCA", "CAB"}));
}

MMathList textList(const char* text)
{
    return MMathList(MMathObject(text));
}

std::string itemText(const MMathList& list, int index)
{
    const CString* text = list.itemAt(index)->text();
    return text ? text->constData() : "?";
}

TEST_F(RandomChoices, OrdersOfPreparedListsUseTheirSeparators)
{
    const MMathList a = textList("a"), b = textList("b"), c = textList("c");
    const MMathList two = randomOrderOfTwo(a, b, 1, false);
    ASSERT_EQ(two.count(), 3);
    EXPECT_EQ(itemText(two, 1), "\n");
    EXPECT_TRUE(consumesDraw([&] { randomOrderOfThree(a, b, c, 0, false); }));
    const MMathList three = randomOrderOfThree(a, b, c, 2, false);
    ASSERT_EQ(three.count(), 5);
    EXPECT_EQ(itemText(three, 0) + itemText(three, 2) + itemText(three, 4), "abc");
    EXPECT_EQ(itemText(three, 1), ",  ");
    EXPECT_EQ(itemText(three, 3), "\n");
    std::set<std::string> orders;
    for (int i = 0; i < 200; ++i) {
        const MMathList shuffled = randomOrderOfThree(a, b, c, 0, true);
        orders.insert(itemText(shuffled, 0) + itemText(shuffled, 2) + itemText(shuffled, 4));
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(RandomChoices, JoinMathListsBreaksEveryPerLineItems)
{
    const MMathList items[] = {textList("1"), textList("2"), textList("3"), textList("4"), textList("5")};
    const MMathList oneLine = joinMathLists(items, 5, 0, false);
    EXPECT_EQ(oneLine.count(), 9);
    EXPECT_EQ(oneLine.lineCount(), 1);
    const MMathList lines = joinMathLists(items, 5, 2, false);
    EXPECT_EQ(lines.lineCount(), 3);
    EXPECT_EQ(joinMathLists(items, 0, 2, true).count(), 0);
}

} // namespace
