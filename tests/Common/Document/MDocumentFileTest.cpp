#include "Common/Document/MDocument.h"

#include <algorithm>
#include <functional>

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "ArchiveBytes.h"
#include "Common/Document/MContentDamage.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MReadOnlyGenerator.h"
#include "Common/Document/MReadProgress.h"
#include "Common/Document/MSerializeHelper.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "MDocumentTestSupport.h"

namespace {

// A topic whose storing fails, as a full archive would.
class ThrowingTopic : public TestTopic
{
    PLETHIC_REGISTERED_CLASS(ThrowingTopic)

public:
    void serialize(CArchive& ar) override
    {
        if (ar.isStoring() && throwOnStore)
            MArchiveMapFull().raise();
        TestTopic::serialize(ar);
    }
    bool throwOnStore = false;
};

CRuntimeClass throwingTopicRecord("ThrowingTopic", "CObject", &ThrowingTopic::createObject, 1);
CRuntimeClass& ThrowingTopic::classRecord()
{
    return throwingTopicRecord;
}

const QString kCorrupted = QStringLiteral("has been corrupted");
const QString kNotValid = QStringLiteral("does not appear to be a valid assignment file");
const QString kNewer = QStringLiteral("was saved with a newer version of our software.  Please update your "
                                      "software and try again.");

// A container around the given content with chosen header values.
QByteArray container(const QByteArray& content, qint32 version = 3, quint32 headerBytes = 2,
                     const QByteArray& compressedOverride = QByteArray())
{
    const QByteArray compressed = compressedOverride.isNull() ? qCompress(content) : compressedOverride;
    return archiveBytes([&](CArchive& ar) {
        ar << qint32(8012006) << qint32(3132007) << qint32(8152008) << qint32(4082010) << version;
        ar << headerBytes << quint16(qChecksum(compressed.constData(), uint(compressed.size())));
        for (quint32 i = 2; i < headerBytes; ++i)
            ar << quint8(0xAB);
        ar << compressed;
    });
}

// A content whose "GenericList" holds the given object (owned by the caller).
QByteArray contentWithList(CObject* list, qint32 contentVersion = 1)
{
    return archiveBytes([&](CArchive& ar) {
        ar << contentVersion;
        MHeading heading;
        heading.Title = "Forged";
        heading.serialize(ar);
        MSerializeHelper values;
        values.addObject("GenericList", list, false, false);
        values.addInt("StartNum", 5);
        values.store(ar);
    });
}

void putInt32(QByteArray& bytes, int offset, qint32 value)
{
    qToLittleEndian<qint32>(value, bytes.data() + offset);
}

struct DamagedCase
{
    const char* name;
    QByteArray bytes;
    const char* title;
    QString part;
};

// Files cut short or changed in the container.
std::vector<DamagedCase> containerDamage(const QByteArray& good)
{
    using Case = DamagedCase;
    std::vector<Case> cases;
    for (int cut : {0, 3, 8, 16}) {
        cases.push_back(
            {"cut in the magic", good.left(cut), "Corrupted File", cut < 16 ? kNotValid : kCorrupted});
    }
    for (int cut : {18, 20, 22, 25, 26, 28})
        cases.push_back({"cut in the header", good.left(cut), "Corrupted File", kCorrupted});
    cases.push_back({"cut in the block", good.left(good.size() - 7), "Corrupted File", kCorrupted});
    for (int i = 0; i < 4; ++i) {
        QByteArray bytes = good;
        putInt32(bytes, 4 * i, qFromLittleEndian<qint32>(bytes.constData() + 4 * i) ^ 0x01010101);
        cases.push_back({"wrong magic", bytes, "Corrupted File", kNotValid});
    }
    QByteArray newer = good;
    putInt32(newer, 16, 4);
    cases.push_back({"newer container", newer, "Unable to Open Assignment", "(Error D2-3 <-- 4)"});
    QByteArray fewHeaderBytes = good;
    putInt32(fewHeaderBytes, 20, 1);
    cases.push_back({"one header byte", fewHeaderBytes, "Unable to Open Assignment", "(Error D3-1 B)"});
    QByteArray hugeHeader = good;
    putInt32(hugeHeader, 20, -1);
    cases.push_back({"header count beyond the file", hugeHeader, "Corrupted File", kCorrupted});
    QByteArray flipped = good;
    flipped[good.size() / 2 + 15] = char(flipped[good.size() / 2 + 15] ^ 0x40);
    cases.push_back({"changed block byte", flipped, "Corrupted File", kCorrupted});
    QByteArray badChecksum = good;
    badChecksum[24] = char(badChecksum[24] ^ 0x01);
    cases.push_back({"changed checksum", badChecksum, "Corrupted File", kCorrupted});
    for (qint32 version : {-1, qint32(0x80000000), 0}) {
        QByteArray negative = good;
        putInt32(negative, 16, version);
        cases.push_back({"container version below 1", negative, "Corrupted File", kCorrupted});
    }
    QByteArray hugeBlock = good;
    putInt32(hugeBlock, 26, 0x7FFFFFFF);
    cases.push_back({"block length beyond any worksheet", hugeBlock, "Corrupted File", kCorrupted});
    cases.push_back({"bytes after the block", good + QByteArray(64, '\0'), "Corrupted File", kCorrupted});
    QByteArray negativeLength = good;
    putInt32(negativeLength, 26, -5);
    cases.push_back({"negative length", negativeLength, "Corrupted File", kCorrupted});
    return cases;
}

// Containers whose block or content is damaged; aSet is a set of the worksheet.
std::vector<DamagedCase> contentDamage(const QByteArray& content, MGenerator* aSet)
{
    using Case = DamagedCase;
    std::vector<Case> cases;
    QByteArray garbage(200, '\x5A');
    qToBigEndian<quint32>(100, garbage.data());
    cases.push_back({"block that does not inflate", container(QByteArray(), 3, 2, garbage), "Corrupted File",
                     kCorrupted});
    QByteArray liar = qCompress(content);
    qToBigEndian<quint32>(0x7FFFFFF0u, liar.data());
    cases.push_back(
        {"stated size beyond any ratio", container(QByteArray(), 3, 2, liar), "Corrupted File", kCorrupted});
    cases.push_back({"newer content", container(contentWithList(nullptr, 2)), "Unable to Open Assignment",
                     "(1 loading 2)"});
    cases.push_back(
        {"content cut short", container(content.left(content.size() / 2)), "Corrupted File", kCorrupted});
    cases.push_back({"empty block", container(QByteArray()), "Corrupted File", kCorrupted});
    MHeading notAList;
    cases.push_back({"heading where the list belongs", container(contentWithList(&notAList)),
                     "Corrupted File", kCorrupted});
    CObList questions;
    MExpQuestion question;
    questions.addTail(&question);
    cases.push_back({"question where a set belongs", container(contentWithList(&questions)), "Corrupted File",
                     kCorrupted});
    CObList twice;
    twice.addTail(aSet);
    twice.addTail(aSet);
    cases.push_back(
        {"one set listed twice", container(contentWithList(&twice)), "Corrupted File", kCorrupted});
    MReadOnlyGenerator repeating;
    repeating.questionList.addTail(&question);
    repeating.questionList.addTail(&question);
    CObList repeatingList;
    repeatingList.addTail(&repeating);
    cases.push_back({"one question listed twice", container(contentWithList(&repeatingList)),
                     "Corrupted File", kCorrupted});
    repeating.questionList.removeAll();
    repeatingList.removeAll();
    CObList selfList;
    selfList.addTail(&selfList);
    cases.push_back(
        {"list holding itself", container(contentWithList(&selfList)), "Corrupted File", kCorrupted});
    // A set must keep every question: a missing list or one holding anything
    // else is damage, not a smaller set.
    QByteArray renamedList = content;
    renamedList.replace("questionList", "questionLisT");
    cases.push_back({"set without its question list", container(renamedList), "Corrupted File", kCorrupted});
    MReadOnlyGenerator holdingAHeading;
    holdingAHeading.questionList.addTail(&question);
    holdingAHeading.questionList.addTail(&notAList);
    CObList headingList;
    headingList.addTail(&holdingAHeading);
    cases.push_back({"heading among a set's questions", container(contentWithList(&headingList)),
                     "Corrupted File", kCorrupted});
    holdingAHeading.questionList.removeAll();
    headingList.removeAll();
    QByteArray lastValueCut = contentWithList(&questions);
    cases.push_back({"last value cut short", container(lastValueCut.left(lastValueCut.size() - 3)),
                     "Corrupted File", kCorrupted});
    // The value count of the named list (after the heading) made huge.
    MHeading forged;
    forged.Title = "Forged";
    const int headingLength = archiveBytes([&](CArchive& ar) { forged.serialize(ar); }).size();
    QByteArray hugeCount = contentWithList(nullptr);
    putInt32(hugeCount, 4 + headingLength + 4, 0x7FFFFFFF);
    cases.push_back({"value count beyond the data", container(hugeCount), "Corrupted File", kCorrupted});

    questions.removeAll();
    twice.removeAll();
    selfList.removeAll();
    return cases;
}

// A saved content whose values cannot all be read, or that holds more than
// its values: each is damage, never a worksheet with fewer sets or settings.
std::vector<DamagedCase> unreadValues(const QByteArray& content)
{
    using namespace sheetDamage;
    using Case = DamagedCase;
    std::vector<Case> cases;
    for (const DamagedContent& damaged : damagedContents(content))
        cases.push_back({damaged.name, container(damaged.content), "Corrupted File", kCorrupted});
    const QByteArray noList = archiveBytes([](CArchive& ar) {
        ar << qint32(1);
        MHeading().serialize(ar);
        MSerializeHelper values;
        values.addInt("StartNum", 12);
        values.store(ar);
    });
    cases.push_back({"content without a set list", container(noList), "Corrupted File", kCorrupted});
    // One version word alone: a page setting, a heading list, a question's value.
    const struct
    {
        const char* name;
        int at;
        qint32 version;
    } versions[] = {
        {"page setting of datum version 0", datumAt(content, "StartNum"), 0},
        {"page setting of datum version 2", datumAt(content, "StartNum"), 2},
        {"heading list of version 2", 4 + 4, 2},
        {"question value of datum version 0", datumAt(content, "choiceIsNoneOfThese"), 0},
    };
    for (const auto& v : versions) {
        QByteArray bytes = content;
        putInt32(bytes, v.at, v.version);
        cases.push_back({v.name, container(bytes), "Corrupted File", kCorrupted});
    }
    for (int size : {1, 7, 4096})
        cases.push_back({"random bytes after the content",
                         container(content + randomBytes(size, unsigned(size))), "Corrupted File",
                         kCorrupted});
    return cases;
}

class DocumentFile : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        first = addSet(3, MQuestion::multipleChoiceType, 9);
        second = addSet(2, MQuestion::freeResponseType, 5);
        second->setDirections("Add these.");
        doc.renumber();
        doc.heading.Title = "Unit 4 review";
        doc.heading.IncludeVersion = true;
        doc.heading.Version = 3;
        doc.startNum = 1;
        doc.setPageSize(0);
        doc.setOrientation(1);
        doc.setMargins(CRect(700, 800, 900, 1000));
        doc.setAnswersRevealed(false);
        doc.setNumColumns(1);
    }

    QByteArray savedFile()
    {
        QBuffer buffer;
        EXPECT_TRUE(doc.saveToDevice(&buffer));
        return buffer.data();
    }

    void expectMessage(const QString& title, const QString& part)
    {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].title, title);
        EXPECT_TRUE(messages[0].text.contains(part)) << messages[0].text.toStdString();
        messages.clear();
    }

    TestTopic* first = nullptr;
    TestTopic* second = nullptr;
};

