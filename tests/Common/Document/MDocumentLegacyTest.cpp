#include "Common/Document/MMFCDocument.h"

#include <functional>

#include <QBuffer>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QSet>
#include <QtEndian>

#include "ArchiveBytes.h"
#include "Common/Document/MContentDamage.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MReadOnlyGenerator.h"
#include "Common/Document/MSerializeHelper.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MSimpleCircle.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Graphs/MGraph.h"
#include "Common/ObjectModel/CArchive.h"
#include "MDocumentTestSupport.h"

namespace {

// The version-1 form: the set list, then the plain fields.
QByteArray version1File(CObList& sets, qint32 version = 1)
{
    return archiveBytes([&](CArchive& ar) {
        sets.serialize(ar);
        ar << version << qint32(4) << CSize(10800, 14400) << CSize(12240, 15840) << qint16(1) << qint16(2);
        ar << CString("Old subtitle") << CString("Old title");
        ar << qint32(6) << qint32(1) << qint32(0) << qint32(1) << qint32(1);
        ar << CRect(500, 600, 700, 800) << CRect(360, 360, 360, 360);
    });
}

// The version-2 form with the given physical paper and orientation.
QByteArray version2File(CObList* sets, CSize paper, qint32 orientation)
{
    return archiveBytes([&](CArchive& ar) {
        ar << qint32(8012006) << qint32(3132007) << qint32(8152008) << qint32(4082010) << qint32(1);
        MSerializeHelper values;
        if (sets)
            values.addObject("GenericList", sets, false, false);
        values.addInt("StartNum", 3);
        values.addInt("DocVersion", 9);
        values.addInt("IncludeAdditionalField", 1);
        values.addInt("Orientation", orientation);
        values.addString("Title", "Second form");
        values.addString("AdditionalLabel", "Seat");
        values.addSize("PhysicalPageSize", paper);
        values.addRect("DesiredMargins", CRect(1, 2, 3, 4));
        values.store(ar);
    });
}

class LegacyFiles : public DocumentTest
{
protected:
    bool load(const QByteArray& bytes)
    {
        QBuffer buffer;
        buffer.setData(bytes);
        return doc.loadFromDevice(&buffer);
    }
    void deleteAll(CObList& list)
    {
        for (ListPosition p = list.getHeadPosition(); p;)
            delete list.getNext(p);
        list.removeAll();
    }
};

TEST_F(LegacyFiles, Version1KeepsThePreferenceLabels)
{
    appContext().preferences.nameLineLabel = "Student";
    appContext().preferences.additionalLine = 1;
    CObList sets;
    sets.addTail(makeSet(2));
    ASSERT_TRUE(load(version1File(sets)));
    deleteAll(sets);
    ASSERT_EQ(doc.setCount(), 1);
    EXPECT_NE(dynamic_cast<TestTopic*>(doc.setAt(0)), nullptr);
    EXPECT_EQ(doc.questionCount(), 2);
    EXPECT_EQ(doc.startNum, 4);
    EXPECT_EQ(doc.orientation, 1);
    EXPECT_EQ(doc.pageSizeCode, 2);
    EXPECT_EQ(doc.margins, CRect(500, 600, 700, 800));
    EXPECT_STREQ(doc.heading.Title.constData(), "Old title");
    EXPECT_STREQ(doc.heading.NameLabel.constData(), "Student");
    EXPECT_EQ(doc.heading.Version, 6);
    EXPECT_TRUE(doc.heading.IncludeName);
    EXPECT_FALSE(doc.heading.IncludeDate);
    EXPECT_TRUE(doc.heading.IncludeAdditional);
    EXPECT_EQ(doc.numColumns, 2);
}

TEST_F(LegacyFiles, NewerVersion1FieldIsReportedNotFatal)
{
    CObList sets;
    sets.addTail(makeSet(1));
    doc.heading.Title = "Keep";
    EXPECT_FALSE(load(version1File(sets, 2)));
    deleteAll(sets);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, QStringLiteral("Unable to Open Assignment"));
    EXPECT_STREQ(doc.heading.Title.constData(), "Keep");
}

TEST_F(LegacyFiles, Version1WithSomethingElseThanSetsIsDamage)
{
    CObList sets;
    sets.addTail(new MExpQuestion());
    EXPECT_FALSE(load(version1File(sets)));
    deleteAll(sets);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, QStringLiteral("Corrupted File"));
}

