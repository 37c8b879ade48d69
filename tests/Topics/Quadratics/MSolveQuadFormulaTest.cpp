// Solving with the quadratic formula: the record (schema 2, schema 1 read
// alike), the repair of a record without any kind of solution, the dialog's
// rule, and the discriminants and written forms each option gives.

#include <string>

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Topics/Quadratics/MSolveQuadFormula.h"
#include "Topics/Quadratics/SolutionSetText.h"
#include "Topics/Quadratics/StoredTopicPart.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleQuadraticsAndComplex.h"

PLETHIC_ANSWER_ORACLE(MSolveQuadFormulaGenerator, oracle::checkQuadraticSolutions);

namespace {

using G = MSolveQuadFormulaGenerator;

std::string math(const MMathList& list)
{
    return mathWithoutSizing(list);
}

bool perfectSquare(long long d)
{
    if (d < 0)
        return false;
    long long r = 0;
    while (r * r < d)
        ++r;
    return r * r == d;
}

class SolveWithFormula : public TopicFixture<G>
{
protected:
    SolveWithFormula() : TopicFixture<G>("MSolveQuadFormulaGenerator") {}
    // Field order: multiple choice, size, no linear term, quadratic on left,
    // decimals, equation form, negative leading, rational, irrational, imaginary.
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
    std::unique_ptr<G> load(const QByteArray& bytes)
    {
        return std::unique_ptr<G>(static_cast<G*>(loadSet("MSolveQuadFormulaGenerator", bytes).release()));
    }
    static long long discriminant(const MQuestion& q)
    {
        const long long a = q.signatureParams[0], b = q.signatureParams[1], c = q.signatureParams[2];
        return b * b - 4 * a * c;
    }
};

TEST_F(SolveWithFormula, DefaultsPresetsAndTheStoredRecord)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 4, 1, 1, 0, 2, 0, 1, 1, 1}));
    EXPECT_EQ(set->directions, CString("Solve each equation with the quadratic formula."));
    EXPECT_EQ(set->description, CString("Solving Quadratic Equations with The Quadratic Formula"));
    EXPECT_EQ(set->m_nSpaceTrailing, 900);
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Solving Quadratic Equations with the Quadratic Formula"));
    dialog->setValue(0, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 0, 1, 1, 0, 0, 1, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 3, 1, 1, 0, 2, 0, 1, 1, 1}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 3, 1, 0, 0, 3, 1, 0, 1, 1}));

    use({1, 5, 0, 1, 1, 3, 1, 0, 1, 0});
    EXPECT_EQ(storedTrailingInts(*set, 11), (std::vector<qint32>{2, 1, 5, 0, 1, 1, 3, 1, 0, 1, 0}));
    auto older = load(withTopicPart(*set, 10, {1, 1, 5, 0, 1, 1, 3, 1, 0, 1, 0}));
    ASSERT_TRUE(older);
    EXPECT_EQ(older->classicDialog()->values, (std::vector<qint32>{1, 5, 0, 1, 1, 3, 1, 0, 1, 0}));
    EXPECT_FALSE(load(withTopicPart(*set, 10, {3, 1, 5, 0, 1, 1, 3, 1, 0, 1, 0})));
}

// A stored record with every kind of solution off would loop for ever: it
// loads with rational solutions, and a working copy so set draws them too.
TEST_F(SolveWithFormula, NoKindOfSolutionMeansRational)
{
    WarningCatcher warnings;
    auto repaired = load(withTopicPart(*set, 10, {2, 0, 4, 1, 1, 0, 2, 0, 0, 0, 0}));
    ASSERT_TRUE(repaired);
    EXPECT_EQ(repaired->options, (std::vector<qint32>{0, 4, 1, 1, 0, 2, 0, 1, 0, 0}));
    EXPECT_FALSE(warnings.lines().isEmpty());
    use({0, 4, 1, 1, 0, 0, 0, 0, 0, 0});
    for (int seed = 1; seed <= 30; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_TRUE(perfectSquare(discriminant(*q)));
    }

    auto* dialog = set->classicDialog();
    use({0, 4, 1, 1, 0, 2, 0, 0, 0, 1});
    dialog->updateData(false);
    dialog->findChild<QAbstractButton*>("IDC_IMAGINARY")->click();
    EXPECT_EQ(dialog->value(G::optRational), 1);
    EXPECT_TRUE(dialog->findChild<QAbstractButton*>("IDC_RATIONAL")->isChecked());
    EXPECT_EQ(dialog->findChild<QLabel*>("rangeLabel")->text(), QString::fromUtf8("\xC2\xB1"
                                                                                  "12"));
}

