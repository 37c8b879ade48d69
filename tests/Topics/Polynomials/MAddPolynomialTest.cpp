// Adding and subtracting polynomials: defaults, presets and the dialog rule
// of the "Four terms" buttons, the stored record with the conversion of the
// first schema, stored term counts past the monomials repaired and kept in
// generation, the directions of each operation, the shown form with and
// without parentheses, and the drawn monomials.

#include <cmath>
#include <map>
#include <set>
#include <string>

#include <QAbstractButton>
#include <QComboBox>
#include <QDataStream>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "CpuTimer.h"
#include "Topics/Polynomials/MAddPolynomial.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MAddPolynomialGenerator, oracle::checkPolynomialProduct);

namespace {

using G = MAddPolynomialGenerator;

class AddPolynomial : public TopicFixture<G>
{
protected:
    AddPolynomial() : TopicFixture<G>("MAddPolynomialGenerator") {}
    // multipleChoice, numberSize, numberFormat, operations, leadingCoefficientPositive,
    // useParentheses, twoVariables, maxDegreeIndex, firstTermCount, secondTermCount,
    // thirdTermCount
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
    // The set stored with its topic part replaced by the schema and the values.
    std::unique_ptr<MGenerator> loadedAs(qint32 schema, const std::vector<qint32>& values)
    {
        QByteArray bytes = storeSet(*set);
        bytes.chop(4 * 12);
        QDataStream out(&bytes, QIODevice::Append);
        out.setByteOrder(QDataStream::LittleEndian);
        out << schema;
        for (qint32 v : values)
            out << v;
        return loadSet("MAddPolynomialGenerator", bytes);
    }
};

std::string bodyText(const MExpQuestion& q)
{
    return q.body.plainText().constData();
}

const MExpression& answerOf(const MExpQuestion& q)
{
    return *q.choiceList(q.correctChoice()).itemAt(0)->expression();
}

TEST_F(AddPolynomial, DefaultsPresetsDialogAndStoredRecord)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 2, 0, 2, 1, 1, 0, 2, 1, 1, 0}));
    EXPECT_EQ(set->directions, CString("Add or subtract...set this dynamically."));
    EXPECT_EQ(set->description, CString("Adding and Subtracting Polynomials"));
    EXPECT_EQ(set->m_nSpaceTrailing, 480);
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Adding and Subtracting Polynomials"));
    auto* degrees = dialog->findChild<QComboBox*>("IDC_MAXDEGREE");
    ASSERT_TRUE(degrees);
    ASSERT_EQ(degrees->count(), 4);
    EXPECT_EQ(degrees->itemText(0), QString("2"));
    EXPECT_EQ(degrees->itemText(3), QString("5"));
    dialog->setValue(0, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 0, 2, 1, 1, 0, 2, 0, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 5, 0, 2, 0, 1, 0, 3, 1, 1, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 5, 0, 2, 0, 1, 1, 2, 0, 1, 1}));
    use({1, 3, 1, 0, 0, 0, 1, 3, 2, 0, 3});
    EXPECT_EQ(storedTrailingInts(*set, 12), (std::vector<qint32>{2, 1, 3, 1, 0, 0, 0, 1, 3, 2, 0, 3}));
}

TEST_F(AddPolynomial, FirstSchemaCountsTheDegreeListFromThree)
{
    struct Case
    {
        qint32 stored;
        qint32 loaded;
        bool logged;
    };
    for (const Case& c : {Case{0, 1, false}, Case{2, 3, false}, Case{3, 2, true}, Case{-1, 0, false}}) {
        WarningCatcher warnings;
        std::unique_ptr<MGenerator> loaded = loadedAs(1, {0, 2, 0, 2, 1, 1, 0, c.stored, 1, 1, 0});
        ASSERT_TRUE(loaded);
        auto* frame = dynamic_cast<MClassicFrame*>(loaded.get());
        EXPECT_EQ(frame->options[G::optMaxDegreeIndex], c.loaded) << c.stored;
        EXPECT_EQ(!warnings.lines().isEmpty(), c.logged) << c.stored;
    }
    std::unique_ptr<MGenerator> current = loadedAs(2, {0, 2, 0, 2, 1, 1, 0, 0, 1, 1, 0});
    ASSERT_TRUE(current);
    EXPECT_EQ(dynamic_cast<MClassicFrame*>(current.get())->options[G::optMaxDegreeIndex], 0);
    EXPECT_FALSE(loadedAs(3, {0, 2, 0, 2, 1, 1, 0, 0, 1, 1, 0}));
}

