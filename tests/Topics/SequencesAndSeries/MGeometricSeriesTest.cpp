// Geometric series: the option table, presets and combo items, the dialog
// rules (one combo per kind, integers only for finite kinds), stored form
// indexes out of range, exact finite and infinite sums summed again, the
// size and long-decimal bounds, numbers of terms that reproduce the series,
// the choices of each kind, the texts and the signature.

#include <cmath>

#include <QAbstractButton>
#include <QComboBox>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MSummation.h"
#include "Topics/SequencesAndSeries/MGeometricSeries.h"
#include "Topics/SequencesAndSeries/SequenceTestSupport.h"
#include "Topics/TopicTestSupport.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleSeries.h"

PLETHIC_ANSWER_ORACLE(MGeometricSeriesGenerator, oracle::checkGeometricSeries);

namespace {

using G = MGeometricSeriesGenerator;

class GeometricSeries : public TopicFixture<G>
{
protected:
    GeometricSeries() : TopicFixture<G>("MGeometricSeriesGenerator") {}
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
    template <class W> W* widget(const char* name) { return set->classicDialog()->findChild<W*>(name); }
    // Options with the kind and its form; the others at their defaults.
    std::vector<qint32> kindWithForm(int kind, int form, int integers = 0)
    {
        std::vector<qint32> values{1, kind, 5, 0, 1, 2, integers};
        if (kind < 4)
            values[static_cast<size_t>(2 + kind)] = form;
        return values;
    }
};

double valueOf(const MExpQuestion& q, int choice)
{
    return sequenceValue(*q.choiceList(choice).itemAt(0)->expression());
}

bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * (1 + std::fabs(a) + std::fabs(b));
}

TEST_F(GeometricSeries, TablePresetsAndComboItems)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 0, 5, 0, 1, 2, 1}));
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Geometric Series"));
    dialog->values = {1, 3, 3, 1, 0, 0, 0};
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 0, 1, 0, 0, 1}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 1, 1, 0, 0, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 1, 2, 0, 0, 0}));
    const char* names[4] = {"IDC_EVALCOMBO", "IDC_LENCOMBO", "IDC_CONVERGECOMBO", "IDC_INFCOMBO"};
    const int counts[4] = {6, 3, 3, 3};
    for (int k = 0; k < 4; ++k) {
        auto* box = widget<QComboBox>(names[k]);
        ASSERT_TRUE(box) << names[k];
        EXPECT_EQ(box->count(), counts[k]) << names[k];
    }
    EXPECT_EQ(widget<QComboBox>("IDC_EVALCOMBO")->itemText(3),
              QStringLiteral("First term, last term, common ratio, number of terms"));
    EXPECT_EQ(widget<QComboBox>("IDC_INFCOMBO")->itemText(1), QStringLiteral("Beginning of series"));
    use({1, 2, 4, 1, 0, 1, 0});
    EXPECT_EQ(storedTrailingInts(*set, 8), (std::vector<qint32>{1, 1, 2, 4, 1, 0, 1, 0}));
}

TEST_F(GeometricSeries, EachKindEnablesItsComboAndFiniteKindsIntegers)
{
    set->classicDialog()->updateData(false);
    const char* kinds[5] = {"IDC_EVALUATE", "IDC_FINDLENGTH", "IDC_CONVERGE", "IDC_EVALINFINITE",
                            "IDC_RATIO"};
    const char* combos[4] = {"IDC_EVALCOMBO", "IDC_LENCOMBO", "IDC_CONVERGECOMBO", "IDC_INFCOMBO"};
    auto* integers = widget<QAbstractButton>("IDC_INTEGER");
    for (int k : {2, 0, 3, 1, 4}) {
        widget<QAbstractButton>(kinds[k])->click();
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(widget<QComboBox>(combos[c])->isEnabled(), c == k) << k << " " << combos[c];
        EXPECT_EQ(integers->isEnabled(), k <= 1) << k;
        if (k > 1) {
            EXPECT_FALSE(integers->isChecked());
            EXPECT_EQ(set->classicDialog()->value(G::optIntegers), 0);
        }
    }
    // Back to a finite kind: enabled, unchecked.
    widget<QAbstractButton>(kinds[0])->click();
    EXPECT_TRUE(integers->isEnabled());
    EXPECT_FALSE(integers->isChecked());
}

