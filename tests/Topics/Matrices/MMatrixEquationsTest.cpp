// Matrix equations: the option record, presets and dialog rule, the size
// table with positions outside it, and the equations and answers generated.

#include <cmath>
#include <string>

#include <QCheckBox>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/AnswerOracleMatrices.h"
#include "Topics/Matrices/MMatrixEquations.h"
#include "Topics/Quadratics/StoredTopicPart.h"
#include "Topics/Matrices/MatrixTopicFixture.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MMatrixEquationsGenerator, oracle::checkMatrixEquation);

namespace {

using G = MMatrixEquationsGenerator;

class MatrixEquations : public MatrixTopicFixture<G>
{
protected:
    MatrixEquations() : MatrixTopicFixture<G>("MMatrixEquationsGenerator") {}
};

TEST_F(MatrixEquations, DefaultsPresetsRuleAndStoredForm)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 1, 1, 0, 1}));
    EXPECT_EQ(set->directions, CString("DIRECTIONS NOT SET"));
    EXPECT_EQ(set->description, CString("Matrix Equations"));
    auto* dialog = set->classicDialog();
    dialog->setValue(G::optMultipleChoice, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 0, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 2, 0, 1}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 2, 1, 1, 1}));
    use({0, 1, 0, 0, 1});
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_EQ(dialog->value(G::optIncludeNoUnique), 0);
    EXPECT_FALSE(dialog->findChild<QCheckBox*>("IDC_NOSOLUTION")->isEnabled());
    use({1, 4, 2, 1, 1});
    EXPECT_EQ(storedTrailingInts(*set, 6), (std::vector<qint32>{1, 1, 4, 2, 1, 1}));
    EXPECT_FALSE(loadSet("MMatrixEquationsGenerator", withTopicPart(*set, 5, {2, 1, 4, 2, 1, 1})));
    auto loaded = loadSet("MMatrixEquationsGenerator", withTopicPart(*set, 5, {1, 1, 8, 2, 1, 1}));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(dynamic_cast<MClassicFrame*>(loaded.get())->options[G::optSize], 1);
}

TEST_F(MatrixEquations, SizeTableEndsAtItsEdges)
{
    const int fewest[] = {2, 2, 2, 3, 5};
    const int most[] = {3, 4, 6, 9, 12};
    const int largest[] = {12, 11, 9, 8, 6};
    for (int s = -3; s <= 9; ++s) {
        int f = 0;
        int m = 0;
        int e = 0;
        G::sizeBounds(s, f, m, e);
        const int at = s < 0 ? 0 : s > 4 ? 4 : s;
        EXPECT_EQ(f, fewest[at]);
        EXPECT_EQ(m, most[at]);
        EXPECT_EQ(e, largest[at]);
    }
    set->classicDialog()->values[G::optSize] = 8;
    EXPECT_TRUE(make(2));
}

// Every key passes the oracle; right sides stay within 40 or 50; without
// coefficient matrices no "No unique solution" appears.
TEST_F(MatrixEquations, EquationsFollowTheOptions)
{
    for (const std::vector<qint32>& options :
         {std::vector<qint32>{1, 0, 2, 0, 1}, {1, 4, 2, 0, 0}, {1, 2, 0, 1, 0}, {1, 3, 1, 1, 1}}) {
        use(options);
        int e = 0;
        int f = 0;
        int m = 0;
        G::sizeBounds(options[G::optSize], f, m, e);
        for (int seed = 1; seed <= 40; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            EXPECT_EQ(oracle::checkMatrixEquation(*q, q->correctChoice()), oracle::Verdict::answers) << seed;
            EXPECT_EQ(q->workSpaceHeight, 1500);
            const int count = set->solution.rowCount() * set->solution.columnCount();
            EXPECT_GE(count, options[G::optInverse] == 2 ? 1 : f);
            oracle::RealMatrix u;
            ASSERT_TRUE(oracle::realEntries(set->solution, u));
            for (const auto& row : u)
                for (double v : row)
                    EXPECT_LE(std::fabs(v), e);
            oracle::RealMatrix r;
            ASSERT_TRUE(oracle::realMatrixOf(set->right, r));
            for (const auto& row : r)
                for (double v : row)
                    EXPECT_LE(std::fabs(v), options[G::optComplexity] == 1 ? 50 : 40);
            if (options[G::optInverse] == 0) {
                EXPECT_FALSE(set->noUnique);
            }
            if (options[G::optInverse] == 2 && options[G::optSize] == 0) {
                EXPECT_EQ(set->solution.rowCount(), 2);
            }
            if (options[G::optSize] == 4 && options[G::optInverse] == 2) {
                EXPECT_EQ(set->solution.rowCount(), 3);
            }
        }
    }
    EXPECT_EQ(set->directions, CString("Solve each equation or state if there is no unique solution."));
}

TEST_F(MatrixEquations, AStopGivesUp)
{
    expectStopGivesUp();
}

} // namespace
