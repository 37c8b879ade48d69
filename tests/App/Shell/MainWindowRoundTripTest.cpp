// A worksheet with every page setting changed from its default, topics that
// show rounded places and graphs, a custom question and a read-only set: it
// reopens from its file as it was saved, and printing several versions, which
// keeps the worksheet aside and reloads it, leaves it as it was and saves each
// version so that it reopens as it was saved.

#include <QBuffer>
#include <QCheckBox>
#include <QPageSize>
#include <QPdfWriter>

#include "App/CustomQuestions/MCustomQuestionGenerator.h"
#include "App/Shell/MainWindowTestSupport.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MPrintOptionsDlg.h"
#include "Common/Document/MReadOnlyGenerator.h"
#include "Common/Document/WorksheetRoundTrip.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/MTopicRegistration.h"
#include "ArchiveBytes.h"

namespace {

class MainWindowRoundTrip : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        registerTopicClasses();
        ASSERT_TRUE(registerCustomQuestionClasses());
        theApp().preferences.showReadOnlyNotice = 0;
    }

    // A set of the topic under a preset (1 easy, 3 hard), with count questions.
    static void addTopicSet(const char* className, int preset, int type, int count, unsigned int seed)
    {
        const CRuntimeClass* record = CRuntimeClass::fromName(CString(className));
        ASSERT_NE(record, nullptr) << className;
        auto* set = dynamic_cast<MGenerator*>(record->createObject());
        ASSERT_NE(set, nullptr);
        if (preset == 1)
            set->optionsDialog->setEasyOptions();
        else if (preset == 3)
            set->optionsDialog->setHardOptions();
        set->dialogToOptions();
        set->setQuestionType(type);
        for (int i = 0; i < count; ++i) {
            seedRandom(seed + static_cast<unsigned int>(i));
            MQuestion* question = set->makeQuestion();
            ASSERT_NE(question, nullptr) << className;
            set->questionList.addTail(question);
        }
        doc().sets.addTail(set);
    }

    static void addCustomQuestion()
    {
        auto* set = new MCustomQuestionGenerator;
        set->content.questionType = MGenerator::multipleChoiceType;
        set->content.questionText = "Round [x = 2.0104] to the nearest thousandth.";
        set->content.answerText = "[2.010]";
        set->content.wrongChoices = {CString("[2.011]"), CString("[2.100]"), CString("[20.1]")};
        MQuestion* question = set->makeQuestion();
        ASSERT_NE(question, nullptr);
        set->questionList.addTail(question);
        doc().sets.addTail(set);
    }

    // A set from another program of the family, whose topic this program does
    // not have, as it stands in a worksheet opened from that program's file.
    static void addReadOnlySet()
    {
        TestTopic source;
        source.optionsToDialog();
        for (int i = 0; i < 3; ++i)
            source.questionList.addTail(source.makeQuestion());
        std::unique_ptr<MReadOnlyGenerator> written = MReadOnlyGenerator::makeCopyOf(source);
        written->ImportedFrom = "Plethic Geometry";
        written->OriginalClass = "MAreaOfPolygonsGenerator";
        QByteArray bytes = archiveBytes([&](CArchive& ar) { written->serialize(ar); });
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        auto set = std::make_unique<MReadOnlyGenerator>();
        CArchive ar(&buffer, CArchive::load);
        set->serialize(ar);
        ar.close();
        doc().sets.addTail(set.release());
    }

    // Every page setting away from its default.
    static void changeEveryPageSetting()
    {
        MDocument& d = doc();
        d.setStartNum(d.startNum + 4);
        d.renumber();
        d.setPageSize(d.pageSizeCode == QPageSize::Legal ? QPageSize::A4 : QPageSize::Legal);
        d.setOrientation(1 - d.orientation);
        ASSERT_TRUE(d.setMargins(CRect(1000, 900, 800, 1100)));
        ASSERT_TRUE(d.setNumColumns(d.numColumns == 1 ? 2 : 1));
        d.setAnswersRevealed(d.answersRevealed == 0);
        MHeading heading = d.heading;
        heading.Title = "Logarithms, Graphs and Rounding";
        heading.Subtitle = "Unit 6 review";
        heading.NameLabel = "Student:";
        heading.DateLabel = "Day:";
        heading.PeriodLabel = "Block:";
        heading.AdditionalLabel = "Teacher:";
        heading.Version = 7;
        heading.IncludeName = !heading.IncludeName;
        heading.IncludeDate = !heading.IncludeDate;
        heading.IncludePeriod = !heading.IncludePeriod;
        heading.IncludeAdditional = !heading.IncludeAdditional;
        heading.IncludeVersion = !heading.IncludeVersion;
        d.setHeading(heading);
    }

    static void expectSameSettings(const MDocument& a, const MDocument& b)
    {
        EXPECT_EQ(a.startNum, b.startNum);
        EXPECT_EQ(a.pageSizeCode, b.pageSizeCode);
        EXPECT_EQ(a.orientation, b.orientation);
        EXPECT_EQ(a.margins, b.margins);
        EXPECT_EQ(a.numColumns, b.numColumns);
        EXPECT_EQ(a.answersRevealed, b.answersRevealed);
        EXPECT_EQ(a.heading.Title, b.heading.Title);
        EXPECT_EQ(a.heading.AdditionalLabel, b.heading.AdditionalLabel);
        EXPECT_EQ(a.heading.IncludeVersion, b.heading.IncludeVersion);
    }

    // Makes the worksheet and saves it to file.
    void makeAndSaveWorksheet()
    {
        addTopicSet("MEvaluateLogsGenerator", 1, MGenerator::multipleChoiceType, 12, 900);
        addTopicSet("MApproxPolyZerosGenerator", 3, MGenerator::freeResponseType, 4, 40);
        addCustomQuestion();
        addReadOnlySet();
        changeEveryPageSetting();
        doc().setModified(true);
        file = m_dir.filePath(QStringLiteral("Review.ov-zt"));
        ASSERT_TRUE(window->saveFile(file));
        saved = doc().canonicalBytes();
        printed = printedWorksheet(doc());
    }

    QString file;
    // The worksheet as saved: its canonical bytes and what it prints.
    QByteArray saved;
    PrintedWorksheet printed;
};

