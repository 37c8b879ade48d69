#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <QProgressDialog>

#include "App/Shell/MWorkProgress.h"
#include "App/Shell/MainWindowTestSupport.h"
#include "FileSizeLimit.h"

namespace {

class MainWindowFileTest : public MainWindowFixture
{
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // A worksheet file with one set of the test topic.
    QString writeWorksheet(const QString& name, int questions, bool withDirections)
    {
        TestTopic* set = addSet(questions);
        set->withDirections = withDirections ? 1 : 0;
        set->setDirectionsAndTitle();
        const QString file = path(name);
        EXPECT_TRUE(doc().saveToFile(file));
        doc().reset();
        return file;
    }
};

TEST_F(MainWindowFileTest, SavingCorrectsTheExtensionAndStoresNoUndoStep)
{
    struct Case
    {
        const char* chosen;
        const char* stored;
        bool renamed;
    };
    const Case cases[] = {
        {"test.txt", "test.ov-zt", true},
        {"test", "test.ov-zt", true},
        {"test.OV-other", "test.OV-other", false},
        {"quiz.ov-zt", "quiz.ov-zt", false},
    };
    addSet(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        messages.clear();
        doc().setModified(true);
        const int undoSteps = window->undoCount();
        EXPECT_TRUE(window->saveFile(path(QString::fromLatin1(c.chosen))));
        const QString stored = path(QString::fromLatin1(c.stored));
        EXPECT_TRUE(QFileInfo::exists(stored));
        EXPECT_EQ(window->currentFile, stored);
        EXPECT_EQ(window->recentFiles.value(0), stored);
        EXPECT_EQ(window->lastDir, QFileInfo(stored).absolutePath());
        EXPECT_FALSE(doc().modified);
        EXPECT_FALSE(window->isWindowModified());
        EXPECT_EQ(window->undoCount(), undoSteps);
        if (c.renamed)
            EXPECT_EQ(messages,
                      QStringList({"New File Name: This file is being saved in a new format with the "
                                   "extension 'ov-zt'."}));
        else
            EXPECT_TRUE(messages.isEmpty());
    }
}

TEST_F(MainWindowFileTest, AFailedSaveIsReportedAndKeepsTheWorksheetModified)
{
    addSet(2);
    const QString target = path(QStringLiteral("missing-folder/quiz.ov-zt"));
    EXPECT_FALSE(window->saveFile(target));
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(doc().modified);
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_TRUE(window->currentFile.isEmpty());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(QStringLiteral("Unable to Save: ")));

    // A disk that fills up halfway: the old file stays and the system's reason is shown.
    const QString quiz = path(QStringLiteral("quiz.ov-zt"));
    ASSERT_TRUE(window->saveFile(quiz));
    QFile file(quiz);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    addSet(40);
    messages.clear();
    {
        FileSizeLimit full(rlim_t(before.size() / 2));
        EXPECT_FALSE(window->saveFile(quiz));
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_TRUE(doc().modified);
    EXPECT_TRUE(window->isWindowModified());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(QStringLiteral("Unable to Save: ")));
    EXPECT_TRUE(messages.first().contains(QStringLiteral("too large"), Qt::CaseInsensitive))
        << messages.first().toStdString();
}

TEST_F(MainWindowFileTest, SuggestedFileNameAndDialogFolder)
{
    doc().heading.Title = "Quiz: Ch 1/2?";
    EXPECT_EQ(window->defaultFileName(), QStringLiteral("Quiz Ch 12"));
    doc().heading.Title = "<>:\"/\\|?*";
    EXPECT_EQ(window->defaultFileName(), QString());
    window->currentFile = path(QStringLiteral("Unit 3.test.ov-zt"));
    EXPECT_EQ(window->defaultFileName(), QStringLiteral("Unit 3.test"));

    QDir(m_dir.path()).mkpath(QStringLiteral("a/b"));
    window->lastDir = path(QStringLiteral("a/b"));
    EXPECT_EQ(window->lastDirectory(), path(QStringLiteral("a/b")));
    QDir(path(QStringLiteral("a"))).rmdir(QStringLiteral("b"));
    EXPECT_EQ(window->lastDirectory(), path(QStringLiteral("a")));
    window->lastDir = path(QStringLiteral("gone/too"));
    // Then the documents folder, or the home folder while there is none.
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", path(QStringLiteral("home")).toUtf8());
    QDir(m_dir.path()).mkpath(QStringLiteral("home"));
    EXPECT_EQ(window->lastDirectory(), path(QStringLiteral("home")));
    QDir(m_dir.path()).mkpath(QStringLiteral("home/Documents"));
    EXPECT_EQ(window->lastDirectory(), path(QStringLiteral("home/Documents")));
    qputenv("HOME", home);
}