TEST_F(LegacyFiles, Version2PaperAndFields)
{
    struct Case
    {
        CSize paper;
        qint32 orientation;
        int code;
        int landscape;
    };
    const Case cases[] = {
        {CSize(20160, 12240), 2, 2, 1},
        {CSize(11906, 16838), 1, 0, 0},
        {CSize(12240, 20160), 1, 3, 0},
        {CSize(12240, 15840), 1, 2, 0},
    };
    for (const Case& c : cases) {
        CObList sets;
        sets.addTail(makeSet(1));
        doc.reset();
        ASSERT_TRUE(load(version2File(&sets, c.paper, c.orientation)));
        deleteAll(sets);
        EXPECT_EQ(doc.pageSizeCode, c.code) << c.paper.cx;
        EXPECT_EQ(doc.orientation, c.landscape) << c.paper.cx;
        EXPECT_EQ(doc.setCount(), 1);
        EXPECT_EQ(doc.startNum, 3);
        EXPECT_EQ(doc.heading.Version, 9);
        EXPECT_STREQ(doc.heading.AdditionalLabel.constData(), "Seat");
        EXPECT_TRUE(doc.heading.IncludeAdditional);
        EXPECT_EQ(doc.margins, CRect(1, 2, 3, 4));
    }
}

TEST_F(LegacyFiles, CurrentFilesGiveWayToTheCurrentReader)
{
    doc.sets.addTail(makeSet(2));
    QBuffer buffer;
    ASSERT_TRUE(doc.saveToDevice(&buffer));
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    MMFCDocument legacy;
    EXPECT_FALSE(legacy.load(ar, true, false));
    EXPECT_EQ(buffer.pos(), 20);
    buffer.seek(0);
    MDocument other;
    EXPECT_FALSE(other.loadLegacy(ar));
    EXPECT_EQ(buffer.pos(), 0);
}

TEST_F(LegacyFiles, WrongListObjectIsDamage)
{
    MHeading notAList;
    const QByteArray bytes = archiveBytes([&](CArchive& ar) {
        ar << qint32(8012006) << qint32(3132007) << qint32(8152008) << qint32(4082010) << qint32(1);
        MSerializeHelper values;
        values.addObject("GenericList", &notAList, false, false);
        values.store(ar);
    });
    EXPECT_FALSE(load(bytes));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, QStringLiteral("Corrupted File"));
}

// Both older forms end with their last field, and the second always held its
// set list: a file of either form that holds less or more is damaged, and
// the open worksheet stays as it was.
TEST_F(LegacyFiles, OlderFormsAreReadWholeOrRefused)
{
    CObList sets;
    sets.addTail(makeSet(2));
    const QByteArray first = version1File(sets);
    const QByteArray second = version2File(&sets, CSize(12240, 15840), 1);
    QByteArray zeroedVersion = second;
    qToLittleEndian<qint32>(0, zeroedVersion.data() + sheetDamage::datumAt(second, "StartNum"));
    // One letter of a name changed: the value would be lost to its default.
    auto renamed = [&](const char* name) {
        QByteArray bytes = second;
        const int last = bytes.indexOf(name) + int(qstrlen(name)) - 1;
        bytes[last] = char(bytes[last] ^ 0x20);
        return bytes;
    };
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"first form with bytes after it", first + QByteArray(16, '\xEE')},
        {"second form with bytes after it", second + QByteArray(16, '\xEE')},
        {"second form without its set list", version2File(nullptr, CSize(12240, 15840), 1)},
        {"second form with a datum of version 0", zeroedVersion},
        {"second form with a changed orientation name", renamed("Orientation")},
        {"second form with a changed paper name", renamed("PhysicalPageSize")},
        {"second form with a changed name in a set", renamed("p_strCustomDirections")},
    };
    for (const auto& c : cases) {
        doc.reset();
        doc.sets.addTail(makeSet(1));
        doc.heading.Title = "Keep";
        messages.clear();
        EXPECT_FALSE(load(c.bytes)) << c.name;
        ASSERT_EQ(messages.size(), 1u) << c.name;
        EXPECT_EQ(messages[0].title, QStringLiteral("Corrupted File")) << c.name;
        EXPECT_EQ(doc.questionCount(), 1) << c.name;
        EXPECT_STREQ(doc.heading.Title.constData(), "Keep") << c.name;
    }
    for (const QByteArray& whole : {first, second}) {
        doc.reset();
        ASSERT_TRUE(load(whole));
        EXPECT_EQ(doc.questionCount(), 2);
    }
    deleteAll(sets);
}

// Read-only sets: what stays read-only, how it is marked, and the notice.
using ReadOnlySets = DocumentTest;

MReadOnlyGenerator* foreignSet(const char* program, int questions)
{
    auto* set = new MReadOnlyGenerator();
    set->ImportedFrom = program;
    set->OriginalDescription = "Constructions";
    set->OriginalClass = "MConstructionGenerator";
    set->setOriginalOptions(QByteArray("\x01\x00\x00\x00", 4));
    for (int i = 0; i < questions; ++i) {
        auto* q = new MExpQuestion();
        q->setQuestionType(MQuestion::freeResponseType);
        set->questionList.addTail(q);
    }
    return set;
}

