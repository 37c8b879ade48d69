// The modern topic frame, seen through the variation topic: the stored form
// and its bad inputs, the question-type copies and the dialog's rules.

#include <QAbstractButton>
#include <QDataStream>
#include <QLabel>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/LinearRelations/MDirectInverseVariation.h"
#include "Topics/TopicTestSupport.h"

namespace {

using G = MDirectInverseVariationZtGenerator;
using O = MDirectInverseVariationZtOptions;

// schema, isMultipleChoice, three flag bytes, three int32 options.
constexpr int kTopicPartBytes = 4 + 4 + 3 + 3 * 4;

class ModernFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::unique_ptr<MGenerator> made = createTopic("MDirectInverseVariationZtGenerator");
        ASSERT_TRUE(made);
        set.reset(static_cast<G*>(made.release()));
    }
    void TearDown() override
    {
        set.reset();
        flushDeferredDeletes();
    }
    G* loaded(const QByteArray& bytes)
    {
        kept = loadSet("MDirectInverseVariationZtGenerator", bytes);
        return static_cast<G*>(kept.get());
    }
    static void putInt(QByteArray& bytes, int at, qint32 value)
    {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }

    std::unique_ptr<G> set;
    std::unique_ptr<MGenerator> kept;
};

TEST_F(ModernFrame, StoresSchemaTypeFlagBytesThenInts)
{
    set->storedOptions = {1, 0, 1, 4, 0, 2};
    set->multipleChoice = 1;
    const QByteArray bytes = storeSet(*set);
    QDataStream in(bytes.right(kTopicPartBytes));
    in.setByteOrder(QDataStream::LittleEndian);
    qint32 schema = 0, type = 0, range = 0, variation = 0, complexity = 0;
    qint8 f1 = 0, f2 = 0, f3 = 0;
    in >> schema >> type >> f1 >> f2 >> f3 >> range >> variation >> complexity;
    EXPECT_EQ(schema, 1);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(std::vector<int>({f1, f2, f3, range, variation, complexity}),
              std::vector<int>({1, 0, 1, 4, 0, 2}));

    G* back = loaded(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->storedOptions, set->storedOptions);
    EXPECT_EQ(back->options->values, set->storedOptions);
    EXPECT_EQ(back->options->freeResponseIndex, 1);
}

TEST_F(ModernFrame, RefusesNewerSchemaAndCutOffParts)
{
    QByteArray bytes = storeSet(*set);
    QByteArray newer = bytes;
    putInt(newer, newer.size() - kTopicPartBytes, 2);
    EXPECT_FALSE(loaded(newer));
    EXPECT_FALSE(loaded(bytes.left(bytes.size() - 5)));
}

TEST_F(ModernFrame, ValuesTheDialogCannotGiveFallBackToDefaults)
{
    QByteArray bytes = storeSet(*set);
    const int start = bytes.size() - kTopicPartBytes;
    putInt(bytes, start + 4, 7);   // question type
    putInt(bytes, start + 11, 99); // numRange
    putInt(bytes, start + 19, -3); // complexity
    WarningCatcher warnings;
    G* back = loaded(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->multipleChoice, 0);
    EXPECT_EQ(back->storedOptions[O::numRange], 0);
    EXPECT_EQ(back->storedOptions[O::complexity], 1);
    EXPECT_TRUE(warnings.contains(QStringLiteral("numRange")));
    EXPECT_TRUE(warnings.contains(QStringLiteral("complexity")));
}

TEST_F(ModernFrame, QuestionTypeOfTheSetReachesTheDialog)
{
    set->setQuestionType(MGenerator::multipleChoiceType);
    EXPECT_EQ(set->multipleChoice, 1);
    EXPECT_EQ(set->options->freeResponseIndex, 1);
    set->setQuestionType(42);
    EXPECT_EQ(set->multipleChoice, 1);
}

TEST_F(ModernFrame, DialogRulesAndRangeLabel)
{
    O& dialog = *set->options;
    dialog.updateData(false);
    dialog.findChild<QAbstractButton*>(QStringLiteral("varyWithSquareOrCube"))->setChecked(true);
    dialog.findChild<QAbstractButton*>(QStringLiteral("classify"))->setChecked(true);
    dialog.optionsChanged();
    auto* square = dialog.findChild<QAbstractButton*>(QStringLiteral("varyWithSquareOrCube"));
    EXPECT_FALSE(square->isEnabled());
    EXPECT_FALSE(dialog.flag(O::varyWithSquareOrCube));
    dialog.findChild<QAbstractButton*>(QStringLiteral("anyFormEquation"))->setChecked(true);
    dialog.findChild<QAbstractButton*>(QStringLiteral("solveForValue"))->setChecked(true);
    dialog.optionsChanged();
    EXPECT_TRUE(square->isEnabled());
    EXPECT_FALSE(dialog.flag(O::anyFormEquation));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("rangeLabel"))->text(), QString::fromUtf8("(±15)"));
}

} // namespace
