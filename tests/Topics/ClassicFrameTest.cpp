// The classic topic frame, seen through the first classic topic: the stored
// form and its bad inputs, the shared question-type rule, the copies between
// generator and dialog, and the preset buttons.

#include <QBuffer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AlgebraBasics/MOrderOfOp.h"

namespace {

using G = MOrderOfOpGenerator;

class ClassicFrame : public TopicFixture<G>
{
protected:
    ClassicFrame() : TopicFixture("MOrderOfOpGenerator") {}
    void SetUp() override
    {
        TopicFixture::SetUp();
        if (set)
            dialog = set->classicDialog();
    }

    // Bytes of the base part alone, which precede the topic part.
    int basePartLength()
    {
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        CArchive ar(&buffer, CArchive::store);
        set->MGenerator::serialize(ar);
        ar.close();
        return buffer.data().size();
    }

    MClassicOptions* dialog = nullptr;
};

TEST_F(ClassicFrame, StoresSchemaOneThenTheOptionsInFieldOrder)
{
    set->options = {1, 2, 1, 0, 0, 1, 1, 5, 4, 0};
    const QByteArray bytes = storeSet(*set);
    const int base = basePartLength();
    ASSERT_EQ(bytes.size(), base + 4 * 11);
    QDataStream in(bytes.mid(base));
    in.setByteOrder(QDataStream::LittleEndian);
    qint32 value = 0;
    in >> value;
    EXPECT_EQ(value, 1);
    for (qint32 expected : set->options) {
        in >> value;
        EXPECT_EQ(value, expected);
    }
    std::unique_ptr<MGenerator> loaded = loadSet("MOrderOfOpGenerator", bytes);
    ASSERT_TRUE(loaded);
    auto* topic = static_cast<G*>(loaded.get());
    EXPECT_EQ(topic->options, set->options);
    EXPECT_EQ(topic->classicDialog()->values, set->options);
}

TEST_F(ClassicFrame, RefusesANewerTopicSchema)
{
    QByteArray bytes = storeSet(*set);
    const int base = basePartLength();
    bytes[base] = 2;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<MGenerator> fresh = createTopic("MOrderOfOpGenerator");
    CArchive ar(&buffer, CArchive::load);
    EXPECT_THROW(fresh->serialize(ar), MLoadingFutureVersionException);
}

TEST_F(ClassicFrame, TruncatedTopicPartIsRefused)
{
    const QByteArray bytes = storeSet(*set);
    const int base = basePartLength();
    for (int length : {base, base + 2, base + 4, base + 21, static_cast<int>(bytes.size()) - 1})
        EXPECT_FALSE(loadSet("MOrderOfOpGenerator", bytes.left(length))) << "length " << length;
}

TEST_F(ClassicFrame, QuestionTypeRuleTouchesOnlyTypesEightAndNine)
{
    seedRandom(3);
    set->questionList.addTail(set->makeQuestion());
    set->setQuestionType(10);
    EXPECT_EQ(set->options[G::optQuestionType], 0);
    EXPECT_EQ(set->commonQuestionType(), MGenerator::freeResponseType);
    set->setQuestionType(8);
    EXPECT_EQ(set->options[G::optQuestionType], 1);
    EXPECT_EQ(dialog->values[G::optQuestionType], 1);
    EXPECT_EQ(set->commonQuestionType(), MGenerator::multipleChoiceType);
    set->setQuestionType(9);
    EXPECT_EQ(set->options[G::optQuestionType], 0);
    EXPECT_EQ(dialog->values[G::optQuestionType], 0);
}

TEST_F(ClassicFrame, GenerationReadsTheDialogsWorkingCopy)
{
    dialog->values[G::optComplexity] = 1;
    seedRandom(11);
    std::unique_ptr<MQuestion> question(set->generateQuestion());
    ASSERT_TRUE(question);
    EXPECT_EQ(set->options[G::optComplexity], 0);
    EXPECT_EQ(set->description, CString("Evaluating Expressions with Integers"));
    set->dialogToOptions();
    EXPECT_EQ(set->options[G::optComplexity], 1);
}

TEST_F(ClassicFrame, PresetButtonsKeepQuantityAndQuestionType)
{
    set->setQuestionType(8);
    dialog->quantity = 12;
    dialog->updateData(false);
    dialog->findChild<QPushButton*>(QStringLiteral("hard"))->click();
    EXPECT_EQ(dialog->values[G::optQuestionType], 1);
    EXPECT_EQ(dialog->quantity, 12);
    EXPECT_TRUE(dialog->findChild<QRadioButton*>(QStringLiteral("multipleChoice"))->isChecked());
    EXPECT_EQ(dialog->values[G::optComplexity], 1);
    EXPECT_TRUE(dialog->findChild<QRadioButton*>(QStringLiteral("IDC_ALGEBRAIC"))->isChecked());
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("quantity"))->text(), QStringLiteral("12"));
}

TEST_F(ClassicFrame, WorkerCopiesCarryTheOptions)
{
    set->options[G::optNumberFormat] = 2;
    set->options[G::optNumberSize] = 4;
    auto copies = set->makeWorkerCopies(2);
    ASSERT_EQ(copies.size(), 2u);
    for (auto& copy : copies) {
        auto* topic = static_cast<G*>(copy.get());
        EXPECT_EQ(topic->classicDialog()->values, set->options);
        EXPECT_NE(topic->classicDialog(), dialog);
    }
}

} // namespace
