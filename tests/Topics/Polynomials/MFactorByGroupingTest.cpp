// Factoring by grouping: defaults, presets and the dialog's rules, the first
// schema without the new-variable field, the drawn binomials against their
// options, the shown order of the terms, the titles, and the wrong choices
// multiplying back to something else.

#include <string>

#include <QAbstractButton>
#include <QDataStream>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/AnswerOraclePolynomialPowers.h"
#include "Topics/AnswerOracleSolve.h"
#include "Topics/Polynomials/MFactorByGrouping.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MFactorByGroupingGenerator, oracle::checkGrouping);

namespace {

using G = MFactorByGroupingGenerator;

class FactorByGrouping : public TopicFixture<G>
{
protected:
    FactorByGrouping() : TopicFixture<G>("MFactorByGroupingGenerator") {}
    // multipleChoice, numberSize, commonFactor, commonFactorCanBeVariable,
    // numberOfVariables, complexity, noNegativeSecondGroup, commonFactorNewVariable
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
};

const MExpression& bodyOf(const MExpQuestion& q)
{
    return *q.body.itemAt(0)->expression();
}

TEST_F(FactorByGrouping, DefaultsPresetsAndStoredRecords)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 2, 0, 0, 3, 0, 0, 0}));
    EXPECT_EQ(set->directions, CString("Factor each completely."));
    EXPECT_EQ(set->description, CString("Factoring by Grouping"));
    EXPECT_EQ(set->m_nSpaceTrailing, 480);
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Factoring By Grouping"));
    dialog->setValue(0, 1);
    dialog->setValue(G::optNumberOfVariables, 2);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 0, 0, 2, 0, 1, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 2, 1, 0, 0, 1, 0, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 2, 2, 1, 3, 2, 0, 1}));
    use({1, 4, 2, 1, 1, 2, 1, 1});
    const QByteArray bytes = storeSet(*set);
    EXPECT_EQ(storedTrailingInts(*set, 9), (std::vector<qint32>{2, 1, 4, 2, 1, 1, 2, 1, 1}));
    // The first schema has seven fields; the new-variable flag reads as 0.
    QByteArray older = bytes;
    older.chop(4 * 9);
    QDataStream out(&older, QIODevice::Append);
    out.setByteOrder(QDataStream::LittleEndian);
    for (qint32 v : {1, 1, 4, 2, 1, 1, 2, 1})
        out << v;
    std::unique_ptr<MGenerator> loaded = loadSet("MFactorByGroupingGenerator", older);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(dynamic_cast<MClassicFrame*>(loaded.get())->options,
              (std::vector<qint32>{1, 4, 2, 1, 1, 2, 1, 0}));
    QByteArray newer = bytes;
    newer.chop(4 * 9);
    QDataStream tail(&newer, QIODevice::Append);
    tail.setByteOrder(QDataStream::LittleEndian);
    for (qint32 v : {3, 1, 4, 2, 1, 1, 2, 1, 1})
        tail << v;
    EXPECT_FALSE(loadSet("MFactorByGroupingGenerator", newer));
}

TEST_F(FactorByGrouping, DialogRulesFollowTheCommonFactorAndComplexity)
{
    auto* dialog = set->classicDialog();
    auto button = [&](const char* name) { return dialog->findChild<QAbstractButton*>(name); };
    use({0, 2, 0, 1, 3, 0, 0, 1});
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_FALSE(button("IDC_CFVARIABLE")->isEnabled());
    EXPECT_FALSE(button("IDC_CFNEWVAR")->isEnabled());
    EXPECT_FALSE(button("IDC_TWO")->isEnabled());
    EXPECT_EQ(dialog->value(G::optCommonFactorCanBeVariable), 0);
    EXPECT_EQ(dialog->value(G::optCommonFactorNewVariable), 0);
    use({0, 2, 2, 1, 3, 1, 0, 1});
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_TRUE(button("IDC_CFVARIABLE")->isEnabled());
    EXPECT_TRUE(button("IDC_CFNEWVAR")->isEnabled());
    EXPECT_TRUE(button("IDC_TWO")->isEnabled());
    EXPECT_EQ(dialog->value(G::optCommonFactorNewVariable), 1);
    use({0, 2, 2, 0, 3, 1, 0, 1});
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_FALSE(button("IDC_CFNEWVAR")->isEnabled());
    EXPECT_EQ(dialog->value(G::optCommonFactorNewVariable), 0);
}

