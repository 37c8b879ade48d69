// Systems with three variables: the option record with its stored order,
// presets and the dialog's rules, and what the systems promise: the bound on
// the constants, x-only answers and texts, singular keys, scaled equations.

#include <cmath>

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/AnswerOracleMatrices.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/Systems/MSystemOfThree.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MSystemOfThreeGenerator, oracle::checkCramer);

namespace {

using G = MSystemOfThreeGenerator;

class SystemOfThree : public ClassicTopicFixture<G>
{
protected:
    SystemOfThree() : ClassicTopicFixture("MSystemOfThreeGenerator") {}
    MClassicOptions& dialog() { return *set->classicDialog(); }
    QString caption(const char* name) const
    {
        return set->classicDialog()->findChild<QAbstractButton*>(name)->text();
    }
    static std::vector<const MEquation*> equations(const MExpQuestion& q)
    {
        std::vector<const MEquation*> out;
        const MVerticalList& lines = *q.body.itemAt(0)->payload<MVerticalList>();
        for (int k = 0; k < lines.lineCount(); ++k)
            out.push_back(lines.lineAt(k)->itemAt(0)->payload<MEquation>());
        return out;
    }
};

TEST_F(SystemOfThree, StoredOrderDefaultsAndPresets)
{
    set->options[G::optReserved] = 77;
    set->options[G::optContains] = 1;
    EXPECT_EQ(storedTrailingInts(*set, 11), (std::vector<qint32>{1, 0, 3, 0, 0, 1, 77, 1, 0, 1, 0}));
    auto reloaded = loadSet("MSystemOfThreeGenerator", storeSet(*set));
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(storedTrailingInts(*reloaded, 11), storedTrailingInts(*set, 11));
    dialog().setValue(G::optMultipleChoice, 1);
    dialog().setValue(G::optXOnly, 1);
    dialog().setEasyOptions();
    EXPECT_EQ(dialog().values, (Options{1, 2, 0, 0, 0, 0, 0, 1, 0, 1}));
    dialog().setMediumOptions();
    EXPECT_EQ(dialog().values, (Options{1, 3, 0, 0, 1, 0, 0, 0, 1, 1}));
    dialog().setHardOptions();
    EXPECT_EQ(dialog().values, (Options{1, 4, 0, 1, 1, 0, 0, 0, 1, 1}));
    EXPECT_EQ(G::largestNumber(0), 3);
    EXPECT_EQ(G::largestNumber(10), 50);
    EXPECT_EQ(G::largestNumber(11), 13);
}

TEST_F(SystemOfThree, DialogRulesAndCaptions)
{
    EXPECT_EQ(afterChange({0, 10, 2, 1, 0, 1, 0, 0, 1, 1}), (Options{0, 10, 2, 1, 0, 2, 0, 1, 1, 1}));
    EXPECT_FALSE(enabled("IDC_ONLYXYZ"));
    EXPECT_FALSE(enabled("IDC_GIVETYPE2"));
    EXPECT_TRUE(enabled("IDC_GIVETYPE3"));
    EXPECT_EQ(set->classicDialog()->findChild<QLabel*>("rangeLabel")->text(), QString("50"));
    EXPECT_EQ(caption("IDC_EASYCOMPLEXITY"), QString("Two equations solved for a variable"));
    EXPECT_EQ(afterChange({0, 3, 1, 2, 0, 2, 0, 1, 1, 0}), (Options{0, 3, 1, 2, 0, 1, 0, 1, 1, 0}));
    EXPECT_TRUE(enabled("IDC_ONLYXYZ"));
    EXPECT_FALSE(enabled("IDC_GIVETYPE3"));
    EXPECT_EQ(caption("IDC_HARDCOMPLEXITY"), QString("Very few coefficients are zero or one"));
    EXPECT_EQ(caption("IDC_ANYCOMPLEXITY"), QString("Any"));
}

// x only: the letters x, y, z, the answer x = s1, the texts.
TEST_F(SystemOfThree, XOnlyAsksForX)
{
    use({1, 3, 0, 0, 3, 0, 0, 1, 1, 1});
    for (int seed = 0; seed < 40; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q) << seed;
        const MMathObject& key = *q->choiceList(q->correctChoice()).itemAt(0);
        if (q->signatureParams[3] == G::singularMark)
            continue;
        ASSERT_EQ(key.kind(), MMathObject::kindEquation);
        EXPECT_EQ(text(MMathList(key)).substr(0, 4), "[ x ");
        for (const MEquation* e : equations(*q))
            EXPECT_EQ(std::string(e->variableLetters().constData()).find_first_not_of("xyz"),
                      std::string::npos);
    }
    EXPECT_EQ(set->directions, CString("Solve each system by elimination.  Solve for x only."));
    EXPECT_STREQ(make(1)->prompt.constData(), "Solve using elimination; solve for x only:");
}

// Singular systems answer with a text and mark the signature; with
// differentiate off the text is always "No unique solution".
// Without differentiating a singular system is answered "No unique
// solution"; with it and decimal answers, which reduce with rounding, "No
// solution" only when its constants do not fit, as the shown equations say.
// Singular systems, rare among random coefficients up to 50, are made at
// the largest size with fraction answers by elimination and substitution.
TEST_F(SystemOfThree, SingularSystemsAnswerWithTexts)
{
    for (const std::vector<qint32>& options : {std::vector<qint32>{1, 3, 0, 3, 3, 0, 0, 0, 0, 0},
                                               {1, 10, 2, 0, 3, 2, 0, 1, 1, 1},
                                               {1, 10, 1, 0, 1, 0, 0, 1, 0, 0},
                                               {1, 10, 1, 0, 2, 1, 0, 1, 0, 1},
                                               {1, 10, 1, 1, 1, 1, 0, 1, 0, 1}}) {
        use(options);
        const bool differentiate = options[G::optDifferentiate] != 0;
        int singular = 0;
        for (int seed = 0; seed < 200; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q) << seed;
            if (q->signatureParams[3] != G::singularMark)
                continue;
            ++singular;
            const std::string key = text(q->choiceList(q->correctChoice()));
            if (!differentiate) {
                EXPECT_EQ(key, "No unique solution");
            }
            EXPECT_EQ(oracle::checkCramer(*q, q->correctChoice()), oracle::Verdict::answers)
                << seed << ": " << key;
        }
        EXPECT_GT(singular, 10);
        if (options[G::optMethod] == G::anyMethod) {
            EXPECT_EQ(set->description, CString("Solving Systems of Three Equations with Any Method"));
        }
    }
}

// With decimals in the question every equation is multiplied through by 0.2,
// 0.4 or 0.5; the constants of an integer system stay within the bound.
TEST_F(SystemOfThree, DecimalQuestionsAndTheConstantBound)
{
    use({0, 0, 2, 2, 1, 2, 0, 0, 1, 0});
    for (int seed = 0; seed < 30; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q) << seed;
        EXPECT_NE(text(q->body).find('.'), std::string::npos) << text(q->body);
    }
    use({0, 0, 0, 0, 2, 0, 0, 0, 1, 0});
    for (int seed = 0; seed < 30; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q) << seed;
        for (const MEquation* e : equations(*q)) {
            double k = 0;
            ASSERT_TRUE(evaluate(e->right(), &k, 0, 0.0));
            EXPECT_LE(std::fabs(k), 15) << text(q->body);
        }
    }
}

} // namespace
