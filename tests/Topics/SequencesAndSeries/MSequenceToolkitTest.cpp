// The sequence toolkits on their own: terms and lists with their separators,
// the explicit and recursive forms, sums, hashes, perturbations, and every
// random shape staying within its bounds over seeded draws. Values are
// checked by evaluating the built formulas, not by the builders' own sums.

#include <cmath>

#include <gtest/gtest.h>

#include "Common/Expression/MNumber.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSummation.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/SequencesAndSeries/MArithmeticSequence.h"
#include "Topics/SequencesAndSeries/MGeometricSequence.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"

namespace {

double valueOf(const MExpression& e)
{
    double v = NAN;
    evaluate(e, &v, 0, 0.0);
    return v;
}

double valueAtN(const MExpression& e, int n)
{
    MExpression copy(e);
    substitute(copy, 'n', MExpression(n), false);
    return valueOf(copy);
}

QString text(const MMathList& list)
{
    return list.plainText().toQString();
}

MArithmeticSequence arithmetic(const char* first, const char* difference)
{
    MArithmeticSequence s;
    s.firstTerm = MExpression(first);
    s.difference = MExpression(difference);
    return s;
}

MGeometricSequence geometric(const char* first, const char* ratio)
{
    MGeometricSequence s;
    s.firstTerm = MExpression(first);
    s.ratio = MExpression(ratio);
    return s;
}

TEST(SequenceToolkit, TermListsUseTheSeparatorsAndTheOpenEnd)
{
    const MArithmeticSequence s = arithmetic("3", "4");
    const MMathList three = s.termList(5, 7);
    ASSERT_EQ(three.count(), 5);
    EXPECT_EQ(valueOf(*three.itemAt(0)->expression()), 19.0);
    EXPECT_EQ(QString::fromUtf8(three.itemAt(1)->payload<CString>()->constData()), QStringLiteral(",  "));
    EXPECT_EQ(valueOf(*three.itemAt(4)->expression()), 27.0);
    EXPECT_EQ(s.termList(5, 4).count(), 0);
    const MMathList four = s.firstFourTermsList();
    ASSERT_EQ(four.count(), 8);
    EXPECT_EQ(QString::fromUtf8(four.itemAt(7)->payload<CString>()->constData()), QStringLiteral(", ..."));
    EXPECT_TRUE(s.term(1) == s.firstTerm);
    const MGeometricSequence g = geometric("-2", "3");
    EXPECT_EQ(valueOf(g.term(4)), -54.0);
    EXPECT_EQ(g.termList(2, 3).count(), 3);
}

TEST(SequenceToolkit, ExplicitFormulasGiveEveryTermInBothForms)
{
    for (const auto& s :
         {arithmetic("7", "-3"), arithmetic("1/2", "2/3"), arithmetic("-1.5", "0.4"), arithmetic("5", "0")}) {
        const MEquation written = s.explicitFormula(0);
        const MEquation tidy = s.explicitFormula(1);
        for (int k = 1; k <= 12; ++k) {
            EXPECT_NEAR(valueAtN(written.right(), k), valueOf(s.term(k)), 1e-9) << k;
            EXPECT_NEAR(valueAtN(tidy.right(), k), valueOf(s.term(k)), 1e-9) << k;
        }
        EXPECT_TRUE(containsLetter(written.right(), 'n'));
        EXPECT_LE(degree(tidy.right()), 1);
        EXPECT_EQ(containsLetter(tidy.right(), 'n'), !isConstantValue(s.difference, 0));
    }
    const MGeometricSequence g = geometric("3", "-1/2");
    for (int k = 1; k <= 8; ++k)
        EXPECT_NEAR(valueAtN(g.explicitFormula().right(), k), 3.0 * std::pow(-0.5, k - 1), 1e-12);
}

TEST(SequenceToolkit, RecursiveDefinitionIsTwoLinesOverTheFirstTerm)
{
    const MArithmeticSequence s = arithmetic("4", "-6");
    const MEquation next = s.recursiveFormula(true);
    const MEquation plain = s.recursiveFormula(false);
    EXPECT_EQ(text(MMathList(MMathObject(next))), QStringLiteral("[ a_[ n + 1 ] = a_n - 6 ]"));
    EXPECT_EQ(text(MMathList(MMathObject(plain))), QStringLiteral("[ a_n = a_[ n - 1 ] - 6 ]"));
    for (bool forNext : {false, true}) {
        const MMathList definition = s.recursiveDefinition(forNext);
        ASSERT_EQ(definition.count(), 1);
        const MVerticalList* lines = definition.itemAt(0)->payload<MVerticalList>();
        ASSERT_NE(lines, nullptr);
        ASSERT_EQ(lines->lineCount(), 2);
        const MEquation* first = lines->lineAt(1)->itemAt(0)->payload<MEquation>();
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->right() == s.firstTerm);
    }
    const MGeometricSequence g = geometric("5", "2");
    EXPECT_EQ(text(MMathList(MMathObject(g.recursiveFormula(true)))),
              QStringLiteral("[ a_[ n + 1 ] = a_n * 2 ]"));
    EXPECT_EQ(g.recursiveDefinition(false).itemAt(0)->payload<MVerticalList>()->lineCount(), 2);
}

