// A worksheet survives what goes wrong around it: a save onto a full disk
// keeps the old file and says why, files that would block the program or
// exhaust its memory are refused at once, and what a killed save left beside
// the worksheet is cleared away by the next saves.

#include "Common/Document/MDocument.h"

#include <chrono>
#include <utility>
#include <vector>

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <sys/resource.h>
#include <sys/stat.h>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MSaveLeftovers.h"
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

// A save killed before it renamed its temporary file leaves that file beside
// the worksheet. Saves of the worksheet clear such files away and name each in
// the log: a cut-short one before writing, a whole one once the worksheet file
// holds the saved worksheet. Nothing else goes: not another worksheet's
// leftover, not a name of another shape, not a file that is no worksheet, not
// a file a save still running may be writing.
class SaveLeftovers : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        keptLog = appContext().log.path();
        appContext().log.setPath(CString(dir.filePath("debug.log")));
        addSet(3);
        // Without the time of saving every store gives the same bytes.
        doc.canonical = true;
        ASSERT_TRUE(doc.storeFileBytes(sheet));
    }
    void TearDown() override
    {
        appContext().log.setPath(keptLog);
        DocumentTest::TearDown();
    }

    // Writes a file beside the worksheet, last changed an hour ago unless 'fresh'.
    void writeFile(const QString& name, const QByteArray& bytes, bool fresh = false)
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        ASSERT_EQ(file.write(bytes), bytes.size());
        if (!fresh)
            age(file);
    }
    static void age(QFileDevice& file)
    {
        // Written out first: bytes still buffered would touch the file again on closing.
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(
            file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    // A temporary file named by Qt for a save of 'target', as a killed save leaves it.
    QString qtLeftover(const QString& target, const QByteArray& bytes)
    {
        QTemporaryFile file(dir.filePath(target));
        file.setAutoRemove(false);
        EXPECT_TRUE(file.open());
        EXPECT_EQ(file.write(bytes), bytes.size());
        age(file);
        return QFileInfo(file.fileName()).fileName();
    }
    QString log() const { return QString::fromUtf8(readFile(dir.filePath("debug.log"))); }
    static QString removedLine(const QString& path)
    {
        return QStringLiteral("removed '%1', left by a save that did not finish").arg(path);
    }
    QTemporaryDir dir;
    CString keptLog;
    QByteArray sheet;
};

struct Case
{
    const char* name;
    QByteArray bytes;
    bool removed;
};

TEST_F(SaveLeftovers, ASuccessfulSaveRemovesTheWorksheetsOwnLeftoversAndNamesEachInTheLog)
{
    const QString path = dir.filePath("quiz.ov-zt");
    ASSERT_TRUE(doc.saveToFile(path));
    const QByteArray half = sheet.left(sheet.size() / 2);
    const Case cases[] = {
        {"quiz.ov-zt.AbCdEf", half, true},
        {"quiz.ov-zt.QxYmZp", QByteArray(), true},
        {"quiz.ov-zt.kLmNoP", sheet.left(10), true},
        {"quiz.ov-zt.backup", sheet, true},
        {".quiz.ov-zt.HidDen", sheet, false},
        {"quiz.ov-zt.Qx7mZp", sheet, false},
        {"quiz.ov-zt.notesA", "my own notes", false},
        {"quiz.ov-zt.LonGer", sheet + "x", false},
        {"quiz.ov-zt.AbCdE", sheet, false},
        {"quiz.ov-zt.AbCdEfG", sheet, false},
        {"quiz.ov-zt-AbCdEf", sheet, false},
        {"Quiz.ov-zt.AbCdEf", sheet, false},
        {"other.ov-zt.AbCdEf", sheet, false},
    };
    std::vector<std::pair<QString, bool>> expected;
    for (const Case& c : cases) {
        writeFile(c.name, c.bytes);
        expected.emplace_back(c.name, c.removed);
    }
    expected.emplace_back(qtLeftover("quiz.ov-zt", sheet), true);
    expected.emplace_back(qtLeftover("quiz.ov-zt", half), true);
    expected.emplace_back(qtLeftover("other.ov-zt", sheet), false);
    // Another program's save of the same worksheet, writing right now.
    writeFile("quiz.ov-zt.LiveUp", sheet, true);
    ASSERT_TRUE(QDir(dir.path()).mkdir("quiz.ov-zt.FolDer"));
    ASSERT_TRUE(QFile::link(dir.filePath("quiz.ov-zt.backup"), dir.filePath("quiz.ov-zt.LinkUp")));

    addSet(2);
    QByteArray saved;
    ASSERT_TRUE(doc.storeFileBytes(saved));
    ASSERT_TRUE(doc.saveToFile(path));

    const QString text = log();
    for (const auto& [name, removed] : expected) {
        const QString leftover = dir.filePath(name);
        EXPECT_EQ(QFile::exists(leftover), !removed) << name.toStdString();
        EXPECT_EQ(text.contains(removedLine(leftover)), removed) << name.toStdString();
    }
    EXPECT_TRUE(QFile::exists(dir.filePath("quiz.ov-zt.LiveUp")));
    EXPECT_TRUE(text.contains(QStringLiteral("kept '%1' for now").arg(dir.filePath("quiz.ov-zt.LiveUp"))))
        << text.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath("quiz.ov-zt.FolDer")).isDir());
    EXPECT_TRUE(QFileInfo(dir.filePath("quiz.ov-zt.LinkUp")).isSymLink());
    EXPECT_EQ(readFile(path), saved);
}

