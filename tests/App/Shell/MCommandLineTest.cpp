// The command line: --help and --version answer and end the program, a wrong
// option ends it with the usage and a failure status, and files are passed on.

#include "App/Shell/MCommandLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "App/Shell/MGlobalObject.h"
#include "Common/Context/ProgramInfo.h"
#include "App/Shell/MainWindow.h"
#include "Common/Document/MDocument.h"

namespace {

TEST(CommandLine, OptionsAndFiles)
{
    struct Case
    {
        QStringList arguments;
        bool run;
        int exitCode;
        const char* inOutput;
        QStringList files;
    };
    const QString program = QStringLiteral("plethic-algebra2");
    const Case cases[] = {
        {{program}, true, 0, "", {}},
        {{program, "one.ov-zt"}, true, 0, "", {"one.ov-zt"}},
        {{program, "one.ov-zt", "two.ov-zt"}, true, 0, "", {"one.ov-zt", "two.ov-zt"}},
        {{program, "--help"}, false, 0, "[file]", {}},
        {{program, "-h"}, false, 0, "--version", {}},
        {{program, "--help-all"}, false, 0, "--help", {}},
        {{program, "--version"}, false, 0, "Algebra 9.1", {}},
        {{program, "--bogus"}, false, 1, "Unknown option 'bogus'", {}},
        // After "--" every argument is a file, even one that looks like an option.
        {{program, "--", "--help"}, true, 0, "", {"--help"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const MCommandLine line =
            readCommandLine(c.arguments, QStringLiteral("Algebra"), QStringLiteral("9.1"));
        EXPECT_EQ(line.run, c.run);
        EXPECT_EQ(line.exitCode, c.exitCode);
        EXPECT_TRUE(line.output.contains(QLatin1String(c.inOutput))) << line.output.toStdString();
        EXPECT_EQ(line.files, c.files);
    }
    const MCommandLine wrong = readCommandLine({program, "--bogus"}, "Algebra", "9.1");
    EXPECT_TRUE(wrong.output.contains(QLatin1String("Usage:"))) << "a wrong option shows the usage";
}

QString builtProgram()
{
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../Source/plethic-algebra2"));
}

// An environment of its own settings and data, on the offscreen platform or
// with no display at all.
QProcessEnvironment programEnvironment(const QTemporaryDir& dir, bool display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
    if (display)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// The program itself answers on the console and ends before its window opens,
// with a display or without one; without one, a run that needs a window says
// so instead of aborting.
TEST(CommandLine, TheProgramPrintsHelpAndVersionAndRefusesAWrongOption)
{
    const QString program = builtProgram();
    if (!QFileInfo::exists(program))
        GTEST_SKIP() << "program not built: " << program.toStdString();
    QTemporaryDir dir;
    ProgramInfo info;
    info.initialize();
    const QString version = info.titleText + QLatin1Char(' ') + info.versionText() + QLatin1Char('\n');
    const struct
    {
        const char* option;
        int exitCode;
        QString out;
        const char* err;
    } runs[] = {
        {"--help", 0, QStringLiteral("--version"), ""},
        {"--version", 0, version, ""},
        {"--no-such-option", 1, QString(), "Usage:"},
    };
    for (bool display : {true, false}) {
        for (const auto& run : runs) {
            SCOPED_TRACE(std::string(run.option) + (display ? " offscreen" : " without a display"));
            QProcess process;
            process.setProcessEnvironment(programEnvironment(dir, display));
            process.start(program, {QLatin1String(run.option)});
            ASSERT_TRUE(process.waitForFinished(60000));
            EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(process.exitCode(), run.exitCode);
            const QString out = QString::fromUtf8(process.readAllStandardOutput());
            const QString err = QString::fromUtf8(process.readAllStandardError());
            EXPECT_TRUE(out.contains(run.out)) << out.toStdString();
            EXPECT_TRUE(err.contains(QLatin1String(run.err))) << err.toStdString();
        }
    }
    QProcess windowless;
    windowless.setProcessEnvironment(programEnvironment(dir, false));
    windowless.start(program, QStringList());
    ASSERT_TRUE(windowless.waitForFinished(60000));
    EXPECT_EQ(windowless.exitStatus(), QProcess::NormalExit) << "no abort";
    EXPECT_EQ(windowless.exitCode(), 1);
    EXPECT_TRUE(
        QString::fromUtf8(windowless.readAllStandardError()).contains(QStringLiteral("needs a display")));
    EXPECT_FALSE(
        QFileInfo::exists(dir.filePath(QStringLiteral("data/Orvel Software/Plethic Algebra 2/debug.log"))))
        << "nothing started up";
}

// Once its window has closed the program ends at once, its settings written,
// also while the update check's host look-up still hangs in Qt's look-up
// threads (a look-up that never answers, as on a network whose name server is
// gone: the teardown would wait for it).
TEST(CommandLine, TheProgramEndsWhenItsWindowCloses)
{
    const QString program = builtProgram();
    if (!QFileInfo::exists(program))
        GTEST_SKIP() << "program not built: " << program.toStdString();
    for (const bool hangingLookup : {false, true}) {
        SCOPED_TRACE(hangingLookup ? "host look-up hanging" : "plain");
        QTemporaryDir dir;
        QProcessEnvironment environment = programEnvironment(dir, true);
        environment.insert(QStringLiteral("PLETHIC_QUIT_AFTER_START"), QStringLiteral("1"));
        const QString note = dir.filePath(QStringLiteral("lookups.txt"));
        if (hangingLookup) {
            environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(PLETHIC_HANGING_LOOKUP));
            environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("verify_asan_link_order=0"));
            environment.insert(QStringLiteral("PLETHIC_LOOKUP_NOTE"), note);
            environment.insert(QStringLiteral("PLETHIC_LOOKUP_HANG_MS"), QStringLiteral("30000"));
            // A name to look up that leads to the closed port on this machine.
            environment.insert(QStringLiteral("PLETHIC_WEB_HOST"), QStringLiteral("https://localhost:9"));
            // Time for the update check to reach its look-up before the window closes.
            environment.insert(QStringLiteral("PLETHIC_QUIT_DELAY_MS"), QStringLiteral("1500"));
        }
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, QStringList());
        QElapsedTimer sinceClosing;
        QByteArray out;
        while (!out.contains("window closed") && process.waitForReadyRead(60000))
            out += process.readAllStandardOutput();
        ASSERT_TRUE(out.contains("window closed")) << out.toStdString();
        sinceClosing.start();
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_LT(sinceClosing.elapsed(), 1000) << "ms from closing to the end of the process";
        const QDir settings(dir.filePath(QStringLiteral("config")));
        EXPECT_FALSE(settings.entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty())
            << "the settings are written";
        if (hangingLookup) {
            EXPECT_TRUE(QFileInfo::exists(note)) << "the update check looked its host up";
        }
    }
}

// Started without a display, the run script says how to give the program
// one and stops, before it builds anything.
TEST(CommandLine, TheRunScriptWithoutADisplaySaysWhatToDo)
{
    const QString script = QStringLiteral(PLETHIC_SOURCE_DIR "/../scripts/run.sh");
    if (!QFileInfo::exists(script))
        GTEST_SKIP() << "no run script: " << script.toStdString();
    QTemporaryDir dir;
    QProcess process;
    process.setProcessEnvironment(programEnvironment(dir, false));
    process.start(QStringLiteral("bash"), {script});
    ASSERT_TRUE(process.waitForFinished(30000)) << "the script returns";
    EXPECT_EQ(process.exitCode(), 2);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(err.contains(QStringLiteral("no display"))) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("xvfb-run"))) << err.toStdString();
}