TEST(SequenceToolkit, SummationsHaveTheirIndexBoundsAndBody)
{
    const MArithmeticSequence s = arithmetic("2", "3");
    const MSummation k = s.summation(1, 10, 'k');
    ASSERT_TRUE(k.isComplete());
    EXPECT_TRUE(containsLetter(*k.indexVariable, 'k'));
    EXPECT_EQ(valueOf(*k.lowerBound), 1.0);
    EXPECT_EQ(valueOf(*k.upperBound), 10.0);
    EXPECT_TRUE(containsLetter(*k.body, 'k'));
    EXPECT_FALSE(containsLetter(*k.body, 'n'));
    // Every index letter of the series topics, i among them, is a variable
    // that the expansion replaces: 2 + 5 + ... + 29 and 5 + 10 + 20.
    for (char letter : {'i', 'k', 'm', 'n'}) {
        const std::pair<MSummation, double> cases[] = {{s.summation(1, 10, letter), 155.0},
                                                       {geometric("5", "2").summation(1, 3, letter), 35.0}};
        for (const auto& [sum, value] : cases) {
            ASSERT_TRUE(sum.indexVariable->isTermLeaf());
            EXPECT_EQ(sum.indexVariable->term.variables.at(0).letter, letter);
            MExpression expanded;
            ASSERT_TRUE(sum.expand(expanded, 0, false));
            apply(expanded, MExpression::opSimplify);
            EXPECT_EQ(valueOf(expanded), value) << letter;
        }
    }
    const MSummation n = s.summation(1, 10, 'n');
    EXPECT_TRUE(*n.body == s.explicitFormula(1).right());

    const MSummation infinite = geometric("6", "1/2").summation(1, 0, 'n');
    ASSERT_TRUE(infinite.upperBound);
    ASSERT_TRUE(infinite.upperBound->isTermLeaf());
    EXPECT_EQ(infinite.upperBound->term.variables.at(0).letter, 3);
}

TEST(SequenceToolkit, InfiniteSumsAndTermSizes)
{
    MExpression sum(99);
    EXPECT_TRUE(geometric("6", "1/2").infiniteSum(sum, 1));
    EXPECT_EQ(valueOf(sum), 12.0);
    EXPECT_TRUE(geometric("6", "1/2").infiniteSum(sum, 2));
    EXPECT_EQ(valueOf(sum), 6.0);
    sum = MExpression(99);
    EXPECT_FALSE(geometric("6", "2").infiniteSum(sum, 1));
    EXPECT_FALSE(geometric("6", "-1").infiniteSum(sum, 1));
    EXPECT_FALSE(geometric("6", "1/2").infiniteSum(sum, 0));
    EXPECT_EQ(valueOf(sum), 99.0);
    EXPECT_FALSE(geometric("-4", "100").termMagnitudeExceeds(1000000, 1));
    EXPECT_TRUE(geometric("-4", "100").termMagnitudeExceeds(1000000, 4));
    EXPECT_TRUE(geometric("2000000", "1/2").termMagnitudeExceeds(1000000, 1));
}

