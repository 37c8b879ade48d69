// Systems of quadratic equations: the option table, presets and the dialog's
// rule (also on stored records), every complexity judged by the answer
// oracle with and without x-values and systems without solution, the point
// check with its two choices, the wrong choices drawn from the pool in pool
// order, and a pool larger than ten points.

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MOrderedPair.h"
#include "Topics/AnswerOracleConicEquations.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/Conics/ConicEquationOracleSupport.h"
#include "Topics/Conics/MQuadraticSystems.h"
#include "Topics/StoredRecordSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MQuadraticSystemsGenerator, oracle::checkQuadraticSystem);

namespace {

using G = MQuadraticSystemsGenerator;
using Options = std::vector<qint32>;

class QuadraticSystems : public ClassicTopicFixture<G>
{
protected:
    QuadraticSystems() : ClassicTopicFixture<G>("MQuadraticSystemsGenerator") {}
};

TEST_F(QuadraticSystems, DefaultsPresetsAndRule)
{
    EXPECT_EQ(set->options, (Options{0, 2, 1, 0}));
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Systems of Quadratic Equations"));
    dialog->values = {1, 1, 0, 1};
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (Options{1, 0, 1, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (Options{1, 1, 1, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (Options{1, 2, 1, 0}));
    EXPECT_EQ(afterChange({0, G::checkPoint, 1, 1})[G::optSolveForXOnly], 0);
    EXPECT_FALSE(enabled("IDC_XONLY"));
    afterChange({0, G::twoConics, 1, 1});
    EXPECT_TRUE(enabled("IDC_XONLY"));
}

TEST(QuadraticSystemsRecords, StoredRecordsGetTheDialogsRuleAndRanges)
{
    struct Case
    {
        const char* what;
        Options stored;
        Options expected;
    };
    const std::vector<Case> cases = {
        {"as stored", {1, 1, 0, 1}, {1, 1, 0, 1}},
        {"x-values of a point check", {0, 0, 1, 1}, {0, 0, 1, 0}},
        {"a complexity outside the table", {0, 3, 1, 0}, {0, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectStoredRecordLoads("MQuadraticSystemsGenerator", 1, c.stored, c.expected);
    }
    EXPECT_TRUE(refusesAsFutureVersion("MQuadraticSystemsGenerator", 2));
}

TEST_F(QuadraticSystems, EverySystemIsJudgedByTheOracle)
{
    for (int complexity = 0; complexity < 3; ++complexity) {
        for (int xOnly = 0; xOnly < 2; ++xOnly) {
            if (complexity == G::checkPoint && xOnly == 1)
                continue;
            use({1, complexity, 1, xOnly});
            for (int seed = 1; seed <= 40; ++seed) {
                SCOPED_TRACE(testing::Message()
                             << "complexity " << complexity << " x only " << xOnly << " seed " << seed);
                auto q = make(seed);
                ASSERT_TRUE(q);
                expectJudgedByOracle(*q, oracle::checkQuadraticSystem);
            }
        }
    }
}

TEST_F(QuadraticSystems, APointCheckOffersYesAndNo)
{
    use({1, G::checkPoint, 1, 0});
    for (int seed = 1; seed <= 10; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->numChoices, 2);
        const std::string answer = text(q->choiceList(q->correctChoice()));
        EXPECT_EQ(answer, set->pointIsSolution ? "Yes" : "No");
        EXPECT_EQ(q->prompt, CString("Does the point solve the system?  "));
    }
    EXPECT_EQ(set->description, CString("Checking Solutions to Systems of Quadratic Equations"));
}

TEST_F(QuadraticSystems, TextsOfTheSolvingKinds)
{
    use({0, G::lineAndConic, 0, 1});
    auto q = make(2);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->prompt, CString("Solve for x: "));
    EXPECT_EQ(set->directions, CString("Solve each system of equations for x only."));
    EXPECT_EQ(set->description, CString("Solving Linear/Quadratic Systems of Equations (for x Only)"));
    use({0, G::twoConics, 0, 0});
    ASSERT_TRUE(make(2));
    EXPECT_EQ(set->description, CString("Solving Quadratic/Quadratic Systems of Equations"));
}

// The pool's points in pool order: each point of a choice stands later in the
// pool than the one before it.
TEST_F(QuadraticSystems, WrongChoicesListPoolPointsInPoolOrder)
{
    use({1, G::twoConics, 1, 0});
    for (int seed = 1; seed <= 20; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        for (int i = 0; i < q->numChoices; ++i) {
            if (i == q->correctChoice())
                continue;
            const MMathList& choice = q->choiceList(i);
            int last = -1;
            for (int k = 0; k < choice.count(); ++k) {
                if (choice.itemAt(k)->kind() != MMathObject::kindOrderedPair)
                    continue;
                const int at = set->wrongPointPool.indexOf(*choice.itemAt(k));
                EXPECT_GT(at, last) << text(choice);
                last = at;
            }
        }
    }
}

// The pool can pass ten points when three different x-values are wanted;
// the shuffled index list then covers the whole pool.
TEST_F(QuadraticSystems, APoolOfMoreThanTenPointsIsServed)
{
    use({1, G::twoConics, 1, 0});
    ASSERT_TRUE(make(1));
    set->wrongPointPool.clear();
    for (int i = 0; i < 14; ++i)
        set->wrongPointPool.insert(MMathObject(MOrderedPair(MExpression(i), MExpression(-i))));
    for (int draw = 0; draw < 200; ++draw) {
        const MMathList choice = set->wrongChoiceFromPool();
        for (int k = 0; k < choice.count(); ++k) {
            if (choice.itemAt(k)->kind() == MMathObject::kindOrderedPair) {
                EXPECT_GE(set->wrongPointPool.indexOf(*choice.itemAt(k)), 0);
            }
        }
    }
}

} // namespace
