// Dividing polynomials: defaults, presets and the dialog's rules, the second
// schema and the conversion of the first, the repair of a binomial set with no
// dividend degree, and the questions of each kind judged by the oracle.

#include <cmath>
#include <string>
#include <vector>

#include <QDataStream>
#include <QLabel>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/AnswerOraclePolynomialDivision.h"
#include "Topics/AnswerOracleSolve.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/Polynomials/MDividePoly.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MDividePolyGenerator, oracle::checkPolynomialDivision);

namespace {

using G = MDividePolyGenerator;
using oracle::Verdict;

class DividePoly : public ClassicTopicFixture<G>
{
protected:
    DividePoly() : ClassicTopicFixture<G>("MDividePolyGenerator") {}

    // The stored set with its topic part replaced by the schema and the ints.
    QByteArray withTopicPart(qint32 schema, const std::vector<qint32>& ints)
    {
        QByteArray bytes = storeSet(*set);
        bytes.chop(4 * 13);
        QDataStream out(&bytes, QIODevice::Append);
        out.setByteOrder(QDataStream::LittleEndian);
        out << schema;
        for (qint32 v : ints)
            out << v;
        return bytes;
    }
    std::vector<qint32> loadedOptions(const QByteArray& bytes)
    {
        std::unique_ptr<MGenerator> loaded = loadSet("MDividePolyGenerator", bytes);
        return loaded ? dynamic_cast<MClassicFrame*>(loaded.get())->options : std::vector<qint32>{};
    }
    void expectEveryChoiceJudged(const MExpQuestion& q)
    {
        for (int i = 0; i < q.numChoices; ++i)
            EXPECT_EQ(oracle::checkPolynomialDivision(q, i) == Verdict::answers, i == q.correctChoice())
                << text(q.body) << " : " << text(q.choiceList(i));
    }
    const MExpression& dividendOf(const MExpQuestion& q) { return *q.body.itemAt(0)->expression()->child(0); }
};

TEST_F(DividePoly, DefaultsPresetsAndStoredRecords)
{
    EXPECT_EQ(set->options, (Options{0, 2, 1, 1, 1, 0, 3, 0, 0, 1, 0, 0}));
    EXPECT_EQ(set->directions, CString("Divide."));
    EXPECT_EQ(set->description, CString("Dividing Polynomials"));
    EXPECT_EQ(set->m_nSpaceTrailing, 800);
    MClassicOptions* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Dividing Polynomials"));
    dialog->setValue(0, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (Options{1, 0, 1, 1, 1, 1, 3, 0, 1, 1, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (Options{1, 2, 1, 1, 1, 0, 2, 0, 0, 1, 0, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (Options{1, 2, 0, 0, 0, 0, 2, 0, 0, 0, 1, 1}));
    use({1, 1, 0, 1, 0, 0, 5, 1, 1, 0, 1, 0});
    storeSet(*set);
    EXPECT_EQ(storedTrailingInts(*set, 13), (Options{2, 1, 1, 0, 1, 0, 0, 5, 1, 1, 0, 1, 0}));
    EXPECT_TRUE(loadedOptions(withTopicPart(3, set->options)).empty());
}

TEST_F(DividePoly, FirstSchemaTakesTheDegreeOfItsKind)
{
    struct Case
    {
        Options stored;
        Options loaded;
    };
    const Case cases[] = {
        {{0, 2, 1, 1, 1, 0, 3}, {0, 2, 1, 1, 1, 0, 3, 0, 0, 1, 0, 0}},
        {{1, 1, 0, 0, 0, 0, 4}, {1, 1, 0, 0, 0, 0, 4, 0, 1, 0, 0, 0}},
        {{0, 0, 1, 1, 1, 1, 3}, {0, 0, 1, 1, 1, 1, 3, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        QByteArray bytes = withTopicPart(1, c.stored);
        EXPECT_EQ(loadedOptions(bytes), c.loaded);
    }
}

TEST_F(DividePoly, BinomialSetWithoutADegreeIsRepairedAndStillGenerates)
{
    WarningCatcher warnings;
    EXPECT_EQ(loadedOptions(withTopicPart(2, {0, 2, 1, 1, 1, 0, 3, 0, 0, 0, 0, 0})),
              (Options{0, 2, 1, 1, 1, 0, 3, 0, 1, 0, 0, 0}));
    EXPECT_FALSE(warnings.lines().isEmpty());
    // A working copy in that state divides a quadratic, as the repair would.
    use({1, 2, 1, 1, 1, 0, 3, 0, 0, 0, 0, 0});
    set->classicDialog()->values = set->options;
    for (int seed = 1; seed <= 10; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(degree(dividendOf(*q)), 2);
    }
}

TEST_F(DividePoly, DialogRulesFollowTheKind)
{
    Options after = afterChange({0, 0, 1, 1, 1, 1, 3, 0, 0, 0, 0, 0});
    EXPECT_FALSE(enabled("groupBox_Degree_of_Dividend"));
    EXPECT_FALSE(enabled("IDC_DEGREE3"));
    EXPECT_FALSE(enabled("IDC_NOREMAINDER"));
    EXPECT_EQ(after[G::optNoRemainder], 0);
    EXPECT_EQ(after[G::optDegree2], 0);
    after = afterChange({0, 1, 1, 1, 1, 1, 3, 0, 0, 0, 0, 0});
    EXPECT_TRUE(enabled("IDC_DEGREE3"));
    EXPECT_FALSE(enabled("IDC_NOREMAINDER"));
    EXPECT_EQ(after[G::optDegree2], 1);
    after = afterChange({0, 2, 1, 1, 1, 1, 7, 0, 0, 0, 1, 0});
    EXPECT_TRUE(enabled("IDC_NOREMAINDER"));
    EXPECT_EQ(after[G::optNoRemainder], 1);
    EXPECT_EQ(after[G::optDegree2], 0);
    EXPECT_EQ(set->classicDialog()->findChild<QLabel*>("rangeLabel")->text(), QString::fromUtf8("\xC2\xB1"
                                                                                                "50"));
}

TEST_F(DividePoly, MonomialDivisionsAtTheSmallestSize)
{
    use({1, 0, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0});
    for (int seed = 1; seed <= 40; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->questionKindCode, 121);
        EXPECT_EQ(q->prompt, CString("Divide: "));
        EXPECT_EQ(set->description, CString("Dividing Polynomials by Monomials"));
        EXPECT_GE(q->signatureParams[5], 1);
        EXPECT_LE(q->signatureParams[5], 3);
        expectEveryChoiceJudged(*q);
    }
}

// At the largest size the divisor's zero is a fraction such as 75/98, whose
// fourth power the oracle must not take in 32-bit fractions.
TEST_F(DividePoly, FactorTestsShowYesAndNo)
{
    for (qint32 size : {3, 8}) {
        use({1, 1, 0, 0, 0, 0, size, 0, 1, 1, 1, 1});
        int yes = 0;
        for (int seed = 1; seed <= 40; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            EXPECT_EQ(q->numChoices, 2);
            EXPECT_EQ(q->signatureParams[5], 807);
            EXPECT_EQ(set->directions,
                      CString("State if the given binomial is a factor of the given polynomial."));
            EXPECT_EQ(q->prompt, CString());
            EXPECT_EQ(set->description, CString("Testing if a Binomial Is a Factor"));
            const std::string key = text(q->choiceList(q->correctChoice()));
            yes += key == "Yes" ? 1 : 0;
            EXPECT_EQ(key == "Yes", q->signatureParams[3] == 0);
            EXPECT_EQ(text(q->choiceList(1 - q->correctChoice())), key == "Yes" ? "No" : "Yes");
            expectEveryChoiceJudged(*q);
        }
        EXPECT_GT(yes, 5);
        EXPECT_LT(yes, 35);
    }
}

TEST_F(DividePoly, BinomialDivisionsWithRemaindersAsFractionsOrValues)
{
    for (qint32 asValue : {0, 1}) {
        use({1, 2, 0, 0, 0, 0, 3, asValue, 1, 1, 1, 1});
        int withRemainder = 0;
        for (int seed = 1; seed <= 40; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            EXPECT_EQ(set->description, CString("Dividing Polynomials by Binomials"));
            const MMathList& key = q->choiceList(q->correctChoice());
            const bool remainder = q->signatureParams[3] != 0;
            withRemainder += remainder ? 1 : 0;
            EXPECT_EQ(key.count(), remainder && asValue != 0 ? 3 : 1) << text(key);
            // The value after ", R " is the remainder drawn, also where the
            // fraction reduces (4/(2x + 8) to 2/(x + 4)).
            if (key.count() == 3) {
                EXPECT_EQ(*key.itemAt(2)->expression(), MExpression(q->signatureParams[3])) << text(key);
            }
            expectEveryChoiceJudged(*q);
            // No two choices have the same value (told apart by structure).
            if (asValue == 0) {
                const char x = soleVariable(dividendOf(*q));
                std::vector<double> values;
                for (int i = 0; i < q->numChoices; ++i) {
                    double v = 0;
                    ASSERT_TRUE(evaluate(*q->choiceList(i).itemAt(0)->expression(), &v, x, 0.37));
                    for (double earlier : values)
                        EXPECT_GT(std::fabs(v - earlier), 1e-9) << text(q->choiceList(i));
                    values.push_back(v);
                }
            }
        }
        EXPECT_GT(withRemainder, 30);
    }
}

TEST_F(DividePoly, NoRemainderAndNoMissingPowers)
{
    use({1, 2, 1, 1, 1, 1, 4, 0, 0, 0, 1, 1});
    for (int seed = 1; seed <= 40; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const MExpression& dividend = dividendOf(*q);
        EXPECT_EQ(termCount(dividend), degree(dividend) + 1) << text(q->body);
        EXPECT_EQ(q->signatureParams[3], 0);
        EXPECT_EQ(q->signatureParams[4], 1000);
        EXPECT_EQ(q->choiceList(q->correctChoice()).count(), 1);
        expectEveryChoiceJudged(*q);
    }
}

} // namespace
