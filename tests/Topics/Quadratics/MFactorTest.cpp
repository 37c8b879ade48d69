// Factoring quadratic expressions: the option record, its stored order and
// older schema, the dialog's rules, and what the drawn factorisations promise.

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <set>

#include <QLabel>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/Quadratics/MFactor.h"
#include "Topics/Quadratics/StoredTopicPart.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleQuadraticsAndComplex.h"

PLETHIC_ANSWER_ORACLE(MFactorGenerator, oracle::checkFactoring);

namespace {

using G = MFactorGenerator;

class Factor : public TopicFixture<G>
{
protected:
    Factor() : TopicFixture<G>("MFactorGenerator") {}
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
    std::unique_ptr<G> load(const QByteArray& bytes)
    {
        return std::unique_ptr<G>(static_cast<G*>(loadSet("MFactorGenerator", bytes).release()));
    }
};

TEST_F(Factor, DefaultsPresetsAndTheDialogsOwnStart)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 2, 1, 1, 1, 0, 0, 0, 1, 0, 1, 0}));
    EXPECT_EQ(set->directions, CString("Factor each completely."));
    EXPECT_EQ(set->description, CString("Factoring Quadratics"));
    MFactorOptions own(set->optionTable(), nullptr);
    EXPECT_EQ(own.values, (std::vector<qint32>{0, 2, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(own.windowTitle(), QString("Factoring Quadratic Expressions"));
    auto* dialog = set->classicDialog();
    dialog->setValue(0, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 2, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 2, 1, 1, 1, 0, 1, 0, 1, 1, 1, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 2, 1, 1, 1, 1, 2, 0, 0, 1, 1, 1}));
}

TEST_F(Factor, StoresBinomialBeforeTwoVariablesAndReadsSchemaOne)
{
    use({1, 3, 2, 0, 1, 1, 2, 1, 0, 1, 1, 1});
    EXPECT_EQ(storedTrailingInts(*set, 13), (std::vector<qint32>{2, 1, 3, 2, 0, 1, 1, 2, 0, 1, 1, 1, 1}));
    // Schema 1 ends after the unfactorable option; the letter options read 0.
    auto older = load(withTopicPart(*set, 12, {1, 1, 3, 2, 0, 1, 1, 2, 0, 1, 1}));
    ASSERT_TRUE(older);
    EXPECT_EQ(older->options, (std::vector<qint32>{1, 3, 2, 0, 1, 1, 2, 1, 0, 1, 0, 0}));
    EXPECT_EQ(older->classicDialog()->values, older->options);
    // The older set generates and is stored again in the current schema.
    for (int seed = 1; seed <= 5; ++seed) {
        std::unique_ptr<MExpQuestion> q = questionFromSeed(*older, static_cast<unsigned int>(seed));
        ASSERT_TRUE(q);
        older->questionList.addTail(q.release());
    }
    const QByteArray again = storeSet(*older);
    auto reloaded = load(again);
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->questionCount(), 5);
    EXPECT_EQ(storeSet(*reloaded), again);
    EXPECT_EQ(storedTrailingInts(*older, 13)[0], 2);
    EXPECT_FALSE(load(withTopicPart(*set, 12, {3, 1, 3, 2, 0, 1, 1, 2, 0, 1, 1, 1, 1})));
}

TEST_F(Factor, SizeTableRangeLabelAndEnablingRules)
{
    const int bounds[] = {5, 7, 10, 12, 14, 16, 20, 50};
    for (int position = 0; position < 8; ++position)
        EXPECT_EQ(G::boundOfPosition(position), bounds[position]);
    EXPECT_EQ(G::boundOfPosition(8), 10);
    EXPECT_EQ(G::boundOfPosition(-1), 10);
    auto* dialog = set->classicDialog();
    use({0, 2, 0, 1, 1, 0, 0, 0, 1, 0, 1, 1});
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_EQ(dialog->findChild<QLabel*>("rangeLabel")->text(), QString::fromUtf8("\xC2\xB1"
                                                                                  "10"));
    EXPECT_EQ(dialog->value(G::optVariableFactor), 0);
    EXPECT_EQ(dialog->value(G::optNewLetter), 0);
    EXPECT_FALSE(dialog->findChild<QWidget*>("IDC_CFVARIABLE")->isEnabled());
    EXPECT_FALSE(dialog->findChild<QWidget*>("IDC_CFNEWVAR")->isEnabled());
    use({0, 7, 1, 1, 1, 0, 0, 0, 1, 0, 1, 1});
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_EQ(dialog->findChild<QLabel*>("rangeLabel")->text(), QString::fromUtf8("\xC2\xB1"
                                                                                  "50"));
    EXPECT_TRUE(dialog->findChild<QWidget*>("IDC_CFNEWVAR")->isEnabled());
    EXPECT_EQ(dialog->value(G::optNewLetter), 1);
}

