#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMatrix.h"
#include "Common/Toolkit/MWrongAnswers.h"

TEST(MWrongAnswersTest, RandomNearStaysOnTheGridAndOffTheAnswer)
{
    seedRandom(5);
    std::set<double> seen;
    for (int i = 0; i < 400; ++i) {
        const double r = randomNear(20, 1, 0.5, 0, 100, 0, 0, 4);
        EXPECT_GE(r, 10);
        EXPECT_LE(r, 30);
        EXPECT_NE(r, 20);
        EXPECT_EQ(r, std::round(r));
    }
    // [3, 3] grows on both sides to [1, 5].
    for (int i = 0; i < 400; ++i)
        seen.insert(randomNear(3, 1, 0.1, 0, 100, 0, 0, 4));
    EXPECT_EQ(seen, (std::set<double>{1, 2, 4, 5}));
    // Blocked on both sides: the pivot sends the growth upward past max.
    for (int i = 0; i < 100; ++i) {
        const double r = randomNear(2, 1, 0.1, 1, 3, 0, 5, 4);
        EXPECT_NE(r, 2);
        EXPECT_GE(r, 1);
    }
}

TEST(MWrongAnswersTest, RoundToFiveFavoursRoundValuesInWideWindows)
{
    seedRandom(9);
    int round = 0;
    for (int i = 0; i < 500; ++i) {
        const double r = randomNear(100, 1, 0.2, 0, 1000, 1, 0, 4);
        if (std::fmod(r, 5) == 0)
            ++round;
    }
    EXPECT_GT(round, 350);
    for (int i = 0; i < 200; ++i) {
        const double r = randomNear(10, 1, 0.5, 0, 1000, 1, 0, 4);
        EXPECT_EQ(r, std::round(r));
        EXPECT_NE(r, 10);
    }
}

TEST(MWrongAnswersTest, ImpossibleRequestsEnd)
{
    seedRandom(1);
    // A window of one value that is the answer, a zero step, NaN.
    EXPECT_NE(randomNear(3, 1, 0, 0, 100, 0, 0, 0), 3);
    EXPECT_TRUE(std::isfinite(randomNear(3, 0, 0.5, 0, 100, 0, 0, 4)));
    EXPECT_TRUE(std::isfinite(randomNearSpread(3, 0, 1, 0.5, 0, 100, 0, 4)));
    randomNear(std::nan(""), 1, 0.5, 0, 100, 0, 0, 4);
    EXPECT_NE(randomNearSpread(10, 1, 1, 0, 10, 11, 0, 0), 10);
}

TEST(MWrongAnswersTest, RandomNearSpreadAvoidsTheNeighbours)
{
    seedRandom(4);
    std::set<double> seen;
    for (int i = 0; i < 500; ++i) {
        const double r = randomNearSpread(10, 1, 1, 0.5, 0, 100, 0, 4);
        EXPECT_TRUE(r <= 8 || r >= 12) << r;
        EXPECT_EQ(r, std::round(r));
        seen.insert(r);
    }
    // The candidates are fixed by the value: the same set every time.
    std::set<double> again;
    for (int i = 0; i < 500; ++i)
        again.insert(randomNearSpread(10, 1, 1, 0.5, 0, 100, 0, 4));
    EXPECT_EQ(seen, again);
}

TEST(MWrongAnswersTest, ValueJitter)
{
    EXPECT_EQ(valueJitter(0), 0);
    EXPECT_DOUBLE_EQ(valueJitter(1), 319.0 / 7000.0);
    EXPECT_EQ(valueJitter(12.5), valueJitter(12.5));
    // Values past the int range saturate instead of overflowing the conversion.
    for (double x : {-7.5, 3.25, 1e6, 2147483648.0, -2147483649.0, 1e300, -1e300, HUGE_VAL, std::nan("")}) {
        const double j = valueJitter(x);
        EXPECT_GE(j, 0) << x;
        EXPECT_LE(j, 1) << x;
    }
}

namespace {

MMatrix numbered(int rows, int columns)
{
    MMatrix m;
    m.resize(rows, columns);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c)
            m.setEntry(r, c, MExpression(10 * r + c));
    return m;
}

