// The classic topic frame, seen through the first classic topic: the stored
// form and its bad inputs, the shared question-type rule, the copies between
// generator and dialog, and the preset buttons; then through fixture topics.

#include <QBuffer>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Topics/FrameFixtureTopics.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AlgebraBasics/MOrderOfOp.h"
#include "ArchiveBytes.h"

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
        return archiveBytes([&](CArchive& ar) { set->MGenerator::serialize(ar); }).size();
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
    EXPECT_EQ(set->options[G::optMultipleChoice], 0);
    EXPECT_EQ(set->commonQuestionType(), MGenerator::freeResponseType);
    set->setQuestionType(8);
    EXPECT_EQ(set->options[G::optMultipleChoice], 1);
    EXPECT_EQ(dialog->values[G::optMultipleChoice], 1);
    EXPECT_EQ(set->commonQuestionType(), MGenerator::multipleChoiceType);
    set->setQuestionType(9);
    EXPECT_EQ(set->options[G::optMultipleChoice], 0);
    EXPECT_EQ(dialog->values[G::optMultipleChoice], 0);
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
    EXPECT_EQ(dialog->values[G::optMultipleChoice], 1);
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
        // The copies generate from the options without a dialog, and build
        // one showing them when opened.
        auto* topic = static_cast<G*>(copy.get());
        EXPECT_EQ(topic->classicDialog(), nullptr);
        EXPECT_EQ(topic->currentOptions(), set->options);
        ASSERT_TRUE(topic->createOptionsDialog());
        EXPECT_EQ(topic->classicDialog()->values, set->options);
        EXPECT_NE(topic->classicDialog(), dialog);
    }
}

} // namespace

// The frame's stored forms on a fixture topic: older schemas with their fill
// values, a layout of another shape and a conversion, byte and text fields,
// a preset class and the frame over the choice pool.
namespace {

using F = FixtureOptions;

class ClassicFrameFields : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerFrameFixtures();
        set = std::make_unique<FixtureGenerator>();
        base = archiveBytes([this](CArchive& ar) { set->MGenerator::serialize(ar); });
    }
    void TearDown() override
    {
        set.reset();
        kept.reset();
        flushDeferredDeletes();
    }
    // The options a fixture of the class loads from the topic part; null when
    // loading was refused.
    const std::vector<qint32>* loadPart(const QByteArray& part, const char* className = "FixtureGenerator")
    {
        kept = loadSet(className, base + part);
        auto* frame = dynamic_cast<MClassicFrame*>(kept.get());
        return frame ? &frame->options : nullptr;
    }

    std::unique_ptr<FixtureGenerator> set;
    std::unique_ptr<MGenerator> kept;
    QByteArray base;
};

QByteArray schemaTwo(qint32 type, qint8 flag, qint32 level, const char* count, const char* kind)
{
    return archiveBytes(
        [&](CArchive& ar) { ar << qint32(2) << type << flag << level << CString(count) << CString(kind); });
}

QByteArray schemaOne(qint32 type, qint8 flag, qint32 level)
{
    return archiveBytes([&](CArchive& ar) { ar << qint32(1) << type << flag << level; });
}

QByteArray schemaZero(qint32 type, qint32 level, qint32 flag)
{
    return archiveBytes([&](CArchive& ar) { ar << qint32(0) << type << level << flag; });
}

