// The Easy, Medium and Hard buttons of the dialogs whose presets are table
// data, pressed as a teacher presses them: the values a dialog holds after the
// whole press (its rules included) in free response, Easy to Hard, and then in
// multiple choice, Hard back to Easy, so that each preset is also reached
// from a neighbour with another slider range, degree list or question type.

#include <vector>

#include <QPushButton>

#include <gtest/gtest.h>

#include "Common/Document/MGenerator.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MModernTopic.h"
#include "Topics/TopicTestSupport.h"

namespace {

using Values = std::vector<qint32>;

struct Press
{
    const char* button;
    Values values;
};

struct Case
{
    const char* className;
    // Free response: easy, medium, hard; then multiple choice: hard, medium, easy.
    Press presses[6];
};

const Case kCases[] = {
    {"MEqSystemGraphingGenerator",
     {
         {"easy", {0, 0, 0, 0, 0, 1}},
         {"medium", {0, 1, 0, 1, 0, 1}},
         {"hard", {0, 1, 0, 1, 0, 2}},
         {"hard", {1, 1, 0, 1, 1, 2}},
         {"medium", {1, 1, 0, 1, 1, 1}},
         {"easy", {1, 0, 0, 0, 0, 1}},
     }},
    {"MPolynomialFunctionsGenerator",
     {
         {"easy", {0, 1, 1, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 5, 2}},
         {"medium", {0, 1, 1, 1, 1, 1, 1, 0, 2, 0, 0, 0, 0, 1, 1, 1, 0, 1, 0, 1, 0, 5, 3}},
         {"hard", {0, 1, 1, 1, 1, 1, 1, 1, 2, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 10, 5}},
         {"hard", {1, 1, 1, 1, 1, 1, 1, 1, 2, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 10, 5}},
         {"medium", {1, 1, 1, 1, 1, 1, 1, 0, 2, 0, 0, 0, 0, 1, 1, 1, 0, 1, 0, 1, 0, 5, 3}},
         {"easy", {1, 1, 1, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 5, 2}},
     }},
    {"MCombinationsGenerator",
     {
         {"easy", {0, 1, 0, 0}},
         {"medium", {0, 6, 1, 0}},
         {"hard", {0, 9, 1, 1}},
         {"hard", {1, 9, 1, 1}},
         {"medium", {1, 6, 1, 0}},
         {"easy", {1, 1, 0, 0}},
     }},
    {"MPermutationsGenerator",
     {
         {"easy", {0, 0, 0, 0, 0}},
         {"medium", {0, 6, 1, 1, 1}},
         {"hard", {0, 9, 2, 1, 2}},
         {"hard", {1, 9, 2, 1, 2}},
         {"medium", {1, 6, 1, 1, 1}},
         {"easy", {1, 0, 0, 0, 0}},
     }},
    {"MGraphRadicalsGenerator",
     {
         {"easy", {0, 0, 2, 0, 0, 0, 0, 0, 1, 0}},
         {"medium", {0, 2, 1, 1, 1, 0, 1, 0, 1, 1}},
         {"hard", {0, 2, 2, 2, 2, 2, 1, 1, 1, 1}},
         {"hard", {1, 2, 2, 2, 2, 2, 1, 1, 1, 1}},
         {"medium", {1, 2, 1, 1, 1, 0, 1, 0, 1, 1}},
         {"easy", {1, 0, 2, 0, 0, 0, 0, 0, 1, 0}},
     }},
    {"MEqSystemWordsGenerator",
     {
         {"easy", {0, 1, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0}},
         {"medium", {0, 3, 0, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1}},
         {"hard", {0, 5, 0, 2, 0, 0, 0, 1, 1, 1, 1, 1, 0}},
         {"hard", {1, 5, 0, 2, 0, 0, 0, 1, 1, 1, 1, 1, 0}},
         {"medium", {1, 3, 0, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1}},
         {"easy", {1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0}},
     }},
    {"MRelationsAndFunctionsZtGenerator",
     {
         {"easy", {0, 5, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}},
         {"medium", {0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
         {"hard", {0, 5, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0}},
         {"hard", {1, 5, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0}},
         {"medium", {1, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
         {"easy", {1, 5, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}},
     }},
};

// The dialog's working copy of the options (a modern dialog's question type
// first, as a classic dialog holds it).
Values dialogValues(MQueryOptions& dialog)
{
    if (auto* classic = dynamic_cast<MClassicOptions*>(&dialog))
        return classic->values;
    Values values;
    if (auto* modern = dynamic_cast<MModernOptions*>(&dialog)) {
        values.push_back(modern->freeResponseIndex);
        values.insert(values.end(), modern->values.begin(), modern->values.end());
    }
    return values;
}

TEST(PresetButtons, SetTheValuesOfTheirTopic)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.className);
        auto set = createTopic(c.className);
        ASSERT_TRUE(set);
        MQueryOptions* dialog = set->optionsDialog;
        ASSERT_TRUE(dialog);
        // The dialog shows its options when it opens.
        dialog->updateData(false);
        for (int i = 0; i < 6; ++i) {
            if (i == 3) {
                set->setQuestionType(MGenerator::multipleChoiceType);
                dialog->updateData(false);
            }
            auto* button = dialog->findChild<QPushButton*>(QString::fromLatin1(c.presses[i].button));
            ASSERT_TRUE(button);
            button->click();
            EXPECT_EQ(dialogValues(*dialog), c.presses[i].values) << i << " " << c.presses[i].button;
        }
        set.reset();
        flushDeferredDeletes();
    }
}

} // namespace
