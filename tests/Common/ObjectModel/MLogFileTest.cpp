#include "Common/ObjectModel/MLogFile.h"

#include <thread>
#include <vector>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Common/Context/MAppContext.h"
#include "LogCapture.h"

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QStringList readLines(const QString& path)
{
    QStringList lines = QString::fromUtf8(readAll(path)).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

class MLogFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString filePath(const char* name = "debug.log") const
    {
        return m_dir.filePath(QString::fromLatin1(name));
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(MLogFileTest, LinesCarryTheMarkOfTheirLevel)
{
    MLogFile log(CString(filePath()), 1, false);
    EXPECT_TRUE(log.log(0, "dropped"));
    EXPECT_FALSE(QFile::exists(filePath())) << "a level-0 line writes nothing";
    EXPECT_TRUE(log.log(1, "information"));
    EXPECT_TRUE(log.log(2, "warning"));
    EXPECT_TRUE(log.log(3, "error"));
    EXPECT_TRUE(log.log(5, "other"));
    EXPECT_TRUE(log.add(-4, CString("below"), true)) << "below the minimum is dropped";
    EXPECT_EQ(readAll(filePath()), QByteArray("(I) information\n(W) warning\n(!) error\n    other\n"));
}

TEST_F(MLogFileTest, TimeStampPrecedesTheMark)
{
    MLogFile log(CString(filePath()), 1, true);
    EXPECT_TRUE(log.log(1, "Program ending normally."));
    const QString text = QString::fromUtf8(readAll(filePath()));
    const QRegularExpression line(
        QStringLiteral("^\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d  \\(I\\) Program ending normally\\.\\n$"));
    EXPECT_TRUE(line.match(text).hasMatch()) << text.toStdString();
}

TEST_F(MLogFileTest, LineFeedsAtTheEndsAreRemoved)
{
    MLogFile log(CString(filePath()), 1, false);
    EXPECT_TRUE(log.log(1, "\n\nfirst\nsecond\n\n"));
    EXPECT_TRUE(log.log(2, "%s", "\n"));
    EXPECT_EQ(readAll(filePath()), QByteArray("(I) first\nsecond\n(W) \n"));
}

TEST_F(MLogFileTest, OutsideTextPassedAsAnArgumentIsWrittenVerbatim)
{
    MLogFile log(CString(filePath()), 1, false);
    const char* outside = "100% sure: %s %n %x";
    EXPECT_TRUE(log.log(1, "%s", outside));
    const QByteArray longText(100000, 'z');
    EXPECT_TRUE(log.log(1, "%s", longText.constData()));
    EXPECT_TRUE(log.log(1, "%d-%s-%05.1f", 7, "x", 2.25));
    EXPECT_EQ(readAll(filePath()), "(I) 100% sure: %s %n %x\n(I) " + longText + "\n(I) 7-x-002.2\n");
}

TEST_F(MLogFileTest, WithoutAPathNothingIsWritten)
{
    MLogFile log(CString(), 1, true);
    EXPECT_TRUE(log.log(1, "nowhere"));
    EXPECT_TRUE(log.log(3, "nowhere either"));
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(MLogFileTest, MissingFoldersAreCreated)
{
    const QString nested = m_dir.filePath(QStringLiteral("a/b/c/debug.log"));
    MLogFile log(CString(nested), 1, false);
    EXPECT_TRUE(log.log(1, "deep"));
    EXPECT_EQ(readAll(nested), QByteArray("(I) deep\n"));
}

TEST_F(MLogFileTest, UnwritablePathsFailWithoutThrowing)
{
    QFile blocker(filePath("plain-file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A folder below a plain file cannot be made; a folder cannot be opened as a file.
    MLogFile underFile(CString(filePath("plain-file") + QStringLiteral("/sub/debug.log")), 1, false);
    EXPECT_FALSE(underFile.log(1, "lost"));
    EXPECT_FALSE(underFile.add(2, CString("lost"), false));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
    MLogFile onFolder(CString(filePath("folder")), 1, false);
    EXPECT_FALSE(onFolder.log(1, "lost"));
    // Both still work once the path is usable.
    onFolder.setPath(CString(filePath()));
    EXPECT_TRUE(onFolder.log(1, "kept"));
    EXPECT_EQ(readAll(filePath()), QByteArray("(I) kept\n"));
}

TEST_F(MLogFileTest, PrefixIndentsAndIsTakenOffFromTheEnd)
{
    MLogFile log(CString(filePath()), 1, false);
    log.prefix += "   ";
    log.log(1, "nested");
    log.prefix += "   ";
    log.log(1, "deeper");
    EXPECT_TRUE(log.removeFromPrefix(CString("   ")));
    EXPECT_TRUE(log.removeFromPrefix(CString()));
    EXPECT_EQ(log.prefix, CString("   "));
    EXPECT_FALSE(log.removeFromPrefix(CString("xx")));
    EXPECT_EQ(log.prefix, CString("   "));
    EXPECT_TRUE(log.removeFromPrefix(CString("   ")));
    EXPECT_EQ(log.prefix, CString(""));
    EXPECT_EQ(readAll(filePath()), QByteArray("(I)    nested\n(I)       deeper\n"
                                              "(W)    MLogFile::removeFromPrefix: Unable to find 'xx' at end "
                                              "of '   '\n"));
}

TEST_F(MLogFileTest, FileIsCutToItsNewestLinesUnderAHeader)
{
    QByteArray content;
    for (int i = 0; i < 10000; ++i)
        content += "line " + QByteArray::number(i) + '\n';
    QFile file(filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    MLogFile log(CString(filePath()), 1, false);
    EXPECT_EQ(log.maximumLines(), 10000);
    ASSERT_TRUE(log.log(1, "new"));
    QStringList lines = readLines(filePath());
    ASSERT_EQ(lines.size(), 10002);
    EXPECT_EQ(lines[0], QStringLiteral("...Beginning has been removed..."));
    EXPECT_EQ(lines[1], QString(32, QLatin1Char('-')));
    EXPECT_EQ(lines[2], QStringLiteral("line 1"));
    EXPECT_EQ(lines.last(), QStringLiteral("(I) new"));

    ASSERT_TRUE(log.log(1, "next"));
    lines = readLines(filePath());
    ASSERT_EQ(lines.size(), 10002);
    EXPECT_EQ(lines[0], QStringLiteral("...Beginning has been removed..."));
    EXPECT_EQ(lines[1], QString(32, QLatin1Char('-')));
    EXPECT_EQ(lines[2], QStringLiteral("line 2"));
    EXPECT_EQ(lines[10000], QStringLiteral("(I) new"));
    EXPECT_EQ(lines[10001], QStringLiteral("(I) next"));
}

TEST_F(MLogFileTest, ShortFilesAreLeftAlone)
{
    MLogFile log(CString(filePath()), 1, false);
    log.setMaximumLines(3);
    log.log(1, "a");
    log.log(1, "b");
    log.log(1, "c");
    EXPECT_EQ(readLines(filePath()).size(), 3);
    log.log(1, "d");
    EXPECT_EQ(readLines(filePath()),
              QStringList({QStringLiteral("...Beginning has been removed..."), QString(32, QLatin1Char('-')),
                           QStringLiteral("(I) b"), QStringLiteral("(I) c"), QStringLiteral("(I) d")}));
}

TEST_F(MLogFileTest, LinesAnotherWriterAddsCountTowardsTheCut)
{
    MLogFile log(CString(filePath()), 1, false);
    log.setMaximumLines(3);
    log.log(1, "a");
    log.log(1, "b");
    QFile other(filePath());
    ASSERT_TRUE(other.open(QIODevice::WriteOnly | QIODevice::Append));
    other.write("x\ny\n");
    other.close();
    log.log(1, "c");
    EXPECT_EQ(readLines(filePath()),
              QStringList({QStringLiteral("...Beginning has been removed..."), QString(32, QLatin1Char('-')),
                           QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("(I) c")}));
}

TEST_F(MLogFileTest, ForeignBytesInTheFileAreKeptAsTheyAre)
{
    // An existing file with NUL bytes, carriage returns and a cut last line.
    const QByteArray junk("\x00\x01\r\n\xff\xfe\nplain\n\x00tail", 18);
    QFile file(filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(junk);
    file.close();
    MLogFile log(CString(filePath()), 1, false);
    log.setMaximumLines(2);
    ASSERT_TRUE(log.log(1, "after"));
    EXPECT_EQ(readAll(filePath()), QByteArray("...Beginning has been removed...\n") + QByteArray(32, '-') +
                                       '\n' + QByteArray("plain\n\x00tail(I) after\n", 21));
}

TEST_F(MLogFileTest, TwoThreadsKeepEveryLineWhole)
{
    MLogFile log(CString(filePath()), 1, false);
    const int perThread = 300;
    std::vector<int> failures(2, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t) {
        threads.emplace_back([&log, &failures, t, perThread] {
            const QByteArray filler(200, char('a' + t));
            for (int i = 0; i < perThread; ++i) {
                if (!log.log(1, "thread %d line %d %s", t, i, filler.constData()))
                    ++failures[t];
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(failures[0] + failures[1], 0);
    const QStringList lines = readLines(filePath());
    ASSERT_EQ(lines.size(), 2 * perThread);
    const QRegularExpression whole(QStringLiteral("^\\(I\\) thread ([01]) line \\d+ (a{200}|b{200})$"));
    int next[2] = {0, 0};
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = whole.match(line);
        ASSERT_TRUE(match.hasMatch()) << line.toStdString();
        const int t = match.captured(1).toInt();
        EXPECT_EQ(match.captured(2)[0], QLatin1Char(char('a' + t)));
        EXPECT_TRUE(line.contains(QStringLiteral("line %1 ").arg(next[t]))) << line.toStdString();
        ++next[t];
    }
}

namespace {

// Points the application's log at a temporary file for one test.
class QtMessageTest : public LogCapture
{
protected:
    void TearDown() override
    {
        qInstallMessageHandler(nullptr);
        LogCapture::TearDown();
    }
    // The file's lines without their time stamps.
    QStringList messages() const
    {
        QStringList result;
        for (const QString& line : readLines(m_path))
            result << line.mid(19);
        return result;
    }
};

} // namespace

TEST_F(QtMessageTest, MessagesAreWrittenWithTheirSourceAtTheirLevel)
{
    struct Case
    {
        QtMsgType type;
        const char* file;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {QtWarningMsg, "src/widgets/kernel/qwidget.cpp", 123, "warned"},
        {QtDebugMsg, "/home/me/mything.cpp", 7, "dropped: file not starting with q"},
        {QtDebugMsg, nullptr, 0, "Qt debug without a file"},
        {QtDebugMsg, nullptr, 0, "dropped: message not starting with q"},
        {QtDebugMsg, "QtFile.cpp", 0, "from a Q file"},
        {QtInfoMsg, nullptr, 42, "informed"},
        {QtCriticalMsg, "render.cpp", 9, "critical, and the program goes on"},
        {QtFatalMsg, nullptr, 0, "fatal is written too"},
        {QtWarningMsg, nullptr, 0, "100% %s %n %1 kept"},
    };
    for (const Case& c : cases) {
        const QMessageLogContext context(c.file, c.line, "function", "default");
        logMessageHandler(c.type, context, QString::fromUtf8(c.message));
    }
    EXPECT_EQ(messages(), QStringList({
                              QStringLiteral("(W) warned    (qwidget.cpp:123)"),
                              QStringLiteral("(I) Qt debug without a file"),
                              QStringLiteral("(I) from a Q file    (QtFile.cpp)"),
                              QStringLiteral("(I) informed    (line 42)"),
                              QStringLiteral("(!) critical, and the program goes on    (render.cpp:9)"),
                              QStringLiteral("(!) fatal is written too"),
                              QStringLiteral("(W) 100% %s %n %1 kept"),
                          }));
}

TEST_F(QtMessageTest, InstalledHandlerRoutesQtMessagesIntoTheLog)
{
    installLogMessageHandler();
    qWarning("%s", "routed warning");
    qCritical("%s", "routed critical");
    qInstallMessageHandler(nullptr);
    const QStringList lines = messages();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("(W) routed warning")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("(!) routed critical")));
}

TEST_F(QtMessageTest, WithoutTheProgramsLogAMessageStillReachesTheTerminal)
{
    setProgramLog(nullptr);
    testing::internal::CaptureStderr();
    const QMessageLogContext context("render.cpp", 9, "function", "default");
    logMessageHandler(QtFatalMsg, context, QStringLiteral("no worksheet maker"));
    const std::string printed = testing::internal::GetCapturedStderr();
    setProgramLog(&appContext().log);
    EXPECT_NE(printed.find("no worksheet maker    (render.cpp:9)"), std::string::npos) << printed;
    EXPECT_TRUE(messages().isEmpty());
}
