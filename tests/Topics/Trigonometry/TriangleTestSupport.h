#pragma once

// Helpers of the oblique-triangle topic tests: stored options rewritten in
// place, and the law-of-sines ratios and angle sum of a solved triangle.

#include <algorithm>
#include <cmath>
#include <cstring>

#include <memory>
#include <string>
#include <vector>

#include <QByteArray>

#include <gtest/gtest.h>

#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MPolygon.h"
#include "Common/Geometry/MShape.h"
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

// The triangle drawn in the shape or among its children; null without one.
inline const MPolygon* drawnTriangleIn(const MShape& shape)
{
    if (const auto* p = dynamic_cast<const MPolygon*>(&shape))
        return p->vertexCount() == 3 ? p : nullptr;
    for (int e = 0; e < shape.count(); ++e)
        if (const auto* p = dynamic_cast<const MPolygon*>(shape.elementAt(e)))
            return p->vertexCount() == 3 ? p : nullptr;
    return nullptr;
}

// The first figure of the list that holds a triangle; null without one.
inline const MShape* triangleFigureIn(const MMathList& list)
{
    for (int k = 0; k < list.count(); ++k)
        if (list.itemAt(k)->kind() == MMathObject::kindShape &&
            drawnTriangleIn(*list.itemAt(k)->payload<MShape>()))
            return list.itemAt(k)->payload<MShape>();
    return nullptr;
}

// The vertex letters of the figure (vertex k + 1 named letters[k]) that stand,
// by the centre of their box or by the point they are placed from, as near
// another vertex as their own, where a reader takes them for that vertex's.
inline std::string lettersAwayFromTheirVertices(const MShape& figure, const char* letters)
{
    const MPolygon* triangle = drawnTriangleIn(figure);
    if (!triangle)
        return "no triangle";
    std::string away;
    for (const MGeometryElement* leaf : figure.leaves()) {
        const auto* label = dynamic_cast<const MLabel*>(leaf);
        const std::string text = label ? label->text().plainText().constData() : "";
        const char* at = text.size() == 1 ? std::strchr(letters, text[0]) : nullptr;
        if (!at)
            continue;
        const int own = static_cast<int>(at - letters) + 1;
        int l = 0, r = 0, b = 0, t = 0;
        label->getBounds(0, 0, &l, &r, &b, &t, false);
        for (const MPoint& p : {label->anchor(), MPoint((l + r) / 2.0, (b + t) / 2.0)}) {
            const auto distance = [&](int k) {
                return std::hypot(p.x - triangle->vertex(k).x, p.y - triangle->vertex(k).y);
            };
            for (int k = 1; k <= 3; ++k)
                if (k != own && distance(k) <= distance(own) && away.find(text[0]) == std::string::npos)
                    away += text[0];
        }
    }
    return away;
}
