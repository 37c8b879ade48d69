// Worker copies carry no options dialog until one is opened: for every
// registered topic, both question types and every preset, such a copy makes
// from a seed exactly the question that the set itself makes from that seed,
// and so does a copy once it has built its dialog.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Document/MGenerator.h"
#include "Common/Document/MQueryOptions.h"
#include "Topics/MTopicRegistration.h"
#include "Topics/TopicTestSupport.h"

namespace {

class WorkerCopies : public ::testing::TestWithParam<const char*>
{
protected:
    void TearDown() override { flushDeferredDeletes(); }
};

TEST_P(WorkerCopies, MakeTheQuestionsOfTheSetWithoutADialog)
{
    // The default options, then the dialog's easy, medium and hard presets.
    using Preset = void (MQueryOptions::*)();
    const Preset presets[] = {nullptr, &MQueryOptions::setEasyOptions, &MQueryOptions::setMediumOptions,
                              &MQueryOptions::setHardOptions};
    for (const int type : {int(MGenerator::multipleChoiceType), int(MGenerator::freeResponseType)}) {
        for (int preset = 0; preset < 4; ++preset) {
            std::unique_ptr<MGenerator> set = createTopic(GetParam());
            ASSERT_TRUE(set);
            ASSERT_TRUE(set->optionsDialog);
            set->setQuestionType(type);
            if (presets[preset])
                (set->optionsDialog->*presets[preset])();
            set->dialogToOptions();

            std::vector<std::unique_ptr<MGenerator>> withDialog = set->makeWorkerCopies(1);
            std::vector<std::unique_ptr<MGenerator>> without = set->makeWorkerCopies(2);
            ASSERT_EQ(withDialog.size(), 1u);
            ASSERT_EQ(without.size(), 2u);
            EXPECT_EQ(without[0]->optionsDialog, nullptr);
            EXPECT_FALSE(MGenerator::makingCopyWithoutDialog());
            ASSERT_TRUE(withDialog[0]->createOptionsDialog());
            ASSERT_NE(withDialog[0]->optionsDialog, nullptr);
            EXPECT_EQ(withDialog[0]->optionsDialog->generator, withDialog[0].get());
            // The dialog built later shows the set's options: taken back, they
            // store as the set's.
            withDialog[0]->dialogToOptions();
            EXPECT_EQ(withDialog[0]->optionsKey(), set->optionsKey());
            for (unsigned int seed = 4100; seed < 4106; ++seed) {
                const QByteArray expected = storedQuestionFromSeed(*set, seed);
                EXPECT_FALSE(expected.isEmpty())
                    << "type " << type << " preset " << preset << " seed " << seed;
                EXPECT_EQ(storedQuestionFromSeed(*withDialog[0], seed), expected)
                    << "type " << type << " preset " << preset << " seed " << seed;
                // Every copy makes the seeds in the same order as the set: a
                // topic may count attempts over a generator's whole life.
                for (const std::unique_ptr<MGenerator>& copy : without)
                    EXPECT_EQ(storedQuestionFromSeed(*copy, seed), expected)
                        << "type " << type << " preset " << preset << " seed " << seed;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Registered, WorkerCopies, ::testing::ValuesIn(topicClassNames()),
                         [](const ::testing::TestParamInfo<const char*>& info) { return info.param; });

} // namespace
