#pragma once

// The program's command line, read with the desktop conventions: --help and
// --version print their text and end the program, an unknown option prints
// the usage to the error stream and ends it with a failure status, and the
// other arguments are worksheet files. One worksheet is open at a time, so
// the first file is opened and the others are reported as not opened.

#include <QString>
#include <QStringList>

struct MCommandLine
{
    // The program goes on to its window; otherwise it ends with exitCode
    // after printing output (to standard output when exitCode is 0, else to
    // the error stream).
    bool run = true;
    int exitCode = 0;
    QString output;
    QStringList files;
};

// arguments as QCoreApplication::arguments() gives them, the program first.
MCommandLine readCommandLine(const QStringList& arguments, const QString& programName,
                             const QString& version);
