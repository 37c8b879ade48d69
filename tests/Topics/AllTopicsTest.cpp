// Checks that every registered topic gets for free: creation by name, sound
// questions (with no sign out of place) under the defaults and every preset,
// a byte-identical archive round trip, the options surviving the dialog, and
// a page to look at.

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <string>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MQueryOptions.h"
#include "Common/Document/MReadOnlyGenerator.h"
#include "Common/Document/MSamplePreview.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MDrawingHelpers.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MModernTopic.h"
#include "Topics/MTopicRegistration.h"
#include "Topics/ShownSigns.h"
#include "TestPictures.h"

namespace {

enum Preset { defaults, easy, medium, hard };

// Classes whose creation sets no title: their first question writes it. Each
// topic of that kind adds its class name here, one a line, in sorted order.
const std::set<std::string> kTitledByFirstQuestion = {
    "MArithmeticSequencesGenerator",
    "MArithmeticSeriesGenerator",
    "MBinomialTheoremGenerator",
    "MCombinationsGenerator",
    "MCombinatoricsProbabilityGenerator",
    "MCombinatoricsWordProblemsGenerator",
    "MCompleteSquareGenerator",
    "MCondenseLogsGenerator",
    "MDegreesMinutesSecondsGenerator",
    "MDoubleHalfIdentityGenerator",
    "MEvalFunctionGenerator",
    "MEvaluateLogsGenerator",
    "MExpGrowthDecayContinuousZtGenerator",
    "MExpGrowthDecayDiscreteZtGenerator",
    "MExponentGenerator",
    "MExponentialEquationsGenerator",
    "MExponentialEquationsNoLogsGenerator",
    "MFactorCubesGenerator",
    "MFunctionInverseGenerator",
    "MFunctionOperationsGenerator",
    "MGeneralSequencesGenerator",
    "MGeneralSeriesGenerator",
    "MGeometricSequencesGenerator",
    "MGeometricSeriesGenerator",
    "MGraphLogsGenerator",
    "MGraphRadicalsGenerator",
    "MGraphTrigGenerator",
    "MInversesExponentialFunctionsGenerator",
    "MLogEquationsHardGenerator",
    "MLogEquationsSimpleGenerator",
    "MLogGameGenerator",
    "MLogInversesGenerator",
    "MLogPropertiesGenerator",
    "MLogsChangeOfBaseGenerator",
    "MLogsDomainRangeGenerator",
    "MPermutationsGenerator",
    "MProbabilityIndependenceWordProblemsGenerator",
    "MProbabilityIndependentDependentGenerator",
    "MProbabilityMutuallyExclusiveGenerator",
    "MProbabilityMutuallyExclusiveWordProblemsGenerator",
    "MProbabilitySampleSpaceWordProblemsGenerator",
    "MRadicalsDomainRangeGenerator",
    "MRationalExponentEquationsGenerator",
    "MRationalExponentsEvaluateGenerator",
    "MRationalExponentsGenerator",
    "MRationalExponentsRewriteGenerator",
    "MRewriteRationalExponentsInRadicalFormGenerator",
    "MRewritingLogsGenerator",
    "MSequenceGeometricMeanGenerator",
    "MSequenceMeanGenerator",
    "MSimpleTrigEquationsGenerator",
    "MSimplifyRationalExponentsGenerator",
    "MSumDifferenceIdentityGenerator",
    "MSyntheticSubstitutionGenerator",
    "MWritingPolyConjugateGenerator",
    "MWritingPolyFunctionsGenerator",
    "MWritingPolyRationalGenerator",
};

class AllTopics : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        set = createTopic(GetParam());
        ASSERT_TRUE(set);
        ASSERT_TRUE(set->optionsDialog);
    }
    void TearDown() override
    {
        set.reset();
        flushDeferredDeletes();
    }

    // Five questions from fixed seeds, added to the set.
    static void addSeededQuestions(MGenerator& each)
    {
        for (unsigned int seed = 300; seed < 305; ++seed) {
            seedRandom(seed);
            seedShuffles(seed);
            seedFavoringSmall(seed);
            if (MQuestion* question = each.makeQuestion())
                each.questionList.addTail(question);
        }
    }
    // A set without its dialog builds it when opened, showing the options of key.
    static void expectDialogBuiltShowing(MGenerator& without, const QByteArray& key)
    {
        ASSERT_TRUE(without.createOptionsDialog());
        ASSERT_TRUE(without.optionsDialog);
        EXPECT_EQ(without.optionsDialog->generator, &without);
        without.optionsDialog->updateData(false);
        without.optionsDialog->updateData(true);
        without.dialogToOptions();
        EXPECT_EQ(without.optionsKey(), key);
    }

    void applyPreset(Preset preset)
    {
        MQueryOptions* dialog = set->optionsDialog;
        if (preset == easy)
            dialog->setEasyOptions();
        else if (preset == medium)
            dialog->setMediumOptions();
        else if (preset == hard)
            dialog->setHardOptions();
        set->dialogToOptions();
    }

    // Checks one question and hands it to the set.
    void checkAndKeep(MQuestion* made, int seed)
    {
        ASSERT_NE(made, nullptr) << "seed " << seed;
        auto* question = dynamic_cast<MExpQuestion*>(made);
        ASSERT_NE(question, nullptr);
        set->questionList.addTail(question);
        // A question drawn as its work figure alone may have no text.
        EXPECT_TRUE(!question->body.isEmpty() || question->workShape) << "seed " << seed;
        EXPECT_FALSE(question->body.hasInvalidExpression()) << "seed " << seed;
        EXPECT_EQ(misplacedSignIn(*question), "") << "seed " << seed;
        const MMathList& answer = question->choiceList(question->correctChoice());
        EXPECT_FALSE(answer.isEmpty()) << "seed " << seed;
        EXPECT_FALSE(answer.hasInvalidExpression())
            << "seed " << seed << ": " << answer.plainText().constData();
        if (!question->isMultipleChoice())
            return;
        ASSERT_GE(question->numChoices, 2);
        for (int i = 0; i < question->numChoices; ++i) {
            EXPECT_FALSE(question->choiceList(i).isEmpty()) << "seed " << seed << " choice " << i;
            EXPECT_FALSE(question->choiceList(i).hasInvalidExpression())
                << "seed " << seed << " choice " << i;
            for (int j = 0; j < i; ++j)
                EXPECT_FALSE(question->choiceList(i).equals(question->choiceList(j)))
                    << "seed " << seed << " choices " << j << " and " << i << ": "
                    << question->choiceList(i).plainText().constData();
        }
    }

    void generateThirty(int firstSeed)
    {
        for (int i = 0; i < 30; ++i) {
            seedRandom(static_cast<unsigned int>(firstSeed + i));
            checkAndKeep(set->makeQuestion(), firstSeed + i);
        }
    }

    void deleteQuestions()
    {
        CObList taken;
        set->takeQuestions(taken);
        for (ListPosition p = taken.getHeadPosition(); p;)
            delete taken.getNext(p);
        taken.removeAll();
    }

    std::unique_ptr<MGenerator> set;
};

