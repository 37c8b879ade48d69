#include "Common/Document/MGenerationProgress.h"

#include <functional>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <gtest/gtest.h>

#include "Common/Document/MGenerationThread.h"
#include "Common/ObjectModel/MRandom.h"
#include "TestTopic.h"

namespace {

// Answers the shortfall dialog when it opens: each call of the handler gets the
// open dialog, until the handler list is used up.
class ShortfallAnswerer : public QObject
{
public:
    explicit ShortfallAnswerer(std::vector<std::function<void(MRegenerateFailedDlg*)>> handlers)
        : m_handlers(std::move(handlers))
    {
        startTimer(20);
    }
    int answered = 0;
    QString lastText;

protected:
    void timerEvent(QTimerEvent*) override
    {
        auto* dialog = qobject_cast<MRegenerateFailedDlg*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || answered >= static_cast<int>(m_handlers.size()))
            return;
        lastText = dialog->label()->text();
        m_handlers[static_cast<size_t>(answered++)](dialog);
    }

private:
    std::vector<std::function<void(MRegenerateFailedDlg*)>> m_handlers;
};

class ProgressTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kept = QThreadPool::globalInstance()->maxThreadCount();
        QThreadPool::globalInstance()->setMaxThreadCount(4);
        seedRandom(99);
    }
    void TearDown() override { QThreadPool::globalInstance()->setMaxThreadCount(kept); }
    int kept = 0;
};

TEST_F(ProgressTest, LabelAndBarFollowTheCounts)
{
    MRegenerateThreadController controller(true);
    MGenerateProgress progress(&controller, nullptr, true);
    EXPECT_EQ(progress.windowTitle(), QStringLiteral("Generating..."));
    EXPECT_FALSE(progress.windowFlags() & Qt::WindowCloseButtonHint);
    progress.onProgress(0, 0);
    EXPECT_EQ(progress.label()->text(), QStringLiteral("Generating question #0 of 0..."));
    progress.onProgress(4, 10);
    EXPECT_EQ(progress.label()->text(), QStringLiteral("Generating question #5 of 10..."));
    EXPECT_EQ(progress.progressBar()->maximum(), 10);
    EXPECT_EQ(progress.progressBar()->value(), 4);
    progress.onProgress(10, 10);
    EXPECT_EQ(progress.label()->text(), QStringLiteral("Generating question #10 of 10..."));
    progress.reject();
    QTest::keyClick(&progress, Qt::Key_Escape);
    EXPECT_EQ(progress.result(), 0);
}

// Counts that come faster than the dialog shows them: the latest is shown
// within the interval, and none that came before the end overwrites the
// end's own counts.
TEST_F(ProgressTest, ShowsTheLatestOfQuickCountsWithinTheInterval)
{
    MRegenerateThreadController controller(true);
    MGenerateProgress progress(&controller, nullptr, false);
    progress.onProgress(0, 30);
    for (int done = 1; done <= 7; ++done)
        progress.noteProgress(done, 30);
    EXPECT_EQ(progress.label()->text(), QStringLiteral("Generating question #1 of 30..."));
    QTest::qWait(MGenerateProgress::refreshIntervalMs * 3);
    EXPECT_EQ(progress.label()->text(), QStringLiteral("Generating question #8 of 30..."));
    EXPECT_EQ(progress.progressBar()->value(), 7);

    progress.noteProgress(9, 30);
    progress.onProgress(12, 12);
    progress.onFinished(12, 12);
    QTest::qWait(MGenerateProgress::refreshIntervalMs * 3);
    EXPECT_EQ(progress.label()->text(), QStringLiteral("Generating question #12 of 12..."));
}

TEST_F(ProgressTest, ShortfallDialogTextsAndResults)
{
    MRegenerateFailedDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Possibilities Exhausted"));
    EXPECT_EQ(dialog.retryButton()->text(), QStringLiteral("Keep trying..."));
    dialog.setNumGenerated(2);
    EXPECT_TRUE(dialog.label()->text().startsWith(QStringLiteral("Only 2 unique question")));
    EXPECT_TRUE(dialog.label()->text().contains(QStringLiteral("options.  To generate more questions")));
    dialog.accept();
    EXPECT_EQ(dialog.result(), 0);
    dialog.buttonClicked(dialog.retryButton());
    EXPECT_EQ(dialog.result(), 56);
    dialog.buttonClicked(dialog.okButton());
    EXPECT_EQ(dialog.result(), 1);
}

TEST_F(ProgressTest, AFullGenerationClosesWithoutTheShortfallDialog)
{
    TestTopic set;
    set.maxValue = 20;
    set.optionsToDialog();
    MRegenerateThreadController controller(false);
    controller.addBatch(&set, 10);
    MGenerateProgress progress(&controller, nullptr, true);
    ShortfallAnswerer answerer({});
    EXPECT_EQ(progress.exec(), QDialog::Accepted);
    EXPECT_EQ(set.questionCount(), 10);
}

// The window a progress dialog belongs to may go while the dialog is open
// (here while it asks about a shortfall): the dialog goes with it, once, and
// the call returns.
TEST_F(ProgressTest, RunReturnsWhenItsWindowIsDestroyed)
{
    TestTopic set;
    set.maxValue = 1;
    set.optionsToDialog();
    MRegenerateThreadController controller(false);
    controller.addBatch(&set, 3);
    auto* window = new QWidget;
    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_EQ(QApplication::activeWindow(), window);
    bool destroyed = false;
    QTimer::singleShot(100, [window, &destroyed] {
        destroyed = true;
        delete window;
    });
    MGenerateProgress::run(&controller, true);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(set.questionCount(), 1);
}

TEST_F(ProgressTest, WithoutReportingAShortfallClosesAtOnce)
{
    TestTopic set;
    set.maxValue = 1;
    set.optionsToDialog();
    MRegenerateThreadController controller(false);
    controller.addBatch(&set, 3);
    MGenerateProgress progress(&controller, nullptr, false);
    EXPECT_EQ(progress.exec(), QDialog::Accepted);
    EXPECT_EQ(set.questionCount(), 1);
}

TEST_F(ProgressTest, KeepTryingThenOkKeepsEveryQuestion)
{
    TestTopic set;
    set.maxValue = 1;
    set.optionsToDialog();
    MRegenerateThreadController controller(false);
    controller.addBatch(&set, 3);
    MGenerateProgress progress(&controller, nullptr, true);
    ShortfallAnswerer answerer({[](MRegenerateFailedDlg* d) { d->buttonClicked(d->retryButton()); },
                                [](MRegenerateFailedDlg* d) { d->reject(); }});
    EXPECT_EQ(progress.exec(), QDialog::Accepted);
    EXPECT_EQ(answerer.answered, 2);
    EXPECT_TRUE(answerer.lastText.startsWith(QStringLiteral("Only 1 unique question")));
    EXPECT_EQ(controller.idleTimeoutMs(), 3000);
    EXPECT_EQ(set.questionCount(), 1);
}

} // namespace