TEST_F(ReadOnlySets, ForeignSetsStayReadOnlyAndMarked)
{
    struct Case
    {
        const char* program;
        const char* prefix;
        const char* code;
    };
    const Case cases[] = {
        {"Plethic Geometry", "[Geometry] Constructions", "ZG"},
        {"plethic worksheet sampler", "[Sampler] Constructions", "plethic workshee"},
        {"Some Other Program Entirely", "[Unknown] Constructions", "Some Other Progr"},
        {"", "[Unknown] Constructions", "?"},
    };
    for (const Case& c : cases) {
        doc.reset();
        doc.sets.addTail(foreignSet(c.program, 2));
        const QByteArray snapshot = doc.snapshot();
        ASSERT_TRUE(doc.restoreSnapshot(snapshot, true)) << c.program;
        auto* set = dynamic_cast<MReadOnlyGenerator*>(doc.setAt(0));
        ASSERT_NE(set, nullptr) << c.program;
        EXPECT_STREQ(set->description.constData(), c.prefix);
        EXPECT_STREQ(set->sourceProductName().constData(), c.code);
        EXPECT_STREQ(set->className().constData(), "RO-MConstructionGenerator");
        EXPECT_EQ(set->settingsBytes(),
                  QCryptographicHash::hash(QByteArray("\x01\x00\x00\x00", 4), QCryptographicHash::Sha256));
        EXPECT_EQ(set->questionCount(), 2);
    }
}

TEST_F(ReadOnlySets, OwnSetsComeBackAsTheirTopic)
{
    TestTopic* topic = addSet(3);
    topic->maxValue = 7;
    auto copy = MReadOnlyGenerator::makeCopyOf(*topic);
    EXPECT_STREQ(copy->ImportedFrom.constData(), "Plethic Algebra 2");
    EXPECT_STREQ(copy->OriginalClass.constData(), "TestTopic");
    EXPECT_EQ(copy->ProblemType, 0);
    EXPECT_EQ(copy->questionCount(), 3);
    EXPECT_EQ(topic->questionCount(), 3);
    std::unique_ptr<MGenerator> back(copy->convertBack());
    auto* rebuilt = dynamic_cast<TestTopic*>(back.get());
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->maxValue, 7);
    EXPECT_EQ(rebuilt->questionCount(), 3);
    EXPECT_EQ(copy->questionCount(), 0);
    auto again = MReadOnlyGenerator::makeCopyOf(*copy);
    EXPECT_EQ(again->originalOptionsBytes(), copy->originalOptionsBytes());
    EXPECT_STREQ(again->ImportedFrom.constData(), "Plethic Algebra 2");
}

// Storing a worksheet writes a storage form that lends the set's questions:
// its bytes are those of a full copy, and the set keeps its questions intact.
TEST_F(ReadOnlySets, StorageFormWritesWhatACopyWritesAndLendsOnly)
{
    TestTopic* topic = addSet(3, MQuestion::multipleChoiceType);
    auto* decorated = dynamic_cast<MExpQuestion*>(topic->questionAt(1));
    ASSERT_NE(decorated, nullptr);
    decorated->setGraph(new MGraph(-5, 5, -5, 5, 1.0, 1.0));
    decorated->setWorkShape(new MShape(new MSimpleLineSegment(0, 0, 1440, 0, CString("base")), CString("w")));
    decorated->setAnswerShape(
        new MShape(new MSimpleCircle(720.0, 360.0, 360.0, CString("top")), CString("a")));
    decorated->choiceIsNoneOfThese = 3;
    std::unique_ptr<MGenerator> foreign(foreignSet("Plethic Geometry", 2));
    std::vector<MGenerator*> sets{topic, foreign.get()};
    for (MGenerator* set : sets) {
        const QByteArray before = archiveBytes([&](CArchive& ar) { ar.writeObject(set); });
        auto copy = MReadOnlyGenerator::makeCopyOf(*set);
        const QByteArray copied = archiveBytes([&](CArchive& ar) { ar.writeObject(copy.get()); });
        std::vector<MQuestion*> questions;
        for (int k = 0; k < set->questionCount(); ++k)
            questions.push_back(set->questionAt(k));
        {
            auto form = MReadOnlyGenerator::makeStorageFormOf(*set);
            EXPECT_EQ(form->optionsDialog, nullptr);
            EXPECT_EQ(form->questionAt(0), set->questionAt(0)) << "lent, not copied";
            EXPECT_EQ(archiveBytes([&](CArchive& ar) { ar.writeObject(form.get()); }), copied);
        }
        ASSERT_EQ(set->questionCount(), int(questions.size()));
        for (int k = 0; k < set->questionCount(); ++k)
            EXPECT_EQ(set->questionAt(k), questions[size_t(k)]);
        EXPECT_EQ(archiveBytes([&](CArchive& ar) { ar.writeObject(set); }), before);
    }
}