int differingEntries(const MMatrix& a, const MMatrix& b)
{
    int n = 0;
    for (int r = 1; r <= a.rowCount(); ++r)
        for (int c = 1; c <= a.columnCount(); ++c)
            if (!(*a.entry(r, c) == *b.entry(r, c)))
                ++n;
    return n;
}

} // namespace

TEST(MWrongAnswersTest, WrongMatrices)
{
    seedRandom(2);
    const MMatrix one = numbered(1, 1);
    const MMatrix swapped = wrongMatrix(one, false, true, false, false);
    EXPECT_EQ(differingEntries(one, swapped), 0);
    const MMatrix dropped = wrongMatrix(one, false, false, false, true);
    EXPECT_EQ(dropped.rowCount(), 1);
    EXPECT_EQ(dropped.columnCount(), 1);

    // Two swaps of distinct cells change two or four entries (or none when
    // the second undoes the first).
    const MMatrix m = numbered(2, 3);
    for (int i = 0; i < 20; ++i) {
        const MMatrix w = wrongMatrix(m, false, true, false, false);
        const int changed = differingEntries(m, w);
        EXPECT_TRUE(changed == 0 || changed == 2 || changed == 3 || changed == 4) << changed;
    }
    const MMatrix t = alteredMatrix(m, false, false, true, false);
    EXPECT_EQ(t.rowCount(), 3);
    EXPECT_EQ(t.columnCount(), 2);
    const MMatrix cut = wrongMatrix(m, false, false, false, true);
    EXPECT_LT(cut.rowCount() * cut.columnCount(), 6);
}

TEST(MWrongAnswersTest, PlacesShownDropTrailingZeros)
{
    const struct
    {
        double value;
        int most;
        int places;
    } cases[] = {{4, 2, 0},     {4.5, 2, 1},  {4.35, 2, 2}, {0.29, 2, 2},
                 {4.001, 2, 2}, {-2.7, 1, 1}, {12.50, 2, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(placesShown(c.value, c.most), c.places) << c.value;
}

// A wrong value in the key's form: on the key's grid, never on a coarser one,
// never the key, inside the bounds; a small whole key still has four
// neighbours to offer.
TEST(MWrongAnswersTest, InKeyFormTakesThePlacesOfTheKey)
{
    seedRandom(11);
    const struct
    {
        double key;
        int places;
        double lowest;
    } keys[] = {{5.36, 2, 0.01}, {2.9, 1, 0.1}, {4, 0, 0.01}, {1, 0, 0.01}, {0.64, 2, 0.01}};
    for (const auto& k : keys) {
        std::set<double> seen;
        for (int i = 0; i < 300; ++i) {
            const double drawn = k.key * (1 + (randomInt(-80, 80)) / 100.0);
            const double wrong = inKeyForm(drawn, k.key, k.places, k.lowest, 1e9);
            EXPECT_EQ(placesShown(wrong, 2), k.places) << k.key << " " << drawn << " -> " << wrong;
            EXPECT_NE(wrong, k.key);
            EXPECT_GE(wrong, k.lowest);
            seen.insert(wrong);
        }
        EXPECT_GE(seen.size(), 4u) << k.key;
    }
    // Bounds and a further test: the other part of a pair of total 6.5 must
    // be whole; with no value left near the key the draw stands.
    for (int i = 0; i < 100; ++i) {
        const double wrong = inKeyForm(randomInt(1, 60) / 10.0, 2.5, 1, 0.1, 5.5,
                                       [](double c) { return placesShown(6.5 - c, 1) == 0; });
        EXPECT_EQ(placesShown(6.5 - wrong, 1), 0) << wrong;
        EXPECT_GE(wrong, 0.1);
        EXPECT_LE(wrong, 5.5);
    }
    EXPECT_EQ(inKeyForm(1.3, 1, 0, 0.5, 1.5), 1.3);
    EXPECT_TRUE(roomInKeyForm(1, 0, 0.5, 5, 4));
    EXPECT_FALSE(roomInKeyForm(1, 0, 0.5, 4.5, 4));
}