// Until a save has put the worksheet into its file, a whole leftover may hold
// the only copy of work: a failed save keeps it, and removes only cut-short
// leftovers, as every save does before it writes.
TEST_F(SaveLeftovers, AFailedSaveKeepsWholeLeftovers)
{
    const QString path = dir.filePath("quiz.ov-zt");
    ASSERT_TRUE(doc.saveToFile(path));
    const QByteArray before = readFile(path);
    const QString whole = qtLeftover("quiz.ov-zt", sheet);
    const QString cutShort = qtLeftover("quiz.ov-zt", sheet.left(sheet.size() - 1));
    addSet(30);
    QByteArray larger;
    ASSERT_TRUE(doc.storeFileBytes(larger));
    // Room for the log's few lines, not for the worksheet.
    ASSERT_GT(larger.size(), 1000);
    {
        const FileSizeLimit full{rlim_t(larger.size() - 1)};
        EXPECT_FALSE(doc.saveToFile(path));
    }
    EXPECT_EQ(readFile(path), before);
    EXPECT_TRUE(QFile::exists(dir.filePath(whole)));
    EXPECT_FALSE(QFile::exists(dir.filePath(cutShort)));
    EXPECT_FALSE(log().contains(removedLine(dir.filePath(whole))));
    EXPECT_TRUE(log().contains(removedLine(dir.filePath(cutShort))));
}

// With six X in a row in its name, Qt fills them in place for the temporary
// file ("quizAbCdEf.ov-zt"), which looks like another worksheet: nothing beside
// such a worksheet is taken for its leftover.
TEST_F(SaveLeftovers, AWorksheetNamedWithQtsPlaceholderLeavesEveryFileAlone)
{
    const QString path = dir.filePath("quizXXXXXX.ov-zt");
    ASSERT_TRUE(doc.saveToFile(path));
    const QString filledIn = qtLeftover("quizXXXXXX.ov-zt", sheet);
    EXPECT_FALSE(filledIn.startsWith(QLatin1String("quizXXXXXX.ov-zt"))) << filledIn.toStdString();
    writeFile("quizXXXXXX.ov-zt.AbCdEf", sheet);
    ASSERT_TRUE(doc.saveToFile(path));
    EXPECT_TRUE(QFile::exists(dir.filePath(filledIn)));
    EXPECT_TRUE(QFile::exists(dir.filePath("quizXXXXXX.ov-zt.AbCdEf")));
}

TEST_F(SaveLeftovers, ARemovalThatFailsIsLoggedAndNotCounted)
{
    const QString path = dir.filePath("quiz.ov-zt");
    writeFile("quiz.ov-zt.AbCdEf", sheet);
    writeFile("quiz.ov-zt.GhIjKl", sheet);
    // Someone else takes the first file away between the look and the removal.
    const QString gone = dir.filePath("quiz.ov-zt.AbCdEf");
    const int removed = removeSaveLeftovers(
        path, [&](const QString& leftover) { return leftover != gone || QFile::remove(leftover); });
    EXPECT_EQ(removed, 1);
    const QString text = log();
    EXPECT_TRUE(
        text.contains(QStringLiteral("'%1', left by a save that did not finish, not removed").arg(gone)))
        << text.toStdString();
    EXPECT_FALSE(text.contains(removedLine(gone))) << text.toStdString();
    EXPECT_TRUE(text.contains(removedLine(dir.filePath("quiz.ov-zt.GhIjKl")))) << text.toStdString();
}

} // namespace