// The signature holds p, q, r, s, K (or a, b, c, 0, K of an unfactorable one).
TEST_F(Factor, DrawnFactorisationsKeepToTheOptions)
{
    struct Case
    {
        std::vector<qint32> options;
        const char* what;
    };
    const Case cases[] = {
        {{0, 2, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0}, "no squares, K is 1 or -1"},
        {{0, 0, 2, 1, 1, 0, 2, 0, 0, 0, 0, 0}, "composite 4 at N = 5, K always"},
        {{0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1}, "prime leading, unfactorable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        use(c.options);
        const int n = G::boundOfPosition(c.options[G::optSize]);
        int unfactorable = 0;
        for (int seed = 1; seed <= 300; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const qint32* sig = q->signatureParams;
            EXPECT_EQ(q->questionKindCode, G::kindCode);
            const int K = sig[4];
            if (c.options[G::optCommonFactor] == 0) {
                EXPECT_TRUE(K == 1 || K == -1) << K;
            }
            if (c.options[G::optCommonFactor] == 2) {
                EXPECT_GE(std::abs(K), 2);
                EXPECT_LE(std::abs(K), n / 2 + 1);
            }
            if (sig[3] == 0 && c.options[G::optUnfactorable] == 1 && sig[2] != 0 && sig[2] != 1) {
                // a, b, c of a trinomial without rational roots.
                const int disc = sig[1] * sig[1] - 4 * sig[0] * sig[2];
                if (disc >= 0) {
                    const int root = static_cast<int>(std::lround(std::sqrt(double(disc))));
                    EXPECT_NE(root * root, disc);
                }
                EXPECT_NE(K, -1);
                ++unfactorable;
                continue;
            }
            const int p = sig[0], qq = sig[1], r = sig[2], s = sig[3];
            EXPECT_NE(qq, 0);
            EXPECT_LE(std::abs(qq), n);
            EXPECT_LE(std::abs(s), n);
            if (c.options[G::optDifferenceOfSquares] == 0) {
                EXPECT_FALSE(p == r && qq == -s);
            }
            if (c.options[G::optPerfectSquares] == 0) {
                EXPECT_FALSE(p == r && qq == s);
            }
            if (c.options[G::optComplexity] == 2 && n == 5) {
                EXPECT_TRUE((p == 2 && r == 2) || (p * r == 4 && (p == 1 || r == 1))) << p << " " << r;
            }
            if (c.options[G::optComplexity] == 1) {
                EXPECT_EQ(r, 1);
            }
        }
        if (c.options[G::optUnfactorable] == 1) {
            EXPECT_GT(unfactorable, 5);
        }
    }
}

TEST_F(Factor, WrongChoicesAreFourDifferentSlipsAndAStopGivesUp)
{
    use({1, 2, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1});
    for (int seed = 1; seed <= 50; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        std::set<std::string> texts;
        for (int i = 0; i < 5; ++i)
            texts.insert(q->choiceList(i).plainText().constData());
        EXPECT_EQ(texts.size(), 5u);
    }
    std::atomic<bool> stop{true};
    set->setStopFlag(&stop);
    EXPECT_FALSE(make(3));
    set->setStopFlag(nullptr);
}

TEST_F(Factor, SetQuestionTypeActsOnlyOnEightAndNine)
{
    set->setQuestionType(10);
    EXPECT_EQ(set->options[0], 0);
    set->setQuestionType(MGenerator::multipleChoiceType);
    EXPECT_EQ(set->options[0], 1);
    EXPECT_EQ(set->classicDialog()->value(0), 1);
}

} // namespace
