#pragma once

// MLogFile keeps the program's diagnostic log: a plain UTF-8 text file of lines
// marked with a level, cut back after each line to its newest lines under a
// two-line header. The one instance lives in the application object; it writes
// nothing while its path is empty. Qt's own messages reach it through
// logMessageHandler once installLogMessageHandler has run.

#include <QMutex>
#include <QtGlobal>

#include "Common/ObjectModel/CString.h"

class QMessageLogContext;
class QString;

class MLogFile
{
public:
    MLogFile(const CString& path, int minimumLevel, bool timeStamps);
    ~MLogFile();
    MLogFile(const MLogFile&) = delete;
    MLogFile& operator=(const MLogFile&) = delete;

    // printf-style: outside text is passed as an argument ("%s"), never as the
    // format. True when written, dropped for its level, or when there is no path.
    bool log(int level, const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 3, 4)))
#endif
        ;
    bool add(int level, CString message, bool reportErrors);
    void enforceMaxFileLength(bool reportErrors);
    bool removeFromPrefix(const CString& text);

    CString path() const;
    void setPath(const CString& path);
    int minimumLevel() const
    {
        return m_minimumLevel;
    }
    int maximumLines() const
    {
        return m_maximumLines;
    }
    // Lets tests reach the trimming with a small file.
    void setMaximumLines(int lines);
    bool timeStamps() const
    {
        return m_timeStamps;
    }

    // Put between the level mark and every message; callers append to it to
    // indent nested output and take it off again with removeFromPrefix.
    CString prefix;

private:
    bool leave(bool result);
    bool writeLine(const CString& path, const CString& line, bool reportErrors);

    CString m_path;
    qint32 m_minimumLevel;
    qint32 m_maximumLines = 10000;
    bool m_timeStamps;
    // The file's lines and size as this log last counted and wrote them, so
    // that a line added below the maximum is only appended; the file counted
    // again when its size is not what this log left (another writer, a new
    // path). A negative count is unknown.
    qint32 m_knownLines = -1;
    qint64 m_knownSize = -1;
    // Calls of add in progress on all threads together; at most two may work at once.
    qint32 m_depth = 0;
    QMutex m_depthMutex;
    // Serialises the file work so that two concurrent lines are both kept whole;
    // recursive because a failing call reports its failure through add.
    mutable QRecursiveMutex m_fileMutex;
};

// Routes Qt's messages into the application's log.
void installLogMessageHandler();
// Names the log the handler writes to: the application context's, which the
// first context names when it is built and takes back (null) when it releases
// the process state (Context/MAppContext.cpp). While none is named the handler
// drops the message.
void setProgramLog(MLogFile* log);
void logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
