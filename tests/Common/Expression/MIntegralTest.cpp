#include "Common/Expression/MIntegral.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/MException.h"
#include "PayloadTestSupport.h"

namespace {

CString partText(const std::unique_ptr<MExpression>& part)
{
    return part ? MExpression(*part).writeSource(false, 0) : CString("(none)");
}

} // namespace

TEST(MIntegralText, ReadsTheTaggedGroups)
{
    struct Case
    {
        const char* text;
        const char* integrand;
        const char* variable;
        const char* lower;
        const char* upper;
    };
    const Case cases[] = {
        {"[integral of [x^2] with respect to [x] from [0] to [1]]", "(x) ^ 2", "x", "0", "1"},
        {"[integrate [2t] from [a] to [b] with respect to [t]]", "2t", "t", "a", "b"},
        {"[integral [cos(u)] with respect to [u]]", "cos(u)", "u", "(none)", "(none)"},
        // The "to" of "respect to" is not the upper bound.
        {"[integral of [x] with respect to [x]]", "x", "x", "(none)", "(none)"},
        {"[integral of [x] from [0] with respect to [x]]", "x", "x", "0", "(none)"},
        {"[integral of [] with respect to [x]]", "(none)", "x", "(none)", "(none)"},
        {"[the area under [x] over [x]]", "(none)", "(none)", "(none)", "(none)"},
    };
    for (const Case& c : cases) {
        const MIntegral i(c.text);
        EXPECT_EQ(str(partText(i.integrand)), c.integrand) << c.text;
        EXPECT_EQ(str(partText(i.variable)), c.variable) << c.text;
        EXPECT_EQ(str(partText(i.lowerBound)), c.lower) << c.text;
        EXPECT_EQ(str(partText(i.upperBound)), c.upper) << c.text;
        EXPECT_EQ(i.isComplete(), i.integrand && i.variable) << c.text;
    }
}

TEST(MIntegralText, SourceAndDisplayTextsByThePartsPresent)
{
    const MExpression f("x^2");
    const MExpression x("x");
    struct Case
    {
        MIntegral integral;
        const char* source;
        const char* display;
    };
    MIntegral withVariable;
    withVariable.setIntegrand(new MExpression(f), new MExpression(x));
    const Case cases[] = {
        {MIntegral(f), "integral((x) ^ 2)", "Integral of (x) ^ 2"},
        {withVariable, "integral((x) ^ 2, x)", "Integral of (x) ^ 2 with respect to x"},
        {MIntegral(f, x, MExpression(0)), "integral((x) ^ 2, x, 0)",
         "Integral of (x) ^ 2 with respect to x from [0]"},
        {MIntegral(f, x, MExpression(0), MExpression("b+1")), "integral((x) ^ 2, x, 0, b + 1)",
         "Integral of (x) ^ 2 with respect to x from [0] to [b + 1]"},
        {MIntegral(), "[Invalid Integral]", "Invalid integral (AM77)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(str(c.integral.plainText()), c.source);
        EXPECT_EQ(str(c.integral.description()), c.display);
        if (!c.integral.integrand)
            continue;
        const MExpression parsed(c.integral.plainText().constData());
        ASSERT_EQ(parsed.kind, MExpression::kindIntegral) << c.source;
        EXPECT_EQ(str(parsed.integral()->plainText()), c.source);
    }
}

TEST(MIntegral, EquivalenceLooksAtIntegrandAndVariable)
{
    const MIntegral a(MExpression("x^2"), MExpression("x"), MExpression(0), MExpression(1));
    const MIntegral b(MExpression("x^2"), MExpression("x"), MExpression(5));
    EXPECT_TRUE(a.equivalent(b));
    EXPECT_EQ(a.hash(), b.hash()) << "equivalent integrals hash alike";
    EXPECT_FALSE(a.equivalent(MIntegral(MExpression("x^2"), MExpression("t"), MExpression(0))));
    EXPECT_FALSE(a.equivalent(MIntegral(MExpression("x^2"))));

    MIntegral copy(a);
    *copy.integrand = MExpression(1);
    EXPECT_FALSE(copy.equals(a));
    copy = a;
    EXPECT_TRUE(copy.equals(a));
    EXPECT_TRUE(a.containsNodeKind(MExpression::kindPower));
    EXPECT_EQ(a.children().size(), 4);
}

TEST(MIntegralArchive, RoundTripAndDamagedRecords)
{
    MIntegral source(MExpression("x^2"), MExpression("x"), MExpression(0), MExpression(1));
    const QByteArray bytes = storedRecord(source);
    EXPECT_EQ(bytes.left(8), int32Bytes({1, 15}));
    MIntegral back;
    loadRecord(bytes, back);
    EXPECT_EQ(str(back.plainText()), str(source.plainText()));

    MIntegral alone(MExpression(3));
    loadRecord(storedRecord(alone), back);
    EXPECT_EQ(str(back.plainText()), "integral(3)");

    EXPECT_THROW(loadRecord(int32Bytes({1, 32}), back), MArchiveException);
    EXPECT_THROW(loadRecord(bytes.left(30), back), MArchiveException);
    EXPECT_THROW(loadRecord(int32Bytes({2, 0}), back), MLoadingFutureVersionException);
    EXPECT_EQ(str(back.plainText()), "integral(3)");
}
