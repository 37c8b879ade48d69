// A worksheet survives what goes wrong around it: a save onto a full disk
// keeps the old file and says why, and files that would block the program or
// exhaust its memory are refused at once.

#include "Common/Document/MDocument.h"

#include <chrono>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/stat.h>

#include "Common/Context/MAppContext.h"
#include "Common/ObjectModel/CArchive.h"
#include "FailingDevice.h"
#include "FileSizeLimit.h"
#include "MDocumentTestSupport.h"

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DocumentSafety : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        addSet(4);
        addSet(3, MQuestion::multipleChoiceType);
        doc.heading.Title = "Saved before";
        ASSERT_TRUE(doc.saveToFile(path()));
        oldBytes = readFile(path());
        ASSERT_FALSE(oldBytes.isEmpty());
        // The new worksheet is larger than the old file.
        for (int i = 0; i < 30; ++i)
            addSet(6);
        doc.heading.Title = "Changed since";
        doc.setModified(true);
        // Without the time of saving every store gives the same bytes.
        doc.canonical = true;
        ASSERT_TRUE(doc.storeFileBytes(newBytes));
    }

    QString path() const { return dir.filePath("sheet.ov-zt"); }

    QTemporaryDir dir;
    QByteArray oldBytes;
    QByteArray newBytes;
};

TEST_F(DocumentSafety, ASaveOntoAFullDiskKeepsTheOldFileAndSaysWhy)
{

    const qint64 size = newBytes.size();
    for (qint64 room : {qint64(0), qint64(1), qint64(100), qint64(4096), size / 2, size - 1}) {
        SCOPED_TRACE(room);
        QString reason;
        bool saved = true;
        {
            const FileSizeLimit limit{rlim_t(room)};
            saved = doc.saveToFile(path(), &reason);
        }
        EXPECT_FALSE(saved);
        EXPECT_TRUE(reason.contains(QStringLiteral("too large"), Qt::CaseInsensitive))
            << reason.toStdString();
        EXPECT_EQ(readFile(path()), oldBytes);
        EXPECT_TRUE(doc.modified);
        // No temporary file is left behind.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"sheet.ov-zt"}));
    }
    {
        FileSizeLimit exact(rlim_t(size) + 64);
        EXPECT_TRUE(doc.saveToFile(path()));
    }
    MDocument loaded;
    ASSERT_TRUE(loaded.loadFromFile(path()));
    EXPECT_STREQ(loaded.heading.Title.constData(), "Changed since");
}

TEST_F(DocumentSafety, AStreamThatStopsTakingBytesIsNeverReportedAsWritten)
{
    const qint64 size = newBytes.size();
    for (qint64 room : {qint64(0), qint64(10), size / 2, size - 1}) {
        SCOPED_TRACE(room);
        FailingDevice device(room);
        EXPECT_FALSE(doc.saveToDevice(&device));
        FailingDevice archiveDevice(room);
        archiveDevice.open(QIODevice::WriteOnly);
        CArchive ar(&archiveDevice, CArchive::store);
        ar.write(newBytes.constData(), newBytes.size());
        EXPECT_FALSE(ar.close());
    }
    FailingDevice roomy(size + 100);
    EXPECT_TRUE(doc.saveToDevice(&roomy));
    EXPECT_EQ(roomy.written.size(), size);
}

TEST_F(DocumentSafety, AFifoOrFolderIsRefusedAtOnce)
{
    const QString fifo = dir.filePath("pipe.ov-zt");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.ov-zt"));
    for (const QString& target : {fifo, dir.filePath("folder.ov-zt")}) {
        SCOPED_TRACE(target.toStdString());
        messages.clear();
        MDocument keeper;
        keeper.reset();
        keeper.sets.addTail(makeSet(2));
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(keeper.loadFromFile(target));
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].title, QStringLiteral("Unable to Open Assignment"));
        EXPECT_EQ(keeper.questionCount(), 2);
    }
}

TEST_F(DocumentSafety, ASuccessfulLoadLogsNoWarning)
{
    const CString keptLog = appContext().log.path();
    const QString logPath = dir.filePath("debug.log");
    appContext().log.setPath(CString(logPath));
    MDocument loaded;
    const bool ok = loaded.loadFromFile(path());
    appContext().log.setPath(keptLog);
    ASSERT_TRUE(ok);
    const QString log = QString::fromUtf8(readFile(logPath));
    EXPECT_TRUE(log.contains(QStringLiteral("Using v3 logic"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Failing"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("(W)"))) << log.toStdString();
}

} // namespace

// A save killed while its temporary file was written leaves that file beside
// the worksheet; the next save of the worksheet clears it away, and nothing
// else: not a whole worksheet under such a name, not another file's, not a
// name of another shape, not a file that is no worksheet.
TEST_F(DocumentSafety, TheNextSaveRemovesTheCutShortTemporaryFileOfAnEarlierOne)
{
    addSet(3);
    QByteArray sheet;
    ASSERT_TRUE(doc.storeFileBytes(sheet));
    QTemporaryDir dir;
    const QString path = dir.filePath("quiz.ov-zt");
    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool removed;
    };
    const Case cases[] = {
        {"quiz.ov-zt.AbCdEf", sheet.left(sheet.size() / 2), true},
        {"quiz.ov-zt.Qx7mZp", QByteArray(), true},
        {"quiz.ov-zt.kLmNoP", sheet.left(10), true},
        {"quiz.ov-zt.backup", sheet, false},
        {"quiz.ov-zt.notes1", "my own notes", false},
        {"quiz.ov-zt.AbCdE", sheet.left(40), false},
        {"quiz.ov-zt.AbCdEfG", sheet.left(40), false},
        {"other.ov-zt.AbCdEf", sheet.left(40), false},
    };
    for (const Case& c : cases) {
        QFile file(dir.filePath(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(c.bytes), c.bytes.size());
    }
    ASSERT_TRUE(doc.saveToFile(path));
    for (const Case& c : cases)
        EXPECT_EQ(QFile::exists(dir.filePath(c.name)), !c.removed) << c.name;
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), sheet);
}
