#include "Common/ObjectModel/MRandom.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// An independent model of the per-thread generator, to predict draws.
class ReferenceDraws
{
public:
    explicit ReferenceDraws(uint32_t seed) : m_state(seed) {}
    int next()
    {
        m_state = m_state * 1103515245u + 12345u;
        return int((m_state >> 16) & 0x7FFFu);
    }

private:
    uint32_t m_state;
};

std::vector<int> drawMany(unsigned int seed, int count)
{
    seedRandom(seed);
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(randomDraw());
    return values;
}

} // namespace

TEST(MRandomGenerator, FollowsTheClassicRecurrenceFromStateOne)
{
    // A thread that never seeds starts from state 1.
    std::vector<int> first;
    std::thread fresh([&first] {
        for (int i = 0; i < 5; ++i)
            first.push_back(randomDraw());
    });
    fresh.join();
    EXPECT_EQ(first, (std::vector<int>{16838, 5758, 10113, 17515, 31051}));

    ReferenceDraws reference(123456789u);
    seedRandom(123456789u);
    for (int i = 0; i < 1000; ++i) {
        const int value = randomDraw();
        ASSERT_EQ(value, reference.next());
        ASSERT_TRUE(value >= 0 && value <= 32767);
    }
}

TEST(MRandomGenerator, ThreadsSeededAlikeDrawAlikeAndIndependently)
{
    const std::vector<int> expected = drawMany(99u, 20000);

    seedRandom(5u);
    ReferenceDraws mainReference(5u);
    EXPECT_EQ(randomDraw(), mainReference.next());

    std::vector<int> a;
    std::vector<int> b;
    std::thread first([&a] { a = drawMany(99u, 20000); });
    std::thread second([&b] { b = drawMany(99u, 20000); });
    first.join();
    second.join();
    EXPECT_EQ(a, expected);
    EXPECT_EQ(b, expected);
    // The main thread's sequence went on untouched by the workers.
    EXPECT_EQ(randomDraw(), mainReference.next());
}

TEST(MRandomInt, DrawsWithPlainRemainder)
{
    seedRandom(42u);
    ReferenceDraws reference(42u);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(randomInt(-3, 9), -3 + reference.next() % 13);
    // Ranges wider than an int still draw, as lo plus the remainder.
    const int lowest = std::numeric_limits<int>::min();
    const int highest = std::numeric_limits<int>::max();
    EXPECT_EQ(randomInt(lowest, highest), lowest + reference.next());
    EXPECT_EQ(randomInt(-1, highest), -1 + reference.next());
}

TEST(MRandomInt, EmptyRangesReturnLowWithoutDrawing)
{
    seedRandom(7u);
    ReferenceDraws reference(7u);
    EXPECT_EQ(randomInt(5, 5, true), 5);
    EXPECT_EQ(randomInt(7, 3, false), 7);
    EXPECT_EQ(randomInt(0, 0, true), 0);
    EXPECT_EQ(randomDraw(), reference.next());
}

TEST(MRandomInt, NonZeroRedrawsZero)
{
    seedRandom(11u);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i)
        seen.insert(randomInt(-1, 1, true));
    EXPECT_EQ(seen, (std::set<int>{-1, 1}));

    // Predicted: each draw that lands on 0 is replaced by the next one.
    seedRandom(3u);
    ReferenceDraws reference(3u);
    for (int i = 0; i < 200; ++i) {
        int expected = 0;
        do {
            expected = -2 + reference.next() % 5;
        } while (expected == 0);
        ASSERT_EQ(randomInt(-2, 2, true), expected);
    }
}

TEST(MRandomChance, PercentOfOneDraw)
{
    seedRandom(17u);
    ReferenceDraws reference(17u);
    for (int i = 0; i < 200; ++i) {
        EXPECT_FALSE(chance(0));
        reference.next();
        EXPECT_TRUE(chance(100));
        reference.next();
        ASSERT_EQ(chance(37), reference.next() % 100 < 37);
    }
    EXPECT_EQ(randomDraw(), reference.next());
}