TEST_F(DocumentFile, HeaderIsByteExact)
{
    const QByteArray bytes = doc.canonicalBytes();
    ASSERT_GT(bytes.size(), 30);
    const qint32 expected[6] = {8012006, 3132007, 8152008, 4082010, 3, 2};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + 4 * i), expected[i]) << i;
    const quint16 checksum = qFromLittleEndian<quint16>(bytes.constData() + 24);
    const qint32 length = qFromLittleEndian<qint32>(bytes.constData() + 26);
    ASSERT_EQ(length, bytes.size() - 30);
    const QByteArray block = bytes.mid(30);
    EXPECT_EQ(checksum, qChecksum(block.constData(), uint(block.size())));
    EXPECT_EQ(block, qCompress(qUncompress(block), 9));
}

TEST_F(DocumentFile, SaveOpenSaveGivesIdenticalBytes)
{
    const QByteArray canonical = doc.canonicalBytes();
    EXPECT_EQ(canonical, doc.canonicalBytes());
    MDocument loaded;
    loaded.reset();
    QBuffer buffer;
    buffer.setData(savedFile());
    ASSERT_TRUE(loaded.loadFromDevice(&buffer));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(loaded.canonicalBytes(), canonical);
    ASSERT_EQ(loaded.setCount(), 2);
    auto* topic = dynamic_cast<TestTopic*>(loaded.setAt(1));
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->maxValue, 5);
    EXPECT_EQ(topic->questionCount(), 2);
    EXPECT_STREQ(topic->currentDirections().constData(), "Add these.");
    EXPECT_EQ(loaded.setAt(0)->questionAt(2)->questionType, MQuestion::multipleChoiceType);
    EXPECT_STREQ(loaded.heading.Title.constData(), "Unit 4 review");
    EXPECT_EQ(loaded.heading.Version, 3);
    EXPECT_EQ(loaded.pageSizeCode, 0);
    EXPECT_EQ(loaded.orientation, 1);
    EXPECT_EQ(loaded.margins, CRect(700, 800, 900, 1000));
    EXPECT_EQ(loaded.answersRevealed, 0);
    EXPECT_EQ(loaded.numColumns, 1);
}

