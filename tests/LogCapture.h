#pragma once

// A test whose application log is a file of its own: the log's path is set
// before the test and given back after it.

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Common/Context/MAppContext.h"

class LogCapture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_savedPath = appContext().log.path();
        m_path = m_dir.filePath(QStringLiteral("debug.log"));
        appContext().log.setPath(CString(m_path));
    }
    void TearDown() override { appContext().log.setPath(m_savedPath); }
    // What the log holds now.
    QString logText() const
    {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll());
    }

    QTemporaryDir m_dir;
    QString m_path;
    CString m_savedPath;
};