TEST_F(MainWindowRoundTrip, AWorksheetWithEveryPartReopensFromItsFileAsSaved)
{
    makeAndSaveWorksheet();

    MDocument reopened;
    ASSERT_TRUE(reopened.loadFromFile(file));
    expectSameSettings(doc(), reopened);
    ASSERT_EQ(reopened.setCount(), 4);
    EXPECT_STREQ(reopened.setAt(2)->getRuntimeClass()->className().constData(), "MCustomQuestionGenerator");
    EXPECT_NE(dynamic_cast<MReadOnlyGenerator*>(reopened.setAt(3)), nullptr)
        << "the unknown topic stays read-only";
    EXPECT_EQ(reopened.canonicalBytes(), saved);
    EXPECT_EQ(printedDifference(printed, printedWorksheet(reopened)), "");

    // The worksheet saved again from the reopened one reopens alike.
    MDocument again;
    expectReopensAsSaved(reopened, again, true);
    EXPECT_TRUE(unexpectedDialogs.isEmpty()) << unexpectedDialogs.join(", ").toStdString();
}

TEST_F(MainWindowRoundTrip, PrintingVersionsLeavesTheWorksheetAndSavesEachVersionWhole)
{
    makeAndSaveWorksheet();

    MPrintOptionsDlg options(window.get());
    const MPrintOptionsDlg::Ui& ui = options.widgets();
    ui.toPrint->setCurrentIndex(0);
    ui.numVersions->setText(QStringLiteral("3"));
    ui.regenQuestions->setChecked(true);
    ui.saveVersions->setChecked(true);
    {
        QPdfWriter writer(m_dir.filePath(QStringLiteral("versions.pdf")));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        window->printDocument(&writer, options, 0, 0);
    }
    EXPECT_EQ(doc().canonicalBytes(), saved) << "the worksheet kept aside comes back whole";
    EXPECT_EQ(printedDifference(printed, printedWorksheet(doc())), "");

    for (int version : {8, 9}) {
        SCOPED_TRACE(version);
        MDocument sheet;
        ASSERT_TRUE(sheet.loadFromFile(m_dir.filePath(QStringLiteral("Review %1.ov-zt").arg(version))));
        EXPECT_EQ(sheet.heading.Version, version);
        EXPECT_EQ(sheet.questionCount(), doc().questionCount());
        MDocument reopened;
        expectReopensAsSaved(sheet, reopened, false);
        expectSameSettings(doc(), reopened);
    }
    EXPECT_TRUE(unexpectedDialogs.isEmpty()) << unexpectedDialogs.join(", ").toStdString();
}

} // namespace
