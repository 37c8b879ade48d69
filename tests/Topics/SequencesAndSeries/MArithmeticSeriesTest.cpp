// Arithmetic series: the option table, presets and combo items, the dialog
// rule between the two descriptions, stored combo indexes out of range, the
// sizes the descriptions promise, exact values summed again term by term,
// numbers of terms that reproduce the series, the wrong choices, the texts
// and the signature.

#include <cmath>
#include <set>

#include <QAbstractButton>
#include <QComboBox>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MSummation.h"
#include "Topics/SequencesAndSeries/MArithmeticSeries.h"
#include "Topics/SequencesAndSeries/SequenceTestSupport.h"
#include "Topics/TopicTestSupport.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleSeries.h"

PLETHIC_ANSWER_ORACLE(MArithmeticSeriesGenerator, oracle::checkArithmeticSeries);

namespace {

using G = MArithmeticSeriesGenerator;

class ArithmeticSeries : public TopicFixture<G>
{
protected:
    ArithmeticSeries() : TopicFixture<G>("MArithmeticSeriesGenerator") {}
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
    template <class W> W* widget(const char* name) { return set->classicDialog()->findChild<W*>(name); }
};

// The sum of the terms a1 + (k - 1) d for k from first to last, in doubles.
double sumOfTerms(const MArithmeticSequence& s, int first, int last)
{
    const double a = sequenceValue(s.firstTerm);
    const double d = sequenceValue(s.difference);
    double total = 0;
    for (int k = first; k <= last; ++k)
        total += a + (k - 1) * d;
    return total;
}

TEST_F(ArithmeticSeries, TablePresetsAndComboItems)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 0, 0, 0, 1, 1}));
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Arithmetic Series"));
    dialog->values = {1, 1, 3, 2, 0, 0};
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 0, 2, 1, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 1, 2, 1, 1}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 1, 3, 0, 0}));
    auto* evaluate = widget<QComboBox>("IDC_EVALCOMBO");
    auto* length = widget<QComboBox>("IDC_LENCOMBO");
    ASSERT_TRUE(evaluate && length);
    ASSERT_EQ(evaluate->count(), 5);
    ASSERT_EQ(length->count(), 4);
    EXPECT_EQ(evaluate->itemText(3), QStringLiteral("First term, common difference, number of terms"));
    EXPECT_EQ(length->itemText(3), QStringLiteral("Sigma notation, value of series [quadratic]"));
    use({1, 1, 4, 3, 0, 1});
    EXPECT_EQ(storedTrailingInts(*set, 7), (std::vector<qint32>{1, 1, 1, 4, 3, 0, 1}));
}

TEST_F(ArithmeticSeries, OnlyTheComboOfTheChosenKindIsEnabled)
{
    set->classicDialog()->updateData(false);
    widget<QAbstractButton>("IDC_FINDLENGTH")->click();
    EXPECT_FALSE(widget<QComboBox>("IDC_EVALCOMBO")->isEnabled());
    EXPECT_TRUE(widget<QComboBox>("IDC_LENCOMBO")->isEnabled());
    widget<QAbstractButton>("IDC_EVALUATE")->click();
    EXPECT_TRUE(widget<QComboBox>("IDC_EVALCOMBO")->isEnabled());
    EXPECT_FALSE(widget<QComboBox>("IDC_LENCOMBO")->isEnabled());
}

// Stored combo indexes index the description tables: out of range they load
// as their defaults.
TEST_F(ArithmeticSeries, StoredComboIndexesOutOfRangeBecomeDefaults)
{
    struct Case
    {
        int option;
        qint32 bad;
    };
    for (const Case c : {Case{G::optEvaluateGiven, -1}, Case{G::optEvaluateGiven, 5},
                         Case{G::optLengthGiven, -1}, Case{G::optLengthGiven, 4}}) {
        std::vector<qint32> values{0, 1, 2, 2, 1, 1};
        values[static_cast<size_t>(c.option)] = c.bad;
        use(values);
        std::unique_ptr<MGenerator> loaded = loadSet("MArithmeticSeriesGenerator", storeSet(*set));
        ASSERT_TRUE(loaded);
        values[static_cast<size_t>(c.option)] = 0;
        EXPECT_EQ(dynamic_cast<MClassicFrame&>(*loaded).options, values) << c.option << " " << c.bad;
    }
}

TEST_F(ArithmeticSeries, EvaluatedValuesAreExactAndSizesAsPromised)
{
    for (int given = 0; given < 5; ++given) {
        for (int start : {0, 1}) {
            use({1, 0, given, 0, given % 2, start});
            for (int seed = 1; seed <= 40; ++seed) {
                auto q = make(seed);
                ASSERT_TRUE(q) << given << " " << seed;
                const int n = set->termCount;
                EXPECT_EQ(set->endIndex - set->startIndex + 1, n);
                if (given == 0) {
                    EXPECT_TRUE(n >= 4 && n <= 7) << n;
                } else if (given == 4) {
                    EXPECT_TRUE(n >= 7 && n <= 20) << n;
                } else {
                    EXPECT_TRUE((n >= 5 && n <= 15) || (n % 5 == 0 && n <= 50)) << n;
                }
                // Only sigma notation may start at 2 to 5, and only when asked.
                if (given == 1 && start == 0) {
                    EXPECT_TRUE(set->startIndex >= 2 && set->startIndex <= 5);
                } else if (given == 1) {
                    EXPECT_EQ(set->startIndex, 1);
                }
                EXPECT_FALSE(largestNumberExceeds(set->sequence.firstTerm, 10));
                EXPECT_FALSE(largestNumberExceeds(set->sequence.difference, 10));
                const MExpression& key = *q->choiceList(q->correctChoice()).itemAt(0)->expression();
                EXPECT_NEAR(sequenceValue(key), sumOfTerms(set->sequence, set->startIndex, set->endIndex),
                            1e-9 * (1 + std::fabs(sequenceValue(key))))
                    << seed;
                EXPECT_TRUE(isIntegerConstant(key) || !isLongDecimal(key));
            }
        }
    }
}