// The first save of a new worksheet offers its title as the name, in the
// folder of the last file or else the documents folder, as one path.
TEST_F(MainWindowFileTest, SaveAsOffersTheNameInTheLastFolder)
{
    doc().heading.Title = "Unit Test";
    window->lastDir = m_dir.path();
    QString offered;
    QString shownFolder;
    answerNext([&](QDialog& dialog) {
        auto& files = static_cast<QFileDialog&>(dialog);
        offered = files.selectedFiles().value(0);
        shownFolder = files.directory().absolutePath();
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(window->on_actionSaveAs_triggered());
    EXPECT_EQ(shownFolder, QDir(m_dir.path()).absolutePath());
    EXPECT_EQ(offered, path(QStringLiteral("Unit Test")));
}

// Undo and redo back to the state that was saved leave nothing unsaved;
// any other state is modified.
TEST_F(MainWindowFileTest, UndoBackToTheSavedStateIsUnmodified)
{
    addSet(2);
    ASSERT_TRUE(window->saveFile(path(QStringLiteral("kept.ov-zt"))));
    EXPECT_FALSE(window->isWindowModified());
    doc().heading.Title = "Changed";
    doc().setModified(true);
    EXPECT_TRUE(window->isWindowModified());
    window->on_actionUndo_triggered();
    EXPECT_FALSE(window->isWindowModified()) << "back at the saved worksheet";
    EXPECT_FALSE(doc().modified);
    window->on_actionRedo_triggered();
    EXPECT_TRUE(window->isWindowModified());
    window->on_actionUndo_triggered();
    window->on_actionUndo_triggered();
    EXPECT_TRUE(window->isWindowModified()) << "before the save is not what was saved";
}

TEST_F(MainWindowFileTest, RecentFilesMoveToTheFrontAndOnlyFourAreShown)
{
    QStringList files;
    for (int i = 1; i <= 5; ++i)
        files << writeWorksheet(QStringLiteral("w%1.ov-zt").arg(i), 1, true);
    for (const QString& file : files)
        ASSERT_TRUE(window->openFile(file));
    EXPECT_EQ(window->recentFiles, QStringList({files[4], files[3], files[2], files[1], files[0]}));
    const auto& actions = window->recentFileMenuActions();
    EXPECT_EQ(actions[0]->text(), QStringLiteral("&1 w5.ov-zt"));
    EXPECT_EQ(actions[3]->text(), QStringLiteral("&4 w2.ov-zt"));
    EXPECT_EQ(actions[3]->data().toString(), files[1]);
    EXPECT_TRUE(window->recentFilesSeparatorAction()->isVisible());
    for (QAction* action : actions)
        EXPECT_TRUE(action->isVisible());

    ASSERT_TRUE(window->openFile(files[2]));
    EXPECT_EQ(window->recentFiles, QStringList({files[2], files[4], files[3], files[1], files[0]}));
    QFile::remove(files[4]);
    window->updateRecentFilesMenu();
    EXPECT_EQ(window->recentFiles, QStringList({files[2], files[3], files[1], files[0]}));
    EXPECT_EQ(actions[3]->text(), QStringLiteral("&4 w1.ov-zt"));
}

TEST_F(MainWindowFileTest, TheSaveQuestionDecidesWhetherToGoOn)
{
    EXPECT_TRUE(window->askToSave());
    EXPECT_TRUE(messages.isEmpty());
    addSet(2);
    ASSERT_TRUE(window->isWindowModified());

    answerNextButton(QMessageBox::Cancel);
    const QByteArray before = state();
    window->on_actionNew_triggered();
    EXPECT_EQ(state(), before);
    EXPECT_EQ(messages.value(0),
              QStringLiteral("Plethic Algebra 2: This assignment has been modified.  Do you "
                             "want to save your changes?"));

    // Yes on an untitled worksheet asks for a name; cancelling that cancels too.
    answerNextButton(QMessageBox::Yes);
    answerNext([](QDialog&) { return int(QDialog::Rejected); });
    EXPECT_FALSE(window->askToSave());

    answerNextButton(QMessageBox::Yes);
    chooseFile(path(QStringLiteral("kept.ov-zt")));
    EXPECT_TRUE(window->askToSave());
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("kept.ov-zt"))));

    addSet(1);
    answerNextButton(QMessageBox::No);
    window->on_actionNew_triggered();
    EXPECT_EQ(doc().sets.getCount(), 0);
    EXPECT_EQ(window->undoCount(), 0);
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_TRUE(unexpectedDialogs.isEmpty()) << unexpectedDialogs.join(',').toStdString();
}