TEST(SequenceToolkit, HashesWrapAtThirtyTwoBits)
{
    const MArithmeticSequence s = arithmetic("123456", "-7");
    const quint32 expected = quint32(s.difference.hash()) + 10000u * quint32(s.firstTerm.hash());
    EXPECT_EQ(s.signatureHash(), static_cast<qint32>(expected));
    const MGeometricSequence g = geometric("-98765", "3/4");
    EXPECT_EQ(g.signatureHash(),
              static_cast<qint32>(quint32(g.ratio.hash()) + 30000u * quint32(g.firstTerm.hash())));
    EXPECT_NE(arithmetic("1", "2").signatureHash(), arithmetic("2", "1").signatureHash());
}

TEST(SequenceToolkit, RandomRecordsKeepTheirPromises)
{
    int unchanged = 0;
    for (unsigned int seed = 1; seed <= 400; ++seed) {
        seedRandom(seed);
        MArithmeticSequence s;
        s.randomize(true, 0, false);
        EXPECT_TRUE(isIntegerConstant(s.firstTerm) && isIntegerConstant(s.difference));
        EXPECT_FALSE(isConstantValue(s.difference, 0));
        s.randomize(false, 0, true);
        EXPECT_GE(valueOf(s.difference), 0.0);
        s.randomize(false, 15, false);
        EXPECT_FALSE(largestNumberExceeds(s.firstTerm, 15) || largestNumberExceeds(s.difference, 15));
        for (int round = 0; round < 6; ++round) {
            const MArithmeticSequence before = s;
            s.perturb();
            EXPECT_FALSE(isConstantValue(s.difference, 0) && !isConstantValue(before.difference, 0));
            // Adding to d can land on 0 and then back where it was: rare no-ops.
            unchanged += s.firstTerm == before.firstTerm && s.difference == before.difference ? 1 : 0;
        }

        MGeometricSequence g;
        g.randomize(true);
        const double a = valueOf(g.firstTerm);
        const double r = valueOf(g.ratio);
        EXPECT_TRUE(a != 0 && std::fabs(a) <= 4 && a == std::round(a)) << a;
        EXPECT_TRUE(std::fabs(r) >= 2 && std::fabs(r) <= 6 && r == std::round(r)) << r;
        g.randomize(false);
        if (!isIntegerConstant(g.ratio)) {
            EXPECT_LT(std::fabs(valueOf(g.ratio)), 1.0);
        } else if (!isIntegerConstant(g.firstTerm)) {
            EXPECT_TRUE(isIntegerConstant(g.term(2)));
        }
        g.randomizeForSeries(false, true, true, seed % 2 == 0);
        EXPECT_LT(std::fabs(valueOf(g.ratio)), 1.0);
        EXPECT_FALSE(isIntegerConstant(g.ratio));
    }
    EXPECT_LT(unchanged, 40);
}

TEST(SequenceToolkit, GeometricSignFlipKeepsTheEvenTerms)
{
    int flips = 0;
    for (unsigned int seed = 1; seed <= 300; ++seed) {
        seedRandom(seed);
        MGeometricSequence g = geometric("-3", "2");
        const MGeometricSequence before = g;
        g.perturb();
        if (valueOf(g.firstTerm) == 3.0 && valueOf(g.ratio) == -2.0) {
            ++flips;
            EXPECT_TRUE(g.term(2) == before.term(2));
            EXPECT_TRUE(g.term(3) == before.term(3).negated());
        }
        EXPECT_FALSE(isConstantValue(g.firstTerm, 0));
    }
    EXPECT_GT(flips, 30);
}

TEST(SequenceToolkit, CommonDifferenceAndRatioTests)
{
    const MExpression arith[4] = {MExpression(1), MExpression(4), MExpression(7), MExpression(10)};
    const MExpression geom[4] = {MExpression(3), MExpression(-6), MExpression(12), MExpression(-24)};
    const MExpression constant[4] = {MExpression(5), MExpression(5), MExpression(5), MExpression(5)};
    const MExpression zeros[4] = {MExpression(0), MExpression(0), MExpression(0), MExpression(0)};
    const MExpression neither[4] = {MExpression(1), MExpression(4), MExpression(9), MExpression(16)};
    EXPECT_TRUE(termsHaveCommonDifference(arith, 4));
    EXPECT_FALSE(termsHaveCommonRatio(arith, 4));
    EXPECT_TRUE(termsHaveCommonRatio(geom, 4));
    EXPECT_FALSE(termsHaveCommonDifference(geom, 4));
    EXPECT_TRUE(termsHaveCommonDifference(constant, 4) && termsHaveCommonRatio(constant, 4));
    EXPECT_TRUE(termsHaveCommonRatio(zeros, 4));
    EXPECT_FALSE(termsHaveCommonDifference(neither, 4) || termsHaveCommonRatio(neither, 4));
}

