#include "Common/ObjectModel/MLogFile.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QMutexLocker>
#include <QString>

#include "Common/ObjectModel/MTextUtils.h"

namespace {

const char* levelMark(int level)
{
    switch (level) {
    case 0:
        return "(D) ";
    case 1:
        return "(I) ";
    case 2:
        return "(W) ";
    case 3:
        return "(!) ";
    default:
        return "    ";
    }
}

CString errorText(const QFile& file)
{
    return CString(file.errorString());
}

// Everything after the count-th line feed of content.
QByteArray afterLineFeeds(const QByteArray& content, int count)
{
    int position = 0;
    for (int i = 0; i < count; ++i) {
        const int next = content.indexOf('\n', position);
        if (next < 0)
            return QByteArray();
        position = next + 1;
    }
    return content.mid(position);
}

QMutex& handlerMutex()
{
    static QMutex mutex;
    return mutex;
}

// The log Qt's messages go to; read by the handler on any thread.
std::atomic<MLogFile*> g_programLog{nullptr};

} // namespace

MLogFile::MLogFile(const CString& path, int minimumLevel, bool timeStamps)
    : m_path(path), m_minimumLevel(minimumLevel), m_timeStamps(timeStamps)
{
    // The handler's mutex is made together with the application's log, so that it
    // is destroyed after the log at exit and never used once gone.
    handlerMutex();
}

MLogFile::~MLogFile() = default;

CString MLogFile::path() const
{
    QMutexLocker lock(&m_fileMutex);
    return m_path;
}

void MLogFile::setPath(const CString& path)
{
    QMutexLocker lock(&m_fileMutex);
    m_path = path;
    m_knownLines = -1;
}

void MLogFile::setMaximumLines(int lines)
{
    QMutexLocker lock(&m_fileMutex);
    m_maximumLines = lines;
    m_knownLines = -1;
}

bool MLogFile::log(int level, const char* format, ...)
{
    if (level < m_minimumLevel)
        return true;
    CString message;
    if (format) {
        va_list args;
        va_start(args, format);
        message.formatV(format, args);
        va_end(args);
    }
    return add(level, message, true);
}

bool MLogFile::leave(bool result)
{
    QMutexLocker lock(&m_depthMutex);
    --m_depth;
    return result;
}

bool MLogFile::add(int level, CString message, bool reportErrors)
{
    if (level < m_minimumLevel)
        return true;
    {
        QMutexLocker lock(&m_depthMutex);
        if (m_depth >= 2)
            return false;
        ++m_depth;
    }
    message.trim('\n');
    const CString line = CString(levelMark(level)) + prefix + message + '\n';

    QMutexLocker fileLock(&m_fileMutex);
    if (m_path.isEmpty())
        return leave(true);
    return leave(writeLine(m_path, line, reportErrors));
}

bool MLogFile::writeLine(const CString& path, const CString& line, bool reportErrors)
{
    const QString filePath = path.toQString();
    const QString folder = QFileInfo(filePath).path();
    if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
        if (reportErrors)
            add(3, formatText("Failed to create path: %s", CString(folder).constData()), false);
        return false;
    }
    QFile file(filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        if (reportErrors) {
            // The line is quoted without its line end so that the report stays one line.
            const CString quoted = line.left(line.getLength() - 1);
            add(3,
                formatText("%s: Error opening file (%s: %s) to record '%s'", "MLogFile::add",
                           path.constData(), errorText(file).constData(), quoted.constData()),
                false);
        }
        return false;
    }
    CString stamped = line;
    if (m_timeStamps)
        stamped =
            CString(QDateTime::currentDateTime().toString(QStringLiteral("MM/dd/yy hh:mm:ss  "))) + line;
    const qint64 sizeBefore = file.size();
    const qint64 written = file.write(stamped.constData(), stamped.getLength());
    const bool flushed = file.flush();
    const qint64 sizeAfter = file.size();
    file.close();
    if (written != stamped.getLength() || !flushed || file.error() != QFileDevice::NoError) {
        m_knownLines = -1;
        return false;
    }
    // Counted again unless the file is as this log left it.
    if (m_knownLines >= 0 && sizeBefore == m_knownSize) {
        m_knownLines += int(std::count(stamped.constData(), stamped.constData() + stamped.getLength(), '\n'));
        m_knownSize = sizeAfter;
        if (m_knownLines <= m_maximumLines)
            return true;
    }
    enforceMaxFileLength(reportErrors);
    return true;
}

