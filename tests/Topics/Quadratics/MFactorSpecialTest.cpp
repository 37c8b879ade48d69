// Factoring special cases: the option record, its older schema, the dialog's
// rules, the drawn factors, sums of squares and the bounded loops.

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <string>

#include <QLabel>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/Quadratics/MFactorSpecial.h"
#include "Topics/Quadratics/StoredTopicPart.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleQuadraticsAndComplex.h"

PLETHIC_ANSWER_ORACLE(MFactorSpecialGenerator, oracle::checkFactoring);

namespace {

using G = MFactorSpecialGenerator;

class FactorSpecial : public TopicFixture<G>
{
protected:
    FactorSpecial() : TopicFixture<G>("MFactorSpecialGenerator") {}
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
};

bool isSquare(int n)
{
    const int r = static_cast<int>(std::lround(std::sqrt(double(std::abs(n)))));
    return r * r == std::abs(n);
}

bool isCube(int n)
{
    const int r = static_cast<int>(std::lround(std::cbrt(double(std::abs(n)))));
    return r * r * r == std::abs(n);
}

TEST_F(FactorSpecial, DefaultsPresetsStoredFormAndRules)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 0}));
    EXPECT_EQ(set->description, CString("Factoring Special Cases"));
    EXPECT_EQ(set->directions, CString("Factor each completely."));
    auto* dialog = set->classicDialog();
    dialog->setValue(0, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 0, 0, 0, 0, 2, 0, 1, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 0, 0, 0, 1, 2, 0, 1, 2, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 2, 1, 0, 1, 1, 2, 0, 1, 4, 1}));
    use({1, 2, 1, 1, 0, 1, 1, 2, 0, 3, 1});
    EXPECT_EQ(storedTrailingInts(*set, 12), (std::vector<qint32>{2, 1, 2, 1, 1, 0, 1, 1, 2, 0, 3, 1}));
    auto older =
        loadSet("MFactorSpecialGenerator", withTopicPart(*set, 11, {1, 1, 2, 1, 1, 0, 1, 1, 2, 0, 3}));
    ASSERT_TRUE(older);
    EXPECT_EQ(dynamic_cast<G&>(*older).options, (std::vector<qint32>{1, 2, 1, 1, 0, 1, 1, 2, 0, 3, 0}));
    EXPECT_FALSE(
        loadSet("MFactorSpecialGenerator", withTopicPart(*set, 11, {3, 1, 2, 1, 1, 0, 1, 1, 2, 0, 3, 1})));
    use({0, 0, 1, 0, 0, 0, 2, 0, 1, 0, 1});
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_EQ(dialog->findChild<QLabel*>("rangeLabel")->text(), QString::fromUtf8("(\xC2\xB1"
                                                                                  "5)"));
    EXPECT_EQ(dialog->value(G::optVariableFactor), 0);
    EXPECT_EQ(dialog->value(G::optDifferentLetter), 0);
    EXPECT_FALSE(dialog->findChild<QWidget*>("IDC_CFNEWVAR")->isEnabled());
}

// The signature holds p, q, r, s, K and the sum flag.
TEST_F(FactorSpecial, DrawsKeepToTheirKindAndDegree)
{
    for (int degree : {0, 1, 2}) {
        for (int complexity : {0, 1, 2}) {
            use({0, 0, 0, 0, 0, 1, complexity, degree, 1, 2, 0});
            for (int seed = 1; seed <= 60; ++seed) {
                auto q = make(seed);
                ASSERT_TRUE(q);
                const qint32* sig = q->signatureParams;
                const int p = sig[0], qq = sig[1], r = sig[2], s = sig[3];
                EXPECT_EQ(q->questionKindCode, G::kindCode);
                EXPECT_EQ(sig[4], 1);
                EXPECT_EQ(r, p);
                EXPECT_EQ(std::abs(std::gcd(p, qq)), 1);
                const bool difference = s == -qq;
                if (complexity == 0) {
                    EXPECT_TRUE(difference);
                }
                if (complexity == 1) {
                    EXPECT_EQ(s, qq);
                }
                if (difference && qq > 0 && p > 0 && degree == 1) {
                    EXPECT_FALSE(isSquare(p) && isSquare(qq));
                }
                if (degree == 2) {
                    EXPECT_FALSE(isCube(p) && isCube(qq));
                }
            }
        }
    }
}

// Sums of squares: without a common factor the answer is "Not factorable",
// and with quadratic factors no sum that splits over the integers (as
// x⁴ + 4) is asked.
TEST_F(FactorSpecial, SumsOfSquaresNeverSplit)
{
    for (int degree : {0, 1}) {
        // At size 0 the pairs (1, 2) and (2, 1) give x⁴ + 4 and 4x⁴ + 1.
        use({0, 0, 0, 0, 1, 0, 0, degree, 1, 0, 0});
        int sums = 0;
        for (int seed = 1; seed <= 600; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            if (q->signatureParams[5] != 1)
                continue;
            ++sums;
            const int p = q->signatureParams[0], qq = q->signatureParams[1];
            EXPECT_EQ(std::string(q->choiceList(q->correctChoice()).plainText().constData()),
                      "Not factorable");
            if (degree == 1) {
                EXPECT_FALSE(isSquare(2 * p * qq)) << p << " " << qq;
            }
        }
        EXPECT_GT(sums, 20);
    }
}

TEST_F(FactorSpecial, AStopGivesUp)
{
    std::atomic<bool> stop{true};
    set->setStopFlag(&stop);
    EXPECT_FALSE(make(2));
    set->setStopFlag(nullptr);
    EXPECT_TRUE(make(2));
}

} // namespace
