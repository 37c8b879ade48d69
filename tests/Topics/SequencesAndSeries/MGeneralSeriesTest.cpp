// General series: the option table (the kind stored last) and presets, the
// long-sum boxes the kind enables, a stored kind out of range, the bounds and
// terms each option allows, exact values summed again, expansions term by
// term, the wrong sigma forms of the writing kind, the texts and the
// signature.

#include <cmath>
#include <set>

#include <QAbstractButton>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MSummation.h"
#include "Topics/SequencesAndSeries/MGeneralSeries.h"
#include "Topics/SequencesAndSeries/SequenceTestSupport.h"
#include "Topics/TopicTestSupport.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleSeries.h"

PLETHIC_ANSWER_ORACLE(MGeneralSeriesGenerator, oracle::checkGeneralSeries);

namespace {

using G = MGeneralSeriesGenerator;

class GeneralSeries : public TopicFixture<G>
{
protected:
    GeneralSeries() : TopicFixture<G>("MGeneralSeriesGenerator") {}
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
    QAbstractButton* button(const char* name)
    {
        return set->classicDialog()->findChild<QAbstractButton*>(name);
    }
};

// The body's term at k, from the summation itself.
double termAt(const MSummation& s, int k)
{
    MExpression t(*s.body);
    substitute(t, s.indexVariable->term.variables.at(0).letter, MExpression(k), false);
    return sequenceValue(t);
}

double total(const MSummation& s)
{
    double sum = 0;
    for (int k = static_cast<int>(sequenceValue(*s.lowerBound)); k <= sequenceValue(*s.upperBound); ++k)
        sum += termAt(s, k);
    return sum;
}

const MSummation* summationOf(const MMathList& list)
{
    if (list.count() != 1 || list.itemAt(0)->kind() != MMathObject::kindExpression)
        return nullptr;
    const MExpression& e = *list.itemAt(0)->expression();
    return e.kind == MExpression::kindSummation ? e.summation() : nullptr;
}

TEST_F(GeneralSeries, TablePresetsAndStoredOrder)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 0, 0, 1, 1, 1}));
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("General Series"));
    EXPECT_EQ(button("IDC_LINEAR")->text(), QStringLiteral("Include long sums of  n"));
    EXPECT_EQ(button("IDC_QUADRATIC")->text(), QString::fromUtf8("Include long sums of  n\u00b2"));
    dialog->setValue(G::optMultipleChoice, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 0, 1, 1, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 0, 1, 0, 1}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 1, 1, 0, 2}));
    use({1, 1, 0, 0, 1, 2});
    EXPECT_EQ(storedTrailingInts(*set, 7), (std::vector<qint32>{1, 1, 1, 0, 0, 1, 2}));

    // The stored kind indexes the text table: out of range it loads as 1.
    for (qint32 bad : {-1, 3}) {
        use({1, 1, 0, 0, 1, bad});
        std::unique_ptr<MGenerator> loaded = loadSet("MGeneralSeriesGenerator", storeSet(*set));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(dynamic_cast<MClassicFrame&>(*loaded).options, (std::vector<qint32>{1, 1, 0, 0, 1, 1}))
            << bad;
    }
}

TEST_F(GeneralSeries, LongSumBoxesFollowTheKindAndKeepTheirState)
{
    use({0, 1, 0, 1, 1, 1});
    set->classicDialog()->updateData(false);
    for (const char* kindButton : {"IDC_EXPAND", "IDC_WRITE"}) {
        button(kindButton)->click();
        EXPECT_FALSE(button("IDC_LINEAR")->isEnabled());
        EXPECT_FALSE(button("IDC_QUADRATIC")->isEnabled());
        EXPECT_TRUE(button("IDC_LINEAR")->isChecked());
        EXPECT_EQ(set->classicDialog()->value(G::optLongLinear), 1);
    }
    button("IDC_EVALUATE")->click();
    EXPECT_TRUE(button("IDC_LINEAR")->isEnabled());
    EXPECT_TRUE(button("IDC_QUADRATIC")->isEnabled());
}