TEST_P(AllTopics, IsCreatedByItsClassName)
{
    EXPECT_EQ(set->getRuntimeClass()->className(), CString(GetParam()));
    EXPECT_EQ(CRuntimeClass::fromName(CString(GetParam())), set->getRuntimeClass());
    EXPECT_EQ(set->getRuntimeClass()->schema(), 1);
    EXPECT_EQ(set->optionsDialog->generator, set.get());
    if (kTitledByFirstQuestion.count(GetParam()) != 0) {
        seedRandom(1);
        checkAndKeep(set->makeQuestion(), 1);
    }
    EXPECT_FALSE(set->description.isEmpty());
}

TEST_P(AllTopics, MakesSoundQuestionsUnderDefaultsAndPresets)
{
    for (Preset preset : {defaults, easy, medium, hard}) {
        SCOPED_TRACE(testing::Message() << "preset " << preset);
        applyPreset(preset);
        for (int type : {MGenerator::freeResponseType, MGenerator::multipleChoiceType}) {
            set->setQuestionType(type);
            generateThirty(1000 * preset + 100 * type);
            EXPECT_EQ(set->commonQuestionType(), type);
            deleteQuestions();
        }
    }
}

TEST_P(AllTopics, SetSurvivesTheArchiveByteForByte)
{
    applyPreset(medium);
    set->setQuestionType(MGenerator::multipleChoiceType);
    generateThirty(77);
    const QByteArray stored = storeSet(*set);
    std::unique_ptr<MGenerator> loaded = loadSet(GetParam(), stored);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->questionCount(), set->questionCount());
    EXPECT_EQ(storeSet(*loaded), stored);
    EXPECT_EQ(loaded->optionsKey(), set->optionsKey());
}

