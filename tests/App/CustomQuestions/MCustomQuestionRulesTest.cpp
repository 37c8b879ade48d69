// What the worksheet does differently for a custom set, checked on the real
// class: no redraw on equal choice values, no "None of these", no merging by
// settings, fixed for regeneration and scaling, converted back from its
// read-only form, and custom directions in the export.

#include "App/CustomQuestions/CustomQuestionTestSupport.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MReadOnlyGenerator.h"
#include "Common/Document/MVeltraQuestionSetRecord.h"
#include "Common/Document/TestTopic.h"

namespace {

class CustomQuestionRules : public CustomQuestionTest
{
protected:
    MDocument& doc() { return theApp().document; }

    MCustomQuestionGenerator* addCustom()
    {
        MCustomQuestionGenerator* set = makeSet(sampleContent());
        doc().sets.addTail(set);
        doc().renumber();
        return set;
    }

    TestTopic* addTopic(int count)
    {
        registerRuntimeClass("TestTopic", &TestTopic::classRecord());
        auto* set = new TestTopic();
        set->optionsToDialog();
        set->setDirectionsAndTitle();
        for (int guard = 0; set->questionCount() < count && guard < 100; ++guard) {
            MQuestion* question = set->makeQuestion();
            if (question && !set->addQuestionIfUnique(question))
                delete question;
        }
        doc().sets.addTail(set);
        doc().renumber();
        return set;
    }
};

TEST_F(CustomQuestionRules, EqualChoiceValuesAreAcceptedAndNoneOfTheseIsNeverAdded)
{
    theApp().preferences.noneOfThese = 2;
    MCustomQuestionGenerator* set = addCustom();
    EXPECT_TRUE(set->isExemptFromEqualChoices());
    for (int i = 0; i < 10; ++i) {
        std::unique_ptr<MQuestion> question(set->makeQuestion());
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->choiceIsNoneOfThese, -1);
    }
    // A topic's set under the same preference does get the choice.
    TestTopic* topic = addTopic(0);
    topic->multipleChoice = 1;
    topic->optionsToDialog();
    bool noneOfThese = false;
    for (int i = 0; i < 10 && !noneOfThese; ++i) {
        std::unique_ptr<MQuestion> question(topic->makeQuestion());
        noneOfThese = question && question->choiceIsNoneOfThese >= 0;
    }
    EXPECT_TRUE(noneOfThese);
}

TEST_F(CustomQuestionRules, EqualCustomSetsNeverMerge)
{
    addCustom();
    addCustom();
    EXPECT_FALSE(doc().consolidateSets());
    EXPECT_EQ(doc().setCount(), 2);
}

TEST_F(CustomQuestionRules, CustomSetsAreFixedAndScaleToOneQuestionEach)
{
    addCustom();
    addCustom();
    EXPECT_TRUE(doc().allSetsFixed());
    int total = 0;
    int smallest = 0;
    int largest = 0;
    doc().computeScaleRange(total, smallest, largest);
    EXPECT_EQ(total, 2);
    EXPECT_EQ(smallest, 2);
    EXPECT_EQ(largest, 2);
    doc().scaleQuestionCount(3);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("Custom questions cannot be duplicated.")));

    addTopic(3);
    EXPECT_FALSE(doc().allSetsFixed());
    doc().computeScaleRange(total, smallest, largest);
    EXPECT_EQ(total, 5);
    EXPECT_EQ(smallest, 3);
    EXPECT_EQ(largest, 102);
    // Scaling to 8 leaves each custom set at its one question.
    doc().scaleQuestionCount(8);
    EXPECT_EQ(doc().setAt(0)->questionCount(), 1);
    EXPECT_EQ(doc().setAt(1)->questionCount(), 1);
    EXPECT_EQ(doc().questionCount(), 8);
}

TEST_F(CustomQuestionRules, AReadOnlyCopyFromAnotherProgramIsConvertedBackOnLoading)
{
    MCustomQuestionGenerator* set = addCustom();
    std::unique_ptr<MReadOnlyGenerator> copy = set->makeReadOnlyCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->OriginalClass, CString("MCustomQuestionGenerator"));
    copy->ImportedFrom = "Another Worksheet Maker";
    doc().sets.removeAll();
    delete set;
    doc().sets.addTail(copy.release());
    QBuffer saved;
    ASSERT_TRUE(doc().saveToDevice(&saved));
    MDocument reopened;
    reopened.reset();
    QBuffer input;
    input.setData(saved.data());
    ASSERT_TRUE(reopened.loadFromDevice(&input));
    ASSERT_EQ(reopened.setCount(), 1);
    auto* back = dynamic_cast<MCustomQuestionGenerator*>(reopened.setAt(0));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->content.answerText, CString("The steep one"));
    EXPECT_EQ(back->questionCount(), 1);
}

TEST_F(CustomQuestionRules, TheExportCountsCustomDirections)
{
    MCustomQuestionGenerator* set = addCustom();
    std::unique_ptr<MVeltraQuestionSetRecord> record = set->exportSummary();
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->customDirections());
    TestTopic* topic = addTopic(1);
    EXPECT_FALSE(topic->exportSummary()->customDirections());
}

} // namespace