// A scripted start has nobody to answer a message box: what would have been
// one goes to standard error, the window closes as usual, and a warning among
// them ends the run with its own code. A damaged or missing worksheet on the
// command line and a settings file that cannot be saved are warnings; the
// files that were not opened are a notice only.
TEST(CommandLine, AScriptedStartWritesItsMessagesAndEnds)
{
    const QString program = builtProgram();
    if (!QFileInfo::exists(program))
        GTEST_SKIP() << "program not built: " << program.toStdString();
    enum Setup { damagedSheet, missingSheet, settingsLinkedNowhere, twoSheets };
    const struct
    {
        Setup setup;
        int exitCode;
        const char* err;
    } runs[] = {
        {damagedSheet, 3, "Corrupted File: "},
        {missingSheet, 3, "Unable to Open Assignment: "},
        {settingsLinkedNowhere, 3, "Settings Cannot Be Saved: "},
        {twoSheets, 0, "These files were not opened:"},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.err);
        QTemporaryDir dir;
        QStringList arguments;
        const QString sheet = dir.filePath(QStringLiteral("sheet.ov-zt"));
        if (run.setup == damagedSheet) {
            QFile file(sheet);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("this is no worksheet at all");
        }
        if (run.setup == twoSheets) {
            MDocument document;
            document.reset();
            ASSERT_TRUE(document.saveToFile(sheet));
        }
        if (run.setup != settingsLinkedNowhere)
            arguments << sheet;
        if (run.setup == twoSheets)
            arguments << dir.filePath(QStringLiteral("second.ov-zt"));
        if (run.setup == settingsLinkedNowhere) {
            const QString settings =
                dir.filePath(QStringLiteral("config/Orvel Software/Plethic Algebra 2.conf"));
            ASSERT_TRUE(QDir().mkpath(QFileInfo(settings).path()));
            ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone/settings.conf")), settings));
        }
        QProcessEnvironment environment = programEnvironment(dir, true);
        environment.insert(QStringLiteral("PLETHIC_QUIT_AFTER_START"), QStringLiteral("1"));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished(5000);
            ADD_FAILURE() << "the run waited for an answer: " << process.readAllStandardError().toStdString();
            continue;
        }
        const QString err = QString::fromUtf8(process.readAllStandardError());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), run.exitCode) << err.toStdString();
        EXPECT_TRUE(err.contains(QLatin1String(run.err))) << err.toStdString();
        if (run.setup == missingSheet) {
            EXPECT_TRUE(err.contains(QDir::toNativeSeparators(sheet))) << err.toStdString();
        }
        EXPECT_TRUE(process.readAllStandardOutput().endsWith("start-up finished\nwindow closed\n"));
    }
}

// A file that cannot be opened is named in the message, and files after the
// first are reported as not opened.
TEST(CommandLine, UnopenableAndFurtherFilesAreReported)
{
    QStringList messages;
    MDocument::setMessageReporter([&messages](int, const QString&, const QString& text) {
        messages << text;
        return 0;
    });
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("no such worksheet.ov-zt"));
    const QString second = dir.filePath(QStringLiteral("second.ov-zt"));
    {
        MainWindow window;
        theApp().setMainWindow(&window);
        EXPECT_FALSE(window.openStartupFile({QStringLiteral("plethic-algebra2"), missing, second}));
        theApp().setMainWindow(nullptr);
    }
    MDocument::setMessageReporter(nullptr);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(second))) << messages[0].toStdString();
    EXPECT_TRUE(messages[1].contains(QDir::toNativeSeparators(missing))) << messages[1].toStdString();
}

} // namespace
