// The modern topic frame, seen through the variation topic: the stored form
// and its bad inputs, the question-type copies and the dialog's rules; then
// the repair step and a preset class on fixture topics; last, the preset
// buttons of the modern topics' dialogs.

#include <QAbstractButton>
#include <QDataStream>
#include <QLabel>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/FrameFixtureTopics.h"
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

// Options of the modern fixture as stored: two flag bytes, then the size.
QByteArray modernPart(qint8 first, qint8 second, qint32 size)
{
    QByteArray part;
    QDataStream out(&part, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << qint32(1) << qint32(0) << first << second << size;
    return part;
}

class ModernFrameFixtures : public ::testing::Test
{
protected:
    void SetUp() override { registerFrameFixtures(); }
    void TearDown() override
    {
        kept.reset();
        flushDeferredDeletes();
    }
    // The stored options loaded from the fixture's base part and the part.
    const std::vector<qint32>* load(const char* className, const QByteArray& part)
    {
        FixtureModernGenerator plain;
        const QByteArray stored = storeSet(plain);
        kept = loadSet(className, stored.left(stored.size() - modernPart(0, 0, 0).size()) + part);
        auto* topic = dynamic_cast<FixtureModernGenerator*>(kept.get());
        return topic ? &topic->storedOptions : nullptr;
    }
    std::unique_ptr<MGenerator> kept;
};

TEST_F(ModernFrameFixtures, StoredOptionsAreRepairedOnLoadingWithALogLine)
{
    struct Case
    {
        qint8 first;
        qint8 second;
        qint32 size;
        std::vector<qint32> expected;
        bool repaired;
    };
    const Case cases[] = {
        {0, 0, 3, {1, 0, 3}, true},
        {0, 1, 3, {0, 1, 3}, false},
        {1, 0, 0, {1, 0, 0}, false},
        {0, 0, 9, {1, 0, 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.first) << " " << int(c.second) << " " << c.size);
        WarningCatcher warnings;
        const std::vector<qint32>* options =
            load("FixtureModernGenerator", modernPart(c.first, c.second, c.size));
        ASSERT_TRUE(options);
        EXPECT_EQ(*options, c.expected);
        EXPECT_EQ(static_cast<FixtureModernGenerator*>(kept.get())->options->values, c.expected);
        EXPECT_EQ(warnings.contains(
                      QStringLiteral("FixtureModernGenerator: stored options leave nothing to generate")),
                  c.repaired);
    }
}

TEST_F(ModernFrameFixtures, PresetClassStartsWithAndFallsBackToItsValues)
{
    EXPECT_EQ(FixtureModernPresetGenerator::classRecord().baseClassName(), CString("FixtureModernGenerator"));
    FixtureModernPresetGenerator preset;
    const std::vector<qint32> presetValues = {1, 1, 4};
    EXPECT_EQ(preset.storedOptions, presetValues);
    EXPECT_EQ(preset.defaultOptions(), presetValues);
    EXPECT_EQ(preset.options->values, presetValues);
    EXPECT_EQ(preset.questionKindCode, FixtureModernGenerator().questionKindCode);
    const std::vector<qint32>* options = load("FixtureModernPresetGenerator", modernPart(0, 1, -2));
    ASSERT_TRUE(options);
    EXPECT_EQ(*options, std::vector<qint32>({0, 1, 4}));
}

// Each preset button, clicked from a state that no preset writes, gives the
// preset's values and leaves the options the preset does not name, and the
// question type, as they were.
TEST(ModernFramePresets, ButtonsWriteTheTopicsPresetsAndLeaveTheRest)
{
    struct Case
    {
        const char* className;
        std::vector<qint32> start;
        std::vector<qint32> expected[3];
    };
    const Case cases[] = {
        {"MDirectInverseVariationZtGenerator",
         {1, 1, 0, 5, 0, 1},
         {{0, 0, 1, 0, 2, 0}, {1, 0, 0, 0, 2, 1}, {0, 1, 0, 0, 2, 2}}},
        // The graph box and the notation are no preset's.
        {"MFunctionsEvalZtGenerator",
         {2, 0, 0, 0, 0, 0, 2},
         {{0, 1, 1, 1, 0, 0, 0}, {1, 1, 1, 1, 0, 0, 0}, {0, 1, 1, 1, 0, 0, 1}}},
        // The notation is no preset's.
        {"MRelationsAndFunctionsContinuousZtGenerator",
         {1, 0, 0, 0, 0, 0, 1, 1},
         {{2, 1, 1, 1, 0, 0, 1, 0}, {0, 1, 1, 1, 1, 1, 1, 1}, {3, 1, 1, 1, 1, 1, 1, 2}}},
        {"MProbabilityIndependenceWordProblemsGenerator", {0, 2, 1}, {{2, 0, 0}, {2, 0, 2}, {2, 1, 2}}},
        {"MProbabilityMutuallyExclusiveWordProblemsGenerator", {0, 1}, {{2, 0}, {2, 1}, {2, 2}}},
        {"MProbabilitySampleSpaceWordProblemsGenerator", {1, 1}, {{0, 0}, {1, 0}, {2, 1}}},
    };
    const char* const buttons[3] = {"easy", "medium", "hard"};
    for (const Case& c : cases) {
        std::unique_ptr<MGenerator> set = createTopic(c.className);
        ASSERT_TRUE(set) << c.className;
        auto* dialog = qobject_cast<MModernOptions*>(set->optionsDialog);
        ASSERT_TRUE(dialog) << c.className;
        dialog->show();
        for (int preset = 0; preset < 3; ++preset) {
            SCOPED_TRACE(testing::Message() << c.className << " " << buttons[preset]);
            dialog->values = c.start;
            dialog->freeResponseIndex = 1;
            dialog->updateData(false);
            auto* button = dialog->findChild<QAbstractButton*>(buttons[preset]);
            ASSERT_TRUE(button);
            button->click();
            EXPECT_EQ(dialog->values, c.expected[preset]);
            EXPECT_EQ(dialog->freeResponseIndex, 1);
        }
        dialog->hide();
        set.reset();
        flushDeferredDeletes();
    }
}

} // namespace