TEST_F(FactorByGrouping, BinomialsFollowTheBoundAndSigns)
{
    // Slider 0: a and c in 1..3, b and d in -3..3 without 0, coprime pairs; a
    // numeric common factor leaves the first int at 1000.
    for (qint32 noNegative : {0, 1}) {
        use({1, 0, 2, 0, 3, 1, noNegative, 0});
        bool negativeB = false;
        for (int seed = 1; seed <= 80; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const qint32* s = q->signatureParams;
            EXPECT_EQ(q->questionKindCode, 111);
            EXPECT_EQ(q->prompt, CString("Factor: "));
            EXPECT_EQ(s[0], 1000);
            EXPECT_GE(s[1], 1);
            EXPECT_LE(s[1], 3);
            EXPECT_GE(s[3], 1);
            EXPECT_LE(s[3], 3);
            for (int n : {2, 4}) {
                EXPECT_NE(s[n], 0);
                EXPECT_LE(std::abs(s[n]), 3);
            }
            EXPECT_EQ(gcd(s[1], s[2]), 1);
            EXPECT_EQ(gcd(s[3], s[4]), 1);
            EXPECT_EQ(s[5], 0);
            negativeB |= s[2] < 0;
            if (noNegative != 0) {
                EXPECT_GT(s[2], 0);
            }
        }
        EXPECT_EQ(negativeB, noNegative == 0);
    }
}

TEST_F(FactorByGrouping, OneVariableIsACubicBeforeTheFactor)
{
    use({1, 2, 0, 0, 3, 0, 0, 0});
    for (int seed = 1; seed <= 40; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(set->description, CString("Factoring by Grouping (One Variable)"));
        const MExpression& p = bodyOf(*q);
        EXPECT_EQ(degree(p), 3);
        EXPECT_NE(soleVariable(p), 0);
        // a·c·x³ + a·d·x² + b·c·x + b·d from the drawn ints.
        const qint32* s = q->signatureParams;
        const char x = soleVariable(p);
        double at2 = 0;
        ASSERT_TRUE(evaluate(p, &at2, x, 2.0));
        EXPECT_DOUBLE_EQ(at2, (4.0 * s[1] + s[2]) * (2.0 * s[3] + s[4]));
    }
}

TEST_F(FactorByGrouping, ReorderedTermsStandCrossProductsLast)
{
    // Two variables without powers: the body shows p1·q1, p2·q2, p1·q2,
    // p2·q1, so the first and last pairs share no common factor with a
    // neighbour in the given order.
    use({1, 2, 0, 0, 0, 2, 0, 0});
    for (int seed = 1; seed <= 40; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const qint32* s = q->signatureParams;
        const MExpression& p = bodyOf(*q);
        if (p.childCount() != 4)
            continue;
        MExpression c;
        MExpression rest;
        ASSERT_TRUE(splitCoefficient(*p.child(0), c, rest));
        double first = 0;
        ASSERT_TRUE(evaluate(c, &first, 0, 0));
        EXPECT_EQ(first, s[1] * s[3]);
        ASSERT_TRUE(splitCoefficient(*p.child(2), c, rest));
        double third = 0;
        ASSERT_TRUE(evaluate(c, &third, 0, 0));
        EXPECT_EQ(third, s[1] * s[4]);
    }
}

TEST_F(FactorByGrouping, TitlesNameTheVariablesAndWrongChoicesDiffer)
{
    const char* const titles[] = {
        "Factoring by Grouping (Two Variables)", "Factoring by Grouping (Three Variables)",
        "Factoring by Grouping (Four Variables)", "Factoring by Grouping (More Than One Variable)"};
    for (qint32 n = 0; n <= 3; ++n) {
        use({1, 2, 2, 1, n, 1, 0, 1});
        for (int seed = 1; seed <= 25; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q) << n << " " << seed;
            EXPECT_EQ(set->description, CString(titles[n]));
            for (int i = 0; i < 5; ++i) {
                const oracle::Verdict v = oracle::checkGrouping(*q, i);
                EXPECT_EQ(v == oracle::Verdict::answers, i == q->correctChoice())
                    << q->body.plainText().constData() << " : " << q->choiceList(i).plainText().constData();
            }
        }
    }
}

} // namespace