// Stored form indexes index the body and text tables: out of range they load
// as their defaults.
TEST_F(GeometricSeries, StoredFormIndexesOutOfRangeBecomeDefaults)
{
    const std::vector<qint32> defaults{0, 0, 5, 0, 1, 2, 1};
    for (int option : {G::optQuestionKind, G::optFiniteForm, G::optLengthForm, G::optConvergenceForm,
                       G::optInfiniteForm}) {
        for (qint32 bad : {-1, G::optQuestionKind == option ? 5 : (option == G::optFiniteForm ? 6 : 3)}) {
            std::vector<qint32> values{0, 1, 2, 1, 0, 0, 1};
            values[static_cast<size_t>(option)] = bad;
            use(values);
            std::unique_ptr<MGenerator> loaded = loadSet("MGeometricSeriesGenerator", storeSet(*set));
            ASSERT_TRUE(loaded);
            values[static_cast<size_t>(option)] = defaults[static_cast<size_t>(option)];
            EXPECT_EQ(dynamic_cast<MClassicFrame&>(*loaded).options, values) << option << " " << bad;
        }
    }
}

TEST_F(GeometricSeries, FiniteValuesAreExactAndWithinTheBounds)
{
    for (int form = 0; form < 6; ++form) {
        for (int integers : {0, 1}) {
            use(kindWithForm(G::kindEvaluate, form, integers));
            for (int seed = 1; seed <= 30; ++seed) {
                auto q = make(seed);
                ASSERT_TRUE(q) << form << " " << seed;
                const int n = set->termCount;
                const int lo = form == 0 ? 4 : (form == 5 ? 6 : 7);
                const int hi = form == 0 ? 5 : (form == 5 ? 9 : 10);
                EXPECT_TRUE(n >= lo && n <= hi) << form << " " << n;
                const MExpression& key = *q->choiceList(q->correctChoice()).itemAt(0)->expression();
                const double a = sequenceValue(set->sequence.firstTerm);
                const double r = sequenceValue(set->sequence.ratio);
                double total = 0;
                for (int k = 0; k < n; ++k)
                    total += a * std::pow(r, k);
                EXPECT_TRUE(near(sequenceValue(key), total))
                    << seed << " " << sequenceValue(key) << " " << total;
                EXPECT_FALSE(largestNumberExceeds(key, G::largestNumber));
                EXPECT_FALSE(isLongDecimal(key));
                EXPECT_FALSE(set->sequence.termMagnitudeExceeds(G::largestNumber, n));
            }
        }
    }
}

TEST_F(GeometricSeries, NumbersOfTermsReproduceTheSeries)
{
    for (int form = 0; form < 3; ++form) {
        use(kindWithForm(G::kindLength, form));
        for (int seed = 1; seed <= 30; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const int n = static_cast<int>(valueOf(*q, q->correctChoice()));
            EXPECT_TRUE(n >= (form == 1 ? 5 : 3) && n <= (form == 1 ? 9 : 7)) << n;
            if (form == 2) {
                EXPECT_NE(set->indexLetter, 'n');
            }
            const double a = sequenceValue(set->sequence.firstTerm);
            const double r = sequenceValue(set->sequence.ratio);
            double total = 0;
            for (int k = 0; k < n; ++k)
                total += a * std::pow(r, k);
            EXPECT_TRUE(near(total, sequenceValue(set->value))) << seed;
            for (int i = 0; i < q->numChoices; ++i) {
                if (i != q->correctChoice()) {
                    EXPECT_NE(static_cast<int>(valueOf(*q, i)), n);
                }
            }
        }
    }
}

TEST_F(GeometricSeries, ConvergenceHasTwoChoicesAndInfiniteSumsAreExact)
{
    int diverging = 0;
    for (int form = 0; form < 3; ++form) {
        use(kindWithForm(G::kindConvergence, form));
        for (int seed = 1; seed <= 30; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            EXPECT_EQ(q->numChoices, 2);
            EXPECT_EQ(q->numChoicesShown, 2);
            QStringList both{q->choiceList(0).plainText().toQString(),
                             q->choiceList(1).plainText().toQString()};
            both.sort();
            EXPECT_EQ(both, (QStringList{"Converges", "Diverges"}));
            const bool converges = std::fabs(sequenceValue(set->sequence.ratio)) < 1;
            EXPECT_EQ(keyText(*q), converges ? QStringLiteral("Converges") : QStringLiteral("Diverges"));
            diverging += converges ? 0 : 1;
        }
        use(kindWithForm(G::kindInfinite, form));
        for (int seed = 1; seed <= 30; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const double a = sequenceValue(set->sequence.firstTerm);
            const double r = sequenceValue(set->sequence.ratio);
            if (std::fabs(r) >= 1) {
                EXPECT_EQ(keyText(*q), QStringLiteral("No sum"));
                continue;
            }
            EXPECT_TRUE(near(valueOf(*q, q->correctChoice()), a / (1 - r))) << seed;
        }
    }
    EXPECT_GT(diverging, 10);
    EXPECT_LT(diverging, 80);
}