TEST_F(AddPolynomial, FourTermsNeedMoreThanThreeMonomials)
{
    auto* dialog = set->classicDialog();
    auto* four = dialog->findChild<QAbstractButton*>("IDC_FOURTERMS1");
    ASSERT_TRUE(four);
    use({0, 2, 0, 2, 1, 1, 0, 0, 2, 2, 3});
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_FALSE(four->isEnabled());
    EXPECT_FALSE(four->isChecked());
    EXPECT_TRUE(dialog->findChild<QAbstractButton*>("IDC_THREETERMS1")->isChecked());
    EXPECT_EQ(dialog->value(G::optFirstTermCount), 1);
    EXPECT_EQ(dialog->value(G::optSecondTermCount), 1);
    EXPECT_EQ(dialog->value(G::optThirdTermCount), 2);
    // Two variables or a larger degree allow four terms again.
    for (int option : {G::optTwoVariables, G::optMaxDegreeIndex}) {
        std::vector<qint32> values = {0, 2, 0, 2, 1, 1, 0, 0, 2, 2, 3};
        values[static_cast<size_t>(option)] = 1;
        use(values);
        dialog->updateData(false);
        dialog->optionsChanged();
        EXPECT_TRUE(four->isEnabled());
        EXPECT_TRUE(four->isChecked());
        EXPECT_EQ(dialog->value(G::optThirdTermCount), 3);
    }
}

TEST_F(AddPolynomial, StoredOrWorkingTermCountsPastTheMonomialsKeepTheRule)
{
    WarningCatcher warnings;
    std::unique_ptr<MGenerator> loaded = loadedAs(2, {0, 2, 0, 2, 1, 1, 0, 0, 2, 2, 3});
    ASSERT_TRUE(loaded);
    EXPECT_EQ(dynamic_cast<MClassicFrame*>(loaded.get())->options,
              (std::vector<qint32>{0, 2, 0, 2, 1, 1, 0, 0, 1, 1, 2}));
    EXPECT_FALSE(warnings.lines().isEmpty());
    // The working copy past the rule: three monomials, at most three terms.
    auto* dialog = set->classicDialog();
    for (int n = 8; n <= 10; ++n)
        dialog->setValue(n, n == 10 ? 3 : 2);
    dialog->setValue(G::optMaxDegreeIndex, 0);
    for (int seed = 1; seed <= 40; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q) << seed;
        EXPECT_LE(termCount(answerOf(*q)), 3);
        EXPECT_LE(degree(answerOf(*q)), 2);
    }
}

TEST_F(AddPolynomial, OperationsGiveDirectionsPromptsAndShownForm)
{
    struct Case
    {
        qint32 operations;
        qint32 parentheses;
        const char* directions;
        const char* prompt;
    };
    const Case cases[] = {
        {0, 1, "Simplify each sum.", "Add: "},
        {1, 1, "Simplify each difference.", "Subtract: "},
        {1, 0, "Simplify each difference.", "Subtract: "},
        {2, 0, "Simplify each expression.", "Simplify: "},
    };
    for (const Case& c : cases) {
        use({1, 2, 0, c.operations, 1, c.parentheses, 0, 2, 1, 1, 1});
        for (int seed = 1; seed <= 20; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            EXPECT_EQ(q->questionKindCode, 110);
            EXPECT_EQ(q->prompt, CString(c.prompt));
            EXPECT_EQ(set->directions, CString(c.directions));
            const std::string body = bodyText(*q);
            EXPECT_EQ(body.find('(') != std::string::npos, c.parentheses != 0) << body;
            // The first term of the first two addends is positive.
            EXPECT_GT(q->signatureParams[0], 0);
            EXPECT_GT(q->signatureParams[3], 0);
        }
    }
}