// A set read back from a stored worksheet builds no options dialog (a sheet
// of thousands of sets would build thousands on every open, undo and redo):
// it makes the very questions the set with its dialog makes, stores the same
// bytes, and builds its dialog, showing its options, when first opened.
TEST_P(AllTopics, SetReadBackFromAWorksheetMakesTheSameQuestionsWithoutItsDialog)
{
    applyPreset(medium);
    set->setQuestionType(MGenerator::multipleChoiceType);
    std::unique_ptr<MGenerator> back(MReadOnlyGenerator::makeCopyOf(*set)->convertBack());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->optionsDialog, nullptr);
    for (MGenerator* each : {set.get(), back.get()})
        addSeededQuestions(*each);
    EXPECT_EQ(back->questionCount(), set->questionCount());
    EXPECT_EQ(storeSet(*back), storeSet(*set));
    expectDialogBuiltShowing(*back, set->optionsKey());
}

// The options round trip releases the dialog of a set in the worksheet: the
// set keeps its options, makes the very questions a set with its dialog makes,
// and builds its dialog again, showing those options, when next opened.
TEST_P(AllTopics, SetReleasesItsDialogAndBuildsItAgainShowingItsOptions)
{
    std::unique_ptr<MGenerator> released = createTopic(GetParam());
    ASSERT_TRUE(released);
    for (MGenerator* each : {set.get(), released.get()}) {
        each->optionsDialog->setHardOptions();
        each->dialogToOptions();
        each->setQuestionType(MGenerator::multipleChoiceType);
    }
    released->releaseOptionsDialog();
    EXPECT_EQ(released->optionsDialog, nullptr);
    EXPECT_EQ(released->optionsKey(), set->optionsKey());
    for (MGenerator* each : {set.get(), released.get()})
        addSeededQuestions(*each);
    EXPECT_EQ(released->questionCount(), set->questionCount());
    EXPECT_EQ(storeSet(*released), storeSet(*set));
    expectDialogBuiltShowing(*released, set->optionsKey());
}

TEST_P(AllTopics, OptionsSurviveTheDialog)
{
    for (Preset preset : {defaults, easy, medium, hard}) {
        applyPreset(preset);
        set->setQuestionType(preset == hard ? MGenerator::multipleChoiceType : MGenerator::freeResponseType);
        const QByteArray before = set->optionsKey();
        set->optionsToDialog();
        set->optionsDialog->updateData(false);
        set->optionsDialog->updateData(true);
        set->dialogToOptions();
        EXPECT_EQ(set->optionsKey(), before) << "preset " << preset;
    }
}

// One stored option of a set: the range its control gives, whether it is
// stored as a byte, and the value the set holds.
struct StoredOption
{
    const char* name;
    qint32 minimum;
    qint32 maximum;
    bool isByte;
};