TEST_F(ReadOnlySets, OptionsThatAreNoSetStayReadOnly)
{
    auto* set = foreignSet("Plethic Algebra 2", 1);
    const QByteArray notASet = [] {
        return archiveBytes([&](CArchive& ar) {
            ar << qint32(1);
            MExpQuestion question;
            ar.writeObject(&question);
        });
    }();
    set->setOriginalOptions(notASet);
    EXPECT_EQ(set->convertBack(), nullptr);
    set->setOriginalOptions(QByteArray("\x02\x00\x00\x00", 4));
    EXPECT_EQ(set->convertBack(), nullptr);
    set->setOriginalOptions(QByteArray("\x01\x00\x00\x00\xFF", 5));
    EXPECT_EQ(set->convertBack(), nullptr);
    EXPECT_EQ(set->questionCount(), 1);
    delete set;
}

TEST_F(ReadOnlySets, QuestionTypeKeepsProblemTypeWhenChoicesAreBlank)
{
    std::unique_ptr<MReadOnlyGenerator> set(foreignSet("Plethic Geometry", 2));
    set->setQuestionType(MQuestion::multipleChoiceType);
    EXPECT_EQ(set->ProblemType, 0);
    set->setQuestionType(MQuestion::freeResponseType);
    EXPECT_EQ(set->ProblemType, 0);
    set->ProblemType = 1;
    set->setQuestionType(12);
    EXPECT_EQ(set->ProblemType, 1);
    std::unique_ptr<MQuestion> made(set->generateQuestion());
    EXPECT_EQ(made->questionType, MQuestion::multipleChoiceType);
}

TEST_F(ReadOnlySets, NoticeIsShownOnceWhenSetsStayReadOnly)
{
    appContext().preferences.showReadOnlyNotice = 1;
    doc.sets.addTail(foreignSet("Plethic Geometry", 1));
    doc.sets.addTail(foreignSet("Plethic Calculus", 1));
    QBuffer buffer;
    ASSERT_TRUE(doc.saveToDevice(&buffer));
    MDocument loaded;
    ASSERT_TRUE(loaded.loadFromDevice(&buffer));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, QStringLiteral("Read-Only Questions"));
    appContext().preferences.showReadOnlyNotice = 0;
}

TEST_F(ReadOnlySets, NoticeCheckBoxDecidesThePreference)
{
    appContext().preferences.showReadOnlyNotice = 1;
    MReadOnlyGeneratorWarningDlg dialog;
    EXPECT_EQ(dialog.width(), 434);
    EXPECT_GE(dialog.height(), 229);
    // Every line of both texts stands inside the dialog.
    dialog.show();
    for (QLabel* text : {dialog.label, dialog.label_2}) {
        EXPECT_GE(text->height(), text->heightForWidth(text->width())) << text->text().toStdString();
        EXPECT_LE(text->geometry().bottom(), dialog.height());
    }
    dialog.hide();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Read-Only Questions"));
    EXPECT_TRUE(dialog.dontShowAgain->isChecked());
    dialog.dontShowAgain->setChecked(false);
    dialog.accept();
    EXPECT_EQ(appContext().preferences.showReadOnlyNotice, 1);
    MReadOnlyGeneratorWarningDlg second;
    second.accept();
    EXPECT_EQ(appContext().preferences.showReadOnlyNotice, 0);
    MReadOnlyGeneratorDlg options;
    EXPECT_EQ(options.objectName(), QStringLiteral("MReadOnlyGeneratorDlg"));
    EXPECT_EQ(options.windowTitle(), QStringLiteral("Read-Only Question Set"));
}

// A worksheet may hold many read-only sets: each makes its dialog only when
// the teacher opens it, and the dialog belongs to that set.
TEST_F(ReadOnlySets, ADialogIsMadeOnFirstNeed)
{
    std::unique_ptr<MGenerator> foreign(foreignSet("Plethic Geometry", 2));
    auto copy = MReadOnlyGenerator::makeCopyOf(*foreign);
    EXPECT_EQ(copy->optionsDialog, nullptr);
    ASSERT_TRUE(copy->createOptionsDialog());
    auto* dialog = dynamic_cast<MReadOnlyGeneratorDlg*>(copy->optionsDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->generator, copy.get());
    EXPECT_TRUE(copy->createOptionsDialog());
    EXPECT_EQ(copy->optionsDialog, dialog);
}

TEST_F(ReadOnlySets, ProductTableHasDistinctTitlesAndCodes)
{
    EXPECT_EQ(productTitleCount(), 16);
    ASSERT_NE(findProductTitle("PLETHIC ALGEBRA 2"), nullptr);
    EXPECT_STREQ(findProductTitle("plethic algebra 2")->code, "ZT");
    EXPECT_EQ(findProductTitle("Nothing"), nullptr);
}

} // namespace