TEST_F(ClassicFrameFields, RecordsOfEachSchemaLoadWithTheTablesValues)
{
    struct Case
    {
        const char* what;
        QByteArray part;
        std::vector<qint32> expected;
        const char* warned; // option named in a log line, or null
    };
    const std::vector<Case> cases = {
        {"schema 2 as stored", schemaTwo(1, 0, 3, "6", "any kind of number"), {1, 3, 0, 6, 2}, nullptr},
        {"schema 1: count and kind get their fill values, level one higher",
         schemaOne(1, 1, 1),
         {1, 2, 1, 4, 1},
         nullptr},
        {"schema 1: the lowest level converts into range", schemaOne(0, 1, -1), {0, 0, 1, 4, 1}, nullptr},
        {"schema 1: a converted level out of range is the default, unshifted",
         schemaOne(0, 1, 3),
         {0, 2, 1, 4, 1},
         "level"},
        {"schema 0: the other shape, flag as an int", schemaZero(1, 0, 5), {1, 1, 1, 4, 1}, nullptr},
        {"schema 0: a level out of range", schemaZero(0, 7, 0), {0, 2, 0, 4, 1}, "level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WarningCatcher warnings;
        const std::vector<qint32>* options = loadPart(c.part);
        ASSERT_TRUE(options);
        EXPECT_EQ(*options, c.expected);
        EXPECT_EQ(static_cast<FixtureGenerator*>(kept.get())->classicDialog()->values, c.expected);
        if (c.warned)
            EXPECT_TRUE(warnings.contains(QString::fromLatin1(c.warned)));
        else
            EXPECT_TRUE(warnings.lines().isEmpty()) << warnings.lines().join('\n').toStdString();
    }
}

TEST_F(ClassicFrameFields, NewerOlderAndCutOffRecordsAreRefused)
{
    // A newer schema is refused on its four bytes alone: no option is read.
    for (qint32 schema : {3, 40}) {
        const QByteArray bytes = base + archiveBytes([&](CArchive& ar) { ar << schema; });
        QByteArray copy(bytes);
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        FixtureGenerator fresh;
        CArchive ar(&buffer, CArchive::load);
        EXPECT_THROW(fresh.serialize(ar), MLoadingFutureVersionException) << "schema " << schema;
        EXPECT_EQ(buffer.pos(), bytes.size());
    }
    EXPECT_FALSE(loadPart(archiveBytes([](CArchive& ar) { ar << qint32(-1) << QByteArray(20, '\0'); })));
    const QByteArray whole = schemaTwo(0, 1, 2, "5", "rational");
    for (int length : {0, 3, 4, 8, 9, 13, 14, static_cast<int>(whole.size()) - 1})
        EXPECT_FALSE(loadPart(whole.left(length))) << "length " << length;
    for (const QByteArray& older : {schemaOne(0, 1, 1), schemaZero(0, 1, 1)})
        EXPECT_FALSE(loadPart(older.left(older.size() - 1)));
}

TEST_F(ClassicFrameFields, BytesAndTextsAreCheckedOnLoading)
{
    struct Case
    {
        qint8 flag;
        const char* count;
        const char* kind;
        std::vector<qint32> expected;
        const char* warned;
    };
    const Case cases[] = {
        {0, "3", "rational", {0, 2, 0, 3, 0}, nullptr},
        {1, "8", "irrational or imaginary", {0, 2, 1, 8, 1}, nullptr},
        {2, "5", "rational", {0, 2, 1, 5, 0}, nullptr},
        {-1, "5", "rational", {0, 2, 1, 5, 0}, nullptr},
        {0, "9", "rational", {0, 2, 0, 5, 0}, "count"},
        {0, "-4", "rational", {0, 2, 0, 5, 0}, "count"},
        {0, "x5", "rational", {0, 2, 0, 5, 0}, "count"},
        {0, " 5", "rational", {0, 2, 0, 5, 0}, "count"},
        {0, "5.0", "rational", {0, 2, 0, 5, 0}, "count"},
        {0, "", "rational", {0, 2, 0, 5, 0}, "count"},
        {0, "99999999999", "rational", {0, 2, 0, 5, 0}, "count"},
        {0, "4", "Rational", {0, 2, 0, 4, 0}, "kind"},
        {0, "4", "rationnel", {0, 2, 0, 4, 0}, "kind"},
        {0, "4", "1", {0, 2, 0, 4, 0}, "kind"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "flag " << int(c.flag) << ", count \"" << c.count << "\", kind \"" << c.kind << "\"");
        WarningCatcher warnings;
        const std::vector<qint32>* options = loadPart(schemaTwo(0, c.flag, 2, c.count, c.kind));
        ASSERT_TRUE(options);
        EXPECT_EQ(*options, c.expected);
        if (c.warned)
            EXPECT_TRUE(warnings.contains(QString::fromLatin1(c.warned)));
        else
            EXPECT_TRUE(warnings.lines().isEmpty());
    }
}

TEST_F(ClassicFrameFields, StoresBytesAndTextsAndReadsThemBack)
{
    set->options = {1, 3, 1, 7, 1};
    const QByteArray bytes = storeSet(*set);
    EXPECT_EQ(bytes, base + schemaTwo(1, 1, 3, "7", "irrational or imaginary"));
    const std::vector<qint32>* options = loadPart(bytes.mid(base.size()));
    ASSERT_TRUE(options);
    EXPECT_EQ(*options, set->options);
}

TEST_F(ClassicFrameFields, ControlsExchangeBytesAndTextsByTheUntranslatedText)
{
    FixtureOptions& dialog = *static_cast<FixtureOptions*>(set->classicDialog());
    auto* flagBox = dialog.findChild<QCheckBox*>(QStringLiteral("flagBox"));
    dialog.values = {0, 1, 1, 6, 1};
    dialog.updateData(false);
    EXPECT_TRUE(flagBox->isChecked());
    EXPECT_EQ(dialog.countBox->currentText(), QStringLiteral("6"));
    EXPECT_EQ(dialog.kindBox->currentText(), QStringLiteral("irrationnel ou imaginaire"));

    flagBox->setChecked(false);
    dialog.countBox->setCurrentIndex(dialog.countBox->findText(QStringLiteral("8")));
    dialog.kindBox->setCurrentIndex(2);
    dialog.updateData(true);
    EXPECT_EQ(dialog.values, std::vector<qint32>({0, 1, 0, 8, 2}));

    // A value no item holds selects none, and reading back keeps the value.
    dialog.values[F::optCount] = 42;
    dialog.updateData(false);
    EXPECT_EQ(dialog.countBox->currentIndex(), -1);
    dialog.updateData(true);
    EXPECT_EQ(dialog.values[F::optCount], 42);
}

TEST_F(ClassicFrameFields, PresetsWriteTheTablesListsAndNothingElse)
{
    MClassicOptions& dialog = *set->classicDialog();
    const struct
    {
        void (MClassicOptions::*preset)();
        std::vector<qint32> values;
    } cases[] = {
        {&MClassicOptions::setEasyOptions, {1, 0, 0, 6, 1}},
        {&MClassicOptions::setMediumOptions, {1, 1, 1, 6, 1}},
        {&MClassicOptions::setHardOptions, {1, 3, 1, 8, 2}},
    };
    for (const auto& c : cases) {
        dialog.values = {1, 2, 1, 6, 1};
        (dialog.*c.preset)();
        EXPECT_EQ(dialog.values, c.values);
    }
}

TEST(OptionPresets, RowsWriteTheOptionsFromTheFirstOnwardOrTheirColumns)
{
    const qint32 rows[3][2] = {{1, 2}, {3, 4}, {5, 6}};
    const MOptionPresets presets(rows, 2);
    for (int preset = 0; preset < 3; ++preset) {
        std::vector<qint32> values(5, 9);
        writeOptionPreset(presets, preset, values);
        EXPECT_EQ(values, std::vector<qint32>({9, 9, rows[preset][0], rows[preset][1], 9})) << preset;
    }
    // Rows with a column list write the options it names.
    const int columns[2] = {4, 1};
    std::vector<qint32> named(5, 9);
    writeOptionPreset(MOptionPresets(columns, rows), 2, named);
    EXPECT_EQ(named, std::vector<qint32>({9, 6, 9, 9, 5}));
    // Another preset index, or an option past the record, changes nothing.
    std::vector<qint32> values(3, 9);
    writeOptionPreset(presets, 3, values);
    writeOptionPreset(presets, 0, values);
    EXPECT_EQ(values, std::vector<qint32>({9, 9, 1}));
}

TEST_F(ClassicFrameFields, PresetClassStoresUnderItsOwnNameAndFallsBackToItsValues)
{
    const std::vector<qint32> presetValues = {0, 0, 0, 7, 2};
    EXPECT_EQ(FixturePresetGenerator::classRecord().baseClassName(), CString("FixtureGenerator"));
    FixturePresetGenerator preset;
    EXPECT_EQ(preset.options, presetValues);
    EXPECT_EQ(preset.defaultOptions(), presetValues);
    EXPECT_EQ(preset.classicDialog()->values, presetValues);
    EXPECT_EQ(preset.getRuntimeClass(), &FixturePresetGenerator::classRecord());

    preset.options[F::optLevel] = 3;
    const QByteArray bytes = archiveBytes([&](CArchive& ar) { ar.writeObject(&preset); });
    QByteArray copy(bytes);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    std::unique_ptr<CObject> back(ar.readObject(nullptr));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getRuntimeClass(), &FixturePresetGenerator::classRecord());
    EXPECT_EQ(static_cast<FixturePresetGenerator*>(back.get())->options,
              std::vector<qint32>({0, 3, 0, 7, 2}));
    back.reset();

    WarningCatcher warnings;
    const std::vector<qint32>* fallen = loadPart(schemaTwo(1, 1, 9, "x", "none"), "FixturePresetGenerator");
    ASSERT_TRUE(fallen);
    EXPECT_EQ(*fallen, std::vector<qint32>({1, 0, 1, 7, 2}));
    EXPECT_EQ(warnings.lines().size(), 3);
}