// The options of a classic or modern set, reached alike: for a modern set
// through its dialog, which is where the set takes them from.
class OptionRecord
{
public:
    explicit OptionRecord(MGenerator& set)
        : m_set(set), m_classic(dynamic_cast<MClassicFrame*>(&set)),
          m_modern(m_classic ? nullptr : dynamic_cast<MModernOptions*>(set.optionsDialog))
    {
    }
    bool isKnown() const { return m_classic || m_modern; }
    std::vector<StoredOption> fields() const
    {
        std::vector<StoredOption> out;
        if (m_classic) {
            const MOptionTable& t = m_classic->optionTable();
            for (int i = 0; i < t.count; ++i)
                out.push_back({t.fields[i].name, t.fields[i].minimum, t.fields[i].maximum,
                               t.fields[i].kind == MFieldKind::byte});
        } else {
            const MModernTable& t = m_modern->table();
            for (int i = 0; i < t.count; ++i)
                out.push_back(
                    {t.fields[i].name, t.fields[i].minimum, t.fields[i].maximum, t.fields[i].isFlag});
        }
        return out;
    }
    const std::vector<qint32>& values() const { return m_classic ? m_classic->options : m_modern->values; }
    // What generation reads: the dialog's working copy.
    std::vector<qint32>& workingCopy()
    {
        return m_classic ? m_classic->classicDialog()->values : m_modern->values;
    }
    void set(size_t i, qint32 value)
    {
        if (m_classic) {
            m_classic->options[i] = value;
            return;
        }
        m_modern->values[i] = value;
        m_set.dialogToOptions();
    }
    // The options the loaded set generates with; for a classic set its
    // dialog holds the same.
    std::vector<qint32> loadedValues(MGenerator& loaded) const
    {
        if (auto* classic = dynamic_cast<MClassicFrame*>(&loaded)) {
            EXPECT_EQ(classic->classicDialog()->values, classic->options);
            return classic->options;
        }
        return dynamic_cast<MModernOptions&>(*loaded.optionsDialog).values;
    }

private:
    MGenerator& m_set;
    MClassicFrame* m_classic;
    MModernOptions* m_modern;
};

// The fall-back of a stored value is the class's own default: a preset class
// falls back to its values, read here from a fresh object.
TEST_P(AllTopics, StoredOptionsTheDialogCannotGiveFallBackToDefaults)
{
    OptionRecord record(*set);
    if (!record.isKnown())
        GTEST_SKIP() << "neither a classic nor a modern topic";
    std::unique_ptr<MGenerator> fresh = createTopic(GetParam());
    const std::vector<qint32> defaults = OptionRecord(*fresh).values();
    if (auto* classic = dynamic_cast<MClassicFrame*>(set.get())) {
        EXPECT_EQ(classic->defaultOptions(), defaults);
    }
    const std::vector<StoredOption> fields = record.fields();
    for (size_t i = 0; i < fields.size(); ++i) {
        const StoredOption& field = fields[i];
        const qint32 fallback = defaults[i];
        for (qint64 outside : {qint64(field.minimum) - 1, qint64(field.maximum) + 1}) {
            // A field that takes any int has no value outside its range.
            if (outside < std::numeric_limits<qint32>::min() || outside > std::numeric_limits<qint32>::max())
                continue;
            const auto bad = static_cast<qint32>(outside);
            SCOPED_TRACE(testing::Message() << "option " << i << " = " << bad);
            record.set(i, bad);
            const QByteArray stored = storeSet(*set);
            record.set(i, fallback);
            WarningCatcher warnings;
            std::unique_ptr<MGenerator> loaded = loadSet(GetParam(), stored);
            ASSERT_TRUE(loaded);
            const std::vector<qint32> values = record.loadedValues(*loaded);
            // A byte stores only 0 or 1: any other value is stored as on.
            if (field.isByte) {
                EXPECT_EQ(values[i], 1);
                continue;
            }
            EXPECT_EQ(values[i], fallback);
            EXPECT_TRUE(warnings.contains(QString::fromLatin1(field.name)));
        }
    }
}

TEST_P(AllTopics, WorkingCopyOutOfRangeNeverHangs)
{
    OptionRecord record(*set);
    if (!record.isKnown())
        GTEST_SKIP() << "neither a classic nor a modern topic";
    const std::vector<StoredOption> fields = record.fields();
    std::vector<qint32>& values = record.workingCopy();
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::vector<qint32> kept = values;
        for (qint64 bad : {qint64(fields[i].maximum) + 7, qint64(fields[i].minimum) - 7}) {
            if (bad < std::numeric_limits<qint32>::min() || bad > std::numeric_limits<qint32>::max())
                continue;
            values[i] = static_cast<qint32>(bad);
            seedRandom(5u + static_cast<unsigned int>(i));
            delete set->generateQuestion();
        }
        values = kept;
    }
}