void MLogFile::enforceMaxFileLength(bool reportErrors)
{
    QMutexLocker fileLock(&m_fileMutex);
    if (m_path.isEmpty())
        return;
    QFile file(m_path.toQString());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (reportErrors)
            add(3,
                formatText("%s: Error opening file to count number of lines (%s: %s)",
                           "MLogFile::enforceMaxFileLength", m_path.constData(), errorText(file).constData()),
                false);
        return;
    }
    const QByteArray content = file.readAll();
    file.close();
    m_knownLines = -1;
    const int lineCount = content.count('\n');
    if (lineCount <= m_maximumLines) {
        m_knownLines = lineCount;
        m_knownSize = content.size();
        return;
    }
    // The cut file replaces the old one only once it is written whole.
    const QByteArray cut = QByteArray("...Beginning has been removed...\n") + QByteArray(32, '-') + '\n' +
                           afterLineFeeds(content, lineCount - m_maximumLines);
    QSaveFile out(m_path.toQString());
    if (!out.open(QIODevice::WriteOnly) || out.write(cut) != cut.size() || !out.commit()) {
        if (reportErrors)
            add(3,
                formatText("%s: Error rewriting file with fewer lines (%s: %s)",
                           "MLogFile::enforceMaxFileLength", m_path.constData(),
                           CString(out.errorString()).constData()),
                false);
        return;
    }
    m_knownLines = cut.count('\n');
    m_knownSize = cut.size();
}

bool MLogFile::removeFromPrefix(const CString& text)
{
    if (text.isEmpty())
        return true;
    if (!prefix.endsWith(text.constData())) {
        log(2, "%s: Unable to find '%s' at end of '%s'", "MLogFile::removeFromPrefix", text.constData(),
            prefix.constData());
        return false;
    }
    prefix.chop(text.getLength());
    return true;
}

void setProgramLog(MLogFile* log)
{
    g_programLog.store(log);
}

void installLogMessageHandler()
{
    qInstallMessageHandler(logMessageHandler);
}

namespace {

QString composeQtMessage(const QMessageLogContext& context, const QString& message, QString* fileName)
{
    *fileName = context.file ? QFileInfo(QString::fromUtf8(context.file)).fileName() : QString();
    if (!fileName->isEmpty() && context.line > 0)
        return QStringLiteral("%1    (%2:%3)").arg(message, *fileName).arg(context.line);
    if (!fileName->isEmpty())
        return QStringLiteral("%1    (%2)").arg(message, *fileName);
    if (context.line > 0)
        return QStringLiteral("%1    (line %2)").arg(message).arg(context.line);
    return message;
}

bool beginsWithQ(const QString& text)
{
    return text.startsWith(QLatin1Char('q'), Qt::CaseInsensitive);
}

} // namespace

void logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    QMutex& mutex = handlerMutex();
    if (!mutex.tryLock(20))
        return;
    QString fileName;
    const QString text = composeQtMessage(context, message, &fileName);
    int level;
    switch (type) {
    case QtDebugMsg:
        level = beginsWithQ(fileName.isEmpty() ? message : fileName) ? 1 : 0;
        break;
    case QtInfoMsg:
        level = 1;
        break;
    case QtWarningMsg:
        level = 2;
        break;
    // A critical message is an error worth recording, not a reason to end the
    // program; a fatal one is ended by Qt itself once the handler returns.
    case QtCriticalMsg:
    case QtFatalMsg:
        level = 3;
        break;
    default:
        mutex.unlock();
        return;
    }
    mutex.unlock();
    // Before the program's log exists, or once it is gone, the message still
    // reaches the terminal (a fatal one above all, which ends the process).
    if (MLogFile* log = g_programLog.load())
        log->add(level, CString(text), false);
    else
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}
