// Topics whose draws are repeated until they fit give up at once when the
// set's generation is stopping: the question is null and nothing spins on.

#include <atomic>
#include <string>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Topics/TopicTestSupport.h"

namespace {

class StoppedTopic : public ::testing::TestWithParam<const char*>
{
};

TEST_P(StoppedTopic, GivesUpAndMakesQuestionsAgainAfter)
{
    std::unique_ptr<MGenerator> set = createTopic(GetParam());
    ASSERT_TRUE(set);
    std::atomic<bool> stop{true};
    set->setStopFlag(&stop);
    EXPECT_FALSE(questionFromSeed(*set, 3));
    set->setStopFlag(nullptr);
    EXPECT_TRUE(questionFromSeed(*set, 3));
    set.reset();
    flushDeferredDeletes();
}

INSTANTIATE_TEST_SUITE_P(DrawUntilTheyFit, StoppedTopic,
                         ::testing::Values("MEvalFunctionGenerator", "MFunctionOperationsGenerator",
                                           "MFunctionInverseGenerator", "MPointsIn3DGenerator",
                                           "MPlaneGenerator", "MSystemOfThreeGenerator"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