TEST_F(MainWindowFileTest, AFileThatFailsToOpenKeepsTheOpenWorksheet)
{
    const QString good = writeWorksheet(QStringLiteral("good.ov-zt"), 2, true);
    ASSERT_TRUE(window->openFile(good));
    addSet(3);
    ASSERT_TRUE(window->isWindowModified());
    const QByteArray before = state();
    const int undoSteps = window->undoCount();
    const QString title = window->windowTitle();
    const QString bad = path(QStringLiteral("bad.ov-zt"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is no worksheet at all");
    file.close();
    for (const QString& failing : {bad, path(QStringLiteral("nothing-here.ov-zt"))}) {
        SCOPED_TRACE(failing.toStdString());
        messages.clear();
        EXPECT_FALSE(window->openFile(failing));
        EXPECT_EQ(messages.size(), 1);
        EXPECT_EQ(state(), before);
        EXPECT_EQ(doc().sets.getCount(), 2);
        EXPECT_TRUE(doc().modified);
        EXPECT_TRUE(window->isWindowModified());
        EXPECT_EQ(window->currentFile, good);
        EXPECT_EQ(window->windowTitle(), title);
        EXPECT_EQ(window->undoCount(), undoSteps);
        EXPECT_FALSE(window->recentFiles.contains(failing));
    }
}

// A large worksheet opens behind a progress dialog, shown before the reading
// starts and following it; a Cancel pressed while it is read keeps the open
// worksheet as it was.
TEST_F(MainWindowFileTest, ALargeWorksheetOpensBehindItsProgressAndCancelKeepsTheOpenOne)
{
    const QString large = path(QStringLiteral("large.ov-zt"));
    {
        // No undo step or view refresh for each set.
        const QSignalBlocker quiet(&doc());
        for (int i = 0; i < 400 && QFileInfo(large).size() < 200 * 1024; ++i) {
            addSet(30);
            if (i % 20 == 19) {
                ASSERT_TRUE(doc().saveToFile(large));
            }
        }
    }
    ASSERT_GE(QFileInfo(large).size(), 200 * 1024);
    const int largeSets = doc().sets.getCount();
    doc().reset();
    const QString small = writeWorksheet(QStringLiteral("small.ov-zt"), 2, true);
    ASSERT_TRUE(window->openFile(small));
    const QByteArray before = state();
    const int undoSteps = window->undoCount();
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "opened");
        QStringList labels;
        bool shown = false;
        MWorkProgress::setStepObserver([&](MWorkProgress& progress, int) {
            labels << progress.dialog()->labelText();
            shown = progress.dialog()->isVisible();
            if (!qEnvironmentVariableIsEmpty("PLETHIC_KEEP_PAGES"))
                progress.dialog()->grab().save(qEnvironmentVariable("PLETHIC_KEEP_PAGES") +
                                               QStringLiteral("/open-progress.png"));
            if (cancel)
                progress.dialog()->cancel();
        });
        EXPECT_EQ(window->openFile(large), !cancel);
        MWorkProgress::setStepObserver({});
        // Cancelled at the first step of the read, or read to the end.
        ASSERT_FALSE(labels.isEmpty());
        EXPECT_EQ(labels.constFirst(), QStringLiteral("Opening large.ov-zt..."));
        EXPECT_EQ(labels.size() == 1, cancel);
        if (!cancel) {
            EXPECT_EQ(labels.constLast(), QStringLiteral("Laying out the pages..."));
        }
        EXPECT_TRUE(shown);
        if (cancel) {
            EXPECT_EQ(state(), before);
            EXPECT_EQ(window->currentFile, small);
            EXPECT_EQ(window->undoCount(), undoSteps);
        } else {
            EXPECT_EQ(doc().sets.getCount(), largeSets);
            EXPECT_EQ(window->currentFile, large);
        }
    }
}

TEST_F(MainWindowFileTest, MergingGroupsSetsWithTheSameDirections)
{
    const QString other = writeWorksheet(QStringLiteral("other.ov-zt"), 2, true);
    const QString bad = path(QStringLiteral("bad.ov-zt"));
    QFile(bad).open(QIODevice::WriteOnly);
    TestTopic* first = addSet(2);
    TestTopic* second = addSet(3);
    second->withDirections = 0;
    second->setDirectionsAndTitle();
    doc().setAnswersRevealed(false);
    const int undoSteps = window->undoCount();

    theApp().preferences.mergeMethod = 0;
    answerNext([&](QDialog& dialog) {
        auto& files = static_cast<QFileDialog&>(dialog);
        files.setDirectory(m_dir.path());
        files.selectFile(
            QStringLiteral("\"%1\" \"%2\"").arg(QFileInfo(bad).fileName(), QFileInfo(other).fileName()));
        return int(QDialog::Accepted);
    });
    window->on_actionMerge_triggered();
    ASSERT_EQ(doc().sets.getCount(), 3);
    EXPECT_EQ(doc().setAt(0), first);
    EXPECT_EQ(doc().setAt(2), second);
    MGenerator* merged = doc().setAt(1);
    EXPECT_EQ(merged->questionCount(), 2);
    EXPECT_EQ(merged->answersRevealed, 0);
    EXPECT_EQ(merged->startNum, 3);
    EXPECT_EQ(second->startNum, 5);
    EXPECT_EQ(window->undoCount(), undoSteps + 1);
    EXPECT_EQ(messages.size(), 1) << messages.join('\n').toStdString();
}

} // namespace
