// Named values whose name or type was changed by damage: in a worksheet of
// this program (this version or an older one) each is damage and the file is
// refused, leaving the open worksheet as it was; in one of a newer version or
// of another program it may be newer data and is skipped and logged.

#include "Common/Document/MDocument.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "ArchiveBytes.h"
#include "Common/Context/MAppContext.h"
#include "Common/Document/MNamedEntries.h"
#include "Common/Document/MReadOnlyGenerator.h"
#include "Common/Document/MSerializeHelper.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "MDocumentTestSupport.h"

namespace {

constexpr qint32 kInt = MSerializableData::typeInt;
constexpr qint32 kString = MSerializableData::typeString;
constexpr qint32 kRect = MSerializableData::typeRect;
constexpr qint32 kBool = MSerializableData::typeBool;

// Where the n-th datum of the type and name begins its name: the type code,
// the name's length byte, then the name.
int nameAt(const QByteArray& content, qint32 type, const char* name, int occurrence = 0)
{
    QByteArray pattern(4, '\0');
    qToLittleEndian<qint32>(type, pattern.data());
    pattern += char(qstrlen(name));
    pattern += name;
    int at = -1;
    for (int i = 0; i <= occurrence; ++i) {
        at = content.indexOf(pattern, at + 1);
        if (at < 0)
            return -1;
    }
    return at + 5;
}

// The content with the last letter of the datum's name turned to upper case.
QByteArray renamed(QByteArray content, qint32 type, const char* name, int occurrence = 0)
{
    const int at = nameAt(content, type, name, occurrence);
    EXPECT_GE(at, 0) << name;
    if (at >= 0) {
        const int last = at + int(qstrlen(name)) - 1;
        content[last] = char(content[last] ^ 0x20);
    }
    return content;
}

// The content with the datum's type code changed (one byte, for INT to LONG).
QByteArray retyped(QByteArray content, qint32 type, const char* name, qint32 to)
{
    const int at = nameAt(content, type, name);
    EXPECT_GE(at, 0) << name;
    if (at >= 0)
        qToLittleEndian<qint32>(to, content.data() + at - 5);
    return content;
}

// A saved file around another content: compressed again, with a true checksum.
QByteArray fileWith(const QByteArray& file, const QByteArray& content)
{
    const QByteArray compressed = qCompress(content);
    return file.left(24) + archiveBytes([&](CArchive& ar) {
               ar << quint16(qChecksum(compressed.constData(), uint(compressed.size())));
               ar << compressed;
           });
}

QByteArray contentOf(const QByteArray& file)
{
    return qUncompress(file.mid(30));
}

class DamagedNames : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        ASSERT_TRUE(logDir.isValid());
        keptLog = appContext().log.path();
        appContext().log.setPath(CString(logDir.filePath("debug.log")));
        keptProgram = appContext().programInfo;
        TestTopic* set = addSet(3, MQuestion::multipleChoiceType);
        set->p_strCustomDirections = "Add carefully.";
        set->p_bUseCustomDirections = 1;
        addSet(2);
        doc.renumber();
        doc.heading.Title = "Unit 4 review";
        doc.heading.IncludeVersion = true;
        doc.startNum = 3;
        doc.setPageSize(0);
        doc.setOrientation(1);
        doc.setMargins(CRect(700, 800, 900, 1000));
        doc.setAnswersRevealed(false);
        doc.setNumColumns(1);
    }
    void TearDown() override
    {
        appContext().programInfo = keptProgram;
        appContext().log.setPath(keptLog);
        DocumentTest::TearDown();
    }

    // The worksheet saved by a program of the given title and version.
    QByteArray savedBy(const CString& title, const MVersion& version)
    {
        appContext().programInfo.title = title;
        appContext().programInfo.version = version;
        QBuffer buffer;
        EXPECT_TRUE(doc.saveToDevice(&buffer));
        appContext().programInfo = keptProgram;
        return buffer.data();
    }

    QString log() const
    {
        QFile file(logDir.filePath("debug.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir logDir;
    CString keptLog;
    ProgramInfo keptProgram;
};

struct NameDamage
{
    const char* name;
    QByteArray content;
};

// One byte changed in the name or type of a value of each record of the file.
std::vector<NameDamage> nameDamage(const QByteArray& content)
{
    return {
        {"Orientation", renamed(content, kInt, "Orientation")},
        {"StartNum", renamed(content, kInt, "StartNum")},
        {"NumColumns", renamed(content, kInt, "NumColumns")},
        {"AnswersRevealed", renamed(content, kInt, "AnswersRevealed")},
        {"PageSize", renamed(content, kInt, "PageSize")},
        {"DesiredMargins", renamed(content, kRect, "DesiredMargins")},
        {"Orientation as LONG", retyped(content, kInt, "Orientation", MSerializableData::typeLong)},
        {"heading Title", renamed(content, kString, "Title")},
        {"heading IncludeVersion", renamed(content, kBool, "IncludeVersion")},
        {"set p_strCustomDirections", renamed(content, kString, "p_strCustomDirections")},
        {"read-only set OriginalClass", renamed(content, kString, "OriginalClass")},
        {"question preferenceUnits", renamed(content, kInt, "preferenceUnits")},
    };
}

TEST_F(DamagedNames, AChangedNameInASheetOfThisProgramIsDamage)
{
    const ProgramInfo& own = keptProgram;
    for (const MVersion& version : {own.version, MVersion(2, 45, 0, 0)}) {
        const QByteArray file = savedBy(own.title, version);
        for (const NameDamage& damage : nameDamage(contentOf(file))) {
            SCOPED_TRACE(std::string(damage.name) + " of version " + version.print(2).constData());
            MDocument keeper;
            messages.clear();
            EXPECT_FALSE(loadIntoKeeper(fileWith(file, damage.content), keeper));
            EXPECT_EQ(messages.size(), 1u);
            if (!messages.empty()) {
                EXPECT_EQ(messages[0].title, QStringLiteral("Corrupted File"));
                EXPECT_TRUE(messages[0].text.contains(QStringLiteral("has been corrupted")));
            }
            EXPECT_EQ(keeper.setCount(), 1);
            EXPECT_STREQ(keeper.heading.Title.constData(), "Keep");
            EXPECT_EQ(keeper.startNum, 77);
            EXPECT_EQ(keeper.orientation, 0);
        }
        // Undamaged, the same file opens and stores back its own content.
        MDocument loaded;
        ASSERT_TRUE(loadIntoKeeper(file, loaded));
        EXPECT_EQ(loaded.orientation, 1);
        EXPECT_EQ(loaded.setCount(), 2);
    }
    EXPECT_TRUE(log().contains(QStringLiteral("unknown value {INT OrientatioN} in the worksheet's values")))
        << log().toStdString();
}

// A value written twice, or page settings in another order, as no save writes them.
TEST_F(DamagedNames, ASecondCopyIsDamageAndTheOrderIsFree)
{
    const QByteArray file = savedBy(keptProgram.title, keptProgram.version);
    auto content = [&](bool twice) {
        return archiveBytes([&](CArchive& ar) {
            ar << qint32(1);
            MHeading().serialize(ar);
            MSerializeHelper values;
            values.addInt("NumColumns", 1);
            values.addInt("Orientation", 1);
            CObList noSets;
            values.addObject("GenericList", &noSets, false, false);
            values.addString("ProductName", keptProgram.title);
            if (twice)
                values.addInt("Orientation", 0);
            values.store(ar);
        });
    };
    MDocument keeper;
    EXPECT_FALSE(loadIntoKeeper(fileWith(file, content(true)), keeper));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, QStringLiteral("Corrupted File"));
    EXPECT_EQ(keeper.setCount(), 1);
    messages.clear();
    ASSERT_TRUE(loadIntoKeeper(fileWith(file, content(false)), keeper));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(keeper.orientation, 1);
    EXPECT_EQ(keeper.numColumns, 1);
}

// A newer version, or another program of the family, may write values this
// program does not know: the sheet opens without them, each named in the log.
TEST_F(DamagedNames, UnknownNamesOfANewerOrAnotherProgramAreSkippedAndLogged)
{
    const struct
    {
        CString title;
        MVersion version;
        const char* writer;
    } writers[] = {
        {keptProgram.title, MVersion(2, 90, 0, 0), "Plethic Algebra 2 2.90"},
        {"Plethic Geometry", keptProgram.version, "Plethic Geometry 2.80.02"},
    };
    for (const auto& w : writers) {
        SCOPED_TRACE(w.writer);
        const QByteArray file = savedBy(w.title, w.version);
        QByteArray content = renamed(contentOf(file), kInt, "Orientation");
        content = renamed(content, kInt, "preferenceUnits");
        MDocument loaded;
        messages.clear();
        ASSERT_TRUE(loadIntoKeeper(fileWith(file, content), loaded));
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(loaded.setCount(), 2);
        EXPECT_EQ(loaded.questionCount(), 5);
        EXPECT_EQ(loaded.startNum, 3);
        EXPECT_EQ(loaded.numColumns, 1);
        EXPECT_EQ(loaded.orientation, 0);
        const QString text = log();
        EXPECT_TRUE(text.contains(
            QStringLiteral("Skipped {INT OrientatioN} in the worksheet's values, written by ") + w.writer))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Skipped {INT preferenceUnitS} in a question")))
            << text.toStdString();
    }
}

// The stored options of a set hold the topic's own values; a name changed
// there leaves the set read-only with its options as they were, never a
// topic set with the changed value's default.
TEST_F(DamagedNames, AChangedNameInStoredOptionsKeepsTheSetReadOnly)
{
    const QByteArray file = savedBy(keptProgram.title, keptProgram.version);
    // The first copy is the read-only form's base part, the second the options'.
    const QByteArray content = renamed(contentOf(file), kString, "p_strCustomDirections", 1);
    MDocument loaded;
    ASSERT_TRUE(loadIntoKeeper(fileWith(file, content), loaded));
    ASSERT_EQ(loaded.setCount(), 2);
    const auto* kept = dynamic_cast<MReadOnlyGenerator*>(loaded.setAt(0));
    ASSERT_NE(kept, nullptr);
    EXPECT_NE(dynamic_cast<TestTopic*>(loaded.setAt(1)), nullptr);
    EXPECT_STREQ(kept->currentDirections().constData(), "Add carefully.");
    // Stored again, the options are the bytes they were read from.
    EXPECT_TRUE(kept->originalOptionsBytes().contains("p_strCustomDirectionS"));
    EXPECT_TRUE(content.contains(kept->originalOptionsBytes()));
    EXPECT_TRUE(
        log().contains(QStringLiteral("unknown value {STRING p_strCustomDirectionS} in a question set")))
        << log().toStdString();
}

// The entries a load did not know are counted whole but kept once each and
// only up to a bound, however many a damaged file holds.
TEST(UnknownEntries, AreKeptOnceEachUpToABound)
{
    const QByteArray bytes = archiveBytes([](CArchive& ar) {
        MSerializeHelper values;
        values.addInt("known", 1);
        for (int i = 0; i < 20000; ++i)
            values.addInt(i % 2 == 0 ? CString("same") : formatText("other%i", i), i);
        values.store(ar);
    });
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    MSerializeHelper values;
    ASSERT_TRUE(values.load(ar));
    const MNamedEntry known[] = {{kInt, "known"}};
    noteUnknownEntries(ar, values, "a test", known, 1);
    EXPECT_EQ(ar.unknownEntryCount(), 20000);
    ASSERT_EQ(ar.unknownEntries().size(), 32u);
    EXPECT_STREQ(ar.unknownEntries()[0].constData(), "{INT same} in a test");
    EXPECT_STREQ(ar.unknownEntries()[1].constData(), "{INT other1} in a test");
}

} // namespace