TEST_F(AddPolynomial, TwoShortAddendsMostlyShareTwoMonomials)
{
    use({0, 2, 0, 0, 0, 1, 0, 3, 0, 0, 0});
    int two = 0;
    for (int seed = 1; seed <= 200; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const int terms = termCount(answerOf(*q));
        EXPECT_LE(terms, 3);
        two += terms <= 2 ? 1 : 0;
    }
    EXPECT_GT(two, 120);
    EXPECT_LT(two, 185);
}

// The terms of each addend stand in the order drawn, not by degree, and
// their first-appearance order survives the engine; the answer is by
// falling degree.
TEST_F(AddPolynomial, AddendsKeepTheirDrawnOrderAndTheAnswerFallsInDegree)
{
    use({0, 2, 0, 0, 0, 1, 0, 3, 2, 2, 0});
    bool unsorted = false;
    for (int seed = 1; seed <= 40; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const MExpression& sum = *q->body.itemAt(0)->expression();
        ASSERT_TRUE(sum.isKind(MExpression::kindSum));
        const MExpression* first = sum.child(0);
        ASSERT_TRUE(first->isKind(MExpression::kindProduct));
        const MExpression* addend = first->child(first->childCount() - 1);
        ASSERT_EQ(addend->childCount(), 4);
        for (int k = 1; k < 4; ++k)
            unsorted |= degree(*addend->child(k)) > degree(*addend->child(k - 1));
        const MExpression& answer = answerOf(*q);
        for (int k = 1; k < answer.childCount(); ++k)
            EXPECT_LE(degree(*answer.child(k)), degree(*answer.child(k - 1)));
    }
    EXPECT_TRUE(unsorted);
}

TEST_F(AddPolynomial, TwoVariablesBoundEachExponent)
{
    use({0, 2, 0, 2, 0, 1, 1, 0, 2, 2, 3});
    bool squaredBoth = false;
    for (int seed = 1; seed <= 60; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const MExpression& a = answerOf(*q);
        EXPECT_LE(degree(a), 4);
        squaredBoth |= degree(a) == 4;
    }
    EXPECT_TRUE(squaredBoth);
}

// Sums of fractions in two letters take milliseconds to simplify: the choices
// are told apart with each one simplified once, so a question of long addends
// takes some tens of milliseconds, not well over a hundred.
TEST_F(AddPolynomial, ChoicesOfLongFractionSumsAreToldApartQuickly)
{
    use({0, 4, 1, 0, 0, 1, 1, 0, 1, 2, 3});
    seedRandom(9);
    const double slowest = slowestQuestionMs(*set, 30);
    EXPECT_GE(slowest, 0.0);
    EXPECT_LT(slowest, 60.0 * kCpuTimeBuildFactor);
}

