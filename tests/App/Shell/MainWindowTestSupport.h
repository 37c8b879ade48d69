#pragma once

// A main window over the application's worksheet for the command tests. Every
// dialog the commands open is answered by the next handler the test queued
// (an unexpected dialog is rejected and recorded), every message box of the
// window and of the worksheet is recorded, and sets of the test topic are
// made without any dialog.

#include <deque>
#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QDialog>
#include <QProgressDialog>
#include <QTimer>
#include <QMessageBox>
#include <QStringList>

#include "App/Shell/MDialogRunner.h"
#include "App/Shell/MGlobalObject.h"
#include "App/Shell/MainWindow.h"
#include "App/Shell/MainWindowForm.h"
#include "App/Shell/ShellTestSupport.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MGenerationProgress.h"
#include "Common/Document/MPrintOptionsDlg.h"
#include "Common/Document/MQuestion.h"
#include "Common/Document/TestTopic.h"
#include "Common/ObjectModel/CObject.h"

class MainWindowFixture : public ShellTest
{
protected:
    using Answer = std::function<int(QDialog&)>;

    void SetUp() override
    {
        ShellTest::SetUp();
        registerRuntimeClass("TestTopic", &TestTopic::classRecord());
        theApp().preferences.setDefaults();
        theApp().preferences.autoCheckForUpdates = 0;
        theApp().preferences.showNotifications = 0;
        setModalDialogRunner([this](QDialog& dialog) { return answerDialog(dialog); });
        MDocument::setMessageReporter([this](int, const QString& title, const QString& text) {
            messages << title + QStringLiteral(": ") + text;
            return documentAnswer;
        });
        doc().reset();
        doc().setModified(false);
        window = std::make_unique<MainWindow>();
        theApp().setMainWindow(window.get());
        // A dialog that another part runs with its own exec() would wait for a
        // person; it is recorded and closed instead. Progress dialogs close
        // by themselves.
        QObject::connect(&m_watchdog, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                auto* dialog = qobject_cast<QDialog*>(modal);
                if (dialog && !qobject_cast<MGenerateProgress*>(dialog) &&
                    !qobject_cast<QProgressDialog*>(dialog)) {
                    unexpectedDialogs << dialog->metaObject()->className();
                    dialog->reject();
                }
            }
        });
        m_watchdog.start(300);
    }

    void TearDown() override
    {
        m_watchdog.stop();
        window->askOnClose = false;
        window.reset();
        theApp().setMainWindow(nullptr);
        setModalDialogRunner({});
        MDocument::setMessageReporter({});
        doc().reset();
        doc().setModified(false);
        theApp().preferences.setDefaults();
        ShellTest::TearDown();
    }

    int answerDialog(QDialog& dialog)
    {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog))
            messages << box->windowTitle() + QStringLiteral(": ") + box->text();
        // Generation runs behind its progress dialog, which closes by itself.
        if (qobject_cast<MGenerateProgress*>(&dialog))
            return dialog.exec();
        if (answers.empty()) {
            unexpectedDialogs << dialog.metaObject()->className();
            return qobject_cast<QMessageBox*>(&dialog) ? int(QMessageBox::Cancel) : int(QDialog::Rejected);
        }
        Answer answer = std::move(answers.front());
        answers.pop_front();
        return answer(dialog);
    }

    // Answers the next file dialog with a file.
    void chooseFile(const QString& file)
    {
        answerNext([file](QDialog& dialog) {
            static_cast<QFileDialog&>(dialog).selectFile(file);
            return int(QDialog::Accepted);
        });
    }

    // Saves the worksheet as file, closes the window and opens the file in a new
    // window as a new run would from its command line; false when a step fails.
    bool saveCloseAndReopen(const QString& file)
    {
        chooseFile(file);
        window->form()->actionSave->trigger();
        if (!QFileInfo::exists(file) || !window->close())
            return false;
        window.reset();
        doc().reset();
        window = std::make_unique<MainWindow>();
        theApp().setMainWindow(window.get());
        return window->openStartupFile({QStringLiteral("plethic-algebra2"), file});
    }

    // Answers the next print options: the assignment and its answer key, one version.
    void chooseAssignmentWithKey()
    {
        answerNext([](QDialog& dialog) {
            auto& options = static_cast<MPrintOptionsDlg&>(dialog);
            options.widgets().toPrint->setCurrentIndex(0);
            options.widgets().ansFormat->setCurrentIndex(0);
            options.widgets().numVersions->setText(QStringLiteral("1"));
            return int(QDialog::Accepted);
        });
    }

    // The page count that pdfinfo reads from the file; -1 when it cannot read it.
    static int pdfPageCount(const QString& file)
    {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {file});
        if (!info.waitForFinished(30000) || info.exitCode() != 0)
            return -1;
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
                .match(QString::fromUtf8(info.readAllStandardOutput()));
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }

    // Queues the answer of the next dialog.
    void answerNext(Answer answer) { answers.push_back(std::move(answer)); }
    void answerNextButton(QMessageBox::StandardButton button)
    {
        answerNext([button](QDialog&) { return int(button); });
    }

    static MDocument& doc() { return theApp().document; }

    // A set of the test topic with count questions, appended to the worksheet
    // and marked modified as the catalogue would (one undo step).
    TestTopic* addSet(int count, int maxValue = 9, bool multipleChoice = false)
    {
        auto* set = new TestTopic();
        set->maxValue = maxValue;
        set->multipleChoice = multipleChoice ? 1 : 0;
        set->optionsToDialog();
        set->setDirectionsAndTitle();
        set->setAnswersRevealed(doc().answersRevealed != 0);
        int guard = 0;
        while (set->questionCount() < count && ++guard < 1000) {
            if (MQuestion* question = set->makeQuestion()) {
                if (multipleChoice)
                    question->setQuestionType(MGenerator::multipleChoiceType);
                if (set->addQuestionIfUnique(question) == 0)
                    delete question;
            }
        }
        doc().sets.addTail(set);
        doc().renumber();
        doc().setModified(true);
        return set;
    }

    // The worksheet's content, for comparing two states exactly; the time of
    // storing, which the content carries, is blanked.
    static QByteArray state()
    {
        QByteArray content = doc().storeContent();
        const int at = content.indexOf("SaveTime");
        if (at >= 0)
            content.replace(at, 8 + 18, QByteArray(8 + 18, '*'));
        return content;
    }

    std::unique_ptr<MainWindow> window;
    std::deque<Answer> answers;
    QStringList messages;
    QStringList unexpectedDialogs;
    int documentAnswer = MDocument::answerYes;
    QTimer m_watchdog;
};