TEST_F(GeneralSeries, BoundsAndTermsFollowTheOptions)
{
    std::set<char> letters;
    for (int kind = 0; kind < 3; ++kind) {
        for (int start : {0, 1}) {
            for (int integers : {0, 1}) {
                use({1, 0, 0, integers, start, kind});
                for (int seed = 1; seed <= 40; ++seed) {
                    auto q = make(seed);
                    ASSERT_TRUE(q) << kind << " " << seed;
                    const int lower = q->signatureParams[0];
                    const int upper = q->signatureParams[1];
                    const int terms = upper - lower + 1;
                    // A term over the index moved off 0 may lose terms.
                    EXPECT_TRUE(terms >= 4 && terms <= (kind == 1 ? 7 : 6)) << terms;
                    if (start == 1) {
                        EXPECT_EQ(lower, 1);
                    }
                    const MSummation* s =
                        summationOf(kind == 2 ? q->choiceList(q->correctChoice()) : q->body);
                    ASSERT_TRUE(s);
                    letters.insert(s->indexVariable->term.variables.at(0).letter);
                    // Every term has a value (no index 0 in a denominator);
                    // with integers only every term is whole.
                    for (int k = lower; k <= upper; ++k) {
                        const double v = termAt(*s, k);
                        EXPECT_TRUE(std::isfinite(v)) << seed << " " << k;
                        if (integers == 1) {
                            EXPECT_EQ(v, std::floor(v)) << seed << " " << k;
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(letters, (std::set<char>{'a', 'k', 'm', 'n'}));
}

TEST_F(GeneralSeries, LongSumsOnlyWhenAsked)
{
    use({1, 1, 1, 1, 1, 1});
    int longSums = 0;
    for (int seed = 1; seed <= 120; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const int upper = q->signatureParams[1];
        if (upper - q->signatureParams[0] + 1 <= 7)
            continue;
        ++longSums;
        EXPECT_TRUE((upper >= 12 && upper <= 20) || (upper % 5 == 0 && upper >= 15 && upper <= 50)) << upper;
        const MSummation* s = summationOf(q->body);
        ASSERT_TRUE(s);
        const double value = sequenceValue(*q->choiceList(q->correctChoice()).itemAt(0)->expression());
        EXPECT_DOUBLE_EQ(value, total(*s));
    }
    EXPECT_GT(longSums, 20);
    EXPECT_LT(longSums, 90);
    for (int kind : {0, 2}) {
        use({1, 1, 1, 1, 1, kind});
        for (int seed = 1; seed <= 40; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            EXPECT_LE(q->signatureParams[1] - q->signatureParams[0] + 1, 6);
        }
    }
}

TEST_F(GeneralSeries, ValuesAndExpansionsAreExact)
{
    for (int kind : {0, 1}) {
        use({1, 0, 0, 0, 0, kind});
        for (int seed = 1; seed <= 60; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const MSummation* s = summationOf(q->body);
            ASSERT_TRUE(s);
            const MExpression& key = *q->choiceList(q->correctChoice()).itemAt(0)->expression();
            if (kind == 1) {
                EXPECT_NEAR(sequenceValue(key), total(*s), 1e-9 * (1 + std::fabs(total(*s)))) << seed;
                continue;
            }
            ASSERT_EQ(key.kind, MExpression::kindSum);
            const int lower = static_cast<int>(sequenceValue(*s->lowerBound));
            ASSERT_EQ(key.childCount(), static_cast<int>(sequenceValue(*s->upperBound)) - lower + 1);
            for (int c = 0; c < key.childCount(); ++c)
                EXPECT_NEAR(sequenceValue(*key.child(c)), termAt(*s, lower + c), 1e-12) << seed;
        }
    }
}

// The wrong sigma forms put each bound back on its own, so one may have its
// lower bound above its upper one; none repeats the key.
TEST_F(GeneralSeries, WrongSigmaFormsMayHaveTheirBoundsCrossed)
{
    use({1, 0, 0, 1, 0, G::kindWrite});
    int crossed = 0;
    for (int seed = 1; seed <= 200; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        for (int i = 0; i < q->numChoices; ++i) {
            const MSummation* s = summationOf(q->choiceList(i));
            ASSERT_TRUE(s) << seed << " " << i;
            if (sequenceValue(*s->lowerBound) > sequenceValue(*s->upperBound))
                ++crossed;
        }
    }
    EXPECT_GT(crossed, 0);
}

TEST_F(GeneralSeries, TextsAndSignature)
{
    const char* texts[3][3] = {
        {"Write as a sum: ", "Rewrite each series as a sum.",
         "General Series: Expanding From Sigma Notation"},
        {"Evaluate: ", "Evaluate each series.", "Evaluating General Series"},
        {"Write using sigma notation: ", "Rewrite each series using sigma notation.",
         "Writing General Series Using Sigma Notation"},
    };
    for (int kind = 0; kind < 3; ++kind) {
        use({0, 0, 0, 1, 1, kind});
        auto q = make(5);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->prompt, CString(texts[kind][0]));
        EXPECT_EQ(set->directions, CString(texts[kind][1]));
        EXPECT_EQ(set->description, CString(texts[kind][2]));
        EXPECT_EQ(q->questionKindCode, 359);
        const MSummation* s = summationOf(kind == 2 ? q->choiceList(q->correctChoice()) : q->body);
        ASSERT_TRUE(s);
        EXPECT_EQ(q->signatureParams[0], static_cast<int>(sequenceValue(*s->lowerBound)));
        EXPECT_EQ(q->signatureParams[1], static_cast<int>(sequenceValue(*s->upperBound)));
        EXPECT_EQ(q->signatureParams[2], s->body->hash());
        EXPECT_EQ(q->signatureParams[3], 0);
    }
}

// A question's sum from 0 is kept for a wrong choice with a new term, which
// may have the index in a denominator: put back under it, the bound 0 would
// divide by zero (the sum from 0 of 2a gave a choice starting with an illegal
// expression). Wrong sigma forms never divide by an index of 0 either.
TEST_F(GeneralSeries, WrongChoicesNeverDivideByAnIndexOfZero)
{
    struct Case
    {
        int kind;
        int seeds;
    };
    for (const Case c : {Case{G::kindExpand, 1000}, Case{G::kindWrite, 400}, Case{G::kindEvaluate, 300}}) {
        use({1, 0, 0, 0, 0, c.kind});
        for (int seed = 1; seed <= c.seeds; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q) << seed;
            for (int i = 0; i < q->numChoices; ++i) {
                const MMathList& choice = q->choiceList(i);
                EXPECT_FALSE(choice.hasInvalidExpression())
                    << "kind " << c.kind << " seed " << seed << ": " << choice.plainText().constData();
                const MSummation* s = summationOf(choice);
                for (int k = s ? static_cast<int>(sequenceValue(*s->lowerBound)) : 1;
                     s && k <= sequenceValue(*s->upperBound); ++k)
                    EXPECT_TRUE(std::isfinite(termAt(*s, k)))
                        << "seed " << seed << ": " << choice.plainText().constData();
            }
        }
    }
}

// A value perturbed into a fraction over 0 used to stay invalid, so every
// later wrong choice was refused and the question was given up.
TEST_F(GeneralSeries, EvaluationAlwaysFindsItsWrongValues)
{
    struct Case
    {
        std::vector<qint32> options;
        int seed;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 1}, 138508}, {{1, 1, 1, 0, 1, 1}, 134907}, {{0, 1, 0, 0, 0, 1}, 121605}};
    for (const Case& c : cases) {
        use(c.options);
        auto q = make(c.seed);
        ASSERT_TRUE(q) << c.seed;
        for (int i = 0; i < q->numChoices; ++i)
            EXPECT_FALSE(q->choiceList(i).hasInvalidExpression()) << c.seed;
    }
}

} // namespace
