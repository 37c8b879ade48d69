#include "Common/Expression/MLinearEquation.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MException.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MLinearInequality.h"
#include "Common/Expression/MOrderedPair.h"
#include "PayloadTestSupport.h"
#include "PrintableTestSupport.h"
#include "Common/Expression/MExpressionQuery.h"

namespace {

struct Abc
{
    int a, b, c;
    bool operator==(const Abc& o) const { return a == o.a && b == o.b && c == o.c; }
};

std::ostream& operator<<(std::ostream& os, const Abc& v)
{
    return os << "(" << v.a << ", " << v.b << ", " << v.c << ")";
}

Abc abc(const MLinearEquation& line)
{
    Abc v{};
    line.coefficients(v.a, v.b, v.c);
    return v;
}

MOrderedPair point(const char* x, const char* y)
{
    return MOrderedPair(MExpression(x), MExpression(y));
}

int intOf(const MExpression& e)
{
    int v = 0;
    EXPECT_TRUE(isIntegerConstant(e, &v)) << str(e.toPlainText());
    return v;
}

bool onLine(const MLinearEquation& line, const MOrderedPair& p)
{
    return line.a() * intOf(p.x()) + line.b() * intOf(p.y()) == line.c();
}

// The coefficients with the first one that is not 0 made positive: lines with
// A = 0 keep the sign of B as it comes.
Abc withPositiveLead(Abc v)
{
    if (v.a < 0 || (v.a == 0 && v.b < 0))
        return Abc{-v.a, -v.b, -v.c};
    return v;
}

// The line that an equation in x and y describes.
Abc lineOf(const MEquation& e)
{
    return withPositiveLead(abc(MLinearEquation(e.left() - e.right())));
}

} // namespace

