// Factoring quadratic form: defaults, presets and the dialog's rules, the
// shared size table, avoiding binomials that factor again, unfactorable
// trinomials that truly do not factor, the signature of swapped binomials,
// and every choice judged by the factoring oracle.

#include <cmath>
#include <string>
#include <vector>

#include <QLabel>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/AnswerOracleQuadraticsAndComplex.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/Polynomials/MFactorQuadraticForm.h"
#include "Topics/Polynomials/MPolynomialSplitting.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MFactorQuadraticFormGenerator, oracle::checkFactoring);

namespace {

using G = MFactorQuadraticFormGenerator;
using oracle::Verdict;

class FactorQuadraticForm : public ClassicTopicFixture<G>
{
protected:
    FactorQuadraticForm() : ClassicTopicFixture<G>("MFactorQuadraticFormGenerator") {}

    void expectEveryChoiceJudged(const MExpQuestion& q)
    {
        for (int i = 0; i < q.numChoices; ++i) {
            const Verdict v = oracle::checkFactoring(q, i);
            if (i == q.correctChoice())
                EXPECT_NE(v, Verdict::fails) << text(q.body) << " : " << text(q.choiceList(i));
            else
                EXPECT_NE(v, Verdict::answers) << text(q.body) << " : " << text(q.choiceList(i));
        }
    }
};

TEST_F(FactorQuadraticForm, DefaultsPresetsAndRules)
{
    EXPECT_EQ(set->options, (Options{0, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(set->directions, CString("Factor each completely."));
    EXPECT_EQ(set->description, CString("Factoring Quadratic Form"));
    MClassicOptions* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Factoring Quadratic Form"));
    dialog->setValue(0, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (Options{1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (Options{1, 3, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (Options{1, 3, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1}));
    EXPECT_EQ(afterChange({0, 6, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0}),
              (Options{0, 6, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(enabled("IDC_CFNEWVAR"));
    EXPECT_TRUE(enabled("IDC_CFVARIABLE"));
    EXPECT_EQ(dialog->findChild<QLabel*>("rangeLabel")->text(), QString("16"));
    use({1, 9, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1});
    storeSet(*set);
    EXPECT_EQ(storedTrailingInts(*set, 13), (Options{1, 1, 9, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1}));
}

TEST_F(FactorQuadraticForm, LeadingOneMultipliesTwoBinomials)
{
    use({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0});
    for (int seed = 1; seed <= 50; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->questionKindCode, 335);
        EXPECT_EQ(q->prompt, CString("Factor completely:  "));
        EXPECT_EQ(set->description, CString("Factoring Quadratic Form (a = 1)"));
        const qint32* s = q->signatureParams;
        EXPECT_EQ(s[0], 1);
        EXPECT_EQ(s[2], 1);
        EXPECT_EQ(s[5], 41);
        for (int k : {1, 3}) {
            EXPECT_LE(std::abs(s[k]), 5);
            EXPECT_FALSE(s[k] < 0 && std::sqrt(-s[k]) == std::floor(std::sqrt(-s[k]))) << s[k];
        }
        EXPECT_EQ(degree(*q->body.itemAt(0)->expression()), 4);
        expectEveryChoiceJudged(*q);
    }
}

TEST_F(FactorQuadraticForm, UnfactorableTrinomialsDoNotFactor)
{
    int notFactorable = 0;
    for (qint32 kind : {0, 1, 2}) {
        use({1, 3, 0, kind, 0, 0, 0, 0, 0, 1, 0, 1});
        for (int seed = 1; seed <= 200; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const qint32* s = q->signatureParams;
            if (s[5] % 10 != 2)
                continue;
            ++notFactorable;
            EXPECT_EQ(text(q->choiceList(q->correctChoice())), "Not factorable");
            // (a, b, c, 0), or (c, 0, a, b) when the pairs were swapped.
            const bool swapped = s[3] != 0;
            std::vector<int> f(static_cast<size_t>(set->degree + 1), 0);
            f[0] = swapped ? s[0] : s[2];
            f[static_cast<size_t>(set->degree / 2)] = swapped ? s[3] : s[1];
            f[static_cast<size_t>(set->degree)] = swapped ? s[2] : s[0];
            EXPECT_FALSE(splitsOverIntegers(f)) << text(q->body);
            expectEveryChoiceJudged(*q);
        }
    }
    EXPECT_GT(notFactorable, 20);
}

// A trinomial that does not factor, with a negative lead and no other common
// factor, is answered -1(...): "Not factorable" would answer it too, so it is
// not offered beside that key.
TEST_F(FactorQuadraticForm, ASignTakenOutIsNotOfferedBesideNotFactorable)
{
    use({1, 4, 0, 2, 0, 0, 0, 0, 1, 1, 0, 0});
    int signOnly = 0;
    for (int seed = 1; seed <= 3000; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const MExpression* key = q->choiceList(q->correctChoice()).singleExpression();
        int factor = 0;
        if (!key || key->kind != MExpression::kindProduct || key->childCount() != 2 ||
            !isIntegerConstant(*key->child(0), &factor) || factor != -1 ||
            key->child(1)->kind != MExpression::kindSum)
            continue;
        ++signOnly;
        for (int i = 0; i < q->numChoices; ++i)
            EXPECT_NE(text(q->choiceList(i)), "Not factorable") << "seed " << seed << ": " << text(q->body);
    }
    EXPECT_GT(signOnly, 10);
}

TEST_F(FactorQuadraticForm, HardPresetWithNegativeLeadAndHigherDegrees)
{
    use({1, 3, 1, 0, 1, 1, 1, 0, 1, 1, 0, 1});
    bool negative = false;
    for (int seed = 1; seed <= 60; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_TRUE(set->degree == 6 || set->degree == 8);
        negative |= set->commonFactor == MExpression(-1);
        expectEveryChoiceJudged(*q);
    }
    EXPECT_TRUE(negative);
}

} // namespace