// Terms of the formula a_n = f(n) at n = 1, 2, ...
void expectFormulaGivesTerms(const MEquation& formula, const MExpression* terms, int count)
{
    for (int k = 1; k <= count; ++k)
        EXPECT_NEAR(valueAtN(formula.right(), k), valueOf(terms[k - 1]),
                    1e-9 * (1 + std::fabs(valueOf(terms[k - 1]))));
}

TEST(SequenceToolkit, RandomShapesStayWithinTheirBounds)
{
    int bigNinth = 0;
    int bigEighth = 0;
    for (unsigned int seed = 1; seed <= 600; ++seed) {
        seedRandom(seed);
        MExpression terms[9];
        MEquation formula;
        randomExplicitSequence(terms, formula, false, false, 5);
        expectFormulaGivesTerms(formula, terms, 5);
        EXPECT_FALSE(termsHaveCommonDifference(terms, 5)) << seed;
        EXPECT_FALSE(termsHaveCommonRatio(terms, 5)) << seed;
        for (int k = 0; k < 5; ++k)
            EXPECT_LE(std::fabs(valueOf(terms[k])), 100003.0);

        randomRecursiveSequence(terms, formula, seed % 2 == 0, false, false, 5);
        EXPECT_FALSE(termsHaveCommonDifference(terms, 5)) << seed;
        EXPECT_FALSE(termsHaveCommonRatio(terms, 5)) << seed;
        for (int k = 0; k < 5; ++k)
            EXPECT_TRUE(std::isfinite(valueOf(terms[k])));

        randomRecursiveSequence(terms, formula, false, true, true, 9);
        bigNinth += std::fabs(valueOf(terms[8])) >= 1e7 ? 1 : 0;
        randomRecursiveSequence(terms, formula, false, true, true, 8);
        bigEighth += std::fabs(valueOf(terms[7])) >= 1e6 ? 1 : 0;

        randomSequenceTerms(terms, seed % 3 == 0, true, true, true, 5);
        for (int k = 0; k < 5; ++k)
            EXPECT_TRUE(isIntegerConstant(terms[k])) << seed;

        const MExpression q = randomQuotientFormula();
        for (int n = 1; n <= 6; ++n)
            EXPECT_TRUE(std::isfinite(valueAtN(q, n))) << seed;
        EXPECT_TRUE(containsLetter(q, 'n'));
    }
    EXPECT_EQ(bigNinth, 0) << "the growing shape is kept for eight terms or fewer";
    EXPECT_GT(bigEighth, 0);
}

// Ten terms of B^n + A with B = 10 would leave the 32-bit range and show as
// an illegal expression; such a base is left out only where it does not fit,
// so nine terms may still reach 10^9.
TEST(SequenceToolkit, ExplicitShapesKeepEveryAskedTermValid)
{
    int reachedBillion = 0;
    for (unsigned int seed = 1; seed <= 400; ++seed) {
        for (const int count : {10, 9}) {
            seedRandom(seed);
            MExpression terms[10];
            MEquation formula;
            randomExplicitSequence(terms, formula, seed % 2 == 0, seed % 2 == 0, count);
            for (int k = 0; k < count; ++k) {
                ASSERT_TRUE(terms[k].isValid())
                    << "seed " << seed << ", " << count << " terms, term " << k + 1;
                EXPECT_TRUE(std::isfinite(valueOf(terms[k]))) << seed;
            }
            expectFormulaGivesTerms(formula, terms, count);
            if (count == 9)
                reachedBillion += std::fabs(valueOf(terms[8])) >= 1e9 ? 1 : 0;
        }
    }
    EXPECT_GT(reachedBillion, 0);
}

} // namespace
