#pragma once

// Shared parts of the shell tests: an empty settings store for each test and
// a log written to a temporary file that the test can read back.

#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "App/Shell/MGlobalObject.h"

class ShellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        theApp().programInfo.initialize();
        QSettings().clear();
        m_savedLogPath = theApp().log.path();
        theApp().log.setPath(CString(logPath()));
    }
    void TearDown() override
    {
        theApp().log.setPath(m_savedLogPath);
        QSettings().clear();
    }

    QString logPath() const { return m_dir.filePath(QStringLiteral("debug.log")); }
    // The messages of the log, without time stamps and level marks.
    QStringList logMessages() const;

    QTemporaryDir m_dir;
    CString m_savedLogPath;
};

inline QStringList ShellTest::logMessages() const
{
    QFile file(logPath());
    QStringList lines;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.size() > 23)
            lines << QString::fromUtf8(line.mid(23));
    }
    return lines;
}