TEST_F(DocumentFile, SavesThroughFilesAndKeepsTheOldFileOnFailure)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.ov-zt");
    ASSERT_TRUE(doc.saveToFile(path));
    MDocument loaded;
    ASSERT_TRUE(loaded.loadFromFile(path));
    EXPECT_EQ(loaded.questionCount(), 5);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    EXPECT_FALSE(doc.saveToFile(dir.filePath("missing-folder/sheet.ov-zt")));
    // A path that cannot be replaced: a folder stands where the file would go.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.ov-zt"));
    EXPECT_FALSE(doc.saveToFile(dir.filePath("taken.ov-zt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(DocumentFile, AFailedStoreIsReportedAndTheOldFileSurvives)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.ov-zt");
    ASSERT_TRUE(doc.saveToFile(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    auto* failing = new ThrowingTopic();
    doc.sets.addTail(failing);
    failing->throwOnStore = true;
    EXPECT_FALSE(doc.saveToFile(path));
    QBuffer buffer;
    EXPECT_FALSE(doc.saveToDevice(&buffer));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    failing->throwOnStore = false;
    EXPECT_TRUE(doc.saveToFile(path));
}

TEST_F(DocumentFile, EmptyWorksheetStoresAnEmptyList)
{
    MDocument empty;
    empty.reset();
    QBuffer buffer;
    ASSERT_TRUE(empty.saveToDevice(&buffer));
    MDocument loaded;
    EXPECT_TRUE(loadIntoKeeper(buffer.data(), loaded));
    EXPECT_EQ(loaded.setCount(), 0);
}

// Every damaged file gives its message and leaves the open worksheet alone.
TEST_F(DocumentFile, DamagedFilesAreRefused)
{
    const QByteArray good = savedFile();
    std::vector<DamagedCase> cases = containerDamage(good);
    for (DamagedCase& c : contentDamage(qUncompress(good.mid(30)), first))
        cases.push_back(c);
    for (DamagedCase& c : unreadValues(qUncompress(good.mid(30))))
        cases.push_back(c);
    for (const DamagedCase& c : cases) {
        MDocument keeper;
        messages.clear();
        EXPECT_FALSE(loadIntoKeeper(c.bytes, keeper)) << c.name;
        ASSERT_EQ(messages.size(), 1u) << c.name;
        EXPECT_EQ(messages[0].title, QString::fromLatin1(c.title)) << c.name;
        EXPECT_TRUE(messages[0].text.contains(c.part)) << c.name << ": " << messages[0].text.toStdString();
        // Damage is never blamed on a newer version of the program.
        if (c.part == kCorrupted) {
            EXPECT_FALSE(messages[0].text.contains(kNewer)) << c.name;
        }
        EXPECT_EQ(keeper.setCount(), 1) << c.name;
        EXPECT_STREQ(keeper.heading.Title.constData(), "Keep") << c.name;
        EXPECT_EQ(keeper.startNum, 77) << c.name;
    }
}

// The observer of a read hears of it as each set begins, never going back, up
// to the whole; a read it stops at any of those points is given up without a
// message and leaves the open worksheet alone.
TEST_F(DocumentFile, AReadItsObserverStopsLeavesTheWorksheetWithoutAWord)
{
    const QByteArray good = savedFile();
    std::vector<double> heard;
    {
        const MReadProgress progress([&](double done) {
            heard.push_back(done);
            return true;
        });
        MDocument keeper;
        EXPECT_TRUE(loadIntoKeeper(good, keeper));
        EXPECT_EQ(keeper.setCount(), 2);
    }
    ASSERT_GE(heard.size(), 3u) << "each set and the end of the content";
    EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
    EXPECT_GT(heard.front(), 0.0);
    EXPECT_LT(heard.front(), 1.0);
    EXPECT_EQ(heard.back(), 1.0);
    for (size_t stopAt = 0; stopAt < heard.size(); ++stopAt) {
        SCOPED_TRACE(stopAt);
        size_t reports = 0;
        const MReadProgress progress([&](double) { return reports++ < stopAt; });
        MDocument keeper;
        messages.clear();
        EXPECT_FALSE(loadIntoKeeper(good, keeper));
        EXPECT_EQ(reports, stopAt + 1);
        EXPECT_TRUE(messages.empty()) << messages[0].title.toStdString();
        EXPECT_EQ(keeper.setCount(), 1);
        EXPECT_STREQ(keeper.heading.Title.constData(), "Keep");
        EXPECT_EQ(keeper.startNum, 77);
    }
    MDocument keeper;
    EXPECT_TRUE(loadIntoKeeper(good, keeper)) << "without an observer the read runs as ever";
}

TEST_F(DocumentFile, ExtraHeaderBytesAreSkippedAndShortBlocksChecked)
{
    const QByteArray good = savedFile();
    const QByteArray content = qUncompress(good.mid(30));
    MDocument keeper;
    EXPECT_TRUE(loadIntoKeeper(container(content, 3, 5), keeper));
    EXPECT_EQ(keeper.questionCount(), 5);
    // A length beyond the file: the bytes that are there carry the checksum.
    QByteArray longer = good;
    putInt32(longer, 26, good.size() + 1000);
    EXPECT_TRUE(loadIntoKeeper(longer, keeper));
    EXPECT_EQ(keeper.questionCount(), 5);
    EXPECT_TRUE(messages.empty());
}

// The plane a question of the set shows with its work, as loaded.
const MShape* workPlane(MDocument& doc, int set, int question)
{
    const auto* asked = dynamic_cast<const MExpQuestion*>(doc.setAt(set)->questionAt(question));
    if (!asked || !asked->workShape || asked->workShape->count() != 1)
        return nullptr;
    return dynamic_cast<const MGeometryGraph*>(asked->workShape->childAt(0));
}

// Questions whose planes are drawn alike open with the planes' equal children
// held once (a plane that differs keeps its own), and the worksheet opened
// stores the very bytes it was opened from, before and after a restore.
TEST_F(DocumentFile, PlanesDrawnAlikeOpenSharingTheirEqualChildren)
{
    for (int i = 0; i < 3; ++i) {
        auto* asked = dynamic_cast<MExpQuestion*>(first->questionAt(i));
        ASSERT_NE(asked, nullptr);
        const int reach = i < 2 ? 6 : 4;
        const double size = i < 2 ? 1872.0 : 2880.0;
        asked->setWorkShape(
            new MGeometryGraph(-reach, reach, -reach, reach, size, size, 1, 1, 1, 1, CString(), 1, 1, 0));
    }
    const QByteArray canonical = doc.canonicalBytes();
    MDocument loaded;
    loaded.reset();
    QBuffer buffer;
    buffer.setData(savedFile());
    ASSERT_TRUE(loaded.loadFromDevice(&buffer));
    EXPECT_EQ(loaded.canonicalBytes(), canonical);
    const MShape* planes[3] = {workPlane(loaded, 0, 0), workPlane(loaded, 0, 1), workPlane(loaded, 0, 2)};
    ASSERT_TRUE(planes[0] && planes[1] && planes[2]);
    ASSERT_GT(planes[0]->count(), 3);
    ASSERT_EQ(planes[1]->count(), planes[0]->count());
    for (int i = 0; i < planes[0]->count(); ++i)
        EXPECT_EQ(planes[0]->childAt(i), planes[1]->childAt(i)) << i;
    EXPECT_NE(planes[0]->childAt(0), planes[2]->childAt(0));

    ASSERT_TRUE(loaded.restoreContent(loaded.storeContent(), false));
    EXPECT_EQ(loaded.canonicalBytes(), canonical);
    EXPECT_EQ(workPlane(loaded, 0, 0)->childAt(0), workPlane(loaded, 0, 1)->childAt(0));
}

TEST_F(DocumentFile, ImpossibleSettingsKeepTheWorksheetValues)
{
    const QByteArray content = archiveBytes([](CArchive& ar) {
        ar << qint32(1);
        MHeading().serialize(ar);
        MSerializeHelper values;
        CObList noSets;
        values.addObject("GenericList", &noSets, false, false);
        values.addInt("PageSize", 99999);
        values.addInt("Orientation", 7);
        values.addInt("NumColumns", 40);
        values.addRect("DesiredMargins", CRect(-5, 0, 0, 0));
        values.addInt("AnswersRevealed", 12);
        values.store(ar);
    });
    ASSERT_TRUE(doc.loadContent(content, true));
    EXPECT_EQ(doc.pageSizeCode, 0);
    EXPECT_EQ(doc.orientation, 1);
    EXPECT_EQ(doc.numColumns, 1);
    EXPECT_EQ(doc.margins, CRect(700, 800, 900, 1000));
    EXPECT_EQ(doc.answersRevealed, 1);
}

TEST_F(DocumentFile, ContentWithoutPaperKeepsTheWorksheetValues)
{
    const QByteArray content = archiveBytes([](CArchive& ar) {
        ar << qint32(1);
        MHeading heading;
        heading.Title = "Bare";
        heading.serialize(ar);
        MSerializeHelper values;
        CObList noSets;
        values.addObject("GenericList", &noSets, false, false);
        values.addInt("StartNum", 12);
        values.store(ar);
    });
    doc.setPageSize(3);
    ASSERT_TRUE(doc.loadContent(content, true));
    EXPECT_EQ(doc.pageSizeCode, 3);
    EXPECT_EQ(doc.startNum, 12);
    EXPECT_STREQ(doc.heading.Title.constData(), "Bare");
    EXPECT_EQ(doc.setCount(), 2);
}

} // namespace
