#pragma once

// Helpers of the oblique-triangle topic tests: stored options rewritten in
// place, and the law-of-sines ratios and angle sum of a solved triangle.

#include <algorithm>
#include <cmath>

#include <memory>
#include <vector>

#include <QByteArray>

#include <gtest/gtest.h>

#include "Topics/MClassicTopic.h"
#include "Topics/TopicTestSupport.h"

// Overwrites option index of a classic set stored with count options at the end.
inline void setStoredOption(QByteArray& bytes, int count, int index, qint32 value)
{
    const int offset = bytes.size() - 4 * (count - index);
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

inline double sinDegrees(double x)
{
    return std::sin(x * M_PI / 180.0);
}

// Angles at vertices k and sides with side k opposite vertex (k + 2) % 3 (the
// topics' order c, a, b): the sum is 180 and side / sine of its angle agree,
// within what rounding to tenths moves.
inline void expectSolvedTriangle(const double angles[3], const double sides[3], const char* where)
{
    EXPECT_NEAR(angles[0] + angles[1] + angles[2], 180.0, 0.11) << where;
    // A side rounded to tenths moves its ratio by up to 0.05 of its length.
    const double tolerance = 0.005 + 0.06 / std::min({sides[0], sides[1], sides[2]});
    double ratios[3];
    for (int k = 0; k < 3; ++k)
        ratios[k] = sides[k] / sinDegrees(angles[(k + 2) % 3]);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(ratios[k] / ratios[(k + 1) % 3], 1.0, 2 * tolerance) << where << " side " << k;
        // The law of cosines on each side.
        const double a = sides[k], b = sides[(k + 1) % 3], c = sides[(k + 2) % 3];
        const double opposite = angles[(k + 2) % 3];
        EXPECT_NEAR(std::sqrt(b * b + c * c - 2 * b * c * std::cos(opposite * M_PI / 180.0)) / a, 1.0,
                    2 * tolerance)
            << where << " side " << k;
    }
}

// Each stored field one past its maximum, and -1, reads back as its default
// while the other fields keep their stored values.
template <class T>
void expectEveryFieldOutOfRangeReadsDefault(const char* className, const std::vector<qint32>& good,
                                            const std::vector<qint32>& maxima)
{
    auto set = createTopicAs<T>(className);
    const std::vector<qint32> defaults = set->options;
    const int count = static_cast<int>(good.size());
    for (int field = 0; field < count; ++field) {
        for (qint32 bad : {maxima[static_cast<size_t>(field)] + 1, -1}) {
            set->options = good;
            set->optionsToDialog();
            QByteArray bytes = storeSet(*set);
            setStoredOption(bytes, count, field, bad);
            auto loaded = loadSet(className, bytes);
            ASSERT_TRUE(loaded) << field;
            std::vector<qint32> expected = good;
            expected[static_cast<size_t>(field)] = defaults[static_cast<size_t>(field)];
            EXPECT_EQ(static_cast<T*>(loaded.get())->options, expected)
                << "field " << field << " value " << bad;
        }
    }
    set.reset();
    flushDeferredDeletes();
}
