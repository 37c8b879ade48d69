#include "LatexCollector.h"

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <gtest/gtest.h>

namespace {

QString currentTestName()
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info)
        return QString();
    return QString::fromUtf8(info->test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(info->name());
}

} // namespace

void collectLatex(const CString& latex)
{
    const QByteArray path = qgetenv("PLETHIC_LATEX_LOG");
    if (path.isEmpty())
        return;
    QJsonObject record;
    record.insert(QStringLiteral("text"), QString::fromUtf8(latex.constData()));
    record.insert(QStringLiteral("from"), currentTestName());
    QFile file(QString::fromLocal8Bit(path));
    // A log that cannot be written fails the test that produced the text, so
    // the check never passes on an empty or partial collection.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append)) << path.constData();
    const QByteArray line = QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n';
    ASSERT_EQ(file.write(line), line.size());
}