TEST_F(ArithmeticSeries, NumbersOfTermsReproduceTheSeries)
{
    for (int given = 0; given < 4; ++given) {
        use({1, 1, 0, given, 0, 0});
        for (int seed = 1; seed <= 40; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const MExpression& key = *q->choiceList(q->correctChoice()).itemAt(0)->expression();
            const int n = static_cast<int>(sequenceValue(key));
            EXPECT_EQ(n, set->termCount);
            if (given == 3) {
                EXPECT_EQ(set->startIndex, 1);
                EXPECT_NE(set->indexLetter, 'n');
            }
            // The series of n terms from the start has the value shown.
            EXPECT_NEAR(sumOfTerms(set->sequence, set->startIndex, set->startIndex + n - 1),
                        sequenceValue(set->value), 1e-9 * (1 + std::fabs(sequenceValue(set->value))));
            std::set<int> wrong;
            for (int i = 0; i < q->numChoices; ++i) {
                if (i == q->correctChoice())
                    continue;
                const int w = static_cast<int>(sequenceValue(*q->choiceList(i).itemAt(0)->expression()));
                EXPECT_NE(w, n);
                EXPECT_GE(w, 5);
                wrong.insert(w);
            }
            EXPECT_EQ(wrong.size(), 4u);
        }
    }
}

TEST_F(ArithmeticSeries, TwiceTheValueIsOftenAWrongChoice)
{
    use({1, 0, 2, 0, 1, 1});
    int doubled = 0;
    for (int seed = 1; seed <= 100; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const double v = sequenceValue(*q->choiceList(q->correctChoice()).itemAt(0)->expression());
        for (int i = 0; i < q->numChoices; ++i) {
            const double w = sequenceValue(*q->choiceList(i).itemAt(0)->expression());
            if (i != q->correctChoice() && v != 0 && std::fabs(w - 2 * v) < 1e-9)
                ++doubled;
        }
    }
    EXPECT_GT(doubled, 55);
    EXPECT_LT(doubled, 95);
}

TEST_F(ArithmeticSeries, TextsAndSignature)
{
    struct Case
    {
        std::vector<qint32> values;
        const char* prompt;
        const char* directions;
        const char* description;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 1, 1},
         "Evaluate the series: ",
         "Evaluate the related series of each sequence.",
         "Evaluating Arithmetic Series Given the Related Sequence"},
        {{0, 0, 3, 0, 1, 1},
         "Evaluate the series: ",
         "Evaluate each arithmetic series described.",
         "Evaluating Arithmetic Series Given the 1st Term, Common Difference, and Number of Terms"},
        {{0, 1, 0, 2, 1, 1},
         "Determine the number of terms in the arithmetic series: ",
         "Determine the number of terms [n] in each arithmetic series.",
         "Find Length of Arithmetic Series Given the Series Beginning and Series Value"},
        {{0, 1, 0, 3, 1, 1},
         "Determine the number of terms in the arithmetic series: ",
         "Determine the number of terms [n] in each arithmetic series.",
         "Find Length of Arithmetic Series Given Sigma Notation"},
    };
    for (const Case& c : cases) {
        use(c.values);
        auto q = make(7);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->prompt, CString(c.prompt));
        EXPECT_EQ(set->directions, CString(c.directions));
        EXPECT_EQ(set->description, CString(c.description));
        EXPECT_EQ(q->questionKindCode, 356);
        EXPECT_EQ(q->signatureParams[0], set->sequence.signatureHash());
        EXPECT_EQ(q->signatureParams[1], c.values[1]);
        EXPECT_EQ(q->signatureParams[2], c.values[1] == 0 ? c.values[2] : c.values[3]);
        EXPECT_EQ(q->signatureParams[3], set->startIndex * 10000 + set->endIndex);
        EXPECT_EQ(q->signatureParams[4], 0);
        EXPECT_EQ(q->signatureParams[5], 0);
    }
}

// The sum of w terms is quadratic in w, so a wrong count may give the value
// shown as well (the sum from 1 of -12 + 2k is -30 for 5 and for 6 terms);
// with end terms of opposite values every count gives the value 0. No
// choice but the key may fit what the question shows.
TEST_F(ArithmeticSeries, NoOtherNumberOfTermsFitsTheSeries)
{
    for (int given = 0; given < 4; ++given) {
        for (int integers : {0, 1}) {
            use({1, 1, 0, given, integers, 0});
            for (int seed = 1; seed <= 600; ++seed) {
                auto q = make(seed);
                ASSERT_TRUE(q) << seed;
                const double shown = sequenceValue(set->value);
                const double first = sequenceValue(set->sequence.term(set->startIndex));
                const double last = sequenceValue(set->sequence.term(set->endIndex));
                for (int i = 0; i < q->numChoices; ++i) {
                    const int w = static_cast<int>(sequenceValue(*q->choiceList(i).itemAt(0)->expression()));
                    if (i == q->correctChoice())
                        continue;
                    // Given the end terms, w terms from a1 to an add up to w (a1 + an) / 2.
                    const double total =
                        given == 0 ? w * (first + last) / 2
                                   : sumOfTerms(set->sequence, set->startIndex, set->startIndex + w - 1);
                    EXPECT_GT(std::fabs(total - shown), 1e-9 * (1 + std::fabs(shown)))
                        << "seed " << seed << " given " << given << ": " << w << " terms fit "
                        << q->body.plainText().constData();
                }
            }
        }
    }
}

} // namespace
