// The events record: seeded draws of every relation keep their probabilities
// consistent with it, every derived value agrees with the rules, and the
// statement lines are written in words or symbols, hidden or as decimals.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "Common/ObjectModel/MRandom.h"
#include "LatexCollector.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/ProbabilityAndStatistics/MProbabilityEvents.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"

namespace {

using E = MProbabilityEvents;

double of(const MExpression& e)
{
    double v = std::nan("");
    evaluate(e, &v, 0, 0.0);
    return v;
}

bool near(double a, double b)
{
    return std::fabs(a - b) < 1e-12;
}

// A multiple of 1/20 from 1/5 to 4/5.
bool isTwentieth(double v)
{
    const double k = v * 20;
    return near(k, std::round(k)) && k > 3.5 && k < 16.5;
}

TEST(ProbabilityEvents, SeededDrawsAgreeWithTheirRelationAndTheRules)
{
    for (int relation : {0, 1, 2, 3, 7}) {
        int independentSeen = 0;
        for (unsigned int seed = 1; seed <= 400; ++seed) {
            SCOPED_TRACE(testing::Message() << "relation " << relation << ", seed " << seed);
            seedRandom(seed);
            const E ev(relation, 0, 0, MExpression("A"), MExpression("B"));
            const double a = of(ev.valueA());
            const double b = of(ev.valueB());
            const double ab = of(ev.valueAAndB());
            ASSERT_TRUE(isTwentieth(a) && isTwentieth(b)) << a << " " << b;
            EXPECT_LE(a + b - ab, 0.9 + 1e-12);
            EXPECT_LE(ab, a - 0.1 + 1e-12);
            EXPECT_LE(ab, b - 0.1 + 1e-12);
            EXPECT_GE(ab, 0.0);
            char written[64];
            std::snprintf(written, sizeof written, "%g", ab / b);
            EXPECT_LE(std::strlen(written), 5u) << written;
            // The derived values, from the rules.
            EXPECT_TRUE(near(of(ev.valueAGivenB()), ab / b));
            EXPECT_TRUE(near(of(ev.valueBGivenA()), ab / a));
            EXPECT_TRUE(near(of(ev.valueAOrB()), a + b - ab));
            EXPECT_TRUE(near(of(ev.valueNotA()), 1 - a));
            EXPECT_TRUE(near(of(ev.valueNotB()), 1 - b));
            for (double v : {of(ev.valueAGivenB()), of(ev.valueBGivenA()), of(ev.valueAOrB())})
                EXPECT_TRUE(v >= 0 && v <= 1) << v;
            const bool isIndependent = near(ab, a * b);
            if (relation == 0) {
                EXPECT_TRUE(isIndependent);
            }
            if (relation == 2) {
                EXPECT_EQ(ab, 0.0);
            }
            if (relation == 1 || relation == 7) {
                // Never independent by accident: P(B|A) = P(B) +- j/20.
                EXPECT_FALSE(isIndependent);
                const double j = std::fabs(of(ev.valueBGivenA()) - b) * 20;
                EXPECT_TRUE(near(j, std::round(j)) && j > 0.5 && j < 3.5) << j;
            }
            independentSeen += isIndependent ? 1 : 0;
        }
        // Independent pairs pass the bounds more often than dependent ones, so
        // relation 3 keeps about three independent draws in four.
        if (relation == 3) {
            EXPECT_GT(independentSeen, 240);
            EXPECT_LT(independentSeen, 360);
        }
    }
}

std::string textOf(const MMathList& line)
{
    std::string text;
    for (int i = 0; i < line.count(); ++i)
        text += line.itemAt(i)->plainText().constData();
    return text;
}

TEST(ProbabilityEvents, StatementLinesInWordsSymbolsHiddenAndDecimal)
{
    seedRandom(9);
    const E words(0, 0, 0, MExpression("A"), MExpression("B"));
    const E symbols(0, 0, 1, MExpression("A"), MExpression("B"));
    EXPECT_NE(textOf(words.lineAAndB(1)).find(" and "), std::string::npos);
    EXPECT_NE(textOf(words.lineNotA(0)).find("not "), std::string::npos);
    EXPECT_NE(textOf(words.lineAOrB(0)).find(" or "), std::string::npos);
    EXPECT_NE(textOf(symbols.lineAAndB(0)).find("\xE2\x88\xA9"), std::string::npos);
    EXPECT_NE(textOf(symbols.lineAOrB(0)).find("\xE2\x88\xAA"), std::string::npos);
    // The complement in symbols is one item, A with the exponent c.
    const MMathList complement = symbols.lineNotB(0);
    ASSERT_GE(complement.count(), 3);
    EXPECT_NE(std::string(complement.itemAt(2)->plainText().constData()).find('c'), std::string::npos);
    const MMathList hidden = words.lineBGivenA(1);
    EXPECT_EQ(std::string(hidden.itemAt(hidden.count() - 2)->plainText().constData()), "?");
    EXPECT_EQ(std::string(hidden.itemAt(hidden.count() - 1)->plainText().constData()), "  ");
    seedRandom(9);
    const E decimals(0, 1, 0, MExpression("A"), MExpression("B"));
    const MMathList given = decimals.lineA(0);
    const MExpression* value = given.itemAt(given.count() - 2)->expression();
    ASSERT_TRUE(value);
    EXPECT_TRUE(isDecimalConstant(*value));
    EXPECT_EQ(of(*value), of(decimals.valueA()));
    // The symbols are math symbols in LaTeX, not text characters.
    for (const MMathList& line : {symbols.lineAAndB(0), symbols.lineAOrB(1), symbols.lineNotA(0)}) {
        const std::string latex = line.mathText(0).constData();
        collectLatex(line.mathText(0));
        EXPECT_EQ(latex.find("\xE2"), std::string::npos) << latex;
    }
    EXPECT_NE(std::string(symbols.lineAAndB(0).mathText(0).constData()).find("\\cap"), std::string::npos);
    const MMathList stillHidden = decimals.lineA(1);
    EXPECT_EQ(std::string(stillHidden.itemAt(stillHidden.count() - 2)->plainText().constData()), "?");
}

} // namespace