TEST_F(GeometricSeries, TheRatioKindAsksForAConvergentRatio)
{
    use(kindWithForm(G::kindRatio, 0));
    for (int seed = 1; seed <= 40; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const double r = valueOf(*q, q->correctChoice());
        EXPECT_LT(std::fabs(r), 1.0);
        EXPECT_EQ(q->prompt, CString("Find the common ratio from the infinite geometric series: "));
        EXPECT_EQ(set->description, CString("Find Common Ratio of Infinite Geometric Series"));
    }
}

TEST_F(GeometricSeries, TextsAndSignature)
{
    struct Case
    {
        int kind;
        int form;
        const char* directions;
        const char* description;
    };
    const Case cases[] = {
        {0, 0, "Evaluate the related series of each sequence.",
         "Evaluating Finite Geometric Series Given the Related Sequence"},
        {0, 3, "Evaluate each geometric series described.", "Evaluating Finite Geometric Series"},
        {1, 2, "Determine the number of terms [n] in each geometric series.",
         "Find Length of Geometric Series Given Sigma Notation"},
        {2, 1, "Determine if each geometric series converges or diverges.",
         "Convergence of Infinite Geometric Series Given the Series Beginning"},
        {3, 2, "Evaluate each infinite geometric series described.",
         "Evaluating Infinite Geometric Series Given Sigma Notation"},
    };
    for (const Case& c : cases) {
        use(kindWithForm(c.kind, c.form));
        auto q = make(3);
        ASSERT_TRUE(q);
        EXPECT_EQ(set->directions, CString(c.directions));
        EXPECT_EQ(set->description, CString(c.description));
        EXPECT_EQ(q->questionKindCode, 357);
        EXPECT_EQ(q->signatureParams[1], set->summation.hash());
        EXPECT_EQ(q->signatureParams[2], c.kind);
        EXPECT_EQ(q->signatureParams[3], 0);
    }
}

// The infinite-series formulas a1 / (1 - r) and 1 / (1 - r) are mostly
// fractions such as 1/3 or -4/5: among integer sums they would give
// themselves away, so with an integer key every numeric choice is an
// integer; with a fractional key the formula stays a wrong choice.
TEST_F(GeometricSeries, IntegerKeysHaveIntegerWrongChoices)
{
    struct Case
    {
        int kind;
        int form;
        int integers;
    };
    const Case cases[] = {{G::kindEvaluate, 1, 1},
                          {G::kindEvaluate, 4, 1},
                          {G::kindEvaluate, 0, 0},
                          {G::kindInfinite, 0, 0},
                          {G::kindInfinite, 2, 0}};
    int fractionalKeys = 0;
    int formulaOffered = 0;
    for (const Case& c : cases) {
        use(kindWithForm(c.kind, c.form, c.integers));
        for (int seed = 1; seed <= 200; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q) << seed;
            const MMathList& key = q->choiceList(q->correctChoice());
            if (key.itemAt(0)->kind() != MMathObject::kindExpression)
                continue;
            const MExpression infinite = [&] {
                MExpression e = set->sequence.firstTerm / (MExpression(1) - set->sequence.ratio);
                apply(e, MExpression::opSimplify);
                return e;
            }();
            const bool integerKey = isIntegerConstant(*key.itemAt(0)->expression());
            for (int i = 0; i < q->numChoices; ++i) {
                const MMathObject& item = *q->choiceList(i).itemAt(0);
                if (item.kind() != MMathObject::kindExpression)
                    continue;
                if (integerKey)
                    EXPECT_TRUE(isIntegerConstant(*item.expression()))
                        << "seed " << seed << ": " << q->choiceList(i).plainText().constData() << " beside "
                        << key.plainText().constData();
                else if (c.kind == G::kindEvaluate &&
                         near(sequenceValue(*item.expression()), sequenceValue(infinite)))
                    ++formulaOffered;
            }
            fractionalKeys += integerKey ? 0 : 1;
        }
    }
    EXPECT_GT(fractionalKeys, 0);
    EXPECT_GT(formulaOffered, 0);
}

} // namespace
