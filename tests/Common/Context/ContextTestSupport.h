#pragma once

// Shared parts of the tests that use the application context: an empty
// settings store for each test, with no last good copy beside it and no
// damage noted by an earlier test's run, and a log written to a temporary
// file that the test can read back.

#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Common/Context/MAppContext.h"
#include "Common/Context/MSettingsFile.h"

class ContextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        appContext().programInfo.initialize();
        QSettings().clear();
        QFile::remove(MSettingsFile::lastGoodPath(QSettings().fileName()));
        MSettingsFile::checkAtStart();
        m_savedLogPath = appContext().log.path();
        appContext().log.setPath(CString(logPath()));
    }
    void TearDown() override
    {
        appContext().log.setPath(m_savedLogPath);
        QSettings().clear();
    }

    QString logPath() const { return m_dir.filePath(QStringLiteral("debug.log")); }
    // The messages of the log, without time stamps and level marks.
    QStringList logMessages() const;

    QTemporaryDir m_dir;
    CString m_savedLogPath;
};

inline QStringList ContextTest::logMessages() const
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