TEST_P(AllTopics, DrawsAPageOfQuestions)
{
    applyPreset(hard);
    set->setQuestionType(MGenerator::multipleChoiceType);
    for (int i = 0; i < 6; ++i) {
        seedRandom(static_cast<unsigned int>(300 + i));
        checkAndKeep(set->makeQuestion(), 300 + i);
    }
    EXPECT_TRUE(saveQuestionPage(*set, QStringLiteral("topic-%1.png").arg(QLatin1String(GetParam()))));
}

bool isControl(QWidget* widget)
{
    if (qobject_cast<QScrollBar*>(widget))
        return false;
    return qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
           qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSlider*>(widget) ||
           qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QPlainTextEdit*>(widget);
}

// On a 1366 x 768 laptop screen the dialog lies within the screen, its buttons
// and samples show, and every option can be scrolled into view without
// scrolling sideways. A picture of it is left in the temporary folder.
TEST_P(AllTopics, OptionsDialogFitsALaptopScreen)
{
    const QRect laptop(0, 0, 1366, 768);
    MQueryOptions* dialog = set->optionsDialog;
    dialog->setAvailableGeometry(laptop);
    dialog->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(laptop.contains(dialog->frameGeometry()))
        << dialog->frameGeometry().width() << " x " << dialog->frameGeometry().height();
    auto* options = dialog->findChild<QScrollArea*>(QStringLiteral("optionsPane"));
    auto* preview = dialog->findChild<QScrollArea*>(QStringLiteral("preview"));
    ASSERT_NE(options, nullptr);
    ASSERT_NE(preview, nullptr);
    EXPECT_GE(preview->viewport()->height(), 200) << "the samples keep room to show";
    const QRect inDialog = dialog->rect();
    const QString path = testPicturePath(QStringLiteral("dialog-%1.png").arg(QLatin1String(GetParam())));
    EXPECT_TRUE(dialog->grab().save(path));
    int controls = 0;
    for (QWidget* widget : dialog->findChildren<QWidget*>()) {
        if (!isControl(widget) || !widget->isVisibleTo(dialog))
            continue;
        ++controls;
        const bool scrolled = options->isAncestorOf(widget);
        if (scrolled) {
            options->ensureWidgetVisible(widget, 0, 0);
            QCoreApplication::processEvents();
        }
        const QRect at(widget->mapTo(dialog, QPoint(0, 0)), widget->size());
        EXPECT_TRUE(inDialog.contains(at)) << widget->objectName().toStdString();
        if (scrolled) {
            const QRect view(options->viewport()->mapTo(dialog, QPoint(0, 0)), options->viewport()->size());
            EXPECT_TRUE(view.contains(at)) << widget->objectName().toStdString() << " is out of reach";
        }
    }
    EXPECT_GT(controls, 5);
    // A new set asks for its number of questions in an empty field, and the
    // directions show from their start.
    ASSERT_NE(dialog->quantityEdit, nullptr);
    EXPECT_EQ(dialog->quantity, 0);
    EXPECT_TRUE(dialog->quantityEdit->text().isEmpty()) << dialog->quantityEdit->text().toStdString();
    ASSERT_NE(dialog->directionsEdit, nullptr);
    EXPECT_EQ(dialog->directionsEdit->cursorPosition(), 0);
    dialog->hide();
}

// The box around the dark pixels of a picture, and how many there are.
struct Ink
{
    QRect box;
    int dark = 0;
};

Ink inkOf(const QImage& picture)
{
    Ink ink;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) >= 160)
                continue;
            ++ink.dark;
            ink.box |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// The question drawn as the widget draws it, but with room on every side, so
