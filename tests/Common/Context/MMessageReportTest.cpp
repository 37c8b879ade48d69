#include "Common/Context/MMessageReport.h"

#include <QStringList>

#include <gtest/gtest.h>

#include "LogCapture.h"

// A message goes to the reporter when one is set, else to the presenter the
// program with windows sets; with neither (a test, a benchmark, a tool) it
// is logged, and a question is answered No rather than waiting on a box that
// nobody sees.
using MessageReport = LogCapture;

TEST_F(MessageReport, GoesToTheReporterElseThePresenterElseTheLog)
{
    EXPECT_EQ(MMessageReport::report(MMessageReport::questionMessage, QStringLiteral("Replace File"),
                                     QStringLiteral("Replace the old sheet?")),
              MMessageReport::answerNo);
    EXPECT_TRUE(logText().contains(QStringLiteral("Replace File - Replace the old sheet?")));

    QStringList shown;
    MMessageReport::setPresenter([&shown](int, const QString& title, const QString&) {
        shown << QStringLiteral("box ") + title;
        return int(MMessageReport::answerYes);
    });
    EXPECT_EQ(MMessageReport::report(MMessageReport::questionMessage, QStringLiteral("A"), QString()),
              MMessageReport::answerYes);
    MMessageReport::setReporter([&shown](int, const QString& title, const QString&) {
        shown << QStringLiteral("reporter ") + title;
        return int(MMessageReport::answerNo);
    });
    EXPECT_EQ(MMessageReport::report(MMessageReport::questionMessage, QStringLiteral("B"), QString()),
              MMessageReport::answerNo);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("box A"), QStringLiteral("reporter B")}));

    MMessageReport::setReporter({});
    MMessageReport::setPresenter({});
}
