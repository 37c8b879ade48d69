// Radical equations: the option table and its three schemas (schema 1 with
// one stored type), the presets, the dialog's rules also on stored records,
// the shapes' roots, the rational exponents and the wrong choices, which
// show each value once.

#include <cmath>
#include <set>
#include <string>

#include <QLabel>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/Radicals/MRadicalEquation.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/StoredRecordSupport.h"
#include "Topics/TopicTestSupport.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MRadicalEquationGenerator, oracle::checkRadicalEquationRoots);

namespace {

using G = MRadicalEquationGenerator;
// multipleChoice, numRange, steps, single, rad=rad, rad=var, rad=bi, rad=rad+num, isolated, rational
using Options = std::vector<qint32>;

class RadicalEquation : public ClassicTopicFixture<G>
{
protected:
    RadicalEquation() : ClassicTopicFixture<G>("MRadicalEquationGenerator") {}
};

TEST_F(RadicalEquation, DefaultsPresetsAndTexts)
{
    EXPECT_EQ(set->options, (Options{0, 3, 1, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(set->directions, CString("Solve each equation.  Remember to check for extraneous solutions."));
    EXPECT_EQ(set->description, CString("Solving Radical Equations"));
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Equations Involving Square Roots"));
    dialog->values = {1, 5, 0, 0, 0, 0, 0, 1, 0, 1};
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (Options{1, 1, 0, 1, 0, 0, 0, 0, 1, 1}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (Options{1, 3, 1, 1, 1, 1, 0, 0, 1, 1}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (Options{1, 3, 1, 0, 0, 0, 1, 1, 0, 1}));
}

TEST_F(RadicalEquation, DialogRules)
{
    // Only radical = binomial: steps forced to one or two, isolation allowed.
    Options binomial = afterChange({0, 3, 0, 0, 0, 0, 1, 0, 1, 0});
    EXPECT_EQ(binomial[G::optStepsIndex], 1);
    EXPECT_FALSE(enabled("groupBox_Steps_within_radical"));
    EXPECT_FALSE(enabled("IDC_ZEROONE"));
    EXPECT_TRUE(enabled("IDC_ISOLATED"));
    EXPECT_EQ(binomial[G::optRadicalIsolated], 1);
    // Only radical = radical + number: no isolation.
    Options plusNumber = afterChange({0, 3, 0, 0, 0, 0, 0, 1, 1, 0});
    EXPECT_EQ(plusNumber[G::optRadicalIsolated], 0);
    EXPECT_FALSE(enabled("IDC_ISOLATED"));
    // No type at all: the single radical comes back.
    Options none = afterChange({0, 3, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(none[G::optUseSingleRadical], 1);
    EXPECT_TRUE(enabled("IDC_ZEROONE"));
    EXPECT_EQ(set->classicDialog()->findChild<QLabel*>("rangeLabel")->text(), QString::fromUtf8("\xC2\xB1"
                                                                                                "10"));
}

TEST(RadicalEquationRecords, EachSchemaLoadsWithItsValues)
{
    struct Case
    {
        const char* what;
        qint32 schema;
        Options stored;
        Options expected;
    };
    const std::vector<Case> cases = {
        {"schema 3", 3, {1, 7, 0, 1, 0, 1, 0, 0, 1, 1}, {1, 7, 0, 1, 0, 1, 0, 0, 1, 1}},
        {"schema 2 has no rational exponents",
         2,
         {1, 7, 0, 0, 1, 0, 0, 0, 0},
         {1, 7, 0, 0, 1, 0, 0, 0, 0, 0}},
        {"schema 1 with type 3", 1, {0, 2, 1, 3, 1}, {0, 2, 1, 0, 0, 0, 1, 0, 1, 0}},
        {"schema 1 with type 0", 1, {1, 4, 0, 0, 0}, {1, 4, 0, 1, 0, 0, 0, 0, 0, 0}},
        // A type outside the five leaves none: the dialog's rule allows the single radical.
        {"schema 1 with type 7", 1, {0, 2, 0, 7, 1}, {0, 2, 0, 1, 0, 0, 0, 0, 1, 0}},
        {"schema 1 with type -1", 1, {0, 2, 0, -1, 0}, {0, 2, 0, 1, 0, 0, 0, 0, 0, 0}},
        {"every type off", 3, {0, 2, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 2, 0, 1, 0, 0, 0, 0, 0, 0}},
        {"only binomial shapes with one step",
         3,
         {0, 2, 0, 0, 0, 0, 0, 1, 1, 0},
         {0, 2, 1, 0, 0, 0, 0, 1, 0, 0}},
        {"a size out of range", 3, {0, 11, 0, 1, 0, 0, 0, 0, 0, 0}, {0, 3, 0, 1, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectStoredRecordLoads("MRadicalEquationGenerator", c.schema, c.stored, c.expected);
    }
    for (qint32 schema : {4, 30})
        EXPECT_TRUE(refusesAsFutureVersion("MRadicalEquationGenerator", schema)) << schema;
}

TEST_F(RadicalEquation, BinomialShapeListsARootExactlyWhenTheSideIsNotNegative)
{
    use({1, 3, 1, 0, 0, 0, 1, 0, 0, 0});
    int none = 0;
    for (int seed = 1; seed <= 60; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const int a = q->signatureParams[0];
        const int b = q->signatureParams[1];
        const int g = q->signatureParams[2];
        const int h = (g - (a + b)) / 2;
        const MSolutionSet& set = *q->choiceList(q->correctChoice()).itemAt(0)->payload<MSolutionSet>();
        std::set<int> expected;
        if (b + h >= 0)
            expected.insert(b);
        if (a + h >= 0)
            expected.insert(a);
        std::set<int> listed;
        for (int k = 0; k < set.count(); ++k) {
            int v = 0;
            ASSERT_TRUE(getIntegerValue(*set.solutionAt(k), &v));
            listed.insert(v);
        }
        EXPECT_EQ(listed, expected) << text(q->body);
        none += set.isEmpty() ? 1 : 0;
        EXPECT_EQ(q->signatureParams[5], 2);
    }
    EXPECT_LT(none, 30);
}

TEST_F(RadicalEquation, WrongChoicesShowEachValueOnceAndDiffer)
{
    for (int type = 0; type < 5; ++type) {
        Options o{1, 3, 1, 0, 0, 0, 0, 0, 0, 0};
        o[G::optUseSingleRadical + type] = 1;
        use(o);
        for (int seed = 1; seed <= 30; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q) << type;
            // Choices differ by the values they show, in whatever order.
            std::set<std::set<long long>> shown;
            for (int i = 0; i < 5; ++i) {
                const std::string choice = text(q->choiceList(i));
                EXPECT_EQ(choice.find("mult"), std::string::npos) << choice;
                const MSolutionSet& set = *q->choiceList(i).itemAt(0)->payload<MSolutionSet>();
                std::set<long long> values;
                for (int k = 0; k < set.count(); ++k) {
                    double v = 0;
                    EXPECT_TRUE(evaluate(*set.solutionAt(k), &v, 0, 0.0)) << choice;
                    EXPECT_EQ(set.multiplicity(k), 1) << choice;
                    values.insert(std::llround(v * 1e6));
                }
                EXPECT_EQ(values.size(), static_cast<size_t>(set.count())) << choice;
                shown.insert(values);
            }
            EXPECT_EQ(shown.size(), 5u);
            if (type == 0) {
                for (int i = 0; i < 5; ++i)
                    EXPECT_NE(text(q->choiceList(i)).find("No solution"), 0u) << text(q->choiceList(i));
            }
        }
    }
}

TEST_F(RadicalEquation, RationalExponentsReplaceEveryRadicalOfSomeQuestions)
{
    use({0, 3, 1, 1, 1, 1, 1, 1, 0, 1});
    int powers = 0;
    for (int seed = 1; seed <= 60; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const std::string body = text(q->body);
        const bool power = body.find("^ ((1 / 2))") != std::string::npos;
        const bool radical =
            body.find("root(") != std::string::npos || body.find("sqrt(") != std::string::npos;
        EXPECT_NE(power, radical) << body;
        powers += power ? 1 : 0;
    }
    EXPECT_GT(powers, 10);
    EXPECT_LT(powers, 40);
}

// Single radicals over the largest numbers (√(a/285) = 271) now and then
// leave the equation solver without a solution: the draft is drawn again, so
// every question is made.
TEST_F(RadicalEquation, SingleRadicalsOverTheLargestNumbersAreAlwaysMade)
{
    for (qint32 rational : {0, 1}) {
        use({0, 10, 0, 1, 0, 0, 0, 0, 0, rational});
        for (int seed = 1; seed <= 1500; ++seed) {
            seedRandom(static_cast<unsigned int>(seed));
            std::unique_ptr<MQuestion> q(set->generateQuestion());
            EXPECT_TRUE(q) << "seed " << seed;
        }
    }
}

} // namespace