TEST(MRandomChance, InequalityRelationCodes)
{
    seedRandom(23u);
    ReferenceDraws reference(23u);
    const int codes[] = {40, 60, 50, 70};
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) {
        const int code = randomInequalityRelation();
        ASSERT_EQ(code, codes[reference.next() % 4]);
        seen.insert(code);
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST(MRandomShuffle, KeepsTheElementsAndReachesEveryOrder)
{
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 600; ++i) {
        std::vector<int> items = {1, 2, 3};
        shuffleInts(items.data(), 3);
        std::vector<int> sorted = items;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3}));
        orders.insert(items);
    }
    EXPECT_EQ(orders.size(), 6u);

    int single = 8;
    shuffleInts(&single, 1);
    EXPECT_EQ(single, 8);
    shuffleInts(nullptr, 0);
}

TEST(MRandomShuffle, DoesNotTouchTheThreadGenerator)
{
    seedRandom(31u);
    ReferenceDraws reference(31u);
    std::vector<int> items = {1, 2, 3, 4, 5, 6, 7, 8};
    shuffleInts(items.data(), int(items.size()));
    EXPECT_EQ(randomDraw(), reference.next());
}

TEST(MRandomShuffle, ConcurrentShufflesStayPermutations)
{
    std::vector<std::vector<int>> results(4);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&results, t] {
            std::vector<int> items(200);
            for (int i = 0; i < 200; ++i)
                items[i] = i;
            for (int round = 0; round < 50; ++round)
                shuffleInts(items.data(), int(items.size()));
            results[t] = items;
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (std::vector<int>& items : results) {
        std::sort(items.begin(), items.end());
        for (int i = 0; i < 200; ++i)
            ASSERT_EQ(items[i], i);
    }
}

TEST(MRandomTriple, NoRowLeavesOutputsAlone)
{
    int a = -1;
    int b = -2;
    int c = -3;
    pythagoreanTriple(&a, &b, &c, 4);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, -2);
    EXPECT_EQ(c, -3);
}

TEST(MRandomTriple, SingleRowIsTakenWithoutDrawing)
{
    seedRandom(9u);
    ReferenceDraws reference(9u);
    int a = 0;
    int b = 0;
    int c = 0;
    pythagoreanTriple(&a, &b, &c, 12);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(c, 5);
    EXPECT_EQ(randomDraw(), reference.next());
}

TEST(MRandomTriple, DrawsTheKthQualifyingRow)
{
    // With limit 17 the rows (3, 4, 5), (5, 12, 13) and (8, 15, 17) qualify.
    const int rows[3][3] = {{3, 4, 5}, {5, 12, 13}, {8, 15, 17}};
    seedRandom(77u);
    ReferenceDraws reference(77u);
    for (int i = 0; i < 60; ++i) {
        int a = 0;
        int b = 0;
        int c = 0;
        pythagoreanTriple(&a, &b, &c, 17);
        const int k = reference.next() % 3;
        ASSERT_EQ(a, rows[k][0]);
        ASSERT_EQ(b, rows[k][1]);
        ASSERT_EQ(c, rows[k][2]);
    }
}

TEST(MRandomTriple, EveryTableRowIsAPrimitiveTripleWithinLimit)
{
    seedRandom(1u);
    std::set<std::vector<int>> seen;
    for (int i = 0; i < 5000; ++i) {
        int a = 0;
        int b = 0;
        int c = 0;
        pythagoreanTriple(&a, &b, &c, 1000);
        ASSERT_TRUE(a < b && b < c && c <= 1000 && a <= 65);
        ASSERT_EQ(a * a + b * b, c * c);
        ASSERT_EQ(std::gcd(a, b), 1);
        seen.insert({a, b, c});
    }
    EXPECT_EQ(seen.size(), 48u);
    EXPECT_EQ(*seen.rbegin(), (std::vector<int>{65, 72, 97}));
}