TEST_F(ClassicFrameFields, PoolFrameStoresAsThePlainOne)
{
    FixturePoolGenerator pool;
    EXPECT_EQ(FixturePoolGenerator::classRecord().baseClassName(), CString("CObject"));
    pool.options = set->options = {1, 0, 0, 8, 2};
    pool.addCandidateChoice(MMathList(MMathObject("candidate")));
    const QByteArray bytes = storeSet(pool);
    EXPECT_EQ(bytes, storeSet(*set));
    std::unique_ptr<MGenerator> back = loadSet("FixturePoolGenerator", bytes);
    ASSERT_TRUE(back);
    auto* loaded = static_cast<FixturePoolGenerator*>(back.get());
    EXPECT_EQ(loaded->options, pool.options);
    EXPECT_EQ(loaded->classicDialog()->values, pool.options);
    EXPECT_EQ(loaded->candidateCount(), 0);
    back.reset();
    WarningCatcher warnings;
    const std::vector<qint32>* fallen = loadPart(schemaOne(0, 0, 5), "FixturePoolGenerator");
    ASSERT_TRUE(fallen);
    EXPECT_EQ(*fallen, std::vector<qint32>({0, 2, 0, 4, 1}));
    EXPECT_TRUE(warnings.contains(QStringLiteral("level")));
}