// that none of it is cut.
QImage unclippedDrawing(MQuestion& question, const QRect& drawn)
{
    const int room = 200;
    QImage image(drawn.size() + QSize(2 * room, 2 * room), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0, 1.0);
    QPoint origin(-drawn.left(), -drawn.top());
    deviceToLogicalPoint(&painter, origin);
    painter.setViewport(painter.viewport().translated(room, room));
    question.paintQuestion(&painter, CSize(origin.x(), origin.y()), false, true, false);
    return image;
}

// Each sample widget shows all the ink of its question: answers that rise
// above the question and italic overhang are not cut off.
TEST_P(AllTopics, SamplesShowAllTheirInk)
{
    MQueryOptions* dialog = set->optionsDialog;
    dialog->setAvailableGeometry(QRect(0, 0, 1366, 768));
    dialog->show();
    QCoreApplication::processEvents();
    MPreviewWidget* preview = dialog->previewWidget();
    ASSERT_NE(preview, nullptr);
    for (int i = 0; i < preview->count(); ++i) {
        MQuestionWidget* widget = preview->widgetAt(i);
        if (!widget->question())
            continue;
        SCOPED_TRACE(testing::Message() << "sample " << i + 1);
        EXPECT_EQ(widget->size(), widget->drawnRect().size());
        const QImage shown = widget->grab().toImage();
        const Ink seen = inkOf(shown);
        const Ink whole = inkOf(unclippedDrawing(*widget->question(), widget->drawnRect()));
        // A widget's picture and an image may differ in a few edge pixels.
        EXPECT_NEAR(seen.box.width(), whole.box.width(), 1);
        EXPECT_NEAR(seen.box.height(), whole.box.height(), 1);
        EXPECT_NEAR(seen.dark, whole.dark, whole.dark / 200 + 3);
        if (i == 0)
            shown.save(testPicturePath(QStringLiteral("sample-%1.png").arg(QLatin1String(GetParam()))));
    }
    dialog->hide();
}

INSTANTIATE_TEST_SUITE_P(Registered, AllTopics, ::testing::ValuesIn(topicClassNames()),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace

namespace {

// Kind codes that two topics share on purpose: the sequence topics have one
// code between them, so a set's questions are told apart by their signatures
// alone (a set holds one topic).
const std::map<int, std::set<std::string>> kSharedKindCodes = {
    {354, {"MArithmeticSequencesGenerator", "MGeometricSequencesGenerator"}},
};

// The topic a preset class presets (the last topic class up its bases), or
// the class itself.
std::string presetTopicOf(const char* name)
{
    const std::vector<const char*> names = topicClassNames();
    std::string topic = name;
    for (;;) {
        const CString base = CRuntimeClass::fromName(CString(topic.c_str()))->baseClassName();
        const auto found = std::find_if(names.begin(), names.end(),
                                        [&base](const char* other) { return base == CString(other); });
        if (found == names.end())
            return topic;
        topic = *found;
    }
}

// Every topic's questions carry its kind code, a number from 100 to 387 of
// its own; a preset class keeps the code of the topic it presets.
TEST(TopicKindCodes, EachTopicHasACodeOfItsOwn)
{
    std::map<int, std::set<std::string>> topicsOfCode;
    for (const char* name : topicClassNames()) {
        std::unique_ptr<MGenerator> set = createTopic(name);
        ASSERT_TRUE(set) << name;
        seedRandom(1);
        std::unique_ptr<MQuestion> question(set->makeQuestion());
        ASSERT_TRUE(question) << name;
        EXPECT_GE(question->questionKindCode, 100) << name;
        EXPECT_LE(question->questionKindCode, 387) << name;
        topicsOfCode[question->questionKindCode].insert(presetTopicOf(name));
    }
    for (const auto& [code, topics] : topicsOfCode) {
        if (topics.size() < 2)
            continue;
        const auto shared = kSharedKindCodes.find(code);
        EXPECT_TRUE(shared != kSharedKindCodes.end() && shared->second == topics)
            << "kind code " << code << " is shared by " << testing::PrintToString(topics);
    }
}

} // namespace
