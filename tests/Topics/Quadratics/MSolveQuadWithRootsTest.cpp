// Solving by taking square roots: the stored order (size first), the repair of
// a record without answer kinds, the dialog's rule, and the equations and
// solution sets each kind of answer gives, exact and as decimals.

#include <atomic>
#include <string>

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Topics/AnswerOracleQuadraticsAndComplex.h"
#include "Topics/Quadratics/MSolveQuadWithRoots.h"
#include "Topics/Quadratics/StoredTopicPart.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MSolveQuadWithRootsGenerator, oracle::checkSquareRootSolutions);

namespace {

using G = MSolveQuadWithRootsGenerator;

// The math text of choice i without the set's \left and \right.
std::string valuesText(const MExpQuestion& q, int i)
{
    std::string text = q.choiceList(i).mathText(0).constData();
    for (const char* word : {"\\left", "\\right"})
        for (size_t at = text.find(word); at != std::string::npos; at = text.find(word))
            text.erase(at, std::string(word).size());
    return text;
}

class SolveWithRoots : public TopicFixture<G>
{
protected:
    SolveWithRoots() : TopicFixture<G>("MSolveQuadWithRootsGenerator") {}
    // Field order: multiple choice, size, reserved, decimals, complexity,
    // fractions, rational, irrational, imaginary.
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
    std::unique_ptr<G> load(const QByteArray& bytes)
    {
        return std::unique_ptr<G>(static_cast<G*>(loadSet("MSolveQuadWithRootsGenerator", bytes).release()));
    }
};

TEST_F(SolveWithRoots, DefaultsPresetsAndTheSizeStoredFirst)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 3, 2, 0, 2, 1, 1, 1, 1}));
    EXPECT_EQ(set->directions, CString("Solve each equation by taking square roots."));
    EXPECT_EQ(set->description, CString("Solving Equations by Taking Square Roots"));
    auto* dialog = set->classicDialog();
    dialog->setValue(0, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 2, 0, 0, 1, 0, 1, 1, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 3, 2, 0, 2, 1, 1, 1, 1}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 6, 2, 0, 2, 1, 1, 1, 1}));
    use({1, 5, 0, 1, 1, 0, 1, 0, 1});
    EXPECT_EQ(storedTrailingInts(*set, 10), (std::vector<qint32>{2, 5, 1, 0, 1, 1, 0, 1, 0, 1}));
    auto older = load(withTopicPart(*set, 9, {1, 5, 1, 0, 1, 1, 0, 1, 0, 1}));
    ASSERT_TRUE(older);
    EXPECT_EQ(older->options, (std::vector<qint32>{1, 5, 0, 1, 1, 0, 1, 0, 1}));
    EXPECT_FALSE(load(withTopicPart(*set, 9, {3, 5, 1, 0, 1, 1, 0, 1, 0, 1})));
}

TEST_F(SolveWithRoots, NoAnswerKindMeansRational)
{
    WarningCatcher warnings;
    auto repaired = load(withTopicPart(*set, 9, {2, 3, 1, 2, 0, 2, 1, 0, 0, 0}));
    ASSERT_TRUE(repaired);
    EXPECT_EQ(repaired->options, (std::vector<qint32>{1, 3, 2, 0, 2, 1, 1, 0, 0}));
    EXPECT_FALSE(warnings.lines().isEmpty());
    // A working copy with every kind off still draws, rational answers only.
    use({0, 3, 2, 0, 0, 0, 0, 0, 0});
    for (int seed = 1; seed <= 30; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(set->answerKind, G::rational);
        const std::string key = q->choiceList(q->correctChoice()).mathText(0).constData();
        EXPECT_EQ(key.find("sqrt"), std::string::npos) << key;
    }
    auto* dialog = set->classicDialog();
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_EQ(dialog->value(G::optRational), 1);
    EXPECT_TRUE(dialog->findChild<QAbstractButton*>("IDC_RATIONAL")->isChecked());
    EXPECT_EQ(dialog->findChild<QLabel*>("rangeLabel")->text(), QString::fromUtf8("\xC2\xB1"
                                                                                  "10"));
}

// (k - c)/a has the sign of the answer kind; the signature holds a, c, k.
TEST_F(SolveWithRoots, EquationsFollowTheAnswerKind)
{
    for (int complexity : {0, 1, 2}) {
        for (int kind : {0, 1, 2}) {
            use({1, 3, 2, 0, complexity, 1, kind == 0, kind == 1, kind == 2});
            for (int seed = 1; seed <= 40; ++seed) {
                auto q = make(seed);
                ASSERT_TRUE(q);
                const int a = q->signatureParams[0], c = q->signatureParams[1], k = q->signatureParams[2];
                ASSERT_NE(a, 0);
                const double value = double(k - c) / a;
                if (kind == 2) {
                    EXPECT_LT(value, 0) << a << " " << c << " " << k;
                } else {
                    EXPECT_GE(value, 0) << a << " " << c << " " << k;
                }
                if (complexity == 0) {
                    EXPECT_EQ(a, 1);
                    EXPECT_EQ(c, 0);
                }
                for (int i = 0; i < 5; ++i) {
                    const std::string text = valuesText(*q, i);
                    if (kind != 2) {
                        EXPECT_EQ(text.find('i'), std::string::npos) << text;
                    }
                }
                EXPECT_EQ(oracle::checkSquareRootSolutions(*q, q->correctChoice()), oracle::Verdict::answers);
            }
        }
    }
}

TEST_F(SolveWithRoots, DecimalsRoundRealValuesAndKeepImaginaryOnesExact)
{
    use({1, 4, 2, 1, 2, 1, 1, 1, 1});
    for (int seed = 1; seed <= 80; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const std::string key = valuesText(*q, q->correctChoice());
        const int a = q->signatureParams[0], c = q->signatureParams[1], k = q->signatureParams[2];
        if (double(k - c) / a < 0) {
            EXPECT_NE(key.find('i'), std::string::npos) << key;
        } else {
            EXPECT_EQ(key.find("sqrt"), std::string::npos) << key;
            EXPECT_EQ(key.find("frac"), std::string::npos) << key;
        }
        for (int i = 0; i < 5; ++i) {
            const oracle::Verdict verdict = oracle::checkSquareRootSolutions(*q, i);
            EXPECT_EQ(verdict, i == q->correctChoice() ? oracle::Verdict::answers : oracle::Verdict::fails)
                << q->choiceList(i).mathText(0).constData();
        }
    }
}

TEST_F(SolveWithRoots, AStopGivesUp)
{
    std::atomic<bool> stop{true};
    set->setStopFlag(&stop);
    EXPECT_FALSE(make(6));
    set->setStopFlag(nullptr);
}

} // namespace