// Each kind keeps to its discriminant; at size 0 a rational equation has a
// = ±1, and a double root is listed once.
TEST_F(SolveWithFormula, DiscriminantsFollowTheKinds)
{
    use({0, 0, 1, 1, 0, 0, 1, 1, 0, 0});
    int doubles = 0;
    for (int seed = 1; seed <= 200; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const long long d = discriminant(*q);
        EXPECT_TRUE(perfectSquare(d)) << d;
        EXPECT_EQ(std::abs(q->signatureParams[0]), 1);
        const std::string key = math(q->choiceList(q->correctChoice()));
        EXPECT_EQ(key.find(',') == std::string::npos, d == 0) << key;
        doubles += d == 0 ? 1 : 0;
    }
    EXPECT_GT(doubles, 0);
    use({0, 4, 1, 1, 0, 2, 0, 0, 1, 0});
    for (int seed = 1; seed <= 60; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_TRUE(discriminant(*q) > 0 && !perfectSquare(discriminant(*q)));
    }
    use({0, 4, 1, 1, 1, 2, 0, 0, 0, 1});
    for (int seed = 1; seed <= 60; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_LT(discriminant(*q), 0);
        const std::string key = math(q->choiceList(q->correctChoice()));
        EXPECT_NE(key.find('i'), std::string::npos) << key;
        EXPECT_EQ(key.find('.'), std::string::npos) << "imaginary values stay exact: " << key;
    }
}

// At the largest number size a random c seldom makes the discriminant a
// perfect square (about one rational draw in a thousand ran out of tries):
// every question still comes, with its coefficients in range.
TEST_F(SolveWithFormula, RationalSolutionsAtTheLargestSize)
{
    const struct
    {
        std::vector<qint32> values;
        int seeds;
    } cases[] = {{{0, 8, 1, 1, 0, 0, 0, 1, 0, 0}, 3000}, {{1, 8, 0, 0, 1, 0, 1, 1, 1, 0}, 200}};
    for (const auto& c : cases) {
        use(c.values);
        for (int seed = 1; seed <= c.seeds; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q) << "seed " << seed;
            const long long d = discriminant(*q);
            const bool rationalOnly = c.values[G::optIrrational] == 0;
            if (rationalOnly) {
                EXPECT_TRUE(perfectSquare(d)) << d;
            }
            EXPECT_LE(std::abs(q->signatureParams[0]), perfectSquare(d) ? 50 : 100);
            EXPECT_LE(std::abs(q->signatureParams[1]), 100);
            EXPECT_LE(std::abs(q->signatureParams[2]), 100 * 100);
        }
    }
}

// Without imaginary solutions and with decimals, no choice holds i or a
// fraction, even where a mistake would make the discriminant negative.
TEST_F(SolveWithFormula, RealDecimalChoicesOnly)
{
    use({1, 4, 1, 1, 1, 2, 1, 1, 1, 0});
    for (int seed = 1; seed <= 80; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        for (int i = 0; i < 5; ++i) {
            const std::string choice = math(q->choiceList(i));
            EXPECT_EQ(choice.find('i'), std::string::npos) << choice;
            EXPECT_EQ(choice.find("\\frac"), std::string::npos) << choice;
            EXPECT_EQ(choice.find("\\sqrt"), std::string::npos) << choice;
        }
    }
}

} // namespace