// A form written by hand in place of a generated one: the level slider of the
// fixture's bindings, with a range of its own.
struct LevelForm
{
    static int alive;
    QSlider* levelSlider = nullptr;
    LevelForm() { ++alive; }
    ~LevelForm() { --alive; }
    void setupUi(QDialog* dialog)
    {
        levelSlider = new QSlider(dialog);
        levelSlider->setObjectName(QStringLiteral("levelSlider"));
        levelSlider->setRange(0, 99);
    }
};
int LevelForm::alive = 0;

class LevelFormOptions : public MClassicFormOptions<LevelForm>
{
public:
    using MClassicFormOptions::MClassicFormOptions;
    QSlider* slider() const { return ui->levelSlider; }
};

// The form is built before the frame's set-up, which gives its slider the
// field's range; the dialog starts from the table's defaults and keeps the
// form as long as it lives.
TEST(ClassicFormOptions, BuildsTheFormBeforeTheSetUpAndKeepsItWithTheDialog)
{
    FixtureGenerator topic;
    {
        LevelFormOptions dialog(topic.optionTable(), nullptr);
        EXPECT_EQ(LevelForm::alive, 1);
        ASSERT_TRUE(dialog.slider());
        EXPECT_EQ(dialog.slider()->minimum(), 0);
        EXPECT_EQ(dialog.slider()->maximum(), 3);
        EXPECT_EQ(dialog.values, topic.defaultOptions());
        dialog.updateData(false);
        EXPECT_EQ(dialog.slider()->value(), 2);
    }
    EXPECT_EQ(LevelForm::alive, 0);
}

} // namespace
