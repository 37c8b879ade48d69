// Operations on functions: the option record and presets, the dialog's
// rules, self-composition with one definition line, the factors of linear
// combinations and the texts of each complexity.

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/GeneralFunctions/MFunctionOperations.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleFunctions.h"

PLETHIC_ANSWER_ORACLE(MFunctionOperationsGenerator, oracle::checkFunctionResult);

namespace {

using G = MFunctionOperationsGenerator;

class FunctionOperations : public ClassicTopicFixture<G>
{
protected:
    FunctionOperations() : ClassicTopicFixture("MFunctionOperationsGenerator") {}
    MClassicOptions& dialog() { return *set->classicDialog(); }
    static int lines(const MExpQuestion& q)
    {
        return q.body.itemAt(0)->payload<MVerticalList>()->lineCount();
    }
};

TEST_F(FunctionOperations, DefaultsPresetsAndRules)
{
    EXPECT_EQ(storedTrailingInts(*set, 11), (std::vector<qint32>{1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}));
    dialog().setValue(G::optMultipleChoice, 1);
    dialog().setEasyOptions();
    EXPECT_EQ(dialog().values, (Options{1, 0, 0, 0, 1, 1, 1, 1, 0, 0}));
    dialog().setMediumOptions();
    EXPECT_EQ(dialog().values, (Options{1, 2, 1, 0, 1, 1, 1, 1, 1, 1}));
    dialog().setHardOptions();
    EXPECT_EQ(dialog().values, (Options{1, 2, 2, 0, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(afterChange({0, 0, 0, 1, 0, 0, 0, 0, 0, 0}), (Options{0, 0, 0, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(enabled("IDC_RECURSIVE"));
    afterChange({0, 0, 0, 1, 0, 0, 0, 0, 1, 0});
    EXPECT_TRUE(enabled("IDC_RECURSIVE"));
}

// Only composition, with itself allowed: some questions define one rule only.
TEST_F(FunctionOperations, SelfCompositionShowsOneDefinition)
{
    use({0, 2, 1, 1, 0, 0, 0, 0, 1, 0});
    int single = 0;
    for (int seed = 0; seed < 120; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q) << seed;
        EXPECT_EQ(q->signatureParams[2], G::composition);
        if (lines(*q) == 2) {
            ++single;
            EXPECT_EQ(q->signatureParams[0], q->signatureParams[1]);
        }
    }
    EXPECT_GT(single, 5);
    EXPECT_LT(single, 40);
    EXPECT_EQ(set->description, CString("Function Operations - Evaluating at a Real Value"));
}

// A combination never has both factors 1, and its signature carries them.
TEST_F(FunctionOperations, LinearCombinationFactorsInTheSignature)
{
    use({1, 1, 2, 0, 0, 0, 0, 0, 0, 1});
    for (int seed = 0; seed < 60; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q) << seed;
        const int packed = q->signatureParams[4];
        const int k2 = ((packed % 1000) + 1500) % 1000 - 500;
        const int k1 = (packed - k2) / 1000;
        EXPECT_TRUE(k1 != 1 || k2 != 1) << packed;
        EXPECT_TRUE(k1 >= -5 && k1 <= 5 && k1 != 0 && k2 >= -5 && k2 <= 5 && k2 != 0) << packed;
        EXPECT_EQ(q->workSpaceHeight, 400);
    }
    EXPECT_EQ(set->description, CString("Function Operations - Evaluating At An Expression"));
    EXPECT_EQ(set->directions, CString("Perform the indicated operation."));
}

} // namespace
