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

bool latexGroupsBalance(const CString& latex)
{
    int braces = 0;
    int delimiters = 0;
    int environments = 0;
    const char* s = latex.constData();
    for (int i = 0; s[i]; ++i) {
        if (s[i] == '\\') {
            if (qstrncmp(s + i, "\\left", 5) == 0)
                ++delimiters;
            else if (qstrncmp(s + i, "\\right", 6) == 0)
                --delimiters;
            else if (qstrncmp(s + i, "\\begin{", 7) == 0)
                ++environments;
            else if (qstrncmp(s + i, "\\end{", 5) == 0)
                --environments;
            if (s[i + 1] == '{' || s[i + 1] == '}' || s[i + 1] == '\\')
                ++i;
            continue;
        }
        braces += s[i] == '{' ? 1 : s[i] == '}' ? -1 : 0;
        if (braces < 0 || delimiters < 0 || environments < 0)
            return false;
    }
    return braces == 0 && delimiters == 0 && environments == 0;
}