TEST(MLinearEquation, NormalisesWhenAsked)
{
    struct Case
    {
        Abc given;
        int flag;
        Abc expected;
    };
    const std::vector<Case> cases = {
        {{4, -6, 8}, 1, {2, -3, 4}},
        {{-2, 4, 6}, 1, {1, -2, -3}},
        {{0, -2, 4}, 1, {0, -1, 2}},
        {{-3, 0, -9}, 1, {1, 0, 3}},
        {{-2, 4, 6}, 0, {-2, 4, 6}},
        {{0, 0, 0}, 1, {0, 0, 0}},
        {{0, 0, -5}, 1, {0, 0, -1}},
        {{INT32_MIN, 2, 0}, 1, {-(INT32_MIN / 2), -1, 0}},
        {{INT32_MIN, 1, 0}, 1, {INT32_MIN, 1, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(abc(MLinearEquation(c.given.a, c.given.b, c.given.c, c.flag)), c.expected) << c.given;
    EXPECT_FALSE(MLinearEquation().isValid());
    EXPECT_TRUE(MLinearEquation(3, 0, 1, 0).isVertical());
}

TEST(MLinearEquation, BuildsFromSlopesPointsAndExpressions)
{
    using E = MExpression;
    EXPECT_EQ(abc(MLinearEquation(E("2/3"), E("5"))), (Abc{2, -3, -15}));
    EXPECT_EQ(abc(MLinearEquation(E("-0.5"), E("1/4"))), (Abc{2, 4, 1}));
    EXPECT_EQ(abc(MLinearEquation(E("1/0"), E("7"))), (Abc{1, 0, 0}));
    EXPECT_EQ(abc(MLinearEquation(E("2"), E("k"))), (Abc{0, 0, 0}));

    EXPECT_EQ(abc(MLinearEquation(point("1", "2"), point("3", "6"))), (Abc{2, -1, 0}));
    EXPECT_EQ(abc(MLinearEquation(point("0", "4"), point("2", "0"))), (Abc{2, 1, 4}));
    EXPECT_EQ(abc(MLinearEquation(point("3", "1"), point("3", "-5"))), (Abc{1, 0, 3}));
    EXPECT_EQ(abc(MLinearEquation(point("1/2", "1"), point("1/2", "2"))), (Abc{2, 0, 1}));
    EXPECT_EQ(abc(MLinearEquation(point("-1", "5"), point("4", "5"))), (Abc{0, 1, 5}));
    EXPECT_EQ(abc(MLinearEquation(point("x", "5"), point("4", "5"))), (Abc{0, 0, 0}));

    EXPECT_EQ(abc(MLinearEquation(point("2", "-3"), E("-1/2"))), (Abc{1, 2, -4}));
    EXPECT_EQ(abc(MLinearEquation(point("2", "-3"), E("m"))), (Abc{1, 0, 2}));

    EXPECT_EQ(abc(MLinearEquation(E("1/2"), E("1/3"), E("1"))), (Abc{3, 2, 6}));
    EXPECT_EQ(abc(MLinearEquation(E("-4"), E("6"), E("2"))), (Abc{2, -3, -1}));
    EXPECT_EQ(abc(MLinearEquation(E("a"), E("6"), E("2"))), (Abc{0, 0, 0}));

    EXPECT_EQ(abc(MLinearEquation(E("2x - 3y + 6"))), (Abc{2, -3, -6}));
    EXPECT_EQ(abc(MLinearEquation(E("(x + y)/2 - 1"))), (Abc{1, 1, 2}));
    for (const char* notLinear : {"x^2 + y", "x y", "x + z", "5"})
        EXPECT_FALSE(MLinearEquation(E(notLinear)).isValid()) << notLinear;
}

TEST(MLinearEquation, SlopeInterceptAndAngle)
{
    const MLinearEquation line(2, -3, 6);
    EXPECT_EQ(str(line.slope().toPlainText()), "2 / 3");
    EXPECT_EQ(str(line.yIntercept().toPlainText()), "-2");
    EXPECT_FALSE(MLinearEquation(1, 0, 4).slope().isValid());
    EXPECT_FALSE(MLinearEquation(1, 0, 4).yIntercept().isValid());

    const MLinearEquation diagonal(1, -1, 0);
    EXPECT_EQ(diagonal.angleBetween(MLinearEquation(1, 1, 3)), 90);
    EXPECT_EQ(diagonal.angleBetween(MLinearEquation(0, 1, 3)), 45);
    EXPECT_EQ(diagonal.angleBetween(MLinearEquation(2, -2, 7)), 0);
    EXPECT_EQ(MLinearEquation(1, 0, 0).angleBetween(MLinearEquation(0, 1, 0)), 90);
    EXPECT_EQ(MLinearEquation(1, -2, 0).angleBetween(MLinearEquation(0, 1, 0)), 27);
}

TEST(MLinearEquation, WritesItsForms)
{
    struct Case
    {
        MLinearEquation line;
        const char* standard;
        const char* slopeIntercept;
        const char* pointSlope;
    };
    const MOrderedPair p = point("2", "-3");
    const std::vector<Case> cases = {
        {MLinearEquation(2, -3, 6), "2x - 3y = 6", "y = (2x / 3) - 2", "y + 3 = (2 / 3) (x - 2)"},
        {MLinearEquation(0, 1, 2), "y = 2", "y = 2", "y + 3 = 0"},
        {MLinearEquation(3, 0, 6, 0), "3x = 6", "x = 2", "0 = x - 2"},
        {MLinearEquation(1, 1, 0), "x + y = 0", "y = -x", "y + 3 = -1 (x - 2)"},
        {MLinearEquation(1, -1, 0), "x - y = 0", "y = x", "y + 3 = x - 2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(str(c.line.standardForm().description()), c.standard);
        EXPECT_EQ(str(c.line.slopeInterceptForm().description()), c.slopeIntercept);
        EXPECT_EQ(str(c.line.pointSlopeForm(p).description()), c.pointSlope);
    }
    const MExpression shifted("x - 1");
    const MEquation replaced = MLinearEquation(2, -1, 4).slopeInterceptForm(&shifted);
    EXPECT_TRUE(containsSubexpression(replaced.right(), shifted));
}

TEST(MLinearEquation, RandomEquivalentEquationsDescribeTheSameLine)
{
    seedRandom(5);
    const std::vector<MLinearEquation> lines = {MLinearEquation(2, -3, 6), MLinearEquation(0, 1, -4),
                                                MLinearEquation(1, 0, 7), MLinearEquation(3, 5, 0)};
    for (const MLinearEquation& line : lines) {
        for (int i = 0; i < 40; ++i) {
            const MEquation e = line.randomEquivalentEquation();
            EXPECT_EQ(lineOf(e), withPositiveLead(abc(line))) << str(e.description());
        }
    }
}

TEST(MLinearEquation, RandomLinesThroughLatticePoints)
{
    seedRandom(21);
    int axisLines = 0;
    for (int i = 0; i < 300; ++i) {
        const int percent = i < 100 ? 0 : i < 200 ? 100 : 30;
        const bool onAxis = (i % 2) == 0;
        MOrderedPair p, q;
        const MLinearEquation line = MLinearEquation::randomThroughPoints(percent, onAxis, 4, &p, &q);
        ASSERT_TRUE(line.isValid());
        EXPECT_EQ(abc(line), abc(MLinearEquation(line.a(), line.b(), line.c())));
        EXPECT_TRUE(onLine(line, p) && onLine(line, q));
        for (const MOrderedPair* r : {&p, &q}) {
            EXPECT_LE(std::abs(intOf(r->x())), 4);
            EXPECT_LE(std::abs(intOf(r->y())), 4);
        }
        const bool axis = line.a() == 0 || line.b() == 0;
        axisLines += axis ? 1 : 0;
        if (percent == 0) {
            EXPECT_FALSE(axis);
            if (onAxis) {
                EXPECT_EQ(intOf(p.x()), 0);
            }
        }
        if (percent == 100) {
            EXPECT_TRUE(axis);
        }
    }
    EXPECT_GT(axisLines, 100);

    MLinearEquation line;
    MOrderedPair p, q;
    MLinearEquation::randomThroughPoints(line, p, q, 0, false, 0);
    EXPECT_TRUE(onLine(line, p) && onLine(line, q));
    EXPECT_FALSE(p.equals(q));
}

TEST(MLinearEquation, RandomSystemsThroughAPoint)
{
    seedRandom(8);
    for (int i = 0; i < 150; ++i) {
        const int kind = i % 3;
        MLinearEquation first, second;
        MOrderedPair p;
        int caseCode = 0;
        MLinearEquation::randomSystemThroughPoint(first, second, caseCode, p, kind == 0 ? 100 : 0,
                                                  kind == 1 ? 100 : 0, 30, true, 5, 30);
        const int x0 = intOf(p.x());
        const int y0 = intOf(p.y());
        EXPECT_TRUE(x0 != 0 && y0 != 0 && std::abs(x0) <= 4 && std::abs(y0) <= 4);
        EXPECT_TRUE(onLine(first, p));
        if (kind == 0) {
            EXPECT_EQ(caseCode, MLinearEquation::caseParallel);
            EXPECT_EQ(first.a(), second.a());
            EXPECT_EQ(first.b(), second.b());
            EXPECT_NE(first.c(), second.c());
        } else if (kind == 1) {
            EXPECT_EQ(caseCode, MLinearEquation::caseSameLine);
            EXPECT_TRUE(first.equals(second));
        } else {
            EXPECT_EQ(caseCode, MLinearEquation::caseOnePoint);
            EXPECT_TRUE(onLine(second, p));
            EXPECT_GE(first.angleBetween(second), 30);
        }
    }
    // An angle no pair reaches ends after the bounded number of draws.
    MLinearEquation first, second;
    MOrderedPair p;
    int caseCode = 0;
    MLinearEquation::randomSystemThroughPoint(first, second, caseCode, p, 0, 0, 0, true, 1, 180);
    EXPECT_EQ(caseCode, MLinearEquation::caseOnePoint);
    EXPECT_TRUE(onLine(first, p) && onLine(second, p));
}

TEST(MLinearEquation, RandomWrongLinesAreRealLines)
{
    seedRandom(13);
    const MLinearEquation line(2, -3, 6);
    int differ = 0;
    for (int i = 0; i < 200; ++i) {
        const MLinearEquation wrong = line.randomWrongLine(i % 2 == 0);
        ASSERT_TRUE(wrong.isValid());
        EXPECT_EQ(abc(wrong), abc(MLinearEquation(wrong.a(), wrong.b(), wrong.c())));
        differ += wrong.equals(line) ? 0 : 1;
    }
    EXPECT_GT(differ, 150);
    EXPECT_TRUE(MLinearEquation(0, 0, 5, 0).randomWrongLine(true).isValid());
    EXPECT_TRUE(MLinearEquation(0, 0, 0, 0).randomWrongLine(false).isValid());
}

TEST(MLinearEquation, StoresByteForByteAndRefusesDamage)
{
    MLinearEquation line(-4, 6, 8, 0);
    const QByteArray bytes = storedRecord(line);
    EXPECT_EQ(bytes, int32Bytes({1, -4, 6, 8}));
    MLinearEquation loaded;
    loadRecord(bytes, loaded);
    EXPECT_TRUE(loaded.equals(line));
    for (int length = 0; length < bytes.size(); ++length) {
        MLinearEquation target(1, 2, 3);
        EXPECT_THROW(loadRecord(bytes.left(length), target), MArchiveException) << length;
        EXPECT_EQ(abc(target), (Abc{1, 2, 3}));
    }
    EXPECT_THROW(loadRecord(int32Bytes({2, 1, 2, 3}), loaded), MLoadingFutureVersionException);
}

TEST(MLinearInequality, SignsAndForms)
{
    MLinearInequality fallback(MLinearEquation(1, 1, 1), 90);
    EXPECT_EQ(fallback.sign(), MInequality::less);
    EXPECT_EQ(MLinearInequality().sign(), MInequality::less);
    EXPECT_FALSE(MLinearInequality().isValid());
    EXPECT_FALSE(fallback.setSign(100));
    EXPECT_TRUE(fallback.setSign(70));
    EXPECT_EQ(fallback.sign(), 70);

    struct Case
    {
        MLinearEquation line;
        int sign;
        const char* standard;
        const char* slopeIntercept;
    };
    const std::vector<Case> cases = {
        {MLinearEquation(2, -3, 6), 40, "2x - 3y < 6", "y > (2x / 3) - 2"},
        {MLinearEquation(2, 3, 6), 60, "2x + 3y <= 6", "y <= (-2x / 3) + 2"},
        {MLinearEquation(0, -2, 4, 0), 70, "-2y >= 4", "y <= -2"},
        {MLinearEquation(1, 0, 3), 50, "x > 3", "x > 3"},
        {MLinearEquation(-2, 0, 4, 0), 50, "-2x > 4", "x < -2"},
    };
    for (const Case& c : cases) {
        const MLinearInequality q(c.line, c.sign);
        EXPECT_EQ(str(q.standardFormInequality().description()), c.standard);
        EXPECT_EQ(str(q.slopeInterceptInequality().description()), c.slopeIntercept);
    }
}

TEST(MLinearInequality, RandomInequalities)
{
    seedRandom(17);
    for (int i = 0; i < 50; ++i) {
        const MLinearInequality q(10, 1, 5);
        EXPECT_TRUE(q.isValid());
        EXPECT_TRUE(q.sign() == 40 || q.sign() == 50 || q.sign() == 60 || q.sign() == 70);
        EXPECT_GE(q.a(), 0);
    }
}

TEST(MLinearInequality, StoresByteForByteAndRefusesDamage)
{
    MLinearInequality q(MLinearEquation(3, -1, 2), 60);
    const QByteArray bytes = storedRecord(q);
    EXPECT_EQ(bytes, int32Bytes({1, 3, -1, 2, 1, 60}));
    MLinearInequality loaded;
    loadRecord(bytes, loaded);
    EXPECT_TRUE(loaded.equals(q));
    EXPECT_EQ(storedRecord(loaded), bytes);
    for (int length = 0; length < bytes.size(); ++length) {
        MLinearInequality target(MLinearEquation(1, 1, 1), 50);
        EXPECT_THROW(loadRecord(bytes.left(length), target), MArchiveException) << length;
        EXPECT_TRUE(target.equals(MLinearInequality(MLinearEquation(1, 1, 1), 50)));
    }
    MLinearInequality target(MLinearEquation(1, 1, 1), 50);
    EXPECT_THROW(loadRecord(int32Bytes({1, 3, -1, 2, 1, 80}), target), MArchiveException);
    EXPECT_THROW(loadRecord(int32Bytes({1, 3, -1, 2, 2, 40}), target), MLoadingFutureVersionException);
    EXPECT_EQ(target.sign(), 50);

    // Through the registry, as the class its record names.
    MLinearInequality* original = new MLinearInequality(q);
    const QByteArray tagged = archiveBytes([&](CArchive& ar) { ar.writeObject(original); });
    delete original;
    CObject* read = nullptr;
    loadBytes(tagged, [&](CArchive& ar) { read = ar.readObject(nullptr); });
    auto* back = dynamic_cast<MLinearInequality*>(read);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->equals(q));
    EXPECT_EQ(str(read->getRuntimeClass()->baseClassName()), "MLinearEquation");
    delete read;
}

namespace {

int leavesOfColour(const MShape& shape, qint32 colour)
{
    int n = 0;
    for (const MGeometryElement* leaf : shape.leaves())
        n += leaf->style().color() == colour ? 1 : 0;
    return n;
}

} // namespace

TEST(MLinearEquation, ToGraphDrawsTheLineInTheRecordsColour)
{
    MLineGraphRecord record;
    record.xMin = -5;
    record.xMax = 5;
    record.yMin = -4;
    record.yMax = 6;
    record.colour = 0x000000FF;
    record.name = "Line";
    const MLinearEquation lines[] = {MLinearEquation(2, -1, -1, 1), MLinearEquation(1, 0, 3, 1),
                                     MLinearEquation(0, 1, 2, 1)};
    const MGeometryGraph blank(-5, 5, -4, 6, 2160.0, 2160.0, 1, 1, 1, 1, CString("Line"), 1, 1, 0);
    for (const MLinearEquation& line : lines) {
        SCOPED_TRACE(str(line.standardForm().description()));
        std::unique_ptr<MGeometryGraph> graph = line.toGraph(record);
        ASSERT_TRUE(graph);
        EXPECT_EQ(graph->name(), CString("Line"));
        // The plane and one more element: the line, recoloured from its
        // plotting colour.
        EXPECT_EQ(graph->count(), blank.count() + 1);
        EXPECT_GT(leavesOfColour(*graph, record.colour), 0);
        EXPECT_EQ(leavesOfColour(*graph, 0x00AA0000), 0);
    }
    record.colour = 0x00AA0000;
    EXPECT_GT(leavesOfColour(*lines[0].toGraph(record), 0x00AA0000), 0);
    // The invalid line 0 x + 0 y = 0 has nothing to draw.
    EXPECT_FALSE(MLinearEquation(0, 0, 0, 0).toGraph(record));
}