// Large fractions over seven terms: the whole sum over one common
// denominator (101991240) needs more than 32 bits for 2352107/43290 x,
// which once wrapped to 1/101991240 x. The key has the sum's value.
TEST_F(AddPolynomial, KeysOfLargeFractionsHaveTheSumsValue)
{
    use({0, 8, 1, 2, 0, 0, 0, 1, 0, 1, 1});
    auto check = [](const MExpQuestion& q, const std::string& where) {
        const MExpression& sum = *q.body.itemAt(0)->expression();
        const MExpression& key = answerOf(q);
        const char x = soleVariable(sum);
        ASSERT_NE(x, 0) << where;
        for (double at : {-1.7, 0.6, 2.3}) {
            double s = 0, k = 0;
            ASSERT_TRUE(evaluate(sum, &s, x, at)) << where;
            ASSERT_TRUE(evaluate(key, &k, x, at)) << where;
            EXPECT_NEAR(k, s, 1e-9 * (1 + std::fabs(s)))
                << where << ": " << bodyText(q) << " -> " << key.toPlainText().constData();
        }
    };
    seedRandom(3234122);
    for (int n = 0; n < 20; ++n) {
        std::unique_ptr<MExpQuestion> q(dynamic_cast<MExpQuestion*>(set->makeQuestion()));
        ASSERT_TRUE(q) << "question " << n;
        check(*q, "question " + std::to_string(n));
    }
    seedRandom(1);
    for (int n = 0; n < 150; ++n) {
        std::unique_ptr<MExpQuestion> q(dynamic_cast<MExpQuestion*>(set->makeQuestion()));
        ASSERT_TRUE(q) << "question " << n << " after seed 1";
        check(*q, "question " + std::to_string(n) + " after seed 1");
    }
}

// Fractions of the largest size: every question gets all its choices, however
// large the sum's single common denominator would be.
TEST_F(AddPolynomial, ChoicesOfLargeFractionsAreAllMade)
{
    const std::vector<std::vector<qint32>> options = {
        {0, 8, 1, 2, 0, 1, 0, 3, 2, 0, 2},
        {0, 8, 1, 2, 1, 0, 0, 3, 2, 0, 3},
        {0, 8, 1, 1, 0, 0, 1, 0, 2, 2, 0},
    };
    for (const std::vector<qint32>& values : options) {
        use(values);
        seedRandom(7314921);
        for (int n = 0; n < 100; ++n) {
            std::unique_ptr<MExpQuestion> q(dynamic_cast<MExpQuestion*>(set->makeQuestion()));
            ASSERT_TRUE(q) << "question " << n << " of options " << values[3] << values[10];
            for (int i = 0; i <= 4; ++i)
                EXPECT_EQ(q->choiceList(i).count(), 1) << "choice " << i << " of " << bodyText(*q);
        }
    }
}

} // namespace

namespace {

// The letters and exponents of one term of a polynomial as shown: numbers,
// numeric quotients and signs are passed over.
void collectMonomial(const MExpression& e, std::map<char, int>& powers)
{
    if (e.isTermLeaf()) {
        for (const MVariableFactor& f : e.term.factorArray(true))
            powers[f.letter] += f.exponent;
        return;
    }
    for (int i = 0; i < e.childCount(); ++i)
        collectMonomial(*e.child(i), powers);
}

std::string monomialOf(const MExpression& term)
{
    std::map<char, int> powers;
    collectMonomial(term, powers);
    std::string key;
    for (const auto& [letter, exponent] : powers) {
        if (exponent != 0)
            key += letter + std::to_string(exponent);
    }
    return key;
}

// Like terms of the key are combined whatever the number format: no two
// terms of the key share their letters and exponents.
TEST_F(AddPolynomial, KeysCombineLikeTermsWithFractionCoefficients)
{
    for (int format : {0, 1, 2}) {
        for (int twoVariables : {0, 1}) {
            use({1, 0, format, 0, 1, 1, twoVariables, 2, 2, 0, 3});
            for (int seed = 9030034; seed < 9030074; ++seed) {
                auto q = make(seed);
                ASSERT_TRUE(q);
                const MExpression& key = answerOf(*q);
                std::set<std::string> seen;
                for (int i = 0; key.kind == MExpression::kindSum && i < key.childCount(); ++i)
                    EXPECT_TRUE(seen.insert(monomialOf(*key.child(i))).second)
                        << "format " << format << " seed " << seed << ": " << key.toPlainText().constData();
            }
        }
    }
}

} // namespace
